// The 4-point boundary scan (dialog 2403, command 566) over the area inside four probed corners, and the
// 2-point linear scan (dialog 2404, command 576) along the line between two probed end points.
#pragma once
#include "scandialog.h"

class C4PtScan : public CScanDialog {
public:
    enum : UINT {
        IDD = 2403,
        IDC_TEACH = 1000,
        IDC_BUILD_PATH = 1001,
        IDC_EXECUTE = 1002,
        IDC_TEACH_CIRCLE_ZONE = 1003,
        IDC_TEACH_QUAD_ZONE = 5788,
        IDC_CLIPPING_PLANE = 5783,
        IDC_REMOVE = 1004,
        IDC_PAUSE = 1005,
        IDC_RESTART = 5781,
        IDC_COMPLETE = 5782,
        IDC_GRID = 2040,
    };

    C4PtScan(CScanHost& host, CWnd* parent = nullptr);

    // The hits asked for are in, or F5: the boundary's corners, else the exclusion zone being taught.
    void OnCaptureComplete() override;

protected:
    BOOL OnInitDialog() override;
    void OnTeach();
    void OnBuildPath();
    void OnTeachCircleZone() { m_scan.TeachCircleZone(); }
    void OnTeachFourPointZone() { m_scan.TeachQuadZone(); }
    void OnConstantZ() { ShowRunTools({IDC_PAUSE, IDC_COMPLETE, IDC_RESTART}); }

    DECLARE_MESSAGE_MAP()
};

class C2PtScan : public CScanDialog {
public:
    enum : UINT {
        IDD = 2404,
        IDC_DIRECTION = 5701,
        IDC_TEACH = 1001,
        IDC_BUILD_PATH = 1002,
        IDC_EXECUTE = 1000,
        IDC_TEACH_ZONE = 5781,
        IDC_REMOVE = 5782,
        IDC_PAUSE = 1003,
        IDC_RESTART = 1004,
        IDC_COMPLETE = 1005,
        IDC_END_POINT_1 = 5354,
        IDC_END_POINT_2 = 5355,
        IDC_GRID = 2040,
    };

    C2PtScan(CScanHost& host, CWnd* parent = nullptr);

    void OnCaptureComplete() override;
    void OnRunStep() override { m_scan.RunScanMoves(); }
    // The direction string id of the combo's choice, 1257 "n/a" without one.
    int Direction() const;

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void OnTeach();
    void OnBuildPath();
    void ShowEndPoint();

    int m_shownEndPoint = 0;

    DECLARE_MESSAGE_MAP()
};
