/*
 * Moves the check boxes, texts and precision index between members and controls in DoDataExchange,
 * while the four scale limits take a separate path: ShowLimits writes them to their fields, and
 * OnLimitChange stores each edit in its member at once. An axis on auto-fit shows a fixed text in
 * place of its numbers, but the members keep those numbers.
 */
#include "chartsettingsdlg.h"
#include <cstdlib>
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/msgbox.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CChartSettingsDlg, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_LOWER_ERROR, IDC_UPPER_DISTANCE, OnLimitChange)
    ON_BN_CLICKED(IDC_AUTO_FIT_Y, OnAutoFitY)
    ON_BN_CLICKED(IDC_AUTO_FIT_X, OnAutoFitX)
    ON_BN_CLICKED(IDC_SET_DEFAULT_ERROR, OnSetDefaultError)
END_MESSAGE_MAP()

namespace {
// Where the date picker stands, beside its label, in dialog units.
const CRect kDateRect(260, 92, 370, 104);
}  // namespace

CChartSettingsDlg::CChartSettingsDlg(CWnd* pParent) : CDialog(IDD_CHART_SETTINGS, pParent) {}

BOOL CChartSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect dateRect = kDateRect;
    // The constant is in dialog units, while Create takes pixels.
    MapDialogRect(&dateRect);
    m_dateCtrl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, dateRect, this, IDC_CHART_DATE);
    m_dateCtrl.SetTime(m_Date);
    ShowLimits();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PRECISION))) {
        for (int n = 1; n <= 6; ++n) combo->AddString(FormatString("%d", n).c_str());
        // m_nPrecision is the list index counted from 0, so its default 5 selects the entry "6".
        combo->SetCurSel(m_nPrecision);
    }
    return TRUE;
}

void CChartSettingsDlg::ShowLimits() {
    // Filling a field raises its change notice, and OnLimitChange would then read the six shown
    // decimals back: 0.00012345 would become 0.000123.
    m_bFilling = true;
    auto show = [this](UINT id, BYTE autoFit, double value) {
        SetDlgItemText(int(id), autoFit ? kAutoFitText : FormatString("%lf", value).c_str());
    };
    show(IDC_LOWER_ERROR, m_bAutoFitY, m_dLowerError);
    show(IDC_UPPER_ERROR, m_bAutoFitY, m_dUpperError);
    show(IDC_LOWER_DISTANCE, m_bAutoFitX, m_dLowerDistance);
    show(IDC_UPPER_DISTANCE, m_bAutoFitX, m_dUpperDistance);
    m_bFilling = false;
}

void CChartSettingsDlg::OnLimitChange(UINT id) {
    const bool error = id == IDC_LOWER_ERROR || id == IDC_UPPER_ERROR;
    // With auto-fit on, the field holds words that atof would turn into 0, so the stored limit is
    // left alone.
    if (m_bFilling || (error ? m_bAutoFitY : m_bAutoFitX)) return;
    CString text;
    GetDlgItemText(int(id), text);
    const double value = std::atof(text.c_str());
    // The default case takes whatever else the message map's range lets through, so that range
    // must hold just the four limit ids.
    switch (id) {
    case IDC_LOWER_ERROR: m_dLowerError = value; break;
    case IDC_UPPER_ERROR: m_dUpperError = value; break;
    case IDC_LOWER_DISTANCE: m_dLowerDistance = value; break;
    default: m_dUpperDistance = value;
    }
}

void CChartSettingsDlg::OnAutoFitY() {
    // Switching auto-fit off again brings back the earlier numbers.
    m_bAutoFitY = !m_bAutoFitY;
    ShowLimits();
}

void CChartSettingsDlg::OnAutoFitX() {
    m_bAutoFitX = !m_bAutoFitX;
    ShowLimits();
}

void CChartSettingsDlg::OnSetDefaultError() {
    // Auto-fit has to go off before ShowLimits, or the error fields would show the auto-fit text
    // instead of the new limits.
    m_bAutoFitY = 0;
    m_dLowerError = -0.0005;
    m_dUpperError = 0.0005;
    ShowLimits();
}

void CChartSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SHOW_BARS, m_bShowBars);
    DDX_Check(pDX, IDC_VERT_LINES, m_bVertLines);
    DDX_Check(pDX, IDC_SHOW_UNCOMPENSATED, m_bShowUncompensated);
    DDX_CBIndex(pDX, IDC_PRECISION, m_nPrecision);
    DDX_Text(pDX, IDC_CUSTOMER, m_strCustomer);
    DDX_Text(pDX, IDC_CMM_MODEL, m_strCMMModel);
    DDX_Text(pDX, IDC_CMM_SERIAL, m_strCMMSerial);
    DDX_Text(pDX, IDC_TECHNICIAN, m_strTechnician);
    DDX_Text(pDX, IDC_CAL_TOOL, m_strCalTool);
    DDX_Text(pDX, IDC_NOTES, m_strNotes);
    DDX_Text(pDX, IDC_CHART_NAME, m_strChartName);
    // The picker keeps the time of day the chart had.
    if (pDX->m_bSaveAndValidate && m_dateCtrl.IsWindow()) m_dateCtrl.GetTime(m_Date);
}
