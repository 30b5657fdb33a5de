// "Ornvik Report Order Control": the operator picks the program's features into the order the ordered
// report prints them in, keeps that order in the program's header step, and chooses whether every run
// ends with that report.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/treectrlsub.h"

class CFeatureHost;
class CUintArrayStorage;
class MainObject;
class CReportOrder;

class CReportControl : public CDialogDefault {
    DECLARE_DYNAMIC(CReportControl)
public:
    enum {
        IDD = 3593,
        IDC_SOURCE = 5711, IDC_ORDER = 5712,
        IDC_REPORTABLE_ONLY = 5048, IDC_PRINT_AT_END = 5049, IDC_USE_PRINT_TAGS = 5050,
        IDC_APPEND = 1000, IDC_REMOVE = 1001, IDC_CLEAR_ALL = 1002, IDC_PRINT_NOW = 1003, IDC_INSERT = 1004,
        IDC_SAVE_LIST = 1005, IDC_READ_LIST = 5781, IDC_MOVE_UP = 5782, IDC_MOVE_DOWN = 5783,
    };
    // Which tree the operator works in.
    enum Focus { kNoTree = 0, kSourceTree = 1, kOrderTree = 2 };
    static constexpr UINT IDS_SAVE_ORDER = 2721;
    static constexpr const char* kPlacementSection = "Settings";
    static constexpr const char* kPlacementKey = "Report Ctrl";

    // The list is edited in the program's report order, where the ordered report prints it from.
    explicit CReportControl(CFeatureHost& host, CWnd* pParent = nullptr);
    // The order a program keeps in its header step, in place of the list.
    static void LoadStoredOrder(const CUintArrayStorage& stored, CReportOrder& order);

    BOOL OnInitDialog() override;
    void OnAppend();
    void OnInsert();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnClearAll();
    void OnPrintNow();
    // The list into the header step, replacing the stored one; nothing without a header step.
    void OnSaveList();
    void OnReadList();

    CTreeCtrlSub& GetSourceTree() { return m_source; }
    CTreeCtrlSub& GetOrderTree() { return m_order; }
    bool IsModified() const { return m_bModified; }
    int GetFocusTree() const { return m_nFocus; }

    // Adds or removes the program's step that prints the ordered report at the end of a run.
    std::function<void(bool)> setPrintAtEnd;
    // Prints the ordered report from the program's report order; unset, "&Print Now" is disabled.
    std::function<void()> printOrdered;
    BOOL m_bReportableOnly = FALSE;
    BOOL m_bPrintAtEnd = FALSE;
    BOOL m_bUsePrintTags = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnReportableOnly();
    void OnClickSource(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClickOrder(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDoubleClickSource(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    MainObject* Program() const;
    void FillSourceTree();
    void FillOrderTree();
    void SetButtons();
    // The tree the operator clicked or moved in becomes the one the buttons act for, its item the choice.
    void Choose(Focus tree, HTREEITEM item);
    void AppendFeature(HTREEITEM item);
    void ClearOrderChoice();
    // The chosen order entry one place up or down.
    void MoveChosen(int (CReportOrder::*move)(int));
    void FocusSource();
    // Asks 2721 for a modified list: false when the operator keeps the dialog open.
    bool SaveIfWanted(bool& saved);
    void StoreOptions();
    void Close(int result);

    CFeatureHost& m_host;
    CReportOrder& m_reportOrder;
    CTreeCtrlSub m_source;
    CTreeCtrlSub m_order;
    int m_nFocus = kSourceTree;
    bool m_bModified = false;
    // A refill moves the trees' selections; that is no choice of the operator's.
    bool m_bFilling = false;
};
