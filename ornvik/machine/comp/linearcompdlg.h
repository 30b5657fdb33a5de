// "Non-Linear Error Compensation Data": the linear error table of one axis at a time, read-out and laser
// pairs kept in "Lerror.DAT", with a jogger along the axis and the thinning of the table.
#pragma once
#include "framework/gui/menu.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/sortlistctrl.h"

class CCompToolHost;

// Cancel with unsaved changes: IDYES to save them, IDNO to discard them, IDCANCEL to go on.
INT_PTR AskToSaveChanges(CWnd* parent);

struct CLinearCompRow {
    double dro = 0.0;
    double laser = 0.0;
    double difference = 0.0;  // laser - dro
};

// The rows of one axis, sorted by DRO value, every value with 6 decimals.
class CLinearCompList : public CSortListCtrl {
    DECLARE_DYNAMIC(CLinearCompList)
public:
    int CompareItems(void* pData1, void* pData2, int column) const override;
    CString GetItemDataText(void* pData, int column) const override;
    void FreeItemData(void* pData) override;

    int AddRow(double dro, double laser);
    CLinearCompRow* GetRow(int item) const { return static_cast<CLinearCompRow*>(GetDataItem(item)); }
    void SetRow(int item, double dro, double laser);
    void SortByDro() { SortByColumn(0); }
};

class CLinearCompDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CLinearCompDlg)
public:
    enum {
        IDD = 269,
        IDR_MENU = 3574,
        IDC_X_AXIS = 5021,
        IDC_Y_AXIS = 5035,
        IDC_Z_AXIS = 5036,
        IDC_LIST = 5206,
        IDC_DRO_VALUE = 2039,
        IDC_LASER_VALUE = 2040,
        IDC_LIVE_X = 1001,
        IDC_LIVE_Y = 1002,
        IDC_LIVE_Z = 381,
        IDC_DISABLE_COMP = 5435,
        IDC_JOG_VALUE = 5022,
        IDC_XFER_DRO = 1000,
        IDC_REL_MOVE = 1003,
        IDC_ABS_MOVE = 1004,
        IDC_APPEND = 1016,
        IDC_UPDATE = 2003,
        IDC_DELETE = 2002,
        IDC_MOTORS = 5781,
        IDC_GRAPH = 5798,
        ID_GRAPH_RESULTS = 40315,
        ID_OPTIMIZE = 2687,
    };
    static constexpr UINT_PTR kLiveDroTimer = 1;

    CLinearCompDlg(CCompToolHost& host, CWnd* parent = nullptr);

    void LoadAxis();
    // FALSE (after telling the operator) when the file could not be written. An axis the file gave no
    // rows for because it is damaged stays as it is until rows are entered for it.
    BOOL SaveAxis();
    // The live read-out; a jog that left joystick mode gives it back once the machine has arrived.
    void UpdateLiveDro();
    void OnOptimize();

    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelectAxis(UINT nID);
    void OnAppend();
    void OnUpdateRow();
    void OnDeleteRow();
    void OnXferDro();
    void OnDisableComp();
    void OnRelMove() { Move(true); }
    void OnAbsMove() { Move(false); }
    void OnMotors();
    void OnGraph();

    int GetShownAxis() const { return m_nShownAxis; }
    int GetSelectedRow() const { return m_nSelected; }
    bool IsModified() const { return m_bModified; }
    CLinearCompList& GetList() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    DECLARE_MESSAGE_MAP()

private:
    int SelectedAxis() const;
    void Move(bool relative);
    // Joystick mode comes back once the machine stands at the jog target: switching sooner stops the move.
    void ReturnJoystickOnArrival(const double position[3]);
    void ReturnJoystick();
    // Leaves edit mode: both edits cleared, "&Append", "&Update" and OK shown, the DRO edit focused.
    void EndEditMode();
    void ShowEditButtons(bool editing);
    void RemoveRow(int item);
    void CloseSaving();

    CCompToolHost& m_host;
    CLinearCompList m_list;
    CMenu m_menu;
    int m_nShownAxis = 0;
    int m_nSelected = -1;
    bool m_bModified = false;
    // The shown axis could not be read from the file and its rows were not changed since: saving it
    // would replace what the file holds with nothing.
    bool m_bAxisUnread = false;
    bool m_bJoystickPending = false;
    int m_nJoystickReason = 0;
    double m_dJogTarget[3] = {0.0, 0.0, 0.0};
};
