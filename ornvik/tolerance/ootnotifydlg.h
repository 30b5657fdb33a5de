// "Out-of-Tolerance Notification": whether a run that had out-of-tolerance results ends with a flash
// message on the monitor, and its background colour, both kept in the program's header step.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class MainObject;

class COotNotifyDlg : public CDialogDefault {
    DECLARE_DYNAMIC(COotNotifyDlg)
public:
    enum : int {
        IDD = 380,
        IDC_SET_COLOR = 1000,
        IDC_FLASH = 5048,
        IDC_CONTROLLER = 5049,
        IDC_PRINT = 5050,
    };

    // program: the current program, null when there is none.
    explicit COotNotifyDlg(MainObject* program, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_bFlash = 0;
    int m_bController = 0;
    int m_bPrint = 0;
    double m_dColour = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnSetColour();

    MainObject* m_program;
};
