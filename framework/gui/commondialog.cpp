/*
 * Runs a platform dialog as a modal request whose callback is RunNative, and finds the widget to
 * parent it to.
 */
#include "commondialog.h"
#include <QApplication>
#include <QWidget>
#include "modal.h"
#include "winapp.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

INT_PTR CCommonDialog::DoModal() {
    CModalRequest request;
    request.kind = ModalKind::Dialog;
    request.window = this;
    request.defaultResult = IDCANCEL;
    INT_PTR result = AfxRunModal(request, [this] { return RunNative(); });
    if (result == IDOK) OnAccepted();
    return result;
}

QWidget* CCommonDialog::ParentWidget() const {
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QWidget* w = parent ? parent->GetSafeHwnd() : nullptr;
    // Falls back to the active window, which may itself be null.
    return w ? w->window() : QApplication::activeWindow();
}
