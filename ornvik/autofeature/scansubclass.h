// The touch scans' common state and geometry: the taught boundary (four corners, a circle or two end
// points), the target grid laid over it, the exclusion zones that take targets out, and the run that visits
// the targets one hit at a time. No window: the scan dialogs hold one and show what it reports.
#pragma once
#include <array>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"
#include "autofeaturehost.h"

using ScanPoint = std::array<double, 3>;

// What a touch scan needs of the main window beyond the automatic features' services.
class CScanHost : public CAutoFeatureHost {
public:
    // The main window's scan targets (machine coordinates) and the vector from a target to its approach.
    virtual std::vector<ScanPoint>& ScanPoints() = 0;
    virtual double* ScanApproachOffset() = 0;
    virtual void ShowPrompt(const CString& text) = 0;
    // The status window's hit counter; -1 hides it.
    virtual void SetStatusCounter(int count) = 0;
    virtual void ShowMessage(const CString& text) = 0;
    // The required hits sent to the table control; the hits taken stay counted.
    virtual void SetReqNoOfHits(int count, int reason) = 0;
    virtual int StylusId() const = 0;
    virtual void ApplyTipOffset(const double* in, double* out) = 0;
    // An intermediate point of the taught path, as the IP key records one.
    virtual void RecordIntermediatePoint(const double* machine, double tag) = 0;
    virtual void CreateScanFeature(int code, bool clip, double clipHeight) = 0;
    // The machine position the table control last reported, before compensation.
    virtual void GetLastRawPosition(double* out) const = 0;
    // The step's target and approach point, current PCS: the main window's current nominal point and
    // approach direction.
    virtual void SetCurrentTarget(const double* target, const double* approach) = 0;
    virtual void RepaintMain() = 0;
    // The "(Re)Start" question: 0 cancel, 1 restart the feature, 2 continue.
    virtual int AskRestart() = 0;
    virtual COleDateTime Now() const = 0;
    virtual void StopAutoRun() = 0;
    // Drives the pending taught path under DCC (F2 in the scan dialogs).
    virtual void DrivePendingPath() = 0;
    // Opens or closes the main window's drive-to-target window.
    virtual void ToggleTargetHoming() = 0;
};

// What a scan shows in its dialog.
class CScanView {
public:
    virtual ~CScanView() = default;
    virtual void ShowText(int control, const CString& text) = 0;
    // The numeric entry dialog; false when cancelled.
    virtual bool EnterValue(double minimum, double value, double maximum, UINT promptId, double& entered) = 0;
    // Closes the dialog as its Cancel does.
    virtual void CloseScan() = 0;
};

class CScanSubClass {
public:
    enum : int {
        IDC_EXECUTE_TIME = 5717,
        IDC_CLIP_VALUE = 5331,
        IDC_STANDOFF = 5786,
        IDC_CLOUD_SIZE = 5442,
        IDC_WARNING = 5671,
    };
    enum : int { kKindTwoPoint = 576, kKindFourPoint = 566, kKindRadial = 59215 };
    enum : int { kDirPlusX = 1447, kDirMinusX = 1448, kDirPlusY = 1449, kDirMinusY = 1450 };
    static constexpr double kNoClip = -100000.0;
    static constexpr double kDefaultGrid = 0.1;
    // A constant-clearance run tags its three moves a target with move numbers below 10,000.
    static constexpr int kMaxClearancePoints = 3333;

    CScanSubClass(CScanHost& host, CScanView& view, int kind);

    // The base initialisation: grid distance, stand-off text, not paused.
    void OnInitDialog(double unitFactor);
    void SaveGridDistance() const;
    void FreePoints();

    int CaptureCorners();
    int BuildBoundaryGrid();
    int CaptureCircle();
    // A circle fitted to the captured hits, its centre in the current PCS: the boundary's at the hits' mean
    // height, an exclusion's wherever (its height is dropped).
    void SetBoundaryCircle(double radius, const double* pcsCentre);
    void SetExclusionCircle(double radius, const double* pcsCentre);
    int BuildRadialGrid();
    int CaptureEndPoints();
    int BuildLinePath(int direction);
    int ApplyQuadExclusion(bool countOnly);
    int ApplyCircleExclusion(bool countOnly);
    // Boundary teaching: 116 the four corners, 59215 the radial circle, 59216 the two end points.
    void ResetTeach(UINT promptId);
    // The teaching of an exclusion circle or quadrilateral inside a taught boundary; nothing before.
    void TeachCircleZone();
    void TeachQuadZone();
    void OnStandoffDistance();
    void OnOverTravelDistance();
    void OnRemove();
    void OnClippingPlane();
    void ShowStepValue();
    // The open dialog's clipping plane from an intermediate point's Z.
    void SetLowerZ(double z);

    // The run.
    void OnExecute();
    void StartExecution();
    void OnHit();
    void ScanNextPoint(bool constantClearance);
    void QueueAllMoves();
    void RunScanMoves();
    void OnPause();
    void OnRestart();
    void OnComplete();

    // The bearing of (dx, dy) from +Y towards +X, degrees in [0, 360).
    static double Bearing(double dx, double dy);

    void ShowWarning(UINT id);
    void ShowWarningCount(UINT id, int count);
    CString FormatLength(double inches) const;

    COleDateTime estimate, startTime;
    CString clipText, standOffText;
    bool clipSet = false;
    double clipHeight = kNoClip;
    int scanKind = 0;
    int approachDirection = 0;
    bool taught = false;
    bool paused = false;
    bool teachCircleExclusion = false;
    bool teachQuadExclusion = false;
    bool constantClearance = false;
    double boundaryRadius = 0.0, exclusionRadius = 0.0;
    double boundaryCentre[3] = {0.0, 0.0, 0.0};
    double scanPlaneHeight = 0.0;
    double exclusionCentre[3] = {0.0, 0.0, 0.0};
    double cornerCentroid[3] = {0.0, 0.0, 0.0};
    double corners[4][3] = {};
    double gridDistance = kDefaultGrid;
    // Upper and lower at corner 0, lower and upper at corner 2.
    double bounds[4] = {0.0, 0.0, 0.0, 0.0};
    int currentIndex = 0;
    double unitFactor = 1.0;

private:
    struct SortRecord {
        double bearing;
        double corner[3];
        int index;
    };
    bool Inside(const double* q) const;
    // Refuses an untaught scan, else empties the targets.
    bool BeginPath();
    void SetVerticalOffset();
    // The start of a run's step; false when there is nothing to send (not ready, or the scan ended).
    bool BeginStep(int dccMode, int reqReason, int joystickMode);
    double MoveTag(int counter) const;
    void EndOfScan(int joystickMode);
    void ShowEstimate();
    void SendMoves(double* target, double* approach, double tag);
    bool NotTaughtForExclusion();
    int RemoveOrCount(bool countOnly, bool (CScanSubClass::*inside)(const ScanPoint&) const);
    bool InsideQuad(const ScanPoint& p) const;
    bool InsideCircle(const ScanPoint& p) const;

    CScanHost& m_host;
    CScanView& m_view;
    std::vector<SortRecord> m_sort;
    // Each stepping style counts its own moves, from 0 at every Execute.
    int m_verticalMoves = 0, m_horizontalMoves = 0;
    // The prediction's memory: the first target, then the last step.
    double m_lastStep[3] = {0.0, 0.0, 0.0};
};
