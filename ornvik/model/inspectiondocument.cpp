/*
 * Owns the programs in the slots and the pending path, and passes changes on to the listeners,
 * which it does not own. Slot numbers are checked before use, so one outside 1 to 3 yields null or
 * does nothing. The short Announce and AnnounceCompleted only build an event; delivery happens in
 * the Announce that takes a CDocumentEvent.
 */
#include "ornvik/model/inspectiondocument.h"
#include <algorithm>
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"

namespace {
bool IsSlot(int slot) { return slot >= 1 && slot <= 3; }
}  // namespace

CInspectionDocument::~CInspectionDocument() {
    for (int slot = 1; slot <= 3; ++slot) DeleteProgramObject(slot);
    if (pendingPath) {
        pendingPath->DeleteAll();
        delete pendingPath;
    }
}

MainObject* CInspectionDocument::GetProgramObject(int slot) const {
    return IsSlot(slot) ? m_programs[slot - 1] : nullptr;
}

MainObject* CInspectionDocument::EnsureProgramObject(int slot) {
    if (!IsSlot(slot)) return nullptr;
    if (!m_programs[slot - 1]) m_programs[slot - 1] = new MainObject;
    return m_programs[slot - 1];
}

void CInspectionDocument::DeleteProgramObject(int slot) {
    if (!IsSlot(slot)) return;
    delete m_programs[slot - 1];
    m_programs[slot - 1] = nullptr;
}

void CInspectionDocument::CountCharacteristics(const ent_tp& step) {
    if (m_counter) m_counter->CountCharacteristics(step, characteristicCounts);
}

void CInspectionDocument::RecountCharacteristics() {
    characteristicCounts = {};
    const MainObject* program = GetProgramObject(1);
    if (!program || !program->steps || IsProgramEmpty(0)) return;
    const POSITION first = program->steps->GetHeadPosition();
    for (POSITION pos = first; pos;) {
        const POSITION at = pos;
        const auto* step = static_cast<const ent_tp*>(program->steps->GetNext(pos));
        if (step && at != first) CountCharacteristics(*step);
    }
}

void CInspectionDocument::MoveProgramObject(int from, int to) {
    // Moving a slot onto itself has to be refused: the delete below would destroy the very program
    // that is to be kept.
    if (!IsSlot(from) || !IsSlot(to) || from == to) return;
    delete m_programs[to - 1];
    m_programs[to - 1] = m_programs[from - 1];
    // Clearing the source leaves one slot owning the program, so the destructor deletes it once.
    m_programs[from - 1] = nullptr;
}

bool CInspectionDocument::IsProgramEmpty(int which) const {
    const MainObject* program = GetProgramObject(which == 1 ? 2 : 1);
    // A program whose step list exists but holds nothing does not count as empty here.
    return !program || !program->steps;
}

void CInspectionDocument::Subscribe(CDocumentListener* listener) {
    // A second subscription of the same listener is ignored, so one change reaches it once.
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CInspectionDocument::Unsubscribe(CDocumentListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void CInspectionDocument::Announce(DocumentChange change, const ent_tp* feature) {
    Announce({change, feature, feature ? int(feature->GetUniqueId()) : 0, 0});
}

void CInspectionDocument::AnnounceCompleted(ent_tp* record, unsigned stages) {
    Announce({DocumentChange::FeatureCompleted, record, record ? int(record->GetUniqueId()) : 0, 0, stages});
}

// Walks a copy because a listener may change m_listeners while it is being called. One that
// subscribes meanwhile is not in the copy and first hears a later event.
void CInspectionDocument::Announce(const CDocumentEvent& event) {
    // A listener that leaves while it hears the change, or takes another with it, hears no more of it.
    const std::vector<CDocumentListener*> listeners = m_listeners;
    for (CDocumentListener* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->OnDocumentChange(event);
}

void CInspectionDocument::MakePcsSlotCurrent(std::int16_t slot, bool finished) {
    // When the table returns false, no event goes out.
    if (!pcs.MakeCurrent(slot, finished)) return;
    CDocumentEvent event{DocumentChange::CoordinateSystemChanged};
    event.pcsSlot = slot;
    Announce(event);
}
