#include "colordialog.h"
#include <QColorDialog>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_cc.rgbResult = clrInit;
    m_cc.Flags = dwFlags;
}

INT_PTR CColorDialog::RunNative() {
    COLORREF c = m_cc.rgbResult;
    QColor chosen = QColorDialog::getColor(QColor(GetRValue(c), GetGValue(c), GetBValue(c)), ParentWidget());
    if (!chosen.isValid()) return IDCANCEL;
    m_cc.rgbResult = RGB(chosen.red(), chosen.green(), chosen.blue());
    return IDOK;
}
