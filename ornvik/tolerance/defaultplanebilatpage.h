// "BiLateral Tolerance ~ Plane": the pierce point of a plane along the axis the operator picks, which is
// written into the plane at once, and its three direction angles. It stores on OK.
#pragma once
#include "tolerancepage.h"

class DefaultPlaneBiLatPage : public CTolerancePage {
    DECLARE_DYNCREATE(DefaultPlaneBiLatPage)
public:
    static constexpr UINT IDD = 4047;
    static constexpr int IDC_X_AXIS = 5140;
    static constexpr int IDC_Y_AXIS = 5141;
    static constexpr int IDC_Z_AXIS = 5142;
    static const TolRowIds kIds[4];
    DefaultPlaneBiLatPage();

    void SetFeature(ent_tp* feature) override;
    // The radio group: writes the pierce-point axis into the plane.
    void OnPierceAxis();

    int m_nAxis = 2;  // 0 X, 1 Y, 2 Z

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;
    const TolRowIds& RowIds(int row) const override { return kIds[row]; }
    int RowCount() const override { return 4; }
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnPageCommand(int id, int code) override;
};
