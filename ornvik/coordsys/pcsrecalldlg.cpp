/*
 * Offers the choice of a coordinate system and carries it out on the document's table. Preset
 * works out the proposal before the window exists, and OnInitDialog puts it into the controls. The
 * selection handlers, the slider and the number field then all work on m_nChoice and m_nNumber,
 * which OnOK passes to RecallFcs or RecallPcs, or keeps as the vector number for the caller. The
 * recalls change the table first and then record a program step through the host. RecallFcs also
 * works without a window, but LoadFcsDb has to come before it.
 */
#include "pcsrecalldlg.h"
#include <algorithm>
#include <cstdlib>
#include "fcsdb.h"
#include "fcsmanagerdlg.h"
#include "fcsstrings.h"
#include "pcscommandids.h"
#include "pcscommands.h"
#include "ornvik/model/inspectiondocument.h"
#include "pcshost.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornmessagedlg.h"

IMPLEMENT_DYNAMIC(CPcsRecallDlg, CDialogDefault)

namespace {
using D = CPcsRecallDlg;
constexpr const char* kDeletedNote = "\n\nNot Available - Deleted";
// The order must match enum Choice: OnInitDialog uses the index both for the enabled flags and to
// check the button whose index equals m_nChoice.
constexpr int kChoiceButtons[] = {D::IDC_PCS, D::IDC_FCS, D::IDC_MCS, D::IDC_VECTOR};
constexpr std::int16_t kFixturePrimaryAxis = 2;

const CDialogTemplateRegistration kTemplate({D::IDD, "Coordinate System Recall", 280, 176, {
    {DlgItemKind::GroupBox, -1, "Select Type", 7, 7, 70, 76},
    {DlgItemKind::RadioButton, D::IDC_PCS, "PCS", 13, 19, 56, 12, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_FCS, "FCS", 13, 34, 56, 12},
    {DlgItemKind::RadioButton, D::IDC_MCS, "MCS", 13, 49, 56, 12},
    {DlgItemKind::RadioButton, D::IDC_VECTOR, "Vector", 13, 64, 56, 12},
    {DlgItemKind::LText, D::IDC_RANGE, "", 84, 9, 150, 9},
    {DlgItemKind::Edit, D::IDC_NUMBER, "", 84, 21, 60, 12},
    {DlgItemKind::LText, D::IDC_MAXIMUM, "", 244, 7, 30, 9},
    {DlgItemKind::Slider, D::IDC_SLIDER, "", 248, 18, 20, 70, TBS_VERT},
    {DlgItemKind::LText, D::IDC_MINIMUM, "", 244, 90, 30, 9},
    {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 84, 40, 154, 27},
    {DlgItemKind::LText, D::IDC_INFO, "", 7, 104, 231, 36},
    {DlgItemKind::CheckBox, D::IDC_WCS, "WCS", 7, 88, 60, 12},
    {DlgItemKind::DefPushButton, IDOK, "OK", 160, 154, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 220, 154, 50, 14},
}});

CString Text(UINT id) { return AfxLoadString(id); }
}  // namespace

BEGIN_MESSAGE_MAP(CPcsRecallDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_PCS, OnSelectPcs)
    ON_BN_CLICKED(IDC_FCS, OnSelectFcs)
    ON_BN_CLICKED(IDC_MCS, OnSelectMcs)
    ON_BN_CLICKED(IDC_VECTOR, OnSelectVector)
    ON_BN_CLICKED(IDC_WCS, OnWcsToggle)
    ON_EN_CHANGE(IDC_NUMBER, OnNumberChange)
END_MESSAGE_MAP()

CPcsRecallDlg::CPcsRecallDlg(CPcsHost& host, CInspectionDocument& document, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_doc(document), m_pcs(document.pcs) {}

// Defined here because the unique_ptr needs the complete CFcsDb, which the header only declares.
CPcsRecallDlg::~CPcsRecallDlg() = default;

// Call this before the dialog opens: the enable flags start as false, so without it the choice
// buttons stay disabled.
void CPcsRecallDlg::Preset(bool rotaryAxis, bool wcsAvailable) {
    m_bPcsEnabled = m_bMcsEnabled = m_bFcsEnabled = true;
    m_bRotaryAxis = rotaryAxis;
    m_bWcsEnabled = rotaryAxis && wcsAvailable;
    m_nWcsAtOpening = m_nWcs = m_host.IsRotaryWcsActive() ? 1 : 0;
    if (rotaryAxis) m_strInfo = Text(m_nWcs ? IDS_WCS_ACTIVE : IDS_WCS_INACTIVE);
    const int counter = m_pcs.counter;
    // With a single numbered system the proposal is the other one: number 0 while a slot other
    // than 0 is current, number 1 while slot 0 is.
    if (counter == 1 && m_pcs.current != 0) {
        m_nNumber = 0;
        m_nChoice = kMcs;
        m_strNoteText = Text(IDS_RECALL_MCS_NOTE);
        m_strRange = AfxFormatStringId(IDS_RECALL_RANGE, 0, 0);
    } else if (counter == 1) {
        m_nNumber = 1;
        m_nChoice = kPcs;
        m_strNoteText = Text(IDS_RECALL_PCS1_NOTE);
        m_strRange = AfxFormatStringId(IDS_RECALL_RANGE, 1, 1);
    } else if (counter == 0 && rotaryAxis) {
        // Nothing is numbered yet, so only the rotary-axis switch is of use. The hint is appended
        // to the state text set above and must follow it.
        m_nNumber = 0;
        m_nChoice = kMcs;
        m_strNoteText.Empty();
        m_strRange = AfxFormatStringId(IDS_RECALL_RANGE, 0, 0);
        m_strInfo += Text(IDS_WCS_BUTTON_HINT);
    } else {
        // Proposes the newest number: a counter of 5 gives number 5 and the range 1 to 5.
        m_nNumber = counter;
        m_nChoice = kPcs;
        m_strNoteText = Text(IDS_RECALL_PCS_NOTE);
        m_strRange = AfxFormatStringId(IDS_RECALL_RANGE, 1, counter);
    }
    // The opening number keeps a -1, so every number from 0 up differs from it and OnOK recalls
    // it. The vector number turns -1 into 0.
    const int current = m_pcs.Record(m_pcs.current).number;
    m_nOpeningPcs = current;
    m_nVectorPcs = current == -1 ? 0 : current;
}

// The database object is created on the first call and reused until OnDestroy releases it.
// OnInitDialog takes only a result of 1 as loaded.
int CPcsRecallDlg::LoadFcsDb() {
    if (!m_db) m_db = std::make_unique<CFcsDb>();
    return m_db->LoadConverted();
}

int CPcsRecallDlg::SaveFcsDb() { return m_db ? m_db->Save() : -1; }

BOOL CPcsRecallDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    // A failed load counts as a highest number of 0, which disables the FCS choice on the next
    // line.
    m_nHighestFcs = LoadFcsDb() == 1 ? m_db->GetMaxNumber(false) : 0;
    m_bFcsEnabled = m_bFcsEnabled && m_nHighestFcs > 0;
    const bool enabled[] = {m_bPcsEnabled, m_bFcsEnabled, m_bMcsEnabled, m_bRotaryAxis};
    for (int i = 0; i < 4; ++i)
        if (CWnd* button = GetDlgItem(kChoiceButtons[i])) button->EnableWindow(enabled[i]);
    if (CWnd* wcs = GetDlgItem(IDC_WCS)) wcs->EnableWindow(m_bWcsEnabled);
    if (!m_bPcsEnabled && !m_bFcsEnabled) EnableNumber(false);
    if (m_nChoice == kFcs)
        SetSlider(1, m_nHighestFcs, m_nHighestFcs);
    else if (m_nChoice == kMcs)
        SetSlider(0, 0, 0);
    else
        SetSlider(0, m_nNumber, m_nNumber);
    static constexpr std::pair<int, UINT> kTips[] = {
        {IDC_PCS, IDS_TIP_RECALL_PCS}, {IDC_FCS, IDS_TIP_RECALL_FCS}, {IDC_MCS, IDS_TIP_RECALL_MCS}, {IDC_WCS, IDS_TIP_WCS}};
    for (const auto& [id, tip] : kTips)
        if (CWnd* item = GetDlgItem(id)) m_toolTip.AddTool(item, Text(tip).c_str());
    // The MCS button's id lies outside the others' range.
    for (int i = 0; i < 4; ++i) CheckDlgButton(kChoiceButtons[i], i == m_nChoice ? 1 : 0);
    CheckDlgButton(IDC_WCS, UINT(m_nWcs));
    SetNoteText(m_strNoteText.c_str());
    SetInfo(m_strInfo);
    SetDlgItemText(IDC_RANGE, m_strRange.c_str());
    ShowNumber();
    return result;
}

void CPcsRecallDlg::ShowNumber() { SetDlgItemText(IDC_NUMBER, FormatString("%d", m_nNumber).c_str()); }

// The text is kept even without a window, because RecallFcs sets it during the automatic run too.
void CPcsRecallDlg::SetInfo(const CString& text) {
    m_strInfo = text;
    if (GetSafeHwnd()) SetDlgItemText(IDC_INFO, text.c_str());
}

void CPcsRecallDlg::SetRangeText(int from, int to) {
    m_strRange = AfxFormatStringId(IDS_RECALL_RANGE, from, to);
    SetDlgItemText(IDC_RANGE, m_strRange.c_str());
}

// The range is set before the position, since a slider limits its position to the range it has at
// that moment.
void CPcsRecallDlg::SetSlider(int minimum, int maximum, int position) {
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER))) {
        slider->SetRange(minimum, maximum);
        slider->SetTicFreq(1);
        slider->SetPos(position);
    }
    SetDlgItemText(IDC_MINIMUM, FormatString("%d", minimum).c_str());
    SetDlgItemText(IDC_MAXIMUM, FormatString("%d", maximum).c_str());
}

void CPcsRecallDlg::EnableNumber(bool enable) {
    for (int id : {int(IDC_NUMBER), int(IDC_RANGE)})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable);
}

// Proposes the highest number in the table. rangeFrom affects only the range text; the slider
// starts at 0 for both choices. Clearing m_bDeleted matters after a deleted fixture was shown, as
// OnOK would otherwise do nothing.
void CPcsRecallDlg::SelectNumbered(UINT noteId, int rangeFrom) {
    SetNoteText(noteId);
    SetInfo("");
    m_bDeleted = false;
    m_nNumber = m_pcs.counter;
    ShowNumber();
    EnableNumber(true);
    FocusAndSelectAll(IDC_NUMBER);
    SetSlider(0, m_nNumber, m_nNumber);
    SetRangeText(rangeFrom, m_nNumber);
}

void CPcsRecallDlg::OnSelectPcs() {
    // The choice is set before the number is shown: writing the field triggers OnNumberChange,
    // which would look the number up among the fixtures if kFcs were still set.
    m_nChoice = kPcs;
    SelectNumbered(IDS_RECALL_PCS_NOTE, 1);
}

void CPcsRecallDlg::OnSelectVector() {
    m_nChoice = kVector;
    SelectNumbered(IDS_RECALL_VECTOR_NOTE, 0);
}

void CPcsRecallDlg::OnSelectFcs() {
    m_nChoice = kFcs;
    SetNoteText(IDS_RECALL_FCS_NOTE);
    SetRangeText(1, m_nHighestFcs);
    EnableNumber(true);
    FocusAndSelectAll(IDC_NUMBER);
    m_nNumber = m_nHighestFcs;
    ShowNumber();
    SetSlider(1, m_nHighestFcs, m_nHighestFcs);
    UpdateFcsInfo();
}

void CPcsRecallDlg::OnSelectMcs() {
    m_nChoice = kMcs;
    m_nNumber = 0;
    m_bDeleted = false;
    ShowNumber();
    SetNoteText(IDS_RECALL_MCS_NOTE);
    SetInfo("");
    EnableNumber(false);
    SetSlider(0, 0, 0);
}

void CPcsRecallDlg::OnVScroll(UINT, UINT, CWnd* pScrollBar) {
    auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER));
    if (!slider || pScrollBar != slider) return;
    m_nNumber = slider->GetPos();
    ShowNumber();
    UpdateFcsInfo();
}

// Also runs when ShowNumber writes the field, so m_nNumber has to be set before that call. Text
// that does not start with a number gives 0.
void CPcsRecallDlg::OnNumberChange() {
    CString text;
    GetDlgItemText(IDC_NUMBER, text);
    m_nNumber = std::atoi(text.c_str());
    UpdateFcsInfo();
}

// For the other choices m_bDeleted is left as it is, so their handlers clear it themselves.
void CPcsRecallDlg::UpdateFcsInfo() {
    if (m_nChoice != kFcs || !m_db) return;
    const CFcsData record = m_db->FindByNumber(m_nNumber);
    m_bDeleted = record.state == CFcsData::kDeleted;
    SetInfo(m_bDeleted ? CString(record.label + kDeletedNote) : record.label);
}

void CPcsRecallDlg::OnWcsToggle() {
    m_nWcs = IsDlgButtonChecked(IDC_WCS) ? 1 : 0;
    SetInfo(Text(m_nWcs ? IDS_WCS_ACTIVE : IDS_WCS_INACTIVE));
    // With numbered systems in the table the switch waits for OnOK. With none there is nothing
    // else to choose, so it is applied at once and the dialog closes.
    if (m_pcs.counter != 0) return;
    m_bDeleted = false;
    ApplyWcsState();
    EndDialog(IDOK);
}

// Besides two fixed numbers, the range runs from 0 to the counter: with a counter of 3, the
// numbers 0 to 3 pass.
bool CPcsRecallDlg::IsRecallable(int number) const {
    return (number >= 0 && number <= m_pcs.counter) || number == 401 || number == kCadPcsSlot;
}

void CPcsRecallDlg::OnOK() {
    CString text;
    GetDlgItemText(IDC_NUMBER, text);
    m_nNumber = std::atoi(text.c_str());
    m_nWcs = IsDlgButtonChecked(IDC_WCS) ? 1 : 0;
    // A deleted fixture keeps the dialog open; its label already carries the note.
    if (m_bDeleted) return;
    if (m_nChoice == kFcs) {
        if (RecallFcs(m_nNumber, false) == 0) {
            AfxMessageBox(Text(IDS_FCS_NO_SUCH_PCS).c_str(), MB_OK | MB_ICONEXCLAMATION, IDS_FCS_NO_SUCH_PCS);
            return;
        }
    } else {
        if (!IsRecallable(m_nNumber)) {
            AfxMessageBox(Text(IDS_FCS_NO_SUCH_PCS).c_str(), MB_OK, IDS_FCS_NO_SUCH_PCS);
            return;
        }
        if (m_nChoice == kVector) {
            // Nothing is recalled or recorded here; the caller reads the number through
            // GetVectorPcs. An unchanged number keeps the value from Preset, where -1 became 0.
            if (m_nNumber != m_nOpeningPcs) m_nVectorPcs = m_nNumber;
        } else {
            // Confirming the number that was current at opening records no step. If both the
            // system and the rotary-axis state changed, the recall step comes before the switch
            // step.
            if (m_nNumber != m_nOpeningPcs) RecallPcs();
            if (m_nWcs != m_nWcsAtOpening && m_bRotaryAxis) ApplyWcsState();
        }
    }
    m_host.RedrawPcsViews();
    EndDialog(IDOK);
}

// Runs however the dialog is closed, so the database is saved after Cancel as well.
void CPcsRecallDlg::OnDestroy() {
    SaveFcsDb();
    m_db.reset();
    CDialogDefault::OnDestroy();
}

void CPcsRecallDlg::RecallPcs() {
    std::int16_t slot = kCadPcsSlot;
    // The entry is a number and has to be turned into a slot; one that Find does not know falls
    // back to slot 0. kCadPcsSlot is itself a slot and skips the search.
    if (m_nNumber != kCadPcsSlot) slot = std::max<std::int16_t>(m_pcs.Find(m_nNumber), 0);
    m_pcs.current = slot;
    // Keeps latest within the slots below highest: with highest at 4, slot 6 gives 3. The inner
    // max keeps the upper bound from going below 0 when highest is 0.
    m_pcs.latest = std::clamp<std::int16_t>(slot, 0, std::int16_t(std::max(m_pcs.highest - 1, 0)));
    m_pcs.records[slot].SetComplete();
    // The step holds the slot, not the number the operator typed.
    ent_tp* step = m_host.RecordPcsStep(ID_PCS_USE_STEP, slot, "");
    if (!step) return;
    m_host.CommandUnderWay() = ID_PCS_USE_STEP;
    ShowSwitchStep(step);
}

void CPcsRecallDlg::ShowSwitchStep(ent_tp* step) {
    m_host.OutputFcsStep(step);
    m_host.FitPcsView();
    m_host.SavePcsRecoveryCopy();
    m_host.RestorePcsPrompt();
}

void CPcsRecallDlg::ApplyWcsState() {
    const bool on = m_nWcs != 0;
    // If the host refuses the switch, no step is recorded.
    if (!m_host.SwitchRotaryWcs(on)) return;
    const UINT command = on ? ID_WCS_ON_STEP : ID_WCS_OFF_STEP;
    m_host.CommandUnderWay() = int(command);
    if (ent_tp* step = m_host.RecordPcsStep(command, 0, "")) ShowSwitchStep(step);
}

int CPcsRecallDlg::RecallFcs(std::int32_t fcsNumber, bool noStep) {
    // Without a loaded database a default record takes the place of the lookup.
    const CFcsData record = m_db ? m_db->FindByNumber(fcsNumber) : CFcsData();
    SetInfo(record.label);
    if (record.number == 0 || record.state == CFcsData::kDeleted) {
        COrnMessageDlg box(this);
        box.SetButtons(0);
        box.SetMessage(AfxFormatStringId(IDS_FCS_MISSING, int(fcsNumber)).c_str());
        box.DoModal();
        return 0;
    }
    // The slot is requested only after the fixture has been accepted, so a missing or deleted one
    // takes up no slot. A full table has already been reported by this call.
    const std::int16_t slot = NewPcsSlotOrRefuse(m_pcs, m_host);
    if (slot < 0) return 0;
    view_tp& cs = m_pcs.records[slot];
    // Reset comes first so that it cannot undo the values filled in below.
    cs.Reset();
    cs.SetComplete();
    std::copy_n(record.origin, 3, cs.origin);
    // Each matrix row becomes one axis of the new system: row 0 goes to axes[0], and so on.
    for (int row = 0; row < 3; ++row) std::copy_n(record.matrix[row], 3, cs.axes[row]);
    cs.type = 'F';
    cs.primary = kFixturePrimaryAxis;
    m_doc.MakePcsSlotCurrent(slot, true);
    // By now the new system is already current; noStep leaves out only the recording and its
    // output.
    if (noStep) return 1;
    ent_tp* step = m_host.RecordPcsStep(ID_FCS_RECALL_STEP, fcsNumber, "");
    if (!step) return 0;
    // The step receives the system itself besides the fixture number, and does so before it is
    // output.
    CFcsManagerDlg::StoreSystemInStep(*step, cs);
    m_host.OutputFcsStep(step);
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    m_host.CommandUnderWay() = ID_FCS_RECALL_STEP;
    return 1;
}
