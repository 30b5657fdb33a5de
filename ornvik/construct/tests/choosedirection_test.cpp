/*
 * Drives the modal direction dialog with simulated button presses, then checks its labels, its
 * result and what it leaves in the profile. Each test hands Run a function that plays the user
 * while DoModal is under way, and copies out by reference whatever must be checked after the
 * dialog has gone. The profile section is what one opening passes to the next, so it is emptied
 * around each test.
 */
#include <vector>
#include "framework/core/profile.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/construct/choosedirection.h"
#include "ornvik/ui/ornmessagedlg.h"

namespace {
class ChooseDirectionTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        AfxGetProfile().DeleteSection(CChooseDirection::kSection);
    }
    // Even a cancelled dialog leaves its direction in the profile, so the section is emptied here
    // as well as in SetUp.
    void TearDown() override {
        AfxGetProfile().DeleteSection(CChooseDirection::kSection);
        GuiTest::TearDown();
    }
    struct Shown {
        // choice is the text for the current step; orient, align and origin show all three steps
        // at once. The tests fill this by position, so the order here must match Texts.
        CString choice, orient, align, origin, note;
        bool operator==(const Shown&) const = default;
    };
    static Shown Texts(CWnd* d) {
        return {Read(d, CDialogDefault::IDC_WARNING), Read(d, CChooseDirection::IDC_ORIENT_LABEL),
                Read(d, CChooseDirection::IDC_ALIGN_LABEL), Read(d, CChooseDirection::IDC_ORIGIN_LABEL),
                Read(d, CDialogDefault::IDC_NOTE)};
    }
    // The dialog run with test on it; message boxes are noted and closed.
    template <class F>
    INT_PTR Run(F test) {
        CChooseDirection dialog;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // The same responder answers the dialog and the boxes it raises. A box must be
            // recognised first, because the cast below assumes a CChooseDirection.
            if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
                messages.push_back(box->GetMessage());
                return IDOK;
            }
            test(static_cast<CChooseDirection&>(*r.window));
            return IDCANCEL;
        });
        return dialog.DoModal();
    }
    std::vector<CString> messages;
};

TEST_F(ChooseDirectionTest, AnEmptyProfileOpensAtTheOrientStepWithTheDefaults) {
    Run([](CChooseDirection& d) {
        EXPECT_EQ(d.m_nStep, 0);
        EXPECT_EQ(Texts(&d), (Shown{"[-Z]", "[-Z]", "[+Y]", "[-X]", "Enter the probing direction for the Orientation."}));
        EXPECT_EQ(d.GetCheckedRadioButton(CChooseDirection::IDC_PLUS_X, CChooseDirection::IDC_MINUS_Z),
                  CChooseDirection::IDC_MINUS_Z);
    });
}

TEST_F(ChooseDirectionTest, TwoStepsAlongOneAxisAreRefusedOnOk) {
    int orient = -1, origin = -1;
    // The dialog is local to Run, so its members are copied out before Run returns.
    const INT_PTR result = Run([&](CChooseDirection& d) {
        PressButton(&d, CChooseDirection::IDC_PLUS_Z);
        PressButton(&d, CChooseDirection::IDC_ORIGIN);
        PressButton(&d, CChooseDirection::IDC_MINUS_Z);
        PressButton(&d, IDOK);
        // +Z against -Z is refused too: the axis counts, not the sign. The Origin step is still
        // current, so the next press replaces -Z with -X.
        EXPECT_EQ(messages.size(), 1u) << "the dialog stays";
        PressButton(&d, CChooseDirection::IDC_MINUS_X);
        PressButton(&d, IDOK);
        orient = d.m_nOrient;
        origin = d.m_nOrigin;
    });
    EXPECT_EQ(messages,
              std::vector<CString>{"The Orient and Origin probe directions are the same axis. Please correct this error."});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(orient, 0);
    EXPECT_EQ(origin, 2);
}

TEST_F(ChooseDirectionTest, NextVisitsEachStepWithItsSavedDirectionAndComesBackToOrient) {
    std::vector<Shown> visits;
    Run([&](CChooseDirection& d) {
        PressButton(&d, CChooseDirection::IDC_PLUS_Z);
        // Three presses go Align, Origin and round to Orient again; Back from Orient then wraps to
        // Origin.
        for (int i = 0; i < 3; ++i) {
            PressButton(&d, CChooseDirection::IDC_NEXT);
            visits.push_back(Texts(&d));
        }
        PressButton(&d, CChooseDirection::IDC_BACK);
        visits.push_back(Texts(&d));
    });
    EXPECT_EQ(visits, (std::vector<Shown>{
                          {"[+Y]", "[+Z]", "[+Y]", "[-X]", "Enter the probing direction for Alignment."},
                          {"[-X]", "[+Z]", "[+Y]", "[-X]", "Enter the probing direction for the Origin."},
                          {"[+Z]", "[+Z]", "[+Y]", "[-X]", "Enter the probing direction for the Orientation."},
                          {"[-X]", "[+Z]", "[+Y]", "[-X]", "Enter the probing direction for the Origin."},
                      }));
}

TEST_F(ChooseDirectionTest, CancelKeepsAChangedDirectionForTheNextOpening) {
    EXPECT_EQ(Run([](CChooseDirection& d) {
                  PressButton(&d, CChooseDirection::IDC_ALIGN);
                  PressButton(&d, CChooseDirection::IDC_PLUS_X);
                  PressButton(&d, IDCANCEL);
              }),
              IDCANCEL);
    // +X is stored as 3; the fallback of -1 would reveal an entry that was never written.
    EXPECT_EQ(AfxGetProfile().GetProfileInt(CChooseDirection::kSection, "One Step PCS Align", -1), 3);
    Run([](CChooseDirection& d) { EXPECT_EQ(Read(&d, CChooseDirection::IDC_ALIGN_LABEL), "[+X]"); });
}
}  // namespace
