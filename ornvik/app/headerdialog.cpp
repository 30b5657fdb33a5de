/*
 * Shows the report header before a run and lets the operator accept it or leave for another task.
 * The texts live in m_texts: data exchange moves them to and from the controls, and StoreRunHeader
 * copies them to the program's header. Accept closes with IDOK; the other ways out go through
 * Leave, which records an action for the caller and closes with IDCANCEL. The recent-file list,
 * its names and its tip are tied together by one index, m_nRecentIndex.
 */
#include "headerdialog.h"
#include <iterator>
#include <utility>
#include "progheader.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/windowfont.h"
#include "ornvik/model/file.h"
#include "ornvik/report/gaugestudy.h"

IMPLEMENT_DYNAMIC(CHeaderDialog, CDialogDefault)

namespace {
constexpr UINT kNoFeatures = 1242;
constexpr UINT kRecoverTip = 1211, kRunFileTip = 1214, kLoadPartTip = 1215;
// The dialog's own font, in tenths of a point, which its controls take.
constexpr int kFontTenths = 100;
constexpr const char* kFontFace = "Arial";

// The shared header items come first and this dialog's own buttons are appended, so the header
// part is laid out in one place, RunHeaderItems.
CDialogTemplate HeaderDialogTemplate() {
    CDialogTemplate tpl{CHeaderDialog::IDD, "Inspection Report Header", 330, 186, RunHeaderItems()};
    const CDialogItem more[] = {
        {DlgItemKind::PushButton, CHeaderDialog::IDC_RECOVER, "&Recover File", 262, 7, 61, 14},
        {DlgItemKind::PushButton, CHeaderDialog::IDC_LOAD_PART, "&Load Part File", 262, 25, 61, 14},
        {DlgItemKind::PushButton, CHeaderDialog::IDC_RUN_FILE, "R&un File", 262, 43, 61, 14},
        {DlgItemKind::ComboBox, CHeaderDialog::IDC_RECENT, "", 262, 71, 61, 60, CBS_DROPDOWNLIST},
        {DlgItemKind::LText, CHeaderDialog::IDC_RECENT_NAME, "", 262, 87, 61, 16, SS_NOPREFIX},
        {DlgItemKind::PushButton, CHeaderDialog::IDC_LOAD_LAST, "L&oad Last", 262, 105, 61, 14},
        {DlgItemKind::PushButton, CHeaderDialog::IDC_GAUGE_RUN, "&Gage R&&R", 262, 123, 61, 14},
        {DlgItemKind::LText, CHeaderDialog::IDC_GAUGE_STATUS, "", 262, 139, 61, 24, SS_NOPREFIX},
        {DlgItemKind::DefPushButton, IDOK, "&Accept", 70, 165, 60, 14},
        {DlgItemKind::PushButton, IDCANCEL, "Cancel", 140, 165, 60, 14},
    };
    tpl.items.insert(tpl.items.end(), std::begin(more), std::end(more));
    return tpl;
}
const CDialogTemplateRegistration kTemplate(HeaderDialogTemplate());

// The recent entry's name as the inspection folder's own files are known.
CString DisplayName(const CString& path) {
    // A file inside the default inspection folder is shown without that folder in front; any other
    // keeps its full path for the menu text. The length test also keeps a path equal to the folder
    // from becoming an empty name.
    const CString folder = AfxGetDefaultInspectionFolder();
    if (!folder.IsEmpty() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0)
        return RecentFileMenuText(path.substr(folder.size()));
    return RecentFileMenuText(path);
}

// A missing entry reads as 0, so no study counts as in progress until one is recorded.
bool GaugeStudyInProgress() { return AfxGetProfile().GetProfileInt(kGaugeSection, "In Progress", 0) != 0; }
}  // namespace

BEGIN_MESSAGE_MAP(CHeaderDialog, CDialogDefault)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdateDate)
    ON_BN_CLICKED(IDC_RECOVER, OnRecover)
    ON_BN_CLICKED(IDC_LOAD_PART, OnLoadPart)
    ON_BN_CLICKED(IDC_LOAD_LAST, OnLoadLast)
    ON_BN_CLICKED(IDC_RUN_FILE, OnRunFile)
    ON_BN_CLICKED(IDC_GAUGE_RUN, OnGaugeRun)
    ON_CBN_SELCHANGE(IDC_RECENT, OnRecentChange)
END_MESSAGE_MAP()

CHeaderDialog::CHeaderDialog(CWnd* pParent, int programSteps, CProgramHeader& header)
    : CDialogDefault(IDD, pParent), m_nProgramSteps(programSteps), m_header(header) {}

void CHeaderDialog::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    ExchangeRunHeader(pDX, m_texts);
}

BOOL CHeaderDialog::OnInitDialog() {
    // The serial number has to be proposed before the base class call, which runs the data
    // exchange that puts m_texts into the controls.
    ProposeSerialNumber(m_texts, m_strProgramPath);
    CFont font;
    if (font.CreatePointFont(kFontTenths, kFontFace)) AfxSetWindowFont(this, font);
    CDialogDefault::OnInitDialog();
    if (auto* note = static_cast<CEdit*>(GetDlgItem(CProgHeader::IDC_NOTE))) note->LimitText(kMaxNote);
    ShowGaugeStudy();
    // Running needs more than one program step: with 1 the button is greyed, with 2 it works.
    if (CWnd* run = GetDlgItem(IDC_RUN_FILE)) run->EnableWindow(m_nProgramSteps > 1);
    ShowFixtureUsage(*this);
    AddHeaderToolTips(*this, m_toolTip);
    const std::pair<int, UINT> tools[] = {{IDC_RECOVER, kRecoverTip}, {IDC_RUN_FILE, kRunFileTip},
                                          {IDC_LOAD_PART, kLoadPartTip}};
    for (const auto& [id, text] : tools)
        if (CWnd* control = GetDlgItem(id)) m_toolTip.AddTool(control, text);
    FillRecentFiles();
    SetHeaderCaption(*this);
    return TRUE;
}

// The study's row stands only while a study is in progress.
void CHeaderDialog::ShowGaugeStudy() {
    const bool inProgress = GaugeStudyInProgress();
    if (inProgress) {
        CString progress;
        GaugeStudyProgressText(progress);
        const CString file = AfxGetProfile().GetProfileString(kGaugeSection, "Current File", "");
        SetDlgItemText(IDC_GAUGE_STATUS, FormatString("%s - (%s)", file.c_str(), progress.c_str()).c_str());
    }
    // Button and status text are shown or hidden together, so an old status never stands alone.
    for (int id : {int(IDC_GAUGE_RUN), int(IDC_GAUGE_STATUS)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(inProgress ? SW_SHOW : SW_HIDE);
}

// Fills the drop-down list and selects its first entry. The list shows bare file names, while the
// name below it and the tip tell apart files of the same name in different folders.
void CHeaderDialog::FillRecentFiles() {
    auto* recent = static_cast<CComboBox*>(GetDlgItem(IDC_RECENT));
    m_recentFiles = ReadRecentFiles();
    m_recentNames.clear();
    for (size_t i = 0; i < m_recentFiles.size(); ++i) {
        // A name is stored even for an empty entry, which keeps m_recentNames and m_recentFiles in
        // step under one index.
        m_recentNames.push_back(DisplayName(m_recentFiles[i]));
        if (m_recentFiles[i].IsEmpty() || !recent) continue;
        const int item = recent->AddString(PathFileName(m_recentFiles[i]).c_str());
        // The item carries its index in m_recentFiles, because skipped entries make list positions
        // differ. With entries 0 and 2 filled and 1 empty, the item for entry 2 is the second in
        // the list but still carries 2.
        recent->SetItemData(item, DWORD_PTR(i));
    }
    // The tip is registered empty, so that OnRecentChange has a tool whose text it can update.
    if (CWnd* last = GetDlgItem(IDC_LOAD_LAST)) m_toolTip.AddTool(last, "");
    if (recent && recent->GetCount() > 0) {
        recent->SetCurSel(0);
        // Setting the selection from code sends no change notification, so the handler is called
        // directly.
        OnRecentChange();
    }
    if (CWnd* last = GetDlgItem(IDC_LOAD_LAST)) last->EnableWindow(m_nRecentIndex >= 0);
}

void CHeaderDialog::OnOK() {
    // If the exchange fails, the dialog stays open and the header is not touched.
    if (!UpdateData(TRUE)) return;
    StoreRunHeader(m_texts, m_header);
    EndDialog(IDOK);
}

void CHeaderDialog::OnUpdateDate() { UpdateHeaderDate(*this); }

void CHeaderDialog::OnRecentChange() {
    auto* recent = static_cast<CComboBox*>(GetDlgItem(IDC_RECENT));
    const int item = recent ? recent->GetCurSel() : -1;
    // -1 means nothing is chosen; otherwise this is the index into both lists, not the position in
    // the drop-down.
    m_nRecentIndex = item < 0 ? -1 : int(recent->GetItemData(item));
    // For -1 the conversion gives a huge number, so the index may be used only behind the test for
    // a negative value, as in both places below.
    const size_t index = size_t(m_nRecentIndex);
    SetDlgItemText(IDC_RECENT_NAME, m_nRecentIndex < 0 ? "" : m_recentNames[index].c_str());
    if (CWnd* last = GetDlgItem(IDC_LOAD_LAST))
        m_toolTip.UpdateTipText(m_nRecentIndex < 0 ? "" : m_recentFiles[index].c_str(), last);
}

// Plain Cancel also ends with IDCANCEL, so the caller has to read the action to know whether
// another task was asked for. The action is set first, before the dialog ends.
void CHeaderDialog::Leave(Action action) {
    m_action = action;
    EndDialog(IDCANCEL);
}

// Recovering, loading a part and loading the last file leave without reading the controls, so
// edits to the header texts are dropped.
void CHeaderDialog::OnRecover() { Leave(kRecover); }

void CHeaderDialog::OnLoadPart() { Leave(kLoadPart); }

// With no entry chosen this closes the dialog with no action, just as Cancel would.
void CHeaderDialog::OnLoadLast() { Leave(m_nRecentIndex < 0 ? kNone : kLoadLast); }

void CHeaderDialog::OnRunFile() {
    // The same limit greys the button, but the handler tests it again and explains the refusal.
    if (m_nProgramSteps <= 1) {
        AfxMessageBox(kNoFeatures, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!UpdateData(TRUE)) return;
    // The header is stored before leaving, because this way out ends with IDCANCEL and does not
    // pass through OnOK.
    StoreRunHeader(m_texts, m_header);
    Leave(kRunFile);
}

void CHeaderDialog::OnGaugeRun() {
    if (!UpdateData(TRUE)) return;
    // The study names its program; one that is not there keeps the dialog and the texts as they are.
    const CString file = AfxGetProfile().GetProfileString(kGaugeSection, "Current File", "");
    // Only the file name of the study's entry is used; any folder in it is replaced by the default
    // inspection folder.
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), PathFileName(file));
    // The empty name is tested by itself, since joining it would leave just the folder as the
    // path.
    if (PathFileName(file).IsEmpty() || !FileExists(path)) {
        AfxReportError(CFileException(CFileException::fileNotFound, 0, path));
        return;
    }
    // The order matters: the operator's texts were read above, the study then puts its run into
    // them, the controls show the result, and that result is stored.
    TakeGaugeStudyRun(m_texts);
    UpdateData(FALSE);
    StoreRunHeader(m_texts, m_header);
    m_strGaugeFile = path;
    Leave(kGaugeRun);
}
