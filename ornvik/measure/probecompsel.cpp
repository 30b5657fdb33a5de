/*
 * Lets the operator choose how the tip is compensated and keeps the choice in two places: the
 * profile, which preselects the button next time, and the insideSize and radiusSize flags of
 * systemState. OnInitDialog loads the choice and falls back on the flags, DoDataExchange carries
 * it to and from the buttons, and OnOK writes both places. Cancel has no handler here, so this
 * code writes neither then.
 */
#include "probecompsel.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CProbeCompSel, CDialogDefault)

namespace {
constexpr const char* kSection = "PrSel";
constexpr const char* kKey = "Choice";

const CDialogTemplateRegistration kTemplate({CProbeCompSel::IDD,
                                             "Probe Compensation Selector",
                                             150,
                                             110,
                                             {
                                                 {DlgItemKind::RadioButton, CProbeCompSel::IDC_INSIDE_RADIUS,
                                                  "Inside Radius", 14, 10, 120, 10, WS_GROUP},
                                                 {DlgItemKind::RadioButton, CProbeCompSel::IDC_OUTSIDE_RADIUS,
                                                  "Outside Radius", 14, 24, 120, 10},
                                                 {DlgItemKind::RadioButton, CProbeCompSel::IDC_INSIDE_DIAMETER,
                                                  "Inside Diameter", 14, 38, 120, 10},
                                                 {DlgItemKind::RadioButton, CProbeCompSel::IDC_OUTSIDE_DIAMETER,
                                                  "Outside Diameter", 14, 52, 120, 10},
                                                 {DlgItemKind::RadioButton, CProbeCompSel::IDC_NO_COMP,
                                                  "No Probe Comp", 14, 66, 120, 10},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 14, 88, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 86, 88, 50, 14},
                                             }});
}  // namespace

BEGIN_MESSAGE_MAP(CProbeCompSel, CDialogDefault)
END_MESSAGE_MAP()

CProbeCompSel::CProbeCompSel(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

BOOL CProbeCompSel::OnInitDialog() {
    BOOL result = CDialogDefault::OnInitDialog();
    m_nChoice = AfxGetProfile().GetProfileInt(kSection, kKey, kNone);
    // Nothing is remembered yet, so the flags pick the button: insideSize 0 with radiusSize 1
    // gives kOutsideRadius, button 1.
    if (m_nChoice == kNone) {
        const bool inside = systemState.insideSize != 0, radius = systemState.radiusSize != 0;
        m_nChoice = radius ? (inside ? kInsideRadius : kOutsideRadius) : (inside ? kInsideDiameter : kOutsideDiameter);
    }
    // The choice was set after the base class initialised the dialog, so the buttons must be
    // loaded from it here.
    UpdateData(FALSE);
    return result;
}

void CProbeCompSel::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    // DDX_Radio numbers the buttons from 0 within their group, so their order in the template must
    // match the enum of choices.
    DDX_Radio(pDX, IDC_INSIDE_RADIUS, m_nChoice);
}

void CProbeCompSel::OnOK() {
    UpdateData(TRUE);
    switch (m_nChoice) {
    case kInsideRadius: systemState.insideSize = 1, systemState.radiusSize = 1; break;
    case kOutsideRadius: systemState.insideSize = 0, systemState.radiusSize = 1; break;
    case kInsideDiameter: systemState.insideSize = 1, systemState.radiusSize = 0; break;
    case kOutsideDiameter: systemState.insideSize = 0, systemState.radiusSize = 0; break;
    // No Probe Comp leaves both flags as they were; it shows in m_nChoice and in the profile.
    default: break;
    }
    AfxGetProfile().WriteProfileInt(kSection, kKey, m_nChoice);
    EndDialog(IDOK);
}
