// The touch-scan dialogs of the measuring part: the radial contour, 4-point and 2-point scans, one each for
// the program run, with what they share with the main window (the scan targets and approach offset).
#pragma once
#include <memory>
#include <vector>
#include "framework/gui/wintypes.h"
#include "ornvik/autofeature/scansubclass.h"
#include "measurehost.h"

// Forward declarations suffice for the references and pointers below, and keep the dialog headers
// out of the files that include this one.
class CMeasurePart;
class CMeasurePartHost;
class CRadialContourScan;
class C4PtScan;
class C2PtScan;
class CScanDialog;

// One object is the host of all three scans, so they work on the same points and the same approach
// offset. It holds references to the main window's host and the part, which must both outlive it.
class CTouchScans : public CScanHost {
public:
    CTouchScans(CMeasurePartHost& host, CMeasurePart& part);
    ~CTouchScans() override;
    // The dialogs were built with a reference to this object; a copy could not share them.
    CTouchScans(const CTouchScans&) = delete;
    CTouchScans& operator=(const CTouchScans&) = delete;

    // Commands 59215, 566 and 576: the dialog, modally.
    void Open(UINT command);
    CMeasureScans::ScanDialog OpenDialog() const;
    // Null when no scan dialog is open; the pointer stays owned by this class.
    CScanDialog* OpenScanDialog() const;
    // Valid whether or not the dialog is open, so ask OpenDialog first where that matters.
    CRadialContourScan& Radial() { return *m_radial; }
    C4PtScan& FourPoint() { return *m_fourPoint; }
    C2PtScan& TwoPoint() { return *m_twoPoint; }

    // CAutoFeatureHost
    CFeatureHost& Features() override;
    CMotionHost& Motion() override;
    void AddHit(std::int16_t stylus, char direction, const double* machinePoint) override;
    int SwitchMotors(int reason, int on, int wait) override;
    int ActivateModeDCC(int reason) override;
    void ReturnToJoystick(int reason) override;
    bool IsPathRunning() override;
    void SetRequiredHits(int count) override;
    double GetSoftLimits(short code) override;
    double* LastMoveTarget() override;
    bool IsProbeEnabled() const override;
    void EnableProbe() override;
    int& ActiveClearanceCs() override;
    void RunClearanceCsManager() override;
    char TakeApproachDirCode() override;
    // CScanHost
    std::vector<ScanPoint>& ScanPoints() override { return m_points; }
    // Three doubles, X to Z, which the caller may write through the pointer.
    double* ScanApproachOffset() override { return m_offset; }
    void ShowPrompt(const CString& text) override;
    void SetStatusCounter(int count) override;
    void ShowMessage(const CString& text) override;
    void SetReqNoOfHits(int count, int reason) override;
    int StylusId() const override;
    void ApplyTipOffset(const double* in, double* out) override;
    void RecordIntermediatePoint(const double* machine, double tag) override;
    void CreateScanFeature(int code, bool clip, double clipHeight) override;
    void GetLastRawPosition(double* out) const override;
    void SetCurrentTarget(const double* target, const double* approach) override;
    void RepaintMain() override;
    int AskRestart() override;
    COleDateTime Now() const override;
    void StopAutoRun() override;
    void DrivePendingPath() override;
    void ToggleTargetHoming() override;

private:
    CAutoFeatureHost& Base() const;

    CMeasurePartHost& m_host;
    CMeasurePart& m_part;
    // Handed out by reference through ScanPoints; this class itself never fills or empties the
    // list.
    std::vector<ScanPoint> m_points;
    double m_offset[3] = {0.0, 0.0, 0.0};
    // Declared last so that the dialogs are destroyed first, while the points and the offset they
    // can reach through the host still exist.
    std::unique_ptr<CRadialContourScan> m_radial;
    std::unique_ptr<C4PtScan> m_fourPoint;
    std::unique_ptr<C2PtScan> m_twoPoint;
};
