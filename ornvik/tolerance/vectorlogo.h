// The program's emblem on printed graph pages, drawn from filled polygons at any scale.
#pragma once

class CDC;

// The emblem with its bottom middle at (x, y) in the device context's logical units (y up, as in the
// 0.01-inch mapping), factor 1 being 881 units wide; returns 0. With measureOnly nothing is drawn and the
// emblem's width at that factor is returned.
int DrawVectorLogo(CDC* dc, int x, int y, double factor, int measureOnly);
