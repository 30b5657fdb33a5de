#include "inposlist.h"

void CInPosList::Append(CInPosTag* record) { m_records.InsertBefore(m_insertMode ? m_insertBefore : nullptr, record); }

void CInPosList::InsertModeOn() {
    m_insertMode = true;
    m_insertBefore = nullptr;
    if (m_records.IsEmpty()) return;
    if (!Head()->fired) m_insertBefore = Head();
    else if (m_records.GetSize() > 1) m_insertBefore = m_records.GetAt(1);
}

void CInPosList::InsertModeOff() {
    m_insertMode = false;
    m_insertBefore = nullptr;
}

void CInPosList::DeleteHead() {
    if (m_records.IsEmpty()) return;
    // A record that leaves the list is no insert position any more: later records append.
    if (m_records.GetAt(0) == m_insertBefore) m_insertBefore = nullptr;
    m_records.DeleteAt(0);
}

void CInPosList::Empty() {
    m_records.DeleteAll();
    InsertModeOff();
}
