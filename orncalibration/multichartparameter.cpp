/*
 * Edits the scale limits and auto-fit switches of both axes. SetValues must come before the dialog
 * opens, because OnInitDialog fills the fields from the members; OnOK reads them back for the
 * getters. While an axis is on auto-fit its fields show a fixed text and the members keep the last
 * numbers, which reappear when auto-fit is switched off.
 */
#include "multichartparameter.h"
#include <cstdlib>
#include "chartsettingsdlg.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CMultiChartParameter, CDialog)

BEGIN_MESSAGE_MAP(CMultiChartParameter, CDialog)
    ON_EN_CHANGE(IDC_UPPER_ERROR, OnUpperYChange)
    ON_BN_CLICKED(IDC_AUTO_FIT_MULTI_Y, OnAutoFitY)
    ON_BN_CLICKED(IDC_AUTO_FIT_X, OnAutoFitX)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()

CMultiChartParameter::CMultiChartParameter(CWnd* pParent) : CDialog(IDD_MULTI_CHART_LIMITS, pParent) {}

void CMultiChartParameter::SetValues(double upperY, double lowerY, double upperX, double lowerX, BYTE autoFitY,
                                     BYTE autoFitX) {
    m_dUpperY = upperY;
    m_dLowerY = lowerY;
    m_dUpperX = upperX;
    m_dLowerX = lowerX;
    m_bAutoFitY = autoFitY;
    m_bAutoFitX = autoFitX;
}

BOOL CMultiChartParameter::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowFields(true);
    ShowFields(false);
    return TRUE;
}

void CMultiChartParameter::ShowFields(bool yAxis) {
    auto show = [this](UINT id, BYTE autoFit, double value) {
        SetDlgItemText(int(id), autoFit ? kAutoFitText : FormatString("%lf", value).c_str());
    };
    if (yAxis) {
        show(IDC_UPPER_ERROR, m_bAutoFitY, m_dUpperY);
        // After the upper field, whose change made the lower one its negative: the lower number is its own.
        show(IDC_LOWER_ERROR, m_bAutoFitY, m_dLowerY);
    } else {
        show(IDC_UPPER_DISTANCE, m_bAutoFitX, m_dUpperX);
        show(IDC_LOWER_DISTANCE, m_bAutoFitX, m_dLowerX);
    }
}

void CMultiChartParameter::OnUpperYChange() {
    CString text;
    GetDlgItemText(IDC_UPPER_ERROR, text);
    // ShowFields writing the auto-fit text also lands here; that text has no negative to pass on.
    if (text == kAutoFitText) return;
    // Typing 0.002 above puts -0.002000 below, replacing what stood there.
    SetDlgItemText(IDC_LOWER_ERROR, FormatString("%lf", -std::atof(text.c_str())).c_str());
}

void CMultiChartParameter::ReadFields(bool yAxis) {
    CString upper, lower;
    GetDlgItemText(int(yAxis ? IDC_UPPER_ERROR : IDC_UPPER_DISTANCE), upper);
    GetDlgItemText(int(yAxis ? IDC_LOWER_ERROR : IDC_LOWER_DISTANCE), lower);
    (yAxis ? m_dUpperY : m_dUpperX) = std::atof(upper.c_str());
    (yAxis ? m_dLowerY : m_dLowerX) = std::atof(lower.c_str());
}

void CMultiChartParameter::OnAutoFitY() {
    // The typed numbers must be saved before the auto-fit text covers them. With auto-fit already
    // on, reading would overwrite the kept limits with whatever atof makes of that text.
    if (!m_bAutoFitY) ReadFields(true);
    m_bAutoFitY = !m_bAutoFitY;
    ShowFields(true);
}

void CMultiChartParameter::OnAutoFitX() {
    if (!m_bAutoFitX) ReadFields(false);
    m_bAutoFitX = !m_bAutoFitX;
    ShowFields(false);
}

void CMultiChartParameter::OnOK() {
    if (!m_bAutoFitY) ReadFields(true);
    if (!m_bAutoFitX) ReadFields(false);
    EndDialog(IDOK);
}
