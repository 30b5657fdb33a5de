/*
 * Rebuilds an existing feature as a new one, for most kinds expressed in the current coordinate
 * system. RecallFeature looks the source up, prepares the shared system flags and hands it to the
 * handler for its kind. The handler makes a record marked 'R' and, apart from two slot paths that
 * add their own record, passes it through Finish; End then applies what a replayed step dictates
 * and announces the feature. Choices come from the user when interactive and from the replayed
 * step's record in a run, so handlers store them in the new record.
 */
#include "ornvik/construct/recall.h"
#include <cmath>
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructhost.h"
#include "ornvik/construct/constructmath.h"
#include "ornvik/construct/constructrun.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kIdsRecallAs3d = 1330, kIdsSlotOrPoint = 848, kIdsIntersectOrPoint = 2428, kIdsNotCoplanar = 534,
               kIdsPoorSolution = 975;
constexpr int kCommandFourPoint = 342, kCommandSlotWeb = 436;
const double kUp[3] = {0.0, 0.0, 1.0};

int Ask(UINT id) { return AfxMessageBox(id, MB_YESNOCANCEL | MB_ICONEXCLAMATION); }
void Warn(UINT id) { AfxMessageBox(id, MB_OK | MB_ICONEXCLAMATION); }

bool InRun(const CRunStatus& run) { return CConstructRun::Current(run).IsActive(); }
const ent_tp* Master(const CRunStatus& run) { return CConstructRun::Current(run).Master(); }

// A plane letter from a projection digit.
char LetterOf(char c) {
    // Letters come back unchanged, and 0 stands for no plane, so callers also use the result as a
    // test.
    switch (c) {
    case '2': case 'A': return 'A';
    case '4': case 'C': return 'C';
    case '6': case 'B': return 'B';
    default: return 0;
    }
}

void ToCurrent(const CPcsTable& pcs, double out[3], const double machine[3], char isPoint = 1) {
    pcs.McsToPcs(out, machine, pcs.current, isPoint);
}
}  // namespace

// Finds where the line through start and end meets the plane through the current system's origin
// that is normal to the system axis nearest the line's direction, and returns that axis index.
// start and end must differ, or there is no direction to normalise.
int PierceCurrentPlane(const CPcsTable& table, const double start[3], const double end[3], double out[3]) {
    double u[3], inPcs[3];
    VecSub(u, end, start, 3);
    VecNormalize(u, u, 3);
    table.RotateToPcs(inPcs, u, table.current);
    // Taking the dominant axis keeps the divisor below away from zero: for a unit direction and
    // perpendicular unit axes its size is at least about 0.577.
    const int k = VecMaxAbsIndex(inPcs, 3);
    const view_tp& pcs = table.Record(table.current);
    const double* n = pcs.axes[k];
    double towards[3];
    VecSub(towards, pcs.origin, start, 3);
    // With the system's origin and axes equal to the machine's, start (1,2,10) and end (1,2,4)
    // give u (0,0,-1), t = -10 / -1 = 10 and the point (1,2,0).
    const double t = VecDot(towards, n, 3) / VecDot(u, n, 3);
    VecLinComb(out, 1.0, start, t, u, 3);
    return k;
}

namespace {
// Fills the part shared by the parameter blocks. flags points at the live system flags, not a
// copy, so RecallFeature has to set them before a handler runs.
FeatureSource Source(const CPcsTable& pcs, const ent_tp& s, int root) {
    FeatureSource f;
    f.slot = pcs.current;
    f.method = 'R';
    f.ref = std::int16_t(s.GetUniqueId());
    f.flags = &systemState.generalFlags;
    f.pointSource = root;
    return f;
}

// The choice-table plane of a point or 3-D line: 0 XY, 1 YZ, 2 ZX.
char ChoicePlane(int choice) { return choice == 0 ? 'A' : choice == 1 ? 'B' : choice == 2 ? 'C' : 0; }
// For lines and planes; the 0 for a choice past 2 lets the caller fall back to the source's axis
// code.
char ChoiceAxis(int choice) { return choice == 0 ? '6' : choice == 1 ? '9' : choice == 2 ? '8' : 0; }
// For circles, cylinders and cones. '6' here means YZ and is unrelated to the '6' that ChoiceAxis
// returns for choice 0.
char ChoiceProjection(int choice) { return choice == 0 ? '2' : choice == 1 ? '6' : choice == 2 ? '4' : 0; }
}  // namespace

CRecall::CRecall(CConstructHost& host, CFeatureHost& document)
    : m_host(host), m_document(document), m_run(document.runStatus) {}

void CRecall::RecallFeature(int featureNumber, int mode, int dialogChoice) {
    CMeasureHost& out = m_host.GetMeasureHost();
    CFeatureHost& features = m_document;
    const MainObject* program = features.GetProgramObject(1);
    const int id = program ? program->GetFeatureIdByNumber(featureNumber) : -1;
    // Whole ids: past 32767 a 16-bit comparison would take another feature.
    ent_tp* source = program ? program->FindFirstStep([id](const ent_tp& f) {
        return f.GetUniqueId() == id && !f.flags.TestBits(Bitflags::Deleted);
    })
                             : nullptr;
    if (!source) {
        out.AutoStepComplete();
        return;
    }
    ent_tp& s = *source;
    // In a run the dialog choice is discarded, and handlers read the replayed step instead.
    m_choice = InRun(m_run) ? kRecallNoChoice : dialogChoice;
    // A recall of a recall leads back to the owner of the point list: if 12 was recalled from 5
    // and records owner 5, recalling 12 gives root 5. Without the attribute the source is its own
    // root.
    m_root = s.method == 'R' && s.attributes ? s.attributes->GetAttribInt(kKeyPointListOwner, s.GetUniqueId())
                                              : s.GetUniqueId();
    Bitflags& flags = systemState.generalFlags;
    flags.SetBits(Bitflags::TaughtPath, false);
    // Cleared first because the next call can only switch bits on, and the source may have fewer
    // of them than the system word.
    flags.SetBits(Bitflags::ToleranceFormats, false);
    flags.SetBits(s.flags.GetWord() & Bitflags::ToleranceFormats, true);

    // A handler sets early when it stops without a record on purpose, for example after Cancel.
    // Outside a run such a step is not reported as complete; in a run it is, so that the replay
    // moves on.
    bool early = false;
    ent_tp* made = nullptr;
    switch (s.kind) {
    case kKindPoint: made = RecallPoint(s, mode); break;
    case kKindLine: made = RecallLine(s, early); break;
    case kKindPlane: made = RecallPlane(s); break;
    case kKindCircle:
    case kKindThread: made = RecallCircle(s, early); break;
    case kKindCylinder:
    case kKindCone: made = RecallAxisFeature(s); break;
    case kKindSphere: made = RecallSphere(s); break;
    case kKindAngle: made = RecallAngle(s); break;
    case kKindDistance: made = RecallDistance(s, early); break;
    case kKindSlot: made = RecallSlot(s, early); break;
    default: break;
    }
    if (made) {
        End(made, s);
        if (InRun(m_run)) out.AutoStepComplete();
    } else if (!early || InRun(m_run)) {
        out.AutoStepComplete();
    }
}

// Takes null so that handlers can pass a factory result straight in. The sheet is shown before
// AddFeature, and callers continue with the pointer AddFeature returns.
ent_tp* CRecall::Finish(ent_tp* record, const ent_tp& s) {
    if (!record) return nullptr;
    record->CopyTolerances(&s);
    record->CopyReportOffsets(&s);
    if (!s.description.IsEmpty()) record->description = s.description;
    CMeasureHost& out = m_host.GetMeasureHost();
    out.ShowToleranceSheet(record);
    return AddFeature(m_document, record);
}

// Runs after the handler has added its record. In a run the replayed step overrides description,
// tolerances and flags, and precision if it has one, while the report offsets still come from the
// source.
void CRecall::End(ent_tp* record, ent_tp& s) {
    CMeasureHost& out = m_host.GetMeasureHost();
    if (const ent_tp* master = Master(m_run)) {
        record->description = master->description;
        record->CopyReportOffsets(&s);
        // The record already holds the source's tolerances, so that list is emptied before the
        // master's is copied in.
        DeleteObList(&record->tolerances, 'T');
        record->CopyTolerances(master);
        record->flags = master->flags.GetWord();
        if (master->attributes && master->attributes->HasAttrib(kKeyPrecision)) {
            record->CreateDataArray();
            record->attributes->SetPrecision(master->GetDisplayPrecision());
        }
    } else if (s.attributes && s.attributes->HasAttrib(kKeyPrecision)) {
        record->CreateDataArray();
        record->attributes->SetPrecision(s.GetDisplayPrecision());
    }
    ent_tp::AddReference(&s);
    m_document.AnnounceCompleted(record, FeatureCompletion::kListed | FeatureCompletion::kJournaled);
    m_document.session.command = 0;
    out.ShowPrompt(CString());
}

ent_tp* CRecall::RecallPoint(ent_tp& s, int mode) {
    // This word ends up in auxInt1, where a later run reads it as the plane choice. -1, 'B' and
    // 'W' lie outside the 0 to 2 of the choice table, so they select no plane from it.
    int kindWord = IsOneOf(char(s.auxInt1), "BW") ? s.auxInt1 : -1;
    double m[3];
    if (mode == kRecallAs3dPoint) {
        kindWord = kRecallAs3dPoint;
        m_host.GetMeasuring().Pcs().PcsToMcs(m, s.location, std::int16_t(s.pcsSlot), 1);
    } else {
        // Starting from the raw point means that compensation is worked out anew for the current
        // system. Method 'C' is left as it is, and method 'E', outside the two radial commands,
        // takes its stored location converted from the source's system.
        VecCopy(m, s.block.point.rawPoint, 3);
        const bool radial = s.methodId == ID_MEASURE_IR_POINT || s.methodId == ID_MEASURE_OR_POINT;
        if (radial && s.method != 'C')
            m_host.CompensateByDirection(m, m_host.GetMeasuring().Pcs().current, s.stylusId, s.plane, s.methodId);
        else if (s.method == 'E')
            m_host.GetMeasuring().Pcs().PcsToMcs(m, s.location, std::int16_t(s.pcsSlot), 1);
        else if (s.method != 'C')
            m_host.CompensateByDirection(m, m_host.GetMeasuring().Pcs().current, s.stylusId, s.plane, mode);
    }
    double p[3];
    ToCurrent(m_host.GetMeasuring().Pcs(), p, m);

    char plane = mode == kRecallAs3dPoint ? '5' : s.plane;
    if (const ent_tp* master = Master(m_run)) {
        const int r = master->auxInt1;
        plane = r == kRecallAs3dPoint ? '5' : r >= 0 && r <= 2 ? ChoicePlane(r) : s.plane;
        kindWord = r;
    } else if (m_choice != kRecallNoChoice && IsOneOf(s.plane, "5D")) {
        // A choice applies to a source in plane '5' or 'D'; one outside 0 to 2 keeps the plane yet
        // is still recorded.
        if (const char chosen = ChoicePlane(m_choice)) plane = chosen;
        kindWord = m_choice;
    }
    PointParams pp;
    static_cast<FeatureSource&>(pp) = Source(m_host.GetMeasuring().Pcs(), s, m_root);
    pp.raw = s.method == 'E' ? m : s.block.point.rawPoint;
    pp.location = p;
    pp.compensated = m;
    pp.direction = s.block.point.direction;
    pp.approach = s.approachDirection;
    pp.plane = plane;
    ent_tp* record = NewPointFeature(m_document, pp);
    if (!record) return nullptr;
    record->auxInt1 = kindWord;
    record = Finish(record, s);
    // The source's stylus, whether or not the database still holds it.
    if (record) record->stylusId = s.stylusId;
    return record;
}

ent_tp* CRecall::RecallLine(ent_tp& s, bool& early) {
    CMeasureHost& out = m_host.GetMeasureHost();
    const char letter = s.GetPlaneLetter();
    double a[3], b[3], at[3];
    ToCurrent(m_host.GetMeasuring().Pcs(), a, s.block.line.start);
    ToCurrent(m_host.GetMeasuring().Pcs(), b, s.block.line.end);
    LinePlaneParams lp;
    static_cast<FeatureSource&>(lp) = Source(m_host.GetMeasuring().Pcs(), s, m_root);
    lp.first = s.block.line.start;
    lp.second = s.block.line.end;
    lp.location = at;
    // A 3-D line is located where it crosses a principal plane of the current system, so that
    // plane has to be chosen first.
    if (letter == '5') {
        char chosen = 0;
        if (const ent_tp* master = Master(m_run)) {
            chosen = master->axisCode;
        } else if (m_choice != kRecallNoChoice) {
            chosen = ChoicePlane(m_choice);
        } else {
            char key = 0;
            if (out.SelectFromNumberPad(CMeasureDialogue::NumberPad::Plane, key) != -1) chosen = LetterOf(key);
            if (!IsOneOf(key, "246")) chosen = 0;
        }
        if (!LetterOf(chosen)) {
            out.ShowPrompt(CString());
            early = true;
            return nullptr;
        }
        // The plane goes through the current origin; index 5, 3 or 4 sets its normal to Z, X or Y.
        // For 'A', a line from (0,0,10) to (4,0,2) meets it at (5,0,0).
        const double line[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
        double plane[6] = {0, 0, 0, 0, 0, 0};
        plane[chosen == 'A' ? 5 : chosen == 'B' ? 3 : 4] = 1.0;
        LinePlaneIntersection(at, line, plane);
        systemState.secondPlane = chosen;
        systemState.workingPlane = '5';
        lp.plane = '5';
        ent_tp* record = Finish(NewLinePlaneFeature(m_document, kKindLine, lp), s);
        m_document.session.command = 0;
        systemState.secondPlane = 0;
        return record;
    }
    systemState.approachDir1 = s.approachDirection;
    systemState.workingPlane = letter;
    double parallel = 0.0, fixing = 0.0;
    LineAxisIntercept(a, b, at, letter, &parallel, &fixing, m_host.GetMeasuring().Pcs().current);
    // The replayed step wins over the dialog, and the dialog over the source.
    if (const ent_tp* master = Master(m_run))
        systemState.secondPlane = master->axisCode;
    else if (m_choice != kRecallNoChoice && ChoiceAxis(m_choice))
        systemState.secondPlane = ChoiceAxis(m_choice);
    else
        systemState.secondPlane = s.axisCode;
    lp.plane = letter;
    return Finish(NewLinePlaneFeature(m_document, kKindLine, lp), s);
}

ent_tp* CRecall::RecallPlane(ent_tp& s) {
    double p[3], n[3], at[3];
    bool crosses[3];
    ToCurrent(m_host.GetMeasuring().Pcs(), p, s.block.plane.point);
    // A normal is a direction, so it is rotated and the origin plays no part.
    m_host.GetMeasuring().Pcs().RotateToPcs(n, s.block.plane.normal, m_host.GetMeasuring().Pcs().current);
    PlaneAxisIntercepts(p, n, at, crosses);
    const ent_tp* master = Master(m_run);
    if (master)
        systemState.secondPlane = master->axisCode;
    else if (m_choice != kRecallNoChoice && ChoiceAxis(m_choice))
        systemState.secondPlane = ChoiceAxis(m_choice);
    else
        systemState.secondPlane = s.axisCode;
    LinePlaneParams lp;
    static_cast<FeatureSource&>(lp) = Source(m_host.GetMeasuring().Pcs(), s, m_root);
    lp.first = s.block.plane.point;
    lp.second = s.block.plane.normal;
    lp.location = at;
    lp.plane = s.plane;
    ent_tp* record = NewPlaneFeature(m_document, lp);
    if (!record) return nullptr;
    if (master) {
        // The refit comes after the method id, so it works on a record that already has the
        // replayed step's method.
        record->methodId = master->methodId;
        record->RefitBoundaryPlane();
    } else {
        record->methodId = s.methodId;
    }
    return Finish(record, s);
}

ent_tp* CRecall::RecallCircle(ent_tp& s, bool& early) {
    CMeasureHost& out = m_host.GetMeasureHost();
    // w records the form and v the exact choice: w is 1 for a circle projected to a plane, 2 for a
    // tangent point, 3 for a 3-D centre point and 0 when no dialog choice was made. Both are
    // stored in the record at the end, and a run reads them back from the master.
    int w = 0, v = 0;
    bool tangent = false, solid = false;
    char sizeMode = s.block.circle.sizeMode;
    char plane = s.plane;
    if (const ent_tp* master = Master(m_run)) {
        sizeMode = master->GetSizeMode();
        w = master->auxInt1;
        v = master->subMethodId;
        if (w == 1) plane = master->plane;
        if (w == 2) {
            tangent = true;
            if (const char l = LetterOf(s.plane)) plane = l;
        }
        if (w == 3) plane = '9', solid = true;
    } else if (m_choice != kRecallNoChoice) {
        v = m_choice;
        if (m_choice <= 2) {
            w = 1;
            plane = ChoiceProjection(m_choice);
        } else if (m_choice == 3) {
            w = 3;
            plane = '9';
            solid = true;
        } else {
            w = 2;
            tangent = true;
            if (const char l = LetterOf(s.plane)) plane = l;
        }
    } else {
        v = 1;
    }
    if (!tangent) {
        // Outside a run, a source from another system makes the user decide. No leaves solid as
        // the choice above set it, and planes '5' and '9' are not tested then.
        if (s.pcsSlot != m_host.GetMeasuring().Pcs().current && !InRun(m_run)) {
            const int answer = Ask(kIdsRecallAs3d);
            if (answer == IDCANCEL) {
                early = true;
                return nullptr;
            }
            if (answer == IDYES) solid = true;
        } else if (IsOneOf(plane, "59")) {
            solid = true;
        }
    }
    double c[3], mc[3];
    ToCurrent(m_host.GetMeasuring().Pcs(), c, s.block.circle.centre);
    // Projection drops the coordinate normal to the plane in the current system: (3,4,7) on '2'
    // becomes (3,4,0). The machine centre is computed afterwards so that both describe the same
    // point.
    if (plane == '2') c[2] = 0.0;
    if (plane == '4') c[1] = 0.0;
    if (plane == '6') c[0] = 0.0;
    m_host.GetMeasuring().Pcs().PcsToMcs(mc, c, m_host.GetMeasuring().Pcs().current, 1);

    CFeatureHost& features = m_document;
    ent_tp* record = nullptr;
    if (solid || tangent) {
        double p[3], m[3];
        VecCopy(p, c, 3);
        VecCopy(m, mc, 3);
        if (tangent) {
            const double x = s.GetOutputValue(0, false, true), y = s.GetOutputValue(1, false, true),
                         z = s.GetOutputValue(2, false, true), r = s.GetSize(true);
            // Choices 4 to 7 step around the circle. In plane 'A', choice 5 gives k 1, so x 10, y
            // 20 and r 3 make the point (13,20). Plane 'C' has its own table because its pair runs
            // Z, then X.
            const int k = v - 4;
            const double dr[4][2] = {{0, r}, {r, 0}, {0, -r}, {-r, 0}};
            const double dc[4][2] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
            if (plane == 'A') p[0] = x + dr[k][0], p[1] = y + dr[k][1];
            if (plane == 'B') p[1] = y + dr[k][0], p[2] = z + dr[k][1];
            if (plane == 'C') p[2] = z + dc[k][0], p[0] = x + dc[k][1];
            m_host.GetMeasuring().Pcs().PcsToMcs(m, p, m_host.GetMeasuring().Pcs().current, 1);
        }
        PointParams pp;
        // A tangent point stays tied to the root's point list; a centre point passes 0.
        static_cast<FeatureSource&>(pp) = Source(m_host.GetMeasuring().Pcs(), s, tangent ? m_root : 0);
        pp.raw = m;
        pp.location = p;
        pp.compensated = m;
        pp.direction = kUp;
        pp.approach = 1;
        pp.plane = tangent ? plane : '5';
        record = NewPointFeature(features, pp);
    } else {
        CircleParams cp;
        static_cast<FeatureSource&>(cp) = Source(m_host.GetMeasuring().Pcs(), s, m_root);
        VecCopy(cp.location, c, 3);
        VecCopy(cp.centre, mc, 3);
        VecCopy(cp.normal, s.block.circle.normal, 3);
        cp.radius = s.block.circle.radius;
        cp.startAngle = s.block.circle.startAngle;
        cp.sweepAngle = s.block.circle.sweepAngle;
        cp.blockValue = s.block.circle.circleValue;
        cp.sizeMode = sizeMode;
        cp.plane = plane;
        cp.approach = s.approachDirection;
        cp.kind = s.kind;
        record = NewCircleFeature(features, cp);
    }
    if (!record) return nullptr;
    const ent_tp* master = Master(m_run);
    const CDataArray* attributes = master && master->attributes ? master->attributes : s.attributes;
    if (attributes) {
        // The record owns its array, so the old one is freed and a new one receives the copied
        // contents. The owner key is written after the assignment, which would otherwise replace
        // it.
        delete record->attributes;
        record->attributes = new CDataArray;
        *record->attributes = *attributes;
        if (!Master(m_run)) record->attributes->AddBasicInt(kKeyPointListOwner, m_root, true);
    }
    const int special = record->attributes ? record->attributes->GetAttribInt(kKeySpecialCircle, 0) : 0;
    // A special circle is fitted again for the new record. The result is stored even when it is
    // not 1, but the warning box is kept out of a run, which it would hold up.
    if (special > 0) {
        double centre[3];
        VecCopy(centre, record->location, 3);
        double radius = 0.0;
        const int result = record->FitCircleToExtremePoints(centre, radius, special);
        if (result != 1 && !InRun(m_run)) Warn(kIdsPoorSolution);
        record->attributes->SetBasicInt(kKeySpecialCircle, special);
        record->attributes->SetBasicDouble(kKeySpecialRadius, radius);
        record->attributes->SetAttribVector(kKeySpecialCentre, 0, centre);
        record->attributes->SetBasicInt(kKeySpecialResult, result);
    }
    record->auxInt1 = w;
    record->subMethodId = v;
    return Finish(record, s);
}

ent_tp* CRecall::RecallAxisFeature(ent_tp& s) {
    const bool cone = s.kind == kKindCone;
    const ent_tp* master = Master(m_run);
    const double* start = cone ? s.block.cone.axisStart : s.block.cylinder.axisStart;
    const double* end = cone ? s.block.cone.axisEnd : s.block.cylinder.axisEnd;
    char sizeMode = master ? master->GetSizeMode() : cone ? s.block.cone.sizeMode : s.block.cylinder.sizeMode;
    int locationMode = cone ? s.block.cone.coneMode : 0;
    // The replayed step's mode comes first; then choice 3 selects the apex point and another
    // choice resets the mode to 0. With neither, the source's mode stays.
    if (cone && master) locationMode = master->block.cone.coneMode;
    else if (cone && m_choice != kRecallNoChoice) locationMode = m_choice == 3 ? kConeApexPoint : 0;

    double pierce[3], at[3];
    const int k = PierceCurrentPlane(m_host.GetMeasuring().Pcs(), start, end, pierce);
    ToCurrent(m_host.GetMeasuring().Pcs(), at, pierce);
    // The plane follows the pierced one: a dominant X gives YZ '6', Y gives ZX '4' and Z gives XY
    // '2'.
    char plane = k == 0 ? '6' : k == 1 ? '4' : '2';
    if (master) {
        plane = master->plane;
    } else if (m_choice != kRecallNoChoice) {
        plane = m_choice <= 2 ? ChoiceProjection(m_choice) : cone && m_choice == 3 ? '5' : '2';
    }
    CFeatureHost& features = m_document;
    // Generic because it fills both the cylinder and the cone block. It stores addresses of locals
    // and of the source, which stay valid until the factory returns.
    auto axial = [&](auto& params) {
        static_cast<FeatureSource&>(params) = Source(m_host.GetMeasuring().Pcs(), s, m_root);
        params.axisStart = start;
        params.axisEnd = end;
        params.location = at;
        params.sizeMode = sizeMode;
        params.plane = plane;
    };
    if (!cone) {
        CylinderParams cp;
        axial(cp);
        cp.radius = s.block.cylinder.radius;
        return Finish(NewCylinderFeature(features, cp), s);
    }
    ConeParams cp;
    axial(cp);
    cp.radius1 = s.block.cone.radius1;
    cp.radius2 = s.block.cone.radius2;
    cp.angleDegrees = s.block.cone.coneAngle;
    ent_tp* record = NewConeFeature(features, cp);
    if (!record) return nullptr;
    // Mode and offset are written to the record itself, before Finish adds it.
    record->block.cone.coneMode = locationMode;
    record->block.cone.coneOffset = master ? master->block.cone.coneOffset : s.block.cone.coneOffset;
    return Finish(record, s);
}

ent_tp* CRecall::RecallSphere(ent_tp& s) {
    double at[3];
    ToCurrent(m_host.GetMeasuring().Pcs(), at, s.block.sphere.centre);
    SphereParams sp;
    static_cast<FeatureSource&>(sp) = Source(m_host.GetMeasuring().Pcs(), s, m_root);
    sp.centre = s.block.sphere.centre;
    sp.location = at;
    sp.radius = s.block.sphere.radius;
    sp.sizeMode = Master(m_run) ? Master(m_run)->GetSizeMode() : s.block.sphere.sizeMode;
    sp.plane = '5';
    return Finish(NewSphereFeature(m_document, sp), s);
}

namespace {
void CopyAttributes(ent_tp* record, const ent_tp& s) {
    if (!s.attributes) return;
    record->CreateDataArray();
    *record->attributes = *s.attributes;
}
}  // namespace

ent_tp* CRecall::RecallAngle(ent_tp& s) {
    // Built in the source's own slot with its location unconverted; the angle does not move to the
    // current system.
    ent_tp* record = NewType65Feature(m_document, s.block.angle.angle, s.location, s.plane, std::int16_t(s.pcsSlot), 0,
                                      std::int16_t(s.GetUniqueId()), &systemState.generalFlags);
    if (!record) return nullptr;
    if (const ent_tp* master = Master(m_run)) record->subMethodId = master->subMethodId;
    record->method = 'R';
    CopyAttributes(record, s);
    return Finish(record, s);
}

ent_tp* CRecall::RecallDistance(ent_tp& s, bool& early) {
    // 'd' is the method that CMathFunctionInputs gives to averaged diameters; such a value is not
    // recalled.
    if (s.method == 'd') {
        early = true;
        return nullptr;
    }
    ent_tp* record = NewType68Feature(m_document, s.block.distance.delta, s.plane, m_host.GetMeasuring().Pcs().current,
                                      0, std::int16_t(s.GetUniqueId()), 'R', &systemState.generalFlags, nullptr);
    if (!record) return nullptr;
    VecCopy(record->location, s.location, 3);
    CopyAttributes(record, s);
    return Finish(record, s);
}

// Makes a point at the slot's centre. The centre is a computed position, so it serves as both the
// raw and the compensated point, and the point-list owner is 0.
ent_tp* CRecall::SlotPoint(const ent_tp& s, char plane) {
    double at[3];
    ToCurrent(m_host.GetMeasuring().Pcs(), at, s.block.slot.centre);
    PointParams pp;
    static_cast<FeatureSource&>(pp) = Source(m_host.GetMeasuring().Pcs(), s, 0);
    pp.raw = s.block.slot.centre;
    pp.location = at;
    pp.compensated = s.block.slot.centre;
    pp.direction = kUp;
    pp.approach = 0;
    pp.plane = plane;
    return NewPointFeature(m_document, pp);
}

// Duplicates the whole record, then resets what belongs to the source alone: description, tags,
// report offsets, use count, id and number. It adds the record itself and does not go through
// Finish.
ent_tp* CRecall::CopySlot(const ent_tp& s) {
    CFeatureHost& features = m_document;
    auto* r = new ent_tp(s);
    r->method = 'R';
    r->methodId = kCommandSlotWeb;
    r->description.Empty();
    DeleteObList(&r->spcTags, 'S');
    ent_tp blank;
    r->CopyReportOffsets(&blank);
    r->reference = std::int16_t(s.GetUniqueId());
    r->useCount = 0;
    r->uniqueId = 0;
    r->AssignUniqueId(m_run.Active());
    r->featureNumber = ++features.lastFeatureNumber;
    ++features.featureCount;
    return AddFeature(features, r);
}

ent_tp* CRecall::FourPointIntersect(const ent_tp& s, bool& early) {
    CFeatureHost& features = m_document;
    // RecallFeature switched this bit off; it goes on again here because the new slot takes over
    // the source's hits. r->flags is read from the same word below, so the order matters.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    systemState.workingPlane = s.GetPlaneLetter();
    systemState.approachDir1 = s.block.slot.approach1;
    systemState.approachDir2 = s.block.slot.approach2;
    auto* r = new ent_tp;
    r->flags = systemState.generalFlags.GetWord();
    r->kind = kKindSlot;
    r->method = 'R';
    r->reference = std::int16_t(s.GetUniqueId());
    r->methodId = kCommandFourPoint;
    r->tolFormat = systemState.tolFormatDefault;
    r->pcsSlot = m_host.GetMeasuring().Pcs().current;
    r->plane = systemState.workingPlane;
    // Hits, their count and both approach codes have to be in the record before
    // ComputeFourPointIntersect, which gets no arguments.
    r->CopyHits(s.hits);
    r->CopyTolerances(&s);
    r->pointCount = r->HitCount();
    r->block.slot.approach1 = s.block.slot.approach1;
    r->block.slot.approach2 = s.block.slot.approach2;
    if (!r->ComputeFourPointIntersect()) {
        Warn(kIdsNotCoplanar);
        DeleteFeatureRecord(nullptr, &r, nullptr);
        early = true;
        return nullptr;
    }
    // The id and feature number are given out after the fit succeeds, so a failed one leaves no
    // gap in the feature numbers.
    r->AssignUniqueId(m_run.Active());
    r->featureNumber = ++features.lastFeatureNumber;
    ++features.featureCount;
    return AddFeature(features, r);
}

// Decides between rebuilding a slot and making a point. Interactively the user answers; in a run
// the kind of the replayed step's record does. Method 'W' from another system becomes a point
// without a question, and a method other than 'W', 'I' and 'O' builds nothing.
ent_tp* CRecall::RecallSlot(ent_tp& s, bool& early) {
    const ent_tp* master = Master(m_run);
    const bool samePcs = s.pcsSlot == m_host.GetMeasuring().Pcs().current;
    if (s.method == 'W') {
        bool copy = false;
        if (samePcs && !master) {
            const int answer = Ask(kIdsSlotOrPoint);
            if (answer == IDCANCEL) {
                early = true;
                return nullptr;
            }
            copy = answer == IDYES;
        } else if (samePcs) {
            copy = master->kind == kKindSlot;
        }
        if (copy) return CopySlot(s);
        const char first = s.block.slot.approach1;
        // Approach codes are paired: '1' and '9' give plane '9', '2' and '8' give '8', the rest
        // '6'.
        ent_tp* record = SlotPoint(s, IsOneOf(first, "19") ? '9' : IsOneOf(first, "28") ? '8' : '6');
        // RecallPoint keeps a 'W' in auxInt1, so outside a run the mark can survive a recall of
        // this point.
        if (record) record->auxInt1 = 'W';
        return Finish(record, s);
    }
    if (s.method == 'I') {
        bool intersect = false;
        if (!master) {
            const int answer = Ask(kIdsIntersectOrPoint);
            if (answer == IDCANCEL) {
                early = true;
                return nullptr;
            }
            intersect = answer == IDYES;
        } else {
            intersect = master->kind == kKindSlot;
        }
        if (intersect) return FourPointIntersect(s, early);
        ent_tp* record = SlotPoint(s, s.GetPlaneLetter());
        if (record) record->auxInt1 = 'I';
        return Finish(record, s);
    }
    if (s.method == 'O') {
        ent_tp* record = SlotPoint(s, s.GetPlaneLetter());
        if (record) record->approachDirection = s.approachDirection;
        return Finish(record, s);
    }
    return nullptr;
}
