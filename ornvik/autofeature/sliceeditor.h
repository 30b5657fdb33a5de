// What the automatic cylinder and cone editors share: the routing of their commands, the fields they set
// without change handling, the sweep sliders and the slice slider. Each editor handles its controls'
// notifications and says what a change recalculates or redraws.
#pragma once
#include <vector>
#include "autofeaturesubclass.h"
#include "framework/gui/dlgtemplate.h"

class CSliceEditor : public CAutoFeatureSubClass {
    DECLARE_DYNAMIC(CSliceEditor)
public:
    enum : int {
        IDC_SWEEP_START = 5144, IDC_SWEEP_STOP = 5145, IDC_SLICES_SPIN = 5298, IDC_HITS_SPIN = 943,
        IDC_INSIDE = 5081, IDC_OUTSIDE = 5082, IDC_CW = 5083, IDC_CCW = 5084,
        IDC_PLANE_XY = 5180, IDC_PLANE_YZ = 5182, IDC_PLANE_ZX = 5181,
        IDC_SLICE_LIST = 5230, IDC_SLICE_X = 2048, IDC_SLICE_Y = 2049, IDC_SLICE_Z = 2050,
        ID_STANDOFF = 1119, ID_OVERTRAVEL = 232,
    };

    using CAutoFeatureSubClass::CAutoFeatureSubClass;

    // The rows both editors' templates lay out alike: the sweep's start and stop fields with their sliders,
    // the sense, rotation and plane choices, each from the dialog-unit line y on, and the slice list with
    // its slider and the slice's position.
    static void AddSweepRows(std::vector<CDialogItem>& items, short y);
    static void AddSenseRows(std::vector<CDialogItem>& items, short y);
    static void AddSliceListRows(std::vector<CDialogItem>& items);

    // The results window opens an editor with this so the first field texts run no change handling.
    void SuppressUpdates() { m_bSuppress = true; }

protected:
    // OK, Cancel and commands of no control go to the dialog; the stand-off and over-travel commands
    // change the move distances; a control's notification goes to OnControlNotify, its text changes
    // only while they are the operator's.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The menu's "DCC Settings": the stand-off and over-travel distances.
    void OnStandOffCommand();
    void OnOverTravelCommand();
    // A sweep slider puts its angle into the sweep and its field.
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    // The slice slider, or a spin button that has changed its field already: the slider's slice.
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    DECLARE_MESSAGE_MAP()

    virtual void OnControlNotify(int id, int code) = 0;
    virtual void OnMoveDistancesChanged() = 0;
    virtual void OnSweepDragged() = 0;
    virtual void OnSliceScrolled() = 0;

    // Sets a field's text without its change handling.
    void SetFieldText(int id, const CString& text);

    int m_nQuiet = 0;  // above 0 while the editor writes its fields itself
    bool m_bSuppress = false;
    int m_nSlicePos = 1;
};
