// The main program's characteristic dialog: the header of the characteristic that one result of a feature
// feeds, made or edited from the feature tags dialog. Its name is fixed by the feature; it keeps its own
// last subgroup size and lookback.
#pragma once
#include "ornstat/spcheaderdlg.h"

class spcdata : public CSpcHeaderDlg {
public:
    // OrnStat's own dialog is 132, a number the main program gives another dialog.
    static constexpr UINT IDD = 3132;

    spcdata();

    // The result the button stands for; carried, not shown.
    CString m_valueText;
    double m_value = 0.0;

    // The remembered subgroup size and lookback of a new characteristic.
    void LoadLastValues();

protected:
    void SaveNewValues() override;
};
