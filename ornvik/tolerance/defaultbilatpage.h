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
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    int RowCount() const override { return 1; }
    bool LimitsAngle() const override;

private:
    bool PointLayout(TolLayoutRow& row) const;
    bool DistanceLayout(TolLayoutRow& row) const;
    void AngleLayout(TolLayoutRow& row) const;
    void ConeLayout(TolLayoutRow& row) const;
};
