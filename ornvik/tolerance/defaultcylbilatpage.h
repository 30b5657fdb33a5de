// "BiLateral Tolerance ~ Cylinder": size, position and axis angles of a cylinder. It stores on leaving
// the page, and only for a cylinder, with Bilateral the format of the feature and of the system.
#pragma once
#include "axistolpage.h"

class DefaultCylBiLatPage : public CAxisTolerancePage {
    DECLARE_DYNCREATE(DefaultCylBiLatPage)
public:
    static constexpr UINT IDD = 4041;
    static const TolRowIds kIds[6];
    DefaultCylBiLatPage();

    void SaveTolerances() override;

protected:
    const TolRowIds& RowIds(int row) const override { return kIds[row]; }
    int RowCount() const override { return 6; }
};
