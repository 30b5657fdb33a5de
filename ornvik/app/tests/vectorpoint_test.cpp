// The vector-point dialog on the main window, driven as an operator drives it, against the fake controls:
// its modes, its settings and its refusals.
#include <cstdlib>
#include <memory>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/toolbarcheck.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/measure/vectordccpoint.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/measure/vectorptdrive.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/featimport.h"
#include "measurewindowtest.h"
#include "pumpuntil.h"

namespace {
// Profile section that the tests seed before opening the dialog and read back after OK or Clear.
constexpr const char* kSystem = "SYSTEM SETTINGS";

// Each test opens the dialog from the menu, types into its fields by control id, presses its
// buttons and fires probe hits. The results are then read from the session command, the profile
// and the last recorded point. Helpers that leave a responder answering message boxes park it in
// m_answer, so it outlives the helper.
class VectorPointWindowTest : public MeasureWindowTest {
protected:
    // The responder goes first: its callback writes into this fixture, and without the reset it
    // would stay installed through the base teardown, until the fixture is destroyed. The base
    // runs last because the lines before it still use m_frame.
    void TearDown() override {
        m_answer.reset();
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        m_frame->Document().dccSetting = 0;
        m_frame->Settings().m_bDcc = 0;
        MeasureWindowTest::TearDown();
    }
    // The result can be null, so callers assert on it before use. After a Cancel the same dialog
    // object comes back, not a new one.
    CVectorDccPoint* Open() {
        FromMenu("&Vector Point");
        return m_frame->Measure().VectorPointDialog();
    }
    // DCC on, every question answered OK and kept in said, and the dialog in its IJK / XYZ mode.
    CVectorDccPoint* OpenKnownPointUnderDcc() {
        // DCC is switched in two places, the document and the settings. Both are set before the
        // dialog opens, and TearDown clears both.
        m_frame->Document().dccSetting = 1;
        m_frame->Settings().m_bDcc = 1;
        // Held in the member because the questions come later, when the test presses its buttons.
        // said keeps growing for the whole test, so a test that counts messages per step has to
        // clear it.
        m_answer = std::make_unique<CModalResponderScope>([this](CModalRequest& r) {
            said.push_back(r.text);
            return INT_PTR(IDOK);
        });
        CVectorDccPoint* dlg = Open();
        // Null stands for either failure, a dialog that did not open or a mode button that could
        // not be pressed, so one assertion in the caller covers both.
        return dlg && PressCaption(dlg, "IJK / XYZ") ? dlg : nullptr;
    }
    // A control that does not exist counts as not shown, just like a hidden one.
    bool Shown(CWnd* dlg, int id) { return dlg->GetDlgItem(id) && dlg->GetDlgItem(id)->IsWindowVisible(); }
    // A ball centre on the top face z = 1, probed downwards.
    void TopHit(double x, double y) {
        // The fired position is the ball centre, so the radius is added to the height of the face.
        // After compensation along the normal the recorded point is back at z = 1, which the first
        // test checks.
        const double p[3] = {x, y, 1.0 + kBallRadius}, down[3] = {0.0, 0.0, -1.0};
        FirePoint(p, down);
    }
    // Looks at the last point alone: null means either that there is no point yet or that the
    // newest one was not made by method 'E'.
    ent_tp* LastVectorPoint() const {
        ent_tp* p = LastOfKind(kKindPoint);
        return p && p->method == 'E' ? p : nullptr;
    }
    // A run of the program with the part located: its header is accepted, the restart options cancelled,
    // and every other question noted in asked and answered OK.
    void StartRun() {
        // Questions are told apart by the type of their window. One without text is noted by its
        // description, so it still leaves a readable entry in asked. The responder is in place
        // before OnFileRun, since the run asks its questions from there on.
        m_answer = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (dynamic_cast<CProgHeader*>(r.window)) return IDOK;
            if (dynamic_cast<CRestartOptionsDlg*>(r.window)) return IDCANCEL;
            asked.push_back(r.text.IsEmpty() ? r.Describe() : r.text);
            return IDOK;
        });
        m_frame->Document().partLocated = 1;
        m_frame->ProgramRun().OnFileRun();
    }
    // The run's point on the top face at (1.5, 1), which sits 0.002 lower now; the run ends without a
    // question. The vector point last recorded.
    ent_tp* TakeLowerPointAndEndTheRun() {
        // The ball centre is 0.002 below that of a hit on z = 1, so against a nominal of 1.0 the
        // callers expect a deviation of -0.002.
        const double p[3] = {1.5, 1.0, 0.998 + kBallRadius}, down[3] = {0.0, 0.0, -1.0};
        FirePoint(p, down);
        // The run finishes through the event loop, hence the pumping. EXPECT rather than ASSERT,
        // because a fatal assertion cannot be used in a function that returns a value; after a
        // timeout the point is still returned.
        EXPECT_TRUE(PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, 10000)) << "the run ends";
        // Each question noted by StartRun becomes a failure of its own with its text, so asked
        // must be empty here.
        for (const CString& text : asked) ADD_FAILURE() << "the run asked: " << text;
        return LastVectorPoint();
    }
    // said collects the answers of OpenKnownPointUnderDcc, asked those of StartRun. Some tests
    // declare a local said that hides this one.
    std::vector<CString> said, asked;
    // Declared after the vectors its callbacks write to, so it is destroyed before them.
    std::unique_ptr<CModalResponderScope> m_answer;
};

// The command goes round in a cycle: OK arms a three-hit scan for the direction, the third hit
// arms a single hit for the point, and that hit arms the scan again.
TEST_F(VectorPointWindowTest, WithoutDccNoDataHidesTheSearchFieldsAndMeasuresDirectionThenPointByHand) {
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    for (int id : {5673, 903, 5665, 247, 248, 28, 242}) EXPECT_FALSE(Shown(dlg, id)) << id;
    EXPECT_EQ(dlg->m_nMode, CVectorDccPoint::kNoData);

    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_FALSE(m_frame->Measure().HasVectorPointDialog()) << "each hit now makes another vector point";
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_IJK_SCAN);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 3);
    // Three hits that are not in one line span the plane z = 1 and give the normal +Z. They only
    // set the direction, so no vector point exists after them.
    TopHit(0, 0), TopHit(2, 0), TopHit(0, 2);
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_MANUAL_HIT);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 1);
    EXPECT_EQ(systemState.approachDir1, '2');
    EXPECT_EQ(LastVectorPoint(), nullptr);

    TopHit(1, 1);
    ent_tp* point = LastVectorPoint();
    ASSERT_NE(point, nullptr);
    // The hit came in at 1 plus the ball radius; the radius is taken off along the measured
    // normal.
    EXPECT_NEAR(point->block.point.point[2], 1.0, 1e-9);
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_IJK_SCAN)
        << "the direction of the next point is measured again";
}

TEST_F(VectorPointWindowTest, TheNormalAndParaxialButtonsShowTheirPicturesWithTheirCaptionsAsTips) {
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    const struct {
        int id;
        const char* tip;
    } buttons[] = {{CDialogDefault::IDC_BITMAP1, "Normal"}, {CDialogDefault::IDC_BITMAP2, "Paraxial"}};
    for (const auto& b : buttons) {
        // The handle is a QWidget, so size and tooltip are read from Qt itself and not through the
        // dialog classes.
        QWidget* button = dlg->GetDlgItem(b.id)->GetSafeHwnd();
        EXPECT_EQ(button->size(), QSize(56, 22)) << "sized to its picture: " << b.tip;
        EXPECT_EQ(button->toolTip(), QString(b.tip));
    }
    SaveShot(dlg->GetSafeHwnd(), "vectorpoint");
}

TEST_F(VectorPointWindowTest, TheEnteredDirectionArmsOneHitPerPointAndAZeroDirectionArmsNothing) {
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "IJK"));
    // A direction of (0, 0, 0) has no unit vector. OK must put message 67 in the note, leave the
    // command at 0 and keep the dialog open for another try.
    for (int id : {249, 250, 251}) Type(dlg, id, "0");
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), AfxLoadString(67));
    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_TRUE(m_frame->Measure().HasVectorPointDialog());

    // J and K are still "0" from the loop above, so the direction is (-2, 0, 0). Divided by its
    // length of 2 it becomes the nominal (-1, 0, 0).
    Type(dlg, 249, "-2");
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_ENTERED);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 1);
    EXPECT_EQ(systemState.approachDir1, '6') << "probed against the -X normal";
    double nominal[3];
    m_frame->Measure().GetNominalVector(nominal);
    EXPECT_NEAR(nominal[0], -1.0, 1e-12);
    // The profile holds the typed -2 while the measurement uses the unit vector. Saving the unit
    // vector instead would change what the operator sees on reopening.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble(kSystem, "Vec Point I", 0.0), -2.0) << "kept as entered";
    EXPECT_EQ(AfxGetProfile().GetProfileInt(kSystem, "Vec Point Mode", 0), CVectorDccPoint::kIjk);

    // Reopened, the dialog comes back in the mode last used, with the direction as entered.
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->m_nMode, CVectorDccPoint::kIjk);
    // Compared as a number, so the format of the text in the field does not matter.
    EXPECT_EQ(std::atof(Read(dlg, 249).c_str()), -2.0);
}

TEST_F(VectorPointWindowTest, TheSettingsAreKeptInInchesAndBadEntriesAreRefusedByName) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "IJK"));
    // Entries are in millimetres here and the profile is in inches: 3.81 / 25.4 = 0.15, and the
    // tolerance 0.0254 / 25.4 = 0.001.
    Type(dlg, 5673, "3.81");
    // Typing the upper tolerance rewrites the lower one with the opposite sign, so a lower value
    // of its own has to be typed afterwards, as below.
    Type(dlg, 267, "0.0254");
    EXPECT_EQ(std::atof(Read(dlg, 268).c_str()), -0.0254) << "the lower tolerance follows the upper";

    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) {
        said.push_back(r.text);
        return INT_PTR(IDOK);
    });
    // A decimal comma does not make a number. The message has to name the field, as several fields
    // are checked by the same OK.
    Type(dlg, 268, "1,5");
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].Find("Lower Tol"), -1) << said[0];
    EXPECT_EQ(m_frame->Document().session.command, 0);
    // The default of -1.0 comes back only if the key was never written. The 3.81 was a good entry,
    // yet it is not saved either: one bad field holds back the whole set.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble(kSystem, "Vec Point SO", -1.0), -1.0) << "nothing saved";

    Type(dlg, 268, "-0.0254");
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_NEAR(AfxGetProfile().GetProfileDouble(kSystem, "Vec Point SO", 0.0), 0.15, 1e-12);
    EXPECT_NEAR(AfxGetProfile().GetProfileDouble(kSystem, "Vpt High", 0.0), 0.001, 1e-12);
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_ENTERED);
}

TEST_F(VectorPointWindowTest, WithDccEveryModeIsOfferedAndTheSearchDiameterIsChecked) {
    m_frame->Document().dccSetting = 1;
    m_frame->Settings().m_bDcc = 1;
    // Written before the dialog opens, which loads the search diameter from here into field 248.
    AfxGetProfile().WriteProfileDouble("DCC Settings", "Vpt Scan D", 0.6);
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg, 248));
    for (int id : {240, 241, 242, 243, 244}) EXPECT_TRUE(dlg->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(dlg->m_nMode, CVectorDccPoint::kNoData);

    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) {
        said.push_back(r.text);
        return INT_PTR(IDOK);
    });
    // A search diameter out of its range counts in every mode but those that know the target's position.
    EXPECT_EQ(Read(dlg, 248).Left(3), "0.6");
    // The diameter stays at 0.6 and only this field changes. OK then answers with the single
    // message 54, arms no command and does not save the 0.2.
    Type(dlg, 5673, "0.2");
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    EXPECT_EQ(said, std::vector<CString>{AfxLoadString(54)});
    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_EQ(AfxGetProfile().GetProfileDouble(kSystem, "Vec Point SO", -1.0), -1.0) << "nothing saved";
}

TEST_F(VectorPointWindowTest, CancelHidesTheDialogAndDropsTheCommand) {
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // Set directly instead of through OK, so that the 0 read after Cancel can only come from
    // Cancel.
    m_frame->Document().session.command = ID_VECTOR_POINT_ENTERED;
    EXPECT_TRUE(PressCaption(dlg, "Cancel"));
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(m_frame->Document().session.command, 0);
    // Cancel hides the dialog without destroying it, so a pointer to it stays good and the next
    // opening returns the same one.
    EXPECT_EQ(m_frame->Measure().VectorPointDialog(), dlg) << "kept for the next opening";
    EXPECT_EQ(Open(), dlg);
    EXPECT_TRUE(dlg->IsWindowVisible());
}

TEST_F(VectorPointWindowTest, ClearEmptiesTheStepsAndZeroesTheirSettings) {
    // X and Z are seeded and Y is not, so the check on all three keys below also shows that Clear
    // writes a key that did not exist.
    AfxGetProfile().WriteProfileDouble(kSystem, "Vec Point X Step", 0.5);
    AfxGetProfile().WriteProfileDouble(kSystem, "Vec Point Z Step", -0.25);
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(std::atof(Read(dlg, 5329).c_str()), 0.5);
    EXPECT_EQ(std::atof(Read(dlg, 5331).c_str()), -0.25);
    EXPECT_TRUE(PressCaption(dlg, "&Clear"));
    for (int id : {5329, 5330, 5331}) EXPECT_TRUE(Read(dlg, id).IsEmpty()) << id;
    // Reading with a default of 1.0 tells a stored zero from a missing key.
    for (const char* key : {"Vec Point X Step", "Vec Point Y Step", "Vec Point Z Step"})
        EXPECT_EQ(AfxGetProfile().GetProfileDouble(kSystem, key, 1.0), 0.0) << key;
}

}  // namespace

namespace {
TEST_F(VectorPointWindowTest, AKnownPointIsAskedAboutALongDirectionAndStepsAndRepeatsUnderDcc) {
    CVectorDccPoint* dlg = OpenKnownPointUnderDcc();
    ASSERT_NE(dlg, nullptr);
    // Direction (0, 0, 2), point (1, 2, 1), step (1, 0, 0), three repetitions. Only the first
    // entry spells out std::pair; the others take the type deduced from it.
    for (auto [id, text] : {std::pair{249, "0"}, {250, "0"}, {251, "2"}, {252, "1"}, {253, "2"}, {254, "1"},
                            {5329, "1"}, {5330, "0"}, {5331, "0"}, {903, "3"}})
        Type(dlg, id, text);
    EXPECT_TRUE(Shown(dlg, 28));
    PressButton(dlg, 28);
    // The order counts: the direction that is not of unit length is questioned before the motors
    // are.
    EXPECT_EQ(said, (std::vector<CString>{AfxLoadString(845), AfxLoadString(1554)})) << "I, J, K of length 2";
    EXPECT_TRUE(m_frame->m_Stagera.IsMotorOn()) << "OK to the motor question starts them";
    double nominal[3];
    m_frame->Measure().GetNominalVector(nominal);
    EXPECT_NEAR(nominal[2], 1.0, 1e-12) << "measured along the unit direction";

    // Each point taken moves the target on by the step; the third ends the repetition one step beyond.
    for (double x : {1.0, 2.0, 3.0}) {
        // Fetched again for each point and not kept from the pass before, as there is no drive any
        // more after the last one.
        CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
        ASSERT_NE(drive, nullptr) << x;
        EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_TARGETED_DCC);
        EXPECT_NEAR(drive->m_target[0], x, 1e-9);
        EXPECT_NEAR(drive->m_target[2], 1.0 + kBallRadius, 1e-9) << "the ball centre at contact";
        TopHit(x, 2.0);
        ASSERT_NE(LastVectorPoint(), nullptr);
        EXPECT_NEAR(LastVectorPoint()->GetVectorPointDeviation(274), 0.0, 1e-9);
    }
    // From X = 1 three points at a step of 1 move the position to 4, one step past the last point
    // measured at 3. The repeat field ends at 1, not at the 3 that was typed.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble(kSystem, "Vec Point X", 0.0), 4.0);
    EXPECT_EQ(std::atoi(Read(dlg, 903).c_str()), 1);
    EXPECT_EQ(m_frame->Measure().VectorDrive(), nullptr);
}
TEST_F(VectorPointWindowTest, ControllerKey8RunsTheDialogAndEachPositionReportShowsTheDistanceLeftOnBothReadouts) {
    CVectorDccPoint* dlg = OpenKnownPointUnderDcc();
    ASSERT_NE(dlg, nullptr);
    // The direction already has length 1, so the motor question is the only one expected, unlike
    // in the test before.
    for (auto [id, text] : {std::pair{249, "0"}, {250, "0"}, {251, "1"}, {252, "1"}, {253, "2"}, {254, "1"}})
        Type(dlg, id, text);
    m_frame->OnDCCKeyPressed(8);
    CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
    ASSERT_NE(drive, nullptr) << "the key runs the dialog as its Auto Run button does";
    EXPECT_EQ(said, std::vector<CString>{AfxLoadString(1554)});
    drive->ShowWindow(SW_SHOW);

    CMMflags& flags = systemState.machineFlags;
    // Kept and put back by the test itself, because TearDown does not touch this flag.
    const bool fullDro = flags.TestBits(CMMflags::FullDro);
    flags.SetBits(CMMflags::FullDro, true);
    CFullDroDlg& bar = m_frame->m_FullDroBar;
    ASSERT_TRUE(bar.IsWindow());
    // The same position is reported twice. The distance left is worked out anew from each report,
    // so the second must not add to the first.
    for (int report = 0; report < 2; ++report) m_frame->UpdateMachinePosition(3.0, 4.5, 6.0, 0.0);
    flags.SetBits(CMMflags::FullDro, fullDro);
    const double at[3] = {3.0, 4.5, 6.0};
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(drive->m_remaining[a], at[a] - drive->m_approachPoint[a], 1e-12) << a;
        // Exact comparison: the bar has to show the very value the drive holds, not one calculated
        // separately.
        EXPECT_EQ(bar.m_dPosition[a], drive->m_remaining[a]) << "the bar mirrors the distance left, " << a;
    }
    EXPECT_EQ(bar.m_dRotary, 0.0);
}

// A manual vector point recorded by hand and run again: the run leads the operator to it on the drive
// and records the new point where the master has its own.
TEST_F(VectorPointWindowTest, ARunLeadsToARecordedManualPointOnTheDriveAndRecordsItAgain) {
    CVectorDccPoint* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(PressCaption(dlg, "OK"));
    TopHit(0, 0), TopHit(2, 0), TopHit(0, 2);
    ASSERT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_MANUAL_HIT);
    TopHit(1.5, 1.0);
    ent_tp* master = LastVectorPoint();
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->methodId, ID_VECTOR_POINT_MANUAL_HIT);
    // Copied before the run so that the new point can be compared with the nominals as they were
    // when the master was recorded.
    const double nominal[3] = {master->GetTolNominal(0), master->GetTolNominal(1), master->GetTolNominal(2)};
    // The hit that made the master has armed the scan for the next direction; this clears it
    // before the run starts.
    m_frame->Document().session.command = 0;

    StartRun();
    ASSERT_TRUE(PumpUntil([&] { return m_frame->Measure().VectorDrive() != nullptr; }, 10000)) << "the drive opens";
    CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
    EXPECT_TRUE(drive->IsWindowVisible());
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_MANUAL_HIT);
    EXPECT_NEAR(drive->m_target[0], 1.5, 1e-9);
    EXPECT_NEAR(drive->m_target[2], 1.0 + kBallRadius, 1e-9) << "the ball centre on the recorded point";
    // The flag is off for the axis the point is captured in. X and Y are the ones to be
    // positioned, which is also what the note tells the operator.
    EXPECT_FALSE(drive->m_bAxisFlags[2]) << "probed along Z";
    EXPECT_EQ(drive->m_strNote, "Move CMM to\nTarget Axis X / Y.\nCapture Point in Z.");

    ent_tp* point = TakeLowerPointAndEndTheRun();
    ASSERT_NE(point, nullptr);
    // The run adds a point of its own and does not overwrite the master. It takes over the
    // master's nominals, so its deviation is 0.998 - 1.0 = -0.002.
    ASSERT_NE(point, master);
    EXPECT_EQ(point->methodId, ID_VECTOR_POINT_MANUAL_HIT);
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(point->GetTolNominal(a), nominal[a], 1e-12) << a;
    EXPECT_NEAR(point->GetVectorPointDeviation(274), -0.002, 1e-9);
    EXPECT_EQ(m_frame->Measure().VectorDrive(), nullptr);
}

// A vector point built by the feature import has neither hits nor a path: the run still measures it, on the
// drive, and does not end until it has.
TEST_F(VectorPointWindowTest, ARunMeasuresAnImportedVectorPointOnTheDriveBeforeItEnds) {
    CFeatPoint imported;
    imported.position[0] = 1.5;
    imported.position[1] = 1.0;
    imported.position[2] = 1.0;
    imported.direction[2] = 1.0;
    imported.SetHits(1);
    auto* master = new ent_tp;
    ASSERT_TRUE(master->LoadFromImportRecord(m_frame->Document(), imported));
    ASSERT_NE(m_frame->AddFeature(master), nullptr);

    StartRun();
    // The wait also ends when the run does. A run that skipped the point is then caught by the
    // next check at once instead of after the full wait.
    ASSERT_TRUE(PumpUntil([&] { return m_frame->Measure().VectorDrive() != nullptr || !m_frame->Document().runStatus.Active(); }, 10000));
    ASSERT_GT(m_frame->Document().runStatus.Value(), 0) << "the run waits for the point";
    CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(m_frame->Document().session.command, ID_VECTOR_POINT_MANUAL_HIT);
    EXPECT_NEAR(drive->m_target[0], 1.5, 1e-9);

    ent_tp* point = TakeLowerPointAndEndTheRun();
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point, master);
    // The master came without hits; the point measured from it has the one hit fired.
    EXPECT_EQ(point->HitCount(), 1);
    EXPECT_NEAR(point->GetVectorPointDeviation(274), -0.002, 1e-9);
}

// A step count of 1: AutoRun takes one point, and the target is one step on once it is taken.
TEST_F(VectorPointWindowTest, AStepCountOfOneTakesOnePointAndMovesTheTargetOneStep) {
    CVectorDccPoint* dlg = OpenKnownPointUnderDcc();
    ASSERT_NE(dlg, nullptr);
    for (auto [id, text] : {std::pair{249, "0"}, {250, "0"}, {251, "1"}, {252, "1"}, {253, "2"}, {254, "1"},
                            {5329, "0.5"}, {5330, "0"}, {5331, "0"}, {903, "1"}})
        Type(dlg, id, text);
    PressButton(dlg, 28);
    ASSERT_NE(m_frame->Measure().VectorDrive(), nullptr);
    EXPECT_NEAR(m_frame->Measure().VectorDrive()->m_target[0], 1.0, 1e-12);
    // Counts the steps of the program afresh at each call, and gives 0 while there is no program
    // or no step list.
    auto count = [&] {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps ? program->steps->GetCount() : 0;
    };
    const int steps = count();
    TopHit(1.0, 2.0);
    ASSERT_NE(LastVectorPoint(), nullptr);
    EXPECT_EQ(count(), steps + 1);
    // 1.0 plus the step of 0.5. The profile and the field both move on even though no second point
    // follows.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble(kSystem, "Vec Point X", 0.0), 1.5);
    EXPECT_EQ(std::atof(Read(dlg, 252).c_str()), 1.5);
    EXPECT_EQ(m_frame->Measure().VectorDrive(), nullptr) << "no further point";
    EXPECT_FALSE(dlg->m_bAutoRepeat);
}

// Text that is no number in a position or step field is named and nothing is armed or moved.
TEST_F(VectorPointWindowTest, ATextThatIsNoNumberInAPositionFieldIsNamedAndArmsNothing) {
    CVectorDccPoint* dlg = OpenKnownPointUnderDcc();
    ASSERT_NE(dlg, nullptr);
    const struct {
        int id;
        const char* field;
    } cases[] = {{252, "X"}, {254, "Z"}, {5330, "Y Step"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // All nine fields are typed again in each case, so that the bad entry of the case before
        // is gone and exactly one is wrong.
        for (auto [id, text] : {std::pair{249, "0"}, {250, "0"}, {251, "1"}, {252, "1"}, {253, "2"}, {254, "1"},
                                {5329, "0"}, {5330, "0"}, {5331, "0"}})
            Type(dlg, id, text);
        Type(dlg, c.id, "1.2.3");
        // Drops the messages of the earlier cases; the count of one below is for this OK alone.
        said.clear();
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        ASSERT_EQ(said.size(), 1u);
        // The quotes are part of the search, so "X" is not found in a message that names "X Step".
        EXPECT_NE(said[0].Find(FormatString("\"%s\"", c.field).c_str()), -1) << said[0];
        EXPECT_EQ(m_frame->Document().session.command, 0);
        EXPECT_EQ(m_frame->Measure().VectorDrive(), nullptr);
        EXPECT_EQ(AfxGetProfile().GetProfileDouble(kSystem, "Vec Point X", -1.0), -1.0) << "nothing saved";
    }
}
}  // namespace
