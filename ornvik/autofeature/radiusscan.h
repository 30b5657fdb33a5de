// The polyline radius scan: a row of hits at even angular steps along an arc that the operator teaches
// with three hits, in a scan frame (coordinate-system slot 404) that follows the arc's plane.
#pragma once
#include "polylinescan.h"

class view_tp;

class CRadiusScan : public CPolylineScan {
    DECLARE_DYNAMIC(CRadiusScan)
public:
    enum : int {
        IDD = 4063,
        IDC_EXECUTE = 28,
        IDC_CW = 5083,
        IDC_CCW = 5084,
        IDC_START = 5240,
        IDC_STOP = 5241,
        IDC_RADIUS = 5307,
    };
    static constexpr UINT kCommand = 578, kScanCode = 585;
    static constexpr UINT kIdsTeachNote = 579, kIdsAnglesTooClose = 2123;

    CRadiusScan(CAutoFeatureHost& host, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTeach();
    void OnExecute();

    // The scan frame from the taught plane normal and point: slot 404 only, the program's current, latest
    // and highest slots stay as they are.
    void BuildPath();
    // The teach's circle, fitted in the scan frame whose origin is now its centre (machine coordinates).
    void OnTaughtCircle(double radius, const double* centre, const double* first, const double* last);

    // The axes of the arc's points in the scan frame for a probing direction character: cosine, sine and
    // level axis, and the projection code; false for a character that names no axis (level 0 then).
    static bool ArcAxes(char direction, int& cosine, int& sine, int& level, char& projection);

    double m_dRadius = 0.0;
    double m_dArcCentre[3] = {0.0, 0.0, 0.0};
    double m_dPlanePoint[3] = {0.0, 0.0, 0.0};
    double m_dPlaneNormal[3] = {0.0, 0.0, 1.0};
    double m_dProbingVector[3] = {0.0, 0.0, 0.0};
    double m_dStopAngle = 0.0, m_dStartAngle = 0.0;
    double m_dLastTaught[3] = {0.0, 0.0, 0.0}, m_dFirstTaught[3] = {0.0, 0.0, 0.0};
    CString m_strRadius;
    CString m_strStart;
    CString m_strStop;
    int m_nRotation = 0;  // 0 CW, 1 CCW

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

    CString DirectionNote(UINT directionId) const override;
    void ShowTaught() override;
    void LoadOwnSettings() override;
    void SaveOwnSettings() override;
    int ExecuteButton() const override { return IDC_EXECUTE; }
};
