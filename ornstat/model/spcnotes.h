// The cause-and-effect codes: one table of codes with descriptions, kept in "SPCnote.SPN".
#pragma once
#include <functional>
#include "framework/core/archive.h"
#include "framework/core/coll.h"

class CProfile;

class CSPCNotes : public CObject {
    DECLARE_SERIAL(CSPCNotes)
public:
    CSPCNotes() = default;
    CSPCNotes(const CString& code, const CString& description) : code(code), description(description) {}
    void Serialize(CArchive& ar) override;

    CString code;
    CString description;
};

// The file in OrnStat's "File Locations"/"Default System Dir" (default: OrnStat's folder in the data root).
CString SPCNotesPath(const CProfile& profile);

// The table the codes dialog holds: codes are unique and compared exactly.
class CSPCNoteTable {
public:
    explicit CSPCNoteTable(CString path) : m_path(std::move(path)) {}
    ~CSPCNoteTable();
    CSPCNoteTable(const CSPCNoteTable&) = delete;
    CSPCNoteTable& operator=(const CSPCNoteTable&) = delete;

    // A missing file loads as an empty table without a message. A damaged file is reported and leaves
    // the table empty; a store never leaves a half-written file. False after any failure.
    bool SerializeCodes(bool store);
    // Takes the note; one with the same code is deleted, and the new one goes to the end.
    void AddOrReplace(CSPCNotes* note);
    // The description, and whether the code is in the table (the dialog's Delete button).
    CString FindDescription(const CString& code, bool* found = nullptr) const;
    bool DeleteCode(const CString& code);

    CObList& Notes();
    const CString& Path() const { return m_path; }
    bool modified = false;
    std::function<void(const CString&)> report;

private:
    CSPCNotes* Find(const CString& code) const;

    CString m_path;
    CObList* m_notes = nullptr;
};
