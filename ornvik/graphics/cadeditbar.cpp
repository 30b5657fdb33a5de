/*
 * Builds the bar's dialog template from two titled groups of push buttons stacked downwards, and
 * keeps the edit mode together with the window it serves. The template is registered during static
 * initialisation.
 */
#include "cadeditbar.h"
#include <cstddef>
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CCadEditBar, CDialogBar)

namespace {
using B = CCadEditBar;

std::vector<CDialogItem> Items() {
    struct Button {
        UINT id;
        const char* caption;
    };
    static constexpr Button kSelectAndModify[] = {{B::ID_CAD_RETURN, "Return"},   {B::ID_CAD_BOUNDARY, "Boundary"},
                                                  {B::ID_CAD_TRIM, "Trim"},       {B::ID_CAD_EXTEND, "Extend"},
                                                  {B::ID_CAD_CORNER, "Corner"}};
    static constexpr Button kFeatureBuilding[] = {{B::ID_CAD_DROP_SURFACE, "Drop Surface"},
                                                  {B::ID_CAD_CLEAR_SELECT, "Clear Select"},
                                                  {B::ID_CAD_CLEAR_SURFACES, "Clear Surfaces"}};
    std::vector<CDialogItem> items;
    short y = 4;
    // Stacks one group from y down and leaves y at the top of the next. The first has its top at
    // 4, its five buttons carry y from 16 to 96, the frame is 96 - 4 + 2 = 94 high, and the second
    // group starts at 104.
    auto group = [&](const char* title, const auto& buttons) {
        const short top = y;
        // An index, since push_back may move the vector's storage and leave an iterator invalid.
        const auto at = items.size();
        y = short(y + 12);
        for (const Button& b : buttons) {
            items.push_back({DlgItemKind::PushButton, int(b.id), b.caption, 10, y, 90, 14});
            y = short(y + 16);
        }
        // The frame goes under its buttons.
        items.insert(items.begin() + std::ptrdiff_t(at), {DlgItemKind::GroupBox, -1, title, 4, top, 102, short(y - top + 2)});
        y = short(y + 8);
    };
    group("Select and Modify Tools", kSelectAndModify);
    group("Feature Building", kFeatureBuilding);
    return items;
}
const CDialogTemplateRegistration kTemplate({B::IDD, "CAD Edit", 110, 182, Items()});
}  // namespace

void CCadEditBar::SetCadEditMode(bool on, CWnd* mainWnd) {
    m_bCadEditMode = on;
    if (on) m_pMainWnd = mainWnd;
}
