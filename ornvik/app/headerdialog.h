// The inspection report header of a new inspection: the nine header texts, and the quick starts that
// leave it (recover, open, open the last file, run).
#pragma once
#include <vector>
#include "framework/gui/dialog.h"
#include "ornvik/program/autooutputs.h"

class CHeaderDialog : public CDialog {
    DECLARE_DYNAMIC(CHeaderDialog)
public:
    enum {
        IDD = 5819,
        IDC_UPDATE = 1000,
        IDC_LOAD_PART = 2201,
        IDC_RECOVER = 2202,
        IDC_RUN_FILE = 2203,
        IDC_LOAD_LAST = 2204,
        IDC_RECENT = 5743,
        IDC_RECENT_NAME = 5381,
    };
    // What the main window does once the dialog has closed with Cancel.
    enum Action { kNone, kRecover, kLoadPart, kLoadLast, kRunFile };

    // programSteps: the steps of the current program, for "R&un File".
    CHeaderDialog(CWnd* pParent, int programSteps);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The run header of the state record before, and after "&Accept" or "R&un File".
    CRunHeaderTexts m_texts;
    Action m_action = kNone;
    int m_nRecentIndex = -1;  // the recent-file entry "L&oad Last" opens

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateDate();
    void OnRecover();
    void OnLoadPart();
    void OnLoadLast();
    void OnRunFile();
    void OnRecentChange();
    DECLARE_MESSAGE_MAP()

private:
    void Leave(Action action);
    int m_nProgramSteps;
    std::vector<CString> m_recentNames;  // display names by recent-file index
};
