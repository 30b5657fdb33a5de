// "Choose Scan Method": the operator picks the scan that Perform Selected Scan runs; the choice is kept as
// that scan's command in "SYSTEM SETTINGS" / "Last Scan Method".
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CScanDialogHost;

class CSelectScan : public CDialogDefault {
    DECLARE_DYNAMIC(CSelectScan)
public:
    enum {
        IDD = 830,
        IDC_METHOD = 5021,  // the first of the radio group
        IDC_DESCRIPTION = CDialogDefault::IDC_NOTE,
    };
    static constexpr int kMethods = 11;
    static constexpr int kManualMethod = 7, kLaserMethod = 10;
    static constexpr int kDefaultCommand = 590;
    // The radio buttons in their order, and the command each method stores.
    static const int kControls[kMethods];
    static const int kCommands[kMethods];

    CSelectScan(CScanDialogHost& host, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Any radio button: the method's command and its description, and the enabling rules again.
    void OnSelect();
    // Whether a method's button is enabled under the DCC flag, the table control's interface type and
    // the line-laser option.
    static bool IsMethodEnabled(int method, bool dcc, int interfaceType, bool laserOption);

    int m_bDcc = 0;
    int m_nCommand = 566;
    CString m_strDescription;
    int m_nMethod = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void ApplyEnablingRules();

    CScanDialogHost& m_host;
    int m_nInterfaceType = 0;
};
