// The radial contour scan (dialog 2402, command 59215): a vertical touch scan over the area inside a
// circle taught by probing round it, with exclusion zones and a Z clipping plane.
#pragma once
#include "scandialog.h"

class CRadialContourScan : public CScanDialog {
public:
    enum : UINT {
        IDD = 2402,
        IDC_TEACH = 1001,
        IDC_BUILD_PATH = 1002,
        IDC_EXECUTE = 1000,
        IDC_TEACH_CIRCLE_ZONE = 5781,
        IDC_TEACH_QUAD_ZONE = 5783,
        IDC_REMOVE = 5782,
        IDC_CLIPPING_PLANE = 5788,
        IDC_PAUSE = 1003,
        IDC_RESTART = 1004,
        IDC_COMPLETE = 1005,
        IDC_RADIUS = 5025,
        IDC_GRID = 5784,
    };

    CRadialContourScan(CScanHost& host, CWnd* parent = nullptr);

    // F5: ends the capture of the boundary circle or of an exclusion zone.
    int StartScan();
    void ShowValues();
    void ResetPath();
    // The circle the measuring routine fitted to the hits of the boundary teach (radius and centre as
    // CScanSubClass::SetBoundaryCircle takes them), or of an exclusion circle's: taught as F5 teaches.
    void TakeMeasuredCircle(bool exclusion, double radius, const double* pcsCentre);
    void OnCaptureComplete() override { StartScan(); }

protected:
    BOOL OnInitDialog() override;
    void OnTeach();
    void OnBuildPath();
    void OnTeachCircleZone() { m_scan.TeachCircleZone(); }
    void OnTeachQuadZone() { m_scan.TeachQuadZone(); }
    void OnConstantZ() { ShowRunTools({IDC_PAUSE, IDC_RESTART, IDC_COMPLETE}); }
    void EndCapture();
    void BoundaryEstablished();

    DECLARE_MESSAGE_MAP()
};
