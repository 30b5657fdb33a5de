/*
 * Carries a LOGFONT over to the QFont of the widget behind a window. SetWindowFont starts from the
 * widget's current font, so an empty face name or a weight of FW_DONTCARE keeps what the widget
 * had. SetPromptFont applies its font only when creating it succeeds.
 */
#include "windowfont.h"
#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <cstdlib>
#include <cstring>

void SetWindowFont(CWnd* wnd, const CFont& font) {
    QWidget* w = wnd ? wnd->GetSafeHwnd() : nullptr;
    LOGFONT lf;
    if (!w || !font.IsCreated() || !font.GetLogFont(&lf)) return;
    QFont f = w->font();
    if (lf.lfFaceName[0]) f.setFamily(QString::fromUtf8(lf.lfFaceName));
    if (lf.lfHeight < 0) {
        f.setPixelSize(int(std::labs(lf.lfHeight)));
    } else if (lf.lfHeight > 0) {
        // A cell height: shrink the character height until the line fits it.
        int size = int(lf.lfHeight);
        // For a height of 24 the tries run 24, 23, 22 and so on, never below 1.
        f.setPixelSize(size);
        while (size > 1 && QFontMetrics(f).height() > lf.lfHeight) f.setPixelSize(--size);
    }
    if (lf.lfWeight != FW_DONTCARE) f.setWeight(lf.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    w->setFont(f);
}

void SetPromptFont(CWnd* control, CFont& font) {
    LOGFONT lf;
    lf.lfHeight = 24;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    if (font.CreateFontIndirect(&lf)) SetWindowFont(control, font);
}
