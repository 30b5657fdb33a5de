#include "pagesetupdialog.h"
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

IMPLEMENT_DYNAMIC(CPageSetupDialog, CCommonDialog)

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_psd.Flags = dwFlags;
}

void CPageSetupDialog::GetMargins(RECT* margins) const {
    if (margins) *margins = m_psd.rtMargin;
}

INT_PTR CPageSetupDialog::RunNative() {
    QPrinter printer;
    const RECT& m = m_psd.rtMargin;
    printer.setPageMargins(QMarginsF(m.left / 1000.0, m.top / 1000.0, m.right / 1000.0, m.bottom / 1000.0),
                           QPageLayout::Inch);
    QPageSetupDialog dialog(&printer, ParentWidget());
    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Inch);
    m_psd.rtMargin = {LONG(chosen.left() * 1000 + 0.5), LONG(chosen.top() * 1000 + 0.5),
                      LONG(chosen.right() * 1000 + 0.5), LONG(chosen.bottom() * 1000 + 0.5)};
    return IDOK;
}
