// The modeless "Program Ready" window of the production cell: the message of the cell's state, by its
// string id.
#pragma once
#include "framework/gui/dialog.h"

class CProgramReadyDlg : public CDialog {
    DECLARE_DYNAMIC(CProgramReadyDlg)
public:
    enum { IDD = 3600, IDC_MESSAGE = 5778 };

    // Creates and shows the window without taking the focus.
    CProgramReadyDlg(CWnd* parent, UINT messageId);
    // Shows the string of another id; the same id leaves the window alone.
    void SetMessage(UINT messageId);
    UINT GetMessageId() const { return m_nMessage; }

private:
    UINT m_nMessage = 0;
};
