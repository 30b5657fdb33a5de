// The report order that the ordered report prints from, as the report-order dialog builds it.
#include <utility>
#include "resultwin.h"

namespace {
// Edits the list of report entries, each a 32-bit value whose low 16 bits hold its own position
// while the high 16 bits travel with it. Inserting, removing and moving entries therefore end in
// RenumberSteps, except for the append-as-is insert.
constexpr unsigned kAppendAsIs = 32000;
constexpr int kEmptyOrder = -8;
}  // namespace

int ResultWin::InsertStep(int entry, unsigned position) {
    const auto value = std::uint32_t(entry);
    // This sentinel position stores the entry with its low word as passed in; the other inserts
    // overwrite it.
    if (position == kAppendAsIs) {
        m_reportOrder.push_back(value);
        return 1;
    }
    if (position >= m_reportOrder.size())
        m_reportOrder.push_back(value);
    else
        m_reportOrder.insert(m_reportOrder.begin() + position, value);
    RenumberSteps();
    return 1;
}

int ResultWin::RemoveStep(int position) {
    if (position >= 0 && std::size_t(position) < m_reportOrder.size()) {
        m_reportOrder.erase(m_reportOrder.begin() + position);
        RenumberSteps();
    }
    return int(m_reportOrder.size());
}

int ResultWin::MoveStepUp(int position) {
    if (position < 1 || std::size_t(position) >= m_reportOrder.size()) return 0;
    std::swap(m_reportOrder[position - 1], m_reportOrder[position]);
    RenumberSteps();
    return 1;
}

int ResultWin::MoveStepDown(int position) {
    if (position < 0 || std::size_t(position) + 1 >= m_reportOrder.size()) return 0;
    std::swap(m_reportOrder[position], m_reportOrder[position + 1]);
    RenumberSteps();
    return 1;
}

int ResultWin::RenumberSteps() {
    if (m_reportOrder.empty()) return kEmptyOrder;
    // At index 2, 0x00050007 becomes 0x00050002.
    for (std::size_t i = 0; i < m_reportOrder.size(); ++i)
        m_reportOrder[i] = (m_reportOrder[i] & 0xFFFF0000u) | std::uint32_t(i & 0xFFFF);
    return 1;
}
