// "Control File Tools": one control of the control-file database (its limit, the message shown when the
// limit is reached, whether it is active) and the fast-start files it covers.
#pragma once
#include <vector>
#include "framework/core/datetime.h"
#include "framework/gui/treectrl.h"
#include "ornvik/ui/cdialogdefault.h"

class CDataArray;
class CFeatureHost;
class ent_tp;

class CCtrlFileTools : public CDialogDefault {               // dialog 3582 "Control File Tools"
    DECLARE_DYNAMIC(CCtrlFileTools)
public:
    enum { IDD = 3582 };
    enum {
        IDC_TREE = 5711, IDC_RUN_COUNT = 5021, IDC_HOURS = 5035, IDC_DAYS = 5036, IDC_DUE_DATE = 5037,
        IDC_PROMPT = 1487, IDC_VALUE = 5022, IDC_MESSAGE = 5023, IDC_LABEL1 = 5096, IDC_STATUS1 = 2040,
        IDC_LABEL2 = 5097, IDC_STATUS2 = 2041, IDC_UPDATE = 1003, IDC_RESET = 1002, IDC_ACTIVATE = 5048,
        IDC_EXPAND_ALL = 1004, IDC_SELECTED_ONLY = 1000, IDC_PAGE_TREE = 1001, IDC_SHOW_DESC = 1005,
    };
    enum { kRunCount = 0, kElapsedHours = 1, kElapsedDays = 2, kDueDate = 3 };
    static constexpr UINT kStatusTimer = 0;
    static constexpr int kPages = 10;
    static constexpr int kSlots = 20;
    static constexpr int kFileNumbers = kPages * kSlots;

    // Works on the database the caller has loaded as the host's program object 3; IDOK: the caller saves it.
    CCtrlFileTools(CFeatureHost& host, const CString& controlName, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnKindChanged();
    void OnUpdate();
    void OnReset();
    void OnExpandAll();
    void OnActivate();
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult);

    CTreeCtrl& GetTree() { return m_tree; }
    // The program file selected under the file number (1 to 200), empty when none.
    const CString& GetSelection(int fileNumber) const { return m_selection[std::size_t(fileNumber)]; }

    CString m_strControlName;
    int m_nKind = kRunCount;
    CString m_strValue;
    CString m_strMessage;
    BOOL m_bActive = FALSE;
    int m_nMaxRunCount = 0;
    int m_nRunCount = 0;
    int m_nHours = 0;
    int m_nDays = 0;
    COleDateTime m_creationDate, m_startDate, m_lastRunDate, m_limitDate;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    DECLARE_MESSAGE_MAP()

private:
    // The records of the loaded database, null when none is loaded.
    CDataArray* Records() const;
    void BuildPageTree();
    void ApplyCheck(HTREEITEM item, BOOL checked);
    void ShowKind();
    void ShowStatus();
    // The typed value taken for the kind; false when it is no value of that kind.
    bool TakeValue(int kind, const CString& text);
    bool ReadDate(const CString& text, COleDateTime& date) const;
    CString ValueText(int kind, bool longDate) const;
    // Shows the kind's message and puts the focus on the value when the typed value is refused.
    bool Validate();
    void StoreControl();
    void StopTimer();

    CFeatureHost& m_host;
    ent_tp* m_pHeader = nullptr;
    CTreeCtrl m_tree;
    std::vector<CString> m_selection;
    HTREEITEM m_roots[kPages] = {};
    bool m_bExpanded = false;
    bool m_bTimer = false;
};
