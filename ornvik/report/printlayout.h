// The cells of the printed report: its columns as fractions of the printable width, the colours of a
// value's status and one text drawn at a column.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"

class CDC;
class CReportFonts;

namespace reportlayout {
// By column and layout variant: 0 the concise grid, 1 the wide layout, 2 and 3 the text cells of the
// full and of the concise report.
inline constexpr double kColumnFraction[6][4] = {
    {0.28, 0.32, 0.30, 0.30}, {0.39, 0.45, 0.42, 0.37}, {0.55, 0.57, 0.56, 0.56},
    {0.66, 0.69, 0.67, 0.64}, {0.82, 0.81, 0.81, 0.81}, {0.93, 0.93, 0.93, 0.91},
};

// Where a text cell of the column starts on a page that wide.
int TextColumnX(int column, int pageWidth, int reportKind);
// 1 out of tolerance, 2 blue, 3 green, any other black.
COLORREF StatusColor(int status);
// One report text at a column of the page, coloured by status, in the font of the mode (see CReportFonts).
void DrawTextCell(CDC* dc, CReportFonts& fonts, const CString& text, int column, double y, bool clip, int status,
                  int fontMode, int pageWidth, int reportKind);
}  // namespace reportlayout
