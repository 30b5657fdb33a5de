// The program's own modal message box: a large bold message, three buttons with captions of the
// caller's choosing and the standard result codes, a message number in the caption, an optional
// web-help button, and a wait in which OK works only once the machine is under joystick control.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/gdiobjects.h"

class COrnMessageDlg : public CDialog {
    DECLARE_DYNAMIC(COrnMessageDlg)
public:
    enum { IDD = 3543 };
    // mode: OK waits for the joystick.
    static constexpr int kJoystickWait = 32;

    explicit COrnMessageDlg(CWnd* pParent = nullptr);

    // The button set by the system message box's numbering (0 OK ... 5 Retry/Cancel); others as 1.
    COrnMessageDlg& SetButtons(int type);
    // Button 1, 2 or 1001; the result code stays the one SetButtons gave.
    void SetButtonText(int buttonId, const char* caption);
    void SetMessage(UINT stringId);
    void SetMessage(const char* text);
    // The message, one line break (two with blankLine), then the text.
    void AppendMessage(BOOL blankLine, const char* text);
    COrnMessageDlg& SetMessageNumber(UINT number);
    COrnMessageDlg& SetWebHelpTopic(UINT topic);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    int m_nMode = 0;
    BOOL m_bOkAllowed = TRUE;

    const CString& GetMessage() const { return m_strMessage; }
    const CString& GetHint() const { return m_strHint; }
    int GetLeftResult() const { return m_nLeftResult; }
    int GetMiddleResult() const { return m_nMiddleResult; }
    int GetRightResult() const { return m_nRightResult; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMove(int x, int y) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnWebHelp();
    void OnMiddleButton();
    void OnUpdateOK(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void UpdateButtons();
    void StartJoystickWait();
    void StartJoystickTimer();
    BOOL IsJoystickIdle() const;

    UINT m_nMessageNumber = 0;
    CFont m_messageFont;
    CString m_strMiddle;
    CString m_strRight = "Cancel";
    CString m_strLeft = "Ok";
    int m_nRightResult = IDCANCEL;
    int m_nLeftResult = IDOK;
    UINT m_nWebHelpTopic = 0;
    int m_nMiddleResult = 0;
    CString m_strMessage;
    CString m_strHint;
};
