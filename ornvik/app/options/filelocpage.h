// "File Locations": the nine default folders, each checked on every activation with the missing folders
// offered for creation, and the extension of the SPC study file.
#pragma once
#include "systemoptionpage.h"

class FileLocPage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(FileLocPage)
public:
    enum {
        IDD = 4026,
        IDC_RESET = 3,
        IDC_EXT_LABEL = 1487,
        IDC_EXTENSION = 5022,
        IDC_SYSTEM = 5399,
        IDC_SPC = 5401,
    };
    // The folders in the order they are checked.
    enum Folder { kSystem, kInspection, kSpc, kOrnStatData, kCadImport, kCadExport, kLibrary, kTracker, kOrnStatProg, kFolders };
    static int EditId(int folder);
    static int BrowseId(int folder);

    FileLocPage() : CSystemOptionsPage(IDD) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // The part of the folder that exists (or was created on the operator's word), with a closing '/'.
    CString VerifyFolder(const CString& path);
    // The stored folder of the setting (the fresh installation's when none is stored), checked so.
    CString VerifyStoredFolder(int folder);

    CString m_strFolders[kFolders];
    CString m_strExtension;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    void ReadAndHideExtension();
    void ShowExtension(bool show);
};
