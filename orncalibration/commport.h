// The choice of the laser unit's COM port: COM1 to COM4, each selectable only when it can be opened.
#pragma once
#include "framework/gui/dialog.h"

class CCommPort : public CDialog {
    DECLARE_DYNAMIC(CCommPort)
public:
    explicit CCommPort(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    // 0 to 3 for COM1 to COM4.
    int m_nPort = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
