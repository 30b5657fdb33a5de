// The calibration project without a window: its charts and their keyed operations, the fitted limits,
// the formatted values, and the ".OCF" file against bytes laid out by hand.
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <iterator>
#include "framework/core/archive.h"
#include "orncalibration/orncalibrationdoc.h"
#include "ornstat/model/tests/bytes.h"

namespace {

// The chart's fields up to and including auto-fit Y, as every schema has them.
Bytes& ChartHead(Bytes& b, std::int32_t axis, const COleDateTime& date, double lowDist, double highDist, double lowErr,
                 double highErr, BYTE autoFitY) {
    // The order is the file's order: axis, date value and status, then fifteen doubles that begin
    // with the four limits. The axis comes first, which the test of an axis out of range relies on
    // to find it.
    b.i32(axis).date(date.m_dt, std::int32_t(date.GetStatus()));
    for (double v : {lowDist, highDist, lowErr, highErr, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.25, 0.0, 0.0, 0.0}) b.f64(v);
    return b.i32(0).i32(0).i32(0).i32(0).u8(autoFitY);
}

// The project's fields after its chart list, as a new project has them.
Bytes& ProjectTail(Bytes& b, std::int32_t current) {
    for (int i = 0; i < 5; ++i) b.text("");
    // The precision of 6 stands before the number of the current chart; the 24 group slots that
    // follow hold -1, which marks a slot without a chart.
    b.i32(6).i32(current);
    for (int i = 0; i < 24; ++i) b.i32(-1);
    for (int i = 0; i < 4; ++i) b.i32(0);
    return b.i32(0).i32(1);
}

// Stores the project into memory and returns the bytes. The archive is closed before they are
// taken, because it may still hold buffered output until then.
std::vector<BYTE> Store(COrnCalibrationDoc& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.Data();
}

// Empties the document first, so nothing from an earlier load can pass for loaded data. An archive
// exception from Serialize goes through to the caller, which the tests of refused files depend on.
void Load(COrnCalibrationDoc& doc, const std::vector<BYTE>& bytes) {
    doc.DeleteContents();
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
    ar.Close();
}

struct NewProject : testing::Test {
    // A fatal failure here keeps the test body from running, so Chart() is not used on a project
    // that was never set up.
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }
    // Looks up the current chart at each call, so after CreateChart it means the new chart and no
    // longer the one filled before.
    CDocData& Chart() { return *doc.GetCurrentChart(); }
    COrnCalibrationDoc doc;
};

TEST_F(NewProject, HoldsChartZeroWithTheDefaultLimitsAndIsMarkedModified) {
    ASSERT_EQ(doc.m_Charts.size(), 1u);
    EXPECT_EQ(doc.GetCurrentChartNumber(), 0);
    EXPECT_EQ(Chart().m_nChartNumber, 0);
    EXPECT_EQ(Chart().m_strName, CString("Chart Number 0"));
    EXPECT_EQ(doc.GetTitle(), CString("Chart Number 0"));
    EXPECT_EQ(doc.GetAxisCaption(), CString("X-Axis"));
    EXPECT_EQ(Chart().m_dLowerDistance, 0.0);
    EXPECT_EQ(Chart().m_dUpperDistance, 80.0);
    EXPECT_EQ(Chart().m_dLowerError, -0.0005);
    EXPECT_EQ(Chart().m_dUpperError, 0.0005);
    EXPECT_EQ(doc.m_nPrecision, 6);
    EXPECT_EQ(doc.m_nAveragingCount, 1);
    for (const auto& group : doc.m_nChartGroups)
        for (std::int32_t slot : group) EXPECT_EQ(slot, -1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(NewProject, IsStoredAsTheBytesLaidOutByHand) {
    Bytes want;
    // The chart list is itself an object in the archive: its class header, a 16-bit count, then
    // each chart, the first one behind a class header of its own with schema 5.
    want.newClass("CDataArray", 0).u16(1).newClass("CDocData", 5);
    // The date is read from the chart, so the comparison holds whatever date a new project
    // carries; the other values are written out. The byte after the head is auto-fit X, followed
    // by the chart number and the name.
    ChartHead(want, 0, Chart().m_Date, 0.0, 80.0, -0.0005, 0.0005, 0).u8(0).i32(0).text("Chart Number 0");
    // The two 16-bit zeros are the empty calibration and validation lists. The three integers and
    // the empty text near the end belong to the fields that schemas 0 and 1 do not have.
    want.u16(0).u16(0).u8(0).i32(0).i32(0).i32(0).text("");
    ProjectTail(want, 0);
    EXPECT_EQ(Store(doc), want.data);
}

TEST_F(NewProject, SavedAndOpenedAgainKeepsEveryStoredField) {
    Chart().m_bAutoFitY = 1;
    Chart().m_strNotes = "Laser on the granite";
    Chart().m_dStart[1] = -3.5;
    Chart().m_bStartSet = TRUE;
    doc.AddCalibrationPair(1.0, 0.9999);
    // The third argument is laser minus DRO, 2.0 - 2.0003 = -0.0003.
    doc.AddValidationPoint(2.0, 2.0003, -0.0003);
    // This makes chart 1 the current one, so everything meant for chart 0 has to be set above.
    doc.CreateChart(2, TRUE);
    doc.m_strCustomer = "Hallstrom";
    doc.m_nPrecision = 4;
    doc.m_nChartGroups[1][2] = 1;
    doc.m_nGroupLayouts[3] = CChartFlags::Six;
    doc.m_nAveragingActive = 1;
    doc.m_nAveragingCount = 10;
    const std::vector<BYTE> bytes = Store(doc);

    COrnCalibrationDoc again;
    Load(again, bytes);
    // Equal bytes show that what was written is read back. A field left out both in storing and in
    // loading would pass this too, so the members are checked one by one below.
    EXPECT_EQ(Store(again), bytes);
    ASSERT_EQ(again.m_Charts.size(), 2u);
    const CDocData& first = again.m_Charts[0];
    EXPECT_EQ(first.m_strNotes, CString("Laser on the granite"));
    EXPECT_EQ(first.m_dStart[1], -3.5);
    EXPECT_TRUE(first.m_bStartSet);
    ASSERT_EQ(first.m_CalList.size(), 1u);
    EXPECT_EQ(first.m_CalList[0].m_dDRO, 0.9999);
    ASSERT_EQ(first.m_ValList.size(), 1u);
    EXPECT_EQ(first.m_ValList[0].m_dDifference, -0.0003);
    EXPECT_EQ(again.m_Charts[1].m_nAxis, 2);
    EXPECT_TRUE(again.m_Charts[1].m_bAxisFixed);
    EXPECT_EQ(again.GetCurrentChartNumber(), 1);
    EXPECT_EQ(again.m_strCustomer, CString("Hallstrom"));
    EXPECT_EQ(again.m_nChartGroups[1][2], 1);
    EXPECT_EQ(again.GetGroupLayout(3), CChartFlags::Six);
    EXPECT_EQ(again.m_nAveragingCount, 10);
}

TEST_F(NewProject, AChartOfAnAxisOutOfRangeIsWrittenAndLeftAsAxisX) {
    Chart().m_nAxis = 7;
    const std::vector<BYTE> bytes = Store(doc);
    // Storing corrects the chart in memory as well as in the file, so the open project and its
    // saved copy agree.
    EXPECT_EQ(Chart().m_nAxis, 0);
    // The axis is the chart's first field, so its place is the length of all that precedes it: 16
    // bytes of list class header, 2 of count and 14 of chart class header, 32 in all.
    const size_t axisAt = Bytes().newClass("CDataArray", 0).u16(1).newClass("CDocData", 5).data.size();
    std::int32_t stored;
    std::memcpy(&stored, bytes.data() + axisAt, sizeof stored);
    EXPECT_EQ(stored, 0);
}

TEST_F(NewProject, ANewChartTakesTheNumberAfterTheHighest) {
    doc.m_Charts[0].m_nChartNumber = 3;
    doc.m_Charts.push_back(doc.m_Charts[0]);
    doc.m_Charts[1].m_nChartNumber = 7;
    doc.m_Charts.push_back(doc.m_Charts[0]);
    doc.m_Charts[2].m_nChartNumber = 0;
    // The charts are numbered 3, 7 and 0 in list order. The new number is 7 + 1 = 8, not the count
    // of 3 and not one more than the last chart's 0.
    doc.CreateChart(0, FALSE);
    EXPECT_EQ(doc.GetCurrentChartNumber(), 8);
    EXPECT_EQ(Chart().m_strName, CString("Chart Number 8"));
    EXPECT_EQ(doc.m_Charts.size(), 4u);
}

TEST_F(NewProject, RenumberingKeepsTheCurrentChartByItsPlace) {
    for (int number : {2, 9}) {
        doc.m_Charts.push_back(doc.m_Charts[0]);
        doc.m_Charts[doc.m_Charts.size() - 1].m_nChartNumber = number;
    }
    doc.m_Charts[0].m_nChartNumber = 5;
    doc.m_Charts[1].m_strName = "Named by hand";
    // The argument is a chart number, not an index: the list holds 5, 2 and 9, so this selects the
    // second chart.
    doc.SetCurrentChart(2);
    doc.RenumberCharts();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(doc.m_Charts[size_t(i)].m_nChartNumber, i);
        CString name;
        name.Format("Chart Number %d", i);
        // Renumbering also rewrites the names, so the one given by hand becomes "Chart Number 1".
        EXPECT_EQ(doc.m_Charts[size_t(i)].m_strName, name);
    }
    // The second chart is still current under its new number 1. Keeping the old number 2 would
    // have moved the selection to the third chart.
    EXPECT_EQ(doc.GetCurrentChartNumber(), 1);
}

TEST_F(NewProject, WithoutCalibrationPairsTheExtremesAreTheLimitsAndFittingOnlyWidensTheErrors) {
    doc.AddValidationPoint(5.0, 5.001, -0.001);
    doc.AddValidationPoint(90.0, 90.0, 0.002);
    // The validation points reach to 90 and to differences of -0.001 and 0.002, yet without a
    // calibration pair the chart's own limits are returned.
    EXPECT_EQ(doc.m_Charts.GetMinLaser(0), 0.0);
    EXPECT_EQ(doc.m_Charts.GetMaxLaser(0), 80.0);
    EXPECT_EQ(doc.m_Charts.GetMinDifference(0), -0.0005);
    EXPECT_EQ(doc.m_Charts.GetMaxDifference(0), 0.0005);
    doc.FitAllLimits();
    EXPECT_EQ(Chart().m_dLowerDistance, 0.0);
    EXPECT_EQ(Chart().m_dUpperDistance, 80.0);
    // A tenth of the error range is added on both sides: the range is 0.001, so 0.0005 becomes
    // 0.0006. The distances get no such margin.
    EXPECT_NEAR(Chart().m_dUpperError, 0.0006, 1e-12);
    EXPECT_NEAR(Chart().m_dLowerError, -0.0006, 1e-12);

    // With one pair the points decide. The differences run from -0.001 to 0.002, a range of 0.003
    // and a margin of 0.0003, and the limits widened by the first fit no longer count.
    doc.AddCalibrationPair(10.0, 10.0);
    doc.FitAllLimits();
    EXPECT_EQ(Chart().m_dLowerDistance, 5.0) << "both lists count once there are calibration pairs";
    EXPECT_EQ(Chart().m_dUpperDistance, 90.0);
    EXPECT_NEAR(Chart().m_dUpperError, 0.002 + 0.0003, 1e-12);
    EXPECT_NEAR(Chart().m_dLowerError, -0.001 - 0.0003, 1e-12);
}

TEST_F(NewProject, AutoFitFollowsOnlyTheFlagsThatAreSet) {
    doc.AddCalibrationPair(2.0, 1.999);
    doc.AddCalibrationPair(4.0, 4.003);
    // A new project and added pairs leave the document modified, so the flag is cleared to show
    // that an auto-fit with both flags off changes nothing.
    doc.SetModifiedFlag(FALSE);
    doc.AutoFitLimits();
    EXPECT_EQ(Chart().m_dUpperDistance, 80.0);
    EXPECT_EQ(Chart().m_dUpperError, 0.0005);
    EXPECT_FALSE(doc.IsModified());
    // With auto-fit X set, the distances become exactly the smallest and largest laser value, 2.0
    // and 4.0.
    Chart().m_bAutoFitX = 1;
    doc.AutoFitLimits();
    EXPECT_EQ(Chart().m_dLowerDistance, 2.0);
    EXPECT_EQ(Chart().m_dUpperDistance, 4.0);
    EXPECT_EQ(Chart().m_dUpperError, 0.0005) << "the errors follow auto-fit Y alone";
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(NewProject, SpreadAndMeanOfAnEmptyOrAbsentListAreTheNeutralValues) {
    // An empty list and a missing chart give different values, -20000.0 and 0.0. Neither is a
    // measured spread.
    EXPECT_EQ(doc.m_Charts.GetCalibrationSpread(0), -20000.0);
    EXPECT_EQ(doc.m_Charts.GetMeanCalibrationDifference(0), 0.0);
    EXPECT_EQ(doc.m_Charts.GetValidationSpread(42), 0.0) << "a chart that does not exist";
    // The formatted spread shows the value kept by the last update, so the update has to come
    // before it.
    doc.UpdateCalibrationSpread();
    EXPECT_EQ(doc.FormatCalibrationSpread(), CString("-20000.000000"));
    doc.AddCalibrationPair(1.0, 1.0005);
    doc.AddCalibrationPair(2.0, 1.9990);
    // The differences are 1.0 - 1.0005 = -0.0005 and 2.0 - 1.9990 = 0.001, which gives a spread of
    // 0.0015 and a mean of 0.0005 / 2 = 0.00025.
    EXPECT_NEAR(doc.m_Charts.GetCalibrationSpread(0), 0.0015, 1e-12);
    EXPECT_NEAR(doc.m_Charts.GetMeanCalibrationDifference(0), 0.00025, 1e-12);
}

TEST_F(NewProject, EnvironmentReadingsOutsideTheSensorRangeShowNotSet) {
    struct Case {
        double pressure, temperature;
        const char* pressureText;
        const char* temperatureText;
    } const cases[] = {
        {0.0, 19.99, "** Not Set **", "** Not Set **"},
        {29.92, 20.0, "29.920000", "20.00"},
        {200.5, 200.01, "** Not Set **", "** Not Set **"},
    };
    // The temperature range includes its lower end: 20.0 is shown and 19.99 is not, and 200.01
    // lies above it. Pressure is written with the project's six decimals, temperatures with two.
    for (const Case& c : cases) {
        Chart().m_dAirPressure = c.pressure;
        Chart().m_dAirTemp = c.temperature;
        Chart().m_dMaterialTemp = c.temperature;
        EXPECT_EQ(doc.FormatAirPressure(), CString(c.pressureText)) << c.pressure;
        EXPECT_EQ(doc.FormatAirTemperature(), CString(c.temperatureText)) << c.temperature;
        EXPECT_EQ(doc.FormatMaterialTemperature(), CString(c.temperatureText)) << c.temperature;
    }
}

TEST_F(NewProject, AFixedAxisCarriesAStarInItsCaption) {
    // The second argument fixes the axis, and the new chart becomes current, so the caption asked
    // for next is its own.
    doc.CreateChart(1, TRUE);
    EXPECT_EQ(doc.GetAxisCaption(), CString("Y-Axis*"));
    doc.CreateChart(0, TRUE);
    EXPECT_EQ(doc.GetAxisCaption(), CString("X-Axis*"));
}

TEST(ChartList, KeyedOperationsFollowListOrderAndIgnoreUnknownCharts) {
    CDataArray list;
    // The numbers are out of order on purpose: next and previous must follow the order of
    // insertion, 4, 1, 6, and not the size of the numbers.
    for (int number : {4, 1, 6}) {
        CDocData c;
        c.m_nChartNumber = number;
        c.m_nAxis = number == 6 ? 1 : 0;
        list.AddOrReplaceChart(c);
    }
    EXPECT_EQ(list.GetFirstChartNumber(), 4);
    EXPECT_EQ(list.GetNextChart(4), 1);
    // At either end of the list the same number comes back, so a caller stepping through the
    // charts must stop when the number no longer changes.
    EXPECT_EQ(list.GetNextChart(6), 6);
    EXPECT_EQ(list.GetPreviousChart(1), 4);
    EXPECT_EQ(list.GetPreviousChart(4), 4);
    EXPECT_EQ(list.GetChartIndex(6), 2);
    // An unknown number gives index 0, the same as the first chart, so the index alone does not
    // tell whether a chart exists.
    EXPECT_EQ(list.GetChartIndex(99), 0);
    EXPECT_EQ(list.CountAxisCharts(0), 2);

    list.AddCalibrationPoint(1.0, 1.0, 0.0, 1);
    list.Find(1)->m_strNotes = "kept";
    // The replacement has empty lists and no notes. Only its name is expected to reach the stored
    // chart, whose calibration point and notes must survive.
    CDocData replacement;
    replacement.m_nChartNumber = 1;
    replacement.m_strName = "Replaced";
    list.AddOrReplaceChart(replacement);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.Find(1)->m_strName, CString("Replaced"));
    EXPECT_EQ(list.CountCalibrationPoints(1), 1) << "a replaced chart keeps its lists";
    EXPECT_EQ(list.Find(1)->m_strNotes, CString("kept"));

    // Keeps the first chart of axis 0, number 4, and removes the other, number 1. Chart 6 lies on
    // axis 1 and is not touched.
    list.TrimAxisCharts(0, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.GetFirstChartNumber(), 4);
    EXPECT_EQ(list.GetNextChart(4), 6);
    // The result is the number of charts removed, so an unknown chart gives 0 and is no error.
    EXPECT_EQ(list.RemoveChart(99), 0);
    EXPECT_EQ(list.RemoveChart(4), 1);
    EXPECT_EQ(list.GetFirstChartNumber(), 6);
    list.DeleteAllCharts();
    // An empty list reports -1 as its first chart, and the next number starts again at 0.
    EXPECT_EQ(list.GetFirstChartNumber(), -1);
    EXPECT_EQ(list.GetNextChartNumber(), 0);
}

TEST(ChartFlags, DefaultLayoutsAndTheirNames) {
    const std::pair<int, const char*> cases[] = {
        {2, "Two-Up Multi View"},     {3, "Three Charts Down - Multi View"}, {4, "Four Charts Down - Multi View"},
        {5, "Five Chart Multi View"}, {6, "Six Chart Multi View"},           {7, ""},
    };
    CChartFlags flags;
    for (const auto& [count, name] : cases) {
        // For three and four charts the default is the column; the grid layouts have to be set by
        // flag. A count of 7 has no layout and clears the flags, and it must stay last for the
        // IsSet check after the loop.
        flags.SetDefault(count);
        EXPECT_EQ(flags.GetName(), CString(name)) << count;
    }
    EXPECT_FALSE(flags.IsSet());
    flags.SetFlags(CChartFlags::ThreeOnGrid);
    EXPECT_EQ(flags.GetName(), CString("Three Charts on Grid - Multi View"));
    flags.SetFlags(CChartFlags::FourOnGrid);
    EXPECT_TRUE(flags.Is(CChartFlags::FourOnGrid));
    EXPECT_EQ(flags.GetName(), CString("Four Charts on Grid - Multi View"));
}

// A one-chart project of an earlier schema, its chart with a calibration list of one point.
std::vector<BYTE> EarlierProject(WORD schema, BYTE autoFitY) {
    const COleDateTime date(2004, 3, 1, 9, 30, 0);
    Bytes b;
    b.newClass("CDataArray", 0).u16(1).newClass("CDocData", schema);
    ChartHead(b, 1, date, 1.0, 20.0, -0.001, 0.001, autoFitY);
    // Auto-fit X has its own byte only from schema 1 on. Writing it for schema 0 would shift every
    // field behind it.
    if (schema >= 1) b.u8(0);
    b.i32(0).text("Old chart");
    b.newClass("CChartDataArray", 0).u16(1).newClass("CCalDataPoint", 1);
    // A point is stored with the DRO value before the laser value, then their difference, 5.0 -
    // 4.9999 = 0.0001.
    b.f64(4.9999).f64(5.0).f64(0.0001).f64(0.0).i32(0);
    b.u8(0);
    return ProjectTail(b, 0).data;
}

TEST(ProjectFile, EarlierSchemasLoadWithTheFieldsTheyLackAsNew) {
    for (WORD schema : {WORD(0), WORD(1)}) {
        SCOPED_TRACE(testing::Message() << "schema " << schema);
        COrnCalibrationDoc doc;
        // Auto-fit Y is set and the X byte of schema 1 is 0, so the two schemas must come out
        // differently: schema 0 takes X from Y and gives 1, schema 1 keeps its stored 0.
        Load(doc, EarlierProject(schema, 1));
        ASSERT_EQ(doc.m_Charts.size(), 1u);
        const CDocData& c = doc.m_Charts[0];
        EXPECT_EQ(c.m_strName, CString("Old chart"));
        EXPECT_EQ(c.m_nAxis, 1);
        EXPECT_EQ(c.m_dUpperDistance, 20.0);
        ASSERT_EQ(c.m_CalList.size(), 1u);
        EXPECT_EQ(c.m_CalList[0].m_dLaser, 5.0);
        EXPECT_EQ(c.m_CalList[0].m_dDRO, 4.9999);
        EXPECT_TRUE(c.m_ValList.empty());
        EXPECT_FALSE(c.m_bAxisFixed);
        EXPECT_FALSE(c.m_bStartSet);
        EXPECT_FALSE(c.m_bEndSet);
        EXPECT_TRUE(c.m_strNotes.IsEmpty());
        EXPECT_EQ(c.m_bAutoFitX, schema == 0 ? 1 : 0) << "schema 0 has no auto-fit X of its own";
    }
}

TEST(ProjectFile, AChartOfALaterSchemaIsRefusedAsAnArchiveError) {
    std::vector<BYTE> bytes = EarlierProject(0, 0);
    // The chart's class schema follows "FF FF 00 00 0A 00 CDataArray 01 00 FF FF".
    bytes[2 + 2 + 2 + 10 + 2 + 2] = 6;
    // The sum above is 20, the low byte of the chart's schema: tag, schema, name length, ten
    // letters of name, count and the next tag come before it. The value 6 is one more than the
    // schema 5 that is written today.
    COrnCalibrationDoc doc;
    // The exception is caught by hand because its cause has to be checked too, and a load that
    // succeeds must fail the test.
    try {
        Load(doc, bytes);
        ADD_FAILURE() << "a schema-6 chart loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}

// A precision sizes every formatted value and a date is split into calendar fields: values beyond either
// are damage, refused with the file before anything is shown.
TEST(ProjectFile, APrecisionOrADateOutOfRangeIsRefusedAsAnInvalidFormat) {
    for (const char* name : {"ocf-huge-precision.OCF", "ocf-huge-date.OCF"}) {
        std::ifstream in(CString(ORNCAL_TEST_DATA) + "/" + name, std::ios::binary);
        const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that cannot be opened reads as empty. Stopping here keeps a missing test file
        // from being taken for a refused one.
        ASSERT_FALSE(bytes.empty()) << name;
        COrnCalibrationDoc doc;
        try {
            Load(doc, bytes);
            ADD_FAILURE() << name << " loaded, precision " << doc.m_nPrecision;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex) << name;
        }
    }
}

TEST(ProjectFile, ACutOrForeignFileIsAnArchiveError) {
    const std::vector<BYTE> whole = EarlierProject(5, 0);
    // The chart's fields begin at byte 32, so 60 bytes end 28 bytes into them, before the point
    // where the schemas differ.
    const std::vector<BYTE> cut(whole.begin(), whole.begin() + 60);
    COrnCalibrationDoc doc;
    EXPECT_THROW(Load(doc, cut), CArchiveException);
    Bytes foreign;
    // This is a well-formed empty list, but of another class than the chart list a project begins
    // with, so its class name alone must get it refused.
    foreign.newClass("CChartDataArray", 0).u16(0);
    EXPECT_THROW(Load(doc, foreign.data), CArchiveException);
}

}  // namespace

#include "orncalibration/chartpage.h"

namespace {

// At 96 units an inch, Letter is 816 by 1056 and half an inch is 48, so the right edge is 816 - 48
// = 768 and the bottom 1056 - 48 = 1008. Y is negative because it falls down the page.
const CRect kScreenPage(48, -48, 768, -1008);

TEST(ChartPage, TheScreenPageIsLetterWithHalfInchMarginsInHundredthsOfAnInch) {
    EXPECT_EQ(ScreenPageRect(96, 96), kScreenPage);
    EXPECT_EQ(ScreenPageExtents(96, 96), CSize(816, 1056));
    // The page is 720 wide and 960 high: 48 + 36 = 84 and 48 + 684 = 732 across, -48 - 48 = -96
    // and -48 - 336 = -384 down.
    EXPECT_EQ(CStandardPage::ChartRect(kScreenPage), CRect(84, -96, 732, -384)) << "5 % to 95 % wide, 5 % to 35 % high";
    EXPECT_EQ(CStandardPage::DividingLineY(kScreenPage), -432);
}

TEST(ChartPage, CombinedViewsPlaceTheirChartsByCountAndLayout) {
    const int L = 48, R = 768, T = -48, xm = (L + R) / 2;
    // Expected places go through the same PageX and PageY, so the test compares fractions of the
    // page and does not depend on how they are rounded.
    auto x = [](double g) { return PageX(kScreenPage, g); };
    auto y = [](double f) { return PageY(kScreenPage, f); };

    const CCombinedPage grid3 = CombinedPageLayout(kScreenPage, 3, CChartFlags::ThreeOnGrid);
    ASSERT_EQ(grid3.places.size(), 3u);
    EXPECT_EQ(grid3.places[0].chart, CRect(x(0.033), y(0.0263), x(0.4833), y(0.3202)));
    EXPECT_EQ(grid3.places[1].chart, CRect(x(0.5166), y(0.0263), x(0.9666), y(0.3202)));
    EXPECT_EQ(grid3.places[2].chart, CRect(x(0.275), y(0.3465), x(0.725), y(0.6535))) << "centred below the two";
    EXPECT_EQ(grid3.places[1].captionX1, xm);
    // A line down the middle would cross the third chart, which spans 0.275 to 0.725 of the width.
    EXPECT_FALSE(grid3.verticalLine);

    const CCombinedPage column3 = CombinedPageLayout(kScreenPage, 3, CChartFlags::ThreeDown);
    ASSERT_EQ(column3.places.size(), 3u);
    for (const CChartPlace& p : column3.places) {
        EXPECT_EQ(p.chart.left, x(0.033));
        EXPECT_EQ(p.chart.right, x(0.9666));
        EXPECT_EQ(p.captionX1, L);
        EXPECT_EQ(p.captionX2, R);
    }
    // Dividing strips lie between the rows only, so three rows have two of them, at the thirds of
    // the page.
    EXPECT_EQ(column3.strips, (std::vector<int>{y(0.3333), y(0.6666)}));

    const CCombinedPage five = CombinedPageLayout(kScreenPage, 5, 0);
    EXPECT_EQ(five.places.size(), 5u);
    EXPECT_FALSE(five.verticalLine);
    const CCombinedPage six = CombinedPageLayout(kScreenPage, 6, 0);
    ASSERT_EQ(six.places.size(), 6u);
    EXPECT_TRUE(six.verticalLine);
    // Six charts stand in two columns and three rows, so the last place is the right one of the
    // bottom row.
    EXPECT_EQ(six.places[5].chart, CRect(x(0.5166), y(0.6798), x(0.9666), y(0.9737)));

    const CCombinedPage two = CombinedPageLayout(kScreenPage, 2, 0);
    ASSERT_EQ(two.places.size(), 2u);
    EXPECT_EQ(two.places[0].captionY, T);
    EXPECT_EQ(two.places[1].captionY, y(0.5));
    EXPECT_EQ(two.places[1].chart, CRect(x(0.066), y(0.525), x(0.933), y(0.95)));

    const CCombinedPage down4 = CombinedPageLayout(kScreenPage, 4, CChartFlags::FourDown);
    ASSERT_EQ(down4.places.size(), 4u);
    EXPECT_EQ(down4.places[3].chart, CRect(x(0.04), y(0.7658), x(0.96), y(0.9921)));
    EXPECT_EQ(down4.strips.size(), 3u);
    const CCombinedPage grid4 = CombinedPageLayout(kScreenPage, 4, CChartFlags::FourOnGrid);
    ASSERT_EQ(grid4.places.size(), 4u);
    EXPECT_TRUE(grid4.verticalLine);
    EXPECT_EQ(grid4.strips, std::vector<int>{y(0.5)});
    EXPECT_EQ(grid4.places[3].chart, CRect(x(0.5166), y(0.525), x(0.9666), y(0.95)));

    // Seven charts have no layout. The result is an empty list of places, so a caller must not
    // index it by the chart count.
    EXPECT_TRUE(CombinedPageLayout(kScreenPage, 7, 0).places.empty());
}

}  // namespace

namespace {

TEST(ChartPage, ThePointTableOffersNineteenRowsOnScreenAndOnLetter) {
    // This page is 7500 by 10000, the same 3 to 4 shape as the screen page's 720 by 960, so both
    // must offer the same number of rows.
    const CRect printed(500, -500, 8000, -10500);
    for (const CRect& page : {kScreenPage, printed}) {
        EXPECT_EQ(CPointTable::RowsOffered(page), 19);
        // Seven columns hold two pairs a row, so 19 rows take 38 pairs. The 39th calls for nine
        // columns with three pairs a row.
        EXPECT_FALSE(CPointTable::NineColumns(page, 38));
        EXPECT_TRUE(CPointTable::NineColumns(page, 39));
    }
    // Five pairs in seven columns: the fifth alone in columns 0 to 2 of the third row.
    EXPECT_EQ(CPointTable::PairRow(false, 4), 2);
    EXPECT_EQ(CPointTable::PairColumn(false, 4), 0);
    // In seven columns an odd index goes to the right half, which starts at column 4.
    EXPECT_EQ(CPointTable::PairColumn(false, 3), 4);
    // In nine columns the pairs start at 0, 3 and 6. Index 5 is the third pair of the second row:
    // 5 / 3 = 1 with remainder 2, hence row 1 and column 6.
    EXPECT_EQ(CPointTable::PairColumn(true, 5), 6);
    EXPECT_EQ(CPointTable::PairRow(true, 5), 1);
}

}  // namespace
