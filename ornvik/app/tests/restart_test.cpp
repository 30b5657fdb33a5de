// The Restart Options dialog as the operator meets it after a run or with F10: its texts and which of its
// rows it offers, what its buttons lead to, and where it stands; and the (Re)Start question of a scan.
#include <vector>
#include <QApplication>
#include <QKeyEvent>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/placement.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/app/restartdlg.h"
#include "ornvik/construct/featureselection.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/gaugestudy.h"
#include "commandstate.h"
#include "operator.h"

namespace {
// Changes the state F10 looks at, presses it and answers the dialogs that follow from a responder.
// The display mode, the fast start flag and the run counter are put back afterwards, as a leftover
// value would change which rows or dialogs the next test gets.
class RestartOptionsTest : public CommandStateTest {
protected:
    void TearDown() override {
        displayMode = DisplayMode::Full;
        systemState.machineFlags.SetBits(CMMflags::FastStartMenus, false);
        if (m_frame) m_frame->m_ProgramRun.m_run.runCounter = 0;
        CommandStateTest::TearDown();
    }
    // The event goes straight to the client widget, and the pump then handles whatever the key has
    // posted. Responders must be installed before the call, because the dialogs are answered
    // during it.
    void PressF10() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        QApplication::sendEvent(m_frame->GetClientWidget(), &press);
        AfxPumpUntilIdle();
    }
    static bool Shown(CWnd* dlg, int id) { return dlg->GetDlgItem(id)->IsWindowVisible(); }
    static bool Enabled(CWnd* dlg, int id) { return dlg->GetDlgItem(id)->IsWindowEnabled(); }
};

TEST_F(RestartOptionsTest, F10OffersTheProgramAgainAndTheRowsItsStateAllows) {
    // The folder is there to be dropped: "/parts/A12.OVK" must appear in the dialog as "A12.OVK"
    // on the second line.
    m_frame->Document().programFileName = "/parts/A12.OVK";
    // The values are copied out while the dialog is up, since its controls cannot be relied on
    // once the responder has returned.
    struct Seen {
        CString rerun, gauge;
        bool runSteps, gaugeShown, concise;
    };
    std::vector<Seen> seen;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CRestartOptionsDlg*>(r.window);
        EXPECT_NE(dlg, nullptr) << r.Describe();
        if (!dlg) return IDCANCEL;
        seen.push_back({Read(dlg, CRestartOptionsDlg::IDC_RERUN_TEXT), Read(dlg, CRestartOptionsDlg::IDC_GAGE_TEXT),
                        Enabled(dlg, CRestartOptionsDlg::IDC_RUN_STEPS), Shown(dlg, CRestartOptionsDlg::IDC_NEXT_GAGE),
                        Enabled(dlg, CRestartOptionsDlg::IDC_CONCISE)});
        // Cancel starts nothing, so the second F10 meets the same program with just the state
        // changed below.
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        return IDCANCEL;
    });
    PressF10();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rerun, "Re-Run the current program.\nA12.OVK");
    EXPECT_FALSE(seen[0].runSteps) << "no run has completed";
    EXPECT_FALSE(seen[0].gaugeShown);
    EXPECT_TRUE(seen[0].concise);

    // Three changes at once, each tied to its own row: the run counter enables Run Steps, the
    // study in progress shows the gauge row, and the display mode disables the concise row.
    m_frame->m_ProgramRun.m_run.runCounter = 1;
    AfxGetProfile().WriteProfileInt(kGaugeSection, "In Progress", 1);
    displayMode = DisplayMode::PimoraPlus;
    PressF10();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].runSteps);
    EXPECT_TRUE(seen[1].gaugeShown) << "during a study";
    // A position of 0 means the text begins this way; what follows "Operator " is left open.
    EXPECT_EQ(seen[1].gauge.Find("Run next Gage R & R Study Part.\nOperator "), 0) << seen[1].gauge;
    EXPECT_FALSE(seen[1].concise) << "not in the entry edition's display";
}

// The same key is pressed twice with the fast start flag set. The first press must reach the
// header without the restart dialog, the second must open the restart dialog.
TEST_F(RestartOptionsTest, WithTheFastStartMenuF10StartsANewInspectionOutsideTheEntryEdition) {
    systemState.machineFlags.SetBits(CMMflags::FastStartMenus, true);
    int dialogs = 0, headers = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (dynamic_cast<CHeaderDialog*>(r.window)) ++headers;
        if (dynamic_cast<CRestartOptionsDlg*>(r.window)) ++dialogs;
        return IDCANCEL;
    });
    PressF10();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(headers, 1) << "the new inspection's header";
    // The flag stays set, so the different outcome comes from the display mode alone.
    displayMode = DisplayMode::Pimora;
    PressF10();
    EXPECT_EQ(dialogs, 1);
}

TEST_F(RestartOptionsTest, NewWhileTheControlIsStillUnderDccIsRefusedAndTheDialogStays) {
    m_frame->Settings().m_bDcc = TRUE;
    m_frame->m_Stagera.InvokeMethod(kTableModeDcc);
    std::vector<CString> messages;
    bool stayed = false;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The refusal appears while the New button is still being pressed, so the responder is
        // entered a second time from within PressCaption. The message is answered there before the
        // press returns.
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return IDOK;
        }
        auto* dlg = dynamic_cast<CRestartOptionsDlg*>(r.window);
        if (!dlg) return IDCANCEL;
        EXPECT_TRUE(PressCaption(dlg, "&New"));
        // Evaluated after the message has been answered. The dialog must still be visible and must
        // not have noted New as its choice.
        stayed = dlg->IsWindowVisible() && dlg->GetChoice() == CRestartOptionsDlg::kNone;
        PressCaption(dlg, "Cancel");
        return IDCANCEL;
    });
    PressF10();
    // Comparing the whole vector demands exactly one message with exactly this text.
    EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(44)});
    EXPECT_TRUE(stayed);
}

TEST_F(RestartOptionsTest, RunStepsAfterARunAsksForTheStepInJumpMode) {
    // With a counter of 0 the Run Steps row is disabled, and the press could not lead anywhere.
    m_frame->m_ProgramRun.m_run.runCounter = 1;
    int jumpModes = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* dlg = dynamic_cast<CRestartOptionsDlg*>(r.window)) {
            EXPECT_TRUE(PressCaption(dlg, "R&un Steps"));
            return IDCANCEL;
        }
        // Sums the mode flag rather than counting dialogs: a selection opened outside jump mode
        // adds 0 and fails the check below.
        if (auto* selection = dynamic_cast<CFeatureSelection*>(r.window)) jumpModes += selection->m_bJumpMode;
        return IDCANCEL;
    });
    PressF10();
    EXPECT_EQ(jumpModes, 1);
    EXPECT_NE(m_frame->Document().GetProgramObject(2), nullptr) << "the program became the run's master";
}

TEST_F(RestartOptionsTest, TheDialogReopensWhereItWasLeft) {
    std::vector<CRect> where;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CRestartOptionsDlg*>(r.window);
        if (!dlg) return IDCANCEL;
        // The list is empty on the first opening alone, so the second one shows where the dialog
        // places itself. SWP_NOSIZE makes the two zeros for the size irrelevant.
        if (where.empty()) dlg->SetWindowPos(nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        WINDOWPLACEMENT wp{};
        dlg->GetWindowPlacement(&wp);
        where.push_back(wp.rcNormalPosition);
        PressCaption(dlg, "Cancel");
        return IDCANCEL;
    });
    PressF10();
    // The stored placement is read between the two openings and must match exactly; the tolerance
    // of 2 is for the reopened window.
    WINDOWPLACEMENT stored{};
    ASSERT_TRUE(AfxReadWindowPlacement("Settings", "Restart", stored));
    EXPECT_EQ(CRect(stored.rcNormalPosition), where[0]);
    PressF10();
    ASSERT_EQ(where.size(), 2u);
    // The offscreen frame may shift a restored window by its border.
    EXPECT_NEAR(where[1].left, where[0].left, 2) << "where it was left";
    EXPECT_NEAR(where[1].top, where[0].top, 2) << "where it was left";
}

// The question alone, without a main window; it still needs the application the fixture starts.
class ReStartDlgTest : public GuiTest {};

TEST_F(ReStartDlgTest, EachButtonGivesItsChoice) {
    const struct {
        const char* caption;
        int choice;
        INT_PTR result;
    } cases[] = {{"Restart Feature", 1, IDOK}, {"Continue", 2, IDOK}, {"Cancel", 0, IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        CReStartDlg dlg;
        // 5 is not among the expected choices, so each case proves that the dialog sets the
        // member, including the 0 for Cancel.
        dlg.m_nChoice = 5;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            EXPECT_TRUE(PressCaption(r.window, c.caption));
            // The button has already ended the dialog. DoModal must return the button's result,
            // not this -1.
            return -1;
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.m_nChoice, c.choice);
    }
}
}  // namespace
