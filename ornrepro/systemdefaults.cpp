/*
 * Edits the company lines and report font that the program keeps in its profile. The four lines
 * are read from the profile when the dialog opens, pass through DoDataExchange and are written
 * back only by OnOK, while OnChooseFont saves its choice independently of them. Both directions
 * walk the same key table, so its order ties each key to its edit field.
 */
#include "systemdefaults.h"
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/fontdialog.h"
#include "framework/gui/messages.h"

namespace ornrepro {

namespace {
using K = DlgItemKind;

const CDialogTemplateRegistration kSystemDefaults({CSystemDefaults::IDD, "Gage R&R System Defaults", 280, 116, {
    {K::GroupBox, -1, "Company Information", 6, 4, 268, 84},
    {K::RText, -1, "Company Name :", 12, 18, 80, 10},
    {K::Edit, int(CSystemDefaults::IDC_LINE1), "", 96, 16, 170, 12},
    {K::Edit, int(CSystemDefaults::IDC_LINE2), "", 96, 32, 170, 12},
    {K::Edit, int(CSystemDefaults::IDC_LINE3), "", 96, 48, 170, 12},
    {K::RText, -1, "Division / Location :", 12, 66, 80, 10},
    {K::Edit, int(CSystemDefaults::IDC_LINE4), "", 96, 64, 170, 12},
    {K::PushButton, int(CSystemDefaults::IDC_CHOOSE_FONT), "Choose Font", 6, 96, 60, 14},
    {K::DefPushButton, IDOK, "OK", 166, 96, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 224, 96, 50, 14},
}});

constexpr const char* kSection = "Default";
// Entry i belongs to entry i of the lines arrays in OnInitDialog and OnOK. These are stored names:
// changing one makes the value already saved under it unreachable.
constexpr const char* kLineKeys[] = {"Cust Name 1", "Cust Name 2", "Cust Name 3", "Div"};
}  // namespace

BEGIN_MESSAGE_MAP(CSystemDefaults, CDialog)
    ON_BN_CLICKED(IDC_CHOOSE_FONT, OnChooseFont)
END_MESSAGE_MAP()

CSystemDefaults::CSystemDefaults(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CSystemDefaults::OnInitDialog() {
    const CProfile& profile = AfxGetProfile();
    CString* lines[] = {&m_strLine1, &m_strLine2, &m_strLine3, &m_strLine4};
    // Loaded before the base call, because that call sends the members to the controls; afterwards
    // the fields would open without the saved texts.
    for (int i = 0; i < 4; ++i) *lines[i] = profile.GetProfileString(kSection, kLineKeys[i]);
    CDialog::OnInitDialog();
    return TRUE;
}

void CSystemDefaults::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE1, m_strLine1);
    DDX_Text(pDX, IDC_LINE2, m_strLine2);
    DDX_Text(pDX, IDC_LINE3, m_strLine3);
    DDX_Text(pDX, IDC_LINE4, m_strLine4);
}

void CSystemDefaults::OnChooseFont() {
    CFontDialog dlg(&m_lfFont, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    // CF_EFFECTS makes the font dialog offer a colour, and rgbColors is its initial choice, so it
    // must be set before DoModal.
    dlg.m_cf.rgbColors = m_crFont;
    if (dlg.DoModal() != IDOK) return;
    dlg.GetCurrentFont(&m_lfFont);
    m_crFont = dlg.GetColor();
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kSection, "clr", int(m_crFont));
    profile.WriteProfileInt(kSection, "lfHeight", int(m_lfFont.lfHeight));
    profile.WriteProfileInt(kSection, "lfWeight", int(m_lfFont.lfWeight));
    profile.WriteProfileInt(kSection, "lfItalic", m_lfFont.lfItalic ? 1 : 0);
    profile.WriteProfileString(kSection, "lfFaceName", m_lfFont.lfFaceName);
}

void CSystemDefaults::OnOK() {
    // A failed exchange leaves the dialog open with nothing written. The fields are already
    // transferred here, so EndDialog closes directly.
    if (!UpdateData(TRUE)) return;
    CProfile& profile = AfxGetProfile();
    const CString* lines[] = {&m_strLine1, &m_strLine2, &m_strLine3, &m_strLine4};
    for (int i = 0; i < 4; ++i) profile.WriteProfileString(kSection, kLineKeys[i], lines[i]->c_str());
    EndDialog(IDOK);
}

}  // namespace ornrepro
