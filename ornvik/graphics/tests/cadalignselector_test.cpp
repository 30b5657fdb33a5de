// The origin step's choice dialog: choices by code, their boxes as the dialog opens, and what OK and
// Cancel keep.
#include <functional>
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/graphics/cadalignselector.h"

namespace {
using S = CCadAlignSelector;
// Codes and boxes are paired by position, so both arrays must keep the same order.
constexpr int kCodes[S::kChoiceCount] = {S::kOriginX, S::kOriginY, S::kOriginZ, S::kAlignX, S::kAlignY, S::kAlignZ};
constexpr int kBoxes[S::kChoiceCount] = {S::IDC_ORIGIN_X, S::IDC_ORIGIN_Y, S::IDC_ORIGIN_Z,
                                         S::IDC_ALIGN_X,  S::IDC_ALIGN_Y,  S::IDC_ALIGN_Z};

class CadAlignSelectorTest : public GuiTest {
protected:
    // Runs the dialog; act sees it open and answers.
    INT_PTR Run(S& dlg, const std::function<INT_PTR(S&)>& act) {
        // While answer is in scope it handles the modal request in place of a user, so DoModal can
        // finish by itself. A window of another type is cancelled and act isn't run.
        CModalResponderScope answer([&](CModalRequest& request) {
            auto* open = dynamic_cast<S*>(request.window);
            return open ? act(*open) : INT_PTR(IDCANCEL);
        });
        return dlg.DoModal();
    }
};

TEST_F(CadAlignSelectorTest, ChoicesAreAddressedByTheirCodesOnly) {
    S dlg;
    for (int code : kCodes) {
        EXPECT_EQ(dlg.GetChoice(code), 0) << code;
        EXPECT_FALSE(dlg.IsChoiceEnabled(code)) << code;
    }
    // Setting a choice is expected to enable it as well. Setting 1165 or 0 must store nothing and
    // leave the other choices as they were.
    dlg.SetChoice(S::kOriginY);
    dlg.SetChoice(1165);
    dlg.SetChoice(0);
    EXPECT_EQ(dlg.GetChoice(S::kOriginY), 1);
    EXPECT_TRUE(dlg.IsChoiceEnabled(S::kOriginY));
    EXPECT_EQ(dlg.GetChoice(1165), 0);
    for (int code : kCodes) {
        if (code != S::kOriginY) {
            EXPECT_EQ(dlg.GetChoice(code), 0) << code;
        }
    }

    // Enabling changes no value; disabling keeps the set choice's value too.
    dlg.EnableChoices(true);
    for (int code : kCodes) EXPECT_TRUE(dlg.IsChoiceEnabled(code)) << code;
    dlg.EnableChoices(false);
    for (int code : kCodes) EXPECT_FALSE(dlg.IsChoiceEnabled(code)) << code;
    EXPECT_EQ(dlg.GetChoice(S::kOriginY), 1);
}

// The origin step's use: all disabled, then the choices the entity can set.
TEST_F(CadAlignSelectorTest, TheBoxesShowTheChoicesAndOkReadsThemBack) {
    S dlg;
    // SetChoice enables the two choices set next, so just their boxes should open ticked and
    // enabled.
    dlg.EnableChoices(false);
    dlg.SetChoice(S::kOriginX);
    dlg.SetChoice(S::kOriginZ);
    const INT_PTR result = Run(dlg, [](S& open) {
        for (int i = 0; i < S::kChoiceCount; ++i) {
            const bool offered = kCodes[i] == S::kOriginX || kCodes[i] == S::kOriginZ;
            EXPECT_EQ(open.IsDlgButtonChecked(kBoxes[i]), offered ? 1u : 0u) << kBoxes[i];
            EXPECT_EQ(open.GetDlgItem(kBoxes[i])->IsWindowEnabled() != FALSE, offered) << kBoxes[i];
        }
        // This unticks a box that opened ticked. The 0 expected after OK therefore has to come
        // from the box, not from the value set before, while the untouched X stays 1.
        PressButton(&open, S::IDC_ORIGIN_Z);
        PressButton(&open, S::IDC_ALIGN_Y);  // disabled: nothing happens
        PressButton(&open, IDOK);
        // The opposite of the button pressed, so the IDOK expected below has to come from the
        // press.
        return INT_PTR(IDCANCEL);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetChoice(S::kOriginX), 1);
    EXPECT_EQ(dlg.GetChoice(S::kOriginZ), 0);
    EXPECT_EQ(dlg.GetChoice(S::kAlignY), 0);
}

TEST_F(CadAlignSelectorTest, AlignBoxesStayIndependentAndCancelReadsNoOrigin) {
    S dlg;
    dlg.EnableChoices(true);
    const INT_PTR result = Run(dlg, [](S& open) {
        PressButton(&open, S::IDC_ORIGIN_Y);
        PressButton(&open, S::IDC_ALIGN_X);
        PressButton(&open, S::IDC_ALIGN_Z);
        // Two align boxes ticked together must both stay so. The checks run before Cancel is
        // pressed, while the dialog is still open.
        EXPECT_EQ(open.IsDlgButtonChecked(S::IDC_ALIGN_X), 1u);
        EXPECT_EQ(open.IsDlgButtonChecked(S::IDC_ALIGN_Y), 0u);
        EXPECT_EQ(open.IsDlgButtonChecked(S::IDC_ALIGN_Z), 1u);
        EXPECT_EQ(open.IsDlgButtonChecked(S::IDC_ORIGIN_Y), 1u);
        PressButton(&open, IDCANCEL);
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Origin Y was ticked in the dialog but not set through SetChoice, so 0 here shows that Cancel
    // didn't read its box back. The align choices aren't checked.
    for (int code : {S::kOriginX, S::kOriginY, S::kOriginZ}) EXPECT_EQ(dlg.GetChoice(code), 0) << code;
}
}  // namespace
