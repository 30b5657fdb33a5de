/*
 * Supplies the layout and the remembered starting values for the shared header dialog. The base
 * class calls LoadNewValues while opening for a new characteristic and SaveNewValues once OK has
 * accepted one; editing an existing characteristic touches neither.
 */
#include "spcdata.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "ornstatdlg.h"

IMPLEMENT_DYNCREATE(spcdata, CDialog)

namespace {
constexpr const char* kSection = "Header";
// The template and the constructor share this one layout, so the controls created and the controls
// exchanged agree.
constexpr CSpcHeaderDlg::Layout kLayout{spcdata::IDD, 1043, true};
const CDialogTemplateRegistration kTemplate(CSpcHeaderDlg::MakeTemplate(kLayout));
}  // namespace

spcdata::spcdata() : CSpcHeaderDlg(kLayout) {}

void spcdata::LoadNewValues() {
    const CProfile& p = AfxGetProfile();
    // Five decimals turn the default 0.001 into "0.00100"; the base dialog holds tolerances as
    // text.
    m_plus = FormatString("%.*lf", kDefaultDecimals, GetProfileDouble(kSection, "Last Plus", 0.001));
    m_minus = FormatString("%.*lf", kDefaultDecimals, GetProfileDouble(kSection, "Last Minus", 0.001));
    m_subgroupSize = p.GetProfileInt(kSection, "Last Sub", 2);
    m_lookback = p.GetProfileInt(kSection, "Last Lookback", 5);
}

void spcdata::SaveNewValues() {
    CProfile& p = AfxGetProfile();
    WriteProfileDouble(kSection, "Last Plus", std::atof(m_plus.c_str()), 8);
    WriteProfileDouble(kSection, "Last Minus", std::atof(m_minus.c_str()), 8);
    p.WriteProfileInt(kSection, "Last Sub", m_subgroupSize);
    p.WriteProfileInt(kSection, "Last Lookback", m_lookback);
}
