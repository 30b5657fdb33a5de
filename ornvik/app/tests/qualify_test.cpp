// Qualification on the reference sphere: the result of a completed qualification command and the page that
// takes it, in a wizard sheet over the main window, against the fake controls.
#include <cmath>
#include <functional>
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/file.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/laserscansettings.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/styluscapturepts.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/dataentry.h"
#include "apptest.h"
#include "fakecontrols.h"
#include "operator.h"
#include "qualifysheet.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// These are the type codes a stylus keeps in qualType. The tests below also use two codes as plain
// numbers: 7 opens the page as a laser entry, and 20 marks a ball stylus turned into a
// pre-qualified one.
constexpr int kBall = 0, kCylinder = 2, kVideo = 4;
}  // namespace

// Each test opens the capture page through m_sheet, feeds hits into the document session or
// presses the page's controls, and then reads the stylus database, the session command and the
// profile. The database and systemState are shared by the whole program, so the fixture sets them
// before a test and puts them back after it.
class QualifyTest : public AppTest {
protected:
    // The base set-up and Start() come first because m_frame is used further down. A failed
    // assertion here ends SetUp and googletest skips the test body, but TearDown still runs. The
    // reference sphere of 1.0 written here is the size from which the expected tip diameters below
    // follow.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0);
        TheStylusDb().Reset();
        // A machine that can touch the sphere: motors on, homed.
        m_frame->m_Stagera.MotorsOn();
        SetTableValue(kTableIsHomed, 1);
    }
    // The sheet closes while the main window and the database record it works on still exist, and
    // the base class tears down last. The unit and machine flags are cleared because some tests
    // set them and they would carry over into the next test.
    void TearDown() override {
        CloseSheet();
        TheStylusDb().Reset();
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        systemState.machineFlags.SetWord(0);
        AppTest::TearDown();
    }
    // A new stylus of the type pending, the page active in its wizard sheet.
    StylusCapturePts& OpenPage(int type, int id = -1) { return m_sheet.Open(*m_frame, type, id); }
    void CloseSheet() { m_sheet.Close(); }
    // Puts the hits straight into the session without going through the machine. Only the three
    // coordinates are filled in, and the test does not delete the records after handing them over.
    // Nothing is computed until QualifyFromHits is called.
    void AddHits(const std::vector<std::vector<double>>& points) {
        for (const auto& p : points) {
            auto* h = new hit_tp;
            for (int i = 0; i < 3; ++i) h->point[i] = p[i];
            m_frame->Document().session.AddHit(h);
        }
    }
    // Reads a control of the page now in m_sheet, so it needs a preceding OpenPage and must not be
    // called after CloseSheet.
    CString Text(int id) const {
        CString text;
        m_sheet.Page()->GetDlgItemText(id, text);
        return text;
    }
    bool RecoveryCopyExists() const { return FileExists(PathJoin(systemState.systemDir, kRecoveryFileName)); }

    CQualifySheet m_sheet;
};

namespace {
// Six hits on a sphere about (4, 4, 6).
std::vector<std::vector<double>> SphereHits(double r) {
    // The last point is also on the sphere, since 0.6 squared plus 0.8 squared is 1. It lies off
    // the axes, in the XZ plane, so the set is not just the axis points.
    return {{4 + r, 4, 6}, {4 - r, 4, 6}, {4, 4 + r, 6}, {4, 4 - r, 6}, {4, 4, 6 + r}, {4 + r * 0.6, 4, 6 + r * 0.8}};
}
// Four hits round (4, 4) in the XY plane at heights 5.9, 6.1, 6.0 and 6.3: their mean 6.075 is not the middle
// of their span.
std::vector<std::vector<double>> RingHits(double r) {
    std::vector<std::vector<double>> hits;
    // The middle of the span would be (5.9 + 6.3) / 2 = 6.1, far enough from the mean for the 1e-9
    // check on Z to tell the two apart.
    const double heights[] = {5.9, 6.1, 6.0, 6.3};
    for (int n = 0; n < 4; ++n)
        hits.push_back({4 + r * std::cos(0.4 + n * kPi / 2), 4 + r * std::sin(0.4 + n * kPi / 2), heights[n]});
    return hits;
}
}  // namespace

TEST_F(QualifyTest, TheFitOfEachKindGivesTheTipDiameterAndTheCentreAsTheStylusSeesIt) {
    const struct {
        int command, type;
        std::vector<std::vector<double>> hits;
        double diameter;
        bool meanHeight;  // the centre's Z is the mean hit height, not the fitted one
    } cases[] = {
        {ID_QUALIFY_BALL_PAGE, kBall, SphereHits(0.5625), 0.125, false},
        {ID_QUALIFY_BALL_AUTO, kBall, SphereHits(0.4375), 0.125, false},
        {ID_QUALIFY_CYLINDER_PAGE, kCylinder, RingHits(0.6), 0.2, true},
        {ID_QUALIFY_CYLINDER, kCylinder, RingHits(0.6), 0.2, true},
        {ID_QUALIFY_VIDEO, kVideo, RingHits(0.45), 0.1, true},
        {ID_QUALIFY_TAPER, kCylinder, RingHits(0.55), 0.1, false},
    };
    for (const auto& c : cases) {
        // An empty start for each case makes every new stylus number 1, which the check on the id
        // relies on.
        TheStylusDb().Reset();
        OpenPage(c.type);
        // This has to follow OpenPage, because opening the page sets a command of its own and
        // would overwrite the one under test.
        m_frame->Document().session.command = c.command;
        AddHits(c.hits);
        m_frame->Probe().QualifyFromHits();
        const Stylus_tp* stylus = TheStylusDb().GetCurrent();
        ASSERT_NE(stylus, nullptr) << c.command;
        // The quick circle fit is good to a few parts in 10^8 of its radius.
        EXPECT_NEAR(stylus->diameter, c.diameter, 1e-7) << c.command;
        EXPECT_NEAR(stylus->offset[0], 4.0, 1e-7) << c.command;
        EXPECT_NEAR(stylus->offset[1], 4.0, 1e-7) << c.command;
        double z = 6.0;
        // Four hits mean a ring, six a sphere whose centre height is simply 6.0. For a ring the
        // same circle fit is run here on the flattened x, y, z triples, so that the taper case can
        // be compared with the fitted height while the other ring cases expect the mean.
        if (c.hits.size() == 4) {
            double centre[3], radius;
            std::int16_t slot;
            char plane = '2';
            std::vector<double> xyz;
            for (const auto& p : c.hits) xyz.insert(xyz.end(), p.begin(), p.end());
            FitCircleFromHits(theProcessPcsTable, HitView(xyz.data(), 4), centre, radius, slot, plane);
            z = c.meanHeight ? 6.075 : centre[2];
        }
        EXPECT_NEAR(stylus->offset[2], z, 1e-9) << c.command;
        EXPECT_EQ(stylus->id, 1) << "a new stylus takes the next free number";
        EXPECT_EQ(TheStylusDb().GetPendingStylus(), nullptr);
        EXPECT_EQ(m_frame->Document().session.command, 0) << c.command;
        EXPECT_TRUE(RecoveryCopyExists());
        // Without this the next case would fit its own hits together with those of this one.
        m_frame->Measure().Measuring().ClearHits();
        CloseSheet();
    }
}

TEST_F(QualifyTest, TheFirstStylusIntoADatabaseOfItsDefaultRecordBecomesTheReferenceAndIsSaved) {
    OpenPage(kBall);
    // Opening the page for a ball is enough to make the qualification command current; no button
    // has to be pressed.
    EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_PAGE);
    AddHits(SphereHits(0.5625));
    m_frame->Document().session.command = ID_QUALIFY_BALL_PAGE;
    m_frame->Probe().QualifyFromHits();
    StylusDb& db = TheStylusDb();
    ASSERT_NE(db.GetReferenceStylus(), nullptr);
    EXPECT_EQ(db.GetReferenceStylus(), db.GetCurrent());
    double centre[3];
    db.GetRefSphereCentre(centre);
    EXPECT_NEAR(centre[0], 4.0, 1e-9);
    EXPECT_NEAR(centre[2], 6.0, 1e-9);
    double offset[3];
    db.GetActiveTipOffset(offset);
    // The active offset is measured from the reference stylus, so it is zero when the reference
    // itself is active, although the stored offset is (4, 4, 6). Summing the absolute values keeps
    // components of opposite sign from cancelling.
    EXPECT_NEAR(std::fabs(offset[0]) + std::fabs(offset[1]) + std::fabs(offset[2]), 0.0, 1e-12);

    // A second database object loads what was written to disk. The test never saves anything
    // itself, so a successful load with the right values shows that QualifyFromHits did.
    StylusDb readBack;
    ASSERT_TRUE(readBack.Load());
    const Stylus_tp* loaded = readBack.FindStylus(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NEAR(loaded->diameter, 0.125, 1e-12);
    EXPECT_NEAR(loaded->offset[2], 6.0, 1e-12);
    // Both pointers belong to readBack. The reference is found again as a record of the loaded
    // database, not as the object in the running one.
    EXPECT_EQ(readBack.GetReferenceStylus(), loaded);
}

// A sphere has four unknowns, three for the centre and one for the radius, so three hits cannot
// fix it. The pending stylus and the command both stay, which leaves the qualification open for
// further hits.
TEST_F(QualifyTest, TooFewHitsStoreNothingWriteNoRecoveryCopyAndKeepTheCommand) {
    OpenPage(kBall);
    m_frame->Document().session.command = ID_QUALIFY_BALL_PAGE;
    AddHits({{4.5625, 4, 6}, {3.4375, 4, 6}, {4, 4.5625, 6}});
    m_frame->Probe().QualifyFromHits();
    EXPECT_EQ(TheStylusDb().GetCurrent(), nullptr);
    EXPECT_NE(TheStylusDb().GetPendingStylus(), nullptr) << "the stylus is still waiting for its result";
    EXPECT_EQ(TheStylusDb().CountNumbered(), 0);
    EXPECT_FALSE(RecoveryCopyExists());
    EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_PAGE);
}

TEST_F(QualifyTest, QualifyingTheReferenceAgainTurnsTheOtherBallStyliIntoPreQualifiedOnes) {
    StylusDb& db = TheStylusDb();
    for (const auto& [id, type] : {std::pair{1, kBall}, {2, kBall}, {3, kCylinder}, {4, kBall}}) {
        auto* s = new Stylus_tp;
        s->id = id;
        s->qualType = type;
        ASSERT_TRUE(db.AddOrReplace(s));
    }
    db.RemoveDefaultTip();
    db.SetReferenceStylus(db.FindStylus(1));
    // Passing an existing number requalifies that stylus instead of creating a new one. Number 1
    // is the reference, and that is what triggers the change to the others.
    OpenPage(kBall, 1);
    m_frame->Document().session.command = ID_QUALIFY_BALL_PAGE;
    AddHits(SphereHits(0.5625));
    m_frame->Probe().QualifyFromHits();
    EXPECT_EQ(db.FindStylus(1)->qualType, kBall);
    EXPECT_EQ(db.FindStylus(2)->qualType, 20);
    // Only ball styli are converted: the cylinder keeps its type, and so does the reference that
    // was just measured.
    EXPECT_EQ(db.FindStylus(3)->qualType, kCylinder);
    EXPECT_EQ(db.FindStylus(4)->qualType, 20);
    EXPECT_EQ(db.GetCurrentId(), 1);
}

TEST_F(QualifyTest, ThePageSaysWhyNoTouchCanComeWhileTheMotorsAreOffOrTheMachineIsNotHomed) {
    SetTableValue(kTableIsHomed, 0);
    OpenPage(kBall);
    EXPECT_EQ(Text(StylusCapturePts::IDC_NOTE), AfxLoadString(4048102));
    CloseSheet();
    // The machine is still not homed at this point, so both reasons apply and the note about the
    // motors takes precedence. The page is opened again so that the note is built from the new
    // state.
    m_frame->m_Stagera.MotorsOff();
    OpenPage(kBall);
    EXPECT_EQ(Text(StylusCapturePts::IDC_NOTE).Left(19), CString("The motors are off,"));
}

TEST_F(QualifyTest, ThePageShowsTheSphereInTheDisplayUnitAndTheCountsOfTheCommands) {
    // The stored size is 1.0 inch, shown as 25.4 in metric. Precision 0 still gives one decimal,
    // so it shows the same text as precision 1, and precision 3 pads to 25.400.
    const struct {
        bool metric;
        int precision;
        const char* shown;
    } cases[] = {{false, 4, "1.0000"}, {true, 1, "25.4"}, {true, 0, "25.4"}, {true, 3, "25.400"}};
    // displayPrecision is a global that TearDown does not restore, unlike the metric flag, so the
    // test keeps the old value and puts it back itself.
    const int precision = displayPrecision;
    for (const auto& c : cases) {
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        displayPrecision = c.precision;
        OpenPage(kBall);
        EXPECT_EQ(Text(StylusCapturePts::IDC_SPHERE_SIZE), CString(c.shown));
        CloseSheet();
    }
    displayPrecision = precision;

    // The count has to be in the profile before the page opens, since the remaining hits are
    // checked right after opening.
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "No Points", 7);
    StylusCapturePts& page = OpenPage(kBall);
    EXPECT_EQ(page.GetRemainingHits(), 7);
    EXPECT_NE(Text(StylusCapturePts::IDC_NOTE).Find("Probe the reference sphere to establish the size"), -1);
    EXPECT_EQ(Text(StylusCapturePts::IDC_AUTO_CALIBRATE), CString("&Auto Calibrate"));
    EXPECT_EQ(Text(StylusCapturePts::IDC_CAPTURE_SCAN), CString("Capture Scan"));
    EXPECT_EQ(StylusCapturePts::Open(), &page);

    // The dispatcher's count after each hit.
    m_frame->m_MeasureHost.SetRemainingHits(3);
    EXPECT_EQ(page.GetRemainingHits(), 3);

    // The responder answers every modal request until the end of the scope, so whatever
    // OnSphereImage asks is confirmed and the call can return.
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
    page.OnSphereImage();
    EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_MULTI);
}

TEST_F(QualifyTest, TheAutomaticCalibrationWaitsForItsStartHitThenAsksBeforeItMoves) {
    // Both rows fit three times the hits per ring plus one: 3 * 4 + 1 = 13 and 3 * 6 + 1 = 19.
    const struct {
        int perRing, required;
    } cases[] = {{4, 13}, {6, 19}};
    for (const auto& c : cases) {
        AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Hits per Ring", c.perRing);
        StylusCapturePts& page = OpenPage(kBall);
        CWnd* button = page.GetDlgItem(StylusCapturePts::IDC_AUTO_CALIBRATE);
        ASSERT_NE(button, nullptr);
        page.OnAutoCalibrate();
        EXPECT_EQ(m_frame->Document().session.command, ID_AUTO_CALIBRATE_START);
        EXPECT_EQ(m_frame->Document().session.requiredHits, 1);
        EXPECT_EQ(page.GetRemainingHits(), 1);
        EXPECT_EQ(Text(StylusCapturePts::IDC_NOTE), CString("Capture a point along Stylus normal."));
        EXPECT_FALSE(button->IsWindowEnabled()) << "one start hit at a time";

        std::vector<CString> asked;
        {
            // Cancel refuses the automatic run. The checks after it show that the command and the
            // full hit count are set all the same, so the operator can take those hits by hand.
            CModalResponderScope answer([&](CModalRequest& r) {
                asked.push_back(r.text);
                return INT_PTR(IDCANCEL);
            });
            // The hit is at height 6.5625 and the approach points down, so the centre is expected
            // one sphere radius lower: 6.5625 - 0.5 = 6.0625.
            const double hit[3] = {4, 4, 6.5 + 0.0625}, approach[3] = {0, 0, -1};
            m_frame->Probe().StartAutoCalibration(hit, approach);
        }
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], CString("Press OK to start Auto Calibration"));
        EXPECT_TRUE(button->IsWindowEnabled()) << "the first hit is in";
        EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_AUTO) << "left for probing by hand";
        EXPECT_EQ(m_frame->Document().session.requiredHits, c.required);
        EXPECT_EQ(page.GetRemainingHits(), c.required);
        ASSERT_NE(m_frame->Probe().m_pSphereMoves, nullptr);
        EXPECT_NEAR(m_frame->Probe().m_pSphereMoves->m_dCentre[2], 6.0625, 1e-12) << "one radius beyond the hit";
        CloseSheet();
    }
}

TEST_F(QualifyTest, AnAutomaticCalibrationThatCannotRunSaysSoAndTheHandQualificationGoesOn) {
    // Zero lies outside the accepted 3 to 9, so the start hit produces only the error message and
    // never the question whether to start. The command then returns to the ordinary page
    // qualification.
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Hits per Ring", 0);
    StylusCapturePts& page = OpenPage(kBall);
    page.OnAutoCalibrate();
    std::vector<CString> asked;
    {
        CModalResponderScope answer([&](CModalRequest& r) {
            asked.push_back(r.text);
            return INT_PTR(IDOK);
        });
        const double hit[3] = {4, 4, 6.5}, approach[3] = {0, 0, -1};
        m_frame->Probe().StartAutoCalibration(hit, approach);
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].Find("\"Hits per Ring\" must lie in 3 to 9"), -1) << asked[0];
    EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_PAGE);
}

TEST_F(QualifyTest, TheRightButtonOffersTheDefaultCountOnlyBeforeTheFirstHit) {
    StylusCapturePts& page = OpenPage(kBall);
    int menus = 0;
    CString item;
    CModalResponderScope answer([&](CModalRequest& r) {
        if (r.kind == ModalKind::PopupMenu) {
            ++menus;
            r.menu->GetMenuString(0, item, MF_BYPOSITION);
        }
        // Zero stands for a menu closed without a choice, so the default count is left alone.
        return INT_PTR(0);
    });
    page.OnRButtonDown(0, CPoint(10, 10));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(item, CString("Set Default Number of Points"));
    AddHits({{4.5625, 4, 6}});
    // AddHits only fills the hit list, so the test sets the counter of hits taken explicitly
    // before trying the menu again.
    m_frame->Document().session.hitsTaken = 1;
    page.OnRButtonDown(0, CPoint(10, 10));
    EXPECT_EQ(menus, 1) << "no menu after the first hit";
}

TEST_F(QualifyTest, BackGoesToTheFirstPageThatAppliesAndCancelDropsANewStylus) {
    // The rows give the order of precedence. An existing stylus goes back to the requalify page
    // even with head and rack present. A new one goes to the head page first, then to the rack
    // bay, then to the laser page for type 7, and otherwise to the stylus manager.
    const struct {
        int id, type;
        bool head, rack;
        UINT page;
    } cases[] = {
        {3, kBall, true, true, StylusCapturePts::kReQualifyPage},
        {-1, kBall, true, true, StylusCapturePts::kHeadPage},
        {-1, kBall, false, true, StylusCapturePts::kRackBayPage},
        {-1, 7, false, false, StylusCapturePts::kLaserPage},
        {-1, kBall, false, false, StylusCapturePts::kStylusManagerPage},
    };
    for (const auto& c : cases) {
        systemState.machineFlags.SetBits(CMMflags::MotorizedHead, c.head);
        AfxGetProfile().WriteProfileInt("SCR200", "Rack 0 OnLine", c.rack);
        StylusCapturePts& page = OpenPage(c.type, c.id);
        std::vector<CString> said;
        {
            CModalResponderScope answer([&](CModalRequest& r) {
                said.push_back(r.text);
                return INT_PTR(IDOK);
            });
            // The sheet holds this page alone: the page it routes to answers that it is missing.
            EXPECT_EQ(page.OnWizardBack(), -1);
        }
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], FormatString("The wizard page %u is not available.", c.page));
        CloseSheet();
    }

    StylusCapturePts& page = OpenPage(kBall);
    page.OnCancel();
    EXPECT_EQ(TheStylusDb().GetPendingStylus(), nullptr);
    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_EQ(StylusCapturePts::Open(), nullptr);
}

TEST_F(QualifyTest, TheDefaultCountIsSetForTheBallQualificationAndKept) {
    StylusCapturePts& page = OpenPage(kBall);
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // Only the data entry window gets the value typed in; any other modal window is
            // cancelled. Pressing its OK button runs the dialog's own handling of the text before
            // the responder returns.
            if (!dynamic_cast<CDataEntry*>(r.window)) return IDCANCEL;
            EXPECT_EQ(Read(r.window, CDataEntry::IDC_VALUE), CString("5"));
            r.window->SetDlgItemText(CDataEntry::IDC_VALUE, "9");
            PressButton(r.window, IDOK);
            return IDOK;
        });
        page.OnSetDefaultPoints();
    }
    EXPECT_EQ(page.GetRemainingHits(), 9);
    // The fallback passed here is 5, so reading 9 proves that the value was really written to the
    // profile.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Qualify Hits", 5), 9);
    EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_PAGE);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 9);
}

TEST_F(QualifyTest, ThePageKeysBelongToThePageWhileItIsActive) {
    StylusCapturePts& page = OpenPage(kBall);
    // Registering fails because the active page already holds this key, which is how the test can
    // tell that the page registered it.
    EXPECT_FALSE(RegisterHotKey(&page, StylusCapturePts::kHotKeyRemoveHit, 0, VK_F2)) << "F2 is the page's";
    const auto sphere = SphereHits(0.5);
    AddHits({sphere[0], sphere[1]});
    std::vector<CString> said;
    {
        CModalResponderScope answer([&](CModalRequest& r) {
            said.push_back(r.text);
            return INT_PTR(IDOK);
        });
        page.SendMessage(WM_HOTKEY, StylusCapturePts::kHotKeyRemoveHit, 0);
    }
    // The streamed text is evaluated only when the check fails, and then the list has an entry, so
    // front() is never called on an empty one.
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 1) << "F2 took the last qualification hit back";
    ASSERT_EQ(m_frame->Document().session.HitCount(), 1);
    EXPECT_EQ(m_frame->Document().session.LastHit()->point[0], sphere[0][0]);
    EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_PAGE) << "the qualification goes on";
    page.OnKillActive();
    EXPECT_EQ(StylusCapturePts::Open(), nullptr);
    // The loop relies on the hot key ids being consecutive. Unregistering returns false for a key
    // that is no longer registered, so each false shows that OnKillActive had already released it.
    for (int id = StylusCapturePts::kHotKeyRemoveHit; id <= StylusCapturePts::kHotKeyRecordPoint; ++id)
        EXPECT_FALSE(UnregisterHotKey(&page, id)) << id << " was released";
}

TEST_F(QualifyTest, TheEntryEditionKeepsOneQualifiedStylusNumberOne) {
    StylusDb& db = TheStylusDb();
    // Numbers 2 and 3 are put in beforehand so that the final count of one shows that they were
    // removed, not merely that number 1 was added.
    for (const int id : {2, 3}) {
        auto* s = new Stylus_tp;
        s->id = id;
        s->qualType = kBall;
        ASSERT_TRUE(db.AddOrReplace(s));
    }
    StylusCapturePtsPim dialog(m_frame->StylusCaptureHost(), m_frame);
    // DoModal does not return until the dialog is closed, so the responder plays the operator
    // while it is open: it checks the state, adds the hits and runs the qualification. It returns
    // the dialog's own result, so the IDOK below comes from the dialog and not from the test.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.window != &dialog) return IDOK;
        EXPECT_EQ(StylusCapturePtsPim::Open(), &dialog);
        EXPECT_EQ(m_frame->Document().session.command, ID_QUALIFY_BALL_PAGE);
        EXPECT_NE(Read(&dialog, StylusCapturePtsPim::IDC_NOTE).Find("Probe the reference sphere"), -1);
        EXPECT_FALSE(dialog.GetDlgItem(StylusCapturePtsPim::IDC_SPHERE_SIZE)->IsWindowEnabled());
        EXPECT_EQ(db.GetPendingStylus()->id, 1);
        AddHits(SphereHits(0.5625));
        m_frame->Probe().QualifyFromHits();
        return dialog.GetModalResult();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK) << "the result closes the dialog";
    EXPECT_EQ(StylusCapturePtsPim::Open(), nullptr);
    EXPECT_EQ(db.CountNumbered(), 1);
    ASSERT_NE(db.FindStylus(1), nullptr);
    EXPECT_NEAR(db.FindStylus(1)->diameter, 0.125, 1e-9);
    EXPECT_EQ(db.GetReferenceStylus(), db.FindStylus(1));
    double centre[3];
    db.GetRefSphereCentre(centre);
    EXPECT_NEAR(centre[2], 6.0, 1e-9);
    EXPECT_EQ(db.GetPendingStylus(), nullptr);
    EXPECT_EQ(m_frame->Document().session.command, 0);
}

TEST_F(QualifyTest, TheEntryEditionTakesATypedSphereSizeInTheDisplayUnit) {
    // The typed 50.8 is taken as millimetres and stored in inches: 50.8 / 25.4 = 2.0. The profile
    // value is in inches whatever unit is displayed.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    StylusCapturePtsPim dialog(m_frame->StylusCaptureHost(), m_frame);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.window != &dialog) return IDOK;
        // The size field is disabled when the dialog opens, and this call enables it for typing.
        dialog.OnSetReferenceSphere();
        EXPECT_TRUE(dialog.GetDlgItem(StylusCapturePtsPim::IDC_SPHERE_SIZE)->IsWindowEnabled());
        dialog.SetDlgItemText(StylusCapturePtsPim::IDC_SPHERE_SIZE, "50.8");
        PressButton(&dialog, IDOK);
        return IDOK;
    });
    dialog.DoModal();
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "Ref Sphere"), CString("2.0000000000000000"));
    EXPECT_EQ(TheStylusDb().GetPendingStylus(), nullptr) << "the record the dialog made is gone with it";
    EXPECT_EQ(StylusCapturePtsPim::Open(), nullptr);
}

TEST_F(QualifyTest, ALaserEntryCollectsScanLinesUnderItsCommandUntilF5) {
    StylusCapturePts& page = OpenPage(7);
    EXPECT_TRUE(page.IsLaser());
    // A laser entry has no fixed number of hits to count down, so the remaining count is zero from
    // the start and the capture ends by key.
    EXPECT_EQ(page.GetRemainingHits(), 0);
    EXPECT_NE(Text(StylusCapturePts::IDC_NOTE).Find("Qualify the RPS Laser."), -1);
    EXPECT_EQ(m_frame->Document().session.command, ID_DIGITIZE_REF_SPHERE) << "current while scan lines are captured";
    EXPECT_TRUE(page.GetDlgItem(StylusCapturePts::IDC_CAPTURE_SCAN)->IsWindowEnabled()) << "it captures scan lines";
    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) {
        said.push_back(r.text);
        return INT_PTR(IDOK);
    });
    page.SendMessage(WM_HOTKEY, StylusCapturePts::kHotKeyEndFeature, 0);
    EXPECT_EQ(m_frame->Document().session.command, 0) << "F5 ends the capture";
    EXPECT_EQ(TheStylusDb().CountNumbered(), 0) << "the scan computes no stylus";
}

// What the laser page chose is what the qualified laser stylus records, what the scans read and what is
// saved: the page, the selection and the scans share one set of laser settings.
TEST_F(QualifyTest, ALaserStylusRecordsTheDensityAndSensorTheLaserPageChose) {
    // This is a reference to the shared settings, not a copy, so the values set here are the ones
    // seen by the page, the stored stylus and Save.
    LaserScanSettings& laser = TheLaserScanSettings();
    laser.density = 480;
    laser.sensor = 1;
    laser.exposure = 0.004;
    StylusCapturePts& page = OpenPage(7);
    const double centre[3] = {4.0, 4.0, 6.0};
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
    page.StoreQualifiedTip(centre, 0.0);
    const Stylus_tp* stylus = TheStylusDb().GetCurrent();
    ASSERT_NE(stylus, nullptr);
    // A laser stylus has its density in the bay field and its sensor in the rack field, so for
    // type 7 these two must not be read as a place in a rack.
    EXPECT_EQ(stylus->bay, 480);
    EXPECT_EQ(stylus->rack, 1);
    EXPECT_EQ(m_frame->Settings().m_nDensity, 480);
    EXPECT_EQ(m_frame->Settings().m_nSensor, 1);
    m_frame->Settings().Save();
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Density", 0), 480);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Sensor", 0), 1);
    // The comparison is exact, so the exposure has to be written with enough digits for 0.004 to
    // read back as the same double.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Exposure", 0.0), 0.004);
    // The settings object outlives the test, so it goes back to its defaults here; TearDown does
    // not do that.
    laser = LaserScanSettings{};
}
