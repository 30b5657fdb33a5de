/*
 * Shows how far a circle's probed points stray from it, as a magnified polar plot with an unrolled
 * strip above, a legend and a panel of figures, and prints the same on one page. LoadProfile turns
 * the feature into m_circle, m_points and m_extremes in display units, and the panel, the drawings
 * and the printed table read from these. FirstDrawing needs the loaded points and the created plot
 * frame, so it runs late in OnInitDialog. The drawing routines take a device context and an area,
 * which lets screen and printer share them. A dialog opened with a step takes its options and
 * magnification from that step, prints by a posted message and closes.
 */
#include "circularprofiledlg.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/printdialog.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dateformat.h"
#include "ornvik/ui/textformat.h"
#include "ornvik/model/programstepsforparts.h"
#include "resulthost.h"

IMPLEMENT_DYNAMIC(CCircularProfileDlg, CDialogDefault)

namespace {
using D = CCircularProfileDlg;
using K = DlgItemKind;

// Posted at the end of OnInitDialog, so a step's printing starts after the initialisation has
// returned.
constexpr UINT WM_AUTO_PRINT = WM_APP + 0x257;
constexpr const char* kSection = "Circle Profile";
constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kGray = RGB(150, 150, 150);
// In drawing units. The first point is marked at twice this radius and the three minimum points at
// three times.
constexpr int kMarkRadius = 3;
// In hundredths of an inch, the unit of the mapping mode that Print sets; Print converts it to
// pixels for the viewport origin.
constexpr int kMargin = 50;  // half an inch
constexpr int kTextHeight = 14;

// The order is that of the kinds table in Pen, which is indexed by these values; kPens is the
// count and must stay last.
enum PenIndex { kNominal, kActual, kBand, kWithin, kOutside, kMinimum, kMaximum, kGrid, kPens };

// The plot is 1.35 times as high as wide: its polar plot fills the bottom square, the strip lies above.
const CRect kPlotRect(7, 16, 185, 256);
const CRect kLegendRect(192, 16, 343, 110);

// The plot, the legend and the spin control are not in the template: OnInitDialog creates them,
// the two frames at kPlotRect and kLegendRect and the spin on the magnification box.
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Circular Profile",
     350,
     349,
     {
         {K::LText, D::IDC_DESCRIPTION, "", 7, 4, 336, 10, SS_NOPREFIX},
         {K::LText, -1, "Super Elevation", 192, 116, 91, 10},
         {K::Edit, D::IDC_MAGNIFICATION, "", 192, 128, 60, 13, WS_TABSTOP},
         {K::CheckBox, D::IDC_CONNECT, "&Connect", 192, 148, 91, 10, WS_TABSTOP},
         {K::CheckBox, D::IDC_TAILS, "&Tail", 192, 160, 91, 10, WS_TABSTOP},
         {K::CheckBox, D::IDC_END_POINTS, "&End Point", 192, 172, 91, 10, WS_TABSTOP},
         {K::CheckBox, D::IDC_CENTERED, "Ce&ntered", 192, 184, 91, 10, WS_TABSTOP},
         {K::CheckBox, D::IDC_FIT, "&Show Best Fit Dia.", 192, 196, 91, 10, WS_TABSTOP},
         {K::CheckBox, D::IDC_HEAVY_LINES, "&Heavy Lines", 192, 208, 91, 10, WS_TABSTOP},
         {K::LText, -1, "Actual", 50, 262, 45, 9},
         {K::LText, -1, "Dev. Tol.", 98, 262, 45, 9},
         {K::LText, -1, "Dev. Nom.", 146, 262, 45, 9},
         {K::LText, -1, "Nominal", 194, 262, 45, 9},
         {K::LText, -1, "Tol. Plus", 242, 262, 45, 9},
         {K::LText, -1, "Tol. Minus", 290, 262, 45, 9},
         {K::LText, D::IDC_SIZE_LABEL, "", 7, 273, 40, 9},
         {K::LText, 5320, "", 50, 273, 45, 9},
         {K::LText, 5299, "", 98, 273, 45, 9},
         {K::LText, 5308, "", 146, 273, 45, 9},
         {K::LText, 5300, "", 194, 273, 45, 9},
         {K::LText, 5301, "", 242, 273, 45, 9},
         {K::LText, 5302, "", 290, 273, 45, 9},
         {K::LText, D::IDC_FIRST_LABEL, "", 7, 284, 40, 9},
         {K::LText, 5321, "", 50, 284, 45, 9},
         {K::LText, 5311, "", 98, 284, 45, 9},
         {K::LText, 5312, "", 146, 284, 45, 9},
         {K::LText, 5305, "", 194, 284, 45, 9},
         {K::LText, 5315, "", 242, 284, 45, 9},
         {K::LText, 5316, "", 290, 284, 45, 9},
         {K::LText, D::IDC_SECOND_LABEL, "", 7, 295, 40, 9},
         {K::LText, 5322, "", 50, 295, 45, 9},
         {K::LText, 5313, "", 98, 295, 45, 9},
         {K::LText, 5314, "", 146, 295, 45, 9},
         {K::LText, 5306, "", 194, 295, 45, 9},
         {K::LText, 5317, "", 242, 295, 45, 9},
         {K::LText, 5318, "", 290, 295, 45, 9},
         {K::LText, -1, "Circularity", 7, 307, 40, 9},
         {K::LText, D::IDC_CIRCULARITY, "", 50, 307, 45, 9},
         {K::LText, -1, "Data Pts. OOT", 130, 307, 62, 9},
         {K::LText, D::IDC_OOT_COUNT, "", 194, 307, 45, 9},
         {K::LText, -1, "RMin", 7, 318, 40, 9},
         {K::LText, D::IDC_RMIN, "", 50, 318, 45, 9},
         {K::LText, -1, "RBar", 98, 318, 40, 9},
         {K::LText, D::IDC_RBAR, "", 146, 318, 45, 9},
         {K::LText, -1, "RMax", 194, 318, 40, 9},
         {K::LText, D::IDC_RMAX, "", 242, 318, 45, 9},
         {K::PushButton, D::IDC_PRINT, "&Print", 7, 331, 60, 14, WS_TABSTOP},
         {K::PushButton, D::IDC_PAGE_SETUP, "Page &Setup", 72, 331, 60, 14, WS_TABSTOP},
         {K::PushButton, D::IDC_ATTACH_STEP, "&Attach Step", 137, 331, 60, 14, WS_TABSTOP},
         {K::PushButton, IDCANCEL, "&Close", 283, 331, 60, 14, WS_TABSTOP},
     }});

const CMenuRegistration kMenu(D::IDR_MENU, {
    {MF_POPUP, 0, "Options"},
    {MF_STRING, D::ID_SHOW_3_MINIMUM, "Show 3 Minimum Points"},
    {MF_END, 0, nullptr},
});

// Ties one option's member to its profile key, its check box and its bit in a step's flag word.
// Loading, saving, data exchange and the step's record loop over this table, so a new option needs
// an entry here and a default below.
struct Option {
    const char* key;
    int D::*member;
    int id;
    DWORD bit;
};
const Option kOptions[] = {
    {"Connect", &D::m_bConnect, D::IDC_CONNECT, D::kBitConnect},
    {"Tails", &D::m_bTails, D::IDC_TAILS, D::kBitTails},
    {"End pts", &D::m_bEndPoints, D::IDC_END_POINTS, D::kBitEndPoints},
    {"Centered", &D::m_bCentered, D::IDC_CENTERED, D::kBitCentered},
    {"Fit", &D::m_bFit, D::IDC_FIT, D::kBitFit},
};
// Used where the profile has no value, in the order of kOptions: everything starts on except the
// end points.
const int kOptionDefaults[] = {1, 1, 0, 1, 1};

// String ids that run parallel to kLegendPens: label i describes the line drawn with pen i, so the
// two arrays change together.
constexpr UINT kLegendLabels[] = {1566, 1145, 59161, 59162, 59163, 445, 444};
constexpr PenIndex kLegendPens[] = {kActual, kNominal, kBand, kWithin, kOutside, kMinimum, kMaximum};
// In the order of the six cells that FillPanel writes into a row of m_strCell.
constexpr UINT kColumnTitles[] = {1566, 59164, 59165, 1145, 1146, 1147};

// A setting outside 1 to 20 falls back to one decimal, so 0 and 25 both give 1 while 4 stays 4.
int Precision() { return displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1; }

CString Number(double v, int precision) { return FormatString("%.*lf", precision, v); }

// Rounds halves away from zero, because the cast cuts towards zero: 2.5 becomes 3.0 and gives 3,
// -2.5 becomes -3.0 and gives -3.
int Round(double v) { return int(v < 0.0 ? v - 0.5 : v + 0.5); }

// Brings an angle into the range above -pi up to and including pi: 1.5 pi becomes -0.5 pi, and -pi
// itself becomes pi.
double WrapAngle(double a) {
    while (a > std::numbers::pi) a -= 2.0 * std::numbers::pi;
    while (a <= -std::numbers::pi) a += 2.0 * std::numbers::pi;
    return a;
}

CPoint Pt(const CPlotPoint& p) {
    const CPlotPoint::IntPoint q = p.ToPoint();
    return CPoint(q.x, q.y);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCircularProfileDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_CONNECT, OnOptionClicked)
    ON_BN_CLICKED(IDC_TAILS, OnOptionClicked)
    ON_BN_CLICKED(IDC_END_POINTS, OnOptionClicked)
    ON_BN_CLICKED(IDC_CENTERED, OnOptionClicked)
    ON_BN_CLICKED(IDC_FIT, OnOptionClicked)
    ON_BN_CLICKED(IDC_HEAVY_LINES, OnHeavyLines)
    ON_BN_CLICKED(IDC_PRINT, OnPrint)
    ON_BN_CLICKED(IDC_PAGE_SETUP, OnPageSetup)
    ON_BN_CLICKED(IDC_ATTACH_STEP, OnAttachStep)
    ON_COMMAND(ID_SHOW_3_MINIMUM, OnShow3Minimum)
    ON_UPDATE_COMMAND_UI(ID_SHOW_3_MINIMUM, OnUpdateShow3Minimum)
    ON_EN_CHANGE(IDC_MAGNIFICATION, OnMagnificationChange)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnSpinDelta)
    ON_MESSAGE(WM_AUTO_PRINT, OnAutoPrint)
END_MESSAGE_MAP()

CCircularProfileDlg::CCircularProfileDlg(CResultHost& host, CFeatureHost& document, CProgramStepsForParts& steps,
                                         ent_tp* feature, const ent_tp* step, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_document(document), m_steps(steps), m_pFeature(feature),
      m_pStep(step) {}

// The line weight is saved here and not with the options in OnCancel, so it is also kept when the
// dialog ends because nothing could be loaded.
CCircularProfileDlg::~CCircularProfileDlg() {
    AfxGetProfile().WriteProfileInt("OrnStat", "Line Weight", m_nLineWeight);
}

void CCircularProfileDlg::ReadSettings() {
    CProfile& profile = AfxGetProfile();
    for (size_t i = 0; i < std::size(kOptions); ++i) {
        // -1 marks a missing key, which is told apart from a stored 0. Any other stored value is
        // reduced to 0 or 1, the two states the check boxes use.
        const int value = profile.GetProfileInt(kSection, kOptions[i].key, -1);
        this->*kOptions[i].member = value == -1 ? kOptionDefaults[i] : value != 0;
    }
    m_nLineWeight = profile.GetProfileInt("OrnStat", "Line Weight", 0) != 0;
    if (!m_font.IsCreated()) m_font.CreateFont(kTextHeight, 0, 0, 0, 400, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
}

void CCircularProfileDlg::WriteOptions() {
    CProfile& profile = AfxGetProfile();
    for (const Option& o : kOptions) profile.WriteProfileInt(kSection, o.key, this->*o.member);
}

// Gathers what the panel and the drawings need. It returns false for a missing feature, a kind
// other than circle or thread, an unknown plane, an empty point list or when no point can be
// plotted; OnInitDialog then shows a message and closes the dialog.
bool CCircularProfileDlg::LoadProfile() {
    ReadSettings();
    const ent_tp* f = m_pFeature;
    if (!f || (f->kind != kKindCircle && f->kind != kKindThread)) return false;
    const char sizeMode = f->block.circle.sizeMode;
    m_circle = CircularProfileCircle();
    // Two facts are packed into one character: '2' is inside by diameter, '4' inside by radius,
    // '8' outside by radius, and anything else is treated as outside by diameter.
    m_circle.inside = sizeMode == '2' || sizeMode == '4';
    m_circle.radiusMode = sizeMode == '4' || sizeMode == '8';
    double table[kTolTableSize];
    f->GetToleranceTable(table);
    // rows are the tolerance table's rows for the two position values; coords are the indices of
    // the two in-plane coordinates in location and in a converted hit.
    int rows[2], coords[2];
    switch (f->plane) {
    case '2': rows[0] = 0, rows[1] = 1, coords[0] = 0, coords[1] = 1; break;
    case '4': rows[0] = 0, rows[1] = 2, coords[0] = 0, coords[1] = 2; break;
    case '6': rows[0] = 1, rows[1] = 2, coords[0] = 1, coords[1] = 2; break;
    default: return false;
    }
    const bool polar = f->flags.TestBits(Bitflags::Polar);
    // Only the table rows change for a polar position. The centre and the hits stay Cartesian, so
    // coords is left as it is.
    if (polar) rows[0] = 13, rows[1] = 16;
    auto row = [&](int r) { return table + r * kTolTableColumns; };
    // A row begins with nominal, plus and minus; a fourth column of 0 means the row carries no
    // tolerance.
    auto active = [&](int r) { return row(r)[3] != 0.0; };
    m_circle.sizeToleranced = active(3);
    const bool bothRows = active(rows[0]) && active(rows[1]);
    // Decides in OnInitDialog whether the Centered box can be used: both position rows and the
    // size row must carry a tolerance.
    m_bNominalPosition = bothRows && m_circle.sizeToleranced;
    const double u = m_dUnit = f->GetUnitFactor();
    // The nominal centre starts as the measured one, so without two position tolerances the offset
    // between the circles in DrawProfile is zero.
    for (int i = 0; i < 2; ++i) m_circle.centre[i] = m_circle.nominalCentre[i] = f->location[coords[i]] * u;
    if (bothRows) {
        if (polar) {
            // The table holds the angle in degrees and the radius in the feature's unit, so only
            // the radius is scaled by u. A radius of 2 at 90 degrees gives the centre (0, 2 * u).
            const double a = row(rows[1])[0] * std::numbers::pi / 180.0, r = row(rows[0])[0];
            m_circle.nominalCentre[0] = std::cos(a) * r * u;
            m_circle.nominalCentre[1] = std::sin(a) * r * u;
        } else {
            for (int i = 0; i < 2; ++i) m_circle.nominalCentre[i] = row(rows[i])[0] * u;
        }
    }
    // Without a size tolerance the measured radius also serves as the nominal one, so the plot
    // still has a reference circle.
    m_circle.radius = m_circle.nominalRadius = f->block.circle.radius * u;
    if (m_circle.sizeToleranced) {
        // In diameter mode the table's size row holds diameters. A nominal of 20 with plus 0.1 is
        // stored here as radius 10 with plus 0.05.
        const double half = m_circle.radiusMode ? 1.0 : 0.5;
        m_circle.nominalRadius = row(3)[0] * u * half;
        m_circle.plus = row(3)[1] * u * half;
        m_circle.minus = row(3)[2] * u * half;
    }
    const CObList* list = f->GetPointList();
    if (!list || list->IsEmpty()) return false;
    std::vector<CircularProfileHit> hits;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        const auto* hit = static_cast<const hit_tp*>(list->GetNext(pos));
        if (!hit) continue;
        double p[3];
        // The hit is converted with the feature's own pcsSlot before the two in-plane coordinates
        // are picked from it; the third coordinate is dropped.
        McsToPcs(p, hit->point, std::int16_t(f->pcsSlot), 1);
        hits.push_back({p[coords[0]] * u, p[coords[1]] * u, GetStylusRadius(hit->stylusId) * u});
    }
    m_points = BuildCircularProfile(m_circle, hits);
    // Hits at the measured centre have no direction and are left out, so a list that is not empty
    // can still give no points.
    if (m_points.empty()) return false;
    // minPoint and maxPoint are positions in m_points, so the points must not be sorted or removed
    // after this.
    m_extremes = CircularProfileRadii(m_points);
    m_strDescription = f->GetDescription(true, false, false, 80, false, true);
    // Has to run before the limits are doubled below, because FillPanel applies its own factor of
    // 2. A radial 0.05 would otherwise be shown as 0.2 and not as 0.1.
    FillPanel();
    // The plot reads diametral limits in diameter mode, as the panel shows them.
    if (!m_circle.radiusMode) {
        // From here on plus and minus are diametral while nominalRadius stays a radius.
        // DrawPrintTable halves the limits again for its radius rows.
        m_circle.plus *= 2.0;
        m_circle.minus *= 2.0;
    }
    ShowRadii();
    return true;
}

// Writes text into members and touches no window: OnInitDialog copies the strings to the controls
// and DrawPrintTable prints the same ones. A row with a tolerance gets six texts, a row without
// one just the actual value.
void CCircularProfileDlg::FillPanel() {
    const int precision = m_nPrecision = Precision();
    const ent_tp& f = *m_pFeature;
    double table[kTolTableSize];
    f.GetToleranceTable(table);
    const double u = m_dUnit;
    auto fill = [&](int r, double actual, double nominal, double plus, double minus, bool angle) {
        auto text = [&](double v) { return angle ? FormatAngle(v, anglePrecision[0]) : Number(v, precision); };
        CString* cells = m_strCell[r];
        cells[0] = text(actual);
        cells[1] = DeviationFromTolerance(actual, nominal, plus, minus, precision);
        cells[2] = text(actual - nominal);
        cells[3] = text(nominal);
        cells[4] = text(plus);
        cells[5] = text(minus);
    };
    // Rows without a tolerance fill their first cell alone, so older text has to be cleared first.
    for (auto& row : m_strCell)
        for (CString& cell : row) cell.Empty();
    const double factor = m_circle.radiusMode ? 1.0 : 2.0;
    m_strRowLabel[0] = AfxLoadString(m_circle.radiusMode ? 1090 : 1088);
    if (m_circle.sizeToleranced)
        fill(0, m_circle.radius * factor, m_circle.nominalRadius * factor, m_circle.plus * factor,
             m_circle.minus * factor, false);
    else
        m_strCell[0][0] = Number(m_circle.radius * factor, precision);

    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const char plane = f.plane;
    // Picks the labels of the two in-plane coordinates: plane '2' takes 1039 and 1040, '4' takes
    // 1039 and 1041, '6' takes 1040 and 1041.
    const UINT first = plane == '6' ? 1040 : 1039, second = plane == '2' ? 1040 : 1041;
    const UINT angleLabel = plane == '2' ? 1202 : plane == '4' ? 1203 : 1204;
    m_strRowLabel[1] = AfxLoadString(polar ? 1090 : first);
    m_strRowLabel[2] = AfxLoadString(polar ? angleLabel : second);
    // Must select the same table rows as LoadProfile: 0 and 1 for plane '2', 0 and 2 for '4', 1
    // and 2 for '6', and 13 and 16 for a polar position.
    const int rows[2] = {polar ? 13 : plane == '6' ? 1 : 0, polar ? 16 : plane == '2' ? 1 : 2};
    double actual[2] = {m_circle.centre[0], m_circle.centre[1]};
    if (polar) {
        double angle = WrapAngle(std::atan2(m_circle.centre[1], m_circle.centre[0]));
        if (plane == '4' || plane == 'C') angle = WrapAngle(-(angle - std::numbers::pi / 2.0));
        actual[0] = std::hypot(m_circle.centre[0], m_circle.centre[1]);
        actual[1] = angle * 180.0 / std::numbers::pi;
    }
    for (int i = 0; i < 2; ++i) {
        const double* r = table + rows[i] * kTolTableColumns;
        const bool angle = polar && i == 1;
        if (r[3] == 0.0) {
            m_strCell[i + 1][0] = angle ? FormatAngle(actual[i], anglePrecision[0]) : Number(actual[i], precision);
            continue;
        }
        const double scale = angle ? 1.0 : u;
        // For a polar position the nominal is read from the table, as nominalCentre holds
        // Cartesian coordinates by now. The angle keeps a scale of 1 because units do not apply to
        // degrees.
        const double nominal = polar ? r[0] * scale : m_circle.nominalCentre[i];
        fill(i + 1, actual[i], nominal, r[1] * scale, r[2] * scale, angle);
    }
    m_strCircularity = Number(m_host.EvalCircularity(f) * u, precision);
}

// Picks the radii about the measured or the nominal centre, as IsCentred says, and so has to run
// again whenever the options change. The strings are kept as members because the printed table
// reads them.
void CCircularProfileDlg::ShowRadii() {
    const bool centred = IsCentred();
    const CircularProfileExtremes& e = m_extremes;
    m_strRMin = Number(centred ? e.rMin : e.rMinNominal, m_nPrecision);
    m_strRBar = Number(centred ? e.rBar : e.rBarNominal, m_nPrecision);
    m_strRMax = Number(centred ? e.rMax : e.rMaxNominal, m_nPrecision);
    if (!IsWindow()) return;
    SetDlgItemText(IDC_RMIN, m_strRMin.c_str());
    SetDlgItemText(IDC_RBAR, m_strRBar.c_str());
    SetDlgItemText(IDC_RMAX, m_strRMax.c_str());
}

BOOL CCircularProfileDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (!LoadProfile()) {
        AfxMessageBox(1242, MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The step's bits replace the options just read from the profile, a cleared bit switching its
    // option off. This comes before UpdateData(FALSE), so the check boxes show the step's state.
    if (m_pStep) {
        const DWORD bits = m_pStep->offsetFlags.GetWord();
        for (const Option& o : kOptions) this->*o.member = (bits & o.bit) != 0;
        // A step keeps its magnification in location[0], where AttachStep puts it. Values below 1
        // are raised to 1, since DrawProfile draws nothing under that.
        m_dMagnification = std::max(1.0, m_pStep->location[0]);
        ShowRadii();
    }
    // The frame calls back into this dialog to paint, so DrawProfile runs whenever the frame is
    // invalidated and reads the members as they are at that moment.
    m_plot = std::make_unique<CPlotFrame>(*this, true, [this](CDC& dc, int w, int h) { DrawProfile(dc, true, w, h); });
    m_legend = std::make_unique<CPlotFrame>(*this, false, [this](CDC& dc, int w, int h) { DrawLegend(dc, true, w, h); });
    m_plot->Create(kPlotRect, IDC_PLOT);
    m_plot->onMouseMove = [this](CPoint at) { OnPlotMouseMove(at); };
    m_legend->Create(kLegendRect, IDC_LEGEND);
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    if (CWnd* box = GetDlgItem(IDC_MAGNIFICATION)) {
        CRect rect;
        box->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while a child window is placed in those of
        // its parent.
        ScreenToClient(&rect);
        if (m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS, rect, this, IDC_SPIN))
            m_spin.SetBuddy(box);
    }
    UpdateData(FALSE);
    // The line weight is not in kOptions, so UpdateData does not set this box.
    CheckDlgButton(IDC_HEAVY_LINES, m_nLineWeight);
    if (CWnd* centred = GetDlgItem(IDC_CENTERED)) centred->EnableWindow(m_bNominalPosition);
    SetDlgItemText(IDC_DESCRIPTION, m_strDescription.c_str());
    const int labels[3] = {IDC_SIZE_LABEL, IDC_FIRST_LABEL, IDC_SECOND_LABEL};
    for (int r = 0; r < 3; ++r) {
        SetDlgItemText(labels[r], m_strRowLabel[r].c_str());
        for (int c = 0; c < 6; ++c) SetDlgItemText(kRowCells[r][c], m_strCell[r][c].c_str());
    }
    SetDlgItemText(IDC_CIRCULARITY, m_strCircularity.c_str());
    ShowRadii();
    // Needs the plot frame for its area and the spin control for its range, hence after both have
    // been created.
    FirstDrawing();
    if (m_tips.Create(this)) {
        m_tips.AddTool(GetDlgItem(IDC_CENTERED), "Centered");
        m_tips.AddTool(m_plot.get(), "Frame");
        // The plot's tip is blue; the other tips keep the usual colour.
        m_plot->GetSafeHwnd()->setStyleSheet("QToolTip { color: rgb(0, 0, 255); }");
        m_tips.Activate(TRUE);
    } else {
        TRACE("Error in creating ToolTip\n");
    }
    // Posted and not called directly, so that OnInitDialog can finish before Print runs and the
    // dialog ends.
    if (m_pStep) PostMessage(WM_AUTO_PRINT);
    return TRUE;
}

// The plot's tip follows the pointer; it stays quiet while the pointer rests on one point.
void CCircularProfileDlg::OnPlotMouseMove(CPoint at) {
    if (at == m_lastMouse) {
        m_tips.Activate(FALSE);
        return;
    }
    m_lastMouse = at;
    m_tips.UpdateTipText(FormatString("Frame\n(%d, %d)", at.x, at.y).Left(79).c_str(), m_plot.get());
    m_tips.Activate(TRUE);
}

// The magnification and its maximum for the plot frame's size, before anything is drawn; a run's step
// keeps its own magnification.
void CCircularProfileDlg::FirstDrawing() {
    int w = 0, h = 0;
    if (m_plot) m_plot->GetArea(w, h);
    const CircularProfileMagnification first = InitialMagnification(m_circle, m_points, w, h);
    if (!m_pStep) m_dMagnification = first.magnification;
    m_dMaximum = first.maximum;
    // The inner maximum keeps the result at 1 or more even if m_dMaximum is smaller. With a
    // maximum of 500, a step's 800 comes down to 500.
    m_dMagnification = std::min(m_dMagnification, std::max(1.0, m_dMaximum));
    if (m_spin.IsWindow()) {
        // The spin counts in tens: a maximum of 500 gives the range 0 to 50, and a magnification
        // of 120 sits at 12. Position 0 stands for magnification 1, as OnSpinDelta reads it.
        m_spin.SetRange32(0, int(m_dMaximum / 10.0));
        m_spin.SetPos(int(m_dMagnification / 10.0));
    }
    SetMagnificationText();
}

void CCircularProfileDlg::SetMagnificationText() {
    if (!IsWindow()) return;
    // Setting the text raises a change notification. Without this flag OnMagnificationChange would
    // take the program's own text for a typed value and set m_bTyped.
    m_bSuppress = true;
    SetDlgItemText(IDC_MAGNIFICATION, FormatString("%d", int(m_dMagnification)).c_str());
    m_bSuppress = false;
}

void CCircularProfileDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    for (const Option& o : kOptions) DDX_Check(pDX, o.id, this->*o.member);
}

void CCircularProfileDlg::Redraw() {
    if (m_dMagnification <= 0.0) m_dMagnification = 1.0;
    if (m_plot && m_plot->IsWindow()) m_plot->Invalidate();
    if (m_legend && m_legend->IsWindow()) m_legend->Invalidate();
}

void CCircularProfileDlg::OnOptionClicked() {
    // Brings the boxes into the members first, since ShowRadii and the drawing read the members.
    UpdateData(TRUE);
    CString text;
    GetDlgItemText(IDC_MAGNIFICATION, text);
    // A text that is refused leaves the current magnification in force.
    if (const auto typed = TypedMagnification(text.c_str(), m_dMaximum)) m_dMagnification = *typed;
    ShowRadii();
    Redraw();
}

void CCircularProfileDlg::OnHeavyLines() {
    m_nLineWeight = m_nLineWeight ? 0 : 1;
    CheckDlgButton(IDC_HEAVY_LINES, m_nLineWeight);
    // A pen's width is fixed when it is created, so the cached pens are dropped and Pen builds
    // them again at the next drawing.
    m_pens.clear();
    Redraw();
}

void CCircularProfileDlg::OnShow3Minimum() {
    m_bShow3Minimum = !m_bShow3Minimum;
    m_threeMinimum = ThreeMinimumPoints(m_points);
    Redraw();
}

void CCircularProfileDlg::OnUpdateShow3Minimum(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShow3Minimum); }

void CCircularProfileDlg::OnMagnificationChange() {
    if (m_bSuppress) return;
    CString text;
    GetDlgItemText(IDC_MAGNIFICATION, text);
    CString trimmed = text;
    trimmed.Trim();
    // An emptied box is being typed into; the plot keeps its magnification.
    if (trimmed.IsEmpty()) return;
    const auto typed = TypedMagnification(trimmed.c_str(), m_dMaximum);
    if (!typed) {
        // TypedMagnification gives no value both for "0.5" and for "12a", so strtod tells them
        // apart: it reads the first to its end and stops at the letter in the second.
        char* end = nullptr;
        std::strtod(trimmed.c_str(), &end);
        // A number below 1 is passed over; text that is no number is refused.
        if (end == trimmed.c_str() || *end != '\0')
            AfxMessageBox(AfxFormatStringId(4108010, "Super Elevation").c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_dMagnification = *typed;
    // The box is rewritten just when the value was cut to the maximum, such as 600 to 500.
    // Rewriting it at every keystroke would disturb the typing.
    if (std::atof(trimmed.c_str()) > m_dMaximum) SetMagnificationText();
    // Tells OnSpinDelta that the box holds a typed number that the spin's position does not
    // reflect.
    m_bTyped = true;
    Redraw();
}

// Works in two ways. After a spin step the control's position gives the magnification; after
// typing, the number in the box does. A result of 1 refuses the control's own move.
void CCircularProfileDlg::OnSpinDelta(NMHDR* header, LRESULT* result) {
    const auto* step = reinterpret_cast<const NMUPDOWN*>(header);
    const int upper = int(m_dMaximum / 10.0);
    *result = 0;
    if (!m_bTyped) {
        const int to = step->iPos + step->iDelta;
        if (to < 0 || to > upper) {
            *result = 1;
            return;
        }
        // Position 12 stepped up becomes 13 and gives 130; position 0 gives 1, as a magnification
        // of 0 would draw nothing.
        m_dMagnification = to == 0 ? 1.0 : to * 10.0;
    } else {
        CString text;
        GetDlgItemText(IDC_MAGNIFICATION, text);
        const double typed = std::atof(text.c_str());
        // A typed 37 stepped up makes 42 and rounds to 40. The spin is then put at 4 by hand and
        // its own move refused, or it would step on from the position set here.
        m_dMagnification = SteppedMagnification(typed, step->iDelta > 0, m_dMaximum);
        m_spin.SetPos(m_dMagnification <= 1.0 ? 0 : int(m_dMagnification / 10.0));
        *result = 1;
    }
    SetMagnificationText();
    // The box now agrees with the spin again, so the next step can go by position.
    m_bTyped = false;
    Redraw();
}

void CCircularProfileDlg::OnPageSetup() {
    CPageSetupDialog dialog(PSD_MARGINS, this);
    dialog.DoModal();
}

void CCircularProfileDlg::OnCancel() {
    // The boxes are read into the members before WriteOptions saves those. OnAutoPrint leaves
    // through here too, so a printed step's dialog closes the same way.
    UpdateData(TRUE);
    WriteOptions();
    EndDialog(IDCANCEL);
}

LRESULT CCircularProfileDlg::OnAutoPrint(WPARAM, LPARAM) {
    if (m_pStep) {
        Print();
        // Cleared so that another such message would find nothing to print.
        m_pStep = nullptr;
    }
    OnCancel();
    return 0;
}

// Builds the whole set at first use and keeps it until OnHeavyLines clears it, so a returned
// reference must not be held beyond that.
CPen& CCircularProfileDlg::Pen(int which, bool screen) {
    if (m_pens.empty()) {
        // Width 0 is a line one pixel wide on any device, while 1 is one logical unit, which is
        // 0.01 inch under Print's mapping.
        const int w = m_nLineWeight;
        const struct {
            int style;
            COLORREF color;
            int width;
        } kinds[kPens] = {
            {PS_SOLID, RGB(0, 0, 0), w},     {PS_DASH, RGB(0, 0, 0), w},   {PS_SOLID, RGB(0, 0, 255), w},
            {PS_SOLID, RGB(0, 255, 0), w},   {PS_SOLID, RGB(255, 0, 0), w}, {PS_DASH, RGB(255, 0, 0), w},
            {PS_DASH, RGB(0, 0, 255), w},    {PS_SOLID, kGray, 1},
        };
        for (const auto& k : kinds) m_pens.push_back(std::make_unique<CPen>(k.style, k.width, k.color));
    }
    // Red alone does not tell on a monochrome printer: what is out of tolerance is dashed there.
    if (which == kOutside && !screen && m_bMonochrome) return *m_pens[kMinimum];
    return *m_pens[size_t(which)];
}

// Draws a circle of radius r about p, with the current pen and brush, and optionally a cross
// reaching 10 units to each side whatever the radius. It leaves the current position at the
// centre, so callers that go on with LineTo start there.
void CCircularProfileDlg::DrawMark(CDC& dc, const CPlotPoint& p, double r, bool cross) {
    const CPoint c = Pt(p);
    const int radius = Round(r);
    dc.Ellipse(c.x - radius, c.y + radius, c.x + radius, c.y - radius);
    if (cross) {
        dc.MoveTo(c.x - 10, c.y);
        dc.LineTo(c.x + 10, c.y);
        dc.MoveTo(c.x, c.y - 10);
        dc.LineTo(c.x, c.y + 10);
    }
    dc.MoveTo(c);
}

// Draws the polar plot, the strip and the tolerance bar into an area of w by h. The polar loop
// decides which points are out of tolerance and stores that in oot, which the strip then reads, so
// the polar plot has to come first.
void CCircularProfileDlg::DrawProfile(CDC& dc, bool screen, int w, int h) {
    m_bMonochrome = !screen && dc.GetDeviceCaps(NUMCOLORS) == 2;
    m_nOutOfTolerance = 0;
    const CircularProfileCircle& circle = m_circle;
    const double M = m_dMagnification;
    if (M >= 1.0 && !m_points.empty()) {
        const bool centred = IsCentred();
        const CircularProfilePlot plot = CircularProfilePlotScale(circle, m_points, M, centred, w, h);
        const double k = plot.scale;
        const double R = circle.nominalRadius;
        // The origin is the bottom left corner with y upwards. In an area 1.35 times as high as
        // wide, the polar square ends at 0.74 of the height and the strip starts at 0.76.
        const CPlotPoint C(w / 2, w / 2);
        // The measured centre's offset from the nominal one, magnified like the deviations. It
        // stays zero in a centred plot. An offset of 0.01 with M = 100 and k = 50 is drawn 50
        // units long.
        CPlotPoint O(0.0, 0.0);
        if (!centred)
            O.Set(k * M * (circle.centre[0] - circle.nominalCentre[0]),
                  k * M * (circle.centre[1] - circle.nominalCentre[1]));
        const int saved = dc.SaveDC();
        // The circles are drawn over one another, so they must not be filled.
        dc.SelectStockObject(NULL_BRUSH);
        dc.SelectObject(&Pen(kNominal, screen));
        DrawMark(dc, C, k * R, true);
        if (m_bFit) {
            dc.SelectObject(&Pen(kActual, screen));
            DrawMark(dc, C + O, k * plot.bestFitRadius, false);
        }
        if (circle.sizeToleranced) {
            dc.SelectObject(&Pen(kBand, screen));
            // The limits are magnified but the radius itself is not. With R = 10, plus = 0.05, M =
            // 20 and k = 8, the nominal circle has radius 80 and the upper limit 88.
            DrawMark(dc, C, k * (R + circle.plus * M), false);
            DrawMark(dc, C, k * (R + circle.minus * M), false);
        }
        CPoint previous;
        bool previousOut = false;
        for (size_t t = 0; t < m_points.size(); ++t) {
            CircularProfilePoint& point = m_points[t];
            const CPlotPoint F = CircularProfilePosition(circle, point, plot, M, centred, w);
            const CPoint f = Pt(F);
            dc.MoveTo(f);
            dc.SelectObject(&Pen(kActual, screen));
            point.oot = 0;
            const double rho = std::hypot(F.x - C.x, F.y - C.y);
            // Draws the tail from the point along its ray towards the centre, ending at the given
            // radius: at rho 90 and radius 80, s is 1/9 and the foot lies 80 from C. It starts
            // from the current position, which was set to the point above. At the centre there is
            // no ray, so nothing is drawn.
            auto foot = [&](double radius) {
                if (rho <= 0.0) return;
                const double s = (rho - radius) / rho;
                dc.LineTo(Pt(CPlotPoint(F.x - s * (F.x - C.x), F.y - s * (F.y - C.y))));
            };
            bool out = false;
            if (circle.sizeToleranced) {
                out = CircularProfileOutside(circle, F, plot, M, w);
                if (out) {
                    point.oot = 1;
                    ++m_nOutOfTolerance;
                }
                dc.SelectObject(&Pen(out ? kOutside : kWithin, screen));
                if (m_bTails) foot(k * R);
            } else if (m_bTails) {
                foot(k * circle.radius);
            }
            if (m_bConnect && t > 0) {
                // A connecting line takes the outside pen only when both of its ends are out of
                // tolerance.
                if (circle.sizeToleranced) dc.SelectObject(&Pen(out && previousOut ? kOutside : kWithin, screen));
                dc.MoveTo(previous);
                dc.LineTo(f);
            }
            previous = f;
            previousOut = out;
            // The first point gets the larger mark even when end points are off, which shows where
            // the profile starts.
            if (t == 0) DrawMark(dc, F, 2 * kMarkRadius, false);
            else if (m_bEndPoints) DrawMark(dc, F, kMarkRadius, false);
            // These marks belong to the plot as a whole, so they are drawn once, along with the
            // first point.
            if (t == 0 && m_bShow3Minimum) {
                dc.SelectObject(&Pen(kNominal, screen));
                for (int i : m_threeMinimum) {
                    if (i < 0) continue;
                    const double* d = m_points[size_t(i)].dirMeasured;
                    DrawMark(dc, C + CPlotPoint(k * plot.bestFitRadius * d[0], k * plot.bestFitRadius * d[1]),
                             3 * kMarkRadius, false);
                }
            }
            // Runs a line from the measured centre to the extreme points. When one point is both
            // minimum and maximum, both lines are drawn.
            for (auto [index, pen] : {std::pair{m_extremes.minPoint, kMinimum}, std::pair{m_extremes.maxPoint, kMaximum}}) {
                if (int(t) != index) continue;
                dc.SelectObject(&Pen(pen, screen));
                dc.MoveTo(Pt((C + O)));
                dc.LineTo(f);
            }
        }

        // The strip unrolls the deviations along the circle above the polar plot.
        const double x0 = 0.05 * w, y0 = 0.76 * h;
        dc.SelectObject(&Pen(kGrid, screen));
        dc.Rectangle(int(x0), int(y0), int(x0 + 0.9 * w), int(y0 + 0.2 * h));
        dc.SelectObject(&Pen(kActual, screen));
        dc.MoveTo(int(x0), int(y0 + 0.1 * h));
        dc.LineTo(int(x0 + 0.9 * w), int(y0 + 0.1 * h));
        dc.SelectObject(&Pen(kGrid, screen));
        // These lines lie halfway between the middle line and the frame's edges.
        for (double q : {0.05, 0.15}) {
            dc.MoveTo(int(x0), int(y0 + q * h));
            dc.LineTo(int(x0 + 0.9 * w), int(y0 + q * h));
        }
        // The scale is the deviation per half height, so the grid lines stand for half of it, and
        // that is the figure printed below: a scale of 0.02 prints 0.01.
        const double s = CircularProfileStripScale(m_points, m_extremes);
        dc.SelectObject(&m_font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(screen ? kGray : RGB(0, 0, 0));
        dc.TextOut(int(x0), int(y0 + 0.2 * h + 18), AfxFormatStringId(448, 4, s / 2.0));
        const std::vector<CPlotPoint> strip = CircularProfileStrip(m_points, m_extremes, w, h);
        for (size_t i = 0; i < strip.size(); ++i) {
            // The strip leaves out array position 0, so its entry i belongs to point i + 1.
            const size_t t = i + 1;
            const PenIndex pen = !circle.sizeToleranced ? kBand : m_points[t].oot ? kOutside : kWithin;
            dc.SelectObject(&Pen(pen, screen));
            const CPoint p = Pt(strip[i]);
            if (i == 0) DrawMark(dc, strip[i], kMarkRadius, false);
            else dc.LineTo(p);
            if (m_bEndPoints) DrawMark(dc, strip[i], kMarkRadius, false);
            // An extreme is a vertical line through the strip. One at array position 0 gets none,
            // as that point is not in the strip.
            for (auto [index, mark] : {std::pair{m_extremes.minPoint, kMinimum}, std::pair{m_extremes.maxPoint, kMaximum}}) {
                if (int(t) != index) continue;
                dc.SelectObject(&Pen(mark, screen));
                dc.MoveTo(p.x, int(y0));
                dc.LineTo(p.x, int(y0 + 0.2 * h));
                dc.SelectObject(&Pen(pen, screen));
            }
            // The marks and the extreme lines have moved the current position, and the next
            // point's LineTo has to start from this point.
            dc.MoveTo(p);
        }

        // The tolerance scale bar is as wide as the band between the tolerance circles.
        if (circle.sizeToleranced) {
            const double T = std::abs(circle.plus) + std::abs(circle.minus);
            // With plus 0.05, minus -0.03, k = 8 and M = 20, T is 0.08 and the bar 12.8 units
            // long.
            const double N = T * k * M;
            dc.SelectObject(&Pen(kGrid, screen));
            const int low = int(y0 - 0.04 * h), high = int(y0 - 0.02 * h);
            for (double x : {x0, x0 + N}) {
                dc.MoveTo(int(x), low);
                dc.LineTo(int(x), high);
            }
            dc.MoveTo(int(x0), low);
            dc.LineTo(int(x0 + N), low);
            dc.TextOut(int(x0 + 1.05 * N), high, FormatString("%.*lf", 4, T));
        }
        // Puts back the pens, font and brush the context came with, so no cached pen stays
        // selected in it.
        dc.RestoreDC(saved);
    }
    (void)screen;
    // Refreshed by each drawing, printed ones included, and 0 when nothing was plotted.
    if (IsWindow()) SetDlgItemText(IDC_OOT_COUNT, FormatString("%d", m_nOutOfTolerance).c_str());
}

// Measures the labels first, then draws the lines and texts as one block in the middle of the
// area. Unlike DrawProfile it has its origin at the top left, so y runs down through negative
// values.
void CCircularProfileDlg::DrawLegend(CDC& dc, bool screen, int b, int c) {
    m_bMonochrome = !screen && dc.GetDeviceCaps(NUMCOLORS) == 2;
    const int saved = dc.SaveDC();
    dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CString labels[std::size(kLegendLabels)];
    CSize sizes[std::size(kLegendLabels)];
    int tw = 0, th = 0;
    for (size_t i = 0; i < std::size(kLegendLabels); ++i) {
        labels[i] = AfxLoadString(kLegendLabels[i]);
        sizes[i] = dc.GetTextExtent(labels[i]);
        tw = std::max(tw, int(sizes[i].cx));
        th += sizes[i].cy;
    }
    const int g = Round(0.05 * b);
    // A sample line takes at most 30 per cent of the width, less if the labels need the room. With
    // b = 100 and labels 50 wide, g is 5, L is 30 and dx is 8.
    const int L = Round(std::min(double(b - g - tw), 0.3 * b));
    const int dx = b - (L + g + tw) > 0 ? Round((b - (L + g + tw)) / 2.0) : 0;
    const int dy = c - th > 0 ? Round((c - th) / 2.0) : 0;
    int y = -dy;
    for (size_t i = 0; i < std::size(kLegendLabels); ++i) {
        dc.SelectObject(&Pen(kLegendPens[i], screen));
        const int middle = y - sizes[i].cy / 2;
        dc.MoveTo(dx, middle);
        dc.LineTo(dx + L, middle);
        dc.TextOut(dx + L + g, y, labels[i]);
        y -= sizes[i].cy;
    }
    dc.RestoreDC(saved);
}

void CCircularProfileDlg::Print() {
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        this);
    CDC dc;
    // While the program is running nobody is asked and the default printer is taken.
    const bool asked = !m_document.runStatus.Active();
    if (asked ? dialog.DoModal() != IDOK : !dialog.GetDefaults()) return;
    if (!dialog.CreatePrinterDC(dc)) return;
    if (dc.StartDoc("Circularity Profile") <= 0) {
        TRACE("StartDoc\n");
        return;
    }
    if (dc.StartPage() <= 0) {
        // Once StartDoc has succeeded, a failure has to abort the job; before that there is none
        // to abort.
        dc.AbortDoc();
        return;
    }
    // One unit is 0.01 inch and y grows upwards, so everything below the page's top has a negative
    // y.
    dc.SetMapMode(MM_LOENGLISH);
    const int dpiX = std::max(1, dc.GetDeviceCaps(LOGPIXELSX)), dpiY = std::max(1, dc.GetDeviceCaps(LOGPIXELSY));
    // Turns pixels into hundredths of an inch less both margins: 4800 pixels at 600 dpi are 800
    // units, which leaves 700.
    const int W = dc.GetDeviceCaps(HORZRES) * 100 / dpiX - 2 * kMargin;
    const int H = dc.GetDeviceCaps(VERTRES) * 100 / dpiY - 2 * kMargin;
    // The viewport origin is given in device pixels, so the margin of 50 becomes 300 at 600 dpi.
    const CPoint page(kMargin * dpiX / 100, kMargin * dpiY / 100);
    dc.SetViewportOrg(page.x, page.y);
    const int pageState = dc.SaveDC();
    dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const CString title = m_strDescription + (IsCentred() ? " [ Centered Plot ]" : " [ Nominal Position ]") + "   " +
                          FormatNow(2);
    dc.TextOut(0, 0, title);
    const int th = int(dc.GetTextExtent(title).cy);
    const int top = -(th + th / 2);

    // Moves the origin to (x, y) for one drawing, so that it can work from (0, 0) as it does in a
    // frame. The point is converted first because the viewport origin is in device pixels;
    // RestoreDC brings the page's origin back.
    auto drawAt = [&](int x, int y, auto draw) {
        CPoint origin(x, y);
        dc.LPtoDP(&origin);
        const int saved = dc.SaveDC();
        dc.SetViewportOrg(origin.x, origin.y);
        draw();
        dc.RestoreDC(saved);
    };
    dc.SelectStockObject(NULL_BRUSH);
    // RestoreDC(pageState) takes this pen out of the context before it is destroyed.
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(&black);
    // The box keeps the screen plot's proportions. On a page of 700 by 1000 units S is 525 and the
    // box 709 high.
    const int S = Round(0.75 * std::min(W, H));
    const int boxH = Round(1.35 * S);
    dc.Rectangle(0, top, S, top - boxH);
    const int pw = S - Round(0.02 * S), ph = boxH - Round(0.02 * boxH);
    // DrawProfile draws upwards from its origin, so it gets the box's bottom left corner, one per
    // cent inside the frame.
    drawAt(Round(0.01 * S), top - boxH + Round(0.01 * boxH), [&] { DrawProfile(dc, false, pw, ph); });

    const int gap = Round(0.01 * W);
    const int lx = S + gap;
    // At most a third of the plot's width, or whatever is left beside it: with W = 700 and S =
    // 525, 168 units remain and 175 would be the limit.
    const int lw = std::min(W - S - gap, S / 3);
    dc.SelectObject(&black);
    dc.Rectangle(lx, top, lx + lw, top - boxH);
    // DrawLegend draws downwards, so its origin is the box's top left corner.
    drawAt(lx + Round(0.01 * lw), top - Round(0.01 * boxH),
           [&] { DrawLegend(dc, false, lw - Round(0.02 * lw), boxH - Round(0.02 * boxH)); });

    dc.SelectObject(&m_font);
    dc.SetTextColor(RGB(0, 0, 0));
    int y = top - boxH - Round(0.01 * S);
    for (const CString& text : {AfxLoadString(59166), FormatString("%d", int(m_dMagnification))}) {
        const int cx = int(dc.GetTextExtent(text).cx);
        dc.TextOut(lx + (lw - cx) / 2, y, text);
        y -= th;
    }
    DrawPrintTable(dc, gap, y - gap, W - 2 * gap);
    dc.RestoreDC(pageState);
    if (dc.EndPage() <= 0) {
        dc.AbortDoc();
        return;
    }
    if (dc.EndDoc() <= 0) TRACE("EndDoc\n");
}

// Prints the panel's strings as a table of one label column and six value columns of equal width,
// then adds the circularity and the three radii.
void CCircularProfileDlg::DrawPrintTable(CDC& dc, int left, int top, int width) {
    CString titles[6];
    int w = 0;
    for (int i = 0; i < 6; ++i) {
        titles[i] = AfxLoadString(kColumnTitles[i]);
        w = std::max(w, int(dc.GetTextExtent(titles[i]).cx));
    }
    const CString circularity = AfxLoadString(1349);
    const char* radii[3] = {"RMin", "RBar", "RMax"};
    for (const CString& label : m_strRowLabel) w = std::max(w, int(dc.GetTextExtent(label).cx));
    for (const char* label : radii) w = std::max(w, int(dc.GetTextExtent(label).cx));
    w = std::max(w, int(dc.GetTextExtent(circularity).cx));
    // The gap is what the seven columns leave over, shared between the six gaps, but at most a
    // quarter of a column. A width of 686 with columns of 80 leaves 21 and is cut to 20.
    const int gap = Round(std::min((width - 7.0 * w) / 6.0, w / 4.0));
    const int h = int(dc.GetTextExtent("Ag").cy);
    auto x = [&](int column) { return left + column * (w + gap); };
    for (int i = 0; i < 6; ++i) dc.TextOut(x(i + 1), top, titles[i]);
    dc.MoveTo(x(1), top - h * 3 / 2);
    dc.LineTo(x(6) + w, top - h * 3 / 2);
    // The titles and the rule below them, one and a half lines down, take up the first two lines.
    int row = 2;
    for (int r = 0; r < 3; ++r, ++row) {
        dc.TextOut(x(0), top - row * h, m_strRowLabel[r]);
        for (int c = 0; c < 6; ++c) dc.TextOut(x(c + 1), top - row * h, m_strCell[r][c]);
    }
    dc.TextOut(x(0), top - row * h, circularity);
    dc.TextOut(x(1), top - row * h, m_strCircularity);
    ++row;
    // A radius limit: in diameter mode the plot's limits are diametral.
    const double half = m_circle.radiusMode ? 1.0 : 0.5;
    const double R = m_circle.nominalRadius;
    const CString shown[3] = {m_strRMin, m_strRBar, m_strRMax};
    // Read back from the shown text, so the printed deviation agrees with the printed radius:
    // 9.987 against a nominal of 10 gives -0.013. RBar gets no deviation, so its entry is not
    // used.
    const double values[3] = {std::atof(m_strRMin.c_str()), 0.0, std::atof(m_strRMax.c_str())};
    const double nominal[3] = {R + m_circle.minus * half, R, R + m_circle.plus * half};
    for (int i = 0; i < 3; ++i, ++row) {
        dc.TextOut(x(0), top - row * h, radii[i]);
        dc.TextOut(x(1), top - row * h, shown[i]);
        if (i != 1) dc.TextOut(x(3), top - row * h, Number(values[i] - R, m_nPrecision));
        dc.TextOut(x(4), top - row * h, Number(nominal[i], m_nPrecision));
    }
}

// Records the current view as a step of the program. The option bits and the magnification are
// stored just where OnInitDialog looks for them, and they are set before the record is added and
// put out. Heavy lines and the three minimum points are not recorded.
void CCircularProfileDlg::AttachStep() {
    ent_tp* step = NewProfilePrintRecord(m_document, kKindCircleProfile, m_pFeature->GetUniqueId());
    DWORD bits = 0;
    for (const Option& o : kOptions)
        if (this->*o.member) bits |= o.bit;
    step->offsetFlags.SetWord(bits);
    step->location[0] = m_dMagnification;
    ++m_document.stepCount;
    AddFeature(m_document, step);
    m_steps.OutputFeature(step, 0, false);
    Redraw();
    m_host.SaveRecoveryFile();
}
