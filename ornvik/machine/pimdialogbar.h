// The Pimora display mode's compact bar, as far as it is built: its read-out's decimals and digit height,
// kept in the profile, and the read-out texts of the last machine position. Its picture buttons and zero
// commands are not built yet.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/dialogbar.h"

class PimDialogBar : public CDialogBar {
    DECLARE_DYNAMIC(PimDialogBar)
public:
    enum { IDD = 336 };
    enum ReadoutSize { kSmall = 0, kMedium = 1, kLarge = 2 };

    PimDialogBar();
    ~PimDialogBar() override;
    PimDialogBar(const PimDialogBar&) = delete;
    PimDialogBar& operator=(const PimDialogBar&) = delete;

    // Sizes outside Small to Large change nothing.
    void SetReadoutSize(int size);
    int GetReadoutSize() const { return m_nReadoutSize; }
    void SetPrecision(int decimals) { m_nPrecision = decimals; }
    int GetPrecision() const { return m_nPrecision; }
    // The texts again from the stored machine position, in the current coordinate system and unit.
    void Refresh();
    CString GetValueText(int axis) const { return axis >= 0 && axis < 3 ? m_strValue[axis] : CString(); }

private:
    int m_nReadoutSize = kMedium;
    int m_nPrecision = 3;
    double m_MachinePosition[3] = {0.0, 0.0, 0.0};
    CString m_strValue[3];
};
