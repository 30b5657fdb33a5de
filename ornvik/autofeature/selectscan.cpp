/*
 * Runs the choice of a scan method, with the radio button's index as the key to its control, its
 * command and its enabling rule. Opening the dialog turns the stored command back into an index.
 * Opening and each click then pass through ApplyEnablingRules, which corrects the index, greys out
 * buttons and derives command and description. OK repeats that pass before it writes the command
 * to the profile. No method here sets m_bDcc, so it must hold its value before the dialog opens.
 */
#include "ornvik/autofeature/selectscan.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/autofeature/scandialoghost.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CSelectScan, CDialogDefault)

const int CSelectScan::kControls[kMethods] = {5021, 5035, 5036, 5037, 5352, 5353, 5039, 5354, 5038, 5355, 5022};
const int CSelectScan::kCommands[kMethods] = {576, 578, 563, 564, 565, 566, 59215, 590, 823, 828, 556};

namespace {
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr const char* kKey = "Last Scan Method";
constexpr int kSp600Interface = 35;

using D = CSelectScan;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Choose Scan Method",
     250,
     206,
     {
         {DlgItemKind::GroupBox, -1, "Scan Method", 7, 7, 130, 166},
         {DlgItemKind::RadioButton, 5021, "Single &Line Surface Scan", 14, 20, 118, 10, WS_GROUP},
         {DlgItemKind::RadioButton, 5035, "&Radial Scan", 14, 33, 118, 10},
         {DlgItemKind::RadioButton, 5036, "Planar Scan", 14, 46, 118, 10},
         {DlgItemKind::RadioButton, 5037, "Cylinder Scan", 14, 59, 118, 10},
         {DlgItemKind::RadioButton, 5352, "Spherical Scan", 14, 72, 118, 10},
         {DlgItemKind::RadioButton, 5353, "Boundary Contour Scan", 14, 85, 118, 10},
         {DlgItemKind::RadioButton, 5039, "Radial Contour Scan", 14, 98, 118, 10},
         {DlgItemKind::RadioButton, 5354, "Manual Point Scanning", 14, 111, 118, 10},
         {DlgItemKind::RadioButton, 5038, "SP600 2D Surface Scan", 14, 124, 118, 10},
         {DlgItemKind::RadioButton, 5355, "SP600 3D Surface Scan", 14, 137, 118, 10},
         {DlgItemKind::RadioButton, 5022, "RPS Line Surface Scan", 14, 150, 118, 10},
         {DlgItemKind::LText, D::IDC_DESCRIPTION, "", 144, 12, 99, 160, SS_NOPREFIX},
         {DlgItemKind::DefPushButton, IDOK, "OK", 60, 183, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 140, 183, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CSelectScan, CDialogDefault)
ON_BN_CLICKED(5021, OnSelect)
ON_BN_CLICKED(5035, OnSelect)
ON_BN_CLICKED(5036, OnSelect)
ON_BN_CLICKED(5037, OnSelect)
ON_BN_CLICKED(5352, OnSelect)
ON_BN_CLICKED(5353, OnSelect)
ON_BN_CLICKED(5039, OnSelect)
ON_BN_CLICKED(5354, OnSelect)
ON_BN_CLICKED(5038, OnSelect)
ON_BN_CLICKED(5355, OnSelect)
ON_BN_CLICKED(5022, OnSelect)
END_MESSAGE_MAP()

CSelectScan::CSelectScan(CScanDialogHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

void CSelectScan::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_METHOD, m_nMethod);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
}

// Methods 2, 3 and 4 fall to the default and stay disabled in either mode. The manual method is
// the only one open without DCC and is closed with it, so the two modes share no method.
bool CSelectScan::IsMethodEnabled(int method, bool dcc, int interfaceType, bool laserOption) {
    switch (method) {
        case 0: case 1: case 5: case 6: return dcc;
        case kManualMethod: return !dcc;
        case 8: case 9: return dcc && interfaceType == kSp600Interface;
        case kLaserMethod: return dcc && laserOption;
        default: return false;
    }
}

void CSelectScan::ApplyEnablingRules() {
    const bool dcc = m_bDcc != 0;
    const bool laser = systemState.machineFlags.TestBits(CMMflags::LdiLaserActive);
    // The index is settled before buttons and texts are derived from it. With DCC off, a stored
    // 576 gives index 0, which becomes 7 here and so command 590; with DCC on, index 7 goes back
    // to 0.
    if (!dcc) m_nMethod = kManualMethod;
    else if (m_nMethod == kManualMethod) m_nMethod = 0;
    if (m_nMethod == kLaserMethod && !laser) m_nMethod = 0;
    // A method the machine cannot run is never the one stored.
    if (m_nMethod >= 0 && !IsMethodEnabled(m_nMethod, dcc, m_nInterfaceType, laser)) m_nMethod = dcc ? 0 : kManualMethod;
    for (int i = 0; i < kMethods; ++i)
        if (CWnd* button = GetDlgItem(kControls[i])) button->EnableWindow(IsMethodEnabled(i, dcc, m_nInterfaceType, laser));
    // An index of -1 means no method is chosen, and the tables must not be read with it. The
    // command number also serves as the id of the string that describes the method.
    if (m_nMethod >= 0) {
        m_nCommand = kCommands[m_nMethod];
        m_strDescription = AfxLoadString(UINT(m_nCommand));
    }
    UpdateData(FALSE);
}

void CSelectScan::OnSelect() {
    // The clicked button has to reach m_nMethod first, since the rules work on the member and then
    // write it back to the controls.
    UpdateData(TRUE);
    ApplyEnablingRules();
}

BOOL CSelectScan::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // The interface type decides on methods 8 and 9, so it is read before the rules are applied.
    m_nInterfaceType = m_host.Table().InterfaceType();
    const int stored = AfxGetProfile().GetProfileInt(kSection, kKey, kDefaultCommand);
    for (int i = 0; i < kMethods; ++i)
        if (kCommands[i] == stored) m_nMethod = i;
    ApplyEnablingRules();
    return TRUE;
}

void CSelectScan::OnOK() {
    // Runs the rules once more so that m_nCommand belongs to the button now selected when it is
    // stored.
    OnSelect();
    AfxGetProfile().WriteProfileInt(kSection, kKey, m_nCommand);
    EndDialog(IDOK);
}
