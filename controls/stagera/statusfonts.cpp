/*
 * Fills the caller's two CFont objects with Arial: labels 14 high with an escapement of 450 tenths
 * of a degree, values 16 high.
 */
#include "statusfonts.h"
#include "framework/gui/gdiobjects.h"

void CreateStatusFonts(CFont& labels, CFont& values) {
    labels.CreateFont(14, 0, 450, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    values.CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}
