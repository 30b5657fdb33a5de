// The entry edition's reference-sphere and system-options dialogs, opened from the real main window.
#include <functional>
#include <vector>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/app/shellcommands.h"
#include "ornvik/app/options/spcpage.h"
#include "ornvik/app/pimrefspheresizedlg.h"
#include "ornvik/app/pimsysoption.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "apptest.h"
#include "fakecontrols.h"
#include "operator.h"

namespace {
using P = PimSysOption;
constexpr const char* kSystem = "SYSTEM SETTINGS";
}  // namespace

// Opens a dialog by its menu command and drives it from inside the modal request, since
// SendMessage does not return until the dialog is done. A test hands Run a callback that types and
// presses buttons, then checks globals, profile and recorded messages afterwards.
class PimOptionsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // Taken after Start, so TearDown puts back the values that start-up left in these globals.
        m_savedOptions = systemState.machineFlags.GetWord();
        m_savedPrecision = displayPrecision;
        systemState.generalFlags.SetWord(0);
        displayMode = DisplayMode::Pimora;
    }
    void TearDown() override {
        displayMode = DisplayMode::Full;
        displayPrecision = m_savedPrecision;
        systemState.machineFlags.SetWord(m_savedOptions);
        AppTest::TearDown();
    }
    // Runs the command; the dialog it opens goes to onDialog, its message boxes are recorded and answered
    // with messageAnswer, a nested dialog goes to onNested.
    template <class Dlg>
    void Run(UINT command, std::function<INT_PTR(Dlg&)> onDialog) {
        bool opened = false;
        // The responder must be in place before the command is sent, because the dialog opens and
        // ends within SendMessage.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                // The list grows across runs; a test that counts messages clears it first.
                messages.push_back(r.text);
                return messageAnswer;
            }
            if (auto* dlg = dynamic_cast<Dlg*>(r.window); dlg && !opened) {
                // Set before the callback runs, because buttons pressed there can raise further
                // modal requests that come back through this same lambda. A second dialog of the
                // same class therefore goes to onNested.
                opened = true;
                return onDialog(*dlg);
            }
            return onNested ? onNested(r) : IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, command);
        AfxPumpUntilIdle();
        // The callbacks hold expectations of their own, which would pass unnoticed if the dialog
        // never opened.
        EXPECT_TRUE(opened);
    }
    std::vector<CString> messages;
    INT_PTR messageAnswer = IDYES;
    std::function<INT_PTR(CModalRequest&)> onNested;
    // If Start fails, SetUp returns before saving and TearDown writes these two defaults instead.
    DWORD m_savedOptions = 0;
    int m_savedPrecision = 3;
};

TEST_F(PimOptionsTest, TheReferenceSphereIsShownAndStoredInTheDisplayUnit) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    displayPrecision = 3;
    AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Ref Sphere", 1.0);
    Run<PimRefSphereSizeDlg>(CMainWndShell::ID_REF_SPHERE_SIZE, [](PimRefSphereSizeDlg& dlg) -> INT_PTR {
        EXPECT_EQ(Read(&dlg, PimRefSphereSizeDlg::IDC_DIAMETER), "25.400");
        // The profile keeps inches whatever the display unit: 1.0 is shown as 25.400, and 50.8
        // typed in millimetres is stored as 50.8 / 25.4 = 2.0.
        Type(&dlg, PimRefSphereSizeDlg::IDC_DIAMETER, "50.8");
        PressButton(&dlg, IDOK);
        return IDCANCEL;
    });
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "Ref Sphere"), CString("2.0000000000000000"));

    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    displayPrecision = 1;
    Run<PimRefSphereSizeDlg>(CMainWndShell::ID_REF_SPHERE_SIZE, [](PimRefSphereSizeDlg& dlg) -> INT_PTR {
        // One decimal now, and the two leading blanks are part of the expected text.
        EXPECT_EQ(Read(&dlg, PimRefSphereSizeDlg::IDC_DIAMETER), "  2.0");
        return IDCANCEL;
    });
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "Ref Sphere"), CString("2.0000000000000000"));
}

TEST_F(PimOptionsTest, ASphereThatIsNoPositiveNumberIsRefusedAndTheDialogStaysOpen) {
    AfxGetProfile().WriteProfileDouble("PROBE SYSTEM", "Ref Sphere", 0.75);
    // No number at all, zero, a negative number and an empty field must all meet the same refusal.
    for (const char* typed : {"abc", "0", "-1", ""}) {
        SCOPED_TRACE(typed);
        messages.clear();
        Run<PimRefSphereSizeDlg>(CMainWndShell::ID_REF_SPHERE_SIZE, [&](PimRefSphereSizeDlg& dlg) -> INT_PTR {
            Type(&dlg, PimRefSphereSizeDlg::IDC_DIAMETER, typed);
            PressButton(&dlg, IDOK);
            EXPECT_TRUE(dlg.GetSafeHwnd()->isVisible()) << "still open";
            return IDCANCEL;
        });
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "You have an invalid entry.\nPlease re-enter your value.");
        // The default of 0.0 differs from 0.75, so a lost entry fails as well as a changed one.
        EXPECT_EQ(AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Ref Sphere", 0.0), 0.75);
    }
}

TEST_F(PimOptionsTest, TheMinimumHitsKeepTheirRanges) {
    const struct {
        int id;
        // Each case tries one limit: cylinder takes 15 but not 16, line takes 2 but not 1, and
        // cone goes as high as 999.
        const char* typed;
        bool accepted;
    } cases[] = {{P::IDC_CYLINDER, "15", true}, {P::IDC_CYLINDER, "16", false}, {P::IDC_CONE, "999", true},
                 {P::IDC_LINE, "1", false},      {P::IDC_LINE, "2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Written anew for every case, since an accepted one changes the profile: the first stores
        // 15 for the cylinder, while the second expects to find 6.
        AfxGetProfile().WriteProfileInt(kSystem, "Min. Pts Cylinder", 6);
        AfxGetProfile().WriteProfileInt(kSystem, "Min. Pts Cone", 7);
        AfxGetProfile().WriteProfileInt(kSystem, "Min. Pts Line", 2);
        messages.clear();
        bool closed = false;
        Run<P>(ID_SYSTEM_OPTIONS, [&](P& dlg) -> INT_PTR {
            messages.clear();  // the folder questions of the opening
            Type(&dlg, c.id, c.typed);
            PressButton(&dlg, IDOK);
            // Read inside the callback, where OK has already been handled but the dialog object is
            // still there to ask.
            closed = !dlg.GetSafeHwnd()->isVisible();
            return IDCANCEL;
        });
        EXPECT_EQ(closed, c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(AfxGetProfile().GetProfileInt(kSystem, c.id == P::IDC_CONE ? "Min. Pts Cone"
                                                             : c.id == P::IDC_LINE ? "Min. Pts Line"
                                                                                   : "Min. Pts Cylinder", 0),
                      atoi(c.typed));
        } else {
            ASSERT_EQ(messages.size(), 1u);
            // Find returning 0 means the text begins with these words; the limits that follow are
            // not compared.
            EXPECT_EQ(messages[0].Find("Please enter an integer between"), 0);
            EXPECT_EQ(AfxGetProfile().GetProfileInt(kSystem, "Min. Pts Cylinder", 0), 6) << "nothing written";
            EXPECT_EQ(AfxGetProfile().GetProfileInt(kSystem, "Min. Pts Line", 0), 2);
        }
    }
}

TEST_F(PimOptionsTest, AutoSensingNeedsAnInterfaceThatSensesAndOkStoresTheRest) {
    SetTableValue(kTableInterfaceType, 2);
    // Both bits start clear, so a bit found set later can only come from the dialog's OK.
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionActive | CMMflags::AutoDirectionAvailable, false);
    Run<P>(ID_SYSTEM_OPTIONS, [](P& dlg) -> INT_PTR {
        PressButton(&dlg, P::IDC_AUTO_SENSING);
        Type(&dlg, P::IDC_MULTI_PT, "0.004");
        PressButton(&dlg, P::IDC_METRIC);
        PressButton(&dlg, IDOK);
        return IDCANCEL;
    });
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionActive));
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
    EXPECT_DOUBLE_EQ(multipointErrorLimit, 0.004);
    EXPECT_EQ(ProfileText(kSystem, "uom"), CString("1"));
    EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::Metric)) << "only Update changes the inspection";

    // The same press of the box is repeated with interface type 10: with type 2 both bits stayed
    // clear, now both must be set.
    SetTableValue(kTableInterfaceType, 10);
    Run<P>(ID_SYSTEM_OPTIONS, [](P& dlg) -> INT_PTR {
        PressButton(&dlg, P::IDC_AUTO_SENSING);
        PressButton(&dlg, IDOK);
        return IDCANCEL;
    });
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionActive));
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
}

TEST_F(PimOptionsTest, UpdateThenCancelKeepsTheTogglesInMemoryAndWritesNothing) {
    m_frame->ShowPrompt("Take a point");
    Run<P>(ID_SYSTEM_OPTIONS, [](P& dlg) -> INT_PTR {
        PressButton(&dlg, P::IDC_METRIC);
        PressButton(&dlg, P::IDC_POLAR);
        // Update applies the ticked units to the running inspection at once. Cancel does not take
        // them back, but the profile is left untouched, unlike after OK, which stores "uom".
        PressButton(&dlg, P::IDC_UPDATE);
        PressButton(&dlg, IDCANCEL);
        return IDCANCEL;
    });
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Metric));
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Polar));
    EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::DMS));
    EXPECT_EQ(ProfileText(kSystem, "uom"), CString("<missing>"));
    EXPECT_EQ(ProfileText(kSystem, "default settings"), CString("<missing>"));
}

TEST_F(PimOptionsTest, NoToTheNonLinearQuestionKeepsTheBoxTickedAndTickingNeverAsks) {
    m_frame->Settings().m_nCompMode = 1;
    std::vector<CString> questions;
    // This question is a COrnMessageDlg window and not a plain message box, so it arrives here and
    // not in messages. Every nested request is answered No.
    onNested = [&](CModalRequest& r) -> INT_PTR {
        if (auto* question = dynamic_cast<COrnMessageDlg*>(r.window)) questions.push_back(question->GetMessage());
        return IDNO;
    };
    Run<P>(ID_SYSTEM_OPTIONS, [](P& dlg) -> INT_PTR {
        EXPECT_TRUE(dlg.IsDlgButtonChecked(P::IDC_NON_LINEAR));
        // Mode 1 opens the dialog with the box ticked, so this press tries to untick it; the No
        // leaves it ticked, and OK then stores mode 1 again without a second question.
        PressButton(&dlg, P::IDC_NON_LINEAR);
        EXPECT_TRUE(dlg.IsDlgButtonChecked(P::IDC_NON_LINEAR));
        PressButton(&dlg, IDOK);
        return IDCANCEL;
    });
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Find("You are turning off the Non-Linear Calibration."), 0);
    EXPECT_EQ(m_frame->Settings().m_nCompMode, 1);

    // From mode 0 the press ticks the box. OK must store 1 with no question asked, although the
    // handler above is still listening.
    m_frame->Settings().m_nCompMode = 0;
    questions.clear();
    Run<P>(ID_SYSTEM_OPTIONS, [](P& dlg) -> INT_PTR {
        PressButton(&dlg, P::IDC_NON_LINEAR);
        PressButton(&dlg, IDOK);
        return IDCANCEL;
    });
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(m_frame->Settings().m_nCompMode, 1);
}

TEST_F(PimOptionsTest, SetSpcOpensTheSheetWithTheSpcFormatsPageAlone) {
    int pages = 0;
    CString caption;
    bool spcPage = false;
    // The sheet's details are copied out while its request is being answered; if it never opens,
    // pages stays 0 and spcPage false, and the checks at the end fail.
    onNested = [&](CModalRequest& r) -> INT_PTR {
        if (auto* sheet = dynamic_cast<CPropertySheet*>(r.window)) {
            pages = sheet->GetPageCount();
            sheet->GetWindowText(caption);
            spcPage = dynamic_cast<DefaultSPCPage*>(sheet->GetPage(0)) != nullptr;
        }
        return IDCANCEL;
    };
    Run<P>(ID_SYSTEM_OPTIONS, [](P& dlg) -> INT_PTR {
        PressButton(&dlg, P::IDC_SET_SPC);
        return IDCANCEL;
    });
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(spcPage);
    EXPECT_EQ(caption, "System Options");
}
