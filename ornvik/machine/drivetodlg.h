// The drive-to window "Target Homing": a target typed absolute or relative, in machine or part
// coordinates, that the machine drives to under DCC or that the operator is guided to without it.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

// What the window asks of the main window.
class CPcsTable;

class CDriveToHost {
public:
    virtual ~CDriveToHost() = default;
    virtual bool IsDccMode() const = 0;
    // The DCC move to t (inches, current part coordinates) with the rotary target r (degrees).
    virtual void DriveToTarget(const double* t, double r) = 0;
    // Appends t (inches, current part coordinates) to the taught path as an IP and tells the operator.
    virtual void RecordDriveIp(const double* t) = 0;
    // "&MP Point": one probe hit along a line the operator defines, taken under DCC.
    virtual void CaptureDataPoint() = 0;
    // "Setup": the step and repeat values (display units) the operator types; false when they cancelled.
    virtual bool EditStepAndRepeat(double step[3]) = 0;
    // Cancel or close: the main window ends the window.
    virtual void CloseDriveTo() = 0;
};

class CDriveToDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CDriveToDlg)
public:
    enum {
        IDD = 132,
        IDC_DCC_MOVE = 28,
        IDC_MOVE_SET_IP = 1000,
        IDC_MP_POINT = 1001,
        IDC_SETUP = 1003,
        IDC_TARGET_X = 1002,
        IDC_TARGET_Y = 296,
        IDC_TARGET_Z = 1004,
        IDC_TARGET_R = 1008,
        IDC_CURRENT_X = 1005,
        IDC_CURRENT_Y = 1006,
        IDC_CURRENT_Z = 1007,
        IDC_CURRENT_R = 1009,
        IDC_R_LABEL = 5676,
        IDC_CURRENT_CAPTION = 5386,
        IDC_MCS = 1022,
        IDC_PCS = 5122,
        IDC_ABSOLUTE = 1025,
        IDC_RELATIVE = 1026,
        IDC_REPEAT = 5048,
    };
    enum { kAbsolute = 0, kRelative = 1, kMcs = 0, kPcs = 1 };

    // Creates the window, hidden.
    CDriveToDlg(CDriveToHost& host, const CPcsTable& pcs, CWnd* parent);

    // Every position report: machine coordinates in inches, r in degrees.
    void UpdatePosition(double x, double y, double z, double r);
    // The step and repeat values, display units.
    void SetStep(double x, double y, double z);

    void OnDccMove();
    void OnMoveSetIp();
    void OnReference();
    void OnSystem();
    void OnTargetR();
    void OnRepeat();
    void OnMpPoint();
    void OnSetup();

    bool IsGuiding() const { return m_bGuidance; }
    int GetReference() const { return m_nReference; }
    int GetSystem() const { return m_nSystem; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { OnDccMove(); }
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowStatusTexts();
    void ShowCurrent();
    void FillEntries();
    // The target in inches, current part coordinates; false (and a message) for an entry that is no number.
    bool ReadTarget(double t[3], double& r, double shownTarget[3]);

    CDriveToHost& m_host;
    const CPcsTable& m_pcs;
    double m_dCurrent[4] = {0.0, 0.0, 0.0, 0.0};  // as displayed
    int m_nReference = kAbsolute;
    int m_nSystem = kPcs;
    bool m_bGuidance = false;
    double m_dGuidance[3] = {0.0, 0.0, 0.0};
    double m_dTargetR = 0.0;
    bool m_bRepeat = false;
    double m_dStep[3] = {0.0, 0.0, 0.0};
    bool m_bRefill = true;
};
