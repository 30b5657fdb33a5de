// Modify/Insert: the insert position, its key table and busy box, its end at the first output or the stop
// command, and the DCC path stitched through the target window.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/machineforprogram.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/programedit.h"
#include "ornvik/program/programhost.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/genmsgbox.h"

namespace {
constexpr UINT IDS_INSERT_LABEL = 10119, IDS_INSERT_NOTE = 1156, IDS_INSERT_TITLE = 1318, IDS_INSERT_TEXT = 1319;
constexpr UINT kFeatureBar = 310;

// An entry whose path exists but is empty counts as having none, so the searches in OnInsert walk
// past it.
bool HasPath(const ent_tp* entry) { return entry && entry->motionPath && entry->motionPath->GetSize() > 0; }
}  // namespace

// Compares addresses only and never reads through entry, so it can be asked about a stored pointer
// whose entry may have left the list since. StitchInsertedPath relies on this and calls it before
// HasPath.
bool CProgramEdit::IsInProgram(const ent_tp* entry) const {
    const MainObject* program = m_host.Features().GetProgramObject(1);
    if (!entry || !program || !program->steps) return false;
    for (POSITION pos = program->steps->GetHeadPosition(); pos;)
        if (program->steps->GetNext(pos) == entry) return true;
    return false;
}

// Every refusal and a cancelled dialog return before insertAfter, the key table or the coordinate
// system change, so a choice that fails leaves the insert position as it was.
void CProgramEdit::OnInsert() {
    CFeatureHost& features = Features();
    const ent_tp* last = GetFeature(features, -1, true, false);
    if (!last) {
        Refuse(IDS_NO_COMPATIBLE);
        return;
    }
    StartCommand();
    int proposed = DefaultFeatureNumber();
    // Without a default the entry before the last is proposed: a last feature 12 gives 11, which
    // is also the upper limit of the range when lastFeatureNumber is 12.
    if (proposed == 0) proposed = last->featureNumber - 1;
    CDataEntry entry(m_host.Window());
    entry.SetValueAndRange(1, proposed, features.lastFeatureNumber - 1, 0, IDS_INSERT_NOTE, IDS_INSERT_LABEL);
    if (entry.DoModal() != IDOK) return;
    const int after = entry.GetIntegerResult();
    MainObject* program = features.GetProgramObject(1);
    ent_tp* target = program ? program->FindFeatureByNumber(after) : nullptr;
    if (!target) {
        Refuse(IDS_NO_COMPATIBLE);
        return;
    }
    if (target->locked == 1) {
        Refuse(IDS_NO_LIBRARY_INSERT);
        return;
    }
    features.insertAfter = after;
    m_host.LoadKeyTable(kInsertModeKeys);
    features.ReloadToolBar(kFeatureBar);
    m_insert.Deactivate();
    m_nPcsBeforeInsert = Features().pcs.current;
    Features().pcs.current = std::int16_t(target->pcsSlot);
    // Inserted features take the units and modes of the entry they follow.
    systemState.generalFlags = target->flags.GetWord();
    // The copied word brings the target's Deleted bit along; left set, it would mark features
    // inserted behind a deleted entry as deleted too.
    systemState.generalFlags.SetBits(Bitflags::Deleted, false);
    m_machine->CloseGenMsgBox();
    GenMsgBox::Open(m_host.Window(), IDS_INSERT_TITLE, IDS_INSERT_TEXT, FALSE, FALSE);
    ent_tp* next = program->FindFeatureByNumber(after + 1);
    m_insert.SetFeature(target);
    m_insert.SetNextFeature(next);
    m_insert.SetPrevMotionFeature(nullptr);
    m_insert.SetNextMotionFeature(nullptr);
    m_bStitchPending = false;
    if (m_host.IsDccMode()) {
        CObList& steps = *program->steps;
        POSITION pos = program->FindFeaturePosition(after);
        // GetPrev returns the entry at walk and then steps back, so the target itself is tried
        // first. Inserting after 5, when 5 has no path and 4 has one, gives 4.
        for (POSITION walk = pos; walk;) {
            auto* candidate = static_cast<ent_tp*>(steps.GetPrev(walk));
            if (HasPath(candidate)) {
                m_insert.SetPrevMotionFeature(candidate);
                break;
            }
        }
        if (next) {
            for (POSITION walk = program->FindFeaturePosition(after + 1); walk;) {
                auto* candidate = static_cast<ent_tp*>(steps.GetNext(walk));
                if (HasPath(candidate)) {
                    m_insert.SetNextMotionFeature(candidate);
                    break;
                }
            }
        }
        // Stays false outside DCC mode and when no later entry has a path, since there is then
        // nothing to stitch into.
        m_bStitchPending = m_insert.GetNextMotionFeature() != nullptr;
    }
    m_insert.Activate();
}

// -1 means that no coordinate system is saved. Resetting to it after the restore keeps a second
// call from bringing back an old value.
void CProgramEdit::LeaveInsertMode() {
    m_insert.Deactivate();
    if (m_nPcsBeforeInsert != -1) Features().pcs.current = m_nPcsBeforeInsert;
    m_nPcsBeforeInsert = -1;
}

// Leaves m_bStitchPending set, unlike EndInsertMode, so the path can still be stitched after the
// output has ended the mode.
bool CProgramEdit::EndInsertAtOutput() {
    if (!m_insert.IsActive()) return false;
    LeaveInsertMode();
    return true;
}

void CProgramEdit::EndInsertMode() {
    if (!m_insert.IsActive()) return;
    LeaveInsertMode();
    m_bStitchPending = false;
    Features().ReloadMenu();
    m_machine->CloseDccTarget();
    m_machine->CloseGenMsgBox();
}

// The flag is cleared before any check, so each insert gets one attempt at most. The taught moves
// go in at index 0 from last to first, which keeps their order: A, B, C end up as A, B, C ahead of
// the old path.
void CProgramEdit::StitchInsertedPath() {
    if (!m_bStitchPending) return;
    m_bStitchPending = false;
    ent_tp* next = m_insert.GetNextMotionFeature();
    if (!IsInProgram(next) || !HasPath(next)) return;
    CPmacArray& path = *next->motionPath;
    // Has to come before the taught moves go in, as they would otherwise be the leading part of
    // the path it works on.
    path.RemoveLeadingIPs();
    CFeatureHost& features = Features();
    CPmacArray* taught = features.pendingPath;
    if (!taught || taught->GetSize() == 0) return;
    // The taught moves lead from the inserted feature into the next one.
    for (int i = taught->GetSize() - 1; i >= 0; --i) path.InsertAt(0, taught->GetAt(i));
    taught->RemoveAll();
    Features().GetProgramObject(1)->dirty = 1;
}
