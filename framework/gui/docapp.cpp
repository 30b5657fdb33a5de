/*
 * Handles the document commands of the application and its recent-file list. File Open, a recent
 * file and a file on the command line all go through OpenDocumentFile, while a new document comes
 * straight from the first template. The recent list exists only after LoadStdProfileSettings;
 * until then adding to it or updating its menu does nothing. Each change to the list is written to
 * the profile at once, and the menu is brought up to date separately by UpdateRecentFileMenu.
 */
#include "docapp.h"
#include <algorithm>
#include "framework/core/profile.h"
#include "docids.h"
#include "doctemplate.h"
#include "docview.h"
#include "filedialog.h"
#include "framewnd.h"
#include "mdiframe.h"
#include "menu.h"

IMPLEMENT_DYNAMIC(CDocWinApp, CWinApp)

BEGIN_MESSAGE_MAP(CDocWinApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CRecentFileList::CRecentFileList(int nSize, const char* lpszSection, const char* lpszEntryFormat)
    : m_nSize(std::clamp(nSize, 0, int(ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1))),
      m_strSection(lpszSection),
      m_strEntryFormat(lpszEntryFormat) {}

void CRecentFileList::Add(const char* lpszPathName) {
    if (!lpszPathName || !*lpszPathName || m_nSize == 0) return;
    // Copied first, since the argument may point into an entry of m_files that the next line moves
    // or erases.
    const CString path = lpszPathName;
    // A known path moves to the front instead of appearing twice. With room for three, adding b to
    // a, b, c gives b, a, c; adding d then gives d, b, a.
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
    m_files.insert(m_files.begin(), path);
    if (int(m_files.size()) > m_nSize) m_files.resize(size_t(m_nSize));
    WriteList();
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    m_files.erase(m_files.begin() + nIndex);
    WriteList();
}

// Keys count from 1. Empty and repeated entries are skipped and the rest close up: a, empty, a, b
// is read as a, b.
void CRecentFileList::ReadList() {
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i) {
        CString key;
        key.Format(m_strEntryFormat.c_str(), i + 1);
        CString path = AfxGetProfile().GetProfileString(m_strSection.c_str(), key.c_str(), "");
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end()) m_files.push_back(path);
    }
}

// Writes all m_nSize keys, with empty text past the end of the list, so a removed file does not
// come back at the next ReadList.
void CRecentFileList::WriteList() const {
    for (int i = 0; i < m_nSize; ++i) {
        CString key;
        key.Format(m_strEntryFormat.c_str(), i + 1);
        AfxGetProfile().WriteProfileString(m_strSection.c_str(), key.c_str(),
                                           i < GetCount() ? m_files[size_t(i)].c_str() : "");
    }
}

// Looks only at the popups directly under pMenu.
void CRecentFileList::UpdateMenu(CMenu* pMenu) const {
    if (!pMenu) return;
    for (int p = 0; p < pMenu->GetMenuItemCount(); ++p) {
        CMenu* popup = pMenu->GetSubMenu(p);
        if (!popup) continue;
        int first = -1;
        // Backwards, so that a deletion does not shift the items still to be visited; first ends
        // up as the lowest position that held a recent file.
        for (int i = popup->GetMenuItemCount() - 1; i >= 0; --i) {
            const UINT id = popup->GetMenuItemID(i);
            if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16) {
                popup->DeleteMenu(UINT(i), MF_BYPOSITION);
                first = i;
            }
        }
        if (first < 0) continue;
        if (m_files.empty()) {
            // The placeholder keeps a recent-file id, by which the next call finds the place
            // again; a popup without such an item is left alone.
            popup->InsertMenu(UINT(first), MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
            continue;
        }
        for (int i = 0; i < GetCount(); ++i) {
            CString text;
            text.Format("&%d %s", i + 1, m_files[size_t(i)].c_str());
            // With first = 5, two files go to positions 5 and 6 under ID_FILE_MRU_FILE1 and the id
            // after it, which OnOpenRecentFile turns back into indexes 0 and 1.
            popup->InsertMenu(UINT(first + i), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + UINT(i), text.c_str());
        }
    }
}

CDocWinApp::CDocWinApp(const char* lpszAppName) : CWinApp(lpszAppName) {}

// Defined here, where CDocTemplate is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CDocWinApp::~CDocWinApp() = default;

// Order matters: the first template added serves File New, File Open and files not yet open.
void CDocWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate) m_templates.emplace_back(pTemplate);
}

void CDocWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    m_pRecentFileList = std::make_unique<CRecentFileList>(int(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CDocWinApp::AddToRecentFileList(const char* lpszPathName) {
    if (!m_pRecentFileList) return;
    m_pRecentFileList->Add(lpszPathName);
    UpdateRecentFileMenu();
}

void CDocWinApp::UpdateRecentFileMenu() {
    // The cast also gives null when there is no main window yet.
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (!m_pRecentFileList || !frame || !frame->GetMenu()) return;
    m_pRecentFileList->UpdateMenu(frame->GetMenu());
    frame->DrawMenuBar();
}

CDocument* CDocWinApp::OpenDocumentFile(const char* lpszFileName) {
    if (m_templates.empty()) return nullptr;
    // A null or empty name means a new document, so it is not compared with the open ones.
    if (lpszFileName && *lpszFileName)
        for (auto& t : m_templates)
            for (CDocument* d : t->GetDocuments())
                if (d->GetPathName() == lpszFileName) {
                    // Views outside an MDI child frame are not activated, but their document is
                    // still returned and the file is not opened a second time.
                    for (CView* v : d->GetViews())
                        if (auto* child = dynamic_cast<CMDIChildWnd*>(v->GetParentFrame())) child->MDIActivate();
                    return d;
                }
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CDocWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CDocWinApp::OnFileOpen() {
    if (m_templates.empty()) return;
    CString ext;
    m_templates.front()->GetDocString(ext, CDocTemplate::filterExt);
    const CString filter = m_templates.front()->GetFilter();
    // The dialog gets the extension without its dot: ".txt" is passed as "txt".
    CFileDialog dlg(TRUE, ext.empty() ? nullptr : ext.c_str() + (ext[0] == '.' ? 1 : 0), nullptr,
                    OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter.empty() ? nullptr : filter.c_str(), m_pMainWnd);
    if (dlg.DoModal() == IDOK) OpenDocumentFile(dlg.GetPathName().c_str());
}

BOOL CDocWinApp::OnOpenRecentFile(UINT nID) {
    const int index = int(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index >= m_pRecentFileList->GetCount()) return FALSE;
    // A copy, because the list may change while the file is opened.
    const CString path = (*m_pRecentFileList)[index];
    // A file that no longer opens leaves the list.
    if (!OpenDocumentFile(path.c_str())) {
        m_pRecentFileList->Remove(index);
        UpdateRecentFileMenu();
    }
    return TRUE;
}

void CDocWinApp::OnAppExit() {
    // Leaves the exit to the main window's own handling of WM_CLOSE.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CDocWinApp::ProcessShellCommand() {
    // Arguments starting with '-' are passed over and the first other one decides the result: "-x
    // a.txt b.txt" opens a.txt only.
    for (const CString& arg : m_arguments)
        if (!arg.empty() && arg[0] != '-') return OpenDocumentFile(arg.c_str()) != nullptr;
    if (m_templates.empty()) return FALSE;
    return m_templates.front()->OpenDocumentFile(nullptr) != nullptr;
}

// Stops at the first refusal; documents asked before it may already have been saved.
BOOL CDocWinApp::SaveAllModified() {
    for (auto& t : m_templates) {
        const std::vector<CDocument*> docs = t->GetDocuments();
        for (CDocument* d : docs)
            if (!d->SaveModified()) return FALSE;
    }
    return TRUE;
}

// Does not call SaveModified itself; SaveAllModified is the step that can still be refused.
void CDocWinApp::CloseAllDocuments() {
    for (auto& t : m_templates) {
        // Iterates over a copy, since closing a document may take it out of the template's own
        // list.
        const std::vector<CDocument*> docs = t->GetDocuments();
        for (CDocument* d : docs) d->OnCloseDocument();
    }
}
