// The target information of a feature as the operator edits it: the red fields that block OK while the
// target data is used, the feature's unit, the decimals, and the attributes the results window's command
// reads and writes around the dialog.
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <cstdlib>
#include <functional>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/measure/targetpoint.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"

namespace {
using D = CTargetPoint;

// Each test runs the real dialog over the attributes of one feature. ApplyTargeting opens it, a
// lambda plays the operator, and the test then looks at the stored attributes, the recorded
// messages or the profile.
class TargetPointTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The precision is a global that outlives the test, so it is saved here and put back in
        // TearDown.
        m_savedPrecision = displayPrecision;
        displayPrecision = 4;
        // ApplyTargeting and Targeting dereference the feature's attributes without a check, so
        // the array has to exist before either is called.
        m_feature.CreateDataArray();
    }
    void TearDown() override {
        displayPrecision = m_savedPrecision;
        GuiTest::TearDown();
    }

    // The results window's "Apply Targeting Parameters" on the feature: the dialog filled from attributes 953
    // and 954, and on OK the attributes written back. Message boxes are recorded and answered OK.
    INT_PTR ApplyTargeting(const std::function<void(CWnd&)>& operate) {
        CDataArray& a = *m_feature.attributes;
        // The vector holds target, band and axis in that order, with the axis as a whole number
        // kept in a double: 0 is X, 1 is Y.
        double v[3] = {0.0, 0.0, 0.0};
        a.GetAttribVector(kKeyExitIp, v);
        const int tries = a.GetAttribInt(kKeyAutoExitIp, 0);
        D dlg;
        // The number of tries doubles as the switch: above zero the dialog opens with the target
        // data in use, at zero it opens without it.
        dlg.SetTarget(tries > 0, tries, int(v[2]), v[0], v[1], m_feature.GetUnitFactor());
        // One responder serves both windows. Pressing OK inside operate can raise the error box
        // while the dialog is still open. That request comes back into this lambda, which records
        // the text and answers it, and operate then carries on.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                m_messages.push_back(r.text);
                return IDOK;
            }
            // This points at a local of ApplyTargeting, so a test may use m_dialog only inside
            // operate.
            m_dialog = &dlg;
            operate(*r.window);
            return IDCANCEL;
        });
        const INT_PTR result = dlg.DoModal();
        if (result == IDOK) {
            if (dlg.m_nUseTarget) {
                a.SetBasicInt(kKeyAutoExitIp, dlg.m_nRetries);
                a.SetAttribXYZ(kKeyExitIp, dlg.m_dTarget, dlg.m_dBand, dlg.m_nAxis);
            } else {
                // Only the tries are cleared. The stored target, band and axis stay as they were.
                a.SetBasicInt(kKeyAutoExitIp, 0);
            }
        }
        return result;
    }
    void Targeting(int tries, double target, double band, int axis) {
        m_feature.attributes->SetBasicInt(kKeyAutoExitIp, tries);
        m_feature.attributes->SetAttribXYZ(kKeyExitIp, target, band, axis);
    }
    static CString Text(CWnd& dlg, int id) {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    // An entry in error shows in the background colour of its field, so the palette's base colour
    // is what gets compared.
    static bool IsRed(CWnd& dlg, int id) {
        return dlg.GetDlgItem(id)->GetSafeHwnd()->palette().color(QPalette::Base) == QColor(255, 0, 0);
    }
    // The operator types into a field and moves on to the next.
    static void TypeAndLeave(CWnd& dlg, int id, const char* text) {
        QWidget* field = dlg.GetDlgItem(id)->GetSafeHwnd();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &in);
        dlg.SetDlgItemText(id, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }

    ent_tp m_feature;
    D* m_dialog = nullptr;
    std::vector<CString> m_messages;
    int m_savedPrecision = 0;
};

TEST_F(TargetPointTest, ABandOfZeroOrBelowIsRedAndBlocksOkWhileTheTargetDataIsUsed) {
    for (const char* band : {"0", "-0.01"}) {
        Targeting(5, 1.0, 0.002, 1);
        m_messages.clear();
        ApplyTargeting([&](CWnd& dlg) {
            TypeAndLeave(dlg, D::IDC_BAND, band);
            EXPECT_TRUE(IsRed(dlg, D::IDC_BAND)) << band;
            EXPECT_FALSE(IsRed(dlg, D::IDC_RETRIES));
            // This OK must raise the message and leave the dialog open. Only the second one, after
            // the band is mended, may close it.
            PressButton(&dlg, IDOK);
            EXPECT_EQ(m_messages, std::vector<CString>{"Errors are present! Please review entries!"}) << band;
            EXPECT_TRUE(dlg.IsWindowVisible()) << "still open";
            TypeAndLeave(dlg, D::IDC_BAND, "0.003");
            EXPECT_FALSE(IsRed(dlg, D::IDC_BAND)) << "mended, drawn as before";
            PressButton(&dlg, IDOK);
        });
        // The stored band was 0.002 before the round, so reading 0.003 shows that the second OK
        // went through and was written back.
        double v[3];
        m_feature.attributes->GetAttribVector(kKeyExitIp, v);
        EXPECT_DOUBLE_EQ(v[1], 0.003) << band;
    }
    // With zero tries the dialog opens with the target data off, so a band of zero, refused above,
    // must now pass.
    Targeting(0, 0.0, 0.0, 0);
    EXPECT_EQ(ApplyTargeting([](CWnd& dlg) {
                  TypeAndLeave(dlg, D::IDC_BAND, "0");
                  PressButton(&dlg, IDOK);
              }),
              IDOK)
        << "without the target data nothing is checked";
    EXPECT_EQ(m_feature.attributes->GetAttribInt(kKeyAutoExitIp, -1), 0);
}

TEST_F(TargetPointTest, RetriesFromZeroToTenAreAccepted) {
    const struct {
        const char* retries;
        bool red;
    } cases[] = {{"11", true}, {"-1", true}, {"0", false}, {"10", false}, {"three", true}};
    for (const auto& c : cases) {
        // The attributes are set afresh for each case because an accepted entry is written back.
        // After "0" the stored tries are zero, and without this the case "10" would open with the
        // target data off.
        Targeting(5, 1.0, 0.002, 2);
        m_messages.clear();
        const INT_PTR result = ApplyTargeting([&](CWnd& dlg) {
            TypeAndLeave(dlg, D::IDC_RETRIES, c.retries);
            EXPECT_EQ(IsRed(dlg, D::IDC_RETRIES), c.red) << c.retries;
            PressButton(&dlg, IDOK);
            // A refused OK leaves the dialog open, so the red cases need Cancel to end it, and
            // that is the result expected below.
            if (c.red) PressButton(&dlg, IDCANCEL);
        });
        EXPECT_EQ(result, c.red ? IDCANCEL : IDOK) << c.retries;
        EXPECT_EQ(m_messages.size(), c.red ? 1u : 0u) << c.retries;
        if (!c.red) {
            EXPECT_EQ(m_feature.attributes->GetAttribInt(kKeyAutoExitIp, -1), std::atoi(c.retries));
        }
    }
}

TEST_F(TargetPointTest, EnterInTheBandFieldAtZeroIsRefused) {
    Targeting(5, 1.0, 0.002, 0);
    const INT_PTR result = ApplyTargeting([this](CWnd& dlg) {
        CWnd* band = dlg.GetDlgItem(D::IDC_BAND);
        band->SetFocus();
        // The text is set with no focus-out event after it, unlike in TypeAndLeave, so the check
        // has to come from OK itself.
        dlg.SetDlgItemText(D::IDC_BAND, "0");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(band->GetSafeHwnd(), &enter);
        EXPECT_EQ(m_messages.size(), 1u) << "Enter runs OK, which checks the band it has not left";
        EXPECT_TRUE(IsRed(dlg, D::IDC_BAND));
        PressButton(&dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    double v[3];
    m_feature.attributes->GetAttribVector(kKeyExitIp, v);
    EXPECT_DOUBLE_EQ(v[1], 0.002) << "the band stays";
}

TEST_F(TargetPointTest, AMetricFeatureShowsAndTakesMillimetres) {
    m_feature.flags.SetBits(Bitflags::Metric, true);
    // Attributes are stored in inches whatever the feature's unit: the target 1.0 shows as 25.4
    // and the band 0.001 as 0.0254.
    Targeting(3, 1.0, 0.001, 1);
    ApplyTargeting([](CWnd& dlg) {
        EXPECT_EQ(Text(dlg, D::IDC_TARGET), "25.40000000");
        EXPECT_EQ(Text(dlg, D::IDC_BAND), "0.02540000");
        EXPECT_TRUE(dlg.IsDlgButtonChecked(D::IDC_USE_TARGET));
        EXPECT_TRUE(dlg.IsDlgButtonChecked(D::IDC_AXIS_Y));
        EXPECT_EQ(Text(dlg, D::IDC_RETRIES), "3");
        dlg.SetDlgItemText(D::IDC_TARGET, "50.8");
        PressButton(&dlg, IDOK);
    });
    double v[3];
    m_feature.attributes->GetAttribVector(kKeyExitIp, v);
    // The entry 50.8 is divided by 25.4 on the way back and gives 2.0. The band was not edited but
    // still makes the trip through its text, hence the small tolerance.
    EXPECT_DOUBLE_EQ(v[0], 2.0);
    EXPECT_NEAR(v[1], 0.001, 1e-15);
    EXPECT_EQ(v[2], 1.0);
    // The profile keeps the target in inches too, not the 50.8 that was typed.
    EXPECT_DOUBLE_EQ(AfxGetProfile().GetProfileDouble("Pt Target", "target", 0.0), 2.0) << "the last entry kept";
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Pt Target", "axis", -1), 1);
}

TEST_F(TargetPointTest, WithoutTargetDataTheLastEntryOpensAndPrecisionEighteenGivesOneDecimal) {
    // The feature has no tries set, so the fields are expected to come from these profile entries.
    // The band is not among them.
    AfxGetProfile().WriteProfileInt("Pt Target", "axis", 0);
    AfxGetProfile().WriteProfileDouble("Pt Target", "target", 0.5);
    AfxGetProfile().WriteProfileInt("Pt Target", "retries", 7);
    displayPrecision = 18;
    ApplyTargeting([this](CWnd& dlg) {
        EXPECT_FALSE(dlg.IsDlgButtonChecked(D::IDC_USE_TARGET));
        EXPECT_TRUE(dlg.IsDlgButtonChecked(D::IDC_AXIS_X));
        EXPECT_EQ(Text(dlg, D::IDC_TARGET), "0.5");
        EXPECT_EQ(Text(dlg, D::IDC_BAND), "0.0") << "the profile's 0.0001 with one decimal";
        EXPECT_EQ(Text(dlg, D::IDC_RETRIES), "7");
        EXPECT_EQ(m_dialog->GetHelpTopic(), 3531);
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Ornvik - Target Information");
        PressButton(&dlg, IDCANCEL);
    });
}
}  // namespace
