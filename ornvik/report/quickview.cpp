/*
 * Builds a text listing in m_lines and shows it in one list box. Opening the dialog runs Fill,
 * which picks a lister by m_nMode, and then ShowLines copies the lines to the control, so the mode
 * and its data must be set beforehand. A feature's listing has common header lines, a section
 * chosen by its kind, and then exclusion zones, captured points and motion data. Values from the
 * output functions arrive in display units, while stored lengths are scaled here; hit points are
 * converted to the feature's coordinate system before they are printed.
 */
#include "ornvik/report/quickview.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/model/boltholeparam.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/planeparam.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/program/records/excludedata.h"

IMPLEMENT_DYNAMIC(CQuickView, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate({CQuickView::IDD, "Feature ~ Quick View", 300, 260, {
    {DlgItemKind::ListBox, CQuickView::IDC_LIST, "", 0, 0, 300, 260, WS_VSCROLL | WS_HSCROLL},
}});

// OnInitDialog reads the window placement under this pair and OnDestroy writes it, so both must
// use the same names.
constexpr const char* kPlacementSection = "Settings";
constexpr const char* kPlacementKey = "Info";

enum : UINT {
    kIdsFeatureNumber = 946,
    kIdsCoordinateSystem = 947,
    kIdsProbesUsed = 948,
    kIdsPcs = 1224,
    kIdsMcs = 1225,
    kIdsIcs = 59183,
    kIdsAxisX = 1039,
    kIdsAverage = 803,
    kIdsMin = 804,
    kIdsMax = 805,
    kIdsPolarRadius = 1316,
    kIdsAngle = 1093,
    kIdsPlaneXY = 1042,
    kIdsPlaneZX = 1043,
    kIdsPlaneYZ = 1044,
    kIdsDiameter = 1088,
    kIdsRadius = 1090,
};

// Keys of the steps the listing reads, by the meaning they have on those steps.
enum : int {
    kKeyRerunCount = 953,    // points: axis targeting's re-run count
    kKeyAxisTarget = 954,    // points: target value, band and axis
    kKeySupplement = 959,    // lines
    kKeyArchivedImage = 1013,
    kKeyCloudMin = 5643,
    kKeyCloudMax = 5644,
};

constexpr int kStepArchivedStylus = 200;
constexpr int kStepBoltHoles = 2790;
constexpr int kMethodCurrentProbe = 1121;
constexpr int kMethodIntersectRecall = 342;

CString Num(double value, int decimals) { return FormatString("%.*lf", decimals, value); }

CString Triple(const double* v, int decimals, double factor = 1.0) {
    return FormatString("%.*lf, %.*lf, %.*lf", decimals, v[0] * factor, decimals, v[1] * factor, decimals,
                        v[2] * factor);
}

// The three precisions of the listing and the step's unit factor.
struct Formats {
    // A step displayed with 3 decimals gets 4 in fine, as far as ClampPrecision allows. current
    // follows the global display precision and not the step's own.
    explicit Formats(const ent_tp& step)
        : feature(ClampPrecision(step.GetDisplayPrecision())),
          fine(ClampPrecision(step.GetDisplayPrecision() + 1)),
          current(ClampPrecision(displayPrecision)),
          unit(step.GetUnitFactor()),
          m_step(step) {}
    // Output k with its offset, in display units.
    CString Output(int k, int decimals, bool withOffset = true) const {
        // The result must not go through Scaled as well, or the unit factor would be applied
        // twice.
        return Num(m_step.GetOutputValue(k, withOffset, false), decimals);
    }
    CString Formatted(int k) const { return m_step.FormatOutputValue(k, feature, false, false, true); }
    CString Scaled(double v, int decimals) const { return Num(v * unit, decimals); }

    int feature, fine, current;
    double unit;

private:
    // Held by reference, so a Formats object must not outlive its step.
    const ent_tp& m_step;
};

// Without a host the program is null, which the listers test before they look up features in it.
const MainObject* CurrentProgram(const CFeatureHost* host) { return host ? host->GetProgramObject(1) : nullptr; }

const Stylus_tp* FindStylus(const CFeatureHost* host, int id) {
    if (!host) return nullptr;
    for (const Stylus_tp* s : host->GetStylusDatabase())
        if (s && s->id == id) return s;
    return nullptr;
}

// An id that is not in the database passes a null stylus on, so GetRadius has to go on accepting
// null.
double StylusRadius(const CFeatureHost* host, int id) { return Stylus_tp::GetRadius(FindStylus(host, id)); }

// The points of the step (its own hits or those it takes from another feature), in its coordinate system.
std::vector<const hit_tp*> Points(const ent_tp& step) {
    // The hits come back as stored, without conversion; the listers call ToPcs themselves. Null
    // entries are dropped and a missing list gives an empty vector. The pointers still refer to
    // the step's list, so they are valid only as long as it is.
    std::vector<const hit_tp*> points;
    if (const CObList* list = step.GetPointList())
        for (POSITION pos = list->GetHeadPosition(); pos;)
            if (auto* hit = static_cast<const hit_tp*>(list->GetNext(pos))) points.push_back(hit);
    return points;
}

void ToPcs(const CPcsTable& pcs, double out[3], const double in[3], const ent_tp& step) {
    pcs.McsToPcs(out, in, std::int16_t(step.pcsSlot), 1);
}

// Axis places by a plane letter: 'A' X and Y, 'B' Y and Z, 'C' Z and X; none for another.
bool PlaneAxes(char letter, int& first, int& second) {
    // The order of the two axes is the order of printing, so 'C' shows Z before X. For another
    // letter both outputs stay untouched, and callers have to check the result.
    switch (letter) {
    case 'A': first = 0, second = 1; return true;
    case 'B': first = 1, second = 2; return true;
    case 'C': first = 2, second = 0; return true;
    default: return false;
    }
}

// The axes a working-plane or projection character reports, in reporting order.
std::vector<int> ReportedAxes(char code) {
    switch (code) {
    case '1': case '9': return {1};
    case '2': case '8': return {2};
    case '4': case '6': return {0};
    case 'A': return {0, 1};
    case 'B': return {1, 2};
    case 'C': return {2, 0};
    // Every other code, such as '5' or 'D', reports all three axes.
    default: return {0, 1, 2};
    }
}

// Indexed by axis 0 to 2 and used as format strings, so each entry must keep exactly one string
// place.
const char* const kAxisPlaces[] = {"X : %s", "Y : %s", "Z : %s"};
}  // namespace

CQuickView::CQuickView(const CPcsTable& pcs, const CFeatureHost* host, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_pProgram(CurrentProgram(host)), m_pcs(pcs), m_pHost(host) {}

CQuickView::~CQuickView() = default;

BOOL CQuickView::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    Fill();
    ShowLines();
    WINDOWPLACEMENT wp;
    // Restoring the placement can resize the window, and OnSize then stretches the list box over
    // it. Without a saved placement the size from the template stays.
    if (AfxReadWindowPlacement(kPlacementSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    return result;
}

void CQuickView::OnSize(UINT nType, int cx, int cy) {
    CDialogDefault::OnSize(nType, cx, cy);
    // Size messages can arrive during creation, before the list box exists, so a missing control
    // is simply passed over.
    if (CWnd* list = GetDlgItem(IDC_LIST)) list->MoveWindow(0, 0, cx, cy, TRUE);
}

void CQuickView::OnDestroy() {
    CDialogDefault::OnDestroy();
    // The window handle is still valid while WM_DESTROY is handled, so the placement can be read
    // even after the base call.
    SaveWindowPlacement(kPlacementSection, kPlacementKey);
}

void CQuickView::SetPointArray(const CQuickViewPoint* points, int endIndex, int startIndex) {
    // Only the pointer is kept, so the caller's array must stay alive until the listing has been
    // built. Note that the end index comes before the start index in the parameters.
    m_pPointArray = points;
    m_nEndIndex = endIndex;
    m_nStartIndex = startIndex;
}

void CQuickView::AddLine(const CString& text) { m_lines.push_back(text); }

void CQuickView::Fill() {
    // Cleared first, so that a second Fill replaces the listing and does not append to it.
    m_lines.clear();
    switch (m_nMode) {
    case kFeature:
        if (m_pFeature) ListFeature(*m_pFeature);
        break;
    case kMotionMapTest: RunMotionMapTest(); break;
    case kCoordinateSystems: ListCoordinateSystems(); break;
    case kSavedDefaults: ListSavedDefaults(); break;
    case kStylusDatabase: ListStylusDatabase(); break;
    case kAutoPlanePoints: ListAutoPlanePoints(); break;
    case kProgramStatistics: ListProgramStatistics(); break;
    default: AddLine(FormatString("The quick view of mode %d is not available", m_nMode)); break;
    }
}

void CQuickView::ShowLines() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_LIST));
    if (!list) return;
    list->ResetContent();
    std::size_t widest = 0;
    for (const CString& line : m_lines) {
        list->AddString(line.c_str());
        // A longest line of 50 characters gives an extent of 300 pixels. A tab counts as one
        // character here, however wide it is drawn.
        widest = std::max(widest, line.size());
    }
    // The extent is in pixels; a character of the list's font is taken as 6 of them.
    list->SetHorizontalExtent(int(widest) * 6);
}

// The program may be null. The search for recalls is then skipped, a borrowed point list is not
// traced to its owner, and referenced features are listed with number 0 beside their id.
void CQuickView::ListFeature(const ent_tp& n) {
    const MainObject* program = m_pProgram;
    AddLine(AfxFormatStringId(kIdsFeatureNumber, int(n.featureNumber)) +
            FormatString("     (Serial Number %d)", int(n.GetUniqueId())));
    AddLine(n.GetDescription(false, true, true, -1, false, false));
    if (!n.description.IsEmpty()) AddLine(n.description);
    Separator();

    const int slot = n.pcsSlot;
    // A slot inside the table is named by its record's number: slot 3 holding number 7 is shown as
    // PCS 7, with 3 in the brackets. A slot outside the table stands for itself, so slot -1 is
    // shown as the ICS.
    const int number = slot >= 0 && slot < kPcsSlotCount ? m_pcs.records[slot].number : slot;
    const CString name = number == 0    ? AfxLoadString(kIdsMcs)
                         : number == -1 ? AfxLoadString(kIdsIcs)
                                        : AfxFormatStringId(kIdsPcs, number);
    AddLine(AfxFormatStringId(kIdsCoordinateSystem, name.c_str()) +
            FormatString(" [%d - status flag: %d]", slot, (n.flags.GetWord() & 0x40) ? 1 : 0));

    // Lists changes of stylus along the path and not distinct styluses: 1, 1, 2, 1 gives "#1 #2
    // #1". The any flag makes the first point count even if its stylus equals the start value of
    // previous.
    CString probes;
    int previous = -1;
    bool any = false;
    if (n.motionPath)
        for (int i = 0; i < n.motionPath->GetSize(); ++i)
            if (const CPmacPt* pt = n.motionPath->PointAt(i)) {
                if (!any || pt->stylus != previous) probes += FormatString("#%d ", pt->stylus);
                previous = pt->stylus;
                any = true;
            }
    AddLine(AfxFormatStringId(kIdsProbesUsed, any ? probes.c_str() : "No entries in motion map"));
    auto* stylus = const_cast<Stylus_tp*>(FindStylus(m_pHost, n.stylusId));
    AddLine(FormatString("Feature Probe #%s, Name: %s", Stylus_tp::GetIdText(stylus).c_str(),
                         Stylus_tp::GetLabel(stylus).c_str()));

    // The recalling features are collected before anything is printed, so that the heading appears
    // only when there is at least one. The feature itself is left out.
    std::vector<int> recalledBy;
    if (program)
        program->ForEachStep([&](ent_tp& s) {
            if (&s != &n && s.method == 'R' && s.reference == n.GetUniqueId()) recalledBy.push_back(s.featureNumber);
            return true;
        });
    if (!recalledBy.empty()) {
        Separator();
        AddLine("Reference Features by Recalls");
        for (int by : recalledBy) AddLine(FormatString("\tReferenced by Feature #%d", by));
        Separator();
    }

    const CDataArray& a = CDataArray::OrEmpty(n.attributes);
    // The ids are kept as doubles in x and truncated to int. Their order among the attributes
    // becomes the position number in the reference list further down.
    std::vector<int> references;
    for (int i = 0; i < a.GetSize(); ++i)
        if (auto* r = dynamic_cast<const CDataAttrib*>(a.GetAt(i)); r && r->key == kKeySourceFeature)
            references.push_back(int(std::trunc(r->x)));
    // Referenced features take precedence over a borrowed point list, and that over the feature's
    // own hits. An owner of 0, or one that the program does not hold, falls back to the feature's
    // own count.
    const int owner = a.GetAttribInt(kKeyPointListOwner, 0);
    const ent_tp* source = owner && program ? program->FindFeatureById(owner) : nullptr;
    if (!references.empty())
        AddLine(FormatString("Total Features Referenced %d", int(references.size())));
    else if (source)
        AddLine(FormatString("Total Data Points %d, from Feature %d", source->HitCount(), int(source->featureNumber)));
    else
        AddLine(FormatString("Total Data Points %d", n.HitCount()));

    Separator();
    ListKindSection(n);

    if (!references.empty()) {
        Separator();
        AddLine("Reference Features:");
        int position = 0;
        for (int id : references) {
            const ent_tp* r = program ? program->FindFeatureById(id) : nullptr;
            AddLine(FormatString("\tFeature #%d (%d), position %d", r ? int(r->featureNumber) : 0, id, ++position));
        }
    }
    ListExclusionZones(n);
    // ListCircle lists captured points itself, with deviations and not for a recall, and ListPlane
    // prints ball-corrected ones. Listing these kinds again below would repeat their points.
    const bool boltHoles = n.kind == kKindStep && n.GetStepCode() == kStepBoltHoles;
    if (n.kind != kKindCircle && n.kind != kKindPlane && n.kind != kKindStylus && !boltHoles) ListCapturedPoints(n);
    ListMotionData(n);
    Separator();
    Separator();
}

// A kind without a case, such as a cone, adds nothing here and keeps only the lines common to all
// features.
void CQuickView::ListKindSection(const ent_tp& n) {
    switch (n.kind) {
    case kKindPoint: ListPoint(n); break;
    case kKindLine: ListLine(n); break;
    case kKindCircle: ListCircle(n); break;
    case kKindPlane: ListPlane(n); break;
    case kKindCylinder: ListCylinder(n); break;
    case kKindSphere: ListSphere(n); break;
    case kKindDistance: ListDistance(n); break;
    case kKindCloud: ListCloud(n); break;
    case kKindStep: ListProgramStep(n); break;
    case kKindStylus:
        ListStylusDatabase();
        if (n.methodId == kMethodCurrentProbe) {
            Separator();
            auto* current = const_cast<Stylus_tp*>(m_pHost ? m_pHost->GetCurrentStylus() : nullptr);
            AddLine(FormatString("Current Probe %s, Name: %s", Stylus_tp::GetIdText(current).c_str(),
                                 Stylus_tp::GetLabel(current).c_str()));
        }
        break;
    case kKindSlot: ListSlot(n); break;
    default: break;
    }
}

void CQuickView::ListPoint(const ent_tp& n) {
    const Formats f(n);
    const CDataArray& a = CDataArray::OrEmpty(n.attributes);
    if (const int count = a.GetAttribInt(kKeyRerunCount, 0); count > 0) {
        double target[3];
        // One vector attribute packs three unrelated values: target value, band and axis index.
        a.GetAttribVector(kKeyAxisTarget, target);
        const int decimals = ClampPrecision(displayPrecision + 2);
        // An index from 0 to 2 selects the axis name by offset, so 1 loads string 1040; any other
        // index leaves the name blank.
        const int axis = int(target[2]);
        AddLine("Axis Targeting is Active");
        AddLine(FormatString("\tReRun Count:  %d", count));
        AddLine(CString("\tTarget Axis    ") + (axis >= 0 && axis <= 2 ? AfxLoadString(kIdsAxisX + UINT(axis)) : CString()));
        AddLine(FormatString("\tTarget Value:  %s", f.Scaled(target[0], decimals).c_str()));
        AddLine(FormatString("\tTarget Band:  %s", f.Scaled(target[1], decimals).c_str()));
    }
    Separator();
    if (n.method == 'E') {
        AddLine("Vector Point Probe Approach Length to Target");
        // Without a motion path the approach length is listed as 0.
        const double approach = n.motionPath ? n.motionPath->GetMPDistance(1) : 0.0;
        AddLine(FormatString("\tApproach Length :  %s", f.Scaled(approach, f.current).c_str()));
        Separator();
        // The direction has no unit, so it is printed with Num and not with Scaled.
        const double* d = n.block.point.direction;
        AddLine(FormatString("Vector Nrm\tI: %s, \tJ: %s, \tK: %s", Num(d[0], f.fine).c_str(), Num(d[1], f.fine).c_str(),
                             Num(d[2], f.fine).c_str()));
        Separator();
    }
    AddLine("Reported Point");
    // Plane 'A' gives an X and a Y line, plane '6' only X.
    for (int axis : ReportedAxes(n.plane)) AddLine(FormatString(kAxisPlaces[axis], f.Formatted(axis).c_str()));
}

void CQuickView::ListLine(const ent_tp& n) {
    const Formats f(n);
    if (CDataArray::OrEmpty(n.attributes).GetAttribInt(kKeySupplement, 0)) AddLine("Supplement Switch is on");
    AddLine("Feature Characteristics");
    std::vector<int> axes;
    // The plane may hold a raw axis index 0 to 2 or a character, so 0 and '4' are different values
    // that both mean X.
    switch (n.plane) {
    case 0: case '4': case '6': axes = {0}; break;
    case 1: case '1': case '9': axes = {1}; break;
    case 2: case '2': case '8': axes = {2}; break;
    case 'A': axes = {0, 1}; break;
    case 'B': axes = {1, 2}; break;
    case 'C': axes = {2, 0}; break;
    default: break;
    }
    // There is room for two places only, so no case above may select three axes; this is why
    // ReportedAxes, with its fallback to all three, does not fit here. An unknown plane leaves
    // both places blank.
    CString places[2];
    for (std::size_t i = 0; i < axes.size(); ++i) places[i] = FormatString(kAxisPlaces[axes[i]], f.Formatted(axes[i]).c_str());
    AddLine(FormatString("\tPierce Point: %s, %s", places[0].c_str(), places[1].c_str()));
    Separator();
    const LineBlock& line = n.block.line;
    AddLine("End Points");
    AddLine("\tPoint 1: " + Triple(line.start, f.current, f.unit));
    AddLine("\tPoint 2: " + Triple(line.end, f.current, f.unit));
    AddLine("\tLength: " + f.Scaled(PointDistance(line.start, line.end, 3), f.current));
}

void CQuickView::ListCircle(const ent_tp& n) {
    const Formats f(n);
    if (const int control = m_pProgram ? m_pProgram->GetReferencedFeature(n.GetUniqueId(), true) : 0; control > 0)
        AddLine(FormatString("Macro Control Feature : %d", control));
    Separator();
    AddLine("Feature Characteristics");
    if (n.method == 'R') {
        Separator();
        switch (n.auxInt1) {
        case 1: AddLine("Recall Type: 2D Circle"); break;
        case 2: AddLine("Recall Type: Tangent Point"); break;
        case 3: AddLine("Recall Type: 3D Point"); break;
        default: AddLine(FormatString("Recall Type: Undefined (%d)", int(n.auxInt1))); break;
        }
    }
    const char letter = n.GetPlaneLetter();
    int u = 0, v = 1;
    // Both places stay blank when the plane letter is not 'A', 'B' or 'C'.
    CString places[2];
    if (PlaneAxes(letter, u, v)) {
        places[0] = FormatString(kAxisPlaces[u], f.Formatted(u).c_str());
        places[1] = FormatString(kAxisPlaces[v], f.Formatted(v).c_str());
    }
    AddLine(FormatString("\tCenter Point: %s, %s", places[0].c_str(), places[1].c_str()));
    AddLine("\tSize : " + n.FormatSize(0));
    if (n.method == 'R') return;

    // The deviation is measured within the circle's plane, from ball centres.
    const int normal = letter == 'B' ? 0 : letter == 'C' ? 1 : 2;
    double centre[3];
    // Centre, size and ball radius stay unscaled to match the points; ListCapturedPoints applies
    // the unit factor to the finished deviation.
    for (int k = 0; k < 3; ++k) centre[k] = n.GetOutputValue(k, true, true);
    centre[normal] = 0.0;
    double radius = StylusRadius(m_pHost, n.stylusId);
    // With size 10 and ball radius 1, a ball centre 9 from the circle's centre gives 9 - 10 + 1 =
    // 0. In modes '6' and '8' the ball lies on the outer side, so a centre at 11 gives 11 - 10 - 1
    // = 0. The size is thus used as a radius.
    if (n.GetSizeMode() == '6' || n.GetSizeMode() == '8') radius = -radius;
    ListCapturedPoints(n, [&](const double p[3]) {
        double flat[3] = {p[0], p[1], p[2]};
        // Both the point and the centre have their normal component zeroed, so the depth of a hit
        // does not add to its deviation.
        flat[normal] = 0.0;
        return PointDistance(flat, centre, 3) - n.GetSize(true) + radius;
    });
}

void CQuickView::ListPlane(const ent_tp& n) {
    const Formats f(n);
    const PlaneBlock& plane = n.block.plane;
    AddLine(FormatString("Normal \tI: %s, \tJ: %s, \tK: %s", Num(plane.normal[0], f.current).c_str(),
                         Num(plane.normal[1], f.current).c_str(), Num(plane.normal[2], f.current).c_str()));
    Separator();
    const CDataArray& a = CDataArray::OrEmpty(n.attributes);
    if (a.HasAttrib(kKeyPrintAllPoints)) AddLine("Print Individual Data Points");
    const std::vector<const hit_tp*> points = Points(n);
    // A copy is normalised, while the normal printed above stays as stored. A normal of length
    // zero is left alone; the points then get no ball correction and a distance of 0.
    double unit[3] = {plane.normal[0], plane.normal[1], plane.normal[2]};
    const double length = VecNorm(unit, 3);
    if (length > 0.0)
        for (double& c : unit) c /= length;
    const double radius = points.empty() ? 0.0 : StylusRadius(m_pHost, points.front()->stylusId);
    const int dominant = VecMaxAbsIndex(unit, 3);
    for (const hit_tp* hit : points) {
        double corrected[3], offset[3], p[3];
        // Moves the ball centre back along the normal by the ball radius. With normal (0, 0, 1),
        // radius 1 and the plane at z = 5, a ball centre at z = 6 becomes z = 5, so its distance
        // is 0.
        for (int k = 0; k < 3; ++k) corrected[k] = hit->point[k] - radius * unit[k];
        VecSub(offset, corrected, plane.point, 3);
        // With normal (0, 0, -1), a point 0.2 above the plane in Z has along = -0.2; the product
        // with unit[2] is positive, so the distance is shown as +0.2. Plus therefore means towards
        // the positive dominant axis, whichever way the normal points.
        const double along = VecDot(offset, unit, 3);
        // The sign is that of the offset's largest component, which follows the dominant axis of the normal.
        const double distance = along * unit[dominant] < 0.0 ? -std::fabs(along) : std::fabs(along);
        // Converted only now, because the correction and the distance need the point in the same
        // system as the stored normal and plane point.
        ToPcs(m_pcs, p, corrected, n);
        AddLine(FormatString("X: %s, \tY: %s, \tZ: %s, \tD: %s, \tProbe: %d", f.Scaled(p[0], f.fine).c_str(),
                             f.Scaled(p[1], f.fine).c_str(), f.Scaled(p[2], f.fine).c_str(),
                             f.Scaled(distance, f.fine).c_str(), int(hit->stylusId)));
    }
    if (const CPlaneParam* param = a.GetPlaneParam()) {
        Separator();
        AddLine("***** Plane Parameter Data *****");
        // The corners are kept in the dialog's display units already.
        for (int i = 0; i < 4; ++i) {
            const double* c = param->corners[i];
            AddLine(FormatString("End Point %d\tX: %s, \tY: %s, \tZ: %s", i + 1, Num(c[0], f.feature).c_str(),
                                 Num(c[1], f.feature).c_str(), Num(c[2], f.feature).c_str()));
        }
    }
}

void CQuickView::ListCylinder(const ent_tp& n) {
    const Formats f(n);
    const CylinderBlock& c = n.block.cylinder;
    AddLine("End Points");
    AddLine("\tPoint 1: " + Triple(c.axisStart, f.current, f.unit));
    AddLine("\tPoint 2: " + Triple(c.axisEnd, f.current, f.unit));
    AddLine("Radius");
    AddLine("\t" + f.Scaled(c.radius, f.current));
    Separator();
    AddLine("Projection and Theta Angles");
    // Outputs 4, 5 and 6 are the plane angles that ListSlot also prints and that a run records
    // under the codes A, B and C. Here they are taken without their offset.
    AddLine("\tA X/Y: " + f.Output(4, f.current, false));
    AddLine("\tA Y/Z: " + f.Output(5, f.current, false));
    AddLine("\tA Z/X: " + f.Output(6, f.current, false));
    AddLine("\ttheta: " + f.Output(51, f.current, false));
    Separator();
}

void CQuickView::ListSphere(const ent_tp& n) {
    const Formats f(n);
    AddLine("Reported Position");
    Separator();
    AddLine(FormatString("Center Point: %s, %s, %s", f.Output(0, f.feature).c_str(), f.Output(1, f.feature).c_str(),
                         f.Output(2, f.feature).c_str()));
    AddLine("Size : " + n.FormatSize(0));
}

void CQuickView::ListDistance(const ent_tp& n) {
    const Formats f(n);
    const int p = f.current;
    auto labelled = [&](UINT label, const CString& value) {
        AddLine(FormatString("\t%s : %s", AfxLoadString(label).c_str(), value.c_str()));
    };
    Separator();
    // For method 'd' outputs 1 and 2 carry the minimum and maximum and output 3 the average, so
    // this case must return before the lines that print outputs 0 to 2 as X, Y and Z.
    if (n.method == 'd') {
        AddLine("Diameter Average");
        labelled(kIdsAverage, f.Output(3, p));
        labelled(kIdsMin, f.Output(1, p));
        labelled(kIdsMax, f.Output(2, p));
        return;
    }
    // Output 0 alone is the distance here, and the two node numbers sit in auxInt1 and
    // subMethodId.
    if (n.method == 'e') {
        AddLine("Extended Distance");
        AddLine(f.Output(0, p));
        AddLine("Reference Nodes");
        AddLine(FormatString("Feature 1, Node %d", int(n.auxInt1)));
        AddLine(FormatString("Feature 2, Node %d", int(n.subMethodId)));
        return;
    }
    // Output 13 is the polar radius, 16 the angle within a plane, and 19 to 21 the three angles of
    // a spatial direction. A plane that is none of the letters tested below lists the radius
    // alone.
    if (n.flags.TestBits(Bitflags::Polar) && n.IsSpatial()) {
        labelled(kIdsPolarRadius, f.Output(13, p));
        if (n.plane == '5' || n.plane == 'D')
            AddLine(FormatString("\taXY%s AYZ %s AZX %s", f.Output(19, p, false).c_str(), f.Output(20, p, false).c_str(),
                                 f.Output(21, p, false).c_str()));
        else if (n.plane == 'A' || n.plane == 'B' || n.plane == 'C')
            labelled(kIdsAngle, f.Output(16, p, false));
        return;
    }
    Separator();
    AddLine(FormatString("\tX: %s Y: %s Z: %s", f.Output(0, p).c_str(), f.Output(1, p).c_str(), f.Output(2, p).c_str()));
    AddLine("Reporting Axis");
    static const char* const kAxisLines[] = {"\tX-Axis", "\tY-Axis", "\tZ-Axis"};
    // All three components are printed above whatever the plane is; these lines tell which of them
    // count. Plane 'B' names Y and Z.
    for (int axis : ReportedAxes(n.plane)) AddLine(kAxisLines[axis]);
}

void CQuickView::ListCloud(const ent_tp& n) {
    const CDataArray& a = CDataArray::OrEmpty(n.attributes);
    // The maximum decides for both corners: without it no extents are listed.
    if (!a.HasAttrib(kKeyCloudMax)) return;
    const Formats f(n);
    double low[3], high[3];
    a.GetAttribVector(kKeyCloudMin, low);
    a.GetAttribVector(kKeyCloudMax, high);
    AddLine("Extents:");
    AddLine("Min. Point. " + Triple(low, f.current, f.unit));
    AddLine("Max. Point: " + Triple(high, f.current, f.unit));
}

void CQuickView::ListProgramStep(const ent_tp& n) {
    const Formats f(n);
    const CDataArray& a = CDataArray::OrEmpty(n.attributes);
    switch (n.GetStepCode()) {
    case kStepArchivedStylus: {
        // The archived stylus is itself the first attribute of the step. An empty list or an
        // attribute of another type ends with the message below.
        const auto* s = a.GetSize() > 0 ? dynamic_cast<const Stylus_tp*>(a.GetAt(0)) : nullptr;
        if (!s) {
            AddLine("No Archived Stylus data found.");
            return;
        }
        AddLine("Archived stylus charcteristics");
        AddLine("\tLabel : " + s->label);
        AddLine("\tStylus Radius: " + f.Scaled(Stylus_tp::GetRadius(s), f.current));
        AddLine(FormatString("\tStylus Center : X = %s, Y = %s, Z = %s", f.Scaled(s->offset[0], f.fine).c_str(),
                             f.Scaled(s->offset[1], f.fine).c_str(), f.Scaled(s->offset[2], f.fine).c_str()));
        AddLine(FormatString("\tAngle A = %s / B = %s", Num(s->angleA, f.fine).c_str(), Num(s->angleB, f.fine).c_str()));
        AddLine(FormatString("\tRack Number: %d", s->rack));
        AddLine(FormatString("\tRack Position: %d", s->bay));
        return;
    }
    case 750:
    case 755:
    case 756: {
        AddLine("Text :" + n.GetStepText());
        // The empty default makes a step without an image attribute list its text only.
        const CString image = a.GetAttribString(kKeyArchivedImage, CString());
        if (!image.IsEmpty()) AddLine("Embedded Image :" + image);
        return;
    }
    case kStepBoltHoles: {
        const CBoltHoleParam* b = a.GetBoltHoleParam();
        if (!b) return;
        // Ordered by the plane index 0 XY, 1 YZ, 2 ZX. The string ids run XY, ZX, YZ, so adding
        // the index to kIdsPlaneXY would swap the last two names.
        static const UINT kPlanes[] = {kIdsPlaneXY, kIdsPlaneYZ, kIdsPlaneZX};
        const int d = f.fine;
        auto yes = [](bool on) { return on ? "Yes" : "No"; };
        AddLine(FormatString("Number of holes in pattern : %d", int(b->holeCount)));
        AddLine(FormatString("Number of hits per hole : %d", int(b->hitsPerHole)));
        AddLine("Proection Plane : " + (b->plane >= 0 && b->plane <= 2 ? AfxLoadString(kPlanes[b->plane]) : CString()));
        AddLine("Feature Type : " + AfxLoadString(b->sizeMode == 0 ? kIdsDiameter : kIdsRadius));
        AddLine("Hole Size : " + f.Scaled(b->holeRadius, d));
        // Zero counts as set; only a negative value gives "No".
        AddLine(FormatString("Entry IP : %s", yes(b->entryClearanceCs >= 0)));
        AddLine(FormatString("Exit IP : %s", yes(b->exitClearanceCs >= 0)));
        AddLine(FormatString("Apply Tolerance : %s", yes(b->applyTolerance != 0)));
        // An angle, so the unit factor must not be applied as it is to the lengths around it.
        AddLine("Pattern Start Angle : " + Num(b->startAngle, d));
        AddLine("Pattern Radial : " + f.Scaled(b->patternRadius, d));
        AddLine("Probing Depth : " + f.Scaled(b->depth, d));
        AddLine("Probe Clearance : " + f.Scaled(b->clearanceHeight, d));
        AddLine(FormatString("Pattern Center\tX: %s, Y: %s, Z: %s", f.Scaled(b->centre[0], d).c_str(),
                             f.Scaled(b->centre[1], d).c_str(), f.Scaled(b->centre[2], d).c_str()));
        Separator();
        // Hole ids that the program cannot resolve are passed over without a line, so fewer
        // features than holes may be listed.
        for (std::uint32_t id : b->holeIds)
            if (const ent_tp* hole = m_pProgram ? m_pProgram->FindFeatureById(int(id)) : nullptr)
                AddLine(FormatString("Controlled Feature : %d", int(hole->featureNumber)) +
                        FormatString("     (Serial Number %d)", int(hole->GetUniqueId())));
        return;
    }
    default: return;
    }
}

void CQuickView::ListSlot(const ent_tp& n) {
    // Only an intersection, or a recall made with the intersect method, has the values listed
    // below.
    if (n.method != 'I' && !(n.method == 'R' && n.methodId == kMethodIntersectRecall)) return;
    const Formats f(n);
    const int p = f.current;
    const char letter = n.GetPlaneLetter();
    int u = 0, v = 1;
    const bool inPlane = PlaneAxes(letter, u, v);
    // Within a plane the place of the third axis stays blank: 'A' fills X and Y and leaves Z
    // empty. Without a plane letter all three places are filled, and all three angles follow.
    CString places[3];
    for (int k = 0; k < 3; ++k)
        if (!inPlane || k == u || k == v) places[k] = f.Output(k, p);
    AddLine("PCS Intersect Point");
    AddLine(FormatString("\tX: %s Y: %s Z: %s", places[0].c_str(), places[1].c_str(), places[2].c_str()));
    Separator();
    AddLine("PCS Projected Angle");
    if (letter == 'A' || !inPlane) AddLine("\tAXY: " + f.Output(4, p));
    if (letter == 'B' || !inPlane) AddLine("\tAYZ: " + f.Output(5, p));
    if (letter == 'C' || !inPlane) AddLine("\tAZX: " + f.Output(6, p));
    // A side needs both its points; one that the list does not hold is not listed.
    const std::vector<const hit_tp*> points = Points(n);
    // -1 means no plane letter; the side lengths are then measured in space.
    const int normal = letter == 'A' ? 2 : letter == 'B' ? 0 : letter == 'C' ? 1 : -1;
    auto side = [&](const char* heading, std::size_t first) {
        // Side one uses points 0 and 1 and side two points 2 and 3, so the second side needs at
        // least four points.
        if (points.size() < first + 2) return;
        double a[3], b[3];
        ToPcs(m_pcs, a, points[first]->point, n);
        ToPcs(m_pcs, b, points[first + 1]->point, n);
        // Drops the component across the plane to measure the projected length: between (0, 0, 0)
        // and (3, 4, 12) plane 'A' gives 5, where the length in space would be 13.
        if (normal >= 0) a[normal] = b[normal] = 0.0;
        Separator();
        AddLine(heading);
        AddLine("\tLength: " + f.Scaled(PointDistance(a, b, 3), p));
    };
    side("Length Side One", 0);
    side("Length Side Two", 2);
}

void CQuickView::ListExclusionZones(const ent_tp& n) {
    const CDataArray& a = CDataArray::OrEmpty(n.attributes);
    // The factor is the dialog's own here and not the feature's unit factor used by the other
    // sections.
    const double factor = m_dUnitFactor;
    bool listed = false;
    auto xyz = [factor](const double* p) {
        return FormatString("X: %.*lf,\tY: %.*lf,\tZ: %.*lf", 5, p[0] * factor, 5, p[1] * factor, 5, p[2] * factor);
    };
    // The outer loop lists four-point zones before radial ones, and place starts again for each
    // kind. Attributes in the order radial, four-point, radial give Boundary #1, Radial #1 and
    // Radial #2.
    for (DWORD kind : {DWORD(CExcludeData::kFourPoint), DWORD(CExcludeData::kRadial)}) {
        int place = 0;
        for (int i = 0; i < a.GetSize(); ++i) {
            const auto* zone = dynamic_cast<const CExcludeData*>(a.GetAt(i));
            if (!zone || zone->kind != kind) continue;
            Separator();
            listed = true;
            ++place;
            if (kind == CExcludeData::kFourPoint) {
                AddLine(FormatString("Boundary Exclusion Zone #%d", place));
                for (int c = 0; c < 4; ++c)
                    AddLine(FormatString("\tCorner #%3d\t", c + 1) + xyz(zone->points[c]));
            } else {
                AddLine(FormatString("Radial Exclusion Zone #%d", place));
                AddLine("\tCenter Point \t" + xyz(zone->points[0]));
                AddLine(FormatString("\tRadius : %.*lf", 5, zone->size * factor));
                AddLine(zone->flags ? "\tExcludes all points outside radius" : "\tExcludes all points inside radius");
            }
        }
    }
    // Each zone opens with a separator, so one more closes the block, but only when a zone was
    // listed.
    if (listed) Separator();
}

void CQuickView::ListCapturedPoints(const ent_tp& n, const std::function<double(const double*)>& deviation) {
    const Formats f(n);
    int counter = 0;
    for (const hit_tp* hit : Points(n)) {
        // The heading waits for the first hit, so a feature without points adds no lines at all.
        if (counter == 0) {
            Separator();
            AddLine("Captured Data Points (Ball Centers)");
        }
        double p[3];
        // The deviation function receives this converted but still unscaled ball centre, and its
        // result is scaled with the other values. Without a function the column is left out.
        ToPcs(m_pcs, p, hit->point, n);
        const CString shownDeviation =
            deviation ? FormatString(", \tDev. %s", f.Scaled(deviation(p), f.fine).c_str()) : CString();
        AddLine(FormatString("\t#%d\tX: %s,\tY: %s,\tZ: %s%s, \tPr: %d", ++counter, f.Scaled(p[0], f.fine).c_str(),
                             f.Scaled(p[1], f.fine).c_str(), f.Scaled(p[2], f.fine).c_str(), shownDeviation.c_str(),
                             int(hit->stylusId)));
    }
}

void CQuickView::ListMotionData(const ent_tp& n) {
    // Leaves before the heading, so a missing or empty path adds nothing.
    if (!n.motionPath || n.motionPath->GetSize() == 0) return;
    const Formats f(n);
    Separator();
    AddLine("Motion Data");
    for (int i = 0; i < n.motionPath->GetSize(); ++i)
        if (const CPmacPt* pt = n.motionPath->PointAt(i))
            AddLine(FormatString("\t%s\tX: %s,\tY: %s,\tZ: %s", pt->GetKindText().c_str(),
                                 f.Scaled(pt->position[0], f.feature).c_str(), f.Scaled(pt->position[1], f.feature).c_str(),
                                 f.Scaled(pt->position[2], f.feature).c_str()));
}

void CQuickView::ListCoordinateSystems() {
    const int decimals = ClampPrecision(displayPrecision);
    AddLine("Coordinate System Viewer");
    Separator();
    // Each slot of the table is listed, with no test for use. The position is the slot, the value
    // that ListFeature shows in brackets, while the PCS number comes from the record and may
    // differ from it.
    for (int slot = 0; slot < kPcsSlotCount; ++slot) {
        const view_tp& cs = m_pcs.records[slot];
        AddLine(FormatString("Position Number : %d", slot));
        AddLine(cs.number == -1 ? CString("ICS") : FormatString("PCS #%d", int(cs.number)));
        AddLine("Origin    : " + Triple(cs.origin, decimals));
        AddLine("Matrix X   : " + Triple(cs.axes[0], decimals));
        AddLine("Matrix Y   : " + Triple(cs.axes[1], decimals));
        AddLine("Matrix Z   : " + Triple(cs.axes[2], decimals));
        Separator();
    }
}
