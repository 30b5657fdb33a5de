// "Colors": the colours of the 3-D graphics window and the on-target colour of the vector-point read-out,
// each picked in the colour dialog with sixteen custom colours of its own.
#pragma once
#include "framework/gui/wintypes.h"
#include "systemoptionpage.h"

class CDefaultColor : public CSystemOptionsPage {
    DECLARE_DYNCREATE(CDefaultColor)
public:
    enum {
        IDD = 3526,
        IDC_SOLID = 1000,
        IDC_BACKGROUND = 1001,
        IDC_HIGHLIGHT = 1002,
        IDC_WIREFRAME = 1003,
        IDC_RUN_HIGHLIGHT = 1004,
        IDC_VP_TARGET = 1005,
    };
    static constexpr COLORREF kUnsetCustomColor = 16777215;  // white
    static constexpr COLORREF kDefaultVpTarget = 65280;      // green

    CDefaultColor() : CSystemOptionsPage(IDD) {}

    // A graphics colour as one 24-bit value, red in the low byte: each component times 255, rounded down.
    static COLORREF ToColorRef(const float color[3]);

    // The buttons 1000 to 1004: the colour of the graphics window.
    void OnGraphicColor(UINT id);
    void OnVpTargetColor();

protected:
    DECLARE_MESSAGE_MAP()
};
