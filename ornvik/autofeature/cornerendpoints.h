// "Boundary Corner End Points": the four boundary corners of the automatic plane, or the four corners of
// a quad exclusion zone, typed, recalled from the last ones or captured by four probe hits.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/program/hitcapturehost.h"
#include "ornvik/ui/cdialogdefault.h"

class CCornerEndPoints : public CDialogDefault {
    DECLARE_DYNAMIC(CCornerEndPoints)
public:
    enum {
        IDD = 3633,
        IDC_SURFACE_POINTS = 5048,
        IDC_RECALL = 1000, IDC_CAPTURE = 1001, IDC_ABORT = 1002, IDC_CLEAR_ALL = 1003,
    };
    // X, Y, Z of points 1 to 4, then of the centre.
    static constexpr int kFields[5][3] = {
        {5022, 5023, 5024}, {5025, 2040, 2041}, {2042, 2043, 2051}, {2048, 2049, 2050}, {2052, 2053, 2054}};
    enum { kCaptureTimer = CHitCaptureTimer::kTimerId, kCaptureCommand = 116, kCapturePrompt = 116 };

    CCornerEndPoints(CHitCaptureHost& host, CWnd* pParent = nullptr);

    void SetUnitFactor(double factor) { m_dUnitFactor = factor; }
    void SetPcsSlot(int slot) { m_nSlot = slot; }
    void SetZoneMode() { m_bZoneMode = true; }
    void SetPointText(const double* point, int index);
    // Empty text reads as 0; false when a text is no number (out then holds 0 for it).
    bool GetPoint(double* out, int index) const;
    bool IsCapturing() const { return m_capture.IsCapturing(); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnRecallLast();
    void OnCapture();
    void OnAbort();
    void OnClearAll();
    void UpdateCentre();

    bool m_bSurfacePoints = false;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    // The profile key of coordinate i of point k in the current mode.
    CString Key(int k, int i) const;
    // The texts back from the controls.
    void ReadFields();
    void ShowFields();

    CHitCaptureTimer m_capture;
    CString m_strText[5][3];
    int m_nSlot = 0;
    bool m_bZoneMode = false;
};
