// How many rows the printed block of a step takes, for the page breaks of the report.
#include "ornvik/model/enttp.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/systemstate.h"
#include "inspectionreport.h"
#include "reportcommon.h"

namespace {
constexpr int kMostSlots = 10;
constexpr DWORD kCompact = 0x40, kDeleted = 0x1000;

struct Candidate {
    int output;
    int bit;
};

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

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
    default: return 0;
    }
}
