/*
 * Shows a snapshot of the digital word as coloured indicator boxes and lets the operator flip the
 * outputs. OnInitDialog and Refresh copy the word into m_dwShown, and Paint and LineOn work from
 * that copy, so the colours and the program number always belong to the same reading. OnToggle
 * changes the shared word under the lock but not the copy, so a pressed button shows its effect at
 * the next Refresh. Closing only posts a command to the main window.
 */
#include "pmdcontrolpanel.h"
#include <vector>
#include <QWidget>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/ui/ctlcolor.h"

IMPLEMENT_DYNAMIC(CPmdControlPanel, CDialogDefault)

namespace {
// The constructor reads the placement under this key and SavePlacement writes it, so both must use
// the same one.
constexpr const char* kPlacementKey = "PMD Control Panel";
constexpr int kBeats = 10;
constexpr const char* kDot = "\xC2\xB7";

// Builds the rows from top to bottom: inputs first, then outputs, in the order of kLabels, which
// needs one label for each line. Control ids follow from the row: row 2 is input id 2741, row 8 is
// output id 2748 with toggle button 1001.
std::vector<CDialogItem> PanelItems() {
    static const char* const kLabels[] = {"Prog ID Bit 0", "Prog ID Bit 1", "Prog ID Bit 2", "Prog ID Bit 3",
                                          "Start Program", "Fixture Ready", "Stop Cmd",      "CMM Ready",
                                          "Inspection Finished", "Out-of-Tolerance"};
    std::vector<CDialogItem> items;
    short y = 7;
    for (int line = 0; line < CPmdControlPanel::kInputs + CPmdControlPanel::kOutputs; ++line, y += 14) {
        const bool output = line >= CPmdControlPanel::kInputs;
        const int id = output ? CPmdControlPanel::IDC_FIRST_OUTPUT + line - CPmdControlPanel::kInputs
                              : CPmdControlPanel::IDC_FIRST_INPUT + line;
        // The gap is added once, before the first output, and y carries it to the rows below: row
        // 6 is at 91, row 7 at 111 instead of 105.
        if (output && line == CPmdControlPanel::kInputs) y += 6;
        items.push_back({DlgItemKind::LText, -1, kLabels[line], 7, short(y + 2), 80, 8});
        items.push_back({DlgItemKind::LText, id, "", 90, y, 14, 11, SS_SUNKEN});
        if (output)
            items.push_back({DlgItemKind::PushButton, CPmdControlPanel::IDC_TOGGLE_8 + line - CPmdControlPanel::kInputs,
                             ">>", 108, y, 20, 11});
    }
    items.push_back({DlgItemKind::LText, -1, "Prog ID Value", 7, short(y + 8), 80, 8});
    items.push_back({DlgItemKind::LText, CPmdControlPanel::IDC_PROG_ID, "", 90, short(y + 6), 30, 11, SS_SUNKEN});
    items.push_back({DlgItemKind::LText, CPmdControlPanel::IDC_HEARTBEAT, "", 7, short(y + 22), 120, 8});
    return items;
}

// The height is 7 + 140 + 6 + 36 = 189. The rows end at y = 153 and the heartbeat text takes 175
// to 183, so a new row needs the 10 here raised too.
const CDialogTemplateRegistration kTemplate({CPmdControlPanel::IDD, "PMD 1024LS Control Panel", 136,
                                             short(7 + 14 * 10 + 6 + 36), PanelItems()});

// Paint hands out the address of this brush, so it is static and outlives the call.
CBrush& LitBrush() {
    static CBrush brush(CPmdControlPanel::kLit);
    return brush;
}
// Built on first use, so the system colour is asked for when the panel paints and not during
// static initialisation.
CBrush& OffBrush() {
    static CBrush brush(AfxGetButtonFaceColor());
    return brush;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPmdControlPanel, CDialogDefault)
    ON_COMMAND(ID_REFRESH, Refresh)
    ON_COMMAND_RANGE(IDC_TOGGLE_8, IDC_TOGGLE_8 + kOutputs - 1, OnToggle)
END_MESSAGE_MAP()

CPmdControlPanel::CPmdControlPanel(CWnd* mainWnd, UINT closeCommand, CCriticalSection* lock, DigitalIOFlags& word)
    : CDialogDefault(IDD, mainWnd), m_pMainWnd(mainWnd), m_nCloseCommand(closeCommand), m_pLock(lock), m_word(word) {
    // OnInitDialog runs inside Create and reads m_word, which is why the members are set in the
    // initialiser list.
    if (!Create(IDD, mainWnd)) return;
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement("Settings", kPlacementKey, wp)) SetWindowPlacement(&wp);
    ShowWindow(SW_SHOWNOACTIVATE);
}

BOOL CPmdControlPanel::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_dwShown = m_word.GetValue();
    Paint();
    return FALSE;
}

// Inputs are tested as bits of the snapshot: id 2741 gives bit 2, mask 4. Outputs go through a
// temporary DigitalIOFlags, which knows where a channel lies in the word: id 2748 gives channel 9.
// Other ids count as off.
bool CPmdControlPanel::LineOn(int controlId) const {
    if (controlId >= IDC_FIRST_INPUT && controlId < IDC_FIRST_INPUT + kInputs)
        return (m_dwShown & (1u << (controlId - IDC_FIRST_INPUT))) != 0;
    if (controlId >= IDC_FIRST_OUTPUT && controlId < IDC_FIRST_OUTPUT + kOutputs) {
        DigitalIOFlags shown;
        shown.SetValue(m_dwShown);
        return shown.GetChannel(kFirstChannel + controlId - IDC_FIRST_OUTPUT) != 0;
    }
    return false;
}

// Reads the colour the widget really has, so the answer dates from the last Paint. The literal
// must stay equal to kLit.
bool CPmdControlPanel::IsLit(int controlId) const {
    CWnd* control = GetDlgItem(controlId);
    QWidget* widget = control ? control->GetSafeHwnd() : nullptr;
    return widget && widget->palette().color(QPalette::Window) == QColor(0, 215, 0);
}

void CPmdControlPanel::Paint() {
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) -> CBrush* {
        const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
        const bool indicator = (id >= IDC_FIRST_INPUT && id < IDC_FIRST_INPUT + kInputs) ||
                               (id >= IDC_FIRST_OUTPUT && id < IDC_FIRST_OUTPUT + kOutputs);
        if (!indicator) return OnCtlColor(pDC, pWnd, kind);
        CBrush& brush = LineOn(id) ? LitBrush() : OffBrush();
        pDC->SetBkColor(brush.m_color);
        return &brush;
    });
    // The low four bits are the program number: 0x2B shows 11.
    SetDlgItemInt(IDC_PROG_ID, m_dwShown & 0xF, FALSE);
}

void CPmdControlPanel::Refresh() {
    if (!IsWindow()) return;
    m_dwShown = m_word.GetValue();
    Paint();
    m_nBeat = (m_nBeat + 1) % kBeats;
    CString dots;
    // The beat runs from 0 to 9, giving 2 to 11 dots before the row shrinks again.
    for (int i = 0; i < m_nBeat + 2; ++i) dots += kDot;
    SetDlgItemText(IDC_HEARTBEAT, dots.c_str());
    // The panel must not keep the operator's keys from the main window.
    if (m_nBeat == kBeats - 1 && m_pMainWnd) m_pMainWnd->SetFocus();
}

void CPmdControlPanel::OnToggle(UINT nID) {
    const int channel = kFirstChannel + int(nID - IDC_TOGGLE_8);
    // Reading and inverting the channel happen under one lock, so another holder cannot change the
    // word in between. With a null lock the guard does not try to lock.
    CSingleLock guard(m_pLock, m_pLock != nullptr);
    DigitalIOFlags& word = m_word;
    word.SetChannel(channel, word.GetChannel(channel) == 0);
}

void CPmdControlPanel::SavePlacement() {
    if (IsWindow()) SaveWindowPlacement("Settings", kPlacementKey);
}

// Enter leaves the panel open.
void CPmdControlPanel::OnOK() {}

// The main window owns the panel and ends it on its command.
void CPmdControlPanel::OnCancel() {
    // Posted rather than sent, so this handler has returned before the main window acts on the
    // command.
    if (m_pMainWnd) m_pMainWnd->PostMessage(WM_COMMAND, m_nCloseCommand, 0);
}
