// OrnStat's characteristic header dialog; a new characteristic starts from the tolerances, subgroup size and
// lookback last accepted.
#pragma once
#include "spcheaderdlg.h"

class spcdata : public CSpcHeaderDlg {
    DECLARE_DYNCREATE(spcdata)
public:
    static constexpr UINT IDD = 132;
    static constexpr int kDefaultDecimals = 5;

    spcdata();

protected:
    void LoadNewValues() override;
    void SaveNewValues() override;
};
