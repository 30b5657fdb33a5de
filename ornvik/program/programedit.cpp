/*
 * Edits the list of program entries: marking them deleted, moving them, removing them for good,
 * and running the edit-history window. Menu commands arrive through the message map, ask for
 * feature numbers in a dialog and pass them to methods that look up the entry, refuse locked or
 * unsuitable ones with a message box, and change the list held by program object 1. Moving and
 * removing also respect the links between entries, which are kept as unique ids and not as feature
 * numbers. Both end in one shared step that renumbers, refills the results and saves the recovery
 * file. The host supplies the window, the picks and the drawing, and must outlive this object.
 */
#include "ornvik/program/programedit.h"
#include <algorithm>
#include <unordered_set>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/probeforprogram.h"
#include "ornvik/program/programhost.h"
#include "ornvik/ui/dataentry.h"

namespace {
// IDS_DELETE_LABEL does double duty: it labels the number dialog and is also the history line
// written when an entry gets marked.
constexpr UINT IDS_DELETE_LABEL = 1158, IDS_DELETE_NOTE = 2002, IDS_DELETING = 815, IDS_MOVE_LABEL = 624,
               IDS_MOVE_NOTE = 1155, IDS_MOVE_TARGET_NOTE = 2695;
constexpr int kFeatureLists = 1049;

// Decides whether the deleted mark may be changed at all. Measured kinds are left to
// ent_tp::IsDeletable, program steps go by their step code, and a kind not listed here is refused,
// so a new kind has to be added before it can be marked.
bool MayBeMarked(const ent_tp& entry) {
    switch (entry.kind) {
    case kKindPoint: case kKindLine: case kKindCircle: case kKindPlane: case kKindCylinder: case kKindCone:
    case kKindSphere: case kKindAngle: case kKindDistance: case kKindThread: case kKindSlot:
        return ent_tp::IsDeletable(&entry);
    case kKindStep:
        return StepHas(entry.GetStepCode(), kStepMayBeDeleted);
    default:
        return false;
    }
}

bool NamesSource(const ent_tp& entry, int id) {
    for (int source : CProgramEdit::SourceIds(entry))
        if (source == id) return true;
    return false;
}

// Whether the moved entry would still follow its sources and precede its users at its new place.
bool KeepsSourcesBeforeUsers(const CObList& steps, const ent_tp& moved, POSITION target) {
    // Compares unique ids, since feature numbers change with every reorder. Example: with ids 7,
    // 8, 9 in the list and 9 built from 8, moving 9 after 7 fails, because 8 turns up once the
    // target has been passed.
    const std::vector<int> sources = CProgramEdit::SourceIds(moved);
    // An entry with no sources and no users can go anywhere, so the walk is skipped.
    if (sources.empty() && moved.useCount <= 0) return true;
    std::unordered_set<int> before;
    bool after = false;
    for (POSITION pos = steps.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        const auto* entry = static_cast<const ent_tp*>(steps.GetNext(pos));
        // The moved entry still sits at its old place in the list and must not count as its own
        // neighbour.
        if (entry == &moved) continue;
        if (after) {
            for (int source : sources)
                if (entry->GetUniqueId() == source) return false;
        } else {
            before.insert(entry->GetUniqueId());
            // An entry that stays ahead of the new place may not use the moved one. The test is
            // skipped when useCount says there are no users.
            if (moved.useCount > 0 && NamesSource(*entry, moved.GetUniqueId())) return false;
        }
        if (at == target) after = true;
    }
    // Sources behind the target have already ended the loop, so this catches a source id that no
    // other entry in the list carries.
    for (int source : sources)
        if (!before.count(source)) return false;
    return true;
}

// Returns false when the dialog is cancelled and leaves answer untouched, so callers must test the
// result before using the number.
bool AskNumber(CWnd* parent, int minimum, int value, int maximum, UINT labelId, UINT noteId, int& answer) {
    CDataEntry entry(parent);
    entry.SetValueAndRange(minimum, value, maximum, 0, noteId, labelId);
    if (entry.DoModal() != IDOK) return false;
    answer = entry.GetIntegerResult();
    return true;
}
}  // namespace

// Constructions keep theirs under the source attribute, recalls and measured features under the
// referenced id.
std::vector<int> CProgramEdit::SourceIds(const ent_tp& entry) {
    std::vector<int> ids;
    const CDataArray& attributes = CDataArray::OrEmpty(entry.attributes);
    // Attributes are counted from 1. The reference is appended only if it isn't listed yet:
    // attributes 12 and 15 with reference 15 give 12, 15, so DeleteAndRenumber doesn't release 15
    // a second time on its account.
    for (int n = 1; n <= attributes.CountAttribs(kKeySourceFeature); ++n)
        ids.push_back(int(attributes.GetNthAttribValue(kKeySourceFeature, n, 0.0)));
    if (entry.reference > 0 && std::find(ids.begin(), ids.end(), entry.reference) == ids.end())
        ids.push_back(entry.reference);
    return ids;
}

// A range with the same id at both ends is used because range handlers receive the command id,
// which lets two undo commands share one handler. The last range leaves out the toggle, so the
// history window can still be opened while the other history commands are disabled.
BEGIN_MESSAGE_MAP(CProgramEdit, CCmdTarget)
    ON_COMMAND_RANGE(ID_UNDELETE_BUTTON, ID_UNDELETE, OnUnDeleteCommand)
    ON_COMMAND(ID_MOVE, P_Move)
    ON_COMMAND(ID_INSERT, OnInsert)
    ON_COMMAND_RANGE(ID_UNDO, ID_UNDO, OnUndoCommand)
    ON_COMMAND_RANGE(ID_UNDO_SECOND, ID_UNDO_SECOND, OnUndoCommand)
    ON_UPDATE_COMMAND_UI(ID_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_UNDO_SECOND, OnUpdateUndo)
    ON_COMMAND_RANGE(ID_TOGGLE_EDIT_HISTORY, ID_HISTORY_CLEAR, OnHistoryCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_HISTORY_RESTORE, ID_HISTORY_CLEAR, OnUpdateHistoryCommand)
END_MESSAGE_MAP()

CProgramEdit::CProgramEdit(CProgramHost& host) : m_host(host) {}

CProgramEdit::~CProgramEdit() { CloseEditHistory(); }

CFeatureHost& CProgramEdit::Features() { return m_host.Features(); }

void CProgramEdit::OnDocumentChange(const CDocumentEvent& event) {
    if (event.change != DocumentChange::ProgramReset) return;
    if (CEditHistory* history = GetEditHistory()) history->Refresh();
}

void CProgramEdit::StartCommand() {
    CFeatureHost& features = Features();
    ClearHits(features);
    features.session.requiredHits = 1;
}

void CProgramEdit::AddHistory(const CString& text) {
    if (m_pHistory) m_pHistory->AddEntry(text);
}

void CProgramEdit::Refuse(UINT message) { AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION); }

// A single pick wins over the last feature number. Picks hold the unique id plus kIdOffset, so the
// offset is taken off before the lookup.
int CProgramEdit::DefaultFeatureNumber() const {
    CFeatureHost& features = m_host.Features();
    const CGraphicSelection& picks = m_host.GetPicks();
    const MainObject* program = features.GetProgramObject(1);
    if (picks.GetCount() == 1 && program)
        return program->GetFeatureNumberById(int(picks.GetAt(0)) - int(CGraphicSelection::kIdOffset));
    return features.lastFeatureNumber;
}

int CProgramEdit::OnUnDelete(UINT) {
    StartCommand();
    CFeatureHost& features = Features();
    const ent_tp* last = GetFeature(features, -1, false, false);
    if (!last) {
        Refuse(IDS_NOTHING_TO_DELETE);
        features.ShowPrompt(CString());
        return 0;
    }
    int number = 0;
    if (!AskNumber(m_host.Window(), 1, last->featureNumber, features.lastFeatureNumber, IDS_DELETE_LABEL,
                   IDS_DELETE_NOTE, number))
        return 0;
    // Mode 0 toggles the mark, so entering the same number twice marks the feature and then
    // restores it.
    Delete(number, 0, 0);
    features.RedrawResults();
    AddHistory(AfxLoadString(IDS_DELETING));
    return 1;
}

// Only sets or clears a flag; the entry keeps its place and number, which is what makes the mark
// reversible. DeleteAndRenumber is the permanent counterpart.
void CProgramEdit::Delete(int featureNumber, int mode, int value) {
    CFeatureHost& features = Features();
    MainObject* program = features.GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return;
    ent_tp* entry = program->FindFeatureByNumber(featureNumber);
    if (!entry || entry->locked == 1 || !MayBeMarked(*entry)) {
        Refuse(IDS_NOT_DELETABLE);
        return;
    }
    // With a mode other than 0 the lowest bit of value decides: 1 or 3 marks the entry, 0 or 2
    // restores it.
    const bool deleted = mode == 0 ? !entry->flags.TestBits(Bitflags::Deleted) : (value & 1) != 0;
    entry->flags.SetBits(Bitflags::Deleted, deleted);
    program->dirty = 1;
    const int number = int(std::int16_t(entry->featureNumber));
    if (deleted) {
        m_host.DeleteDisplayList(entry->GetUniqueId());
        m_host.RedrawGraphics();
        AddHistory(AfxLoadString(IDS_DELETE_LABEL));
    } else {
        AddHistory(FormatString("UnDelete Feature %d", number));
        m_host.DrawFeature(entry->GetUniqueId());
    }
    features.WriteTraceLog(LOG_GENERAL,
                           FormatString("Delete flag set %s on feature %d", deleted ? "TRUE" : "FALSE", number),
                           "MainWnd::Delete", features.session.command, 0);
}

void CProgramEdit::P_Move() {
    StartCommand();
    CFeatureHost& features = Features();
    const ent_tp* last = GetFeature(features, -1, true, false);
    if (!last) {
        Refuse(IDS_NO_COMPATIBLE);
        return;
    }
    int proposed = DefaultFeatureNumber();
    // Zero counts as no proposal.
    if (proposed == 0) proposed = last->featureNumber;
    int from = 0, after = 0;
    if (!AskNumber(m_host.Window(), 1, proposed, features.lastFeatureNumber, IDS_MOVE_LABEL, IDS_MOVE_NOTE, from))
        return;
    const ent_tp* moved = features.GetProgramObject(1)->FindFeatureByNumber(from);
    if (!moved || moved->locked == 1) {
        Refuse(IDS_NO_COMPATIBLE);
        return;
    }
    if (!AskNumber(m_host.Window(), 1, last->featureNumber, features.lastFeatureNumber, IDS_MOVE_LABEL,
                   IDS_MOVE_TARGET_NOTE, after))
        return;
    MoveFeature(from, after);
}

// Repeats the lock checks made by P_Move, so it can be called without the dialogs. A locked target
// is refused unless it is a library end step, which lets an entry be placed directly behind a
// library block.
bool CProgramEdit::MoveFeature(int from, int after) {
    CFeatureHost& features = Features();
    MainObject* program = features.GetProgramObject(1);
    if (!program || !program->steps) return false;
    CObList& steps = *program->steps;
    const POSITION fromPos = program->FindFeaturePosition(from);
    const POSITION targetPos = program->FindFeaturePosition(after);
    auto* moved = fromPos ? static_cast<ent_tp*>(steps.GetAt(fromPos)) : nullptr;
    const auto* target = targetPos ? static_cast<const ent_tp*>(steps.GetAt(targetPos)) : nullptr;
    if (!moved || moved->locked == 1 || !target || (target->locked == 1 && target->GetStepCode() != kStepLibraryEnd)) {
        Refuse(IDS_NO_COMPATIBLE);
        return false;
    }
    // A construction measured before its sources would be computed from features not yet run.
    if (!KeepsSourcesBeforeUsers(steps, *moved, targetPos)) {
        Refuse(IDS_NOT_DELETABLE);
        return false;
    }
    if (fromPos != targetPos) {
        // The list holds pointers, so the entry is briefly listed twice and is neither copied nor
        // freed. Moving the first of A, B, C, D after C gives A, B, C, A, D and then B, C, A, D.
        steps.InsertAfter(targetPos, moved);
        steps.RemoveAt(fromPos);
    }
    program->dirty = 1;
    AfterReorder("Move Feature");
    features.WriteTraceLog(LOG_GENERAL, FormatString("Move feature %d, insert after %d", from, after),
                           "MainWnd::P_Move", features.session.command, 0);
    return true;
}

int CProgramEdit::DeleteAndRenumber(int featureNumber) {
    CFeatureHost& features = Features();
    MainObject* program = features.GetProgramObject(1);
    const POSITION pos = program ? program->FindFeaturePosition(featureNumber) : nullptr;
    auto* entry = pos ? static_cast<ent_tp*>(program->steps->GetAt(pos)) : nullptr;
    if (!entry || entry->locked == 1) {
        Refuse(IDS_NO_COMPATIBLE);
        return 0;
    }
    // Its users would keep the unique id of an entry that is gone.
    if (entry->useCount > 0) {
        Refuse(IDS_NOT_DELETABLE);
        return 0;
    }
    // Must run while the entry still exists, because the source ids are read from it.
    for (int source : SourceIds(*entry)) ent_tp::ReleaseReference(program->FindFeatureById(source));
    // Announced before the record is deleted, so listeners receive a pointer to an entry that is
    // still in the list.
    features.Announce(DocumentChange::FeatureRemoved, entry);
    ent_tp* removed = entry;
    DeleteFeatureRecord(program->steps, &removed, pos);
    program->dirty = 1;
    AfterReorder("Delete and Renumber");
    return 1;
}

void CProgramEdit::AfterReorder(const CString& historyText) {
    CFeatureHost& features = Features();
    // Renumbering comes first so that the results and the recovery file are produced from the new
    // numbers.
    RenumberFeatures(features);
    features.FillResults(0, 1, 0);
    m_host.SaveRecoveryFile();
    AddHistory(historyText);
}

// ---- The edit-history window ----------------------------------------------------------------------------

void CProgramEdit::OnToggleEditHistory() {
    if (m_pHistory) {
        CloseEditHistory();
        return;
    }
    auto history = std::make_unique<CEditHistory>(*this);
    // If the window can't be created, the local pointer destroys the object and m_pHistory stays
    // null, which the other methods read as closed.
    if (!history->Create(CEditHistory::IDD, m_host.Window())) return;
    m_pHistory = std::move(history);
    // The host gets a plain pointer; ownership stays here.
    m_host.SetEditHistory(m_pHistory.get());
    m_pHistory->ShowWindow(SW_SHOWNOACTIVATE);
    m_pHistory->Reset();
    RedrawMainWindow();
    // Hands the keyboard focus back to the main window, so opening the history doesn't interrupt
    // work there.
    if (CWnd* window = m_host.Window()) window->SetFocus();
}

void CProgramEdit::CloseEditHistory() {
    if (!m_pHistory) return;
    // The host's pointer is cleared before the window is destroyed, so it never refers to a
    // deleted object. Calling this with no window open does nothing, which the destructor relies
    // on.
    m_host.SetEditHistory(nullptr);
    if (m_pHistory->GetSafeHwnd()) m_pHistory->DestroyWindow();
    m_pHistory.reset();
}

// Restore and clear are ignored while the window is closed; the toggle works in both states.
void CProgramEdit::OnHistoryCommand(UINT command) {
    if (command == ID_TOGGLE_EDIT_HISTORY)
        OnToggleEditHistory();
    else if (m_pHistory && command == ID_HISTORY_RESTORE)
        m_pHistory->RestoreSnapshot();
    else if (m_pHistory && command == ID_HISTORY_CLEAR)
        m_pHistory->Refresh();
}

void CProgramEdit::OnUpdateHistoryCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pHistory != nullptr); }

// Leaves the session with no pending path, no running command and no hits, so nothing half
// finished refers to the program being replaced.
void CProgramEdit::ClearForRestore() {
    CFeatureHost& features = Features();
    DiscardPendingPath(features);
    m_host.CloseProfiler();
    features.session.command = 0;
    ClearHits(features);
}

void CProgramEdit::ShowRestoredProgram() {
    CFeatureHost& features = Features();
    SaveHeaderFields(features);
    features.FillResults(0, 1, 0);
    features.BuildFeatureLists(kFeatureLists);
    features.ZoomFit();
    UpdateCaption(features);
}

int CProgramEdit::CurrentStylusId() { return GetCurrentStylusId(Features()); }

void CProgramEdit::ChangeStylus(int id) { m_probe->ChangeStylus(id); }

void CProgramEdit::RedrawMainWindow() {
    if (CWnd* window = m_host.Window()) window->Invalidate();
}
