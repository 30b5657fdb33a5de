/*
 * Pens, brushes and fonts here are plain records of their parameters, with one created flag that
 * guards them all. Creating an object twice fails until DeleteObject clears the flag. The font
 * creators build a LOGFONT and end in CreateFontIndirect, which stores it.
 */
#include "gdiobjects.h"
#include <cmath>
#include <cstring>
#include "dc.h"

BOOL CGdiObject::DeleteObject() {
    if (!m_created) return FALSE;
    // Only the flag is cleared; the old attributes stay in the members until the next creation.
    m_created = false;
    return TRUE;
}

bool CGdiObject::MarkCreated() {
    if (m_created) return false;
    m_created = true;
    return true;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF color) {
    if (!MarkCreated()) return FALSE;
    m_style = nPenStyle;
    m_width = nWidth < 0 ? 0 : nWidth;
    m_color = color;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (!MarkCreated()) return FALSE;
    m_color = color;
    m_null = false;
    return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename) {
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // The array starts zeroed and its last byte is never written, so a long name is cut to 31
    // characters and stays terminated.
    if (lpszFacename) std::strncpy(lf.lfFaceName, lpszFacename, sizeof(lf.lfFaceName) - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
    // Null is tested first so that a failed call does not mark the font as created.
    if (!lf || !MarkCreated()) return FALSE;
    m_lf = *lf;
    // The caller's name may lack a terminator.
    m_lf.lfFaceName[sizeof(m_lf.lfFaceName) - 1] = 0;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC) {
    LOGFONT lf;
    // Holds tenths of a point for now; CreatePointFontIndirect converts it.
    lf.lfHeight = nPointSize;
    if (lpszFaceName) std::strncpy(lf.lfFaceName, lpszFaceName, sizeof(lf.lfFaceName) - 1);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lf, CDC* pDC) {
    if (!lf) return FALSE;
    LOGFONT copy = *lf;
    // Tenths of a point to device pixels, then to the context's logical units.
    int dpi = pDC && pDC->IsValid() ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    // 720 is 72 points per inch times ten: at 96 dpi, 90 gives 96 * 90 / 720 = 12.
    POINT pt{0, LONG(std::lround(double(dpi) * lf->lfHeight / 720.0))};
    if (pDC && pDC->IsValid()) {
        POINT origin{0, 0};
        pDC->DPtoLP(&pt);
        // Subtracting the converted origin removes the context's offset, leaving a length.
        pDC->DPtoLP(&origin);
        pt.y -= origin.y;
    }
    // Negative means character height, whichever way the axis runs.
    copy.lfHeight = -std::labs(pt.y);
    return CreateFontIndirect(&copy);
}

int CFont::GetLogFont(LOGFONT* lf) const {
    if (!IsCreated() || !lf) return 0;
    *lf = m_lf;
    return int(sizeof(LOGFONT));
}
