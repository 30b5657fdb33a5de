// The graphics window's selection: the picked steps, each as its unique id + 1000000, in picking order.
// The results list fills it from its selected rows and reads it back for its commands.
#pragma once
#include <vector>

class CGraphicSelection {
public:
    static constexpr int kIdOffset = 1000000;

    void Add(int entry) { m_entries.push_back(entry); }
    void RemoveAll() { m_entries.clear(); }
    int GetCount() const { return int(m_entries.size()); }
    // 0 for an index outside the selection.
    int GetAt(int index) const { return index >= 0 && index < GetCount() ? m_entries[size_t(index)] : 0; }

private:
    std::vector<int> m_entries;
};
