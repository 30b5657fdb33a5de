// How many rows the printed block of a step takes, for the page breaks of the report.
#include <vector>
#include "ornvik/model/enttp.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/filters.h"
#include "inspectionreport.h"
#include "reportcommon.h"

namespace {
constexpr int kMostSlots = 10;
constexpr DWORD kPolar = 0x2, kCompact = 0x40, kCoordinates = 0x80, kDeleted = 0x1000;

struct Candidate {
    int output;
    int bit;
};

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The centre rows of a distance or slot probed along one axis, or of a line pierced along it.
bool AxisRow(char c, Candidate& row) {
    switch (c) {
    case '4': case '6': row = {0, 0}; return true;
    case '1': case '9': row = {1, 1}; return true;
    case '2': case '8': row = {2, 2}; return true;
    default: return false;
    }
}

// The two centre rows of a plane letter or working plane.
bool PairRows(char c, std::vector<Candidate>& rows) {
    switch (c) {
    case 'A': rows.insert(rows.end(), {{0, 0}, {1, 1}}); return true;
    case 'B': rows.insert(rows.end(), {{1, 1}, {2, 2}}); return true;
    case 'C': rows.insert(rows.end(), {{2, 2}, {0, 0}}); return true;
    default: return false;
    }
}

const std::vector<Candidate> kAngleRows = {{4, 5}, {5, 6}, {6, 7}};
}  // namespace

int CInspectionReport::CountReportRows(int kind, const ent_tp& f) const {
    if (kind == kConciseReport) return f.GetReportLineCount(kind);
    const DWORD flags = f.flags.GetWord();
    if (flags & kDeleted) return 0;
    const DWORD tags = f.printFlags.GetWord();
    const int coneMode = f.kind == kKindCone ? f.block.cone.coneMode : 0;
    // A digitised-point line prints its title alone.
    if (f.kind == kKindLine && f.methodId == 521) return 1;
    // The size at an offset and the depth at a size print forms of their own, counted below.
    if (HasReportedCharacteristics(f) && coneMode != 1 && coneMode != 2) {
        // The slots the block fills, and a vector point's direction line.
        Slot slots[kMostSlots];
        int k = FillListedSlots(f, kind, slots, kMostSlots).directions;
        for (const Slot& slot : slots) k += slot.output >= 0;
        return k == 0 ? 0 : k + 1;
    }
    const bool compact = flags & kCompact;
    const bool polar = flags & kPolar;
    const bool position = f.IsTolActive(10) && !(flags & kCoordinates);
    std::vector<Candidate> rows;
    auto positionRows = [&] {
        if (position) rows.insert(rows.end(), {{8, 13}, {12, 14}});
    };
    Candidate axis{};
    switch (f.kind) {
    case kKindCloud: return 1;
    case kKindPlanarProfile: return compact ? 1 : 2;
    case kKindStylus: return compact ? 0 : 1;
    case kKindStep: {
        const int code = f.GetStepCode();
        if (code == 200) return compact ? 1 : 5;
        if (code == 101 || code == 102 || code == 105 || code == 100 || code == 103 || code == 110 || code == 120 ||
            InRange(code, 131, 143) || code == 452 || code == 710 || code == 711 || code == 713 || code == 720 ||
            code == 721 || code == 730 || code == 731 || code == 735 || code == 736 || code == 750 ||
            InRange(code, 754, 756) || InRange(code, 770, 773) || InRange(code, 920, 928))
            return compact ? 1 : 2;
        // The title, the lines above the result and the result.
        if (InRange(code, 301, 305) || InRange(code, 323, 326) || code == 969)
            return ReportRowFilter(kind, tags & (1u << 11), 0, f) != -1
                       ? 2 + int(FormToleranceLines(f).size())
                       : 0;
        return 0;
    }
    case kKindCone: {
        if (compact) return 1;
        const char sizeMode = f.block.cone.sizeMode;
        const Candidate kept =
            coneMode == 1 ? Candidate{sizeMode == '4' || sizeMode == '8' ? 3 : 18, 3} : Candidate{0, 0};
        return ReportRowFilter(kind, tags & (1u << kept.bit), kept.output, f) != -1 ? 2 : 0;
    }
    case kKindSlot: {
        const char letter = f.GetPlaneLetter();
        switch (SlotPrintOf(f)) {
        case SlotPrint::Intersection:
            if (const int p = PlanePairAxis(letter); p >= 0) rows = {kAngleRows[p], {34 + p, 5 + p}};
            if (polar) {
                rows.insert(rows.end(), {{13, 8}, {16, 9}});
            } else {
                PairRows(letter, rows);
                if (position) {
                    if (rows.size() > 1) rows.erase(rows.begin() + 1);
                    positionRows();
                }
            }
            break;
        case SlotPrint::OvalSlot:
            if (polar) rows = {{13, 8}, {16, 9}};
            else PairRows(letter, rows);
            rows.insert(rows.end(), {{25, 3}, {22, 8}});
            break;
        case SlotPrint::SlotOrWeb:
            if (AxisRow(f.block.slot.approach1, axis)) rows.push_back(axis);
            rows.push_back({25, 3});
            break;
        case SlotPrint::None: return 0;
        }
        break;
    }
    default: return 0;
    }
    int k = 0;
    for (const Candidate& c : rows)
        if (ReportRowFilter(kind, tags & (1u << c.bit), c.output, f) != -1) ++k;
    return k == 0 ? 0 : k + 1;
}
