/*
 * Edits six whole numbers that are all handled by index: the row in the field table, the control
 * id counted from IDC_LINE and the slot in the value arrays belong together. ValidateField moves a
 * number from its edit into m_nValues and marks the edit, and OnApply writes the values once the
 * fields pass the check. m_nShown keeps the last loaded or applied numbers as the base for telling
 * a changed field from an unchanged one.
 */
#include "featurepage.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/numparse.h"

IMPLEMENT_DYNCREATE(DefaultFeaturePage, CSystemOptionsPage)

namespace {
using P = DefaultFeaturePage;
// The default and the lower limit differ for some types: a circle starts at 4 hits but accepts 3.
struct Field {
    const char* label;
    const char* key;
    int defaultValue;
    int minimum;
};
// The rows must keep the order of the control ids, line to cone, since the index alone connects
// them.
constexpr Field kFieldTable[P::kFields] = {
    {"Line:", "Min. Pts Line", 2, 2},       {"Circle:", "Min. Pts Circle", 4, 3},
    {"Plane:", "Min. Pts Plane", 4, 3},     {"Sphere:", "Min. Pts Sphere", 5, 4},
    {"Cylinder:", "Min. Pts Cylinder", 6, 6}, {"Cone:", "Min. Pts Cone", 7, 7},
};

CDialogTemplate FeatureTemplate() {
    CDialogTemplate tpl{P::IDD, "Feature Characteristics", 320, 200, {}};
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "Feature Characteristics", 7, 7, 180, 130});
    tpl.items.push_back({DlgItemKind::LText, -1, "Minimum Hits", 60, 20, 80, 10});
    for (int i = 0; i < P::kFields; ++i) {
        // Rows are 16 units apart, from 36 for the line to 116 for the cone.
        const short y = short(36 + i * 16);
        tpl.items.push_back({DlgItemKind::RText, -1, kFieldTable[i].label, 15, short(y + 2), 50, 10});
        tpl.items.push_back({DlgItemKind::Edit, P::IDC_LINE + i, "", 70, y, 50, 12});
    }
    tpl.items.push_back({DlgItemKind::PushButton, P::IDC_RESET, "Reset Defaults", 200, 20, 70, 14});
    return tpl;
}
const CDialogTemplateRegistration kTemplate(FeatureTemplate());
}  // namespace

BEGIN_MESSAGE_MAP(DefaultFeaturePage, CSystemOptionsPage)
    ON_BN_CLICKED(IDC_RESET, OnReset)
END_MESSAGE_MAP()

BOOL DefaultFeaturePage::OnInitDialog() {
    CSystemOptionsPage::OnInitDialog();
    std::vector<int> ids;
    for (int i = 0; i < kFields; ++i) ids.push_back(IDC_LINE + i);
    CreateToolTips(ids);
    SetValidatedFields(ids);
    return TRUE;
}

// Leaving an edit validates it and typing in one marks the page modified, for all six alike.
BOOL DefaultFeaturePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id >= IDC_LINE && id < IDC_LINE + kFields) {
        if (HIWORD(wParam) == EN_KILLFOCUS) ValidateField(id - IDC_LINE);
        else if (HIWORD(wParam) == EN_CHANGE) SetModified();
    }
    // The base class still gets every command, which the message map needs for the reset button.
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

void DefaultFeaturePage::ShowValues() {
    for (int i = 0; i < kFields; ++i) SetDlgItemText(IDC_LINE + i, FormatString("%d", m_nValues[i]).c_str());
}

BOOL DefaultFeaturePage::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    for (int i = 0; i < kFields; ++i)
        m_nValues[i] = m_nShown[i] =
            AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", kFieldTable[i].key, kFieldTable[i].defaultValue);
    ShowValues();
    return TRUE;
}

// Text that fails leaves m_nValues at its last accepted number and only marks the field. For the
// circle, "2" is below 3 and invalid; "5" is changed if 4 was loaded.
void DefaultFeaturePage::ValidateField(int index) {
    CString text;
    GetDlgItemText(IDC_LINE + index, text);
    long long value = 0;
    int state = kInvalid;
    // The range is tested on the long long, so the conversion to int below cannot lose anything.
    if (AfxParseWholeInteger(text, value) && value >= kFieldTable[index].minimum && value <= kMaximum) {
        m_nValues[index] = int(value);
        state = value != m_nShown[index] ? kChanged : kUnchanged;
    }
    SetFieldState(IDC_LINE + index, state);
}

void DefaultFeaturePage::ValidateAll() {
    for (int i = 0; i < kFields; ++i) ValidateField(i);
}

void DefaultFeaturePage::OnReset() {
    for (int i = 0; i < kFields; ++i) m_nValues[i] = kFieldTable[i].defaultValue;
    // The edits are filled first because ValidateAll reads their text. m_nShown stays as it was,
    // so fields that differ from the stored numbers are marked as changed, and nothing is written
    // until OnApply.
    ShowValues();
    SetModified();
    ValidateAll();
}

// An invalid field shows the message here and still lets the page go; OK then stops on OnApply.
BOOL DefaultFeaturePage::OnKillActive() {
    ValidateAll();
    const BOOL result = CSystemOptionsPage::OnKillActive();
    OnApply();
    return result;
}

BOOL DefaultFeaturePage::OnApply() {
    // All or nothing: if the check fails, none of the six values is written.
    if (!CheckFields()) return FALSE;
    for (int i = 0; i < kFields; ++i) {
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", kFieldTable[i].key, m_nValues[i]);
        // The applied number becomes the new base of comparison, in step with clearing the field
        // states.
        m_nShown[i] = m_nValues[i];
    }
    ClearFieldStates();
    return CSystemOptionsPage::OnApply();
}
