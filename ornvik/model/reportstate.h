// What the program keeps for its printed report besides the steps: the order of the ordered report, the
// features picked for print, and the report settings the listing shows as the print does.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"
#include "ornvik/model/tagsymbols.h"

// Each entry a feature's unique id in its high 16 bits and its own position in its low 16 bits.
class CReportOrder {
public:
    // Position 32000 appends the entry as it is; 1 in every case.
    int InsertStep(int entry, unsigned position);
    // The new count; a position outside the list changes nothing.
    int RemoveStep(int position);
    // 1, or 0 when there is no entry to swap with.
    int MoveStepUp(int position);
    int MoveStepDown(int position);
    // 1, or -8 for an empty order.
    int RenumberSteps();
    void Clear() { m_entries.clear(); }
    const std::vector<std::uint32_t>& Entries() const { return m_entries; }

private:
    std::vector<std::uint32_t> m_entries;
};

struct CReportState {
    CReportOrder order;
    // While on, only the features picked for print are listed and printed.
    bool printSelectedOnly = false;
    std::vector<int> selectedForPrint;
    bool IsSelectedForPrint(int featureNumber) const;
    // The tolerance summary below the last page ("SYSTEM SETTINGS" / "RprtSummary").
    bool summary = true;
    CString peSymbol = tagsymbols::kPeDefault;
    CString spcSymbol = tagsymbols::kSpcDefault;
    // The printed report's out-of-tolerance watermark ("SYSTEM SETTINGS" / "OOT Msg Flag").
    int ootMessageFlag = 0;
    // Left, top, right and bottom, thousandths of an inch, as the page set-up left them.
    RECT pageMargins{500, 500, 500, 500};
};
