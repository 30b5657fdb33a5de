// The full read-out bar: the machine position in very large digits at the right of the main window,
// X, Y, Z and, with the fourth axis, the rotary angle, each row with its zero button.
#pragma once
#include "framework/gui/dialogbar.h"

class CFullDroDlg : public CDialogBar {
    DECLARE_DYNAMIC(CFullDroDlg)
public:
    enum : UINT {
        IDD = 792,
        IDC_X = 1001,
        IDC_Y = 1002,
        IDC_Z = 381,
        IDC_R = 382,
        IDC_R_FRAME = 5395,
        IDC_ZERO_X = 5219,
        IDC_ZERO_Y = 5220,
        IDC_ZERO_Z = 5658,
        IDC_ZERO_R = 27,
    };

    CFullDroDlg();
    ~CFullDroDlg() override;
    BOOL Create(CWnd* pParentWnd, UINT nStyle);
    // The value font on the rows; without the fourth axis the rotary row and its button are hidden.
    void SetFonts();

    // raw: the position is a distance already in display units (no unit factor).
    void UpdateValues(bool raw);
    // The zero commands reach the bar through the main window, which zeroes the Pimora bar alike.
    void OnZero(UINT nID);

    // Inches, in the coordinates the bar shows; the rotary position in degrees.
    double m_dPosition[3] = {0.0, 0.0, 0.0};
    double m_dRotary = 0.0;
    bool m_bMcs = false;
    int m_nPrecision = 3;
    int m_nAnglePrecision = 3;
    double m_dZero[3] = {0.0, 0.0, 0.0};
    double m_dRotaryZero = 0.0;
};
