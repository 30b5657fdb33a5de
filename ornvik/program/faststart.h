// "ORN-Plus© ~ Fast Access Menu": the operator's start screen, eleven pages of part programs with one
// button each, the control check on its timer, and behind a password the tools that set the menu up.
#pragma once
#include <memory>
#include <vector>
#include "framework/gui/propertysheet.h"
#include "framework/gui/tooltipctrl.h"
#include "ornvik/program/ctrlfiledata.h"
#include "ornvik/program/faststartpage.h"
#include "ornvik/ui/cdialogdefault.h"

class CProgramPart;

// What the menu needs of the frame above the program's layer: its pages, their sheet and the password
// of the editing tools.
class CFastStartHost {
public:
    virtual ~CFastStartHost() = default;
    // Page index 0 to 9, or 10 the "Control Files" page.
    virtual std::unique_ptr<CFastStartPage> CreatePage(int pageIndex, CWnd* owner) = 0;
    virtual std::unique_ptr<CPropertySheet> CreateSheet(CWnd* parent) = 0;
    // The password of lock 168, set by its first entry; true when the entry matched.
    virtual bool AskToolsPassword() = 0;
};

class CFastStart : public CDialogDefault {
    DECLARE_DYNAMIC(CFastStart)
public:
    enum {
        IDD = 188,
        IDC_BUTTON1 = 1000, IDC_NEXT_INDEX = 5519, IDC_PREVIOUS_INDEX = 1006, IDC_PREVIOUS_PAGE = 5129,
        IDC_NEXT_PAGE = 5066, IDC_DETAILS = 5128, IDC_ESC = 2209, IDC_TOOLS = 2211, IDC_ASSIGN = 5084,
        IDC_PROPERTIES = 1005, IDC_CTRL_HISTORY = 5781, IDC_SET_TIMER = 5783, IDC_TAB_LABELS = 5085,
        IDC_CLEAR_ENTRY = 5130, IDC_EDIT_FILE = 2210, IDC_MANAGE_FP = 5215, IDC_ORNSTAT = 5755,
        IDC_EXIT = 57665, IDC_TEST_CONTROL = 5782, IDC_STATUS = 5147, IDC_CHECK_STATUS = 5908,
        IDC_SUPPRESS = 5048, IDC_LABEL_CAPTION = 2068, IDC_LABEL_EDIT = 2069,
    };
    static constexpr UINT WM_FAST_START_BUTTON = 0x0400 + 2;  // WM_USER+2: page in wParam, button in lParam
    static constexpr UINT_PTR kControlTimer = 1;
    static constexpr int kButtons = 5, kPages = 11, kControlFilePage = 10;
    static constexpr int kMaxTitle = 15;

    CFastStart(CProgramPart& part, CFastStartHost& host, CWnd* pParent = nullptr);
    ~CFastStart() override;

    BOOL OnInitDialog() override;

    // The program's check (the bits of CtrlCheckBits) and the run start of a controlled program.
    int CheckControls(int fileNumber, const CString& path, CString& controlName);
    void RecordRunStart(const CString& controlName, const CString& path, int fileNumber);
    // The check of every assigned slot, as timer 1 runs it.
    void RunControlCheck();

    // After DoModal: the menu asked to leave the program, or left a program to start.
    bool m_bExitRequest = false;
    bool HasPendingStart() const { return m_bStartPending; }
    // The start of the program the menu closed for: its header fields with the serial number, the
    // current file and the run.
    void CompleteStart();

    int GetCurrentPage() const;
    CFastStartPage* GetPage(int index) const { return m_pages[std::size_t(index)].get(); }
    CPropertySheet* GetSheet() const { return m_pSheet.get(); }
    bool ToolsUnlocked() const { return m_bTools; }
    int ChecksPerformed() const { return m_nChecks; }
    UINT TimerInterval() const { return m_nInterval; }
    // The file number of a button of the current page.
    int FileNumberOf(int button) const;
    // Acts on the page's button as a click on a file button does, without storing the page shown.
    void ActOn(int page, int button);

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    enum Mode { kAssign, kProperties, kStatistics, kEditFile, kClearEntry, kTabLabels, kModes };

    void OnFileButton(UINT id);
    void OnNextIndex();
    void OnPreviousIndex();
    void OnPreviousPage();
    void OnNextPage();
    void OnDetails();
    void OnTools();
    void OnAssign();
    void OnProperties();
    void OnCtrlHistory();
    void OnSetTimer();
    void OnTabLabels();
    void OnClearEntry();
    void OnEditFile();
    void OnManageFp();
    void OnOrnStat();
    void OnExit();
    void OnTestControl();
    void OnSuppress();
    LRESULT OnFastStartButton(WPARAM wParam, LPARAM lParam);

    void StartProgram(int page, int button);
    void ClearSlot(int page, int button);
    void ShowProperties(int page, int button);
    bool LoadForEditing(int page, int button);
    void StoreTitle();
    void LockTools();
    // Ends every mode; true when one was on.
    bool EndModes();
    void SetMode(Mode mode, bool on);
    void ShowTools(bool show);
    void EnableMenuButtons(bool enable);
    void RestartTimer();
    void SetStatus(UINT id);
    void SetStatusText(const CString& text);
    void SetCheckStatus(const CString& text);
    void SelectPage(int index);
    void StoreShownPage();
    bool UnreadableOrEmpty(bool& loaded);
    bool AskRemoveDamaged();
    CCtrlFileChecks Checks();

    CProgramPart& m_part;
    CFastStartHost& m_host;
    std::unique_ptr<CPropertySheet> m_pSheet;
    std::vector<std::unique_ptr<CFastStartPage>> m_pages;
    CToolTipCtrl m_toolTip;
    bool m_bTools = false;
    bool m_bMode[kModes] = {};
    bool m_bFileNames = false;
    bool m_bHistory = false;
    UINT m_nInterval = 0;
    int m_nChecks = 0;
    // The assignment in progress.
    CString m_strAssignPath, m_strAssignDescription;
    BOOL m_bAssignSerial = FALSE;
    // The start the menu closed for.
    bool m_bStartPending = false;
    CString m_strStartPath, m_strSerialNumber;

    DECLARE_MESSAGE_MAP()
};
