// "BiLateral Tolerance ~ 1D Features": the one characteristic of a point or slot coordinate, a distance,
// an angle or a cone section. It stores on OK.
#pragma once
#include "tolerancepage.h"

class DefaultBiLatPage : public CTolerancePage {
    DECLARE_DYNCREATE(DefaultBiLatPage)
public:
    static constexpr UINT IDD = 4032;
    DefaultBiLatPage();

    // The row is an angle.
    bool m_bAngle = false;

protected:
    bool GetLayout(std::vector<TolRowSpec>& rows) override;
    CString FormatActual(const TolRowSpec& row) override;
    int RowCount() const override { return 1; }
    bool LimitsAngle() const override;

private:
    bool PointLayout(TolRowSpec& row) const;
    bool DistanceLayout(TolRowSpec& row) const;
    void AngleLayout(TolRowSpec& row) const;
    void ConeLayout(TolRowSpec& row) const;
};
