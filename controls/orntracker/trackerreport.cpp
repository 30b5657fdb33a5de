/*
 * Gathers totals from inspection records, turns them into averages and percentages, and draws the
 * result as a statistics page or, with m_mode at 1, as a table of daily counts. AddRecord takes
 * one record at a time and Finish then derives the shown figures, so Finish runs once, after the
 * last record. DrawReport serves both the preview window and the printer; m_printing tells it
 * which, switching the wider gaps, the footer and the page breaks. All drawing uses hundredths of
 * an inch with y growing upward from the bottom-left corner, and each block returns the height it
 * used so that the next starts below it.
 */
#include "trackerreport.h"
#include <cmath>
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/printdialog.h"
#include "trackerdatabase.h"
#include "trackerprofile.h"

namespace {
using K = DlgItemKind;
constexpr int IDC_PREVIEW = 121, IDC_SLIDER = 245, ID_PRINT = 57607, ID_PAGE_SETUP = 57605;
constexpr COLORREF kTitleBlue = RGB(0, 0, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The static labels 1 and 6 under the slider mirror the range OnInitDialog sets, so both change
// together.
const CDialogTemplateRegistration kTemplate({CTrackerReportDlg::IDD, "OrnTracker ~ Statistical Report", 385, 306, {
    {K::DefPushButton, 1, "OK", 328, 7, 50, 14, WS_TABSTOP},
    {K::PushButton, 2, "Cancel", 328, 25, 50, 14, WS_TABSTOP},
    {K::PushButton, ID_PRINT, "&Print Report", 328, 43, 50, 14, WS_TABSTOP},
    {K::PushButton, ID_PAGE_SETUP, "Page &Setup", 328, 61, 50, 14, WS_TABSTOP},
    {K::GroupBox, -1, "Decimal Precision", 312, 246, 66, 53},
    {K::Slider, IDC_SLIDER, "", 316, 264, 57, 11, WS_TABSTOP},
    {K::LText, -1, "1", 317, 277, 10, 11},
    {K::LText, -1, "6", 363, 277, 10, 11},
}});
}  // namespace

// The white preview frame: the report drawn at its size on screen.
class CTrackerPreview : public CWnd {
public:
    // Holds a reference to the dialog, which therefore has to outlive it.
    explicit CTrackerPreview(CTrackerReportDlg& report) : m_report(report) {}

protected:
    // Each paint redraws the whole report, so a changed precision shows after a plain Invalidate.
    // In daily mode this also rewrites the report's m_firstDay, m_lastDay and m_dailyRows.
    void OnPaint() override {
        CPaintDC dc(this);
        CRect rect;
        GetClientRect(&rect);
        CBrush white(RGB(255, 255, 255));
        dc.FillRect(&rect, &white);
        m_report.m_printing = false;
        const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
        dc.SetMapMode(MM_LOENGLISH);
        // The origin moves to the bottom-left, 4 pixels in, because MM_LOENGLISH counts y upward.
        dc.SetViewportOrg(rect.left + 4, rect.bottom - 4);
        // Pixels become hundredths of an inch: 480 usable pixels at 96 dpi give a width of 500.
        m_report.DrawReport(&dc, (rect.Width() - 8) * 100 / dpi, (rect.Height() - 8) * 100 / dpi);
    }

private:
    CTrackerReportDlg& m_report;
};

// Rounds to whole seconds first, so no field can read 60. Hours do not wrap into days: 1.5 days
// reads 36:00:00, and -0.25 reads -06:00:00.
CString FormatTrackerDuration(double days) {
    const long long seconds = std::llround(std::fabs(days) * 86400.0);
    return FormatString("%s%02lld:%02lld:%02lld", days < 0 ? "-" : "", seconds / 3600, seconds / 60 % 60,
                        seconds % 60);
}

BEGIN_MESSAGE_MAP(CTrackerReportDlg, CDialog)
    ON_BN_CLICKED(ID_PRINT, OnPrintReport)
    ON_BN_CLICKED(ID_PAGE_SETUP, OnPageSetup)
END_MESSAGE_MAP()

CTrackerReportDlg::CTrackerReportDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Defined here because destroying m_preview needs the complete CTrackerPreview type.
CTrackerReportDlg::~CTrackerReportDlg() = default;

void CTrackerReportDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SLIDER, m_slider);
}

// Idle time and the change counts compare a record with the one added just before it, so the order
// of the calls affects the result.
void CTrackerReportDlg::AddRecord(const CTrackerAttrib& r) {
    ++m_partCount;
    // A part is counted once, under its worst zone: with 2 characteristics in zone C, 5 in B and
    // none in D or out of tolerance, it is a zone C part. The five part counts thus add up to
    // m_partCount.
    if (r.m_ootCount > 0) ++m_ootParts;
    else if (r.m_zoneDCount != 0) ++m_zoneDParts;
    else if (r.m_zoneCCount != 0) ++m_zoneCParts;
    else if (r.m_zoneBCount != 0) ++m_zoneBParts;
    else ++m_acceptedParts;

    m_sumTotalAttributes += r.m_totalAttributes;
    m_sumOot += r.m_ootCount;
    m_sumZoneD += r.m_zoneDCount;
    m_sumZoneC += r.m_zoneCCount;
    m_sumZoneB += r.m_zoneBCount;
    m_sumZoneA += r.m_zoneACount;

    const double start = TrackerDay(r.m_startTime), stop = TrackerDay(r.m_stopTime);
    const double inspection = stop - start;
    // Holds a sum in days until Finish turns it into the average.
    m_inspectionTime.m_dt += inspection;
    if (inspection >= m_longestInspection.m_dt) m_longestInspection.m_dt = inspection;
    // Overwritten by each record, so these hold the latest record's times. DrawStatistics reads
    // them when there is a single record; DrawDailyRows replaces them with the database's bounds.
    m_firstDay = r.m_startTime;
    m_lastDay = r.m_stopTime;
    // Only a gap within one calendar day is idle time. A stop at 14:00 and a start at 14:30 add
    // half an hour; a start the next morning adds nothing, and neither does an overlapping record.
    // The first record has no predecessor, hence the count test.
    if (m_partCount > 1 && std::floor(start) == std::floor(m_previousStop) && start > m_previousStop) {
        const double idle = start - m_previousStop;
        m_idleTime.m_dt += idle;
        ++m_idleCount;
        if (idle >= m_longestIdle.m_dt) m_longestIdle.m_dt = idle;
    }
    m_previousStop = stop;

    // Counts switches, not distinct values: after A, the sequence B, A adds two.
    auto track = [](const CString& value, CString& last, int& changes) {
        if (value != last) ++changes;
        last = value;
    };
    track(r.m_operator, m_lastOperator, m_operatorChanges);
    track(r.m_fixture1, m_lastFixture1, m_fixture1Changes);
    track(r.m_fixture2, m_lastFixture2, m_fixture2Changes);
    track(r.m_fixture3, m_lastFixture3, m_fixture3Changes);
}

// Divides the time sums in place, so a second call would divide them again. With no records the
// percentages stay untouched and the divisions by zero are avoided.
void CTrackerReportDlg::Finish() {
    if (m_partCount >= 1) {
        // A double, so 3 accepted parts of 8 give 37.5 and not an integer division's 0.
        const double parts = m_partCount;
        m_pctAcceptedParts = m_acceptedParts / parts * 100.0;
        m_pctZoneBParts = m_zoneBParts / parts * 100.0;
        m_pctZoneCParts = m_zoneCParts / parts * 100.0;
        m_pctZoneDParts = m_zoneDParts / parts * 100.0;
        m_pctOotParts = m_ootParts / parts * 100.0;
        // No share of nothing: a zone over a total of 0 characteristics reads 0.
        auto share = [&](int sum) {
            return sum > 0 && m_sumTotalAttributes > 0 ? sum / double(m_sumTotalAttributes) * 100.0 : 0.0;
        };
        m_pctZoneAAttributes = share(m_sumZoneA);
        m_pctZoneBAttributes = share(m_sumZoneB);
        m_pctZoneCAttributes = share(m_sumZoneC);
        m_pctZoneDAttributes = share(m_sumZoneD);
        m_pctOotAttributes = share(m_sumOot);
        m_inspectionTime.m_dt /= parts;
        // Averaged over the gaps counted, not over the parts, since many neighbouring records may
        // have no gap.
        m_idleTime.m_dt = m_idleCount > 0 ? m_idleTime.m_dt / m_idleCount : 0.0;
    }
    m_avgInspectionText = FormatTrackerDuration(m_inspectionTime.m_dt);
    m_avgIdleText = FormatTrackerDuration(m_idleTime.m_dt);
    const CString all = TrackerString(150);
    // A name is printed only if it did not switch during the run; otherwise text 150 stands in.
    // The operator needs exactly one counted change, while a fixture with none shows its last
    // value.
    m_operatorText = m_operatorChanges == 1 ? m_lastOperator : all;
    m_fixture1Text = m_fixture1Changes <= 1 ? m_lastFixture1 : all;
    m_fixture2Text = m_fixture2Changes <= 1 ? m_lastFixture2 : all;
    m_fixture3Text = m_fixture3Changes <= 1 ? m_lastFixture3 : all;
}

CString CTrackerReportDlg::FormatPercent(double value) const { return FormatString("%.*lf%%", m_precision, value); }

// Heights are logical units, so under MM_LOENGLISH the title's 24 is 0.24 inch on screen and on
// paper alike. The flag lets DrawReport create the fonts itself if it runs before the dialog is
// initialised.
void CTrackerReportDlg::CreateFonts() {
    m_fontsCreated = true;
    m_textFont.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, 0, 0, 0, 0, 0, "Arial");
    m_titleFont.CreateFont(24, 0, 0, 0, FW_BOLD, TRUE, FALSE, 0, 0, 0, 0, 0, 0, "Arial");
    m_sectionFont.CreateFont(14, 0, 0, 0, FW_BOLD, TRUE, TRUE, 0, 0, 0, 0, 0, 0, "Arial");
    m_footerFont.CreateFont(10, 0, 0, 0, FW_NORMAL, TRUE, FALSE, 0, 0, 0, 0, 0, 0, "Arial");
    m_rowFont.CreateFont(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, 0, 0, 0, 0, 0, "Arial");
}

BOOL CTrackerReportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CreateFonts();
    m_precision = TrackerProfile()->GetProfileInt(kTrackerSection, kTrackerPrecisionKey, 2);
    // A stored value outside 1 to 6 falls back to 2, which keeps it within the slider's range.
    if (m_precision < 1 || m_precision > 6) m_precision = 2;
    m_slider.SetRange(1, 6);
    m_slider.SetPos(m_precision);
    // The daily table holds whole counts only, so precision has no effect there.
    if (m_mode == 1) m_slider.EnableWindow(FALSE);
    CRect frame(7, 7, 306, 299);
    MapDialogRect(&frame);
    m_preview = std::make_unique<CTrackerPreview>(*this);
    // A preview that could not be created is dropped; OnHScroll tests for that, and printing does
    // not need it.
    if (!m_preview->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, frame, this, IDC_PREVIEW)) m_preview.reset();
    return TRUE;
}

// Changes the preview at once, but the profile is written only in OnOK.
void CTrackerReportDlg::OnHScroll(UINT, UINT, CWnd*) {
    m_precision = m_slider.GetPos();
    if (m_preview) m_preview->Invalidate();
}

void CTrackerReportDlg::OnOK() {
    TrackerProfile()->WriteProfileInt(kTrackerSection, kTrackerPrecisionKey, m_precision);
    CDialog::OnOK();
}

void CTrackerReportDlg::OnPageSetup() {
    CPageSetupDialog dialog(PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES | PSD_DISABLEORIENTATION, this);
    // Margins are in thousandths of an inch, and OnPrintReport scales them by the printer's
    // resolution. They change only when the dialog is confirmed.
    dialog.m_psd.rtMargin = m_margins;
    if (dialog.DoModal() == IDOK) m_margins = dialog.m_psd.rtMargin;
}

void CTrackerReportDlg::OnPrintReport() {
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        this);
    if (dialog.DoModal() != IDOK) return;
    CDC dc;
    // The test order matters: the document is started only on a printer context that was created.
    if (!dialog.CreatePrinterDC(dc) || dc.StartDoc("Feature Profile") <= 0) {
        AfxMessageBox(TrackerString(180).c_str(), MB_OK | MB_ICONEXCLAMATION);
        dc.DeleteDC();
        return;
    }
    if (dc.StartPage() <= 0) {
        dc.AbortDoc();
        dc.DeleteDC();
        AfxMessageBox(TrackerString(180).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Set before drawing, as DrawReport and its helpers read it for spacing, footer and page
    // breaks.
    m_printing = true;
    // Counts the page just started; DrawDailyRows adds one for each further page.
    m_pagesPrinted = 1;
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    // A margin of 500 at 600 dpi becomes 300 pixels.
    const int left = int(m_margins.left * dpiX / 1000), right = int(m_margins.right * dpiX / 1000);
    const int top = int(m_margins.top * dpiY / 1000), bottom = int(m_margins.bottom * dpiY / 1000);
    const int widthPx = dc.GetDeviceCaps(HORZRES) - left - right;
    const int heightPx = dc.GetDeviceCaps(VERTRES) - top - bottom;
    dc.SetMapMode(MM_LOENGLISH);
    // Puts the origin at the bottom-left of the area inside the margins, as the preview does in
    // its window.
    dc.SetViewportOrg(left, top + heightPx);
    DrawReport(&dc, widthPx * 100 / dpiX, heightPx * 100 / dpiY);
    dc.EndPage();
    dc.EndDoc();
    dc.DeleteDC();
    m_printing = false;
}

// Here y is the top of the text, and the returned height is what callers subtract to reach the
// next line.
int CTrackerReportDlg::DrawTextLine(CDC* dc, const CString& text, int x, int y, UINT align) {
    // Blank text is measured as a space, so an empty value still has a line height.
    const CString shown = text.IsEmpty() ? CString(" ") : text;
    const CSize size = dc->GetTextExtent(shown);
    // With x at 200 and text 60 wide, right alignment starts at 140 and centring at 170.
    const int left = align == DT_RIGHT ? x - size.cx : align == DT_CENTER ? x - size.cx / 2 : x;
    dc->TextOut(left, y, shown);
    return size.cy;
}

void CTrackerReportDlg::DrawReport(CDC* dc, int width, int height) {
    if (!m_fontsCreated) CreateFonts();
    dc->SetBkMode(TRANSPARENT);
    // Starts at the top edge and falls as each block reports its height.
    int y = height;
    y -= DrawTitle(dc, width, height, y);
    y -= DrawHeaderBlock(dc, width, y);
    if (m_mode == 1) {
        y -= DrawDailyHeadings(dc, width, y);
        DrawDailyRows(dc, width, height, y);
    } else {
        DrawStatistics(dc, width, y);
    }
    // Signs the last page; DrawDailyRows draws the footer of the pages before it.
    if (m_printing) DrawFooter(dc);
}

// Draws the page frame too, so calling it again on a new page restores both. The result reaches
// down to the rule under the title: with y 700 and text 24 high, the rule lies at 661 and 39 is
// returned.
int CTrackerReportDlg::DrawTitle(CDC* dc, int width, int height, int y) {
    dc->MoveTo(4, 4);
    dc->LineTo(width - 4, 4);
    dc->LineTo(width - 4, height - 4);
    dc->LineTo(4, height - 4);
    dc->LineTo(4, 4);
    dc->SelectObject(&m_titleFont);
    dc->SetTextColor(kTitleBlue);
    const int top = y - 10;
    const int h = DrawTextLine(dc, TrackerString(m_mode == 1 ? 177 : 143), width / 2, top, DT_CENTER);
    const int lineY = top - h - 5;
    dc->MoveTo(4, lineY);
    dc->LineTo(width - 8, lineY);
    return y - lineY;
}

int CTrackerReportDlg::DrawHeaderBlock(CDC* dc, int width, int y) {
    dc->SelectObject(&m_textFont);
    dc->SetTextColor(kBlack);
    // Two label and value pairs per row. The date is that of the drawing, not of the records.
    const CString rows[5][4] = {
        {TrackerString(152), m_companyText, TrackerString(151), m_coveringText},
        {TrackerString(153), m_drawingNumberText, TrackerString(122), m_serialText},
        {TrackerString(154), m_partNameText, TrackerString(114), m_fixture1Text},
        {TrackerString(147), COleDateTime::GetCurrentTime().Format("%m/%d/%Y"), TrackerString(115), m_fixture2Text},
        {TrackerString(107), m_operatorText, TrackerString(116), m_fixture3Text},
    };
    const int columns[4] = {10, width / 4 - 4, width / 2 - 4, 3 * width / 4 - 4};
    int row = y - (m_printing ? 15 : 5);
    for (const auto& cells : rows) {
        int h = 0;
        // The tallest of the four cells sets the row's height.
        for (int c = 0; c < 4; ++c) h = std::max(h, DrawTextLine(dc, cells[c], columns[c], row));
        row -= h;
    }
    row -= 5;
    dc->MoveTo(4, row);
    dc->LineTo(width - 8, row);
    return y - row;
}

int CTrackerReportDlg::DrawStatistics(CDC* dc, int width, int y) {
    const int labelX = int(0.05 * width) - 4, countX = width / 4 - 4, pctX = int(0.55 * width) - 4;
    int row = y - (m_printing ? 15 : 5);
    auto section = [&](UINT title) {
        dc->SelectObject(&m_sectionFont);
        // Multiplied before the division, so a heading 14 high takes 21 on paper and 14 on screen.
        row -= DrawTextLine(dc, TrackerString(title), 10, row) * (m_printing ? 3 : 2) / 2;
        dc->SelectObject(&m_textFont);
    };
    // Empty count or percent texts are skipped; the label alone sets the line's height.
    auto line = [&](UINT label, const CString& count, const CString& percent) {
        int h = DrawTextLine(dc, TrackerString(label), labelX, row);
        if (!count.IsEmpty()) DrawTextLine(dc, count, countX, row, DT_RIGHT);
        if (!percent.IsEmpty()) DrawTextLine(dc, percent, pctX, row, DT_RIGHT);
        row -= h;
    };
    auto number = [](int n) { return FormatString("%d", n); };
    section(157);
    line(158, number(m_partCount), {});
    line(161, number(m_acceptedParts), FormatPercent(m_pctAcceptedParts));
    line(110, number(m_zoneBParts), FormatPercent(m_pctZoneBParts));
    line(111, number(m_zoneCParts), FormatPercent(m_pctZoneCParts));
    line(112, number(m_zoneDParts), FormatPercent(m_pctZoneDParts));
    line(113, number(m_ootParts), FormatPercent(m_pctOotParts));
    section(159);
    line(108, number(m_sumTotalAttributes), {});
    line(161, number(m_sumZoneA), FormatPercent(m_pctZoneAAttributes));
    line(110, number(m_sumZoneB), FormatPercent(m_pctZoneBAttributes));
    line(111, number(m_sumZoneC), FormatPercent(m_pctZoneCAttributes));
    line(112, number(m_sumZoneD), FormatPercent(m_pctZoneDAttributes));
    line(113, number(m_sumOot), FormatPercent(m_pctOotAttributes));
    section(164);
    // Averages and idle time need at least two records. Below that, one line gives the start time
    // and the duration, which is zero when there is no record.
    if (m_partCount >= 2) {
        line(165, {}, m_avgInspectionText);
        line(166, {}, FormatTrackerDuration(m_longestInspection.m_dt));
        line(167, {}, m_avgIdleText);
        line(168, {}, FormatTrackerDuration(m_longestIdle.m_dt));
    } else {
        const COleDateTime start = m_partCount ? m_firstDay : COleDateTime();
        const double duration = m_partCount ? TrackerDay(m_lastDay) - TrackerDay(m_firstDay) : 0.0;
        line(175, {}, FormatString("%s (%s)", start.Format("%H:%M:%S").c_str(), FormatTrackerDuration(duration).c_str()));
    }
    return y - row;
}

int CTrackerReportDlg::DrawDailyHeadings(CDC* dc, int width, int y) {
    dc->SelectObject(&m_textFont);
    // Seven columns, the first left free for the dates. A width of 770 gives columns of 110, with
    // the headings centred at 165, 275 and so on to 715.
    const int column = width / 7;
    int row = y - (m_printing ? 15 : 5), h = 0;
    const UINT headings[6] = {158, 161, 110, 111, 112, 176};
    for (int c = 0; c < 6; ++c)
        h = std::max(h, DrawTextLine(dc, TrackerString(headings[c]), column * (c + 1) + column / 2, row, DT_CENTER));
    row -= h + 5;
    dc->MoveTo(4, row);
    dc->LineTo(width - 8, row);
    return y - row;
}

// Returns false only when the preview runs out of room, since it shows a single page; printing
// continues on new pages.
bool CTrackerReportDlg::DrawDailyRows(CDC* dc, int width, int height, int y) {
    m_dailyRows = 0;
    if (!m_database) return true;
    m_firstDay = m_database->GetStartTimeBound(0);
    m_lastDay = m_database->GetStartTimeBound(1);
    if (TrackerDay(m_firstDay) > TrackerDay(m_lastDay) + 1.0) return true;
    const int column = width / 7;
    dc->SelectObject(&m_rowFont);
    const int rowHeight = dc->GetTextExtent("0").cy;
    dc->SelectObject(&m_footerFont);
    // The lowest y a row may reach: the frame's 4 units and, on paper, the footer's height plus
    // 12. It is measured with the footer font, which is why that font is selected first.
    const int bottom = 4 + (m_printing ? dc->GetTextExtent("0").cy + 12 : 0);
    int row = y - 5;
    // Steps through whole days, both bounds included; days without records take no row.
    for (double line = std::floor(TrackerDay(m_firstDay)); line <= std::floor(TrackerDay(m_lastDay)); line += 1.0) {
        const COleDateTime day(COleDateTime::FromContinuous(line));
        int count = 0, accepted = 0, zoneB = 0, zoneC = 0, zoneD = 0, oot = 0;
        if (m_database->CountDayRecords(day, count, accepted, zoneB, zoneC, zoneD, oot) == 0) continue;
        // With rows 14 high and a bottom of 26, a row at 40 still fits and one at 39 does not.
        if (row - rowHeight < bottom) {
            if (!m_printing) return false;
            // The footer has to go out before EndPage closes the page. Title, header and headings
            // are then repeated, and drawing resumes below them.
            DrawFooter(dc);
            dc->EndPage();
            dc->StartPage();
            ++m_pagesPrinted;
            row = height;
            row -= DrawTitle(dc, width, height, row);
            row -= DrawHeaderBlock(dc, width, row);
            row -= DrawDailyHeadings(dc, width, row);
            row -= 5;
        }
        // Selected for each row, because the date and the counts use different fonts and a page
        // break selects others.
        dc->SelectObject(&m_sectionFont);
        DrawTextLine(dc, day.Format("%m/%d/%Y"), 10, row);
        dc->SelectObject(&m_rowFont);
        const int values[6] = {count, accepted, zoneB, zoneC, zoneD, oot};
        for (int c = 0; c < 6; ++c)
            DrawTextLine(dc, FormatString("%d", values[c]), column * (c + 1) + column / 2, row, DT_CENTER);
        row -= rowHeight;
        ++m_dailyRows;
    }
    return true;
}

void CTrackerReportDlg::DrawFooter(CDC* dc) {
    dc->SelectObject(&m_footerFont);
    dc->SetTextColor(kBlack);
    // Inside the frame, which runs 4 units in from the printable area.
    const int h = dc->GetTextExtent(TrackerString(171)).cy;
    // The y given is the top of the text, so its lower edge lies at 6, just above the frame line
    // at 4.
    dc->TextOut(10, h + 6, TrackerString(171));
}
