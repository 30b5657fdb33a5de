/*
 * Lets the user choose a font, converting LOGFONT to QFont and back, and then a colour in a second
 * dialog if effects are asked for. The working copy m_lf is shared through m_cf.lpLogFont, and
 * DoModal restores it unless the result is IDOK.
 */
#include "fontdialog.h"
#include <QFontDialog>
#include <cstring>
#include "colordialog.h"

IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd) {
    if (lplfInitial) m_lf = *lplfInitial;
    // Points into this object, so it is valid only as long as the dialog lives.
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags | (lplfInitial ? CF_INITTOLOGFONTSTRUCT : 0);
}

INT_PTR CFontDialog::DoModal() {
    const LOGFONT initial = m_lf;
    const INT_PTR result = CCommonDialog::DoModal();
    if (result != IDOK) m_lf = initial;
    return result;
}

INT_PTR CFontDialog::RunNative() {
    QFont initial(QString::fromLocal8Bit(m_lf.lfFaceName));
    // The sign of the height is dropped, and 0 leaves Qt's default size.
    if (m_lf.lfHeight != 0) initial.setPixelSize(int(m_lf.lfHeight < 0 ? -m_lf.lfHeight : m_lf.lfHeight));
    initial.setWeight(QFont::Weight(m_lf.lfWeight > 0 ? m_lf.lfWeight : FW_NORMAL));
    initial.setItalic(m_lf.lfItalic != 0);
    initial.setUnderline(m_lf.lfUnderline != 0);
    initial.setStrikeOut(m_lf.lfStrikeOut != 0);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, ParentWidget());
    if (!ok) return IDCANCEL;
    // A font sized in points has no pixel size and is converted at 96 dpi: 12 points give 16
    // pixels, stored as -16.
    const int pixels = chosen.pixelSize() > 0 ? chosen.pixelSize() : int(chosen.pointSizeF() * 96.0 / 72.0 + 0.5);
    m_lf.lfHeight = -pixels;
    m_lf.lfWeight = chosen.weight();
    m_lf.lfItalic = chosen.italic() ? 1 : 0;
    m_lf.lfUnderline = chosen.underline() ? 1 : 0;
    m_lf.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    const QByteArray face = chosen.family().toLocal8Bit();
    std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
    // The cleared buffer and the copy of one byte less keep a long name terminated.
    std::strncpy(m_lf.lfFaceName, face.constData(), sizeof m_lf.lfFaceName - 1);
    return IDOK;
}

void CFontDialog::OnAccepted() {
    if (!(m_cf.Flags & CF_EFFECTS)) return;
    CColorDialog colour(m_cf.rgbColors, CC_RGBINIT, m_pParentWnd);
    // Cancelling the colour keeps the old one; the font stays accepted.
    if (colour.DoModal() == IDOK) m_cf.rgbColors = colour.GetColor();
}
