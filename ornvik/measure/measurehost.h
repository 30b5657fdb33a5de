// What the measuring commands, hit entry, feature completion and the measuring routines ask of the main
// window, one role interface per need; CMeasureHost is all of them, and the main window's measure host
// answers it. The stylus set-up, vector points and scans are answered by the parts that own them. A role
// whose subsystem is not built yet answers that it is not available, and the measuring code starts none
// of its commands.
#pragma once
#include "framework/core/cstring.h"

class CLinearComp;
class C3dComp;
class CTablePoint;
class CVectorPtDrive;
class CVectorDccPoint;
class CWnd;
class ent_tp;

// The machine-error compensation of the settings: "COMP SETTINGS"/"Mode", the per-axis factors and the
// tables of the linear and volumetric modes (null when not loaded).
struct CMachineCompensation {
    int mode = 0;
    double axisFactors[3] = {1.0, 1.0, 1.0};
    const CLinearComp* linear = nullptr;
    const C3dComp* volumetric = nullptr;
};

// The operator's side: prompts, messages and questions, the number pad, the status window, the busy box,
// the probing sounds.
class CMeasureDialogue {
public:
    // Picture sets of the on-screen number pad; the point questions also offer the centre and the 3D plane.
    enum class NumberPad { PointDirection, Direction, SizeMode, Plane, PointPlane };

    virtual ~CMeasureDialogue() = default;
    // The program's message box with the exclamation icon: OK, Yes and No (true for Yes), OK and Cancel
    // (true for OK).
    virtual void ShowMessage(UINT stringId) = 0;
    virtual bool AskYesNo(UINT stringId) = 0;
    virtual bool AskOkCancel(UINT stringId) = 0;
    // An empty text restores the idle message and hides the remaining hits.
    virtual void ShowPrompt(const CString& text) = 0;
    // The status window's hit counter; -1 hides it.
    virtual void SetRemainingHits(int count) = 0;
    // The status window's text as the status line's settings make it.
    virtual void RestoreStatusText() = 0;
    virtual void FlashIpRecorded() = 0;
    // The status window's rotary panel, degrees.
    virtual void ShowRotaryAngle(double r) = 0;
    // -1 cancelled (or already open), -2 with 'E' for the automatic direction, 0 with the key chosen.
    virtual int SelectFromNumberPad(NumberPad pad, char& key) = 0;
    // The self-closing busy box with a text and a caption, and its closing.
    virtual void ShowGenMsgBox(UINT textId, UINT captionId) = 0;
    virtual void CloseGenMsgBox() = 0;
    // The main window's own invalidation; a completed feature's row and drawing are the document's listeners'.
    virtual void Repaint() = 0;
    // The result is the main window's own (its feature-host member of the same name).
    virtual int ReloadToolBar(UINT id) = 0;
    // The read-out's display precision, decimals.
    virtual int GetDroPrecision() const = 0;
};

// What shapes a hit besides its settings: the machine-error compensation, the current stylus, and what of
// the frame refuses a hit.
class CMeasureMachine {
public:
    virtual ~CMeasureMachine() = default;

    // The current stylus: its qualification type (-1 without one) and tip radius (0 without one).
    virtual int GetCurrentStylusType() const = 0;
    virtual double GetCurrentTipRadius() const = 0;
    // Command ID_STYLUS_MANAGER.
    virtual void OpenStylusManager() = 0;

    virtual void StopRunWatchdog() = 0;
    // A hit is refused while the DCC error dialog shows.
    virtual bool IsDccErrorShown() const = 0;
    virtual CMachineCompensation GetMachineCompensation() const = 0;
    // The command-intercept window's point line, when it exists.
    virtual void LogPointCaptured(const CTablePoint& point) = 0;
};

// What becomes of a feature besides the part program and what hears the document's completion of it (its
// results row, its drawing, the recovery copy's record): its tolerance sheet, the recovery copy written
// whole, and the profile window.
class CMeasureOutput {
public:
    virtual ~CMeasureOutput() = default;
    virtual void ShowToleranceSheet(ent_tp* record) = 0;
    virtual void SaveRecoveryFile() = 0;
    // The graphics window's hit display, after the hits were cleared.
    virtual void ResetHitDisplay() = 0;
    // The graphics window's probe marker (and the hard gauge's hit) at a machine point.
    virtual void DrawProbeMarker(const double* machinePoint) = 0;
    virtual bool IsProfilerOpen() const = 0;
    // The open feature-profile window, recomputed.
    virtual void RedrawProfileWindow() = 0;
};

// The automatic run: the step completion, the programmed step's attributes, feature averaging and
// targeting.
class CMeasureRun {
public:
    virtual ~CMeasureRun() = default;
    virtual void AutoStepComplete() = 0;
    // The run's step completes by asking for its hits again.
    virtual void ReMeasureRunStep() = 0;
    virtual void ApplyProgramStepAttributes(ent_tp* record) = 0;
    // Feature averaging of a size: 0 measure again (no feature), 1 the averaged size was set, -1 keep it.
    virtual int AverageFeature(double& size) = 0;
    // The feature is recorded (record may be null): its averaged sizes go into it, the averaging ends.
    virtual void EndAveraging(ent_tp* record) = 0;
    // Feature targeting of a run's point (compensated, current system): 2 measure it again (no feature),
    // else record it.
    virtual int TargetPoint(const double* point) = 0;
};

// The probe system's qualification on the reference sphere, its re-qualification and automatic
// calibration, the stylus-rack set-up, and the styli of a manual run.
class CMeasureStylusSetup {
public:
    // Steps of the stylus-rack set-up that the rack measure commands complete.
    enum class RackStep { Align, Point, Bay, Next, Frame };

    virtual ~CMeasureStylusSetup() = default;
    virtual bool StylusSetupAvailable() const = 0;
    virtual void QualifyFromHits() = 0;
    virtual void CompleteReQualify() = 0;
    virtual void StartAutoCalibration(const double* machinePoint, const double* approach) = 0;
    virtual void RackSetupStep(RackStep step) = 0;
    // The open rack set-up dialog's axis choice (0, 1, 2), -1 without the dialog; it also takes the line's
    // probe direction.
    virtual int RackSetupAxis(char probeDirection) = 0;
    // An IP while the rack set-up page waits for its staging point.
    virtual void OfferRackStaging(const double* machinePoint) = 0;
    // During a manual run: the stylus the next measuring point needs, -1 for the current one; the change.
    virtual int NextProgramStylus(int hitsTaken) const = 0;
    virtual void ChangeStylus(int stylus) = 0;
};

// Vector points: the measuring dialog and its drive, and the nominal vector they share with the point and
// plane routines (kept even without them; a unit vector in machine coordinates).
class CMeasureVectorPoints {
public:
    virtual ~CMeasureVectorPoints() = default;
    virtual bool VectorPointsAvailable() const = 0;
    // Closes the vector-point drive and dialog (hot keys released first) when they exist.
    virtual void CloseVectorPointWindows() = 0;
    virtual bool HasVectorPointDialog() const = 0;
    virtual void GetNominalVector(double* out) const = 0;
    virtual void SetNominalVector(const double* v) = 0;
    // The drive: its stand-off point and target (machine), the expected target and approach.
    virtual bool GetDriveTeachPoints(double* standOff, double* target) const = 0;
    virtual void SetDriveExpectedTarget(const double* pcsPoint) = 0;
    virtual void SetDriveApproachFromIp(const double* pcsPoint) = 0;
    // The positioning drive, made when missing (AutoRun shown as asked); the open one or null.
    virtual CVectorPtDrive* OpenVectorDrive(bool autoRunShown) = 0;
    virtual CVectorPtDrive* VectorDrive() const = 0;
    virtual void CloseVectorDrive() = 0;
    // The open set-up dialog, or null.
    virtual CVectorDccPoint* VectorPointDialog() const = 0;
    // The nearest point of the imported CAD model, current system.
    virtual void GetCadNominalPoint(double* out) const = 0;
};

// What the vector-point file import asks of the frame besides measuring.
class CMeasureVectorFile {
public:
    virtual ~CMeasureVectorFile() = default;
    // Switches the system unit and records the switch as a program step.
    virtual void ToggleInchMetric() = 0;
};

// Scans: the scan dialogs, the scan features, the touch scan and the data point selection.
class CMeasureScans {
public:
    enum class ScanDialog { None, RadialContour, FourPoint, TwoPoint };

    virtual ~CMeasureScans() = default;
    virtual bool ScansAvailable() const = 0;
    virtual void PerformScan() = 0;
    // The lower Z of the open 4-point (else radial contour) scan dialog, and its step value shown; false
    // with neither open.
    virtual bool SetScanLowerZ(double z) = 0;
    virtual ScanDialog OpenScanDialog() const = 0;
    // The open scan dialog's hit handler (the 2-point scan runs its moves).
    virtual void PassHitToScanDialog() = 0;
    virtual void StartScan() = 0;
    // A circle measured under 59215 (the boundary) or 115 (an exclusion circle) for the open radial contour
    // scan dialog: radius, centre in the current PCS at the hits' mean height. False when it is not open.
    virtual bool TakeRadialContourCircle(int command, double radius, const double* pcsCentre) = 0;
    virtual void CreateScanFeature(int origin) = 0;
    // Surface tracing: the probe made active (tracing goes on from here) or inactive (the line so far is
    // closed).
    virtual void ToggleTracerProbe() = 0;
    virtual void GetScanClearancePoint(double* out) const = 0;
    virtual int PointsPerLine() const = 0;
    virtual bool IsSelectingDataPoints() const = 0;
    virtual void DeleteSelectedDataPoints() = 0;
};

// What automatic feature recognition shows: its auto-close palette and the feature picker.
class CMeasureFeatureAids {
public:
    virtual ~CMeasureFeatureAids() = default;
    // The AutoBox palette bar, shown when hidden and the display level is 1 or more; its hiding.
    virtual void ShowAutoBoxBar() = 0;
    virtual void HideRecognitionBar() = 0;
    // The feature picker over the current program's features of one kind: the unique id chosen, 0 when
    // cancelled.
    virtual int ChooseFeature(int kind, CWnd* parent) = 0;
};

class CMeasureHost : public CMeasureDialogue,
                     public CMeasureMachine,
                     public CMeasureOutput,
                     public CMeasureRun,
                     public CMeasureVectorFile,
                     public CMeasureFeatureAids {};
