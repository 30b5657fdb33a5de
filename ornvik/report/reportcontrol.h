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
class ResultWin;

class CReportControl : public CDialogDefault {
    DECLARE_DYNAMIC(CReportControl)
public:
    enum {
        IDD = 3593,
        IDC_SOURCE = 5711, IDC_ORDER = 5712,
        IDC_PRINT_AT_END = 5049, IDC_USE_PRINT_TAGS = 5050,
        IDC_APPEND = 1000, IDC_REMOVE = 1001, IDC_SAVE_LIST = 1005, IDC_READ_LIST = 5781,
    };
    static constexpr UINT IDS_SAVE_ORDER = 2721;
    static constexpr const char* kPlacementSection = "Settings";
    static constexpr const char* kPlacementKey = "Report Ctrl";

    // The list is edited in the results window, where the ordered report prints it from.
    CReportControl(CFeatureHost& host, ResultWin& results, CWnd* pParent = nullptr);
    // The order a program keeps, into the results window in place of its list.
    static void LoadStoredOrder(const CUintArrayStorage& stored, ResultWin& results);

    BOOL OnInitDialog() override;
    void OnAppend();
    void OnRemove();
    // The list into the header step, replacing the stored one; nothing without a header step.
    void OnSaveList();
    void OnReadList();

    CTreeCtrlSub& GetSourceTree() { return m_source; }
    CTreeCtrlSub& GetOrderTree() { return m_order; }
    bool IsModified() const { return m_bModified; }

    // Adds or removes the program's step that prints the ordered report at the end of a run.
    std::function<void(bool)> setPrintAtEnd;
    BOOL m_bPrintAtEnd = FALSE;
    BOOL m_bUsePrintTags = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    MainObject* Program() const;
    void FillSourceTree();
    void FillOrderTree();
    // Asks 2721 for a modified list: false when the operator keeps the dialog open.
    bool SaveIfWanted(bool& saved);
    void StoreOptions();
    void Close(int result);

    CFeatureHost& m_host;
    ResultWin& m_results;
    CTreeCtrlSub m_source;
    CTreeCtrlSub m_order;
    bool m_bModified = false;
};
