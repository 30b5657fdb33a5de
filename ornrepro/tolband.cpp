#include "tolband.h"
#include <cstdlib>
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "dataarray.h"
#include "ornrepro.h"

namespace ornrepro {

namespace {
using K = DlgItemKind;

const CDialogTemplateRegistration kTolBand({CTolBand::IDD, "Feature Tolerance Band", 260, 196, {
    {K::GroupBox, -1, "Feature Tolerance Band", 6, 4, 248, 62},
    {K::LText, -1, "Enter the global Tolerance band :", 14, 18, 130, 10},
    {K::Edit, int(CTolBand::IDC_BAND), "", 150, 16, 90, 12},
    {K::LText, -1, "This value will be used on all features that curently do do have a Tolerance assigned to it.",
     14, 36, 232, 24},
    {K::GroupBox, -1, "Gage R&&R Percent Value Test", 6, 70, 248, 100},
    {K::LText, -1, "Pass / Fail Limit for R&&R Percent :", 14, 84, 130, 10},
    {K::Edit, int(CTolBand::IDC_LIMIT), "", 150, 82, 90, 12},
    {K::LText, -1,
     "The value entered here will be used to highlight any individual ranges that exceed this value. The value "
     "should be entered as a percent.\nExample 10.0 equals 10%",
     14, 100, 232, 40},
    {K::CheckBox, int(CTolBand::IDC_HIGHLIGHT), "Highlight Fails", 14, 150, 100, 10},
    {K::CheckBox, int(CTolBand::IDC_OUTLINE), "Outline Fails", 130, 150, 100, 10},
    {K::DefPushButton, IDOK, "OK", 146, 176, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 204, 176, 50, 14},
}});

// Leading blanks skipped, the longest number read; nothing readable gives 0.
double ReadReal(const CString& text) { return std::strtod(text.c_str(), nullptr); }
}  // namespace

CTolBand::CTolBand(CWnd* pParent) : CDialog(IDD, pParent) {}

void CTolBand::LoadProfileBand() { m_dBand = COrnReproApp::GetProfileDouble("Default", "Tol Band", 0.002); }

int CTolBand::ApplyToStudy(CDataArray* db, DWORD studyKey, double band) {
    const int changed = CDataArray::ApplyToleranceBand(db, studyKey, band);
    COrnReproApp::WriteProfileDouble("Default", "Tol Band", band, 5);
    return changed;
}

CString CTolBand::UpdatedText(int changed, double band) {
    return FormatString("Updated %d Features with the\ntolerance band of %s", changed,
                        FormatString("%.*lf", 5, band).c_str());
}

BOOL CTolBand::OnInitDialog() {
    m_strBand = FormatString("%.*lf", 5, m_dBand);
    m_strLimit = FormatString("%.*lf", 2, m_dLimit);
    CDialog::OnInitDialog();
    return TRUE;
}

void CTolBand::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BAND, m_strBand);
    DDX_Text(pDX, IDC_LIMIT, m_strLimit);
    DDX_Check(pDX, IDC_HIGHLIGHT, m_bHighlightFails);
    DDX_Check(pDX, IDC_OUTLINE, m_bOutlineFails);
}

void CTolBand::OnOK() {
    if (!UpdateData(TRUE)) return;
    const double band = ReadReal(m_strBand);
    if (!(band > 0.0) || band > 1.0) {
        auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_BAND));
        if (edit) {
            GotoDlgCtrl(edit);
            edit->SetSel(0, -1);
        }
        return;
    }
    m_dLimit = ReadReal(m_strLimit);
    m_dBand = band;
    EndDialog(IDOK);
}

}  // namespace ornrepro
