// "Fixture Coordinate System Manager": the fixtures of the fixture file listed, new ones appended from a PCS,
// existing ones updated, deleted, locked or shown, and the update of a fixture recorded as a program step.
#pragma once
#include <cstdint>
#include <memory>
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/fullsellistctrl.h"

class CFcsDb;
class CFcsData;
class CInspectionDocument;
class CPcsHost;
class CPcsTable;
class ent_tp;
class view_tp;

class CFcsManagerDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CFcsManagerDlg)
public:
    enum {
        IDD = 275, IDC_LIST = 5206, IDC_PCS_NUMBER = 1002, IDC_PCS_CAPTION = 5314, IDC_LABEL = 5313,
        IDC_ATTACH_STEP = 2004, IDC_UPDATE = 2003, IDC_DELETE = 2002, IDC_LOCK = 1001, IDC_DETAILS = 5316,
        IDC_APPEND = 1016, IDC_DELETE_ALL = 1000
    };

    // Without a window the automatic run uses it for the update-fixture step.
    CFcsManagerDlg(CPcsHost& host, CInspectionDocument& document, CWnd* pParent = nullptr);
    ~CFcsManagerDlg() override;

    int LoadFcsDb();
    int SaveFcsDb();
    // Stores the PCS of that number (the last slot holding it) into the existing fixture and records the
    // update step; false when either is missing (after saying so) or no step was made.
    bool AssignPcsToFcs(int pcsNumber, std::int32_t fcsNumber, const CString& text);
    // A recall-fixture or update-fixture step keeps the origin in its position and the axis rows in the
    // three vectors after it.
    static void StoreSystemInStep(ent_tp& step, const view_tp& cs);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAppend();
    void OnUpdate();
    void OnDeleteToggle();
    void OnLockToggle();
    void OnDetails();
    void OnAttachStep();
    void OnDeleteAll();
    void SetModified() { m_bModified = true; }

    void FillList();
    // -1 appends a row.
    void SetRowTexts(int row, const CFcsData& record);
    void UpdateControls();
    void ClearSelection();
    void ReadFields();
    // The first slot holding the number; -1 after saying there is none.
    int FindPcsSlot(int pcsNumber);
    // False when the operator goes back to describe the fixture.
    bool AcceptEmptyLabel();
    void StorePcs(int slot);
    void ToggleState(bool lock);
    std::int32_t SelectedFcsNumber() const;

    CPcsHost& m_host;
    CPcsTable& m_pcs;
    std::unique_ptr<CFcsDb> m_db;
    CFullSelListCtrl m_list;
    int m_nSelected = -1;
    CString m_strPcsNumber;
    CString m_strLabel;
    CString m_strFcsNumber;
    std::int16_t m_nPcsNumber = 0;
    bool m_bModified = false;
};
