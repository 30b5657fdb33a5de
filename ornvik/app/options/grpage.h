// "Graphic Controls": the feature display, the drawing aids and the cursor of the graphics window.
#pragma once
#include "systemoptionpage.h"

class DefaultGrPage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultGrPage)
public:
    enum {
        IDD = 4027,
        IDC_CURSOR_ARROW = 5021,
        IDC_SNAP_ANGLE = 5022,
        IDC_POINT_SIZE = 5023,
        IDC_CURSOR_CROSS = 5024,
        IDC_CURSOR_HAND = 5025,
        IDC_WIRE = 5048,
        IDC_AUTO_ZOOM = 5049,
        IDC_QUICK_ZOOMS = 5740,
        IDC_DATA_CLOUD = 5751,
    };
    static constexpr int kMinSnapAngle = 1, kMaxSnapAngle = 180, kMinPointSize = 1, kMaxPointSize = 10;

    DefaultGrPage() : CSystemOptionsPage(IDD) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    int m_bQuickZooms = 0, m_bDataCloud = 0, m_bWire = 0, m_bAutoZoom = 0;
    int m_nSnapAngle = 15, m_nPointSize = 1;
    int m_nCursor = 0;  // 0 arrow, 1 cross, 2 hand

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnChange() { SetModified(); }
    // Showing the values is no change of them.
    void OnEditChange() {
        if (!m_bShowing) SetModified();
    }
    bool m_bShowing = false;
    // The wire-frame switch the feature lists were last built with.
    int m_bListsWire = 0;
};
