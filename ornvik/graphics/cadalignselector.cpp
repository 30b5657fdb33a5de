/*
 * Shows six check boxes, three for the origin and three for the alignment, and keeps their values
 * in the object. The table kChoices ties code, control id and caption to one index, which m_choice
 * and m_enabled share, so the template, the lookups and the transfer to and from the boxes stay in
 * step. The owner sets choices and enabled states before the dialog opens, OnInitDialog puts them
 * into the boxes, and GetChoice gives the result after OK.
 */
#include "cadalignselector.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CCadAlignSelector, CDialog)

namespace {
using D = CCadAlignSelector;

struct Choice {
    int code;
    int box;
    const char* caption;
};
constexpr Choice kChoices[D::kChoiceCount] = {
    {D::kOriginX, D::IDC_ORIGIN_X, "X Axis Origin"}, {D::kOriginY, D::IDC_ORIGIN_Y, "Y Axis Origin"},
    {D::kOriginZ, D::IDC_ORIGIN_Z, "Z Axis Origin"}, {D::kAlignX, D::IDC_ALIGN_X, "X Axis Align"},
    {D::kAlignY, D::IDC_ALIGN_Y, "Y Axis Align"},    {D::kAlignZ, D::IDC_ALIGN_Z, "Z Axis Align"},
};

// Index of the first align entry in kChoices. The origin entries must stay in front of it, since a
// click on an align box transfers the boxes from here to the end.
constexpr int kFirstAlign = 3;

int IndexOf(int code) {
    for (int i = 0; i < D::kChoiceCount; ++i)
        if (kChoices[i].code == code) return i;
    return -1;
}

std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::GroupBox, -1, "Origin", 6, 4, 80, 54},
        {DlgItemKind::GroupBox, -1, "Align", 92, 4, 80, 54},
        {DlgItemKind::DefPushButton, IDOK, "OK", 36, 64, 50, 14},
        {DlgItemKind::PushButton, IDCANCEL, "Cancel", 92, 64, 50, 14},
    };
    // Entries 0 to 2 fill the left column and 3 to 5 the right: entry 4 lands at x 98, y 16 + 13 *
    // 1 = 29.
    for (int i = 0; i < D::kChoiceCount; ++i)
        items.push_back({DlgItemKind::CheckBox, kChoices[i].box, kChoices[i].caption, short(i < 3 ? 12 : 98),
                         short(16 + 13 * (i % 3)), 70, 12});
    return items;
}
const CDialogTemplateRegistration kTemplate({D::IDD, "CAD Align", 178, 84, Items()});
}  // namespace

// Three ranges of one id, because the align ids are not consecutive: 5751 for Y lies outside 5051
// to 5053, so a single range from X to Z would miss it.
BEGIN_MESSAGE_MAP(CCadAlignSelector, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ALIGN_X, IDC_ALIGN_X, OnAlignChoice)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ALIGN_Y, IDC_ALIGN_Y, OnAlignChoice)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ALIGN_Z, IDC_ALIGN_Z, OnAlignChoice)
END_MESSAGE_MAP()

CCadAlignSelector::CCadAlignSelector(CWnd* parent) : CDialog(IDD, parent) {}

int CCadAlignSelector::GetChoice(int code) const {
    const int i = IndexOf(code);
    return i < 0 ? 0 : m_choice[i];
}

void CCadAlignSelector::SetChoice(int code) {
    const int i = IndexOf(code);
    if (i < 0) return;
    m_choice[i] = 1;
    m_enabled[i] = true;
}

void CCadAlignSelector::EnableChoices(bool enable) {
    for (bool& e : m_enabled) e = enable;
}

bool CCadAlignSelector::IsChoiceEnabled(int code) const {
    const int i = IndexOf(code);
    return i >= 0 && m_enabled[i];
}

BOOL CCadAlignSelector::OnInitDialog() {
    CDialog::OnInitDialog();
    WriteControls(0);
    return TRUE;
}

void CCadAlignSelector::OnOK() {
    ReadControls(0);
    EndDialog(IDOK);
}

// The align choices do not depend on one another: a click only brings their boxes and values together.
// The origin choices come back with OK alone.
void CCadAlignSelector::OnAlignChoice(UINT) {
    ReadControls(kFirstAlign);
    WriteControls(kFirstAlign);
}

void CCadAlignSelector::ReadControls(int first) {
    for (int i = first; i < kChoiceCount; ++i) m_choice[i] = IsDlgButtonChecked(kChoices[i].box) ? 1 : 0;
}

void CCadAlignSelector::WriteControls(int first) {
    for (int i = first; i < kChoiceCount; ++i) {
        CheckDlgButton(kChoices[i].box, UINT(m_choice[i]));
        if (CWnd* box = GetDlgItem(kChoices[i].box)) box->EnableWindow(m_enabled[i]);
    }
}
