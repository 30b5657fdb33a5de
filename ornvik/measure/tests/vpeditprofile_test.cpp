// The profile band dialog as the operator fills it: a field that is no number is named and refused with the
// dialog kept open and nothing taken; blank fields follow the dialog's own rules.
#include <memory>
#include <vector>
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/measure/vpeditprofile.h"

namespace {
using D = CVPEditProfile;

class VPEditProfileTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        dlg = std::make_unique<D>();
        dlg->m_dBandPlus = 0.1, dlg->m_dBandMinus = -0.1;
        dlg->m_dProbeDevPlus = 0.2, dlg->m_dProbeDevMinus = -0.2;
        dlg->m_dNominal[0] = 1.0, dlg->m_dNominal[1] = 2.0, dlg->m_dNominal[2] = 3.0;
    }
    void TearDown() override {
        dlg.reset();
        GuiTest::TearDown();
    }
    // Types the text into the field and presses OK; a second OK follows when the first left the dialog open.
    INT_PTR TypeAndOk(int id, const char* text, const char* retype = nullptr) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            r.window->SetDlgItemText(id, text);
            PressButton(r.window, IDOK);
            keptBeforeRetype = dlg->m_dBandPlus == 0.1 && dlg->m_dBandMinus == -0.1 && dlg->m_dProbeDevPlus == 0.2 &&
                               dlg->m_dProbeDevMinus == -0.2 && dlg->m_dNominal[2] == 3.0;
            if (retype) {
                r.window->SetDlgItemText(id, retype);
                PressButton(r.window, IDOK);
            }
            return IDCANCEL;
        });
        return dlg->DoModal();
    }

    // Made once the application is up, gone before it is.
    std::unique_ptr<D> dlg;
    std::vector<CString> messages;
    bool keptBeforeRetype = false;
};

TEST_F(VPEditProfileTest, AFieldThatIsNoNumberIsNamedAndTheDialogKeepsEverything) {
    struct Case {
        int id;
        const char* text;
        const char* field;
    } cases[] = {
        {D::IDC_BAND_PLUS, "0.0x5", "Profile Band ( + ) Plus"},
        {D::IDC_BAND_MINUS, "abc", "Profile Band ( - ) Minus"},
        {D::IDC_PROBE_PLUS, "inf", "Probe Deviation ( + ) Plus"},
        {D::IDC_PROBE_MINUS, "-0.02 mm", "Probe Deviation ( - ) Minus"},
        {D::IDC_NOMINAL_Z, "3,5", "Nominal Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        EXPECT_EQ(TypeAndOk(c.id, c.text), IDCANCEL) << "the dialog stays open until cancelled";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], FormatString("The value in \"%s\" is not a number.", c.field));
        EXPECT_TRUE(keptBeforeRetype);
    }
    // Corrected in the same dialog, the value is taken.
    messages.clear();
    EXPECT_EQ(TypeAndOk(D::IDC_BAND_MINUS, "abc", " -0.03 "), IDOK);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_DOUBLE_EQ(dlg->m_dBandMinus, -0.03);
    EXPECT_DOUBLE_EQ(dlg->m_dBandPlus, 0.1);
}

TEST_F(VPEditProfileTest, BlankFieldsKeepTheDialogOpenOnlyWhereAValueIsNeeded) {
    struct Case {
        int id;
        int featureCount;
        INT_PTR result;
        const char* what;
    } cases[] = {
        {D::IDC_BAND_PLUS, 1, IDCANCEL, "a blank band stays open"},
        {D::IDC_NOMINAL_Y, 1, IDCANCEL, "a blank nominal of one feature stays open"},
        {D::IDC_PROBE_MINUS, 1, IDOK, "a blank probe deviation reads as 0"},
        {D::IDC_NOMINAL_Y, 3, IDOK, "several features have no nominal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        dlg->m_nFeatureCount = c.featureCount;
        dlg->m_dProbeDevMinus = -0.2;
        EXPECT_EQ(TypeAndOk(c.id, ""), c.result);
        EXPECT_TRUE(messages.empty()) << messages.front();
        if (c.id == D::IDC_PROBE_MINUS) {
            EXPECT_EQ(dlg->m_dProbeDevMinus, 0.0);
        }
    }
}
}  // namespace
