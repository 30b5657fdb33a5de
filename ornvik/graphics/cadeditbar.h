// The bar of the CAD edit tools, which the main window shows in CAD edit mode. Its buttons only send their
// commands to the main window.
#pragma once
#include "framework/gui/dialogbar.h"

class CCadEditBar : public CDialogBar {
    DECLARE_DYNAMIC(CCadEditBar)
public:
    enum : UINT { IDD = 3572 };
    // The buttons' commands.
    enum : UINT {
        ID_CAD_RETURN = 3550,
        ID_CAD_BOUNDARY = 2659,
        ID_CAD_TRIM = 2658,
        ID_CAD_EXTEND = 40275,
        ID_CAD_CORNER = 40288,
        ID_CAD_DROP_SURFACE = 2662,
        ID_CAD_CLEAR_SELECT = 10188,
        ID_CAD_CLEAR_SURFACES = 2661,
    };

    // Entering CAD edit mode records the window the tools serve.
    void SetCadEditMode(bool on, CWnd* mainWnd);
    bool IsCadEditMode() const { return m_bCadEditMode; }
    CWnd* GetMainWindow() const { return m_pMainWnd; }

private:
    bool m_bCadEditMode = false;
    CWnd* m_pMainWnd = nullptr;
};
