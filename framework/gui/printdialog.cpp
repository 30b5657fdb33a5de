/*
 * Settles where a print job goes, either by asking through Qt's print dialog or by taking
 * defaults, and then opens the matching device context. GetDefaults and RunNative both leave the
 * answer in m_strPrinter and m_strOutputFile, and CreatePrinterDC reads it from there. The default
 * file, folder, job counter and program printer are shared by every CPrintDialog.
 */
#include "printdialog.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
}

namespace {
CString& DefaultOutputFile() {
    static CString path;
    return path;
}
CString& DefaultOutputFolder() {
    static CString folder;
    return folder;
}
int& FolderJobs() {
    static int jobs = 0;
    return jobs;
}
CString& ProgramPrinter() {
    static CString name;
    return name;
}
}  // namespace

void CPrintDialog::SetProgramPrinter(const CString& name) { ProgramPrinter() = name; }

CString CPrintDialog::GetProgramPrinter() { return ProgramPrinter(); }

void CPrintDialog::SetDefaultOutputFile(const CString& path) { DefaultOutputFile() = path; }

void CPrintDialog::SetDefaultOutputFolder(const CString& folder) {
    DefaultOutputFolder() = folder;
    // Numbering starts again with each call, even for the same folder, so names given out before
    // come round again.
    FolderJobs() = 0;
}

BOOL CPrintDialog::GetDefaults() {
    // The folder goes before the single file, and both go before a printer.
    if (!DefaultOutputFolder().IsEmpty()) {
        m_strPrinter.Empty();
        // The number goes up on each call, whether or not anything is printed: the first gives
        // job-001.pdf, the second job-002.pdf.
        m_strOutputFile = FormatString("%s/job-%03d.pdf", DefaultOutputFolder().c_str(), ++FolderJobs());
        return TRUE;
    }
    if (!DefaultOutputFile().IsEmpty()) {
        m_strPrinter.Empty();
        m_strOutputFile = DefaultOutputFile();
        return TRUE;
    }
    QString name = ProgramPrinter().IsEmpty() ? QPrinterInfo::defaultPrinterName() : ToQt(ProgramPrinter());
    // With no printer at all, the members keep their earlier values.
    if (name.isEmpty()) return FALSE;
    m_strPrinter = FromQt(name);
    m_strOutputFile.Empty();
    return TRUE;
}

BOOL CPrintDialog::CreatePrinterDC(CDC& dc) const {
    // An output file wins over the printer name. Landscape passes 11 by 8.5 explicitly; portrait
    // leaves the size to CreatePdfDC.
    if (!m_strOutputFile.IsEmpty()) {
        return m_bLandscape ? dc.CreatePdfDC(m_strOutputFile.c_str(), 11.0, 8.5)
                            : dc.CreatePdfDC(m_strOutputFile.c_str());
    }
    return dc.CreatePrinterDC(m_strPrinter.c_str(), m_pd.nCopies, m_bLandscape);
}

INT_PTR CPrintDialog::RunNative() {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog's own printer comes first, then the program's; with neither, QPrinter's choice
    // stands.
    const CString start = m_strPrinter.IsEmpty() ? ProgramPrinter() : m_strPrinter;
    if (!start.IsEmpty()) printer.setPrinterName(ToQt(start));
    if (!m_strProposedFile.IsEmpty()) printer.setOutputFileName(ToQt(m_strProposedFile));
    printer.setCopyCount(m_pd.nCopies);
    QPrintDialog dialog(&printer, ParentWidget());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    // The PD_ flags take choices away while Qt's options add them, hence the negated tests.
    if (!(m_pd.Flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
    if (!(m_pd.Flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
    if (!(m_pd.Flags & PD_HIDEPRINTTOFILE)) options |= QAbstractPrintDialog::PrintToFile;
    if (!(m_pd.Flags & PD_USEDEVMODECOPIES)) options |= QAbstractPrintDialog::PrintCollateCopies;
    dialog.setOptions(options);
    dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
    m_strPrinter = FromQt(printer.printerName());
    // Emptied unless the output is PDF; a path left from an earlier run would make CreatePrinterDC
    // write a file instead of printing.
    m_strOutputFile = printer.outputFormat() == QPrinter::PdfFormat ? FromQt(printer.outputFileName()) : CString();
    m_pd.nCopies = WORD(printer.copyCount());
    m_bLandscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    // Both range flags are cleared first, so a second run does not keep the old choice. The page
    // numbers are written only for a page range, so they mean something only with PD_PAGENUMS.
    m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
    if (printer.printRange() == QPrinter::PageRange) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = WORD(printer.fromPage());
        m_pd.nToPage = WORD(printer.toPage());
    } else if (printer.printRange() == QPrinter::Selection) {
        m_pd.Flags |= PD_SELECTION;
    }
    return IDOK;
}
