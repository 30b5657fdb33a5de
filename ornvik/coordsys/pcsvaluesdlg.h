// The base of the rotate and translate dialogs: three value edits for X, Y and Z that the Up and Down keys
// move between, and the check that lets only digits, '.', '-' and '+' through.
#pragma once
#include "ornvik/ui/inlinemathdlg.h"

class CPcsValuesDlg : public CInlineMathDlg {
    DECLARE_DYNAMIC(CPcsValuesDlg)
public:
    enum { kHotKeyUp = 43690, kHotKeyDown = 43691 };
    enum { IDS_INVALID_ENTRY = 156 };

    CPcsValuesDlg(UINT nIDTemplate, CWnd* pParent);

    // Set by the caller that edits a recorded step.
    void SetEditMode(bool edit) { m_bEditMode = edit; }
    const CString& GetValueText(int axis) const { return m_strValue[axis]; }
    // The first of the three texts holding anything but digits, '.', '-' and '+', or -1.
    int FirstInvalidValue() const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Shows the invalid-entry note on the first offending field and gives it the focus; false then.
    bool CheckValues();
    void ReleaseHotKeys();
    DECLARE_MESSAGE_MAP()

    bool m_bEditMode = false;
    CString m_strValue[3];
    CString m_strNote;

private:
    void MoveFocus(bool up);
};
