// The part-program library: its tabs and entries read from and written to the index file, the dialog in
// which the user manages them, and the check of a program's linked blocks against it, which needs no window.
#pragma once
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "ornvik/program/libraryindex.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/taboledroptarget.h"

class CFeatureHost;
class CTabCtrl;
class CLibraryHost;
class ent_tp;

class CLibraryDialog : public CDialogDefault {
    DECLARE_DYNAMIC(CLibraryDialog)
public:
    enum {
        IDD = 246,
        IDC_TABS = 5125,
        IDC_VIEW = 5242,
        IDC_MOVE = 5231,
        IDC_EXTRACT = 1011,
        IDC_DELETE = 2002,
        IDC_INSERT = 1010,
        IDC_NEW_TAB = 5235,
        IDC_DELETE_TAB = 5236,
        IDC_MODIFY_TAB = 5245,
        IDC_TAB_NAME = 5022,
        IDC_TAB_PROMPT = 5096,
        IDC_CLOSE = 5243,
    };
    // What Enter in the tab name does.
    enum Mode { kNoNaming, kAddingTab, kRenamingTab };

    explicit CLibraryDialog(CFeatureHost* host, CWnd* pParent = nullptr);
    ~CLibraryDialog() override;

    void LoadIndex();
    bool SaveIndex() { return m_index.SaveIndex(); }
    void AddDefaultTab();
    int FindLinkedEntry(const ent_tp& step) const { return CLibraryIndex::FindLinkedEntry(step); }
    // Asks first; on OK the block of the label (the one starting with linkStart when given) is replaced by
    // the entry, and later references to its records follow their new copies. Always 0.
    int UpdateLinkedEntry(const CString& label, const ent_tp* linkStart = nullptr);
    // What inserting an entry goes through; without it an entry cannot be inserted.
    void SetInsertHost(CLibraryHost* host) { m_insertHost = host; }
    void LoadEntryByLabel(CObList& list, const CString& label) const { CLibraryIndex::LoadEntryByLabel(list, label); }

    CLibraryIndex& GetIndex() { return m_index; }

    BOOL OnInitDialog() override;
    // Enter: ends the naming of a tab.
    void OnOK() override;
    // Escape: ends a naming, else closes without writing anything.
    void OnCancel() override;
    void OnView();
    void OnMove();
    void OnExtract();
    void OnDelete();
    void OnInsert();
    void OnNewTab();
    void OnDeleteTab();
    void OnModifyTab();
    void OnClose();
    void OnKillFocusTabName();
    void OnTabSelChanging(NMHDR* pNotify, LRESULT* pResult);
    void OnTabSelChange(NMHDR* pNotify, LRESULT* pResult);
    void ShowPage(int tab);
    void UpdateButtons();

    CTabCtrl* GetTabs() const;
    // The page of the current tab, none without one.
    CLibraryPage* GetCurrentPage() const;
    Mode GetMode() const { return m_mode; }
    CTabOleDropTarget& GetDropTarget() { return m_dropTarget; }

protected:
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // A tab's side of a drop: the dragged entries leave whichever page holds them for the tab's page.
    class CDropPage : public CLibraryDropPage {
    public:
        explicit CDropPage(CLibraryDialog& dialog) : m_dialog(dialog) {}
        bool IsLibraryEntry(DWORD entryId) const override;
        void AddDroppedEntry(const CString& name, DWORD entryId) override;
        int tab = -1;

    private:
        CLibraryDialog& m_dialog;
    };

    void StartNaming(const CString& text, Mode mode);
    void EndNaming();
    void EnableControl(int id, bool enable);

    CFeatureHost* m_host;
    CLibraryIndex m_index;
    Mode m_mode = kNoNaming;
    CLibraryPage* m_shown = nullptr;
    CTabOleDropTarget m_dropTarget;
    CDropPage m_dropPage{*this};
    CLibraryHost* m_insertHost = nullptr;
};

// Run for each link-start step of a program just opened: a block whose entry has changed since is offered
// for refreshing.
void CheckLinkedBlock(CLibraryHost& host, const ent_tp& linkStart);
// The block of the label in the current program (the one starting with linkStart when given) deleted and
// the entry inserted anew in its place at the block's offset; references from outside the block follow.
void ReplaceLinkedBlock(CLibraryHost& host, const CString& label, const ent_tp* linkStart);
