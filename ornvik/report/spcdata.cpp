/*
 * Keeps the characteristic dialog's last subgroup size and lookback in the profile, under the same
 * two keys for loading and saving; with nothing stored they start at 2 and 100. Constructor and
 * template registration share one layout.
 */
#include "ornvik/report/spcdata.h"
#include "framework/core/profile.h"

namespace {
constexpr const char* kSection = "Ornstat";
constexpr CSpcHeaderDlg::Layout kLayout{spcdata::IDD, 5374, false};
const CDialogTemplateRegistration kTemplate(CSpcHeaderDlg::MakeTemplate(kLayout));
}  // namespace

spcdata::spcdata() : CSpcHeaderDlg(kLayout) {}

void spcdata::LoadLastValues() {
    const CProfile& p = AfxGetProfile();
    m_subgroupSize = p.GetProfileInt(kSection, "Last Size", 2);
    m_lookback = p.GetProfileInt(kSection, "Last Lookback", 100);
}

void spcdata::SaveNewValues() {
    CProfile& p = AfxGetProfile();
    p.WriteProfileInt(kSection, "Last Size", m_subgroupSize);
    p.WriteProfileInt(kSection, "Last Lookback", m_lookback);
}
