/*
 * Keeps the command records in sending order under one recursive use of m_lock per call; GetAt
 * alone leaves the locking to its caller. The insert position is a record pointer, not an index,
 * so it stays with its record when others are added in front.
 */
#include "commandqueue.h"

void CCommandQueue::Append(CDataCommand* record) {
    CSingleLock lock(&m_lock, true);
    // With A, B queued when insert mode began, appending C and then D gives C, D, A, B.
    m_records.InsertBefore(m_insertMode ? m_insertBefore : nullptr, record);
}

void CCommandQueue::AddHead(CDataCommand* record) {
    CSingleLock lock(&m_lock, true);
    m_records.InsertAt(0, record);
}

void CCommandQueue::AddTail(CDataCommand* record) {
    CSingleLock lock(&m_lock, true);
    m_records.Add(record);
}

void CCommandQueue::Empty() {
    CSingleLock lock(&m_lock, true);
    m_records.DeleteAll();
    m_insertMode = false;
    m_insertBefore = nullptr;
}

void CCommandQueue::InsertModeOn() {
    CSingleLock lock(&m_lock, true);
    m_insertMode = true;
    m_insertBefore = m_records.IsEmpty() ? nullptr : m_records.GetAt(0);
}

void CCommandQueue::InsertModeOff() {
    CSingleLock lock(&m_lock, true);
    m_insertMode = false;
    m_insertBefore = nullptr;
}

bool CCommandQueue::IsInsertMode() const {
    CSingleLock lock(&m_lock, true);
    return m_insertMode;
}

bool CCommandQueue::IsEmpty() const {
    CSingleLock lock(&m_lock, true);
    return m_records.IsEmpty();
}

int CCommandQueue::GetCount() const {
    CSingleLock lock(&m_lock, true);
    return m_records.GetSize();
}

CDataCommand* CCommandQueue::GetAt(int i) const { return m_records.RecordAt<CDataCommand>(i); }

void CCommandQueue::DeleteAt(int i) {
    CSingleLock lock(&m_lock, true);
    // Compared before the record is deleted, since the pointer would otherwise outlive it.
    if (m_records.GetAt(i) == m_insertBefore) m_insertBefore = nullptr;
    m_records.DeleteAt(i);
}

std::vector<CString> CCommandQueue::Texts() const {
    CSingleLock lock(&m_lock, true);
    std::vector<CString> texts;
    // The lock spans the whole walk, so no record can be deleted between the count and the read.
    for (int i = 0; i < m_records.GetSize(); ++i) texts.push_back(GetAt(i)->m_text);
    return texts;
}
