// Printing: every page goes to the default printer without a dialog (without one, to a PDF file the
// print dialog offers), in 0.01-inch units with y up, with the chart control drawing the chart into the page.
#include <memory>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/printdialog.h"
#include "ornstat/model/printlayout.h"
#include "batchprintdlg.h"
#include "filelocationsdlg.h"
#include "ornstatdlg.h"
#include "processprogress.h"
#include "ornstatstrings.h"

namespace {
// PrintPage reads this path back as the proposed file the next time it finds no default printer.
constexpr const char* kLastPdfKey = "Last PDF File";
constexpr const char* kNothingPrints = "Nothing was printed: no printer is set up and no PDF file was chosen.";
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTitleColour = RGB(0, 0, 192);

// A positive height is the cell height in logical units, which GDI scales when the font is
// selected. The fonts can therefore be made before PrintPage sets its mapping mode, and 24 then
// comes out as 0.24 inch on paper.
void MakeFont(CFont& font, int height, int weight, bool italic) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic ? 1 : 0;
    strcpy(lf.lfFaceName, "Arial");
    font.CreateFontIndirect(&lf);
}

// Polygon needs one contiguous POINT array, so the layout's points are copied over in order. An
// empty list gives an empty vector.
std::vector<POINT> Points(const std::vector<PagePoint>& points) {
    std::vector<POINT> out;
    for (PagePoint p : points) out.push_back({p.x, p.y});
    return out;
}
}  // namespace

// The fonts, pens and brushes of every printed page, made and released by each print.
struct COrnStatDlg::PrintTools {
    CFont title, label, value, cellHeading, cell, heading;
    // Light grey, so the shadow rectangle gets no dark edge.
    CPen shadowPen{PS_SOLID, 1, RGB(240, 240, 240)};
    CPen outline{PS_SOLID, 1, kBlack};
    CBrush shadow{RGB(192, 192, 192)};
    PrintTools() {
        MakeFont(title, 24, 700, true);
        MakeFont(label, 12, 400, false);
        MakeFont(value, 14, 400, false);
        MakeFont(cellHeading, 10, 700, true);
        MakeFont(cell, 10, 400, false);
        MakeFont(heading, 16, 700, true);
    }
};

// Gives the string number of a chart's name. The pairs follow no single offset (104 gives 108, 109
// gives 110), hence the table. The 0 for an unknown chart also serves as the test for "nothing to
// print" in OnPrintChart and for a missing name in PrintCurrentChart.
UINT COrnStatDlg::ChartNameId(UINT chart) {
    switch (chart) {
    case 104: return 108;
    case 106: return 107;
    case 109: return 110;
    case 111: return 112;
    case 113: return 114;
    case 115: return 116;
    case 117: return 118;
    default: return 0;
    }
}

// Takes the text of whatever item is selected, which can be a value or a detail line and not just
// a characteristic. With no selection the text is empty.
CString COrnStatDlg::SelectedItemText() const {
    HTREEITEM item = m_tree.GetSelectedItem();
    return item ? m_tree.GetItemText(item) : CString();
}

// Runs one print job of one page: it picks the output, opens the page, fixes units and geometry,
// then hands over to draw. The callback runs before this method returns, and not at all if an
// earlier step fails, so the callers' lambdas may capture their locals by reference. The title
// also names the print job.
void COrnStatDlg::PrintPage(const CString& title, const std::function<void(CDC&, PrintTools&, const PageGeometry&)>& draw) {
    // Declared before the DC so that it is destroyed after it. The drawing code leaves these fonts
    // and pens selected, and a GDI object should outlive its selection into a DC.
    PrintTools tools;
    CPrintDialog printer(FALSE);
    if (!printer.GetDefaults()) {
        // A machine without a printer prints into a PDF file, as the main program offers it.
        CProfile& profile = AfxGetProfile();
        const CString last = profile.GetProfileString("Settings", kLastPdfKey, "");
        printer.SetProposedFile(last.IsEmpty() ? PathJoin(CFileLocationsDlg::StoredFolder(1), "Chart.pdf") : last);
        if (printer.DoModal() != IDOK) return;
        // An empty output file means a printer was picked in the dialog, so the remembered PDF
        // path is kept for another time.
        if (!printer.GetOutputFile().IsEmpty()) profile.WriteProfileString("Settings", kLastPdfKey, printer.GetOutputFile().c_str());
    }
    CDC dc;
    if (!printer.CreatePrinterDC(dc)) {
        AfxMessageBox(kNothingPrints, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int width = dc.GetDeviceCaps(HORZRES), height = dc.GetDeviceCaps(VERTRES);
    if (dc.StartDoc(title.c_str()) < 0) return;
    // A page that cannot start must not leave a job behind.
    if (dc.StartPage() <= 0) {
        dc.AbortDoc();
        return;
    }
    // From here y grows upwards, which is why the drawing code subtracts to move down the page, as
    // in g.YC - k * c.H.
    dc.SetMapMode(MM_LOENGLISH);
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    // Pixels become thousandths of an inch: 5100 pixels at 600 dpi give 5100 * 1000 / 600 = 8500,
    // or 8.5 inches. Multiplying first keeps the fraction that integer division would drop.
    const PageGeometry g = ComputePageGeometry(width * 1000 / dpiX, height * 1000 / dpiY, m_pageMargins.left,
                                               m_pageMargins.top, m_pageMargins.right, m_pageMargins.bottom);
    dc.SetBkMode(TRANSPARENT);
    draw(dc, tools, g);
    if (dc.EndPage() > 0) dc.EndDoc();
}

// With measureOnly the scaled width is returned and dc is not touched, so it may then be null.
// When it draws, the result is 0 and carries no size.
int COrnStatDlg::DrawLogoBanner(CDC* dc, int x, int y, double scale, bool measureOnly) {
    if (measureOnly) return ScaleLogo(kLogoBannerWidth, scale);
    LogoBanner logo = ComputeLogoBanner(x, y, scale);
    // A pen of width 0 is one device pixel wide under any mapping mode, while width 1 is one
    // logical unit and grows with the scale.
    CPen blackPen(PS_SOLID, 0, kBlack), whitePen(PS_SOLID, 1, kWhite);
    CBrush blackBrush(kBlack), whiteBrush(kWhite);
    CPen* oldPen = dc->SelectObject(&blackPen);
    CBrush* oldBrush = dc->SelectObject(&blackBrush);
    std::vector<POINT> banner = Points(logo.banner);
    dc->Polygon(banner.data(), int(banner.size()));
    dc->SelectObject(&whitePen);
    dc->SelectObject(&whiteBrush);
    for (const auto& letter : logo.letters) {
        std::vector<POINT> pts = Points(letter);
        dc->Polygon(pts.data(), int(pts.size()));
    }
    // The local pens and brushes are destroyed on return, so the caller's objects go back into the
    // DC first. Only the first two SelectObject results matter; the later ones return the black
    // pen and brush.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    return 0;
}

// The shadow is drawn first and the chart goes over it. It lies 6 units right and 6 down, with
// down being minus as y points up, so a strip of 0.06 inch shows on two sides. The old brush is
// restored but the shadow pen stays selected, so callers select the outline pen again before
// drawing lines.
void COrnStatDlg::PrintShadowedChart(CDC& dc, PrintTools& tools, const PageRect& r) {
    dc.SelectObject(&tools.shadowPen);
    CBrush* old = dc.SelectObject(&tools.shadow);
    dc.Rectangle(r.left + 6, r.top - 6, r.right + 6, r.bottom - 6);
    dc.SelectObject(old);
    PrintChartInto(dc, r);
}

// The line weight is a state of the chart control shared with the screen. It is switched on for
// the print alone and set back to FALSE afterwards, whatever it was before.
void COrnStatDlg::PrintChartInto(CDC& dc, const PageRect& r) {
    RECT rect = {r.left, r.top, r.right, r.bottom};
    m_chart.UseDblLines(m_heavyLines);
    m_chart.Print(&dc, &rect);
    m_chart.UseDblLines(FALSE);
}

// Prints the chart in m_currentChart with the figures now in m_panel. ShowChart refills that panel
// for each chart, so it must have run for this chart first, as OnBatchPrint makes sure.
void COrnStatDlg::PrintCurrentChart() {
    const UINT chart = m_currentChart;
    const UINT nameId = ChartNameId(chart);
    const CString item = SelectedItemText();
    CString title = OrnStatString(105) + " [" + (nameId ? OrnStatString(nameId) : CString()) + "Chart -> " + item + "]";
    PrintPage(title, [&](CDC& dc, PrintTools& tools, const PageGeometry& g) {
        // The histogram page has its own layout: a shadowed chart with a frame, a dividing line
        // and a table of cells, where the other charts are drawn plain.
        const bool histogram = chart == 109;
        CurrentChartLayout c = ComputeCurrentChartLayout(g, histogram);
        dc.SelectObject(&tools.outline);
        if (histogram) {
            PrintShadowedChart(dc, tools, c.chart);
            // PrintShadowedChart leaves its grey pen selected, so the outline pen is needed again
            // here.
            dc.SelectObject(&tools.outline);
            dc.MoveTo(g.L, g.T + c.D + g.G);
            dc.LineTo(g.R, g.T + c.D + g.G);
            Outline(dc, c.chart.left, c.chart.top, c.chart.right, c.chart.bottom);
            PrintCellTable(dc, tools, g, c);
        } else {
            PrintChartInto(dc, c.chart);
        }
        dc.SelectObject(&tools.outline);
        // Five rules make six rows below g.YC. With YC = -600 and H = 20 they lie at -620 to -700,
        // and the sixth row is closed by the frame at g.B.
        for (int k = 1; k <= 5; ++k) {
            dc.MoveTo(g.L, g.YC - k * c.H);
            dc.LineTo(g.R, g.YC - k * c.H);
        }
        // Must come before the text below, which relies on the left and bottom alignment and the
        // black colour that DrawPageFrame sets at its end.
        DrawPageFrame(dc, tools, g, title, g.B + c.half / 2);

        const CString fixtures = FixtureText();

        auto labelY = [&](int row) { return g.YC - (row - 1) * c.H - c.half; };
        // Values stand on the lower edge of their row. Row 6 has no rule below it, so it uses the
        // frame's bottom edge.
        auto valueY = [&](int row) { return row == 6 ? g.B : g.YC - row * c.H; };
        auto label = [&](bool right, int row, const CString& text) {
            // Labels and values alternate in different fonts, so each helper selects its own and
            // does not count on the one before.
            dc.SelectObject(&tools.label);
            dc.TextOut(right ? g.CX + 10 : g.L + 10, labelY(row), text);
        };
        auto value = [&](bool right, int row, const CString& text) {
            dc.SelectObject(&tools.value);
            dc.TextOut(right ? g.R - c.third : g.CX - c.third, valueY(row), text);
        };
        // A panel cell: rows 1 to 5 of columns 1 (left) and 2 (right).
        auto panel = [&](bool right, int row, int column, int cellRow, bool withLabel = true) {
            // Each column takes ten entries of m_panel, five labels and then five values. Column
            // 2, row 3 gives index 10 + 3 - 1 = 12 for the label and 17 for the value.
            const int index = (column - 1) * 10 + cellRow - 1;
            if (withLabel) label(right, row, m_panel[index]);
            value(right, row, m_panel[index + 5]);
        };
        auto dateRange = [&] {
            dc.SelectObject(&tools.value);
            dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
            dc.TextOut(g.CX - c.third, valueY(2), m_dateRangeText);
            // Back to the alignment that value and label expect, since more rows follow after the
            // date range.
            dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
        };
        auto fixtureRow = [&] {
            label(false, 3, OrnStatString(121));
            value(false, 3, fixtures);
        };

        label(false, 1, OrnStatString(119));
        label(false, 2, OrnStatString(120));
        if (nameId) value(false, 1, item);
        // Each chart fills the panel cells differently, so each case maps its cells to page rows.
        // A cell's row in the panel need not match its row on paper: chart 106 puts column 1, row
        // 5 into row 4 on the right.
        switch (chart) {
        case 106:
            dateRange(), fixtureRow();
            panel(false, 4, 1, 1), panel(false, 5, 1, 3), panel(false, 6, 1, 4);
            panel(true, 1, 2, 1), panel(true, 2, 2, 2), panel(true, 3, 2, 3), panel(true, 4, 1, 5);
            break;
        case 104:
            dateRange(), fixtureRow();
            panel(false, 4, 1, 1), panel(false, 5, 1, 2);
            for (int k = 1; k <= 5; ++k) panel(true, k, 2, k);
            break;
        case 109:
            dateRange(), fixtureRow();
            panel(false, 4, 1, 1), panel(false, 5, 1, 2), panel(false, 6, 1, 3);
            // The last call leaves its label out: row 5 shows just the value at index 18, below
            // the labelled row 4.
            panel(true, 1, 2, 1), panel(true, 2, 2, 2), panel(true, 4, 1, 4), panel(true, 5, 2, 4, false);
            break;
        case 111:
            dateRange(), fixtureRow();
            panel(false, 4, 1, 1), panel(false, 5, 1, 2), panel(false, 6, 1, 3);
            panel(true, 1, 2, 3), panel(true, 2, 2, 2), panel(true, 3, 2, 1);
            break;
        // These two charts print neither a date range nor fixtures, so row 3 is free for a panel
        // cell.
        case 113: case 115:
            panel(false, 2, 1, 1), panel(false, 3, 1, 2);
            for (int k = 1; k <= 4; ++k) panel(true, k, 2, k);
            break;
        case 117:
            dateRange();
            panel(false, 3, 1, 1), panel(false, 4, 1, 2), panel(false, 5, 1, 3);
            panel(true, 1, 2, 1), panel(true, 2, 2, 2), panel(true, 3, 2, 3);
            break;
        default: break;
        }
    });
}

// Draws the boxes round the chart area and the panel, the centre line, the logo and the title. It
// leaves the outline pen and the title font selected, with left and bottom alignment and black
// text, so callers choose a font before writing.
void COrnStatDlg::DrawPageFrame(CDC& dc, PrintTools& tools, const PageGeometry& g, const CString& title,
                                int logoY) {
    dc.SelectObject(&tools.outline);
    Outline(dc, g.L, g.T, g.R, g.YC);
    Outline(dc, g.L, g.YC, g.R, g.B);
    dc.MoveTo(g.CX, g.YC);
    dc.LineTo(g.CX, g.B);
    DrawLogoBanner(&dc, (g.R + g.CX) / 2, logoY, 0.15, false);
    dc.SelectObject(&tools.title);
    dc.SetTextColor(kTitleColour);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    // Bottom alignment at g.T puts the title just above the frame and not inside it.
    dc.TextOut(g.CX, g.T, title);
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.SetTextColor(kBlack);
}

// Uses four lines in the current pen instead of Rectangle, which would fill the inside with the
// current brush and cover a chart already drawn there.
void COrnStatDlg::Outline(CDC& dc, int left, int top, int right, int bottom) {
    dc.MoveTo(left, top);
    dc.LineTo(right, top);
    dc.LineTo(right, bottom);
    dc.LineTo(left, bottom);
    dc.LineTo(left, top);
}

void COrnStatDlg::PrintCellTable(CDC& dc, PrintTools& tools, const PageGeometry& g, const CurrentChartLayout& c) {
    const int wanted = AfxGetProfile().GetProfileInt("OrnStat", "Histogram Cnt", 10);
    // Only the cells the last histogram made for this characteristic exist to be printed.
    const bool own = m_cellsOf == m_characteristicName && !m_cellCounts.empty();
    // With 10 wanted and 8 counts held, 8 cells are printed. When the counts belong to another
    // characteristic n is 0, and the grid and headings appear without figures.
    const int n = own ? std::min(wanted, int(m_cellCounts.size())) : 0;
    HistogramCellTable t = ComputeHistogramCellTable(g, c, n);
    dc.SelectObject(&tools.outline);
    // One line more than the rows plus the heading: 4 rows need six lines, k = 0 to 5, round five
    // bands.
    for (int k = 0; k <= t.rows + 1; ++k) {
        dc.MoveTo(t.X0, t.Y0 - k * t.P);
        dc.LineTo(t.right, t.Y0 - k * t.P);
    }
    const int bottom = t.Y0 - (t.rows + 1) * t.P;
    for (int x : {t.X0, t.right}) {
        dc.MoveTo(x, t.Y0);
        dc.LineTo(x, bottom);
    }
    for (int x : t.innerLines) {
        dc.MoveTo(x, t.Y0);
        dc.LineTo(x, bottom);
    }
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.SelectObject(&tools.cellHeading);
    for (int group = 0; group < 3; ++group) {
        dc.TextOut(t.cellWidthX[group], t.Y0 - t.P, "Cell Width");
        dc.TextOut(t.countX[group], t.Y0 - t.P, "Count");
    }
    dc.SelectObject(&tools.cell);
    for (int i = 0; i < n; ++i) {
        const HistogramCellTable::Cell& cell = t.cells[size_t(i)];
        dc.TextOut(t.countX[cell.group], cell.y, FormatString("%d", int(m_cellCounts[size_t(i)])));
        // Cell i runs from bound i to bound i + 1, so m_cellBounds must hold one entry more than
        // the cells printed.
        dc.TextOut(t.cellWidthX[cell.group], cell.y,
                   FormatString("%s - %s", FormatString("%.*lf", m_precision, m_cellBounds[size_t(i)]).c_str(),
                                FormatString("%.*lf", m_precision, m_cellBounds[size_t(i) + 1]).c_str()));
    }
}

// Puts charts 104 and 111 on one page with the figures of both. There is one chart control and one
// panel, so each chart is shown, printed and read in turn. Chart 111 is the last one shown;
// OnBatchPrint puts the earlier chart back after its run.
void COrnStatDlg::PrintXBarAndRange() {
    const CString item = SelectedItemText();
    const CString title = OrnStatString(105) + OrnStatString(228) + " -> " + item + "]";
    PrintPage(title, [&](CDC& dc, PrintTools& tools, const PageGeometry& g) {
        const XBarRangeLayout x = ComputeXBarRangeLayout(g);
        auto show = [&](UINT chart, const PageRect& r) {
            ShowChart(chart);
            // The same call OnSelchangedTree makes for a characteristic, so that no single record
            // is picked out on the printed chart.
            m_chart.SelectedRecord(-1, 0);
            Invalidate();
            PrintShadowedChart(dc, tools, r);
        };
        // Panel cells by column and row: the value, or with label the label.
        auto cell = [this](int column, int row, bool label = false) {
            return m_panel[(column - 1) * 10 + row - 1 + (label ? 0 : 5)];
        };
        show(104, x.xbar);
        dc.SelectObject(&tools.outline);
        Outline(dc, x.xbar.left, x.xbar.top, x.xbar.right, x.xbar.bottom);
        // Copied now because showing chart 111 refills the panel. Cell (1, 4), for instance, is
        // the nominal here and the subgroup size after the next show.
        const CString nominal = cell(1, 4), limits = cell(1, 5), centre = cell(2, 2), controlLimits = cell(2, 1),
                      thirdLabel = cell(2, 3, true), third = cell(2, 3), cpk = cell(2, 4), cp = cell(2, 5);
        show(111, x.range);
        dc.SelectObject(&tools.outline);
        Outline(dc, x.range.left, x.range.top, x.range.right, x.range.bottom);
        const CString points = cell(1, 2), subgroups = cell(1, 3), size = cell(1, 4), averageRange = cell(2, 1),
                      rangeLimits = cell(2, 3);

        dc.MoveTo(g.L, g.T + x.D + g.G);
        dc.LineTo(g.R, g.T + x.D + g.G);
        DrawPageFrame(dc, tools, g, title, g.B + x.r / 2);

        dc.SelectObject(&tools.label);
        auto row = [&](int k, const CString& leftLabel, const CString& leftValue, const CString& rightLabel,
                       const CString& rightValue) {
            const int y = g.YC - k * x.r;
            dc.TextOut(g.L + 10, y, leftLabel);
            dc.TextOut(x.XL, y, leftValue);
            dc.TextOut(g.CX + 10, y, rightLabel);
            dc.TextOut(x.XR, y, rightValue);
        };
        row(1, OrnStatString(119), m_characteristicName, OrnStatString(120), m_dateRangeText);
        row(2, OrnStatString(138), points, OrnStatString(121), FixtureText());
        row(3, OrnStatString(139), subgroups, OrnStatString(149), nominal);
        row(4, OrnStatString(140), size, OrnStatString(227), limits);
        // These rules lie under rows 4 and 6 and set off the band that holds the two headings.
        for (int k : {4, 6}) {
            dc.MoveTo(g.L, g.YC - k * x.r);
            dc.LineTo(g.R, g.YC - k * x.r);
        }

        dc.SelectObject(&tools.heading);
        dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
        // Midway between the lower edges of rows 5 and 6: with YC = -600 and r = 20, (-700 - 720)
        // / 2 = -710.
        const int headingY = (g.YC - 5 * x.r + g.YC - 6 * x.r) / 2;
        dc.TextOut(x.XL, headingY, OrnStatString(108));
        dc.TextOut(g.CX, g.T + g.G, OrnStatString(108));
        dc.TextOut(x.XR, headingY, OrnStatString(112));
        dc.TextOut(g.CX, g.T + x.D + 2 * g.G, OrnStatString(112));
        dc.SetTextAlign(TA_LEFT | TA_BOTTOM);

        dc.SelectObject(&tools.label);
        row(7, OrnStatString(166), centre, OrnStatString(158), averageRange);
        row(8, OrnStatString(226), controlLimits, OrnStatString(226), rangeLimits);
        // The label comes from the panel as well, so it follows whatever ShowChart put there. The
        // right half of this row and the next two stays empty.
        row(9, thirdLabel, third, {}, {});
        row(10, OrnStatString(209), cpk, {}, {});
        row(11, OrnStatString(230), cp, {}, {});
    });
}

CString COrnStatDlg::FixtureText() const {
    return m_fixtureUsage ? m_fixture[0] + " / " + m_fixture[1] + " / " + m_fixture[2] : CString("Not Used");
}

// Returns TRUE whether or not a page was printed. Command 57607 does nothing while the current
// chart has no name in ChartNameId.
BOOL COrnStatDlg::OnPrintChart(UINT id) {
    if (id == 32820) PrintXBarAndRange();
    else if (id == 57607 && ChartNameId(m_currentChart)) PrintCurrentChart();
    return TRUE;
}

void COrnStatDlg::OnQuickPrint() {
    if (m_helpMode) return;
    PrintCurrentChart();
}

void COrnStatDlg::OnUpdateBatchPrintSetup(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_characteristicName.IsEmpty()); }

// The flags live twice, in the working copy that OnBatchPrint reads and in the stored database.
// Both are changed, and the database is marked as modified. Without a header for the current
// characteristic in the working copy, no dialog appears.
void COrnStatDlg::OnBatchPrintSetup() {
    COrnStatObject* header = m_work ? m_work->FindHeaderObject(m_characteristicName) : nullptr;
    if (!header) return;
    CBatchPrintDlg dialog;
    dialog.m_feature = FormatString("Feat. ID : %s", m_characteristicName.c_str());
    dialog.SetBits(header->flags.word);
    if (dialog.DoModal() != IDOK) return;
    header->flags.word = dialog.ApplyBits(header->flags.word);
    if (COrnStatObject* stored = m_db ? m_db->FindHeaderObject(m_characteristicName) : nullptr) {
        stored->flags.word = dialog.ApplyBits(stored->flags.word);
        m_db->modified = 1;
    }
    if (!dialog.m_applyToAll || !m_db) return;
    for (POSITION pos = m_db->headers->GetHeadPosition(); pos;) {
        auto* h = static_cast<COrnStatObject*>(m_db->headers->GetNext(pos));
        // Each header's own word goes through ApplyBits, so the dialog's choice is merged into it
        // instead of copying one header's word over the others.
        h->flags.word = dialog.ApplyBits(h->flags.word);
    }
    // The working headers are copies, so the new flags reach them by a rebuild. The chart and the
    // tree were made from the old copy and are renewed after it.
    BuildWorkingCopy(true);
    m_chart.DeleteAll();
    ShowChart(m_currentChart);
    RebuildTree();
    m_db->modified = 1;
}

// Prints the pages ticked in each characteristic's flags, in tree order. It works by selecting
// items and showing charts as an operator would, so the earlier selection and chart are noted
// first and restored at the end.
void COrnStatDlg::OnBatchPrint() {
    // The pages of batch bits 2 to 9 in their order; 0 stands for the X-bar and range page.
    static constexpr UINT kPages[8] = {109, 113, 115, 111, 106, 104, 117, 0};
    const UINT shownChart = m_currentChart;
    const HTREEITEM shownItem = m_tree.GetSelectedItem();
    struct Page {
        HTREEITEM item;
        UINT chart;
    };
    // Collected before printing so that the progress range is known. Bit 2 + i selects kPages[i]:
    // a word of 0x204 gives the histogram (i = 0) and then the X-bar and range page (i = 7).
    std::vector<Page> pages;
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
        if (COrnStatObject* header = WorkingHeader(item))
            for (int i = 0; i < 8; ++i)
                if (header->flags.word & (DWORD(0x004) << i)) pages.push_back({item, kPages[i]});
    if (!pages.empty()) {
        CProcessProgress progress;
        progress.Create(CProcessProgress::IDD, this);
        progress.ShowWindow(SW_SHOW);
        m_progress = &progress;
        progress.m_lower = 1;
        progress.m_upper = int(pages.size());
        progress.Reset();
        for (const Page& page : pages) {
            if (progress.IsCancelled()) break;
            // The page methods take their item from the tree's selection, and the change runs
            // OnSelchangedTree. An item already selected is left alone to spare another redraw.
            if (m_tree.GetSelectedItem() != page.item) m_tree.SelectItem(page.item);
            progress.Step(m_tree.GetItemText(page.item) + " - " +
                          OrnStatString(page.chart ? ChartNameId(page.chart) : 228));
            // Cancel stops the run before a page it has not started.
            if (progress.IsCancelled()) break;
            if (page.chart) {
                // PrintCurrentChart prints what is shown, so the page's chart and its panel have
                // to be in place first.
                ShowChart(page.chart);
                m_chart.SelectedRecord(-1, 0);
                Invalidate();
                PrintCurrentChart();
            } else {
                PrintXBarAndRange();
            }
        }
        // The pointer refers to a local dialog, so it is cleared before that dialog goes away.
        m_progress = nullptr;
        progress.DestroyWindow();
    }
    // Selecting the item redraws with the last printed chart, so the operator's chart is restored
    // after it and not before.
    if (shownItem && m_tree.GetSelectedItem() != shownItem) m_tree.SelectItem(shownItem);
    m_currentChart = shownChart;
    if (shownChart) ShowChart(shownChart);
}
