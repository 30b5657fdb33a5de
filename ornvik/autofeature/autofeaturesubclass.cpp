/*
 * Keeps the state that the automatic-feature dialogs have in common while a probe path is
 * prepared, and draws the marks of their previews. On opening, the path taught so far, or that of
 * the step being edited, is taken over and its lead-in put aside; the generators then build each
 * new pending path on a copy of that lead-in. Clearance points are added to the finished path
 * afterwards, since a new generation replaces it. OK leaves the pending path with the feature
 * host, while Cancel discards it and, for a new feature, puts the taught one back.
 */
#include "autofeaturesubclass.h"
#include <cmath>
#include <cstdlib>
#include "autofeaturehost.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "framework/gui/msgbox.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "planegeometry.h"
#include "platform/kernel/iwgu.h"

IMPLEMENT_DYNAMIC(CAutoFeatureSubClass, CDialogDefault)

namespace {
constexpr int kIdEntryIp = 5798, kIdExitIp = 5782;
constexpr UINT kIdsClearanceCs = 950, kIdsNoClearanceCs = 955, kIdsReviewExit = 977;
constexpr UINT kIdsIpText = 956, kIdsProbeDisabled = 2794, kIdsOverTravelPrompt = 232, kIdsStandOffPrompt = 229,
               kIdsNewValue = 624;
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";

// Doubles are kept in the profile as text; an empty or unreadable text gives the default.
double ProfileDouble(const char* section, const char* key, double def) {
    const CString text = AfxGetProfile().GetProfileString(section, key, "");
    if (text.IsEmpty()) return def;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An end pointer that has not moved means no number was found, which a plain 0 could not tell
    // from a stored zero. Text after the number is ignored: "0.2 in" gives 0.2.
    return end == text.c_str() ? def : value;
}

// On equal sizes the lower index wins: (0.5, -0.9, 0.9) gives 1.
int LargestIndex(const double* v) {
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(v[i]) > std::fabs(v[k])) k = i;
    return k;
}

// OnInitDialog keeps the edit mode only for these commands; with another one the dialog goes on as
// for a new feature.
bool IsGeneratorCommand(int command) {
    return command == CAutoFeatureSubClass::kCircleGenerator || command == CAutoFeatureSubClass::kLineGenerator ||
           command == CAutoFeatureSubClass::kCylinderGenerator || command == CAutoFeatureSubClass::kPlaneGenerator;
}
}  // namespace

CAutoFeatureSubClass::CAutoFeatureSubClass(UINT nIDTemplate, CAutoFeatureHost& host, CWnd* pParent)
    : CDialogDefault(nIDTemplate, pParent), m_host(host) {}

CAutoFeatureSubClass::~CAutoFeatureSubClass() = default;

// Creates the path on first use, so callers need no null test. The reference is good until the
// path is next replaced, which StartGeneration, LoadStepPath and OnCancel all do.
CPmacArray& CAutoFeatureSubClass::PendingPath() {
    CFeatureHost& features = m_host.Features();
    if (!features.pendingPath) features.pendingPath = new CPmacArray;
    return *features.pendingPath;
}

void CAutoFeatureSubClass::ClearHits() { m_host.Features().session.ClearHits(); }

BOOL CAutoFeatureSubClass::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    for (int i = 0; i < 2; ++i)
        if (!m_fonts[i].CreateFont(i == 0 ? 10 : 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"))
            TRACE("CAutoFeatureSubClass: the preview font cannot be created\n");
    // Row i becomes m_pens[i], so the rows have to stay in the order of the pen indices. Width 0
    // gives a pen one pixel wide, and the dotted styles need that because wider pens of this kind
    // are drawn solid.
    const struct {
        int style, width;
        COLORREF color;
    } pens[PenCount] = {{PS_SOLID, 0, RGB(192, 0, 0)},   {PS_DOT, 0, RGB(0, 0, 192)},     {PS_SOLID, 0, RGB(0, 0, 0)},
                        {PS_SOLID, 0, RGB(0, 192, 0)},   {PS_SOLID, 3, RGB(0, 192, 0)},   {PS_DOT, 0, RGB(192, 192, 192)},
                        {PS_SOLID, 0, RGB(225, 225, 225)}};
    for (int i = 0; i < PenCount; ++i) m_pens[i].CreatePen(pens[i].style, pens[i].width, pens[i].color);
    // The order matters here too: FillSquareMark and DrawHitMark pick their brushes by index.
    const COLORREF brushes[BrushCount] = {RGB(0, 0, 192), RGB(0, 192, 0), RGB(230, 230, 230), RGB(255, 255, 255)};
    for (int i = 0; i < BrushCount; ++i) m_brushes[i].CreateSolidBrush(brushes[i]);

    m_bRepaint = AfxGetProfile().GetProfileInt(kSystemSettings, "cerepaint", 0) != 0;
    m_bDrawTip = AfxGetProfile().GetProfileInt(kSystemSettings, "ceprobe", 0) != 0;
    if (m_bEdit) {
        if (IsGeneratorCommand(m_nGeneratorCommand) && m_pEditedStep) {
            LoadStepPath();
        } else {
            m_bEdit = 0;
            m_pEditedStep = nullptr;
            m_nSlot = GetHost().Features().pcs.current;
        }
    } else {
        m_nSlot = GetHost().Features().pcs.current;
        TakeTaughtPath();
        m_pEditedStep = nullptr;
    }
    // The dialog works on its own copy, so a stand-off changed in OnStandOff does not alter
    // standOff.
    m_dStandOff = ProfileDouble(kSystemSettings, "ceso", standOff);
    return TRUE;
}

// Moves the path taught before the dialog opened out of the host. One copy becomes the lead-in of
// the generated paths, the other is kept for OnCancel; the host is left with an empty path in
// either case.
void CAutoFeatureSubClass::TakeTaughtPath() {
    CFeatureHost& features = m_host.Features();
    if (features.pendingPath) {
        m_leadIn = *features.pendingPath;
        m_savedTaught = *features.pendingPath;
        delete features.pendingPath;
    }
    features.pendingPath = new CPmacArray;
}

// Makes the stored path of the edited step pending as a whole and keeps in m_leadIn only what
// comes before its first measuring or stand-off point. For IP, IP, SO, MP, SO the pending path has
// five points and the lead-in the first two.
void CAutoFeatureSubClass::LoadStepPath() {
    CFeatureHost& features = m_host.Features();
    delete features.pendingPath;
    features.pendingPath = new CPmacArray;
    m_leadIn.DeleteAll();
    if (!m_pEditedStep) return;
    if (m_pEditedStep->motionPath) m_leadIn = *m_pEditedStep->motionPath;
    m_nSlot = m_pEditedStep->pcsSlot;
    int end = m_leadIn.GetSize();
    for (int i = 0; i < m_leadIn.GetSize(); ++i)
        if (const CPmacPt* point = m_leadIn.PointAt(i)) {
            // The loop stops at the first measuring or stand-off point, so the angle of that point
            // is the one that stays.
            m_dRotary = point->rotary;
            if (point->IsKind(CPmacPt::kMP) || point->IsKind(CPmacPt::kSO)) {
                end = i;
                break;
            }
        }
    // A path without measuring or stand-off points has no lead-in at all.
    if (end == m_leadIn.GetSize()) end = 0;
    *features.pendingPath = m_leadIn;
    // Works from the back so that the remaining indices hold. The points are deleted by hand,
    // which relies on the assignment to the pending path having copied them and not just their
    // pointers.
    while (m_leadIn.GetSize() > end) {
        delete m_leadIn.GetAt(m_leadIn.GetSize() - 1);
        m_leadIn.RemoveAt(m_leadIn.GetSize() - 1);
    }
    m_savedTaught = m_leadIn;
    m_leadInCopy = m_leadIn;
}

void CAutoFeatureSubClass::ResetState() {
    m_nHits = 2;
    m_bEdit = 0;
    m_nEditFeatureId = 0;
    m_nPlane = 0;
}

// The angles are reset as text and as numbers alike, because ReadCircle reads the texts again at
// each generation. Three hits are the fewest that the circle and cylinder generators accept.
void CAutoFeatureSubClass::ResetCircleParams() {
    for (CString& text : m_strCentre) text.Empty();
    m_dRadius = 0.0;
    m_strStartAngle = "0.0";
    m_strStopAngle = "360.0";
    m_dStartAngle = 0.0;
    m_dStopAngle = 360.0;
    m_nHits = 3;
    m_strSize.Empty();
    m_nDirection = 1;
    m_bDiameter = 0;
    m_nPlane = 0;
    m_bOutside = 0;
    m_nCircleOption = 0;
    m_bEdit = 0;
    m_dContactRadius = 0.0;
    for (double& c : m_dCentre) c = 0.0;
    m_nEditFeatureId = 0;
}

// Builds on the circle's reset, since a cylinder uses the same fields for its section. The zeroed
// directions make BuildPointPath return 0 until a direction is set.
void CAutoFeatureSubClass::ResetCylinderParams() {
    ResetCircleParams();
    for (BYTE& option : m_bCylinderOptions) option = 0;
    for (CString& text : m_strEndPoint) text.Empty();
    for (int i = 0; i < 3; ++i) m_dDirectionPcs[i] = m_dDirectionMachine[i] = 0.0;
    m_dLength = 0.0;
    m_nHits = 3;
    m_nLevels = 3;
    m_nCircleOption = 0;
}

// The pending path is left alone, as it is the dialog's result; only the working copies go.
void CAutoFeatureSubClass::OnOK() {
    m_savedTaught.DeleteAll();
    m_leadIn.DeleteAll();
    m_leadInCopy.DeleteAll();
    EndDialog(IDOK);
}

// A new feature gets back the path that was taught before the dialog opened. After an edit the
// pending path stays empty.
void CAutoFeatureSubClass::OnCancel() {
    ClearHits();
    CFeatureHost& features = m_host.Features();
    delete features.pendingPath;
    features.pendingPath = new CPmacArray;
    if (!m_bEdit) *features.pendingPath = m_savedTaught;
    m_savedTaught.DeleteAll();
    m_leadIn.DeleteAll();
    EndDialog(IDCANCEL);
}

void CAutoFeatureSubClass::OnOverTravel() {
    // In display units like the stand-off: a value typed in millimetres is not taken as inches.
    CDataEntry entry(this);
    // The limits are 0.005 and 10 inches, shown in the display unit. With a factor of 25.4 they
    // read 0.127 and 254, and an entry of 2.54 is stored as 0.1.
    entry.SetValueAndRange(0.005 * m_dUnitFactor, overTravel * m_dUnitFactor, 10.0 * m_dUnitFactor, 4,
                           kIdsOverTravelPrompt, kIdsNewValue);
    if (entry.DoModal() == IDOK) overTravel = entry.GetValue() / m_dUnitFactor;
}

void CAutoFeatureSubClass::OnStandOff() {
    CDataEntry entry(this);
    entry.SetValueAndRange(0.005 * m_dUnitFactor, m_dStandOff * m_dUnitFactor, 10.0 * m_dUnitFactor, 4,
                           kIdsStandOffPrompt, kIdsNewValue);
    // Kept in the dialog's member, in inches, and used from the next generation on; points already
    // in the pending path do not move.
    if (entry.DoModal() == IDOK) m_dStandOff = entry.GetValue() / m_dUnitFactor;
}

// Returns 1 when the probe is enabled, if need be after asking, and 0 when the user declines.
int CAutoFeatureSubClass::ConfirmProbeEnabled() {
    if (m_host.IsProbeEnabled()) return 1;
    COrnMessageDlg dlg(this);
    dlg.SetButtons(MB_YESNO).SetMessage(kIdsProbeDisabled);
    if (dlg.DoModal() != IDYES) return 0;
    m_host.EnableProbe();
    return 1;
}

bool CAutoFeatureSubClass::ConfirmAutoAdjust() {
    // Static, so the answer is remembered across dialogs for as long as the program runs. It
    // records that the adjustment was allowed, not that it succeeded.
    static bool done = false;
    if (done && AfxMessageBox("The probe auto adjustment has previously been done.\nDo you want to perform the adjustment again?",
                              MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    done = true;
    return true;
}

// The dialog keeps ownership. A second call returns the same array with whatever it already
// contains.
CDataArray* CAutoFeatureSubClass::CreateZoneArray() {
    if (!m_pDataArray) m_pDataArray = std::make_unique<CDataArray>();
    return m_pDataArray.get();
}

void CAutoFeatureSubClass::ClearCorners(CPlaneGeometry& plane) {
    for (auto& corner : plane.m_dCorners) std::fill(corner, corner + 3, 0.0);
    std::fill(plane.m_dCentre, plane.m_dCentre + 3, 0.0);
    plane.m_bPlaneValid = false;
}

// A precision outside 1 to 20 falls back to 1, so 0 also gives one decimal.
int CAutoFeatureSubClass::LengthPrecision() { return displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1; }

CString CAutoFeatureSubClass::FormatLength(double inches) const {
    return FormatString("%.*f", LengthPrecision(), inches * m_dUnitFactor);
}

// Matches w in PlaneAxes for planes 0 to 2; a change to the numbering has to be made in both.
int CAutoFeatureSubClass::GetNormalAxisIndex(int plane) const { return plane == 0 ? 2 : plane == 2 ? 1 : 0; }

CString CAutoFeatureSubClass::FormatIpText(int slot) const {
    // The string resource must hold two text fields followed by an integer, in this order, or the
    // formatting reads the wrong arguments.
    return FormatString(AfxLoadString(kIdsIpText).c_str(), m_nEntryIp < 0 ? "No" : "Add", m_nExitIp < 0 ? "No" : "Add",
                        slot);
}

// Closes the list of review lines. With onBasePlane set, normal picks the axis letter and must be
// 0 to 2.
void CAutoFeatureSubClass::AppendReviewEnding(std::vector<CString>& lines, bool onBasePlane, int normal) const {
    if (onBasePlane) {
        lines.push_back("NOTE: Your end points are even with the PCS base");
        static constexpr const char* kAxes[3] = {"X", "Y", "Z"};
        lines.push_back(FormatString("plane. Are you sure the %s values should be 0.0000?", kAxes[normal]));
    }
    CString choice = FormatIpText(m_host.ActiveClearanceCs());
    // The warning appears when neither an entry nor an exit point will be added.
    if (m_nEntryIp < 0 && m_nExitIp < 0) choice += "   ***CAUTION***";
    lines.push_back(choice);
    lines.push_back("");
    lines.push_back(AfxLoadString(kIdsReviewExit));
}

// A number below 1 means that no clearance system is active; the note then says so and both
// buttons are disabled. The buttons are looked up with a null test, so a dialog without them can
// use this as well.
void CAutoFeatureSubClass::ShowClearanceNotes() {
    const int active = m_host.ActiveClearanceCs();
    SetNoteText(active >= 1 ? FormatString(AfxLoadString(kIdsClearanceCs).c_str(), active).c_str()
                            : AfxLoadString(kIdsNoClearanceCs).c_str());
    for (int id : {kIdEntryIp, kIdExitIp})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(active >= 1);
    SetDlgItemText(IDC_NOTE2, FormatIpText(active).c_str());
}

void CAutoFeatureSubClass::ToggleClearanceIp(bool entry) {
    int& choice = entry ? m_nEntryIp : m_nExitIp;
    const int active = m_host.ActiveClearanceCs();
    // The choice stores the number of the system, with -1 for none. If it still names another
    // system, the first press takes over the active one and only the second switches it off: with
    // 2 stored and 3 active, it goes to 3 and then to -1.
    choice = choice == active ? -1 : active;
    ShowClearanceNotes();
}

// The arrowhead is at (x, y) and the shaft runs away from it, upwards for orientation 1 and
// otherwise to the right. For length 40 the shaft is 28 long and the label's circle has its centre
// at 40 and radius 12, so shaft and circle just meet.
void CAutoFeatureSubClass::DrawAxisArrow(CDC* pDC, int x, int y, int length, int orientation, const char* label) {
    const double l = length;
    int labelX, labelY;
    if (orientation == 1) {
        pDC->MoveTo(x, y);
        pDC->LineTo(x, int(y - 0.7 * l));
        pDC->MoveTo(int(x - l / 6), int(y - l / 4));
        pDC->LineTo(x, y);
        pDC->LineTo(int(x + l / 6), int(y - l / 4));
        labelX = x;
        labelY = y - length;
    } else {
        pDC->MoveTo(x, y);
        pDC->LineTo(int(x + 0.7 * l), y);
        pDC->MoveTo(int(x + l / 4), int(y - l / 6));
        pDC->LineTo(x, y);
        pDC->LineTo(int(x + l / 4), int(y + l / 6));
        labelX = x + length;
        labelY = y;
    }
    // The previous alignment is put back after the label, so later text on the same device context
    // is not shifted.
    const UINT align = pDC->SetTextAlign(TA_CENTER | TA_BASELINE);
    pDC->TextOut(labelX, labelY, label);
    pDC->SetTextAlign(align);
    DrawCircleMark(pDC, labelX, labelY, int(0.3 * l));
}

void CAutoFeatureSubClass::DrawCross(CDC* pDC, int x, int y, int c) {
    pDC->MoveTo(x, y - c);
    pDC->LineTo(x, y + c);
    pDC->MoveTo(x - c, y);
    pDC->LineTo(x + c, y);
}

void CAutoFeatureSubClass::DrawPointer(CDC* pDC, int x, int y, int c) {
    // Polyline does not close a figure by itself, so the first corner is repeated at the end. The
    // tip points down to (x, y + c).
    const POINT outline[] = {{x - c, y}, {x - c, y - c}, {x + c, y - c}, {x + c, y}, {x, y + c}, {x - c, y}};
    pDC->Polyline(outline, 6);
}

void CAutoFeatureSubClass::DrawCircleMark(CDC* pDC, int x, int y, int r) {
    const int saved = pDC->SaveDC();
    // Without the hollow brush the ellipse would be filled and cover the label that DrawAxisArrow
    // has already written. RestoreDC then brings back the caller's brush.
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->Ellipse(x - r, y - r, x + r, y + r);
    pDC->RestoreDC(saved);
}

void CAutoFeatureSubClass::FillSquareMark(CDC* pDC, int x, int y, int c, bool small) {
    // With c 3 the small mark is 6 pixels wide and the large one 12.
    const int h = small ? c : 2 * c;
    const RECT square{x - h, y - h, x + h, y + h};
    pDC->FillRect(&square, &m_brushes[small ? BrushBlue : BrushGreen]);
}

void CAutoFeatureSubClass::DrawHitMark(CDC* pDC, int x, int yCircle, int ySquare, int r, const int* skip) {
    if (skip) return;
    if (m_bDrawTip) {
        DrawCircleMark(pDC, x, yCircle, r);
    } else {
        const RECT square{x - 2, ySquare - 2, x + 2, ySquare + 2};
        pDC->FillRect(&square, &m_brushes[BrushBlue]);
    }
}

// Finds where a line from the given point, along the clearance system's axis for the working
// plane, meets the clearance plane. It returns false and leaves pcs untouched when that axis has
// no length or no intersection is found.
bool CAutoFeatureSubClass::OnClearancePlane(const CPmacPt& from, double* pcs) const {
    const view_tp& clearance = GetHost().Features().pcs.Record(kClearancePcsSlot);
    const IwVector3d axis(clearance.axes[GetNormalAxisIndex(m_nPlane)]);
    const double length = axis.Length();
    if (length <= 0.0) return false;
    const IwVector3d e = axis / length;
    double ev[3], inPcs[3];
    e.Get(ev);
    GetHost().Features().pcs.McsToPcs(inPcs, ev, std::int16_t(m_nSlot), 0);
    const int b = LargestIndex(inPcs);
    double p[3];
    // The point may be stored in another slot than m_nSlot, so it goes through machine
    // coordinates, where the clearance record is used as well.
    GetHost().Features().pcs.PcsToMcs(p, from.position, from.pcsSlot, 1);
    double t = 0.0;
    if (iwgu_LinePlaneIntersect(IwPoint3d(p), e, IwPoint3d(clearance.origin), IwVector3d(clearance.axes[b]), t) !=
        IW_SUCCESS)
        return false;
    // The direction e has unit length, so t is the signed distance to the plane and may be
    // negative.
    double machine[3];
    (IwPoint3d(p) + e * t).Get(machine);
    GetHost().Features().pcs.McsToPcs(pcs, machine, std::int16_t(m_nSlot), 1);
    return true;
}

// The caller takes over the new point and has to hand it to a path. In an edit it keeps the chosen
// stylus without taking on the current probe.
CPmacPt* CAutoFeatureSubClass::MakeIp(const double* pcs) const {
    auto* ip = new CPmacPt(CPmacPt::kIP);
    std::copy(pcs, pcs + 3, ip->position);
    ip->pcsSlot = std::int16_t(m_nSlot);
    ip->rotary = 0.0;
    ip->stylus = std::int16_t(m_nStylus);
    if (!m_bEdit) ip->SetCurrentProbe();
    return ip;
}

// Puts the entry point straight before the first stand-off point, so any lead-in points ahead of
// that stay in front. It belongs after the generation, and a second call on the same path would
// add a second point.
void CAutoFeatureSubClass::AddClearanceEntryIp() {
    if (m_nEntryIp < 0) return;
    CPmacArray& path = PendingPath();
    const int index = path.GetFirstSOIndex();
    const CPmacPt* first = path.PointAt(index);
    double at[3];
    // The null test covers a path without a stand-off point; if the plane is not reached, the path
    // stays as it is.
    if (first && OnClearancePlane(*first, at)) path.InsertAt(index, MakeIp(at));
}

// Starts from whatever point is last, so it has to run once the path is complete.
void CAutoFeatureSubClass::AddClearanceExitIp() {
    if (m_nExitIp < 0) return;
    CPmacArray& path = PendingPath();
    const CPmacPt* last = path.GetLastPt();
    double at[3];
    if (last && OnClearancePlane(*last, at)) path.Add(MakeIp(at));
}

// Each match overwrites the one before, so the walk ends with the last entry that is not of kind
// kKindStep. The result is null without a program or without such an entry.
ent_tp* CAutoFeatureSubClass::LastFeature() const {
    const MainObject* program = m_host.Features().GetProgramObject(1);
    ent_tp* last = nullptr;
    if (program)
        program->ForEachStep([&](ent_tp& step) {
            if (step.kind != kKindStep) last = &step;
            return true;
        });
    return last;
}
