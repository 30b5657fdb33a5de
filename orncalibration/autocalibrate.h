// "Automatic Calibration": one chart of the project measured along one machine axis. The dialog builds
// the scan points between a start and an end position, drives the machine to each, waits for a steady
// laser reading and records the pair (laser, DRO) in its results list; a validation pass does the same
// with the compensated read-out. Its five tool panels set the positions and the laser offset, jog, set up
// the laser and edit the results; "Build Tables" writes the error table.
#pragma once
#include "calpointlist.h"
#include "calrun.h"
#include "framework/gui/controls.h"
#include "framework/gui/dialog.h"
#include "ornvik/ui/treectrlsub.h"

class CMainFrame;
class COrnCalibrationDoc;
class CDocData;

// The run states.
enum ECalRunState {
    kRunIdle = 0,
    kRunMovingCal = 1,
    kRunDwellCal = 2,
    kRunPositioning = 3,
    kRunMovingVal = 10,
    kRunDwellVal = 20,
};

class CAutoCalibrate : public CDialog {
public:
    static constexpr int kNoPoint = 32000;
    static constexpr UINT kTickMs = 100;

    explicit CAutoCalibrate(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // One 100 ms tick: the shown values, a run step, the status and the steadiness test.
    void Tick();
    void BuildScanList();
    void ClearScanList();
    void SetStepText(double step);
    void ApplyStepRule();
    void StoreResults(bool validation);
    void LoadResults(bool validation);
    void TakeLaserOffset();
    void ShowPanel(int panel);

    COrnCalibrationDoc* m_pDoc = nullptr;
    int m_nAxis = 0;
    CCalPosition m_dStart{0, 0, 0};
    CCalPosition m_dEnd{0, 0, 0};
    CString m_strStart[3];
    CString m_strEnd[3];
    BOOL m_bStartSet = FALSE;
    BOOL m_bEndSet = FALSE;
    double m_dStep = 1.0;
    double m_dPosTol = 0.0;
    int m_nDwellValue = 20;
    CLaserSteadiness m_Steadiness;
    int m_nRunState = kRunIdle;
    bool m_bRunActive = false;
    CCalPosition m_dTarget{0, 0, 0};
    CTreeCtrlSub m_ScanList;
    HTREEITEM m_hFirstPoint = nullptr;
    HTREEITEM m_hCurrentPoint = nullptr;
    int m_nCurrentPoint = kNoPoint;
    int m_nPointCount = 0;
    int m_nCurrentStep = 0;
    BOOL m_bLaserOffsetSet = FALSE;
    // 0: the chart's calibration list on show; 1: its validation list.
    int m_nListMode = 0;
    BOOL m_bCompDro = FALSE;
    BOOL m_bPlaySounds = TRUE;
    CCalPointList m_List;
    int m_nSelectedRow = -1;
    int m_nPanel = 0;
    double m_dJogValue = 0.0;
    CProgressCtrl m_DwellBar;
    CProgressCtrl m_IntensityBar;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnClose() override;

    void OnBuild();
    void OnRun();
    void OnValidate();
    void OnCapture();
    void OnPositionTo();
    void OnSelectPoint(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDwellValue();
    void OnPanel(UINT nID);
    void OnAxis(UINT nID);
    void OnSetStart();
    void OnSetEnd();
    void OnEditStart();
    void OnEditEnd();
    void OnPositionKillFocus(UINT nID);
    void OnStepKillFocus();
    void OnStepChange();
    void OnToleranceKillFocus();
    void OnJogKillFocus();
    void OnDroOffset();
    void OnToggleDro();
    void OnCompDro();
    void OnPlaySounds();
    void OnAbsMove();
    void OnRelMove();
    void OnMotors();
    void OnSpeed();
    void OnLaserConfig();
    void OnLaserReset();
    void OnSelectRow(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAutoAppend();
    void OnAppend();
    void OnUpdateRow();
    void OnDeleteRow();
    void OnClearList();
    void OnDeleteAll();
    void OnShowValList();
    void OnBuildTables();
    void OnClear();
    // The controller reset of the frame's "Reset".
    void OnResetDcc();

    DECLARE_MESSAGE_MAP()

private:
    CMainFrame* Frame() const;
    CDocData* Chart() const;
    bool IsValidationShown() const { return m_nListMode == 1; }
    // FALSE, with message 146 and the laser configuration, when the laser is not attached.
    BOOL CheckLaserAttached();
    void SetCompDro(BOOL on);
    void MoveToCurrentPoint(bool validation);
    void RunStep();
    void AdvancePass();
    void CapturePoint(bool averaged);
    void SelectPoint(HTREEITEM item);
    void ShowStepCount();
    // The "S" buttons: the working-axis coordinate of the start or end through the value entry.
    void EditPosition(CCalPosition& position, CString texts[3], const char* caption);
    void ReadPositionTexts();
    void ShowPositions();
    void DetectAxis();
    void ApplyAxis();
    void ReadTolerance();
    void ShowAveragingStatus();
    void SetRowFromFields(int index);
    void SwitchList(bool toValidation);
    void ShowListCaption();
    void StoreRunSettings();
    void EnableItem(UINT id, BOOL enable);
};
