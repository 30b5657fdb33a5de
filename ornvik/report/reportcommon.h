// Helpers shared by the files of the printed report.
#pragma once
#include <vector>
#include "inspectionreport.h"

class CDC;
class ent_tp;

// The full and the ordered report use the wide layout; the concise report its grid.
bool IsWideReport(int kind);
// Any precision outside 1..20 prints one decimal.
int ReportPrecision(int precision);
// The angle decimals of the current precision set.
int AnglePrecision();
// The decimal-point position of a value column.
int ValueColumnX(int column, int W, int kind);
// The logical point becomes the viewport origin.
void MoveOrigin(CDC* dc, int x, int y);
// Which block a kind-4096 record prints; a recalled record of any other construction prints none.
enum class SlotPrint { Intersection, OvalSlot, SlotOrWeb, None };
SlotPrint SlotPrintOf(const ent_tp& f);

// The size a block prints for the size mode ('2' ID, '4' IR, '6' OD, '8' OR): its output and label.
struct SizeSlot {
    int output;
    UINT label;
};
SizeSlot SizeOf(char mode);

// One characteristic of a block: the output it prints (-1 for none), its label, its angle mode (0 plain,
// 1 decimal degrees, 2 degrees-minutes-seconds), its tolerance row (-1 for none) and its row mode.
struct CInspectionReport::Slot {
    int output = -1;
    UINT label = 0;
    int angleMode = 0;
    int tolRow = -1;
    int rowMode = 0;
};

// A line that a form or orientation tolerance step prints above its result in the wide layout.
struct FormLine {
    int output;
    UINT label;
    int angleMode;
};
std::vector<FormLine> FormToleranceLines(const ent_tp& step);
