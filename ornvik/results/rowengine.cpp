// The row engine: the 13 cells of the row being built, their column arithmetic, the title line, and the
// commit of a row through the report filters to the end of the list.
#include <algorithm>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "filters.h"
#include "resultwin.h"
#include "textcells.h"

namespace {
constexpr UINT IDS_REFERRED = 517;
constexpr UINT IDS_MMC = 1393, IDS_LMC = 1394, IDS_RFS = 1395;
constexpr UINT IDS_MMC_DBT = 1398, IDS_LMC_DBT = 1399, IDS_RFS_DBT = 1400;
// The step number and its brackets fill the first six characters of a cell, and titles begin at
// column 6. AddTextLine pads a fresh cell to the same column, so its text lines up under the
// title.
constexpr short kTitleColumn = 6;
}  // namespace

bool IsHeaderItemCode(int code) { return StepHas(code, kStepHeaderField); }

// This leaves m_rowItemValue alone; CommitRow is what sets it back to 0 between rows.
void ResultWin::ResetRowCells() {
    for (int i = 0; i < kCellCount; ++i) {
        m_cells[i].Empty();
        m_show[i] = m_tagged[i] = m_spcTagged[i] = false;
    }
    m_currentCell = 0;
}

// The index stops at the last cell. Once cell 12 is current, a further call empties and reuses it:
// its earlier text is lost, but no write leaves the arrays. Under the out-of-tolerance filter a
// new cell starts hidden, and the row writer has to set m_show itself.
void ResultWin::NextCell() {
    m_currentCell = std::min(m_currentCell + 1, kCellCount - 1);
    m_cells[m_currentCell].Empty();
    m_tagged[m_currentCell] = m_spcTagged[m_currentCell] = false;
    m_show[m_currentCell] = !OotFilter();
}

// This sets the exact length of the current cell, so it cuts as well as pads. With column 6, " 12"
// gains three blanks, while a text of eight characters loses its last two. A negative column
// counts as 0 and empties the cell.
void ResultWin::PadCell(short column) {
    const int target = std::max<int>(column, 0);
    CString& cell = m_cells[m_currentCell];
    const int length = CharCount(cell);
    if (length < target)
        cell.append(size_t(target - length), ' ');
    else
        cell = CharLeft(cell, target);
}

// The blanks put the decimal points of stacked values in one column. With width 4, "12.5" has its
// point at index 2 and gets two blanks. A text whose point lies at or past the width gets none and
// runs further to the right.
void ResultWin::AppendAligned(const CString& text, short width) {
    const int blanks = width - DecimalPointIndex(text, width);
    if (blanks > 0) Append(CString(' ', blanks));
    Append(text);
}

// A locked step 12 reads " [12]" and an unlocked one " 12". LeadingNumber in the step rows parses
// this layout back, so the two must change together.
void ResultWin::AddStepRowHeader(const ent_tp& feature) {
    if (IsHeaderItemCode(feature.GetStepCode())) return;
    PadCell(1);
    m_cells[0] += FormatString(feature.locked == 1 ? "[%d]" : "%d", int(feature.featureNumber));
    if (feature.useCount != 0 && feature.locked == 0) m_cells[0] += AfxLoadString(IDS_REFERRED);
}

// StartShapeBlock calls this straight after ResetRowCells. Cell 0 is then current, so number,
// padding, title and material condition all land in the same cell.
void ResultWin::AddFeatureHeader(const ent_tp& feature, BYTE mode) {
    if (m_currentCell == 0) {
        AddStepRowHeader(feature);
        m_rowItemValue = feature.featureNumber;
    }
    PadCell(kTitleColumn);
    m_cells[0] += feature.GetDescription(true, true, true, 0, mode != 0, false);
    AppendMaterialCondition(feature, short(m_currentCell));
    m_show[0] = !OotFilter();
}

// The three kinds get the trailing blank even when tolerance row 10 is inactive and no marker
// follows.
void ResultWin::AppendMaterialCondition(const ent_tp& feature, short cell) {
    if (feature.kind != kKindCircle && feature.kind != kKindCylinder && feature.kind != kKindCone) return;
    if (cell < 0 || cell >= kCellCount) return;
    m_cells[cell] += " ";
    if (!feature.IsTolActive(10)) return;
    const Bitflags& f = feature.flags;
    UINT marker = 0;
    // Only the low byte of tolFormat chooses the string set, and the order of the tests differs
    // between the sets. With both RFS and MMC set, format 0 yields IDS_RFS, any other format
    // IDS_MMC_DBT.
    if ((feature.tolFormat & 0xFF) == 0) {
        marker = f.TestBits(Bitflags::RFS) ? IDS_RFS : f.TestBits(Bitflags::LMC) ? IDS_LMC
               : f.TestBits(Bitflags::MMC) ? IDS_MMC : 0;
    } else {
        marker = f.TestBits(Bitflags::LMC) ? IDS_LMC_DBT : f.TestBits(Bitflags::MMC) ? IDS_MMC_DBT
               : f.TestBits(Bitflags::RFS) ? IDS_RFS_DBT : 0;
    }
    if (marker) m_cells[cell] += AfxLoadString(marker);
}

void ResultWin::AddTextLine(const CString& text) {
    NextCell();
    PadCell(kTitleColumn);
    Append(text);
}

void ResultWin::AddLabelLine(UINT idA, UINT idB) { AddTextLine(LoadResString(idA) + " " + LoadResString(idB)); }

// With the out-of-tolerance filter on, the tag and SPC filters widen the choice: a tagged cell is
// listed even if m_show is false. Without it they replace m_show, which then counts only when
// neither is on.
bool ResultWin::IsListed(int cell) const {
    const bool tag = TagFilter(), spc = SpcFilter();
    if (OotFilter()) return m_show[cell] || (tag && m_tagged[cell]) || (spc && m_spcTagged[cell]);
    if (tag && spc) return m_tagged[cell] || m_spcTagged[cell];
    if (tag) return m_tagged[cell];
    if (spc) return m_spcTagged[cell];
    return m_show[cell];
}

void ResultWin::CommitFeatureRow(const ent_tp& feature) {
    CommitRow(feature.flags.TestBits(Bitflags::PcsStatus), feature.featureNumber, feature.flags);
}

void ResultWin::CommitRow(bool suppress, int featureNumber, const Bitflags& flags) {
    if (m_bOutputSuppressed || m_pCounting) {
        m_rowItemValue = 0;
        return;
    }
    // The offset is added once, before the loop, so all lines of the row carry the same item
    // value.
    m_rowItemValue += kItemOffset;
    const bool oot = OotFilter();
    bool listed = false;
    for (int i = 0; i <= m_currentCell; ++i) {
        // Cell 0 holds the title and never counts as an out-of-tolerance line itself.
        const bool ootLine = oot && i > 0 && m_show[i];
        if (ootLine) AddOotFeature(featureNumber);
        if (!IsListed(i)) continue;
        listed = true;
        AddLine(m_cells[i], suppress, m_rowItemValue);
        // The banner "no out-of-tolerance features" goes only when no such line reached the list.
        if (ootLine && !suppress) m_bOotLineListed = true;
    }
    // Under the combined filters the separator follows whatever was examined.
    const bool separatorDue = oot && (TagFilter() || SpcFilter()) ? true : listed;
    // This tests the feature's own flag, not the suppress argument. A block without an origin is
    // committed with suppress false: its lines are listed, but no separator follows.
    if (separatorDue && m_show[0]) AddSeparatorLine(flags.TestBits(Bitflags::PcsStatus));
    m_rowItemValue = 0;
}

void ResultWin::AddSeparatorLine(bool suppress) {
    if (suppress || (TagFilter() && !m_tagged[0])) return;
    AddLine(" ", false, 0);
}

void ResultWin::AddLine(const CString& line, bool suppress, int itemValue) {
    if (suppress || m_pCounting) return;
    // Index -1 appends at the end of the list. A negative result means the insertion failed, and
    // there is then no line to attach the item value to.
    const int index = InsertString(-1, line.c_str());
    if (index >= 0) {
        SetItemData(index, DWORD_PTR(DWORD(itemValue)));
        // The new line shows with ten lines above it; a refill or a step's rows scroll once, when done.
        if (index > 10) {
            if (m_bScrollDeferred)
                m_deferredTopIndex = index - 10;
            else
                SetTopIndex(index - 10);
        }
    }
}
