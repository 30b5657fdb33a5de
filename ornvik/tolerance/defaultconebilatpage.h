// "BiLateral Tolerance ~ Cone": the cylinder page's rows with the included angle as row 2. It stores on
// leaving the page, with Bilateral the format of the feature alone.
#pragma once
#include "axistolpage.h"

class DefaultConeBiLatPage : public CAxisTolerancePage {
    DECLARE_DYNCREATE(DefaultConeBiLatPage)
public:
    static constexpr UINT IDD = 4042;
    static constexpr int kDescription = 5490;
    static const TolRowIds kIds[7];
    DefaultConeBiLatPage();

    void SaveTolerances() override;

protected:
    const TolRowIds& RowIds(int row) const override { return kIds[row]; }
    int RowCount() const override { return 7; }
    int DescriptionId() const override { return kDescription; }
};
