// "BiLateral Tolerance ~ 2D Features" of a line in a working plane: the pierce point on one axis of the
// plane, chosen by the operator, and the line's angle in the plane. It stores on OK.
#pragma once
#include "tolerancepage.h"

class DefaultLineBiLatPage : public CTolerancePage {
    DECLARE_DYNCREATE(DefaultLineBiLatPage)
public:
    static constexpr UINT IDD = 4044;
    static constexpr int IDC_PRIMARY_AXIS = 5489;
    static constexpr int IDC_SECONDARY_AXIS = 5490;
    DefaultLineBiLatPage();

    void SetFeature(ent_tp* feature) override;
    // The radio group: writes the pierce-point axis of the line's plane into the feature.
    void OnPierceAxis();

    int m_nPierceAxis = 0;  // 0 primary, 1 secondary

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    std::vector<int> StoreOrder() const override { return {1, 0}; }
    int RowCount() const override { return 2; }
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnPageCommand(int id, int code) override;
};
