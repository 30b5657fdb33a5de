// The edit-history window "History": the last ten changes of the current program, each with a snapshot of
// the whole program written right after it, and the way back to any of them. The main window holds it
// by pointer, null while the window is closed; every change checks that pointer before it adds its entry.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/treectrlsub.h"

class CFeatureHost;

// What the window needs of the main window around a restore.
class CEditHistoryHost {
public:
    virtual ~CEditHistoryHost() = default;
    virtual CFeatureHost& Features() = 0;
    // The pending path, the profile window, the current command and hits: what the old program left.
    virtual void ClearForRestore() = 0;
    // The header fields, counters, results list, display lists, view and caption of the program now current.
    virtual void ShowRestoredProgram() = 0;
    // The current stylus id, 0 when none.
    virtual int CurrentStylusId() = 0;
    virtual void ChangeStylus(int id) = 0;
    virtual void RedrawMainWindow() = 0;
};

class CEditHistory : public CDialogDefault {
    DECLARE_DYNAMIC(CEditHistory)
public:
    enum { IDD = 3594, IDC_LIST = 5711, IDC_RESTORE = 2725, IDC_CLEAR = 2726 };
    static constexpr int kMaxEntries = 10;
    static constexpr const char* kPlacementSection = "Settings";
    static constexpr const char* kPlacementKey = "Edit History";
    static constexpr const char* kStartingPoint = "< History Listing Starting Point >";
    // Posted to the parent by Escape and the close box: the parent destroys the window.
    static constexpr UINT ID_CLOSE_HISTORY = 2724;

    explicit CEditHistory(CEditHistoryHost& host);
    ~CEditHistory() override;

    // Lists the change and writes the program's snapshot; leading blanks go, an empty text adds nothing.
    void AddEntry(const CString& text);
    void AddEntry(UINT stringId);
    // "%d %s" of the number and the string or text.
    void AddFeatureEntry(int featureNumber, UINT stringId);
    void AddNumberedEntry(int number, const CString& text);
    // While set, the steps a command makes add no line each: the command adds one line for them after.
    void SetMultipleEntry(bool on) { m_bMultipleEntry = on; }
    // The starting-point entry, whose snapshot holds the program as it is now.
    void Reset();
    // Clear List: an empty list, then a new starting point.
    void Refresh();
    // Loads the selected entry's snapshot and drops the entries after it; false when nothing changed.
    bool RestoreSnapshot();

    // The click on the list: the entry at that index, -1 beside the items.
    void SelectEntry(int index);
    int GetSelectedIndex() const { return m_nSelected; }
    const std::vector<CString>& GetEntries() const { return m_listed; }
    int GetSnapshotNumber(int index) const { return m_numbers[index]; }
    CTreeCtrlSub& List() { return m_list; }

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnRestore();
    void OnClear();
    void OnDestroy() override;
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int Count() const { return m_nLast + 1; }
    // The lowest number 0 to 9 that no listed entry holds.
    int FreeSnapshotNumber() const;
    void Rebuild();
    void SavePlacement();

    CEditHistoryHost& m_host;
    CTreeCtrlSub m_list;
    CString m_texts[kMaxEntries];
    int m_numbers[kMaxEntries] = {};
    std::vector<CString> m_listed;
    int m_nLast = -1;
    int m_nSelected = -1;
    int m_nSelectedValue = -1;
    bool m_bRestoring = false;
    bool m_bMultipleEntry = false;
    bool m_bPlacementSaved = false;
};
