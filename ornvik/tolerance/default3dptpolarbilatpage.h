// "BiLateral Tolerance ~ Polar 3D": the polar radius and the three direction angles of a polar point in
// space, or the width, length and location of an oval slot. The table is read once at binding; the page
// stores on OK.
#pragma once
#include "tolerancepage.h"

class Default3DPtPolarBiLatPage : public CTolerancePage {
    DECLARE_DYNCREATE(Default3DPtPolarBiLatPage)
public:
    static constexpr UINT IDD = 4040;
    static const TolRowIds kIds[4];
    Default3DPtPolarBiLatPage();

    // Set while the page shows the polar point; it steers the store and the limits buttons.
    bool m_bPolarPoint = false;

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    const TolRowIds& RowIds(int row) const override { return kIds[row]; }
    int RowCount() const override { return 4; }
    void OnProcessLimits(int row) override;

private:
    void GetOvalSlotLayout(std::vector<TolLayoutRow>& rows) const;
};
