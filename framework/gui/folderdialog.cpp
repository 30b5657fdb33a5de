/*
 * Shows Qt's folder chooser and keeps the chosen path.
 */
#include "folderdialog.h"
#include <QFileDialog>
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CFolderDialog, CCommonDialog)

CFolderDialog::CFolderDialog(const char* lpszTitle, const char* lpszStartFolder, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_strTitle(lpszTitle), m_strStart(lpszStartFolder) {}

INT_PTR CFolderDialog::RunNative() {
    QString chosen = QFileDialog::getExistingDirectory(ParentWidget(), ToQt(m_strTitle), ToQt(m_strStart));
    // Qt reports cancelling as an empty path; m_strFolder then keeps its earlier value.
    if (chosen.isEmpty()) return IDCANCEL;
    m_strFolder = FromQt(chosen);
    return IDOK;
}
