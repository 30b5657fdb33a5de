// The motion-point editor (modeless dialog 172 "Edit Motion Points"): the motion path of one feature as a
// numbered list of points and attribute elements, edited on a copy that goes back to the feature on OK and
// on each step to another feature. It drives the machine through the path or single points, and teaches
// the rest of a path again from the probe's points.
#pragma once
#include "framework/gui/listctrl.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/machineforeditpoints.h"
#include "ornvik/ui/cdialogdefault.h"

class CMachineForProgram;
class CPmacAttrib;
class CPmacPt;
class MainObject;
class ent_tp;

class CEditPointDialog : public CDialogDefault {
    DECLARE_DYNAMIC(CEditPointDialog)
public:
    enum {
        IDD = 172,
        IDC_LIST = 1000, IDC_X = 1001, IDC_Y = 1002, IDC_Z = 381, IDC_ANGLE = 1011, IDC_PROBE = 1007,
        IDC_IP = 1004, IDC_MP = 1005, IDC_SO = 1119, IDC_GP = 5021, IDC_AXIS_X = 5035, IDC_AXIS_Y = 5036,
        IDC_AXIS_Z = 5037, IDC_CLEARANCE = 5743, IDC_CURRENT_CS = 5022, IDC_TYPE_NAME = 5282, IDC_NUMBER = 2174,
        IDC_DESCRIPTION = 2175, IDC_ROW = 1015, IDC_I = 5311, IDC_J = 5312, IDC_K = 5313, IDC_PCS = 5122,
        IDC_WOBBLE = 5314, IDC_STATUS = 2040, IDC_DISABLE_MOTION = 5048, IDC_UPDATE = 2003, IDC_APPEND = 1016,
        IDC_INSERT = 1010, IDC_DELETE = 2002, IDC_RECALC_SO = 1014, IDC_ATTRIBUTE = 1017, IDC_RUN = 1020,
        IDC_STEP = 1019, IDC_RETEACH = 1018, IDC_RELATIVE = 1003, IDC_UNSELECT = 5781, IDC_COPY = 5782,
        IDC_CLEAR = 5783, IDC_PREV = 5065, IDC_NEXT = 5066,
    };
    // The target window's arrivals.
    enum : UINT { WM_RUN_ARRIVED = 0x406, WM_RETEACH_ENTRY = 0x407, WM_RETEACH_EXIT = 0x408, WM_STEP_ARRIVED = 0x409 };

    CEditPointDialog(CMachineForEditPoints& host, CMachineForProgram& machine);
    ~CEditPointDialog() override;

    // The program and the feature (by unique id) the editor shows: the copy of its path is taken.
    void SetFeature(MainObject* program, int uniqueId);
    // Creates the window under the parent; the open flag is set.
    BOOL Open(CWnd* parent);
    bool IsOpen() const { return m_bOpen; }
    int GetFeatureId() const { return m_nFeatureId; }
    const CPmacArray& GetCopy() const { return m_copy; }
    int GetSelection() const { return m_nSel; }
    bool IsReTeaching() const { return m_bReTeach; }
    // Writes the copy back and shows the other feature, as "Next >>" does.
    void SwitchTo(int uniqueId);

    // A probe point while the editor is open: machine position, rotary, type 1 measured.
    void CapturePoint(double x, double y, double z, double r, int type);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnType(UINT nID);
    void OnAxis(UINT nID);
    void OnClearanceChange();
    void OnUpdatePoint();
    void OnAppend();
    void OnInsert();
    void OnDelete();
    void OnCopy();
    void OnUnSelect();
    void OnClearValues();
    void OnRelative();
    void OnRecalcSo();
    void OnAttribute();
    void OnRun();
    void OnSingleStep();
    void OnReTeach();
    void OnPrev();
    void OnNext();
    void OnEdited();
    LRESULT OnRunArrived(WPARAM, LPARAM);
    LRESULT OnReTeachEntry(WPARAM, LPARAM);
    LRESULT OnReTeachExit(WPARAM, LPARAM);
    LRESULT OnStepArrived(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    ent_tp* Feature() const;
    void TakeFeature(int uniqueId);
    void WriteBack();
    int FindNeighbour(bool forward) const;
    void ShowFeature();
    void FillList();
    void FillRow(int index, bool insert);
    void Renumber(int from);
    void SelectRow(int index);
    void ShowPoint(const CPmacPt& point);
    void ShowPositionFields(bool shown);
    void FillClearanceCombo();
    void UpdateButtons();
    void UpdateLabels();
    CPmacPt* BuildPoint();
    void ApplyFields(CPmacPt& point);
    void StepToNeighbour(bool forward);
    void Target(int index, double target[4]);
    void AppendTaught(int kind, const double pcs[3], double r);
    CString Length(double inches) const;

    CMachineForEditPoints& m_host;
    CMachineForProgram& m_machine;
    MainObject* m_pProgram = nullptr;
    int m_nFeatureId = 0;
    int m_nPrevId = 0;
    int m_nNextId = 0;
    CPmacArray m_copy;
    double m_dUnit = 1.0;
    int m_nSlot = 0;
    int m_nSel = -1;
    int m_nCopyIndex = -1;
    bool m_bEdited = false;
    bool m_bReTeach = false;
    bool m_bOpen = false;
    double m_entry[4] = {};
    double m_exit[4] = {};
    int m_nDisableMotion = 0;
    int m_nType = 0;
    int m_nAxis = 0;
    bool m_bFilling = false;
    CString m_strX, m_strY, m_strZ, m_strAngle, m_strProbe;
    CListCtrl m_list;
};
