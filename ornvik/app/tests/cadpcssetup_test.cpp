// The CAD coordinate-system set-up window driven as the operator drives it: opened by its command, typed
// into, its buttons pressed by caption, and what it shows read back.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QWidget>
#include <array>
#include <cmath>
#include "apptest.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "operator.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadpcssetup.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
using D = CCadPcsSetup;
using Vec = std::array<double, 3>;
// Step attributes hold angles in radians, so a typed 90 is expected back as about 1.5708.
constexpr double kRadiansPerDegree = 0.01745329251994329;

// The whole text is compared, so a caption is passed with its mnemonic mark, as in "&Rotate"; the
// first match is returned, and null means no button carries that text.
QAbstractButton* ButtonByCaption(CWnd* wnd, const char* caption) {
    for (QAbstractButton* b : wnd->GetSafeHwnd()->findChildren<QAbstractButton*>())
        if (b->text() == QString::fromUtf8(caption)) return b;
    return nullptr;
}

// A missing button fails the test and also reads as disabled, so the caller goes on without
// dereferencing null.
bool CaptionEnabled(CWnd* wnd, const char* caption) {
    QAbstractButton* b = ButtonByCaption(wnd, caption);
    EXPECT_NE(b, nullptr) << caption;
    return b && b->isEnabled();
}

// Copies the three numbers, so the result keeps its values when the slot behind the pointer
// changes later.
Vec Row(const double* v) { return {v[0], v[1], v[2]}; }

// The tolerance is absolute and per component: the cosine of 90 degrees comes out near 6e-17
// rather than 0 and still passes.
void ExpectNear(const Vec& actual, const Vec& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
}

CSize SizeOf(CWnd* wnd) {
    CRect r;
    wnd->GetWindowRect(&r);
    return CSize(r.Width(), r.Height());
}
}  // namespace

// Drives the window against process-wide state: the slot table, the current slot number, the
// metric flag and the cadPcsSetup pointer. SetUp and TearDown bring back what the tests change,
// because none of it belongs to the frame that Close ends.
class CadPcsSetupTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A failed start leaves SetUp here, but gtest still runs TearDown, which is why m_frame is
        // tested there.
        ASSERT_NE(Start(), nullptr);
        m_savedSlot = CurrentPcsSlot;
        CurrentPcsSlot = 0;
        PcsTable[kCadPcsSlot].Reset();
    }
    void TearDown() override {
        if (m_frame) {
            // The command is a toggle, so it is sent only while the window is up; otherwise it
            // would open one just before the frame closes.
            if (cadPcsSetup) m_frame->SendMessage(WM_COMMAND, CCadPart::ID_CAD_PCS_SETUP);
            Close();
        }
        PcsTable[kCadPcsSlot].Reset();
        CurrentPcsSlot = m_savedSlot;
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        AppTest::TearDown();
    }
    // Expects the window to be closed, since the same command closes an open one. The result is
    // the global pointer, null when no window came up, and it dangles once the window is closed.
    D* Open() {
        m_frame->SendMessage(WM_COMMAND, CCadPart::ID_CAD_PCS_SETUP);
        AfxPumpUntilIdle();
        return cadPcsSetup;
    }
    // A complete slot 404 lets the operator widen the window to its rotate and translate fields.
    D* OpenExpanded() {
        PcsTable[kCadPcsSlot].SetComplete();
        D* dlg = Open();
        EXPECT_TRUE(PressCaption(dlg, "&Advanced"));
        return dlg;
    }
    MainObject& Program() { return *m_frame->Document().EnsureProgramObject(1); }
    // A program without a step list counts as having no steps, so tests can compare counts before
    // the first step is recorded.
    int StepCount() { return Program().steps ? int(Program().steps->GetCount()) : 0; }
    ent_tp* LastStep() { return StepCount() ? static_cast<ent_tp*>(Program().steps->GetTail()) : nullptr; }
    // With no step recorded the result is {0, 0, 0}, the same as a stored zero vector, so tests
    // that expect zeros check the step count as well.
    Vec LastStepVector(int key) {
        double v[3] = {0, 0, 0};
        if (ent_tp* s = LastStep()) CDataArray::OrEmpty(s->attributes).GetAttribVector(key, v);
        return Row(v);
    }

    std::int16_t m_savedSlot = 0;
};

TEST_F(CadPcsSetupTest, TheCommandOpensAndClosesTheOneWindow) {
    D* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_CAD_PCS_SETUP);
    // Nothing is pumped in between, so the command has to clear the pointer before SendMessage
    // returns; the "Close" button below is allowed to finish later.
    EXPECT_EQ(cadPcsSetup, nullptr);

    // "Close" keeps the auto-close choice and the placement, and the window goes once its handler is done.
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->IsDlgButtonChecked(D::IDC_AUTO_CLOSE), 1u);
    EXPECT_TRUE(PressCaption(dlg, "Close when Completed"));
    EXPECT_TRUE(PressCaption(dlg, "Close"));
    // The window must still exist for this second press, so the first may only schedule its end;
    // the pump that follows carries it out.
    EXPECT_TRUE(PressCaption(dlg, "Close"));  // pressed twice before the window has gone
    AfxPumpUntilIdle();
    EXPECT_EQ(cadPcsSetup, nullptr);
    // The box was checked on opening and pressed once, so the stored choice is 0, and the next
    // window has to start from it.
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", D::kAutoCloseKey), "0");
    EXPECT_FALSE(ProfileText("Settings", D::kPlacementKey).IsEmpty());
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->IsDlgButtonChecked(D::IDC_AUTO_CLOSE), 0u);
    EXPECT_FALSE(dlg->IsAutoClose());
    // The close box closes it the same way.
    dlg->SendMessage(WM_CLOSE, 0, 0);
    AfxPumpUntilIdle();
    EXPECT_EQ(cadPcsSetup, nullptr);
}

TEST_F(CadPcsSetupTest, TheStatusShowsWhatIsEstablished) {
    // The first three flags are the axes X, Y, Z and the last three the origin's coordinates. A
    // field shows its letter while its flag is 0 and asterisks once it is set: {0, 1, 0, 0, 0, 1}
    // stars the Y axis and the Z origin. Only the complete row turns "Clear Last" off and
    // "&Advanced" on.
    struct Case {
        const char* what;
        std::array<int, 6> established;
        std::array<const char*, 6> shown;
        bool clearLast, advanced;
    } cases[] = {
        {"axes only", {1, 1, 1, 0, 0, 0}, {"******", "******", "******", "X", "Y", "Z"}, true, false},
        {"nothing", {0, 0, 0, 0, 0, 0}, {"X", "Y", "Z", "X", "Y", "Z"}, true, false},
        {"Y axis and Z origin", {0, 1, 0, 0, 0, 1}, {"X", "******", "Z", "X", "Y", "******"}, true, false},
        {"complete", {1, 1, 1, 1, 1, 1}, {"******", "******", "******", "******", "******", "******"}, false, true},
    };
    // Same order as the established flags, so one index serves the flag, the control and the
    // expected text.
    constexpr int kFields[6] = {D::IDC_AXIS_X,   D::IDC_AXIS_Y,   D::IDC_AXIS_Z,
                                D::IDC_ORIGIN_X, D::IDC_ORIGIN_Y, D::IDC_ORIGIN_Z};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All six flags are written before the window opens, so nothing remains from the case
        // before and the first display already shows this one.
        for (int i = 0; i < 6; ++i) PcsTable[kCadPcsSlot].established[i] = c.established[size_t(i)];
        D* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Read(dlg, kFields[i]), c.shown[size_t(i)]) << kFields[i];
        EXPECT_EQ(CaptionEnabled(dlg, "Clear Last"), c.clearLast);
        EXPECT_EQ(CaptionEnabled(dlg, "&Advanced"), c.advanced);
        for (const char* step : {"Orient [ -A- ]", "Align [ -B- ]", "Origin [ -C- ]"})
            EXPECT_TRUE(CaptionEnabled(dlg, step)) << step;
        // Closes the window again; left open, the next case's Open would close it and return null.
        m_frame->SendMessage(WM_COMMAND, CCadPart::ID_CAD_PCS_SETUP);
    }
}

TEST_F(CadPcsSetupTest, OneRotateFieldHoldsAValueAndRotateTurnsAboutItsAxis) {
    D* dlg = OpenExpanded();
    ASSERT_NE(dlg, nullptr);
    Type(dlg, D::IDC_ROTATE_Y, "30");
    Type(dlg, D::IDC_ROTATE_X, "90");
    // Typing in one rotate field empties the others, so the 30 in Y is gone and the turn has a
    // single axis.
    EXPECT_EQ(Read(dlg, D::IDC_ROTATE_Y), "");
    EXPECT_EQ(Read(dlg, D::IDC_ROTATE_X), "90");
    EXPECT_EQ(dlg->GetRotateAxis(), 0);
    ASSERT_TRUE(PressCaption(dlg, "&Rotate"));
    const view_tp& cad = PcsRecord(kCadPcsSlot);
    // A quarter turn about X leaves X alone and carries Y onto (0, 0, 1).
    ExpectNear(Row(cad.AxisX()), {1, 0, 0});
    ExpectNear(Row(cad.AxisY()), {0, 0, 1});
    // The step keeps the axis index, the angle in radians and a zero: X is 0, so 90 degrees is
    // stored as {0, 1.5708, 0}.
    ExpectNear(LastStepVector(102), {0, 90 * kRadiansPerDegree, 0});
}

TEST_F(CadPcsSetupTest, RotateThenTranslateFollowTheTurnedAxesAndClearLastTakesTheTranslateBack) {
    D* dlg = OpenExpanded();
    ASSERT_NE(dlg, nullptr);
    // Counts are compared with this starting value, so steps already in the program do not matter.
    const int before = StepCount();
    Type(dlg, D::IDC_ROTATE_Z, "90");
    ASSERT_TRUE(PressCaption(dlg, "&Rotate"));
    // A reference, so the later checks see the slot as it is at that moment.
    const view_tp& cad = PcsRecord(kCadPcsSlot);
    ExpectNear(Row(cad.AxisX()), {0, 1, 0});
    ExpectNear(Row(cad.AxisY()), {-1, 0, 0});
    ASSERT_EQ(StepCount(), before + 1);
    EXPECT_EQ(LastStep()->kind, 102);
    EXPECT_GT(LastStep()->GetUniqueId(), 0);
    EXPECT_TRUE(LastStep()->flags.TestBits(Bitflags::TaughtPath));
    const Vec key = LastStepVector(102);
    EXPECT_EQ(key[0], 2.0);
    // Compared exactly, unlike the axes: the stored angle must be the plain product of the typed
    // degrees and this factor.
    EXPECT_EQ(key[1], 90 * 0.01745329251994329);
    EXPECT_EQ(key[2], 0.0);

    // A copy by value of the slot after the turn, kept to compare with what "Clear Last" brings
    // back.
    const view_tp turned = cad;
    Type(dlg, D::IDC_TRANSLATE_X, "1");
    ASSERT_TRUE(PressCaption(dlg, "&Translate"));
    // The move runs along the slot's own X, which now points along (0, 1, 0), so 1 in X puts the
    // origin at {0, 1, 0}. The step below keeps the typed {1, 0, 0}, not the resulting origin.
    ExpectNear(Row(cad.origin), {0, 1, 0});
    ASSERT_EQ(StepCount(), before + 2);
    EXPECT_EQ(LastStep()->kind, 148);
    ExpectNear(LastStepVector(148), {1, 0, 0});
    // The translate step carries the slot as it was before the move, with its origin still at
    // zero; this record is what "Clear Last" restores.
    const view_tp* copy = CDataArray::OrEmpty(LastStep()->attributes).GetFirstViewRecord();
    ASSERT_NE(copy, nullptr);
    ExpectNear(Row(copy->origin), {0, 0, 0});

    // A later step (standing in for an orient step that clears the axes) makes "Clear Last" available.
    PcsTable[kCadPcsSlot].established[2] = 0;
    // The button is off for a complete slot, and the flag was changed behind the window's back, so
    // the display has to be refreshed before the press.
    dlg->UpdateStatus();
    ASSERT_TRUE(PressCaption(dlg, "Clear Last"));
    EXPECT_EQ(StepCount(), before + 1);
    ExpectNear(Row(cad.origin), Row(turned.origin));
    ExpectNear(Row(cad.AxisX()), Row(turned.AxisX()));
    // The whole record comes back, flags included: the Z axis flag zeroed above is set again, and
    // its field shows asterisks.
    EXPECT_TRUE(cad.IsComplete());
    EXPECT_EQ(Read(dlg, D::IDC_AXIS_Z), "******");
}

// A refill of the results repeats the typed turn and move on slot 404 as they were made.
TEST_F(CadPcsSetupTest, TheRefillRepeatsTheTypedRotateAndTranslate) {
    D* dlg = OpenExpanded();
    ASSERT_NE(dlg, nullptr);
    Type(dlg, D::IDC_ROTATE_Z, "90");
    ASSERT_TRUE(PressCaption(dlg, "&Rotate"));
    Type(dlg, D::IDC_TRANSLATE_X, "1");
    ASSERT_TRUE(PressCaption(dlg, "&Translate"));
    const view_tp built = PcsRecord(kCadPcsSlot);

    // Emptied first, so the axes and origin checked below can only come from the refill.
    PcsTable[kCadPcsSlot].Reset();
    m_frame->m_ResultWin.FillList(false, 1, true);
    const view_tp& cad = PcsRecord(kCadPcsSlot);
    ExpectNear(Row(cad.AxisX()), Row(built.AxisX()));
    ExpectNear(Row(cad.AxisY()), Row(built.AxisY()));
    // Holds only if the turn is repeated before the move; a move made first would run along the
    // unturned X.
    ExpectNear(Row(cad.origin), {0, 1, 0});
}

TEST_F(CadPcsSetupTest, AnEmptyZeroOrUnreadableAngleRecordsNothing) {
    std::vector<CString> messages;
    // Answers each modal request with OK and keeps its text, so a case can tell a silent refusal
    // from one with a message.
    CModalResponderScope answer([&](CModalRequest& request) {
        messages.push_back(request.text);
        return INT_PTR(IDOK);
    });
    D* dlg = OpenExpanded();
    ASSERT_NE(dlg, nullptr);
    const view_tp before = PcsRecord(kCadPcsSlot);
    // Taken before the press with no field chosen, so the first case's count check covers that
    // press too.
    const int steps = StepCount();
    // No field chosen yet.
    ASSERT_TRUE(PressCaption(dlg, "&Rotate"));
    // An empty text and a value of zero are dropped silently, spaces and sign included. Text that
    // is not a number brings one message: "9O" ends in the letter O, so the leading 9 must not be
    // taken as the angle.
    struct Case {
        const char* text;
        bool message;
    } cases[] = {{"", false}, {"0", false}, {" 0.000 ", false}, {"-0", false}, {"ten", true}, {"9O", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        Type(dlg, D::IDC_ROTATE_Y, c.text);
        ASSERT_TRUE(PressCaption(dlg, "&Rotate"));
        EXPECT_EQ(StepCount(), steps);
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
        ExpectNear(Row(PcsRecord(kCadPcsSlot).AxisY()), Row(before.AxisY()));
        ExpectNear(Row(PcsRecord(kCadPcsSlot).AxisZ()), Row(before.AxisZ()));
    }
    // An unreadable translate value moves nothing either; empty ones count as 0 and still record.
    Type(dlg, D::IDC_TRANSLATE_Y, "1,5");
    ASSERT_TRUE(PressCaption(dlg, "&Translate"));
    EXPECT_EQ(StepCount(), steps);
    Type(dlg, D::IDC_TRANSLATE_Y, "");
    ASSERT_TRUE(PressCaption(dlg, "&Translate"));
    // Unlike a zero rotation, a zero move is recorded: the count goes up by one while the origin
    // stays at {0, 0, 0}.
    EXPECT_EQ(StepCount(), steps + 1);
    ExpectNear(Row(PcsRecord(kCadPcsSlot).origin), {0, 0, 0});
}

TEST_F(CadPcsSetupTest, TypedTranslationsAreInDisplayUnitsAndStoredInInches) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    D* dlg = OpenExpanded();
    ASSERT_NE(dlg, nullptr);
    Type(dlg, D::IDC_TRANSLATE_X, "25.4");
    Type(dlg, D::IDC_TRANSLATE_Y, "0");
    Type(dlg, D::IDC_TRANSLATE_Z, "-50.8");
    ASSERT_TRUE(PressCaption(dlg, "&Translate"));
    // With the metric flag on, 25.4 mm is 1 inch and -50.8 mm is -2 inches; both the slot and the
    // step hold the inch values.
    ExpectNear(Row(PcsRecord(kCadPcsSlot).origin), {1, 0, -2});
    ExpectNear(LastStepVector(148), {1, 0, -2});
}

TEST_F(CadPcsSetupTest, TheCompactLayoutDisablesWhatLiesBelowTheMarkerAndTheSizesLastTheRun) {
    PcsTable[kCadPcsSlot].SetComplete();
    D* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    CRect marker;
    dlg->GetDlgItem(D::IDC_MARKER)->GetWindowRect(&marker);
    int below = 0;
    // Walks the direct children and checks those whose top is at or below the marker's. The marker
    // is captured by reference, so changing its rectangle later changes what the next call covers.
    auto expectBelowMarker = [&](bool enabled) {
        below = 0;
        for (CWnd* child = dlg->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            CRect r;
            child->GetWindowRect(&r);
            if (r.top < marker.top) continue;
            ++below;
            EXPECT_EQ(child->IsWindowEnabled() != FALSE, enabled) << child->GetDlgCtrlID();
        }
    };
    expectBelowMarker(false);
    // Keeps the walk from passing with no children checked.
    EXPECT_GE(below, 9);  // the marker, two groups, six fields and their two buttons at least
    const CSize compact = SizeOf(dlg);
    ASSERT_TRUE(PressCaption(dlg, "&Advanced"));
    const CSize full = SizeOf(dlg);
    EXPECT_GT(full.cy, compact.cy);
    // Read again because the rectangle is in screen coordinates and the window has just changed
    // its layout.
    dlg->GetDlgItem(D::IDC_MARKER)->GetWindowRect(&marker);
    marker.top += 1;  // the marker itself stays under the cut
    expectBelowMarker(true);
    EXPECT_TRUE(dlg->IsExpanded());

    m_frame->SendMessage(WM_COMMAND, CCadPart::ID_CAD_PCS_SETUP);
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The layout itself is not remembered: a new window starts compact, though both sizes must
    // match those of the first.
    EXPECT_FALSE(dlg->IsExpanded());
    EXPECT_EQ(SizeOf(dlg), compact);
    ASSERT_TRUE(PressCaption(dlg, "&Advanced"));
    EXPECT_EQ(SizeOf(dlg), full);
    // Leaving the expanded layout empties the typed values.
    Type(dlg, D::IDC_TRANSLATE_X, "3");
    ASSERT_TRUE(PressCaption(dlg, "&Advanced"));
    EXPECT_EQ(SizeOf(dlg), compact);
    EXPECT_EQ(Read(dlg, D::IDC_TRANSLATE_X), "");
}

TEST_F(CadPcsSetupTest, AcceptCompletesSlot404AndRecordsTheStep) {
    PcsTable[kCadPcsSlot].SetAllAxes();
    D* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    const int steps = StepCount();
    ASSERT_TRUE(PressCaption(dlg, "&ICS->CAD PCS"));
    EXPECT_TRUE(PcsRecord(kCadPcsSlot).IsComplete());
    ASSERT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastStep()->GetStepCode(), 979);
    // The window refreshes itself after accepting, with no UpdateStatus from the test, and ends in
    // the state of the complete case above.
    EXPECT_EQ(Read(dlg, D::IDC_ORIGIN_Y), "******");
    EXPECT_FALSE(CaptionEnabled(dlg, "Clear Last"));
    EXPECT_TRUE(CaptionEnabled(dlg, "&Advanced"));
}

// What "Clear Last" puts back of slot 404 by the kind of the removed step.
TEST_F(CadPcsSetupTest, ClearLastPutsBackWhatTheRemovedStepChangedOfSlot404) {
    // Differs from the slot on purpose: the copy has origin {5, 0, 0} and one flag set, the slot
    // {0, 7, 0} and none, so each check shows which of them remains.
    view_tp stored;
    stored.Reset();
    stored.origin[0] = 5;
    stored.established[0] = 1;
    constexpr int kProgramStep = -1;
    // Restoring takes both the right sort of step and a copy in it. A translate without its copy
    // leaves the slot alone, step code 101 counts only with the origin key 147, and a point is
    // ignored although it carries a copy.
    struct Case {
        const char* what;
        int kind;
        int stepCode;
        bool keepsCopy, hasOriginKey, restored;
    } cases[] = {
        {"translate", 148, 0, true, false, true},
        {"translate without its copy", 148, 0, false, false, false},
        {"alignment", 2568, 0, true, false, true},
        {"picked origin", kProgramStep, 146, true, false, true},
        {"PCS rotate step", kProgramStep, 102, true, false, true},
        {"CAD origin translate", kProgramStep, 101, true, true, true},
        {"plain translate step", kProgramStep, 101, true, false, false},
        {"a point", 1, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view_tp& cad = PcsTable[kCadPcsSlot];
        cad.Reset();
        cad.origin[1] = 7;
        auto* step = new ent_tp;
        // The value -1 only marks rows for a program step and is replaced by the real kind here;
        // the step code matters for those rows.
        step->kind = std::int16_t(c.kind == kProgramStep ? kKindStep : c.kind);
        step->block.step.stepCode = std::int16_t(c.stepCode);
        step->AssignUniqueId(m_frame->Document().runStatus.Active());
        step->CreateDataArray();
        // Each step gets a heap copy of its own, so the local record stays available for the next
        // case.
        if (c.keepsCopy) step->attributes->AddRecord(new view_tp(stored));
        if (c.hasOriginKey) step->attributes->SetAttribXYZ(147, 1, 0, 0);
        m_frame->AddFeature(step);
        const int steps = StepCount();
        m_frame->Construct().OnUndo(CCadPart::kUndoClearLast);
        EXPECT_EQ(StepCount(), steps - 1);
        ExpectNear(Row(cad.origin), c.restored ? Vec{5, 0, 0} : Vec{0, 7, 0});
        EXPECT_EQ(cad.established[0], c.restored ? 1 : 0);
    }

    // A removed rotate step turns slot 404 back by its angle about the same axis.
    view_tp& cad = PcsTable[kCadPcsSlot];
    cad.Reset();
    // The tilt of 0.4 about X takes the slot's Z off the machine's Z, so turning back about the
    // wrong one of them would show in the axes.
    cad.RotateFrom(kCadPcsSlot, 0, 0.4);
    const view_tp tilted = cad;
    cad.RotateFrom(kCadPcsSlot, 2, 1.1);
    // The slot was turned directly, so this step is made by hand to describe that turn: axis 2,
    // angle 1.1. Undoing it has to lead back to the tilted axes.
    ent_tp* rotation = m_frame->Cad().NewCadSetupStep(102);
    rotation->attributes->SetAttribXYZ(102, 2, 1.1, 0);
    m_frame->AddFeature(rotation);
    m_frame->Construct().OnUndo(CCadPart::kUndoClearLast);
    for (int axis = 0; axis < 3; ++axis) ExpectNear(Row(cad.axes[axis]), Row(tilted.axes[axis]));
}
