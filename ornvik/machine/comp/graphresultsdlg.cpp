/*
 * Shows the deviations of one axis from the linear error file as a chart, and prints them either
 * one axis to a page or all three on one. LoadAxis is the centre: it reads the points of the axis
 * in m_nAxis, fills the chart and sets the range and limits that the toggles and page layouts use
 * later. Anything that changes the axis, the file or a range must therefore call it before
 * printing. The print paths share PrintPage, which sets up the page and calls a layout method.
 * Batch and three-up printing borrow m_nAxis and the one chart, and put back the shown axis at the
 * end.
 */
#include "graphresultsdlg.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/trace.h"
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/printdialog.h"
#include "ornvik/tolerance/vectorlogo.h"
#include "ornvik/ui/dataentry.h"
#include "lerrorfile.h"
#include "privateprofile.h"

IMPLEMENT_DYNAMIC(CGraphResultsDlg, CDialog)

namespace {
using D = CGraphResultsDlg;
using K = DlgItemKind;

constexpr const char* kComp = "COMP SETTINGS";
constexpr const char* kAxisLetters[3] = {"X", "Y", "Z"};
constexpr UINT kIdsNewValue = 624;
// Limits of the entry box in AskRange, which serves both the distance and the error range.
constexpr double kRangeLimit = 32767.0;
constexpr int kRangeDecimals = 4;
constexpr double kErrorPreset = 0.0005;
// With no error range of its own the axis shows its errors in a symmetric band this much wider.
constexpr double kSymmetricWidening = 1.2;
// The three-up footer has a narrow file column, so a longer path is cut to its last 32 characters
// behind three dots.
constexpr int kFileTail = 32;
constexpr COLORREF kTitleBlue = RGB(0, 0, 192);
// Where the chart goes in the dialog, in dialog units.
const CRect kChartRect(7, 24, 333, 200);
// The date picker stands where the template leaves room under its label.
const CRect kDateRect(340, 112, 453, 124);

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Non-Linear Graph Results",
     460,
     270,
     {
         {K::RadioButton, D::IDC_X_AXIS, "&X Axis", 7, 6, 40, 10, WS_GROUP},
         {K::RadioButton, D::IDC_Y_AXIS, "&Y Axis", 50, 6, 40, 10},
         {K::RadioButton, D::IDC_Z_AXIS, "&Z Axis", 93, 6, 40, 10},
         {K::LText, D::IDC_TITLE, "", 140, 7, 190, 9},
         {K::LText, -1, "CMM Model", 340, 24, 110, 9},
         {K::Edit, D::IDC_MODEL, "", 340, 34, 113, 12},
         {K::LText, -1, "Serial Number", 340, 50, 110, 9},
         {K::Edit, D::IDC_SERIAL, "", 340, 60, 113, 12},
         {K::LText, -1, "Laser", 340, 76, 110, 9},
         {K::Edit, D::IDC_LASER, "", 340, 86, 113, 12},
         {K::LText, -1, "Date", 340, 102, 110, 9},
         {K::LText, -1, "Technician", 340, 128, 110, 9},
         {K::Edit, D::IDC_TECHNICIAN, "", 340, 138, 113, 12},
         {K::LText, -1, "Notes", 340, 154, 110, 9},
         {K::Edit, D::IDC_NOTES, "", 340, 164, 113, 36, ES_MULTILINE},
         {K::PushButton, D::IDC_PRINT, "&Print", 7, 208, 60, 14},
         {K::PushButton, D::ID_PRINT_THREE_UP, "Print 3 Up", 72, 208, 60, 14},
         {K::DefPushButton, IDOK, "OK", 330, 250, 60, 14},
         {K::PushButton, IDCANCEL, "Cancel", 393, 250, 60, 14},
     }});

// A popup entry opens a level that the next MF_END closes, so "Set Precision" is nested inside
// "Control Attributes". The precision commands must keep consecutive ids, because OnSetPrecision
// gets the number of decimals from the distance to the first.
const CMenuRegistration kMenu(D::IDR_MENU, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, D::ID_FILE_OPEN, "File Open"},
    {MF_STRING, D::ID_PRINT, "&Print"},
    {MF_STRING, D::ID_BATCH_PRINT, "&Batch Print..."},
    {MF_STRING, D::ID_PRINT_THREE_UP, "Print 3 Up"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Control &Attributes"},
    {MF_POPUP, 0, "Set Precision"},
    {MF_STRING, D::ID_PRECISION_1, "1"},
    {MF_STRING, D::ID_PRECISION_1 + 1, "2"},
    {MF_STRING, D::ID_PRECISION_1 + 2, "3"},
    {MF_STRING, D::ID_PRECISION_1 + 3, "4"},
    {MF_STRING, D::ID_PRECISION_1 + 4, "5"},
    {MF_STRING, D::ID_PRECISION_6, "6"},
    {MF_END, 0, nullptr},
    {MF_STRING, D::ID_VERT_GRID, "Show Vert. Grid"},
    {MF_STRING, D::ID_GRAPH_BARS, "Show Graph Bars"},
    {MF_STRING, D::ID_MAX_DEVIATION, "Show Max Deviation"},
    {MF_STRING, D::ID_HEAVY_LINES, "Print Heavy Lines"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, D::ID_DISTANCE_RANGE, "Set Distance Range"},
    {MF_STRING, D::ID_ERROR_RANGE, "Set Error Range"},
    {MF_STRING, D::ID_ERROR_PRESET, "Error: 0.0005/-0.0005"},
    {MF_END, 0, nullptr},
});

// Ties an edit control to its profile key, default and member. Loading, editing and saving all
// walk the same table, so a text field added here takes part in all three, provided its id lies in
// the EN_CHANGE range of the message map.
struct TextSetting {
    int id;
    const char* key;
    const char* def;
    CString D::*field;
};
const TextSetting kTexts[] = {
    {D::IDC_MODEL, "CMM Model", "", &D::m_strModel},
    {D::IDC_SERIAL, "CMM Serial No", "", &D::m_strSerial},
    {D::IDC_TECHNICIAN, "Technician", "", &D::m_strTechnician},
    {D::IDC_LASER, "Laser", "OptoDyne Laser", &D::m_strLaser},
    {D::IDC_NOTES, "Notes", "", &D::m_strNotes},
};

// The 0.01-inch page: its printable size and the area the reports use.
struct PageFrame {
    int width = 0, height = 0;  // printable, 0.01 inch
    int L = 0, R = 0, MX = 0, D = 0;

    // With 4800 by 6300 printable pixels at 600 dpi, width is 800 and height 1050, so L = 50, R =
    // 750, MX = 400 and D = 1000. The resolution is kept at 1 or more so that a device reporting 0
    // cannot cause a division by zero.
    explicit PageFrame(const CDC& dc) {
        const int dpiX = std::max(1, dc.GetDeviceCaps(LOGPIXELSX)), dpiY = std::max(1, dc.GetDeviceCaps(LOGPIXELSY));
        width = dc.GetDeviceCaps(HORZRES) * 100 / dpiX;
        height = dc.GetDeviceCaps(VERTRES) * 100 / dpiY;
        L = 50;
        R = width - 50;
        MX = (L + R) / 2;
        D = height - 50;
    }
};

// Depths grow downwards from the top of the printable page; the mapping's y grows upwards.
int Y(int depth) { return -depth; }

class CPageFonts {
public:
    // Heights are in the page's 0.01-inch units, so 24 is about a quarter of an inch. The
    // escapement is in tenths of a degree, and -900 turns the text a quarter clockwise.
    CPageFonts() {
        Make(title, 24, 0, FW_BOLD, TRUE);
        Make(small, 12, 0, 400, FALSE);
        Make(normal, 14, 0, 400, FALSE);
        Make(turned, 14, -900, 400, FALSE);
    }
    CFont title, small, normal, turned;

private:
    static void Make(CFont& font, int height, int escapement, int weight, BYTE italic) {
        font.CreateFont(height, 0, escapement, escapement, weight, italic, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    }
};

// Sets font, alignment and colour on every call, so no text depends on the one before it. The
// settings stay in the DC afterwards, which matters to the chart: it prints in the colour left
// behind.
void Text(CDC& dc, CFont& font, UINT align, int x, int depth, const CString& text, COLORREF color = RGB(0, 0, 0)) {
    dc.SelectObject(&font);
    dc.SetTextAlign(align);
    dc.SetTextColor(color);
    dc.TextOut(x, Y(depth), text);
}

void Line(CDC& dc, int x1, int depth1, int x2, int depth2) {
    dc.MoveTo(x1, Y(depth1));
    dc.LineTo(x2, Y(depth2));
}

void Frame(CDC& dc, int left, int top, int right, int bottom) {
    Line(dc, left, top, right, top);
    Line(dc, right, top, right, bottom);
    Line(dc, right, bottom, left, bottom);
    Line(dc, left, bottom, left, top);
}

CString DateText(const COleDateTime& date) {
    return FormatString("%d/%d/%d", date.GetMonth(), date.GetDay(), date.GetYear());
}
}  // namespace

BEGIN_MESSAGE_MAP(CGraphResultsDlg, CDialog)
    ON_COMMAND_RANGE(CGraphResultsDlg::IDC_X_AXIS, CGraphResultsDlg::IDC_Z_AXIS, OnSelectAxis)
    ON_CONTROL_RANGE(EN_CHANGE, CGraphResultsDlg::IDC_MODEL, CGraphResultsDlg::IDC_NOTES, OnTextChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, CGraphResultsDlg::IDC_DATE, OnDateChange)
    ON_COMMAND(CGraphResultsDlg::ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(CGraphResultsDlg::ID_PRINT, OnPrint)
    ON_BN_CLICKED(CGraphResultsDlg::IDC_PRINT, OnPrint)
    ON_COMMAND(CGraphResultsDlg::ID_BATCH_PRINT, OnBatchPrint)
    ON_COMMAND(CGraphResultsDlg::ID_PRINT_THREE_UP, OnPrintThreeUp)
    ON_COMMAND_RANGE(CGraphResultsDlg::ID_PRECISION_1, CGraphResultsDlg::ID_PRECISION_6, OnSetPrecision)
    ON_COMMAND(CGraphResultsDlg::ID_VERT_GRID, OnVertGrid)
    ON_COMMAND(CGraphResultsDlg::ID_GRAPH_BARS, OnGraphBars)
    ON_COMMAND(CGraphResultsDlg::ID_MAX_DEVIATION, OnMaxDeviation)
    ON_COMMAND(CGraphResultsDlg::ID_HEAVY_LINES, OnHeavyLines)
    ON_COMMAND(CGraphResultsDlg::ID_DISTANCE_RANGE, OnSetDistanceRange)
    ON_COMMAND(CGraphResultsDlg::ID_ERROR_RANGE, OnSetErrorRange)
    ON_COMMAND(CGraphResultsDlg::ID_ERROR_PRESET, OnErrorPreset)
    ON_UPDATE_COMMAND_UI_RANGE(CGraphResultsDlg::ID_PRECISION_1, CGraphResultsDlg::ID_PRECISION_6, OnUpdatePrecision)
    ON_UPDATE_COMMAND_UI_RANGE(CGraphResultsDlg::ID_VERT_GRID, CGraphResultsDlg::ID_MAX_DEVIATION, OnUpdateToggle)
    ON_UPDATE_COMMAND_UI(CGraphResultsDlg::ID_HEAVY_LINES, OnUpdateToggle)
END_MESSAGE_MAP()

CGraphResultsDlg::CGraphResultsDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CGraphResultsDlg::OnInitDialog() {
    // The base class runs first, and the chart and the date picker are created here since the
    // template does not contain them. LoadAxis comes last because it needs the chart, the title
    // control and m_nAxis to be ready.
    CDialog::OnInitDialog();
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    CRect chartRect = kChartRect;
    // The rectangles are in dialog units and have to be converted to pixels before a window is
    // created from them.
    MapDialogRect(&chartRect);
    m_chart.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, chartRect, this, IDC_CHART);
    m_chart.SetNominal(0.0, TRUE);
    m_nPrecision = 5;
    m_chart.Setprecision(m_nPrecision);
    m_chart.PlotXY(true);
    m_chart.ShowGraphBars(TRUE);
    m_chart.VertGridLines(TRUE);
    m_bHeavyLines = FALSE;
    m_dRange = 0.0;
    // Zero for both ends means that no range is set; LoadAxis then scales the errors itself.
    for (int a = 0; a < 3; ++a) m_dDistanceLow[a] = m_dDistanceHigh[a] = m_dErrorLow[a] = m_dErrorHigh[a] = 0.0;
    const CProfile& profile = AfxGetProfile();
    for (const TextSetting& t : kTexts) {
        this->*t.field = profile.GetProfileString(kComp, t.key, t.def);
        SetDlgItemText(t.id, (this->*t.field).c_str());
    }
    CRect dateRect = kDateRect;
    MapDialogRect(&dateRect);
    m_dateCtrl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, dateRect, this, IDC_DATE);
    m_dateCtrl.SetTime(m_date);
    CheckRadioButton(IDC_X_AXIS, IDC_Z_AXIS, IDC_X_AXIS + ShownAxis());
    m_nAxis = ShownAxis();
    LoadAxis(TRUE);
    return TRUE;
}

// The texts reach the profile only here, so Cancel discards what was typed. The date, the ranges
// and the precision are not among the saved settings.
void CGraphResultsDlg::OnOK() {
    CProfile& profile = AfxGetProfile();
    for (const TextSetting& t : kTexts) profile.WriteProfileString(kComp, t.key, (this->*t.field).c_str());
    EndDialog(IDOK);
}

// Copies each edit into its member as it is typed, so a page printed before OK already carries the
// new text.
void CGraphResultsDlg::OnTextChange(UINT nID) {
    CString text;
    GetDlgItemText(int(nID), text);
    for (const TextSetting& t : kTexts)
        if (t.id == int(nID)) this->*t.field = text;
}

void CGraphResultsDlg::OnDateChange(NMHDR*, LRESULT* pResult) {
    m_dateCtrl.GetTime(m_date);
    *pResult = 0;
}

void CGraphResultsDlg::OnUpdatePrecision(CCmdUI* pCmdUI) {
    // The menu ids count up from one decimal, so the fifth item is checked when m_nPrecision is 5.
    pCmdUI->SetCheck(int(pCmdUI->m_nID - ID_PRECISION_1 + 1) == m_nPrecision);
}

void CGraphResultsDlg::OnUpdateToggle(CCmdUI* pCmdUI) {
    switch (pCmdUI->m_nID) {
    case ID_VERT_GRID: pCmdUI->SetCheck(m_bShowVertGrid); break;
    case ID_GRAPH_BARS: pCmdUI->SetCheck(m_bShowGraphBars); break;
    case ID_MAX_DEVIATION: pCmdUI->SetCheck(m_bShowMaxDeviation); break;
    // The message map sends only the three toggles above and the heavy-lines command here, so the
    // default case stands for heavy lines.
    default: pCmdUI->SetCheck(m_bHeavyLines); break;
    }
}

CString CGraphResultsDlg::FilePath() const {
    // The bare default file name stands for the copy at the system path. A path picked in the file
    // dialog is used as it is.
    return m_strFile.CompareNoCase(CLinearErrorFile::kFileName) == 0 ? CLinearErrorFile::SystemPath() : m_strFile;
}

// Reloads the chart, the title and the error figures for the shown axis. The distance and error
// ranges are kept per axis and applied again on each load, so they survive a change of axis or
// file.
void CGraphResultsDlg::LoadAxis(BOOL resetX) {
    m_chart.DeleteAll();
    const int axis = ShownAxis();
    if (resetX) {
        m_chart.SetXaxisHigh(0.0, FALSE);
        m_chart.SetXaxisLow(0.0, FALSE);
    }
    m_strTitle = FormatString("Deviation Results for %s-Axis  %s", kAxisLetters[axis], m_strFile.c_str());
    SetDlgItemText(IDC_TITLE, m_strTitle.c_str());

    std::vector<CLinearCompEntry> points;
    CString message;
    // A failed read shows its message but does not return: the chart has already been emptied, and
    // the steps below bring limits and scale into line with whatever points there are.
    if (!CLinearErrorFile(FilePath()).ReadAxis(axis, points, message)) AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    // Both extremes start at zero, so the zero line always belongs to the range. Errors from
    // 0.0002 to 0.0005 give a minimum of 0 and an m_dRange of 0.0005, not 0.0003.
    double minimum = 0.0, maximum = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double error = points[i].actual - points[i].nominal;
        m_chart.AddDataPt(short(i), points[i].nominal, error, error);
        minimum = std::min(minimum, error);
        maximum = std::max(maximum, error);
    }
    // Kept so that OnMaxDeviation can switch the two limit lines without reading the file again.
    m_dMinError = minimum;
    m_dMaxError = maximum;
    m_chart.DrawLowerControlLimit(minimum, m_bShowMaxDeviation);
    m_chart.DrawUcl(maximum, m_bShowMaxDeviation);
    m_dRange = maximum - minimum;
    m_chart.SetNominal(0.0, TRUE);
    m_chart.SetXaxisHigh(m_dDistanceHigh[axis], TRUE);
    m_chart.SetXaxisLow(m_dDistanceLow[axis], TRUE);
    if (m_dErrorLow[axis] == 0.0 && m_dErrorHigh[axis] == 0.0) {
        // The larger error sets both ends, which keeps zero in the middle: -0.0004 and 0.0002 give
        // an axis from -0.00048 to 0.00048.
        const double larger = std::max(-minimum, maximum);
        m_chart.SetYaxisHigh(kSymmetricWidening * larger, TRUE);
        m_chart.SetYaxisLow(-kSymmetricWidening * larger, TRUE);
    } else {
        m_chart.SetYaxisHigh(m_dErrorHigh[axis], TRUE);
        m_chart.SetYaxisLow(m_dErrorLow[axis], TRUE);
    }
}

void CGraphResultsDlg::OnSelectAxis(UINT nID) {
    // Relies on the radio button ids following each other in the order X, Y, Z, the same order as
    // kAxisLetters.
    m_nAxis = int(nID - IDC_X_AXIS);
    LoadAxis(TRUE);
}

void CGraphResultsDlg::OnFileOpen() {
    CFileDialog dialog(TRUE, nullptr, m_strFile.c_str(), OFN_HIDEREADONLY, "Text (*.dat)|*.dat|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK) return;
    m_strFile = dialog.GetPathName();
    LoadAxis(FALSE);
}

void CGraphResultsDlg::OnSetPrecision(UINT nID) {
    m_nPrecision = short(nID - ID_PRECISION_1 + 1);
    m_chart.Setprecision(m_nPrecision);
}

void CGraphResultsDlg::OnVertGrid() {
    m_bShowVertGrid = !m_bShowVertGrid;
    m_chart.VertGridLines(m_bShowVertGrid);
}

void CGraphResultsDlg::OnGraphBars() {
    m_bShowGraphBars = !m_bShowGraphBars;
    m_chart.ShowGraphBars(m_bShowGraphBars);
}

void CGraphResultsDlg::OnMaxDeviation() {
    m_bShowMaxDeviation = !m_bShowMaxDeviation;
    m_chart.DrawLowerControlLimit(m_dMinError, m_bShowMaxDeviation);
    m_chart.DrawUcl(m_dMaxError, m_bShowMaxDeviation);
}

void CGraphResultsDlg::OnHeavyLines() {
    m_bHeavyLines = !m_bHeavyLines;
    m_chart.UseDblLines(m_bHeavyLines);
}

// Asks for the high value, then the low one, and writes to the caller only after both are
// confirmed. Cancelling the second box therefore leaves the old range whole. For the error range,
// entering 0 twice brings back the automatic symmetric scale of LoadAxis.
BOOL CGraphResultsDlg::AskRange(const char* highPrompt, const char* lowPrompt, double& high, double& low) {
    double values[2];
    const char* prompts[2] = {highPrompt, lowPrompt};
    for (int n = 0; n < 2; ++n) {
        CDataEntry entry(this);
        entry.SetParams(-kRangeLimit, 0.0, kRangeLimit, kRangeDecimals, prompts[n], kIdsNewValue);
        if (entry.DoModal() != IDOK) return FALSE;
        values[n] = entry.GetValue();
    }
    high = values[0];
    low = values[1];
    return TRUE;
}

void CGraphResultsDlg::OnSetDistanceRange() {
    const int axis = ShownAxis();
    if (!AskRange("Maximum distance value for report.", "Minimum distance value for report.", m_dDistanceHigh[axis],
                  m_dDistanceLow[axis]))
        return;
    // Storing the range alone changes nothing on screen; LoadAxis hands it to the chart.
    LoadAxis(FALSE);
}

void CGraphResultsDlg::OnSetErrorRange() {
    const int axis = ShownAxis();
    if (!AskRange("Y-Axis: Maximum error value for report.", "Y-Axis: Minimum error value for report.",
                  m_dErrorHigh[axis], m_dErrorLow[axis]))
        return;
    LoadAxis(FALSE);
}

void CGraphResultsDlg::OnErrorPreset() {
    const int axis = ShownAxis();
    // The preset applies to the shown axis only; the other two keep their ranges.
    m_dErrorHigh[axis] = kErrorPreset;
    m_dErrorLow[axis] = -kErrorPreset;
    LoadAxis(FALSE);
}

// Reads a weather or material value from the "ATC" section under a key ending in the axis letter,
// such as "Air Temp X". It follows the shown axis, so each page of a batch prints its own values.
// A file that cannot be loaded gives "0" without showing its message.
CString CGraphResultsDlg::AtcValue(const char* what) const {
    CPrivateProfileFile file(FilePath());
    CString message;
    if (!file.Load(message)) return "0";
    return file.GetString("ATC", FormatString("%s %s", what, kAxisLetters[ShownAxis()]).c_str(), "0", 10);
}

// Takes the default printer without showing a dialog, which lets a batch run through its three
// axes unattended.
BOOL CGraphResultsDlg::OpenDefaultPrinter(CDC& dc) {
    CPrintDialog dialog(FALSE);
    return dialog.GetDefaults() && dialog.CreatePrinterDC(dc);
}

BOOL CGraphResultsDlg::AskPrinter(CDC& dc) {
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        this);
    return dialog.DoModal() == IDOK && dialog.CreatePrinterDC(dc);
}

// Runs one single-page document and leaves the content to the layout method passed in. A page that
// cannot be started aborts the document, so no empty job remains open.
void CGraphResultsDlg::PrintPage(CDC& dc, const CString& docName, void (CGraphResultsDlg::*draw)(CDC&)) {
    if (dc.StartDoc(docName.c_str()) <= 0) {
        TRACE("StartDoc\n");
        return;
    }
    if (dc.StartPage() <= 0) {
        TRACE("StartPage\n");
        dc.AbortDoc();
        return;
    }
    // The layouts depend on these two settings: MM_LOENGLISH gives the 0.01-inch units and the
    // upward y that Y() assumes, and the transparent background keeps text from blanking the lines
    // beneath it.
    dc.SetMapMode(MM_LOENGLISH);
    dc.SetBkMode(TRANSPARENT);
    (this->*draw)(dc);
    dc.EndPage();
    if (dc.EndDoc() <= 0) TRACE("EndDoc\n");
    dc.DeleteDC();
}

void CGraphResultsDlg::PrintAxis(BOOL withDialog) {
    CDC dc;
    // Cancelling the dialog and failing to get a printer end alike, with nothing printed and no
    // message from here.
    if (withDialog ? !AskPrinter(dc) : !OpenDefaultPrinter(dc)) return;
    PrintPage(dc, FormatString("%s-Axis Calibration Results", kAxisLetters[ShownAxis()]), &CGraphResultsDlg::DrawAxisPage);
}

// Draws the chart and the figures LoadAxis last stored, so the axis in m_nAxis must be loaded
// before this runs.
void CGraphResultsDlg::DrawAxisPage(CDC& dc) {
    const PageFrame page(dc);
    const int L = page.L, R = page.R, MX = page.MX, D = page.D;
    const int axis = ShownAxis();
    const int chartBottom = int(std::floor(0.7 * D));
    // The table below the chart has six rows. With D = 1000 the chart ends at 700 and each row is
    // 300 / 6 = 50 high; when the division leaves a remainder, the last row takes it, since the
    // frame ends at D.
    const int RH = int(std::floor(0.3 * D)) / 6;
    const int inset = int(std::floor(0.05 * 0.7 * D));
    CPageFonts fonts;
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(&pen);

    Frame(dc, L, kMargin, R, chartBottom);
    Frame(dc, L, chartBottom, R, D);
    for (int row = 1; row < 6; ++row) Line(dc, L, chartBottom + row * RH, R, chartBottom + row * RH);
    Line(dc, MX, chartBottom, MX, D);

    m_chart.UseDblLines(m_bHeavyLines);
    m_chart.VertGridLines(m_bShowVertGrid);
    // The rectangle's top is numerically greater than its bottom, because y grows upwards on the
    // page.
    const CRect chartRect(L + inset, Y(kMargin + inset), R - inset, Y(chartBottom - inset));
    // The chart writes its labels in the page's text colour.
    dc.SetTextColor(RGB(0, 0, 0));
    m_chart.Print(&dc, &chartRect);
    // The chart draws with the same DC, so the page's own pen is selected again before anything
    // else is drawn.
    dc.SelectObject(&pen);

    // The logo sits in the sixth row of the right half, which the texts leave free: four figures
    // and then the notes line take rows 0 to 4.
    DrawVectorLogo(&dc, (MX + R) / 2, Y(D - RH / 4), 0.15, 0);

    const CString title = FormatString("%s-Axis Calibration Results", kAxisLetters[axis]);
    Text(dc, fonts.title, TA_CENTER | TA_TOP, MX, 10, title, kTitleBlue);
    Text(dc, fonts.turned, TA_CENTER | TA_BOTTOM, L + inset / 2, (kMargin + chartBottom) / 2, "Error (Inches)");
    Text(dc, fonts.normal, TA_CENTER | TA_TOP, MX, chartBottom - inset + 2, "Distance (Inches)");

    // The middle of a row, used as the text's baseline: with the numbers above, row 0 is at 700 +
    // 25 = 725.
    auto rowDepth = [&](int row) { return chartBottom + row * RH + RH / 2; };
    const CString leftRows[6][2] = {
        {"AXIS:", FormatString("%s Axis", kAxisLetters[axis])},
        {"Calibration Tool (Laser):", m_strLaser},
        {"CMM Model:", m_strModel},
        {"CMM Serial Number:", m_strSerial},
        {"Date:", DateText(m_date)},
        {"Technician:", m_strTechnician},
    };
    // Values begin at two thirds of each half. With L = 50, MX = 400 and R = 750 the thirds are
    // 116 wide, so the values start at 284 and 634.
    const int leftValues = MX - (MX - L) / 3, rightValues = R - (MX - L) / 3;
    for (int row = 0; row < 6; ++row) {
        Text(dc, fonts.small, TA_LEFT | TA_BASELINE, L + 10, rowDepth(row), leftRows[row][0]);
        Text(dc, fonts.normal, TA_LEFT | TA_BASELINE, leftValues, rowDepth(row), leftRows[row][1]);
    }
    const CString rightRows[4][2] = {
        {"Maximum Range:", FormatString("%.*lf", int(m_nPrecision), m_dRange)},
        {"Material Temperature:", FormatString("%s °F", AtcValue("Material Temp").c_str())},
        {"Air Temperature:", FormatString("%s °F", AtcValue("Air Temp").c_str())},
        {"Air Pressure:", FormatString("%s in.", AtcValue("Air Pressure").c_str())},
    };
    for (int row = 0; row < 4; ++row) {
        Text(dc, fonts.normal, TA_LEFT | TA_BASELINE, MX + 10, rowDepth(row), rightRows[row][0]);
        Text(dc, fonts.normal, TA_LEFT | TA_BASELINE, rightValues, rowDepth(row), rightRows[row][1]);
    }
    Text(dc, fonts.normal, TA_LEFT | TA_BASELINE, MX + 10, rowDepth(4),
         FormatString("%s  FILE:%s", m_strNotes.c_str(), m_strFile.c_str()));
}

// Prints each axis as a document of its own on the default printer, then restores the axis the
// user was looking at.
void CGraphResultsDlg::OnBatchPrint() {
    const int shown = ShownAxis();
    for (int axis = 0; axis < 3; ++axis) {
        // The order matters: LoadAxis goes by m_nAxis, and PrintAxis prints what LoadAxis left in
        // the chart and in m_dRange.
        m_nAxis = axis;
        CheckRadioButton(IDC_X_AXIS, IDC_Z_AXIS, IDC_X_AXIS + axis);
        LoadAxis(TRUE);
        PrintAxis(FALSE);
    }
    m_nAxis = shown;
    CheckRadioButton(IDC_X_AXIS, IDC_Z_AXIS, IDC_X_AXIS + shown);
    LoadAxis(TRUE);
}

void CGraphResultsDlg::OnPrintThreeUp() {
    CDC dc;
    if (!AskPrinter(dc)) return;
    PrintPage(dc, FormatString("Calibration Results %s %s", m_strModel.c_str(), m_strSerial.c_str()),
              &CGraphResultsDlg::DrawThreeUpPage);
}

// Stacks the three charts above a two-row footer. The single chart control is loaded and printed
// once per axis, so the window's chart changes meanwhile and is loaded again for the shown axis
// after the loop.
void CGraphResultsDlg::DrawThreeUpPage(CDC& dc) {
    const PageFrame page(dc);
    const int L = page.L, R = page.R, MX = page.MX, D = page.D;
    const int A = L / 2;
    // With D = 1000 the bands end at 300, 600 and 900, which leaves the last tenth for the footer,
    // split at CM = 950.
    const int bands[4] = {kMargin, int(std::floor(0.3 * D)), int(std::floor(0.6 * D)), int(std::floor(0.9 * D))};
    const int CM = (bands[3] + D) / 2;
    const int x1 = int(std::floor(0.33 * (L + R))), x2 = int(std::floor(0.67 * (L + R)));
    CPageFonts fonts;
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(&pen);

    const CString title = FormatString("Calibration Results %s %s", m_strModel.c_str(), m_strSerial.c_str());
    Text(dc, fonts.title, TA_CENTER | TA_TOP, MX, 10, title, kTitleBlue);

    const int shown = ShownAxis();
    for (int axis = 0; axis < 3; ++axis) {
        const int top = bands[axis], bottom = bands[axis + 1];
        m_nAxis = axis;
        LoadAxis(TRUE);
        m_chart.UseDblLines(m_bHeavyLines);
        m_chart.VertGridLines(m_bShowVertGrid);
        const CRect chartRect(L + A, Y(top + A), R - A, Y(bottom - A));
        // The title before the loop was written in blue, so the colour is set back for the chart's
        // labels.
        dc.SetTextColor(RGB(0, 0, 0));
        m_chart.Print(&dc, &chartRect);
        dc.SelectObject(&pen);
        // Turned a quarter clockwise, the caption's top faces the chart: it stands left of the chart's labels.
        Text(dc, fonts.turned, TA_CENTER | TA_TOP, L + A, (top + bottom) / 2, "Error (Inches)");
        Text(dc, fonts.small, TA_CENTER | TA_TOP, MX, bottom - A + 2, "Distance (Inches)");
        // m_dRange belongs to the axis loaded last, so this text has to be written before the next
        // pass loads another.
        Text(dc, fonts.normal, TA_LEFT | TA_BOTTOM, x2, bottom, FormatString("Max. Range: %.*lf", int(m_nPrecision), m_dRange));
        Text(dc, fonts.normal, TA_LEFT | TA_BOTTOM, L, bottom,
             FormatString(" %s-Axis Calibration Results", kAxisLetters[axis]));
    }
    // The radio buttons were not touched in the loop, so restoring m_nAxis is enough to make them
    // agree with the chart again.
    m_nAxis = shown;
    LoadAxis(TRUE);

    Frame(dc, L, kMargin, R, D);
    for (int n = 1; n < 4; ++n) Line(dc, L, bands[n], R, bands[n]);
    Line(dc, L, bands[3] + 1, R, bands[3] + 1);
    Line(dc, L, CM, R, CM);
    Line(dc, x1, bands[3], x1, D);
    Line(dc, x2, bands[3], x2, D);

    const CString file =
        m_strFile.GetLength() > kFileTail ? FormatString("...%s", m_strFile.Right(kFileTail).c_str()) : m_strFile;
    auto upper = [&](int x, const CString& text) { Text(dc, fonts.small, TA_LEFT | TA_BOTTOM, x, CM - 2, text); };
    auto lower = [&](int x, const CString& text) { Text(dc, fonts.small, TA_LEFT | TA_BOTTOM, x, D - 2, text); };
    upper(L, FormatString(" CMM Model: %s", m_strModel.c_str()));
    lower(L, FormatString(" CMM Serial #: %s", m_strSerial.c_str()));
    upper(x1, FormatString(" Date: %d/%d/%d   FILE:%s", m_date.GetMonth(), m_date.GetDay(), m_date.GetYear(), file.c_str()));
    lower(x1, FormatString(" Technician: %s", m_strTechnician.c_str()));
    upper(x2, FormatString(" Laser: %s", m_strLaser.c_str()));
    // The notes and the logo share the last footer cell, so the logo appears only when there are
    // no notes.
    if (m_strNotes.IsEmpty()) DrawVectorLogo(&dc, (x2 + R) / 2, Y(D - 4), 0.1, 0);
    else lower(x2, FormatString(" %s", m_strNotes.c_str()));
}
