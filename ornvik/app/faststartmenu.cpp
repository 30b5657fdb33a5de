/*
 * Runs the fast-start menu modally over the frame and finishes the start it chose. The host class
 * supplies what the menu asks for while it runs: its pages, its property sheet and the answer to
 * the password question.
 */
#include "faststartmenu.h"
#include <memory>
#include "framework/core/profile.h"
#include "mydefaultsheet.h"
#include "ornvik/program/faststart.h"
#include "page1dlg.h"
#include "passworddlg.h"

namespace {
constexpr const char* kPasswordSection = "Version Release";
constexpr const char* kPasswordKey = "FS Edit";

class CFastStartMenuHost : public CFastStartHost {
public:
    explicit CFastStartMenuHost(CWnd& frame) : m_frame(frame) {}

    std::unique_ptr<CFastStartPage> CreatePage(int pageIndex, CWnd* owner) override {
        // The control file page gets a title of its own; the other pages are built from their
        // index alone.
        if (pageIndex == Page1Dlg::kControlFilePage) return std::make_unique<Page1Dlg>(pageIndex, "Control Files", owner);
        return std::make_unique<Page1Dlg>(pageIndex, owner);
    }
    std::unique_ptr<CPropertySheet> CreateSheet(CWnd* parent) override {
        return std::make_unique<MyDefaultSheet>("Files", parent);
    }
    bool AskToolsPassword() override {
        PasswordDlg dialog(&m_frame);
        dialog.m_nPurpose = PasswordDlg::kFastStartLock;
        // The dialog works on the stored text and may change it, so the text is written back, but
        // only after validation; a refused entry leaves the profile untouched.
        dialog.m_strStoredPassword = AfxGetProfile().GetProfileString(kPasswordSection, kPasswordKey, "");
        dialog.DoModal();
        if (!dialog.m_nValidated) return false;
        AfxGetProfile().WriteProfileString(kPasswordSection, kPasswordKey, dialog.m_strStoredPassword.c_str());
        return true;
    }

private:
    CWnd& m_frame;
};
}  // namespace

bool RunFastStartMenu(CWnd& frame, CProgramPart& part) {
    CFastStartMenuHost host(frame);
    CFastStart menu(part, host, &frame);
    const INT_PTR answer = menu.DoModal();
    // A request to leave is tested before the answer, so CompleteStart does not run on the way
    // out.
    if (menu.m_bExitRequest) return true;
    if (answer == IDOK) menu.CompleteStart();
    return false;
}
