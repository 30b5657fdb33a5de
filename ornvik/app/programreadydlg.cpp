/*
 * Registers a template with one text control and keeps the shown message in step with a string id.
 * The constructor creates and shows the window itself, so no DoModal call is needed; later changes
 * go through SetMessage.
 */
#include "programreadydlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CProgramReadyDlg, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate({CProgramReadyDlg::IDD,
                                             "Program Ready",
                                             220,
                                             120,
                                             {
                                                 {DlgItemKind::LText, CProgramReadyDlg::IDC_MESSAGE, "", 7, 7, 206, 106},
                                             }});
}  // namespace

CProgramReadyDlg::CProgramReadyDlg(CWnd* parent, UINT messageId) : CDialog(IDD, parent) {
    Create(IDD, parent);
    SetMessage(messageId);
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CProgramReadyDlg::SetMessage(UINT messageId) {
    // m_nMessage starts at 0, so an id of 0 from the constructor returns here and the text stays
    // blank.
    if (messageId == m_nMessage) return;
    m_nMessage = messageId;
    if (IsWindow()) SetDlgItemText(IDC_MESSAGE, AfxLoadString(messageId).c_str());
}
