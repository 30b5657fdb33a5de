/*
 * Lays a font record over the widget's current font, so an empty face name or a zero height keeps
 * what the widget already had.
 */
#include "windowfont.h"
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include "gdiobjects.h"
#include "wnd.h"

void AfxSetWindowFont(CWnd* wnd, const CFont& font) {
    QWidget* w = wnd ? wnd->GetSafeHwnd() : nullptr;
    LOGFONT lf;
    if (!w || !font.GetLogFont(&lf)) return;
    QFont qfont = w->font();
    if (lf.lfFaceName[0]) qfont.setFamily(QString::fromLatin1(lf.lfFaceName));
    // Weight 0 counts as normal; the clamp keeps the value within Qt's range.
    qfont.setWeight(QFont::Weight(std::clamp<int>(lf.lfWeight ? lf.lfWeight : FW_NORMAL, 1, 1000)));
    qfont.setItalic(lf.lfItalic);
    qfont.setUnderline(lf.lfUnderline);
    qfont.setStrikeOut(lf.lfStrikeOut);
    // A window has no mapping mode: its logical units are the screen's pixels.
    if (lf.lfHeight != 0) qfont.setPixelSize(int(std::abs(lf.lfHeight)));
    w->setFont(qfont);
}
