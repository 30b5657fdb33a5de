#include "sliceeditor.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/messages.h"

IMPLEMENT_DYNAMIC(CSliceEditor, CAutoFeatureSubClass)

BOOL CSliceEditor::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDOK:
    case IDCANCEL: return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    case ID_STANDOFF:
    case ID_OVERTRAVEL:
        if (id == ID_STANDOFF) OnStandOff();
        else OnOverTravel();
        OnMoveDistancesChanged();
        return TRUE;
    default: break;
    }
    if (!GetDlgItem(id)) return CAutoFeatureSubClass::OnCommand(wParam, lParam);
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
    const double angle = static_cast<CSliderCtrl*>(pScrollBar)->GetPos();
    (id == IDC_SLIDER1 ? m_dStartAngle : m_dStopAngle) = angle;
    CString& text = id == IDC_SLIDER1 ? m_strStartAngle : m_strStopAngle;
    text = FormatString("%.1f", angle);
    SetFieldText(id == IDC_SLIDER1 ? IDC_SWEEP_START : IDC_SWEEP_STOP, text);
    OnSweepDragged();
}

void CSliceEditor::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    const int id = pScrollBar ? pScrollBar->GetDlgCtrlID() : 0;
    if (id != IDC_SLIDER3 && id != IDC_SLICES_SPIN && id != IDC_HITS_SPIN) {
        CAutoFeatureSubClass::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) m_nSlicePos = slider->GetPos();
    OnSliceScrolled();
}

void CSliceEditor::SetFieldText(int id, const CString& text) {
    ++m_nQuiet;
    SetDlgItemText(id, text.c_str());
    --m_nQuiet;
}
