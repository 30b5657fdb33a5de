// Rotate, Translate, ICS to PCS, the joystick's PCS and the component list on the main window, with their
// dialogs driven as an operator drives them: text typed into the edits, keys pressed, buttons pressed; and
// the replay of recorded values.
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/coordsys/fitdialog.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcscomponentnamedlg.h"
#include "ornvik/coordsys/pcsvectordlg.h"
#include "ornvik/coordsys/pcstranslatedlg.h"
#include "ornvik/coordsys/rotatepcsdlg.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
constexpr double kPi = std::numbers::pi;
// Indexed by axis, 0 to 2. The rotate and the translate dialog share these edit ids, so one table
// serves both.
constexpr int kEdits[3] = {CInlineMathDlg::IDC_EDIT_X, CInlineMathDlg::IDC_EDIT_Y, CInlineMathDlg::IDC_EDIT_Z};

// Drives the dialogs of the derived systems through m_dialog, which runs while a dialog is open
// and sees its real controls. Results are read from PcsTable and from the last recorded step.
// Messages outside m_dialog are answered OK and kept in m_texts. SetUp adds one circle, so the
// program has a last feature in each test.
class PcsDerivedTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->m_nLastCommand = 0;
        AddCircle();
    }
    void AddCircle() {
        CircleParams p;
        Set3(p.normal, 0, 0, 1);
        // This radius is the size that the translate dialog later offers as the last feature's,
        // 0.5.
        p.radius = 0.5;
        p.sizeMode = '2';
        p.plane = '2';
        m_frame->AddFeature(NewCircleFeature(m_frame->Document(), p));
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    ent_tp* LastStep() { return static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail()); }
    static CString Text(CWnd* dlg, int id) {
        CString text;
        dlg->GetDlgItemText(id, text);
        return text;
    }
    // Types the texts into the X, Y and Z edits in turn (nullptr leaves one alone) and presses OK.
    void Type(std::vector<const char*> texts) {
        m_dialog = [texts](CModalRequest& r) -> INT_PTR {
            for (size_t i = 0; i < texts.size(); ++i)
                if (texts[i]) r.window->SetDlgItemText(kEdits[i], texts[i]);
            PressButton(r.window, IDOK);
            return IDOK;
        };
    }
    static bool Near(const double* a, double x, double y, double z) {
        return std::fabs(a[0] - x) < 1e-12 && std::fabs(a[1] - y) < 1e-12 && std::fabs(a[2] - z) < 1e-12;
    }

    std::vector<CString> m_texts;
    std::function<INT_PTR(CModalRequest&)> m_dialog;
    CModalResponderScope m_answer{[this](CModalRequest& r) -> INT_PTR {
        // A message raised from inside a driven dialog does not come back to m_dialog but is
        // logged below, so a test can look for it while its dialog is still open.
        if (m_dialog && r.kind == ModalKind::Dialog) return m_dialog(r);
        m_texts.push_back(r.text);
        return IDOK;
    }};
};
}  // namespace

TEST_F(PcsDerivedTest, RotatingTheMachineSystemNinetyDegreesAboutZ) {
    Type({nullptr, nullptr, "90"});
    Command(ID_PCS_ROTATE);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_EQ(CurrentPcsSlot, kFirstNewPcsSlot);
    // A quarter turn about Z carries X from (1, 0, 0) to (0, 1, 0).
    EXPECT_TRUE(Near(r.axes[0], 0, 1, 0));
    // The machine system is complete, and so is a system turned from it: it gets its number at
    // once, without Orient, Align or Origin.
    EXPECT_TRUE(r.IsComplete());
    EXPECT_EQ(r.number, 1);
    // The step stores the angles in radians, one per axis: 90 degrees is about 1.5708 in the third
    // place.
    EXPECT_TRUE(Near(LastStep()->location, 0, 0, kPi / 2));
    EXPECT_EQ(LastStep()->GetStepText(), "PCS 1 Established");
}

TEST_F(PcsDerivedTest, AYAngleIsStoredNegatedAndShownAsTyped) {
    Type({nullptr, "30"});
    Command(ID_PCS_ROTATE);
    ent_tp* step = LastStep();
    // 30 degrees is about 0.5236 in radians, stored as -0.5236 for Y only; the Z angle in the test
    // above keeps its sign. ShowStep has to turn it back, or reopening a step would show -30.
    EXPECT_TRUE(Near(step->location, 0, -30 * kPi / 180, 0));
    CRotatePcsDlg dlg(m_frame);
    dlg.ShowStep(*step);
    CString shown[3];
    m_dialog = [&](CModalRequest& r) -> INT_PTR {
        for (int i = 0; i < 3; ++i) shown[i] = Text(r.window, kEdits[i]);
        return IDCANCEL;
    };
    dlg.DoModal();
    // An angle of zero is shown as an empty edit, not as "0.00000000".
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1], "30.00000000");
    EXPECT_EQ(shown[2], "");
}

TEST_F(PcsDerivedTest, TheRotateDialogKeepsOneAngleAndChecksTheCharacters) {
    CString afterX[3], note, noteAfterOk;
    bool stillOpen = false;
    m_dialog = [&](CModalRequest& r) -> INT_PTR {
        note = Text(r.window, CDialogDefault::IDC_NOTE);
        r.window->SetDlgItemText(kEdits[1], "5");
        r.window->SetDlgItemText(kEdits[2], "7");
        // X is typed last on purpose. Typing into one edit empties the other two, so of 5, 7 and
        // 1a only the last may remain.
        r.window->SetDlgItemText(kEdits[0], "1a");
        for (int i = 0; i < 3; ++i) afterX[i] = Text(r.window, kEdits[i]);
        PressButton(r.window, IDOK);
        // Read right after OK is pressed, before the responder returns and ends the dialog. A
        // refused entry must leave the window there and visible, with the note changed to the
        // error.
        stillOpen = r.window->GetSafeHwnd() && r.window->GetSafeHwnd()->isVisible();
        noteAfterOk = Text(r.window, CDialogDefault::IDC_NOTE);
        return IDCANCEL;
    };
    const std::int16_t highest = HighestPcsSlot;
    Command(ID_PCS_ROTATE);
    EXPECT_EQ(note, "Note:  You can rotate about \none axis at a time");
    EXPECT_EQ(afterX[0], "1a");
    EXPECT_EQ(afterX[1], "");
    EXPECT_EQ(afterX[2], "");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(noteAfterOk, "You have an invalid entry.\nPlease re-enter your value.");
    EXPECT_EQ(HighestPcsSlot, highest);
}

TEST_F(PcsDerivedTest, UpAndDownMoveBetweenTheAngles) {
    std::vector<int> focused;
    m_dialog = [&](CModalRequest& r) -> INT_PTR {
        QWidget* w = r.window->GetSafeHwnd();
        // Lets the window be shown and take the focus without appearing on the screen. The focus
        // can only be followed in an active window, hence the two activations below.
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        r.window->GetDlgItem(kEdits[0])->GetSafeHwnd()->setFocus();
        // Gives the index of the edit that has the focus, or -1 when it is none of the three.
        auto focus = [&] {
            for (int i = 0; i < 3; ++i)
                if (QApplication::focusWidget() == r.window->GetDlgItem(kEdits[i])->GetSafeHwnd()) return i;
            return -1;
        };
        // Starting in X, the list wraps at both ends: Up goes to Z, Up to Y, Down to Z, Down to X,
        // Down to Y, which gives 2, 1, 2, 0, 1.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            focused.push_back(focus());
        }
        return IDCANCEL;
    };
    Command(ID_PCS_ROTATE);
    EXPECT_EQ(focused, (std::vector<int>{2, 1, 2, 0, 1}));
}

TEST_F(PcsDerivedTest, NoAngleCancelsWithoutASlot) {
    // A typed 0 counts as no angle, just like the empty edits. The operation ends before a slot is
    // taken.
    Type({"0", "", ""});
    const std::int16_t highest = HighestPcsSlot;
    const int steps = m_frame->Document().GetProgramObject(1)->steps->GetCount();
    Command(ID_PCS_ROTATE);
    EXPECT_EQ(m_texts, std::vector<CString>{"No Rotation Value was entered. \nThis operation is cancelled."});
    EXPECT_EQ(HighestPcsSlot, highest);
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), steps);
}

TEST_F(PcsDerivedTest, TranslationAlongTheCurrentAxes) {
    const double quarter[3] = {0, 0, kPi / 2};
    // Called without a dialog, so the value is in radians. It turns the current X onto the
    // machine's Y, which makes a move along the one differ from a move along the other.
    m_frame->CoordSys().ApplyPcsRotateTranslate(quarter, ID_PCS_ROTATE);
    ASSERT_TRUE(Near(PcsTable[CurrentPcsSlot].axes[0], 0, 1, 0));
    const double origin[3] = {PcsTable[CurrentPcsSlot].origin[0], PcsTable[CurrentPcsSlot].origin[1],
                              PcsTable[CurrentPcsSlot].origin[2]};
    Type({"1", "", ""});
    Command(ID_PCS_TRANSLATE);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    // The 1 typed for X moves the origin by 1 in machine Y. The step keeps the typed (1, 0, 0), in
    // the axes current at the time, not the machine displacement.
    EXPECT_TRUE(Near(r.origin, origin[0], origin[1] + 1, origin[2]));
    EXPECT_EQ(r.number, 2);
    EXPECT_TRUE(Near(LastStep()->location, 1, 0, 0));
    EXPECT_EQ(LastStep()->GetStepText(), "PCS 2 Established");
}

TEST_F(PcsDerivedTest, TranslateValuesReadUnitSuffixes) {
    struct Case {
        const char* text;
        bool metric;
        double inches;
    };
    // A suffix wins over the unit mode: 25.4mm is 1 inch in inch mode, and 1" is 1 inch in metric
    // mode. Without one the mode decides, so a metric 1 is 1 / 25.4, about 0.0394 inches.
    for (const Case& c : {Case{"25.4mm", false, 1.0}, Case{"1\"", true, 1.0}, Case{"1", false, 1.0},
                          Case{"1", true, 1 / 25.4}}) {
        SCOPED_TRACE(c.text);
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        double v[3] = {};
        // -1 cannot pass the check for 0 below, so the test also fails if the responder never ran.
        int code = 0, directions = 0, result = -1;
        CString units;
        m_dialog = [&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CPcsTranslateDlg*>(r.window);
            units = Text(dlg, CDialogDefault::IDC_NOTE2);
            dlg->SetDlgItemText(kEdits[0], c.text);
            // Moves the text from the edits into the dialog's own values, which GetValues then
            // reads; OK is not pressed here, so it has to be done by hand.
            dlg->UpdateData(TRUE);
            result = dlg->GetValues(v[0], v[1], v[2], code, directions);
            return IDCANCEL;
        };
        CPcsTranslateDlg dlg(m_frame);
        dlg.DoModal();
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(v[0], c.inches, 1e-12);
        EXPECT_EQ(units, c.metric ? "You are currently in metric units." : "You are in inch units.");
    }
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
}

TEST_F(PcsDerivedTest, TranslateWithNothingTypedRecordsNothing) {
    Type({"", "", ""});
    const std::int16_t highest = HighestPcsSlot;
    Command(ID_PCS_TRANSLATE);
    EXPECT_TRUE(m_texts.empty());
    EXPECT_EQ(HighestPcsSlot, highest);
    // An abandoned translation must not use up a number either, or the next system would start at
    // 2.
    EXPECT_EQ(PcsNumberCounter, 0);
}

TEST_F(PcsDerivedTest, TheLastFeaturesSizeGoesAlongTheChosenDirection) {
    m_dialog = [&](CModalRequest& r) -> INT_PTR {
        EXPECT_FALSE(r.window->GetDlgItem(CPcsTranslateDlg::IDC_PLUS_X)->IsWindowEnabled());
        // This only moves the radio mark. The click sent next is what runs the dialog's handler
        // and enables the direction buttons.
        r.window->CheckRadioButton(CPcsTranslateDlg::IDC_ENTER_VALUES, CPcsTranslateDlg::IDC_USE_LAST_FEATURE,
                                   CPcsTranslateDlg::IDC_USE_LAST_FEATURE);
        PressButton(r.window, CPcsTranslateDlg::IDC_USE_LAST_FEATURE);
        // A circle in XY: X and Y only.
        EXPECT_TRUE(r.window->GetDlgItem(CPcsTranslateDlg::IDC_PLUS_X)->IsWindowEnabled());
        EXPECT_FALSE(r.window->GetDlgItem(CPcsTranslateDlg::IDC_MINUS_Z)->IsWindowEnabled());
        r.window->SetDlgItemText(kEdits[1], "");
        r.window->SetDlgItemText(kEdits[2], "");
        PressButton(r.window, CPcsTranslateDlg::IDC_PLUS_X + 1);  // -X
        // The radius of the circle from SetUp with the sign of the chosen direction, in X only.
        EXPECT_EQ(Text(r.window, kEdits[0]), "-0.50000000");
        PressButton(r.window, IDOK);
        return IDOK;
    };
    Command(ID_PCS_TRANSLATE);
    ent_tp* step = LastStep();
    EXPECT_EQ(step->block.step.stepCode, 105);
    EXPECT_TRUE(Near(step->location, -0.5, 0, 0));
    EXPECT_EQ(step->block.step.gdtInt[0], 0x200);
}

TEST_F(PcsDerivedTest, IcsToPcsNumbersTheMachineSystemOnce) {
    ASSERT_TRUE(m_frame->CoordSys().m_pcsCommands.IsEnabled(ID_PCS_ICS_TO_PCS));
    Command(ID_PCS_ICS_TO_PCS);
    ASSERT_EQ(CurrentPcsSlot, kFirstNewPcsSlot);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.primary, 2);
    EXPECT_EQ(r.secondary, 1);
    EXPECT_TRUE(r.IsComplete());
    EXPECT_EQ(LastStep()->GetStepText(), "PCS 1 Established");
    const int steps = m_frame->Document().GetProgramObject(1)->steps->GetCount();
    // Cleared so that the second call is not stopped as a mere repeat. It goes past the menu as
    // well, so what keeps the slot and the steps unchanged is the command's own check.
    m_frame->m_nLastCommand = 0;
    m_frame->CoordSys().m_pcsCommands.OnIcsToPcs();
    EXPECT_EQ(HighestPcsSlot, kFirstNewPcsSlot);
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), steps);
}

TEST_F(PcsDerivedTest, ARecordedRotationReplaysAboutItsAxis) {
    const double values[3] = {0, 0.1, 0};
    m_frame->CoordSys().ApplyPcsRotateTranslate(values, ID_PCS_ROTATE);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_TRUE(Near(r.axes[1], 0, 1, 0));
    // About 0.0998 in size. The absolute value accepts either sense of rotation; the Y axis above
    // must stay fixed.
    EXPECT_NEAR(std::fabs(r.axes[0][2]), std::sin(0.1), 1e-12);
    EXPECT_NEAR(r.axes[0][0], std::cos(0.1), 1e-12);
    // A recorded value is taken as it stands: 0.1 stays 0.1, without the change of sign that a Y
    // angle gets when it is typed.
    EXPECT_TRUE(Near(LastStep()->location, 0, 0.1, 0));
    EXPECT_EQ(LastStep()->block.step.stepCode, 102);
}

TEST_F(PcsDerivedTest, JoystickVectoringShowsTheAxesOfTheTypedNumber) {
    // Two records carry number 2: the lower slot is shown and sent.
    const double turned[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    const double other[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    // The records are written directly, without a command, so the highest slot and the number
    // counter have to be raised by hand below to cover them.
    std::memcpy(PcsTable[10].axes, turned, sizeof turned);
    std::memcpy(PcsTable[11].axes, other, sizeof other);
    PcsTable[10].number = PcsTable[11].number = 2;
    HighestPcsSlot = 11;
    PcsNumberCounter = 2;
    // The current record is the higher of the two, so the preset 2 comes from slot 11 while the
    // axes shown must be those of slot 10.
    CurrentPcsSlot = 11;
    displayPrecision = 3;
    CString caption, preset, range, refused;
    std::vector<CString> rows;
    auto row = [&](CWnd* dlg, int r) {
        CString text;
        for (int c = 0; c < 3; ++c) text += Text(dlg, CPcsVectorDlg::IDC_FIRST_VALUE + 3 * r + c) + " ";
        return text;
    };
    m_dialog = [&](CModalRequest& r) -> INT_PTR {
        r.window->GetWindowText(caption);
        preset = Text(r.window, CPcsVectorDlg::IDC_NUMBER);
        range = Text(r.window, CPcsVectorDlg::IDC_RANGE);
        rows.push_back(row(r.window, 0));
        // 0 stands for the machine system and shows its X axis, (1, 0, 0). The 1 typed next is
        // within the range but unused, and the row stays as it is.
        r.window->SetDlgItemText(CPcsVectorDlg::IDC_NUMBER, "0");
        rows.push_back(row(r.window, 0));
        r.window->SetDlgItemText(CPcsVectorDlg::IDC_NUMBER, "1");  // no record carries it
        rows.push_back(row(r.window, 0));
        // Outside <0..2>, so OK must be answered by a message and leave the dialog open. The 2
        // typed after that is accepted in the same dialog.
        r.window->SetDlgItemText(CPcsVectorDlg::IDC_NUMBER, "3");
        PressButton(r.window, IDOK);
        refused = m_texts.empty() ? CString() : m_texts.back();
        r.window->SetDlgItemText(CPcsVectorDlg::IDC_NUMBER, "2");
        PressButton(r.window, IDOK);
        return IDOK;
    };
    ClearControlLog();
    Command(ID_JOYSTICK_PCS_VECTORING);
    EXPECT_EQ(caption, "Joystick PCS Vectoring");
    EXPECT_EQ(preset, "2");
    EXPECT_EQ(range, "<0..2>");
    EXPECT_EQ(rows, (std::vector<CString>{"0.000 1.000 0.000 ", "1.000 0.000 0.000 ", "1.000 0.000 0.000 "}));
    EXPECT_FALSE(refused.IsEmpty()) << "3 is above the highest number";
    // The nine numbers are the rows of slot 10 one after the other. Slot 11 would have started
    // with 0,0,1.
    EXPECT_EQ(ControlLog(), "table 12(0,1,0,-1,0,0,0,0,1)\n");
}

TEST_F(PcsDerivedTest, TheComponentListShowsOnlyNumberedFeatures) {
    Command(ID_PCS_ICS_TO_PCS);
    CObList* steps = m_frame->Document().GetProgramObject(1)->steps;
    int numbered = 0;
    for (POSITION pos = steps->GetHeadPosition(); pos;)
        if (static_cast<ent_tp*>(steps->GetNext(pos))->featureNumber >= 1) ++numbered;
    ASSERT_GE(numbered, 1);
    // Without a step that has no number, a list that shows everything would pass as well.
    ASSERT_LT(numbered, steps->GetCount()) << "the program's header has no number";
    int rows = -1;
    CString help;
    m_dialog = [&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CPcsComponentNameDlg*>(r.window);
        rows = dlg->GetList().GetItemCount();
        help = Text(dlg, CPcsComponentNameDlg::IDC_HELP_TEXT);
        return IDOK;
    };
    Command(ID_PCS_COMPONENT_BUILDER);
    EXPECT_EQ(rows, numbered);
    EXPECT_EQ(help, "Enter the Datum Reference Name. Use letter designation such as 'A', 'C', etc.");
}

TEST_F(PcsDerivedTest, TheAxisChoicesOfAPiercePoint) {
    struct Case {
        bool point;
        char plane;
        double d[3];
        bool metric;
        const char* captions[3];
        bool enabled[3];
    };
    // All rows use the point (1, 2, -3). Its Z of -3 reads "-3.000" for the feature in the third
    // row but exceeds the limit for a point. "( Parallel )" is only a caption and leaves its
    // button enabled. In the metric row 1 becomes 25.400 and 2 becomes 50.800.
    const Case cases[] = {
        {false, '2', {0, 0, 1}, false, {"&X = 1.000", "&Y = 2.000", "&Z = n/a"}, {true, true, false}},
        {false, 'A', {1, 0, 0}, false, {"&X = ( Parallel )", "&Y = 2.000", "&Z = n/a"}, {true, true, false}},
        {false, '5', {0, 1, 0}, false, {"&X = 1.000", "&Y = ( Parallel )", "&Z = -3.000"}, {true, true, true}},
        {true, 0, {0, 0, 1}, false, {"&X = 1.000", "&Y = 2.000", "&Z = EXCEEDS LIMIT"}, {true, true, false}},
        {true, 0, {0, 0, 1}, true, {"&X = 25.400", "&Y = 50.800", "&Z = EXCEEDS LIMIT"}, {true, true, false}},
    };
    displayPrecision = 3;
    const double p[3] = {1, 2, -3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions[0]);
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        CSelectAxisDlg dlg(m_frame);
        if (c.point)
            dlg.SetupForPoint(p, c.d, "Select which axis pierce point to report.", true);
        else {
            // SetupForFeature is not given the plane, so it has to be set in the system state
            // before the call.
            systemState.workingPlane = c.plane;
            dlg.SetupForFeature(p, c.d, true);
        }
        CString shown[3];
        bool enabled[3] = {};
        // A value other than 0, so that the 0 checked at the end shows that OK cleared it and not
        // that it was never set.
        systemState.approachDir1 = '4';
        m_dialog = [&](CModalRequest& r) -> INT_PTR {
            for (int axis = 0; axis < 3; ++axis) {
                CWnd* button = r.window->GetDlgItem(CSelectAxisDlg::IDC_AXIS_X + axis);
                button->GetWindowText(shown[axis]);
                enabled[axis] = button->IsWindowEnabled() != FALSE;
            }
            PressButton(r.window, IDOK);
            return IDOK;
        };
        dlg.DoModal();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(shown[axis], c.captions[axis]);
            EXPECT_EQ(enabled[axis], c.enabled[axis]) << axis;
        }
        EXPECT_EQ(systemState.approachDir1, 0) << "OK chooses no direction";
    }
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
}

TEST_F(PcsDerivedTest, TheFitChooserStartsOneConstruction) {
    struct Case {
        int button;
        char planeAfter;
    };
    for (const Case& c : {Case{CFitDialog::IDC_LINE, 0}, Case{CFitDialog::IDC_LINE + 1, '2'}}) {
        // Two settings are tested in two rounds: the first runs with tool tips off and a plane
        // that is cleared, the second with tool tips on and a plane that is kept.
        const bool tips = c.planeAfter != 0;
        systemState.machineFlags.SetBits(CMMflags::ToolTips, tips);
        systemState.workingPlane = '2';
        bool surfaceStayed = false, tipsActive = true;
        CString lineTip;
        m_dialog = [&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CFitDialog*>(r.window);
            if (!dlg) return IDCANCEL;
            // Surface does not start a construction: it disables its own button and the chooser
            // stays open. The button pressed at the end is the one that starts something.
            PressButton(dlg, CFitDialog::IDC_SURFACE);
            surfaceStayed = dlg->GetSafeHwnd()->isVisible() && !dlg->GetDlgItem(CFitDialog::IDC_SURFACE)->IsWindowEnabled();
            tipsActive = dlg->GetToolTips().IsActive() != FALSE;
            // The text must be there in both rounds, even while the tips are switched off.
            lineTip = dlg->GetToolTips().GetToolText(dlg->GetDlgItem(CFitDialog::IDC_LINE));
            PressButton(dlg, c.button);
            return IDOK;
        };
        TypeKey(m_frame->GetClientWidget(), Qt::Key_G);
        EXPECT_TRUE(surfaceStayed);
        EXPECT_EQ(tipsActive, tips);
        EXPECT_EQ(lineTip, "Fits a Line through the last ( x ) number of features.");
        EXPECT_EQ(systemState.workingPlane, c.planeAfter);
        // The construction started in this round would otherwise still be running when the next
        // round presses G.
        m_frame->Document().session.command = 0;
    }
}

TEST_F(PcsDerivedTest, CancellingTheFitChooserLeavesNoCommand) {
    // Any command other than 0 would do; it makes the 0 at the end a result of the cancel and not
    // the starting state.
    m_frame->Document().session.command = ID_PCS_ALIGN;
    m_dialog = [](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, IDCANCEL);
        return IDCANCEL;
    };
    TypeKey(m_frame->GetClientWidget(), Qt::Key_G);
    EXPECT_EQ(m_frame->Document().session.command, 0);
}
