/*
 * Shows the form limit and the amount by which a feature exceeds it, and returns the operator's
 * choice through the dialog result. OnInitDialog sets the shared hitsSuppressed flag, and both
 * OnOK and OnCancel clear it before the dialog ends. Re-measuring goes through OnCancel, so the
 * caller receives IDCANCEL for it.
 */
#include "outoftoldlg.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ctlcolor.h"
#include "measurestate.h"

IMPLEMENT_DYNAMIC(COutOfTolDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {COutOfTolDlg::IDD,
     "Out of Form Error",
     220,
     110,
     {
         {DlgItemKind::CText, CDialogDefault::IDC_WARNING,
          "This Feature exceeds the multi point error limit.\nDo you wish to Accept or Re-Measure?", 7, 7, 206, 24},
         {DlgItemKind::RText, -1, "Multi-Point Form Limit:", 7, 40, 110, 10},
         {DlgItemKind::LText, COutOfTolDlg::IDC_LIMIT, "", 122, 40, 90, 10},
         {DlgItemKind::RText, -1, "Limit Exceeded By:", 7, 56, 110, 10},
         {DlgItemKind::LText, COutOfTolDlg::IDC_EXCESS, "", 122, 56, 90, 10},
         {DlgItemKind::DefPushButton, IDOK, "Accept Meas.", 7, 86, 90, 16},
         {DlgItemKind::PushButton, COutOfTolDlg::IDC_REMEASURE, "&Re-Meas. Feature", 123, 86, 90, 16},
     }});

CBrush& FaceBrush() {
    // Static because the colour handler returns its address, which has to stay valid after the
    // call.
    static CBrush brush(AfxGetButtonFaceColor());
    return brush;
}
}  // namespace

BEGIN_MESSAGE_MAP(COutOfTolDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_REMEASURE, OnRemeasure)
END_MESSAGE_MAP()

COutOfTolDlg::COutOfTolDlg(double form, int precision, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_dForm(form), m_nPrecision(precision) {}

BOOL COutOfTolDlg::OnInitDialog() {
    hitsSuppressed = true;
    const int p = m_nPrecision >= 1 && m_nPrecision <= 20 ? m_nPrecision : 1;
    DWORD word = systemState.generalFlags.GetWord();
    const double factor = GetUnitFactor(&word);
    // The excess is formed in internal units and scaled for display: a form of 0.035 against a
    // limit of 0.025 shows 0.010 with factor 1 and precision 3.
    m_strExcess = FormatString("%.*lf", p, (m_dForm - multipointErrorLimit) * factor);
    m_strLimit = FormatString("%.*lf", p, multipointErrorLimit * factor);
    BOOL result = CDialogDefault::OnInitDialog();
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) -> CBrush* {
        if (kind != CTLCOLOR_STATIC || !pWnd) return nullptr;
        // Only the two value fields turn red; other static controls go on to OnCtlColor.
        for (int id : {IDC_LIMIT, IDC_EXCESS}) {
            CWnd* control = GetDlgItem(id);
            if (!control || control->GetSafeHwnd() != pWnd->GetSafeHwnd()) continue;
            pDC->SetTextColor(RGB(255, 0, 0));
            pDC->SetBkColor(FaceBrush().m_color);
            return &FaceBrush();
        }
        return OnCtlColor(pDC, pWnd, kind);
    });
    UpdateData(FALSE);
    return result;
}

void COutOfTolDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LIMIT, m_strLimit);
    DDX_Text(pDX, IDC_EXCESS, m_strExcess);
}

void COutOfTolDlg::OnOK() {
    UpdateData(TRUE);
    hitsSuppressed = false;
    EndDialog(IDOK);
}

void COutOfTolDlg::OnCancel() {
    hitsSuppressed = false;
    EndDialog(IDCANCEL);
}

// Ending through OnCancel also lets probe hits in again.
void COutOfTolDlg::OnRemeasure() { OnCancel(); }
