// The DCC error dialog: the modeless report of an error the table control raised during a move; Continue
// resumes the run at the failed step, OK abandons it when the error stops the run.
#pragma once
#include "framework/gui/dialog.h"

class MainWnd;

class CDccErrorDlg : public CDialog {
    DECLARE_DYNAMIC(CDccErrorDlg)
public:
    enum {
        IDD = 4019,
        IDC_MESSAGE = 1001,
        IDC_TITLE = 1002,
        IDC_CONTINUE = 1003,
        IDC_FEATURE = 1004,
        IDC_STEP = 903,
    };

    explicit CDccErrorDlg(MainWnd* owner);

    void SetTitle(const CString& text) { m_title = text; }
    void SetMessage(const CString& text) { m_message = text; }
    void SetFeatureNumber(int n) { m_nFeature = n; }
    void SetStepNumber(int n) { m_nStep = n; }
    void SetErrorCode(int code) { m_nCode = code; }
    void SetStopOnOk(bool stop) { m_bStopOnOk = stop; }
    // Empty hides Continue; a caption enables it.
    void SetContinueText(const CString& text);
    // Empty disables OK; a caption enables it.
    void SetOkText(const CString& text);
    // Creates the window, not yet visible.
    BOOL Show();
    void SetShown(bool shown) { m_bShown = shown; }
    void ContinueIfShown();
    void CloseIfShown();

    const CString& GetTitle() const { return m_title; }
    const CString& GetMessage() const { return m_message; }
    int GetFeatureNumber() const { return m_nFeature; }
    int GetStepNumber() const { return m_nStep; }
    int GetErrorCode() const { return m_nCode; }
    bool IsShown() const { return m_bShown; }
    bool StopsOnOk() const { return m_bStopOnOk; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnContinue();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    void ApplyButtons();

    MainWnd* m_pOwner;
    CString m_title = "No Error";
    CString m_message;
    int m_nFeature = 0;
    int m_nStep = 0;
    int m_nCode = 0;
    bool m_bShown = false;
    bool m_bStopOnOk = false;
    // Null: the caption of the template.
    const char* m_okText = nullptr;
    const char* m_continueText = nullptr;
    CString m_okCaption, m_continueCaption;
};
