// SIGTERM while a dialog is open whose Cancel asks about unsaved work and stays open when that question is
// cancelled too: the session must still end.
#include <QDialog>
#include <QTimer>
#include <csignal>
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/wndimpl.h"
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
    bool questionCancelled = false;
    CTerminationWatch watch([&] { ++ended; });
    CAskingDlg dlg;
    // The dialog's and the question's loops run as on a screen, until someone ends them; without an end a
    // loop would never return, so each gives up after a while and the test fails instead of hanging.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            ++questions;
            QDialog box;
            box.setAttribute(Qt::WA_DontShowOnScreen);
            QTimer::singleShot(10000, &box, [&box] { box.done(QDialog::Accepted); });
            AfxPushModalWindow(&box);
            const int answer = box.exec();
            AfxPopModalWindow(&box);
            questionCancelled = answer == QDialog::Rejected;
            return questionCancelled ? IDCANCEL : IDYES;
        }
        auto* window = static_cast<QDialog*>(r.window->GetSafeHwnd());
        QTimer::singleShot(10000, window, [window] { window->done(IDOK); });
        return window->exec();
    });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(PumpUntil([&] { return ended > 0; }, 5000));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dlg.asked, 1) << "asked once, then ended without asking";
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(questionCancelled) << "the question was cancelled, not left open";
}
