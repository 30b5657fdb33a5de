// The tracker database window: one part program's inspection records as a tree, with their filter,
// sorts, entry, review and deletion, the header, the database files and the two reports.
#pragma once
#include <memory>
#include "framework/gui/dialog.h"
#include "framework/gui/menu.h"
#include "framework/gui/treectrl.h"
#include "trackerdatabase.h"
#include "trackerdialogs.h"

class CTrackerDlg : public CDialog, public CTrackerFilter {
public:
    static constexpr UINT IDD = kTrackerStringBase + 202;
    static constexpr UINT kMenuId = kTrackerStringBase + 201;
    explicit CTrackerDlg(CWnd* parent = nullptr);
    ~CTrackerDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Loads (into the appended database while appending) or stores the named database of the tracker
    // folder; false when the name is empty or the file could not be read or written.
    bool ReadWriteDatabase(bool store, const CString& name);
    void FillTree();
    // The base name of the database file chosen in the file dialog, or empty.
    CString PromptFileName(bool open);
    void RemoveFilters();
    void ShowHeaderFields();
    void BuildReport();
    // The file of a database name: only the name's last part counts, so it stays in the tracker folder;
    // empty when no name is left.
    static CString DatabasePath(const CString& name);
    static CString TrackerFolder();

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnAppendDatabase();
    void OnExit() { OnCancel(); }
    void OnDatabaseHeader();
    void OnFilters();
    void OnSortByDate() { Sort(CTrackerDatabase::kSortByDate); }
    void OnSortOnSerialNumber() { Sort(CTrackerDatabase::kSortBySerial); }
    void OnSortOnIdleTime() { Sort(CTrackerDatabase::kSortByIdleTime); }
    void OnEditControls();
    void OnStatistics();
    void OnDailySummary();
    void OnManualData();
    void OnDelete();
    void OnReviewRecord();
    void OnSelChangedTree(NMHDR*, LRESULT* result);
    void OnRightClickTree(NMHDR*, LRESULT* result);
    // The lines of the record under its item.
    void OnItemExpandingTree(NMHDR* header, LRESULT* result);
    LRESULT OnInitMenu(WPARAM, LPARAM);

    // Appends the record (making the database when there is none); the database is then modified.
    void AddRecord(CTrackerAttrib* record);
    CTrackerDatabase* Database() const { return m_database.get(); }
    CTreeCtrl& Tree() { return m_tree; }
    CMenu& Menu() { return m_menu; }

    int m_mode = 0;
    std::unique_ptr<CTrackerDatabase> m_appendDatabase;
    std::unique_ptr<CTrackerDatabase> m_database;
    std::unique_ptr<CTrackerProgressDlg> m_progress;
    bool m_modified = false;
    bool m_editControls = false;
    bool m_appending = false;
    bool m_noHeaderDisplay = false;
    int m_selectedIndex = -1;
    int m_shownCount = 0;
    int m_totalCount = 0;
    CString m_partProgramLabel;
    CString m_databaseName;
    CString m_countText;
    CString m_countLabel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void Sort(UINT commandId);
    // The progress window over the database's elements, made when there is none.
    void StartProgress(UINT textId);
    void EndProgress();
    // Stores under a name asked for, when the database is open and modified; false when the dialog
    // was cancelled.
    bool SaveModifiedUnderNewName();
    // Stores under the window's name, asking for one when there is none; false when nothing was stored.
    bool StoreBeforeClosing();
    void EnableRecordButtons(bool enable);
    void ShowCount();

    CTreeCtrl m_tree;
    CMenu m_menu;
};
