// The print dialog: chooses a printer, or a PDF file to print into, copies and pages, and makes the
// device context that prints there.
#pragma once
#include "commondialog.h"
#include "dc.h"

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLG {
    DWORD Flags = 0;
    WORD nFromPage = 1;
    WORD nToPage = 1;
    WORD nMinPage = 1;
    WORD nMaxPage = 1;
    WORD nCopies = 1;
};

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    // The default printer without asking; FALSE when there is none.
    BOOL GetDefaults();
    // A PDF file that stands for the default printer (a printer set up to print to a file); empty for
    // the system's default printer.
    static void SetDefaultOutputFile(const CString& path);
    // A folder that stands for the default printer: each job of GetDefaults goes to the next file
    // "job-001.pdf", "job-002.pdf", ... in it; empty for none. Counting starts again with each call.
    static void SetDefaultOutputFolder(const CString& folder);
    // The printer a program's print set-up chose, for its later print jobs; empty for the system's default.
    static void SetProgramPrinter(const CString& name);
    static CString GetProgramPrinter();
    CString GetDeviceName() const { return m_strPrinter; }
    // Printing into a PDF file in place of a printer; a responder chooses this in tests.
    void SetOutputFile(const CString& path) { m_strOutputFile = path; }
    CString GetOutputFile() const { return m_strOutputFile; }
    // The file the dialog offers when the user prints to a file.
    void SetProposedFile(const CString& path) { m_strProposedFile = path; }
    CString GetProposedFile() const { return m_strProposedFile; }
    void SetPrinterName(const CString& name) { m_strPrinter = name; }
    void SetLandscape(bool landscape) { m_bLandscape = landscape; }
    int GetCopies() const { return m_pd.nCopies; }
    BOOL PrintAll() const { return !(m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)); }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    // Makes dc print to the chosen printer or file; FALSE when it cannot.
    BOOL CreatePrinterDC(CDC& dc) const;

    PRINTDLG m_pd;

protected:
    INT_PTR RunNative() override;

private:
    CString m_strPrinter;
    CString m_strOutputFile;
    CString m_strProposedFile;
    bool m_bLandscape = false;
};
