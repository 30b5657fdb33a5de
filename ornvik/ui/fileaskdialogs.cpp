/*
 * Answers the part-program file commands' questions with the framework's message box and file
 * dialogs, through one static object that registers itself with SetFileAsk.
 */
#include "fileaskdialogs.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/waitcursor.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/file.h"

void CFileAskDialogs::Tell(const CString& text, bool warn) {
    AfxMessageBox(text.c_str(), warn ? MB_OK | MB_ICONEXCLAMATION : MB_OK);
}

int CFileAskDialogs::AskYesNoCancel(const CString& text) {
    return AfxMessageBox(text.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
}

bool CFileAskDialogs::AskProgramFileName(bool open, const CString& folder, const CString& name, CString& path) {
    CFileDialog dlg(open, nullptr, open ? nullptr : name.c_str(),
                    OFN_HIDEREADONLY | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT), kProgramFileFilter);
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    // Cancelling leaves the caller's path untouched; only IDOK writes it.
    if (dlg.DoModal() != IDOK) return false;
    path = dlg.GetPathName();
    return true;
}

CString CFileAskDialogs::ProgramName() const { return AfxGetAppName(); }

std::shared_ptr<void> CFileAskDialogs::ShowBusy() { return std::make_shared<CWaitCursor>(); }

namespace {
// The initializer runs with the other static objects; the dialogs object is itself static because
// SetFileAsk gets its address, which has to stay valid after the lambda returns.
[[maybe_unused]] const bool kInstalled = [] {
    static CFileAskDialogs dialogs;
    SetFileAsk(&dialogs);
    return true;
}();
}  // namespace
