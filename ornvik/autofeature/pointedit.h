// "Auto-Point Parameters": a nominal point with its approach vector and probing direction, or a grid of
// such points stepped in rows and columns. OK records one point step per grid point; Execute measures the
// point, or the grid one point after the other, at once under DCC.
#pragma once
#include <functional>
#include "autofeaturesubclass.h"

class CPointEdit : public CAutoFeatureSubClass {
    DECLARE_DYNAMIC(CPointEdit)
public:
    enum {
        IDD = 3605,
        IDC_X = 5234, IDC_Y = 5235, IDC_Z = 5236, IDC_I = 249, IDC_J = 250, IDC_K = 251,
        IDC_MINUS_X = 5038, IDC_MINUS_Y = 5039, IDC_MINUS_Z = 5040, IDC_PLUS_X = 5035, IDC_PLUS_Y = 5036,
        IDC_PLUS_Z = 5037, IDC_XY = 5041, IDC_YZ = 5042, IDC_ZX = 5043, IDC_XYZ = 5044, IDC_VECTOR = 5045,
        IDC_ROWS = 5022, IDC_ROW_SPACING = 5023, IDC_COLUMNS = 5024, IDC_COLUMN_SPACING = 5025,
        IDC_USE_GRID = 5049, IDC_APPLY_TOL = 5048,
        IDC_PROBE_DEV = 2040, IDC_PLUS_DEV = 2041, IDC_MINUS_DEV = 2042,
        IDC_PROBE_DEV_LABEL = 5099, IDC_PLUS_DEV_LABEL = 5100, IDC_MINUS_DEV_LABEL = 5101,
        IDC_EXECUTING_LABEL = 5102, IDC_STATUS = 5103,
        IDC_CREATE_PATH = 1002, IDC_EXECUTE = 1001, IDC_ABORT = 1004, IDC_AUTO_IJK = 1000, IDC_OFFLINE_IP = 1003,
        IDC_CLEARANCE_CS = 5783,
        kTimerPoll = 1, kPollMs = 500,
    };
    static constexpr UINT kCommand = 2793;
    enum Direction { MinusX, MinusY, MinusZ, PlusX, PlusY, PlusZ, PlaneXY, PlaneYZ, PlaneZX, AnyXYZ, VectorPoint };
    static constexpr int kDirectionRadios[11] = {IDC_MINUS_X, IDC_MINUS_Y, IDC_MINUS_Z, IDC_PLUS_X, IDC_PLUS_Y, IDC_PLUS_Z,
                                                 IDC_XY,      IDC_YZ,      IDC_ZX,      IDC_XYZ,    IDC_VECTOR};

    struct Links {
        std::function<void(ent_tp*)> outputFeature;
        std::function<void()> refreshResults;
        std::function<void()> saveRecovery;
    };

    CPointEdit(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CPointEdit() override;
    void SetLinks(Links links) { m_links = std::move(links); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnExecute();
    void OnCreatePath();
    void OnAutoIjk();
    void OnAbort();
    void OnOfflineIp();
    void OnDirection();

    // Reads the point and its approach; false for an approach that gives no direction.
    bool ReadPoint();
    // The grid point at the current row and column: its position into the fields, its path, and its step
    // when asked for; 1 when a step was made, 0 when none was, -1 when the point or its path failed.
    int MakeGridPoint(bool record);
    // The next row, or the first row of the next column; false after the last point, which closes the dialog.
    bool Advance();
    void ApplyTolerances(ent_tp* point) const;

    const double* Point() const { return m_dPoint; }
    const double* Approach() const { return m_dIjk; }
    int Executed() const { return m_nExecuted; }
    bool IsGridRunning() const { return m_nExecuted > 0; }

    int m_nDirectionIndex = 0;
    int m_nRows = 1, m_nColumns = 1;
    double m_dRowSpacing = 0.0, m_dColumnSpacing = 0.0;
    int m_bUseGrid = 0;
    int m_bApplyTolerance = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    void LoadSaveSettings(bool save);
    void ShowTexts();
    void ReadGrid();
    void ShowGridStatus();
    // The direction's code, command and prompt for a measurement now.
    void PrepareMeasurement();
    void ExecuteGridPoint();
    void FinishPoint();

    Links m_links;
    CString m_strPoint[3], m_strIjk[3], m_strRows, m_strColumns, m_strRowSpacing, m_strColumnSpacing;
    CString m_strDeviation[3];
    double m_dPoint[3] = {0.0, 0.0, 0.0};
    double m_dIjk[3] = {0.0, 0.0, 1.0};
    double m_dApproachPoint[3] = {0.0, 0.0, 0.0};
    double m_dBase[3] = {0.0, 0.0, 0.0};
    double m_dDeviation[3] = {0.0002, 0.001, -0.001};  // probe, high, low
    int m_nRow = 0, m_nColumn = 0, m_nExecuted = 0;
    bool m_bAbort = false;
};
