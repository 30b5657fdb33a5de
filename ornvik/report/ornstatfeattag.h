// Dialog 4061, "OrnStat© Feature Selection": the current part program's statistics database as a tree of
// characteristics, their values and each value's details. It only shows them: neither OK nor Cancel
// writes the database.
#pragma once
#include <memory>
#include "framework/gui/treectrl.h"
#include "ornvik/ui/cdialogdefault.h"

class CProgramStatDb;

class COrnStatFeatTag : public CDialogDefault {
    DECLARE_DYNAMIC(COrnStatFeatTag)
public:
    enum { IDD = 4061, IDC_TREE = 5711 };

    // programPath: the current part program's file; empty for a program never saved. During a run the
    // statistics are loaded as the run's.
    COrnStatFeatTag(const CString& programPath, bool duringRun, CWnd* pParent = nullptr);
    ~COrnStatFeatTag() override;

    BOOL OnInitDialog() override;
    void FillTree();
    CTreeCtrl& Tree() { return m_tree; }

    // The opener: the busy box while the database loads, then the dialog.
    static void Run(const CString& programPath, bool duringRun, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    HTREEITEM InsertCharacteristicItem(const CString& text, int value);
    HTREEITEM InsertRecordItem(HTREEITEM parent, const CString& text, int value, int bold);
    void FreeDatabase();

    CString m_programPath;
    bool m_duringRun;
    CTreeCtrl m_tree;
    std::unique_ptr<CProgramStatDb> m_database;
    int m_decimals = 0;
};
