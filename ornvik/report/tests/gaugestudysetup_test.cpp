/*
 * Operates the gauge study setup dialog as an operator would and checks what it leaves in the
 * profile and the SPC folder. Open shows the dialog under a responder, passes it to the test's
 * step and replaces both sound hooks with recorders. Starting a study or starting over removes the
 * program's SPC file, so those tests place one there first.
 */
#include "framework/gui/controls.h"
#include "outputtest.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/gaugestudysetup.h"

namespace {
class GaugeSetupTest : public OutputTest {
protected:
    // Chooses the list entry as the operator does.
    static void Choose(CWnd* dialog, int id, const char* text) {
        auto* combo = dynamic_cast<CComboBox*>(dialog->GetDlgItem(id));
        ASSERT_NE(combo, nullptr);
        // SetCurSel sends no notification, so the selection change is posted to the dialog by hand
        // on the next line; without it the dialog would not react to the new choice.
        combo->SetCurSel(combo->FindStringExact(-1, text));
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
    }
    static CString Text(CWnd* dialog, int id) {
        CString t;
        dialog->GetDlgItemText(id, t);
        return t;
    }
    // Runs the dialog; step drives it and returns its end.
    INT_PTR Open(const std::function<INT_PTR(CGaugeStudySetup&)>& step, const char* file = "Bracket.ovk") {
        // The scope lasts for this one dialog. Message boxes raised while the step is running come
        // here as well and are answered with OK.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                boxes.push_back(r.text);
                return IDOK;
            }
            return step(*static_cast<CGaugeStudySetup*>(r.window));
        });
        CGaugeStudySetup dialog;
        dialog.m_strFileName = file;
        dialog.playProbeSound = [this](int sound) {
            sounds.push_back(sound);
            return 0;
        };
        dialog.playSystemSound = [this](const char* alias) { systemSounds.push_back(alias); };
        return dialog.DoModal();
    }
    // Reads numbers as text too, and gives "missing" for a key that was never written, which
    // differs from a stored "0".
    static CString Profile(const char* key) { return AfxGetProfile().GetProfileString(kGaugeSection, key, "missing"); }

    std::vector<int> sounds;
    std::vector<CString> systemSounds;
};
}  // namespace

TEST_F(GaugeSetupTest, TheCountCheckRefusesTooFewPartsForTwoOperators) {
    struct Case {
        const char *operators, *parts;
        bool accepted;
    };
    // Two operators need at least 8 parts, so 7 is refused and 8 accepted; three operators may use
    // 5.
    const Case cases[] = {{"2", "5", false}, {"2", "6", false}, {"2", "7", false}, {"2", "8", true}, {"3", "5", true}};
    for (const Case& k : cases) {
        Open([&](CGaugeStudySetup& d) -> INT_PTR {
            Choose(&d, CGaugeStudySetup::IDC_OPERATORS, k.operators);
            Choose(&d, CGaugeStudySetup::IDC_PARTS, k.parts);
            // The call does more than answer: a refusal also changes the note, moves the focus to
            // the parts list and plays both sounds, as checked below.
            EXPECT_EQ(d.CountCheckFailed(), !k.accepted) << k.operators << " x " << k.parts;
            CString hint = Text(&d, CDialogDefault::IDC_NOTE);
            if (k.accepted) {
                EXPECT_EQ(hint.find("Select the Number of Parts"), 0u) << hint;
            } else {
                EXPECT_EQ(hint, "With only 2 operators selected, you can only choose 8-10 for the number of parts! "
                                "Please select a new value!");
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(CGaugeStudySetup::IDC_PARTS));
            }
            return IDCANCEL;
        });
    }
    // The recorders collect over all five cases, so three entries mean one sound for each refused
    // pair and none for the accepted ones.
    EXPECT_EQ(sounds, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(systemSounds.size(), 3u);
    EXPECT_EQ(systemSounds[0], "Critical Stop");
}

TEST_F(GaugeSetupTest, SaveStartsTheStudyAndRefusedCountsKeepTheDialogOpen) {
    CString spc = SpcFolder() + "Bracket.SPC";
    // Left over from earlier measurements as far as the dialog can tell; saving has to remove it
    // so that the new study starts without old data.
    WriteBytes(spc, {'M', '0', '3', ':'});
    INT_PTR end = Open([&](CGaugeStudySetup& d) -> INT_PTR {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Gage R & R Setup - < Bracket.ovk >");
        Choose(&d, CGaugeStudySetup::IDC_OPERATORS, "3");
        EXPECT_TRUE(d.GetDlgItem(CGaugeStudySetup::IDC_NAME3)->IsWindowVisible());
        Choose(&d, CGaugeStudySetup::IDC_TRIALS, "3");
        Choose(&d, CGaugeStudySetup::IDC_PARTS, "5");
        // The total follows the lists at once: 3 operators x 3 trials x 5 parts.
        EXPECT_EQ(Text(&d, CGaugeStudySetup::IDC_TOTAL), "45");
        d.SetDlgItemText(CGaugeStudySetup::IDC_NAME1, "ANN");
        d.SetDlgItemText(CGaugeStudySetup::IDC_NAME2, "BOB");
        d.SetDlgItemText(CGaugeStudySetup::IDC_NAME3, "CY");
        PressButton(&d, IDOK);
        // The step answers IDCANCEL on purpose. The IDOK checked below can therefore come only
        // from the button's own handler closing the dialog.
        return IDCANCEL;
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(Profile("No Oper"), "3");
    EXPECT_EQ(Profile("Oper 3"), "CY");
    EXPECT_EQ(Profile("In Progress"), "1");
    EXPECT_EQ(Profile("Current File"), "Bracket.ovk");
    EXPECT_EQ(Profile("Completed Parts"), "0");
    EXPECT_EQ(Profile("Current Part"), "0");
    CString id = Profile("Study ID");
    // Counts the characters after the first dot in the id, which must be 16.
    EXPECT_EQ(id.size() - id.find('.') - 1, 16u) << id;
    EXPECT_FALSE(FileExists(spc));
    EXPECT_EQ(GaugeStudyPlannedRuns(), 45);
}

TEST_F(GaugeSetupTest, ANeverSavedProgramCannotStartAStudy) {
    INT_PTR end = Open(
        [&](CGaugeStudySetup& d) -> INT_PTR {
            PressButton(&d, IDOK);
            // The box was already answered while the button was being pressed, and the dialog is
            // still open for the step to cancel.
            EXPECT_EQ(boxes.size(), 1u);
            return IDCANCEL;
        },
        "");
    EXPECT_EQ(end, IDCANCEL);
    // The refusal must come before anything is saved, so the key does not even exist.
    EXPECT_EQ(Profile("In Progress"), "missing");
}

TEST_F(GaugeSetupTest, StartOverStopsTheStudyAndShowsItsState) {
    CProfile& p = AfxGetProfile();
    // A study in progress has to be in the profile before the dialog opens, since the dialog shows
    // the current part and operator from there.
    p.WriteProfileInt(kGaugeSection, "In Progress", 1);
    p.WriteProfileInt(kGaugeSection, "Current Part", 7);
    p.WriteProfileString(kGaugeSection, "Current Oper", "BOB");
    CString spc = SpcFolder() + "Bracket.SPC";
    WriteBytes(spc, {'M', '0', '3', ':'});
    Open([&](CGaugeStudySetup& d) -> INT_PTR {
        EXPECT_EQ(Text(&d, CGaugeStudySetup::IDC_CURRENT_PART), "7");
        EXPECT_EQ(Text(&d, CGaugeStudySetup::IDC_CURRENT_OPER), "BOB");
        EXPECT_TRUE(d.GetDlgItem(CGaugeStudySetup::IDC_CURRENT_GROUP)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(CGaugeStudySetup::IDC_NAME3)->IsWindowVisible());
        PressButton(&d, CGaugeStudySetup::IDC_START_OVER);
        // OK is not pressed here, so the cleared In Progress and the removed file are the work of
        // Start Over alone.
        return IDOK;
    });
    EXPECT_EQ(Profile("In Progress"), "0");
    EXPECT_FALSE(FileExists(spc));
}
