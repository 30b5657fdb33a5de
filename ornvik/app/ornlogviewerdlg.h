// The log viewer: shows one of the four logs of the system folder, saves edits back to it, empties it,
// or shows any other text file.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class COrnLogViewerDlg : public CDialogDefault {
    DECLARE_DYNAMIC(COrnLogViewerDlg)
public:
    enum {
        IDD = 3620,
        IDC_LOG_LIST = 5743,
        IDC_LOG_TEXT = 5778,
        IDC_FILE_RESET = 1000,
        IDC_FILE_OPEN = 1001,
        IDC_SAVE = 1002,
        IDC_GENERAL_LOG = 1003,
        IDC_DCC_LOG = 1004,
        IDC_MP_LOG = 1005,
    };
    static constexpr int kHelpTopic = 2809;

    explicit COrnLogViewerDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // The file of the selected list entry into the text; a missing log is created empty.
    void LoadSelectedLog();
    // The text over the file of the selected list entry.
    void OnSave();
    void OnFileReset();
    void OnFileOpen();
    // The log file of a list position 0 to 3 in the system folder.
    static CString LogPath(int index);

protected:
    void OnLogButton(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    // The file's bytes shown as text; false (and a message) when it cannot be opened.
    bool ShowFile(const CString& path, bool richText);
};
