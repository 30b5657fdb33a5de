// The historical database of a part program: one file of inspection snapshots and control records, the
// operations that open and save it, append the current inspection and apply the auto-save limit, and
// dialog 3551, the operator's window onto it.
#pragma once
#include <memory>
#include "framework/core/cstring.h"
#include "ornvik/model/filedbarchive.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/featuresortlistctrl.h"

class CFeatureHost;
class MainObject;

class CArchiveDbTools : public CDialogDefault {
    DECLARE_DYNAMIC(CArchiveDbTools)
public:
    enum {
        IDD = 3551,
        IDC_LIST = 5230, IDC_PATH = 1648, IDC_STATUS = 5282,
        IDC_ADD = 1000, IDC_OPEN = 1001, IDC_VIEW = 1002, IDC_EDIT_HEADER = 1005, IDC_TRACK = 5781, IDC_MGMT = 5782,
    };

    // The database of the program at that path (empty for a never-saved program), without a window.
    CArchiveDbTools(const MainObject* program, const CString& programPath);
    // The dialog over the host's current program.
    CArchiveDbTools(CFeatureHost& host, CWnd* pParent);
    ~CArchiveDbTools() override = default;
    CArchiveDbTools(const CArchiveDbTools&) = delete;
    CArchiveDbTools& operator=(const CArchiveDbTools&) = delete;

    // The archive folder of the program's header (attribute 961), else the default inspection folder,
    // with the program's title and ".odb"; empty for a never-saved program.
    CString GetDatabasePath() const;
    // Loads (store false) into a fresh list or saves the open list. An empty path asks for a file. A
    // missing file loads as an empty database. A load that meets an error leaves no list open and gives 0;
    // a save goes through a temporary file, so a failure leaves the old file. 1 on success, 0 on cancel
    // or failure; failures are reported with the exception's message.
    int OpenDatabase(CString path, bool store);
    // -1 for a never-saved program, 0 for a program without steps, 1 when appended.
    int AddCurrentInspection();
    void ApplyAutoSaveLimits();
    void FreeArchive() { m_archive.reset(); }

    CFileDbArchive* GetArchive() const { return m_archive.get(); }
    std::uint64_t GetFileLength() const { return m_fileLength; }
    const CString& GetFilePath() const { return m_path; }
    CFeatureSortListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;
    // Rebuilds the rows from the open list and shows the status line.
    void FillList();

    int runNumber = 0;  // the highest run number in use
    int selectedRow = 0;
    CString databasePath;
    CString databaseName;

protected:
    void OnOK() override;
    void OnAddToDb();
    void OnOpenDb();
    void OnView();
    void OnEditHeader();
    void OnTrackFeature();
    void OnDbMgmt();
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    MainObject* Program() const;
    // A copy of the program's steps with the next run number, at the tail of the open list.
    void AppendSnapshot();
    // The stored snapshot of the selected row; null without one.
    MainObject* SelectedSnapshot() const;
    void ShowRowButtons(bool show);
    // Writes the open list to the database path, unless its load failed: that file is kept whole.
    void SaveDatabase();
    void LoadDatabase(const CString& path);

    CFeatureHost* m_host = nullptr;
    const MainObject* m_program;
    CString m_programPath;
    std::unique_ptr<CFileDbArchive> m_archive;
    std::uint64_t m_fileLength = 0;
    CString m_path;
    CFeatureSortListCtrl m_list;
    bool m_bLoadFailed = false;
};

// The end-of-run append: 1 when nothing was to be done (archiving off) or the run was appended, -1 for a
// never-saved program, 0 when the database could not be read or written or the program has no steps.
int AppendHistoricalDb(const MainObject* program, const CString& programPath);
