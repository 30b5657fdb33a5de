/*
 * Runs the modeless dialog that sets up the CAD coordinate system. The alignment, clear and accept
 * buttons are handed to the host, while Rotate and Translate change the record at kCadPcsSlot in
 * the shared table themselves and then tell the host what was done. UpdateStatus shows that
 * record's state, and ReadControls and WriteControls carry the check box and the typed texts
 * between controls and members. The lower part with the typed fields stays cut off until Advanced
 * expands the window.
 */
#include "cadpcssetup.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "framework/gui/placement.h"
#include "ornvik/geometry/pcs.h"

IMPLEMENT_DYNAMIC(CCadPcsSetup, CDialogDefault)

CCadPcsSetup* cadPcsSetup = nullptr;

namespace {
using D = CCadPcsSetup;
constexpr const char* kSettings = "Settings";
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr double kRadiansPerDegree = 0.01745329251994329;
constexpr UINT kIdsEstablished = 1249;
constexpr UINT kIdsAxisLetter[3] = {1039, 1040, 1041};
// In the order of view_tp::established, axes at 0 to 2 and origins at 3 to 5, because UpdateStatus
// uses one index for both.
constexpr int kStatusFields[6] = {D::IDC_AXIS_X,   D::IDC_AXIS_Y,   D::IDC_AXIS_Z,
                                  D::IDC_ORIGIN_X, D::IDC_ORIGIN_Y, D::IDC_ORIGIN_Z};
constexpr int kRotateFields[3] = {D::IDC_ROTATE_X, D::IDC_ROTATE_Y, D::IDC_ROTATE_Z};
constexpr int kTranslateFields[3] = {D::IDC_TRANSLATE_X, D::IDC_TRANSLATE_Y, D::IDC_TRANSLATE_Z};
// The button's id, then the command the host runs for it.
constexpr UINT kAlignSteps[3][2] = {{D::IDC_ORIENT, 2439}, {D::IDC_ALIGN, 2440}, {D::IDC_ORIGIN, 2441}};

// The client area at the first layout of the program run, and the same cut at the marker. Kept without
// the frame, which the window may not have yet at its first layout.
struct LayoutRects {
    bool known = false;
    CSize full, compact;
};
LayoutRects layoutRects;

std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::GroupBox, -1, "CAD Alignment", 6, 4, 110, 64},
        {DlgItemKind::PushButton, D::IDC_ORIENT, "Orient [ -A- ]", 12, 16, 98, 14},
        {DlgItemKind::PushButton, D::IDC_ALIGN, "Align [ -B- ]", 12, 32, 98, 14},
        {DlgItemKind::PushButton, D::IDC_ORIGIN, "Origin [ -C- ]", 12, 48, 98, 14},
        {DlgItemKind::GroupBox, -1, "Established", 122, 4, 92, 64},
        {DlgItemKind::CText, -1, "Axis", 128, 16, 38, 10},
        {DlgItemKind::CText, -1, "Origin", 170, 16, 38, 10},
        {DlgItemKind::PushButton, D::IDC_CLEAR_LAST, "Clear Last", 6, 74, 66, 14},
        {DlgItemKind::PushButton, D::IDC_ACCEPT, "&ICS->CAD PCS", 77, 74, 66, 14},
        {DlgItemKind::PushButton, D::IDC_ADVANCED, "&Advanced", 148, 74, 66, 14},
        {DlgItemKind::CheckBox, D::IDC_AUTO_CLOSE, "Close when Completed", 6, 94, 110, 12},
        {DlgItemKind::PushButton, IDCANCEL, "Close", 148, 93, 66, 14},
        {DlgItemKind::Picture, D::IDC_MARKER, "", 6, 112, 208, 1, SS_BLACKRECT},
        {DlgItemKind::GroupBox, -1, "Rotate (degrees)", 6, 118, 208, 30},
        {DlgItemKind::PushButton, D::IDC_ROTATE, "&Rotate", 166, 130, 44, 14},
        {DlgItemKind::GroupBox, -1, "Translate", 6, 152, 208, 30},
        {DlgItemKind::PushButton, D::IDC_TRANSLATE, "&Translate", 166, 164, 44, 14},
    };
    static constexpr const char* kLetters[3] = {"X", "Y", "Z"};
    // Row and column positions come from the axis index: for Z the status row is at y 28 + 24 =
    // 52, the letter at x 12 + 102 = 114 and the edit field at 124.
    for (int i = 0; i < 3; ++i) {
        const short y = short(28 + 12 * i);
        items.push_back({DlgItemKind::CText, kStatusFields[i], "", 128, y, 38, 10});
        items.push_back({DlgItemKind::CText, kStatusFields[3 + i], "", 170, y, 38, 10});
        const short x = short(12 + 51 * i);
        items.push_back({DlgItemKind::LText, -1, kLetters[i], x, 132, 8, 10});
        items.push_back({DlgItemKind::Edit, kRotateFields[i], "", short(x + 10), 130, 38, 12});
        items.push_back({DlgItemKind::LText, -1, kLetters[i], x, 166, 8, 10});
        items.push_back({DlgItemKind::Edit, kTranslateFields[i], "", short(x + 10), 164, 38, 12});
    }
    return items;
}
const CDialogTemplateRegistration kTemplate({D::IDD, "OrnCAD Coordinate System Setup", 220, 188, Items()});
}  // namespace

BEGIN_MESSAGE_MAP(CCadPcsSetup, CDialogDefault)
    ON_COMMAND_RANGE(IDC_ORIENT, IDC_ORIGIN, OnAlignStep)
    ON_BN_CLICKED(IDC_CLEAR_LAST, OnClearLast)
    ON_BN_CLICKED(IDC_ACCEPT, OnAccept)
    ON_BN_CLICKED(IDC_ADVANCED, OnAdvanced)
    ON_BN_CLICKED(IDC_AUTO_CLOSE, OnAutoClose)
    ON_BN_CLICKED(IDC_ROTATE, OnRotate)
    ON_BN_CLICKED(IDC_TRANSLATE, OnTranslate)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_ROTATE_X, IDC_ROTATE_Z, OnRotateChange)
END_MESSAGE_MAP()

CCadPcsSetup::CCadPcsSetup(CCadPcsHost& host, CPcsTable& pcs, CWnd* parent)
    : CDialogDefault(IDD, parent), m_host(host), m_pcs(pcs) {
    if (!Create(IDD, parent)) cadPcsSetup = nullptr;
}

CCadPcsSetup::~CCadPcsSetup() {
    // Destroyed here, while the object is still a CCadPcsSetup, so that its own OnDestroy runs and
    // saves the placement. In a base destructor that handler would no longer be reached.
    if (IsWindow()) DestroyWindow();
}

BOOL CCadPcsSetup::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_bExpanded = false;
    // Comes before the saved placement is applied, so that the first layout measures the window at
    // its template size.
    LayOut();
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement(kSettings, kPlacementKey, wp)) SetWindowPlacement(&wp);
    m_nAutoClose = AfxGetProfile().GetProfileInt(kSystemSettings, kAutoCloseKey, 1) != 0 ? 1 : 0;
    WriteControls();
    UpdateStatus();
    return TRUE;
}

void CCadPcsSetup::OnCancel() {
    // A second press before the window has gone must not open it again.
    if (m_bClosing) return;
    m_bClosing = true;
    // Folded before the placement is saved, so that the stored size is the compact one with which
    // OnInitDialog starts.
    m_bExpanded = false;
    LayOut();
    SaveWindowPlacement(kSettings, kPlacementKey);
    ReadControls();
    AfxGetProfile().WriteProfileInt(kSystemSettings, kAutoCloseKey, m_nAutoClose);
    m_host.ReturnFocus();
    m_host.PostCloseSetup();
}

// Saves the placement also when the window goes without OnCancel, and does so before the base
// class handles the message.
void CCadPcsSetup::OnDestroy() {
    m_bExpanded = false;
    LayOut();
    SaveWindowPlacement(kSettings, kPlacementKey);
    CDialogDefault::OnDestroy();
}

void CCadPcsSetup::ReadControls() {
    m_nAutoClose = IsDlgButtonChecked(IDC_AUTO_CLOSE) ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        GetDlgItemText(kRotateFields[i], m_rotate[i]);
        GetDlgItemText(kTranslateFields[i], m_translate[i]);
    }
}

void CCadPcsSetup::WriteControls() {
    // Setting the text of an edit field sends EN_CHANGE at once. The flag keeps OnRotateChange
    // from taking that for typing and emptying the other fields.
    m_bWriting = true;
    CheckDlgButton(IDC_AUTO_CLOSE, UINT(m_nAutoClose));
    // A field that already shows its text keeps its caret.
    auto write = [this](int id, const CString& text) {
        CString shown;
        GetDlgItemText(id, shown);
        if (shown != text) SetDlgItemText(id, text.c_str());
    };
    for (int i = 0; i < 3; ++i) {
        write(kRotateFields[i], m_rotate[i]);
        write(kTranslateFields[i], m_translate[i]);
    }
    m_bWriting = false;
}

void CCadPcsSetup::UpdateStatus() {
    const view_tp& cad = m_pcs.Record(kCadPcsSlot);
    // A part not yet established shows its axis letter: field 4 is the origin's Y, and 4 % 3 = 1
    // picks the second letter.
    for (int i = 0; i < 6; ++i)
        SetDlgItemText(kStatusFields[i],
                       AfxLoadString(cad.established[i] ? kIdsEstablished : kIdsAxisLetter[i % 3]).c_str());
    const bool complete = cad.IsComplete();
    // Clear Last is open while the system is incomplete and Advanced once it is complete, so the
    // two are not enabled together.
    if (CWnd* clear = GetDlgItem(IDC_CLEAR_LAST)) clear->EnableWindow(!complete);
    if (CWnd* advanced = GetDlgItem(IDC_ADVANCED)) advanced->EnableWindow(complete);
    m_host.ReturnFocus();
}

bool CCadPcsSetup::IsAutoClose() {
    ReadControls();
    return m_nAutoClose != 0;
}

void CCadPcsSetup::LayOut() {
    if (!IsWindow()) return;
    if (!layoutRects.known) {
        CRect client;
        GetClientRect(&client);
        layoutRects.full = layoutRects.compact = client.Size();
        if (CWnd* marker = GetDlgItem(IDC_MARKER)) {
            CRect cut;
            marker->GetWindowRect(&cut);
            ScreenToClient(&cut);
            // The marker's top edge, in client coordinates, is the height of the compact window;
            // the typed fields lie below it.
            layoutRects.compact.cy = cut.top;
        }
        layoutRects.known = true;
    }
    const CSize& size = m_bExpanded ? layoutRects.full : layoutRects.compact;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // What the cut hides is disabled.
    CRect shown;
    GetClientRect(&shown);
    ClientToScreen(&shown);
    // A child that overlaps the visible part at all stays enabled. The others are disabled, since
    // a control that is merely cut off could still be reached with Tab or its mnemonic.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect, overlap;
        child->GetWindowRect(&rect);
        child->EnableWindow(overlap.IntersectRect(shown, rect));
    }
    // Has to follow the loop, which enables Clear Last and Advanced by position alone; this sets
    // them by the state of the record again.
    UpdateStatus();
}

void CCadPcsSetup::OnAlignStep(UINT nID) {
    for (const auto& step : kAlignSteps)
        if (step[0] == nID) m_host.RunCadAlignStep(step[1]);
}

void CCadPcsSetup::OnClearLast() {
    m_host.ClearLastStep();
    UpdateStatus();
}

void CCadPcsSetup::OnAutoClose() { ReadControls(); }

void CCadPcsSetup::OnAdvanced() {
    m_bExpanded = !m_bExpanded;
    // The typed values are dropped on folding and on unfolding, so an old number does not wait in
    // a hidden field.
    for (int i = 0; i < 3; ++i) {
        m_rotate[i].Empty();
        m_translate[i].Empty();
    }
    WriteControls();
    LayOut();
}

void CCadPcsSetup::OnRotateChange(UINT nID) {
    if (m_bWriting) return;
    ReadControls();
    // Needs consecutive ids for the three fields: the one after IDC_ROTATE_X gives axis 1. A
    // rotation is about one axis, so typing in Y empties X and Z.
    const int axis = int(nID) - IDC_ROTATE_X;
    for (int i = 0; i < 3; ++i)
        if (i != axis) m_rotate[i].Empty();
    m_nRotateAxis = axis;
    WriteControls();
}

// Blank text counts as 0 and succeeds, so an empty translate field means no shift along that axis.
// Other text that is no number brings a message, puts the focus on the field and returns false, on
// which the callers stop.
bool CCadPcsSetup::ReadNumber(int controlId, const CString& text, double& value) {
    CString trimmed = text;
    trimmed.Trim();
    value = 0.0;
    if (trimmed.empty() || AfxParseWholeDouble(trimmed, value)) return true;
    AfxMessageBox(AfxLoadString(AFX_IDP_PARSE_REAL).c_str(), MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* field = GetDlgItem(controlId)) field->SetFocus();
    return false;
}

void CCadPcsSetup::OnRotate() {
    ReadControls();
    if (m_nRotateAxis < 0 || m_nRotateAxis > 2) return;
    double degrees = 0.0;
    // An angle of zero, blank included, ends here, so no empty step is recorded with the host.
    if (!ReadNumber(kRotateFields[m_nRotateAxis], m_rotate[m_nRotateAxis], degrees) || degrees == 0.0) return;
    const double radians = degrees * kRadiansPerDegree;
    m_pcs.records[kCadPcsSlot].RotateFrom(kCadPcsSlot, m_nRotateAxis, radians);
    m_host.RecordCadRotation(m_nRotateAxis, radians);
}

void CCadPcsSetup::OnTranslate() {
    ReadControls();
    double typed[3];
    // The three fields are read before anything is changed, so one bad entry leaves the slot as it
    // was.
    for (int i = 0; i < 3; ++i)
        if (!ReadNumber(kTranslateFields[i], m_translate[i], typed[i])) return;
    // Typed in display units; the slot and the step keep inches.
    const double factor = m_host.DisplayUnitFactor();
    double inches[3], shift[3];
    // The factor is display units per inch: with 25.4, a typed 50.8 becomes 2 inches.
    for (int i = 0; i < 3; ++i) inches[i] = typed[i] / factor;
    // A copy, not a reference, because the host is given the state before the shift and the record
    // is changed below.
    const view_tp before = m_pcs.Record(kCadPcsSlot);
    // The typed shift runs along the slot's own axes, while its origin is kept in machine
    // coordinates, so the shift is converted before it is added.
    m_pcs.PcsToMcs(shift, inches, kCadPcsSlot, 0);
    view_tp& cad = m_pcs.records[kCadPcsSlot];
    for (int i = 0; i < 3; ++i) cad.origin[i] += shift[i];
    m_host.RecordCadTranslation(inches, before);
}

void CCadPcsSetup::OnAccept() {
    m_host.AcceptCadPcs();
    UpdateStatus();
}
