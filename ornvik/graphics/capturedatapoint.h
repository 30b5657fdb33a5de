// "Drive To - Capture Data Point": one probe hit along a line the operator defines (a target, an axis
// of the current PCS, a vector, or a radial direction in a base plane), taken under DCC from an
// approach point for at most the maximum search distance.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

// What the dialog asks of the main window.
class CPcsTable;

class CCaptureHost {
public:
    virtual ~CCaptureHost() = default;
    // The machine position of the last position report, inches.
    virtual void GetMachinePosition(double out[3]) const = 0;
    virtual double GetStylusRadius() const = 0;
    virtual double GetStandOff() const = 0;
    // Hands the approach point on as an intermediate point; then, when the machine is ready for DCC, moves
    // to it, probes towards the search end and comes back. False when the machine was not ready.
    virtual bool ProbeAlong(const double approach[3], const double searchEnd[3]) = 0;
};

class CCaptureDataPoint : public CDialogDefault {
    DECLARE_DYNAMIC(CCaptureDataPoint)
public:
    enum {
        IDD = 3519,
        IDC_METHOD_XYZ = 5021,
        IDC_METHOD_AXIS = 5035,
        IDC_METHOD_VECTOR = 5036,
        IDC_METHOD_IR = 5037,
        IDC_METHOD_OR = 5352,
        IDC_PLANE_XY = 5354,
        IDC_PLANE_YZ = 5355,
        IDC_PLANE_ZX = 5038,
        IDC_PLANE_3D = 5039,
        IDC_PLANE_GROUP = 5101,
        IDC_PLUS_X = 1005,
        IDC_MINUS_X = 1003,
        IDC_PLUS_Y = 5783,
        IDC_MINUS_Y = 1000,
        IDC_PLUS_Z = 5782,
        IDC_MINUS_Z = 1001,
        IDC_DIRECTION_3D = 1004,
        IDC_INLINE = 5048,
        IDC_TARGET_POS = 5049,
        IDC_SEARCH_HELP = 1002,
        IDC_INPUT1 = 2039,
        IDC_INPUT2 = 2040,
        IDC_INPUT3 = 2041,
        IDC_MAX_SEARCH = 2042,
        IDC_CURRENT_X = 5137,
        IDC_CURRENT_Y = 5138,
        IDC_CURRENT_Z = 5139,
        IDC_LABEL1 = 5096,
        IDC_LABEL2 = 5097,
        IDC_LABEL3 = 5098,
        IDC_DIRECTION_LABEL = 5099,
        IDC_DIRECTION_STATUS = 5100,
    };
    enum Method { kXyzTarget = 0, kPcsAxis = 1, kIjkVector = 2, kInnerRadial = 3, kOuterRadial = 4 };
    enum BasePlane { kNoPlane = -1, kPlaneXY = 0, kPlaneYZ = 1, kPlaneZX = 2, kPlane3D = 3 };
    // The probe direction: one of these bits, or none.
    enum : unsigned { kPlusX = 256, kMinusX = 512, kPlusY = 1024, kMinusY = 2048, kPlusZ = 4096, kMinusZ = 8192 };
    enum : UINT { TIMER_POSITION = 1 };

    CCaptureDataPoint(CCaptureHost& host, const CPcsTable& pcs, CWnd* parent);

    // The approach point and search end of the method from what the fields hold (machine coordinates,
    // inches); false, with the reason shown, when they cannot be had.
    bool ComputeProbeLine();
    // The line of the method, then the probe; the settings are kept and the dialog closes when it was taken.
    void OnCapture();
    const double* GetApproach() const { return m_dApproach; }
    const double* GetSearchEnd() const { return m_dSearchEnd; }
    unsigned GetProbeDirection() const { return m_nProbeDirection; }
    int GetMethod() const { return m_nMethod; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { OnCapture(); }
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

    void OnMethod();
    void OnDirection(UINT nID);
    void OnCheck();
    void OnSearchHelp();

private:
    void ReadSettings();
    void WriteSettings() const;
    void ReadControls();
    void UpdateControls();
    void ShowInputs();
    void ShowDirectionStatus();
    void ShowCurrentPosition();

    CCaptureHost& m_host;
    const CPcsTable& m_pcs;
    int m_nMethod = kXyzTarget;
    int m_nBasePlane = kNoPlane;
    bool m_bInline = false;
    bool m_bTargetPos = false;
    double m_dMaxSearch = 2.0;  // inches
    unsigned m_nProbeDirection = 0;
    CString m_input[3];
    double m_dApproach[3] = {0.0, 0.0, 0.0};
    double m_dSearchEnd[3] = {0.0, 0.0, 0.0};
    bool m_bReady = false;
};
