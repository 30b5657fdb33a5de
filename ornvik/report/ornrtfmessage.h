// The rich-text message of a run ("Ornvik - Program Ready", modal): a prepared rich-text file of the
// system folder on the background colour the program header gives it. Only the out-of-tolerance message
// (1026) has a file; a message without one, or whose file cannot be read, closes as cancelled.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class COrnRtfMessage : public CDialogDefault {
    DECLARE_DYNAMIC(COrnRtfMessage)
public:
    enum { IDD = 5821, IDC_MESSAGE = 5778 };
    static constexpr UINT kOotMessage = 1026;
    static constexpr double kWhite = 16777215.0;

    explicit COrnRtfMessage(CWnd* pParent = nullptr);

    // Chooses the file of the message: "Msg IDs"/"OOT_Msg" for 1026, none for any other id. Shown, the
    // dialog loads it at once; a file that cannot be read is reported and the text shown stays.
    void ShowMessage(UINT messageId);
    UINT GetMessageId() const { return m_nMessageId; }
    const CString& GetFilePath() const { return m_strFilePath; }

    double m_dBkColor = kWhite;  // a colour value held as a double, as the header attribute stores it

    BOOL OnInitDialog() override;

protected:
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // False when there is no file or it cannot be read; report tells why.
    bool LoadMessage(bool report);
    void CaretToStart();

    UINT m_nMessageId = 0;
    CString m_strFilePath;
};
