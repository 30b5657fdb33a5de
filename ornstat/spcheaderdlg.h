// The header of one characteristic: name, nominal, tolerances, subgroup size, lookback and the manual
// control limits. OrnStat and the main program each show it under a template of their own and keep their
// own last values; all numbers pass through as text, the callers convert them.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"

class COrnStatDb;

class CSpcHeaderDlg : public CDialog {
public:
    struct Layout {
        UINT id = 0;
        UINT nominalLabelId = 0;
        // OrnStat shows how many points the characteristic holds.
        bool pointCount = false;
    };
    static CDialogTemplate MakeTemplate(const Layout& layout);

    explicit CSpcHeaderDlg(const Layout& layout);

    BOOL OnInitDialog() override;

    int m_pointCount = 0;
    COrnStatDb* m_database = nullptr;
    bool m_editing = false;
    CString m_checkCaption;
    CString m_deleteNotice;
    bool m_showDelete = false;
    bool m_markedForDeletion = false;
    bool m_nameEditable = false;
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

protected:
    // A new characteristic starts from the last values kept, and keeps what OK accepts.
    virtual void LoadNewValues() {}
    virtual void SaveNewValues() {}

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
    // Writing the members into the controls changes the plus text without the user typing it.
    void Show();
    bool m_showing = false;
    Layout m_layout;
};
