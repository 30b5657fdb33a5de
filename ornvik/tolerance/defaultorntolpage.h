// "OrnTol": the evaluated value of a form or orientation step and its one limit, the maximum, stored as
// the step's tolerance "X". It stores on OK.
#pragma once
#include "tolerancepage.h"

class DefaultOrnTolPage : public CTolerancePage {
    DECLARE_DYNCREATE(DefaultOrnTolPage)
public:
    static constexpr UINT IDD = 395;
    DefaultOrnTolPage();

    void RefreshValues() override;
    void SaveTolerances() override;

    UINT m_nCharacteristic = 0;

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    int RowCount() const override { return 1; }
    void OnProcessLimits(int row) override;
};
