// "BiLateral Tolerance ~ Sphere": the size of a sphere and the three coordinates of its centre. It stores
// on OK and never empties a nominal the operator typed.
#pragma once
#include "tolerancepage.h"

class DefaultSphereBiLatPage : public CTolerancePage {
    DECLARE_DYNCREATE(DefaultSphereBiLatPage)
public:
    static constexpr UINT IDD = 4043;
    static const TolRowIds kIds[4];
    DefaultSphereBiLatPage();

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    const TolRowIds& RowIds(int row) const override { return kIds[row]; }
    int RowCount() const override { return 4; }
};
