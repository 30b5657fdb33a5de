// What the measuring commands, feature completion and the measuring routines ask of the main window.
// The main window implements it and forwards its measure commands to CMeasuring; tests use a fake.
#pragma once
#include "framework/core/cstring.h"

class CFeatureHost;
class CLinearComp;
class C3dComp;
class ent_tp;

// The machine-error compensation of the settings: "COMP SETTINGS"/"Mode", the per-axis factors and the
// tables of the linear and volumetric modes (null when not loaded).
struct CMachineCompensation {
    int mode = 0;
    double axisFactors[3] = {1.0, 1.0, 1.0};
    const CLinearComp* linear = nullptr;
    const C3dComp* volumetric = nullptr;
};

class CMeasureHost {
public:
    // Picture sets of the on-screen number pad; the point questions also offer the centre and the 3D plane.
    enum class NumberPad { PointDirection, Direction, SizeMode, Plane, PointPlane };
    // Steps of the stylus-rack set-up that the measure commands 170 to 177 complete.
    enum class RackStep { Align, Point, Bay, Next, Frame };

    virtual ~CMeasureHost() = default;

    // The current measure command and hits taken are the feature host's measureCommand and hitCount.
    virtual CFeatureHost& GetFeatureHost() = 0;

    // The current stylus: its qualification type (-1 without one), number and tip radius (0 without one).
    virtual int GetCurrentStylusType() const = 0;
    virtual int GetCurrentStylusNumber() const = 0;
    virtual double GetCurrentTipRadius() const = 0;
    // Command 10028.
    virtual void OpenStylusManager() = 0;

    // The program's message box with the exclamation icon: OK, or Yes and No (true for Yes).
    virtual void ShowMessage(UINT stringId) = 0;
    virtual bool AskYesNo(UINT stringId) = 0;
    // An empty text restores the idle message and hides the remaining hits.
    virtual void ShowPrompt(const CString& text) = 0;
    // The status window's hit counter; -1 hides it.
    virtual void SetRemainingHits(int count) = 0;
    virtual void RestoreStatusText() {}
    // -1 cancelled (or already open), -2 with 'E' for the automatic direction, 0 with the key chosen.
    virtual int SelectFromNumberPad(NumberPad pad, char& key) = 0;
    // The "Select Axis" dialog on a line's intercepts: '6', '9', '8', or 0 when cancelled.
    virtual char SelectReportAxis(const double* /*intercept*/) { return 0; }

    virtual bool IsDccMode() const { return false; }
    // The result is the main window's own (its feature-host member of the same name).
    virtual int ReloadToolBar(UINT /*id*/) { return 0; }
    virtual void Repaint() {}
    virtual void CloseGenMsgBox() {}
    // The self-closing busy box with a text and a caption.
    virtual void ShowGenMsgBox(UINT /*textId*/, UINT /*captionId*/) {}
    // Hit entry's auto-recognition bar.
    virtual void HideRecognitionBar() {}
    // Closes the vector-point drive and dialog (hot keys released first) when they exist.
    virtual void CloseVectorPointWindows() {}
    virtual bool HasVectorPointDialog() const { return false; }
    // Modify/Insert in DCC: the "Target" window for the last point of the earlier motion path, if any.
    virtual void ShowInsertTarget() {}
    // The graphics window's hit display, after the current-hit list was emptied.
    virtual void ResetHitDisplay() {}
    virtual bool IsProfilerOpen() const { return false; }

    // Completions handed to other subsystems.
    virtual void QualifyFromHits() {}
    virtual void RackSetupStep(RackStep /*step*/) {}
    // The open rack set-up dialog's axis choice (0, 1, 2), -1 without the dialog; it also takes the line's
    // probe direction.
    virtual int RackSetupAxis(char /*probeDirection*/) { return -1; }
    virtual void BallBarStep() {}
    virtual void OneStepPcsStep() {}
    virtual CString ApproachDirText(int /*step*/) const { return {}; }
    virtual void PerformScan() {}
    virtual void AutoStepComplete() {}
    // During a manual run: the stylus the next measuring point needs, -1 for the current one; the change.
    virtual int NextProgramStylus(int /*hitsTaken*/) const { return -1; }
    virtual void ChangeStylus(int /*stylus*/) {}
    virtual CString CurrentStylusTypeName() const { return {}; }

    // The tail of every routine.
    virtual void ShowToleranceSheet(ent_tp* /*record*/) {}
    virtual bool IsAutoFeatureMode() const { return false; }
    virtual void OutputFeature(ent_tp* /*record*/) {}
    virtual void StartPointDwell() {}
    virtual void DrawFeature(int /*uniqueId*/) {}
    virtual void SaveRecoveryFile() {}
    // The programmed step's attributes during a run.
    virtual void ApplyProgramStepAttributes(ent_tp* /*record*/) {}
    // A fitted construction: the construction field and, when asked, the source features.
    virtual void ApplyConstruction(ent_tp* /*record*/, bool /*recordSources*/) {}
    // Feature averaging of a size: 0 measure again (no feature), 1 the averaged size was set, -1 keep it.
    virtual int AverageFeature(double& /*size*/) { return -1; }
    virtual void EndAveraging() {}
    // The nominal vector of the vector points, machine coordinates.
    virtual void GetNominalVector(double* out) const { out[0] = out[1] = 0.0, out[2] = 1.0; }
    virtual void SetNominalVector(const double* /*v*/) {}

    // Hit entry's probe position (the last hit backed off along its approach) and the approach sum.
    virtual bool GetProbePosition(double* /*out*/) const { return false; }
    virtual void GetApproachSum(double* out) const { out[0] = out[1] = out[2] = 0.0; }
    // The keypad code of the summed approach in the current system; clears the sum.
    virtual char TakeApproachDirCode() { return '5'; }

    // The form-limit question.
    virtual int PlayProbeSound(int /*sound*/) { return 0; }
    virtual void PlaySystemSound(const char* /*alias*/) {}
    virtual void StopRunWatchdog() {}
    virtual bool IsPmacInterface() const { return true; }
    // The read-out's display precision.
    virtual int GetDroPrecision() const { return 4; }

    // Hit entry: what refuses or swallows a hit.
    virtual bool IsPointDwell() const { return false; }
    virtual bool IsDigitizingPaused() const { return false; }
    virtual bool IsDccErrorShown() const { return false; }
    // The settings that shape a hit: hits in millimetres, approach vectors reversed ("Vector"), the
    // IP test of a DCC machine ("Use IP Test"), the run's PCS 1 established.
    virtual bool HitsInMillimetres() const { return false; }
    virtual bool ApproachReversed() const { return false; }
    virtual bool UseIpTest() const { return false; }
    virtual bool IsPcs1Established() const { return false; }
    virtual CMachineCompensation GetMachineCompensation() const { return {}; }
    // The command-intercept window's point line, when it exists.
    virtual void LogPointCaptured(int /*type*/, double /*x*/, double /*y*/, double /*z*/, double /*tag*/) {}
    // The AutoBox palette bar, shown when hidden and the display level is 1 or more.
    virtual void ShowAutoBoxBar() {}
    // An IP while the rack set-up page waits for its staging point.
    virtual void OfferRackStaging(const double* /*machinePoint*/) {}
    // Called while the rotary-axis coordinate system is on: the point turned about its axis by r degrees.
    virtual void RotateAboutRotaryAxis(double* /*point*/, double /*r*/) const {}
    virtual void ShowRotaryAngle(double /*r*/) {}
    virtual void DrawProbeMarker(const double* /*machinePoint*/) {}
    // True when the edit-point dialog captured the point.
    virtual bool CaptureEditPoint(double /*x*/, double /*y*/, double /*z*/, double /*r*/, int /*type*/) { return false; }
    // Command 59220: the lower Z of the open 4-point (else radial contour) scan dialog, and its step value
    // shown; false with neither open.
    virtual bool SetScanLowerZ(double /*z*/) { return false; }
    enum class ScanDialog { None, RadialContour, FourPoint, TwoPoint };
    virtual ScanDialog OpenScanDialog() const { return ScanDialog::None; }
    // The open scan dialog's hit handler (the 2-point scan runs its moves).
    virtual void PassHitToScanDialog() {}
    virtual void StartScan() {}
    // The vector-point drive: its stand-off point and target (machine), the expected target and approach.
    virtual bool GetDriveTeachPoints(double* /*standOff*/, double* /*target*/) const { return false; }
    virtual void SetDriveExpectedTarget(const double* /*pcsPoint*/) {}
    virtual void SetDriveApproachFromIp(const double* /*pcsPoint*/) {}
    virtual void GetCadNominalPoint(double* out) const { out[0] = out[1] = out[2] = 0.0; }
    virtual void GetScanClearancePoint(double* out) const { out[0] = out[1] = out[2] = 0.0; }
    virtual void GetMachinePosition(double* out) const { out[0] = out[1] = out[2] = 0.0; }
    virtual void FlashIpRecorded() {}
    virtual bool CheckDccReady() { return true; }
    virtual void ActivateModeDcc(int /*reason*/) {}
    // The approach bookkeeping of the automatic probing direction.
    virtual char GetApproachDirCode(double /*i*/, double /*j*/, double /*k*/) { return '5'; }
    // The approach classes seen so far; callers here do not read it.
    virtual DWORD AccumulateApproach(double /*i*/, double /*j*/, double /*k*/) { return 0; }
    virtual void StoreProbePoint(const double* /*machinePoint*/, double /*i*/, double /*j*/, double /*k*/) {}
    virtual void ClearApproachSum() {}
    // -1 while a number pad of another picture set is open; one of sets 132 and 133 is closed first.
    virtual int NumberPadCancel() { return 0; }
    virtual void CompleteReQualify() {}
    virtual void CompleteFourPointIntersect() {}
    virtual void CompleteSlotWeb() {}
    virtual void CompleteOvalSlot() {}
    virtual void CreateScanFeature(int /*origin*/) {}
    virtual void StartAutoCalibration(const double* /*machinePoint*/, const double* /*approach*/) {}
    virtual int PointsPerLine() const { return 0; }
    // The sphere through the current hits; false when none fits.
    virtual bool FitSphere(double* /*centre*/, double& /*radius*/) { return false; }
    // The program's message box with OK and Cancel; true for OK.
    virtual bool AskOkCancel(UINT /*stringId*/) { return true; }
    // The open feature-profile window, recomputed.
    virtual void RedrawProfileWindow() {}
    // The candidate tests of automatic recognition.
    virtual void RunCandidateTests() {}
    // The end-feature command.
    virtual bool IsSingleStep() const { return false; }
    virtual void ToggleSingleStep() {}
    virtual bool IsSelectingDataPoints() const { return false; }
    virtual void DeleteSelectedDataPoints() {}
    // 1 when it entered a point at the read-out; else it toggled the digitizing pause.
    virtual int TakePointAtDro() { return 0; }
};
