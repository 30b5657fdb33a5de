// The modeless operator prompt of an automatic run, with an optional picture: the run waits until
// the operator continues it (or, with Esc, stops it).
#pragma once
#include "framework/gui/gdiobjects.h"
#include "cdialogdefault.h"

class CRunStatus;

class CUserPromptDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CUserPromptDlg)
public:
    enum {
        IDD = 376,
        IDC_PROMPT = 5384,
        IDC_BOTTOM_LINE = 1011,
        IDC_MEDIA_LABEL = 5380,
        IDC_RESIZE = 5442,
    };
    static constexpr int kLabelChars = 25;

    // Esc during a run asks what the operator means.
    explicit CUserPromptDlg(const CRunStatus& run, CWnd* pMainWnd = nullptr);
    ~CUserPromptDlg() override;

    // Creates the window on template 376; the main window's prompt-shown flag is set meanwhile.
    BOOL Create();
    void SetPromptText(const char* text);
    void SetPromptText(UINT stringId);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The path as the media label shows it: whole up to 25 characters, else "...." and its last 25.
    static CString MediaLabel(const CString& path);

    CString m_strMediaLabel;
    BOOL m_bFit = FALSE;
    BYTE m_bMediaShown = 0;
    CString m_strMediaPath;
    CString m_strPrompt;
    int m_nExpanded = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    void OnResize();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyWindowSize();
    void Continue();

    CFont m_promptFont;
    CWnd* m_pMainWnd;
    const CRunStatus& m_run;
};
