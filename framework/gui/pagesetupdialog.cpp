/*
 * Shows a small Qt dialog with a printer list and a button that opens Qt's own page dialog.
 * RunNative loads a local QPrinter from the members, lets both dialogs work on it, and copies
 * printer and margins back only on OK. Cancelling the outer dialog thus also drops what was
 * accepted in the inner one.
 */
#include "pagesetupdialog.h"
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CPageSetupDialog, CCommonDialog)

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_psd.Flags = dwFlags;
}

void CPageSetupDialog::GetMargins(RECT* margins) const {
    if (margins) *margins = m_psd.rtMargin;
}

INT_PTR CPageSetupDialog::RunNative() {
    QPrinter printer;
    if (!m_strPrinter.IsEmpty()) printer.setPrinterName(ToQt(m_strPrinter));
    const RECT& m = m_psd.rtMargin;
    // Margins are held in thousandths of an inch and Qt is given inches: 1250 becomes 1.25.
    printer.setPageMargins(QMarginsF(m.left / 1000.0, m.top / 1000.0, m.right / 1000.0, m.bottom / 1000.0),
                           QPageLayout::Inch);
    // The platform's page set-up chooses the printer too; Qt's chooses only the page.
    QDialog dialog(ParentWidget());
    dialog.setWindowTitle("Page Setup");
    auto* form = new QFormLayout(&dialog);
    auto* printers = new QComboBox(&dialog);
    printers->addItems(QPrinterInfo::availablePrinterNames());
    // A printer name the system does not list is added, since setCurrentText can only select an
    // entry that the list has.
    if (printers->findText(printer.printerName()) < 0 && !printer.printerName().isEmpty())
        printers->addItem(printer.printerName());
    printers->setCurrentText(printer.printerName());
    form->addRow("Printer:", printers);
    auto* page = new QPushButton("Page...", &dialog);
    QObject::connect(page, &QPushButton::clicked, &dialog, [&] {
        // The printer is switched before the page dialog opens, so that the dialog works with the
        // one now selected in the list.
        printer.setPrinterName(printers->currentText());
        QPageSetupDialog(&printer, &dialog).exec();
    });
    form->addRow("Margins and paper:", page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    // Read from the list, because printer takes the new name only when the page button is pressed.
    m_strPrinter = FromQt(printers->currentText());
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Inch);
    // Adding 0.5 before the cast rounds to the nearest thousandth instead of cutting off: 0.7499
    // inch gives 750.4 and is stored as 750.
    m_psd.rtMargin = {LONG(chosen.left() * 1000 + 0.5), LONG(chosen.top() * 1000 + 0.5),
                      LONG(chosen.right() * 1000 + 0.5), LONG(chosen.bottom() * 1000 + 0.5)};
    return IDOK;
}
