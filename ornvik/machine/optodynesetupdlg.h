// The laser calibration set-up "OptoDyne Setup Parameters": reads the laser software's set-up file (or a
// list of positions), lists the step positions, drives the machine through them with a dwell at each, shows
// the machine position before and after the volumetric compensation and views the volumetric tables.
#pragma once
#include <array>
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class C3dComp;

// What the window asks of the main window.
class COptoDyneHost {
public:
    virtual ~COptoDyneHost() = default;
    // False when the machine is not ready for moves (homing refused or failed).
    virtual bool CheckDccReady() = 0;
    virtual void ActivateModeDCC(int reason) = 0;
    virtual void SetTraverseSpeed(double speed) = 0;
    // The move with hold to the target, with the hold code and the tag.
    virtual void HoldMove(double x, double y, double z, double hold, double tag) = 0;
    virtual void ReleaseHold() = 0;
    virtual C3dComp& VolumetricComp() = 0;
    // The stop of an automatic run: the controller program is aborted.
    virtual void StopMotion() = 0;
    // Cancel: the main window ends the window.
    virtual void CloseLaserSetup() = 0;
};

class COptoDyneSetupDlg : public CDialogDefault {
    DECLARE_DYNAMIC(COptoDyneSetupDlg)
public:
    enum {
        IDD = 3500,
        IDC_OPEN_FILES = 1000,
        IDC_START_MOVES = 1001,
        IDC_JOG = 1002,
        IDC_CLOSE_FILE = 1003,
        IDC_MOVE_START = 1004,
        IDC_MOVE_END = 1005,
        IDC_SEPARATOR = 1011,
        IDC_UNCOMP_X = 2039,
        IDC_UNCOMP_Y = 2040,
        IDC_UNCOMP_Z = 2041,
        IDC_COMP_X = 2042,
        IDC_COMP_Y = 2043,
        IDC_COMP_Z = 2044,
        IDC_STEP_X = 5023,
        IDC_STEP_Y = 5024,
        IDC_STEP_Z = 5025,
        IDC_CONTINUOUS = 5048,
        IDC_APPLY_COMP = 5049,
        IDC_DWELL = 5743,
        IDC_STOP = 5781,
        IDC_LOAD_TABLE = 5782,
        IDC_VIEW_TABLES = 5783,
        IDC_LIST = 5797,
    };
    enum { kMotionLinear = 0, kMotionStep = 1, kMotionNone = -1 };
    // Hold codes of the moves: start and end, each step, the last move of a continuous run, a jog.
    enum { kHoldStartEnd = -20, kHoldStep = -21, kHoldLast = -22, kHoldJog = -23 };
    static constexpr UINT_PTR kDwellTimer = 1;
    using Point = std::array<double, 3>;

    COptoDyneSetupDlg(COptoDyneHost& host, CWnd* parent);
    ~COptoDyneSetupDlg() override;

    // Every position report: raw, then compensated (inches).
    void SetNominal(double x, double y, double z);
    void SetActual(double x, double y, double z);
    // A step's move has arrived (hold -21): the step is shown and its hold released after the dwell.
    void OnStepReached(double tag);

    // The file path as the file dialog gives it.
    void OpenFile(const CString& path);
    // Import of the lines of a set-up file or a Position Sampler list; false (nothing changed) for a file
    // that gives no valid step count.
    bool Import1cf(const CString& name, const std::vector<CString>& lines);
    bool ImportPositionList(const CString& name, const std::vector<CString>& lines);
    void BuildSteps();
    // False when the machine was not ready and nothing was sent.
    bool MoveTo(double x, double y, double z, double speed, double tag, double hold);
    void StartMoves();

    void OnOpenFiles();
    void OnCloseFile();
    void OnLoadTable();
    void OnViewTables();
    void OnJog();
    void OnMoveToStart();
    void OnMoveToEnd();
    void OnStop();
    void OnContinuous();
    void OnApplyComp();
    void OnSelectList();
    void OnSelectDwell();
    void ToggleCompact();
    void UpdateButtons();

    int GetStepCount() const { return m_nSteps; }
    const std::vector<Point>& GetSteps() const { return m_steps; }
    Point GetStepValues() const { return m_stepValues; }
    double GetMoveLength() const { return m_dMoveLength; }
    int GetMotionType() const { return m_nMotionType; }
    int GetCurrentStep() const { return m_nCurrentStep; }
    int GetDwell() const { return m_nDwell; }
    bool IsTableView() const { return m_bTableView; }
    bool IsCompact() const { return m_bCompact; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override {}
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    void AddLine(const CString& text, int number);
    void ListSteps();
    void FitScrollWidth();
    void ShowCurrentStep(const Point& p);
    void SelectStepLine(int step);
    // The step of a list line; -1 for any other line.
    int StepAtLine(int line) const;
    void ClearStatus();
    void ClearSteps();
    bool AtStart() const;
    static CString Coordinates(const Point& p);

    COptoDyneHost& m_host;
    int m_nSteps = -1;
    Point m_start{};
    Point m_end{};
    Point m_stepValues{};
    double m_dMoveLength = 0.0;
    int m_nMotionType = kMotionNone;
    std::vector<Point> m_steps;
    int m_nCurrentStep = -1;
    bool m_bTableView = false;
    Point m_raw{};
    Point m_compensated{};
    int m_nDwell = 4;
    bool m_bContinuous = false;
    bool m_bApplyComp = false;
    bool m_bCompact = false;
};
