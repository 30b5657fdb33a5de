/*
 * Lets the operator turn a motorized probe head by buttons, keys or sliders and shows where it
 * stands. A change first alters the page's own angles and starts a short send timer; when that
 * runs out, the head gets a single move. A poll timer reads angles and state flags back from the
 * head and overwrites the page's values, so input handlers stop it before they change anything.
 * Leaving by Next sends a waiting change, reads the head once more and stores the angles it
 * reports.
 */
#include "ornvik/probe/headpage.h"
#include <algorithm>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/trace.h"
#include "ornvik/ui/buttonpicture.h"
#include "framework/core/cstring.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "ornvik/probe/stylusdb.h"

IMPLEMENT_DYNAMIC(StylusPH9Ctrl, CPropertyPage)

bool StylusPH9Ctrl::s_bFlagC = false;
bool StylusPH9Ctrl::s_bFlagE = false;
bool StylusPH9Ctrl::s_bFlagM = false;

namespace {
constexpr const char* kProbeSection = "PROBE SYSTEM";
constexpr const char* kScr200 = "SCR200";
constexpr const char* kMcr20 = "MCR20";
constexpr const char* kHomeA = "PH9 Home A";
constexpr const char* kHomeB = "PH9 Home B";
constexpr const char* kRackOnline = "Rack 0 OnLine";
constexpr int kAngleDecimals = 1;
constexpr COLORREF kLampGreen = RGB(0, 192, 0), kLampRed = RGB(220, 0, 0), kLampGrey = RGB(160, 160, 160);
constexpr const char* kErrorMessage =
    "A Error condition exists with the probe controller.\nPlease correct the condition before you can proceed.";

using P = StylusPH9Ctrl;
const CDialogTemplateRegistration kTemplate(
    {P::IDD,
     "PH9 Controls",
     260,
     170,
     {
         {DlgItemKind::LText, P::IDC_NOTE, "", 7, 4, 246, 18},
         {DlgItemKind::LText, -1, "A", 7, 24, 20, 8},
         {DlgItemKind::LText, P::IDC_MAX_A, "", 7, 34, 30, 8},
         {DlgItemKind::Slider, P::IDC_SLIDER_A, "", 12, 44, 18, 80, TBS_VERT},
         {DlgItemKind::LText, P::IDC_MIN_A, "", 7, 126, 30, 8},
         {DlgItemKind::LText, P::IDC_MIN_B, "", 40, 150, 30, 8},
         {DlgItemKind::Slider, P::IDC_SLIDER_B, "", 70, 148, 120, 14},
         {DlgItemKind::LText, P::IDC_MAX_B, "", 194, 150, 30, 8},
         {DlgItemKind::LText, -1, "B", 228, 150, 20, 8},
         {DlgItemKind::PushButton, P::IDC_A_UP, "&8", 100, 40, 28, 22},
         {DlgItemKind::PushButton, P::IDC_B_DOWN, "&4", 70, 66, 28, 22},
         {DlgItemKind::PushButton, P::IDC_HOME, "&5", 100, 66, 28, 22},
         {DlgItemKind::PushButton, P::IDC_B_UP, "&6", 130, 66, 28, 22},
         {DlgItemKind::PushButton, P::IDC_A_DOWN, "&2", 100, 92, 28, 22},
         {DlgItemKind::LText, -1, "A:", 70, 122, 12, 8},
         {DlgItemKind::LText, P::IDC_TEXT_A, "", 84, 122, 36, 8},
         {DlgItemKind::LText, -1, "B:", 124, 122, 12, 8},
         {DlgItemKind::LText, P::IDC_TEXT_B, "", 138, 122, 36, 8},
         {DlgItemKind::Picture, P::IDC_LAMP_C, "", 200, 40, 12, 12},
         {DlgItemKind::LText, -1, "C", 216, 42, 10, 8},
         {DlgItemKind::Picture, P::IDC_LAMP_E, "", 200, 58, 12, 12},
         {DlgItemKind::LText, -1, "E", 216, 60, 10, 8},
         {DlgItemKind::Picture, P::IDC_LAMP_M, "", 200, 76, 12, 12},
         {DlgItemKind::LText, -1, "M", 216, 78, 10, 8},
     }});

// The nearest multiple of the step (halfway goes up), kept within the limits.
double Snap(double angle, double step, double lo, double hi) {
    // With a step of 7.5, an angle of 50 becomes 52.5. Clamping comes after the snap, so a limit
    // that is no multiple of the step can still be reached. A step of zero or less would break the
    // division and leaves the angle as it is.
    const double snapped = step > 0.0 ? std::floor(angle / step + 0.5) * step : angle;
    // std::clamp is undefined when the upper limit is below the lower one; crossed settings
    // therefore collapse to lo.
    return std::clamp(snapped, lo, std::max(lo, hi));
}

CString FormatAngle(double angle) { return FormatString("%.*lf", kAngleDecimals, angle); }

bool RackOnline(const char* section) { return AfxGetProfile().GetProfileInt(section, kRackOnline, 0) != 0; }
}  // namespace

BEGIN_MESSAGE_MAP(StylusPH9Ctrl, CPropertyPage)
    ON_COMMAND_RANGE(IDC_A_UP, IDC_A_DOWN, OnJog)
    ON_COMMAND_RANGE(ID_JOG_B_DOWN, ID_JOG_A_DOWN, OnJog)
    ON_BN_CLICKED(IDC_HOME, OnHome)
END_MESSAGE_MAP()

StylusPH9Ctrl::StylusPH9Ctrl(CPivotra& head, int command, StylusDb& db)
    : CPropertyPage(IDD),
      m_head(head),
      m_db(db),
      m_nCommand(command),
      m_bScr200Staging(command == kScr200Setup),
      m_bMcr20Staging(command == kMcr20Setup) {}

void StylusPH9Ctrl::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT_A, m_strA);
    DDX_Text(pDX, IDC_TEXT_B, m_strB);
    DDX_Text(pDX, IDC_MIN_A, m_strMinA);
    DDX_Text(pDX, IDC_MAX_A, m_strMaxA);
    DDX_Text(pDX, IDC_MIN_B, m_strMinB);
    DDX_Text(pDX, IDC_MAX_B, m_strMaxB);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
}

// The result is null when the control is missing or of another class, so callers test it.
CSliderCtrl* StylusPH9Ctrl::Slider(int id) { return dynamic_cast<CSliderCtrl*>(GetDlgItem(id)); }

// Runs on every activation as well as at start, so changed limits and steps apply when the page is
// shown again. The defaults allow 0 to 105 for A and -180 to 180 for B, in steps of 7.5.
void StylusPH9Ctrl::ReadSettings() {
    const CProfile& profile = AfxGetProfile();
    m_minA = profile.GetProfileDouble(kProbeSection, "Min Angle A", 0.0);
    m_maxA = profile.GetProfileDouble(kProbeSection, "Max Angle A", 105.0);
    m_minB = profile.GetProfileDouble(kProbeSection, "Min Angle B", -180.0);
    m_maxB = profile.GetProfileDouble(kProbeSection, "Max Angle B", 180.0);
    m_stepA = profile.GetProfileDouble(kProbeSection, "Angle A", 7.5);
    m_stepB = profile.GetProfileDouble(kProbeSection, "Angle B", 7.5);
    m_strMinA = FormatAngle(m_minA);
    m_strMaxA = FormatAngle(m_maxA);
    m_strMinB = FormatAngle(m_minB);
    m_strMaxB = FormatAngle(m_maxB);
}

// Keeps the strings and the controls in step: a later UpdateData(TRUE) reads the controls back
// into the same strings.
void StylusPH9Ctrl::ShowAngles() {
    m_strA = FormatAngle(m_a);
    m_strB = FormatAngle(m_b);
    SetDlgItemText(IDC_TEXT_A, m_strA.c_str());
    SetDlgItemText(IDC_TEXT_B, m_strB.c_str());
}

// The framework's vertical slider has its maximum at the top, so a higher angle sits higher as it is.
void StylusPH9Ctrl::SetSliders() {
    if (CSliderCtrl* a = Slider(IDC_SLIDER_A)) {
        // The sliders work in whole degrees, so 52.5 stands at 52. The angle members keep the
        // fraction and remain the values that are sent.
        a->SetRange(int(m_minA), int(m_maxA));
        a->SetPos(int(m_a));
    }
    if (CSliderCtrl* b = Slider(IDC_SLIDER_B)) {
        b->SetRange(int(m_minB), int(m_maxB));
        b->SetPos(int(m_b));
    }
}

// The flags are shared by all instances of the page. OnPaint draws the lamps from them and not
// from the head, so the page must be invalidated after each reading.
void StylusPH9Ctrl::ReadFlags() {
    s_bFlagC = m_head.GetC();
    s_bFlagE = m_head.GetE();
    s_bFlagM = m_head.GetM();
    Invalidate();
}

// Replaces the page's angles by those of the head. A change that has not been sent yet would be
// lost here, which is why input stops the poll timer first.
void StylusPH9Ctrl::Poll() {
    ReadFlags();
    m_a = m_head.GetA();
    m_b = m_head.GetB();
    ShowAngles();
    SetSliders();
}

BOOL StylusPH9Ctrl::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The arrows show which way each button turns the head: A up and down, B right and left.
    const struct {
        UINT id, up, down;
        ButtonArrow arrow;
    } kJog[5] = {{IDC_A_UP, 412, 479, {0, 1}},
                 {IDC_A_DOWN, 413, 480, {0, -1}},
                 {IDC_B_UP, 414, 481, {1, 0}},
                 {IDC_B_DOWN, 415, 482, {-1, 0}},
                 {IDC_HOME, 483, 484, {}}};
    for (int i = 0; i < 5; ++i)
        if (!AttachButtonPicture(m_jogButtons[i], kJog[i].id, this, kJog[i].up, kJog[i].down, 0, kJog[i].arrow))
            TRACE("Failed to load bitmaps for buttons\n");
    m_a = m_head.GetA();
    m_b = m_head.GetB();
    ShowAngles();
    ReadSettings();
    m_strNote = IsRackSetup() ? "Set your staging angles A / B for entry into the SCR200 stylus rack here."
                              : "Position the PH9/10/50 angles A and B\nusing the buttons, keypad or sliders.";
    UpdateData(FALSE);
    return TRUE;
}

BOOL StylusPH9Ctrl::OnSetActive() {
    const BOOL result = CPropertyPage::OnSetActive();
    if (CPropertySheet* sheet = GetParentSheet()) {
        // Rack set-up offers no way back, the stylus manager both directions, and any other
        // command ends on this page.
        sheet->SetWizardButtons(IsRackSetup()                      ? PSWIZB_NEXT
                                : m_nCommand == kStylusManager ? PSWIZB_BACK | PSWIZB_NEXT
                                                                : PSWIZB_FINISH);
    }
    // The head may have moved while another page was showing, so its angles are read again.
    // Polling starts last, when limits, texts and sliders are in place.
    m_a = m_head.GetA();
    m_b = m_head.GetB();
    ReadSettings();
    ShowAngles();
    SetSliders();
    ReadFlags();
    UpdateData(FALSE);
    SetTimer(kPollTimer, kPollMs);
    return result;
}

// Both timers go together: the poll would overwrite a new angle, and the send timer would send an
// outdated one. Clearing the flag drops the pending send, but the changed angles stay in the
// members for the next one.
void StylusPH9Ctrl::StopTimers() {
    KillTimer(kPollTimer);
    KillTimer(kSendTimer);
    m_bChangeWaiting = false;
}

// Each change starts the delay anew, so quick clicks merge into one move: three steps of 7.5 from
// 0 send the head straight to 22.5.
void StylusPH9Ctrl::StartSendTimer() {
    m_bChangeWaiting = true;
    SetTimer(kSendTimer, kSendDelayMs);
}

// Buttons and keyboard commands arrive here with different ids for the same four steps. A step
// that would pass a limit stops at it: 100 + 7.5 becomes 105 when the maximum is 105.
void StylusPH9Ctrl::OnJog(UINT id) {
    StopTimers();
    UpdateData(TRUE);
    switch (id) {
        case IDC_A_UP:
        case ID_JOG_A_UP: m_a = std::min(m_a + m_stepA, m_maxA); break;
        case IDC_A_DOWN:
        case ID_JOG_A_DOWN: m_a = std::max(m_a - m_stepA, m_minA); break;
        case IDC_B_UP:
        case ID_JOG_B_UP: m_b = std::min(m_b + m_stepB, m_maxB); break;
        case IDC_B_DOWN:
        case ID_JOG_B_DOWN: m_b = std::max(m_b - m_stepB, m_minB); break;
        default: return;
    }
    SetSliders();
    ShowAngles();
    StartSendTimer();
    UpdateData(FALSE);
}

void StylusPH9Ctrl::OnHome() {
    StopTimers();
    const char* section = nullptr;
    if (m_bScr200Staging) section = kScr200;
    else if (m_bMcr20Staging) section = kMcr20;
    else if (m_nCommand == kStylusManager) section = RackOnline(kScr200) ? kScr200 : RackOnline(kMcr20) ? kMcr20 : nullptr;
    if (section) {
        m_a = AfxGetProfile().GetProfileDouble(section, kHomeA, 0.0);
        m_b = AfxGetProfile().GetProfileDouble(section, kHomeB, 0.0);
    } else {
        // Without a rack, home is zero, or the lower limit where that lies above zero.
        m_a = std::max(m_minA, 0.0);
        m_b = std::max(m_minB, 0.0);
    }
    ShowAngles();
    SetSliders();
    StartSendTimer();
    UpdateData(FALSE);
}

void StylusPH9Ctrl::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    StopTimers();
    // The base class handles the scroll first, and the slider's position is read afterwards.
    CPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
    TakeSlider(pScrollBar, IDC_SLIDER_B, m_b, m_stepB, m_minB, m_maxB);
}

void StylusPH9Ctrl::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    StopTimers();
    CPropertyPage::OnVScroll(nSBCode, nPos, pScrollBar);
    TakeSlider(pScrollBar, IDC_SLIDER_A, m_a, m_stepA, m_minA, m_maxA);
}

// The reference is one of the two angle members, so the snapped value is kept for sending. The
// slider itself is not moved to the snapped position here; a later poll sets it from the head's
// angle.
void StylusPH9Ctrl::TakeSlider(CWnd* pScrollBar, int id, double& angle, double step, double lo, double hi) {
    CSliderCtrl* slider = Slider(id);
    // Scroll messages from any other control must not change the angle.
    if (!slider || pScrollBar != slider) return;
    angle = Snap(slider->GetPos(), step, lo, hi);
    ShowAngles();
    StartSendTimer();
}

void StylusPH9Ctrl::SendWaitingChange() {
    // The timer and the flag are cleared before the move, so OnWizardNext and the timer cannot
    // both send the same change.
    KillTimer(kSendTimer);
    m_bChangeWaiting = false;
    m_head.Goto(m_a, m_b);
}

void StylusPH9Ctrl::OnTimer(UINT_PTR nIDEvent) {
    // Each timer is used as a one-shot: it is stopped on arrival, and polling is set again after
    // the work is done. A slow exchange with the head therefore cannot overlap with the next tick.
    // After a send this also resumes the polling that the input had stopped.
    KillTimer(nIDEvent);
    if (nIDEvent == kSendTimer) {
        // A failed move shows nothing here: the next poll shows where the head really is.
        SendWaitingChange();
    } else if (nIDEvent == kPollTimer) {
        Poll();
    } else {
        return;
    }
    SetTimer(kPollTimer, kPollMs);
}

void StylusPH9Ctrl::OnPaint() {
    CPaintDC dc(this);
    const struct {
        int frame;
        bool set;
        COLORREF on;
    } lamps[] = {{IDC_LAMP_C, s_bFlagC, kLampGreen}, {IDC_LAMP_E, s_bFlagE, kLampRed}, {IDC_LAMP_M, s_bFlagM, kLampGreen}};
    for (const auto& lamp : lamps) {
        CWnd* frame = GetDlgItem(lamp.frame);
        if (!frame) continue;
        CRect rect;
        // The picture controls serve as place markers. Their rectangles come in screen coordinates
        // and must be converted before they are filled in the page's client area.
        frame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        dc.FillSolidRect(&rect, lamp.set ? lamp.on : kLampGrey);
    }
}

LRESULT StylusPH9Ctrl::OnWizardBack() {
    // Rack bays are the previous step only where a rack is online; otherwise the way back leads to
    // qualification.
    return RackOnline(kScr200) || RackOnline(kMcr20) ? IDD_RACK_BAYS : IDD_QUALIFY;
}

// The order matters: a waiting change is sent before the poll, because the poll would overwrite
// it. The error flag is tested after the poll, so the decision rests on a fresh reading.
LRESULT StylusPH9Ctrl::OnWizardNext() {
    // What is stored is where the head is, not where the page last asked it to go.
    if (m_bChangeWaiting) SendWaitingChange();
    Poll();
    // Input may have stopped the polling, and the page stays open after an error, so the timer is
    // set before any return.
    SetTimer(kPollTimer, kPollMs);
    if (s_bFlagE) {
        AfxMessageBox(kErrorMessage, MB_ICONEXCLAMATION | MB_OK);
        // -1 keeps the wizard on this page.
        return -1;
    }
    // With the head unavailable the wizard moves on, but no angles are stored in the stylus or the
    // profile.
    if (!m_head.IsAvailable()) return IsRackSetup() ? IDD_RACK_ORIENT : IDD_QUALIFICATION;
    // There may be no pending stylus; the rack's home angles below are stored regardless.
    if (Stylus_tp* pending = m_db.GetPendingStylus()) {
        pending->angleA = m_a;
        pending->angleB = m_b;
        pending->hasHeadAngles = 1;
    }
    if (IsRackSetup()) {
        // Rack set-up is for one of two racks, so not SCR200 means MCR20. OnHome reads these same
        // keys, so the angles stored here are what the home button returns to.
        const char* section = m_bScr200Staging ? kScr200 : kMcr20;
        AfxGetProfile().WriteProfileDouble(section, kHomeA, m_a);
        AfxGetProfile().WriteProfileDouble(section, kHomeB, m_b);
        return IDD_RACK_ORIENT;
    }
    return IDD_QUALIFICATION;
}
