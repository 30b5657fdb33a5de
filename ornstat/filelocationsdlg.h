// The folders OrnStat works with and the measuring program whose SPC files it takes, each stored folder
// verified (and created on request) when the dialog opens.
#pragma once
#include "framework/gui/dialog.h"

class CFileLocationsDlg : public CDialog {
public:
    static constexpr UINT IDD = 137;
    static constexpr int kFolders = 5;

    explicit CFileLocationsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // The verified folder, ending with a separator; missing folders are asked for.
    CString VerifyFolder(const CString& path);
    // The default of folder i (0 system, 1 files, 2 export, 3 ornvik SPC, 4 OrnCAD SPC).
    static CString DefaultFolder(int i);
    static const char* FolderKey(int i);
    // Folder i as stored, its default when none is.
    static CString StoredFolder(int i);

    CString m_folders[kFolders];
    int m_interface = -1;
    CString m_helpLine;
    bool m_modified = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnFolderFocus(UINT id);
    void OnInterface(UINT id);
    void OnBrowse(UINT id);
    void OnResetDefaults();

    DECLARE_MESSAGE_MAP()

private:
    void ShowInterface();
};
