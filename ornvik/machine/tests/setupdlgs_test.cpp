// The interface choice as the operator makes it: the stored number shown, the choice stored on OK only.
#include <gtest/gtest.h>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/setupdlgs.h"

namespace {
class CmmInterfaceTest : public GuiTest {
protected:
    // Opens the dialog, gives the responder the dialog, and answers with what it returns.
    int Run(const std::function<INT_PTR(CCmmInterfaceDlg&)>& operate) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CCmmInterfaceDlg*>(r.window);
            if (!dlg) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            return operate(*dlg);
        });
        CCmmInterfaceDlg dlg;
        dlg.DoModal();
        return AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Interface", 1234);
    }
    static int Chosen(const CCmmInterfaceDlg& dlg) {
        int chosen = -1;
        for (int n = 0; n < CCmmInterfaceDlg::kButtons; ++n)
            if (dlg.IsDlgButtonChecked(CCmmInterfaceDlg::IDC_FIRST + n)) chosen = n;
        return chosen;
    }
};
}  // namespace

TEST_F(CmmInterfaceTest, WithoutAStoredChoiceNoButtonIsChosenAndOkStoresMinusOne) {
    EXPECT_EQ(Run([](CCmmInterfaceDlg& dlg) {
                  EXPECT_EQ(Chosen(dlg), -1);
                  PressButton(&dlg, IDOK);
                  return IDOK;
              }),
              -1);
}

TEST_F(CmmInterfaceTest, TheStoredNumberShowsAndTheChoiceIsStoredOnOkOnly) {
    struct Case {
        int stored;
        int click;    // the button pressed, or -1
        bool ok;
        int expected;  // in the profile afterwards
    } cases[] = {
        {16, 10, true, 10}, {16, 10, false, 16}, {14, -1, true, 14}, {15, -1, true, 15}, {17, 18, true, 18},
        {16, 14, true, 16},  // the UCC buttons cannot be chosen
    };
    for (const Case& c : cases) {
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Interface", c.stored);
        const int stored = Run([&](CCmmInterfaceDlg& dlg) -> INT_PTR {
            EXPECT_EQ(Chosen(dlg), c.stored);
            for (int ucc : {14, 15}) EXPECT_FALSE(dlg.GetDlgItem(CCmmInterfaceDlg::IDC_FIRST + ucc)->IsWindowEnabled());
            if (c.click >= 0) PressButton(&dlg, CCmmInterfaceDlg::IDC_FIRST + c.click);
            if (!c.ok) return IDCANCEL;
            PressButton(&dlg, IDOK);
            return IDOK;
        });
        EXPECT_EQ(stored, c.expected) << "stored " << c.stored << ", pressed " << c.click;
    }
}
