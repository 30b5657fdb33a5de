// The machine set-up of the main window: the password question and its stored form, the
// system-administration locks, the manual home of a new inspection and the laser set-up window's read-out.
#include "controls/stagera/stageraids.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/passworddlg.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/setupdlgs.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "fakecontrols.h"
#include "operator.h"

namespace {
// Compared with the whole text of the box, line break included, so the wording must agree to the
// letter.
constexpr const char* kSettingText =
    "You are setting the Password for this functions.\nPlease copy this down for future use.";
constexpr const char* kRefusedText = "You do not have authorization to access these features.";

// Runs the password question for the lock: the entry typed and OK, or Cancel. Returns the message box
// texts shown meanwhile.
std::vector<CString> Ask(PasswordDlg& dlg, const char* entry, bool ok = true) {
    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // Whatever is not the password question is recorded and confirmed, so a test can check
        // both which messages came and that no others did.
        if (r.kind != ModalKind::Dialog || !dynamic_cast<PasswordDlg*>(r.window)) {
            said.push_back(r.text);
            return IDOK;
        }
        Type(r.window, PasswordDlg::IDC_ENTRY, entry);
        if (!PressCaption(r.window, ok ? "OK" : "Cancel")) ADD_FAILURE() << "no button";
        // The pressed button settles the outcome, not this return value: rows answered with OK
        // still expect m_nValidated to be 1.
        return IDCANCEL;
    });
    dlg.DoModal();
    return said;
}

// Adds menu commands to the fixture and clears the home offset afterwards. linearComp is global,
// so an offset taken in one test would otherwise keep the next from being asked for it.
class SetupTest : public AppTest {
protected:
    // SendMessage returns only after the command is handled, dialogs included. A responder must
    // therefore be in place before the call, and results can be checked right after it.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void TearDown() override {
        linearComp.SetHomeOffsetTaken(false);
        const double zero[3] = {0.0, 0.0, 0.0};
        linearComp.SetHomeOffset(zero);
        AppTest::TearDown();
    }
};
}  // namespace

// A stored value that is empty or starts with "~" counts as no password yet. The entry then
// becomes the password, the user is told to note it down, and the lock opens at once. An empty
// entry is accepted too, as the "~old" row shows.
TEST_F(SetupTest, TheFirstPasswordSetsTheLockAndOnlyItsDigestIsKept) {
    struct Case {
        const char* stored;  // the lock's stored value before
        const char* entry;
        bool ok;
        bool message;    // string 1472
        int validated;
    } cases[] = {
        {"", "Secret", true, true, 1}, {"~", "Secret", true, true, 1}, {"~old", "", true, true, 1},
        {"", "Secret", false, false, 0},
    };
    for (const Case& c : cases) {
        PasswordDlg dlg;
        dlg.m_nPurpose = PasswordDlg::kFastStartLock;
        dlg.m_strStoredPassword = c.stored;
        const std::vector<CString> said = Ask(dlg, c.entry, c.ok);
        SCOPED_TRACE(std::string(c.stored) + "/" + c.entry);
        EXPECT_EQ(said, c.message ? std::vector<CString>{kSettingText} : std::vector<CString>{});
        EXPECT_EQ(dlg.m_nValidated, c.validated);
        if (!c.validated) {
            EXPECT_EQ(dlg.m_strStoredPassword, c.stored) << "Cancel changes nothing";
            // After Cancel there is no digest to look at, so the remaining checks are skipped.
            continue;
        }
        EXPECT_TRUE(IsPasswordDigest(dlg.m_strStoredPassword)) << dlg.m_strStoredPassword;
        // An empty entry would be found in any text, so the search for it is made only when
        // something was typed.
        if (*c.entry) {
            EXPECT_EQ(dlg.m_strStoredPassword.Find(c.entry), -1);
        }
        EXPECT_TRUE(PasswordMatches(c.entry, dlg.m_strStoredPassword));
    }
}

// A stored digest opens only for the exact entry: other letter case, a trailing blank or nothing
// at all is refused. A password stored in clear is still accepted if it matches, and is then
// replaced by its digest.
TEST_F(SetupTest, AStoredPasswordMatchesExactlyAndAClearOneIsReplacedByItsDigest) {
    const CString digest = MakePasswordDigest("Secret");
    ASSERT_TRUE(IsPasswordDigest(digest));
    // Two digests of one password differ, so digests cannot be compared with each other; use
    // PasswordMatches to check an entry.
    EXPECT_NE(MakePasswordDigest("Secret"), digest) << "a fresh salt each time";
    struct Case {
        CString stored;
        const char* entry;
        int validated;
        bool replaced;
    } cases[] = {
        {digest, "Secret", 1, false}, {digest, "SECRET", 0, false}, {digest, "Secret ", 0, false},
        {digest, "", 0, false},       {"plain", "plain", 1, true},   {"plain", "Plain", 0, false},
    };
    for (const Case& c : cases) {
        PasswordDlg dlg;
        dlg.m_nPurpose = PasswordDlg::kSysAdminLock;
        dlg.m_strStoredPassword = c.stored;
        EXPECT_TRUE(Ask(dlg, c.entry).empty()) << "a refusal is the caller's to tell";
        EXPECT_EQ(dlg.m_nValidated, c.validated) << c.stored << " / " << c.entry;
        if (c.replaced) {
            EXPECT_TRUE(IsPasswordDigest(dlg.m_strStoredPassword));
            EXPECT_TRUE(PasswordMatches(c.entry, dlg.m_strStoredPassword));
        } else {
            // The stored text changes only when a clear password has matched. A refused entry
            // leaves it alone, and so does a match against a digest.
            EXPECT_EQ(dlg.m_strStoredPassword, c.stored);
        }
    }
}

// The administration dialog is opened twice over the same profile: step 0 sets the password, step
// 1 enters it in the wrong letter case and must find the boxes still locked.
TEST_F(SetupTest, TheAdministrationLockKeepsItsPasswordInTheProfile) {
    ASSERT_NE(Start(), nullptr);
    // First use: the password is set, the boxes unlocked and "Lock &Edit Tools" taken on OK.
    std::vector<CString> said;
    int step = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* admin = dynamic_cast<CSysAdminDlg*>(r.window)) {
            EXPECT_FALSE(admin->GetDlgItem(CSysAdminDlg::IDC_LOCK_EDIT)->IsWindowEnabled());
            // The press opens the password question inside this call, so the responder is entered
            // again for it and for any message. When the press returns, the question has been
            // answered and the lock's state can be read.
            PressCaption(admin, "&Password");
            EXPECT_TRUE(admin->GetDlgItem(CSysAdminDlg::IDC_SLOW_MODE)->IsWindowEnabled())
                << "the table control of the client library's type switches the speed";
            const bool unlocked = admin->GetDlgItem(CSysAdminDlg::IDC_LOCK_EDIT)->IsWindowEnabled();
            EXPECT_EQ(unlocked, step == 0);
            // Only this one box is ticked, which is why "KDM" is stored as 1 and "APC" as 0 after
            // OK. The default -1 in those reads would show a key that was never written.
            if (unlocked) admin->CheckDlgButton(CSysAdminDlg::IDC_LOCK_EDIT, 1);
            PressCaption(admin, "OK");
            return IDOK;
        }
        if (auto* password = dynamic_cast<PasswordDlg*>(r.window)) {
            Type(password, PasswordDlg::IDC_ENTRY, step == 0 ? "Admin1" : "admin1");
            PressCaption(password, "OK");
            return IDOK;
        }
        said.push_back(r.text);
        return IDOK;
    });
    Command(ID_SYSTEM_ADMINISTRATION);
    EXPECT_EQ(said, std::vector<CString>{kSettingText});
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "KDM", -1), 1);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "APC", -1), 0);
    // Kept for the second round, where a refused entry must leave exactly this digest in place.
    const CString stored = ProfileText("Version Release", "SA Edit");
    EXPECT_TRUE(IsPasswordDigest(stored)) << stored;
    EXPECT_EQ(stored.Find("Admin1"), -1);

    // Another case of letters is refused with string 1467; the stored password stays.
    said.clear();
    step = 1;
    Command(ID_SYSTEM_ADMINISTRATION);
    EXPECT_EQ(said, std::vector<CString>{kRefusedText});
    EXPECT_EQ(ProfileText("Version Release", "SA Edit"), stored);
}

// The command-queue builds neither switch the speed nor hold a move under way: both buttons are offered
// disabled and no speed is shown.
// The command-queue builds hold a move as the client-library build does, but switch no motor speed; an
// interface of no build here has neither.
TEST_F(SetupTest, WithoutTheClientLibraryTheSlowModeIsNotAvailableAndThePauseOnlyWithTheCommandQueueBuilds) {
    ASSERT_NE(Start(), nullptr);
    // The type is changed while the window runs, and each dialog opened afterwards has to follow
    // it.
    for (const int type : {4, 1}) {
        SetTableValue(kTableInterfaceType, type);
        std::vector<CString> seen;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* admin = dynamic_cast<CSysAdminDlg*>(r.window)) {
                EXPECT_FALSE(admin->GetDlgItem(CSysAdminDlg::IDC_SLOW_MODE)->IsWindowEnabled()) << type;
                CString speed;
                admin->GetDlgItemText(CSysAdminDlg::IDC_SPEED, speed);
                EXPECT_EQ(speed, "") << type;
                seen.push_back("admin");
            } else if (auto* motors = dynamic_cast<CMotorControlsDlg*>(r.window)) {
                // The comparison with FALSE turns the BOOL into a bool, so that any non-zero
                // answer equals true.
                EXPECT_EQ(motors->GetDlgItem(CMotorControlsDlg::IDC_PAUSE)->IsWindowEnabled() != FALSE, type == 4)
                    << type;
                seen.push_back("motors");
            }
            return IDCANCEL;
        });
        Command(ID_SYSTEM_ADMINISTRATION);
        Command(ID_HOME_SYSTEM);
        // Proves that both dialogs really opened, in this order. Without it, a dialog that never
        // appeared would skip its checks and the test would still pass.
        EXPECT_EQ(seen, (std::vector<CString>{"admin", "motors"})) << type;
    }
}

// With the only program object deleted, the press must neither unlock the dialog nor bring up
// another window.
TEST_F(SetupTest, WithAnEmptyPartProgramThePasswordButtonDoesNothing) {
    ASSERT_NE(Start(), nullptr);
    m_frame->Document().DeleteProgramObject(1);
    bool asked = false;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* admin = dynamic_cast<CSysAdminDlg*>(r.window)) {
            PressCaption(admin, "&Password");
            EXPECT_FALSE(admin->IsUnlocked());
            PressCaption(admin, "Cancel");
            return IDCANCEL;
        }
        // Reached for any window or message other than the administration dialog.
        asked = true;
        return IDCANCEL;
    });
    Command(ID_SYSTEM_ADMINISTRATION);
    EXPECT_FALSE(asked) << "neither the password question nor a message";
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "KDM", -1), -1) << "Cancel writes nothing";
}

// The home question depends on three things at a new inspection: a machine without DCC,
// compensation mode 1 and no offset taken yet. The test changes them one at a time and counts how
// often the dialog appears.
TEST_F(SetupTest, AMachineWithoutDccInLinearModeTakesItsHomeOnceAtANewInspection) {
    ASSERT_NE(Start(), nullptr);
    int shown = 0;
    // Captured by reference, so the assignment further down changes how the same responder answers
    // from then on.
    int answerWith = IDCANCEL;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* home = dynamic_cast<CManualHomeDlg*>(r.window)) {
            ++shown;
            EXPECT_EQ(Read(home, CDialogDefault::IDC_WARNING),
                      "Move the CMM into the +X, -Y, +Z corner of the measuring cube.\nHold the CMM in that location "
                      "and press <Set Home>.");
            if (answerWith == IDOK) PressCaption(home, "Set Home");
            return answerWith;
        }
        return IDNO;
    });
    // Compensation mode 0 asks nothing.
    Command(ID_FILE_NEW);
    EXPECT_EQ(shown, 0);

    // Written while the window is running, and the next new inspection already goes by it.
    AfxGetProfile().WriteProfileInt("COMP SETTINGS", "Mode", 1);
    // Three different values, one negative, so that a swapped axis or a lost sign would show in
    // the offset, which must equal the position at the press of Set Home.
    m_frame->Machine().m_dMachinePosition[0] = 1.5;
    m_frame->Machine().m_dMachinePosition[1] = -2.0;
    m_frame->Machine().m_dMachinePosition[2] = 0.25;
    Command(ID_FILE_NEW);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(linearComp.IsHomeOffsetTaken()) << "Escape sets nothing";
    answerWith = IDOK;
    Command(ID_FILE_NEW);
    EXPECT_EQ(shown, 2) << "asked again";
    EXPECT_TRUE(linearComp.IsHomeOffsetTaken());
    const double* offset = linearComp.GetHomeOffset();
    EXPECT_EQ(offset[0], 1.5);
    EXPECT_EQ(offset[1], -2.0);
    EXPECT_EQ(offset[2], 0.25);
    Command(ID_FILE_NEW);
    EXPECT_EQ(shown, 2) << "not again once taken";
}

// X has the factor 2.0, so a report of 1.0 is shown raw as 1.0 and compensated as 1.0 * 2.0 = 2.0.
// Y keeps its loaded factor, and its 2.0 stays 2.0.
TEST_F(SetupTest, TheLaserWindowShowsEveryPositionReportRawAndCompensated) {
    ASSERT_NE(Start(), nullptr);
    m_frame->Settings().m_nCompMode = 0;
    m_frame->Settings().m_dAxisComp[0] = 2.0;
    m_frame->Machine().ToggleLaserSetup();
    COptoDyneSetupDlg* laser = m_frame->Machine().GetLaserSetup();
    ASSERT_NE(laser, nullptr);
    laser->CheckDlgButton(COptoDyneSetupDlg::IDC_APPLY_COMP, 1);
    // CheckDlgButton sets the mark without sending a click, so the handler is called directly to
    // take the new state over.
    laser->OnApplyComp();
    m_frame->UpdateMachinePosition(1.0, 2.0, 3.0, 0.0);  // the first report reads as the origin
    m_frame->UpdateMachinePosition(1.0, 2.0, 3.0, 0.0);
    EXPECT_EQ(Read(laser, COptoDyneSetupDlg::IDC_UNCOMP_X).Left(3), "1.0");
    EXPECT_EQ(Read(laser, COptoDyneSetupDlg::IDC_COMP_X).Left(3), "2.0");
    EXPECT_EQ(Read(laser, COptoDyneSetupDlg::IDC_COMP_Y).Left(3), "2.0");
    // The same call opens and closes the window. The pointer fetched above must not be used after
    // this.
    m_frame->Machine().ToggleLaserSetup();
    EXPECT_EQ(m_frame->Machine().GetLaserSetup(), nullptr);
}

// Mode 1 would bring up the manual home on a machine without DCC. With DCC the motor controls are
// offered instead, and nothing is asked once the machine reports that it is homed.
TEST_F(SetupTest, ADccMachineIsHomedAtANewInspectionUnlessItIsHomedAlready) {
    AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
    AfxGetProfile().WriteProfileInt("COMP SETTINGS", "Mode", 1);
    std::vector<CString> asked;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The report header that starts every new inspection is no homing question.
        if (!dynamic_cast<CHeaderDialog*>(r.window))
            asked.push_back(r.window ? CString(r.window->GetRuntimeClass()->m_lpszClassName) : r.text);
        return IDCANCEL;
    });
    ASSERT_NE(Start(), nullptr);
    SetTableValue(kTableInterfaceType, 10);
    SetTableValue(kTableIsHomed, 0);
    // Drops whatever was asked during Start, before the interface type and homed state were set,
    // so that only the next command counts.
    asked.clear();
    Command(ID_FILE_NEW);
    // The checks below mean something only if DCC is still on after the new inspection.
    ASSERT_EQ(m_frame->Settings().m_bDcc, 1);
    EXPECT_EQ(asked, std::vector<CString>{"CMotorControlsDlg"}) << "not the manual home";
    asked.clear();
    SetTableValue(kTableIsHomed, 1);
    Command(ID_FILE_NEW);
    EXPECT_TRUE(asked.empty());
}
