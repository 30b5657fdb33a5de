/*
 * Keeps the ordered report's sequence as packed 32-bit entries and looks up the features picked
 * for print. An edit of the list ends in RenumberSteps, so that the position stored in each entry
 * matches its place. The append at position 32000 skips that and keeps the entry's own low bits.
 */
#include "ornvik/model/reportstate.h"
#include <algorithm>
#include <utility>

namespace {
constexpr unsigned kAppendAsIs = 32000;
constexpr int kEmptyOrder = -8;
}  // namespace

int CReportOrder::InsertStep(int entry, unsigned position) {
    const auto value = std::uint32_t(entry);
    if (position == kAppendAsIs) {
        m_entries.push_back(value);
        return 1;
    }
    if (position >= m_entries.size())
        m_entries.push_back(value);
    else
        m_entries.insert(m_entries.begin() + position, value);
    RenumberSteps();
    return 1;
}

int CReportOrder::RemoveStep(int position) {
    if (position >= 0 && std::size_t(position) < m_entries.size()) {
        m_entries.erase(m_entries.begin() + position);
        RenumberSteps();
    }
    return int(m_entries.size());
}

int CReportOrder::MoveStepUp(int position) {
    if (position < 1 || std::size_t(position) >= m_entries.size()) return 0;
    std::swap(m_entries[position - 1], m_entries[position]);
    RenumberSteps();
    return 1;
}

int CReportOrder::MoveStepDown(int position) {
    // One is added to position rather than taken from the size, which is unsigned and would wrap
    // round for an empty list.
    if (position < 0 || std::size_t(position) + 1 >= m_entries.size()) return 0;
    std::swap(m_entries[position], m_entries[position + 1]);
    RenumberSteps();
    return 1;
}

int CReportOrder::RenumberSteps() {
    if (m_entries.empty()) return kEmptyOrder;
    // Only the low 16 bits are rewritten, so the id survives: 0x00070005 found at index 2 becomes
    // 0x00070002.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i] = (m_entries[i] & 0xFFFF0000u) | std::uint32_t(i & 0xFFFF);
    return 1;
}

bool CReportState::IsSelectedForPrint(int featureNumber) const {
    return std::find(selectedForPrint.begin(), selectedForPrint.end(), featureNumber) != selectedForPrint.end();
}
