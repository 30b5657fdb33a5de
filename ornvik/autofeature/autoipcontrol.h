// The small modeless window that switches the capture of intermediate points from the position reports
// on and off while the operator teaches a path by joystick.
#pragma once
#include "framework/gui/dialog.h"

class CAutoIpControl : public CDialog {
    DECLARE_DYNAMIC(CAutoIpControl)
public:
    enum { IDD = 818, IDC_CAPTURE = 5240, IDC_SUSPEND = 5241, IDC_STATUS = 5147 };
    // The main window's command that opens and closes the window.
    static constexpr UINT kCommand = 5097;

    // Creates the window at once; the program-wide pointer stays null when that fails, and the caller
    // deletes the object. A created window deletes itself when it is destroyed.
    explicit CAutoIpControl(CWnd* pParent);
    ~CAutoIpControl() override;

    BOOL OnInitDialog() override;
    void OnToggle();
    bool IsCapturing() const { return m_nCapturing != 0; }
    const CString& GetStatusText() const { return m_strStatus; }

protected:
    void PostNcDestroy() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    int m_nCapturing = 0;
    CString m_strStatus;
};

// The open window, null when it is closed.
extern CAutoIpControl* autoIpControl;
