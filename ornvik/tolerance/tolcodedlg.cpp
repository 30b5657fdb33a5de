#include "tolcodedlg.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CTolCodeDlg, CDialog)

namespace {
constexpr int kActual = 5456, kNominal = 5457, kPlus = 5458, kMinus = 5459;

const CDialogTemplateRegistration kTemplate(
    {CTolCodeDlg::IDD,
     "Process Control Tolerance Limits",
     250,
     90,
     {
         {DlgItemKind::LText, -1, "Actual", 7, 7, 55, 8},
         {DlgItemKind::LText, -1, "Nominal", 67, 7, 55, 8},
         {DlgItemKind::LText, -1, "(+) Plus", 127, 7, 55, 8},
         {DlgItemKind::LText, -1, "(-) minus", 187, 7, 55, 8},
         {DlgItemKind::LText, kActual, "", 7, 18, 55, 12, SS_SUNKEN},
         {DlgItemKind::LText, kNominal, "", 67, 18, 55, 12, SS_SUNKEN},
         {DlgItemKind::LText, kPlus, "", 127, 18, 55, 12, SS_SUNKEN},
         {DlgItemKind::LText, kMinus, "", 187, 18, 55, 12, SS_SUNKEN},
         {DlgItemKind::DefPushButton, IDOK, "OK", 133, 68, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 193, 68, 50, 14},
     }});
}  // namespace

CTolCodeDlg::CTolCodeDlg() : CDialog(IDD) {}

void CTolCodeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kActual, m_strActual);
    DDX_Text(pDX, kNominal, m_strNominal);
    DDX_Text(pDX, kPlus, m_strPlus);
    DDX_Text(pDX, kMinus, m_strMinus);
}
