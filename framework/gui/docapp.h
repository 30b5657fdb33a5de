// The application of a document program: its document templates, File New and Open, the recent-file
// list in the profile, the command line and closing every document.
#pragma once
#include <memory>
#include <vector>
#include "framework/core/cstring.h"
#include "winapp.h"

class CDocTemplate;
class CDocument;
class CMenu;

// The recent files, newest first, kept in the profile as section "Recent File List", keys "File1"...
class CRecentFileList {
public:
    explicit CRecentFileList(int nSize, const char* lpszSection = "Recent File List",
                             const char* lpszEntryFormat = "File%d");
    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_files.size()); }
    const CString& operator[](int nIndex) const { return m_files[size_t(nIndex)]; }
    void Add(const char* lpszPathName);
    void Remove(int nIndex);
    void ReadList();
    void WriteList() const;
    // Puts the files in place of the menu's recent-file items ("&1 path", ...); a disabled
    // "Recent File" stands there while the list is empty.
    void UpdateMenu(CMenu* pMenu) const;

private:
    int m_nSize;
    CString m_strSection;
    CString m_strEntryFormat;
    std::vector<CString> m_files;
};

class CDocWinApp : public CWinApp {
    DECLARE_DYNAMIC(CDocWinApp)
public:
    explicit CDocWinApp(const char* lpszAppName = nullptr);
    ~CDocWinApp() override;

    // The application takes the template.
    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
    // The recent-file list of nMaxMRU entries, read from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    virtual void AddToRecentFileList(const char* lpszPathName);
    // An open document of that path is activated; otherwise the file is opened by the first template.
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    // The command line: a file name opens that file, nothing makes a new document; FALSE on failure.
    BOOL ProcessShellCommand();
    // Every document's SaveModified; FALSE when one was refused.
    BOOL SaveAllModified();
    void CloseAllDocuments();
    // Shows the recent-file list in the main frame's current menu.
    void UpdateRecentFileMenu();

    void OnFileNew();
    void OnFileOpen();

protected:
    BOOL OnOpenRecentFile(UINT nID);
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
};
