/*
 * Shows the progress texts of a print and keeps a cancel flag for the printing code to poll. Texts
 * may be set before the window exists; they then wait in the members for the first data exchange.
 */
#include "abortprintjob.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CAbortPrintDlg, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate({CAbortPrintDlg::IDD,
                                             "Abort Printing...",
                                             186,
                                             95,
                                             {
                                                 {DlgItemKind::RText, -1, "Now Printing: ", 5, 15, 51, 26},
                                                 {DlgItemKind::LText, CAbortPrintDlg::IDC_DOCUMENT, "", 65, 15, 105, 25, SS_SUNKEN | SS_NOPREFIX},
                                                 {DlgItemKind::CText, CAbortPrintDlg::IDC_PAGE, "", 13, 51, 160, 10},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 62, 65, 60, 15},
                                             }});
}  // namespace

CAbortPrintDlg::CAbortPrintDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CAbortPrintDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DOCUMENT, m_strDocument);
    DDX_Text(pDX, IDC_PAGE, m_strPage);
}

void CAbortPrintDlg::SetDocumentText(const char* text) {
    m_strDocument = text ? text : "";
    // Writes both fields from their members, not just the one that changed.
    if (IsWindow()) UpdateData(FALSE);
}

void CAbortPrintDlg::SetPageText(const char* text) {
    m_strPage = text ? text : "";
    if (IsWindow()) UpdateData(FALSE);
}

// Leaves out the base handler, which would end the dialog while the print still uses it. The class
// does not clear the flag again, so each print needs a new object.
void CAbortPrintDlg::OnCancel() { m_bCancelled = true; }
