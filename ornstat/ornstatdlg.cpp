/*
 * Builds OrnStat's main dialog, routes its commands and notifications to handlers, and takes it
 * down again. OnInitDialog adds the chart, menu and status bar to the template's controls, then
 * reads the options and opens a file given on the command line. While the window runs, a
 * one-second timer renews the clock and menu messages change the prompt. m_dateEntry steers
 * several handlers: while it is set, OK finishes the entry and Cancel gives it up instead of
 * closing. Closing runs through CloseProgram, which the user can still call off, and then
 * OnDestroy, which stores the options and frees the databases.
 */
#include "ornstatdlg.h"
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/gui/dispatchcall.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/pagesetupdialog.h"
#include "filelocationsdlg.h"
#include "helpviewerdlg.h"
#include "ornstat/model/ornstattext.h"
#include "ornstatstrings.h"

namespace {
constexpr UINT kClockTimer = 1;
constexpr UINT kClockPane = 101;
constexpr UINT kReadyPrompt = 102;

// Sends a handler's SetText to one pane, so an update handler for a pane's id can write the pane
// as it would a menu item.
class CPaneCmdUI : public CCmdUI {
public:
    CPaneCmdUI(CStatusBar& bar, int index) : m_bar(bar), m_index(index) {}
    void SetText(const char* text) override { m_bar.SetPaneText(m_index, text); }

private:
    CStatusBar& m_bar;
    int m_index;
};
}  // namespace

void CDlgStatusBar::OnIdleUpdate() {
    CWnd* parent = GetParent();
    if (!parent || !IsWindowVisible()) return;
    for (int i = 0; i < GetCount(); ++i) {
        CPaneCmdUI ui(*this, i);
        ui.m_nID = GetItemID(i);
        // Pane 0 has ID_SEPARATOR, which is 0, and is passed over; its text comes from
        // ShowMessage. FALSE keeps a pane without an update handler from being disabled.
        if (ui.m_nID) ui.DoUpdate(parent, FALSE);
    }
}

// The range and _EX entries pass the command id to the handler, so one method can serve several
// commands, as OnFileOpen does for 57601 and 57616 to 57619. Ids 1001 and 1000 are the tree and
// the chart; they must match DoDataExchange and the chart's creation in OnInitDialog.
BEGIN_MESSAGE_MAP(COrnStatDlg, CDialog)
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup)
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
    ON_MESSAGE(COrnStatDlg::kShowHelpMessage, OnShowHelp)
    ON_COMMAND(16, OnAbout)
    ON_COMMAND(59393, OnStatusBarToggle)
    ON_COMMAND(32771, OnPageSetup)
    ON_COMMAND(57665, CloseProgram)
    ON_COMMAND_EX(57607, OnPrintChart)
    ON_COMMAND_EX(32820, OnPrintChart)
    ON_UPDATE_COMMAND_UI(32820, OnUpdatePrintCurrentChart)
    ON_COMMAND(32822, OnBatchPrintSetup)
    ON_UPDATE_COMMAND_UI(32822, OnUpdateBatchPrintSetup)
    ON_COMMAND(32772, OnBatchPrint)
    ON_BN_CLICKED(1081, OnQuickPrint)
    ON_UPDATE_COMMAND_UI(57607, OnUpdatePrintCurrentChart)
    ON_UPDATE_COMMAND_UI(59393, OnUpdateStatusBar)
    ON_BN_CLICKED(1062, OnHelpButton)
    ON_BN_CLICKED(1005, FinishDateEntry)
    ON_NOTIFY(TVN_SELCHANGED, 1001, OnSelchangedTree)
    ON_NOTIFY(TVN_ITEMEXPANDING, 1001, OnItemExpandingTree)
    ON_EVENT(1000, eventidReturnSelectedID, OnReturnSelectedID)
    ON_BN_CLICKED(1004, OnUpdateButton)
    ON_BN_CLICKED(1083, OnExpandAll)
    ON_BN_CLICKED(1015, OnAndComparison)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1012, 1014, OnFixtureChanged)
    ON_COMMAND(32786, OnActivateFixtures)
    ON_UPDATE_COMMAND_UI(32786, OnUpdateActivateFixtures)
    ON_COMMAND(57600, OnFileNew)
    ON_COMMAND_RANGE(57601, 57601, OnFileOpen)
    ON_COMMAND_RANGE(57616, 57619, OnFileOpen)
    ON_COMMAND(57603, OnFileSave)
    ON_COMMAND(57604, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(57601, OnUpdateFileOpen)
    ON_UPDATE_COMMAND_UI(57603, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(57604, OnUpdateNeedsDatabase)
    ON_UPDATE_COMMAND_UI_RANGE(57616, 57619, OnUpdateRecentFile)
    ON_UPDATE_COMMAND_UI(117, OnUpdateNever)
    ON_COMMAND(32815, OnAppend)
    ON_UPDATE_COMMAND_UI(32815, OnUpdateNeedsDatabase)
    ON_COMMAND(32816, OnAutoUpdateSetup)
    ON_UPDATE_COMMAND_UI(32816, OnUpdateNeedsDatabase)
    ON_COMMAND(32818, OnAutoUpdateExecute)
    ON_UPDATE_COMMAND_UI(32818, OnUpdateNeedsDatabase)
    ON_UPDATE_COMMAND_UI(32799, OnUpdateNever)
    ON_COMMAND_RANGE(32794, 32798, OnPrecision)
    ON_UPDATE_COMMAND_UI_RANGE(32794, 32798, OnUpdatePrecision)
    ON_COMMAND(32800, OnControlLevels)
    ON_UPDATE_COMMAND_UI(32800, OnUpdateControlLevels)
    ON_COMMAND(32801, OnLimitTests)
    ON_UPDATE_COMMAND_UI(32801, OnUpdateLimitTests)
    ON_COMMAND(32802, OnHeavyLines)
    ON_UPDATE_COMMAND_UI(32802, OnUpdateHeavyLines)
    ON_COMMAND(32803, OnGraphBars)
    ON_UPDATE_COMMAND_UI(32803, OnUpdateGraphBars)
    ON_COMMAND(32779, OnSetDateRange)
    ON_COMMAND(32781, OnEnterNewHeader)
    ON_COMMAND(32782, OnEditHeader)
    ON_COMMAND(32783, OnEnterNewDataPoints)
    ON_COMMAND(32784, OnEditDataPoint)
    ON_COMMAND(32785, OnRemoveRecord)
    ON_COMMAND(32780, OnRemoveAllMeasurements)
    ON_COMMAND(236, OnDeleteTools)
    ON_COMMAND_RANGE(32776, 32777, OnSort)
    ON_COMMAND_RANGE(32814, 32814, OnSort)
    ON_COMMAND(32812, OnSetMovingAverage)
    ON_COMMAND(32813, OnHistogramCellCount)
    ON_COMMAND(32787, OnManageCodes)
    ON_BN_CLICKED(1080, OnEditButton)
    ON_UPDATE_COMMAND_UI(32780, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI_RANGE(32782, 32783, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(32785, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI_RANGE(32776, 32777, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(32814, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(32784, OnUpdateNeedsPoint)
    ON_UPDATE_COMMAND_UI(236, OnUpdateNeedsDatabase)
    ON_UPDATE_COMMAND_UI(32813, OnUpdateNeedsDatabase)
    ON_COMMAND(32775, OnImportData)
    ON_COMMAND(32819, OnSubgroupImport)
    ON_COMMAND(32773, OnExportDatabase)
    ON_COMMAND(32774, OnExportSelectedRecord)
    ON_COMMAND(32778, OnConfigureExportFields)
    ON_COMMAND(32811, OnFileLocations)
    ON_COMMAND_EX_RANGE(104, 117, OnChartCommand)
    ON_UPDATE_COMMAND_UI_RANGE(104, 116, OnUpdateChart)
END_MESSAGE_MAP()

COrnStatDlg::COrnStatDlg(CWnd* pParent) : CDialog(IDD, pParent) {
    // The statistics' messages are the program's own texts.
    SetOrnStatTextLookup(OrnStatString);
}

COrnStatDlg::~COrnStatDlg() = default;

// Works in both directions: UpdateData(TRUE) copies the controls into these members,
// UpdateData(FALSE) the members into the controls. A member changed without a following FALSE is
// not seen, and the next TRUE overwrites it with the control's old text.
void COrnStatDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1001, m_tree);
    DDX_Text(pDX, 1010, m_chartTitle);
    DDX_Text(pDX, 1002, m_status);
    for (int i = 0; i < 20; ++i) DDX_Text(pDX, 1017 + i, m_panel[i]);
    DDX_Text(pDX, 1009, m_startLabel);
    DDX_Text(pDX, 1007, m_endLabel);
    DDX_Text(pDX, 1008, m_startDate);
    DDX_Text(pDX, 1006, m_endDate);
    DDX_Text(pDX, 1011, m_dateRangeText);
    DDX_Text(pDX, 1079, m_selection);
    DDX_Check(pDX, 1015, m_andComparison);
}

BOOL COrnStatDlg::OnInitDialog() {
    // The base class comes first: it runs the data exchange that attaches m_tree to its control.
    CDialog::OnInitDialog();
    QWidget* w = GetSafeHwnd();

    // The chart takes the place the template leaves for it, left of the tree and above the title.
    CRect chartRect(5, 5, 345, 175);
    // The rectangle is in dialog units and becomes pixels here, so the chart scales with the
    // dialog's font like the template's controls.
    MapDialogRect(&chartRect);
    m_chart.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, chartRect, this, 1000);

    if (m_menu.LoadMenu(kMenuId)) SetMenu(&m_menu);

    if (m_statusBar.Create(this)) {
        const UINT indicators[] = {ID_SEPARATOR, kClockPane};
        m_statusBar.SetIndicators(indicators, 2);
        m_statusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0);
        m_statusBar.SetPaneInfo(1, kClockPane, SBPS_NORMAL, 150);
        QWidget* bar = m_statusBar.GetSafeHwnd();
        const int height = bar->sizeHint().height();
        // The window grows by the bar's height, so the bar covers no control: a height of 400 and
        // a bar of 22 give 422, with the bar at 400.
        w->resize(w->width(), w->height() + height);
        bar->setGeometry(0, w->height() - height, w->width(), height);
        ShowMessage(kReadyPrompt);
    }

    QFont titleFont("Arial");
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    if (CWnd* title = GetDlgItem(1010)) {
        // The template's line is a line of the dialog's font; the title's own font needs more.
        QWidget* t = title->GetSafeHwnd();
        t->setFont(titleFont);
        t->resize(t->width(), std::max(t->height(), t->sizeHint().height()));
    }
    // A panel value stays on its one line, cut at its end rather than below its first part.
    for (int id = 1017; id <= 1036; ++id)
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id)->GetSafeHwnd())) label->setWordWrap(false);
    SetDlgItemText(1016, OrnStatString(103).c_str());

    HideDateEntry();
    m_dateEntry = false;
    m_fixturesActive = false;
    EnableFixtureControls();

    ReadOptions();
    GetDlgItem(1080)->EnableWindow(FALSE);
    GetDlgItem(1081)->EnableWindow(FALSE);
    for (CString& f : m_fixture) f.clear();
    UpdateData(FALSE);

    // The file opens last, when the chart, tree and status bar exist and the options are read.
    if (!m_commandLinePath.IsEmpty()) OpenCommandLineFile();
    SetTimer(kClockTimer, 1000);
    return TRUE;
}

// Puts a string into the prompt pane and returns the id shown before. An id without a text leaves
// the pane unchanged but still counts as shown; otherwise OnIdleUpdate would try it again on every
// pass while a menu is open.
UINT COrnStatDlg::ShowMessage(UINT stringId) {
    UINT previous = m_promptShown;
    CString text = OrnStatString(stringId);
    if (!text.IsEmpty() && m_statusBar.IsWindow()) m_statusBar.SetPaneText(0, text.c_str());
    m_promptShown = m_promptRequested = stringId;
    return previous;
}

// Starts the next second itself: OnTimer stops the timer and calls this, so a new tick is due only
// after the clock has been written.
void COrnStatDlg::UpdateClock() {
    if (m_statusBar.IsWindow()) m_statusBar.SetPaneText(1, FormatDate(COleDateTime::GetCurrentTime(), 2).c_str());
    SetTimer(kClockTimer, 1000);
}

void COrnStatDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kClockTimer) return;
    KillTimer(kClockTimer);
    UpdateClock();
}

void COrnStatDlg::OnIdleUpdate() {
    CDialog::OnIdleUpdate();
    if (m_menuOpen && m_promptRequested != m_promptShown) ShowMessage(m_promptRequested);
}

LRESULT COrnStatDlg::OnInitMenuPopup(WPARAM, LPARAM index) {
    // The low word is the popup's position in the menu. Its items get their state from the update
    // handlers before the user sees them.
    if (CMenu* popup = m_menu.GetSubMenu(LOWORD(index))) popup->UpdateItems(this, true);
    if (m_dateEntry) {
        m_dateEntry = false;
        HideDateEntry();
    }
    return 0;
}

LRESULT COrnStatDlg::OnMenuSelect(WPARAM item, LPARAM menu) {
    // Flags of 0xFFFF with no menu are the message's sign that the menu has closed.
    if (HIWORD(item) == 0xFFFF && menu == 0) {
        m_menuOpen = false;
        ShowMessage(kReadyPrompt);
        return 0;
    }
    m_menuOpen = true;
    m_promptRequested = LOWORD(item);
    // The framework runs its idle updates after this message; a highlighted item shows at once.
    if (m_promptRequested != m_promptShown && OrnStatHasString(m_promptRequested)) ShowMessage(m_promptRequested);
    return 0;
}

void COrnStatDlg::OnAbout() {
    AfxMessageBoxCaption("OrnStat\xC2\xA9 SPC", "About OrnStat", MB_OK | MB_ICONINFORMATION);
}

void COrnStatDlg::OnStatusBarToggle() {
    if (m_statusBar.IsWindow()) m_statusBar.ShowWindow(m_statusBar.IsWindowVisible() ? SW_HIDE : SW_SHOWNA);
}

void COrnStatDlg::OnUpdateStatusBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_statusBar.IsWindow() && m_statusBar.IsWindowVisible());
}

void COrnStatDlg::OnPageSetup() {
    // Margins are exchanged in thousandths of an inch, the unit of m_pageMargins, so 500 is half
    // an inch; they change only on OK.
    CPageSetupDialog dialog(PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES | PSD_DISABLEORIENTATION, this);
    dialog.m_psd.rtMargin = m_pageMargins;
    if (dialog.DoModal() == IDOK) dialog.GetMargins(&m_pageMargins);
}

void COrnStatDlg::OnHelpButton() {
    // The button's own state is read instead of flipping the flag, so the two cannot drift apart.
    m_helpMode = IsDlgButtonChecked(1062) != 0;
    GetSafeHwnd()->setCursor(m_helpMode ? Qt::WhatsThisCursor : Qt::ArrowCursor);
}

LRESULT COrnStatDlg::OnShowHelp(WPARAM topic, LPARAM) {
    CHelpViewerDlg viewer;
    viewer.m_startTopic = int(topic);
    viewer.DoModal();
    return 1;
}

void COrnStatDlg::OnUpdatePrintCurrentChart(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelectedHeaderItem() != nullptr); }

void COrnStatDlg::OnFileLocations() {
    CFileLocationsDlg dialog(this);
    dialog.DoModal();
}

// Enter arrives here in a dialog, so during a date entry it goes to FinishDateEntry instead of
// closing the window.
void COrnStatDlg::OnOK() {
    if (m_dateEntry) FinishDateEntry();
    else CloseProgram();
}

void COrnStatDlg::OnCancel() { CloseProgram(); }

void COrnStatDlg::CloseProgram() {
    // A call during a date entry only ends that entry and switches the date range off; it takes
    // another call to close.
    if (m_dateEntry) {
        m_dateRange = false;
        m_dateEntry = false;
        HideDateEntry();
        m_status.clear();
        SetDlgItemText(1002, "");
        return;
    }
    if (m_db && m_db->modified) {
        switch (AfxMessageBox(OrnStatString(183).c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDYES:
            // A cancelled or failed save keeps the program open with its changes.
            if (!SaveDatabaseAs()) return;
            break;
        case IDNO: break;
        default: return;
        }
        DeleteDatabase();
    }
    m_closed = true;
    EndDialog(IDCANCEL);
}

void COrnStatDlg::OnDestroy() {
    // The timer stops first so that no tick reaches a window being torn down, and the options are
    // stored before the database and the window go.
    KillTimer(kClockTimer);
    m_stats.points.clear();
    WriteOptions();
    DeleteDatabase();
    CDialog::OnDestroy();
}

void COrnStatDlg::HideDateEntry() {
    for (int id : {1008, 1006, 1005})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
}

void COrnStatDlg::DeleteDatabase() {
    // Both go together, so the working copy does not outlast the database it was made from.
    m_db.reset();
    m_work.reset();
}

void COrnStatDlg::OnUpdateNever(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void COrnStatDlg::OnUpdateNeedsDatabase(CCmdUI* pCmdUI) { pCmdUI->Enable(m_db != nullptr); }
