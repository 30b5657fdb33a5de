// The page of the stylus wizard on which the operator probes the reference sphere to qualify the pending
// stylus: the hits still needed in large figures, the multi-point and automatic calibrations, and the store
// of the result into the stylus database.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/dialog.h"
#include "framework/gui/propertypage.h"

// What the page needs of the main window's measuring.
class CStylusCaptureHost {
public:
    virtual ~CStylusCaptureHost() = default;
    // Starts a measure command as its menu command would.
    virtual void StartMeasure(int command) = 0;
    virtual void SetCurrentCommand(int command) = 0;
    virtual void ShowPrompt(const CString& text) = 0;
    // Required hits of the current command, the status window's counter with them; no hit taken.
    virtual void SetRequiredHits(int count) = 0;
    virtual int HitsTaken() const = 0;
    virtual void RestoreStatusText() = 0;
    virtual bool HasDcc() const = 0;
    // 25.4 in metric, else 1.
    virtual double UnitFactor() const = 0;
    virtual int DisplayPrecision() const = 0;
    virtual bool HeadOptionOn() const = 0;
    virtual void RemoveLastHit() = 0;
    virtual void EndFeature() = 0;
    virtual void RecordPoint() = 0;
    // One laser scan line; false (after its message) when scan lines cannot be taken.
    virtual bool LaserScanLine() = 0;
    virtual bool LaserScanAvailable() const = 0;
    // The sphere pattern from the start hit: the hit list emptied, the required hits of the pattern.
    virtual int PrepareSphereMoves(double radius, const double* axis, const double* start, int hitsPerRing) = 0;
    // False when the pattern was refused (its message shown) and no move was sent.
    virtual bool ExecuteSphereMoves() = 0;
    // The main window's stop command.
    virtual void StopAutoRun() = 0;
    // No touch comes while the motors are off or the machine is not homed.
    virtual bool MotorsOn() const = 0;
    virtual bool MachineHomed() const = 0;
    virtual void ChangeStylus(int id) = 0;
};

class StylusCapturePts : public CPropertyPage {
    DECLARE_DYNAMIC(StylusCapturePts)
public:
    enum {
        IDD = 485,
        IDC_NOTE = 5147,
        IDC_SPHERE_SIZE = 5442,
        IDC_SPHERE_IMAGE = 5646,
        IDC_CAPTURE_SCAN = 1000,
        IDC_AUTO_CALIBRATE = 1001,
        ID_SET_DEFAULT_POINTS = 40229,
    };
    // Pages of the wizard the page routes to.
    enum { kStylusManagerPage = 403, kHeadPage = 411, kRackBayPage = 419, kLaserPage = 828, kReQualifyPage = 4050 };
    enum { kHotKeyRemoveHit = 43690, kHotKeyEndFeature, kHotKeyLaserLine, kHotKeyRecordPoint };

    explicit StylusCapturePts(CStylusCaptureHost& host);
    ~StylusCapturePts() override;

    // The open page, or null.
    static StylusCapturePts* Open();

    void SetRemainingHits(int count);
    int GetRemainingHits() const { return m_nRemaining; }
    bool IsLaser() const { return m_bLaser; }
    // The result of a qualification into the pending stylus, which becomes current; the database is saved.
    void StoreQualifiedTip(const double* centre, double diameter);
    // The start hit of the automatic calibration (machine coordinates, no tip offset) and its approach.
    void StartAutoCalibration(double x, double y, double z, double i, double j, double k);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardBack() override;
    void OnCancel() override;

    void OnSphereImage();
    void OnCaptureScan();
    void OnAutoCalibrate();
    void OnSetDefaultPoints();
    void OnPaint() override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;

    CString m_strNote;
    CString m_strSphere;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnHotKey(int id);
    void RegisterHotKeys();
    void ReleaseHotKeys();
    // The wizard's first page, or a seam answer when the sheet lacks it.
    void ShowStylusManager();
    void ShowCount(int count);

    CStylusCaptureHost& m_host;
    int m_nRemaining = 0;
    bool m_bLaser = false;
    bool m_bHotKeys = false;
};

// The entry edition's qualification in place of the wizard: one stylus, number 1, qualified on a sphere
// whose size the operator may type; its result empties the database first.
class StylusCapturePtsPim : public CDialog {
    DECLARE_DYNAMIC(StylusCapturePtsPim)
public:
    enum {
        IDD = 4053,
        IDC_NOTE = StylusCapturePts::IDC_NOTE,
        IDC_SPHERE_SIZE = StylusCapturePts::IDC_SPHERE_SIZE,
        ID_SET_REFERENCE_SPHERE = 210,
        ID_SET_DEFAULT_POINTS = StylusCapturePts::ID_SET_DEFAULT_POINTS,
    };

    StylusCapturePtsPim(CStylusCaptureHost& host, CWnd* pParent = nullptr);
    ~StylusCapturePtsPim() override;

    // The open dialog, or null.
    static StylusCapturePtsPim* Open();

    void SetRemainingHits(int count);
    int GetRemainingHits() const { return m_nRemaining; }
    void StoreQualifiedTip(const double* centre, double diameter);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Both store nothing of a qualification; OK keeps a typed sphere size.
    void OnOK() override;
    void OnCancel() override;
    void OnSphereImage();
    void OnSetReferenceSphere();
    void OnSetDefaultPoints();
    void OnPaint() override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;

    CString m_strNote;
    CString m_strSphere;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void Leave();

    CStylusCaptureHost& m_host;
    int m_nRemaining = 0;
};
