// "Non-Linear Graph Results": the error of one machine axis against its nominal distance from the linear
// error table, plotted by the chart control and printed as calibration reports, one axis or three a page.
#pragma once
#include "framework/core/datetime.h"
#include "framework/gui/datetimectrl.h"
#include "framework/gui/menu.h"
#include "framework/gui/dialog.h"
#include "ornvik/machine/hosts/chart.h"

class CDC;

class CGraphResultsDlg : public CDialog {
    DECLARE_DYNAMIC(CGraphResultsDlg)
public:
    enum {
        IDD = 3576,
        IDR_MENU = 3579,
        IDC_CHART = 5706,
        IDC_X_AXIS = 5874,
        IDC_Y_AXIS = 5875,
        IDC_Z_AXIS = 5876,
        IDC_PRINT = 5877,
        IDC_MODEL = 5878,
        IDC_SERIAL = 5879,
        IDC_TITLE = 5882,
        IDC_LASER = 5883,
        IDC_DATE = 5885,
        IDC_TECHNICIAN = 5887,
        IDC_NOTES = 5888,
        ID_FILE_OPEN = 2688,
        ID_PRINT = 40316,
        ID_BATCH_PRINT = 704,
        ID_PRINT_THREE_UP = 2685,
        ID_PRECISION_1 = 40321,
        ID_PRECISION_6 = 40326,
        ID_VERT_GRID = 40317,
        ID_GRAPH_BARS = 40318,
        ID_MAX_DEVIATION = 40319,
        ID_HEAVY_LINES = 40329,
        ID_DISTANCE_RANGE = 40330,
        ID_ERROR_RANGE = 2686,
        ID_ERROR_PRESET = 2702,
    };

    explicit CGraphResultsDlg(CWnd* parent = nullptr);

    // The shown axis's points from the file, its limit lines and its ranges; reset-X first clears the
    // distance limits the chart keeps.
    void LoadAxis(BOOL resetX);
    void OnSelectAxis(UINT nID);
    void OnFileOpen();
    void OnPrint() { PrintAxis(TRUE); }
    // One page for the shown axis, on the chosen printer or (without the dialog) the default one.
    void PrintAxis(BOOL withDialog);
    void OnBatchPrint();
    void OnPrintThreeUp();
    void OnSetPrecision(UINT nID);
    void OnVertGrid();
    void OnGraphBars();
    void OnMaxDeviation();
    void OnHeavyLines();
    void OnSetDistanceRange();
    void OnSetErrorRange();
    void OnErrorPreset();

    CChart& GetChart() { return m_chart; }
    int ShownAxis() const { return m_nAxis < 0 ? 0 : m_nAxis; }
    double GetRange() const { return m_dRange; }
    double GetMinError() const { return m_dMinError; }
    double GetMaxError() const { return m_dMaxError; }
    short GetPrecision() const { return m_nPrecision; }

    // The axis (0 X, 1 Y, 2 Z; -1 counts as X) the dialog opens with.
    int m_nAxis = -1;
    CString m_strModel;
    CString m_strSerial;
    CString m_strTitle;
    CString m_strLaser;
    COleDateTime m_date = COleDateTime::GetCurrentTime();
    CDateTimeCtrl m_dateCtrl;  // field 5885, which m_date follows
    CString m_strTechnician;
    double m_dDistanceLow[3] = {0.0, 0.0, 0.0};
    double m_dDistanceHigh[3] = {0.0, 0.0, 0.0};
    double m_dErrorLow[3] = {0.0, 0.0, 0.0};
    double m_dErrorHigh[3] = {0.0, 0.0, 0.0};
    // A bare name is the table in the system folder.
    CString m_strFile = "Lerror.DAT";
    CString m_strNotes;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The default printer, without asking; FALSE when there is none.
    virtual BOOL OpenDefaultPrinter(CDC& dc);
    void OnTextChange(UINT nID);
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdatePrecision(CCmdUI* pCmdUI);
    void OnUpdateToggle(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CString FilePath() const;
    CString AtcValue(const char* what) const;
    // The print dialog's printer; FALSE when cancelled or there is none.
    BOOL AskPrinter(CDC& dc);
    // One page of the document in 0.01-inch units; a failing start of the document or page ends the print.
    void PrintPage(CDC& dc, const CString& docName, void (CGraphResultsDlg::*draw)(CDC&));
    void DrawAxisPage(CDC& dc);
    void DrawThreeUpPage(CDC& dc);
    // Both ask for a high and then a low value; FALSE when either question was cancelled.
    BOOL AskRange(const char* highPrompt, const char* lowPrompt, double& high, double& low);

    CChart m_chart;
    CMenu m_menu;
    double m_dRange = 0.0;
    BOOL m_bHeavyLines = FALSE;
    static constexpr int kMargin = 50;  // half an inch in 0.01-inch units
    short m_nPrecision = 5;
    double m_dMinError = 0.0;
    double m_dMaxError = 0.0;
    BOOL m_bShowMaxDeviation = TRUE;
    BOOL m_bShowGraphBars = TRUE;
    BOOL m_bShowVertGrid = TRUE;
};
