#include "ornvik/program/ctrlfilehistory.h"
#include <memory>
#include <utility>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/ui/progress.h"

IMPLEMENT_DYNAMIC(CCtrlFileHistory, CDialog)

namespace {
using H = CCtrlFileHistory;
constexpr int kDatabaseSlot = 3;
constexpr UINT kRebuilding = 721, kDeleteRuns = 2716, kDeleteMaster = 2807, kUnsavedChanges = 1469,
               kReadFailed = 2715;
constexpr const char* kStampFormat = "%m/%d/%Y %H:%M:%S";
const CRect kDateRect(214, 150, 300, 162);

const CDialogTemplateRegistration kTemplate({H::IDD, "Control File History", 360, 240, {
    {DlgItemKind::TreeView, H::IDC_TREE, "", 7, 7, 200, 226, WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                                              TVS_LINESATROOT | TVS_SHOWSELALWAYS},
    {DlgItemKind::GroupBox, -1, "Database Statistics", 214, 7, 139, 52},
    {DlgItemKind::LText, -1, "Master Records:", 220, 19, 70, 10},
    {DlgItemKind::LText, H::IDC_MASTERS, "", 292, 19, 55, 10},
    {DlgItemKind::LText, -1, "File Records:", 220, 31, 70, 10},
    {DlgItemKind::LText, H::IDC_FILES, "", 292, 31, 55, 10},
    {DlgItemKind::LText, -1, "Run Data:", 220, 43, 70, 10},
    {DlgItemKind::LText, H::IDC_RUNS, "", 292, 43, 55, 10},
    {DlgItemKind::GroupBox, -1, "Database Management", 214, 64, 139, 140},
    {DlgItemKind::PushButton, H::IDC_DELETE_RUNS, "Delete Run Data", 220, 76, 127, 14},
    {DlgItemKind::PushButton, H::IDC_DELETE_MASTER, "Delete Master File", 220, 94, 127, 14, WS_DISABLED},
    {DlgItemKind::CheckBox, H::IDC_CAPTURE, "Capture History", 220, 114, 127, 10},
    {DlgItemKind::PushButton, H::IDC_REMOVE_BEFORE, "Remove Runs Before", 220, 132, 127, 14, WS_DISABLED},
    {DlgItemKind::DefPushButton, IDOK, "OK", 232, 219, 55, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 298, 219, 55, 14},
}});

// The program-wide progress window for a long rebuild or removal: the open one, or one of its own.
class CLongWork {
public:
    CLongWork(CWnd* parent, bool shown, int steps) {
        if (!shown) return;
        if (!pCurrentProgress) {
            m_own = std::make_unique<CProgressDialog>(parent);
            pCurrentProgress = m_own.get();
        }
        m_progress = pCurrentProgress;
        m_progress->m_nLower = 0;
        m_progress->m_nUpper = steps;
        m_progress->ResetRange();
        m_progress->SetTitleText(kRebuilding);
        m_progress->ShowWindow(SW_SHOW);
    }
    ~CLongWork() {
        if (m_own) pCurrentProgress = nullptr;
    }
    CLongWork(const CLongWork&) = delete;
    CLongWork& operator=(const CLongWork&) = delete;

    void Step() {
        if (m_progress) m_progress->StepIt();
    }
    void Status(const CString& text) {
        if (m_progress) m_progress->SetStatusText(text.c_str());
    }

private:
    std::unique_ptr<CProgressDialog> m_own;
    CProgressDialog* m_progress = nullptr;
};

int CountRecords(const CDataArray& records) {
    return records.CountMasterRecords() + records.CountControlEntries() + records.CountRunRecords();
}

// The controls' names in their order.
std::vector<CString> MasterNames(const CDataArray& records) {
    std::vector<CString> names;
    records.ForEachOf<CCtrlFileMasterRecord>([&](const CCtrlFileMasterRecord& m) { names.push_back(m.name); });
    return names;
}

// The program files and file numbers of the control, in their order.
std::vector<std::pair<CString, int>> EntriesOf(const CDataArray& records, const CString& control) {
    std::vector<std::pair<CString, int>> entries;
    records.ForEachOf<CCtrlFileData>([&](const CCtrlFileData& e) {
        if (e.masterName == control) entries.emplace_back(e.programFile, e.fileNumber);
    });
    return entries;
}
}  // namespace

BEGIN_MESSAGE_MAP(CCtrlFileHistory, CDialog)
    ON_BN_CLICKED(IDC_DELETE_RUNS, OnDeleteRunData)
    ON_BN_CLICKED(IDC_DELETE_MASTER, OnDeleteMasterFile)
    ON_BN_CLICKED(IDC_REMOVE_BEFORE, OnRemoveRunsBefore)
    ON_BN_CLICKED(IDC_CAPTURE, OnCaptureHistory)
    ON_NOTIFY(NM_CLICK, IDC_TREE, OnTreeClick)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_DATE, OnDateChange)
END_MESSAGE_MAP()

CCtrlFileHistory::CCtrlFileHistory(CFeatureHost& host, CWnd* pParent) : CDialog(IDD, pParent), m_host(host) {}

void CCtrlFileHistory::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
    DDX_Check(pDX, IDC_CAPTURE, m_bCaptureHistory);
}

CString CCtrlFileHistory::RunText(const CCtrlFileRanData& run) {
    const CString start = "Start: " + run.startDate.Format(kStampFormat);
    return run.completed ? start + " / Stop: " + run.stopDate.Format(kStampFormat) : start + " / Not Completed";
}

CDataArray* CCtrlFileHistory::Records() const { return CtrlFileRecords(m_pHeader); }

BOOL CCtrlFileHistory::OnInitDialog() {
    m_pHeader = CtrlFileHeader(m_host);
    if (!m_pHeader) {
        AfxMessageBox(kReadFailed, MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const BOOL result = CDialog::OnInitDialog();
    CRect dateRect = kDateRect;
    MapDialogRect(&dateRect);
    m_datePicker.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, dateRect, this, IDC_DATE);
    Rebuild();
    return result;
}

void CCtrlFileHistory::Rebuild() {
    m_tree.DeleteAllItems();
    const CDataArray& records = *Records();
    const int runs = records.CountRunRecords();
    CLongWork work(this, CountRecords(records) > kProgressAbove, runs);
    for (const CString& control : MasterNames(records)) {
        HTREEITEM root = m_tree.InsertItem(control.c_str());
        for (const auto& entry : EntriesOf(records, control)) {
            const CString& file = entry.first;
            const int number = entry.second;
            const CString text = FormatString("%s (%d)", file.c_str(), number);
            HTREEITEM child = m_tree.InsertItem(text.c_str(), root);
            work.Status(text);
            records.ForEachOf<CCtrlFileRanData>([&](const CCtrlFileRanData& r) {
                if (r.masterName != control || r.programFile != file || r.fileNumber != number) return;
                m_tree.InsertItem(RunText(r).c_str(), child);
                work.Step();
            });
        }
    }
    SetDlgItemText(IDC_MASTERS, FormatString("%d", records.CountMasterRecords()).c_str());
    SetDlgItemText(IDC_FILES, FormatString("%d", records.CountControlEntries()).c_str());
    SetDlgItemText(IDC_RUNS, FormatString("%d", runs).c_str());
    SelectControl(m_bSelected && records.HasMasterRecord(m_strSelected) ? m_strSelected : CString());
    GetDlgItem(IDC_REMOVE_BEFORE)->EnableWindow(m_bDatePicked);
}

void CCtrlFileHistory::SelectControl(const CString& name) {
    m_strSelected = name;
    m_bSelected = !name.IsEmpty();
    GetDlgItem(IDC_DELETE_MASTER)->EnableWindow(m_bSelected);
}

void CCtrlFileHistory::OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (item) m_tree.SelectItem(item);
    SelectControl(item && !m_tree.GetParentItem(item) ? m_tree.GetItemText(item) : CString());
}

void CCtrlFileHistory::OnDateChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    COleDateTime date;
    if (!m_datePicker.GetTime(date)) return;
    m_nYear = date.GetYear();
    m_nMonth = date.GetMonth();
    m_nDay = date.GetDay();
    m_bDatePicked = true;
    GetDlgItem(IDC_REMOVE_BEFORE)->EnableWindow(TRUE);
}

void CCtrlFileHistory::OnDeleteRunData() {
    if (AfxMessageBox(kDeleteRuns, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_nUnsaved += Records()->RemoveAllCtrlFileRanData();
    Rebuild();
}

void CCtrlFileHistory::OnDeleteMasterFile() {
    if (!m_bSelected || AfxMessageBox(kDeleteMaster, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    CDataArray& records = *Records();
    records.RemoveMasterRecord(m_strSelected);
    records.RemoveCtrlFileData(m_strSelected);
    records.RemoveCtrlFileRanData(m_strSelected);
    // Not on disk: the caller is still asked to save it.
    if (StoreCtrlFileDb(m_host.GetProgramObject(kDatabaseSlot)) != 1) ++m_nUnsaved;
    SelectControl(CString());
    Rebuild();
}

void CCtrlFileHistory::OnRemoveRunsBefore() {
    if (!m_bDatePicked) return;
    const char* invalid = nullptr;
    if (m_nMonth < 1 || m_nMonth > 12)
        invalid = "An Invalid Month has been selected for removing Control Files";
    else if (m_nDay < 1 || m_nDay > 31)
        invalid = "An Invalid Day has been selected for removing Control Files";
    else if (COleDateTime(m_nYear, 1, 1, 0, 0, 0).GetStatus() != COleDateTime::valid)
        invalid = "An Invalid Year has been selected for removing Control Files";
    if (invalid) {
        AfxMessageBox(invalid, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CString question =
        FormatString("Delete all Run Data before %d/%d/%d?\n\n<YES> to remove files\n<NO> to Cancel", m_nMonth, m_nDay,
                     m_nYear);
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    CDataArray& records = *Records();
    const bool longWork = CountRecords(records) > kProgressAbove;
    int attempts = 0;
    for (const CString& control : MasterNames(records))
        for (const auto& [file, number] : EntriesOf(records, control)) attempts += records.CountRanDataNamed(file, number);
    int removed = 0;
    {
        CLongWork work(this, longWork, attempts);
        for (const CString& control : MasterNames(records)) {
            for (const auto& [file, number] : EntriesOf(records, control)) {
                const int runs = records.CountRanDataNamed(file, number);
                for (int attempt = 0; attempt < runs; ++attempt) {
                    work.Step();
                    // Each call looks at the oldest run left: once one is kept, every later call keeps it too.
                    if (records.RemoveOldRanData(control, file, number, m_nYear, m_nMonth, m_nDay) == 0) break;
                    ++removed;
                }
            }
        }
    }
    const CString result = removed == 0   ? CString("No Runs have been removed.")
                           : removed == 1 ? CString("1 Run has been removed.")
                                          : FormatString("%d Runs have been removed.", removed);
    AfxMessageBox(result.c_str(), MB_OK | MB_ICONINFORMATION);
    if (removed > 0) ++m_nUnsaved;
    Rebuild();
}

void CCtrlFileHistory::OnCaptureHistory() { m_bCaptureHistory = IsDlgButtonChecked(IDC_CAPTURE) == BST_CHECKED; }

void CCtrlFileHistory::OnOK() { EndDialog(IDOK); }

void CCtrlFileHistory::OnCancel() {
    if (m_nUnsaved == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    switch (AfxMessageBox(kUnsavedChanges, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES: EndDialog(IDOK); break;
        case IDNO: EndDialog(IDCANCEL); break;
        default: break;
    }
}
