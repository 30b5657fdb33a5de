/*
 * DDX_Text carries the name between m_strName and the dialog's IDC_CHART_NAME control, both ways.
 */
#include "chartname.h"
#include "framework/gui/ddx.h"
#include "resource.h"

CChartName::CChartName(CWnd* pParent) : CDialog(IDD_CHART_NAME, pParent) {}

void CChartName::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CHART_NAME, m_strName);
}
