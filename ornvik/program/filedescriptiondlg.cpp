#include "ornvik/program/filedescriptiondlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/program/ctrlfileload.h"
#include "ornvik/program/ctrlfiletools.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/ui/collapsedsize.h"

IMPLEMENT_DYNAMIC(CFileDescriptionDlg, CDialogDefault)

namespace {
using D = CFileDescriptionDlg;
constexpr int kDatabaseSlot = 3;

const CDialogTemplateRegistration kTemplate({D::IDD, "File Description", 260, 192, {
    {DlgItemKind::LText, -1, "Enter Description for this file:", 7, 7, 180, 9},
    {DlgItemKind::Edit, D::IDC_DESCRIPTION, "", 7, 18, 246, 38, ES_MULTILINE},
    {DlgItemKind::PushButton, D::IDC_SETUP, "&Setup", 7, 62, 50, 14},
    {DlgItemKind::CheckBox, D::IDC_SERIAL_NUMBER, "Requires S/&N", 62, 62, 60, 14, BS_PUSHLIKE},
    {DlgItemKind::DefPushButton, IDOK, "OK", 146, 62, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 203, 62, 50, 14},
    {DlgItemKind::Picture, D::IDC_BOTTOM_LINE, "", 7, 82, 246, 1},
    {DlgItemKind::GroupBox, -1, "File Run Data", 7, 88, 122, 56},
    {DlgItemKind::LText, D::IDC_LAST_RUN_LABEL, "", 12, 100, 56, 9},
    {DlgItemKind::LText, D::IDC_LAST_RUN, "", 68, 100, 58, 9},
    {DlgItemKind::LText, D::IDC_RUN_COUNT_LABEL, "", 12, 114, 56, 9},
    {DlgItemKind::LText, D::IDC_RUN_COUNT, "", 68, 114, 58, 9},
    {DlgItemKind::LText, D::IDC_TOTAL_LABEL, "", 12, 128, 56, 9},
    {DlgItemKind::LText, D::IDC_TOTAL, "", 68, 128, 58, 9},
    {DlgItemKind::GroupBox, -1, "Master Record Data", 7, 148, 122, 38},
    {DlgItemKind::LText, D::IDC_MASTER_LABEL, "", 12, 160, 114, 9},
    {DlgItemKind::LText, D::IDC_MASTER, "", 12, 172, 114, 9},
    {DlgItemKind::GroupBox, -1, "Select a Master Control File to View.....", 133, 88, 120, 98},
    {DlgItemKind::ListBox, D::IDC_CONTROLS, "", 138, 100, 110, 80},
}});

// Taken from the first dialog of the run of the program.
CCollapsedSize g_sizes;
}  // namespace

BEGIN_MESSAGE_MAP(CFileDescriptionDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_SETUP, OnSetup)
    ON_LBN_SELCHANGE(IDC_CONTROLS, OnSelectControl)
END_MESSAGE_MAP()

CFileDescriptionDlg::CFileDescriptionDlg(CFeatureHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

void CFileDescriptionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTROLS, m_list);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
    DDX_Check(pDX, IDC_SERIAL_NUMBER, m_bSerialNumber);
}

BOOL CFileDescriptionDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    if (CWnd* setup = GetDlgItem(IDC_SETUP)) setup->ShowWindow(m_nPageIndex == kControlFilePage ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_LAST_RUN_LABEL, "Last Run Date:");
    SetDlgItemText(IDC_RUN_COUNT_LABEL, "Current Run Count:");
    SetDlgItemText(IDC_TOTAL_LABEL, "Total Run Count:");
    m_bHasData = false;
    m_names.clear();
    m_texts.clear();
    if (const CDataArray* records = m_pHeader ? m_pHeader->attributes : nullptr) {
        for (int n = 1; n <= records->CountMasterRecords(); ++n) {
            const CString name = records->GetMasterRecordName(n);
            const CCtrlFileMasterRecord* master = records->FindMasterRecord(name);
            if (!master || !records->FindCtrlFileDataBy(name, m_strPath, m_nFileNumber)) continue;
            m_names.push_back(name);
            m_texts.push_back(name + (master->IsActive() ? " (Active)" : " (Not Active)"));
        }
    }
    ShowControlData(0);
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const int item = m_list.AddString(m_texts[i].c_str());
        m_list.SetItemData(item, DWORD_PTR(i));
    }
    const bool whole = m_pHeader && m_bHasData;
    if (whole) m_list.SetCurSel(0);
    ApplyCollapsedSize(*this, g_sizes, IDC_BOTTOM_LINE, whole);
    return result;
}

void CFileDescriptionDlg::ShowControlData(int index) {
    for (int id : {IDC_LAST_RUN, IDC_RUN_COUNT, IDC_TOTAL, IDC_MASTER_LABEL, IDC_MASTER}) SetDlgItemText(id, "");
    const CDataArray* records = m_pHeader ? m_pHeader->attributes : nullptr;
    if (!records || index < 0 || index >= int(m_names.size())) return;
    const CString& name = m_names[size_t(index)];
    if (const CCtrlFileData* entry = records->FindCtrlFileDataBy(name, m_strPath, m_nFileNumber)) {
        SetDlgItemText(IDC_LAST_RUN, entry->lastRunDate.Format("%m/%d/%Y %H:%M:%S").c_str());
        SetDlgItemText(IDC_RUN_COUNT, FormatString("%d", entry->runCount).c_str());
        SetDlgItemText(IDC_TOTAL, FormatString("%d", entry->totalRunCount).c_str());
        m_bHasData = true;
    }
    if (const CCtrlFileMasterRecord* master = records->FindMasterRecord(name)) {
        if (master->limitKind != 0) {
            SetDlgItemText(IDC_MASTER_LABEL, "Run Count / Expire Date:");
            SetDlgItemText(IDC_MASTER, FormatString("%d / (%s)", master->runCount,
                                                    master->limitDate.Format("%m.%d.%Y %H:%M").c_str()).c_str());
        } else {
            SetDlgItemText(IDC_MASTER_LABEL, "Run Count / Expire Count:");
            SetDlgItemText(IDC_MASTER, FormatString("%d / %d", master->runCount, master->maxRunCount).c_str());
        }
        m_bHasData = true;
    }
}

void CFileDescriptionDlg::OnSelectControl() {
    const int item = m_list.GetCurSel();
    if (item >= 0) ShowControlData(int(m_list.GetItemData(item)));
}

void CFileDescriptionDlg::OnSetup() {
    // A database the caller passed in stays the caller's; reading the file again would free it under it.
    const bool loadHere = m_pHeader == nullptr;
    if (loadHere && LoadCtrlFileDatabase(m_host) != 1) {
        AfxMessageBox(IDS_READ_FAILED, MB_OK | MB_ICONEXCLAMATION);
        m_host.DeleteProgramObject(kDatabaseSlot);
        return;
    }
    CCtrlFileTools tools(m_host, m_strPath, this);
    if (tools.DoModal() == IDOK) SaveCtrlFileDatabase(m_host);
    if (loadHere) m_host.DeleteProgramObject(kDatabaseSlot);
}

void CFileDescriptionDlg::OnOK() {
    if (!UpdateData(TRUE) || m_strDescription.IsEmpty()) return;
    EndDialog(IDOK);
}
