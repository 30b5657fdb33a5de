// "Setup 2D Scan": the two-dimensional scan of an SP600 analogue scanning probe, which the motion
// controller runs itself. The dialog sends the scan's parameters to the table control as integer codes.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/dialog.h"

class CScanDialogHost;

class CSp600Scan : public CDialog {
    DECLARE_DYNAMIC(CSp600Scan)
public:
    enum {
        IDD = 901,
        IDC_PITCH = 5021,  // the first of the radio group: factor 1, 2, 4
        IDC_PROBE_DIA = 5022,
        IDC_SPEED = 5023,
        IDC_STEP = 5024,
        IDC_COUNT = 5025,
        IDC_APPROACH_TEXT = 5147,
        IDC_APPROACH_PX = 1002,
        IDC_APPROACH_PY = 1005,
        IDC_APPROACH_MX = 1003,
        IDC_APPROACH_MY = 1000,
    };
    // The table control that runs the scan, and the codes' ranges: a value reaching the next range would
    // be taken for another parameter.
    static constexpr int kSp600Interface = 35;
    static constexpr long kMaxStepMm = 99, kMaxCount = 599;
    static constexpr const char* kNotSp600 =
        "The 2D scan needs the SP600 scanning controller (table control interface type 35).\nNothing was sent.";

    CSp600Scan(CScanDialogHost& host, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // 0 +X, 1 +Y, 2 -X, 3 -Y, shown at once.
    void OnApproach(int approach);
    void OnApproachPlusX() { OnApproach(0); }
    void OnApproachPlusY() { OnApproach(1); }
    void OnApproachMinusX() { OnApproach(2); }
    void OnApproachMinusY() { OnApproach(3); }

    int m_nStepCount = 1;
    double m_dStepValue = 0.04;  // display units
    double m_dScanSpeed = 1.0;   // display units
    bool m_bNoCommand = false;
    int m_nApproach = 1;  // 0 +X, 1 +Y, 2 -X, 3 -Y
    int m_nPitch = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowApproach();
    // The field's leading number in millimetres; false after a message when it holds none or is negative.
    bool ReadMillimetres(int id, double& mm);

    CScanDialogHost& m_host;
};
