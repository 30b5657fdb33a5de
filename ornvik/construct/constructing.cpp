/*
 * Gathers existing features as sources for new ones, decides which construction commands may
 * start, and routes commands and replayed steps to their handlers. Pairs come from FindPair and
 * are recorded by StoreConstructionSources, which also ends the command. Fitted features start in
 * SelectConstructionInput, which turns sources into hits of the measuring session, and
 * ApplyConstruction later writes the source ids on the fitted record. The two share m_sourceCount,
 * so the selection must run before the record is applied. An active run takes precedence over the
 * construction selection, which takes precedence over features found by position.
 */
#include "constructing.h"
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/typeflags.h"
#include "ornvik/ui/dataentry.h"
#include "bisect.h"
#include "constructids.h"
#include "constructmath.h"
#include "constructrun.h"
#include "intersectgeom.h"

namespace {
constexpr UINT kIdsNoCompatibleFeatures = 1242;
constexpr UINT kIdsEnterFeatureCount = 1126;
constexpr UINT kIdsEnterNewValue = 624;
constexpr UINT kIdsSelectBasePlane = 1285;

// Compares the whole word and tests no single bits: with 8 and 16 listed, a word of 24 is refused
// unless 24 is listed too.
bool OneOf(DWORD value, std::initializer_list<DWORD> accepted) {
    return std::find(accepted.begin(), accepted.end(), value) != accepted.end();
}

// The class a source contributes to a fitted feature.
DWORD CircleLikeClass(char c) {
    switch (c) {
    case '2': return CFeatTypeFlags::PlaneA;
    case '4': return CFeatTypeFlags::PlaneC;
    case '6': return CFeatTypeFlags::PlaneB;
    case '9': return CFeatTypeFlags::ThreeD;
    // An unlisted code sets the three low bits together, so the source still marks the gathered
    // word, unlike an unlisted point code, which adds nothing.
    default: return 7;
    }
}

DWORD PointClass(char c) {
    // Two codes share each approach class, '1' and '9' both giving ApproachY, so the class no
    // longer tells which it was. AddSourcePoint therefore keeps the code itself in the hit.
    switch (c) {
    case '1': case '9': return CFeatTypeFlags::ApproachY;
    case '2': case '8': return CFeatTypeFlags::ApproachZ;
    case '4': case '6': return CFeatTypeFlags::ApproachX;
    case '5': case 'D': return CFeatTypeFlags::ThreeD;
    case 'A': return CFeatTypeFlags::PlaneA;
    case 'B': return CFeatTypeFlags::PlaneB;
    case 'C': return CFeatTypeFlags::PlaneC;
    default: return 0;
    }
}

DWORD LineClass(char letter) {
    // A line has no approach classes here: a digit other than '5' falls to the default of 7.
    switch (letter) {
    case '5': return CFeatTypeFlags::ThreeD;
    case 'A': return CFeatTypeFlags::PlaneA;
    case 'B': return CFeatTypeFlags::PlaneB;
    case 'C': return CFeatTypeFlags::PlaneC;
    default: return 7;
    }
}
}  // namespace

CMeasureHost& CConstructing::Measure() const { return m_host.GetMeasureHost(); }

CFeatureHost& CConstructing::Features() const { return m_document; }

ent_tp* CConstructing::Feature(int fromEnd) const {
    // Positions count back from the end, -1 being the last feature, and are narrowed to 16 bits.
    // The limit of 32767 on a typed source count keeps the furthest position at -32767, which
    // still fits. Callers must expect null.
    return ::GetFeature(Features(), std::int16_t(fromEnd), false, false);
}

ent_tp* CConstructing::FindById(int uniqueId) const {
    const MainObject* program = Features().GetProgramObject(1);
    // An id of 0 or less means no feature and is not looked up, so callers can pass an unset id
    // and get null.
    return program && uniqueId > 0 ? program->FindRecentFeatureById(uniqueId) : nullptr;
}

// ---- Sources --------------------------------------------------------------------------------------------

CConstructing::Pair CConstructing::FindPair(Roles roles) const {
    // The first branch that applies decides, even when it finds nothing, so callers must test both
    // pointers. A run is asked first, so that a selection or picks left by the operator cannot
    // redirect a replayed step.
    Pair pair;
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    const double* selection = m_part.GetConstructSel();
    const CGraphicSelection& picks = m_host.GetPicks();
    if (run.IsActive() && run.SourceEntries() > 0) {
        // A recorded id that reads as no id is a missing source, not a position in the program.
        const double a = run.SourceAt(1, -2.0), b = run.SourceAt(2, -1.0);
        pair.firstId = int(a);
        pair.secondId = int(b);
        pair.first = a > 0.0 ? FindById(pair.firstId) : nullptr;
        pair.second = b > 0.0 ? FindById(pair.secondId) : nullptr;
        return pair;
    } else if (run.IsActive()) {
        pair.first = Feature(-2);
        pair.second = Feature(-1);
    } else if (selection) {
        // A selection with fewer than two entries yields an empty pair; it does not fall back to
        // the picks or the last features.
        if (m_part.GetConstructSelCount() < 2) return pair;
        const bool swapped = roles == Roles::SecondEntryFirst;
        // Each selection entry takes two values with the id in the first, so the second entry's id
        // is at index 2. With ids 12 and 15 selected, SecondEntryFirst makes 15 the first source
        // and 12 the second.
        pair.firstId = int(selection[swapped ? 2 : 0]);
        pair.secondId = int(selection[swapped ? 0 : 2]);
        pair.first = FindById(pair.firstId);
        pair.second = FindById(pair.secondId);
        return pair;
    } else if (picks.GetCount() == 2) {
        // Picks carry the id plus an offset; with an offset of 1000000, pick 1000012 is feature
        // 12.
        pair.firstId = picks.GetAt(0) - CGraphicSelection::kIdOffset;
        pair.secondId = picks.GetAt(1) - CGraphicSelection::kIdOffset;
        pair.first = FindById(pair.firstId);
        pair.second = FindById(pair.secondId);
        return pair;
    } else {
        pair.first = Feature(-2);
        pair.second = Feature(-1);
        // Set only when no run, selection or pair of picks supplied the sources; a run that falls
        // back to the last two features leaves it false.
        pair.byPosition = true;
    }
    // Only the branches that took features by position get here. Their ids are read back so that
    // the construction can record its sources by id; a missing feature gives 0.
    pair.firstId = pair.first ? pair.first->GetUniqueId() : 0;
    pair.secondId = pair.second ? pair.second->GetUniqueId() : 0;
    return pair;
}

void CConstructing::Refuse() {
    // SetRun must have been called before a run can be refused here, as m_pRun is used without a
    // test.
    if (CConstructRun::Current(Features().runStatus).IsActive())
        m_pRun->AskAbortNoFeatures();
    else
        Measure().ShowMessage(kIdsNoCompatibleFeatures);
    // The selection is freed on both paths, so a caller holding a pointer from GetConstructSel has
    // to return without reading it again, as SelectConstructionInput does.
    m_part.FreeConstructSel();
    Measure().AutoStepComplete();
}

void CConstructing::StoreConstructionSources(ent_tp* record, int firstId, int secondId) {
    // A null record skips the recording but not the closing steps below, so a command that built
    // nothing still clears its prompt, completes its step and frees the selection.
    if (record) {
        record->CreateDataArray();
        // The order of these two values carries the roles: FindPair takes a run's entry 1 as the
        // first source and entry 2 as the second.
        record->attributes->AddAttribValue(kKeySourceFeature, firstId);
        record->attributes->AddAttribValue(kKeySourceFeature, secondId);
        CMeasureHost& out = Measure();
        if (CConstructRun::Current(Features().runStatus).IsActive()) out.ApplyProgramStepAttributes(record);
        CFeatureHost& document = Features();
        document.AnnounceCompleted(record, FeatureCompletion::kListed);
        // The recovery copy takes the references the record took.
        ent_tp::AddReference(FindById(firstId));
        ent_tp::AddReference(FindById(secondId));
        document.AnnounceCompleted(record, FeatureCompletion::kJournaled);
    }
    Measure().ShowPrompt(CString());
    Measure().AutoStepComplete();
    m_part.FreeConstructSel();
    m_host.RedrawGraphics();
}

ent_tp* CConstructing::OfferAndAppend(ent_tp* record) {
    if (!record) return nullptr;
    // The setting is read on each call and counts as off when absent. The sheet comes before the
    // append, so it works on the record while it is still outside the program.
    if (AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Tol", 0) &&
        !CConstructRun::Current(Features().runStatus).IsActive())
        Measure().ShowToleranceSheet(record);
    return AddFeature(Features(), record);
}

bool CConstructing::AskBasePlane(char& key) {
    Measure().ShowPrompt(AfxLoadString(kIdsSelectBasePlane));
    // On success the prompt stays up, and StoreConstructionSources clears it when the command
    // ends.
    if (Measure().SelectFromNumberPad(CMeasureDialogue::NumberPad::Plane, key) != -1) return true;
    Measure().ShowPrompt(CString());
    return false;
}

ent_tp* CConstructing::NewConstructedPoint(const double point[3], std::int16_t slot, char plane) {
    double location[3];
    const double approach[3] = {0.0, 0.0, 1.0};
    // Only the location is converted into the slot's coordinates. The raw and compensated points
    // are both the given machine position, since no stylus correction is applied to a constructed
    // point.
    Features().pcs.McsToPcs(location, point, slot, 1);
    PointParams params;
    params.slot = slot;
    params.method = 'C';
    params.raw = point;
    params.compensated = point;
    params.location = location;
    params.direction = approach;
    params.plane = plane;
    return NewPointFeature(Features(), params);
}

bool CConstructing::AskNumber(double minimum, double value, double maximum, int decimals, UINT promptId,
                              UINT captionId, double& result) const {
    CDataEntry entry;
    entry.SetValueAndRange(minimum, value, maximum, decimals, promptId, captionId);
    // On cancel the result is left untouched, so callers must check the return value before using
    // it.
    if (entry.DoModal() != IDOK) return false;
    result = entry.GetValue();
    return true;
}

void CConstructing::AddSourcePoint(const ent_tp& source, CFeatTypeFlags& flags) {
    DWORD sourceClass = 0;
    double point[3] = {0.0, 0.0, 0.0};
    // Only a point source replaces this code with its own; hits from the other kinds all carry
    // '5'.
    char code = '5';
    switch (source.kind) {
    case kKindSphere:
        sourceClass = CFeatTypeFlags::ThreeD;
        VecCopy(point, source.block.sphere.centre, 3);
        break;
    case kKindSlot:
        // A slot made by another method adds neither a hit nor a class, just like a kind without a
        // case below.
        if (source.method != 'I') return;
        sourceClass = source.plane == '2' ? DWORD(CFeatTypeFlags::PlaneA)
                      : source.plane == '4' ? DWORD(CFeatTypeFlags::PlaneC)
                      : source.plane == '6' ? DWORD(CFeatTypeFlags::PlaneB)
                                            : 0;
        VecCopy(point, source.block.slot.centre, 3);
        break;
    case kKindPoint:
        sourceClass = PointClass(source.plane);
        VecCopy(point, source.block.point.point, 3);
        code = source.plane;
        break;
    case kKindLine:
        sourceClass = LineClass(source.GetPlaneLetter());
        // The line enters the fit as its start point alone; its direction shows only in the class.
        VecCopy(point, source.block.line.start, 3);
        break;
    case kKindCircle:
    case kKindThread:
        sourceClass = CircleLikeClass(source.plane);
        source.GetReferencePoint(point, std::int16_t(source.pcsSlot));
        break;
    case kKindCone:
    case kKindCylinder: {
        sourceClass = CircleLikeClass(source.approachDirection);
        double pcs[3];
        for (int axis = 0; axis < 3; ++axis) pcs[axis] = source.GetOutputValue(axis, false, true);
        // The output values are in the source's own coordinate system. They are converted to
        // machine coordinates so that sources from different slots can be fitted together.
        Features().pcs.PcsToMcs(point, pcs, std::int16_t(source.pcsSlot), 1);
        break;
    }
    default: return;
    }
    auto* hit = new hit_tp;
    VecCopy(hit->point, point, 3);
    hit->stylusId = source.stylusId;
    hit->direction = code;
    // The session receives the allocated hit; this method keeps no pointer to it and does not
    // delete it.
    m_host.GetMeasuring().Session().AddHit(hit);
    // Classes accumulate by OR, so mixed sources leave several bits set and the order of the
    // sources does not matter.
    flags.SetWord(flags.GetWord() | sourceClass);
}

bool CConstructing::SelectConstructionInput(int count, int minimum, CFeatTypeFlags* flags, bool useSelection) {
    CMeasuring& measuring = m_host.GetMeasuring();
    // Hits left from earlier work would be fitted along with the sources, so the list is emptied
    // even if the count dialog is then cancelled.
    measuring.ClearHits();
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    const double* selection = m_part.GetConstructSel();
    int n = 0;
    bool byId = false;
    if (run.IsActive()) {
        n = run.SourceEntries();
        byId = n > 0;
        // A step without recorded ids still gives a count, and its sources are then the last n
        // features.
        if (!byId) n = run.SourceCount();
    } else if (useSelection && selection) {
        n = m_part.GetConstructSelCount();
        byId = true;
    } else {
        double typed = 0.0;
        // Cancelling returns without Refuse: no message is shown, the step is not completed and
        // the selection is not freed here.
        if (!AskNumber(minimum, count, 32767, 0, kIdsEnterFeatureCount, kIdsEnterNewValue, typed)) return false;
        n = int(typed);
    }
    // Kept for ApplyConstruction, which runs after the fit and has no other way to learn the
    // count.
    m_sourceCount = n;
    // Too few sources would fit the feature from too few points, or leave them in the hit list.
    if (n < minimum) {
        Refuse();
        return false;
    }
    CFeatTypeFlags gathered;
    for (int i = 0; i < n; ++i) {
        ent_tp* source = nullptr;
        if (byId) {
            // Run entries count from 1 and selection entries from 0 with two values each: for i =
            // 2 this reads run entry 3 or selection[4].
            const double id = run.IsActive() ? run.SourceAt(i + 1, -1.0) : selection[2 * i];
            source = id > 0.0 ? FindById(int(id)) : nullptr;
        } else {
            // Newest first: three sources are read at -1, -2 and -3.
            source = Feature(-(i + 1));
        }
        if (!source) {
            // One missing source ends the whole construction. The points already gathered are
            // removed first, so that none are left in the list when Refuse completes the step.
            measuring.ClearHits();
            Refuse();
            return false;
        }
        AddSourcePoint(*source, gathered);
    }
    // The caller's flags change only once all sources are found, and bits it had already set are
    // kept. Null is accepted when the classes are not wanted.
    if (flags) flags->SetWord(flags->GetWord() | gathered.GetWord());
    return true;
}

void CConstructing::ApplyConstruction(ent_tp* record, bool recordSources) {
    if (!record) return;
    // The count is stored even when the sources themselves are not recorded.
    record->auxInt3 = m_sourceCount;
    if (!recordSources) return;
    record->CreateDataArray();
    // A record of this method takes its sources from the graphics picks and returns before the
    // construction selection is read. Both paths pair each recorded id with one added reference.
    if (record->method == 'e') {
        const CGraphicSelection& picks = m_host.GetPicks();
        for (int i = 0; i < picks.GetCount(); ++i) {
            const int id = picks.GetAt(i) - CGraphicSelection::kIdOffset;
            record->attributes->AddAttribValue(kKeySourceFeature, id);
            ent_tp::AddReference(FindById(id));
        }
        return;
    }
    const double* selection = m_part.GetConstructSel();
    for (int i = 0; selection && i < m_part.GetConstructSelCount(); ++i) {
        record->attributes->AddAttribValue(kKeySourceFeature, selection[2 * i]);
        ent_tp::AddReference(FindById(int(selection[2 * i])));
    }
}

// ---- Commands, enabling and replay -----------------------------------------------------------------------

CConstructing::Pair CConstructing::PairForEnabling() const {
    // Unlike FindPair, this ignores the run and the construction selection and leaves the ids at
    // 0. IsEnabled has already returned false during a run. Any number of picks other than two
    // falls back to the last two features.
    Pair pair;
    const CGraphicSelection& picks = m_host.GetPicks();
    if (picks.GetCount() == 2) {
        pair.first = FindById(picks.GetAt(0) - CGraphicSelection::kIdOffset);
        pair.second = FindById(picks.GetAt(1) - CGraphicSelection::kIdOffset);
    } else {
        pair.first = Feature(-2);
        pair.second = Feature(-1);
    }
    return pair;
}

bool CConstructing::SameSlot(int count, int from) const {
    // Compares positions -from to -count with the first of them. A missing feature gives false, so
    // true also proves that they all exist, which IsEnabled relies on.
    const ent_tp* first = Feature(-from);
    if (!first) return false;
    for (int n = from; n <= count; ++n) {
        const ent_tp* f = Feature(-n);
        if (!f || f->pcsSlot != first->pcsSlot) return false;
    }
    return true;
}

bool CConstructing::IsEnabled(UINT command) const {
    const MainObject* program = Features().GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return false;
    if (systemState.machineFlags.TestBits(CMMflags::FileLock) || CConstructRun::Current(Features().runStatus).IsActive())
        return false;
    const bool buildingPcs = systemState.generalFlags.TestBits(Bitflags::PcsStatus);
    auto directionClasses = [this](int count) {
        DWORD classes = 0;
        for (int n = 1; n <= count; ++n) {
            CFeatTypeFlags c;
            // Dereferenced without a test, so the conditions below must establish that the last
            // count features exist before they call this.
            c.SetDirectionClass(*Feature(-n));
            classes |= c.GetWord();
        }
        return classes;
    };
    switch (command) {
    case ID_CONSTRUCT_DISTANCE: {
        if (buildingPcs) return false;
        const Pair pair = PairForEnabling();
        if (!pair.first || !pair.second) return false;
        const std::int16_t current = Features().pcs.current;
        if (pair.first->pcsSlot != current || pair.second->pcsSlot != current) return false;
        CFeatTypeFlags a, b;
        a.SetDirectionClass(*pair.first);
        b.SetDirectionClass(*pair.second);
        return DistanceProjectionCode(a.GetWord() | b.GetWord()) != 0;
    }
    // Only the coordinate-system state counts here; the features are not examined for this
    // command.
    case ID_CONSTRUCT_EXT_DISTANCE: return !buildingPcs;
    case ID_CONSTRUCT_ANGLE: {
        if (buildingPcs) return false;
        const Pair pair = PairForEnabling();
        if (!pair.first || !pair.second) return false;
        CPairTypeFlags kinds;
        kinds.AddFeatureKind(*pair.first);
        kinds.AddFeatureKind(*pair.second);
        // The accepted words are the bits 2, 8, 16 and 32 alone and every two of them together,
        // such as 24 for 8 and 16. A word containing another bit, such as 4, is refused.
        return OneOf(kinds.GetWord(), {2, 8, 10, 16, 18, 24, 32, 34, 40, 48});
    }
    case ID_CONSTRUCT_INTERSECT:
    case ID_INTERSECT_CYLINDER_PLANE: {
        const Pair pair = PairForEnabling();
        return pair.first && pair.second && IntersectionPairAccepted(*pair.first, *pair.second);
    }
    case ID_CONSTRUCT_BISECTOR: {
        const Pair pair = PairForEnabling();
        return pair.first && pair.second && BisectorPairKind(*pair.first, *pair.second) != BisectorKind::Refused;
    }
    case ID_CONSTRUCT_LINE:
        return SameSlot(2, 1) &&
               OneOf(directionClasses(2), {1, 2, 4, 8, 9, 10, 16, 18, 20, 32, 33, 36, 64, 72, 80, 96});
    case ID_CONSTRUCT_CIRCLE:
        // SameSlot(2, 1) reaches only the last two features, so the third is tested first;
        // directionClasses(3) would otherwise dereference null in a two-feature program.
        return Feature(-3) && SameSlot(2, 1) && OneOf(directionClasses(3), {8, 16, 32, 72, 80, 96});
    case ID_CONSTRUCT_PLANE:
        return SameSlot(3, 1) && OneOf(directionClasses(3), {1, 2, 4, 8, 16, 32, 64, 72, 80, 96});
    case ID_CONSTRUCT_SPHERE: return SameSlot(4, 1);
    case ID_CONSTRUCT_CONE: return SameSlot(7, 1);
    case ID_CONSTRUCT_CYLINDER: return SameSlot(6, 1);
    case ID_ANALYSIS_CONE_OFFSET:
    case ID_ANALYSIS_CONE_DIAMETER:
    case ID_CONE_DROP_TEST: {
        const ent_tp* last = Feature(-1);
        return last && last->kind == kKindCone && !last->flags.TestBits(Bitflags::Deleted);
    }
    default: return false;
    }
}

bool CConstructing::OnCommand(UINT command) {
    // True means that the command was recognised, not that it succeeded: the handlers' results are
    // dropped. IsEnabled is not consulted, because Replay comes through here during a run, when
    // IsEnabled is false for every command.
    switch (command) {
    case ID_CONSTRUCT_DISTANCE:
    case ID_CONSTRUCT_EXT_DISTANCE: OnConstructDistance(command); return true;
    case ID_CONSTRUCT_ANGLE: OnConstructAngle(); return true;
    case ID_CONSTRUCT_INTERSECT: OnConstructIntersect(); return true;
    case ID_CONSTRUCT_BISECTOR: OnConstructBisector(); return true;
    case ID_INTERSECT_CYLINDER_PLANE: OnIntersectCylinderPlane(); return true;
    case ID_CONSTRUCT_LINE: OnConstructLine(); return true;
    case ID_CONSTRUCT_CIRCLE: OnConstructCircle(); return true;
    case ID_CONSTRUCT_PLANE: OnConstructPlane(); return true;
    case ID_CONSTRUCT_SPHERE: OnConstructSphere(); return true;
    case ID_CONSTRUCT_CONE: OnConstructCone(); return true;
    case ID_CONSTRUCT_CYLINDER: OnConstructCylinder(); return true;
    case ID_FIT_CYLINDER_FROM_ARCS: ConstructFitCylinderFromArcs(); return true;
    case ID_ANALYSIS_CONE_OFFSET: OnAnalysisConeOffset(); return true;
    case ID_ANALYSIS_CONE_DIAMETER: OnAnalysisConeDiameter(); return true;
    case ID_CONE_DROP_TEST:
        // With no last feature nothing is run, yet the command still counts as handled.
        if (const ent_tp* last = Feature(-1)) ConeDropTest(last->GetUniqueId());
        return true;
    default: return false;
    }
}

bool CConstructing::Replay(const ent_tp& step) {
    const UINT command = ReplayCommandOf(step);
    switch (command) {
    case 0: return false;
    case ID_REPLAY_RECALL: {
        const MainObject* program = Features().GetProgramObject(1);
        // The step refers to its feature by unique id, while the recall takes a feature number;
        // without a program the number is 0.
        const int number = program ? program->GetFeatureNumberById(step.reference) : 0;
        // The recorded step carries the choices; the replay asks nothing.
        return m_part.RecallFeature(number, 0);
    }
    // The handlers here are tried first, and the construct part gets the command only if none
    // takes it, so a step is not built twice.
    default: return OnCommand(command) || m_part.RunReplayCommand(command);
    }
}
