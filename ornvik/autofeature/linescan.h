// The polyline line scan: a row of evenly spaced hits between two end points, typed or taught by
// measuring a line.
#pragma once
#include "polylinescan.h"

class CLineScan : public CPolylineScan {
    DECLARE_DYNAMIC(CLineScan)
public:
    enum : int {
        IDD = 4062,
        IDC_EXECUTE = 2040,
        IDC_END1_X = 1001,
        IDC_END1_Y = 1002,
        IDC_END1_Z = 381,
        IDC_END2_X = 570,
        IDC_END2_Y = 1005,
        IDC_END2_Z = 382,
    };
    // The menu entry "Polyline Line Scan" that opens the dialog; the teach's measure command; the scan's code.
    static constexpr UINT kCommand = 4062, kTeachCommand = 574, kScanCode = 571;
    static constexpr UINT kIdsTeachNote = 572, kIdsScanPrompt = 521;

    CLineScan(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    // The main window's two line end points (machine coordinates), which a current hit list scans instead.
    void SetLineEnds(std::function<void(double* first, double* second)> lineEnds) { m_lineEnds = std::move(lineEnds); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTeach();
    void OnExecute();
    void OnEndPointChanged();
    // The line measured under the teach command, its ends in machine coordinates.
    void OnTaughtLine(const double* first, const double* second);

    double m_dSecondEnd[3] = {0.0, 0.0, 0.0};
    double m_dFirstEnd[3] = {0.0, 0.0, 0.0};
    CString m_strEnd[6];  // end point 1 X, Y, Z, end point 2 X, Y, Z; current system, display units

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

    CString DirectionNote(UINT directionId) const override;
    void ShowTaught() override;
    int ExecuteButton() const override { return IDC_EXECUTE; }

private:
    std::function<void(double* first, double* second)> m_lineEnds;
};
