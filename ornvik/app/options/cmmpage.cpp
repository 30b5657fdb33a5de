/*
 * Keeps the values of the page in members between a load from the profile and the live state and a
 * save back to both. LoadSettings has to run before the page is shown, because OnSetActive copies
 * the members into the controls without reading the profile. The zone, dwell, vector and rotary
 * values wait for OnApply, which hands them to SaveSettings. The show mode goes to the profile as
 * soon as it is entered or cleared, and the interface name is read back from the profile once its
 * own dialog ends with OK.
 */
#include "cmmpage.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/geometry/math.h"
#include "ornvik/machine/setupdlgs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"

IMPLEMENT_DYNCREATE(DefaultCMMPage, CSystemOptionsPage)

namespace {
using P = DefaultCMMPage;
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr UINT kRestartNote = 216, kShowModePrompt = 709, kNewValueLabel = 624;

const CDialogTemplateRegistration kTemplate({P::IDD, "CMM Charteristics", 320, 200, {
    {DlgItemKind::LText, -1, "In-Position Zone:", 10, 12, 90, 10},
    {DlgItemKind::Edit, P::IDC_INPOSITION, "", 105, 10, 70, 12},
    {DlgItemKind::PushButton, P::IDC_INPOSITION_HELP, "?", 180, 10, 14, 12},
    {DlgItemKind::LText, -1, "Data Point Dwell:", 10, 30, 90, 10},
    {DlgItemKind::Edit, P::IDC_DWELL, "", 105, 28, 70, 12},
    {DlgItemKind::PushButton, P::IDC_DWELL_HELP, "?", 180, 28, 14, 12},
    {DlgItemKind::CheckBox, P::IDC_VECTOR, "CMM Vector Reverse :", 10, 48, 165, 10},
    {DlgItemKind::PushButton, P::IDC_VECTOR_HELP, "?", 180, 46, 14, 12},
    {DlgItemKind::CheckBox, P::IDC_ROTARY, "4th Axis Activation :", 10, 64, 165, 10},
    {DlgItemKind::PushButton, P::IDC_ROTARY_HELP, "?", 180, 62, 14, 12},
    {DlgItemKind::PushButton, P::IDC_SHOW_MODE, "Show Mode :", 10, 82, 90, 14},
    {DlgItemKind::LText, P::IDC_SHOW_MODE_VALUE, "", 105, 85, 40, 10},
    {DlgItemKind::PushButton, P::IDC_CLEAR, "Clear", 150, 82, 44, 14},
    {DlgItemKind::PushButton, P::IDC_INTERFACE, "CMM Interface Driver :", 10, 102, 90, 14},
    {DlgItemKind::LText, P::IDC_INTERFACE_NAME, "", 105, 105, 205, 10},
    {DlgItemKind::LText, P::IDC_HELP_TEXT, "", 10, 124, 300, 66},
}});

// Without a main window there is no machine to ask, and the name is empty.
CString InterfaceName(int type) {
    MainWnd* frame = P::Frame();
    return frame ? frame->Machine().GetInterfaceName(type) : CString();
}
}  // namespace

BEGIN_MESSAGE_MAP(DefaultCMMPage, CSystemOptionsPage)
    ON_BN_CLICKED(IDC_INTERFACE, OnInterface)
    ON_BN_CLICKED(IDC_SHOW_MODE, OnShowMode)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_INPOSITION_HELP, OnInPositionHelp)
    ON_BN_CLICKED(IDC_DWELL_HELP, OnDwellHelp)
    ON_BN_CLICKED(IDC_VECTOR_HELP, OnVectorHelp)
    ON_BN_CLICKED(IDC_ROTARY_HELP, OnRotaryHelp)
    ON_BN_CLICKED(IDC_VECTOR, OnChange)
    ON_BN_CLICKED(IDC_ROTARY, OnChange)
    ON_EN_CHANGE(IDC_INPOSITION, OnChange)
END_MESSAGE_MAP()

void DefaultCMMPage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INPOSITION, m_dInPosition);
    DDX_Text(pDX, IDC_DWELL, m_strDwell);
    // DDX_Check exchanges a tick state, so the flag passes through a local that turns any nonzero
    // value into 1 first.
    int vector = m_bVector ? 1 : 0;
    DDX_Check(pDX, IDC_VECTOR, vector);
    m_bVector = vector;
    DDX_Check(pDX, IDC_ROTARY, m_bRotary);
    DDX_Text(pDX, IDC_SHOW_MODE_VALUE, m_strShowMode);
    DDX_Text(pDX, IDC_INTERFACE_NAME, m_strInterface);
}

void DefaultCMMPage::LoadSettings(BOOL vector) {
    CProfile& profile = AfxGetProfile();
    // The profile holds the zone without the unit factor; the member holds it with the factor.
    // With a factor of 25.4 a stored 0.1 is shown as 2.54, and SaveSettings divides it back to
    // 0.1. The default of 1.0 is scaled in the same way.
    m_dInPosition = COrnvikApp::GetProfileDouble(kSystem, "In Position", 1.0) * GetUnitFactor(nullptr);
    m_strDwell = FormatString("%d", profile.GetProfileInt(kSystem, "Point Dwell", 0));
    m_bVector = vector;
    // Taken from the live flag word, which the enhanced features page also changes, and not from
    // the stored copy.
    m_bRotary = systemState.machineFlags.TestBits(CMMflags::RotaryAxis) ? 1 : 0;
    m_strShowMode = FormatString("%d", profile.GetProfileInt("Showcode", "Showmode", 0));
    m_strInterface = InterfaceName(profile.GetProfileInt(kSystem, "Interface", -1));
}

void DefaultCMMPage::SaveSettings() {
    COrnvikApp::WriteProfileDouble(kSystem, "In Position", m_dInPosition / GetUnitFactor(nullptr));
    COrnvikApp::WriteProfileBool(kSystem, "Vector", m_bVector > 0);
    // The bit has to be set before the next line stores the whole word, or the profile would keep
    // the earlier rotary setting.
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, m_bRotary != 0);
    COrnvikApp::WriteProfileDouble(kSystem, "cflags", double(systemState.machineFlags.GetWord()));
    // Text that does not start with a number gives 0, and reading stops at the first character
    // that is no digit: "12x" gives 12.
    const int dwell = std::atoi(m_strDwell.c_str());
    AfxGetProfile().WriteProfileInt(kSystem, "Point Dwell", dwell);
    // The running program gets the new dwell at once, beside the stored value.
    if (MainWnd* frame = Frame()) frame->Settings().m_nPointDwell = dwell;
}

BOOL DefaultCMMPage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    SetDlgItemText(IDC_HELP_TEXT, "");
    // Looked up on each activation, since the DCC setting can change on another page while the
    // sheet is open.
    const bool dcc = Frame() && Frame()->Settings().IsDccMode();
    for (int id : {IDC_DWELL, IDC_DWELL_HELP})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(dcc ? SW_HIDE : SW_SHOW);
    // Sends the members to the controls, so values not yet applied survive a change of page.
    UpdateData(FALSE);
    return TRUE;
}

BOOL DefaultCMMPage::OnApply() {
    SaveSettings();
    if (MainWnd* frame = Frame()) frame->Invalidate();
    return TRUE;
}

void DefaultCMMPage::ShowHelp(UINT stringId) { SetDlgItemText(IDC_HELP_TEXT, AfxLoadString(stringId).c_str()); }

void DefaultCMMPage::OnInterface() {
    CCmmInterfaceDlg dlg(this);
    if (dlg.DoModal() == IDOK) {
        AfxMessageBox(AfxLoadString(kRestartNote).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // The new type is taken from the profile after OK. Type 3 would show as "New (3) " and its
        // name; the member is set too, so the next activation shows the same text.
        const int type = AfxGetProfile().GetProfileInt(kSystem, "Interface", -1);
        m_strInterface = FormatString("New (%d) ", type) + InterfaceName(type);
        SetDlgItemText(IDC_INTERFACE_NAME, m_strInterface.c_str());
    }
    SetDlgItemText(IDC_HELP_TEXT, "");
}

void DefaultCMMPage::OnShowMode() {
    CDataEntry entry(this);
    entry.SetValueAndRange(-1.0, AfxGetProfile().GetProfileInt("Showcode", "Showmode", 0), 50000.0, 0,
                           kShowModePrompt, kNewValueLabel, FALSE);
    entry.SuspendEvaluation();
    int count = 0;
    if (entry.DoModal() == IDOK) count = entry.GetIntegerResult();
    // A count of 1 or less is stored as 0, so 1 becomes 0 while 2 stays 2.
    StoreShowMode(count <= 1 ? 0 : count);
}

void DefaultCMMPage::OnClear() { StoreShowMode(0); }

// Writes the profile immediately and does not wait for OnApply; the member and the label follow,
// so that a later UpdateData(FALSE) does not bring back the old count.
void DefaultCMMPage::StoreShowMode(int count) {
    AfxGetProfile().WriteProfileInt("Showcode", "Showmode", count);
    m_strShowMode = FormatString("%d", count);
    SetDlgItemText(IDC_SHOW_MODE_VALUE, m_strShowMode.c_str());
    SetDlgItemText(IDC_HELP_TEXT, "");
    SetModified();
}
