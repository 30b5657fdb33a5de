// The message center ("Ornvik - Message Center", modeless): one large message, the string of its id or a
// text of its own. An error of the production cell (2767 to 2770) is cleared with "Clear Error Message";
// any other message is closed with OK.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class COrnMsgCenter : public CDialogDefault {
    DECLARE_DYNAMIC(COrnMsgCenter)
public:
    enum { IDD = 3601, IDC_TEXT = CDialogDefault::IDC_NOTE, IDC_CLEAR_ERROR = 1000 };
    // Told to the owner when OK or Cancel closes the center.
    enum Result { kOk = 1, kCancelled = 2 };

    // With a nonzero id the text is that id's string and the id is kept; else the text given is shown.
    COrnMsgCenter(CWnd* pParent, UINT messageId, const CString& text);

    // Creates the window and shows it without taking the focus; false when it could not be created.
    bool Open();
    UINT GetMessageId() const { return m_nMessageId; }
    // An error of the production cell, which only "Clear Error Message" takes away.
    bool ShowsError() const;
    const CString& GetText() const { return m_strText; }
    // Kept open by its owner whatever the buttons say.
    bool m_bKeepOpen = false;
    // The owner's answer to OK and Cancel.
    std::function<void(Result)> closed;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void OnClearError();
    DECLARE_MESSAGE_MAP()

private:
    CFont m_boldFont;
    UINT m_nMessageId = 0;
    CString m_strText;
};

// True when the text is that one character and nothing else.
bool IsSingleChar(const CString& text, char c);
