/*
 * Lets the operator set the default tags by check box. One table, kDefaults, pairs each control id
 * with its profile key, and m_values runs parallel to it by index. Values travel from the profile
 * into m_values and on to the boxes when the dialog opens, and back the same way on OK. Cancel
 * writes nothing. The template is built in code from a second table, which has to name the same
 * control ids.
 */
#include "ornvik/report/featdefaulttags.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/report/featuretagrows.h"

IMPLEMENT_DYNAMIC(CFeatDefaultTags, CDialogDefault)

const CFeatDefaultTags::Default CFeatDefaultTags::kDefaults[kCount] = {
    {5048, "Point Loc"},    {5753, "Vec Point Loc"}, {5754, "Vec Point Dev"}, {5049, "Line Loc"},
    {5050, "Line Ang"},     {5051, "Circle Loc"},    {5052, "Circle Size"},   {5053, "Plane Loc"},
    {5054, "Plane Ang"},    {5055, "Sphere Loc"},    {5056, "Sphere Size"},   {5057, "Cyl Loc"},
    {5058, "Cyl Size"},     {5059, "Cyl Ang"},       {5060, "Cone Loc"},      {5061, "Cone Size"},
    {5062, "Cone Ang"},     {5064, "Cloud Loc"},     {5751, "Slot Web Loc"},  {5063, "Slot Web Size"},
    {5752, "Text"},
};

namespace {
constexpr const char* kSection = "Tag Defaults";
using K = DlgItemKind;

CDialogTemplate Template() {
    // One line per feature type: its label and the boxes of its "Position", "Size" and "Attitudes" cells.
    struct Line {
        // An id of 0 means that the feature type has no box in that column; "Point :" has only a
        // position box.
        const char* label;
        int position, size, attitude;
    };
    const Line lines[] = {
        {"Point :", 5048, 0, 0},          {"Vector Point :", 5753, 0, 5754}, {"Line :", 5049, 0, 5050},
        {"Circle :", 5051, 5052, 0},      {"Plane :", 5053, 0, 5054},        {"Sphere :", 5055, 5056, 0},
        {"Cylinder :", 5057, 5058, 5059}, {"Cone :", 5060, 5061, 5062},      {"Data Point Cloud :", 5064, 0, 0},
        {"Slot / Web :", 5751, 5063, 0},  {"Text :", 5752, 0, 0},
    };
    CDialogTemplate t;
    t.id = CFeatDefaultTags::IDD;
    t.caption = "Feature Tag Defaults";
    t.cx = 204;
    t.cy = 202;
    t.items = {
        {K::GroupBox, -1, "Position", 69, 7, 38, 168},
        {K::GroupBox, -1, "Size", 114, 7, 38, 168},
        {K::GroupBox, -1, "Attitudes", 159, 7, 38, 168},
        {K::PushButton, IDCANCEL, "Cancel", 7, 181, 50, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 147, 181, 50, 14, WS_TABSTOP},
    };
    // Eleven rows, 14 units apart, run from y = 19 to y = 159, which keeps the last one inside the
    // group boxes that end at 175.
    short y = 19;
    for (const Line& l : lines) {
        t.items.push_back({K::LText, -1, l.label, 7, y, 60, 8});
        const int boxes[3] = {l.position, l.size, l.attitude};
        for (int column = 0; column < 3; ++column)
            if (boxes[column]) t.items.push_back({K::CheckBox, boxes[column], "", short(83 + 45 * column), y, 16, 8, WS_TABSTOP});
        y = short(y + 14);
    }
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

CFeatDefaultTags::CFeatDefaultTags(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CFeatDefaultTags::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    // Binds value i to the box of kDefaults[i], so reordering that table needs no change here.
    for (int i = 0; i < kCount; ++i) DDX_Check(pDX, kDefaults[i].id, m_values[i]);
}

void CFeatDefaultTags::LoadSave(bool read) {
    if (read) {
        for (int i = 0; i < kCount; ++i) m_values[i] = ReadTagDefault(kDefaults[i].key) ? 1 : 0;
        return;
    }
    // The boxes must be copied into m_values first, or the loop would write back the values loaded
    // at the start.
    UpdateData(TRUE);
    for (int i = 0; i < kCount; ++i) AfxGetProfile().WriteProfileInt(kSection, kDefaults[i].key, m_values[i] ? 1 : 0);
}

BOOL CFeatDefaultTags::OnInitDialog() {
    // The values must be loaded before the base call, so that they are in m_values when the
    // controls are first filled.
    LoadSave(true);
    CDialogDefault::OnInitDialog();
    return TRUE;
}

void CFeatDefaultTags::OnOK() {
    LoadSave(false);
    // Closes directly, since LoadSave has already fetched the controls.
    EndDialog(IDOK);
}
