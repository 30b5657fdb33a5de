/*
 * Brackets one session with a marker file: Begin writes it and remembers its path, and End removes
 * it.
 */
#include "sessionnote.h"
#include <unistd.h>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/datetime.h"
#include "framework/core/trace.h"

bool CSessionNote::Begin(const CString& folder) {
    m_path = PathJoin(folder, kFileName);
    // Checked before the write, which would otherwise make the answer true at each start.
    const bool found = FileExists(m_path);
    const CString text = FormatString("process %d, started %s\n", int(::getpid()),
                                      CTime::GetCurrentTime().Format("%Y-%m-%d %H:%M:%S").c_str());
    try {
        WriteFileAtomically(m_path.c_str(), text.data(), text.size());
    } catch (const CFileException& e) {
        // Without the note the next start cannot tell a crash; the session itself goes on.
        TRACE("session note %s not written (cause %d)\n", m_path.c_str(), e.m_cause);
    }
    return found;
}

void CSessionNote::End() {
    // An empty path means Begin has not run or End already has, so a second End does nothing.
    if (m_path.IsEmpty()) return;
    try {
        CFile::Remove(m_path.c_str());
    } catch (const CFileException& e) {
        TRACE("session note %s not removed (cause %d)\n", m_path.c_str(), e.m_cause);
    }
    // Cleared even after a failed removal, so End does not try again.
    m_path.Empty();
}
