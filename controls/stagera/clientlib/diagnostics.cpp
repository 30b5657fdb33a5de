/*
 * Provides a command window with jog buttons, a window that draws the controller's status bits, an
 * about box filled from the controller, and a property page without items. In the command window,
 * typed, double-clicked and listed commands share SendLine, while every jog change ends in
 * SendJog, which sends all three axes at once. Jogging and the joystick write the same controller
 * variables, so the jog state is also set in the shared joystick state, and closing the window
 * releases it. The status window keeps its own copy of the values and paints from that.
 */
#include "diagnostics.h"
#include <algorithm>
#include <QWidget>
#include "controls/stagera/statusfonts.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/messages.h"
#include "joystickstate.h"
#include "pmacdevice.h"

IMPLEMENT_DYNAMIC(CPmacCommandDlg, CDialog)
IMPLEMENT_DYNAMIC(CStageraStatusWnd, CWnd)
IMPLEMENT_DYNAMIC(CStageraAboutDlg, CDialog)

namespace {
using C = CPmacCommandDlg;
// Static registration objects put the layouts in place before a dialog is created from its IDD.
// The handlers reach their items through the ids given here. The jog items start disabled, in step
// with m_jogActive being false.
const CDialogTemplateRegistration kCommandTemplate(
    {C::IDD,
     "Pmac Command Window",
     260,
     236,
     {
         {DlgItemKind::LText, -1, "Enter your command", 7, 7, 120, 9},
         {DlgItemKind::Edit, C::IDC_COMMAND, "", 7, 18, 180, 12},
         {DlgItemKind::DefPushButton, C::IDC_SEND, "&Send Cmd", 193, 17, 60, 14},
         {DlgItemKind::LText, -1, "Results", 7, 36, 120, 9},
         {DlgItemKind::ListBox, C::IDC_RESULTS, "", 7, 47, 180, 100},
         {DlgItemKind::PushButton, C::IDC_CLEAR, "Clear &Results", 193, 47, 60, 14},
         {DlgItemKind::ComboBox, C::IDC_COMMAND_LIST, "", 193, 67, 60, 100, CBS_DROPDOWNLIST},
         {DlgItemKind::CheckBox, C::IDC_ACTIVATE_JOG, "Activate Jog", 7, 154, 80, 10},
         {DlgItemKind::GroupBox, -1, "Jog Directions", 7, 167, 180, 62},
         {DlgItemKind::PushButton, C::IDC_PLUS_X, "+X", 13, 178, 30, 14, WS_DISABLED},
         {DlgItemKind::PushButton, C::IDC_MINUS_X, "-X", 47, 178, 30, 14, WS_DISABLED},
         {DlgItemKind::PushButton, C::IDC_PLUS_Y, "+Y", 81, 178, 30, 14, WS_DISABLED},
         {DlgItemKind::PushButton, C::IDC_MINUS_Y, "-Y", 115, 178, 30, 14, WS_DISABLED},
         {DlgItemKind::PushButton, C::IDC_PLUS_Z, "+Z", 13, 195, 30, 14, WS_DISABLED},
         {DlgItemKind::PushButton, C::IDC_MINUS_Z, "-Z", 47, 195, 30, 14, WS_DISABLED},
         {DlgItemKind::PushButton, C::IDC_STOP_JOG, "0", 81, 195, 30, 14, WS_DISABLED},
         {DlgItemKind::Slider, C::IDC_SPEED, "", 13, 212, 130, 12, WS_DISABLED},
         {DlgItemKind::LText, C::IDC_SPEED_TEXT, "", 150, 214, 30, 9},
         {DlgItemKind::PushButton, IDOK, "OK", 193, 195, 60, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 193, 213, 60, 14},
     }});

using A = CStageraAboutDlg;
// The three empty texts are filled in by CStageraAboutDlg::OnInitDialog.
const CDialogTemplateRegistration kAboutTemplate(
    {A::IDD,
     "About Stagera Control",
     230,
     90,
     {
         {DlgItemKind::LText, -1, "Stagera PMAC1 Serial - USB/15-Pin Joystick  v.6.3.13.6", 7, 7, 216, 9},
         {DlgItemKind::LText, -1, "No checksum checking.", 7, 19, 216, 9},
         {DlgItemKind::LText, -1, "Pmac Version :", 7, 34, 60, 9},
         {DlgItemKind::LText, A::IDC_VERSION, "", 70, 34, 150, 9},
         {DlgItemKind::LText, -1, "Firmware Date :", 7, 46, 60, 9},
         {DlgItemKind::LText, A::IDC_DATE, "", 70, 46, 150, 9},
         {DlgItemKind::LText, -1, "Type :", 7, 58, 60, 9},
         {DlgItemKind::LText, A::IDC_TYPE, "", 70, 58, 150, 9},
         {DlgItemKind::DefPushButton, IDOK, "OK", 173, 70, 50, 14},
     }});
const CDialogTemplateRegistration kPageTemplate(clientlib::CStageraPropPage::Template());

// Jog buttons: the axis and the value each sets. "+X" moves the table, so it drives X the other way.
struct JogButton {
    int id;
    int axis;
    int value;
};
// With "+X" pressed, no reversal and a speed of 20, SendJog sends -20 for X; "+Y" gives 20 for Y.
constexpr JogButton kJogButtons[] = {{C::IDC_PLUS_X, 0, -1}, {C::IDC_MINUS_X, 0, 1}, {C::IDC_PLUS_Y, 1, 1},
                                     {C::IDC_MINUS_Y, 1, -1}, {C::IDC_PLUS_Z, 2, 1},  {C::IDC_MINUS_Z, 2, -1}};
struct PredefinedCommand {
    const char* text;
    int code;
};
// The code is stored with its list entry, so the entries may be reordered without touching the
// handler.
constexpr PredefinedCommand kCommands[] = {{"Joystick Mode", 33}, {"DCC Mode", 34},   {"Home", 49},
                                           {"Motors On", 47},     {"Motors Off", 48}, {"Master Reset", 45},
                                           {"Clear Probe Latch", 72}};
// These have the values of the Windows codes SB_LINELEFT to SB_PAGERIGHT.
constexpr UINT kLineLeft = 0, kLineRight = 1, kPageLeft = 2, kPageRight = 3;
// Used to keep the newest results in view: with 25 entries the list is scrolled to index 15.
constexpr int kShownLines = 10;
// The label of a status bit is the string at this number plus the bit, so the strings have to stay
// in bit order.
constexpr UINT kBitLabels = kStageraResourceBase + 302;
constexpr UINT kPageCaption = kStageraResourceBase + 200;
constexpr int kStatusColumns = 28, kLabelBaseLine = 100;
}  // namespace

// The control range runs from IDC_PLUS_Z to IDC_MINUS_Y and has to enclose all six jog ids:
// renumbered outside it, a button would no longer reach OnJogButton. The stop button has its own
// handler.
BEGIN_MESSAGE_MAP(CPmacCommandDlg, CDialog)
    ON_BN_CLICKED(IDC_SEND, OnSend)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_LBN_DBLCLK(IDC_RESULTS, OnResultsDoubleClick)
    ON_CBN_SELCHANGE(IDC_COMMAND_LIST, OnCommandList)
    ON_BN_CLICKED(IDC_ACTIVATE_JOG, OnActivateJog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PLUS_Z, IDC_MINUS_Y, OnJogButton)
    ON_BN_CLICKED(IDC_STOP_JOG, OnStopJog)
END_MESSAGE_MAP()

CPmacCommandDlg::CPmacCommandDlg(CPmacDevice& device, CJoystickState& joystick, CWnd* parent)
    : CDialog(IDD, parent), m_device(device), m_joystick(joystick) {
    // Read once at construction, so a reversal changed later does not reach a window that already
    // exists.
    for (int axis = 0; axis < 3; ++axis) m_factor[axis] = joystick.GetReverse(axis) ? -1.0 : 1.0;
}

BOOL CPmacCommandDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A dialog shown again starts at a standstill and with jogging off, whatever it was left with.
    std::fill(std::begin(m_jog), std::end(m_jog), 0);
    m_speed = kStartSpeed;
    m_jogActive = false;
    EnableJog();
    if (auto* bar = static_cast<CSliderCtrl*>(GetDlgItem(IDC_SPEED))) {
        // The range comes before the position, because a slider limits its position to the range
        // it has at that moment.
        bar->SetRange(kMinSpeed, kMaxSpeed);
        bar->SetPageSize(kPage);
        bar->SetPos(m_speed);
    }
    SetDlgItemText(IDC_SPEED_TEXT, FormatString("%d", m_speed).c_str());
    if (auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_COMMAND_LIST)))
        for (const PredefinedCommand& c : kCommands) list->SetItemData(list->AddString(c.text), DWORD_PTR(c.code));
    return TRUE;
}

// Sends first and then lists the line, its reply and a blank entry. The reply is indented by three
// blanks to set it apart from the command.
void CPmacCommandDlg::SendLine(const CString& line) {
    if (line.IsEmpty()) return;
    CString reply;
    m_device.SendCommand(line, &reply);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_RESULTS));
    if (list) {
        list->AddString(line.c_str());
        // Splits the reply at carriage returns. "1\r2\r" has length 4: the pieces are "1" and "2",
        // then an empty one at position 4 that is dropped, and start becomes 5 and ends the loop.
        // A last piece without a carriage return is still listed.
        for (int start = 0; start <= reply.GetLength();) {
            int end = reply.Find('\r', start);
            if (end < 0) end = reply.GetLength();
            const CString piece = reply.Mid(start, end - start);
            if (!piece.IsEmpty()) list->AddString(("   " + piece).c_str());
            start = end + 1;
        }
        list->AddString(" ");
        list->SetTopIndex(std::max(0, list->GetCount() - kShownLines));
    }
    SetDlgItemText(IDC_COMMAND, "");
    if (CWnd* edit = GetDlgItem(IDC_COMMAND)) edit->SetFocus();
}

void CPmacCommandDlg::OnSend() {
    CString line;
    GetDlgItemText(IDC_COMMAND, line);
    SendLine(line);
}

void CPmacCommandDlg::OnClear() {
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_RESULTS))) list->ResetContent();
    SetDlgItemText(IDC_COMMAND, "");
}

void CPmacCommandDlg::OnResultsDoubleClick() {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_RESULTS));
    // A missing list and an empty selection both end up as -1 and are left alone.
    const int sel = list ? list->GetCurSel() : -1;
    if (sel < 0) return;
    CString line;
    list->GetText(sel, line);
    SetDlgItemText(IDC_COMMAND, line.c_str());
    SendLine(line);
}

void CPmacCommandDlg::OnCommandList() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_COMMAND_LIST));
    const int sel = list ? list->GetCurSel() : -1;
    if (sel < 0) return;
    // Zero speeds go out before the command, so no axis is still jogging when a mode change or
    // Home begins.
    StopJogging();
    // The bare code: queued commands carry 256 more.
    SendLine(FormatString("M759=%d", int(list->GetItemData(sel))));
}

void CPmacCommandDlg::OnActivateJog() {
    m_jogActive = !m_jogActive;
    // The communication thread looks at this flag before it sends a deflection, so it is set
    // before the jog speeds are written.
    m_joystick.SetJogActive(m_jogActive);
    // The check mark is set from m_jogActive, so the two agree whether or not the box toggles by
    // itself.
    CheckDlgButton(IDC_ACTIVATE_JOG, m_jogActive ? 1 : 0);
    EnableJog();
    // Zeros are sent in both directions: switching on wipes a deflection left in the controller,
    // and switching off ends a running jog.
    StopJogging();
}

void CPmacCommandDlg::EnableJog() {
    for (int id : {int(IDC_PLUS_X), int(IDC_MINUS_X), int(IDC_PLUS_Y), int(IDC_MINUS_Y), int(IDC_PLUS_Z),
                   int(IDC_MINUS_Z), int(IDC_STOP_JOG), int(IDC_SPEED)})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(m_jogActive);
}

void CPmacCommandDlg::OnJogButton(UINT nID) {
    for (const JogButton& b : kJogButtons)
        if (b.id == int(nID)) {
            int& jog = m_jog[b.axis];
            // A second press of the same button stops the axis. The opposite button reverses it at
            // once, from -1 to 1, without a stop in between. The other axes keep what they have.
            jog = jog == b.value ? 0 : b.value;
            SendJog();
            return;
        }
}

void CPmacCommandDlg::OnStopJog() { StopJogging(); }

void CPmacCommandDlg::StopJogging() {
    std::fill(std::begin(m_jog), std::end(m_jog), 0);
    SendJog();
}

void CPmacCommandDlg::SendJog() {
    double v[3];
    // A reversed axis with jog value -1 and speed 20 gives -1 * -1 * 20 = 20. An axis that is not
    // jogging gives zero, so one line both starts and stops axes.
    for (int axis = 0; axis < 3; ++axis) v[axis] = m_jog[axis] * m_factor[axis] * m_speed;
    m_device.SendCommand(FormatString("P910=%lfP911=%lfP912=%lf", v[0], v[1], v[2]));
}

void CPmacCommandDlg::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    // A scroll message without a scroll bar is treated as coming from the speed slider; other bars
    // go to the base class.
    if (pScrollBar && pScrollBar->GetDlgCtrlID() != IDC_SPEED) {
        CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    int speed = m_speed;
    switch (nSBCode) {
        case kLineLeft: speed -= 1; break;
        case kLineRight: speed += 1; break;
        case kPageLeft: speed -= kPage; break;
        case kPageRight: speed += kPage; break;
        // Dragging reports an absolute position, while the cases above change the present speed.
        // Other codes, such as the end of scrolling, leave without sending anything.
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: speed = int(nPos); break;
        default: return;
    }
    // Line and page steps can run past the ends, so the speed is limited before it is shown or
    // sent.
    m_speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    if (auto* bar = static_cast<CSliderCtrl*>(GetDlgItem(IDC_SPEED))) bar->SetPos(m_speed);
    SetDlgItemText(IDC_SPEED_TEXT, FormatString("%d", m_speed).c_str());
    // A running jog takes on the new speed at once; with no axis jogging this only repeats the
    // zeros.
    SendJog();
}

void CPmacCommandDlg::OnDestroy() {
    // No jog may outlive the window that started it.
    m_jogActive = false;
    // Gives the jog variables back to the joystick; left set, the flag would keep the
    // communication thread from ever sending a deflection again.
    m_joystick.SetJogActive(false);
    StopJogging();
    CDialog::OnDestroy();
}

BOOL CStageraStatusWnd::CreateStatusWindow() {
    if (!Create(nullptr, "Status Window", WS_OVERLAPPEDWINDOW | WS_POPUP, CRect(0, 0, 600, 160), nullptr, 0))
        return FALSE;
    // Qt hides a widget when its window flags change, so ShowWindow has to come after this.
    GetSafeHwnd()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CStageraStatusWnd::Update(const CPmacFlags& status, double i, double j, double k) {
    // The values are copied, so a later repaint does not depend on the caller's state. Invalidate
    // only asks for the painting, which OnPaint does.
    m_status.Set(status.Get());
    m_i = i;
    m_j = j;
    m_k = k;
    Invalidate();
}

// Works out the texts, places and colours without drawing, and OnPaint draws them. A width of 560
// gives columns of 20, so bit 0 stands at 20 and bit 3 at 80. The division drops the remainder,
// and below 28 pixels every label falls on 0.
std::vector<CStageraStatusWnd::Cell> CStageraStatusWnd::Cells(int clientWidth) const {
    const int column = clientWidth / kStatusColumns;
    std::vector<Cell> cells;
    cells.push_back({0, 0, FormatString("i:%lf  j:%lf  k:%lf", m_i, m_j, m_k), kBitClear, false});
    for (int bit = 0; bit < kBits; ++bit) {
        CString label;
        // A bit without a string in the resources is still shown, under its number.
        if (!label.LoadString(kBitLabels + UINT(bit))) label.Format("Bit %d", bit);
        cells.push_back({(bit + 1) * column, kLabelBaseLine, label, m_status.Bit(bit) ? kBitSet : kBitClear, true});
    }
    return cells;
}

void CStageraStatusWnd::OnPaint() {
    CFont labels, direction;  // outlive the context they are selected into
    CreateStatusFonts(labels, direction);
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, kBackground);
    dc.SetBkColor(kBackground);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    for (const Cell& cell : Cells(rect.Width())) {
        dc.SelectObject(cell.slanted ? &labels : &direction);
        dc.SetTextColor(cell.color);
        // Text is placed by its baseline, so the direction line at y 0 is moved down; otherwise
        // its letters would lie above the window's edge.
        dc.TextOut(cell.x, cell.slanted ? cell.y : cell.y + 16, cell.text);
    }
}

CStageraAboutDlg::CStageraAboutDlg(CPmacDevice& device, CWnd* parent) : CDialog(IDD, parent), m_device(device) {}

BOOL CStageraAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A closed device is not asked anything; the date and type fields then stay empty.
    if (!m_device.IsOpen()) {
        SetDlgItemText(IDC_VERSION, "Pmac not started");
        return TRUE;
    }
    const std::pair<const char*, int> asked[] = {{"ver", IDC_VERSION}, {"date", IDC_DATE}, {"type", IDC_TYPE}};
    for (const auto& [command, field] : asked) {
        CString reply;
        m_device.SendCommand(command, &reply);
        // Strips line ends, the 0x06 byte and blanks from both ends of the reply. The blank after
        // \x06 also ends that escape.
        reply.Trim("\r\n\x06 ");
        SetDlgItemText(field, reply.c_str());
    }
    return TRUE;
}

namespace clientlib {
IMPLEMENT_DYNAMIC(CStageraPropPage, CPropertyPage)

CStageraPropPage::CStageraPropPage() : CPropertyPage(IDD, kPageCaption) {}

// Static, because the registration object above needs the template before any page exists.
CDialogTemplate CStageraPropPage::Template() { return {IDD, "General", 250, 62, {}}; }
}  // namespace clientlib
