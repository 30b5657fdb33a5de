// The run header dialog at the start of an automatic run: the nine header texts of the inspection,
// the serial number read-only when the start handed one over.
#pragma once
#include <vector>
#include "framework/gui/dialog.h"
#include "framework/gui/tooltipctrl.h"
#include "ornvik/program/autooutputs.h"

class CDataExchange;
struct CProgramHeader;
struct CDialogItem;

// What the two header dialogs share: the nine texts on their edits, the fixture group shown only with
// "Fixture Reporting", the caption, and the run header of the document's header texts with its five
// profile keys.
// The nine labelled edits, "&Update" and the fixture group, where both templates place them.
std::vector<CDialogItem> RunHeaderItems();
void ExchangeRunHeader(CDataExchange* pDX, CRunHeaderTexts& texts);
void ShowFixtureUsage(CWnd& dialog);
void SetHeaderCaption(CWnd& dialog);
// "&Update": the date becomes now and the focus goes to OK.
void UpdateHeaderDate(CWnd& dialog);
CRunHeaderTexts CurrentRunHeader(const CProgramHeader& header);
void StoreRunHeader(const CRunHeaderTexts& texts, CProgramHeader& header);
// The serial number the program's statistics database proposes, taken only when the header has none:
// the serial typed for the last run stays.
void ProposeSerialNumber(CRunHeaderTexts& texts, const CString& programPath);
// The operator and the trial of the gauge study's next run, without counting it.
void TakeGaugeStudyRun(CRunHeaderTexts& texts);
// The tips of the header edits and of OK, active with the option word's tooltip bit.
void AddHeaderToolTips(CWnd& dialog, CToolTipCtrl& tips);

class CProgHeader : public CDialog {
    DECLARE_DYNAMIC(CProgHeader)
public:
    enum {
        IDD = 4013,
        IDC_DRAWING = 2039,
        IDC_PART = 2040,
        IDC_SERIAL = 2041,
        IDC_OPERATOR = 2042,
        IDC_DATE = 2043,
        IDC_NOTE = 2044,
        IDC_FIXTURE1 = 5687,
        IDC_FIXTURE2 = 5688,
        IDC_FIXTURE3 = 5689,
        IDC_FIXTURE_GROUP = 5690,
        IDC_UPDATE = 1000,
    };

    explicit CProgHeader(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnCancel() override;

    CRunHeaderTexts m_texts;
    bool m_bSerialReadOnly = false;
    // The current program's file: its statistics database and its gauge study.
    CString m_strProgramPath;
    // Cancel asked for a new inspection (the option word's bit 2).
    bool m_bNewInspection = false;
    const CToolTipCtrl& ToolTips() const { return m_toolTip; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    void OnUpdateDate();
    DECLARE_MESSAGE_MAP()

private:
    CToolTipCtrl m_toolTip;
};
