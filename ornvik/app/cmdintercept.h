// The DCC command-intercept window: a modeless log of every motion and mode command sent to the table
// control while it is open. Writers reach it through cmdIntercept and write nothing while it is closed.
#pragma once
#include "framework/gui/dialog.h"

class CCmdIntercept : public CDialog {
    DECLARE_DYNAMIC(CCmdIntercept)
public:
    enum { IDD = 3532, IDC_LINES = 5230 };

    CCmdIntercept();

    BOOL OnInitDialog() override;
    void AddLine(const CString& text);
    // One empty line, however often it is asked for in a row.
    void AddSeparator();
    void LogProgramDone();
    void Clear();
    int GetLineCount() const;
    CString GetLine(int index) const;

protected:
    void OnCancel() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnLinesDoubleClick();

    DECLARE_MESSAGE_MAP()

private:
    bool m_bSeparator = false;
};

extern CCmdIntercept* cmdIntercept;

// A line for the window when it is open.
void CmdInterceptLine(const CString& text);
