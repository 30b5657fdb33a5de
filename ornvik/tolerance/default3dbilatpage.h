// "BiLateral Tolerance": three rows for 3-D points and distances, circles, four-point intersects and
// projection angles. The row-1 label of a circle switches it between diameter and radius.
#pragma once
#include "tolerancepage.h"

class Default3DBiLatPage : public CTolerancePage {
    DECLARE_DYNCREATE(Default3DBiLatPage)
public:
    static constexpr UINT IDD = 4039;
    Default3DBiLatPage();

    // A click on label 5303.
    void OnSizeLabelClicked();

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    std::vector<int> StoreOrder() const override;
    int RowCount() const override { return 3; }
    bool OnPageCommand(int id, int code) override;

private:
    bool IsFourPointIntersect() const;
};
