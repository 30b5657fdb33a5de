// The fitted constructions: a line, circle, plane, sphere, cone or cylinder through one point of each source,
// fitted by the measuring routines in their fit mode, and the cylinder through all the hits of several arcs.
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/typeflags.h"
#include "ornvik/ui/textformat.h"
#include "constructids.h"
#include "constructing.h"
#include "constructrun.h"

namespace {
constexpr UINT kIdsEnterFeatureCount = 1126;
constexpr UINT kIdsEnterNewValue = 624;
constexpr UINT kIdsMinimumFeatures = 720;

using NumberPad = CMeasureDialogue::NumberPad;

// Compares the whole class word, so a mixture of classes passes only if its sum is in the list.
// For a line, 9 (8 + 1) is listed and accepted, while 12 (8 + 4) is refused.
bool IsOneOf(DWORD value, std::initializer_list<DWORD> accepted) {
    for (DWORD a : accepted)
        if (a == value) return true;
    return false;
}

// The inside and radius flags of the number pad's key.
void SetDirectionFlags(char key) {
    // 2 and E mean inside diameter, 4 inside radius, 6 outside diameter and 8 outside radius.
    // Another key leaves both flags as they were.
    switch (key) {
    case '2': case 'E': systemState.insideSize = 1, systemState.radiusSize = 0; break;
    case '4': systemState.insideSize = 1, systemState.radiusSize = 1; break;
    case '6': systemState.insideSize = 0, systemState.radiusSize = 0; break;
    case '8': systemState.insideSize = 0, systemState.radiusSize = 1; break;
    default: break;
    }
}

void Warn(const CString& text) { AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION); }
}  // namespace

// Drops the hits gathered for the fit first, so that they cannot enter a later measurement.
void CConstructing::RefuseFitted() {
    m_host.GetMeasuring().ClearHits();
    Refuse();
}

// Used when the operator leaves a number pad: hits and selection are dropped and the prompt is
// cleared, without completing the step.
void CConstructing::CancelFitted() {
    Measure().ShowPrompt(CString());
    m_host.GetMeasuring().ClearHits();
    m_part.FreeConstructSel();
}

// The common end of the fits through source points, run after the measuring routine has used the
// hits.
void CConstructing::FinishFitted() {
    m_host.GetMeasuring().ClearHits();
    Measure().AutoStepComplete();
    m_part.FreeConstructSel();
}

// ---- Through one point of each source ------------------------------------------------------------------

void CConstructing::OnConstructLine() {
    // The usual order of these commands: gather the sources, check their classes, settle plane or
    // size, fit, then clean up. The settings have to be in the system state before the measuring
    // routine starts.
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    // The number of sources is a setting, 2 unless the profile says otherwise, and exactly that
    // many are asked for.
    const int count = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Line", 2);
    // A graphic selection is ignored in a run, which has its own recorded sources.
    const bool useSelection = !run.IsActive() && m_part.GetConstructSel();
    CFeatTypeFlags classes;
    if (!SelectConstructionInput(count, count, &classes, useSelection)) return;
    if (!IsOneOf(classes.GetWord(), {1, 2, 4, 8, 9, 10, 16, 18, 20, 32, 33, 36, 64, 72, 80, 96}))
        return RefuseFitted();
    char plane = run.Plane();
    // Outside a run the number pad's answer replaces the plane; -1 means the operator left it.
    if (!run.IsActive() && Measure().SelectFromNumberPad(NumberPad::PointPlane, plane) == -1) {
        CancelFitted();
        return;
    }
    systemState.workingPlane = plane;
    systemState.approachDir1 = 0;
    m_host.GetMeasuring().MeasureLine('F', useSelection);
    FinishFitted();
}

void CConstructing::OnConstructCircle() {
    m_host.GetMeasuring().Session().command = int(ID_CONSTRUCT_CIRCLE);
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    const bool useSelection = !run.IsActive() && m_part.GetConstructSel();
    CFeatTypeFlags classes;
    if (!SelectConstructionInput(3, 3, &classes, useSelection)) return;
    // A single approach class among the three sources is enough to refuse the circle.
    if (classes.TestBits(CFeatTypeFlags::ApproachX | CFeatTypeFlags::ApproachY | CFeatTypeFlags::ApproachZ))
        return RefuseFitted();
    if (run.IsActive()) {
        SetSizeReportMode(run.SizeMode());
    } else {
        // True when all the sources are of the ThreeD class and nothing else. The pad then asks
        // for the size mode, otherwise for the plane.
        const bool spatial = classes.GetWord() == CFeatTypeFlags::ThreeD;
        char key = 0;
        if (Measure().SelectFromNumberPad(spatial ? NumberPad::SizeMode : NumberPad::PointPlane, key) == -1) {
            CancelFitted();
            return;
        }
        // The plane pad shares its keys with the size pad, so for sources that are not spatial
        // just 2 and 8 change the size flags: 2 sets inside diameter, 8 outside radius.
        if (spatial || key == '2' || key == '8') SetDirectionFlags(key);
    }
    m_host.GetMeasuring().MeasureCircle('F', 0, useSelection);
    FinishFitted();
}

void CConstructing::OnConstructPlane() {
    m_host.GetMeasuring().Session().command = int(ID_CONSTRUCT_PLANE);
    const bool useSelection = !CConstructRun::Current(Features().runStatus).IsActive() && m_part.GetConstructSel();
    CFeatTypeFlags classes;
    if (!SelectConstructionInput(3, 3, &classes, useSelection)) return;
    const DWORD c = classes.GetWord();
    // Single bits only, so the sources must all belong to one class: the mixture 9, accepted for a
    // line, is refused here.
    if (!IsOneOf(c, {1, 2, 4, 8, 16, 32, 64})) return RefuseFitted();
    // The three plane classes each set their own approach code; the other classes clear it, so
    // that a value from an earlier command does not remain.
    systemState.approachDir1 = c == CFeatTypeFlags::PlaneA   ? '8'
                               : c == CFeatTypeFlags::PlaneB ? '6'
                               : c == CFeatTypeFlags::PlaneC ? '9'
                                                             : 0;
    m_host.GetMeasuring().MeasurePlane('F', useSelection);
    FinishFitted();
}

void CConstructing::OnConstructSphere() { FitThroughCentres(ID_CONSTRUCT_SPHERE, 4, &CMeasuring::MeasureSphere); }

void CConstructing::OnConstructCone() { FitThroughCentres(ID_CONSTRUCT_CONE, 7, &CMeasuring::MeasureCone); }

// Shared by sphere (4 sources) and cone (7), which differ in command, count and measuring routine.
// The size mode is settled after the class check, so the operator is not asked about sources that
// will be refused.
void CConstructing::FitThroughCentres(UINT command, int count, int (CMeasuring::*routine)(char)) {
    m_host.GetMeasuring().Session().command = int(command);
    CFeatTypeFlags classes;
    if (!SelectConstructionInput(count, count, &classes, false)) return;
    if (classes.GetWord() != CFeatTypeFlags::ThreeD) return RefuseFitted();
    if (!ChooseSizeMode()) return;
    (m_host.GetMeasuring().*routine)('F');
    FinishFitted();
}

void CConstructing::OnConstructCylinder() {
    m_host.GetMeasuring().Session().command = int(ID_CONSTRUCT_CYLINDER);
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    const bool useSelection = !run.IsActive() && m_part.GetConstructSel();
    CFeatTypeFlags classes;
    if (!SelectConstructionInput(6, 6, &classes, useSelection)) return;
    if (classes.GetWord() != CFeatTypeFlags::ThreeD) return RefuseFitted();
    // A run restores its recorded size mode; otherwise the current size flags stay in force, as no
    // question is asked.
    if (run.IsActive()) SetSizeReportMode(run.SizeMode());
    m_host.GetMeasuring().MeasureCylinder('F', useSelection);
    FinishFitted();
}

// On false CancelFitted has already cleaned up, so the caller just returns.
bool CConstructing::ChooseSizeMode() {
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    if (run.IsActive()) {
        SetSizeReportMode(run.SizeMode());
        return true;
    }
    char key = 0;
    if (Measure().SelectFromNumberPad(NumberPad::SizeMode, key) == -1) {
        CancelFitted();
        return false;
    }
    SetDirectionFlags(key);
    return true;
}

// ---- Through the hits of several arcs ------------------------------------------------------------------

int CConstructing::ConstructFitCylinderFromArcs() {
    // Gathers the arcs, copies their hits into the measuring session and fits one cylinder through
    // them all. Returns 0 when the count entry is cancelled and -1 when a source is missing or
    // unsuitable.
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    std::vector<const ent_tp*> sources;
    char sizeMode = 0;
    if (run.IsActive()) {
        const int entries = run.SourceEntries();
        // With recorded entries the sources are found by id, counted from 1. Without them the last
        // features are taken, newest first: a count of 3 reads -1, -2, -3.
        const int count = entries > 0 ? entries : run.SourceCount();
        for (int i = 0; i < count; ++i) {
            const ent_tp* f = entries > 0 ? FindById(int(run.SourceAt(i + 1, -1.0))) : Feature(-(i + 1));
            if (!f) {
                Refuse();
                return -1;
            }
            sources.push_back(f);
        }
        sizeMode = run.SizeMode();
    } else {
        const CGraphicSelection& picks = m_host.GetPicks();
        int count = picks.GetCount();
        const bool picked = count > 0;
        // Without picks the operator types how many of the latest features to use, starting from
        // the last feature's number.
        if (!picked) {
            const ent_tp* last = Feature(-1);
            double typed = 0.0;
            const double initial = last ? last->featureNumber : 0;
            if (!AskNumber(2, initial, 32767, 0, kIdsEnterFeatureCount, kIdsEnterNewValue, typed)) return 0;
            count = int(typed);
        }
        m_part.SetConstructSelCount(count);
        if (count < 2) {
            Warn(AfxFormatStringId(kIdsMinimumFeatures, "Fit Cylinder", 2, count));
            return -1;
        }
        for (int i = 0; i < count; ++i) {
            // Picks hold the feature id plus an offset, which is removed before the lookup. A
            // typed count reads oldest first: 3 gives -3, -2, -1.
            const int id = picked ? picks.GetAt(i) - CGraphicSelection::kIdOffset : 0;
            const ent_tp* f = picked ? FindById(id) : Feature(-(count - i));
            if (!f) {
                Warn(FormatString("SN Error in return feature %d", id));
                return -1;
            }
            sources.push_back(f);
        }
        // The arcs are compared with the first one, so they all share its plane, probe, coordinate
        // system and inside or outside style. The first mismatch stops the command before the
        // session's hits are touched.
        const ent_tp& first = *sources.front();
        for (const ent_tp* f : sources) {
            const char* problem = nullptr;
            if (f->kind != kKindCircle)
                problem = "One or more features you have selected is not an circle/arc";
            else if (f->plane != first.plane)
                problem = "One or more features you have selected are not in the same plane";
            else if (f->stylusId != first.stylusId)
                problem = "One or more features do not share the same probe";
            else if (f->pcsSlot != first.pcsSlot)
                problem = "One or more features you have selected are not in the PCS";
            else if (f->IsOutsideSize() != first.IsOutsideSize())
                problem = "One or more features you have selected are\nnot of similar Inside or Outside style";
            if (problem) {
                Warn(problem);
                return -1;
            }
        }
        // The checks cover inside or outside but not radius or diameter, so the first arc decides
        // how the size is reported.
        sizeMode = first.GetSizeMode();
    }
    m_sourceCount = int(sources.size());
    CMeasuring& measuring = m_host.GetMeasuring();
    // Hits left from earlier work would otherwise be fitted together with those of the arcs.
    measuring.ClearHits();
    // The session receives copies, so clearing it later leaves the source features' own hits
    // intact. A feature without hits adds nothing.
    for (const ent_tp* f : sources) {
        if (!f->hits) continue;
        for (POSITION pos = f->hits->GetHeadPosition(); pos;)
            if (auto* hit = static_cast<const hit_tp*>(f->hits->GetNext(pos)))
                measuring.Session().AddHit(new hit_tp(*hit));
    }
    // The fit needs at least six hits in total, however they are spread: two arcs of three are
    // enough, while 3 + 2 = 5 are not.
    if (measuring.Session().HitCount() > 5) {
        SetSizeReportMode(sizeMode);
        measuring.Session().command = int(ID_FIT_CYLINDER_FROM_ARCS);
        measuring.MeasureCylinder('e', true);
        Measure().AutoStepComplete();
    }
    measuring.ClearHits();
    return 1;
}
