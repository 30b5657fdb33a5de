// The program's fixed emblem, drawn from polylines at any scale for the printed reports.
#pragma once

class CDC;

// With flag 0 draws the emblem, scale 1 being 4 inches wide and 1.8 high in 0.01-inch units, its bottom
// middle at (x, y) in the device context's logical units (y up, as in the 0.01-inch mapping).
void DrawVectorLogo(CDC* dc, int x, int y, double scale, int flag);
