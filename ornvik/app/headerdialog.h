// The inspection report header of a new inspection: the nine header texts, and the quick starts that
// leave it (recover, open, open the last file, run, the gauge study's next run).
#pragma once
#include <vector>
#include "ornvik/program/autooutputs.h"
#include "ornvik/ui/cdialogdefault.h"

struct CProgramHeader;

class CHeaderDialog : public CDialogDefault {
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
        IDC_GAUGE_RUN = 5779,
        IDC_GAUGE_STATUS = CDialogDefault::IDC_NOTE2,
    };
    static constexpr int kMaxNote = 75;
    // What the main window does once the dialog has closed with Cancel.
    enum Action { kNone, kRecover, kLoadPart, kLoadLast, kRunFile, kGaugeRun };

    // programSteps: the steps of the current program, for "R&un File".
    CHeaderDialog(CWnd* pParent, int programSteps, CProgramHeader& header);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The run header of the document's header texts before, and after "&Accept", "R&un File" or
    // "&Gage R&&R".
    CRunHeaderTexts m_texts;
    // The current program's file, whose statistics database proposes a serial number.
    CString m_strProgramPath;
    Action m_action = kNone;
    int m_nRecentIndex = -1;  // the recent-file entry "L&oad Last" opens
    CString m_strGaugeFile;   // the study's program that "&Gage R&&R" runs
    const CToolTipCtrl& ToolTips() const { return m_toolTip; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateDate();
    void OnRecover();
    void OnLoadPart();
    void OnLoadLast();
    void OnRunFile();
    void OnGaugeRun();
    void OnRecentChange();
    DECLARE_MESSAGE_MAP()

private:
    void Leave(Action action);
    void ShowGaugeStudy();
    void FillRecentFiles();
    int m_nProgramSteps;
    CProgramHeader& m_header;  // takes the texts on leaving
    std::vector<CString> m_recentFiles;  // paths by recent-file index
    std::vector<CString> m_recentNames;  // display names by recent-file index
};
