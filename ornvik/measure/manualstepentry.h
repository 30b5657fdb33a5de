// "Manual Insertion of Measured Features": requests for manual inspection put into the part program as
// steps that name what to check, the nominal when one is given, and blanks the inspector fills in on the
// printed report; a header and a footer line frame a block of them.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class ent_tp;

// What the dialog asks of the program.
class CManualStepHost {
public:
    virtual ~CManualStepHost() = default;
    // The measuring session's current command.
    virtual void SetCurrentCommand(int command) = 0;
    // The command's step with the listing text, appended to the program; null when none was made.
    virtual ent_tp* CreateCommandFeature(UINT command, const CString& text) = 0;
    // The step is complete: listed in the results, with a line in the edit history or without.
    virtual void CompleteStep(ent_tp* step, bool withHistory) = 0;
    virtual void SaveRecoveryFile() = 0;
    // The program editor's undo of the last entry.
    virtual void UndoLastEntry() = 0;
};

class CManualStepEntry : public CDialogDefault {
    DECLARE_DYNAMIC(CManualStepEntry)
public:
    enum : int {
        IDD = 374,
        IDC_DESCRIPTION = 2039,
        IDC_NOMINAL = 5022,
        IDC_ADD_WITH_PE = 78,
        IDC_HEADER = 219,
        IDC_FOOTER = 218,
        IDC_UNDO = 1000,
    };
    // The step commands; the header and footer are their buttons' ids.
    enum : UINT { ID_MANUAL_STEP_ENTRY = 1625, ID_MANUAL_HEADER = 219, ID_MANUAL_FOOTER = 218 };
    static constexpr int kDescriptionLength = 33, kNominalLength = 20;

    CManualStepEntry(CManualStepHost& host, CWnd* pParent);

    // The step's listing: the description padded to its full width, then the print and actual blanks.
    static CString ListingText(const CString& description, const CString& nominal);

    CString m_strDescription;
    CString m_strNominal;
    int m_nEntries = 0;  // added by this dialog and not undone

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnAddWithPe();
    void OnHeader();
    void OnFooter();
    void OnUndo();
    DECLARE_MESSAGE_MAP()

private:
    void AddRequest(bool printException);
    void AddFrameLine(UINT command, UINT textId);
    CManualStepHost& m_host;
};
