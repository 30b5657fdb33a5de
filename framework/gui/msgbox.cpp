/*
 * Turns Win32-style message box calls into one modal request and, when a person is to answer, into
 * a Qt box. The entry points meet in AfxMessageBoxCaption, which fills the request and hands
 * AfxRunModal a callback that shows the box. Callers see only Win32 result ids; QtButton and
 * ShowQtBox keep Qt's button values to themselves.
 */
#include "msgbox.h"
#include <QApplication>
#include <QMessageBox>
#include "framework/core/file.h"
#include "framework/core/stringtable.h"
#include "messages.h"
#include "modal.h"
#include "winapp.h"
#include "wnd.h"
#include "wndimpl.h"

namespace {
QMessageBox::StandardButton QtButton(int result) {
    switch (result) {
    case IDOK: return QMessageBox::Ok;
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon QtIcon(UINT nType) {
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowQtBox(const CString& text, const CString& caption, UINT nType) {
    CWnd* main = AfxGetMainWnd();
    QWidget* parent = QApplication::activeWindow();
    // Without an active Qt window the main window becomes the parent; with neither, the box has no
    // parent.
    if (!parent && main) parent = main->GetSafeHwnd();
    QMessageBox box(QtIcon(nType), ToQt(caption), ToQt(text), QMessageBox::NoButton, parent);
    std::vector<int> results = AfxMessageBoxButtons(nType);
    for (int r : results) box.addButton(QtButton(r));
    box.setDefaultButton(QtButton(AfxMessageBoxDefault(nType)));
    // The box counts as a modal window just while exec runs, so the push and the pop must stay
    // paired around it.
    AfxPushModalWindow(&box);
    int chosen = box.exec();
    AfxPopModalWindow(&box);
    for (int r : results)
        if (chosen == QtButton(r)) return r;
    // Reached when exec's value matches no button of the set. A one-button box then gives its only
    // result; a larger set gives IDCANCEL, even MB_YESNO, which has no such button.
    return results.size() == 1 ? results.front() : IDCANCEL;
}
}  // namespace

std::vector<int> AfxMessageBoxButtons(UINT nType) {
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int AfxMessageBoxDefault(UINT nType) {
    std::vector<int> results = AfxMessageBoxButtons(nType);
    // The default button's number sits in bits 8 to 11: MB_YESNOCANCEL | MB_DEFBUTTON2 gives index
    // 1, so IDNO. An index past the set, as in MB_OK | MB_DEFBUTTON3, falls back to the first
    // button.
    size_t index = (nType & MB_DEFMASK) >> 8;
    return index < results.size() ? results[index] : results.front();
}

int AfxMessageBoxCaption(const char* lpszText, const char* lpszCaption, UINT nType) {
    CModalRequest request;
    request.kind = ModalKind::MessageBox;
    request.text = lpszText ? lpszText : "";
    request.caption = lpszCaption ? lpszCaption : AfxGetAppName();
    request.type = nType;
    request.defaultResult = AfxMessageBoxDefault(nType);
    return int(AfxRunModal(request, [&] { return INT_PTR(ShowQtBox(request.text, request.caption, nType)); }));
}

int AfxMessageBox(const char* lpszText, UINT nType, UINT) { return AfxMessageBoxCaption(lpszText, nullptr, nType); }

int AfxReportError(const CException& e, UINT nType) { return AfxMessageBox(e.GetReportMessage().c_str(), nType); }

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT) {
    return AfxMessageBoxCaption(AfxLoadString(nIDPrompt).c_str(), nullptr, nType);
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    return AfxMessageBoxCaption(lpszText, lpszCaption, nType);
}
