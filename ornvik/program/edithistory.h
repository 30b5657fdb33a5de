// The edit-history window's listing: one line per change of the program while the window is open. The
// main window holds it by pointer, null while the window is closed.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

class CEditHistory {
public:
    void AddEntry(const CString& line) { m_entries.push_back(line); }
    const std::vector<CString>& GetEntries() const { return m_entries; }

private:
    std::vector<CString> m_entries;
};
