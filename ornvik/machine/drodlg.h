// The on-screen read-out: a small floating window with the machine position in machine or part
// coordinates, cartesian or polar, with a zero button for each row and a context menu.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CPcsTable;

class CDroDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CDroDlg)
public:
    enum {
        IDD = 610,
        IDC_ROW1 = 2139,
        IDC_ROW2 = 2140,
        IDC_ROW3 = 2141,
        IDC_ROW4 = 2144,
        IDC_LABEL1 = 2136,
        IDC_LABEL2 = 2137,
        IDC_LABEL3 = 2138,
        IDC_LABEL4 = 2143,
        IDC_UNITS = 2142,
        IDC_ZERO_X = 5219,
        IDC_ZERO_Y = 5220,
        IDC_ZERO_Z = 5658,
    };
    enum : UINT { IDM_CONTEXT = 888, ID_PRECISION_1 = 40214, ID_PRECISION_5 = 40218, ID_USE_MCS = 40234, ID_USE_PCS = 40235 };

    // The window that gets the keyboard back after every button, and the command that closes the window.
    CDroDlg(CWnd* mainWnd, const CPcsTable& pcs, UINT closeCommand);
    ~CDroDlg() override;
    // The open one, or nullptr.
    static CDroDlg* s_pActive;

    // The machine position (inches, machine coordinates) and the graphics view preset the polar plane
    // follows; then UpdateValues shows them.
    void SetPosition(const double* machine, int viewPreset);
    void UpdateValues();

    void OnPrecision(UINT nID);
    void OnUseMcs();
    void OnUsePcs();
    void OnZero();
    bool UsesMcs() const { return m_bMcs; }
    int GetPrecision() const { return m_nPrecision; }
    const double* GetZero() const { return m_dZero; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnContextMenu(CWnd* pWnd, CPoint pos) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    DECLARE_MESSAGE_MAP()

private:
    void SavePlacement();
    void ReadPrecision();
    void Retitle();

    CWnd* m_pMainWnd;
    const CPcsTable& m_pcs;
    UINT m_nCloseCommand;
    double m_dZero[3] = {0.0, 0.0, 0.0};
    int m_nPrecision = 3;
    bool m_bMcs = false;
    double m_dMachine[3] = {0.0, 0.0, 0.0};
    int m_nViewPreset = 0;
};
