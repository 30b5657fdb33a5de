/*
 * Keeps the AutoIpAvailable bit of the machine flags in step with a small window of two buttons
 * and a status line. The constructor opens the window and publishes it in autoIpControl, and the
 * destructor withdraws that pointer. Both buttons run the same toggle, which changes the state,
 * the flag bit, the status text and the parent's menu bar together.
 */
#include "autoipcontrol.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CAutoIpControl, CDialog)

CAutoIpControl* autoIpControl = nullptr;

namespace {
constexpr UINT kIdsActive = 450, kIdsSuspended = 451;

const CDialogTemplateRegistration kTemplate({CAutoIpControl::IDD,
                                             "IP Generation Control",
                                             150,
                                             62,
                                             {
                                                 {DlgItemKind::PushButton, CAutoIpControl::IDC_CAPTURE,
                                                  "&Capture Auto IP's", 7, 7, 136, 14},
                                                 {DlgItemKind::PushButton, CAutoIpControl::IDC_SUSPEND,
                                                  "&Suspend Auto IP's", 7, 24, 136, 14},
                                                 {DlgItemKind::CText, CAutoIpControl::IDC_STATUS, "", 7, 43, 136, 12},
                                             }});
}  // namespace

BEGIN_MESSAGE_MAP(CAutoIpControl, CDialog)
    ON_BN_CLICKED(IDC_CAPTURE, OnToggle)
    ON_BN_CLICKED(IDC_SUSPEND, OnToggle)
END_MESSAGE_MAP()

CAutoIpControl::CAutoIpControl(CWnd* pParent) {
    // OnInitDialog runs inside Create, so autoIpControl is not yet set during the first OnToggle.
    autoIpControl = Create(IDD, pParent) ? this : nullptr;
}

CAutoIpControl::~CAutoIpControl() {
    // An object that is not the published window, such as one whose Create failed, leaves the
    // pointer alone.
    if (autoIpControl == this) autoIpControl = nullptr;
}

void CAutoIpControl::PostNcDestroy() { delete this; }

BOOL CAutoIpControl::OnInitDialog() {
    CDialog::OnInitDialog();
    // A window just opened always starts with the capture suspended.
    m_nCapturing = 1;
    // Turns the 1 set above into 0, so the flag bit and the status text are set by the same code
    // as on a click.
    OnToggle();
    return TRUE;
}

void CAutoIpControl::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
}

void CAutoIpControl::OnToggle() {
    m_nCapturing = !m_nCapturing;
    systemState.machineFlags.SetBits(CMMflags::AutoIpAvailable, m_nCapturing != 0);
    m_strStatus = AfxLoadString(m_nCapturing ? kIdsActive : kIdsSuspended);
    UpdateData(FALSE);
    if (CWnd* parent = GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) frame->DrawMenuBar();
        parent->Invalidate();
    }
}
