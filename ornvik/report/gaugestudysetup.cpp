/*
 * Edits the settings of a gauge study and starts or stops it by writing the profile values that
 * the study functions read. OnInitDialog fills the lists and names from the profile; until Save,
 * changes live only in the controls, and handlers read them back through Selected. OnOK checks the
 * counts and the file name before its first write, then stores the settings, resets the counters
 * and deletes the SPC file. OnStartOver only clears the active flag and deletes that file. Cancel
 * therefore leaves the stored study as it was.
 */
#include "ornvik/report/gaugestudysetup.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/ui/ctlcolor.h"

IMPLEMENT_DYNAMIC(CGaugeStudySetup, CDialogDefault)

namespace {
using D = CGaugeStudySetup;
constexpr UINT IDS_HINT_OPERATORS = 830, IDS_HINT_TRIALS = 831, IDS_HINT_PARTS = 832, IDS_HINT_REFUSED = 833,
               IDS_CAPTION = 835, IDS_SAVE_FIRST = 4137003;
constexpr int kErrorSound = 5;

const CDialogTemplateRegistration kTemplate({D::IDD, "Gage R & R Setup", 250, 214, {
    {DlgItemKind::LText, -1, "Number of Operators :", 8, 10, 90, 10},
    {DlgItemKind::ComboBox, D::IDC_OPERATORS, "", 100, 8, 40, 60, CBS_DROPDOWNLIST},
    {DlgItemKind::LText, -1, "Number of Trials :", 8, 26, 90, 10},
    {DlgItemKind::ComboBox, D::IDC_TRIALS, "", 100, 24, 40, 60, CBS_DROPDOWNLIST},
    {DlgItemKind::LText, -1, "Number of Parts :", 8, 42, 90, 10},
    {DlgItemKind::ComboBox, D::IDC_PARTS, "", 100, 40, 40, 90, CBS_DROPDOWNLIST},
    {DlgItemKind::LText, -1, "Total Number of Runs :", 8, 58, 90, 10},
    {DlgItemKind::LText, D::IDC_TOTAL, "", 100, 58, 40, 10},
    {DlgItemKind::GroupBox, -1, "Operator Names", 150, 4, 94, 66},
    {DlgItemKind::LText, -1, "#1", 156, 18, 12, 10},
    {DlgItemKind::Edit, D::IDC_NAME1, "", 170, 16, 68, 12},
    {DlgItemKind::LText, -1, "#2", 156, 34, 12, 10},
    {DlgItemKind::Edit, D::IDC_NAME2, "", 170, 32, 68, 12},
    {DlgItemKind::LText, -1, "#3", 156, 50, 12, 10},
    {DlgItemKind::Edit, D::IDC_NAME3, "", 170, 48, 68, 12},
    {DlgItemKind::GroupBox, D::IDC_CURRENT_GROUP, "Current R && R Study", 8, 74, 236, 54},
    {DlgItemKind::LText, D::IDC_OPER_LABEL, "Operator :", 14, 86, 100, 10},
    {DlgItemKind::LText, D::IDC_CURRENT_OPER, "", 120, 86, 110, 10, SS_NOPREFIX},
    {DlgItemKind::LText, D::IDC_PART_LABEL, "Completed Part Number :", 14, 100, 100, 10},
    {DlgItemKind::LText, D::IDC_CURRENT_PART, "", 120, 100, 110, 10},
    {DlgItemKind::LText, D::IDC_TRIAL_LABEL, "Current Trial Number :", 14, 114, 100, 10},
    {DlgItemKind::LText, D::IDC_CURRENT_TRIAL, "", 120, 114, 110, 10},
    {DlgItemKind::CText, CDialogDefault::IDC_NOTE, "", 8, 134, 236, 40, SS_CENTER | SS_SUNKEN},
    {DlgItemKind::DefPushButton, IDOK, "&Save", 8, 190, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 66, 190, 50, 14},
    {DlgItemKind::PushButton, D::IDC_VIEW_REPORT, "&View Report", 124, 190, 56, 14},
    {DlgItemKind::PushButton, D::IDC_START_OVER, "Start &Over", 188, 190, 56, 14},
}});

int Get(const char* key, int def) { return AfxGetProfile().GetProfileInt(kGaugeSection, key, def); }
CString GetText(const char* key) { return AfxGetProfile().GetProfileString(kGaugeSection, key, ""); }
void Put(const char* key, int value) { AfxGetProfile().WriteProfileInt(kGaugeSection, key, value); }
void Put(const char* key, const CString& text) { AfxGetProfile().WriteProfileString(kGaugeSection, key, text.c_str()); }

}  // namespace

BEGIN_MESSAGE_MAP(CGaugeStudySetup, CDialogDefault)
    ON_CBN_SELCHANGE(IDC_OPERATORS, OnOperatorsChanged)
    ON_CBN_SELCHANGE(IDC_TRIALS, OnTrialsChanged)
    ON_CBN_SELCHANGE(IDC_PARTS, OnPartsChanged)
    ON_EN_SETFOCUS(IDC_NAME1, OnNameFocus)
    ON_EN_SETFOCUS(IDC_NAME2, OnNameFocus)
    ON_EN_SETFOCUS(IDC_NAME3, OnNameFocus)
    ON_BN_CLICKED(IDC_START_OVER, OnStartOver)
END_MESSAGE_MAP()

CGaugeStudySetup::CGaugeStudySetup(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

BOOL CGaugeStudySetup::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    const int lists[] = {IDC_OPERATORS, IDC_TRIALS, IDC_PARTS};
    // The ranges offered are 2 to 3 operators, 2 to 3 trials and 5 to 10 parts. The four arrays
    // run in parallel, so a new list needs an entry in each of them.
    const int first[] = {2, 2, 5}, last[] = {3, 3, 10};
    const char* keys[] = {"No Oper", "No Trials", "No Parts"};
    const int defaults[] = {2, 2, 10};
    for (int i = 0; i < 3; ++i) {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(lists[i]));
        if (!combo) continue;
        for (int n = first[i]; n <= last[i]; ++n) combo->AddString(FormatString("%d", n).c_str());
        // A stored count outside the list is not found, which leaves the list without a selection;
        // Selected then returns 0 for it.
        combo->SetCurSel(combo->FindStringExact(-1, FormatString("%d", Get(keys[i], defaults[i])).c_str()));
    }
    SetDlgItemText(IDC_NAME1, GetText("Oper 1").c_str());
    SetDlgItemText(IDC_NAME2, GetText("Oper 2").c_str());
    SetDlgItemText(IDC_NAME3, GetText("Oper 3").c_str());
    // SetCurSel sends no change notification, so the handler is called by hand to set the third
    // name's visibility and the total. It must follow the loop, since the total needs all three
    // selections.
    OnOperatorsChanged();
    SetDlgItemText(IDC_CURRENT_TRIAL, FormatString("%d", Get("Current Trial", 1)).c_str());
    SetDlgItemText(IDC_CURRENT_PART, FormatString("%d", Get("Current Part", 1)).c_str());
    SetDlgItemText(IDC_CURRENT_OPER, GetText("Current Oper").c_str());
    // The flag alone decides whether the study's state is enabled; the stored file name is not
    // compared with this dialog's program.
    BOOL active = Get("In Progress", 0) != 0;
    for (int id : {int(IDC_CURRENT_GROUP), int(IDC_CURRENT_OPER), int(IDC_OPER_LABEL), int(IDC_CURRENT_PART),
                   int(IDC_PART_LABEL), int(IDC_CURRENT_TRIAL), int(IDC_TRIAL_LABEL)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(active);
    SetWindowText(AfxFormatStringId(IDS_CAPTION, m_strFileName.c_str()).c_str());
    ShowHint(IDS_HINT_OPERATORS);
    if (CWnd* w = GetDlgItem(IDC_OPERATORS)) w->SetFocus();
    // FALSE tells the dialog manager that the focus has been set here; TRUE would move it to the
    // first control in the tab order.
    return FALSE;
}

// Reads the number from the selected entry's text, not from its index, so the lists may start at
// different values. A missing list or no selection gives 0, which makes any product with it 0 too.
int CGaugeStudySetup::Selected(int id) const {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!combo || combo->GetCurSel() < 0) return 0;
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    return std::atoi(text.c_str());
}

void CGaugeStudySetup::ShowTotal() {
    SetDlgItemText(IDC_TOTAL, FormatString("%d", Selected(IDC_OPERATORS) * Selected(IDC_TRIALS) * Selected(IDC_PARTS)).c_str());
}

void CGaugeStudySetup::OnOperatorsChanged() {
    // Only the choice of 2 hides the third name, so it stays visible when nothing is selected.
    // Hiding keeps its text, and OnOK still saves it.
    if (CWnd* third = GetDlgItem(IDC_NAME3)) third->ShowWindow(Selected(IDC_OPERATORS) != 2 ? SW_SHOW : SW_HIDE);
    ShowHint(IDS_HINT_OPERATORS);
    ShowTotal();
}

void CGaugeStudySetup::ShowHint(UINT id) { SetNoteText(AfxLoadString(id).c_str()); }

void CGaugeStudySetup::ApplyColours() {
    // The handler colours the hint itself and passes every other control to OnCtlColor. It
    // captures this and reads the failure flag at the time of the call, so it depends on the
    // dialog being alive.
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) -> CBrush* {
        CWnd* hint = GetDlgItem(IDC_NOTE);
        if (kind == CTLCOLOR_STATIC && pWnd && hint && pWnd->GetSafeHwnd() == hint->GetSafeHwnd()) {
            // The brush is static because its address is returned and must stay valid after the
            // handler ends. Its colour also serves as the text background, so the letters show no
            // box of another shade.
            static CBrush face(AfxGetButtonFaceColor());
            pDC->SetTextColor(m_bCountFailed ? RGB(255, 0, 0) : RGB(0, 0, 0));
            pDC->SetBkColor(face.m_color);
            return &face;
        }
        return OnCtlColor(pDC, pWnd, kind);
    });
}

bool CGaugeStudySetup::ValidateRunCounts() {
    // Trials do not enter the check. With 2 operators, 7 parts give 14 and are refused while 8
    // give 16 and pass; with 3 operators, 5 parts give exactly 15 and pass. An operator or part
    // list without a selection counts as 0 and is refused.
    if (Selected(IDC_OPERATORS) * Selected(IDC_PARTS) >= 15) {
        m_bCountFailed = false;
        ShowHint(IDS_HINT_PARTS);
        ShowTotal();
        ApplyColours();
        return true;
    }
    m_bCountFailed = true;
    // The system sound is the fallback: it plays when there is no probe sound callback or when
    // that returns 0. Either callback may be unset, so each is tested before its call.
    if ((!playProbeSound || playProbeSound(kErrorSound) == 0) && playSystemSound) playSystemSound("Critical Stop");
    if (CWnd* parts = GetDlgItem(IDC_PARTS)) parts->SetFocus();
    ShowHint(IDS_HINT_REFUSED);
    ApplyColours();
    return false;
}

void CGaugeStudySetup::OnOK() {
    // The check is repeated here because a change of operators updates the total without running
    // it.
    if (!ValidateRunCounts()) return;
    // No program file name matches an empty one: the study would never run.
    if (m_strFileName.empty()) {
        AfxMessageBox(IDS_SAVE_FIRST, MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    COleDateTime studyId = COleDateTime::GetCurrentTime();
    Put("No Oper", Selected(IDC_OPERATORS));
    Put("No Trials", Selected(IDC_TRIALS));
    Put("No Parts", Selected(IDC_PARTS));
    const int edits[] = {IDC_NAME1, IDC_NAME2, IDC_NAME3};
    for (int i = 0; i < 3; ++i) {
        CString name;
        GetDlgItemText(edits[i], name);
        Put(FormatString("Oper %d", i + 1).c_str(), name);
    }
    // The id is the start time as an OLE date, whose whole part counts days and whose fraction is
    // the time of day; the decimals keep studies started on one day apart.
    Put("Study ID", FormatString("%.*lf", 16, studyId.m_dt));
    // Zero means that no run has been made: the next run then comes out as trial 1, part 1,
    // operator 1.
    Put("Current Trial", 0);
    Put("Current Part", 0);
    Put("Current Oper", CString());
    // GaugeStudyIsRunning needs this flag, a matching "Current File" and a completed count below
    // the planned one, so these three values must be written together.
    Put("In Progress", 1);
    Put("Current File", m_strFileName);
    Put("Completed Parts", 0);
    // Removes results stored under this program's name, so the new study does not begin with an
    // earlier one's file. The bare file name is enough, as the SPC name is built from the file
    // name alone.
    GaugeStudyDeleteFile(m_strFileName);
    CDialogDefault::OnOK();
}

void CGaugeStudySetup::OnStartOver() {
    // The counts, operator names and counters stay in the profile, so the next opening of the
    // dialog shows them again. Edits made in the controls are not saved.
    Put("In Progress", 0);
    GaugeStudyDeleteFile(m_strFileName);
    EndDialog(IDCANCEL);
}
