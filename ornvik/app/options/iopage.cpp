/*
 * Carries one global switch to a check box and back: LoadSettings copies cmmHealthy into
 * m_bHealthy, the data exchange links that to the control, and SaveSettings returns it to the
 * global and the profile.
 */
#include "iopage.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/app/ornvik.h"

bool cmmHealthy = false;

IMPLEMENT_DYNCREATE(DefaultIOPage, CSystemOptionsPage)

namespace {
using P = DefaultIOPage;
const CDialogTemplateRegistration kTemplate({P::IDD, "Digital I/O", 320, 200, {
    {DlgItemKind::CheckBox, P::IDC_HEALTHY, "Use CMM to Robot Healthy Signal", 14, 14, 200, 10},
}});
}  // namespace

BEGIN_MESSAGE_MAP(DefaultIOPage, CSystemOptionsPage)
END_MESSAGE_MAP()

void DefaultIOPage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_HEALTHY, m_bHealthy);
}

BOOL DefaultIOPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A click only marks the page modified; cmmHealthy keeps its value until SaveSettings.
    if (LOWORD(wParam) == IDC_HEALTHY && HIWORD(wParam) == BN_CLICKED) SetModified();
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

void DefaultIOPage::LoadSettings() { m_bHealthy = cmmHealthy ? 1 : 0; }

void DefaultIOPage::SaveSettings() {
    cmmHealthy = m_bHealthy != 0;
    COrnvikApp::WriteProfileBool("SYSTEM SETTINGS", "CMM Healthy", cmmHealthy);
}
