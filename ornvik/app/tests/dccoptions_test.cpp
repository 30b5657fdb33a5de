// The DCC options as the operator edits them and the motor bar as it follows the table control, against
// the fake controls.
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/dccoptionsdlg.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "fakecontrols.h"
#include "operator.h"
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
// Counts the paints of one widget.
class CPaintCounter : public QObject {
public:
    // The filter is installed here and removed in the destructor, so the counter must be destroyed
    // before the widget it watches.
    explicit CPaintCounter(QWidget* w) : m_widget(w) { w->installEventFilter(this); }
    ~CPaintCounter() override { m_widget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false lets the event go on to the widget, so counting does not suppress the
        // painting it measures.
        return false;
    }
    int paints = 0;

private:
    QWidget* m_widget;
};
}  // namespace

// Each test starts from a running application. The tests assign backOff directly, so the value
// found after Start is kept and put back at the end.
class DccOptionsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_savedBackOff = backOff;
    }
    void TearDown() override {
        backOff = m_savedBackOff;
        if (m_frame) m_frame->Document().runStatus.Clear();
        if (m_frame->Document().pendingPath) {
            m_frame->Document().pendingPath->DeleteAll();
            delete m_frame->Document().pendingPath;
            m_frame->Document().pendingPath = nullptr;
        }
        AppTest::TearDown();
    }
    // Opens the dialog by its command and lets the operator act on it; false when it did not open.
    bool Options(const std::function<void(CWnd*)>& act) {
        // The responder is installed before the command is sent, because SendMessage returns only
        // after the command has been handled. By then act has run on the open dialog and opened is
        // final. A modal request from another window is cancelled without setting opened, so a
        // wrong dialog makes the caller's ASSERT_TRUE fail.
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& request) {
            if (request.kind != ModalKind::Dialog || !dynamic_cast<CDccOptionsDlg*>(request.window)) return INT_PTR(IDCANCEL);
            opened = true;
            act(request.window);
            return INT_PTR(IDCANCEL);
        });
        m_frame->SendMessage(WM_COMMAND, ID_DCC_OPTIONS, 0);
        return opened;
    }
    CComboBox* BackOffList() const {
        return static_cast<CComboBox*>(m_frame->m_MotorBar.GetDlgItem(CMotorStatusBar::IDC_BACKOFF));
    }
    // Index 0 is the bracketed custom entry; the fixed back-offs are at 1 to 6.
    CString Entry(int i) const {
        CString text;
        BackOffList()->GetLBText(i, text);
        return text;
    }
    // Counts only the attribute records, since the path may hold other kinds, which the cast turns
    // into null. With no pending path the count is 0.
    int Attributes() const {
        int count = 0;
        if (CPmacArray* path = m_frame->Document().pendingPath)
            for (int i = 0; i < path->GetSize(); ++i)
                if (dynamic_cast<CPmacAttrib*>(path->GetAt(i))) ++count;
        return count;
    }

    double m_savedBackOff = 0.2;
};

// The fixed entries are, in inches, 0.05, 0.1, 0.15, 0.2, 0.25 and 0.02. The match has a
// tolerance: 0.15000001 still selects entry 3. A value that matches none, such as 0.12, goes to
// entry 0. That case must stay last, because the checks after the loop read the custom entry it
// leaves behind.
TEST_F(DccOptionsTest, TheBackOffListSelectsItsEntryOrShowsTheValueInBrackets) {
    const struct {
        double value;
        int entry;
    } cases[] = {{0.15, 3}, {0.05, 1}, {0.25, 5}, {0.02, 6}, {0.15000001, 3}, {0.12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        backOff = c.value;
        m_frame->m_MotorBar.FillBackOffList();
        m_frame->m_MotorBar.SelectBackOff(backOff);
        EXPECT_EQ(BackOffList()->GetCurSel(), c.entry);
    }
    EXPECT_EQ(Entry(0), "<0.120>");
    EXPECT_DOUBLE_EQ(m_frame->m_MotorBar.GetCustomBackOff(), 0.12);

    // Metric changes only the texts, by a factor of 25.4: entry 1 is 0.05 * 25.4 = 1.270 and entry
    // 6 is 0.02 * 25.4 = 0.508. The list must be refilled for the new unit to show.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    m_frame->m_MotorBar.FillBackOffList();
    const char* metric[] = {"1.270", "2.540", "3.810", "5.080", "6.350", "0.508"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Entry(i), metric[i - 1]) << i;
}

// Back-off and traverse speed share table 22 and the sign tells them apart: a back-off of 0.1 goes
// out as -0.1, while a speed of 5 goes out as 5.
TEST_F(DccOptionsTest, ChoosingABackOffSendsItAsANegativeTraverseSpeedAndSavesIt) {
    backOff = 0.12;
    m_frame->m_MotorBar.FillBackOffList();
    m_frame->m_MotorBar.SelectBackOff(backOff);
    // The log is emptied after the setup, because the check below compares the whole log and so
    // also proves that the choice sends nothing else.
    ClearControlLog();
    BackOffList()->SetCurSel(2);
    m_frame->m_MotorBar.OnBackOffChosen();
    EXPECT_DOUBLE_EQ(backOff, 0.1);
    EXPECT_EQ(ControlLog(), "table 22(-0.1)\n");
    EXPECT_EQ(ProfileText("DCC Settings", "Back Off"), "0.10000000");
    BackOffList()->SetCurSel(0);
    m_frame->m_MotorBar.OnBackOffChosen();
    EXPECT_DOUBLE_EQ(backOff, 0.12) << "entry 0 keeps the custom value";
}

// The button's caption names the value the next press will set. From 0.2 it offers 0.020, and that
// press stores 0.2 under "Nor Back Off". The dialog opened next then offers 0.200 and the press
// brings it back.
TEST_F(DccOptionsTest, BackOffPressedTwiceReturnsToTheNormalBackOffOfTheFirstPress) {
    backOff = 0.2;
    CString caption;
    ASSERT_TRUE(Options([&](CWnd* dlg) {
        // The caption is read before the press, both to check the offered value and because
        // PressCaption finds the button by that text.
        caption = Read(dlg, CDccOptionsDlg::IDC_SWITCH_BACKOFF);
        EXPECT_TRUE(PressCaption(dlg, caption.c_str()));
    }));
    EXPECT_EQ(caption, "0.020 - &Backoff");
    EXPECT_DOUBLE_EQ(backOff, 0.02);
    EXPECT_EQ(ProfileText("DCC Settings", "Nor Back Off"), "0.20000000");
    EXPECT_EQ(ProfileText("DCC Settings", "Back Off"), "0.02000000");
    EXPECT_EQ(BackOffList()->GetCurSel(), 6);

    ClearControlLog();
    ASSERT_TRUE(Options([&](CWnd* dlg) {
        caption = Read(dlg, CDccOptionsDlg::IDC_SWITCH_BACKOFF);
        EXPECT_TRUE(PressCaption(dlg, caption.c_str()));
    }));
    EXPECT_EQ(caption, "0.200 - &Backoff");
    EXPECT_DOUBLE_EQ(backOff, 0.2);
    EXPECT_NE(ControlLog().Find("table 22(-0.2)\n"), -1) << ControlLog();
}

// OK has two outcomes. Without a run it appends an attribute record to the pending path; during a
// run it leaves the path alone and sends the values to the control.
TEST_F(DccOptionsTest, OkWhileTeachingAddsOneAttributeRecordAndDuringARunSendsTheSpeeds) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    ASSERT_TRUE(Options([&](CWnd* dlg) {
        // The dialog shows millimetres while the variables and the profile stay in inches: the
        // speed of 10 reads 254. Typing 127 therefore stores 127 / 25.4 = 5, and 2.54 stores 0.1.
        EXPECT_DOUBLE_EQ(std::atof(Read(dlg, CDccOptionsDlg::IDC_TRAVERSE).c_str()), 254.0) << "in millimetres";
        Type(dlg, CDccOptionsDlg::IDC_TRAVERSE, "127");
        Type(dlg, CDccOptionsDlg::IDC_STANDOFF, "2.54");
        EXPECT_TRUE(PressCaption(dlg, "OK"));
    }));
    EXPECT_DOUBLE_EQ(traverseSpeed, 5.0);
    EXPECT_NEAR(standOff, 0.1, 1e-12);
    EXPECT_EQ(ProfileText("DCC Settings", "Traverse Speed"), "5.00000000");
    EXPECT_EQ(ProfileText("DCC Settings", "StandOff"), "0.10000000");
    EXPECT_EQ(Attributes(), 1);
    if (CPmacArray* path = m_frame->Document().pendingPath) {
        // The new record is expected at the end of the path, carrying the speed in inches, not the
        // 127 that was typed.
        auto* attrib = dynamic_cast<CPmacAttrib*>(path->GetAt(path->GetSize() - 1));
        ASSERT_NE(attrib, nullptr);
        EXPECT_DOUBLE_EQ(attrib->traverseSpeed, 5.0);
    }

    // From here the document counts as running, which switches OK to its second outcome. TearDown
    // clears the status again.
    m_frame->Document().runStatus.Start(1);
    ClearControlLog();
    ASSERT_TRUE(Options([&](CWnd* dlg) { EXPECT_TRUE(PressCaption(dlg, "OK")); }));
    EXPECT_EQ(Attributes(), 1) << "a run's path stays as it is";
    const CString sent = ControlLog();
    EXPECT_NE(sent.Find("table 22(5)\n"), -1) << sent;
    EXPECT_NE(sent.Find("table 20(0.2)\n"), -1) << sent;
}

// A negative number, a text that is no number and zero each bring up exactly one message box. The
// speed then keeps its value of 10, no record is added and table 22 is not written.
TEST_F(DccOptionsTest, BadOrNegativeSpeedsAreRefusedAndNothingChanges) {
    for (const char* typed : {"-5", "fast", "0"}) {
        SCOPED_TRACE(typed);
        int boxes = 0;
        // One responder serves two levels: the message box is raised while PressCaption is still
        // running inside the answer to the dialog, so its kind is tested first.
        CModalResponderScope answer([&](CModalRequest& request) {
            if (request.kind == ModalKind::MessageBox) {
                ++boxes;
                return INT_PTR(IDOK);
            }
            Type(request.window, CDccOptionsDlg::IDC_TRAVERSE, typed);
            EXPECT_TRUE(PressCaption(request.window, "OK"));
            return INT_PTR(IDCANCEL);
        });
        ClearControlLog();
        m_frame->SendMessage(WM_COMMAND, ID_DCC_OPTIONS, 0);
        EXPECT_EQ(boxes, 1);
        EXPECT_DOUBLE_EQ(traverseSpeed, 10.0);
        EXPECT_EQ(Attributes(), 0);
        EXPECT_EQ(ControlLog().Find("table 22("), -1) << ControlLog();
    }
}

// The interface type is set before the dialog opens. The value typed into the hidden field must be
// ignored by OK, which is checked in the variable, the profile and the control log.
TEST_F(DccOptionsTest, InterfaceFourHasNoBackOffAndOkLeavesItAlone) {
    SetTableValue(kTableInterfaceType, 4);
    backOff = 0.15;
    ASSERT_TRUE(Options([&](CWnd* dlg) {
        EXPECT_FALSE(dlg->GetDlgItem(CDccOptionsDlg::IDC_BACKOFF)->IsWindowVisible());
        EXPECT_FALSE(PressCaption(dlg, "0.020 - &Backoff"));
        Type(dlg, CDccOptionsDlg::IDC_BACKOFF, "0.3");
        // Clearing just before OK limits the log to what OK sends. The search is for a negative
        // value in table 22, so a positive traverse speed there would not fail the test.
        ClearControlLog();
        EXPECT_TRUE(PressCaption(dlg, "OK"));
    }));
    EXPECT_DOUBLE_EQ(backOff, 0.15);
    EXPECT_EQ(ProfileText("DCC Settings", "Back Off"), "<missing>");
    EXPECT_EQ(ControlLog().Find("table 22(-"), -1) << ControlLog();
}

TEST_F(DccOptionsTest, TheMotorBarFollowsMotorsModeSpeedAndHoming) {
    CMotorStatusBar& bar = m_frame->m_MotorBar;
    // IsWindowVisible is false for a child of a hidden bar, so the bar has to be shown before the
    // home button can be checked.
    m_frame->ShowControlBar(&bar, TRUE, FALSE);
    AfxPumpUntilIdle();
    m_frame->UpdateMachinePosition(0, 0, 0, 0);
    EXPECT_FALSE(bar.ShowsMotorsOn());
    EXPECT_EQ(bar.GetModePicture(), CMotorStatusBar::kModeOff);
    EXPECT_TRUE(bar.GetDlgItem(CMotorStatusBar::IDC_HOME)->IsWindowVisible());

    // Mode changes show at once, before the next position report.
    m_frame->SendMessage(WM_COMMAND, ID_TOGGLE_MOTORS, 0);
    EXPECT_TRUE(bar.ShowsMotorsOn());
    EXPECT_EQ(bar.GetModePicture(), CMotorStatusBar::kModeJoystick);
    m_frame->Machine().ActivateModeDCC(0);
    EXPECT_EQ(bar.GetModePicture(), CMotorStatusBar::kModeDcc);
    m_frame->Machine().ActivateModeJOY(0);
    EXPECT_EQ(bar.GetModePicture(), CMotorStatusBar::kModeJoystick);
    m_frame->Machine().ActivateModeDCC(0);

    // The codes 100 to 102 have their own texts; 7 stands for a code without one, which shows
    // plain "Speed".
    const struct {
        LONG code;
        const char* text;
    } speeds[] = {{100, "Normal"}, {101, "Slow"}, {102, "X-Slow"}, {7, "Speed"}};
    for (const auto& s : speeds) {
        SetTableValue(29, s.code);
        // The text is given four position reports to follow the table, unlike the mode picture,
        // which is checked right after the change.
        for (int n = 0; n < 4; ++n) m_frame->UpdateMachinePosition(0, 0, 0, 0);
        EXPECT_EQ(Read(&bar, CMotorStatusBar::IDC_SPEED), s.text);
    }
    m_frame->Machine().m_bSingleStep = TRUE;
    for (int n = 0; n < 4; ++n) m_frame->UpdateMachinePosition(0, 0, 0, 0);
    EXPECT_EQ(Read(&bar, CMotorStatusBar::IDC_SINGLE), "Enter");
    m_frame->Machine().m_bSingleStep = FALSE;

    // Table value 15 at 1 means homed, and a single report is enough to hide the home button.
    SetTableValue(15, 1);
    m_frame->UpdateMachinePosition(0, 0, 0, 0);
    EXPECT_FALSE(bar.GetDlgItem(CMotorStatusBar::IDC_HOME)->IsWindowVisible()) << "homed";
}

TEST_F(DccOptionsTest, APositionReportThatChangesNothingRepaintsNoMotorBarPicture) {
    CMotorStatusBar& bar = m_frame->m_MotorBar;
    m_frame->ShowControlBar(&bar, TRUE, FALSE);
    m_frame->SendMessage(WM_COMMAND, ID_TOGGLE_MOTORS, 0);
    m_frame->UpdateMachinePosition(0, 0, 0, 0);
    // Paints left over from showing the bar and switching the motors on are run off first;
    // otherwise the counters would include them.
    AfxPumpUntilIdle();
    CPaintCounter motors(bar.GetDlgItem(CMotorStatusBar::IDC_MOTORS)->GetSafeHwnd());
    CPaintCounter mode(bar.GetDlgItem(CMotorStatusBar::IDC_MODE)->GetSafeHwnd());
    for (int n = 0; n < 5; ++n) {
        // Qt merges pending repaints of a widget into one, so the queue is emptied after each
        // report and not once after the loop. The first report also changes the position, from 0,
        // 0, 0 to 1, 2, 3, and even that must not repaint the pictures.
        m_frame->UpdateMachinePosition(1, 2, 3, 0);
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(motors.paints, 0);
    EXPECT_EQ(mode.paints, 0);
    // A new mode is drawn, and the motors' picture only with the motors.
    m_frame->Machine().ActivateModeDCC(0);
    m_frame->UpdateMachinePosition(1, 2, 3, 0);
    AfxPumpUntilIdle();
    EXPECT_GT(mode.paints, 0);
    EXPECT_EQ(motors.paints, 0);
}
