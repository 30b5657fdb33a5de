/*
 * Drives the dialog's distance entries and its probe prompt with scripted answers. A
 * CModalResponderScope stands in for the operator: its lambda reads what the modal window shows,
 * types a value or presses a button, and the handler under test then returns with its result. The
 * checks run after the window has closed, so anything read from it is copied into a local first.
 */
#include <cstdlib>
#include "autofeaturetest.h"
#include "framework/gui/msgbox.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/ornmessagedlg.h"

namespace {
using DistanceEntryTest = AutoFeatureTest;

TEST_F(DistanceEntryTest, BothDistancesAreTypedInDisplayUnits) {
    CAutoFeatureSubClass dlg(0, host);
    struct Case {
        double factor;
        const char* typed;
        int button;
        double standOff, overTravel;
    } cases[] = {
        {1.0, "0.35", IDOK, 0.35, 0.35},
        {25.4, "2.54", IDOK, 0.1, 0.1},  // 2.54 mm, not 2.54 in
        {25.4, "2.54", IDCANCEL, 0.2, 0.1},
    };
    for (const Case& c : cases) {
        dlg.SetUnitFactor(c.factor);
        dlg.m_dStandOff = 0.2;
        overTravel = 0.1;
        CString shown;
        {
            CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
                r.window->GetDlgItemText(CDataEntry::IDC_VALUE, shown);
                r.window->SetDlgItemText(CDataEntry::IDC_VALUE, c.typed);
                PressButton(r.window, c.button);
                return 0;
            });
            dlg.OnStandOff();
        }
        EXPECT_NEAR(dlg.m_dStandOff, c.standOff, 1e-12) << c.factor << c.button;
        // The box opens with the stored value times the factor: 0.2 is shown as 5.08 at 25.4.
        EXPECT_NEAR(std::atof(shown.c_str()), 0.2 * c.factor, 1e-9);
        {
            CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
                r.window->GetDlgItemText(CDataEntry::IDC_VALUE, shown);
                // The cancelled case types 9 because 2.54 / 25.4 is the 0.1 already stored, so a
                // cancelled entry that was kept after all would go unnoticed.
                r.window->SetDlgItemText(CDataEntry::IDC_VALUE, c.button == IDOK ? c.typed : "9");
                PressButton(r.window, c.button);
                return 0;
            });
            dlg.OnOverTravel();
        }
        EXPECT_NEAR(overTravel, c.overTravel, 1e-12) << c.factor << c.button;
        EXPECT_NEAR(std::atof(shown.c_str()), 0.1 * c.factor, 1e-9);
    }
    overTravel = 0.1;
}

TEST_F(DistanceEntryTest, ADisabledProbeIsEnabledOnlyWhenTheOperatorAgrees) {
    CAutoFeatureSubClass dlg(0, host);
    // No responder is installed yet: an enabled probe has to be confirmed without asking.
    EXPECT_EQ(dlg.ConfirmProbeEnabled(), 1);
    for (int button : {IDNO, IDYES}) {
        host.probeEnabled = false;
        CString message;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // A window of another type leaves message empty, and the text check below then fails.
            if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) message = box->GetMessage();
            // Yes is the left button, No the middle one.
            PressButton(r.window, button == IDYES ? 1 : 1001);
            return 0;
        });
        EXPECT_EQ(dlg.ConfirmProbeEnabled(), button == IDYES ? 1 : 0);
        EXPECT_EQ(host.probeEnabled, button == IDYES);
        EXPECT_EQ(message.Left(32), "The probe is currently disabled.");
    }
}
}  // namespace
