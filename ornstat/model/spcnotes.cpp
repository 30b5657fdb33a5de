/*
 * Keeps the codes in a list that is created on first need, and moves that list to and from its
 * file. Changes go through DeleteCode and AddOrReplace, which look codes up with Find and set
 * modified; SerializeCodes leaves that flag as it is, so the caller has to reset it.
 */
#include "ornstat/model/spcnotes.h"
#include "ornstat/model/listfile.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"

IMPLEMENT_SERIAL(CSPCNotes, CObject, VERSIONABLE_SCHEMA | 0)

void CSPCNotes::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    // Both branches must keep the same field order, or stored files read back with code and
    // description swapped.
    if (ar.IsStoring())
        ar << code << description;
    else
        ar >> code >> description;
}

CString SPCNotesPath(const CProfile& profile) {
    CString folder = profile.GetProfileString("File Locations", "Default System Dir",
                                              PathJoin(AfxGetDataRoot(), "OrnStat").c_str());
    return PathJoin(folder, "SPCnote.SPN");
}

CSPCNoteTable::~CSPCNoteTable() { delete m_notes; }

CObList& CSPCNoteTable::Notes() {
    if (!m_notes) m_notes = new CObList;
    return *m_notes;
}

CSPCNotes* CSPCNoteTable::Find(const CString& code) const {
    if (!m_notes) return nullptr;
    for (POSITION pos = m_notes->GetHeadPosition(); pos;) {
        auto* note = static_cast<CSPCNotes*>(m_notes->GetNext(pos));
        if (note->code == code) return note;
    }
    return nullptr;
}

// The note must not be in the table already: DeleteCode would delete it before it is added.
void CSPCNoteTable::AddOrReplace(CSPCNotes* note) {
    DeleteCode(note->code);
    Notes().AddTail(note);
    modified = true;
}

bool CSPCNoteTable::DeleteCode(const CString& code) {
    CSPCNotes* old = Find(code);
    if (!old) return false;
    m_notes->RemoveAt(m_notes->Find(old));
    delete old;
    modified = true;
    return true;
}

CString CSPCNoteTable::FindDescription(const CString& code, bool* found) const {
    CSPCNotes* note = Find(code);
    if (found) *found = note != nullptr;
    return note ? note->description : CString();
}

bool CSPCNoteTable::SerializeCodes(bool store) {
    auto tell = [this](const CString& text) {
        if (report) report(text);
    };
    try {
        if (store) {
            StoreListFile(Notes(), m_path);
            return true;
        }
        CObList loaded;
        try {
            LoadListFile(m_path, RUNTIME_CLASS(CSPCNotes), loaded);
        } catch (const CFileException& e) {
            // Creates the list even when the file can't be opened. Causes other than a missing
            // file go on to the outer handler, which reports them.
            Notes();
            if (e.m_cause != CFileException::fileNotFound) throw;
            return false;
        }
        Notes().AddTail(&loaded);
        return true;
    } catch (CArchiveException& e) {
        e.m_strFileName = m_path;
        tell(e.GetErrorMessage());
        // Clears codes held before the load too; a file that fails to open leaves them.
        if (!store) Notes().DeleteAll();
    } catch (CFileException& e) {
        if (e.m_strFileName.empty()) e.m_strFileName = m_path;
        tell(e.GetErrorMessage());
    }
    return false;
}
