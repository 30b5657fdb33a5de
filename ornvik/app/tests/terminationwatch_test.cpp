// SIGTERM while a dialog is open whose Cancel asks about unsaved work and stays open when that question is
// cancelled too: the session must still end.
#include <QDialog>
#include <QTimer>
#include <csignal>
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/app/terminationwatch.h"
#include "pumpuntil.h"

namespace {
constexpr UINT IDD_ASKING = 9391;
const CDialogTemplateRegistration kTemplate({IDD_ASKING, "Records", 120, 60, {}});

class CAskingDlg : public CDialog {
public:
    CAskingDlg() : CDialog(IDD_ASKING) {}
    int asked = 0;

protected:
    void OnCancel() override {
        ++asked;
        if (AfxMessageBox("Save the changes?", MB_YESNOCANCEL | MB_ICONQUESTION) == IDCANCEL) return;
        CDialog::OnCancel();
    }
};
}  // namespace

using TerminationWatchTest = GuiTest;

TEST_F(TerminationWatchTest, ADialogThatRefusesItsCancelIsEndedTheSecondTimeAndTheSessionEnds) {
    int ended = 0, questions = 0;
    CTerminationWatch watch([&] { ++ended; });
    CAskingDlg dlg;
    // The dialog's own loop runs as on a screen; the question is cancelled as the signal cancels it.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            ++questions;
            return IDCANCEL;
        }
        auto* window = static_cast<QDialog*>(r.window->GetSafeHwnd());
        // Without an end the loop would never return: the test fails instead of hanging.
        QTimer::singleShot(10000, window, [window] { window->done(IDOK); });
        return window->exec();
    });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(PumpUntil([&] { return ended > 0; }, 5000));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dlg.asked, 1) << "asked once, then ended without asking";
    EXPECT_EQ(questions, 1);
}
