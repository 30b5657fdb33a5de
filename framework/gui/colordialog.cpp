/*
 * Implements the colour dialog on QColorDialog. The constructor fills m_cc, and RunNative hands
 * its colours to Qt, shows the dialog and writes the answer back into m_cc.
 */
#include "colordialog.h"
#include <QColorDialog>
#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace {
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
}  // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_cc.rgbResult = clrInit;
    m_cc.Flags = dwFlags;
    m_cc.lpCustColors = GetSavedCustomColors();
}

COLORREF* CColorDialog::GetSavedCustomColors() {
    // White until a dialog or the program puts a colour there.
    static COLORREF saved[kCustomColors];
    // A static initialiser runs once, so later calls keep the colours already stored.
    static const bool filled = (std::fill(std::begin(saved), std::end(saved), RGB(255, 255, 255)), true);
    (void)filled;
    return saved;
}

INT_PTR CColorDialog::RunNative() {
    const int count = std::min(kCustomColors, QColorDialog::customCount());
    if (m_cc.lpCustColors)
        for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, ToQColor(m_cc.lpCustColors[i]));
    // Cancelling yields an invalid QColor, tested further down.
    const QColor chosen = QColorDialog::getColor(ToQColor(m_cc.rgbResult), ParentWidget());
    // Copied back before the cancel test, so custom colours survive a cancelled dialog too, while
    // rgbResult then keeps its old value.
    if (m_cc.lpCustColors)
        for (int i = 0; i < count; ++i) m_cc.lpCustColors[i] = FromQColor(QColorDialog::customColor(i));
    if (!chosen.isValid()) return IDCANCEL;
    m_cc.rgbResult = FromQColor(chosen);
    return IDOK;
}
