// "BiLateral 3D Line": two location coordinates of a line in space, by its projection plane, and its
// three direction angles. The table is read once at binding; the page stores on OK.
#pragma once
#include "tolerancepage.h"

class Default3DLine : public CTolerancePage {
    DECLARE_DYNCREATE(Default3DLine)
public:
    static constexpr UINT IDD = 692;
    static const TolRowIds kIds[5];
    Default3DLine();

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    const TolRowIds& RowIds(int row) const override { return kIds[row]; }
    int RowCount() const override { return 5; }
};
