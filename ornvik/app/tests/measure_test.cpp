// The measure commands and hit entry on the main window, against the fake controls.
#include <cmath>
#include <cstdio>
#include <vector>
#include "framework/core/coll.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/variant.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/measure/outoftoldlg.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/measurestate.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "fakecontrols.h"
#include "measurewindowtest.h"

// The status window shows the hits still wanted, not the hits taken: it reads 4, then 5 after the
// second command, and 5 - 4 = 1 after four hits. The circle is one hit short at that point, so it
// has to be closed by command.
TEST_F(MeasureWindowTest, TheCircleCommandAsksForFourThenFiveAndThePointEventTakesTheHits) {
    Command(ID_MEASURE_CIRCLE);
    EXPECT_EQ(m_frame->Document().session.command, ID_MEASURE_CIRCLE);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 4);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 4);

    Command(ID_MEASURE_CIRCLE);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 5) << "the same command again asks for one hit more";
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 5);

    for (int n = 0; n < 4; ++n) BoreHit(n);
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 4);
    EXPECT_EQ(ListedHits(), 4);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 1);
    // Four hits would have completed the circle of the first command; the raised count of five
    // holds it open.
    EXPECT_EQ(LastCircle(), nullptr);

    // The end-feature command closes the circle with the hits taken.
    Command(ID_END_FEATURE);
    ent_tp* circle = LastCircle();
    // The pointer is read on the next lines, so a missing circle must end the test here.
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->block.circle.centre[0], 1.0, 1e-9);
    EXPECT_NEAR(circle->block.circle.centre[1], 2.0, 1e-9);
    EXPECT_NEAR(circle->block.circle.radius, 0.5, 1e-9) << "the bore gains the tip radius";
    EXPECT_EQ(circle->block.circle.sizeMode, '2');
    EXPECT_EQ(circle->HitCount(), 4);
    // Closing the feature empties the hit list but leaves the command in force, so the operator
    // can go on to the next circle without choosing it again.
    EXPECT_EQ(m_frame->Document().session.command, ID_MEASURE_CIRCLE) << "the next hits make the next circle";
    EXPECT_EQ(ListedHits(), 0);
}

// Hits that their shape's fit must refuse, taken as the table control fires them: no feature, nothing in the
// recovery copy, the reason shown once; the hits are given up, or kept for more where too few were taken
// and where a cone could not be fitted.
TEST_F(MeasureWindowTest, HitsTheFitRefusesRecordNothingAndTheOperatorReadsWhyOnce) {
    // Coincident puts all hits on one spot, Collinear puts them along one straight line. The rows
    // pair these with the shapes that cannot be fitted through such hits.
    enum Layout { Coincident, Collinear };
    // A row with hits 0 takes the full required number, and the fit starts by itself with the last
    // hit. A row with a number stops short of that, and the end-feature command brings on the
    // refusal. The kept column says whether the hits are still listed after the message.
    const struct Case {
        const char* name;
        UINT command;
        Layout layout;
        int hits;  // 0: the command's required hits
        UINT message;
        bool kept;
    } cases[] = {
        {"line", ID_MEASURE_LINE, Coincident, 0, kIdsUnwellDefinedLine, false},
        {"line, one hit", ID_MEASURE_LINE, Collinear, 1, kIdsInsufficientHits, true},
        {"circle", ID_MEASURE_CIRCLE, Coincident, 0, IDS_FIT_NOT_CONVERGED, false},
        {"circle", ID_MEASURE_CIRCLE, Collinear, 0, IDS_FIT_NOT_CONVERGED, false},
        {"circle, two hits", ID_MEASURE_CIRCLE, Collinear, 2, kIdsInsufficientHits, true},
        {"plane", ID_MEASURE_PLANE, Coincident, 0, kIdsUnwellDefinedPlane, false},
        {"plane", ID_MEASURE_PLANE, Collinear, 0, kIdsUnwellDefinedPlane, false},
        {"plane, two hits", ID_MEASURE_PLANE, Collinear, 2, kIdsInsufficientHits, true},
        {"sphere", ID_MEASURE_SPHERE, Coincident, 0, kIdsUnwellDefinedSphere, false},
        {"sphere, three hits", ID_MEASURE_SPHERE, Collinear, 3, kIdsInsufficientHits, true},
        {"cylinder", ID_MEASURE_CYLINDER, Coincident, 0, kIdsUnwellDefinedCylinder, false},
        {"cylinder", ID_MEASURE_CYLINDER, Collinear, 0, kIdsUnwellDefinedCylinder, false},
        {"cone", ID_MEASURE_CONE, Coincident, 0, kIdsUnwellDefinedCone, true},
        {"cone", ID_MEASURE_CONE, Collinear, 0, kIdsUnwellDefinedCone, true},
    };
    const CString recovery = PathJoin(SystemFolder(), kRecoveryFileName);
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatString("%s, %s", c.name, c.layout == Coincident ? "coincident" : "collinear"));
        // Some rows leave their hits listed, the cone rows for example, and these would be counted
        // in the next row.
        m_frame->Measure().Measuring().ClearHits();
        // Without this the second circle row would repeat the command already in force and ask for
        // five hits instead of four, as a repeated command raises the count by one.
        m_frame->Document().session.command = 0;
        Command(c.command);
        // The number of steps before any hit is the yardstick for having recorded nothing, as the
        // program may already hold steps.
        const int steps = m_frame->Document().GetProgramObject(1)->steps->GetCount();
        // A recovery copy left from earlier would be taken for one written by the refused feature.
        // Where there is none, the call fails and its result does not matter.
        std::remove(recovery.c_str());
        std::vector<CString> shown;
        // The responder is set after the measure command, so it answers what comes up while the
        // hits are taken and the feature is closed. The number pad is answered without being
        // noted, which leaves the list for the messages alone.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // The line's projection plane: XY.
            if (auto* pad = dynamic_cast<CNumberPad*>(r.window)) {
                PressButton(pad, CNumberPad::IDC_DIGIT2);
                return IDCANCEL;
            }
            // A dialog of another kind is noted by its description, so an unexpected window spoils
            // the comparison below instead of passing unseen.
            if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) shown.push_back(box->GetMessage());
            else shown.push_back(r.kind == ModalKind::MessageBox ? r.text : r.Describe());
            return r.defaultResult;
        });
        const int hits = c.hits ? c.hits : m_frame->Document().session.requiredHits;
        const double approach[3] = {0.0, 0.0, -1.0};
        for (int n = 0; n < hits; ++n) {
            // Collinear hits step by 0.3 in X and 0.4 in Y, which is 0.5 along the line: the first
            // lies at (1.3, 2.4), the second at (1.6, 2.8). Coincident hits all lie at (1, 2). Z
            // is 0.5 in both layouts.
            const double t = n + 1.0;
            const double p[3] = {c.layout == Coincident ? 1.0 : 1.0 + 0.3 * t, c.layout == Coincident ? 2.0 : 2.0 + 0.4 * t,
                                 0.5};
            FirePoint(p, approach);
        }
        // Too few hits do not start the fit, so the row must ask for the end of the feature
        // itself.
        if (c.hits) Command(ID_END_FEATURE);
        // Comparing whole lists checks the text and the count together: a reason shown twice fails
        // just as a wrong one does.
        EXPECT_EQ(shown, std::vector<CString>{AfxLoadString(c.message)});
        EXPECT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), steps);
        EXPECT_FALSE(FileExists(recovery));
        // For a full row the number kept is the required number; for a short row it is the number
        // fired, such as 3 for the sphere.
        EXPECT_EQ(ListedHits(), c.kept ? hits : 0);
    }
}

// The same display has two meanings. With the profiler open, one hit of four shows 1, the hits
// taken, where it would otherwise show 3, the hits still wanted.
TEST_F(MeasureWindowTest, WhileTheFeatureProfilerIsOpenTheHitDisplayCountsTheHitsTaken) {
    Command(ID_MEASURE_CIRCLE);
    Command(ID_FEATURE_PROFILER);
    ASSERT_TRUE(m_frame->IsProfilerOpen());
    BoreHit(0);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 1) << "one hit taken";
    // The command works as a switch: sending it again closes the profiler, and the display goes
    // back to the hits still wanted, 4 - 2 = 2.
    Command(ID_FEATURE_PROFILER);
    EXPECT_FALSE(m_frame->IsProfilerOpen());
    BoreHit(1);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 2) << "two of four hits to go";
}

TEST_F(MeasureWindowTest, HitsAreRefusedDuringThePointDwellAndSwallowedWhileTheFormQuestionIsOpen) {
    Command(ID_MEASURE_CIRCLE);
    const double p[3] = {1.0, 2.0, 0.5}, approach[3] = {1.0, 0.0, 0.0};
    // The two refusals differ in what the caller is told. During the dwell OnPoint returns false
    // and lists nothing; while hits are suppressed it returns true, as if the hit were dealt with,
    // and still lists nothing. With both flags clear the hit is handled and listed.
    const struct {
        bool dwell, suppressed;
        bool handled;
        int listed;
    } cases[] = {
        {true, false, false, 0},
        {false, true, true, 0},
        {false, false, true, 1},
    };
    for (const auto& c : cases) {
        // The list starts empty for each row, so the expected 1 counts this row's hit alone.
        m_frame->Measure().Measuring().ClearHits();
        m_frame->Machine().m_bPointDwell = c.dwell;
        hitsSuppressed = c.suppressed;
        EXPECT_EQ(m_frame->Measure().OnPoint(p[0], p[1], p[2], 0.0, 1, 0.0, approach[0], approach[1], approach[2]),
                  c.handled)
            << c.dwell << c.suppressed;
        EXPECT_EQ(ListedHits(), c.listed) << c.dwell << c.suppressed;
    }
    // The last row took a real hit, so the dwell flag is put back to clear whatever that hit did
    // to it.
    m_frame->Machine().m_bPointDwell = false;
}

TEST_F(MeasureWindowTest, WithoutTheAutomaticDirectionTheCircleAsksTheNumberPad) {
    // With all machine flags cleared the direction is not worked out from the hits, and the
    // command has to ask for it.
    systemState.machineFlags.SetWord(0);
    int set = 0;
    {
        CModalResponderScope pad([&](CModalRequest& r) -> INT_PTR {
            auto* numberPad = dynamic_cast<CNumberPad*>(r.window);
            if (r.kind != ModalKind::Dialog || !numberPad) {
                // Anything but the number pad is a failure, but it still gets its default answer
                // so that the test can go on.
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            set = numberPad->GetPictureSet();
            // The digit ends the pad with a choice. The IDCANCEL returned afterwards does not undo
            // it: the circle command stays in force below, whereas the line command, answered by
            // IDCANCEL without a digit, is dropped.
            PressButton(numberPad, CNumberPad::IDC_DIGIT2);
            return IDCANCEL;
        });
        Command(ID_MEASURE_CIRCLE);
    }
    EXPECT_EQ(set, CNumberPad::kSetSize);
    EXPECT_EQ(m_frame->Document().session.command, ID_MEASURE_CIRCLE)
        << "inside diameter chosen: the circle waits for its hits";
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 4);
    EXPECT_FALSE(TheNumberPad().IsOpen());

    // Escape on the pad leaves no command.
    {
        CModalResponderScope pad([](CModalRequest&) -> INT_PTR { return IDCANCEL; });
        Command(ID_MEASURE_LINE);
    }
    // Cancelling the pad also gives up the circle command that was in force before, not just the
    // line that was asked for.
    EXPECT_EQ(m_frame->Document().session.command, 0);
    // A point command with its direction needs no pad.
    Command(ID_POINT_PLUS_Z);
    // A point command that carries its direction is stored as the general point command; the
    // direction is kept apart in approachDir1.
    EXPECT_EQ(m_frame->Document().session.command, ID_MEASURE_POINT);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 1);
    EXPECT_EQ(systemState.approachDir1, '8');
}

TEST_F(MeasureWindowTest, ThePointCommandAsksItsPlaneWithTheThreeDChoice) {
    systemState.machineFlags.SetWord(0);
    // One digit sets two things: the working plane takes the digit as a character, and the
    // approach direction takes a letter of its own. Digit 9 is the 3D choice, which ties the point
    // to no plane.
    const struct {
        int digit;
        char plane;
        char direction;
    } cases[] = {{2, '2', 'A'}, {6, '6', 'B'}, {9, '9', 'D'}};
    for (const auto& c : cases) {
        int set = 0;
        {
            CModalResponderScope pad([&](CModalRequest& r) -> INT_PTR {
                auto* numberPad = dynamic_cast<CNumberPad*>(r.window);
                if (!numberPad) {
                    ADD_FAILURE() << "unexpected " << r.Describe();
                    return r.defaultResult;
                }
                set = numberPad->GetPictureSet();
                PressButton(numberPad, CNumberPad::DigitControlId(c.digit));
                return IDCANCEL;
            });
            Command(ID_POINT_3D);
        }
        EXPECT_EQ(set, CNumberPad::kSetPlane);
        EXPECT_EQ(m_frame->Document().session.command, ID_MEASURE_POINT) << c.digit;
        EXPECT_EQ(systemState.workingPlane, c.plane);
        EXPECT_EQ(systemState.approachDir1, c.direction);
    }
    // The last row leaves the plane at '9'. The system state is shared, so it is cleared for the
    // tests that follow.
    systemState.workingPlane = 0;
}

// The point is the ball centre moved by the tip along its axis; a plane's point lies in that plane, a 3D
// point stays at the centre, and the inside and outside points move away from and towards the origin.
TEST_F(MeasureWindowTest, APointsCentreMovesAsItsDirectionAndCommandSay) {
    systemState.machineFlags.SetWord(0);
    const double r = kBallRadius;
    // The centre (3, 4) lies 5 from the origin, so (0.6, 0.8) is the unit direction straight
    // outwards. The inside point therefore ends at a distance of 5 + r and the outside point,
    // approached the other way, at 5 - r. Digit 2 then sets Z to 0, and digit 6 sets X to 0.
    const struct {
        UINT command;
        int digit;  // of the number pad, 0 for none
        double centre[3];
        double approach[3];
        double expected[3];
    } cases[] = {
        {ID_POINT_MINUS_Z, 0, {3, 4, 2 + r}, {0, 0, -1}, {3, 4, 2}},
        {ID_POINT_PLUS_X, 0, {3 - r, 4, 2}, {1, 0, 0}, {3, 4, 2}},
        {ID_POINT_3D, 2, {3, 4, 2}, {0, 0, -1}, {3, 4, 0}},
        {ID_POINT_3D, 6, {3, 4, 2}, {0, 0, -1}, {0, 4, 2}},
        {ID_POINT_3D, 9, {3, 4, 2}, {0, 0, -1}, {3, 4, 2}},
        {ID_POINT_IR, 2, {3, 4, 2}, {0.6, 0.8, 0}, {3 + 0.6 * r, 4 + 0.8 * r, 0}},
        {ID_POINT_OR, 2, {3, 4, 2}, {-0.6, -0.8, 0}, {3 - 0.6 * r, 4 - 0.8 * r, 0}},
    };
    for (const auto& c : cases) {
        {
            // Inside the responder r is the modal request and hides the ball radius of the same
            // name.
            CModalResponderScope pad([&](CModalRequest& r) -> INT_PTR {
                if (auto* numberPad = dynamic_cast<CNumberPad*>(r.window))
                    PressButton(numberPad, CNumberPad::DigitControlId(c.digit));
                return IDCANCEL;
            });
            Command(c.command);
        }
        // A point needs one hit, so this single hit also completes the feature that is looked up
        // next.
        FirePoint(c.centre, c.approach);
        const ent_tp* point = LastOfKind(kKindPoint);
        ASSERT_NE(point, nullptr) << c.command << " " << c.digit;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(point->block.point.point[k], c.expected[k], 1e-12) << c.command << " " << c.digit << " " << k;
    }
    // The plane chosen by the last row must not carry over into other tests.
    systemState.workingPlane = 0;
}

TEST_F(MeasureWindowTest, UseIpTestAsksForAnIpBeforeTheFirstHitOfAFeatureOnADccMachine) {
    SetTableValue(kTableInterfaceType, 10);
    // With the test off the hit is taken unasked, and the row's answer is not used. With it on,
    // IDCANCEL turns the hit away and IDOK lets it through.
    const struct {
        bool ipTest;
        INT_PTR answer;
        bool asked;
        int hits;
    } cases[] = {{false, IDCANCEL, false, 1}, {true, IDCANCEL, true, 0}, {true, IDOK, true, 1}};
    for (const auto& c : cases) {
        AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
        COrnvikApp::WriteProfileBool("DCC Settings", "Use IP Test", c.ipTest);
        // The main window works from loaded settings, so the values just written to the profile
        // take effect with this call.
        m_frame->Settings().LoadDccSettings();
        ASSERT_EQ(m_frame->UseIpTest(), c.ipTest);
        // A pending path would stand for an intermediate point already given. It is freed and
        // cleared so that each row starts without one.
        delete m_frame->Document().pendingPath;
        m_frame->Document().pendingPath = nullptr;
        // Clearing the command makes the next one a fresh circle of four hits, not a repeat that
        // asks for five.
        m_frame->Document().session.command = 0;
        Command(ID_MEASURE_CIRCLE);
        std::vector<CString> asked;
        CModalResponderScope answer([&](CModalRequest& r) {
            asked.push_back(r.text);
            return c.answer;
        });
        BoreHit(0);
        // The list equals the one expected message only if the question came exactly once. If it
        // never came the list is empty and the comparison gives false, as the first row expects.
        EXPECT_EQ(asked == std::vector<CString>{AfxLoadString(kIdsNoIpRegistered)}, c.asked) << c.ipTest << c.answer;
        EXPECT_EQ(ListedHits(), c.hits) << c.ipTest << c.answer;
    }
}

TEST_F(MeasureWindowTest, ARunsHitsTakeTheMoveTagsStylusOnceItsFirstCoordinateSystemIsEstablished) {
    auto* seven = new Stylus_tp;
    seven->id = 7;
    seven->qualType = 0;
    // The diameter matches the reference ball, so the hit can shift through the offset alone.
    seven->diameter = 2 * kBallRadius;
    seven->offset[0] = 0.5;  // its tip lies 0.5 in -X of the reference's
    ASSERT_TRUE(TheStylusDb().AddOrReplace(seven));
    m_frame->Document().dccSetting = 1;
    m_frame->Document().runStatus.Start(1);
    const double p[3] = {3.0, 2.0, 1.0};
    // The whole part of the tag is the feature, the fourth decimal the step and the sixth the
    // stylus: 1 + 0.0001 + 0.000007 = 1.000107.
    const double tag = 1.0 + 0.0001 + 7e-6;  // feature 1, step 1, stylus 7
    // Before the first system is established the hit stays where it was reported, at X = 3.0.
    // Afterwards the stylus offset is applied: 3.0 - 0.5 = 2.5.
    const struct {
        bool established;
        double x;
    } cases[] = {{false, 3.0}, {true, 2.5}};
    for (const auto& c : cases) {
        // The slot and the number are different things: system number 1 is put in slot 9, so it
        // has to be found by its number and not by its place in the table.
        view_tp& pcs = PcsTable[9];
        pcs.number = 1;
        if (c.established) pcs.SetComplete();
        else pcs.ClearEstablished();
        HighestPcsSlot = 9;
        EXPECT_EQ(m_frame->Measure().IsPcs1Established(), c.established);
        m_frame->Measure().Measuring().ClearHits();
        // The session is set up directly. With four hits required, the one hit fired leaves the
        // circle open, and it can still be read as the last hit.
        m_frame->Document().session.command = ID_MEASURE_CIRCLE;
        m_frame->Document().session.requiredHits = 4;
        ASSERT_TRUE(m_frame->Measure().OnPoint(p[0], p[1], p[2], 0.0, 1, tag, 0.0, 0.0, 1.0));
        ASSERT_NE(m_frame->Document().session.LastHit(), nullptr);
        // The stylus is taken from the tag in both rows; the position alone depends on the
        // coordinate system.
        EXPECT_EQ(m_frame->Document().session.LastHit()->stylusId, 7);
        EXPECT_DOUBLE_EQ(m_frame->Document().session.LastHit()->point[0], c.x) << "established " << c.established;
    }
    // The run state and the table would otherwise stay changed for whatever runs next.
    m_frame->Document().runStatus.Clear();
    ResetPcsTable(false);
}

TEST_F(MeasureWindowTest, QualificationAndReQualificationAreDisabledAndSayWhy) {
    for (UINT id : {ID_QUALIFY_BALL, ID_QUALIFY_BALL_AUTO, ID_QUALIFY_CYLINDER, ID_QUALIFY_CYLINDER_2, ID_QUALIFY_TAPER,
                    ID_QUALIFY_TAPER_2}) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, FALSE);
        EXPECT_FALSE(ui.m_bEnabled) << id;
        std::vector<CString> messages;
        CModalResponderScope answer([&](CModalRequest& r) {
            messages.push_back(r.text);
            return INT_PTR(IDOK);
        });
        // The command is sent although its menu item is disabled, so the handler itself must
        // refuse it and give the reason.
        Command(id);
        EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(kIdsStylusSetupNotAvailable)}) << id;
        EXPECT_EQ(m_frame->Document().session.command, 0) << id;
        // With no command in force a hit has nowhere to go: it is neither listed nor counted.
        BoreHit(0);
        EXPECT_EQ(ListedHits(), 0) << "nothing collects qualification hits " << id;
        EXPECT_EQ(m_frame->Document().session.hitsTaken, 0) << id;
    }
    // An ordinary measure command stays enabled, which shows that the items above are not disabled
    // merely because everything is.
    CCmdUI circle;
    circle.m_nID = ID_MEASURE_CIRCLE;
    circle.DoUpdate(m_frame, FALSE);
    EXPECT_TRUE(circle.m_bEnabled);
}

TEST_F(MeasureWindowTest, ALineNotAlongAnAxisAsksWhichPiercePointToReport) {
    systemState.machineFlags.SetWord(0);
    // Direction and plane are set by hand along with the command, so the line starts without the
    // number pad and the axis dialog is the one to answer.
    systemState.approachDir1 = '1';
    systemState.workingPlane = '2';
    m_frame->Document().session.command = ID_MEASURE_LINE;
    m_frame->Document().session.requiredHits = 2;
    std::vector<CString> captions;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CSelectAxisDlg*>(r.window);
        if (!dlg) return r.defaultResult;
        // The captions are read before the button is pressed, as the press ends the dialog.
        for (int axis = 0; axis < 3; ++axis) captions.push_back(dlg->GetCaption(axis));
        PressButton(dlg, CSelectAxisDlg::IDC_AXIS_Y);
        return 0;
    });
    // y = x + 1 in the XY plane: it pierces X = 0 at y = 1 and Y = 0 at x = -1.
    const double a[3] = {1.0, 2.0, 0.0}, b[3] = {3.0, 4.0, 0.0}, down[3] = {0.0, -1.0, 0.0};
    m_frame->Measure().OnPoint(a[0], a[1], a[2], 0.0, 1, 0.0, down[0], down[1], down[2]);
    m_frame->Measure().OnPoint(b[0], b[1], b[2], 0.0, 1, 0.0, down[0], down[1], down[2]);
    ASSERT_EQ(captions.size(), 3u) << "the dialog was shown";
    // Both hits have Z = 0, so the line runs parallel to the plane Z = 0 and has no single pierce
    // point there.
    EXPECT_EQ(captions[2], "&Z = n/a");
    const MainObject* program = m_frame->Document().GetProgramObject(1);
    ent_tp* line = nullptr;
    // Returning true keeps the walk going, so the pointer ends on the last line in the program.
    program->ForEachStep([&](ent_tp& s) {
        if (s.kind == kKindLine) line = &s;
        return true;
    });
    ASSERT_NE(line, nullptr) << "the line is kept";
    EXPECT_EQ(line->axisCode, '9');
    systemState.workingPlane = 0;
}

TEST_F(AppTest, TheOutOfFormQuestionShowsTheDisplayPrecisionOfTheSettings) {
    // The precision is written before the application starts, so that it is there when the
    // settings are loaded.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Inch Precision 4", 5);
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(m_frame->m_MeasureHost.GetDroPrecision(), 5);
    CString limit, excess;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The fields can be read only while the dialog exists, so their texts are copied out
        // before OK is pressed.
        r.window->GetDlgItemText(COutOfTolDlg::IDC_LIMIT, limit);
        r.window->GetDlgItemText(COutOfTolDlg::IDC_EXCESS, excess);
        PressButton(r.window, IDOK);
        return 0;
    });
    systemState.useOotError = 1;
    multipointErrorLimit = 0.001;
    // The form error of 0.0015 is above the limit of 0.001 by 0.0005. With five decimals the
    // dialog shows these as 0.00100 and 0.00050, and the call returns false after OK.
    EXPECT_FALSE(m_frame->Measure().Measuring().CheckFormLimit(0.0015, true));
    EXPECT_EQ(limit, "0.00100");
    EXPECT_EQ(excess, "0.00050");
}
