/*
 * Edits a single feature header through text copies of its fields. Edit is the whole round trip:
 * Fill formats the record into strings, the dialog exchanges them with its controls, and Store
 * parses them back only after OK. A cancelled dialog therefore leaves the record untouched.
 */
#include "featureheaderview.h"
#include <cstdlib>
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "records.h"
#include "strings.h"

namespace ornrepro {

namespace {
using K = DlgItemKind;
using V = CFeatureHeaderView;

// Feature number and attribute are static texts, while the other values have input controls; Store
// writes back just the latter.
const CDialogTemplateRegistration kFeatureHeader({V::IDD, "Gage R&R Study - Feature Header", 240, 138, {
    {K::RText, -1, "Feature Number :", 4, 8, 80, 10},
    {K::LText, int(V::IDC_FEATURE), "", 88, 8, 60, 10},
    {K::RText, -1, "Attribute :", 4, 22, 80, 10},
    {K::LText, int(V::IDC_ATTRIBUTE), "", 88, 22, 140, 10},
    {K::RText, -1, "Feature Name :", 4, 38, 80, 10},
    {K::Edit, int(V::IDC_NAME), "", 88, 36, 140, 12},
    {K::RText, -1, "Nominal :", 4, 54, 80, 10},
    {K::Edit, int(V::IDC_NOMINAL), "", 88, 52, 80, 12},
    {K::RText, -1, "Tolerance Band :", 4, 70, 80, 10},
    {K::Edit, int(V::IDC_BAND), "", 88, 68, 80, 12},
    {K::RText, -1, "Limit Percent :", 4, 86, 80, 10},
    {K::Edit, int(V::IDC_LIMIT), "", 88, 84, 80, 12},
    {K::CheckBox, int(V::IDC_BATCH_PRINT), "Include in Batch Printing :", 4, 102, 140, 10},
    {K::DefPushButton, IDOK, "OK", 126, 118, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 184, 118, 50, 14},
}});

// Five decimals also bound what survives a round trip: 1.234567 is shown as 1.23457, and OK stores
// that rounded value.
CString Precise(double value) { return FormatString("%.*lf", 5, value); }
}  // namespace

CFeatureHeaderView::CFeatureHeaderView(CWnd* pParent) : CDialog(IDD, pParent) {}

void CFeatureHeaderView::Fill(const CFeatureAttrib& feature) {
    m_strFeature.Format("%d", int(feature.m_nFeatureNumber));
    // The attribute code doubles as the number of its label in the string table.
    m_strAttribute = LoadString(feature.m_nAttributeCode);
    m_strName = feature.m_strFeatureName;
    m_strNominal = Precise(feature.m_dNominal);
    m_strBand = Precise(feature.m_dToleranceBand);
    m_strLimit = Precise(feature.m_dLimitPercent);
    // Reduced to 0 or 1, since a check box reads 2 as the indeterminate state.
    m_bBatchPrint = feature.m_bBatchPrint != 0;
}

void CFeatureHeaderView::Store(CFeatureAttrib& feature) const {
    feature.m_dNominal = std::strtod(m_strNominal.c_str(), nullptr);
    feature.m_dToleranceBand = std::strtod(m_strBand.c_str(), nullptr);
    feature.m_dLimitPercent = std::strtod(m_strLimit.c_str(), nullptr);
    feature.m_strFeatureName = m_strName;
    feature.m_bBatchPrint = m_bBatchPrint;
}

// The caller's record is changed in place, so the reference has to stay valid while the modal
// dialog runs.
bool CFeatureHeaderView::Edit(CFeatureAttrib& feature, CWnd* pParent) {
    CFeatureHeaderView dlg(pParent);
    dlg.Fill(feature);
    if (dlg.DoModal() != IDOK) return false;
    dlg.Store(feature);
    return true;
}

void CFeatureHeaderView::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FEATURE, m_strFeature);
    DDX_Text(pDX, IDC_ATTRIBUTE, m_strAttribute);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_NOMINAL, m_strNominal);
    DDX_Text(pDX, IDC_BAND, m_strBand);
    DDX_Text(pDX, IDC_LIMIT, m_strLimit);
    DDX_Check(pDX, IDC_BATCH_PRINT, m_bBatchPrint);
}

}  // namespace ornrepro
