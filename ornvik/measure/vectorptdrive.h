// "ORN-Plus© ~ Vector Point Positioning": leads the probe to one vector point by hand (the remaining
// distance per axis, coloured by the probe band) or drives the machine there under DCC, searching the
// surface direction around the nominal position first when only the position is known.
#pragma once
#include <array>
#include <cstdint>
#include <vector>
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/ui/bitmapbutton.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/resourcepicture.h"

class CMeasureSession;
class CMotionHost;
class CPcsTable;

// What the drive asks of the main window: the machine and its moves, the measuring session and the
// operator's questions.
class CVectorPtDriveHost {
public:
    virtual ~CVectorPtDriveHost() = default;
    virtual CMotionHost& Motion() = 0;
    virtual bool MotorsOn() const = 0;
    // 0 when the motors could not be started.
    virtual int SwitchMotors(int reason, int on, int wait) = 0;
    virtual void ActivateModeDcc(int reason) = 0;
    virtual void ActivateModeJoy(int reason) = 0;
    // The session's required hits sent to the controller.
    virtual void SendRequiredHits(int reason) = 0;
    virtual bool AskOkCancel(UINT stringId) = 0;
    virtual CMeasureSession& Session() = 0;
    // The prompt of the session's command, run once with no hit.
    virtual void CompleteFeature() = 0;
    virtual int GetDroPrecision() const = 0;
    virtual int GetCurrentStylusNumber() const = 0;
    virtual void GetNominalVector(double* out) const = 0;
    // An intermediate hit at a machine point, as hit entry takes it.
    virtual void ReportIntermediatePoint(const double* machinePoint) = 0;
    // The linear error table's inverse, whatever the compensation mode.
    virtual void UncompensateLinear(double& x, double& y, double& z) const = 0;
    // The full read-out bar's three values (display units), when it is to mirror the drive and exists.
    virtual void MirrorToReadoutBar(const double* remaining) = 0;
    virtual void Repaint() = 0;
};

class CVectorPtDrive : public CDialogDefault {
public:
    static constexpr UINT IDD = 737;
    enum : int {
        kReadX = 1001, kReadY = 1002, kReadZ = 381, kReadI = 249, kReadJ = 250, kReadK = 251,
        kFlagX = 5656, kFlagY = 5657, kFlagZ = 5658, kAutoRun = 28,
        kMinusY = 1038, kMinusZ = 1039, kMinusX = 1041, kPlusX = 1043, kPlusZ = 1045, kPlusY = 1046,
    };
    static constexpr COLORREF kOffTarget = RGB(255, 0, 0);
    static constexpr COLORREF kNoteColour = RGB(0, 0, 255);
    // The indicator beside an axis to position, and beside the approach axis.
    static constexpr UINT kPositionedBitmap = 738, kApproachBitmap = 10068;
    static constexpr int kReadoutFontHeight = 36;

    // The approach system goes into pcs's CAD slot while the drive searches the surface direction.
    CVectorPtDrive(CVectorPtDriveHost& host, CPcsTable& pcs, CWnd* pParent);

    void SetVectorPoint(const double* target, const double* nominal, const double* standOffPoint, bool dcc);
    void ShowVector(double i, double j, double k);
    void SelectMainAxis();
    void UpdatePosition(double x, double y, double z);
    void UpdateNote();
    void ClearReadouts();
    void OnApproachButton(UINT nID);
    // Targeted point under DCC: stand-off, measuring and retract moves. False when nothing moved.
    bool OnAutoRun();
    bool MoveToIntermediatePoint();
    void SetExpectedTarget(double x, double y, double z);
    void SetApproachFromIP(double x, double y, double z);
    bool ScanForNormal();
    void BuildApproachPcs();
    void MeasureAlongNormal();
    void ReturnToJoystick(int reason) { m_host.ActivateModeJoy(reason); }
    // Slot 404 and the current, latest and highest indexes as they were before the search.
    void RestoreApproachPcs();
    // The colour a read-out is drawn in: the on-target colour within the band, red outside, black for
    // the approach axis.
    COLORREF ReadoutColour(int axis) const;
    // The search's start points, machine coordinates (valid once the search ran).
    const std::vector<std::array<double, 3>>& SearchPoints() const { return m_searchPoints; }
    // The bitmap the indicator beside the axis shows.
    UINT IndicatorBitmap(int axis) const { return m_indicators[axis].Bitmap(); }

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnPaint();

    COLORREF m_onTargetColour = RGB(0, 255, 0);
    bool m_bFeatureFlags[3] = {false, false, false};  // Z, Y, X
    double m_dLowerLimit = 0.0, m_dUpperLimit = 0.0;
    bool m_bFrozen = false;
    bool m_bHasSteps = false;
    bool m_bAutoRepeat = false;
    double m_dStandOff = 0.0;
    double m_dApproachDistance = 0.0;
    double m_dScanDiameter = 0.15;
    double m_dProbeBand = 0.0;
    int m_nSearchHits = 3;
    double m_approachUnit[3] = {0, 0, 0};
    double m_intermediatePoint[3] = {0, 0, 0};
    double m_approachDir[3] = {0, 0, 0};
    double m_intermediatePos[3] = {0, 0, 0};
    double m_expectedTarget[3] = {0, 0, 0};
    double m_approachPoint[3] = {0, 0, 0};
    double m_nominal[3] = {0, 0, 0};
    double m_measuringTarget[3] = {0, 0, 0};
    double m_remaining[3] = {0, 0, 0};
    double m_vector[3] = {0, 0, 1};
    double m_target[3] = {0, 0, 0};
    double m_standOffPoint[3] = {0, 0, 0};
    int m_nSavedPcs = 0;
    int m_nAutoRunShow = SW_HIDE;
    CString m_strX, m_strY, m_strZ, m_strI, m_strJ, m_strK, m_strNote;
    bool m_bAxisFlags[3] = {true, true, true};  // X, Y, Z: true when the axis is positioned

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CString Shown(double v) const;
    double UnitFactor() const;
    // The motors question; false when the operator cancels or the motors do not start.
    bool StartMotors(int reason);
    // The machine target of a point in machine coordinates: tip offset, then the inverse compensation.
    void Move(int kind, const double* machinePoint, bool linearOnly = false);
    void Refresh();

    CVectorPtDriveHost& m_host;
    CPcsTable& m_pcs;
    CBrush m_whiteBrush;
    CBitmapButton m_approachButtons[6];
    CResourcePicture m_indicators[3];
    std::vector<std::array<double, 3>> m_searchPoints;
    double m_remainingSlack[3] = {0, 0, 0};
    // What the search replaced, put back on every way out of it.
    bool m_bApproachPcsActive = false;
    view_tp m_savedSlot404;
    std::int16_t m_savedIndexes[3] = {0, 0, 0};
};
