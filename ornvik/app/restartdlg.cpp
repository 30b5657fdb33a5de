/*
 * Asks one question with three buttons; each handler records its answer in m_nChoice before it
 * ends the dialog, so the caller can read the member afterwards.
 */
#include "restartdlg.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CReStartDlg, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CReStartDlg::IDD,
     "(Re)Start",
     190,
     40,
     {
         {DlgItemKind::PushButton, CReStartDlg::IDC_RESTART_FEATURE, "Restart Feature", 7, 12, 60, 16},
         {DlgItemKind::PushButton, CReStartDlg::IDC_CONTINUE, "Continue", 71, 12, 52, 16},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 131, 12, 52, 16},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CReStartDlg, CDialog)
    ON_BN_CLICKED(IDC_RESTART_FEATURE, OnRestartFeature)
    ON_BN_CLICKED(IDC_CONTINUE, OnContinue)
END_MESSAGE_MAP()

BOOL CReStartDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CReStartDlg::OnRestartFeature() {
    m_nChoice = kRestartFeature;
    EndDialog(IDOK);
}

// Continue and Restart Feature both end with IDOK, so only m_nChoice tells them apart.
void CReStartDlg::OnContinue() {
    m_nChoice = kContinue;
    EndDialog(IDOK);
}

void CReStartDlg::OnCancel() {
    // Set explicitly, so a dialog object shown twice does not keep its earlier answer.
    m_nChoice = kCancel;
    EndDialog(IDCANCEL);
}
