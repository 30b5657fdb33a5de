// Undo of the last action: the entries that form it leave the program, the references they held are
// released and the global state they changed is put back.
#include <algorithm>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/probeforprogram.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/programedit.h"
#include "ornvik/program/programhost.h"
#include "ornvik/program/programrun.h"

namespace {
constexpr UINT IDS_UNDO = 10121, IDS_REQUALIFY_UNDO = 2881;

// The last entry's share of the action: a line of method 'P' goes with the entry before it, a new
// coordinate system with its origin, a library block whole.
int ActionLength(CObList& steps) {
    // The list must not be empty, which OnUndo checks first. A result of 2 may exceed a list of
    // one entry, so OnUndo caps it.
    const auto* last = static_cast<const ent_tp*>(steps.GetTail());
    if ((last->kind == kKindLine && last->method == 'P') || last->GetStepCode() == kStepPcsStatusOff) return 2;
    if (last->GetStepCode() != kStepLibraryEnd) return 1;
    int count = 0;
    // Walks back from the closing step and counts both ends: a start, two features and an end give
    // 4.
    for (POSITION pos = steps.GetTailPosition(); pos;) {
        ++count;
        if (static_cast<const ent_tp*>(steps.GetPrev(pos))->GetStepCode() == kStepLibraryStart) return count;
    }
    // A block whose start is missing is no block: the closing step alone.
    return 1;
}

// Tells which entries give a number back to the feature counters when undone. A line of method 'P'
// does not, so undoing it together with the entry before it lowers the counters at most once.
bool CountsAsNumbered(const ent_tp& entry) {
    switch (entry.kind) {
    case kKindLine:
        return entry.method != 'P';
    case kKindPoint: case kKindCircle: case kKindPlane: case kKindCylinder: case kKindCone: case kKindSphere:
    case kKindAngle: case kKindDistance: case kKindPlanarProfile: case kKindStep: case kKindStylus: case kKindSlot:
        return true;
    default:
        return false;
    }
}

// Entries that keep only how many features before them they used.
int PositionalSourceCount(const ent_tp& entry) {
    // A distance gives 2, meaning the last two features left once it is gone. Codes 110 and 120
    // carry their own count, with a negative one taken as 0.
    const int code = entry.GetStepCode();
    if (code == 110 || code == 120) return std::max(entry.pointCount, 0);
    if (code >= 131 && code <= 137) return 1;
    if (entry.kind == kKindAngle || entry.kind == kKindDistance) return 2;
    return 0;
}

// Picks the steps whose undo also lowers the counter of coordinate systems, not just the highest
// slot.
bool IsPcsStep(int kind, int code) {
    return kind == kKindSixPoint || StepHas(code, kStepSetsPcs);
}

// With highest = 3 the latest slot stays within 0 to 2. The inner max keeps the upper bound from
// falling below 0, which std::clamp does not allow.
void ClampLatestSlot(CPcsTable& pcs) {
    pcs.latest = std::int16_t(std::clamp<int>(pcs.latest, 0, std::max(0, pcs.highest - 1)));
}

// Call it only after the undone entries have left the list, because the new tail decides the slot.
// An empty program leaves both slots as they are.
void TakeSlotOfLast(CPcsTable& pcs, const MainObject& program) {
    if (!program.steps || program.steps->IsEmpty()) return;
    const auto* last = static_cast<const ent_tp*>(program.steps->GetTail());
    pcs.current = pcs.latest = std::int16_t(last->pcsSlot);
}
}  // namespace

// Looks at the last count entries without removing them. Yes writes the stored qualification back
// to the stylus and saves the database, No keeps the present one and lets the undo go on, and
// Cancel returns false.
bool CProgramEdit::AskRequalifyUndo(CObList& steps, int count) {
    int seen = 0;
    for (POSITION pos = steps.GetTailPosition(); pos && seen < count; ++seen) {
        const auto* entry = static_cast<const ent_tp*>(steps.GetPrev(pos));
        if (entry->GetStepCode() != kStepReQualify) continue;
        const CDataArray& attributes = CDataArray::OrEmpty(entry->attributes);
        const Stylus_tp* stored = nullptr;
        // The first stylus found among the attributes is the one to restore; a step without one
        // raises no question.
        for (int i = 0; i < attributes.GetSize() && !stored; ++i) stored = attributes.GetStylusAt(i);
        if (!stored) continue;
        switch (AfxMessageBox(IDS_REQUALIFY_UNDO, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDCANCEL:
            return false;
        case IDYES:
            if (Stylus_tp* stylus = TheStylusDb().FindStylus(stored->id)) {
                stylus->SetQualification(stored->diameter, stored->offset, stored->label);
                TheStylusDb().Save();
            }
            break;
        default:
            break;
        }
    }
    return true;
}

// Works in a fixed order: ask, remove the entries from the tail, release their sources, put the
// global state back, then refresh the display. It returns 1 only for a completed minimal undo and
// 0 in every other case, so 0 does not mean failure.
int CProgramEdit::OnUndo(int caller) {
    CFeatureHost& features = Features();
    MainObject* program = features.GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return 0;
    const bool quiet = caller == kUndoQuiet, minimal = caller == kUndoMinimal;
    features.ClearSelection();
    features.ShowSelectionStatus();
    CObList& steps = *program->steps;
    const auto* undone = static_cast<const ent_tp*>(steps.GetTail());
    // Copied now because the entry is deleted in the loop below, while PutBackState still needs
    // its kind and code.
    const int undoneKind = undone->kind, undoneCode = undone->GetStepCode();
    const int count = std::min<int>(ActionLength(steps), int(steps.GetCount()));
    // Asked before anything goes, so Cancel leaves the program whole.
    if (!AskRequalifyUndo(steps, count)) return 0;

    std::vector<int> released;
    int positional = 0;
    for (int i = 0; i < count && !steps.IsEmpty(); ++i) {
        const POSITION at = steps.GetTailPosition();
        auto* entry = static_cast<ent_tp*>(steps.GetAt(at));
        // All that reads the entry, from here to the announcement, must come before
        // DeleteFeatureRecord.
        m_host.ReverseCadStep(*entry);
        if (entry->GetStepCode() == kStepCadImport) m_host.FreeCadModel();
        if (entry->featureNumber > 0 && CountsAsNumbered(*entry)) {
            if (features.lastFeatureNumber > 0) --features.lastFeatureNumber;
            if (features.featureCount > 0) --features.featureCount;
        }
        // Entries that name their sources by id are preferred; the count by position serves only
        // those without ids. The releases wait until the loop is over.
        const std::vector<int> ids = SourceIds(*entry);
        if (!ids.empty())
            released.insert(released.end(), ids.begin(), ids.end());
        else if (const int n = PositionalSourceCount(*entry))
            positional = n;
        features.WriteTraceLog(LOG_GENERAL, FormatString("Undo operation, deleted feature %d", int(entry->featureNumber)),
                               "MainWnd::OnUndo", features.session.command, 0);
        features.Announce(DocumentChange::FeatureRemoved, entry);
        DeleteFeatureRecord(&steps, &entry, at);
    }
    for (int id : released) ent_tp::ReleaseReference(program->FindFeatureById(id));
    // Positions count back from the end, so they fit only now that the undone entries are gone.
    // All sources are found before the first release, so a release cannot disturb the next lookup.
    std::vector<ent_tp*> lastFeatures;
    for (int k = 1; k <= positional; ++k)
        if (ent_tp* source = GetFeature(features, std::int16_t(-k), true, false)) lastFeatures.push_back(source);
    for (ent_tp* source : lastFeatures) ent_tp::ReleaseReference(source);
    program->dirty = 1;
    if (!quiet && !minimal) features.FillResults(0, 1, 0);

    if (!PutBackState(*program, undoneKind, undoneCode, quiet)) return 0;
    // A minimal undo has its state put back, but leaves out the recovery file, the history line
    // and the redraw.
    if (minimal) return 1;

    m_host.SaveRecoveryFile();
    m_host.SetLastCommand(IDS_UNDO);
    features.session.command = 0;
    AddHistory("Undo Last Action");
    m_host.RedrawGraphics();
    features.ShowPrompt(CString());
    RedrawMainWindow();
    // In a manual run the master step after the last remaining feature comes next: with feature 7
    // at the tail, step 8 runs, and an empty program starts again at 1.
    if (Features().runStatus.Active() && !m_host.IsDccMode() && !quiet) {
        const ent_tp* last = steps.IsEmpty() ? nullptr : static_cast<const ent_tp*>(steps.GetTail());
        m_host.Run().RepeatFromFeature(last ? int(last->featureNumber) + 1 : 1);
    }
    return 0;
}

// Expects the undone entries to be gone already. It returns false when there is no coordinate
// system to take back or no current stylus.
bool CProgramEdit::PutBackState(MainObject& program, int kind, int code, bool quiet) {
    CFeatureHost& features = Features();
    Bitflags& modes = systemState.generalFlags;
    if (IsPcsStep(kind, code)) {
        if (features.pcs.counter == 0) return false;
        // The reset must come before TakeSlotOfLast, which moves current away from the undone
        // slot. With highest = 3 and current = 2, record 2 is cleared, current becomes the tail's
        // slot, highest falls to 2 and latest is held within 0 to 1.
        features.pcs.records[features.pcs.current].Reset();
        TakeSlotOfLast(features.pcs, program);
        --features.pcs.highest;
        --features.pcs.counter;
        ClampLatestSlot(features.pcs);
    } else if (code == 110 || code == 120 || (code >= 131 && code <= 137)) {
        // Same order as above, but these steps leave the counter alone.
        features.pcs.records[features.pcs.current].Reset();
        TakeSlotOfLast(features.pcs, program);
        --features.pcs.highest;
        ClampLatestSlot(features.pcs);
    } else if (code == 140) {
        // Only the selected slot goes back; no record is cleared.
        TakeSlotOfLast(features.pcs, program);
    } else if (code == 141) {
        RotaryWcs.SetActive(false);
    } else if (code == 142) {
        RotaryWcs.SetActive(true);
        RotaryWcs.LoadFromProfile();
    } else if (code == 710 || code == 711) {
        // Each mode pair from here on is put back to the opposite of its step: undoing 711 turns
        // tolerancing on, undoing 710 turns it off.
        systemState.tolerancingOn = code == 711 ? 1 : 0;
        features.Announce(DocumentChange::ModesChanged);
    } else if (code == 720 || code == 721) {
        modes.SetBits(Bitflags::Polar, code == 721);
        features.Announce(DocumentChange::ModesChanged);
    } else if (code == 730 || code == 731) {
        modes.SetBits(Bitflags::Metric, code == 731);
        features.Announce(DocumentChange::ModesChanged);
    } else if (code == 735 || code == 736) {
        modes.SetBits(Bitflags::DMS, code == 736);
        features.Announce(DocumentChange::ModesChanged);
    } else if (code == 911 || code == 912) {
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", code == 912 ? 1 : 0);
        UpdateCaption(features);
    } else if (code == 1017) {
        if (ent_tp* header = program.GetHeaderStep(); header && header->attributes)
            header->attributes->RemoveAttribs(kKeyReportOrder1);
    } else if (kind == kKindStylus) {
        if (!TheStylusDb().GetCurrent()) return false;
        // With no entry left there is no stylus to return to, so the present one stays.
        if (program.steps && !program.steps->IsEmpty()) {
            const auto* last = static_cast<const ent_tp*>(program.steps->GetTail());
            // The machine follows to the stylus the program now expects; a quiet undo only selects it.
            if (quiet)
                TheStylusDb().SelectStylus(last->stylusId, last->auxInt1);
            else
                m_probe->ChangeStylus(last->stylusId);
        }
    }
    return true;
}

// The command id serves as the caller, so an id that is neither kUndoQuiet nor kUndoMinimal gets
// the full undo.
void CProgramEdit::OnUndoCommand(UINT command) { OnUndo(int(command)); }

// Undo is greyed out for an empty program, under the file lock and during a run that drives the
// machine.
void CProgramEdit::OnUpdateUndo(CCmdUI* pCmdUI) {
    CFeatureHost& features = Features();
    const MainObject* program = features.GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty() ||
        systemState.machineFlags.TestBits(CMMflags::FileLock) ||
        (Features().runStatus.Active() && m_host.IsDccMode())) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const auto* last = static_cast<const ent_tp*>(program->steps->GetTail());
    if (last->kind == kKindStep) {
        // A step with one of these codes at the tail cannot be undone.
        static constexpr int kHeaderSteps[] = {1061, 1062, 1063, 1072, 1073, 1074, 1075, 1648};
        pCmdUI->Enable(std::find(std::begin(kHeaderSteps), std::end(kHeaderSteps), last->GetStepCode()) ==
                       std::end(kHeaderSteps));
        return;
    }
    // An entry that is not a step can be undone only if another stays behind it.
    pCmdUI->Enable(program->steps->GetCount() > 1);
}
