/*
 * Builds the bar of measure buttons from one table and passes their clicks to the owner window as
 * commands. The table feeds the dialog template, the bitmaps and the command test, so a button is
 * described in one place. Create must come before CreateButtons, which attaches to the controls of
 * the dialog window.
 */
#include "tavsdream.h"
#include "framework/core/trace.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CMeasureButtonsBar, CDialog)

namespace {
struct MeasureButton {
    UINT id;
    const char* caption;
    UINT up, down, focus, disabled;
    short y;
};
// Row i belongs to m_buttons[i], so the table must not grow beyond that array. The y values step
// by 33: a button height of 25 and a gap of 8. The last button ends at 200 of the template's 215
// units.
constexpr MeasureButton kButtons[] = {
    {ID_MEASURE_CIRCLE, "Circle", 353, 10044, 353, 752, 10},
    {ID_MEASURE_LINE, "Line", 350, 10045, 350, 751, 43},
    {ID_MEASURE_PLANE, "Plane", 355, 10046, 355, 753, 76},
    {ID_MEASURE_SPHERE, "Sphere", 356, 10047, 356, 756, 109},
    {ID_MEASURE_CYLINDER, "Cylinder", 357, 10048, 357, 754, 142},
    {ID_MEASURE_CONE, "Cone", 358, 10049, 358, 755, 175},
};

CDialogTemplate BarTemplate() {
    CDialogTemplate tpl{CMeasureButtonsBar::IDD, "", 60, 215, {}, 0};
    for (const MeasureButton& b : kButtons) tpl.items.push_back({DlgItemKind::PushButton, int(b.id), b.caption, 9, b.y, 28, 25});
    return tpl;
}
// Registered during static initialisation, so the template is there before a bar is created at run
// time.
const CDialogTemplateRegistration kTemplate(BarTemplate());
}  // namespace

CMeasureButtonsBar::CMeasureButtonsBar() : CDialog(IDD) {}

BOOL CMeasureButtonsBar::Create(CWnd* pParentWnd) {
    if (!pParentWnd || !pParentWnd->GetClientWidget()) return FALSE;
    m_pOwner = pParentWnd;
    if (!CreateDialogWindow(pParentWnd->GetClientWidget(), true)) return FALSE;
    InitDialog();
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CMeasureButtonsBar::CreateButtons() {
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const MeasureButton& b = kButtons[i];
        // Buttons that are already attached are kept, so a repeated call only loads the bitmaps
        // again.
        if (!m_buttons[i].IsWindow() && !m_buttons[i].Attach(b.id, this)) {
            TRACE("measure bar: no button %u", b.id);
            continue;
        }
        if (!m_buttons[i].LoadBitmaps(b.up, b.down, b.focus, b.disabled)) TRACE("measure bar: button %u has no bitmaps", b.id);
    }
    for (CBitmapButton& button : m_buttons) button.SizeToContent();
    UpdateData(FALSE);
}

BOOL CMeasureButtonsBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    for (const MeasureButton& b : kButtons) {
        if (b.id != id) continue;
        // The bar's buttons are the main window's commands.
        if (m_pOwner) m_pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
        // A measure command counts as handled even without an owner; other ids go to the base
        // class.
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
