// The offset constructions: a plane, line or point at a known offset from one feature. The source comes
// from the graphics selection and the offset from a dialog, or, while the automatic run replays the step,
// both from the step the run replays.
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/constructpart.h"
#include "ornvik/construct/constructrun.h"
#include "ornvik/construct/offsetgeom.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/editvalue.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/ornmessagedlg.h"

namespace {
constexpr const char* kSource = "MainWnd";
constexpr UINT kIdsSelectionCount = 719, kIdsSourceKind = 2653, kIdsOffsetPrompt = 836, kIdsEnterNewValue = 624;
constexpr UINT kIdsOffsetPointPrompt = 2684, kIdsOneDimensional = 2857;
constexpr char kOffsetCode = 'O';

// What FindOffsetSource accepts for one command. With currentSlotOnly set, a picked source must
// also belong to the current coordinate system; a replayed source is checked by kind alone.
struct OffsetKind {
    std::int16_t kind;
    UINT nameId;      // the command's name in the selection message
    UINT kindNameId;  // the source's kind in the kind message
    bool currentSlotOnly;
};
constexpr OffsetKind kPlane{kKindPlane, 2677, 1083, false};
constexpr OffsetKind kLine{kKindLine, 2678, 1077, true};
constexpr OffsetKind kPoint{kKindPoint, 2676, 1076, true};

void ShowBox(const CString& text) {
    COrnMessageDlg box;
    box.SetButtons(MB_OK);
    box.SetMessage(text.c_str());
    box.DoModal();
}

// The global flag word without the taught-path bit: an offset feature takes no hits or motion path.
// The system unit factor: 25.4 in metric mode, else 1.
double SystemUnitFactor() {
    // Dividing a typed length by this factor gives inches: 50.8 in metric mode becomes 50.8 / 25.4
    // = 2.
    const DWORD word = systemState.generalFlags.GetWord();
    return GetUnitFactor(&word);
}

Bitflags ConstructionFlags() {
    // The bit is cleared in a copy, so the system flags stay as they were. Callers keep the result
    // in a local variable because the parameter blocks hold its address.
    Bitflags flags = systemState.generalFlags;
    flags.SetBits(Bitflags::TaughtPath, false);
    return flags;
}

// A constructed line or plane in the current system, in the source's working plane.
LinePlaneParams OffsetParams(const CPcsTable& pcs, const double* first, const double* second, const double* local,
                             const ent_tp& source, const Bitflags& flags) {
    // The block stores the addresses of flags, first, second and local, so these must outlive the
    // factory call that reads it.
    LinePlaneParams p;
    p.slot = pcs.current;
    p.method = 'C';
    p.flags = &flags;
    p.first = first;
    p.second = second;
    p.location = local;
    p.plane = source.plane;
    return p;
}

// The source of an offset construction: the run's recorded one, else the single highlighted feature of the
// right kind. Null after the message (or, in a run, the trace line) that says why.
ent_tp* FindOffsetSource(CConstructPartHost& host, CFeatureHost& features, const OffsetKind& want) {
    const CConstructRun run = CConstructRun::Current(features.runStatus);
    MainObject* program = features.GetProgramObject(1);
    if (const ent_tp* master = run.Master()) {
        // The replayed step holds the source id that FinishOffsetFeature stored; the default of -1
        // makes a missing attribute fail the id > 0 test.
        const double id = CDataArray::OrEmpty(master->attributes).GetNthAttribValue(kKeySourceFeature, 1, -1.0);
        ent_tp* source = program && id > 0.0 ? program->FindFeatureById(int(id)) : nullptr;
        if (!source || source->kind != want.kind) {
            features.WriteTraceLog(LOG_GENERAL,
                                   FormatString("The source %d of the offset feature cannot be found", int(id)), kSource,
                                   features.session.command, 0);
            return nullptr;
        }
        return source;
    }
    const CGraphicSelection& picks = host.GetPicks();
    if (picks.GetCount() != 1) {
        ShowBox(AfxFormatStringId(kIdsSelectionCount, picks.GetCount(), AfxLoadString(want.nameId).c_str(), 1));
        return nullptr;
    }
    // Picks carry feature ids shifted by kIdOffset; a result of 0 or less is no feature and ends
    // in the source-kind message.
    const int id = picks.GetAt(0) - CGraphicSelection::kIdOffset;
    ent_tp* source = program && id > 0 ? program->FindFeatureById(id) : nullptr;
    const std::int16_t current = host.GetMeasuring().Pcs().current;
    if (!source || source->kind != want.kind || (want.currentSlotOnly && source->pcsSlot != current)) {
        ShowBox(AfxFormatStringId(kIdsSourceKind, 1, AfxLoadString(want.kindNameId).c_str()));
        return nullptr;
    }
    return source;
}

// The offset of a plane or line in inches; false when cancelled.
bool AskOffsetDistance(const CRunStatus& running, double& d) {
    if (const ent_tp* master = CConstructRun::Current(running).Master()) {
        // The recorded offset is already in inches, since FinishOffsetFeature stored it after the
        // unit division below, so it is taken unconverted.
        d = CDataArray::OrEmpty(master->attributes).GetAttribValue(kKeyOffset, 0.0);
        return true;
    }
    CDataEntry entry;
    entry.SetValueAndRange(-32768.0, 0.0, 32767.0, 5, kIdsOffsetPrompt, kIdsEnterNewValue);
    if (entry.DoModal() != IDOK) return false;
    d = entry.GetValue() / SystemUnitFactor();
    return true;
}

// The step of a run that builds nothing still ends, so that the run goes on.
void EndOffsetConstruction(CConstructPartHost& host, const CRunStatus& running) {
    if (CConstructRun::Current(running).IsActive()) host.GetMeasureHost().AutoStepComplete();
}
}  // namespace

// Common end of the three commands. It stores the offset and the source id under the keys that
// FindOffsetSource and the offset readers look up in a later run, so both sides must change
// together. offset has three elements for a point but refers to a single double for a plane or
// line, so the kind decides how much may be read.
void CConstructPart::FinishOffsetFeature(ent_tp* record, ent_tp* source, const double* offset) {
    CMeasureHost& measure = MeasureHost();
    const CConstructRun run = CConstructRun::Current(FeatureHost().runStatus);
    // The sheet is shown before the record joins the program, and a run does not open it.
    if (AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Tol", 0) && !run.IsActive())
        measure.ShowToleranceSheet(record);
    m_host.AddFeature(record);
    if (record->kind != kKindPoint) {
        // A line or plane takes over the source's approach and axis code; a point keeps what its
        // factory gave it.
        record->approachDirection = source->approachDirection;
        record->axisCode = source->axisCode;
    }
    record->auxInt1 = kOffsetCode;
    record->CreateDataArray();
    if (record->kind == kKindPoint)
        record->attributes->SetAttribXYZ(kKeyOffset, offset[0], offset[1], offset[2]);
    else
        record->attributes->SetAttribValue(kKeyOffset, offset[0]);
    record->attributes->AddAttribValue(kKeySourceFeature, source->GetUniqueId());
    if (run.IsActive()) measure.ApplyProgramStepAttributes(record);
    measure.SaveRecoveryFile();
    FeatureHost().AnnounceCompleted(record, FeatureCompletion::kListed | FeatureCompletion::kDrawn);
    ent_tp::AddReference(source);
    // This save comes after the reference to the source is added, which the first one could not
    // contain.
    measure.SaveRecoveryFile();
    measure.AutoStepComplete();
    measure.Repaint();
}

void CConstructPart::OnConstructOffsetPlane() {
    // Set before the search because FindOffsetSource writes the command to the trace log.
    FeatureHost().session.command = ID_OFFSET_PLANE;
    ent_tp* source = FindOffsetSource(m_host, m_document, kPlane);
    double d = 0.0;
    if (!source || !AskOffsetDistance(FeatureHost().runStatus, d)) {
        EndOffsetConstruction(m_host, FeatureHost().runStatus);
        return;
    }
    double point[3], normal[3], local[3];
    OffsetPlanePoint(source->block.plane.point, source->block.plane.normal, d, point);
    // The new plane keeps the sense of the source normal; OffsetPlanePoint turns a private copy
    // just for the move.
    VecNormalize(normal, source->block.plane.normal, 3);
    FeatureHost().pcs.McsToPcs(local, point, FeatureHost().pcs.current, 1);
    const Bitflags flags = ConstructionFlags();
    const LinePlaneParams params = OffsetParams(FeatureHost().pcs, point, normal, local, *source, flags);
    FinishOffsetFeature(NewPlaneFeature(FeatureHost(), params), source, &d);
}

void CConstructPart::OnConstructOffsetLine() {
    FeatureHost().session.command = ID_OFFSET_LINE;
    ent_tp* source = FindOffsetSource(m_host, m_document, kLine);
    double d = 0.0;
    if (!source || !AskOffsetDistance(FeatureHost().runStatus, d)) {
        EndOffsetConstruction(m_host, FeatureHost().runStatus);
        return;
    }
    const double* start = source->block.line.start;
    const double* end = source->block.line.end;
    const CPcsTable& pcs = FeatureHost().pcs;
    // A line whose letter is not 'A', 'B' or 'C' falls back to the plane axis of the current
    // system.
    const int axis = OffsetLineNormalAxis(source->GetPlaneLetter(), pcs.Record(pcs.current).planeAxis);
    double first[3], second[3], local[3];
    OffsetLineStart(start, end, axis, FeatureHost().pcs.current, d, first);
    // Adding the source's end minus its start keeps the new line parallel and equally long:
    // (0,0,0) to (4,0,0), moved to start at (0,2,0), ends at (4,2,0).
    for (int i = 0; i < 3; ++i) second[i] = first[i] + end[i] - start[i];
    FeatureHost().pcs.McsToPcs(local, first, FeatureHost().pcs.current, 1);
    const Bitflags flags = ConstructionFlags();
    const LinePlaneParams params = OffsetParams(FeatureHost().pcs, first, second, local, *source, flags);
    ent_tp* record = NewLinePlaneFeature(FeatureHost(), kKindLine, params);
    // Without a record there is nothing to finish, but a run must still be told that the step is
    // over.
    if (!record) {
        EndOffsetConstruction(m_host, FeatureHost().runStatus);
        return;
    }
    FinishOffsetFeature(record, source, &d);
}

void CConstructPart::OnConstructOffsetPoint() {
    FeatureHost().session.command = ID_OFFSET_POINT;
    ent_tp* source = FindOffsetSource(m_host, m_document, kPoint);
    if (!source) {
        EndOffsetConstruction(m_host, FeatureHost().runStatus);
        return;
    }
    const ent_tp* master = CConstructRun::Current(FeatureHost().runStatus).Master();
    double v[3];
    if (master) {
        CDataArray::OrEmpty(master->attributes).GetAttribVector(kKeyOffset, v);
    } else {
        CEditValue values;
        values.SetPrompt(0);
        values.SetMessageId(kIdsOffsetPointPrompt);
        if (values.DoModal() != IDOK) return;
        const double unit = SystemUnitFactor();
        Set3(v, values.m_dX / unit, values.m_dY / unit, values.m_dZ / unit);
    }
    // '5' makes a full 3-D point and is the default. Another plane is used when the offset stays
    // on one axis and the user agrees, or when the replayed step had one.
    char plane = '5';
    if (master) {
        // A replay asks nothing: it repeats the recorded decision by testing the master, though
        // the plane itself comes from the source.
        plane = master->IsSpatial() || master->plane == '5' ? '5' : source->plane;
    } else if (!source->IsSpatial() && OffsetKeepsOneAxis(v)) {
        COrnMessageDlg box;
        box.SetButtons(MB_YESNOCANCEL);
        box.SetMessage(kIdsOneDimensional);
        const INT_PTR answer = box.DoModal();
        // Yes takes the source's plane, No keeps '5', and Cancel leaves without building a point.
        if (answer != IDYES && answer != IDNO) return;
        if (answer == IDYES) plane = source->plane;
    }
    const std::int16_t sourceSlot = std::int16_t(source->pcsSlot);
    double local[3], machine[3];
    // The offset is added along the axes of the source's own system: a local position of (1,2,3)
    // and an offset of (0,0,5) give (1,2,8), which is then converted back to machine coordinates.
    FeatureHost().pcs.McsToPcs(local, source->block.point.point, sourceSlot, 1);
    for (int i = 0; i < 3; ++i) local[i] += v[i];
    FeatureHost().pcs.PcsToMcs(machine, local, sourceSlot, 1);
    const double up[3] = {0.0, 0.0, 1.0};
    const Bitflags flags = ConstructionFlags();
    PointParams p;
    p.slot = FeatureHost().pcs.current;
    p.method = 'C';
    p.flags = &flags;
    // The position is computed, not probed, so the raw and compensated points are the same and no
    // stylus correction enters.
    p.raw = p.compensated = machine;
    p.location = local;
    p.direction = up;
    p.plane = plane;
    FinishOffsetFeature(NewPointFeature(FeatureHost(), p), source, v);
}
