// The rotary-axis (wobble) coordinate system and the clearance coordinate systems on the main window:
// their dialogs driven as an operator drives them through commands 40054 and 949, the turn of the read-out,
// the taught points and the targets, and the run's replay of the WCS steps.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <QListWidget>
#include "autorunfixture.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/coordsys/clearancecsdlg.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/wobblecsdlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/geometry/tests/turnedpcs.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "operator.h"

namespace {
using Dialog = std::function<INT_PTR(CWnd*)>;

QListWidget* ListOf(CWnd* dlg, int id) {
    CWnd* item = dlg->GetDlgItem(id);
    return item ? qobject_cast<QListWidget*>(item->GetSafeHwnd()) : nullptr;
}

std::vector<CString> Shown(CWnd* dlg, int id) {
    std::vector<CString> texts;
    if (QListWidget* list = ListOf(dlg, id))
        for (int n = 0; n < list->count(); ++n) texts.push_back(list->item(n)->text().toStdString());
    return texts;
}

// A click on the entry, as the operator makes it.
bool Pick(CWnd* dlg, int id, const char* text) {
    // The text has to match in full, so "Clearance CS #1" does not pick a row shown as "Clearance
    // CS #1 [Selected]". With no match the current row stays as it was and the result is false.
    QListWidget* list = ListOf(dlg, id);
    if (!list) return false;
    for (int n = 0; n < list->count(); ++n)
        if (list->item(n)->text() == QString::fromUtf8(text)) {
            list->setCurrentItem(list->item(n));
            return true;
        }
    return false;
}

bool DoubleClick(CWnd* dlg, int id, const char* text) {
    if (!Pick(dlg, id, text)) return false;
    QListWidget* list = ListOf(dlg, id);
    emit list->itemDoubleClicked(list->currentItem());
    return true;
}

// The caption is compared with its ampersand, as in "&Create". An unknown caption fails the test
// besides returning false, so a check that a button is disabled cannot pass merely because no such
// button exists.
bool Enabled(CWnd* dlg, const char* caption) {
    for (QAbstractButton* button : dlg->GetSafeHwnd()->findChildren<QAbstractButton*>())
        if (button->text() == QString::fromUtf8(caption)) return button->isEnabled();
    ADD_FAILURE() << "no button " << caption;
    return false;
}

bool Checked(CWnd* dlg, int id) { return dlg->IsDlgButtonChecked(id) == BST_CHECKED; }

// PCS 1 sits in slot 9, levelled on Z, and PCS 2 in slot 10, levelled on Y. Number, slot and axis
// row all differ, so a test can tell which of them the code used. Dialogs are answered by the
// modal responder from inside the call that opens them.
class WcsClearanceTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to ask
        // before it uses m_frame.
        if (HasFatalFailure()) return;
        m_frame->Document().runStatus.Clear();
        ResetPcsTable(false);
        TurnedPcs(9, 1, 2);
        TurnedPcs(10, 2, 1);
        PcsTable[3].number = 5;  // a scratch slot that happens to carry a number
        HighestPcsSlot = 11;     // slot 11 unnumbered
        CurrentPcsSlot = 9;
        systemState.machineFlags.SetWord(CMMflags::RotaryAxis);
        // The dialogs under test write to both sections. Values left by an earlier test could
        // otherwise satisfy the profile checks.
        AfxGetProfile().DeleteSection("WCS");
        AfxGetProfile().DeleteSection("Auto Features");
        if (Program().steps->IsEmpty()) AddTestPoint();
    }
    // The WCS, the PCS table and the system flags are globals that outlive the fixture. Without
    // this, the next test in the process could start with a live WCS or in metric units.
    void TearDown() override {
        RotaryWcs = wcs_tp();
        systemState.machineFlags.SetWord(0);
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        AutoRunFixture::TearDown();
    }
    // SendMessage returns after the handler has finished, so a modal dialog has been opened,
    // answered and closed before the test's next line.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    bool CommandEnabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, FALSE);
        return ui.m_bEnabled;
    }
    int Steps() { return Program().steps->GetCount(); }
    ent_tp* LastStep() { return static_cast<ent_tp*>(Program().steps->GetTail()); }
    // Looks for the number, not the position in the list: once #2 is deleted, Clearance(3) still
    // finds #3 and Clearance(2) is null.
    const view_tp* Clearance(int number) {
        return CDataArray::OrEmpty(Program().ClearanceRecords()).FindWorkingCs(number);
    }
    // Command 949 with the operator's actions; Close at the end.
    void Manage(const std::function<void(CWnd*)>& act) {
        // The actions are copied into the responder, which stays installed after the command
        // returns. A later dialog in the same test runs them again unless m_dialog is replaced.
        m_dialog = [act](CWnd* dlg) {
            act(dlg);
            PressCaption(dlg, "Close");
            return INT_PTR(IDCANCEL);
        };
        Command(ID_BUILD_CLEARANCE_CS);
    }
    // Selects PCS 1 and creates a clearance system from the offsets typed.
    static void CreateFromPcs1(CWnd* dlg, const char* x, const char* y, const char* z) {
        // The order matters: Create is disabled until a PCS has been selected. The offsets are
        // measured from PCS 1, not from the machine origin.
        EXPECT_TRUE(Pick(dlg, CClearanceCsDlg::IDC_PCS_LIST, "PCS 1"));
        EXPECT_TRUE(PressCaption(dlg, "&Select PCS"));
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_X, x);
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_Y, y);
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_Z, z);
        EXPECT_TRUE(PressCaption(dlg, "&Create"));
    }

    Dialog m_dialog;
    std::vector<CString> m_messages;
    // A dialog goes to m_dialog when one is set. Any other request is noted as "caption: text" and
    // answered with OK, so an empty m_messages shows that no box came up. The lambda uses the two
    // members above, which are declared first and so outlive the responder.
    CModalResponderScope m_answer{[this](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::Dialog && m_dialog) return m_dialog(r.window);
        m_messages.push_back(r.caption + ": " + r.text);
        return IDOK;
    }};
};

TEST_F(WcsClearanceTest, TheWcsDialogProposesTheLevelledAxisAndEstablishesTheWcs) {
    CString note;
    std::vector<int> proposed;
    m_dialog = [&](CWnd* dlg) {
        note = Read(dlg, CDialogDefault::IDC_NOTE);
        for (const char* number : {"2", "7", "0", "1"}) {
            // Since 2 has just set Y, the X read after 7 shows that an unknown number puts the
            // axis back to X and does not keep the previous choice.
            Type(dlg, CWobbleCsDlg::IDC_PCS_NUMBER, number);
            const int axis = Checked(dlg, CWobbleCsDlg::IDC_AXIS_X)   ? 0
                             : Checked(dlg, CWobbleCsDlg::IDC_AXIS_Y) ? 1
                             : Checked(dlg, CWobbleCsDlg::IDC_AXIS_Z) ? 2
                                                                       : -1;
            proposed.push_back(axis);
        }
        EXPECT_TRUE(PressCaption(dlg, "< Accept >"));
        return INT_PTR(IDOK);
    };
    const int before = Steps();
    Command(ID_WCS_SETUP);
    EXPECT_EQ(note, "Select the PCS that contains the Vectors to be used for the WCS.");
    // PCS 2 levelled on Y; no slot holds 7; 0 is the machine system; PCS 1 levelled on Z.
    EXPECT_EQ(proposed, (std::vector<int>{1, 0, 0, 2}));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(RotaryWcs.active, 1);
    EXPECT_EQ(RotaryWcs.sourceSlot, 9);
    EXPECT_EQ(RotaryWcs.axisRow, 2);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("WCS", "Rot. Axis", -1), 2);
    ASSERT_EQ(Steps(), before + 1);
    EXPECT_EQ(LastStep()->GetStepCode(), 452);
    // The step holds the PCS number 1, not the slot 9, and its reference holds the axis row. The
    // replay finds the slot again from that number.
    EXPECT_EQ(LastStep()->block.step.stepValue, 1);
    EXPECT_EQ(LastStep()->reference, 2);
    EXPECT_EQ(LastStep()->GetStepText(), "WCS Established");
}

TEST_F(WcsClearanceTest, TheWcsCommandRefusesWithoutACompletePcsAndWarnsBeforeReplacingOne) {
    CurrentPcsSlot = 0;
    int dialogs = 0;
    m_dialog = [&](CWnd*) {
        ++dialogs;
        return INT_PTR(IDCANCEL);
    };
    const int before = Steps();
    Command(ID_WCS_SETUP);
    EXPECT_EQ(m_messages,
              (std::vector<CString>{"WCS Error: You must have a complete PCS before you can establish a WCS!"}));
    EXPECT_EQ(dialogs, 0);

    CurrentPcsSlot = 9;
    // The old WCS comes from slot 10 while slot 9 is current, so a source slot of 10 afterwards
    // means that the old one was kept.
    ASSERT_TRUE(RotaryWcs.EstablishFromPcs(m_frame->Document().pcs, 10, 0));
    m_messages.clear();
    Command(ID_WCS_SETUP);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].Find("WCS Warning: You have already established a WCS."), 0) << m_messages[0];
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(RotaryWcs.sourceSlot, 10) << "Cancel keeps the old WCS";
    EXPECT_EQ(Steps(), before);

    // A number no slot carries establishes nothing and records nothing.
    m_dialog = [&](CWnd* dlg) {
        Type(dlg, CWobbleCsDlg::IDC_PCS_NUMBER, "7");
        PressCaption(dlg, "< Accept >");
        return INT_PTR(IDOK);
    };
    m_messages.clear();
    Command(ID_WCS_SETUP);
    ASSERT_FALSE(m_messages.empty());
    // A WCS is still established, so the replacement warning comes first and the look-up error is
    // the last message.
    EXPECT_NE(m_messages.back().Find("The PCS (7) you were looking for does not exist!"), -1);
    EXPECT_EQ(RotaryWcs.sourceSlot, 10);
    EXPECT_EQ(Steps(), before);
}

// A run shows no dialog and establishes nothing: the step says PCS 0 and keeps the axis it was programmed with.
TEST_F(WcsClearanceTest, DuringARunTheWcsCommandRecordsItsStepWithTheProgrammedAxisAndAsksNothing) {
    ent_tp programmed;
    programmed.kind = kKindStep;
    programmed.block.step.stepCode = 452;
    programmed.block.step.stepValue = 2;
    programmed.reference = 2;
    int dialogs = 0;
    m_dialog = [&](CWnd*) {
        ++dialogs;
        return INT_PTR(IDOK);
    };
    const int before = Steps();
    // masterStep is a global that points at a local object here, so it must be null again before
    // the test ends.
    masterStep = &programmed;
    m_frame->Document().runStatus.Start(5);
    // The handler is called directly because the command is disabled during a run.
    m_frame->CoordSys().OnWcsSetup();
    m_frame->Document().runStatus.Clear();
    masterStep = nullptr;
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(RotaryWcs.active, 0);
    ASSERT_EQ(Steps(), before + 1);
    EXPECT_EQ(LastStep()->GetStepCode(), 452);
    EXPECT_EQ(LastStep()->block.step.stepValue, 0);
    EXPECT_EQ(LastStep()->reference, 2);
}

TEST_F(WcsClearanceTest, TheWcsCommandNeedsTheRotaryAxisNoRunAndNoFileLock) {
    // Run 0 counts as no run: Start(0) leaves the command enabled in the first case, while
    // Start(3) disables it in the last. FileLock wins over RotaryAxis when both bits are set.
    const struct {
        DWORD machineFlags;
        int run;
        bool enabled;
    } cases[] = {
        {CMMflags::RotaryAxis, 0, true},
        {0, 0, false},
        {CMMflags::RotaryAxis | CMMflags::FileLock, 0, false},
        {CMMflags::RotaryAxis, 3, false},
    };
    for (const auto& c : cases) {
        systemState.machineFlags.SetWord(c.machineFlags);
        m_frame->Document().runStatus.Start(c.run);
        EXPECT_EQ(CommandEnabled(ID_WCS_SETUP), c.enabled) << c.machineFlags << " " << c.run;
    }
    m_frame->Document().runStatus.Clear();
}

TEST_F(WcsClearanceTest, TheRunReplaysTheWcsStepsFromTheSlotOfTheNumber) {
    m_frame->Document().runStatus.Start(5);
    ent_tp step;
    step.kind = kKindStep;
    step.block.step.stepCode = 452;
    // The value is a PCS number, and PCS 2 sits in slot 10, which is the source slot expected
    // below.
    step.block.step.stepValue = 2;
    step.reference = 1;
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    m_frame->CoordSys().ReplayWcsStep(step);
    EXPECT_NE(m_frame->m_ProgramRun.m_bStepComplete, 0);
    EXPECT_EQ(RotaryWcs.sourceSlot, 10);
    EXPECT_EQ(RotaryWcs.axisRow, 1);
    EXPECT_EQ(LastStep()->GetStepCode(), 452);
    EXPECT_EQ(LastStep()->reference, 1);

    // Code 142 switches the WCS off. Code 141 switches it on again without a PCS, which leaves the
    // source slot at -1.
    step.block.step.stepCode = 142;
    m_frame->CoordSys().ReplayWcsStep(step);
    EXPECT_EQ(RotaryWcs.active, 0);
    EXPECT_EQ(LastStep()->GetStepCode(), 142);
    step.block.step.stepCode = 141;
    m_frame->CoordSys().ReplayWcsStep(step);
    EXPECT_EQ(RotaryWcs.active, 1);
    EXPECT_EQ(RotaryWcs.sourceSlot, -1);
    EXPECT_EQ(RotaryWcs.axisRow, 1) << "from the profile";

    // A missing PCS, or an axis that is no row, stops the run at the step.
    for (const auto& [number, axis] : {std::pair{7, 0}, {2, 5}}) {
        // The step still holds 141 from above. No slot carries 7, and PCS 2 exists but 5 is
        // outside the axis rows 0 to 2. In both cases the completion flag stays 0 and one message
        // appears.
        step.block.step.stepCode = 452;
        step.block.step.stepValue = std::int16_t(number);
        step.reference = axis;
        m_frame->m_ProgramRun.m_bStepComplete = 0;
        m_messages.clear();
        m_frame->CoordSys().ReplayWcsStep(step);
        EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
        EXPECT_EQ(m_messages.size(), 1u);
    }
    m_frame->Document().runStatus.Clear();
}

TEST_F(WcsClearanceTest, TheReadOutTaughtPointsAndTargetsTurnAboutTheRotaryAxis) {
    // The rotary axis along machine Z through (1, 2, 3).
    ASSERT_TRUE(RotaryWcs.EstablishFromPcs(m_frame->Document().pcs, 9, 2));
    CurrentPcsSlot = 0;
    systemState.machineFlags.SetWord(CMMflags::RotaryAxis | CMMflags::AutoIpAvailable);
    m_frame->Settings().m_dIpGeneration = 0.1;
    m_frame->UpdateMachinePosition(0, 0, 0, 0);
    const double x[3] = {1, 0, 0};
    // The last point is put at (1, 0, 0), more than 5 away from the next position, turned or not,
    // against a generation distance of 0.1. The move therefore adds a point to the pending path.
    std::copy(x, x + 3, m_frame->Measure().HitEntry().lastIp);
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);
    ASSERT_NE(CDroDlg::s_pActive, nullptr);
    m_frame->UpdateMachinePosition(3, 2, 5, 90);
    double want[3] = {3, 2, 5};
    // Seen from the axis through (1, 2), the tip is at (2, 0). A turn of 90 degrees takes that to
    // (0, 2), so the point lands at (1, 4) and Z stays 5.
    RotaryWcs.RotatePoint(want, 90);  // (1, 4, 5)
    EXPECT_NEAR(want[1], 4, 1e-12);
    AfxPumpUntilIdle();
    const CString row2 = Read(CDroDlg::s_pActive, CDroDlg::IDC_ROW2);
    EXPECT_EQ(row2.Find("4.0"), 0) << row2;
    EXPECT_EQ(m_frame->Machine().m_dCurrentPoint[0], 3.0) << "the tip itself stays in machine coordinates";
    ASSERT_NE(m_frame->Document().pendingPath, nullptr);
    const CPmacPt* ip =
        CPmacArray::AsPoint(m_frame->Document().pendingPath->GetAt(m_frame->Document().pendingPath->GetSize() - 1));
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->wobble, 1);
    EXPECT_EQ(ip->rotary, 90.0);
    double machine[3];
    // The stored position is already turned: taken back to machine coordinates it gives Y 4, not
    // the reported 2. The angle kept with the point is what allows its target to be turned back.
    PcsToMcs(machine, ip->position, std::int16_t(ip->pcsSlot), 1);
    EXPECT_NEAR(machine[1], 4, 1e-9);
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);

    // Its target turns back by the stored angle, with the WCS on or off.
    CPmacPt point(*ip);
    point.stylus = 0;
    // Turning (1, 4, 5) back by 90 degrees about (1, 2) gives the tip position (3, 2, 5) again.
    // The point carries its own mark and angle, so the result does not depend on the WCS being
    // active, and the call must leave that switch as it found it.
    for (int active : {1, 0}) {
        RotaryWcs.active = active;
        double x = 0, y = 0, z = 0, r = 0;
        GetMachineTarget(m_frame->MotionHost(), point, nullptr, x, y, z, r);
        EXPECT_NEAR(x, 3, 1e-9) << active;
        EXPECT_NEAR(y, 2, 1e-9) << active;
        EXPECT_NEAR(z, 5, 1e-9) << active;
        EXPECT_EQ(RotaryWcs.active, active);
    }
}

TEST_F(WcsClearanceTest, ClearanceSystemsAreNumberedOnAndListedAsShown) {
    std::vector<CString> pcs, afterDelete, afterEmptyDelete, afterCreate;
    bool createBeforeSelect = true, selectBeforePick = true;
    Manage([&](CWnd* dlg) {
        pcs = Shown(dlg, CClearanceCsDlg::IDC_PCS_LIST);
        createBeforeSelect = Enabled(dlg, "&Create");
        selectBeforePick = Enabled(dlg, "&Select PCS");
        for (int n = 0; n < 3; ++n) CreateFromPcs1(dlg, "1", "0", "0");
        EXPECT_TRUE(Pick(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST, "Clearance CS #2"));
        EXPECT_TRUE(PressCaption(dlg, "&Delete"));
        afterDelete = Shown(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST);
        // No row has been picked since the first deletion, so this press has nothing to delete and
        // the list stays the same.
        EXPECT_TRUE(PressCaption(dlg, "&Delete"));
        afterEmptyDelete = Shown(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST);
        CreateFromPcs1(dlg, "0", "0", "1");
        afterCreate = Shown(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST);
    });
    // Neither a scratch slot nor an unnumbered one is a PCS to choose.
    EXPECT_EQ(pcs, (std::vector<CString>{"MCS", "PCS 1", "PCS 2"}));
    EXPECT_FALSE(createBeforeSelect);
    EXPECT_FALSE(selectBeforePick);
    EXPECT_EQ(afterDelete, (std::vector<CString>{"Clearance CS #1", "Clearance CS #3"}));
    EXPECT_EQ(afterEmptyDelete, afterDelete);
    // The freed number 2 is not given out again: after #1 and #3 comes #4.
    EXPECT_EQ(afterCreate, (std::vector<CString>{"Clearance CS #1", "Clearance CS #3", "Clearance CS #4"}));
    const view_tp* four = Clearance(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->type, 'W');
    // The reserved field holds the slot of the parent PCS, and the origin is the offset from that
    // PCS: Z is the typed 1, not 4 as it would be with the PCS origin's Z of 3 added.
    EXPECT_EQ(four->reserved, 9);
    EXPECT_EQ(four->origin[2], 1.0);
    EXPECT_EQ(Clearance(2), nullptr);
}

TEST_F(WcsClearanceTest, MetricOffsetsAreTypedInMillimetresAndKeptInInches) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    CString global[3], recalled;
    Manage([&](CWnd* dlg) {
        CreateFromPcs1(dlg, "25.4", "0", "0");
        Type(dlg, CClearanceCsDlg::IDC_GLOBAL_OFFSET, "1");
        for (int i = 0; i < 3; ++i)
            global[i] = Read(dlg, i == 0 ? CClearanceCsDlg::IDC_OFFSET_X
                                  : i == 1 ? CClearanceCsDlg::IDC_OFFSET_Y : CClearanceCsDlg::IDC_OFFSET_Z);
        // Zero All wipes the edits first, so the 25.400 read next has to come from Recall Last.
        EXPECT_TRUE(PressCaption(dlg, "&Zero All"));
        EXPECT_TRUE(PressCaption(dlg, "Recall Last"));
        recalled = Read(dlg, CClearanceCsDlg::IDC_OFFSET_X);
    });
    const view_tp* one = Clearance(1);
    ASSERT_NE(one, nullptr);
    // The typed 25.4 mm is stored as 1 inch, and the profile keeps the same inch value while the
    // dialog shows millimetres.
    EXPECT_NEAR(one->origin[0], 1.0, 1e-15);
    EXPECT_EQ(ProfileText("Auto Features", "W CS X"), "1.0000000000000000");
    for (const CString& text : global) EXPECT_EQ(text, "25.400");
    EXPECT_EQ(recalled, "25.400");
}

TEST_F(WcsClearanceTest, ActivatingMovesTheOriginIntoSlotOneAndAgainSwitchesItOff) {
    std::vector<CString> active, inactive;
    bool activateEnabled = false;
    Manage([&](CWnd* dlg) {
        CreateFromPcs1(dlg, "1", "0", "0");
        EXPECT_TRUE(Pick(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST, "Clearance CS #1"));
        activateEnabled = Enabled(dlg, "(de)&Activate");
        EXPECT_TRUE(PressCaption(dlg, "(de)&Activate"));
        active = Shown(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST);
    });
    EXPECT_TRUE(activateEnabled);
    EXPECT_EQ(active, (std::vector<CString>{"Clearance CS #1 [Selected]"}));
    EXPECT_EQ(m_frame->CoordSys().m_nActiveClearanceCs, 1);
    const view_tp& scratch = PcsTable[kClearancePcsSlot];
    // PCS 1 has its origin at (1, 2, 3) and its X along machine Y, so the offset (1, 0, 0) gives
    // (1, 3, 3).
    EXPECT_NEAR(scratch.origin[0], 1, 1e-15);
    EXPECT_NEAR(scratch.origin[1], 3, 1e-15);
    EXPECT_NEAR(scratch.origin[2], 3, 1e-15);
    EXPECT_EQ(scratch.number, 1);
    // The copy carries PCS 1's number; a look-up by number still finds PCS 1 itself.
    EXPECT_EQ(FindPcsSlot(1), 9);
    // Starting from -1 shows that the call fills in the slot. It gives 9, the PCS the system was
    // built on, not the scratch slot with the active copy.
    std::int16_t slot = -1;
    EXPECT_EQ(m_frame->CoordSys().FindClearanceCs(1, slot), Clearance(1));
    EXPECT_EQ(slot, 9);

    Manage([&](CWnd* dlg) {
        // The match is on the full text, so the suffix of the active row belongs to the entry to
        // look for. The double click undoes what the Activate button did.
        EXPECT_TRUE(DoubleClick(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST, "Clearance CS #1 [Selected]"));
        inactive = Shown(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST);
    });
    EXPECT_EQ(inactive, (std::vector<CString>{"Clearance CS #1"}));
    EXPECT_EQ(m_frame->CoordSys().m_nActiveClearanceCs, -1);
    EXPECT_NEAR(scratch.origin[1], 3, 1e-15) << "slot 1 keeps its copy";

    // A run starts with none active.
    m_frame->CoordSys().m_nActiveClearanceCs = 1;
    m_frame->m_ProgramRun.StartResultsProgram();
    EXPECT_EQ(m_frame->CoordSys().m_nActiveClearanceCs, -1);
}

TEST_F(WcsClearanceTest, SelectingAClearanceSystemShowsItsOffsetsAndPcsAndUpdateChangesThem) {
    CString shownX, shownPcs, afterUnselect;
    Manage([&](CWnd* dlg) {
        Pick(dlg, CClearanceCsDlg::IDC_PCS_LIST, "PCS 2");
        PressCaption(dlg, "&Select PCS");
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_X, "0.5");
        PressCaption(dlg, "&Create");
        PressCaption(dlg, "&UnSelect");
        afterUnselect = Read(dlg, CClearanceCsDlg::IDC_SELECTED_PCS);
        EXPECT_FALSE(Enabled(dlg, "&Create"));
        EXPECT_TRUE(Pick(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST, "Clearance CS #1"));
        shownX = Read(dlg, CClearanceCsDlg::IDC_OFFSET_X);
        shownPcs = Read(dlg, CClearanceCsDlg::IDC_SELECTED_PCS);
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_Z, "2");
        EXPECT_TRUE(PressCaption(dlg, "&Update"));
        EXPECT_TRUE(PressCaption(dlg, "Clear All &W-CSs"));
        EXPECT_TRUE(Shown(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST).empty());
    });
    EXPECT_EQ(afterUnselect, "");
    EXPECT_EQ(shownX, "0.500");
    // The field shows the PCS number 2, not its slot 10.
    EXPECT_EQ(shownPcs, "2");
    EXPECT_EQ(Clearance(1), nullptr);
}

TEST_F(WcsClearanceTest, TranslateAddsTheTypedStepsAndCreatesFromTheSumsWithoutKeepingThem) {
    CString shown[3];
    Manage([&](CWnd* dlg) {
        CreateFromPcs1(dlg, "1", "2", "3");
        // The edits now hold steps, not offsets: 1 + 0.5, 2 + 0 and 3 - 1 give 1.5, 2 and 2, and
        // those sums make clearance system #2.
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_X, "0.5");
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_Y, "0");
        Type(dlg, CClearanceCsDlg::IDC_OFFSET_Z, "-1");
        EXPECT_TRUE(PressCaption(dlg, "&Translate"));
        const int edits[3] = {CClearanceCsDlg::IDC_OFFSET_X, CClearanceCsDlg::IDC_OFFSET_Y,
                              CClearanceCsDlg::IDC_OFFSET_Z};
        for (int i = 0; i < 3; ++i) shown[i] = Read(dlg, edits[i]);
    });
    EXPECT_EQ(shown[0], "1.500");
    EXPECT_EQ(shown[1], "2.000");
    EXPECT_EQ(shown[2], "2.000");
    const view_tp* two = Clearance(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->origin[0], 1.5);
    EXPECT_EQ(two->origin[2], 2.0);
    EXPECT_EQ(ProfileText("Auto Features", "W CS X"), "1.0000000000000000") << "Create's offsets stay the last kept";
}

TEST_F(WcsClearanceTest, ClearanceSystemsSurviveSaveAndOpenWithTheirNumbers) {
    Manage([&](CWnd* dlg) {
        // Just the third gets a Z of 3, so its record can be told from the first after loading.
        // With #2 deleted, a load that numbered the records afresh would give 1 and 2 and fail the
        // checks on 2 and 3.
        for (int n = 0; n < 3; ++n) CreateFromPcs1(dlg, "1", "2", n == 2 ? "3" : "0");
        Pick(dlg, CClearanceCsDlg::IDC_CLEARANCE_LIST, "Clearance CS #2");
        PressCaption(dlg, "&Delete");
    });
    AddTestPoint();
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "Clearance.OVK");
    m_frame->Document().programFileName = path;
    m_frame->Document().askFileName = 0;
    Command(ID_FILE_SAVE);
    ASSERT_TRUE(FileExists(path)) << path;
    // The list is emptied before the file is opened, so whatever is found afterwards was read from
    // the file.
    Manage([](CWnd* dlg) { PressCaption(dlg, "Clear All &W-CSs"); });
    ASSERT_EQ(Clearance(1), nullptr);
    m_frame->Document().pendingFileName = path;
    Command(ID_FILE_OPEN_PENDING);
    const view_tp* three = Clearance(3);
    ASSERT_NE(Clearance(1), nullptr);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(Clearance(2), nullptr);
    EXPECT_EQ(three->type, 'W');
    EXPECT_EQ(three->reserved, 9);
    EXPECT_EQ(three->origin[2], 3.0);
}
}  // namespace
