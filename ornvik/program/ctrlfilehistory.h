// "Control File History": every control of the control-file database with its files and recorded runs;
// deletes the run history, whole controls, or the runs before a day.
#pragma once
#include "framework/gui/datetimectrl.h"
#include "framework/gui/dialog.h"
#include "framework/gui/treectrl.h"

class CDataArray;
class CFeatureHost;
class CCtrlFileRanData;
class ent_tp;

class CCtrlFileHistory : public CDialog {                    // dialog 3586 "Control File History"
    DECLARE_DYNAMIC(CCtrlFileHistory)
public:
    enum { IDD = 3586 };
    enum {
        IDC_TREE = 5711, IDC_MASTERS = 5022, IDC_FILES = 5023, IDC_RUNS = 5024, IDC_DELETE_RUNS = 1000,
        IDC_DELETE_MASTER = 1001, IDC_REMOVE_BEFORE = 1002, IDC_CAPTURE = 5048, IDC_DATE = 5906,
    };
    // More records than this rebuild under the progress window.
    static constexpr int kProgressAbove = 500;

    // Works on the database the caller has loaded as the host's program object 3; IDOK: the caller saves it.
    explicit CCtrlFileHistory(CFeatureHost& host, CWnd* pParent = nullptr);
    BOOL m_bCaptureHistory = FALSE;  // set before DoModal, read after

    BOOL OnInitDialog() override;
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeleteRunData();
    void OnDeleteMasterFile();
    void OnRemoveRunsBefore();
    void OnCaptureHistory();

    // "Start: ... / Stop: ..." or "Start: ... / Not Completed".
    static CString RunText(const CCtrlFileRanData& run);

    CTreeCtrl& GetTree() { return m_tree; }
    CDateTimeCtrl& GetDatePicker() { return m_datePicker; }
    const CString& GetSelectedControl() const { return m_strSelected; }
    int GetUnsavedChanges() const { return m_nUnsaved; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    CDataArray* Records() const;
    void Rebuild();
    void SelectControl(const CString& name);

    CFeatureHost& m_host;
    ent_tp* m_pHeader = nullptr;
    CTreeCtrl m_tree;
    CDateTimeCtrl m_datePicker;
    CString m_strSelected;
    bool m_bSelected = false;
    int m_nUnsaved = 0;
    bool m_bDatePicked = false;
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
};
