// The feature profile window of a measured plane, opened from the Analysis menu of the main window as the
// operator does: its classes and statistics, the limits and views, a picked point's call-out, the printed
// page, a failed print, and the recorded step that a run prints again.
#include <gtest/gtest.h>
#include <QTest>
#include <cstring>
#include <filesystem>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/report/tests/pdftext.h"
#include "ornvik/tolerance/profiler.h"
#include "profiledplane.h"

namespace {
using P = CProfiler;

// A reference to an array of exactly five, so a sixth deviation added in the header stops this
// file from compiling instead of leaving the expected classes below one short.
constexpr const double (&kDeviations)[5] = kProfileDeviations;

// Puts the CAD entry of the coordinate system table at a recognisable origin before each test, so
// that a profile which works through that entry and does not put it back can be noticed.
class ProfilerTest : public MeasureWindowTest {
protected:
    void SetUp() override {
        MeasureWindowTest::SetUp();
        // Each test its own file: ctest runs them side by side.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        pdf = (std::filesystem::temp_directory_path() / ("profiler-" + name + ".pdf")).string().c_str();
        // Removes a page left by an earlier run, so that text found in the PDF must come from this
        // one.
        std::filesystem::remove(pdf.c_str());
        savedCad = PcsTable[kCadPcsSlot];
        PcsTable[kCadPcsSlot].origin[0] = 7.0;
    }
    void TearDown() override {
        // The window goes before the base class takes the main window down, since the main
        // window's tolerance part holds it.
        m_frame->Tolerance().CloseProfiler();
        // The default output file is set through a static call and would carry over into the next
        // test of the same process.
        CPrintDialog::SetDefaultOutputFile("");
        if (m_frame) m_frame->Document().runStatus.Clear();
        // The run test points this global at a copy on its own stack, so no later test may inherit
        // it.
        masterStep = nullptr;
        PcsTable[kCadPcsSlot] = savedCad;
        MeasureWindowTest::TearDown();
    }
    ent_tp* AddPlane(bool metric = false) { return AddProfiledPlane(*m_frame, metric); }
    // Selects the plane by its unique id plus the offset the graphic selection uses, then opens
    // the window through the menu. The result is null when no window opened, and callers check
    // that first. The tolerance part keeps ownership, so the pointer must not be used after
    // CloseProfiler.
    P* Open(ent_tp* plane) {
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        m_frame->m_GraphicWin.m_Selection.Add(plane->GetUniqueId() + CGraphicSelection::kIdOffset);
        FromMenu("Feature Profiler");
        P* p = m_frame->Tolerance().m_pProfiler.get();
        if (p) AfxPumpUntilIdle();
        return p;
    }
    // Sends only the click notification and leaves the button's own state alone, which is why
    // ChooseView checks the radio button first.
    static void Click(P* p, int id) { p->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // The view is an offset from the normal view's button, 0 to 3, in step with the range given to
    // CheckRadioButton. Checking a button from code sends no click, so the notification follows
    // separately.
    static void ChooseView(P* p, int view) {
        p->CheckRadioButton(P::IDC_VIEW_NORMAL, P::IDC_VIEW_NORMAL + 3, P::IDC_VIEW_NORMAL + view);
        Click(p, P::IDC_VIEW_NORMAL + view);
    }
    CString pdf;
    // The whole table entry as it was before SetUp moved the origin; TearDown copies it back and
    // the first test compares the axes with it.
    view_tp savedCad;
};
}  // namespace

// With limits of plus and minus 0.001 the deviations 0.0005, 0.002, 0.001, -0.003 and 0.002 cover
// a point inside, a point exactly at the limit, a tie for the highest, a lowest point and one
// merely above.
TEST_F(ProfilerTest, APickedPlaneIsClassedAgainstItsZoneAndTheCadSystemStaysAsItWas) {
    ent_tp* plane = AddPlane();
    const std::int16_t current = CurrentPcsSlot;
    P* p = Open(plane);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsWindowVisible());
    Type(p, P::IDC_UPPER, "0.001");
    EXPECT_EQ(Read(p, P::IDC_LOWER), FormatString("%.*lf", P::LengthPrecision(1.0), -0.001));
    // OK stands for Enter here and applies the typed limits; the classes are read after it.
    p->SendMessage(WM_COMMAND, IDOK, 0);
    const PlanarProfile& profile = p->m_profile;
    ASSERT_EQ(profile.points.size(), std::size(kDeviations));
    // Of the two equal largest deviations the first is the highest; a point at the limit is in the zone.
    const int expected[] = {kInZone, kHighest, kInZone, kLowest, kAbove};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(profile.points[i].cls, expected[i]) << i;
        // The hits hold ball centres, so the radius has to come off first: the second hit lies at
        // 1 + kBallRadius + 0.002 and must give 0.002.
        EXPECT_NEAR(profile.points[i].deviation, kDeviations[i], 1e-12) << "each hit taken to the surface";
    }
    EXPECT_EQ(Read(p, P::IDC_COUNT), CString("5"));
    EXPECT_EQ(Read(p, P::IDC_FLATNESS_CAPTION), CString("Flatness"));
    // Flatness is the full spread, from -0.003 up to 0.002, and does not depend on the limits.
    EXPECT_EQ(Read(p, P::IDC_FLATNESS), FormatString("%.*lf", P::LengthPrecision(1.0), 0.005));
    EXPECT_EQ(Read(p, P::IDC_MAX_CAPTION), CString("Z Max :"));
    EXPECT_EQ(Read(p, P::IDC_AXIS), CString("Z"));
    // Points 1 and 4 both exceed 0.001, so the highest point is counted here although its class is
    // kHighest and not kAbove.
    EXPECT_EQ(profile.above, 2);
    EXPECT_EQ(profile.below, 1) << "the lowest point is counted below the zone before it becomes the lowest";
    // 7.0 is the origin set in SetUp; the profile must leave it, the axes and the current slot as
    // they were once it is shown.
    EXPECT_EQ(PcsTable[kCadPcsSlot].origin[0], 7.0);
    EXPECT_EQ(std::memcmp(PcsTable[kCadPcsSlot].axes, savedCad.axes, sizeof savedCad.axes), 0);
    EXPECT_EQ(CurrentPcsSlot, current);
}

// The plane's metric flag makes the edits work in millimetres while the members stay in inches:
// 0.05 typed becomes 0.05 / 25.4, about 0.00197, and the lower limit mirrors it.
TEST_F(ProfilerTest, ALimitTypedInMillimetresIsKeptInInchesAndTheLowerEditFollows) {
    P* p = Open(AddPlane(true));
    ASSERT_NE(p, nullptr);
    Type(p, P::IDC_UPPER, "0.05");
    EXPECT_DOUBLE_EQ(p->m_dUpper, 0.05 / 25.4);
    EXPECT_DOUBLE_EQ(p->m_dLower, -0.05 / 25.4);
    EXPECT_EQ(Read(p, P::IDC_LOWER), FormatString("%.*lf", P::LengthPrecision(25.4), -0.05));
    // Text that is no number changes neither limit and is refused on Enter.
    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        said.push_back(r.text);
        return IDOK;
    });
    // The limit survives the bad text while it is being typed. The single message counted below
    // covers both the typing and the Enter.
    Type(p, P::IDC_UPPER, "abc");
    EXPECT_DOUBLE_EQ(p->m_dUpper, 0.05 / 25.4);
    p->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(said.size(), 1u);
    // After the refusal the edit shows the last valid limit again, converted back to millimetres.
    EXPECT_EQ(Read(p, P::IDC_UPPER), FormatString("%.*lf", P::LengthPrecision(25.4), 0.05));
}

TEST_F(ProfilerTest, APcsViewSetsTheNominalLevelAndFeatureNormalTurnsItOff) {
    P* p = Open(AddPlane());
    ASSERT_NE(p, nullptr);
    ChooseView(p, 1);
    EXPECT_TRUE(p->m_bNominalLevel);
    EXPECT_EQ(p->m_cView, '6');
    EXPECT_EQ(p->m_strHorizontalLabel, CString("+ Y"));
    ChooseView(p, 0);
    EXPECT_FALSE(p->m_bNominalLevel);
    // The tail slider at 0 in the view from X is stored, and the next redraw makes it 10 again.
    ChooseView(p, 1);
    // Written straight into the member, past the slider, so that the redraw is what has to correct
    // it.
    p->m_nTailLengths[0] = 0;
    p->Redraw(true);
    EXPECT_EQ(p->m_nTailLengths[0], 10);
}

// The call-out lasts while the right button is held, so the page is printed between press and
// release and must carry the selected point.
TEST_F(ProfilerTest, ARightClickOnAPointShowsItsCalloutOnThePrintedPage) {
    ent_tp* plane = AddPlane();
    P* p = Open(plane);
    ASSERT_NE(p, nullptr);
    const ProfilePoint& target = p->m_profile.points[3];
    QWidget* plot = p->GetDlgItem(P::IDC_PLOT)->GetSafeHwnd();
    // Plot coordinates are in hundredths of an inch. At 96 dpi one unit is 0.96 pixel, so a plotX
    // of 100 lands 96 pixels in, plus the margin of 4.
    const double perUnit = plot->logicalDpiX() / 100.0;
    // Plot Y grows upwards and widget Y downwards, hence the subtraction from the height.
    const QPoint at(int(target.plotX * perUnit) + 4, plot->height() - 4 - int(target.plotY * perUnit));
    QTest::mousePress(plot, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(p->m_nSelectedCount, 1);
    // The selected number counts from 1: index 3 is point 4, as in the printed "Data Point No: 4".
    EXPECT_EQ(p->m_nLastSelected, 4);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* print = dynamic_cast<CPrintDialog*>(r.window)) {
            print->SetOutputFile(pdf);
            return IDOK;
        }
        return IDCANCEL;
    });
    p->SendMessage(WM_COMMAND, P::ID_PRINT, 0);
    const CString text = PdfText(pdf);
    const CString title = FormatString("# %d Planar Profile - Normal View", plane->featureNumber);
    for (const char* expected : {title.c_str(), "Data Point No: 4", "Pierce Point", "Flatness", "Profile Zone",
                                 "Points in Profile", "Exceeds Profile - High", "Exceeds Profile - Low",
                                 "Highest Point", "Lowest Point", "Average"})
        EXPECT_NE(text.Find(expected), -1) << expected << "\n" << text.c_str();
    // Printing changes the scale and the sizing flag for the page; both must be back at their
    // screen values afterwards.
    EXPECT_EQ(p->m_dPrintScale, 1.0);
    EXPECT_FALSE(p->m_bPrintSizing);
    QTest::mouseRelease(plot, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(p->m_nSelectedCount, 0);
}

TEST_F(ProfilerTest, APrintThatCannotStartTellsTheUserAndReturnsToTheScreen) {
    P* p = Open(AddPlane());
    ASSERT_NE(p, nullptr);
    std::vector<CString> said;
    // The print dialog and the error message both arrive here. The dialog is recognised by its
    // class and given a file in a folder that does not exist; message boxes are collected.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* print = dynamic_cast<CPrintDialog*>(r.window)) {
            print->SetOutputFile("/nonexistent-folder/profile.pdf");
            return IDOK;
        }
        if (r.kind == ModalKind::MessageBox) said.push_back(r.text);
        return IDOK;
    });
    // Called directly instead of through the menu command, because the return value is part of
    // what is checked.
    EXPECT_FALSE(p->OnFilePrint());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].Find("could not be printed"), -1) << said[0].c_str();
    EXPECT_FALSE(p->m_bPrintSizing);
    EXPECT_FALSE(p->m_bKeepSelection);
    EXPECT_EQ(p->m_dPrintScale, 1.0);
}

TEST_F(ProfilerTest, PrintAllDataPointsTogglesThePlanesReportListAndIsGreyedWithoutAFeature) {
    ent_tp* plane = AddPlane();
    P* p = Open(plane);
    ASSERT_NE(p, nullptr);
    // Looks the action up anew at each use, so no menu pointer is kept across a trigger.
    auto item = [&] { return MenuBarItem(p, {"System Options", "Print All Data Points"}); };
    ASSERT_NE(item(), nullptr);
    EXPECT_FALSE(item()->isChecked());
    // The first trigger sets the mark on the plane's attributes and the second takes it off; the
    // check mark must follow both times.
    for (bool on : {true, false}) {
        item()->trigger();
        EXPECT_EQ(CDataArray::OrEmpty(plane->attributes).HasAttrib(kKeyPrintAllPoints), on);
        EXPECT_EQ(item()->isChecked(), on);
    }
    // The open window belongs to the plane, so it is closed before the selection is emptied and
    // the command is given again.
    m_frame->Tolerance().CloseProfiler();
    // Live on the hits of a plane being measured, there is no feature to mark.
    m_frame->m_GraphicWin.m_Selection.RemoveAll();
    FromMenu("Feature Profiler");
    P* live = m_frame->Tolerance().m_pProfiler.get();
    ASSERT_NE(live, nullptr);
    AfxPumpUntilIdle();
    QAction* greyed = MenuBarItem(live, {"System Options", "Print All Data Points"});
    ASSERT_NE(greyed, nullptr);
    EXPECT_FALSE(greyed->isEnabled());
}

// Attaching records a step that refers to the plane by unique id, with the lower view in
// subMethodId and the upper limit in reportOffsetIJK[0]. A run then dispatches a copy of it.
TEST_F(ProfilerTest, AnAttachedStepIsPrintedByARunInOneOrTwoPlotsAndRecordedAgain) {
    ent_tp* plane = AddPlane();
    P* p = Open(plane);
    ASSERT_NE(p, nullptr);
    p->m_nUpperView = 0;
    p->m_nLowerView = 3;
    p->m_nPrintLayout = 1;
    PressButton(p, P::IDC_ATTACH);
    ent_tp* step = LastOfKind(kKindPlanarProfile);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->reference, plane->GetUniqueId());
    EXPECT_EQ(step->subMethodId, 3);
    EXPECT_DOUBLE_EQ(step->reportOffsetIJK[0], p->m_dUpper);
    m_frame->Tolerance().CloseProfiler();

    // -1 stands for no lower plot and 3 for the +Z view below the normal one. The output files end
    // in 0 and 4, so neither pass reads the other's page.
    for (int lower : {-1, 3}) {
        ent_tp master(*step);
        master.subMethodId = lower;
        const CString out = FormatString("%s.%d.pdf", pdf.c_str(), lower + 1);
        std::filesystem::remove(out.c_str());
        // No responder is installed in this test, so the run has to take its output file from this
        // default.
        CPrintDialog::SetDefaultOutputFile(out);
        m_frame->Document().EnsureProgramObject(2);
        m_frame->Document().runStatus.Start(5);
        // Both the run status and the master step must be in place before the dispatch, and both
        // are cleared before the results are checked.
        masterStep = &master;
        const int before = m_frame->Document().GetProgramObject(1)->steps->GetCount();
        m_frame->m_ProgramRun.DispatchStep(&master);
        m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        EXPECT_FALSE(m_frame->IsProfilerOpen());
        // The dispatched step is a copy outside the list, so the one extra entry in program 1 is
        // the step the run recorded itself.
        EXPECT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), before + 1);
        const ent_tp* again = LastOfKind(kKindPlanarProfile);
        EXPECT_EQ(again->subMethodId, lower);
        const CString text = PdfText(out);
        EXPECT_NE(text.Find("Normal View"), -1) << text.c_str();
        EXPECT_EQ(text.Find("+Z View") != -1, lower == 3) << text.c_str();
    }
}
