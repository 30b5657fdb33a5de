/*
 * Lets the user pick a part coordinate system, give it an X, Y and Z shift, and keep the result as
 * a numbered clearance record of the part program. The chosen slot, m_nPcsSlot, decides whether
 * the offset fields and their buttons can be used. Offsets are held in display units and divided
 * by m_dScale on the way into a record or the profile, then multiplied by it on the way back.
 * Picking a clearance system loads its offsets and its PCS, so that it can be updated or
 * activated. The active number belongs to the opener and is changed through a reference, after
 * which a callback tells the opener.
 */
#include "clearancecsdlg.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"

IMPLEMENT_DYNAMIC(CClearanceCsDlg, CDialogDefault)

namespace {
constexpr const char* kSection = "Auto Features";
constexpr const char* kOffsetKeys[3] = {"W CS X", "W CS Y", "W CS Z"};
// Recall Last falls back on these when nothing has been saved: a shift of 1 along Z, which shows
// as 25.400 at a scale of 25.4.
constexpr double kOffsetDefaults[3] = {0.0, 0.0, 1.0};
constexpr int kOffsetEdits[3] = {CClearanceCsDlg::IDC_OFFSET_X, CClearanceCsDlg::IDC_OFFSET_Y,
                                 CClearanceCsDlg::IDC_OFFSET_Z};
// ShowOffsets enables these while a PCS is chosen and disables them otherwise. Recall Last and the
// buttons of the clearance list are not among them.
constexpr int kPcsButtons[] = {CClearanceCsDlg::IDC_UPDATE,    CClearanceCsDlg::IDC_CREATE,
                               CClearanceCsDlg::IDC_ZERO_ALL,  CClearanceCsDlg::IDC_TRANSLATE,
                               CClearanceCsDlg::IDC_SELECT_PCS, CClearanceCsDlg::IDC_UNSELECT};
constexpr char kClearanceType = 'W';

const CDialogTemplateRegistration kTemplate(
    {CClearanceCsDlg::IDD,
     "Ornvik Clearance Coordnate System Manager",
     300,
     196,
     {
         {DlgItemKind::LText, -1, "Part Coordinate Systems", 7, 7, 90, 9},
         {DlgItemKind::ListBox, CClearanceCsDlg::IDC_PCS_LIST, "", 7, 18, 90, 90},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_SELECT_PCS, "&Select PCS", 7, 112, 44, 14},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_UNSELECT, "&UnSelect", 53, 112, 44, 14},
         {DlgItemKind::LText, -1, "PCS:", 105, 7, 20, 9},
         {DlgItemKind::LText, CClearanceCsDlg::IDC_SELECTED_PCS, "", 127, 7, 40, 9},
         {DlgItemKind::RText, -1, "X:", 105, 22, 12, 9},
         {DlgItemKind::Edit, CClearanceCsDlg::IDC_OFFSET_X, "", 120, 20, 50, 12},
         {DlgItemKind::RText, -1, "Y:", 105, 38, 12, 9},
         {DlgItemKind::Edit, CClearanceCsDlg::IDC_OFFSET_Y, "", 120, 36, 50, 12},
         {DlgItemKind::RText, -1, "Z:", 105, 54, 12, 9},
         {DlgItemKind::Edit, CClearanceCsDlg::IDC_OFFSET_Z, "", 120, 52, 50, 12},
         {DlgItemKind::LText, -1, "Global Offset", 105, 70, 50, 9},
         {DlgItemKind::Edit, CClearanceCsDlg::IDC_GLOBAL_OFFSET, "", 120, 80, 50, 12},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_CREATE, "&Create", 105, 98, 44, 14},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_UPDATE, "&Update", 151, 98, 44, 14},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_TRANSLATE, "&Translate", 105, 114, 44, 14},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_ZERO_ALL, "&Zero All", 151, 114, 44, 14},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_RECALL_LAST, "Recall Last", 105, 130, 90, 14},
         {DlgItemKind::LText, -1, "Clearance Systems", 203, 7, 90, 9},
         {DlgItemKind::ListBox, CClearanceCsDlg::IDC_CLEARANCE_LIST, "", 203, 18, 90, 90},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_ACTIVATE, "(de)&Activate", 203, 112, 90, 14},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_DELETE, "&Delete", 203, 128, 90, 14},
         {DlgItemKind::PushButton, CClearanceCsDlg::IDC_CLEAR_ALL, "Clear All &W-CSs", 203, 144, 90, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Close", 125, 174, 50, 14},
     }});

CString FormatOffset(double value) { return FormatString("%.*lf", 3, value); }
}  // namespace

BEGIN_MESSAGE_MAP(CClearanceCsDlg, CDialogDefault)
    ON_LBN_SELCHANGE(IDC_PCS_LIST, OnPcsSelChange)
    ON_LBN_DBLCLK(IDC_PCS_LIST, OnSelectPcs)
    ON_BN_CLICKED(IDC_SELECT_PCS, OnSelectPcs)
    ON_BN_CLICKED(IDC_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_TRANSLATE, OnTranslate)
    ON_EN_CHANGE(IDC_GLOBAL_OFFSET, OnGlobalOffsetChange)
    ON_BN_CLICKED(IDC_RECALL_LAST, OnRecallLast)
    ON_LBN_SELCHANGE(IDC_CLEARANCE_LIST, OnClearanceSelChange)
    ON_LBN_DBLCLK(IDC_CLEARANCE_LIST, OnClearanceDblClk)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_ACTIVATE, OnActivate)
    ON_BN_CLICKED(IDC_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_CLEAR_ALL, OnClearAll)
    ON_BN_CLICKED(IDC_UNSELECT, OnUnselect)
    ON_BN_CLICKED(IDC_ZERO_ALL, ZeroOffsets)
END_MESSAGE_MAP()

CClearanceCsDlg::CClearanceCsDlg(MainObject* program, const CPcsTable& pcs, int& activeNumber,
                                 std::function<void()> onActiveChanged, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_pProgram(program), m_nActive(activeNumber),
      m_onActiveChanged(std::move(onActiveChanged)), m_pcs(pcs) {}

BOOL CClearanceCsDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    for (double& v : m_dOffset) v = 0.0;
    // Set after the offsets are cleared, because OnGlobalOffsetChange ignores notices until then.
    m_bReady = true;
    ShowOffsets();
    FillPcsList();
    FillClearanceList();
    return result;
}

CListBox* CClearanceCsDlg::List(int id) const { return static_cast<CListBox*>(GetDlgItem(id)); }

// The clearance records hang on the first step of the program, so the methods that add or remove
// them check this first.
bool CClearanceCsDlg::HasFirstStep() const {
    return m_pProgram && m_pProgram->steps && !m_pProgram->steps->IsEmpty();
}

view_tp* CClearanceCsDlg::FindRecord(int number) const {
    // The pointer to const selects the read-only ClearanceRecords, so a mere lookup cannot alter
    // the program.
    const MainObject* program = m_pProgram;
    return program ? CDataArray::OrEmpty(program->ClearanceRecords()).FindWorkingCs(number) : nullptr;
}

int CClearanceCsDlg::SelectedClearanceNumber() const {
    const CListBox* list = List(IDC_CLEARANCE_LIST);
    const int selected = list ? list->GetCurSel() : -1;
    return selected < 0 ? -1 : int(list->GetItemData(selected));
}

// The scratch slots never hold a PCS, and an unnumbered record is none.
void CClearanceCsDlg::FillPcsList() {
    // Each entry carries the PCS number as item data, and OnSelectPcs turns that back into a slot.
    // The text is for display and is not parsed.
    CListBox* list = List(IDC_PCS_LIST);
    if (!list) return;
    list->ResetContent();
    for (int slot = 0; slot <= m_pcs.highest && slot < kPcsSlotCount; ++slot) {
        const int number = m_pcs.records[slot].number;
        if (IsScratchPcsSlot(slot) || number < 0) continue;
        const CString text = number == 0 ? AfxLoadString(IDS_MCS) : AfxFormatStringId(IDS_PCS_NUMBER, number);
        list->SetItemData(list->AddString(text.c_str()), DWORD_PTR(number));
    }
}

void CClearanceCsDlg::FillClearanceList() {
    CListBox* list = List(IDC_CLEARANCE_LIST);
    if (!list) return;
    list->ResetContent();
    const MainObject* program = m_pProgram;
    const CDataArray& records = CDataArray::OrEmpty(program ? program->ClearanceRecords() : nullptr);
    // Numbers can have gaps after a deletion, so this walks up to the highest one and skips those
    // without a record: with 1 and 3 in use, two entries are listed.
    for (int n = 1, last = records.GetMaxWorkingCsNumber(); n <= last; ++n) {
        if (!records.FindWorkingCs(n)) continue;
        CString text = AfxFormatStringId(IDS_CLEARANCE_CS, n);
        if (n == m_nActive) text += " [Selected]";
        list->SetItemData(list->AddString(text.c_str()), DWORD_PTR(n));
    }
    // Refilling the list drops its selection, so there is nothing to activate until the user picks
    // an entry again.
    if (CWnd* activate = GetDlgItem(IDC_ACTIVATE)) activate->EnableWindow(FALSE);
}

void CClearanceCsDlg::ShowHeldOffsets() {
    for (int i = 0; i < 3; ++i) SetDlgItemText(kOffsetEdits[i], FormatOffset(m_dOffset[i]).c_str());
}

// Brings the controls in line with m_nPcsSlot, which must therefore be set before the call.
// Without a PCS the fields are hidden and blanked, but the held offsets keep their values.
void CClearanceCsDlg::ShowOffsets() {
    const bool shown = m_nPcsSlot >= 0;
    for (int id : {int(IDC_OFFSET_X), int(IDC_OFFSET_Y), int(IDC_OFFSET_Z), int(IDC_GLOBAL_OFFSET)})
        if (CWnd* edit = GetDlgItem(id)) edit->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    for (int id : kPcsButtons)
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(shown);
    if (shown) {
        ShowHeldOffsets();
        return;
    }
    SetDlgItemText(IDC_GLOBAL_OFFSET, "");
    for (int id : kOffsetEdits) SetDlgItemText(id, "");
}

void CClearanceCsDlg::ZeroOffsets() {
    for (double& v : m_dOffset) v = 0.0;
    // The literal matches the three decimals of FormatOffset.
    for (int id : kOffsetEdits) SetDlgItemText(id, "0.000");
}

void CClearanceCsDlg::ShowSelectedPcs(int slot) {
    // The slot may be -1, which must not be used as an index into the records; the label is then
    // blanked.
    if (!IsPcsSlot(slot)) {
        SetDlgItemText(IDC_SELECTED_PCS, "");
        return;
    }
    const int number = m_pcs.records[slot].number;
    SetDlgItemText(IDC_SELECTED_PCS, number == 0 ? "MCS" : FormatString("%d", number).c_str());
}

void CClearanceCsDlg::ReadTypedOffsets(double out[3]) const {
    for (int i = 0; i < 3; ++i) {
        CString text;
        GetDlgItemText(kOffsetEdits[i], text);
        // Text that does not start with a number, an empty field included, reads as 0.
        out[i] = std::atof(text.c_str());
    }
}

void CClearanceCsDlg::EmptyGlobalOffset() { SetDlgItemText(IDC_GLOBAL_OFFSET, ""); }

// The profile keeps values free of the display scale, so a shift saved in one unit is recalled
// correctly in the other: 50.8 at a scale of 25.4 is written as 2 and comes back as 2 at a scale
// of 1.
void CClearanceCsDlg::LoadSaveOffsets(bool save) {
    CProfile& profile = AfxGetProfile();
    for (int i = 0; i < 3; ++i) {
        if (save)
            profile.WriteProfileDouble(kSection, kOffsetKeys[i], m_dOffset[i] / m_dScale);
        else
            m_dOffset[i] = profile.GetProfileDouble(kSection, kOffsetKeys[i], kOffsetDefaults[i]) * m_dScale;
    }
}

void CClearanceCsDlg::OnPcsSelChange() {
    // ShowOffsets disables this button while no PCS is chosen, so highlighting an entry has to
    // enable it again.
    if (CWnd* select = GetDlgItem(IDC_SELECT_PCS)) select->EnableWindow(TRUE);
}

void CClearanceCsDlg::OnSelectPcs() {
    const CListBox* list = List(IDC_PCS_LIST);
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0) return;
    m_nPcsSlot = m_pcs.Find(int(list->GetItemData(selected)));
    if (m_nPcsSlot < 0) return;
    ShowSelectedPcs(m_nPcsSlot);
    if (CListBox* clearances = List(IDC_CLEARANCE_LIST)) clearances->SetCurSel(-1);
    if (CWnd* activate = GetDlgItem(IDC_ACTIVATE)) activate->EnableWindow(FALSE);
    // Choosing a PCS starts a new system. With the clearance number gone, OnUpdate finds no record
    // to overwrite.
    m_nClearanceNumber = -1;
    ZeroOffsets();
    ShowOffsets();
    // This comes after ShowOffsets because the field may have been hidden until then.
    FocusAndSelectAll(IDC_OFFSET_X);
}

// Adds a record built from the chosen PCS and the held offsets; OnCreate and OnTranslate set those
// offsets first. Without a valid slot or a first step it does nothing.
void CClearanceCsDlg::CreateClearanceCs() {
    if (!IsPcsSlot(m_nPcsSlot) || !HasFirstStep()) return;
    // The copy takes over the axes as they are now; its origin is then replaced by the shift, so
    // the record holds the offset and not the position of the PCS.
    auto* record = new view_tp(m_pcs.records[m_nPcsSlot]);
    for (int i = 0; i < 3; ++i) record->origin[i] = m_dOffset[i] / m_dScale;
    CDataArray* records = m_pProgram->ClearanceRecords(true);
    // One above the highest number in use, so gaps are not refilled: after 1 and 3 comes 4.
    record->number = std::int16_t(records->GetMaxWorkingCsNumber() + 1);
    // The slot is kept here so that selecting or activating the record later can find the PCS it
    // was built on.
    record->reserved = std::int16_t(m_nPcsSlot);
    record->type = kClearanceType;
    records->AddRecord(record);
    if (CListBox* list = List(IDC_CLEARANCE_LIST)) {
        const int entry = list->AddString(AfxFormatStringId(IDS_CLEARANCE_CS, int(record->number)).c_str());
        list->SetItemData(entry, DWORD_PTR(record->number));
    }
}

void CClearanceCsDlg::OnCreate() {
    ReadTypedOffsets(m_dOffset);
    // Saved before the record is made, so Recall Last brings back the shift last used with Create.
    // OnTranslate does not save.
    LoadSaveOffsets(true);
    CreateClearanceCs();
    EmptyGlobalOffset();
}

void CClearanceCsDlg::OnTranslate() {
    double step[3];
    ReadTypedOffsets(step);
    // The typed values are steps added to the held offsets: with 10 held and 5 typed, the new
    // system is made at 15, and the field then shows 15.000.
    for (int i = 0; i < 3; ++i) m_dOffset[i] += step[i];
    ShowHeldOffsets();
    CreateClearanceCs();
    EmptyGlobalOffset();
}

void CClearanceCsDlg::OnGlobalOffsetChange() {
    if (!m_bReady) return;
    CString text;
    GetDlgItemText(IDC_GLOBAL_OFFSET, text);
    const double inches = std::atof(text.c_str());
    // One value goes to the three axes and is multiplied by the scale: typing 2 at a scale of 25.4
    // puts 50.800 into each field.
    for (double& v : m_dOffset) v = inches * m_dScale;
    ShowHeldOffsets();
}

void CClearanceCsDlg::OnRecallLast() {
    // Choosing a PCS zeroes the offsets, so a recall has to follow that choice. No record changes
    // until Create, Translate or Update is clicked.
    LoadSaveOffsets(false);
    ShowHeldOffsets();
}

void CClearanceCsDlg::OnClearanceSelChange() {
    m_nClearanceNumber = SelectedClearanceNumber();
    const view_tp* record = FindRecord(m_nClearanceNumber);
    // The slot stored in the record is checked before it serves as an index; -1 leaves the offset
    // controls hidden.
    m_nPcsSlot = record && IsPcsSlot(record->reserved) ? record->reserved : -1;
    bool listed = false;
    if (record) {
        for (int i = 0; i < 3; ++i) m_dOffset[i] = record->origin[i] * m_dScale;
        if (CListBox* pcs = List(IDC_PCS_LIST)) {
            pcs->SetCurSel(-1);
            // The slot test in the loop condition keeps records[-1] from being read. The match is
            // by number, since that is what the entries carry.
            for (int entry = 0; m_nPcsSlot >= 0 && entry < pcs->GetCount(); ++entry)
                if (int(pcs->GetItemData(entry)) == m_pcs.records[m_nPcsSlot].number) {
                    pcs->SetCurSel(entry);
                    listed = true;
                    break;
                }
        }
    }
    // Activation is offered only when the PCS under the record was found in the list.
    if (CWnd* activate = GetDlgItem(IDC_ACTIVATE)) activate->EnableWindow(listed);
    ShowOffsets();
    ShowSelectedPcs(m_nPcsSlot);
}

void CClearanceCsDlg::OnClearanceDblClk() {
    // OnActivate toggles, so a double click on the active system switches it off before the dialog
    // closes.
    OnActivate();
    EndDialog(IDCANCEL);
}

void CClearanceCsDlg::OnUpdate() {
    ReadTypedOffsets(m_dOffset);
    // Goes by the number remembered at the last selection change, not by the current list entry.
    // The record is changed in place, and the list needs no refill because it shows numbers and
    // not offsets.
    view_tp* record = FindRecord(m_nClearanceNumber);
    if (!record) return;
    for (int i = 0; i < 3; ++i) record->origin[i] = m_dOffset[i] / m_dScale;
}

// Switching the active system off leaves slot 1 as it was.
void CClearanceCsDlg::OnActivate() {
    const int number = SelectedClearanceNumber();
    // Both values are -1 when nothing is selected and nothing is active, so the sign test keeps
    // that case from counting as a switch-off.
    if (number >= 0 && number == m_nActive) {
        m_nActive = -1;
    } else if (const view_tp* record = FindRecord(number)) {
        // The number becomes active only if the activation succeeds; otherwise the former one
        // stays.
        if (ActivateClearanceCs(*record, record->reserved)) m_nActive = number;
    }
    // The refill moves the "[Selected]" mark to the new active entry.
    FillClearanceList();
    if (m_onActiveChanged) m_onActiveChanged();
}

void CClearanceCsDlg::OnDelete() {
    const int number = SelectedClearanceNumber();
    // The lower bound matters: no selection gives -1, the very value OnClearAll passes to remove
    // the whole set. The loop repeats until no record with this number is left, so duplicates go
    // too.
    if (number >= 1 && HasFirstStep())
        if (CDataArray* records = m_pProgram->ClearanceRecords(false))
            while (records->FindWorkingCs(number)) records->RemoveWorkingCs(number);
    ZeroOffsets();
    ShowOffsets();
    FillClearanceList();
}

void CClearanceCsDlg::OnClearAll() {
    if (HasFirstStep())
        if (CDataArray* records = m_pProgram->ClearanceRecords(false)) records->RemoveWorkingCs(-1);
    FillClearanceList();
}

void CClearanceCsDlg::OnUnselect() {
    if (CListBox* pcs = List(IDC_PCS_LIST)) pcs->SetCurSel(-1);
    // Reset before ShowOffsets, which hides the fields on seeing -1.
    m_nPcsSlot = -1;
    ZeroOffsets();
    ShowOffsets();
    FillClearanceList();
    SetDlgItemText(IDC_SELECTED_PCS, "");
}
