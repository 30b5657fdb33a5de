/*
 * Creates the report's five Arial fonts once, at construction, from a table whose order must match
 * the enum that indexes them.
 */
#include "reportfonts.h"
#include <cstring>

namespace {
struct ReportFont {
    // Height in tenths of a point, as CreatePointFontIndirect expects in lfHeight: 90 is 9 points.
    int tenths;
    int weight;
    bool italic;
};
constexpr ReportFont kFonts[CReportFonts::kCount] = {{90, FW_BOLD, true}, {60, FW_NORMAL, true},
                                                     {90, FW_NORMAL, false}, {80, FW_NORMAL, false},
                                                     {200, FW_BOLD, false}};
}  // namespace

CReportFonts::CReportFonts() {
    for (int i = 0; i < kCount; ++i) {
        LOGFONT lf;
        lf.lfHeight = kFonts[i].tenths;
        lf.lfWeight = kFonts[i].weight;
        lf.lfItalic = kFonts[i].italic;
        std::strncpy(lf.lfFaceName, "Arial", sizeof lf.lfFaceName - 1);
        m_fonts[i].CreatePointFontIndirect(&lf);
    }
}
