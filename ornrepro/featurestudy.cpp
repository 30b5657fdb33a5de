/*
 * Turns the readings of a study into the formatted table, percentages and verdict that a report
 * shows. ComputeFeatureStudy takes averages and ranges from CStudyStatistics, combines them with
 * the factors of gaugefactors and leaves the results in members, which the collection and verdict
 * functions then read. Those functions thus describe the last computation, not the present state
 * of the database. BuildSummary works apart from this and fills only m_summary.
 */
#include "featurestudy.h"
#include <cstdlib>
#include "dataarray.h"
#include "progress.h"
#include "strings.h"
#include "studystatistics.h"

namespace ornrepro {

namespace {
CString Number(double v) { return FormatString("%.*lf", 5, v); }
CString Percent(double v) { return FormatString("%.*lf%%", 2, v); }
}  // namespace

// Resets the single-characteristic results and leaves m_summary alone, which has its own
// FreeSummary.
void CFeatureStudy::ClearFeatureStudy() {
    for (auto& row : m_strTable)
        for (auto& cell : row) cell.Empty();
    for (auto& flags : m_bRangeFlags)
        for (bool& f : flags) f = false;
    m_dRBarBar = m_dXBarDiff = m_dUclR = m_dLclR = m_dEV = m_dAV = m_dRR = m_dRp = m_dPV = m_dTV = 0.0;
    for (auto& s : m_strResults) s.Empty();
    for (auto& s : m_strAppraiserNames) s.Empty();
    m_nAppraisers = m_nParts = 0;
}

// Returns early without touching a member when there is nothing to compute, so old figures would
// remain; RecomputeFeatureStudy clears them first. The order at the end matters: AV needs EV, R&R
// needs both, and TV needs R&R and PV.
void CFeatureStudy::ComputeFeatureStudy(const CDataArray* db, DWORD studyKey, DWORD featureNumber,
                                        DWORD attributeCode) {
    if (!db) return;
    CStudyStatistics s(*db, studyKey, featureNumber, attributeCode);
    if (!s.IsValid()) return;
    const int A = s.Appraisers(), P = s.Parts(), T = s.Trials();
    m_nAppraisers = A;
    m_nParts = P;
    for (int k = 0; k < A; ++k) {
        m_strAppraiserNames[k] = s.AppraiserName(k);
        // Every appraiser's ranges count, so UCL r is whole before the first range is flagged.
        m_dRBarBar = s.RangeBarBar();
        m_dUclR = s.UclR();
        m_dLclR = s.LclR();
        m_dEV = s.EquipmentVariation();
        for (int t = 1; t <= T; ++t) {
            // Second appraiser (k = 1), trial 2: row 5 * 1 + 2 - 1 = 6, with averages in row 8 and
            // ranges in row 9. With two trials, the third trial row of each block stays empty.
            CString* row = m_strTable[TrialRow(k, t)];
            for (int p = 1; p <= P; ++p) row[p - 1] = Number(s.Reading(k, t, p));
            row[kSummaryCell] = Number(s.TrialAverage(k, t));
        }
        CString* averages = m_strTable[AverageRow(k)];
        CString* ranges = m_strTable[RangeRow(k)];
        for (int p = 1; p <= P; ++p) {
            averages[p - 1] = Number(s.PartAverage(k, p));
            double range = s.PartRange(k, p);
            // Strictly above: a range equal to the UCL is not flagged.
            m_bRangeFlags[k][p - 1] = range > m_dUclR;
            ranges[p - 1] = Number(range);
        }
        averages[kSummaryCell] = Number(s.AppraiserAverage(k));
        ranges[kSummaryCell] = Number(s.AppraiserAverageRange(k));
    }
    for (int p = 1; p <= P; ++p) {
        m_strTable[kGrandAverageRow][p - 1] = Number(s.PartGrandAverage(p));
        m_strTable[kRangeSpreadRow][p - 1] = Number(s.PartRangeSpread(p));
    }
    m_strTable[kGrandAverageRow][kSummaryCell] = Number(s.GrandAverage());
    m_strTable[kRangeSpreadRow][kSummaryCell] = Number(s.RangeSpreadTotal());

    const CFeatureAttrib* header = s.FeatureHeader();
    // Without a feature header, or with a band of 0, the tolerance percentages read "0.00%" rather
    // than dividing by zero.
    const double band = header ? header->m_dToleranceBand : 0.0;
    auto ofTolerance = [&](double v) { return Percent(band != 0.0 ? v * 100.0 / band : 0.0); };
    m_dXBarDiff = s.AverageDifference();
    m_strResults[0] = ofTolerance(m_dEV);
    m_dAV = AppraiserVariation(A, P, T, m_dEV, m_dXBarDiff);
    m_strResults[1] = ofTolerance(m_dAV);
    // Variations add as squares. EV 3 and AV 4 give R&R 5, which is "10.00%" of a band of 50; with
    // PV 12, TV becomes 13.
    m_dRR = RootSumSquare(m_dEV, m_dAV);
    m_strResults[2] = ofTolerance(m_dRR);
    m_dRp = s.PartAverageRange();
    m_dPV = m_dRp * PartVariationFactor(P);
    m_strResults[3] = ofTolerance(m_dPV);
    m_dTV = RootSumSquare(m_dRR, m_dPV);
    // Shares of TV do not sum to 100: in that example EV, AV, R&R and PV give 23.08%, 30.77%,
    // 38.46% and 92.31%.
    m_strResults[4] = PercentOfTotalVariation(m_dEV, m_dTV);
    m_strResults[5] = PercentOfTotalVariation(m_dAV, m_dTV);
    m_strResults[6] = PercentOfTotalVariation(m_dRR, m_dTV);
    m_strResults[7] = PercentOfTotalVariation(m_dPV, m_dTV);
    m_dLimitPercent = header ? header->m_dLimitPercent : 10.0;
}

// Clearing first ensures that a study which cannot be computed shows empty cells instead of the
// previous characteristic's figures.
void CFeatureStudy::RecomputeFeatureStudy(const CDataArray* db, DWORD studyKey, DWORD featureNumber,
                                          DWORD attributeCode) {
    ClearFeatureStudy();
    ComputeFeatureStudy(db, studyKey, featureNumber, attributeCode);
}

CString CFeatureStudy::PercentOfTotalVariation(double value, double tv) {
    return tv != 0.0 ? Percent(value * 100.0 / tv) : CString("0.00%");
}

// Also true when nothing has been computed, because both counts are then 0 and no flag is looked
// at.
bool CFeatureStudy::IsCollectionValid() const {
    for (int k = 0; k < m_nAppraisers; ++k)
        for (int p = 0; p < m_nParts; ++p)
            if (m_bRangeFlags[k][p]) return false;
    return true;
}

CString CFeatureStudy::CollectionText() const {
    return IsCollectionValid() ? "The data collection is valid. Proceed with the remainder of the analysis."
                               : "Collection Warning: Compare individual Range's with the calculated UCL.";
}

// strtod stops at the percent sign. An R&R of 10.004% is shown as "10.00%" and passes a limit of
// 10, whereas CSummaryRow::Fails compares the unrounded value and fails it. An empty result reads
// as 0.
bool CFeatureStudy::VerdictFails() const { return std::strtod(m_strResults[2].c_str(), nullptr) > m_dLimitPercent; }

CString CFeatureStudy::VerdictText() const {
    // The test reads the shown text back, so it judges the rounded figure the user sees.
    double shown = std::strtod(m_strResults[2].c_str(), nullptr);
    // With 12.34% shown and a limit of 10, the message receives "10.00%" and the excess "2.34%".
    // Equality passes.
    if (shown > m_dLimitPercent)
        return FormatStringId(175, Percent(m_dLimitPercent).c_str(), Percent(shown - m_dLimitPercent).c_str());
    return FormatStringId(174, Percent(m_dLimitPercent).c_str());
}

void CFeatureStudy::BuildSummary(const CDataArray* db, DWORD studyKey) {
    m_summary.clear();
    if (!db) return;
    CProgressUse progress(196);
    auto characteristics = CStudyStatistics::ForStudy(*db, studyKey);
    int steps = 0;
    DWORD lastFeature = 0;
    bool anyFeature = false;
    for (const auto& [key, s] : characteristics) {
        auto [feature, code] = key;
        // Progress takes one step per new feature number, one per characteristic and one per row
        // added: a feature with two reportable characteristics takes 5. anyFeature lets the first
        // feature count even if its number is 0. The comparison with lastFeature relies on
        // characteristics of the same feature being adjacent.
        if (!anyFeature || feature != lastFeature) progress->SetProgress(++steps);
        anyFeature = true;
        lastFeature = feature;
        progress->SetProgress(++steps);
        if (!s.IsValid() || code < kFirstAttributeCode || code > kLastAttributeCode) continue;
        CSummaryRow row;
        row.m_nFeatureNumber = feature;
        row.m_nAttributeCode = code;
        // Without a header the row keeps its defaults: no name, band 0 and limit 10, so its
        // percentage is 0 and it does not fail.
        if (const CFeatureAttrib* f = s.FeatureHeader()) {
            row.m_strFeatureName = f->m_strFeatureName;
            row.m_dToleranceBand = f->m_dToleranceBand;
            row.m_dLimitPercent = f->m_dLimitPercent;
        }
        double ev = s.EquipmentVariation();
        double av = AppraiserVariation(s.Appraisers(), s.Parts(), s.Trials(), ev, s.AverageDifference());
        row.m_dRR = RootSumSquare(ev, av);
        row.m_dPercentOfTolerance = row.m_dToleranceBand != 0.0 ? row.m_dRR * 100.0 / row.m_dToleranceBand : 0.0;
        m_summary.push_back(row);
        progress->SetProgress(++steps);
    }
}

}  // namespace ornrepro
