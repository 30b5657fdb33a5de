// The rows of program steps that the refill and the dispatcher need: header items, the step label, the
// deleted row, and the hit and motion lines the "Showcode" settings add after a row.
#include <cctype>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/reportstate.h"
#include "ornvik/ui/textformat.h"
#include "filters.h"
#include "resultwin.h"
#include "textcells.h"

namespace {
constexpr UINT IDS_DELETED = 1297;
constexpr UINT IDS_HIT = 159;

// The feature number a title cell starts with (" 12", " [12]"); 0 when none.
int LeadingNumber(const CString& cell) {
    // Blanks and the opening bracket are skipped first: in " [12]" the digits start at index 2,
    // and atoi stops at the closing bracket, giving 12. A cell of blanks alone, or one that goes
    // on with a letter, yields 0.
    size_t i = cell.find_first_not_of(" [");
    return i != CString::npos && std::isdigit(static_cast<unsigned char>(cell[i])) ? std::atoi(cell.c_str() + i) : 0;
}
}  // namespace

// The label is written to cell 0, but padding and text go to the current cell, so cell 0 must be
// current on entry. Labels longer than 16 characters are cut.
void ResultWin::AddTextRow(UINT stringId, const CString& text, const Bitflags& flags) {
    m_cells[0] = LoadResString(stringId);
    PadCell(16);
    Append(text);
    // Header items are listed under every filter.
    m_show[0] = m_tagged[0] = m_spcTagged[0] = true;
    CommitRow(false, 0, flags);
}

void ResultWin::AddStepLabel(const CString& text, UINT stringId, bool tagged) {
    const CString label = stringId != 0 && AfxHasString(stringId) ? AfxLoadString(stringId) : CString();
    CString title = text.IsEmpty() ? label : CString(text + " " + label);
    // The symbol marks tagged steps only while the tag filter is off.
    if (tagged && !TagFilter()) title = Reporting().peSymbol + " " + title;
    // Padding to 6 also cuts off a title already in the cell, leaving just the number field. The
    // number is then read back from that text, as no feature is passed in.
    PadCell(6);
    m_rowItemValue = LeadingNumber(m_cells[0]);
    m_cells[0] += title;
    if (tagged) m_tagged[m_currentCell] = m_tagged[0] = true;
    if (!OotFilter()) m_show[0] = true;
}

void ResultWin::AddDeletedRow(const Bitflags& flags) {
    PadCell(6);
    AddStepLabel(CString(), IDS_DELETED, false);
    CommitRow(false, 0, flags);
}

void ResultWin::AppendPositionColumns(const CString& label, const double position[3]) {
    // The label is right-aligned so that "=" stands at column 15 and the first value field starts
    // at 16. A five-character label gets ten blanks. If the label has more than 15 characters,
    // PadCell(16) below cuts off the excess along with the "=".
    PadCell(short(15 - CharCount(label)));
    Append(label + "=");
    for (int k = 0; k < 3; ++k) {
        PadCell(short(k == 0 ? 16 : k == 1 ? 28 : 39));
        // Width 4 puts the decimal points at columns 20, 32 and 43 for numbers of up to four
        // characters before the point.
        AppendAligned(FixedText(position[k], 5), 4);
    }
}

void ResultWin::AddHitRows(const ent_tp& feature) {
    if (!feature.hits) return;
    int n = 0;
    for (POSITION pos = feature.hits->GetHeadPosition(); pos;) {
        const auto* hit = dynamic_cast<const hit_tp*>(feature.hits->GetNext(pos));
        // Entries of another type are skipped before n is raised, so the numbers shown have no
        // gaps.
        if (!hit) continue;
        ResetRowCells();
        CString label = AfxLoadString(IDS_HIT);
        label.Replace("%1", FormatTrimmed(++n, 4).c_str());
        AppendPositionColumns(label, hit->point);
        PadCell(49);
        AppendAligned(FixedText(hit->stylusId, 1), 4);
        // The line goes straight to AddLine, past CommitRow, so the report filters do not apply to
        // it.
        AddLine(m_cells[0], false, ++m_lineCounter);
    }
}

void ResultWin::AddMotionRows(const ent_tp* feature) {
    // Unlike AddHitRows, this takes a pointer and accepts null, which adds no rows.
    if (!feature || !feature->motionPath) return;
    for (int i = 0; i < feature->motionPath->GetSize(); ++i) {
        const CPmacPt* pt = feature->motionPath->PointAt(i);
        if (!pt) continue;
        ResetRowCells();
        const CString kind = pt->GetKindText();
        AppendPositionColumns(kind, pt->position);
        PadCell(49);
        AppendAligned(FixedText(pt->pcsSlot, 1), 4);
        PadCell(60);
        AppendAligned(FixedText(pt->stylus, 1), 4);
        PadCell(71);
        Append(pt->wobble ? "TRUE" : "FALSE");
        AddLine(m_cells[0], false, ++m_lineCounter);
    }
}
