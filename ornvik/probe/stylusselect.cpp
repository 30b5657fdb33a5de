/*
 * Drives the wizard page on which the operator picks a stylus from the database list. Control
 * arrives through the message map; the handlers that change the StylusDb save it and then, or just
 * before, fill the list again. The database's pending stylus is the state handed to the following
 * pages: selecting a row sets it, deselecting drops it and OnWizardNext passes it on. Remove and
 * Clean Up each take two presses, the first arming a flag and showing a note, the second doing the
 * work. Text members reach the screen at UpdateData(FALSE), so a handler changes them first and
 * calls it last.
 */
#include "ornvik/probe/stylusselect.h"
#include <cstdint>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/optionflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/probe/stylusdb.h"

IMPLEMENT_DYNAMIC(StylusSelect, CPropertyPage)

namespace {
using P = StylusSelect;

constexpr UINT IDS_CAPTION = 40301;
constexpr UINT IDS_SAFE_LOCATION_NOTE = 40302;
constexpr UINT IDS_NOT_QUALIFIED = 40303;
constexpr UINT IDS_NONE_ACTIVE_NOTE = 40304;
constexpr UINT IDS_REMOVE_ONE_NOTE = 40305;
constexpr UINT IDS_REMOVE_ALL_NOTE = 40306;
constexpr UINT IDS_CLEAR_BAYS = 40307;
constexpr UINT IDS_CLEAN_UP_NOTE = 40308;
constexpr UINT IDS_HEAD_SAFE_LOCATION = 40309;
constexpr UINT IDS_TIP_LIST = 40310;
constexpr UINT IDS_TIP_SET_ACTIVE = 40311;
constexpr UINT IDS_TIP_REMOVE = 40312;
constexpr UINT IDS_TIP_REMOVE_ALL = 40313;
constexpr UINT IDS_TIP_REMOVE_ONE = 40314;
constexpr UINT IDS_ANGLES = 40315;
constexpr UINT IDS_RACK = 40316;
constexpr UINT IDS_BAY = 40317;
constexpr UINT IDS_SENSOR = 40318;
constexpr UINT IDS_DENSITY = 40319;
constexpr UINT IDS_NO_QUALIFIED_STYLI = 178;
// A stylus with this qualType cannot be made active, and Next sends it to the qualify page rather
// than the re-qualify page.
constexpr int kNeverQualified = -1;
// Records of this type carry the sensor number in rack and the density in bay, so ShowDetails must
// test for it before reading either as a rack position.
constexpr int kLaserScanner = 7;

// The four label and value pairs are blank here because their meaning depends on the stylus type;
// ShowDetails fills them. LVS_SINGLESEL lets SelectedStylus take the first selected row as the
// whole selection, and SS_NOPREFIX shows an ampersand in the file name as it is.
const CDialogTemplateRegistration kTemplate(
    {P::IDD,
     "Stylus Manager",
     300,
     200,
     {
         {DlgItemKind::ListView, P::IDC_STYLI, "", 7, 7, 160, 150,
          LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER},
         {DlgItemKind::PushButton, P::IDC_SET_ACTIVE, "&+ Set Active", 7, 162, 60, 14},
         {DlgItemKind::PushButton, P::IDC_REMOVE, "&- Remove All", 72, 162, 60, 14},
         {DlgItemKind::PushButton, P::IDC_CLEAN_UP, "Clean &Up", 137, 162, 50, 14},
         {DlgItemKind::GroupBox, P::IDC_DETAILS, "Current Selected Probe", 173, 7, 120, 100},
         {DlgItemKind::LText, -1, "Tip No:", 179, 20, 40, 8},
         {DlgItemKind::LText, P::IDC_TIP_ID, "", 222, 20, 66, 8},
         {DlgItemKind::LText, -1, "Type:", 179, 32, 40, 8},
         {DlgItemKind::LText, P::IDC_TYPE, "", 222, 32, 66, 8},
         {DlgItemKind::LText, P::IDC_LABEL_1, "", 179, 46, 50, 8},
         {DlgItemKind::LText, P::IDC_VALUE_1, "", 232, 46, 56, 8},
         {DlgItemKind::LText, P::IDC_LABEL_2, "", 179, 58, 50, 8},
         {DlgItemKind::LText, P::IDC_VALUE_2, "", 232, 58, 56, 8},
         {DlgItemKind::LText, P::IDC_LABEL_3, "", 179, 70, 50, 8},
         {DlgItemKind::LText, P::IDC_VALUE_3, "", 232, 70, 56, 8},
         {DlgItemKind::LText, P::IDC_LABEL_4, "", 179, 82, 50, 8},
         {DlgItemKind::LText, P::IDC_VALUE_4, "", 232, 82, 56, 8},
         {DlgItemKind::LText, P::IDC_NOTE, "", 173, 112, 120, 44},
         {DlgItemKind::LText, -1, "Current Db ->", 7, 184, 50, 8},
         {DlgItemKind::LText, P::IDC_DB_NAME, "", 60, 184, 120, 8, SS_NOPREFIX},
     }});

// OnContextMenu takes submenu 0, so the popup entry has to stay first. "Delete Stylus" has the id
// of the Remove button and so goes through OnRemove with its two presses.
const CMenuRegistration kContextMenu(P::IDR_CONTEXT_MENU, {
                                                              {MF_POPUP, 0, "Stylus"},
                                                              {MF_STRING, P::IDC_REMOVE, "Delete Stylus"},
                                                              {MF_STRING, P::ID_DUPLICATE, "Duplicate Stylus"},
                                                              {MF_STRING, P::ID_EDIT_LABEL, "Edit Label"},
                                                              {MF_END, 0, nullptr},
                                                          });

// Puts the value in place of "%1": a text "Bay %1" with the value 3 gives "Bay 3". A text without
// the mark comes back unchanged and the value is lost.
CString Filled(UINT id, const CString& value) {
    CString text = AfxLoadString(id);
    text.Replace("%1", value.c_str());
    return text;
}

// A row's item data is the stylus id, not a pointer, so callers look the record up in the database
// again each time.
int IdOfRow(const CListCtrl& list, int row) { return int(std::intptr_t(list.GetItemData(row))); }

}  // namespace

BEGIN_MESSAGE_MAP(StylusSelect, CPropertyPage)
    ON_BN_CLICKED(StylusSelect::IDC_SET_ACTIVE, OnSetActiveStylus)
    ON_BN_CLICKED(StylusSelect::IDC_REMOVE, OnRemove)
    ON_BN_CLICKED(StylusSelect::IDC_CLEAN_UP, OnCleanUp)
    ON_COMMAND(StylusSelect::ID_EDIT_LABEL, OnEditLabel)
    ON_COMMAND(StylusSelect::ID_DUPLICATE, OnDuplicate)
    ON_NOTIFY(LVN_KEYDOWN, StylusSelect::IDC_STYLI, OnListKeyDown)
    ON_NOTIFY(LVN_ITEMCHANGED, StylusSelect::IDC_STYLI, OnItemChanged)
    ON_NOTIFY(LVN_ENDLABELEDIT, StylusSelect::IDC_STYLI, OnEndLabelEdit)
END_MESSAGE_MAP()

StylusSelect::StylusSelect(CStylusSelectHost& host, StylusDb& db)
    : CPropertyPage(IDD, IDS_CAPTION), m_host(host), m_db(db) {}

void StylusSelect::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLI, m_list);
    DDX_Text(pDX, IDC_TIP_ID, m_nTipId);
    DDX_Text(pDX, IDC_TYPE, m_strType);
    DDX_Text(pDX, IDC_DB_NAME, m_strDbName);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    // The ids are listed rather than counted up from the first: label 4 is 5590, and 5589 between
    // it and label 3 is the group box, whose title a running index would overwrite.
    static constexpr int kLabels[] = {IDC_LABEL_1, IDC_LABEL_2, IDC_LABEL_3, IDC_LABEL_4};
    static constexpr int kValues[] = {IDC_VALUE_1, IDC_VALUE_2, IDC_VALUE_3, IDC_VALUE_4};
    for (int i = 0; i < 4; ++i) {
        DDX_Text(pDX, kLabels[i], m_strLabel[i]);
        DDX_Text(pDX, kValues[i], m_strValue[i]);
    }
}

BOOL StylusSelect::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_tips.Create(this);
    m_tips.AddTool(GetDlgItem(IDC_STYLI), AfxLoadString(IDS_TIP_LIST).c_str());
    m_tips.AddTool(GetDlgItem(IDC_SET_ACTIVE), AfxLoadString(IDS_TIP_SET_ACTIVE).c_str());
    m_tips.AddTool(GetDlgItem(IDC_REMOVE), AfxLoadString(IDS_TIP_REMOVE).c_str());
    // The flag is read once here, so switching tool tips on or off shows when the page is next
    // created.
    m_tips.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    return TRUE;
}

BOOL StylusSelect::OnSetActive() {
    if (!CPropertyPage::OnSetActive()) return FALSE;
    // A command that has taken hits is left running; with none taken it is ended, which makes the
    // test below succeed and Next available.
    if (m_host.HitsTaken() == 0) {
        m_host.SetCurrentCommand(0);
        m_host.ShowPrompt(CString());
    }
    if (m_host.CurrentCommand() == 0)
        if (CPropertySheet* sheet = GetParentSheet()) sheet->SetWizardButtons(PSWIZB_NEXT);
    // A pending stylus left from an earlier visit is dropped before the list is filled, so a new
    // record that was never stored is freed here and does not reach the qualify pages.
    DropPending();
    Refill();
    ClearDetails();
    m_bCleanUpArmed = false;
    m_strDbName = StylusDb::GetFileName();
    m_bRemoveArmed = false;
    // No row is selected yet, so the details show the current stylus until the operator picks one.
    if (Stylus_tp* current = m_db.GetCurrent()) ShowDetails(current);
    m_strNote = m_host.HasDcc() ? AfxLoadString(IDS_SAFE_LOCATION_NOTE) : CString();
    UpdateData(FALSE);
    return TRUE;
}

void StylusSelect::OnCancel() {
    m_host.ClearRunStart();
    // A new record made by OnWizardNext belongs to nobody but the pending pointer, so it would
    // leak if the wizard were cancelled without this.
    DropPending();
    CPropertyPage::OnCancel();
}

// Returning -1 keeps the wizard where it is, as this is its first page.
LRESULT StylusSelect::OnWizardBack() { return -1; }

LRESULT StylusSelect::OnWizardNext() {
    if (Stylus_tp* selected = SelectedStylus()) {
        m_db.SetPendingStylus(selected);
        // Outside a run the head may have to turn for this stylus. The message box comes first
        // because it blocks until the operator answers, and ChangeStylus runs after that.
        if (!m_host.IsRunActive() && !m_db.IsHeadAt(selected->angleA, selected->angleB)) {
            AfxMessageBox(IDS_HEAD_SAFE_LOCATION, MB_OK | MB_ICONEXCLAMATION);
            m_db.ChangeStylus(selected->id, true, true, false);
        }
        return selected->qualType != kNeverQualified ? kReQualifyPage : kQualifyPage;
    }
    // Without a selection the qualify page works on a new record; one already pending is kept
    // rather than replaced, which would leak it. DropPending frees it if it is still unnumbered
    // and not in the database.
    if (!m_db.GetPendingStylus()) m_db.SetPendingStylus(new Stylus_tp);
    return kQualifyPage;
}

Stylus_tp* StylusSelect::SelectedStylus() const {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    return row < 0 ? nullptr : m_db.FindStylus(IdOfRow(m_list, row));
}

void StylusSelect::Refill() {
    m_db.FillStylusList(m_list);
    // A pending record that the database does not hold stays pending, since clearing the pointer
    // here would lose the last reference to it.
    if (Stylus_tp* pending = m_db.GetPendingStylus(); pending && m_db.Find(pending)) m_db.SetPendingStylus(nullptr);
}

void StylusSelect::ClearDetails() {
    m_nTipId = 0;
    m_strType.Empty();
    for (CString& text : m_strLabel) text.Empty();
    for (CString& text : m_strValue) text.Empty();
}

// Fills the members only; the caller still has to call UpdateData(FALSE). Each kind of detail has
// its fixed line, so a stylus without angles leaves the first line blank and still shows its rack
// on the second.
void StylusSelect::ShowDetails(Stylus_tp* stylus) {
    ClearDetails();
    m_nTipId = stylus->id;
    m_strType = Stylus_tp::GetQualTypeText(stylus);
    if (stylus->qualType == kLaserScanner) {
        m_strLabel[0] = AfxLoadString(IDS_SENSOR);
        m_strValue[0] = FormatString("%d", stylus->rack);
        m_strLabel[1] = AfxLoadString(IDS_DENSITY);
        m_strValue[1] = FormatString("%d", stylus->bay);
        return;
    }
    const CString angleA = Stylus_tp::GetAngleAText(stylus);
    if (!angleA.IsEmpty()) {
        m_strLabel[0] = AfxLoadString(IDS_ANGLES);
        m_strValue[0] = FormatString("%s / %s", angleA.c_str(), Stylus_tp::GetAngleBText(stylus).c_str());
    }
    const CString rack = Stylus_tp::GetRackText(stylus, systemState.machineFlags.GetWord());
    if (!rack.IsEmpty()) {
        m_strLabel[1] = Filled(IDS_RACK, rack);
        m_strValue[1] = Filled(IDS_BAY, Stylus_tp::GetBayText(stylus));
    }
}

void StylusSelect::DropPending() {
    Stylus_tp* pending = m_db.GetPendingStylus();
    if (!pending) return;
    // The database lets go of the pointer before the record is deleted, so it is not left holding
    // a freed one. Both tests are needed: a listed stylus belongs to the database and must survive
    // being dropped.
    m_db.SetPendingStylus(nullptr);
    if (pending->id == -1 && !m_db.Find(pending)) delete pending;
}

void StylusSelect::PressFinish() {
    CPropertySheet* sheet = GetParentSheet();
    if (!sheet) return;
    sheet->SetWizardButtons(PSWIZB_FINISH);
    sheet->PressButton(PSBTN_FINISH);
    // If this page is still active the press did not close the sheet, and the buttons must return
    // to Next for the operator to go on.
    if (sheet->GetActivePage() == this) sheet->SetWizardButtons(PSWIZB_NEXT);
}

void StylusSelect::OnItemChanged(NMHDR* header, LRESULT*) {
    const auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
    if (!(nm->uChanged & LVIF_STATE)) return;
    // The notification also comes for focus changes, so only a real change of the selected bit
    // counts. Moving from one row to another reports the row left and the row taken separately.
    const bool selected = (nm->uNewState & LVIS_SELECTED) && !(nm->uOldState & LVIS_SELECTED);
    const bool deselected = !(nm->uNewState & LVIS_SELECTED) && (nm->uOldState & LVIS_SELECTED);
    if (!selected && !deselected) return;
    // A changed selection disarms both buttons; otherwise a second press could remove something
    // other than what the note announced.
    m_bCleanUpArmed = m_bRemoveArmed = false;
    m_strNote.Empty();
    if (selected) {
        if (Stylus_tp* stylus = m_db.FindStylus(int(nm->lParam))) {
            DropPending();
            m_db.SetPendingStylus(stylus);
            ShowDetails(stylus);
        }
    } else {
        DropPending();
        ClearDetails();
    }
    UpdateData(FALSE);
}

void StylusSelect::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    const auto* nm = reinterpret_cast<NMLVDISPINFO*>(header);
    *result = FALSE;
    // The text is null when the edit was cancelled; the result then stays FALSE and the old label
    // remains.
    Stylus_tp* stylus = nm->item.pszText ? m_db.FindStylus(int(nm->item.lParam)) : nullptr;
    if (!stylus) return;
    stylus->SetLabel(nm->item.pszText);
    m_db.AddOrReplace(stylus);
    m_db.Save();
    Refill();
    m_db.SetPendingStylus(nullptr);
    *result = TRUE;
}

void StylusSelect::OnListKeyDown(NMHDR* header, LRESULT*) {
    // Virtual key codes are compared, so 'L' matches with or without Shift, and the plus and minus
    // are those of the numeric keypad.
    switch (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey) {
    case 'L': OnEditLabel(); break;
    case VK_ADD: OnSetActiveStylus(); break;
    case VK_SUBTRACT: OnRemove(); break;
    default: break;
    }
}

void StylusSelect::OnContextMenu(CWnd*, CPoint pos) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXT_MENU)) return;
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pos.x, pos.y, this);
}

void StylusSelect::OnEditLabel() {
    m_bCleanUpArmed = m_bRemoveArmed = false;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0) m_list.EditLabel(row);
}

void StylusSelect::OnSetActiveStylus() {
    m_bCleanUpArmed = m_bRemoveArmed = false;
    if (Stylus_tp* selected = SelectedStylus()) {
        m_tips.AddTool(GetDlgItem(IDC_REMOVE), AfxLoadString(IDS_TIP_REMOVE_ONE).c_str());
        if (selected->qualType == kNeverQualified) {
            AfxMessageBox(IDS_NOT_QUALIFIED, MB_OK | MB_ICONEXCLAMATION);
        } else {
            m_db.ChangeStylus(selected->id, true, true, false);
            PressFinish();
        }
        m_db.Save();
        Refill();
        return;
    }
    // The question appears only when no numbered stylus exists. Yes stays on the page; No goes on
    // to Finish with the current stylus, if there is one.
    if (m_db.CountNumbered() == 0 && AfxMessageBox(IDS_NO_QUALIFIED_STYLI, MB_YESNO | MB_ICONQUESTION) == IDYES) return;
    if (Stylus_tp* current = m_db.GetCurrent()) m_db.ChangeStylus(current->id, true, true, false);
    PressFinish();
    m_tips.AddTool(GetDlgItem(IDC_REMOVE), AfxLoadString(IDS_TIP_REMOVE_ALL).c_str());
    m_strNote = AfxLoadString(IDS_NONE_ACTIVE_NOTE);
    UpdateData(FALSE);
}

void StylusSelect::ClearBayAssignments() {
    CScr200Rack* rack = m_host.Rack();
    if (!rack) return;
    const DWORD bays = systemState.machineFlags.TestBits(CMMflags::Scr200) ? SCRflags::Scr200Bays : SCRflags::Mcr20Bays;
    // Only the bits of the rack in use are cleared and the others are kept: with a mask of 0x0F an
    // occupancy of 0x35 would become 0x30. The SCR200 mask wins if both machine flags are set.
    rack->SetOccupancy(rack->GetOccupancy() & ~bays);
    rack->SetLoadedModule(0, false);
    rack->SetRequestedBay(0);
}

void StylusSelect::RemoveOne(Stylus_tp* stylus) {
    // Removing the current stylus falls back to the reference. If the stylus is both, this line
    // changes nothing and the next test clears the two pointers, so neither is left on the removed
    // record.
    if (stylus == m_db.GetCurrent()) m_db.SetCurrent(m_db.GetReferenceStylus());
    if (stylus == m_db.GetReferenceStylus()) {
        m_db.SetReferenceStylus(nullptr);
        m_db.SetCurrent(nullptr);
    }
    // Must come before RemoveStylus, so that the pending pointer does not outlast the record it
    // names.
    DropPending();
    m_db.RemoveStylus(stylus->id);
}

void StylusSelect::OnRemove() {
    m_bCleanUpArmed = false;
    Stylus_tp* selected = SelectedStylus();
    // Worked out anew on each press; it cannot differ from what the note said, because a selection
    // change disarms the button.
    m_bRemoveAll = selected == nullptr;
    if (!m_bRemoveArmed) {
        m_strNote = AfxLoadString(m_bRemoveAll ? IDS_REMOVE_ALL_NOTE : IDS_REMOVE_ONE_NOTE);
        m_bRemoveArmed = true;
        UpdateData(FALSE);
        return;
    }
    if (m_bRemoveAll) {
        DropPending();
        m_db.Reset();
        if (systemState.machineFlags.TestBits(CMMflags::Scr200 | CMMflags::Mcr20) &&
            AfxMessageBox(IDS_CLEAR_BAYS, MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
            ClearBayAssignments();
    } else {
        RemoveOne(selected);
    }
    // Read after the removal, which may have changed the current stylus or left none.
    if (Stylus_tp* current = m_db.GetCurrent()) ShowDetails(current);
    else ClearDetails();
    m_strNote.Empty();
    m_bRemoveArmed = false;
    Refill();
    m_db.Save();
    UpdateData(FALSE);
}

void StylusSelect::OnCleanUp() {
    m_bRemoveArmed = false;
    if (!m_bCleanUpArmed) {
        m_strNote = AfxLoadString(IDS_CLEAN_UP_NOTE);
        m_bCleanUpArmed = true;
        UpdateData(FALSE);
        return;
    }
    // Deleting a row moves the later ones up, so the scan starts over after each removal. With
    // rows A, B, C and B and C pre-qualified, removing B puts C in row 1, where the next pass
    // finds it. A pass that removes nothing ends the loop.
    for (bool removed = true; removed;) {
        removed = false;
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            const int id = IdOfRow(m_list, row);
            if (!Stylus_tp::IsPreQualified(m_db.FindStylus(id))) continue;
            DropPending();
            m_db.RemoveStylus(id);
            // The row goes together with its record, so the next pass does not look up an id that
            // the database has just removed.
            m_list.DeleteItem(row);
            removed = true;
            break;
        }
    }
    m_bCleanUpArmed = false;
    Refill();
    m_db.Save();
    UpdateData(FALSE);
}

void StylusSelect::OnDuplicate() {
    m_bCleanUpArmed = m_bRemoveArmed = false;
    Stylus_tp* selected = SelectedStylus();
    if (!selected) return;
    m_db.DuplicateStylus(selected->id);
    Refill();
    m_db.Save();
    UpdateData(FALSE);
}
