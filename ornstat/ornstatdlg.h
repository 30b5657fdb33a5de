// OrnStat's one window: it opens a statistics database, shows a filtered working copy of it as a tree,
// and draws the chosen characteristic's chart through the hosted chart control.
#pragma once
#include <functional>
#include <istream>
#include <memory>
#include "framework/core/datetime.h"
#include "framework/gui/dialog.h"
#include "framework/gui/menu.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/treectrl.h"
#include "ornstat/model/ornstatdata.h"
#include "ornstat/stats/chartstatistics.h"
#include "ornvik/machine/hosts/chart.h"

class CProcessProgress;
struct PageGeometry;
struct PageRect;
struct CurrentChartLayout;

// The framework's status bar inside a dialog: at idle it updates its panes against its parent.
class CDlgStatusBar : public CStatusBar {
protected:
    void OnIdleUpdate() override;
};

class COrnStatDlg : public CDialog {
public:
    static constexpr UINT IDD = 102;
    static constexpr UINT kMenuId = 130;
    static constexpr UINT kShowHelpMessage = 1000;
    static constexpr DWORD kHeaderItemBase = 100000000;
    static constexpr int kRecentFiles = 5;
    // Open in the append mode: the file's headers join the open database.
    static constexpr UINT kAppendCommand = 32815;

    explicit COrnStatDlg(CWnd* pParent = nullptr);
    ~COrnStatDlg() override;

    // The database to open at start; set before the window is created.
    CString m_commandLinePath;

    // Window
    BOOL OnInitDialog() override;
    UINT ShowMessage(UINT stringId);
    void UpdateClock();
    void CloseProgram();
    LRESULT OnShowHelp(WPARAM topic, LPARAM);
    void SetTitle();

    // Working copy and tree
    void BuildWorkingCopy(bool all);
    void ResetWorkingCopy();
    void RebuildTree();
    void FillFixtureLists();
    // An item made with childrenLater gets its children when the tree first needs them.
    HTREEITEM AddHeaderItem(const char* name, DWORD itemNumber, bool childrenLater = false);
    HTREEITEM AddTreeItem(HTREEITEM parent, const char* text, DWORD itemNumber, bool bold, bool childrenLater = false);
    HTREEITEM GetSelectedHeaderItem() const;
    void RememberHeaderName();
    void RememberSelection();
    void EnableFixtureControls();
    void FinishDateEntry();

    // Files
    BOOL OpenDatabase(UINT commandId);
    void OpenCommandLineFile();
    // False when the user cancelled or the file could not be written.
    bool SaveDatabaseAs();

    // Editing
    void RefreshAfterEdit(bool remember);
    // True when the edit tools are unlocked, asking the password while they are not.
    bool UnlockEditTools();
    HTREEITEM AddRecordItems(HTREEITEM headerItem, const COrnStatData& record);

    // Import and export
    // The number of values read, or -1 when no header has the name.
    int ImportAsciiFile(std::istream& in, const CString& headerName, HTREEITEM headerItem);
    void ExportAscii();

    // Charts
    BOOL ShowChart(UINT id);
    void ResetChart();
    void ClearChartPanel();

    // Printing, on the default printer without a dialog
    void PrintCurrentChart();
    // The X-bar and the range chart on one page; the range chart stays displayed.
    void PrintXBarAndRange();
    // The string of a chart's name; 0 for no chart.
    static UINT ChartNameId(UINT chart);
    // Draws the banner with its lower-left corner at (x, y) and returns 0; measuring, returns its width.
    int DrawLogoBanner(CDC* dc, int x, int y, double scale, bool measureOnly);

    // State the tests and the other commands read
    COrnStatDb* GetDatabase() const { return m_db.get(); }
    COrnStatDb* GetWorkingCopy() const { return m_work.get(); }
    UINT GetCurrentChart() const { return m_currentChart; }
    int GetCurrentSubgroupSize() const { return m_subgroupSize; }
    int GetSelectedPointIndex() const { return m_pointIndex; }
    CTreeCtrl& GetTree() { return m_tree; }
    CChart& GetChart() { return m_chart; }
    CDlgStatusBar& GetStatusBar() { return m_statusBar; }
    const CString& GetStatusText() const { return m_status; }
    const CString& GetPanelText(int index) const { return m_panel[index]; }
    const CString& GetTitleLine() const { return m_chartTitle; }
    int GetPrecision() const { return m_precision; }
    int GetSigmaLevel() const { return m_stats.sigmaLevel; }
    bool GetGraphBars() const { return m_graphBars; }
    bool IsDateEntryActive() const { return m_dateEntry; }
    bool IsDateRangeActive() const { return m_dateRange; }
    bool AreFixturesActive() const { return m_fixturesActive; }
    bool IsClosed() const { return m_closed; }
    // The progress window while the export writes a file or a batch run prints.
    CProcessProgress* GetProgress() const { return m_progress; }
    // Left, top, right and bottom, in thousandths of an inch.
    const CRect& GetPageMargins() const { return m_pageMargins; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnIdleUpdate() override;

    // Menus inside a dialog
    LRESULT OnInitMenuPopup(WPARAM popup, LPARAM index);
    LRESULT OnMenuSelect(WPARAM item, LPARAM menu);

    void OnAbout();
    void OnStatusBarToggle();
    void OnUpdateStatusBar(CCmdUI* pCmdUI);
    void OnPageSetup();
    void OnUpdatePrintCurrentChart(CCmdUI* pCmdUI);
    void OnHelpButton();

    void OnSelchangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemExpandingTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnReturnSelectedID(short index);
    void OnUpdateButton();
    void OnExpandAll();
    void OnAndComparison();
    void OnFixtureChanged(UINT id);
    void OnActivateFixtures();
    void OnUpdateActivateFixtures(CCmdUI* pCmdUI);

    void OnFileNew();
    void OnFileOpen(UINT id);
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileOpen(CCmdUI* pCmdUI);
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateNeedsDatabase(CCmdUI* pCmdUI);
    void OnUpdateRecentFile(CCmdUI* pCmdUI);
    void OnUpdateNever(CCmdUI* pCmdUI);
    void OnAppend();
    void OnAutoUpdateSetup();
    void OnAutoUpdateExecute();

    void OnPrecision(UINT id);
    void OnUpdatePrecision(CCmdUI* pCmdUI);
    void OnControlLevels();
    void OnUpdateControlLevels(CCmdUI* pCmdUI);
    void OnLimitTests();
    void OnUpdateLimitTests(CCmdUI* pCmdUI);
    void OnHeavyLines();
    void OnUpdateHeavyLines(CCmdUI* pCmdUI);
    void OnGraphBars();
    void OnUpdateGraphBars(CCmdUI* pCmdUI);
    void OnFileLocations();
    void OnSetDateRange();

    void OnEnterNewHeader();
    void OnEditHeader();
    void OnEnterNewDataPoints();
    void OnEditDataPoint();
    void OnRemoveRecord();
    void OnRemoveAllMeasurements();
    void OnDeleteTools();
    void OnSort(UINT id);
    void OnSetMovingAverage();
    void OnHistogramCellCount();
    void OnManageCodes();
    void OnEditButton();
    void OnUpdateNeedsSelection(CCmdUI* pCmdUI);
    void OnUpdateNeedsPoint(CCmdUI* pCmdUI);

    void OnImportData();
    void OnSubgroupImport();
    void OnExportDatabase();
    void OnExportSelectedRecord();
    void OnConfigureExportFields();

    BOOL OnPrintChart(UINT id);
    void OnBatchPrintSetup();
    void OnUpdateBatchPrintSetup(CCmdUI* pCmdUI);
    void OnBatchPrint();
    void OnQuickPrint();

    BOOL OnChartCommand(UINT id);
    void OnUpdateChart(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void ReadOptions();
    void WriteOptions();
    void HideDateEntry();
    void DeleteDatabase();
    void EnsureDatabase();
    HTREEITEM SelectedOrParent() const;
    // The working copy without filters, the chart and the tree, after a change of the data or its order.
    void RebuildAll();
    // Replaces the database with a freshly loaded one; false (window unchanged) when the load failed.
    bool LoadInto(const CString& path);
    void AfterOpen();
    std::vector<CString> ReadRecentFiles() const;
    void AddRecentFile(const CString& path);
    bool AskSaveBeforeDiscard(UINT messageId);
    void RedrawAfterFilter();
    COrnStatObject* CurrentHeader() const;

    void DrawXBarChart(HTREEITEM item);
    void DrawRangeChart(HTREEITEM item);
    void DrawSigmaChart(HTREEITEM item);
    void DrawRawDataChart(HTREEITEM item);
    void DrawHistogramChart(HTREEITEM item);
    void DrawMovingChart(HTREEITEM item, bool average);
    void SendLevels(const ControlLines& lines);
    void LimitCheck(bool controlLimits);
    void SetDateRangeText(const COrnStatObject& header);
    // The nominal and tolerance lines, shown only where the limits leave a band.
    void SendToleranceLines(double nominal, double usl, double lsl);
    CString Value(double v) const;
    CString Value(const Figure& v) const;
    CString Pair(const Figure& a, const Figure& b) const;
    // A cell of the information panel: rows 1 to 5, columns 1 and 2.
    void Cell(int row, int column, UINT labelId, const CString& value);
    void Cell(int row, int column, const CString& label, const CString& value);
    // "Data Points Used", "Total Number of Subgroups" and "Subgroup Size" from the row down.
    void SubgroupCells(int firstRow, const SubgroupFigures& f);
    COrnStatObject* WorkingHeader(HTREEITEM item) const;
    // The working copy's header of a characteristic item's number.
    COrnStatObject* WorkingHeaderOf(DWORD itemNumber) const;
    void AddValueItems(HTREEITEM headerItem);
    void AddDetailItems(HTREEITEM value, HTREEITEM headerItem);

    struct PrintTools;
    // A print job of one page: the frame around draw, which gets the page's coordinates.
    void PrintPage(const CString& title, const std::function<void(CDC&, PrintTools&, const PageGeometry&)>& draw);
    void PrintChartInto(CDC& dc, const PageRect& rect);
    void PrintShadowedChart(CDC& dc, PrintTools& tools, const PageRect& rect);
    CString FixtureText() const;
    void PrintCellTable(CDC& dc, PrintTools& tools, const PageGeometry& g, const CurrentChartLayout& c);
    // The chart region's and statistics block's outlines, the block's middle line, the banner and the title.
    void DrawPageFrame(CDC& dc, PrintTools& tools, const PageGeometry& g, const CString& title, int logoY);
    static void Outline(CDC& dc, int left, int top, int right, int bottom);
    CString SelectedItemText() const;

    std::unique_ptr<COrnStatDb> m_db;
    std::unique_ptr<COrnStatDb> m_work;

    UINT m_currentChart = 0;
    int m_subgroupSize = 2;
    CChartStatistics m_stats;
    // The last histogram's cell counts and boundaries, and the characteristic they were made for.
    std::vector<double> m_cellCounts, m_cellBounds;
    CString m_cellsOf;

    int m_precision = 3;
    bool m_controlLevels = false;
    bool m_limitTests = false;
    bool m_heavyLines = false;
    bool m_graphBars = true;
    bool m_fixtureUsage = false;

    bool m_fixturesActive = false;
    int m_andComparison = 0;
    CString m_fixture[3];
    bool m_dateRange = false;
    COleDateTime m_rangeStart = COleDateTime(0.0), m_rangeEnd = COleDateTime(0.0);
    bool m_dateEntry = false;
    bool m_viewChanged = false;
    bool m_treeRebuild = false;

    HTREEITEM m_selectedItem = nullptr;
    HTREEITEM m_headerItem = nullptr;
    long m_selectedNumber = -1;
    int m_pointIndex = 0;
    CString m_headerName;
    CString m_selectedName;
    CString m_characteristicName;
    bool m_expandNext = true;

    CString m_chartTitle, m_status, m_panel[20], m_startLabel, m_endLabel, m_startDate, m_endDate, m_dateRangeText,
        m_selection;

    bool m_helpMode = false;
    CRect m_pageMargins = CRect(500, 500, 500, 500);

    CDlgStatusBar m_statusBar;
    UINT m_promptShown = 0;
    UINT m_promptRequested = 0;
    bool m_menuOpen = false;

    CMenu m_menu;
    CTreeCtrl m_tree;
    CChart m_chart;
    bool m_closed = false;

    bool m_subgroupImport = false;
    CString m_exportRestriction;
    CProcessProgress* m_progress = nullptr;
};

// A yes/no setting of section and key: an absent key (read as -1) gives the default.
bool ReadProfileFlag(const char* section, const char* key, bool defaultValue);
// Stores 1 for any non-zero value, else 0.
void WriteProfileBool(const char* section, const char* key, int value);
// An empty or absent text gives the default, any other its decimal value.
double GetProfileDouble(const char* section, const char* key, double defaultValue);
void WriteProfileDouble(const char* section, const char* key, double value, int precision);
