#include "choosedirection.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CChooseDirection, CDialogDefault)

const char* const CChooseDirection::kChoiceTexts[kChoices] = {"+Z", "+Y", "-X", "+X", "-Y", "-Z"};

namespace {
constexpr const char* kGroupTexts[3] = {"Orient", "Align", "Origin"};
constexpr int kFirstIds[3] = {CChooseDirection::IDC_ORIENT, CChooseDirection::IDC_ALIGN, CChooseDirection::IDC_ORIGIN};

CDialogTemplate Template() {
    CDialogTemplate t{CChooseDirection::IDD, "Choose Probing Directions", 186, 132, {}};
    for (int g = 0; g < 3; ++g) {
        const short x = short(7 + 60 * g);
        t.items.push_back({DlgItemKind::GroupBox, -1, kGroupTexts[g], x, 7, 52, 98});
        for (int c = 0; c < CChooseDirection::kChoices; ++c)
            t.items.push_back({DlgItemKind::RadioButton, kFirstIds[g] + c, CChooseDirection::kChoiceTexts[c],
                               short(x + 6), short(19 + 14 * c), 40, 10, c == 0 ? DWORD(WS_GROUP) : 0u});
    }
    t.items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 34, 111, 50, 14});
    t.items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 102, 111, 50, 14});
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

CChooseDirection::CChooseDirection(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CChooseDirection::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    for (int g = 0; g < 3; ++g) DDX_Radio(pDX, kFirstIds[g], m_nDirection[g]);
}
