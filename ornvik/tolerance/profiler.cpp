/*
 * Draws the points of a feature, or of the session's hits, as a profile on screen and on paper.
 * Redraw(false) runs ComputeProfile, which copies the points, fits a coordinate system to a plane,
 * converts the points and hands them to ComputePlanarProfile; the drawing methods read the stored
 * result, so Redraw(true) is enough when no point moves. The limits are kept in inches and scaled
 * by the unit factor for display. Printing takes the same path: it changes view and size in the
 * shared members, calls ApplyView for each plot and restores the screen state at the end.
 */
#include "profiler.h"
#include <algorithm>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/placement.h"
#include "framework/gui/printdialog.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dateformat.h"
#include "ornvik/ui/plotframe.h"
#include "planarnomvalues.h"
#include "ornvik/model/programstepsforparts.h"
#include "toleranceparthost.h"

IMPLEMENT_DYNAMIC(CProfiler, CDialogDefault)

namespace {
using D = CProfiler;
using K = DlgItemKind;

constexpr const char* kSection = "SYSTEM SETTINGS";
// The panel width and the legend height are used on the printed page, where the mapping mode makes
// one unit a hundredth of an inch: 200 is two inches.
constexpr int kPanelWidth = 200;
constexpr int kLegendHeight = 130;
constexpr UINT kMeasurePlane = 10056, kMeasureMultiPointPlane = 10057;
// The order is shared by the profile keys below, by m_colours and by the point classes, whose
// value minus one is the index in DrawLegend. Reordering one of them alone would swap the colours.
constexpr COLORREF kDefaultColours[5] = {192, 4868863, 12582912, 16730698, 40704};  // HP, HO, LP, LO, IP
constexpr const char* kColourKeys[5] = {"Profile HP", "Profile HO", "Profile LP", "Profile LO", "Profile IP"};
constexpr const char* kMarginKeys[4] = {"Profile ML", "Profile MT", "Profile MR", "Profile MB"};
constexpr const char* kTailKeys[3] = {"Profiler Tail1 Len", "Profiler Tail2 Len", "Profiler Tail3 Len"};

const CRect kPlotRect(7, 7, 287, 247);
const CRect kLegendRect(294, 7, 434, 67);

// The plot, the legend and the two sliders are not in the template; OnInitDialog creates them at
// the rectangles defined beside it. There is no OK button either, so OnOK is reached by the Enter
// key.
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Feature Profile",
     441,
     290,
     {
         {K::LText, D::IDC_FLATNESS_CAPTION, "", 294, 72, 70, 9},
         {K::RText, D::IDC_FLATNESS, "", 366, 72, 68, 9},
         {K::LText, D::IDC_AXIS, "", 294, 83, 70, 9},
         {K::RText, D::IDC_PIERCE, "", 366, 83, 68, 9},
         {K::LText, D::IDC_MIN_CAPTION, "", 294, 94, 70, 9},
         {K::RText, D::IDC_MIN, "", 366, 94, 68, 9},
         {K::LText, D::IDC_MAX_CAPTION, "", 294, 105, 70, 9},
         {K::RText, D::IDC_MAX, "", 366, 105, 68, 9},
         {K::LText, D::IDC_COUNT_CAPTION, "", 294, 116, 70, 9},
         {K::RText, D::IDC_COUNT, "", 366, 116, 68, 9},
         {K::LText, D::IDC_AVERAGE_CAPTION, "", 294, 127, 70, 9},
         {K::RText, D::IDC_AVERAGE, "", 366, 127, 68, 9},
         {K::LText, D::IDC_UPPER_CAPTION, "", 294, 141, 70, 9},
         {K::Edit, D::IDC_UPPER, "", 366, 139, 68, 12, WS_TABSTOP},
         {K::LText, D::IDC_LOWER_CAPTION, "", 294, 156, 70, 9},
         {K::Edit, D::IDC_LOWER, "", 366, 154, 68, 12, WS_TABSTOP},
         {K::RadioButton, D::IDC_VIEW_NORMAL, "Feature Normal", 294, 171, 140, 10, WS_GROUP | WS_TABSTOP},
         {K::RadioButton, D::IDC_VIEW_NORMAL + 1, "View From PCS +X", 294, 182, 140, 10},
         {K::RadioButton, D::IDC_VIEW_NORMAL + 2, "View From PCS +Y", 294, 193, 140, 10},
         {K::RadioButton, D::IDC_VIEW_NORMAL + 3, "View From PCS +Z", 294, 204, 140, 10},
         {K::CheckBox, D::IDC_TAILS, "Tails", 294, 217, 60, 10, WS_TABSTOP | WS_GROUP},
         {K::CheckBox, D::IDC_SHOW_ORDER, "Show Order", 360, 217, 74, 10, WS_TABSTOP},
         {K::CheckBox, D::IDC_CENTERS, "Centers", 294, 228, 60, 10, 0, true},
         {K::LText, D::IDC_TAIL_CAPTION, "Tail Length", 7, 252, 60, 9},
         {K::LText, -1, "Symbol Size", 150, 252, 60, 9},
         {K::PushButton, D::IDC_ATTACH, "&Attach Print Step", 294, 266, 80, 14, WS_TABSTOP},
         {K::PushButton, IDCANCEL, "&Close", 379, 266, 55, 14, WS_TABSTOP},
         {K::PushButton, D::IDC_WEBHELP, "WebHelp", 379, 248, 55, 14, WS_TABSTOP},
     }});

const CRect kTailSliderRect(7, 262, 137, 282);
const CRect kSymbolSliderRect(150, 262, 280, 282);

// A popup entry opens a level and MF_END closes it, so the two must balance. The four view items
// of a print position need consecutive ids in the order normal, X, Y, Z, because OnPrintView takes
// the view number from the distance to the first id.
const CMenuRegistration kMenu(D::IDR_MENU, {
    {MF_POPUP, 0, "&Print"},
    {MF_STRING, D::ID_PRINT, "&Print..."},
    {MF_STRING, D::ID_PAGE_SETUP, "P&age Setup..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, D::ID_ONE_UP, "&1-Up"},
    {MF_STRING, D::ID_TWO_UP, "&2-Up"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "System Options"},
    {MF_POPUP, 0, "Set &Colors"},
    {MF_STRING, 459, "Points Out of Profile - High"},
    {MF_STRING, 460, "Points Out of Profile - Low"},
    {MF_STRING, 456, "Highest Point in Feature"},
    {MF_STRING, 458, "Points in Profile"},
    {MF_STRING, 457, "Lowest Point in Feature"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, D::ID_RESET_COLORS, "Reset all Colors"},
    {MF_END, 0, nullptr},
    {MF_STRING, D::ID_HEAVY_LINES, "Print Heavy Lines"},
    {MF_STRING, D::ID_PRINT_ALL_POINTS, "Print All Data Points"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Views"},
    {MF_POPUP, 0, "View &1 - Upper"},
    {MF_STRING, 485, "Feature Normal"},
    {MF_STRING, 486, "View from X"},
    {MF_STRING, 487, "View from Y"},
    {MF_STRING, 488, "View from Z"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "View &2 - Lower"},
    {MF_STRING, 489, "Feature Normal"},
    {MF_STRING, 490, "View from X"},
    {MF_STRING, 491, "View from Y"},
    {MF_STRING, 492, "View from Z"},
    {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Nominals"},
    {MF_STRING, D::ID_SET_NOMINAL, "Set Nominal &Position"},
    {MF_STRING, D::ID_CLEAR_NOMINAL, "Clear Nominal Position"},
    {MF_END, 0, nullptr},
});

// Rounds half away from zero: 2.5 gives 3 and -2.5 gives -3. The sign test is needed because the
// conversion to int cuts towards zero.
int R(double v) { return int(v < 0.0 ? v - 0.5 : v + 0.5); }
double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// The product is built in a local array first, so out may be the same array as a or b.
void Cross(const double* a, const double* b, double* out) {
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::copy_n(r, 3, out);
}
// A zero vector is left unchanged and reported as false, which avoids a division by zero.
bool Normalise(double* v) {
    const double n = std::sqrt(Dot(v, v));
    if (n == 0.0) return false;
    for (int k = 0; k < 3; ++k) v[k] /= n;
    return true;
}
// The strict comparison gives a tie to the lower index: {0.5, -0.5, 0} yields 0.
int MaxAbsIndex(const double* v) {
    int a = 0;
    for (int k = 1; k < 3; ++k)
        if (std::abs(v[k]) > std::abs(v[a])) a = k;
    return a;
}
// Compares addresses and never reads through the feature pointer, so it can be asked about a
// feature that may already be gone. The callback returns false at the match to end the walk; going
// on would overwrite found with the result for the next step.
bool InProgram(CFeatureHost& features, const ent_tp* feature) {
    const MainObject* program = features.GetProgramObject(1);
    bool found = false;
    if (program) program->ForEachStep([&](const ent_tp& s) {
        found = &s == feature;
        return !found;
    });
    return found;
}
}  // namespace

// Takes over the plot frame's constructors and adds nothing of its own.
class CProfiler::CFrame : public CPlotFrame {
public:
    using CPlotFrame::CPlotFrame;
};

// The four radio buttons share one handler, which reads the choice from the group instead of the
// id. The range entries rely on consecutive command ids.
BEGIN_MESSAGE_MAP(CProfiler, CDialogDefault)
    ON_BN_CLICKED(IDC_VIEW_NORMAL, OnViewClicked)
    ON_BN_CLICKED(IDC_VIEW_NORMAL + 1, OnViewClicked)
    ON_BN_CLICKED(IDC_VIEW_NORMAL + 2, OnViewClicked)
    ON_BN_CLICKED(IDC_VIEW_NORMAL + 3, OnViewClicked)
    ON_BN_CLICKED(IDC_TAILS, OnTailsOrOrder)
    ON_BN_CLICKED(IDC_SHOW_ORDER, OnTailsOrOrder)
    ON_BN_CLICKED(IDC_ATTACH, OnAttach)
    ON_EN_CHANGE(IDC_UPPER, OnUpperChange)
    ON_EN_CHANGE(IDC_LOWER, OnLowerChange)
    ON_COMMAND(ID_PRINT, OnPrint)
    ON_COMMAND(ID_PAGE_SETUP, OnPageSetup)
    ON_COMMAND_RANGE(ID_ONE_UP, ID_TWO_UP, OnLayout)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ONE_UP, ID_TWO_UP, OnUpdateLayout)
    ON_COMMAND_RANGE(456, 460, OnColour)
    ON_COMMAND(ID_RESET_COLORS, OnResetColours)
    ON_COMMAND(ID_HEAVY_LINES, OnHeavyLines)
    ON_UPDATE_COMMAND_UI(ID_HEAVY_LINES, OnUpdateHeavyLines)
    ON_COMMAND(ID_PRINT_ALL_POINTS, OnPrintAllPoints)
    ON_UPDATE_COMMAND_UI(ID_PRINT_ALL_POINTS, OnUpdatePrintAllPoints)
    ON_COMMAND_RANGE(ID_UPPER_VIEW, ID_LOWER_VIEW + 3, OnPrintView)
    ON_UPDATE_COMMAND_UI_RANGE(ID_UPPER_VIEW, ID_LOWER_VIEW + 3, OnUpdatePrintView)
    ON_COMMAND(ID_SET_NOMINAL, OnSetNominal)
    ON_COMMAND(ID_CLEAR_NOMINAL, OnClearNominal)
END_MESSAGE_MAP()

CProfiler::CProfiler(CTolerancePartHost& host, CFeatureHost& document, CProgramStepsForParts& steps,
                     const CPcsTable& pcs, ent_tp* feature, CWnd* pParent)
    : CDialogDefault(IDD, pParent),
      m_host(host),
      m_document(document),
      m_run(document.runStatus),
      m_steps(steps),
      m_pcs(pcs),
      m_pFeature(feature) {
    // The default colours are in place before the profile is read, so drawing has valid ones in
    // any case.
    std::copy_n(kDefaultColours, 5, m_colours);
    // The mode is fixed here. ComputeProfile may later set m_pFeature to null, but the dialog then
    // stays in feature mode and shows nothing instead of turning to the session's hits.
    m_bFeatureMode = feature != nullptr;
    if (feature) {
        m_dUnitFactor = feature->GetUnitFactor();
        // Changes the working plane of the whole system to the feature's, not just the view of
        // this dialog; ComputeProfile reads it back for the normal view.
        systemState.workingPlane = feature->plane;
        m_bPrintSizing = m_run.Active();
    }
}

// Without this test a dialog destroyed before ReadSettings ran would overwrite the stored settings
// with values that were never read.
CProfiler::~CProfiler() {
    if (m_bSettingsRead) WriteSettings();
}

int CProfiler::GetFeatureId() const { return m_pFeature ? m_pFeature->GetUniqueId() : 0; }

// One decimal more than the system's length column: a column of 4 gives 5. A negative column, or
// one that would lead to more than 20 decimals, falls back to 1. A unit factor above 1 selects the
// metric table.
int CProfiler::LengthPrecision(double unitFactor) {
    const int column = unitFactor > 1.0 ? metricPrecision[0] : inchPrecision[0];
    const int p = column + 1;
    return column < 0 || p > 20 ? 1 : p;
}

// Turns a length in inches into display text: 0.001 with a factor of 25.4 and a column of 3
// becomes "0.0254".
CString CProfiler::Length(double inches) const {
    return FormatString("%.*lf", LengthPrecision(m_dUnitFactor), inches * m_dUnitFactor);
}

// Reads with defaults and forces the choices into range, since later code uses them as indexes and
// switches: the views are held to 0 to 3, the line width to 1 or 2 and the layout to 0 or 1. The
// limits are in inches, the margins in thousandths of an inch, so 500 is half an inch.
void CProfiler::ReadSettings() {
    CProfile& p = AfxGetProfile();
    m_bTails = p.GetProfileInt(kSection, "Profiler Tails", 0) != 0;
    m_dUpper = p.GetProfileDouble(kSection, "Profile Plus", 0.001);
    m_dLower = p.GetProfileDouble(kSection, "Profile Minus", -0.001);
    m_nSymbolSize = p.GetProfileInt(kSection, "Profiler Radius", 3);
    m_bShowOrder = p.GetProfileInt(kSection, "Profiler Labels", 0) != 0;
    m_nLineWidth = p.GetProfileInt(kSection, "Profiler Prt Lines", 1) == 2 ? 2 : 1;
    for (int i = 0; i < 3; ++i) m_nTailLengths[i] = p.GetProfileInt(kSection, kTailKeys[i], 20);
    m_nPrintLayout = p.GetProfileInt(kSection, "Profiler Prt Layout", 0) == 1 ? 1 : 0;
    for (int i = 0; i < 4; ++i) m_nMargins[i] = int(p.GetProfileDouble(kSection, kMarginKeys[i], 500.0));
    m_nUpperView = std::clamp(p.GetProfileInt(kSection, "U", 0), 0, 3);
    m_nLowerView = std::clamp(p.GetProfileInt(kSection, "L", 2), 0, 3);
    for (int i = 0; i < 5; ++i)
        m_colours[i] = COLORREF(p.GetProfileDouble(kSection, kColourKeys[i], double(kDefaultColours[i])));
    // Set last, because from here on the destructor may write the members back.
    m_bSettingsRead = true;
}

// The counterpart of ReadSettings. Keys and units have to match it, or a value would change from
// one session to the next.
void CProfiler::WriteSettings() {
    CProfile& p = AfxGetProfile();
    p.WriteProfileInt(kSection, "Profiler Tails", m_bTails ? 1 : 0);
    p.WriteProfileDouble(kSection, "Profile Plus", m_dUpper);
    p.WriteProfileDouble(kSection, "Profile Minus", m_dLower);
    p.WriteProfileInt(kSection, "Profiler Radius", m_nSymbolSize);
    p.WriteProfileInt(kSection, "Profiler Labels", m_bShowOrder ? 1 : 0);
    p.WriteProfileInt(kSection, "Profiler Prt Lines", m_nLineWidth);
    for (int i = 0; i < 3; ++i) p.WriteProfileInt(kSection, kTailKeys[i], m_nTailLengths[i]);
    p.WriteProfileInt(kSection, "Profiler Prt Layout", m_nPrintLayout);
    for (int i = 0; i < 4; ++i) p.WriteProfileDouble(kSection, kMarginKeys[i], m_nMargins[i]);
    p.WriteProfileInt(kSection, "U", m_nUpperView);
    p.WriteProfileInt(kSection, "L", m_nLowerView);
    for (int i = 0; i < 5; ++i) p.WriteProfileDouble(kSection, kColourKeys[i], double(m_colours[i]));
}

BOOL CProfiler::OnInitDialog() {
    SetHelpTopic(452);
    CDialogDefault::OnInitDialog();
    ReadSettings();
    // A feature brings its own unit factor in the constructor; without one the system's metric
    // flag decides. This has to be settled before Length is used for the limit texts below.
    if (!m_bFeatureMode) m_dUnitFactor = systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0;
    m_nTailLength = 1;
    m_nLastSelected = -1;
    m_nSelectedCount = 0;
    m_dPrintScale = 1.0;
    m_bPrintSizing = false;
    m_bNominalLevel = false;
    m_dNominal = 0.0;
    std::fill_n(m_dNominalDirection, 3, 0.0);
    m_dTailMagnification = 1.0;
    m_strNominal.Empty();
    // The frames call back into this object to draw. Both exist before the Redraw at the end,
    // which needs the plot's area to place the points.
    m_plot = std::make_unique<CFrame>(*this, true, [this](CDC& dc, int w, int h) { DrawProfile(dc, true, w, h); });
    m_legend = std::make_unique<CFrame>(*this, false, [this](CDC& dc, int w, int h) { DrawLegend(dc, w, h); });
    // The callout lasts as long as the right button is held: pressing picks the points, releasing
    // clears them.
    m_plot->onRightDown = [this](CPoint at) { PickAt(at.x, at.y); };
    m_plot->onRightUp = [this] { ClearPick(); };
    m_plot->Create(kPlotRect, IDC_PLOT);
    m_plot->UseCrossCursor();
    m_legend->Create(kLegendRect, IDC_LEGEND);
    m_tailSlider.Create(WS_CHILD | WS_VISIBLE, AfxMapDialogRect(kTailSliderRect), this, IDC_TAIL_SLIDER);
    m_tailSlider.SetRange(0, 10);
    m_tailSlider.SetPos(m_nTailLengths[0]);
    m_symbolSlider.Create(WS_CHILD | WS_VISIBLE, AfxMapDialogRect(kSymbolSliderRect), this, IDC_SYMBOL_SLIDER);
    m_symbolSlider.SetRange(2, 10);
    m_symbolSlider.SetPos(m_nSymbolSize);
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    m_nViewChoice = 0;
    std::fill_n(m_dProbeOffset, 3, 0.0);
    m_strUpper = Length(m_dUpper);
    m_strLower = Length(m_dLower);
    SetDlgItemText(IDC_UPPER_CAPTION, AfxLoadString(462).c_str());
    SetDlgItemText(IDC_LOWER_CAPTION, AfxLoadString(463).c_str());
    UpdateButtons();
    // During a program run the window stays hidden; otherwise it returns to its last position, if
    // one was stored.
    WINDOWPLACEMENT wp{};
    if (m_run.Active())
        ShowWindow(SW_HIDE);
    else if (AfxReadWindowPlacement("Settings", "ProfilerPos", wp))
        SetWindowPlacement(&wp);
    Redraw(false);
    return TRUE;
}

// The placement is taken before the base class handles the message, while the window can still be
// asked for it.
void CProfiler::OnDestroy() {
    WINDOWPLACEMENT wp{};
    if (GetWindowPlacement(&wp)) AfxWriteWindowPlacement(wp, "Settings", "ProfilerPos");
    CDialogDefault::OnDestroy();
}

// Writes the stored texts and choices to the controls. Setting an edit raises EN_CHANGE, so
// m_bSettingText is held meanwhile; without it OnUpperChange would take the program's own text for
// typing and replace an independent lower limit by the negated upper one.
void CProfiler::PushControls() {
    if (!IsWindow()) return;
    m_bSettingText = true;
    SetDlgItemText(IDC_FLATNESS_CAPTION, m_strFlatnessCaption.c_str());
    SetDlgItemText(IDC_FLATNESS, m_strFlatness.c_str());
    SetDlgItemText(IDC_AXIS, m_strPierceAxis.c_str());
    SetDlgItemText(IDC_PIERCE, m_strPierce.c_str());
    SetDlgItemText(IDC_MIN_CAPTION, m_strMinCaption.c_str());
    SetDlgItemText(IDC_MIN, m_strMin.c_str());
    SetDlgItemText(IDC_MAX_CAPTION, m_strMaxCaption.c_str());
    SetDlgItemText(IDC_MAX, m_strMax.c_str());
    SetDlgItemText(IDC_COUNT_CAPTION, m_strCountCaption.c_str());
    SetDlgItemText(IDC_COUNT, m_strCount.c_str());
    SetDlgItemText(IDC_AVERAGE_CAPTION, m_strAverageCaption.c_str());
    SetDlgItemText(IDC_AVERAGE, m_strAverage.c_str());
    SetDlgItemText(IDC_UPPER, m_strUpper.c_str());
    SetDlgItemText(IDC_LOWER, m_strLower.c_str());
    CheckRadioButton(IDC_VIEW_NORMAL, IDC_VIEW_NORMAL + 3, IDC_VIEW_NORMAL + m_nViewChoice);
    CheckDlgButton(IDC_TAILS, m_bTails ? 1 : 0);
    CheckDlgButton(IDC_SHOW_ORDER, m_bShowOrder ? 1 : 0);
    m_bSettingText = false;
}

// Reads the view and the two switches back, but not the limits, which their change handlers keep
// current. If no radio button is checked the former view stays.
void CProfiler::ReadControls() {
    if (!IsWindow()) return;
    const int checked = GetCheckedRadioButton(IDC_VIEW_NORMAL, IDC_VIEW_NORMAL + 3);
    if (checked >= IDC_VIEW_NORMAL) m_nViewChoice = checked - IDC_VIEW_NORMAL;
    m_bTails = IsDlgButtonChecked(IDC_TAILS) ? 1 : 0;
    m_bShowOrder = IsDlgButtonChecked(IDC_SHOW_ORDER) ? 1 : 0;
}

// The attach button is shown when there is a feature to attach to and the owner allows it. The
// other controls are refreshed along with it.
void CProfiler::UpdateButtons() {
    if (!IsWindow()) return;
    if (CWnd* attach = GetDlgItem(IDC_ATTACH)) attach->ShowWindow(m_pFeature && m_bAttachAllowed ? SW_SHOW : SW_HIDE);
    PushControls();
}

// True when the view looks along an axis other than that of the deviations, so that these lie in
// the drawing plane. With deviations along Z (2), choice 1 looks along X (0) and is a side view;
// choice 3 looks along Z and is not. Choice 0, the feature normal, never is.
bool CProfiler::IsSideView() const {
    const int viewing = m_nViewChoice - 1;  // 0 X, 1 Y, 2 Z
    return m_nViewChoice > 0 && viewing != m_nDeviationAxis;
}

// The tails box belongs to side views, and the slider with its caption also needs the box ticked.
// OnHScroll relies on this visibility to know whether the tail slider counts.
void CProfiler::ShowSideControls() {
    if (!IsWindow()) return;
    const bool side = IsSideView();
    if (CWnd* tails = GetDlgItem(IDC_TAILS)) tails->ShowWindow(side ? SW_SHOW : SW_HIDE);
    const int show = side && m_bTails ? SW_SHOW : SW_HIDE;
    if (m_tailSlider.IsWindow()) m_tailSlider.ShowWindow(show);
    if (CWnd* caption = GetDlgItem(IDC_TAIL_CAPTION)) caption->ShowWindow(show);
}

// Passing true keeps the computed points, which is enough for colours, picks, tails and line
// widths; false starts again from the hits. The computation precedes ShowSideControls because it
// settles the deviation axis that IsSideView tests.
void CProfiler::Redraw(bool keepProfile) {
    // A tail length or symbol size below 1 is replaced by a usable one before anything is drawn.
    if (m_nTailLengths[0] < 1) m_nTailLengths[0] = 10;
    if (m_nSymbolSize < 1) m_nSymbolSize = 3;
    if (!keepProfile) ComputeProfile();
    if (m_plot && m_plot->IsWindow()) {
        ShowSideControls();
        m_plot->Invalidate();
        m_plot->UpdateWindow();
    }
    if (m_legend && m_legend->IsWindow()) m_legend->Invalidate();
    m_host.GetMeasureHost().Repaint();
}

// Without a plane the point is just converted to the current part system. With one it is shifted
// by the probe offset and projected on the three profile axes: with an origin of (0, 0, 1), axes
// along X, Y and Z and no offset, (2, 3, 1.002) becomes (2, 3, 0.002), whose last value is the
// deviation.
void CProfiler::ToProfile(const hit_tp& hit, double* out) const {
    if (!m_bPlaneAvailable) {
        m_pcs.McsToPcs(out, hit.point, m_pcs.current, 1);
        return;
    }
    double p[3];
    for (int k = 0; k < 3; ++k) p[k] = hit.point[k] + m_dProbeOffset[k] - m_cs.origin[k];
    for (int k = 0; k < 3; ++k) out[k] = Dot(m_cs.axes[k], p);
}

// Sets up the system in which ToProfile expresses the points. Its rows are ordered so that the row
// of the dominant axis is the normal, which makes that coordinate the deviation.
void CProfiler::BuildProfileCs(const double* normal, const double* point) {
    double n[3] = {normal[0], normal[1], normal[2]};
    Normalise(n);
    const bool fitted = m_bFeatureMode && m_pFeature && m_pFeature->method == 'F';
    const double r = fitted ? 0.0 : m_host.GetMeasureHost().GetCurrentTipRadius();
    // The offset runs one tip radius against the normal as it was passed in. It has to be taken
    // before the sign of n may be turned below, or the shift would go to the wrong side. A feature
    // of method 'F' gets no offset.
    for (int k = 0; k < 3; ++k) m_dProbeOffset[k] = -r * n[k];
    m_cs.Reset();
    m_cs.number = 404;
    m_cs.SetComplete();
    double rotated[3];
    m_pcs.RotateToPcs(rotated, n, m_pcs.current);
    // The part axis closest to the normal names the plane, and n is turned to point along its
    // positive direction.
    const int a = MaxAbsIndex(rotated);
    m_cs.planeAxis = a;
    if (rotated[a] < 0.0)
        for (double& v : n) v = -v;
    const view_tp& pcs = m_pcs.Record(m_pcs.current);
    // At nominal level the part system's own axes are used and its origin is moved to the nominal
    // value on the dominant axis. Deviations are then measured from that level instead of from the
    // fitted plane.
    if (m_bNominalLevel) {
        for (int i = 0; i < 3; ++i) std::copy_n(pcs.axes[i], 3, m_cs.axes[i]);
        double o[3];
        m_pcs.McsToPcs(o, pcs.origin, m_pcs.current, 1);
        o[a] = m_dNominal;
        m_pcs.PcsToMcs(m_cs.origin, o, m_pcs.current, 1);
        m_cs.established[0] = pcs.established[0];
        m_cs.primary = pcs.primary;
        m_strNominal = Length(m_dNominal);
        return;
    }
    // The reference must not be nearly parallel to the normal, or the cross product would vanish:
    // a normal mainly along Z takes the X axis, another one the Z axis. For n = Z, X cross Z gives
    // -Y for u and n cross u gives X for w; the flip then turns u to +Y.
    const double* ref = pcs.axes[a == 2 ? 0 : 2];
    double u[3], w[3];
    Cross(ref, n, u);
    Normalise(u);
    Cross(n, u, w);
    // Reverses a vector whose component k is negative, so that the axis runs in the positive sense
    // of that component.
    auto flip = [](double* v, int k) {
        if (v[k] < 0.0)
            for (int i = 0; i < 3; ++i) v[i] = -v[i];
    };
    const double* axes[3];
    if (a == 0) {
        flip(n, 0), flip(u, 1), flip(w, 2);
        axes[0] = n, axes[1] = u, axes[2] = w;
    } else if (a == 1) {
        flip(n, 1), flip(u, 0), flip(w, 2);
        axes[0] = u, axes[1] = n, axes[2] = w;
    } else {
        flip(n, 2), flip(u, 1), flip(w, 0);
        axes[0] = w, axes[1] = u, axes[2] = n;
    }
    for (int i = 0; i < 3; ++i) std::copy_n(axes[i], 3, m_cs.axes[i]);
    std::copy_n(point, 3, m_cs.origin);
    // ToProfile adds the offset to the points, so the origin fitted from the same hits takes it as
    // well; the two cancel and the deviations stay those of the fit.
    if (!m_bFeatureMode)
        for (int k = 0; k < 3; ++k) m_cs.origin[k] += m_dProbeOffset[k];
    m_cs.primary = a;
    m_bPlaneAvailable = true;
}

// Returns false for a zero normal or a failed fit, and ComputeProfile then goes on without a
// plane. A feature supplies its stored plane, otherwise one is fitted to the collected points. On
// success the flatness, the pierce point, the deviation axis and their texts are set.
bool CProfiler::ComputePlane() {
    double normal[3], point[3];
    if (m_bFeatureMode) {
        std::copy_n(m_pFeature->block.plane.normal, 3, normal);
        std::copy_n(m_pFeature->block.plane.point, 3, point);
        if (!Normalise(normal)) return false;
    } else {
        std::vector<double> xyz;
        xyz.reserve(3 * m_points.size());
        for (const hit_tp& h : m_points) xyz.insert(xyz.end(), h.point, h.point + 3);
        double form = 0.0;
        if (FitPlane(HitView(xyz.data(), int(m_points.size())), normal, point, form, 'M', 0, false) != 1) return false;
    }
    // Gets the normal in its original sense, which the probe offset needs. The normal is turned to
    // the positive side afterwards for the distances.
    BuildProfileCs(normal, point);
    Normalise(normal);
    double rotated[3];
    m_pcs.RotateToPcs(rotated, normal, m_pcs.current);
    if (rotated[MaxAbsIndex(rotated)] < 0.0)
        for (double& v : normal) v = -v;
    if (!m_bFeatureMode)
        for (int k = 0; k < 3; ++k) point[k] += m_dProbeOffset[k];
    // Flatness is the spread of the signed distances from the plane: 0.002 and -0.001 give 0.003.
    // A common shift of the reference point changes both ends alike and drops out. With no points
    // the two extremes are still at their starting values, hence the test for an empty list.
    double lo = 1.7976931348623157e308, hi = -1.7976931348623157e308;
    for (const hit_tp& h : m_points) {
        const double d[3] = {h.point[0] - point[0], h.point[1] - point[1], h.point[2] - point[2]};
        const double s = Dot(d, normal);
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    m_dFlatness = m_points.empty() ? 0.0 : std::abs(hi - lo);
    // The signs in rotated may be out of date if the normal was turned, but the index goes by
    // absolute values and is the same.
    const int a = MaxAbsIndex(rotated);
    const view_tp& pcs = m_pcs.Record(m_pcs.current);
    const double* dir = pcs.axes[a];
    const double along = Dot(normal, dir);
    // Finds where the part axis through the origin meets the plane: with the origin at 0, a normal
    // along Z and the point (5, 5, 2), t is 2 and the axis pierces at Z = 2. A plane parallel to
    // the axis has no such point, and the text stays empty.
    if (along != 0.0) {
        const double d[3] = {point[0] - pcs.origin[0], point[1] - pcs.origin[1], point[2] - pcs.origin[2]};
        const double t = Dot(normal, d) / along;
        const double pierce[3] = {pcs.origin[0] + t * dir[0], pcs.origin[1] + t * dir[1], pcs.origin[2] + t * dir[2]};
        double local[3];
        m_pcs.McsToPcs(local, pierce, m_pcs.current, 1);
        // The pierce value is shown with the column's own decimals, without the extra one that
        // LengthPrecision adds; a column outside 1 to 20 gives 1.
        const int column = m_dUnitFactor > 1.0 ? metricPrecision[0] : inchPrecision[0];
        m_strPierce = FormatString("%.*lf", column >= 1 && column <= 20 ? column : 1, local[a] * m_dUnitFactor);
    }
    m_strPierceAxis = AfxLoadString(1039 + UINT(a));
    m_nDeviationAxis = a;
    m_strAverageCaption = AfxLoadString(686);
    // Picks the view that looks along the deviation axis: '6' for X, '9' for Y, '8' for Z, the
    // codes the switch in ComputeProfile turns into drawing axes.
    if (m_nViewChoice == 0) m_cView = "698"[a];
    m_strFlatnessCaption = AfxLoadString(1105);
    return true;
}

// Rebuilds the whole stored profile from the hits. The order matters: drop a feature that has
// gone, copy the points, find the plane, choose the axes, convert the points, then refresh
// selection and texts. m_bComputed is set at once because DrawProfile draws nothing before the
// first run.
void CProfiler::ComputeProfile() {
    m_bComputed = true;
    CFeatureHost& features = m_document;
    m_points.clear();
    // The program may have let go of the feature (a new inspection, a deletion): then it shows nothing.
    if (m_pFeature && !InProgram(features, m_pFeature)) m_pFeature = nullptr;
    if (m_bFeatureMode) {
        const CObList* list = m_pFeature ? m_pFeature->GetPointList() : nullptr;
        if (!list) {
            // Without a feature or its point list an empty profile replaces the old one, so no
            // points of an earlier feature stay on the plot.
            m_profile = PlanarProfile{};
            return;
        }
        for (POSITION pos = list->GetHeadPosition(); pos;)
            if (auto* h = dynamic_cast<hit_tp*>(list->GetNext(pos))) m_points.push_back(*h);
    } else {
        const CObList& hits = features.session.Hits();
        for (POSITION pos = hits.GetHeadPosition(); pos;)
            if (auto* h = dynamic_cast<hit_tp*>(hits.GetNext(pos))) m_points.push_back(*h);
    }
    // Cleared first because ComputePlane fills them again only when it succeeds; otherwise the
    // values of an earlier plane would remain.
    m_strFlatness.Empty();
    m_strFlatnessCaption.Empty();
    m_strPierce.Empty();
    m_strPierceAxis.Empty();
    // The working plane is the fallback for the normal view; ComputePlane replaces it by the view
    // along the plane's own axis.
    if (m_nViewChoice == 0) m_cView = systemState.workingPlane;
    // ToProfile chooses its conversion by this flag, so it has to be false unless the plane of
    // this very run was found.
    m_bPlaneAvailable = false;
    const int command = features.session.command;
    if (m_bFeatureMode ? m_pFeature->kind == kKindPlane
                       : command == int(kMeasurePlane) || command == int(kMeasureMultiPointPlane))
        m_bPlaneAvailable = ComputePlane();

    PlanarProfileInput in;
    int w = 0, h = 0;
    if (m_plot && m_plot->IsWindow()) m_plot->GetArea(w, h);
    // For printing the points are placed for the paper area set by OnFilePrint, not for the
    // window.
    if (m_bPrintSizing) w = m_nPrintPlotWidth, h = m_nPrintPlotHeight;
    in.plotWidth = std::abs(w);
    in.plotHeight = std::abs(h);
    // Chooses the two part axes drawn across and up: X and Z, Y and Z, or X and Y for the
    // remaining codes.
    switch (m_cView) {
    case '1': case '9':
        in.horizontal = 0, in.vertical = 2;
        m_strHorizontalLabel = AfxLoadString(453), m_strVerticalLabel = AfxLoadString(455);
        break;
    case '4': case '6':
        in.horizontal = 1, in.vertical = 2;
        m_strHorizontalLabel = AfxLoadString(454), m_strVerticalLabel = AfxLoadString(455);
        break;
    default:
        in.horizontal = 0, in.vertical = 1;
        m_strHorizontalLabel = AfxLoadString(453), m_strVerticalLabel = AfxLoadString(454);
        break;
    }
    // In the normal view the deviation axis is the one not drawn: X and Y on the plot leave Z,
    // index 2. The other views keep the axis found by ComputePlane, which is what makes them side
    // views.
    if (m_nViewChoice == 0) m_nDeviationAxis = in.vertical == 2 && in.horizontal == 0 ? 1 : in.horizontal == 1 ? 0 : 2;
    const int viewAxis = in.horizontal == 0 && in.vertical == 2 ? 1 : in.horizontal == 1 ? 0 : 2;
    // Tails run horizontally when the deviation axis is the one drawn across. In the view along Y,
    // with X across and Z up, deviations in X give horizontal tails and deviations in Z vertical
    // ones.
    m_bVerticalTails = !((viewAxis == 1 && m_nDeviationAxis == 0) || (viewAxis == 2 && m_nDeviationAxis == 0) ||
                         (viewAxis == 0 && m_nDeviationAxis == 1));
    in.deviationAxis = m_nDeviationAxis;
    in.lower = m_dLower;
    in.upper = m_dUpper;
    in.unitFactor = m_dUnitFactor;
    in.planeAvailable = m_bPlaneAvailable;
    in.points.reserve(m_points.size());
    for (const hit_tp& hit : m_points) {
        std::array<double, 3> p{};
        ToProfile(hit, p.data());
        in.points.push_back(p);
    }
    m_profile = ComputePlanarProfile(in);
    // The selection runs parallel to the points and is indexed with them, so it is renewed
    // whenever the counts differ, even when printing asks to keep it.
    if (!m_bKeepSelection || m_selected.size() != m_profile.points.size())
        m_selected.assign(m_profile.points.size(), 0);
    if (!m_profile.points.empty()) {
        m_strFlatness = Length(m_dFlatness);
        m_strScaleBar = FormatString("%.3lf", m_profile.scaleBarInches * m_dUnitFactor);
    } else {
        m_strFlatness.Empty();
        m_strMinCaption.Empty(), m_strMaxCaption.Empty(), m_strMin.Empty(), m_strMax.Empty();
    }
    // A flatness means something only against a plane, so without one the text is removed again.
    if (!m_bPlaneAvailable) m_strFlatness.Empty();
    ShowStatistics();
    PushControls();
}

// Extremes and average need at least two points; with fewer the texts are emptied and the count
// alone is shown.
void CProfiler::ShowStatistics() {
    const size_t n = m_profile.points.size();
    if (n > 1) {
        // The string table holds a minimum and a maximum caption per axis in sequence: X uses 477
        // and 478, Z uses 481 and 482.
        const UINT first = 477 + 2 * UINT(m_nDeviationAxis);
        m_strMinCaption = AfxLoadString(first);
        m_strMaxCaption = AfxLoadString(first + 1);
        const int p = LengthPrecision(m_dUnitFactor);
        m_strMin = FormatString("%.*lf", p, m_profile.points[size_t(m_profile.lowest)].coords[m_nDeviationAxis]);
        m_strMax = FormatString("%.*lf", p, m_profile.points[size_t(m_profile.highest)].coords[m_nDeviationAxis]);
        m_strAverage = Length(m_profile.sumOfDeviations / double(n));
    } else {
        m_strMinCaption.Empty(), m_strMaxCaption.Empty(), m_strMin.Empty(), m_strMax.Empty(), m_strAverage.Empty();
    }
    m_strCount = FormatString("%d", int(n));
    m_strCountCaption = AfxLoadString(458);
}

// Takes the view from the radio buttons and recomputes the profile for it. A caller that sets
// m_nViewChoice itself must run PushControls first, or ReadControls would bring back the old
// button.
void CProfiler::ApplyView() {
    if (!m_bKeepSelection) {
        std::fill(m_selected.begin(), m_selected.end(), 0);
        m_nSelectedCount = 0, m_nLastSelected = -1;
    }
    m_bNominalLevel = false;
    ReadControls();
    // The three axis views use the nominal level and the tail length kept for their axis; the
    // normal view keeps the current length.
    if (m_nViewChoice >= 1) {
        m_bNominalLevel = true;
        m_cView = "698"[m_nViewChoice - 1];
        m_nTailLength = m_nTailLengths[m_nViewChoice - 1];
    }
    if (m_tailSlider.IsWindow()) m_tailSlider.SetPos(m_nTailLength);
    if (!m_profile.points.empty()) {
        // Scales the tails so that a deviation as large as the wider limit, at slider position 10,
        // reaches 80 % of half the square. With a square of 400 and a limit of 0.001 the factor is
        // 160000, so 0.001 draws as 160 units, and as 80 at position 5.
        const double M = std::max(std::abs(m_dUpper), std::abs(m_dLower));
        // With no zone the tails keep their length; they are clipped to the plot in any case.
        m_dTailMagnification = M > 0.0 ? m_profile.squareSize / 2.0 / M / 10.0 * m_nTailLength * 0.8 : 1.0;
    }
    Redraw(false);
}

// Succeeds only when the whole text is a number.
bool CProfiler::ReadLimit(int id, double& value) {
    CString text;
    GetDlgItemText(id, text);
    if (!AfxParseWholeDouble(text, value)) return false;
    return true;
}

// Follows the typing in the upper edit. A half-typed text that is no number yet is ignored and the
// last good limit stays. The typed value is in display units, so 0.0508 with a factor of 25.4 is
// stored as 0.002 inch, and the lower limit becomes its negative.
void CProfiler::OnUpperChange() {
    if (m_bSettingText) return;
    double typed = 0.0;
    if (!ReadLimit(IDC_UPPER, typed)) return;
    m_dUpper = typed / m_dUnitFactor;
    m_dLower = -m_dUpper;
    GetDlgItemText(IDC_UPPER, m_strUpper);
    m_strLower = FormatString("%.*lf", LengthPrecision(m_dUnitFactor), -typed);
    // Held while the lower edit is written; otherwise OnLowerChange would read the rounded text
    // back and replace the exact lower limit.
    m_bSettingText = true;
    SetDlgItemText(IDC_LOWER, m_strLower.c_str());
    m_bSettingText = false;
}

// Leaves the upper limit alone, so an unsymmetrical zone is entered by typing the upper limit
// first and the lower one after it.
void CProfiler::OnLowerChange() {
    if (m_bSettingText) return;
    double typed = 0.0;
    if (!ReadLimit(IDC_LOWER, typed)) return;
    m_dLower = typed / m_dUnitFactor;
    GetDlgItemText(IDC_LOWER, m_strLower);
}

// Applies the limits and keeps the window open, since the base class's OnOK is not called. If a
// text is no number, both edits are put back to the last limits that could be read, with the focus
// on the bad one.
void CProfiler::OnOK() {
    for (int id : {int(IDC_UPPER), int(IDC_LOWER)}) {
        double v = 0.0;
        if (!ReadLimit(id, v)) {
            AfxMessageBox("The limit is not a number.", MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* edit = GetDlgItem(id)) edit->SetFocus();
            m_strUpper = Length(m_dUpper);
            m_strLower = Length(m_dLower);
            PushControls();
            return;
        }
    }
    m_strUpper = Length(m_dUpper);
    m_strLower = Length(m_dLower);
    PushControls();
    ApplyView();
}

// The window goes; its owner lets go of it on the next open or close.
void CProfiler::OnCancel() { DestroyWindow(); }

void CProfiler::OnViewClicked() { ApplyView(); }

// Neither switch moves a point, so the computed profile is kept.
void CProfiler::OnTailsOrOrder() {
    ReadControls();
    Redraw(true);
}

// Both sliders report here and the sender is not looked at: the two positions are simply read
// again. The tail slider counts only while visible, otherwise a symbol change would store a tail
// length for a view that has no tails.
void CProfiler::OnHScroll(UINT, UINT, CWnd*) {
    m_nSymbolSize = m_symbolSlider.GetPos();
    if (m_tailSlider.IsWindow() && m_tailSlider.IsWindowVisible()) {
        m_nTailLength = m_tailSlider.GetPos();
        // The lengths are stored per axis: choice 2 uses index 1, choice 3 index 2, and choices 0
        // and 1 share index 0, matching ApplyView.
        m_nTailLengths[m_nViewChoice == 2 ? 1 : m_nViewChoice == 3 ? 2 : 0] = m_nTailLength;
        const double M = std::max(std::abs(m_dUpper), std::abs(m_dLower));
        if (M > 0.0) m_dTailMagnification = m_profile.squareSize / 2.0 / M / 10.0 * m_nTailLength * 0.8;
    }
    Redraw(true);
}

void CProfiler::OnPageSetup() {
    // The margins pass through the dialog in thousandths of an inch, in the order left, top,
    // right, bottom, which OnFilePrint relies on. Cancel leaves them as they were.
    CPageSetupDialog dialog(PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES | PSD_DISABLEORIENTATION, this);
    dialog.m_psd.rtMargin = {m_nMargins[0], m_nMargins[1], m_nMargins[2], m_nMargins[3]};
    if (dialog.DoModal() == IDOK) {
        RECT m{};
        dialog.GetMargins(&m);
        m_nMargins[0] = m.left, m_nMargins[1] = m.top, m_nMargins[2] = m.right, m_nMargins[3] = m.bottom;
    }
    m_host.GetMeasureHost().Repaint();
}

void CProfiler::OnLayout(UINT id) { m_nPrintLayout = id == ID_TWO_UP ? 1 : 0; }
void CProfiler::OnUpdateLayout(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(int(pCmdUI->m_nID) == (m_nPrintLayout ? ID_TWO_UP : ID_ONE_UP));
}

// The command's position in kColourCommands is the colour's index. An id that is not in the list,
// or Cancel, changes nothing.
void CProfiler::OnColour(UINT id) {
    const UINT* at = std::find(std::begin(kColourCommands), std::end(kColourCommands), id);
    if (at == std::end(kColourCommands)) return;
    COLORREF& colour = m_colours[at - kColourCommands];
    CColorDialog dialog(colour, CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK) return;
    colour = dialog.GetColor();
    Redraw(true);
}

void CProfiler::OnResetColours() {
    std::copy_n(kDefaultColours, 5, m_colours);
    Redraw(true);
}

// Switches between the widths 1 and 2, the two values ReadSettings accepts.
void CProfiler::OnHeavyLines() {
    m_nLineWidth = m_nLineWidth == 2 ? 1 : 2;
    Redraw(true);
}
void CProfiler::OnUpdateHeavyLines(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nLineWidth == 2); }

// The feature's printed report then lists each of its points.
void CProfiler::OnPrintAllPoints() {
    if (!m_pFeature) return;
    // A feature may have no attributes yet, so they are created before the first use.
    if (!m_pFeature->attributes) m_pFeature->CreateDataArray();
    // The presence of the key is the switch, whatever its value, so turning it off means removing
    // it.
    if (m_pFeature->attributes->HasAttrib(kKeyPrintAllPoints))
        m_pFeature->attributes->RemoveAttribs(kKeyPrintAllPoints);
    else
        m_pFeature->attributes->SetAttribIndex(kKeyPrintAllPoints, 1);
}
void CProfiler::OnUpdatePrintAllPoints(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pFeature != nullptr);
    pCmdUI->SetCheck(m_pFeature && CDataArray::OrEmpty(m_pFeature->attributes).HasAttrib(kKeyPrintAllPoints));
}

void CProfiler::OnPrintView(UINT id) {
    // The lower view's ids lie above the upper view's, so one comparison separates the two groups;
    // the distance to the first id is the view, 0 to 3.
    if (id >= UINT(ID_LOWER_VIEW))
        m_nLowerView = int(id) - ID_LOWER_VIEW;
    else
        m_nUpperView = int(id) - ID_UPPER_VIEW;
}
void CProfiler::OnUpdatePrintView(CCmdUI* pCmdUI) {
    const int id = int(pCmdUI->m_nID);
    pCmdUI->SetCheck(id >= ID_LOWER_VIEW ? id - ID_LOWER_VIEW == m_nLowerView : id - ID_UPPER_VIEW == m_nUpperView);
}

void CProfiler::OnSetNominal() {
    CPlanarNomValues dialog(this);
    for (int i = 0; i < 3; ++i) {
        dialog.m_strValue[i] = FormatString("%.5lf", m_dNominalDirection[i]);
        dialog.m_strCaption[i] = AfxLoadString(249 + UINT(i));
    }
    dialog.m_strValue[3] = Length(m_dNominal);
    dialog.m_strCaption[3] = AfxLoadString(503);
    if (dialog.DoModal() != IDOK) {
        m_bNominalLevel = false;
        return;
    }
    // The four texts are parsed into a local array first, so one bad value leaves the direction
    // and the nominal untouched. The direction is brought to unit length, and the nominal goes
    // from display units to inches.
    double values[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!AfxParseWholeDouble(dialog.m_strValue[i], values[i])) {
            AfxMessageBox("The nominal value is not a number.", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    std::copy_n(values, 3, m_dNominalDirection);
    Normalise(m_dNominalDirection);
    m_dNominal = values[3] / m_dUnitFactor;
    m_bNominalLevel = true;
    ApplyView();
}

void CProfiler::OnClearNominal() {
    m_bNominalLevel = false;
    ApplyView();
}

// Marks every point near the cursor: within the symbol size across and 10 units up or down. When
// several match, the last in the list becomes the anchor of the callout, while the callout lists
// the marked ones together.
void CProfiler::PickAt(int x, int y) {
    m_nSelectedCount = 0;
    for (size_t i = 0; i < m_profile.points.size(); ++i) {
        const ProfilePoint& p = m_profile.points[i];
        const bool hit = std::abs(R(p.plotX * m_dPrintScale) - x) <= m_nSymbolSize && std::abs(p.plotY - y) <= 10.0;
        m_selected[i] = hit;
        if (hit) {
            ++m_nSelectedCount;
            // This is the point's order number, which starts at 1; 0 and -1 never name a point,
            // and DrawCallout subtracts 1 for the index.
            m_nLastSelected = p.order;
        }
    }
    Redraw(true);
}

void CProfiler::ClearPick() {
    std::fill(m_selected.begin(), m_selected.end(), 0);
    m_nSelectedCount = 0;
    m_nLastSelected = -1;
    Redraw(true);
}

// Adds a program step that repeats this profile as a print. The settings travel in general fields
// of the record, and TakeStep reads them from the same places, so the two must change together.
void CProfiler::AddProfileStep() {
    if (!m_pFeature) return;
    CFeatureHost& features = m_document;
    ++features.featureCount;
    ent_tp* step = NewProfilePrintRecord(features, kKindPlanarProfile, m_pFeature->GetUniqueId());
    step->featureNumber = features.lastFeatureNumber + 1;
    step->pcsSlot = m_pcs.current;
    for (int i = 0; i < 3; ++i) step->location[i] = m_nTailLengths[i];
    step->reportOffsetIJK[0] = m_dUpper;
    step->reportOffsetIJK[1] = m_dLower;
    step->reportOffsetIJK[2] = m_bShowOrder ? 1.0 : 0.0;
    step->auxInt1 = m_nUpperView;
    // The lower view exists only in the two-plot layout; -1 marks the single plot, and so this
    // field carries the layout as well.
    step->subMethodId = m_nPrintLayout == 1 ? m_nLowerView : -1;
    if (m_host.AddFeature(step)) {
        m_steps.OutputFeature(step, 0, false);
        // The reference is counted only after the step has been accepted, because the step then
        // depends on the feature.
        ent_tp::AddReference(m_pFeature);
    }
    Redraw(true);
    m_host.GetMeasureHost().SaveRecoveryFile();
    m_host.GetMeasureHost().Repaint();
}

// Restores the settings AddProfileStep stored, clamping the views because they are later used to
// choose strings and axes. A step for a single plot leaves the lower view as it was.
void CProfiler::TakeStep(const ent_tp& step) {
    m_dUnitFactor = step.GetUnitFactor();
    for (int i = 0; i < 3; ++i) m_nTailLengths[i] = int(step.location[i]);
    m_dUpper = step.reportOffsetIJK[0];
    m_dLower = step.reportOffsetIJK[1];
    m_bShowOrder = step.reportOffsetIJK[2] > 0.0;
    const double system = systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0;
    m_strUpper = FormatString("%.*lf", LengthPrecision(system), m_dUpper * system);
    m_strLower = FormatString("%.*lf", LengthPrecision(system), m_dLower * system);
    m_nUpperView = std::clamp(step.auxInt1, 0, 3);
    m_nPrintLayout = step.subMethodId == -1 ? 0 : 1;
    if (m_nPrintLayout) m_nLowerView = std::clamp(step.subMethodId, 0, 3);
    UpdateButtons();
    Redraw(false);
}

// Gathers what the drawing needs from the dialog's state, so the result holds for one plot only
// and is built anew for each.
PlanarProfileStyle CProfiler::Style(int w, int h) const {
    PlanarProfileStyle s;
    std::copy_n(m_colours, 5, s.colours);
    s.lineWidth = m_nLineWidth;
    s.symbolSize = m_nSymbolSize;
    s.printScale = m_dPrintScale;
    s.sideView = IsSideView();
    s.tails = m_bTails != 0;
    s.verticalTails = m_bVerticalTails;
    s.showOrder = m_bShowOrder != 0;
    s.nominalLevel = m_bNominalLevel;
    s.tailMagnification = m_dTailMagnification;
    s.upper = m_dUpper;
    s.lower = m_dLower;
    // Printed tails start from half the height of the paper area, those on screen from half the
    // plot square.
    s.tailBase = m_bPrintSizing ? h / 2 : m_profile.squareSize / 2;
    s.nominalText = m_strNominal;
    s.upperText = m_strUpper;
    s.lowerText = m_strLower;
    s.scaleBarText = m_strScaleBar;
    s.horizontalLabel = m_strHorizontalLabel;
    s.verticalLabel = m_strVerticalLabel;
    // The second plot of a sheet gets no date, so the date appears once per page.
    if (!m_bSecondPlot) s.dateText = FormatNow(kDateOnly);
    (void)w;
    return s;
}

void CProfiler::DrawProfile(CDC& dc, bool screen, int w, int h) {
    (void)screen;
    if (!m_bComputed) return;
    // The title and the callout follow the profile so that they lie on top of it.
    DrawPlanarProfile(dc, m_profile, Style(w, h), w, h);
    DrawTitle(dc, w, h);
    DrawCallout(dc, w, h);
}

void CProfiler::DrawTitle(CDC& dc, int w, int h) {
    CFont font;
    font.CreateFont(24, 0, 0, 0, 700, TRUE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    // Restoring the saved state at the end takes the font out of the device context before its
    // destructor deletes it; the other drawing methods do the same.
    const int saved = dc.SaveDC();
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0xC0));
    CString name = AfxLoadString(484);
    if (m_pFeature) name = FormatString("# %d ", m_pFeature->featureNumber) + name;
    const CString title = AfxFormatStringId(470 + UINT(std::clamp(m_nViewChoice, 0, 3)), name.c_str());
    const int width = int(dc.GetTextExtent(title).cx);
    // Centres the title at the height h. The y axis points up here, so the text hangs down from
    // the top edge of the area.
    dc.TextOut(R((w - width) / 2.0), h, title);
    dc.RestoreDC(saved);
}

void CProfiler::DrawLegend(CDC& dc, int a, int b) {
    CFont font;
    font.CreateFont(16, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    const int saved = dc.SaveDC();
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    constexpr UINT kCaptions[6] = {456, 457, 464, 465, 459, 460};
    constexpr int kClass[6] = {kHighest, kLowest, kInZone, kInZone, kAbove, kBelow};
    CString captions[6];
    int textWidth = 0, rowHeight = 0;
    for (int i = 0; i < 6; ++i) {
        captions[i] = AfxLoadString(kCaptions[i]);
        const CSize size = dc.GetTextExtent(captions[i]);
        textWidth = std::max(textWidth, int(size.cx));
        rowHeight = std::max(rowHeight, int(size.cy));
    }
    // Each row is a symbol column, a gap and the caption. With a width of 200 and captions of 110
    // the gap is 20 and the symbol column min(70, 60) = 60; the block is 190 wide and starts at 5,
    // centred.
    const int n = R(0.1 * a);
    const int u = std::min(a - n - textWidth, R(0.3 * a));
    const int blockW = u + n + textWidth, blockH = 6 * rowHeight;
    const int dx = blockW < a ? (a - blockW) / 2 : 0;
    const int dy = blockH < b ? (b - blockH) / 2 : 0;
    int c = rowHeight / 3;
    if (m_host.GetMeasureHost().GetCurrentStylusType() == 7) c = std::max(1, c / 10);
    for (int i = 0; i < 6; ++i) {
        // The origin is the top left corner and y points up, so rows further down have more
        // negative values.
        const int top = -(dy + i * rowHeight);
        const int cy = top - rowHeight / 2, cx = dx + u / 2;
        // The pen lives for one row only. The stock pen selected at the end of the row releases it
        // before it is destroyed, since a selected pen cannot be deleted.
        CPen pen(PS_SOLID, m_nLineWidth, m_colours[kClass[i] - 1]);
        dc.SelectObject(&pen);
        auto poly = [&](std::initializer_list<POINT> pts) {
            const POINT* p = pts.begin();
            dc.MoveTo(p[0].x, p[0].y);
            for (size_t k = 1; k < pts.size(); ++k) dc.LineTo(p[k].x, p[k].y);
        };
        // A positive k draws the symbol pointing up, for the highest point and those above the
        // zone; a negative one turns it upside down for their counterparts. The outlines end on
        // their first point to close the shape.
        const int k = i == 0 || i == 4 ? c : -c;
        if (i < 2)
            poly({{cx - k, cy}, {cx - k, cy - k}, {cx + k, cy - k}, {cx + k, cy}, {cx, cy + k}, {cx - k, cy}});
        else if (i >= 4)
            poly({{cx, cy + k}, {cx + k, cy - k}, {cx - k, cy - k}, {cx, cy + k}});
        else {
            poly({{cx - c, cy}, {cx + c, cy}});
            // The two rows for points in the zone differ by this stroke: the first shows a dash,
            // the second a plus.
            if (i == 3) poly({{cx, cy - c}, {cx, cy + c}});
        }
        dc.TextOut(dx + u + n, top, captions[i]);
        dc.SelectStockObject(BLACK_PEN);
    }
    dc.RestoreDC(saved);
}

void CProfiler::DrawCallout(CDC& dc, int w, int h) {
    (void)h;
    // Draws nothing without a pick or on the second plot. The anchor is also checked against the
    // present number of points, since the profile may have been computed anew since the pick.
    if (m_nSelectedCount <= 0 || m_bSecondPlot || m_nLastSelected < 1 ||
        size_t(m_nLastSelected) > m_profile.points.size())
        return;
    const ProfilePoint& anchor = m_profile.points[size_t(m_nLastSelected - 1)];
    const int x = R(anchor.plotX * m_dPrintScale), y = R(anchor.plotY * m_dPrintScale);
    const int count = m_nSelectedCount;
    // A block of 75 units per point, at most five: two points need 150, eight still 375.
    const int H = std::min(75 * count, 375);
    // The box goes to the side with more room, and further away when it lists several points, so
    // that it does not cover the anchor.
    int cx = x < w / 2 ? x + 100 : x - 100;
    if (count > 1) {
        cx += x < w / 2 ? R(w / 6.0) : -R(w / 6.0);
        if (x >= w / 2) cx = std::max(cx, 95);
    }
    // The box stands above an anchor in the lower half and below one in the upper half, then is
    // pushed back between fixed bounds. With h = 400 and one point at y = 300 it starts at 300 -
    // 75 - 100 = 125 and ends at 200.
    int lower = y < h / 2 ? y + 100 : y - 75 * count - 100;
    if (lower < 15) lower = 20;
    if (lower + H > 400) lower = 390 - H;
    const CRect box(cx - 75, lower + H, cx + 75, lower);
    const int saved = dc.SaveDC();
    CPen white(PS_SOLID, 1, RGB(255, 255, 255)), black(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush silver(RGB(0xC0, 0xC0, 0xC0)), grey(RGB(0xF0, 0xF0, 0xF0));
    dc.SelectObject(&white);
    dc.SelectObject(&silver);
    // Drawn from back to front: shadow, pointer line, then the box, which covers the end of the
    // line at its middle.
    dc.Rectangle(box.left + 6, box.top + 6, box.right + 6, box.bottom + 6);
    dc.SelectObject(&black);
    dc.MoveTo(x, y);
    dc.LineTo(cx, lower + H / 2);
    dc.SelectObject(&grey);
    dc.Rectangle(box.left, box.top, box.right, box.bottom);
    CFont value, label;
    value.CreateFont(16, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    label.CreateFont(12, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&value);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const int p = LengthPrecision(m_dUnitFactor);
    int block = 0;
    // Unmarked points do not use up a block, so the first five marked ones are listed, stacked
    // from the bottom of the box upwards.
    for (size_t i = 0; i < m_profile.points.size() && block < 5; ++i) {
        if (!m_selected[i]) continue;
        const ProfilePoint& q = m_profile.points[i];
        const int base = lower + 75 * block;
        dc.TextOut(box.left + 10, base + 67, AfxFormatStringId(475, q.order));
        for (int k = 0; k < 3; ++k)
            dc.TextOut(box.left + 10, base + 52 - 15 * k,
                       AfxLoadString(1282 + UINT(k)) + FormatString("%.*lf", p, q.coords[k]));
        ++block;
    }
    // Tells the reader that more points were picked than the box lists.
    if (count > 5) {
        dc.SelectObject(&label);
        dc.SetTextColor(RGB(0xBE, 0, 0));
        dc.TextOut(box.left + 100, lower + 15, AfxLoadString(483));
    }
    dc.RestoreDC(saved);
}

// Prints the texts the last computation left in the members, so the profile of the plot beside it
// has to be computed first. Captions stand at the left, values right-aligned on the line below,
// and a rule closes the row; y falls from 0 because the origin is the top left corner.
void CProfiler::DrawPrintPanel(CDC& dc, int a, int b) {
    (void)b;
    CFont value, label;
    value.CreateFont(16, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    label.CreateFont(12, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    const int saved = dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const int margin = R(0.05 * a);
    const CString rows[9][2] = {
        {AfxLoadString(1096), FormatString("%s = %s", m_strPierceAxis.c_str(), m_strPierce.c_str())},
        {AfxLoadString(1105), m_strFlatness},
        {AfxLoadString(461), FormatString("%s / %s", m_strUpper.c_str(), m_strLower.c_str())},
        {AfxLoadString(458), FormatString("%d", int(m_profile.points.size()))},
        {AfxLoadString(459), FormatString("%d", m_profile.above)},
        {AfxLoadString(460), FormatString("%d", m_profile.below)},
        {AfxLoadString(456), m_strMax},
        {AfxLoadString(457), m_strMin},
        {AfxLoadString(686), m_strAverage},
    };
    int y = 0;
    for (const auto& row : rows) {
        dc.SelectObject(&label);
        dc.TextOut(margin, y, row[0]);
        y -= int(dc.GetTextExtent(row[0]).cy);
        dc.SelectObject(&value);
        const CSize size = dc.GetTextExtent(row[1]);
        dc.TextOut(a - margin - int(size.cx), y, row[1]);
        y -= int(size.cy);
        dc.MoveTo(0, y - 2);
        dc.LineTo(a, y - 2);
        y -= 4;
    }
    dc.RestoreDC(saved);
}

// Prints one or two plots on one page through the same members the screen uses. During a program
// run the default printer is taken without a dialog. Every way out after the printer is chosen
// goes through backToScreen, directly or by fail, because the window would otherwise keep the
// paper's sizes and view.
bool CProfiler::OnFilePrint() {
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        this);
    if (m_run.Active() ? !dialog.GetDefaults() : dialog.DoModal() != IDOK) return false;
    CDC dc;
    const int savedView = m_nViewChoice;
    // The flags are cleared before ApplyView so that it computes for the window again.
    // PushControls comes first because ApplyView reads the view from the radio buttons. As the
    // selection is no longer kept, picked points are cleared.
    auto backToScreen = [&] {
        m_dPrintScale = 1.0;
        m_bPrintSizing = m_bSecondPlot = m_bKeepSelection = false;
        m_nViewChoice = savedView;
        PushControls();
        ApplyView();
    };
    auto fail = [&](const char* what) {
        TRACE("%s\n", what);
        AfxMessageBox(FormatString("The feature profile could not be printed (%s).", what).c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        backToScreen();
        return false;
    };
    if (!dialog.CreatePrinterDC(dc)) return fail("CreateDC");
    m_bPrintSizing = m_bKeepSelection = true;
    if (dc.StartDoc("Feature Profile") <= 0) return fail("StartDoc");
    // From here on a document is open, so a failure to start or end the page aborts it before
    // reporting.
    if (dc.StartPage() <= 0) {
        dc.AbortDoc();
        return fail("StartPage");
    }
    const int dpiX = std::max(1, dc.GetDeviceCaps(LOGPIXELSX)), dpiY = std::max(1, dc.GetDeviceCaps(LOGPIXELSY));
    const int pageW = dc.GetDeviceCaps(HORZRES), pageH = dc.GetDeviceCaps(VERTRES);
    const bool landscape = pageH < pageW;
    // The printable area in hundredths of an inch, less the margins given in thousandths: 5100
    // pixels at 600 dpi are 850, and two margins of 500 leave 750.
    const int W = pageW * 100 / dpiX - (m_nMargins[0] + m_nMargins[2]) / 10;
    const int H = pageH * 100 / dpiY - (m_nMargins[1] + m_nMargins[3]) / 10;
    // One unit is a hundredth of an inch and y points up, so positions down the page are negative.
    // The viewport origin is in device pixels: a margin of 500 at 600 dpi is 300.
    dc.SetMapMode(MM_LOENGLISH);
    dc.SetViewportOrg(m_nMargins[0] * dpiX / 1000, m_nMargins[1] * dpiY / 1000);
    const bool two = m_nPrintLayout == 1;
    // Landscape places two plots side by side and portrait one above the other, with a little
    // space between them. A single plot in portrait still takes just under half the height.
    const int frameW = landscape ? (two ? R(0.49 * W) : W) : W;
    const int frameH = landscape ? H : R(0.475 * H);
    // Moves the origin to a point of the page so that a drawing method can work from its own
    // corner. The point is converted under the present origin, before the new one is set, and
    // RestoreDC brings the page origin back.
    auto drawAt = [&](int x, int y, auto draw) {
        CPoint origin(x, y);
        dc.LPtoDP(&origin);
        const int saved = dc.SaveDC();
        dc.SetViewportOrg(origin.x, origin.y);
        draw();
        dc.RestoreDC(saved);
    };
    CPen black(PS_SOLID, m_nLineWidth, RGB(0, 0, 0));
    for (int plot = 0; plot < (two ? 2 : 1); ++plot) {
        m_bSecondPlot = plot == 1;
        // Two plots use the views chosen in the menu; a single one prints the view that is on the
        // screen.
        if (two) m_nViewChoice = plot == 0 ? m_nUpperView : m_nLowerView;
        const int left = plot == 1 && landscape ? W / 2 : 0;
        const int top = plot == 1 && !landscape ? -(H / 2) : 0;
        dc.SelectObject(&black);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(left, top, left + frameW, top - frameH);
        int areaW = frameW, areaH = frameH;
        if (plot == 0) {
            if (!two || !landscape)
                areaW = frameW - kPanelWidth;
            else
                areaH = frameH - kLegendHeight;
        }
        // ComputeProfile takes its area from these two members, so they are set before ApplyView
        // recomputes the points for the paper.
        m_nPrintPlotWidth = areaW;
        m_nPrintPlotHeight = areaH;
        // Puts this plot's view on the radio buttons, from which ApplyView reads it back.
        PushControls();
        ApplyView();
        // The profile is placed for the plot area itself, so the points stay clear of the panel column.
        m_dPrintScale = 1.0;
        // The profile is drawn from the lower left corner of its area with y going up, while the
        // legend and the panel start from their top left corners.
        drawAt(left, top - areaH, [&] { DrawProfile(dc, false, areaW, areaH); });
        if (plot == 0) {
            const int column = left + frameW - kPanelWidth;
            dc.SelectObject(&black);
            dc.MoveTo(column, top);
            dc.LineTo(column, top - frameH);
            dc.MoveTo(column, top - frameH + kLegendHeight);
            dc.LineTo(column + kPanelWidth, top - frameH + kLegendHeight);
            // The legend takes the lowest strip of the column, inset by one per cent of the frame,
            // and the table of results the space above it.
            const int ix = R(0.01 * frameW), iy = R(0.01 * frameH);
            drawAt(column + ix, top - frameH + kLegendHeight - iy,
                   [&] { DrawLegend(dc, kPanelWidth - 2 * ix, kLegendHeight - 2 * iy); });
            drawAt(column, top - iy, [&] { DrawPrintPanel(dc, kPanelWidth, frameH - kLegendHeight); });
        }
    }
    if (dc.EndPage() <= 0) {
        dc.AbortDoc();
        return fail("EndPage");
    }
    // The document counts as printed only once it has been closed; a failure here is reported like
    // the earlier ones and also returns false.
    if (dc.EndDoc() <= 0) return fail("EndDoc");
    backToScreen();
    return true;
}
