// "Confirm UOM": the operator says whether a vector-point file without a unit line holds inch or metric
// values; a choice other than the system's unit switches the system unit.
#pragma once
#include <functional>
#include "framework/gui/dialog.h"

class CUomConfirmation : public CDialog {
    DECLARE_DYNAMIC(CUomConfirmation)
public:
    enum { IDD = 906, IDC_INCH = 5021, IDC_METRIC = 5022 };

    // toggleUnits switches the system unit and records the switch as a program step.
    CUomConfirmation(CWnd* pParent, std::function<void()> toggleUnits);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nUnit = -1;  // 0 inch, 1 metric

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUnitClicked();
    DECLARE_MESSAGE_MAP()

private:
    std::function<void()> m_toggleUnits;
};
