#include "fcsmanagerdlg.h"
#include <algorithm>
#include <cstdlib>
#include "coordsysdetails.h"
#include "fcsdb.h"
#include "fcsstrings.h"
#include "pcscommandids.h"
#include "pcshost.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/inspectiondocument.h"

IMPLEMENT_DYNAMIC(CFcsManagerDlg, CDialogDefault)

namespace {
using D = CFcsManagerDlg;
constexpr int kRecordButtons[] = {D::IDC_UPDATE, D::IDC_DELETE, D::IDC_DETAILS, D::IDC_LOCK, D::IDC_ATTACH_STEP};
constexpr int kAttribPcs = 1023, kAttribFcs = 1024;

const CDialogTemplateRegistration kTemplate({D::IDD, "Fixture Coordinate System Manager", 400, 236, {
    {DlgItemKind::ListView, D::IDC_LIST, "", 7, 7, 300, 130, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {DlgItemKind::GroupBox, -1, "Part Coordinate System Insertion", 7, 142, 140, 30},
    {DlgItemKind::LText, D::IDC_PCS_CAPTION, "", 13, 156, 60, 9},
    {DlgItemKind::Edit, D::IDC_PCS_NUMBER, "", 76, 154, 60, 12},
    {DlgItemKind::GroupBox, -1, "Part Coordinate System Decsription", 153, 142, 154, 30},
    {DlgItemKind::Edit, D::IDC_LABEL, "", 159, 154, 142, 12},
    {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 178, 300, 27},
    {DlgItemKind::PushButton, D::IDC_ATTACH_STEP, "Attach Step", 316, 7, 76, 14},
    {DlgItemKind::PushButton, D::IDC_UPDATE, "&Update", 316, 25, 76, 14},
    {DlgItemKind::PushButton, D::IDC_DELETE, "(Un)&Delete", 316, 43, 76, 14},
    {DlgItemKind::PushButton, D::IDC_LOCK, "Lock Record", 316, 61, 76, 14},
    {DlgItemKind::PushButton, D::IDC_DETAILS, "&Details", 316, 79, 76, 14},
    {DlgItemKind::PushButton, D::IDC_APPEND, "&Append", 316, 97, 76, 14},
    {DlgItemKind::PushButton, D::IDC_DELETE_ALL, "Delete All", 316, 123, 76, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 316, 160, 76, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 316, 178, 76, 14},
    {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 316, 210, 76, 14},
}});

CString StateNote(std::int32_t state) {
    switch (state) {
    case CFcsData::kDeleted: return "<Deleted>";
    case CFcsData::kLocked: return "<LOCKED>";
    default: return "";
    }
}

void TakePcs(const CPcsTable& pcs, CFcsData& record, int slot) {
    const view_tp& cs = pcs.Record(std::int16_t(slot));
    std::copy_n(cs.origin, 3, record.origin);
    for (int row = 0; row < 3; ++row) std::copy_n(cs.axes[row], 3, record.matrix[row]);
}

int Ask(UINT stringId, UINT buttons) {
    return AfxMessageBox(AfxLoadString(stringId).c_str(), buttons | MB_ICONEXCLAMATION, stringId);
}
}  // namespace

BEGIN_MESSAGE_MAP(CFcsManagerDlg, CDialogDefault)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_BN_CLICKED(IDC_APPEND, OnAppend)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_DELETE, OnDeleteToggle)
    ON_BN_CLICKED(IDC_LOCK, OnLockToggle)
    ON_BN_CLICKED(IDC_DETAILS, OnDetails)
    ON_BN_CLICKED(IDC_ATTACH_STEP, OnAttachStep)
    ON_BN_CLICKED(IDC_DELETE_ALL, OnDeleteAll)
    ON_EN_CHANGE(IDC_LABEL, SetModified)
END_MESSAGE_MAP()

CFcsManagerDlg::CFcsManagerDlg(CPcsHost& host, CInspectionDocument& document, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_pcs(document.pcs) {}

CFcsManagerDlg::~CFcsManagerDlg() = default;

int CFcsManagerDlg::LoadFcsDb() {
    if (!m_db) m_db = std::make_unique<CFcsDb>();
    return m_db->LoadConverted();
}

int CFcsManagerDlg::SaveFcsDb() { return m_db ? m_db->Save() : -1; }

bool CFcsManagerDlg::AssignPcsToFcs(int pcsNumber, std::int32_t fcsNumber, const CString& text) {
    const int slot = m_pcs.Find(pcsNumber, true);
    CFcsData record = m_db ? m_db->FindByNumber(fcsNumber) : CFcsData();
    if (slot < 0 || record.number == 0) {
        AfxMessageBox(AfxFormatStringId(IDS_FCS_ASSIGN_MISSING, pcsNumber, fcsNumber).c_str(), MB_OK | MB_ICONEXCLAMATION,
                      IDS_FCS_ASSIGN_MISSING);
        return false;
    }
    TakePcs(m_pcs, record, slot);
    m_db->Update(record);
    ent_tp* step = m_host.RecordPcsStep(ID_FCS_UPDATE_STEP, fcsNumber, text);
    if (!step) return false;
    step->CreateDataArray();
    step->attributes->SetBasicInt(kAttribPcs, pcsNumber);
    step->attributes->SetBasicInt(kAttribFcs, fcsNumber);
    StoreSystemInStep(*step, m_pcs.Record(std::int16_t(slot)));
    m_host.OutputFcsStep(step);
    m_host.SavePcsRecoveryCopy();
    return true;
}

void CFcsManagerDlg::StoreSystemInStep(ent_tp& step, const view_tp& cs) {
    std::copy_n(cs.origin, 3, step.location);
    std::copy_n(cs.axes[0], 3, step.reportOffset);
    std::copy_n(cs.axes[1], 3, step.reportOffsetIJK);
    std::copy_n(cs.axes[2], 3, step.reportOffsetPlane);
}

BOOL CFcsManagerDlg::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_LIST, this);
    const BOOL result = CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    SetDlgItemText(IDC_LABEL, "");
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, AfxLoadString(IDS_FCS_NUMBER).c_str(), LVCFMT_LEFT, 75);
    m_list.InsertColumn(1, "Description", LVCFMT_LEFT, 250);
    m_list.InsertColumn(2, AfxLoadString(IDS_FCS_NOTE_COLUMN).c_str(), LVCFMT_LEFT, 100);
    SetDlgItemText(IDC_PCS_CAPTION, AfxLoadString(IDS_FCS_PCS_NUMBER_CAPTION).c_str());
    LoadFcsDb();
    FillList();
    UpdateControls();
    return result;
}

void CFcsManagerDlg::FillList() {
    m_list.DeleteAllItems();
    for (int i = 0; i < m_db->GetSize(); ++i)
        if (const CFcsData record = m_db->GetAt(i); record.number != 0) SetRowTexts(-1, record);
}

void CFcsManagerDlg::SetRowTexts(int row, const CFcsData& record) {
    const CString number = FormatString("%d", record.number);
    if (row < 0)
        row = m_list.InsertItem(m_list.GetItemCount(), number.c_str());
    else
        m_list.SetItemText(row, 0, number.c_str());
    m_list.SetItemText(row, 1, record.label.c_str());
    m_list.SetItemText(row, 2, StateNote(record.state).c_str());
}

void CFcsManagerDlg::UpdateControls() {
    const bool selected = m_nSelected >= 0;
    if (CWnd* append = GetDlgItem(IDC_APPEND)) append->ShowWindow(selected ? SW_HIDE : SW_SHOW);
    for (int id : kRecordButtons)
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(selected ? SW_SHOW : SW_HIDE);
    if (!selected) SetDlgItemText(IDC_PCS_NUMBER, FormatString("%d", m_pcs.Record(m_pcs.current).number).c_str());
    SetNoteText(selected ? IDS_FCS_MANAGER_ROW_NOTE : IDS_FCS_MANAGER_NOTE);
}

void CFcsManagerDlg::OnListClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row == m_nSelected) return;
    m_nSelected = row;
    if (row < 0) {
        UpdateControls();
        m_strFcsNumber.Empty();
        SetDlgItemText(IDC_LABEL, "");
        return;
    }
    m_strFcsNumber = m_list.GetItemText(row, 0);
    SetDlgItemText(IDC_LABEL, m_list.GetItemText(row, 1).c_str());
    FocusAndSelectAll(IDC_PCS_NUMBER);
    UpdateControls();
}

void CFcsManagerDlg::ClearSelection() {
    m_nSelected = -1;
    m_strFcsNumber.Empty();
    SetDlgItemText(IDC_PCS_NUMBER, "");
    SetDlgItemText(IDC_LABEL, "");
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    UpdateControls();
}

void CFcsManagerDlg::ReadFields() {
    GetDlgItemText(IDC_PCS_NUMBER, m_strPcsNumber);
    GetDlgItemText(IDC_LABEL, m_strLabel);
    m_nPcsNumber = std::int16_t(std::atoi(m_strPcsNumber.c_str()));
}

std::int32_t CFcsManagerDlg::SelectedFcsNumber() const { return std::atoi(m_strFcsNumber.c_str()); }

int CFcsManagerDlg::FindPcsSlot(int pcsNumber) {
    const int slot = m_pcs.Find(pcsNumber);
    if (slot < 0) Ask(IDS_FCS_NO_SUCH_PCS, MB_OK);
    return slot;
}

bool CFcsManagerDlg::AcceptEmptyLabel() {
    if (!m_strLabel.IsEmpty() || Ask(IDS_FCS_NO_DESCRIPTION, MB_YESNO) != IDYES) return true;
    GotoDlgCtrl(GetDlgItem(IDC_LABEL));
    return false;
}

void CFcsManagerDlg::OnAppend() {
    ReadFields();
    const std::int32_t free = m_db->FirstDeletedNumber();
    if (!AcceptEmptyLabel()) return;
    if (m_nPcsNumber == 0) {
        Ask(IDS_FCS_NO_SUCH_PCS, MB_OK);
        return;
    }
    const int slot = FindPcsSlot(m_nPcsNumber);
    if (slot < 0) return;
    const int method = free != 0 ? Ask(IDS_FCS_SAVE_METHOD, MB_YESNOCANCEL) : IDNO;
    if (method == IDCANCEL) return;
    CFcsData record;
    if (method == IDYES) {
        record = m_db->FindByNumber(free);
    } else {
        record.number = m_db->GetMaxNumber(true);
    }
    TakePcs(m_pcs, record, slot);
    record.state = CFcsData::kActive;
    record.label = m_strLabel;
    m_db->Update(record);
    FillList();
    ClearSelection();
}

void CFcsManagerDlg::OnUpdate() {
    if (m_nSelected < 0) return;
    ReadFields();
    const int slot = m_pcs.Find(m_nPcsNumber);
    if (slot <= 0) {
        GotoDlgCtrl(GetDlgItem(IDC_PCS_NUMBER));
        Ask(IDS_FCS_NO_SUCH_PCS, MB_OK);
        return;
    }
    if (m_db->GetState(SelectedFcsNumber()) == CFcsData::kLocked) {
        GotoDlgCtrl(GetDlgItem(IDC_PCS_NUMBER));
        Ask(IDS_FCS_LOCKED, MB_OK);
        return;
    }
    if (!AcceptEmptyLabel()) return;
    StorePcs(slot);
    CFcsData shown;
    shown.number = SelectedFcsNumber();
    shown.label = m_strLabel;
    SetRowTexts(m_nSelected, shown);
    m_bModified = false;
    ClearSelection();
}

void CFcsManagerDlg::StorePcs(int slot) {
    if (m_db->GetSize() == 0) return;
    CFcsData record = m_db->FindByNumber(SelectedFcsNumber());
    TakePcs(m_pcs, record, slot);
    record.state = CFcsData::kActive;
    record.label = m_strLabel;
    m_db->Update(record);
    m_bModified = true;
}

void CFcsManagerDlg::ToggleState(bool lock) {
    if (m_nSelected < 0) return;
    CFcsData shown;
    shown.number = std::atoi(m_list.GetItemText(m_nSelected, 0).c_str());
    shown.label = m_list.GetItemText(m_nSelected, 1);
    if (m_db->GetSize() > 0) {
        shown.state = lock ? m_db->ToggleLocked(shown.number) : m_db->ToggleDeleted(shown.number);
        const std::int32_t refusedAs = lock ? CFcsData::kDeleted : CFcsData::kLocked;
        if (shown.state == refusedAs) {
            Ask(lock ? IDS_FCS_DELETED_NO_LOCK : IDS_FCS_LOCKED_NO_DELETE, MB_OK);
        } else {
            SetRowTexts(m_nSelected, shown);
            m_bModified = true;
        }
    }
    ClearSelection();
}

void CFcsManagerDlg::OnDeleteToggle() { ToggleState(false); }

void CFcsManagerDlg::OnLockToggle() { ToggleState(true); }

void CFcsManagerDlg::OnDetails() {
    if (m_nSelected < 0) return;
    ReadFields();
    if (std::atoi(m_strPcsNumber.c_str()) >= 1000) return;
    CCoordSysDetails details(m_host, m_pcs, this);
    details.ShowFcs(m_db->FindByNumber(SelectedFcsNumber()));
    details.DoModal();
    ClearSelection();
}

void CFcsManagerDlg::OnAttachStep() {
    if (m_nSelected < 0) {
        Ask(IDS_FCS_ATTACH_NO_ROW, MB_OK);
        return;
    }
    ReadFields();
    const std::int32_t fcs = std::atoi(m_list.GetItemText(m_nSelected, 0).c_str());
    const CString label = m_list.GetItemText(m_nSelected, 1);
    if (m_nPcsNumber < 1 || m_nPcsNumber >= m_pcs.highest) return;
    AssignPcsToFcs(m_nPcsNumber, fcs, AfxFormatStringId(IDS_FCS_UPDATE_STEP, fcs, label.c_str(), int(m_nPcsNumber)));
}

void CFcsManagerDlg::OnDeleteAll() {
    if (Ask(IDS_FCS_DELETE_ALL, MB_YESNO) != IDYES) return;
    m_db->DeleteAll();
    m_list.DeleteAllItems();
    m_nSelected = -1;
    m_strFcsNumber.Empty();
    SetDlgItemText(IDC_PCS_NUMBER, "");
    SetDlgItemText(IDC_LABEL, "");
    if (CWnd* number = GetDlgItem(IDC_PCS_NUMBER)) {
        number->EnableWindow(TRUE);
        GotoDlgCtrl(number);
    }
    UpdateControls();
}

void CFcsManagerDlg::OnOK() {
    SaveFcsDb();
    CDialogDefault::OnOK();
}

void CFcsManagerDlg::OnCancel() {
    if (m_nSelected >= 0) {
        ClearSelection();
        return;
    }
    if (m_bModified) {
        const int answer = Ask(IDS_FCS_UNSAVED, MB_YESNOCANCEL);
        if (answer == IDCANCEL) return;
        if (answer == IDYES) SaveFcsDb();
    }
    CDialogDefault::OnCancel();
}

void CFcsManagerDlg::OnDestroy() {
    m_db.reset();
    CDialogDefault::OnDestroy();
}
