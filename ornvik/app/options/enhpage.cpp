/*
 * Switches optional features on and off through three stores: the machine flag word, the settings
 * of the main window and the profile. OnSetActive loads the members afresh and shows them, the
 * click handlers keep dependent ticks consistent, and OnKillActive commits everything when the
 * page is left. Most changes therefore wait for that moment, but OnDcc and ApplyIpRule already
 * touch the live state on a click. Lengths are held in display units in the members and divided by
 * the unit factor before they are stored.
 */
#include "enhpage.h"
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNCREATE(DefaultEnhPage, CSystemOptionsPage)

namespace {
using P = DefaultEnhPage;
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr UINT kDriverRestart = 331;
constexpr UINT kFeatureToolBar = 310;
constexpr int kYesNo = 4;
constexpr const char* kNonLinearOff =
    "You are turning off the Non-Linear Calibration.\nThis will result in removing the existing calibration from "
    "your CMM.\nDo you want to proceed? <YES>";

const CDialogTemplateRegistration kTemplate({P::IDD, "Enhanced Features", 320, 200, {
    {DlgItemKind::CheckBox, P::IDC_TOOL_TIPS, "Use Tool Tip Help", 10, 10, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_FAST_MENUS, "Use Fast Access Menu", 10, 24, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_DCC, "Enable DCC Motors", 10, 38, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_LDI, "Enable LDI Line Scanner", 10, 52, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_NON_LINEAR, "Non-Linear Compensation", 10, 66, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_LASER_CAL, "OptoDyne Laser Calibration", 10, 80, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_SKIP_RECOVER, "Skip Save Recover", 10, 94, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_FIXTURES, "Enable Fixture Reporting", 10, 108, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_FULL_DRO, "Enable Full DRO", 165, 10, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_AUTO_SENSING, "Enable Auto Sensing", 165, 24, 140, 10},
    {DlgItemKind::CheckBox, P::IDC_ORNMAGIC, "Enable OrnMagic", 165, 38, 140, 10, 0, true},
    {DlgItemKind::LText, P::IDC_ORNMAGIC_LABEL, "OrnMagic Fit:", 165, 54, 60, 10, 0, true},
    {DlgItemKind::Edit, P::IDC_ORNMAGIC_LIMIT, "", 230, 52, 60, 12, 0, true},
    {DlgItemKind::CheckBox, P::IDC_IP_GENERATION, "Enable IP Generation", 165, 70, 140, 10},
    {DlgItemKind::LText, -1, "IP Zone :", 165, 86, 60, 10},
    {DlgItemKind::Edit, P::IDC_IP_ZONE, "", 230, 84, 60, 12},
    {DlgItemKind::CheckBox, P::IDC_FULL_PRECISION, "Full Prec. GDT Calculations", 165, 102, 140, 10},
}});

// Turns a flag test into the 0 or 1 that the check box members hold.
int Bit(DWORD mask) { return systemState.machineFlags.TestBits(mask) ? 1 : 0; }
void SetBit(DWORD mask, int on) { systemState.machineFlags.SetBits(mask, on != 0); }
}  // namespace

BEGIN_MESSAGE_MAP(DefaultEnhPage, CSystemOptionsPage)
    ON_BN_CLICKED(IDC_DCC, OnDcc)
    ON_BN_CLICKED(IDC_NON_LINEAR, OnNonLinear)
    ON_BN_CLICKED(IDC_LASER_CAL, OnLaserCal)
    ON_BN_CLICKED(IDC_LDI, OnLdi)
    ON_BN_CLICKED(IDC_AUTO_SENSING, OnAutoSensing)
    ON_BN_CLICKED(IDC_ORNMAGIC, OnOrnMagic)
    ON_BN_CLICKED(IDC_TOOL_TIPS, OnChange)
    ON_BN_CLICKED(IDC_FAST_MENUS, OnChange)
    ON_BN_CLICKED(IDC_SKIP_RECOVER, OnChange)
    ON_BN_CLICKED(IDC_FIXTURES, OnChange)
    ON_BN_CLICKED(IDC_FULL_DRO, OnChange)
    ON_BN_CLICKED(IDC_IP_GENERATION, OnChange)
    ON_BN_CLICKED(IDC_FULL_PRECISION, OnChange)
    ON_EN_CHANGE(IDC_IP_ZONE, OnChange)
    ON_EN_CHANGE(IDC_ORNMAGIC_LIMIT, OnChange)
END_MESSAGE_MAP()

void DefaultEnhPage::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TOOL_TIPS, m_bToolTips);
    DDX_Check(pDX, IDC_FAST_MENUS, m_bFastMenus);
    DDX_Check(pDX, IDC_DCC, m_bDcc);
    DDX_Check(pDX, IDC_LDI, m_bLdi);
    DDX_Check(pDX, IDC_NON_LINEAR, m_bNonLinear);
    DDX_Check(pDX, IDC_LASER_CAL, m_bLaserCal);
    DDX_Check(pDX, IDC_SKIP_RECOVER, m_bSkipRecover);
    DDX_Check(pDX, IDC_FIXTURES, m_bFixtures);
    DDX_Check(pDX, IDC_FULL_DRO, m_bFullDro);
    DDX_Check(pDX, IDC_AUTO_SENSING, m_bAutoSensing);
    DDX_Check(pDX, IDC_ORNMAGIC, m_bOrnMagic);
    DDX_Formatted(pDX, IDC_ORNMAGIC_LIMIT, m_dOrnMagicLimit, FormatTrimmed(m_dOrnMagicLimit, displayPrecision));
    DDX_Check(pDX, IDC_IP_GENERATION, m_bIpGeneration);
    DDX_Formatted(pDX, IDC_IP_ZONE, m_dIpZone, FormatTrimmed(m_dIpZone, 2));
    DDX_Check(pDX, IDC_FULL_PRECISION, m_bFullPrecision);
}

BOOL DefaultEnhPage::OnInitDialog() {
    CSystemOptionsPage::OnInitDialog();
    CreateToolTips({IDC_TOOL_TIPS, IDC_FAST_MENUS, IDC_DCC, IDC_NON_LINEAR, IDC_SKIP_RECOVER, IDC_AUTO_SENSING,
                    IDC_ORNMAGIC, IDC_FIXTURES, IDC_ORNMAGIC_LIMIT, IDC_FULL_DRO});
    return TRUE;
}

// Reads the live flags and settings where it can, so changes made elsewhere appear on the next
// activation. Without a main window the compensation mode comes from the profile, the IP zone from
// its minimum, and DCC counts as off.
void DefaultEnhPage::LoadValues() {
    const MainWnd* frame = Frame();
    const double factor = GetUnitFactor(nullptr);
    // One number stands behind two check boxes: 1 ticks the non-linear compensation, 2 the laser
    // calibration, and any other value neither.
    const int compMode = frame ? frame->Settings().m_nCompMode : AfxGetProfile().GetProfileInt("COMP SETTINGS", "Mode", 0);
    m_bToolTips = Bit(CMMflags::ToolTips);
    m_bFastMenus = Bit(CMMflags::FastStartMenus);
    m_bDcc = frame && frame->Settings().IsDccMode() ? 1 : 0;
    m_bLdi = Bit(CMMflags::LdiLaserActive);
    m_bNonLinear = compMode == 1 ? 1 : 0;
    m_bLaserCal = compMode == 2 ? 1 : 0;
    m_bSkipRecover = Bit(CMMflags::SkipRecoveryFile);
    // Fixture reporting has no bit in the flag word here; its profile entry is its only store on
    // this page.
    m_bFixtures = AfxGetProfile().GetProfileInt(kSystem, "Fixture Reporting", 0) != 0 ? 1 : 0;
    m_bFullDro = COrnvikApp::GetProfileBool(kSystem, "Full DRO", false) ? 1 : 0;
    m_bAutoSensing = Bit(CMMflags::AutoDirectionActive);
    m_bOrnMagic = Bit(CMMflags::OrnMagic);
    m_dOrnMagicLimit = ornMagicErrorLimit * factor;
    m_bIpGeneration = Bit(CMMflags::AutoIpActive);
    m_dIpZone = (frame ? frame->Settings().m_dIpGeneration : kMinimumIpZone) * factor;
    // The bit has the opposite sense of the check box: a set limiter means that full precision is
    // off. OnKillActive inverts it again.
    m_bFullPrecision = Bit(CMMflags::CalculationLimiter) ? 0 : 1;
}

BOOL DefaultEnhPage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    LoadValues();
    UpdateData(FALSE);
    // Has to follow UpdateData(FALSE), because the rule reads the DCC tick from the control and
    // not from the member.
    ApplyIpRule();
    return TRUE;
}

// With a PMAC interface and DCC ticked, IP generation is not available. The flag, the member and
// the tick are all cleared, so neither the next data exchange nor OnKillActive can switch it on
// again. Unticking DCC enables the two controls but does not restore the earlier tick.
void DefaultEnhPage::ApplyIpRule() {
    MainWnd* frame = Frame();
    const bool off = frame && frame->Machine().IsPmacInterface() && IsDlgButtonChecked(IDC_DCC);
    if (off) {
        SetBit(CMMflags::AutoIpActive, 0);
        m_bIpGeneration = 0;
        CheckDlgButton(IDC_IP_GENERATION, 0);
    }
    for (int id : {IDC_IP_GENERATION, IDC_IP_ZONE})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(!off);
}

void DefaultEnhPage::OnDcc() {
    // Fetches the new tick into m_bDcc, which the next line needs; the other edits on the page are
    // read along with it.
    UpdateData(TRUE);
    // Set on the click itself, while the DCC setting proper changes in OnKillActive.
    if (MainWnd* frame = Frame()) frame->Settings().m_bDccOffWhileAvailable = !m_bDcc;
    ApplyIpRule();
    SetModified();
}

bool DefaultEnhPage::ConfirmNonLinearOff(CWnd* parent) {
    COrnMessageDlg question(parent);
    question.SetButtons(kYesNo);
    question.SetMessage(kNonLinearOff);
    // Only IDNO counts as a refusal.
    return question.DoModal() != IDNO;
}

void DefaultEnhPage::OnNonLinear() {
    const bool ticked = IsDlgButtonChecked(IDC_NON_LINEAR) != 0;
    // The member still holds the state before the click, which is how a switch from on to off is
    // recognised. The question appears only then; a refusal puts the tick back and leaves the page
    // unmodified.
    if (m_bNonLinear && !ticked && !ConfirmNonLinearOff(this)) {
        CheckDlgButton(IDC_NON_LINEAR, 1);
        return;
    }
    m_bNonLinear = ticked ? 1 : 0;
    if (ticked) {
        // The two compensation modes exclude each other, as they share one mode number. Both the
        // control and the member are cleared, so the next data exchange cannot bring the other
        // tick back.
        CheckDlgButton(IDC_LASER_CAL, 0);
        m_bLaserCal = 0;
    }
    SetModified();
}

void DefaultEnhPage::OnLaserCal() {
    m_bLaserCal = IsDlgButtonChecked(IDC_LASER_CAL) ? 1 : 0;
    if (m_bLaserCal) {
        CheckDlgButton(IDC_NON_LINEAR, 0);
        m_bNonLinear = 0;
    }
    SetModified();
}

void DefaultEnhPage::OnLdi() {
    SetModified();
    // The notice appears on ticking only, and the flag itself is not set until OnKillActive.
    if (IsDlgButtonChecked(IDC_LDI)) AfxMessageBox(AfxLoadString(kDriverRestart).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Tests the members, so callers must bring them up to date first. A missing main window counts as
// an interface without support. OrnMagic goes off together with auto sensing, as OnOrnMagic does
// not allow it alone.
void DefaultEnhPage::CheckAutoSensing() {
    MainWnd* frame = Frame();
    if (!m_bAutoSensing || (frame && frame->Machine().SupportsAutoDirection())) return;
    m_bAutoSensing = m_bOrnMagic = 0;
    CheckDlgButton(IDC_AUTO_SENSING, 0);
    CheckDlgButton(IDC_ORNMAGIC, 0);
}

void DefaultEnhPage::OnAutoSensing() {
    // Both members are read from the controls before the check, which looks at the members and may
    // clear them.
    m_bAutoSensing = IsDlgButtonChecked(IDC_AUTO_SENSING) ? 1 : 0;
    m_bOrnMagic = IsDlgButtonChecked(IDC_ORNMAGIC) ? 1 : 0;
    CheckAutoSensing();
    SetModified();
}

void DefaultEnhPage::OnOrnMagic() {
    // A tick on OrnMagic is taken back at once while auto sensing is off.
    if (!IsDlgButtonChecked(IDC_AUTO_SENSING)) CheckDlgButton(IDC_ORNMAGIC, 0);
    SetModified();
}

// Commits the page in a fixed order: flags and window settings first, then the profile, then the
// refresh of the window, so that the refreshed parts find the new values in place. If the base
// class refuses the change of page, nothing is stored.
BOOL DefaultEnhPage::OnKillActive() {
    if (!CSystemOptionsPage::OnKillActive()) return FALSE;
    MainWnd* frame = Frame();
    const double factor = GetUnitFactor(nullptr);
    // Should both ticks be set, the laser calibration wins.
    const int compMode = m_bLaserCal ? 2 : m_bNonLinear ? 1 : 0;
    // The minimum is in inches, so the factor is divided out before the comparison. With a factor
    // of 25.4, an entry of 0.2 is about 0.0079 and is raised to 0.01.
    const double ipZone = std::max(m_dIpZone / factor, kMinimumIpZone);
    const double ornMagicLimit = m_dOrnMagicLimit / factor;
    SetBit(CMMflags::FastStartMenus, m_bFastMenus);
    SetBit(CMMflags::ToolTips, m_bToolTips);
    SetBit(CMMflags::SkipRecoveryFile, m_bSkipRecover);
    // Must run before the two features are written to the flags, because it may clear their
    // members.
    CheckAutoSensing();
    SetBit(CMMflags::OrnMagic, m_bOrnMagic);
    SetBit(CMMflags::AutoDirectionActive, m_bAutoSensing);
    // Both auto direction bits follow the same check box.
    SetBit(CMMflags::AutoDirectionAvailable, m_bAutoSensing);
    SetBit(CMMflags::AutoIpActive, m_bIpGeneration);
    SetBit(CMMflags::CalculationLimiter, !m_bFullPrecision);
    SetBit(CMMflags::LdiLaserActive, m_bLdi);
    ornMagicErrorLimit = ornMagicLimit;
    if (frame) {
        CMainWndSettings& settings = frame->Settings();
        settings.m_bDcc = m_bDcc;
        settings.m_nCompMode = compMode;
        settings.m_dIpGeneration = ipZone;
        // Called before the FullDro bit is set below, so it runs while the flag still has its
        // earlier state.
        if (m_bFullDro) frame->Machine().GiveWayToFullDro();
    }
    SetBit(CMMflags::FullDro, m_bFullDro);
    // The bar and the profile entry both follow the flag as it now stands.
    const bool fullDro = systemState.machineFlags.TestBits(CMMflags::FullDro);
    if (frame && frame->m_FullDroBar.IsWindow()) frame->ShowControlBar(&frame->m_FullDroBar, fullDro, FALSE);

    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt("DCC Settings", "DCC", m_bDcc);
    profile.WriteProfileInt("COMP SETTINGS", "Mode", compMode);
    // Written after the last SetBit, so the stored word contains every change made above.
    COrnvikApp::WriteProfileDouble(kSystem, "cflags", double(systemState.machineFlags.GetWord()));
    profile.WriteProfileInt(kSystem, "Fixture Reporting", m_bFixtures);
    // Kept under its own key as well as in the flag word; LoadValues reads this key.
    COrnvikApp::WriteProfileBool(kSystem, "Full DRO", fullDro);
    COrnvikApp::WriteProfileDouble(kSystem, "IP Generation", ipZone);
    COrnvikApp::WriteProfileDouble(kSystem, "OrnMagic Error Limit", ornMagicLimit);
    if (frame) {
        frame->AutoFeature().OnAutoIpGeneration();
        frame->ReloadToolBar(kFeatureToolBar);
        frame->Invalidate();
        if (frame->m_MotorBar.IsWindow() && frame->m_MotorBar.IsWindowVisible()) frame->m_MotorBar.UpdateStatus();
    }
    return TRUE;
}
