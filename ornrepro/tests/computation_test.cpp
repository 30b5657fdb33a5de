/*
 * Checks the gauge study computation against hand-worked numbers, from single statistics to
 * percentages, verdict and summary. Most tests fill a CDataArray with a header, readings and
 * perhaps a feature header through the helpers of reprotest.h, run CFeatureStudy on it and compare
 * its public results. ExampleStudy packs the small worked example that many of them share. A
 * change to the database after a computation shows up only after a recompute, so tests that alter
 * a feature header call RecomputeFeatureStudy or BuildSummary again.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ornrepro/featurestudy.h"
#include "ornrepro/strings.h"
#include "reprotest.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

constexpr DWORD kFeature = 3;
constexpr DWORD kCode = 118;

// Appraiser 1 (1.0, 2.0, 3.0 / 1.2, 2.1, 3.0), appraiser 2 (1.1, 2.3, 3.2 / 1.1, 2.2, 3.4), each scaled.
ValueFn Example(double scale = 1.0, double offset = 0.0) {
    // The appraiser index starts at 0, trial and part at 1. Scale and offset are captured by
    // value, so the function stays usable after Example returns.
    return [=](int a, int t, int p) {
        static const double v[2][2][3] = {{{1.0, 2.0, 3.0}, {1.2, 2.1, 3.0}}, {{1.1, 2.3, 3.2}, {1.1, 2.2, 3.4}}};
        return offset + scale * v[a][t - 1][p - 1];
    };
}

struct ExampleStudy {
    explicit ExampleStudy(double scale = 1.0, double offset = 0.0, bool header = true) {
        // The shape lists appraisers, parts, trials: two appraisers, three parts, two trials.
        StudyShape shape{2, 3, 2};
        AddHeader(db, 1, shape);
        AddReadings(db, 1, shape, kFeature, kCode, Example(scale, offset));
        // The tolerance band grows with the scale, so the percentages of tolerance stay the same
        // at any scale.
        if (header) AddFeature(db, 1, kFeature, kCode, 5.0 * scale);
        study.ComputeFeatureStudy(&db, 1, kFeature, kCode);
    }
    CDataArray db;
    CFeatureStudy study;
};

TEST(GaugeComputation, TheWorkedExample) {
    ExampleStudy e;
    const CFeatureStudy& s = e.study;
    const auto& t = s.m_strTable;
    // Row 3 holds the first appraiser's part averages, (1.0 + 1.2) / 2 = 1.1 for part 1, and row 4
    // the ranges, 1.2 - 1.0 = 0.2. Row 15 holds the averages over both appraisers.
    EXPECT_EQ(std::vector<CString>(t[3], t[3] + 3), (std::vector<CString>{"1.10000", "2.05000", "3.00000"}));
    EXPECT_EQ(t[3][CFeatureStudy::kSummaryCell], "2.05000");
    EXPECT_EQ(std::vector<CString>(t[4], t[4] + 3), (std::vector<CString>{"0.20000", "0.10000", "0.00000"}));
    EXPECT_EQ(t[4][CFeatureStudy::kSummaryCell], "0.10000");
    EXPECT_EQ(std::vector<CString>(t[15], t[15] + 3), (std::vector<CString>{"1.10000", "2.15000", "3.15000"}));
    EXPECT_EQ(t[15][CFeatureStudy::kSummaryCell], "2.13333");
    EXPECT_EQ(t[0][0], "1.00000");
    EXPECT_EQ(t[6][2], "3.40000");
    EXPECT_EQ(t[1][CFeatureStudy::kSummaryCell], "2.10000");
    // Cells beyond the study's three parts, and row 10 in a study of two appraisers, stay blank
    // rather than showing a zero.
    EXPECT_EQ(t[3][3], "");
    EXPECT_EQ(t[10][0], "");

    const double tol = 5e-6;
    // Both appraisers have an average range of 0.1. With two trials the factors 3.267 and 4.56
    // turn it into 0.3267 and 0.456.
    EXPECT_NEAR(s.m_dRBarBar, 0.1, tol);
    EXPECT_NEAR(s.m_dUclR, 0.3267, tol);
    EXPECT_EQ(s.m_dLclR, 0.0);
    EXPECT_NEAR(s.m_dEV, 0.456, tol);
    EXPECT_NEAR(s.m_dXBarDiff, 0.16667, tol);
    // sqrt((0.16667 * 3.65)^2 - 0.456^2 / (3 * 2)) = sqrt(0.37007 - 0.03466) = 0.57915. R&R is the
    // root of the summed squares of this and 0.456.
    EXPECT_NEAR(s.m_dAV, 0.57915, 5e-5);
    EXPECT_NEAR(s.m_dRR, 0.73712, 5e-5);
    EXPECT_NEAR(s.m_dRp, 2.05, tol);
    EXPECT_NEAR(s.m_dPV, 5.535, tol);
    EXPECT_NEAR(s.m_dTV, 5.58387, 5e-5);
    // The first four are EV, AV, R&R and PV as percentages of the band of 5.0, such as 0.456 / 5 =
    // 9.12%; the last four are the same values against the total variation 5.58387.
    EXPECT_EQ(std::vector<CString>(s.m_strResults, s.m_strResults + 8),
              (std::vector<CString>{"9.12%", "11.58%", "14.74%", "110.70%", "8.17%", "10.37%", "13.20%", "99.12%"}));
    EXPECT_TRUE(s.IsCollectionValid());
    EXPECT_EQ(s.CollectionText(), "The data collection is valid. Proceed with the remainder of the analysis.");
    EXPECT_TRUE(s.VerdictFails());
    // R&R at 14.74% of tolerance exceeds the limit of 10% by 4.74%.
    EXPECT_EQ(s.VerdictText(), FormatStringId(175, "10.00%", "4.74%"));
    EXPECT_EQ(s.m_dLimitPercent, 10.0);
    EXPECT_EQ(s.m_strAppraiserNames[1], "Bert");
}

TEST(GaugeComputation, TheArraysStatisticsAgreeWithTheTable) {
    ExampleStudy e;
    const CDataArray& db = e.db;
    double ucl, lcl, ev;
    EXPECT_NEAR(db.RangeStatistics(1, kFeature, kCode, ucl, lcl, ev), 0.1, 1e-12);
    EXPECT_NEAR(ucl, 0.3267, 1e-12);
    EXPECT_NEAR(ev, 0.456, 1e-12);
    EXPECT_NEAR(db.TrialAverage(1, kFeature, kCode, 2, "Anna"), 6.3 / 3, 1e-12);
    EXPECT_NEAR(db.PartAverage(1, kFeature, kCode, 3, "Bert"), 3.3, 1e-12);
    EXPECT_NEAR(db.AppraiserAverage(1, kFeature, kCode, "Bert"), 6.65 / 3, 1e-12);
    EXPECT_NEAR(db.AppraiserAverageRange(1, kFeature, kCode, "Bert"), 0.1, 1e-12);
    EXPECT_NEAR(db.AverageDifference(1, kFeature, kCode), 0.5 / 3, 1e-12);
    EXPECT_NEAR(db.PartAverageRange(1, kFeature, kCode), 2.05, 1e-12);
    EXPECT_NEAR(db.PartGrandAverage(1, kFeature, kCode, 2), 2.15, 1e-12);
    EXPECT_NEAR(db.GrandAverage(1, kFeature, kCode), 6.4 / 3, 1e-12);
    EXPECT_NEAR(db.PartRangeSpread(1, kFeature, kCode, 1), 0.2, 1e-12);
    // Spreads 0.2, 0.0, 0.2: running totals 0.2, 0.2, 0.4.
    EXPECT_NEAR(db.RangeSpreadTotal(1, kFeature, kCode), 0.2, 1e-12);
    // Trial 3 is not in this study, yet reads as zero text; only the empty database gives an empty
    // text.
    EXPECT_EQ(db.GetReadingText(1, kFeature, kCode, 2, 1, "Anna"), "1.20000");
    EXPECT_EQ(db.GetReadingText(1, kFeature, kCode, 3, 1, "Anna"), "0.00000");
    EXPECT_EQ(CDataArray().GetReadingText(1, kFeature, kCode, 1, 1, "Anna"), "");
    EXPECT_EQ(db.PercentOfToleranceText(1, kFeature, kCode, 1.0), "20.00%");
    // Starts as true so that the false expected below proves PartRange sets it.
    bool above = true;
    EXPECT_NEAR(db.PartRange(1, kFeature, kCode, 1, "Anna", 0.2 + 1e-9, above), 0.2, 1e-12);
    EXPECT_FALSE(above);
    // Without the study header nothing that needs its counts is computed.
    EXPECT_EQ(db.TrialAverage(2, kFeature, kCode, 1, "Anna"), 0.0);
    EXPECT_EQ(db.RangeStatistics(2, kFeature, kCode, ucl, lcl, ev), 0.0);
}

TEST(GaugeComputation, TheResultsScaleWithTheData) {
    ExampleStudy reference;
    for (double scale : {1e-9, 1e-3, 1e4, 1e12}) {
        // The large offsets make the ranges small differences of big numbers, so rounding loss in
        // the averages would show here.
        for (double offset : {0.0, 1000.0 * scale, -250000.0 * scale}) {
            ExampleStudy e(scale, offset);
            const CFeatureStudy& s = e.study;
            const CFeatureStudy& r = reference.study;
            // The tolerance scales too: a fixed one would accept anything at 1e-9 and reject plain
            // rounding at 1e12.
            auto near = [&](double got, double want) { EXPECT_NEAR(got, want * scale, 1e-9 * scale) << scale << " " << offset; };
            near(s.m_dRBarBar, r.m_dRBarBar);
            near(s.m_dXBarDiff, r.m_dXBarDiff);
            near(s.m_dAV, r.m_dAV);
            near(s.m_dRR, r.m_dRR);
            near(s.m_dPV, r.m_dPV);
            near(s.m_dTV, r.m_dTV);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(s.m_strResults[i], r.m_strResults[i]) << scale << " " << offset;
            EXPECT_TRUE(s.IsCollectionValid());
        }
    }
}

TEST(GaugeComputation, AllReadingsEqualGiveZerosAndAValidCollection) {
    for (double level : {0.0, 2.5, 300000.0, -1e7}) {
        CDataArray db;
        StudyShape shape{2, 10, 2};
        AddHeader(db, 1, shape);
        AddReadings(db, 1, shape, kFeature, kCode, [&](int, int, int) { return level; });
        AddFeature(db, 1, kFeature, kCode, 1.0);
        CFeatureStudy s;
        s.ComputeFeatureStudy(&db, 1, kFeature, kCode);
        // Exact comparison is justified, as both appraisers' averages come from identical
        // operations on identical values. The zero total variation must also yield 0.00% below
        // instead of a division by zero.
        EXPECT_EQ(std::make_tuple(s.m_dRBarBar, s.m_dXBarDiff, s.m_dEV, s.m_dAV, s.m_dRR, s.m_dRp, s.m_dTV),
                  std::make_tuple(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0))
            << level;
        for (int p = 0; p < 10; ++p) EXPECT_EQ(s.m_strTable[4][p], "0.00000");
        for (int i = 4; i < 8; ++i) EXPECT_EQ(s.m_strResults[i], "0.00%");
        EXPECT_TRUE(s.IsCollectionValid());
    }
}

TEST(GaugeComputation, TheFactorsFollowTheCounts) {
    struct Case {
        StudyShape shape;
        // k1 and d4 follow the trials, k2 the appraisers: going from two to three trials changes
        // 4.56 to 3.05, from two to three appraisers 3.65 to 2.70.
        double k1, k2, d4;
    } cases[] = {{{3, 5, 2}, 4.56, 2.70, 3.267}, {{2, 5, 3}, 3.05, 3.65, 2.575}, {{3, 10, 3}, 3.05, 2.70, 2.575}};
    for (const Case& c : cases) {
        CDataArray db;
        AddHeader(db, 1, c.shape);
        AddReadings(db, 1, c.shape, kFeature, kCode,
                    [](int a, int t, int p) { return std::sin(7.0 * a + 3.0 * t + p); });
        CFeatureStudy s;
        s.ComputeFeatureStudy(&db, 1, kFeature, kCode);
        // With an average range of 0 the products below would match whatever the factors were.
        ASSERT_GT(s.m_dRBarBar, 0.0);
        EXPECT_NEAR(s.m_dEV, c.k1 * s.m_dRBarBar, 1e-12);
        EXPECT_NEAR(s.m_dUclR, c.d4 * s.m_dRBarBar, 1e-12);
        EXPECT_EQ(s.m_dLclR, 0.0);
        EXPECT_NEAR(s.m_dAV, AppraiserVariation(c.shape.appraisers, c.shape.parts, c.shape.trials, s.m_dEV, s.m_dXBarDiff), 0.0);
        // Recomputed here from the plain formula, as a check independent of AppraiserVariation; a
        // negative radicand counts as no variation.
        double radicand = std::pow(s.m_dXBarDiff * c.k2, 2) - s.m_dEV * s.m_dEV / (c.shape.parts * c.shape.trials);
        EXPECT_NEAR(s.m_dAV, radicand > 0 ? std::sqrt(radicand) : 0.0, 1e-12);
        EXPECT_NEAR(s.m_dPV, s.m_dRp * PartVariationFactor(c.shape.parts), 1e-12);
    }
    // The factor functions answer for counts a study does not support, and return 0 outside their
    // tables.
    EXPECT_EQ(RangeFactorD3(7), 0.076);
    EXPECT_EQ(RangeFactorD4(16), 0.0);
    EXPECT_EQ(PartVariationFactor(11), 0.0);
}

TEST(GaugeComputation, ARangeAboveUclRIsFlaggedAndOneEqualToItIsNot) {
    // Ten parts of two appraisers: one range r among nineteen of 0 gives UCL r = 3.267 r / 20 < r.
    CDataArray db;
    StudyShape shape{2, 10, 2};
    AddHeader(db, 1, shape);
    AddReadings(db, 1, shape, kFeature, kCode, [](int a, int t, int p) { return a == 1 && p == 4 && t == 2 ? 0.5 : 0.0; });
    CFeatureStudy s;
    s.ComputeFeatureStudy(&db, 1, kFeature, kCode);
    // Flags are indexed from 0, so part 4 of the second appraiser is [1][3]. Its range 0.5 lies
    // far above the limit 3.267 * 0.5 / 20 = 0.0817.
    EXPECT_TRUE(s.m_bRangeFlags[1][3]);
    EXPECT_FALSE(s.m_bRangeFlags[0][3]);
    EXPECT_FALSE(s.IsCollectionValid());
    EXPECT_EQ(s.CollectionText(), "Collection Warning: Compare individual Range's with the calculated UCL.");
    bool above = true;
    db.PartRange(1, kFeature, kCode, 4, "Bert", 0.5, above);
    EXPECT_FALSE(above);
    // The largest double below 0.5 as limit: the smallest possible excess already counts as above,
    // while equality does not.
    db.PartRange(1, kFeature, kCode, 4, "Bert", std::nextafter(0.5, 0.0), above);
    EXPECT_TRUE(above);
}

TEST(GaugeComputation, TheVerdictJudgesTheShownPercentage) {
    struct Case {
        double percent;
        CString shown;
        bool fails;
        CString verdict;
    } cases[] = {{10.004, "10.00%", false, FormatStringId(174, "10.00%")},
                 {10.006, "10.01%", true, FormatStringId(175, "10.00%", "0.01%")}};
    for (const Case& c : cases) {
        ExampleStudy e;
        double rr = e.study.m_dRR;
        // Solves for the band that puts R&R at exactly the wanted percentage. At 10.004 the shown
        // 10.00% equals the limit and passes, although the unrounded value is above it; 10.006
        // shows as 10.01% and fails.
        e.db.FindFeatureHeader(1, kFeature, kCode)->m_dToleranceBand = rr * 100.0 / c.percent;
        e.study.RecomputeFeatureStudy(&e.db, 1, kFeature, kCode);
        EXPECT_EQ(e.study.m_strResults[2], c.shown);
        EXPECT_EQ(e.study.VerdictFails(), c.fails);
        EXPECT_EQ(e.study.VerdictText(), c.verdict);
    }
}

TEST(GaugeComputation, ANegativeRadicandGivesNoAppraiserVariation) {
    // (0.01 * 3.65)^2 = 0.0013 is less than 1.0 / 20 = 0.05, so the radicand is negative and the
    // result is 0.
    EXPECT_EQ(AppraiserVariation(2, 10, 2, 1.0, 0.01), 0.0);
    EXPECT_EQ(RootSumSquare(0.3, AppraiserVariation(2, 10, 2, 0.3, 0.0)), 0.3);
    EXPECT_NEAR(AppraiserVariation(2, 3, 2, 0.456, 1.0 / 6), 0.57915, 5e-5);
    // Squaring values near 1e200 overflows a double and near 1e-200 underflows to 0, so these two
    // lines hold only if the function avoids squaring its raw inputs.
    EXPECT_NEAR(AppraiserVariation(2, 3, 2, 0.456e200, 1e200 / 6), 0.57915e200, 5e195);
    EXPECT_NEAR(AppraiserVariation(2, 3, 2, 0.456e-200, 1e-200 / 6), 0.57915e-200, 5e-205);
}

TEST(GaugeComputation, WithoutAFeatureHeaderTheLimitIsTenAndNoPercentOfTolerance) {
    ExampleStudy e(1.0, 0.0, false);
    EXPECT_EQ(e.study.m_dLimitPercent, 10.0);
    // Without a band the four tolerance percentages are zero, so the verdict cannot fail, however
    // large R&R is.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.study.m_strResults[i], "0.00%");
    EXPECT_FALSE(e.study.VerdictFails());
}

TEST(GaugeComputation, UnsupportedCountsAndMissingHeadersComputeNothing) {
    // Each shape breaks one bound: one or four appraisers, four trials, eleven parts or one part.
    StudyShape shapes[] = {{1, 5, 2}, {4, 5, 2}, {2, 5, 4}, {2, 11, 2}, {2, 1, 2}};
    for (StudyShape shape : shapes) {
        CDataArray db;
        AddHeader(db, 1, shape);
        AddReadings(db, 1, shape, kFeature, kCode, [](int a, int t, int p) { return a + t * 0.1 + p; });
        CFeatureStudy s;
        s.ComputeFeatureStudy(&db, 1, kFeature, kCode);
        EXPECT_EQ(s.m_strTable[0][0], "");
        EXPECT_EQ(s.m_dTV, 0.0);
        s.BuildSummary(&db, 1);
        EXPECT_TRUE(s.m_summary.empty());
    }
    CDataArray db;
    CFeatureStudy s;
    s.ComputeFeatureStudy(&db, 1, kFeature, kCode);
    s.ComputeFeatureStudy(nullptr, 1, kFeature, kCode);
    EXPECT_EQ(s.m_strTable[0][0], "");
}

TEST(GaugeComputation, ClearKeepsTheLimit) {
    ExampleStudy e;
    // A limit other than the default 10, so that a reset by ClearFeatureStudy would be noticed.
    e.db.FindFeatureHeader(1, kFeature, kCode)->m_dLimitPercent = 20.0;
    e.study.RecomputeFeatureStudy(&e.db, 1, kFeature, kCode);
    e.study.ClearFeatureStudy();
    EXPECT_EQ(e.study.m_dLimitPercent, 20.0);
    EXPECT_EQ(e.study.m_dRR, 0.0);
    EXPECT_EQ(e.study.m_strTable[0][0], "");
    EXPECT_EQ(e.study.m_strResults[2], "");
}

TEST(GaugeSummary, RowsComeInFeatureThenCodeOrderAndFailUnrounded) {
    CDataArray db;
    StudyShape shape{2, 3, 2};
    AddHeader(db, 1, shape);
    // Feature 7 is added first to show that the rows are sorted. Code 134, the undefined one, and
    // the readings of study 2 must give no row, which leaves three.
    AddReadings(db, 1, shape, 7, 116, Example());
    AddReadings(db, 1, shape, 3, 118, Example());
    AddReadings(db, 1, shape, 3, 115, Example(2.0));
    AddReadings(db, 1, shape, 3, 134, Example());
    AddReadings(db, 2, shape, 5, 115, Example());
    AddFeature(db, 1, 3, 115, 2.0 * 0.73712 * 10.0 / 10.001);
    CFeatureStudy s;
    s.BuildSummary(&db, 1);
    ASSERT_EQ(s.m_summary.size(), 3u);
    EXPECT_EQ(std::make_pair(s.m_summary[0].m_nFeatureNumber, s.m_summary[0].m_nAttributeCode), std::make_pair(DWORD(3), DWORD(115)));
    EXPECT_EQ(std::make_pair(s.m_summary[1].m_nFeatureNumber, s.m_summary[1].m_nAttributeCode), std::make_pair(DWORD(3), DWORD(118)));
    EXPECT_EQ(std::make_pair(s.m_summary[2].m_nFeatureNumber, s.m_summary[2].m_nAttributeCode), std::make_pair(DWORD(7), DWORD(116)));
    const CSummaryRow& row = s.m_summary[0];
    EXPECT_EQ(row.m_strFeatureName, "Bore");
    EXPECT_NEAR(row.m_dRR, 2.0 * 0.73712, 1e-4);
    // The band makes R&R a few thousandths of a percent above the limit: shown as 10.00%, yet failing.
    ExampleStudy e;
    // The readings of (3, 115) are doubled, so their R&R is twice the example's. Taking it from
    // the computed value instead of the rounded 0.73712 allows the 1e-9 tolerance below.
    double band = 2.0 * e.study.m_dRR * 100.0 / 10.001;
    db.FindFeatureHeader(1, 3, 115)->m_dToleranceBand = band;
    s.BuildSummary(&db, 1);
    EXPECT_NEAR(s.m_summary[0].m_dPercentOfTolerance, 10.001, 1e-9);
    // The summary judges the unrounded 10.001 and fails it, whereas the single study judges the
    // shown 10.00% and passes. The two rules differ on purpose in this test, so a shared
    // comparison would break one of the checks.
    EXPECT_TRUE(s.m_summary[0].Fails());
    EXPECT_FALSE(s.m_summary[1].Fails());
    EXPECT_EQ(s.m_summary[1].m_dLimitPercent, 10.0);
    EXPECT_EQ(s.m_summary[1].m_strFeatureName, "");
    CFeatureStudy one;
    one.ComputeFeatureStudy(&db, 1, 3, 115);
    EXPECT_EQ(one.m_strResults[2], "10.00%");
    EXPECT_FALSE(one.VerdictFails());
}

TEST(GaugeLabels, AttributeCodesFromImportLabels) {
    struct Case {
        const char* label;
        DWORD code;
    } cases[] = {{"X", 115},     {" dia ", 118}, {"WIDT", 133}, {"Rad", 119}, {"GDTA", 132},
                 {"POLR", 128},  {"DIAM", 134},  {"", 134},     {"X Y", 134}, {"tpos", 131}};
    // Surrounding blanks and letter case do not matter, but the label must match as a whole:
    // "DIAM" is not taken for "dia". Empty and unknown labels become 134.
    for (const Case& c : cases) EXPECT_EQ(AttributeCodeFromLabel(c.label), c.code) << c.label;
    EXPECT_EQ(LoadString(118), "Diameter");
    EXPECT_EQ(LoadString(134), "Undefined");
}

}  // namespace
}  // namespace ornrepro
