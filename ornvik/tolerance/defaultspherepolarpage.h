// "BiLateral Tolerance ( Polar ) ~ Sphere": the size of a polar sphere, the polar radius of its centre and
// the centre's three direction angles, without limits buttons. It stores on OK.
#pragma once
#include "tolerancepage.h"

class DefaultSpherePolarPage : public CTolerancePage {
    DECLARE_DYNCREATE(DefaultSpherePolarPage)
public:
    static constexpr UINT IDD = 4046;
    static const TolRowIds kIds[5];
    DefaultSpherePolarPage();

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    const TolRowIds& RowIds(int row) const override { return kIds[row]; }
    int RowCount() const override { return 5; }
};
