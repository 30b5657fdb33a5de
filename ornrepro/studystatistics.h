// The readings of one characteristic laid out by appraiser, trial and part, read in one pass over the
// database, with the average-and-range statistics over them.
#pragma once
#include <map>
#include <vector>
#include "gaugefactors.h"

namespace ornrepro {

class CDataArray;
class CDataAttrib;
class CFeatureAttrib;
class CHeaderAttrib;

class CStudyStatistics {
public:
    // The study header's appraisers, or only the one named (as appraiser 0).
    CStudyStatistics(const CDataArray& db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode);
    CStudyStatistics(const CDataArray& db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                     const CString& appraiser);
    // Every characteristic of the study that has readings, in one pass; keyed by (feature, attribute).
    static std::map<std::pair<DWORD, DWORD>, CStudyStatistics> ForStudy(const CDataArray& db, DWORD studyKey);

    // A header was found and its counts are supported: otherwise every statistic is 0.
    bool IsValid() const { return m_bValid; }
    int Appraisers() const { return m_nAppraisers; }
    int Parts() const { return m_nParts; }
    int Trials() const { return m_nTrials; }
    const CString& AppraiserName(int a) const { return m_names[size_t(a)]; }
    // The first feature header of the characteristic, read in the same pass; none when it has none.
    const CFeatureAttrib* FeatureHeader() const { return m_pFeatureHeader; }

    // Appraisers are 0-based, trials and parts 1-based; a missing reading counts 0.
    double Reading(int a, int trial, int part) const;
    // The array index of the reading, -1 when there is none.
    int Position(int a, int trial, int part) const;
    double TrialAverage(int a, int trial) const;
    double PartAverage(int a, int part) const;
    double PartRange(int a, int part) const;
    double AppraiserAverage(int a) const;
    double AppraiserAverageRange(int a) const;
    double RangeBarBar() const;
    double UclR() const { return RangeFactorD4(m_nTrials) * RangeBarBar(); }
    double LclR() const { return RangeFactorD3(m_nTrials) * RangeBarBar(); }
    double EquipmentVariation() const { return EquipmentVariationFactor(m_nTrials) * RangeBarBar(); }
    double AverageDifference() const;
    double PartAverageRange() const;
    double PartGrandAverage(int part) const;
    double GrandAverage() const;
    double PartRangeSpread(int part) const;
    double RangeSpreadTotal() const;

private:
    CStudyStatistics() = default;
    CStudyStatistics(const CDataArray& db, DWORD studyKey, DWORD featureNumber, DWORD attributeCode,
                     const CString* onlyAppraiser);
    void Prepare(const CHeaderAttrib* header, const CString* onlyAppraiser);
    void Take(const CDataAttrib& reading, int position);
    bool InTable(int a, int trial, int part) const;
    int Slot(int a, int trial, int part) const { return (a * kMaxTrials + trial - 1) * kMaxParts + part - 1; }
    // Over appraisers that take part: one for a single named appraiser, else the header's count.
    int Columns() const { return m_bSingle ? 1 : m_nAppraisers; }

    DWORD m_nFeature = 0;
    DWORD m_nAttribute = 0;
    const CFeatureAttrib* m_pFeatureHeader = nullptr;
    bool m_bValid = false;
    bool m_bSingle = false;
    int m_nAppraisers = 0;
    int m_nParts = 0;
    int m_nTrials = 0;
    CString m_names[kMaxAppraisers];
    std::vector<double> m_values = std::vector<double>(kMaxAppraisers * kMaxTrials * kMaxParts, 0.0);
    std::vector<int> m_positions = std::vector<int>(kMaxAppraisers * kMaxTrials * kMaxParts, -1);
};

// Largest minus smallest of the values; 0 for none.
double Spread(const double* values, int count);

}  // namespace ornrepro
