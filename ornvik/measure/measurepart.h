// The measuring part of the program: the measure and point commands, hit entry on the measuring session,
// the approach bookkeeping of the hits, re-qualification and automatic direction sensing, and the
// measuring aids the part completes itself (the four-point intersect, slot or web, oval slot, the ball bar
// and the recipes beside it). The other parts are reached through the roles they hand it, the frame
// through the part's host.
#pragma once
#include <functional>
#include <memory>
#include "framework/gui/cmdtarget.h"
#include "hitentry.h"
#include "measureparthost.h"
#include "ornvik/machine/measureformachine.h"
#include "ornvik/model/measureforcoordsys.h"
#include "ornvik/model/featurehost.h"
#include "measurepartformeasuring.h"
#include "measuring.h"
#include "ornvik/model/measureforrun.h"
#include "ornvik/autofeature/measureforautofeature.h"
#include "ornvik/probe/measureforprobe.h"
#include "probesound.h"
#include "recognition.h"
#include "scanstate.h"
#include "testhits.h"
#include "touchscans.h"
#include "vectordccpoint.h"
#include "vectorptdrive.h"
#include "ornvik/model/measureforgraphics.h"
#include "ornvik/model/measureforresults.h"

class CCmdUI;
class CTablePoint;

class CMeasurePart : public CCmdTarget,
                     public CMeasureForMachine,
                     public CMeasureForCoordSys,
                     public CMeasureForRun,
                     public CMeasureForProbe,
                     public CMeasureForAutoFeature,
                     public CMeasurePartForMeasuring,
                     public CMeasureForResults,
                     public CMeasureForGraphics {
public:
    CMeasurePart(CMeasurePartHost& host, CFeatureHost& document);
    CMeasurePart(const CMeasurePart&) = delete;
    CMeasurePart& operator=(const CMeasurePart&) = delete;

    CMeasurePartHost& Host() const { return m_host; }
    // The roles of other parts, handed over once when the program's parts are put together.
    void SetMachine(CMachineForMeasure& machine) { m_machine = &machine; }
    void SetStylusSetup(CMeasureStylusSetup& stylusSetup) { m_stylusSetup = &stylusSetup; }
    void SetProgram(CProgramForMeasure& program) { m_program = &program; }
    void SetAutoFeature(CAutoFeatureForMeasure& autoFeature) { m_autoFeature = &autoFeature; }
    void SetCoordSys(CCoordSysForMeasure& coordSys) { m_coordSys = &coordSys; }
    void SetConstruct(CConstructForMeasure& construct) { m_construct = &construct; }
    void SetHitSettings(const CHitSettingsForMeasure& settings) { m_hitSettings = &settings; }
    CMachineForMeasure& Machine() override { return *m_machine; }
    CMeasureStylusSetup& StylusSetup() override { return *m_stylusSetup; }
    CProgramForMeasure& Program() override { return *m_program; }
    CAutoFeatureForMeasure& AutoFeature() override { return *m_autoFeature; }
    CCoordSysForMeasure& CoordSys() override { return *m_coordSys; }
    CConstructForMeasure& Construct() override { return *m_construct; }
    const CHitSettingsForMeasure& HitSettings() const override { return *m_hitSettings; }
    // The document the part measures into, and its window services.
    CFeatureHost& Document() const { return m_document; }
    void RecordComment(const CString& text) override;
    CMeasuring& Measuring() { return m_measuring; }
    void CompleteMeasuredFeature() override { m_measuring.CompleteFeature(); }
    CVectorDccPoint* VectorPointDialog() const override { return HasVectorPointDialog() ? m_pVectorDialog.get() : nullptr; }
    CHitEntry& HitEntry() { return m_hitEntry; }
    CProbeSound& ProbeSound() { return m_probeSound; }
    int PlayProbeSound(int sound) override { return m_probeSound.PlayProbeSound(sound); }
    void PlaySystemSound(const char* alias) override { m_probeSound.PlaySystemSound(alias); }
    void MeasureCircleThroughHits(const ent_tp& step) override;

    // The measure commands, the point commands with a probing direction and the end of a feature.
    BOOL OnMeasure(UINT nID) override;
    void OnPointCommand(UINT nID);
    void OnEndFeature();
    // Commands ID_REMOVE_LAST_HIT and ID_REMOVE_LAST_IP: the last hit, or the last intermediate point
    // with the move back to it under DCC, taken back.
    void OnRemoveLastHit();
    void OnRemoveLastIP();
    // Greys the commands whose roles are not available: the qualification commands.
    void OnUpdateMeasure(CCmdUI* pCmdUI);

    // The table control's point: hit entry, or a test's hook in its place. False when the hit was refused.
    bool OnPoint(const CTablePoint& point);
    bool OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j,
                 double k) override;
    using PointHook = std::function<void(const CTablePoint& point)>;
    void SetPointHook(PointHook hook) { m_pointHook = std::move(hook); }

    // Approach directions of the hits and automatic direction sensing.
    DWORD AccumulateApproach(double i, double j, double k) override;
    void StoreProbePoint(double x, double y, double z, double i, double j, double k);
    void StoreProbePoint(const double* machinePoint, double i, double j, double k) override;
    char GetApproachDirCode(double i, double j, double k, bool reset);
    char GetApproachDirCode(double i, double j, double k) override { return GetApproachDirCode(i, j, k, false); }
    bool GetProbePosition(double* out) const override;
    void GetApproachSum(double* out) const override;
    char TakeApproachDirCode() override;
    void ClearApproachSum() override;
    // Called by the oval-slot measurement.
    void SetSizeModeFromPad();
    // Called by the coordinate-system commands.
    BOOL RefuseRepeatedAction(int previous, int present);
    void OnReQualify() override;
    void OnUpdateReQualify(CCmdUI* pCmdUI);
    void OnReQualPosZone();
    void OnReQualDiaZone();
    void OnRecoverRefSphere();
    DWORD OnAutoDirection();
    void OnUpdateAutoDirection(CCmdUI* pCmdUI);
    void OnVectorPoint();
    void OnUpdateVectorPoint(CCmdUI* pCmdUI);

    // The questions of the measuring code and what it reads of the current stylus.
    int SelectFromNumberPad(CMeasureDialogue::NumberPad pad, char& key);
    int NumberPadCancel() override;
    char SelectReportAxis(const double* intercept) override;
    int GetCurrentStylusType() const;
    int GetCurrentStylusNumber() const override;
    double GetCurrentTipRadius() const;
    CString CurrentStylusTypeName() const override;
    bool IsDigitizingPaused() const override;
    bool IsPcs1Established() const override;
    bool IsAutoFeatureMode() const override;
    const CRunStatus& RunStatus() const override;

    // Vector points: the set-up dialog and its positioning drive.
    bool VectorPointsAvailable() const override;
    void CloseVectorPointWindows() override;
    bool HasVectorPointDialog() const override;
    void GetNominalVector(double* out) const override;
    void SetNominalVector(const double* v) override;
    bool GetDriveTeachPoints(double* standOff, double* target) const override;
    void SetDriveExpectedTarget(const double* pcsPoint) override;
    void SetDriveApproachFromIp(const double* pcsPoint) override;
    CVectorPtDrive* OpenVectorDrive(bool autoRunShown) override;
    // The drive opened on a run's recorded vector point, shown without taking the focus.
    CWnd* OpenRunVectorDrive(const ent_tp& record) override;
    // The run closes its drive by its window: one whose window is gone is no drive.
    CVectorPtDrive* VectorDrive() const override { return m_pVectorDrive && m_pVectorDrive->IsWindow() ? m_pVectorDrive.get() : nullptr; }
    void CloseVectorDrive() override;
    void GetCadNominalPoint(double* out) const override;
    void SetCadNominalPoint(const double* p);
    void SetCadNominal(const double approach[3], const double nominal[3]) override {
        SetNominalVector(approach);
        SetCadNominalPoint(nominal);
    }
    // Scans (scans.cpp): the touch scan, surface tracing, the line-laser scanner and the scan features.
    bool ScansAvailable() const override;
    void PerformScan() override;
    // The hits as one scan feature; with removeBelow the hits below zLimit are dropped first.
    void CreateScanFeature(int origin) override { CreateScanFeature(origin, false, 0.0); }
    void GetLineEnds(double* first, double* second) const override {
        for (int i = 0; i < 3; ++i) {
            first[i] = m_measuring.State().lineScanStart[i];
            second[i] = m_measuring.State().lineScanEnd[i];
        }
    }
    void CreateScanFeature(int origin, bool removeBelow, double zLimit);
    // One line of the laser fed as hits; the valid readings of its first profile, 0 on every early stop.
    int LaserScanLine();
    // What the line does with its two profiles once the library has read them (records of x, z pairs) at the
    // machine position at: the hits of the fuller one and the feature or step they make; LaserScanLine's result.
    int TakeLaserLine(const double* firstRecords, const double* secondRecords, const double* at);
    // The valid records of one profile (x, z pairs) as hits at the machine position at; the points fed.
    int FeedLaserProfile(const double* records, const double* at);
    // The middle of the ranges of one profile, 0.0 without one; with move the scanner is centred on it or
    // the next search position is driven to.
    double LaserCenterRange(bool move);
    // Timer 5 of the stepped laser scan, and the arrival of its hold move.
    void ScanStepTimer();
    void OnScanStepReached();
    // The general stop: the stepped and continuous laser scans go no further.
    void StopScans();
    // The position report during surface tracing.
    void OnTracingPosition(const double* machinePoint);
    // The space bar or F5 while tracing: active again from the current position, or inactive with the line
    // so far closed as a scan feature and the next line begun.
    void ToggleTracerProbe() override;
    void ClearMeasuringHits() override { m_measuring.ClearHits(); }
    bool MeasureAvailable(UINT command) const override { return m_measuring.IsAvailable(int(command)); }
    void CompleteFeature() override { m_measuring.CompleteFeature(); }
    void OnContourAutoScan();
    void OnTouchScan();
    void OnCollectScanLine();
    void OnSetExposure();
    void OnZeroScanner();
    void OnStartSteppedScan();
    void OnPerformSelectedScan();
    void OnSurfaceTracing();
    // Command 166, the button of automatic feature recognition: shows the AutoBox palette and collects hits
    // for recognition, or hides it and stops the automatic mode.
    void OnAutoFeature();
    // Command 825, posted after each line of the 2-D scan: the next line starts with no hits.
    void OnSurfaceTracing2D();
    void OnUpdateLaserCommand(CCmdUI* pCmdUI);
    // Commands 59215, 566 and 576: the radial contour, 4-point and 2-point touch scans.
    void OnTouchScanDialog(UINT nID);
    CTouchScans& TouchScans() { return m_touchScans; }
    // The scan set-up dialogs (scandialogs.cpp): commands 550 (sensor configuration), 567 (scan method),
    // 824 (2-D scan), 556 (laser scan, with the line-laser option) and 710 (surface tracer).
    void OnLaserConfig();
    void OnSelectScanMethod();
    void OnSp600Scan();
    void OnLaserScanning();
    void OnUpdateLaserScanning(CCmdUI* pCmdUI);
    void OnOrnTracer();
    // The laser passes between the scan's start and stop points at that speed; the next one at the end of a
    // pass, false when none is left.
    void RunLaserPasses(int passes, double speed);
    bool NextLaserPass();
    CScanState& Scan() { return m_scan; }
    // What hit entry and the circle routine hand the open touch-scan dialog.
    bool SetScanLowerZ(double z) override;
    CMeasureScans::ScanDialog OpenScanDialog() const override;
    void PassHitToScanDialog() override;
    void StartScan() override;
    bool TakeRadialContourCircle(int command, double radius, const double* pcsCentre) override;
    void GetScanClearancePoint(double* out) const override;
    int PointsPerLine() const override;
    bool IsSelectingDataPoints() const override;
    void DeleteSelectedDataPoints() override;
    // Automatic feature recognition after a hit.
    void RunCandidateTests() override { m_recognition.RunCandidateTests(); }
    CRecognition& Recognition() { return m_recognition; }
    // Command ID_TEST: the simulated hits of the current command.
    void OnTest() { m_testHits.OnTest(); }
    CTestHits& TestHits() { return m_testHits; }

    // The measurements the part completes and their start commands (measureaids.cpp).
    bool FeatureAidAvailable(int command) const override;
    void CompleteFourPointIntersect() override;
    void CompleteSlotWeb() override;
    void CompleteOvalSlot() override;
    void OnFourPointIntersect();
    void OnSlotWeb();
    void OnOvalSlot();
    void ShowFourPointPrompt();
    void StartSlotWeb();
    void StartOvalSlot();
    void EndFeatureAidCommand();
    void FinishFeatureAid(ent_tp* record);

    // The ball bar and the measuring tools beside it (measurerecipes.cpp). The ball bar's completion gives
    // 0 and, when a sphere does not fit, the failure for the prompt line.
    CString BallBarStep() override;
    void OnBallBarMacro();
    int CompleteBallBar(CString& failure);
    void RestartBallBar();
    // A recipe's new record appended, shown and saved; the run's step ends.
    void AppendRecipeRecord(ent_tp* record) override;
    // The taught motion path, when it holds points.
    void DropTaughtPath() override;
    void OnStylusSizeUpdate();
    void OnIpAtCurrentPosition();
    void OnOfflineMotionBuilder();
    void OnStylusEditControl();

    // Hits typed by hand, the data point viewer and the manual inspection steps.
    enum : UINT { ID_TEST_POINTS = 817, ID_HIT_POINT_VIEWER = 584, ID_MANUAL_STEP_ENTRY = 1625 };
    void OnTestPoints();
    void OnHitPointViewer();
    void OnManualStepEntry();
    void OnUpdateManualStepEntry(CCmdUI* pCmdUI);

    double m_dNominalVector[3] = {0.0, 0.0, 1.0};    // shared by the vector points and the point and plane routines
    double m_dCadNominalPoint[3] = {0.0, 0.0, 0.0};  // the model point nearest the probe, current part coordinates
    double m_dProbePoint[3] = {0.0, 0.0, 0.0};       // the last hit 0.002 back along its approach
    char m_cKeypadChoice = 0;                        // the number pad's last choice

    DECLARE_MESSAGE_MAP()

private:
    CPcsTable& Pcs() const { return m_measuring.Pcs(); }
    CMeasureSession& Session() const;
    void ReQualZoneEntry(const char* key, double def, const char* prompt);
    // Until the table control leaves DCC mode, at most as long as a move over the travel (inches) takes.
    void WaitForJoystick(double travel);
    void DriveLaserPass();

    CMeasurePartHost& m_host;
    CMachineForMeasure* m_machine = nullptr;
    CMeasureStylusSetup* m_stylusSetup = nullptr;
    CProgramForMeasure* m_program = nullptr;
    CAutoFeatureForMeasure* m_autoFeature = nullptr;
    CCoordSysForMeasure* m_coordSys = nullptr;
    CConstructForMeasure* m_construct = nullptr;
    const CHitSettingsForMeasure* m_hitSettings = nullptr;
    CFeatureHost& m_document;
    CProbeSound m_probeSound;
    CMeasuring m_measuring;
    CHitEntry m_hitEntry;
    PointHook m_pointHook;
    std::unique_ptr<CVectorDccPoint> m_pVectorDialog;
    std::unique_ptr<CVectorPtDriveHost> m_pDriveHost;
    std::unique_ptr<CVectorPtDrive> m_pVectorDrive;
    CScanState m_scan;
    CRecognition m_recognition{m_measuring};
    CTestHits m_testHits;
    CTouchScans m_touchScans{m_host, *this};
};
