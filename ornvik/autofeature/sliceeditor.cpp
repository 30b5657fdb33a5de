/*
 * Supplies the common part of slice-based feature editors: template rows, and the routing of
 * commands and scroll messages to four hooks that the derived editor implements. Control
 * notifications arrive through OnCommand, slider and spin movements through the scroll handlers,
 * and each ends in a hook after the shared members are up to date. A quiet counter and a suppress
 * flag keep text changes made by the program from being handled as the operator's input.
 */
#include "sliceeditor.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/messages.h"

IMPLEMENT_DYNAMIC(CSliceEditor, CAutoFeatureSubClass)

void CSliceEditor::AddSweepRows(std::vector<CDialogItem>& items, short y) {
    using K = DlgItemKind;
    // The stop row lies 15 dialog units below the start row, and labels sit 2 units lower than
    // their fields: y = 40 puts the stop field at 55 and its label at 57. The casts are needed
    // because a braced list does not accept an int narrowed to short.
    const short stop = short(y + 15);
    items.insert(items.end(), {
                                  {K::LText, -1, "Start", 7, short(y + 2), 40, 8},
                                  {K::Edit, IDC_SWEEP_START, "", 50, y, 42, 12},
                                  {K::Slider, IDC_SLIDER1, "", 95, y, 130, 12},
                                  {K::LText, -1, "Stop", 7, short(stop + 2), 40, 8},
                                  {K::Edit, IDC_SWEEP_STOP, "", 50, stop, 42, 12},
                                  {K::Slider, IDC_SLIDER2, "", 95, stop, 130, 12},
                              });
}

void CSliceEditor::AddSenseRows(std::vector<CDialogItem>& items, short y) {
    using K = DlgItemKind;
    // Each of the three choices opens with WS_GROUP, which keeps its buttons exclusive among
    // themselves only. Controls appended after the plane row belong to its group until one carries
    // WS_GROUP again.
    const short rotation = short(y + 14), plane = short(y + 28);
    items.insert(items.end(), {
                                  {K::RadioButton, IDC_INSIDE, "Inside (ID/IR)", 7, y, 70, 10, WS_GROUP},
                                  {K::RadioButton, IDC_OUTSIDE, "Outside (OD/OR)", 80, y, 75, 10},
                                  {K::RadioButton, IDC_CW, "CW Rotation", 7, rotation, 70, 10, WS_GROUP},
                                  {K::RadioButton, IDC_CCW, "CCW Rotation", 80, rotation, 75, 10},
                                  {K::RadioButton, IDC_PLANE_XY, "XY Plane", 7, plane, 50, 10, WS_GROUP},
                                  {K::RadioButton, IDC_PLANE_YZ, "YZ Plane", 60, plane, 50, 10},
                                  {K::RadioButton, IDC_PLANE_ZX, "ZX Plane", 113, plane, 50, 10},
                              });
}

void CSliceEditor::AddSliceListRows(std::vector<CDialogItem>& items) {
    using K = DlgItemKind;
    // TBS_VERT makes this slider report through WM_VSCROLL, so it is handled in OnVScroll and not
    // with the sweep sliders.
    items.insert(items.end(), {
                                  {K::ListBox, IDC_SLICE_LIST, "", 240, 7, 80, 100},
                                  {K::Slider, IDC_SLIDER3, "", 322, 7, 14, 100, TBS_VERT},
                                  {K::LText, IDC_SLICE_X, "", 340, 7, 60, 8},
                                  {K::LText, IDC_SLICE_Y, "", 340, 17, 60, 8},
                                  {K::LText, IDC_SLICE_Z, "", 340, 27, 60, 8},
                              });
}

BEGIN_MESSAGE_MAP(CSliceEditor, CAutoFeatureSubClass)
    ON_COMMAND(ID_STANDOFF, OnStandOffCommand)
    ON_COMMAND(ID_OVERTRAVEL, OnOverTravelCommand)
END_MESSAGE_MAP()

void CSliceEditor::OnStandOffCommand() {
    // The hook runs after the distance command has returned, so the editor recalculates with the
    // values then in force.
    OnStandOff();
    OnMoveDistancesChanged();
}

void CSliceEditor::OnOverTravelCommand() {
    OnOverTravel();
    OnMoveDistancesChanged();
}

BOOL CSliceEditor::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // These four ids leave before the control lookup below; a button with one of them would
    // otherwise be found there and end in OnControlNotify, and the message map would not see the
    // command.
    switch (id) {
    case IDOK:
    case IDCANCEL: return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    case ID_STANDOFF:
    case ID_OVERTRAVEL: return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    default: break;
    }
    if (!GetDlgItem(id)) return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    // Only EN_CHANGE is held back; other notifications, such as a click or a lost focus, still
    // reach the editor. Returning TRUE ends the routing here, so a control's notification does not
    // get to the message map.
    if ((m_nQuiet > 0 || m_bSuppress) && code == int(EN_CHANGE)) return TRUE;
    OnControlNotify(id, code);
    return TRUE;
}

void CSliceEditor::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    const int id = pScrollBar ? pScrollBar->GetDlgCtrlID() : 0;
    if (id != IDC_SLIDER1 && id != IDC_SLIDER2) {
        CAutoFeatureSubClass::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // The id check above is what justifies the cast. Slider positions are whole numbers, so a drag
    // yields whole degrees: position 37 shows as "37.0".
    const double angle = static_cast<CSliderCtrl*>(pScrollBar)->GetPos();
    (id == IDC_SLIDER1 ? m_dStartAngle : m_dStopAngle) = angle;
    CString& text = id == IDC_SLIDER1 ? m_strStartAngle : m_strStopAngle;
    text = FormatString("%.1f", angle);
    // Angle and text members are set directly because SetFieldText keeps the field's change
    // notification from doing it.
    SetFieldText(id == IDC_SLIDER1 ? IDC_SWEEP_START : IDC_SWEEP_STOP, text);
    OnSweepDragged();
}

void CSliceEditor::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    const int id = pScrollBar ? pScrollBar->GetDlgCtrlID() : 0;
    if (id != IDC_SLIDER3 && id != IDC_SLICES_SPIN && id != IDC_HITS_SPIN) {
        CAutoFeatureSubClass::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // The position is read from the slice slider whichever of the three controls sent the message.
    // If the slider does not exist, m_nSlicePos keeps its value and the hook still runs.
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) m_nSlicePos = slider->GetPos();
    OnSliceScrolled();
}

void CSliceEditor::SetFieldText(int id, const CString& text) {
    // Windows sends EN_CHANGE while the text is being set, so the counter is above 0 when
    // OnCommand sees it. A counter, unlike a flag, lets a caller that has already raised it stay
    // quiet after this returns.
    ++m_nQuiet;
    SetDlgItemText(id, text.c_str());
    --m_nQuiet;
}
