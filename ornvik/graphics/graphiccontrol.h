// "Ornvik Graphic Controls": the light and material values of the graphics window, tried out on the
// picture as they change and kept in the profile only by OK.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CGraphicWin;

class CGraphicControl : public CDialogDefault {
    DECLARE_DYNAMIC(CGraphicControl)
public:
    enum {
        IDD = 3592,
        IDC_RENDER = 1000,
        IDC_RESET = 1001,
        IDC_DEFAULTS = 1002,
        IDC_LIGHT_AMBIENT_SLIDER = 5198,
        IDC_LIGHT_DIFFUSE_SLIDER = 5196,
        IDC_MODEL_AMBIENT_SLIDER = 5197,
        IDC_SHININESS_SLIDER = 5199,
        IDC_SPECULAR_SLIDER = 5200,
        IDC_MATERIAL_AMBIENT_SLIDER = 5201,
    };
    static constexpr int kValueCount = 16;

    struct Field {
        int edit;
        int slider;  // 0 for none
        const char* key;
        float CGraphicWin::*member;
        double defaultValue;
    };
    // In the order of the "Graphic Settings" keys.
    static const Field kFields[kValueCount];

    CGraphicControl(CGraphicWin& graphics, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    DECLARE_MESSAGE_MAP()

    void OnRender();
    void OnReset();
    void OnDefaults();

private:
    void FillFields();
    void ReadFields();

    CGraphicWin& m_graphics;
    float m_saved[kValueCount] = {};
};
