/*
 * Runs a dialog that picks one probing direction at a time for three steps. m_nDirection mirrors
 * the radio buttons for the step in m_nStep, while m_nOrient, m_nAlign and m_nOrigin hold the
 * codes chosen so far. A direction click or a change of step reads the controls, passes through
 * StoreChoice into the step's member and the profile, and ends in UpdateTexts, which writes the
 * state back to the controls. StoreChoice has to run before m_nStep changes, or the choice lands
 * under the wrong step. OK closes the dialog once the three directions lie on three different
 * axes.
 */
#include "choosedirection.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/ui/ornmessagedlg.h"

IMPLEMENT_DYNAMIC(CChooseDirection, CDialogDefault)

const char* const CChooseDirection::kChoiceTexts[kChoices] = {"+Z", "+Y", "-X", "+X", "-Y", "-Z"};

namespace {
using D = CChooseDirection;
constexpr UINT kIdsStepNotes[3] = {2885, 2886, 2887};
// Indexed by direction code, so the order must match kButtonIds: code 2 (-X) takes string 1448 and
// button 5407.
constexpr UINT kIdsLabels[D::kChoices] = {1451, 1449, 1448, 1447, 1450, 1452};
constexpr const char* kKeys[3] = {"One Step PCS Orient", "One Step PCS Align", "One Step PCS Origin"};
// The codes for -Z, +Y and -X, used where the profile has no entry. They lie on three axes, so
// untouched defaults pass Validate.
constexpr int kDefaults[3] = {5, 1, 2};

CDialogTemplate Template() {
    CDialogTemplate t{D::IDD, "Choose Probing Directions", 230, 170, {}};
    t.items.push_back({DlgItemKind::GroupBox, -1, "Direction Selection", 7, 7, 150, 80});
    // The buttons in code order for the radio group; placed as a pad around the chosen label.
    constexpr const char* kCaptions[D::kChoices] = {"+ Z", "+ Y", "- X", "+ X", "- Y", "- Z"};
    constexpr short kX[D::kChoices] = {20, 96, 14, 104, 20, 96};
    constexpr short kY[D::kChoices] = {20, 20, 42, 42, 64, 64};
    for (int c = 0; c < D::kChoices; ++c)
        t.items.push_back({DlgItemKind::RadioButton, D::kButtonIds[c], kCaptions[c], kX[c], kY[c], 40, 14,
                           c == 0 ? DWORD(WS_GROUP) : 0u});
    // Fits between -X, which ends at 14 + 40 = 54, and +X, which starts at 104: the label covers
    // 58 to 100.
    t.items.push_back({DlgItemKind::CText, CDialogDefault::IDC_WARNING, "", 58, 44, 42, 10});
    t.items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 166, 7, 56, 14});
    t.items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 166, 25, 56, 14});
    t.items.push_back({DlgItemKind::PushButton, D::IDC_NEXT, "Next >>", 166, 49, 56, 14});
    t.items.push_back({DlgItemKind::PushButton, D::IDC_BACK, "<< Back", 166, 67, 56, 14});
    t.items.push_back({DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 92, 215, 12});
    t.items.push_back({DlgItemKind::GroupBox, -1, "Current Choices", 7, 108, 215, 56});
    constexpr int kStepButtons[3] = {D::IDC_ORIENT, D::IDC_ALIGN, D::IDC_ORIGIN};
    constexpr int kStepLabels[3] = {D::IDC_ORIENT_LABEL, D::IDC_ALIGN_LABEL, D::IDC_ORIGIN_LABEL};
    constexpr const char* kStepCaptions[3] = {"Orient", "Align", "Origin"};
    for (int s = 0; s < 3; ++s) {
        t.items.push_back({DlgItemKind::PushButton, kStepButtons[s], kStepCaptions[s], 14, short(120 + 14 * s), 50, 12});
        t.items.push_back({DlgItemKind::LText, kStepLabels[s], "", 72, short(122 + 14 * s), 60, 10});
    }
    return t;
}
// Constructed during static initialisation, so the template is registered without a call from the
// dialog class.
const CDialogTemplateRegistration kTemplate(Template());

// Opposite directions share an axis and their codes add up to 5: 0 and 5 give 2 (Z), 1 and 4 give
// 1 (Y), 2 and 3 give 0 (X).
int AxisOf(int code) {
    switch (code) {
    case 0:
    case 5: return 2;
    case 1:
    case 4: return 1;
    case 2:
    case 3: return 0;
    default: return -1;
    }
}
}  // namespace

// Back and Next have the ids 1001 and 1002, between Orient at 1000 and Align at 1003, so a single
// range over the step buttons would catch them too.
BEGIN_MESSAGE_MAP(CChooseDirection, CDialogDefault)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MINUS_Z, IDC_MINUS_Z, OnDirection)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PLUS_X, IDC_PLUS_Z, OnDirection)
    ON_BN_CLICKED(IDC_NEXT, OnNext)
    ON_BN_CLICKED(IDC_BACK, OnBack)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ORIENT, IDC_ORIENT, OnStepButton)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ALIGN, IDC_ORIGIN, OnStepButton)
END_MESSAGE_MAP()

CChooseDirection::CChooseDirection(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CChooseDirection::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PLUS_Z, m_nDirection);
    DDX_Text(pDX, IDC_WARNING, m_strChoice);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    DDX_Text(pDX, IDC_ORIENT_LABEL, m_strOrient);
    DDX_Text(pDX, IDC_ALIGN_LABEL, m_strAlign);
    DDX_Text(pDX, IDC_ORIGIN_LABEL, m_strOrigin);
}

CString CChooseDirection::DirectionLabel(int code) {
    return code >= 0 && code < kChoices ? AfxLoadString(kIdsLabels[code]) : CString();
}

// Returns a reference so that LoadDirections and StoreChoice can write through it.
int& CChooseDirection::StepMember(int step) {
    switch (step) {
    case Align: return m_nAlign;
    case Origin: return m_nOrigin;
    default: return m_nOrient;
    }
}

void CChooseDirection::LoadDirections(bool load, int value, int step) {
    CProfile& profile = AfxGetProfile();
    for (int s = Orient; s <= Origin; ++s) {
        // A step outside the three, such as the -1 from OnInitDialog, covers them all.
        const bool one = step >= Orient && step <= Origin;
        if (one && s != step) continue;
        if (load)
            StepMember(s) = profile.GetProfileInt(kSection, kKeys[s], kDefaults[s]);
        else
            profile.WriteProfileInt(kSection, kKeys[s], one ? value : StepMember(s));
    }
}

BOOL CChooseDirection::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_nStep = Orient;
    LoadDirections(true, 0, -1);
    m_nDirection = m_nOrient;
    UpdateTexts();
    return TRUE;
}

// m_nDirection must already hold the current step's code, because UpdateData(FALSE) also sets the
// radio buttons from it.
void CChooseDirection::UpdateTexts() {
    m_strNote = AfxLoadString(kIdsStepNotes[m_nStep >= Orient && m_nStep <= Origin ? m_nStep : Orient]);
    m_strChoice = DirectionLabel(m_nDirection);
    m_strOrient = DirectionLabel(m_nOrient);
    m_strAlign = DirectionLabel(m_nAlign);
    m_strOrigin = DirectionLabel(m_nOrigin);
    UpdateData(FALSE);
}

// The profile is written at once and not on OK, so a later Cancel leaves the new direction stored.
void CChooseDirection::StoreChoice() {
    StepMember(m_nStep) = m_nDirection;
    LoadDirections(false, m_nDirection, m_nStep);
}

void CChooseDirection::GoToStep(int step) {
    m_nStep = step;
    LoadDirections(true, 0, step);
    m_nDirection = StepMember(step);
    UpdateTexts();
}

void CChooseDirection::OnDirection(UINT) {
    UpdateData(TRUE);
    StoreChoice();
    UpdateTexts();
}

void CChooseDirection::OnNext() {
    UpdateData(TRUE);
    StoreChoice();
    GoToStep((m_nStep + 1) % 3);
}

void CChooseDirection::OnBack() {
    UpdateData(TRUE);
    StoreChoice();
    // Adding 2 goes back one step without a negative remainder: Orient (0) wraps to 2, Origin, and
    // Origin gives 4 % 3 = 1, Align.
    GoToStep((m_nStep + 2) % 3);
}

void CChooseDirection::OnStepButton(UINT nID) {
    const int step = nID == IDC_ALIGN ? Align : nID == IDC_ORIGIN ? Origin : Orient;
    if (step == m_nStep) return;
    UpdateData(TRUE);
    StoreChoice();
    GoToStep(step);
}

bool CChooseDirection::Validate() {
    const struct {
        int a, b;
        UINT message;
    } rules[] = {{m_nOrient, m_nAlign, 756}, {m_nOrient, m_nOrigin, 762}, {m_nAlign, m_nOrigin, 768}};
    // Stops at the first pair that shares an axis. Orient 5 (-Z) with align 0 (+Z) gives axis 2
    // twice, so message 756 appears and the dialog stays open.
    for (const auto& rule : rules) {
        if (AxisOf(rule.a) != AxisOf(rule.b)) continue;
        COrnMessageDlg box(this);
        box.SetButtons(0);
        box.SetMessage(rule.message);
        box.DoModal();
        return false;
    }
    return true;
}

void CChooseDirection::OnOK() {
    UpdateData(TRUE);
    if (Validate()) EndDialog(IDOK);
}
