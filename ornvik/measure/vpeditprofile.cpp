#include "vpeditprofile.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CVPEditProfile, CDialog)

namespace {
constexpr int kNumber = 5132;
constexpr int kBandPlus = 1001, kBandMinus = 1002, kSizePlus = 1003, kSizeMinus = 1004;
constexpr int kActual[3] = {1010, 1011, 1012};
constexpr int kNominal[3] = {1020, 1021, 1022};

const CDialogTemplateRegistration kTemplate(
    {CVPEditProfile::IDD,
     "Vector Point Profile Band",
     220,
     130,
     {
         {DlgItemKind::LText, -1, "Feature Number:", 7, 7, 60, 8},
         {DlgItemKind::LText, kNumber, "", 70, 7, 40, 8},
         {DlgItemKind::LText, -1, "Actual", 40, 20, 50, 8},
         {DlgItemKind::LText, -1, "Nominal", 100, 20, 50, 8},
         {DlgItemKind::RText, -1, "X", 7, 32, 25, 8},
         {DlgItemKind::RText, -1, "Y", 7, 48, 25, 8},
         {DlgItemKind::RText, -1, "Z", 7, 64, 25, 8},
         {DlgItemKind::LText, kActual[0], "", 40, 30, 50, 12, SS_SUNKEN},
         {DlgItemKind::LText, kActual[1], "", 40, 46, 50, 12, SS_SUNKEN},
         {DlgItemKind::LText, kActual[2], "", 40, 62, 50, 12, SS_SUNKEN},
         {DlgItemKind::Edit, kNominal[0], "", 100, 30, 50, 12},
         {DlgItemKind::Edit, kNominal[1], "", 100, 46, 50, 12},
         {DlgItemKind::Edit, kNominal[2], "", 100, 62, 50, 12},
         {DlgItemKind::LText, -1, "Band (+)", 7, 82, 35, 8},
         {DlgItemKind::Edit, kBandPlus, "", 45, 80, 45, 12},
         {DlgItemKind::LText, -1, "(-)", 95, 82, 15, 8},
         {DlgItemKind::Edit, kBandMinus, "", 112, 80, 45, 12},
         {DlgItemKind::LText, -1, "Size (+)", 7, 98, 35, 8},
         {DlgItemKind::Edit, kSizePlus, "", 45, 96, 45, 12},
         {DlgItemKind::LText, -1, "(-)", 95, 98, 15, 8},
         {DlgItemKind::Edit, kSizeMinus, "", 112, 96, 45, 12},
         {DlgItemKind::DefPushButton, IDOK, "OK", 163, 7, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 163, 24, 50, 14},
     }});
}  // namespace

CVPEditProfile::CVPEditProfile() : CDialog(IDD) {}

BOOL CVPEditProfile::OnInitDialog() {
    // Shown, and handed back, in display units.
    for (double* v : {&m_dBandPlus, &m_dBandMinus, &m_dSizePlus, &m_dSizeMinus, &m_dNominal[0], &m_dNominal[1],
                      &m_dNominal[2]})
        *v *= m_dUnitFactor;
    return CDialog::OnInitDialog();
}

void CVPEditProfile::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kNumber, m_strNumber);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kActual[i], m_strActual[i]);
        DDX_Text(pDX, kNominal[i], m_dNominal[i]);
    }
    DDX_Text(pDX, kBandPlus, m_dBandPlus);
    DDX_Text(pDX, kBandMinus, m_dBandMinus);
    DDX_Text(pDX, kSizePlus, m_dSizePlus);
    DDX_Text(pDX, kSizeMinus, m_dSizeMinus);
}
