// The links from each characteristic of the open database to other database files, edited as a tree:
// one item per characteristic, under it one per link. Every change goes straight into the database.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/treectrl.h"
#include "ornstat/model/ornstatdata.h"

class CAutoUpdateLinks : public CDialog {
public:
    static constexpr UINT IDD = 141;
    static constexpr UINT kShowHelpMessage = 1000;

    CAutoUpdateLinks(COrnStatDb& db, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void RebuildTree();
    void UpdateButtons();
    // The chosen file, or empty when the user cancelled.
    CString BrowseForDatabase();

    CTreeCtrl& GetTree() { return m_tree; }
    const CString& GetCopiedPath() const { return m_copiedPath; }
    bool InHelpMode() const { return m_helpMode; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnSelchangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnExpandAll();
    void OnCollapseAll();
    void OnAddFile();
    void OnNextFile();
    void OnRemoveFile();
    void OnClearPaths();
    void OnReBuild();
    void OnCopyLink();
    void OnQuickInsert();
    void OnHelp();
    LRESULT OnShowHelp(WPARAM topic, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    // In help mode the control only asks for its topic.
    bool HelpInstead(int topic);
    // Browses until a database file is chosen; empty when the user gives up.
    CString BrowseForValidDatabase();
    void ExpandRoots(UINT code);
    COrnStatObject* SelectedHeader() const;
    COrnStatPaths* SelectedLink() const;
    int Checked() const { return IsDlgButtonChecked(1015) ? 1 : 0; }
    void AddToEveryHeader(const CString& path);
    void Modified() { m_db.modified = 1; }

    COrnStatDb& m_db;
    CTreeCtrl m_tree;
    CString m_copiedPath;
    CString m_name;
    HTREEITEM m_headerItem = nullptr;
    HTREEITEM m_linkItem = nullptr;
    bool m_helpMode = false;
    bool m_expanded = false;
};
