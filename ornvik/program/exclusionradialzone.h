// "Ornvik Exclusion Zone - Radial Defintions": a circular zone that generated probe points avoid, typed
// as radius and centre or probed by four or more points around its edge.
#pragma once
#include "framework/core/cstring.h"
#include "hitcapturehost.h"
#include "ornvik/ui/cdialogdefault.h"

class CDataArray;

class CExclusionRadialZone : public CDialogDefault {
    DECLARE_DYNAMIC(CExclusionRadialZone)
public:
    enum {
        IDD = 3636,
        IDC_RADIUS = 5022, IDC_X = 5023, IDC_Y = 5024, IDC_Z = 5025,
        IDC_EXTERNAL = 5048, IDC_MULTIPLE = 5049,
        IDC_NONE = 5021, IDC_ADD = 5035, IDC_SUBTRACT = 5036,
        IDC_ADDITIONAL = 2040,
        IDC_CAPTURE = 1000, IDC_ABORT = 1001, IDC_CLEAR = 1002,
    };
    enum { kCaptureTimer = CHitCaptureTimer::kTimerId, kCaptureCommand = 2823, kCapturePrompt = 2823 };
    enum Compensation { kNoCompensation = 0, kAddProbe = 1, kSubtractProbe = 2, kNotChosen = -1 };

    CExclusionRadialZone(CHitCaptureHost& host, CWnd* pParent = nullptr);

    void SetUnitFactor(double factor) { m_dUnitFactor = factor; }
    // The zone is given in slot; the hits are fitted in the current system.
    void SetPcsSlots(int slot, int current) {
        m_nSlot = slot;
        m_nCurrentSlot = current;
    }
    void SetProbeRadius(double radius) { m_dProbeRadius = radius; }
    void SetNormalAxis(int axis) { m_nNormalAxis = axis; }
    bool IsCapturing() const { return m_capture.IsCapturing(); }

    // Shows the dialog until it is cancelled or closed without "Multiple Capture", adding each zone it
    // gives to zones as a radial zone in display units; the number added.
    static int AddZones(CExclusionRadialZone& dlg, CDataArray& zones);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCapture();
    void OnAbort();
    void OnClearEntries();

    // Inches after OK.
    double m_dRadius = 0.0;
    double m_dCentre[3] = {0.0, 0.0, 0.0};
    double m_dAdditional = 0.0;
    int m_nCompensation = kNotChosen;
    bool m_bExternal = false;
    bool m_bMultiple = false;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    void ShowValues();
    void ReadChoices();
    void ComputeZone(const std::vector<double>& hits);

    CHitCaptureTimer m_capture;
    double m_dProbeRadius = 0.0;
    int m_nSlot = 0;
    int m_nCurrentSlot = 0;
    int m_nNormalAxis = 2;
    CString m_strRadius, m_strX, m_strY, m_strZ, m_strAdditional;
};
