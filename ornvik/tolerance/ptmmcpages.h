// The position pages of points, regardless of feature size: "Tolerance - RFS" for points in a plane and
// four-point intersections, Cartesian or polar, and "Tolerance - MMC / LMC / RFS" for points in space.
#pragma once
#include <memory>
#include "ornvik/ui/bitmapbutton.h"
#include "positiontolpage.h"

class DefaultPtMMCPage : public CPositionTolPage {
    DECLARE_DYNCREATE(DefaultPtMMCPage)
public:
    static constexpr UINT IDD = 401;
    DefaultPtMMCPage();

    void RefreshValues() override;
    void UpdateTotalZone() override;
    void ComputePosition();

protected:
    const std::vector<TolFocusStep>* FocusOrder() const override;
    void StoreTolerances() override;

private:
    bool IsPointKind() const;
};

class Default3DPtMMCPage : public CPositionTolPage {
    DECLARE_DYNCREATE(Default3DPtMMCPage)
public:
    static constexpr UINT IDD = 402;
    Default3DPtMMCPage();

    void RefreshValues() override;
    void UpdateTotalZone() override;
    void ComputePosition();

protected:
    BOOL OnInitDialog() override;
    int PositionRows() const override { return 3; }
    const std::vector<TolFocusStep>* FocusOrder() const override;
    void StoreTolerances() override;

private:
    // Made with the window: a page is made before there is an application.
    std::unique_ptr<CBitmapButton> m_rfsButton;
};
