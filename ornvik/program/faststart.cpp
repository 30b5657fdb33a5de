/*
 * Runs the Fast Access menu, where a button press starts, edits, assigns or clears the program
 * stored in a page's slot. Presses arrive through OnFileButton or OnFastStartButton, and ActOn
 * picks the action from m_bMode. A start is only prepared here: StartProgram checks the control
 * limits, loads the program and closes the dialog, and CompleteStart, called afterwards, posts the
 * run command. Between presses a timer repeats the control file check. The control file database
 * is loaded into one program slot for each use and deleted again.
 */
#include "ornvik/program/faststart.h"
#include <algorithm>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/faststartrun.h"
#include "ornvik/model/file.h"
#include "ornvik/model/fileask.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/ctrlfilehistory.h"
#include "ornvik/program/filedescriptiondlg.h"
#include "ornvik/program/fileprefixdlg.h"
#include "ornvik/program/programpart.h"
#include "ornvik/ui/dataentry.h"

IMPLEMENT_DYNAMIC(CFastStartPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CFastStart, CDialogDefault)

namespace {
using D = CFastStart;
// Program object slot for the control file database while it is in use; slot 1 holds the program
// to run. The slot is deleted before a load so that old records are not read, and again when the
// work is done.
constexpr int kDatabaseSlot = 3;
constexpr int kProgramPages = 10;
constexpr int kSlotsPerPage = 20;
constexpr int kShownStep = 5;
// The last window starts at slot 15 and shows 15 to 19, the end of the 20 slots on a page.
constexpr int kLastFirstShown = 15;
constexpr UINT kStatisticsCommand = 1660;
// One day. In milliseconds that is 1440 * 60000 = 86,400,000, which fits a 32-bit UINT.
constexpr int kMaxTimerMinutes = 1440;
constexpr UINT kFirstCheckMs = 1000;
constexpr UINT kMinuteMs = 60000;
constexpr const char* kSystem = "SYSTEM SETTINGS";

enum : UINT {
    IDS_PAGE_TITLE = 143, IDS_NEW_VALUE = 624, IDS_STILL_IN_DCC = 44, IDS_SPC_SELECT = 920, IDS_SERIAL_SAVE_NAME = 1011,
    IDS_NO_FEATURES = 1242, IDS_ASSIGN = 1414, IDS_CLEAR = 1416, IDS_START = 1417, IDS_EDIT = 1424, IDS_LABEL = 1463,
    IDS_PROPERTIES = 2700, IDS_LABEL_PROTECTED = 2701, IDS_ATTACH_NOW = 2704, IDS_REMOVE_MASTER = 2806,
};
constexpr const char* kTimerPrompt =
    "Enter the number of minutes for the Control File Timer.\nA check for elapsed control files will happen at the "
    "specified time interval.  Entering zero will disable the timer.";

// The layout is registered during static initialisation under the same IDD that the constructor
// hands to the base class. The 1 by 1 IDOK default button gives the Enter key a target, which OnOK
// uses to store a tab label.
const CDialogTemplateRegistration kTemplate({D::IDD, "ORN-Plus\xC2\xA9 ~ Fast Access Menu", 440, 262, {
    {DlgItemKind::PushButton, D::IDC_BUTTON1 + 0, "&1", 314, 34, 28, 20},
    {DlgItemKind::PushButton, D::IDC_BUTTON1 + 1, "&2", 314, 60, 28, 20},
    {DlgItemKind::PushButton, D::IDC_BUTTON1 + 2, "&3", 314, 86, 28, 20},
    {DlgItemKind::PushButton, D::IDC_BUTTON1 + 3, "&4", 314, 112, 28, 20},
    {DlgItemKind::PushButton, D::IDC_BUTTON1 + 4, "&5", 314, 138, 28, 20},
    {DlgItemKind::PushButton, D::IDC_PREVIOUS_INDEX, "&- Index", 10, 196, 50, 14},
    {DlgItemKind::PushButton, D::IDC_NEXT_INDEX, "&+ Index", 64, 196, 50, 14},
    {DlgItemKind::PushButton, D::IDC_PREVIOUS_PAGE, "&Previous Page", 118, 196, 60, 14},
    {DlgItemKind::PushButton, D::IDC_NEXT_PAGE, "&Next Page", 182, 196, 60, 14},
    {DlgItemKind::PushButton, D::IDC_DETAILS, "&Details", 246, 196, 50, 14},
    {DlgItemKind::PushButton, D::IDC_ESC, "< Esc >", 300, 196, 50, 14},
    {DlgItemKind::PushButton, D::IDC_TOOLS, "&Tools", 348, 10, 84, 14},
    {DlgItemKind::PushButton, D::IDC_ASSIGN, "&Assign", 348, 28, 84, 14},
    {DlgItemKind::CheckBox, D::IDC_PROPERTIES, "P&roperties", 348, 46, 84, 12},
    {DlgItemKind::PushButton, D::IDC_CTRL_HISTORY, "Ctrl &History", 348, 62, 84, 14},
    {DlgItemKind::PushButton, D::IDC_SET_TIMER, "Set Timer", 348, 80, 84, 14},
    {DlgItemKind::CheckBox, D::IDC_TAB_LABELS, "Tab &Labels", 348, 98, 84, 12},
    {DlgItemKind::CheckBox, D::IDC_CLEAR_ENTRY, "&Clear Entry", 348, 114, 84, 12},
    {DlgItemKind::CheckBox, D::IDC_EDIT_FILE, "&Edit File", 348, 130, 84, 12},
    {DlgItemKind::PushButton, D::IDC_MANAGE_FP, "&Manage FP", 348, 146, 84, 14},
    {DlgItemKind::CheckBox, D::IDC_ORNSTAT, "OrnStat", 348, 164, 84, 12},
    {DlgItemKind::PushButton, D::IDC_EXIT, "E&xit Ornvik", 360, 196, 70, 14},
    {DlgItemKind::PushButton, D::IDC_TEST_CONTROL, "Test Control", 348, 180, 84, 12, 0, true},
    {DlgItemKind::LText, D::IDC_STATUS, "", 10, 216, 420, 18},
    {DlgItemKind::LText, D::IDC_CHECK_STATUS, "", 10, 236, 200, 9, 0, true},
    {DlgItemKind::CheckBox, D::IDC_SUPPRESS, "Check here to suppress Fast Start Menus", 10, 248, 200, 10},
    {DlgItemKind::LText, D::IDC_LABEL_CAPTION, "Label for this Tab ->", 220, 236, 80, 9, 0, true},
    {DlgItemKind::Edit, D::IDC_LABEL_EDIT, "", 300, 234, 80, 12, 0, true},
    {DlgItemKind::DefPushButton, IDOK, "", 0, 0, 1, 1, 0, true},
}});

// Shown and hidden together as the tools are unlocked and locked. IDC_ORNSTAT is not among them,
// and OnOrnStat accordingly works without m_bTools.
constexpr int kToolButtons[] = {D::IDC_ASSIGN, D::IDC_EDIT_FILE, D::IDC_CLEAR_ENTRY, D::IDC_TAB_LABELS,
                                D::IDC_MANAGE_FP, D::IDC_PROPERTIES, D::IDC_CTRL_HISTORY, D::IDC_SET_TIMER};
// Disabled while a control check runs, so that none of these buttons can start a program or reload
// the database slot in the middle of it.
constexpr int kMenuButtons[] = {D::IDC_PREVIOUS_PAGE, D::IDC_NEXT_PAGE, D::IDC_DETAILS, D::IDC_ESC, D::IDC_TOOLS,
                                D::IDC_NEXT_INDEX, D::IDC_PREVIOUS_INDEX, D::IDC_BUTTON1, D::IDC_BUTTON1 + 1,
                                D::IDC_BUTTON1 + 2, D::IDC_BUTTON1 + 3, D::IDC_BUTTON1 + 4};

// A nonzero setting hides the Tools button and the suppress box in OnInitDialog, and makes
// OnCancel ask for the tools password before it closes the menu.
bool ToolsLockedByAdministrator() { return AfxGetProfile().GetProfileInt(kSystem, "KDM", 0) != 0; }

}  // namespace

// The range needs the file buttons to have consecutive ids from IDC_BUTTON1 on, since OnFileButton
// turns an id into a button index by subtraction.
BEGIN_MESSAGE_MAP(CFastStart, CDialogDefault)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BUTTON1, IDC_BUTTON1 + kButtons - 1, OnFileButton)
    ON_BN_CLICKED(IDC_NEXT_INDEX, OnNextIndex)
    ON_BN_CLICKED(IDC_PREVIOUS_INDEX, OnPreviousIndex)
    ON_BN_CLICKED(IDC_PREVIOUS_PAGE, OnPreviousPage)
    ON_BN_CLICKED(IDC_NEXT_PAGE, OnNextPage)
    ON_BN_CLICKED(IDC_DETAILS, OnDetails)
    ON_BN_CLICKED(IDC_ESC, OnCancel)
    ON_BN_CLICKED(IDC_TOOLS, OnTools)
    ON_BN_CLICKED(IDC_ASSIGN, OnAssign)
    ON_BN_CLICKED(IDC_PROPERTIES, OnProperties)
    ON_BN_CLICKED(IDC_CTRL_HISTORY, OnCtrlHistory)
    ON_BN_CLICKED(IDC_SET_TIMER, OnSetTimer)
    ON_BN_CLICKED(IDC_TAB_LABELS, OnTabLabels)
    ON_BN_CLICKED(IDC_CLEAR_ENTRY, OnClearEntry)
    ON_BN_CLICKED(IDC_EDIT_FILE, OnEditFile)
    ON_BN_CLICKED(IDC_MANAGE_FP, OnManageFp)
    ON_BN_CLICKED(IDC_ORNSTAT, OnOrnStat)
    ON_BN_CLICKED(IDC_EXIT, OnExit)
    ON_BN_CLICKED(IDC_TEST_CONTROL, OnTestControl)
    ON_BN_CLICKED(IDC_SUPPRESS, OnSuppress)
    ON_MESSAGE(WM_FAST_START_BUTTON, OnFastStartButton)
END_MESSAGE_MAP()

CFastStart::CFastStart(CProgramPart& part, CFastStartHost& host, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_part(part), m_host(host) {}

CFastStart::~CFastStart() = default;

// Built anew for each use. The callbacks capture this, so the returned object must not outlive the
// dialog.
CCtrlFileChecks CFastStart::Checks() {
    return CCtrlFileChecks(m_part.Host().Features(), [this] { return m_part.LoadCtrlFileDb(); },
                           [this] { return m_part.SaveCtrlFileDb(); });
}

BOOL CFastStart::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_pSheet = m_host.CreateSheet(this);
    // Pages are stored and added in the same order, so an index into m_pages is also the tab index
    // that GetCurrentPage reports.
    for (int index = 0; index < kPages; ++index) {
        m_pages.push_back(m_host.CreatePage(index, this));
        m_pSheet->AddPage(m_pages.back().get());
    }
    m_pSheet->Create(this, WS_CHILD | WS_VISIBLE);
    CRect client;
    GetClientRect(&client);
    // The sheet takes 67 percent of the client area each way, which leaves room for the buttons: a
    // width of 600 gives 402.
    m_pSheet->MoveWindow(16, 20, client.Width() * 67 / 100, client.Height() * 67 / 100);
    int shown = AfxGetProfile().GetProfileInt(kSystem, "default fs page", 0);
    // A stored page that the sheet does not have falls back to the first.
    if (shown < 0 || shown > kControlFilePage) shown = 0;
    SelectPage(shown);

    m_toolTip.Create(this);
    m_toolTip.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    const std::pair<int, const char*> tips[] = {
        {IDC_PREVIOUS_PAGE, "Returns to the previous five files for selection."},
        {IDC_NEXT_PAGE, "Advances to the next five files for selection."},
        {IDC_DETAILS, "Toggles between the actual file name and the file description."},
        {IDC_TOOLS, "Allows access to the Fast Start Menu editing tools."},
        {IDC_ASSIGN, "Used to 'Assign' a stored Part Program on a Fast Start Button."},
        {IDC_TAB_LABELS, "Used to attach a description to a Fast Start Tab. Max length 15 char."},
        {IDC_LABEL_CAPTION, "Used to attach a description to a Fast Start Tab. Max length 15 char."},
        {IDC_LABEL_EDIT, "Used to attach a description to a Fast Start Tab. Max length 15 char."},
        {IDC_CLEAR_ENTRY, "Allows you to remove permanently, a file from a Fast Start button."},
        {IDC_EDIT_FILE, "Allows editing of a Part Program when pressing the Fast Start button."},
        {IDC_MANAGE_FP, "Accesses the File Prefix editor used in serial numbers."},
        {IDC_SUPPRESS, "Checked indicates not to use Fast Start Menus."},
    };
    for (const auto& [id, text] : tips)
        if (CWnd* control = GetDlgItem(id)) m_toolTip.AddTool(control, text);

    ShowTools(false);
    for (int id : {IDC_LABEL_CAPTION, IDC_LABEL_EDIT, IDC_TEST_CONTROL, IDC_CHECK_STATUS})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    const bool administered = ToolsLockedByAdministrator();
    for (int id : {IDC_TOOLS, IDC_SUPPRESS})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(administered ? SW_HIDE : SW_SHOW);
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_LABEL_EDIT))) edit->LimitText(kMaxTitle);

    const CProfile& profile = AfxGetProfile();
    // The lower bound of 0 is applied before the cast, because a negative setting would become a
    // huge UINT. The default of 4 minutes gives 240000 ms.
    m_nInterval = UINT(std::max(0, profile.GetProfileInt(kSystem, "Fast Start Control Timer", 4))) * kMinuteMs;
    m_bHistory = profile.GetProfileInt(kSystem, "Fast Start Control History", 0) != 0;
    SetDlgItemText(IDC_DETAILS, "&Show Files");
    SetStatus(IDS_START);
    // The box is the inverse of the flag: it is ticked when the menus are off. OnSuppress inverts
    // it back.
    CheckDlgButton(IDC_SUPPRESS, systemState.machineFlags.TestBits(CMMflags::FastStartMenus) ? BST_UNCHECKED : BST_CHECKED);
    // The first check comes one second after the menu opens. RunControlCheck kills this timer, and
    // RestartTimer then uses m_nInterval.
    SetTimer(kControlTimer, kFirstCheckMs);
    return TRUE;
}

void CFastStart::OnDestroy() {
    // The timer goes first, so that no check is started while the sheet and its pages are being
    // taken down.
    KillTimer(kControlTimer);
    if (m_pSheet) m_pSheet->DestroyWindow();
    CDialogDefault::OnDestroy();
}

// Without a sheet, or with a negative active index, page 0 is reported, so the result can be used
// as an index.
int CFastStart::GetCurrentPage() const { return m_pSheet ? std::max(0, m_pSheet->GetActiveIndex()) : 0; }

void CFastStart::SelectPage(int index) {
    if (m_pSheet) m_pSheet->SetActivePage(index);
}

void CFastStart::StoreShownPage() { AfxGetProfile().WriteProfileInt(kSystem, "default fs page", GetCurrentPage()); }

// button counts from 0 within the rows shown, so the slot is that plus the first shown row: with
// rows from 10 on, button 2 is slot 12.
int CFastStart::FileNumberOf(int button) const {
    const int page = GetCurrentPage();
    return FastStartFileNumber(page, GetPage(page)->GetFirstShown() + button);
}

void CFastStart::SetStatus(UINT id) { SetStatusText(AfxLoadString(id)); }
void CFastStart::SetStatusText(const CString& text) { SetDlgItemText(IDC_STATUS, text.c_str()); }
void CFastStart::SetCheckStatus(const CString& text) { SetDlgItemText(IDC_CHECK_STATUS, text.c_str()); }

void CFastStart::ShowTools(bool show) {
    for (int id : kToolButtons)
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CFastStart::EnableMenuButtons(bool enable) {
    for (int id : kMenuButtons)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

// An interval of 0 sets no timer, which is how the checks are turned off. SetTimer with an id
// already in use replaces that timer, so a repeated call does not leave two running.
void CFastStart::RestartTimer() {
    if (m_nInterval >= kMinuteMs) SetTimer(kControlTimer, m_nInterval);
}

// Switches one mode and keeps its check box in step. It does not end the other modes; the click
// handlers do that themselves before they switch one on.
void CFastStart::SetMode(Mode mode, bool on) {
    m_bMode[mode] = on;
    // Indexed by Mode, so the order must follow that enum. The 0 marks the mode that has no check
    // box because its command is a push button.
    constexpr int buttons[kModes] = {0, IDC_PROPERTIES, IDC_ORNSTAT, IDC_EDIT_FILE, IDC_CLEAR_ENTRY, IDC_TAB_LABELS};
    if (buttons[mode]) CheckDlgButton(buttons[mode], on ? BST_CHECKED : BST_UNCHECKED);
    if (mode == kTabLabels && !on)
        for (int id : {IDC_LABEL_CAPTION, IDC_LABEL_EDIT})
            if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
}

// Switches off each mode even if it was not on, which also clears a box that a click left ticked.
// The result says whether there was a mode to end; OnCancel goes no further if there was.
bool CFastStart::EndModes() {
    bool any = false;
    for (int mode = 0; mode < kModes; ++mode) {
        any = any || m_bMode[mode];
        SetMode(Mode(mode), false);
    }
    return any;
}

void CFastStart::OnFileButton(UINT id) {
    StoreShownPage();
    ActOn(GetCurrentPage(), int(id) - IDC_BUTTON1);
}

LRESULT CFastStart::OnFastStartButton(WPARAM wParam, LPARAM lParam) {
    const int page = int(wParam), button = int(lParam);
    // Both numbers come straight from the message and are used to pick a page and a row, so values
    // out of range are dropped.
    if (page >= 0 && page < kPages && button >= 0 && button < kButtons) ActOn(page, button);
    return 0;
}

void CFastStart::ActOn(int page, int button) {
    m_part.ClearCtrlRunState();
    CFastStartPage& entries = *GetPage(page);
    if (CWnd* first = GetDlgItem(IDC_BUTTON1)) first->SetFocus();
    // The modes are tested in this order and the first one that is on wins. With none of these
    // five on, the press starts the program.
    if (m_bMode[kAssign]) {
        entries.SetFile(button, m_strAssignPath);
        entries.SetDescription(button, m_strAssignDescription);
        entries.SetSerialFlag(button, m_bAssignSerial);
        // An assignment serves a single press, so the mode ends as soon as the slot is filled.
        SetMode(kAssign, false);
        SetStatus(IDS_START);
        // Only on the control file page is the user offered the properties at once. Cancelling
        // them keeps the description stored above.
        if (page == kControlFilePage &&
            AfxMessageBox(IDS_ATTACH_NOW, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            CFileDescriptionDlg properties(m_part.Host().Features(), this);
            properties.m_nPageIndex = page;
            properties.m_strPath = m_strAssignPath;
            properties.m_strDescription = m_strAssignDescription;
            if (properties.DoModal() == IDOK) entries.SetDescription(button, properties.m_strDescription);
        }
    } else if (m_bMode[kProperties]) {
        ShowProperties(page, button);
    } else if (m_bMode[kStatistics]) {
        if (LoadForEditing(page, button)) {
            // Posted and not sent, so the command is handled after this handler has returned, by
            // which time EndDialog has been called.
            m_part.Host().Window()->PostMessage(WM_COMMAND, kStatisticsCommand, 0);
            EndDialog(IDOK);
        }
    } else if (m_bMode[kEditFile]) {
        if (LoadForEditing(page, button)) EndDialog(IDOK);
    } else if (m_bMode[kClearEntry]) {
        ClearSlot(page, button);
    } else {
        StartProgram(page, button);
    }
}

// Shared by the edit and statistics modes. An empty slot ends the mode, while a failed load leaves
// it on so that another button can be tried. The file names and the caption change only after a
// successful load.
bool CFastStart::LoadForEditing(int page, int button) {
    const CString path = GetPage(page)->GetFile(button);
    if (path.IsEmpty()) {
        SetMode(m_bMode[kEditFile] ? kEditFile : kStatistics, false);
        SetStatus(IDS_START);
        return false;
    }
    CFeatureHost& features = m_part.Host().Features();
    if (!LoadProgram(features, path, true)) return false;
    features.programFileName = path;
    features.displayPath = path;
    UpdateCaption(features);
    m_part.FillResults(0, 1, 0);
    return true;
}

void CFastStart::ShowProperties(int page, int button) {
    CFeatureHost& features = m_part.Host().Features();
    features.DeleteProgramObject(kDatabaseSlot);
    if (m_part.LoadCtrlFileDb() != 1) {
        AfxMessageBox(CCtrlFileChecks::IDS_READ_FAILED, MB_OK | MB_ICONEXCLAMATION);
    } else if (MainObject* db = features.GetProgramObject(kDatabaseSlot); db && db->GetHeaderStep()) {
        CFastStartPage& entries = *GetPage(page);
        CFileDescriptionDlg properties(features, this);
        properties.m_nPageIndex = page;
        properties.m_strPath = entries.GetFile(button);
        properties.m_strDescription = entries.GetDescription(button);
        properties.m_bSerialNumber = entries.GetSerialFlag(button);
        properties.m_nFileNumber = FastStartFileNumber(page, entries.GetFirstShown() + button);
        // This points into the loaded database, so the slot may be deleted only after DoModal has
        // returned.
        properties.m_pHeader = db->GetHeaderStep();
        if (properties.DoModal() == IDOK) {
            entries.SetDescription(button, properties.m_strDescription);
            entries.SetSerialFlag(button, properties.m_bSerialNumber);
        }
    }
    // Reached on each path, failed load included: the mode lasts for one press, and the database
    // does not stay loaded.
    SetMode(kProperties, false);
    features.DeleteProgramObject(kDatabaseSlot);
}

// On a program page the row is cleared without a question. On the control file page, Yes removes
// the master record along with the control's data and ran data, No removes the master record
// alone, and Cancel changes nothing. The mode ends in each case.
void CFastStart::ClearSlot(int page, int button) {
    CFastStartPage& entries = *GetPage(page);
    bool clear = true;
    if (page == kControlFilePage) {
        const int answer = AfxMessageBox(IDS_REMOVE_MASTER, MB_YESNOCANCEL | MB_ICONQUESTION);
        clear = answer != IDCANCEL;
        if (clear) {
            CFeatureHost& features = m_part.Host().Features();
            features.DeleteProgramObject(kDatabaseSlot);
            CDataArray* records = m_part.LoadCtrlFileDb() == 1 ? CtrlFileRecords(features) : nullptr;
            if (!records) {
                // Nothing read: the entry stays with its control.
                AfxMessageBox(CCtrlFileChecks::IDS_READ_FAILED, MB_OK | MB_ICONEXCLAMATION);
                clear = false;
            } else {
                // The row still supplies the key for the records here, so ClearRow has to come
                // after their removal.
                const CString control = entries.GetFile(button);
                records->RemoveMasterRecord(control);
                if (answer == IDYES) {
                    records->RemoveCtrlFileData(control);
                    records->RemoveCtrlFileRanData(control);
                }
                m_part.SaveCtrlFileDb();
            }
            features.DeleteProgramObject(kDatabaseSlot);
        }
    }
    if (clear) entries.ClearRow(button);
    SetStatus(IDS_START);
    SetMode(kClearEntry, false);
}

int CFastStart::CheckControls(int fileNumber, const CString& path, CString& controlName) {
    return Checks().CheckControls(fileNumber, path, controlName);
}

void CFastStart::RecordRunStart(const CString& controlName, const CString& path, int fileNumber) {
    CCtrlRunState run;
    run.controlName = controlName;
    run.programFile = path;
    run.fileNumber = fileNumber;
    // One clock reading fills both, so the run has zero length until an end time is written.
    run.start = run.stop = COleDateTime::GetCurrentTime();
    // The run is booked at its end whether or not its history is kept.
    m_part.BeginCtrlFileRun(run);
    if (m_bHistory) Checks().RecordRunStart(path, fileNumber, run);
}

void CFastStart::StartProgram(int page, int button) {
    // No check may fire while messages are open or a program loads. Each return below that keeps
    // the menu open must therefore restart the timer.
    KillTimer(kControlTimer);
    CProgramHost& host = m_part.Host();
    CFeatureHost& features = host.Features();
    if (features.runStatus.Active() && host.IsDccMode()) {
        AfxMessageBox(IDS_STILL_IN_DCC, MB_OK | MB_ICONEXCLAMATION);
        RestartTimer();
        return;
    }
    CFastStartPage& entries = *GetPage(page);
    const CString path = entries.GetFile(button);
    const int number = FastStartFileNumber(page, entries.GetFirstShown() + button);
    // A control file is not checked against the limits itself; it begins a master run instead.
    if (page == kControlFilePage) {
        m_part.BeginMasterCtrlRun(path, COleDateTime::GetCurrentTime(), path);
    } else {
        CString control, text;
        const int bits = Checks().CheckControls(number, path, control, &text);
        // A database that cannot be read cannot say whether the program may run.
        if (bits & kCtrlUnreadable) {
            RestartTimer();
            return;
        }
        // The program is not started. The menu moves to the control file page, where the control
        // named in the message can be picked.
        if (bits & kCtrlLimitReached) {
            AfxMessageBox(LimitMessage(text, control).c_str(), MB_OK | MB_ICONEXCLAMATION);
            RestartTimer();
            SelectPage(kControlFilePage);
            return;
        }
        // Both bits are needed. A program within the limit but without an active entry still
        // starts, only with no run recorded.
        if ((bits & kCtrlWithinLimit) && (bits & kCtrlActiveEntry)) RecordRunStart(control, path, number);
    }
    const int serialRequired = entries.GetSerialFlag(button);
    fastStartRun.serialNumberRequired = serialRequired != 0;
    if (CWnd* frame = host.Window()) frame->ShowWindow(SW_SHOW);
    if (path.IsEmpty()) {
        RestartTimer();
        return;
    }
    const CString baseName = PathFileName(PathWithoutExtension(path));
    // The bare file name serves as the save name unless a serial number is entered: plate.prg in
    // any folder gives plate.
    fastStartRun.autoSaveFileName = baseName;
    CString serial;
    if (serialRequired) {
        CSerialNumberDlg entry(this);
        if (entry.DoModal() != IDOK) {
            RestartTimer();
            return;
        }
        serial = entry.GetSerialNumber();
        // The string resource is used as the format, so it must take the base name first and the
        // serial number second.
        fastStartRun.autoSaveFileName = FormatString(AfxLoadString(IDS_SERIAL_SAVE_NAME).c_str(), baseName.c_str(), serial.c_str());
    }
    features.header.serialNumber = serial;
    // Slot 1 is emptied first, so the test below cannot mistake an earlier program for the one
    // being loaded.
    features.DeleteProgramObject(1);
    if (!LoadProgram(features, path, false) || !features.GetProgramObject(1)) {
        RestartTimer();
        return;
    }
    const MainObject* program = features.GetProgramObject(1);
    features.motionCheck = program->IsMotionFreeBeforeStop(features);
    // A program needs at least two steps; with one or none the message appears and the menu stays
    // open.
    if (!program->steps || program->steps->GetCount() <= 1) {
        AfxMessageBox(IDS_NO_FEATURES, MB_OK | MB_ICONEXCLAMATION);
        RestartTimer();
        return;
    }
    // The start is only noted here, because the dialog is still open. CompleteStart picks up these
    // members once it has closed.
    m_bStartPending = true;
    m_strStartPath = path;
    m_strSerialNumber = serial;
    EndDialog(IDOK);
}

void CFastStart::CompleteStart() {
    if (!m_bStartPending) return;
    // Cleared before the work, so a second call does nothing and the run command is posted once
    // for each start.
    m_bStartPending = false;
    CProgramHost& host = m_part.Host();
    CFeatureHost& features = host.Features();
    if (MainObject* program = features.GetProgramObject(1)) program->LoadHeaderFields(features.header);
    // Set after LoadHeaderFields, so the number typed for this run stands whatever the program's
    // header brought along, and before SaveHeaderFields, so it is the one saved.
    features.header.serialNumber = m_strSerialNumber;
    SaveHeaderFields(features);
    features.programFileName = m_strStartPath;
    features.displayPath = m_strStartPath;
    UpdateCaption(features);
    // The run starts once the new inspection that showed the menu is over.
    if (CWnd* frame = host.Window()) frame->PostMessage(WM_COMMAND, ID_FILE_RUN, 0);
}

void CFastStart::OnNextIndex() {
    const int page = GetCurrentPage();
    // Cycles through the ten program pages: 9 wraps to 0, and the control file page, which lies
    // outside the cycle, leads to 0.
    SelectPage(page == kControlFilePage ? 0 : (page + 1) % kProgramPages);
    if (CWnd* button = GetDlgItem(IDC_NEXT_INDEX)) button->SetFocus();
}

void CFastStart::OnPreviousIndex() {
    const int page = GetCurrentPage();
    // kProgramPages is added because a remainder of -1 would stay negative in C++. Page 0 gives (0
    // + 10 - 1) % 10 = 9.
    SelectPage(page == kControlFilePage ? kProgramPages - 1 : (page + kProgramPages - 1) % kProgramPages);
    if (CWnd* button = GetDlgItem(IDC_PREVIOUS_INDEX)) button->SetFocus();
}

void CFastStart::OnPreviousPage() {
    CFastStartPage& page = *GetPage(GetCurrentPage());
    page.ShowRows(std::max(0, page.GetFirstShown() - kShownStep));
}

void CFastStart::OnNextPage() {
    CFastStartPage& page = *GetPage(GetCurrentPage());
    // From row 10 the window moves to 15, and a further press leaves it there.
    page.ShowRows(std::min(kLastFirstShown, page.GetFirstShown() + kShownStep));
}

void CFastStart::OnDetails() {
    m_bFileNames = !m_bFileNames;
    for (auto& page : m_pages) {
        if (m_bFileNames)
            page->ShowFileNames();
        else
            page->ShowDescriptions();
    }
    // The caption names what the next press will do, not what is shown now.
    SetDlgItemText(IDC_DETAILS, m_bFileNames ? "&Show Desc." : "&Show Files");
}

// Unlocking asks for the password and stops the control timer for as long as the tools are in use.
// Locking needs no password, and LockTools starts the timer again.
void CFastStart::OnTools() {
    if (m_bTools) {
        LockTools();
        return;
    }
    if (!m_host.AskToolsPassword()) return;
    KillTimer(kControlTimer);
    m_bTools = true;
    ShowTools(true);
}

void CFastStart::LockTools() {
    // A mode left on would still redirect the next file button after its check box is hidden, so
    // the modes end before the tools disappear.
    if (EndModes()) SetStatus(IDS_START);
    m_bTools = false;
    ShowTools(false);
    RestartTimer();
}

// The file is chosen first and the slot second: path, description and serial flag wait in members
// until the next file button press, when ActOn stores them. Cancelling either dialog leaves no
// mode on, since EndModes has already run.
void CFastStart::OnAssign() {
    if (!m_bTools) return;
    EndModes();
    CFeatureHost& features = m_part.Host().Features();
    CString path;
    if (!FileAsk().AskProgramFileName(true, ProgramFileFolder(features), CString(), path) || path.IsEmpty()) return;
    CFileDescriptionDlg description(features, this);
    description.m_nPageIndex = 0;
    description.m_strPath = path;
    description.m_bSerialNumber = FALSE;
    if (description.DoModal() != IDOK) return;
    SetStatus(IDS_ASSIGN);
    m_strAssignPath = path;
    m_strAssignDescription = description.m_strDescription;
    m_bAssignSerial = description.m_bSerialNumber;
    SetMode(kAssign, true);
    m_bFileNames = false;
    for (auto& page : m_pages) page->EnableAllRows();
}

void CFastStart::OnProperties() {
    const bool on = m_bMode[kProperties];
    // Turning the mode off is always allowed; turning it on needs the tools and no pending
    // assignment. A refused click may already have ticked the box, so SetMode is called to take
    // the tick off. OnClearEntry and OnEditFile follow the same pattern.
    if (!on && (!m_bTools || m_bMode[kAssign])) {
        SetMode(kProperties, false);
        return;
    }
    if (!on)
        for (Mode other : {kClearEntry, kTabLabels, kEditFile, kStatistics}) SetMode(other, false);
    SetMode(kProperties, !on);
    SetStatus(IDS_PROPERTIES);
}

void CFastStart::OnClearEntry() {
    const bool on = m_bMode[kClearEntry];
    if (!on && (!m_bTools || m_bMode[kAssign])) {
        SetMode(kClearEntry, false);
        return;
    }
    if (!on)
        for (Mode other : {kTabLabels, kProperties, kEditFile}) SetMode(other, false);
    SetMode(kClearEntry, !on);
    SetStatus(on ? IDS_START : IDS_CLEAR);
}

void CFastStart::OnEditFile() {
    const bool on = m_bMode[kEditFile];
    if (!on && (!m_bTools || m_bMode[kAssign])) {
        SetMode(kEditFile, false);
        return;
    }
    // Editing and statistics share LoadForEditing, which ends only one of them on an empty slot,
    // so the two must not be on together.
    if (!on)
        for (Mode other : {kTabLabels, kProperties, kClearEntry, kStatistics}) SetMode(other, false);
    SetMode(kEditFile, !on);
    SetStatus(on ? IDS_START : IDS_EDIT);
}

void CFastStart::OnTabLabels() {
    const bool on = m_bMode[kTabLabels];
    if (!on && !m_bTools) {
        SetMode(kTabLabels, false);
        return;
    }
    // The control file page keeps its title, so label mode is refused there with a message.
    if (!on && GetCurrentPage() == kControlFilePage) {
        SetMode(kTabLabels, false);
        AfxMessageBox(IDS_LABEL_PROTECTED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!on)
        for (Mode other : {kProperties, kClearEntry, kEditFile}) SetMode(other, false);
    SetMode(kTabLabels, !on);
    SetStatus(on ? IDS_START : IDS_LABEL);
    if (on) return;
    for (int id : {IDC_LABEL_CAPTION, IDC_LABEL_EDIT})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_SHOW);
    if (CWnd* edit = GetDlgItem(IDC_LABEL_EDIT)) edit->SetFocus();
}

void CFastStart::OnOrnStat() {
    const bool on = m_bMode[kStatistics];
    // m_bTools is not tested, since this mode is open to users without the tools password. A
    // pending assignment still blocks it.
    if (!on && m_bMode[kAssign]) {
        SetMode(kStatistics, false);
        return;
    }
    if (!on) SetMode(kEditFile, false);
    SetMode(kStatistics, !on);
    SetStatus(on ? IDS_START : IDS_SPC_SELECT);
}

void CFastStart::OnManageFp() {
    if (!m_bTools) return;
    CFilePrefixDlg prefixes(this);
    prefixes.DoModal();
}

// Loads the database into its slot and returns true if that yields no record array. loaded then
// tells a failed read from a file without records. The slot is left filled, so the caller has to
// delete it.
bool CFastStart::UnreadableOrEmpty(bool& loaded) {
    CFeatureHost& features = m_part.Host().Features();
    features.DeleteProgramObject(kDatabaseSlot);
    loaded = m_part.LoadCtrlFileDb() == 1;
    return !CtrlFileRecords(features);
}

// Returns false only when the user declines the removal, which makes the callers stop. The cleaned
// records are saved at once, so the question does not come up again for the same slots.
bool CFastStart::AskRemoveDamaged() {
    CDataArray* records = CtrlFileRecords(m_part.Host().Features());
    if (!records || records->CountNullSlots() == 0) return true;
    if (AfxMessageBox(CCtrlFileChecks::IDS_DAMAGED_RECORDS, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    records->RemoveNullSlots();
    m_part.SaveCtrlFileDb();
    return true;
}

void CFastStart::OnCtrlHistory() {
    if (!m_bTools) return;
    CFeatureHost& features = m_part.Host().Features();
    bool loaded = false;
    if (UnreadableOrEmpty(loaded)) {
        AfxMessageBox(loaded ? CCtrlFileChecks::IDS_NO_DATA : CCtrlFileChecks::IDS_READ_FAILED, MB_OK | MB_ICONEXCLAMATION);
        features.DeleteProgramObject(kDatabaseSlot);
        return;
    }
    if (AskRemoveDamaged()) {
        CCtrlFileHistory history(features, this);
        history.m_bCaptureHistory = m_bHistory;
        // Only OK saves the edited records and the history switch; RecordRunStart reads that
        // switch at the next start.
        if (history.DoModal() == IDOK) {
            m_part.SaveCtrlFileDb();
            m_bHistory = history.m_bCaptureHistory != FALSE;
            AfxGetProfile().WriteProfileInt(kSystem, "Fast Start Control History", m_bHistory ? 1 : 0);
        }
    }
    features.DeleteProgramObject(kDatabaseSlot);
}

void CFastStart::OnSetTimer() {
    if (!m_bTools) return;
    const UINT oldInterval = m_nInterval;
    CDataEntry entry(this);
    entry.SetParams(0, double(m_nInterval / kMinuteMs), kMaxTimerMinutes, 0, kTimerPrompt,
                    IDS_NEW_VALUE);
    if (entry.DoModal() == IDOK) {
        // Rounds to the nearest minute: 4.6 gives 5 and 4.4 gives 4.
        const int minutes = int(entry.GetValue() + 0.5);
        AfxGetProfile().WriteProfileInt(kSystem, "Fast Start Control Timer", minutes);
        // The value is only stored here. OnTools stopped the timer, and LockTools starts it again
        // with the new interval.
        m_nInterval = UINT(minutes) * kMinuteMs;
        return;
    }
    m_nInterval = oldInterval;
    RestartTimer();
}

void CFastStart::OnSuppress() {
    const bool suppress = IsDlgButtonChecked(IDC_SUPPRESS) == BST_CHECKED;
    systemState.machineFlags.SetBits(CMMflags::FastStartMenus, !suppress);
    // The whole flag word is written as decimal text, so the other flags are saved along with this
    // one: a word of 5 becomes 5.0000000000000000.
    AfxGetProfile().WriteProfileString(kSystem, "cflags",
                                       FormatString("%.16f", double(systemState.machineFlags.GetWord())).c_str());
}

void CFastStart::OnExit() {
    // IDOK also closes the menu for a start or an edit, so this flag is what marks the close as a
    // request to exit.
    m_bExitRequest = true;
    KillTimer(kControlTimer);
    EndDialog(IDOK);
}

void CFastStart::OnTestControl() { RunControlCheck(); }

void CFastStart::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kControlTimer) {
        RunControlCheck();
        return;
    }
    CDialogDefault::OnTimer(nIDEvent);
}

void CFastStart::RunControlCheck() {
    // The message boxes below keep handling messages, so with the timer still running a second
    // check could begin inside this one.
    KillTimer(kControlTimer);
    CFeatureHost& features = m_part.Host().Features();
    bool loaded = false;
    const bool empty = UnreadableOrEmpty(loaded);
    ++m_nChecks;
    EnableMenuButtons(false);
    SetCheckStatus("Control Check In Progress");
    // Ends a check that could not be completed. It does not restart the timer, so no timed check
    // follows until other code calls RestartTimer.
    auto stopChecking = [&] {
        features.DeleteProgramObject(kDatabaseSlot);
        EnableMenuButtons(true);
        SetCheckStatus("Null Record Found in Check");
        if (CWnd* next = GetDlgItem(IDC_NEXT_PAGE)) next->SetFocus();
    };
    if (empty) {
        AfxMessageBox(CCtrlFileChecks::IDS_NO_DATA, MB_OK | MB_ICONEXCLAMATION);
        stopChecking();
        return;
    }
    if (!AskRemoveDamaged()) {
        stopChecking();
        return;
    }
    const bool controls = CtrlFileRecords(features)->CountMasterRecords() > 0;
    // Checks() loads the database itself through its callback, so the copy used for counting is
    // dropped first.
    features.DeleteProgramObject(kDatabaseSlot);
    CCtrlFileChecks::Reached reached;
    // Without master records no limits are looked up and reached stays empty. The callback
    // receives slots of the whole page, hence GetFileAt and not GetFile, which takes a button
    // index.
    if (controls)
        reached = Checks().ReachedControls([this](int page, int slot) { return GetPage(page)->GetFileAt(slot); });
    if (reached.names.empty()) {
        RestartTimer();
    } else {
        AfxMessageBox(LimitMessage(reached.texts, reached.names).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // Restarted only after the message box has closed, so the interval counts from then.
        RestartTimer();
        SelectPage(kControlFilePage);
    }
    EnableMenuButtons(true);
    // The first check reads "Idle: 1 check performed", the second "Idle: 2 checks performed".
    // Checks that ended early are counted too.
    SetCheckStatus(FormatString("Idle: %d check%s performed", m_nChecks, m_nChecks == 1 ? "" : "s"));
    // Focus is set after the buttons are enabled again, because a disabled window cannot take it.
    if (CWnd* next = GetDlgItem(IDC_NEXT_PAGE)) next->SetFocus();
}

// Enter does not close the menu, as there is no EndDialog here. While the label edit is visible
// its text is stored for the current page, and OnTabLabels then switches the label mode off.
void CFastStart::OnOK() {
    KillTimer(kControlTimer);
    CWnd* edit = GetDlgItem(IDC_LABEL_EDIT);
    if (edit && edit->IsWindowVisible()) StoreTitle();
    if (m_bTools) {
        OnTabLabels();
    } else {
        RestartTimer();
    }
    Invalidate();
}

void CFastStart::StoreTitle() {
    const int index = GetCurrentPage();
    CString title;
    GetDlgItemText(IDC_LABEL_EDIT, title);
    // An empty label brings back the standard title with the page number. Numbers count from 1
    // there and in the profile, so page 0 is stored under "FastStart Page 1".
    if (title.IsEmpty()) title = FormatString(AfxLoadString(IDS_PAGE_TITLE).c_str(), index + 1);
    AfxGetProfile().WriteProfileString(FormatString("FastStart Page %d", index + 1).c_str(), "PageTitle", title.c_str());
    GetPage(index)->SetTitle(title);
    for (int id : {IDC_LABEL_CAPTION, IDC_LABEL_EDIT})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
}

// Backs out one layer at a time: the first press ends a mode, the next locks the tools, and the
// next closes the menu, after the password if the administrator's lock is set. With no mode on and
// the tools locked, the first press already closes it.
void CFastStart::OnCancel() {
    StoreShownPage();
    if (EndModes()) {
        SetStatus(IDS_START);
        if (CWnd* first = GetDlgItem(IDC_BUTTON1)) first->SetFocus();
        return;
    }
    if (m_bTools) {
        LockTools();
        return;
    }
    if (ToolsLockedByAdministrator() && !m_host.AskToolsPassword()) return;
    KillTimer(kControlTimer);
    EndDialog(IDCANCEL);
}

// Goes through the same layers as Esc, so a request to close the window may end just a mode or
// lock the tools.
void CFastStart::OnClose() { OnCancel(); }
