// The tracker's two reports on the filtered records: the statistical report (parts and
// characteristics by zone, inspection and idle times) and the daily summary (part counts per day),
// computed record by record, previewed in the dialog and printed.
#pragma once
#include <memory>
#include "framework/core/datetime.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/dialog.h"
#include "framework/gui/gdiobjects.h"
#include "controls/orntracker/trackerstrings.h"

class CDC;
class CTrackerAttrib;
class CTrackerDatabase;
class CTrackerPreview;

// Durations as hours, minutes and seconds, the hours whole past 23.
CString FormatTrackerDuration(double days);

class CTrackerReportDlg : public CDialog {
public:
    static constexpr UINT IDD = kTrackerStringBase + 206;
    explicit CTrackerReportDlg(CWnd* parent = nullptr);
    ~CTrackerReportDlg() override;

    // One reported record, in array order.
    void AddRecord(const CTrackerAttrib& record);
    // Averages, percentages and header values once every record is added.
    void Finish();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPageSetup();
    void OnPrintReport();
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    // Draws the report into the area of width by height (0.01 inch, y up, origin at its bottom-left).
    void DrawReport(CDC* dc, int width, int height);
    // The percentage with the chosen decimals.
    CString FormatPercent(double value) const;

    bool m_printing = false;
    CFont m_textFont, m_titleFont, m_sectionFont, m_footerFont, m_rowFont;
    CTrackerDatabase* m_database = nullptr;
    COleDateTime m_longestIdle;
    COleDateTime m_longestInspection;
    COleDateTime m_idleTime;
    COleDateTime m_inspectionTime;
    COleDateTime m_firstDay, m_lastDay;
    double m_pctOotParts = 0, m_pctZoneDParts = 0, m_pctZoneCParts = 0, m_pctZoneBParts = 0, m_pctAcceptedParts = 0;
    double m_pctOotAttributes = 0, m_pctZoneDAttributes = 0, m_pctZoneCAttributes = 0, m_pctZoneBAttributes = 0,
           m_pctZoneAAttributes = 0;
    int m_precision = 2;
    int m_sumTotalAttributes = 0, m_sumOot = 0, m_sumZoneD = 0, m_sumZoneC = 0, m_sumZoneB = 0, m_sumZoneA = 0;
    int m_ootParts = 0, m_zoneDParts = 0, m_zoneCParts = 0, m_zoneBParts = 0, m_acceptedParts = 0;
    int m_partCount = 0;
    int m_mode = 0;
    CString m_fixture3Text, m_fixture2Text, m_fixture1Text, m_operatorText;
    CString m_avgIdleText, m_avgInspectionText;
    CString m_companyText, m_partNameText, m_drawingNumberText;
    CString m_coveringText, m_serialText;
    // Thousandths of an inch: left, top, right, bottom.
    RECT m_margins{500, 500, 500, 500};
    CSliderCtrl m_slider;
    // Days with a row in the last drawing of the daily summary, and pages printed by the last print.
    int m_dailyRows = 0;
    int m_pagesPrinted = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    friend class CTrackerPreview;
    int DrawTitle(CDC* dc, int width, int height, int y);
    int DrawHeaderBlock(CDC* dc, int width, int y);
    int DrawStatistics(CDC* dc, int width, int y);
    int DrawDailyHeadings(CDC* dc, int width, int y);
    // On paper continues on new pages; returns whether every row was drawn.
    bool DrawDailyRows(CDC* dc, int width, int height, int y);
    void DrawFooter(CDC* dc);
    int DrawTextLine(CDC* dc, const CString& text, int x, int y, UINT align = DT_LEFT);
    void CreateFonts();

    // Walk state of AddRecord.
    double m_previousStop = 0;
    int m_idleCount = 0;
    CString m_lastOperator, m_lastFixture1, m_lastFixture2, m_lastFixture3;
    int m_operatorChanges = 0, m_fixture1Changes = 0, m_fixture2Changes = 0, m_fixture3Changes = 0;
    std::unique_ptr<CTrackerPreview> m_preview;
    bool m_fontsCreated = false;
};
