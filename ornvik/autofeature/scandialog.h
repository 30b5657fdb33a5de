// What the touch-scan dialogs share: the scan they hold, its texts in their controls, the "&DCC Settings"
// menu, the grid-distance field, the hot keys F2 and F5 and their end.
#pragma once
#include "ornvik/ui/cdialogdefault.h"
#include <vector>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/menu.h"
#include "scansubclass.h"

class CScanDialog : public CDialogDefault, public CScanView {
public:
    enum : UINT {
        IDR_MENU = 887,
        ID_STANDOFF = 1119,
        ID_OVERTRAVEL = 232,
        ID_JOYSTICK_MODE = 2516,
        ID_TARGET_HOMING = 40051,
        IDC_CONSTANT_Z = 5048,
        IDC_CENTRE_X = 5022,
        IDC_CENTRE_Y = 5023,
        IDC_CENTRE_Z = 5024,
    };
    enum : int { kHotKeyF2 = 0xAAAA, kHotKeyF5 = 0xAAAB };

    CScanDialog(UINT idd, int gridControl, CScanHost& host, int kind, CWnd* parent);
    // The "&DCC Settings" menu of the scans, the laser's as the touch scans'.
    static bool LoadScanMenu(CMenu& menu);

    CScanSubClass& Scan() { return m_scan; }
    // The dialogs last the program run; their parent is known once the frame is.
    void SetOwnerFrame(CWnd* parent) { m_pParentWnd = parent; }

    // CScanView
    void ShowText(int control, const CString& text) override;
    bool EnterValue(double minimum, double value, double maximum, UINT promptId, double& entered) override;
    void CloseScan() override;

    // The operator's F5 (or the hits asked for): ends the capture under way.
    virtual void OnCaptureComplete() = 0;
    // The hit entry's step of the run.
    virtual void OnRunStep() { m_scan.OnHit(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void OnHotKey(int id);
    // The grid field's value in inches; false, with a message and the distance kept, when it is no length.
    bool ReadGridDistance();
    void ShowGridDistance();
    // Shows the run tools unless the constant-clearance box is set: that run sends every move at once.
    void ShowRunTools(std::initializer_list<int> buttons);
    void ShowPathCount(int count);

    void OnStandoff() { m_scan.OnStandoffDistance(); }
    void OnOverTravel() { m_scan.OnOverTravelDistance(); }
    void OnJoystickMode();
    void OnTargetHoming();
    void OnExecute();
    void OnPause() { m_scan.OnPause(); }
    void OnRestart() { m_scan.OnRestart(); }
    void OnComplete() { m_scan.OnComplete(); }
    void OnRemove() { m_scan.OnRemove(); }
    void OnClippingPlane() { m_scan.OnClippingPlane(); }

    CScanHost& m_host;
    CScanSubClass m_scan;
    CMenu m_menu;
    int m_gridControl;
    bool m_f5 = true;

    DECLARE_MESSAGE_MAP()
};

// The right-hand column the boundary and radial contour scans share: building and running, the two exclusion
// teaches with Remove and the clipping plane (the first of the two on the left and first in the tab order), and the run tools.
template <class D>
std::vector<CDialogItem> ScanToolItems(bool removeFirst) {
    using K = DlgItemKind;
    const CDialogItem remove{K::PushButton, D::IDC_REMOVE, "Remove", short(removeFirst ? 214 : 268), 90, 50, 14};
    const CDialogItem clip{K::PushButton, D::IDC_CLIPPING_PLANE, "Clipping Plane", short(removeFirst ? 268 : 214), 90, 50, 14};
    return {
        {K::GroupBox, -1, "Build/Run", 208, 4, 116, 52},
        {K::PushButton, D::IDC_TEACH, "&Teach", 214, 16, 50, 14},
        {K::PushButton, D::IDC_BUILD_PATH, "&Build Path", 268, 16, 50, 14},
        {K::PushButton, D::IDC_EXECUTE, "&Execute", 214, 34, 104, 14},
        {K::GroupBox, -1, "Exclusion Zones", 208, 60, 116, 52},
        {K::PushButton, D::IDC_TEACH_CIRCLE_ZONE, "Teach Dia.", 214, 72, 50, 14},
        {K::PushButton, D::IDC_TEACH_QUAD_ZONE, "Teach 4Pt.", 268, 72, 50, 14},
        removeFirst ? remove : clip,
        removeFirst ? clip : remove,
        {K::GroupBox, -1, "Run Tools", 208, 116, 116, 52},
        {K::PushButton, D::IDC_PAUSE, "&Pause", 214, 128, 50, 14},
        {K::PushButton, D::IDC_RESTART, "(&Re)Start", 268, 128, 50, 14},
        {K::PushButton, D::IDC_COMPLETE, "&Complete", 214, 146, 50, 14},
        {K::PushButton, IDCANCEL, "Cancel", 268, 146, 50, 14},
    };
}
