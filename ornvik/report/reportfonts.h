// The fonts of the printed report, point fonts made for the screen: bold italic, small italic (unit
// texts), rows, small rows and the watermark title.
#pragma once
#include "framework/gui/gdiobjects.h"

class CReportFonts {
public:
    enum { kBoldItalic = 0, kUnit = 1, kRow = 2, kSmall = 3, kTitle = 4, kCount = 5 };

    CReportFonts();
    CReportFonts(const CReportFonts&) = delete;
    CReportFonts& operator=(const CReportFonts&) = delete;

    CFont& operator[](int i) { return m_fonts[i]; }
    // A text cell's font mode: 1 bold italic, 2 small rows, any other the row font.
    CFont& OfMode(int fontMode) { return m_fonts[fontMode == 1 ? kBoldItalic : fontMode == 2 ? kSmall : kRow]; }

private:
    CFont m_fonts[kCount];
};
