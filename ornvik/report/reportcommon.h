// Helpers shared by the files of the printed report.
#pragma once

class CDC;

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
