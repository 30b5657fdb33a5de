// "BiLateral Tolerance ~ 2D Features": the two coordinates of a point or distance in its working plane,
// Cartesian or polar, and the location and width of a slot or web. It stores on leaving the page.
#pragma once
#include "tolerancepage.h"

class Default2DBiLatPage : public CTolerancePage {
    DECLARE_DYNCREATE(Default2DBiLatPage)
public:
    static constexpr UINT IDD = 4038;
    Default2DBiLatPage();

    void SaveTolerances() override;

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    int RowCount() const override { return 2; }
    void OnProcessLimits(int row) override;

private:
    bool IsSlotOrWeb() const;
};
