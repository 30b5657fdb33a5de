// The Pimora display mode's compact bar: thirty buttons of the everyday manual measuring commands and a
// three-axis read-out in one of three digit heights, with zero buttons of its own.
#pragma once
#include <QFont>
#include "framework/core/cstring.h"
#include "framework/gui/dialogbar.h"
#include "ornvik/ui/bitmapbutton.h"

class CPcsTable;

class PimDialogBar : public CDialogBar {
    DECLARE_DYNAMIC(PimDialogBar)
public:
    enum { IDD = 336 };
    enum ReadoutSize { kSmall = 0, kMedium = 1, kLarge = 2 };
    enum : UINT { IDC_VALUE_X = 244, IDC_VALUE_Y = 245, IDC_VALUE_Z = 246 };
    static constexpr int kButtonCount = 30;
    // The commands of the buttons, in the bar's order.
    static const UINT kButtons[kButtonCount];

    PimDialogBar();
    ~PimDialogBar() override;
    PimDialogBar(const PimDialogBar&) = delete;
    PimDialogBar& operator=(const PimDialogBar&) = delete;

    // Right after the window is created: the read-out fonts and letters, then the texts.
    void InitControls();
    // Sizes outside Small to Large change nothing.
    void SetReadoutSize(int size);
    int GetReadoutSize() const { return m_nReadoutSize; }
    // The coordinate systems the position is shown in.
    void SetPcs(const CPcsTable& pcs) { m_pPcs = &pcs; }
    void SetPrecision(int decimals) { m_nPrecision = decimals; }
    int GetPrecision() const { return m_nPrecision; }
    // Machine coordinates in inches, as the position event passes them.
    void ShowPosition(double x, double y, double z);
    // The texts again from the stored machine position, in the current coordinate system and unit.
    void Refresh();
    // An axis with an offset loses it; otherwise its shown value becomes its offset.
    void OnZero(int axis);
    CString GetValueText(int axis) const { return axis >= 0 && axis < 3 ? m_strValue[axis] : CString(); }
    double GetZero(int axis) const { return axis >= 0 && axis < 3 ? m_dZero[axis] : 0.0; }

private:
    void ShownPosition(double shown[3]) const;

    int m_nReadoutSize = kMedium;
    const CPcsTable* m_pPcs = nullptr;
    int m_nPrecision = 3;
    double m_MachinePosition[3] = {0.0, 0.0, 0.0};
    double m_dZero[3] = {0.0, 0.0, 0.0};
    CString m_strValue[3];
    QFont m_fonts[3];
    CBitmapButton m_buttons[kButtonCount];
};
