/*
 * Keeps one row of motor buttons and a back-off list in step with the table control. Bind hands
 * over the control, the motion host and the single-step query, and Create builds the controls and
 * loads the first pictures. UpdateStatus then asks the control for its state and redraws what has
 * changed; it does nothing until Bind has been called. A back-off choice runs the other way, from
 * the list through OnBackOffChosen to the shared backOff, the host and the stored settings.
 * Back-off values are held in inches and converted only for the text in the list.
 */
#include "motorstatusbar.h"
#include <cmath>
#include <cstring>
#include "framework/core/oneof.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/machine/dccoptionsdlg.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/bitmapresource.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(CMotorStatusBar, CDialogBar)

namespace {
// The back-off list has no sort style, so entries stay in the order they are added and
// SelectBackOff can use the entry number as the list index.
const CDialogTemplateRegistration kTemplate(
    {CMotorStatusBar::IDD,
     "Motors",
     372,
     16,
     {
         {DlgItemKind::LText, -1, "Motor", 2, 4, 22, 9},
         {DlgItemKind::PushButton, CMotorStatusBar::IDC_MOTORS, "", 24, 2, 24, 12},
         {DlgItemKind::PushButton, CMotorStatusBar::IDC_MODE, "", 50, 2, 24, 12},
         {DlgItemKind::PushButton, CMotorStatusBar::IDC_SINGLE, "Single", 78, 2, 32, 12},
         {DlgItemKind::PushButton, CMotorStatusBar::IDC_HOME, "Home", 112, 2, 32, 12},
         {DlgItemKind::PushButton, CMotorStatusBar::IDC_VARS, "Vars", 146, 2, 32, 12},
         {DlgItemKind::PushButton, CMotorStatusBar::IDC_SPEED, "Speed", 180, 2, 32, 12},
         {DlgItemKind::LText, -1, "Back Off:", 216, 4, 34, 9},
         {DlgItemKind::ComboBox, CMotorStatusBar::IDC_BACKOFF, "", 252, 2, 50, 60, CBS_DROPDOWNLIST},
         {DlgItemKind::PushButton, CMotorStatusBar::IDC_MANUAL_IP, "Man. IP", 306, 2, 36, 12},
     }});

// Entry 0 is the custom value, entries 1 to 5 are 0.05 to 0.25 in steps of kStep, and entry 6 is
// the fine back-off.
constexpr int kEntries = 7, kFineEntry = 6;
constexpr double kStep = 0.05;
constexpr short kSpeedCode = 50;
constexpr int kEveryFourth = 4;

// A 24-bit picture: a filled face in the colour with a dark frame, a lighter one for the button's up state.
std::vector<BYTE> Picture(BYTE r, BYTE g, BYTE b) {
    // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header. Bitmap
    // rows must fill whole groups of four bytes; 24 x 3 = 72 does so without padding, but another
    // width may not.
    constexpr int w = 24, h = 16, row = w * 3, size = 54 + row * h;
    std::vector<BYTE> file(size, 0);
    auto put32 = [&](int at, std::uint32_t v) { std::memcpy(&file[at], &v, 4); };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    file[26] = 1;
    file[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            BYTE* p = &file[54 + y * row + x * 3];
            p[0] = frame ? 0 : b;
            p[1] = frame ? 0 : g;
            p[2] = frame ? 0 : r;
        }
    return file;
}

void RegisterPictures() {
    const struct {
        UINT id;
        BYTE r, g, b;
    } pictures[] = {
        {CMotorStatusBar::IDB_MOTORS_ON, 0, 200, 0},      {CMotorStatusBar::IDB_MOTORS_ON_DOWN, 0, 120, 0},
        {CMotorStatusBar::IDB_MOTORS_OFF, 200, 0, 0},     {CMotorStatusBar::IDB_MOTORS_OFF_DOWN, 120, 0, 0},
        {CMotorStatusBar::IDB_MODE_OFF, 128, 128, 128},   {CMotorStatusBar::IDB_MODE_DCC, 0, 0, 220},
        {CMotorStatusBar::IDB_MODE_JOYSTICK, 230, 200, 0},
    };
    for (const auto& p : pictures)
        if (!AfxFindBitmapResource(p.id)) AfxRegisterBitmapResource(p.id, Picture(p.r, p.g, p.b));
}

CComboBox* BackOffList(const CWnd* bar) { return static_cast<CComboBox*>(bar->GetDlgItem(CMotorStatusBar::IDC_BACKOFF)); }

// Entry 3 gives 0.15. Entry 0 would give 0, so both callers handle the custom value before they
// come here.
double EntryValue(int entry) { return entry == kFineEntry ? CDccOptionsDlg::kFineBackOff : entry * kStep; }
}  // namespace

bool HasSpeedButton(int interfaceType) { return IsOneOf(interfaceType, {10, 11, 12, 17}); }

const char* MotorSpeedName(int code) {
    return code == 100 ? "Normal" : code == 101 ? "Slow" : code == 102 ? "X-Slow" : "Speed";
}

BEGIN_MESSAGE_MAP(CMotorStatusBar, CDialogBar)
    ON_CBN_SELCHANGE(IDC_BACKOFF, OnBackOffChosen)
END_MESSAGE_MAP()

void CMotorStatusBar::Bind(CStagera& stagera, CMotionHost& host, std::function<bool()> singleStep) {
    // Only the addresses are kept, so the control and the host must outlive the bar's use of them.
    m_pStagera = &stagera;
    m_pHost = &host;
    m_singleStep = std::move(singleStep);
}

BOOL CMotorStatusBar::Create(CWnd* pParentWnd, UINT nStyle) {
    if (!CDialogBar::Create(pParentWnd, IDD, nStyle, IDD)) return FALSE;
    // LoadBitmaps looks the pictures up by id, so they have to be registered first.
    RegisterPictures();
    m_motors.Attach(IDC_MOTORS, this);
    m_motors.LoadBitmaps(IDB_MOTORS_ON, IDB_MOTORS_ON_DOWN);
    m_motors.SizeToContent();
    m_mode.Attach(IDC_MODE, this);
    m_mode.LoadBitmaps(IDB_MODE_OFF);
    m_nMode = kModeOff;
    m_mode.SizeToContent();
    // This is only an assumed state: m_bMotorsKnown is still false on a new bar, so the first
    // UpdateStatus loads the motor picture whatever the control reports.
    m_bMotorsOn = true;
    m_dCustomBackOff = backOff;
    FillBackOffList();
    SelectBackOff(backOff);
    return TRUE;
}

// The texts depend on the display unit, so the list must be filled again when the unit changes.
// ResetContent also drops the selection, so a SelectBackOff has to follow.
void CMotorStatusBar::FillBackOffList() {
    CComboBox* list = BackOffList(this);
    if (!list) return;
    const double factor = DisplayUnitFactor();
    list->ResetContent();
    for (int entry = 0; entry < kEntries; ++entry) {
        const CString text = entry == 0 ? FormatString("<%.*lf>", 3, backOff * factor)
                                        : FormatString("%.*lf", 3, EntryValue(entry) * factor);
        list->SetItemData(list->AddString(text.c_str()), DWORD_PTR(entry));
    }
}

// A value within 0.0001 of a step selects that step: 0.2 gives entry 4, while 0.12 matches none
// and stays at entry 0, the custom value.
void CMotorStatusBar::SelectBackOff(double v) {
    int entry = 0;
    for (int i = 1; i <= 5; ++i)
        if (std::fabs(i * kStep - v) < 0.0001) entry = i;
    if (v == CDccOptionsDlg::kFineBackOff) entry = kFineEntry;
    if (entry == 0) m_dCustomBackOff = backOff;
    if (CComboBox* list = BackOffList(this)) list->SetCurSel(entry);
}

void CMotorStatusBar::OnBackOffChosen() {
    CComboBox* list = BackOffList(this);
    if (!list || list->GetCurSel() < 0) return;
    const int entry = int(list->GetItemData(list->GetCurSel()));
    // The custom value is remembered apart from backOff, so it can be chosen again after a fixed
    // entry has replaced it.
    backOff = entry == 0 ? m_dCustomBackOff : EntryValue(entry);
    if (m_pHost) m_pHost->SetTraverseSpeed(-backOff);
    SelectBackOff(backOff);
    WriteDccSetting("Back Off", backOff);
}

void CMotorStatusBar::UpdateStatus() {
    if (!m_pStagera || !IsWindow()) return;
    const bool on = m_pStagera->IsMotorOn() != FALSE;
    if (!m_bMotorsKnown || on != m_bMotorsOn) {
        m_motors.LoadBitmaps(on ? IDB_MOTORS_ON : IDB_MOTORS_OFF, on ? IDB_MOTORS_ON_DOWN : IDB_MOTORS_OFF_DOWN);
        m_motors.Invalidate();
        m_bMotorsOn = on;
        m_bMotorsKnown = true;
    }
    // A position report comes five times a second: a picture is drawn again only when it changes.
    const int mode = !on ? kModeOff : m_pStagera->IsDCC() ? kModeDcc : kModeJoystick;
    if (mode != m_nMode) {
        m_nMode = mode;
        m_mode.LoadBitmaps(mode == kModeDcc ? IDB_MODE_DCC : mode == kModeJoystick ? IDB_MODE_JOYSTICK : IDB_MODE_OFF);
        m_mode.Invalidate();
    }
    // The counter runs on every call, but the two captions are refreshed only on calls 4, 8, 12
    // and so on, and only for controls with a speed button.
    if (++m_nUpdates % kEveryFourth == 0 && HasSpeedButton(m_pStagera->InterfaceType())) {
        SetDlgItemText(IDC_SINGLE, m_singleStep && m_singleStep() ? "Enter" : "Single");
        SetDlgItemText(IDC_SPEED, MotorSpeedName(int(m_pStagera->GetSoftLimits(kSpeedCode))));
    }
    if (CWnd* home = GetDlgItem(IDC_HOME)) home->ShowWindow(m_pStagera->IsHomed() ? SW_HIDE : SW_SHOW);
}
