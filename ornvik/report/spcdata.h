// The main program's characteristic dialog: the header of the characteristic that one result of a feature
// feeds, made or edited from the feature tags dialog. Its name is fixed by the feature; it keeps its own
// last subgroup size and lookback.
#pragma once
#include "framework/gui/dialog.h"

class COrnStatDb;

class spcdata : public CDialog {
public:
    // OrnStat's own dialog is 132, a number the main program gives another dialog.
    static constexpr UINT IDD = 3132;

    spcdata();

    BOOL OnInitDialog() override;

    COrnStatDb* m_database = nullptr;
    bool m_editing = false;
    bool m_showDelete = false;
    bool m_markedForDeletion = false;
    // Reserved C, reserved D, reserved B and reserved A of the characteristic.
    CString m_further[4];
    CString m_nominalLabel;
    CString m_nominal;
    CString m_minus;
    CString m_plus;
    CString m_lowerLimit;
    CString m_upperLimit;
    int m_lookback = 0;
    CString m_message;
    int m_subgroupSize = 0;
    CString m_name;
    int m_manualLimits = 0;
    // The result the button stands for; carried, not shown.
    CString m_valueText;
    double m_value = 0.0;

    // The remembered subgroup size and lookback of a new characteristic.
    void LoadLastValues();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnPlusChanged();
    void OnManualLimits();
    void OnClearData();
    void OnDelete();

    DECLARE_MESSAGE_MAP()

private:
    void EnableLimits();
    void ShowDeleteMark();
    void ShowMessage(const CString& text);
    void Show();
    bool m_showing = false;
};
