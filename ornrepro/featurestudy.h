// What the report view shows of a study, without the window: the study table of one characteristic
// with its range flags, results and verdict, and the summary rows of every characteristic.
#pragma once
#include <vector>
#include "gaugefactors.h"

namespace ornrepro {

class CDataArray;

struct CSummaryRow {
    DWORD m_nFeatureNumber = 0;
    CString m_strFeatureName;
    DWORD m_nAttributeCode = 0;
    double m_dToleranceBand = 0.0;
    double m_dRR = 0.0;
    double m_dLimitPercent = 10.0;
    double m_dPercentOfTolerance = 0.0;
    // Unrounded: a row fails on what the table would show as the limit itself.
    bool Fails() const { return m_dPercentOfTolerance > m_dLimitPercent; }
};

class CFeatureStudy {
public:
    static constexpr int kRows = 17;
    static constexpr int kCells = 11;  // parts 1 to 10, then the row summary
    static constexpr int kSummaryCell = 10;
    static constexpr int kGrandAverageRow = 15;
    static constexpr int kRangeSpreadRow = 16;
    // The rows of appraiser k (0-based): trial t at 5k + t - 1, averages at 5k + 3, ranges at 5k + 4.
    static int TrialRow(int k, int trial) { return 5 * k + trial - 1; }
    static int AverageRow(int k) { return 5 * k + 3; }
    static int RangeRow(int k) { return 5 * k + 4; }

    void ClearFeatureStudy();
    // Nothing without a database, without the study's header or for counts the table cannot hold.
    void ComputeFeatureStudy(const CDataArray* db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode);
    void RecomputeFeatureStudy(const CDataArray* db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode);
    // One row per characteristic of the study with readings: feature numbers ascending, then codes.
    void BuildSummary(const CDataArray* db, DWORD studyKey);
    void FreeSummary() { m_summary.clear(); }

    static CString PercentOfTotalVariation(double value, double tv);

    // No range of the study above UCL r.
    bool IsCollectionValid() const;
    CString CollectionText() const;
    // The R&R percent of tolerance, as shown, above the limit.
    bool VerdictFails() const;
    CString VerdictText() const;

    CString m_strTable[kRows][kCells];
    bool m_bRangeFlags[kMaxAppraisers][kMaxParts] = {};
    double m_dRBarBar = 0.0;
    double m_dXBarDiff = 0.0;
    double m_dUclR = 0.0;
    double m_dLclR = 0.0;
    double m_dEV = 0.0;
    double m_dAV = 0.0;
    double m_dRR = 0.0;
    double m_dRp = 0.0;
    double m_dPV = 0.0;
    double m_dTV = 0.0;
    double m_dLimitPercent = 10.0;
    // EV, AV, R&R and PV in percent of the tolerance band, then of TV.
    CString m_strResults[8];
    CString m_strAppraiserNames[kMaxAppraisers];
    int m_nAppraisers = 0;
    int m_nParts = 0;
    std::vector<CSummaryRow> m_summary;
};

}  // namespace ornrepro
