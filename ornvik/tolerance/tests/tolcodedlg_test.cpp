// The process-control limits of a tolerance row, opened from a page's limits button and driven offscreen.
#include <functional>
#include "framework/core/profile.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/systemstate.h"
#include "dialogtyping.h"
#include "ornvik/tolerance/default3dbilatpage.h"
#include "ornvik/tolerance/tolcodedlg.h"
#include "tolpagetest.h"

namespace {
using D = CTolCodeDlg;

class TolCodeDlgTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetToleranceColumns();
        // The precision is a global that one of the tests changes, so it is kept here for
        // TearDown.
        m_savedPrecision = inchPrecision[0];
        CProfile& p = AfxGetProfile();
        // Percentages of the row's own limits: with plus 0.010 they give zones of 0.007, 0.008 and
        // 0.009.
        p.WriteProfileDouble("TOLERANCE", "Code A", 70.0);
        p.WriteProfileDouble("TOLERANCE", "Code B", 80.0);
        p.WriteProfileDouble("TOLERANCE", "Code C", 90.0);
        p.WriteProfileInt("TOLERANCE", "Apply Defaults", 0);
        m_feature.kind = kKindPoint;
        m_feature.plane = '5';
        Place(m_feature, 1.0, 2.0, 3.0);
    }
    void TearDown() override {
        inchPrecision[0] = m_savedPrecision;
        SetToleranceColumns();
        GuiTest::TearDown();
    }

    // The X row of a 3-D point page with nominal 1, plus 0.010 and minus -0.010; its limits button opens the
    // dialog, act works on it and returns the button it leaves with.
    void FromPage(const std::function<int(D&)>& act) {
        Default3DBiLatPage page;
        page.SetFeature(&m_feature);
        CPropertySheet sheet("Feature Tolerance");
        sheet.AddPage(&page);
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (auto* dlg = dynamic_cast<D*>(r.window)) {
                // Noted while the dialog exists, because the zones are stored under this number
                // and Zone() needs it later.
                m_row = dlg->m_nCharacteristic;
                int button = act(*dlg);
                if (dlg->IsWindow()) PressButton(dlg, button);
                return button;
            }
            auto* shown = dynamic_cast<CPropertySheet*>(r.window);
            if (!shown) return IDCANCEL;
            page.SetDlgItemText(5457, "1");
            page.SetDlgItemText(5458, "0.010");
            page.SetDlgItemText(5459, "-0.010");
            PressButton(&page, 1000);
            PressButton(shown, IDCANCEL);
            return IDCANCEL;
        });
        sheet.DoModal();
    }
    // Returns false as well when the feature has no attributes, as after a first Cancel. In v,
    // index 1 is the plus limit and index 2 the minus limit.
    bool Zone(UINT key, double v[3]) const {
        return m_feature.attributes && m_feature.attributes->FindAttribVector(int(key), int(m_row), v);
    }

    ent_tp m_feature;
    UINT m_row = 0;
    std::vector<CString> messages;
    int m_savedPrecision = 0;
};

TEST_F(TolCodeDlgTest, TheDefaultsFillTheZonesAndOkStoresThemUnderTheRowLabel) {
    FromPage([&](D& dlg) {
        EXPECT_EQ(FieldText(dlg, D::IDC_ACTUAL), CString("1.000"));
        EXPECT_EQ(FieldText(dlg, D::IDC_PLUS), CString("0.010"));
        EXPECT_EQ(FieldText(dlg, D::IDC_ZONE_A), CString("Tolerance Zone A :"));
        EXPECT_FALSE(FieldText(dlg, D::IDC_ROW).IsEmpty());
        PressButton(&dlg, D::IDC_USE_DEFAULTS);
        const struct { int id; const char* text; } shown[] = {
            {D::IDC_A_PLUS, "0.00700"}, {D::IDC_A_MINUS, "-0.00700"}, {D::IDC_B_PLUS, "0.00800"},
            {D::IDC_B_MINUS, "-0.00800"}, {D::IDC_C_PLUS, "0.00900"}, {D::IDC_C_MINUS, "-0.00900"}};
        for (const auto& s : shown) EXPECT_EQ(FieldText(dlg, s.id), CString(s.text)) << s.id;
        return IDOK;
    });
    // Still 0 if the dialog was never opened, in which case the checks in act would not have run.
    ASSERT_NE(m_row, 0u);
    double v[3];
    const double expected[3] = {0.007, 0.008, 0.009};
    for (int z = 0; z < 3; ++z) {
        // Counts through the keys of zones A, B and C, so their values have to stay consecutive.
        ASSERT_TRUE(Zone(kKeyZoneA + z, v)) << z;
        EXPECT_NEAR(v[1], expected[z], 1e-12);
        EXPECT_NEAR(v[2], -expected[z], 1e-12);
    }
    EXPECT_EQ(m_feature.attributes->GetThreeLevelFlag(), 0);
    // The results mark a value past zone B, still inside the row's own limits.
    double table[kTolTableSize];
    m_feature.GetToleranceTable(table);
    // The table is one flat array, so a row starts at its index times the number of columns. Its
    // first column is the nominal.
    double* row = table + ent_tp::ToleranceRow('X') * kTolTableColumns;
    const double savedLimit = maxLimit, nominal = row[0];
    maxLimit = 1000.0;  // values beyond it are not judged
    // 0.0085 lies between zone B at 0.008 and zone C at 0.009 and gets the marker. 0.0075 is past
    // zone A only and gets none.
    EXPECT_EQ(EvaluateCharacteristic(m_feature, m_row, nominal + 0.0085, row, false, 1.0).marker, CString("‹"));
    EXPECT_EQ(EvaluateCharacteristic(m_feature, m_row, nominal + 0.0075, row, false, 1.0).marker, CString());
    maxLimit = savedLimit;
}

TEST_F(TolCodeDlgTest, InThreeLevelModeZoneCIsTheRowsOwnLimitAndReopensSo) {
    FromPage([&](D& dlg) {
        PressButton(&dlg, D::IDC_THREE_LEVEL);
        EXPECT_EQ(FieldText(dlg, D::IDC_C_PLUS), CString("0.010"));
        EXPECT_EQ(FieldText(dlg, D::IDC_C_MINUS), CString("-0.010"));
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_C_PLUS)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_C_MINUS)->IsWindowEnabled());
        PressButton(&dlg, D::IDC_USE_DEFAULTS);
        // The defaults would put 0.009 here; in three-level mode they must leave zone C at the
        // row's own limit.
        EXPECT_EQ(FieldText(dlg, D::IDC_C_PLUS), CString("0.010"));
        return IDOK;
    });
    double v[3];
    ASSERT_TRUE(Zone(kKeyZoneC, v));
    EXPECT_NEAR(v[1], 0.010, 1e-12);
    EXPECT_NEAR(v[2], -0.010, 1e-12);
    EXPECT_EQ(m_feature.attributes->GetThreeLevelFlag(), 1);
    // Opened again, the dialog takes the mode from the stored flag, and zone C is locked without
    // the button being pressed.
    FromPage([&](D& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_THREE_LEVEL), 1u);
        EXPECT_EQ(FieldText(dlg, D::IDC_A_PLUS), CString("0.007"));
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_C_PLUS)->IsWindowEnabled());
        return IDCANCEL;
    });
}

TEST_F(TolCodeDlgTest, TypingAPlusLimitFillsTheMinusAtTheDefaultDecimals) {
    // With three decimals the mirrored value of 0.0091 becomes -0.009.
    inchPrecision[0] = 3;
    FromPage([&](D& dlg) {
        TypeInto(dlg, D::IDC_A_PLUS, "0.005");
        EXPECT_EQ(FieldText(dlg, D::IDC_A_MINUS), CString("-0.005"));
        TypeInto(dlg, D::IDC_C_PLUS, "0.0091");
        EXPECT_EQ(FieldText(dlg, D::IDC_C_MINUS), CString("-0.009"));
        return IDCANCEL;
    });
    // Typing followed by Cancel must not even create the attribute array.
    EXPECT_EQ(m_feature.attributes, nullptr);
}

TEST_F(TolCodeDlgTest, OkWithEveryZoneEmptyRemovesThemAndStillSetsTheMarker) {
    FromPage([&](D& dlg) {
        PressButton(&dlg, D::IDC_USE_DEFAULTS);
        PressButton(&dlg, D::IDC_THREE_LEVEL);
        return IDOK;
    });
    double v[3];
    // Makes sure there is something to remove; the checks after the second visit would otherwise
    // pass on an empty feature.
    ASSERT_TRUE(Zone(kKeyZoneA, v));
    FromPage([&](D& dlg) {
        PressButton(&dlg, D::IDC_CLEAR_ALL);
        EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_THREE_LEVEL), 0u);
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_C_PLUS)->IsWindowEnabled());
        // A zone with one limit only is not kept either.
        TypeInto(dlg, D::IDC_B_PLUS, "0.004");
        // Typing the plus limit has filled the minus one, so it is cleared again to leave a zone
        // with one limit.
        dlg.SetDlgItemText(D::IDC_B_MINUS, "");
        return IDOK;
    });
    for (UINT key : {kKeyZoneA, kKeyZoneB, kKeyZoneC}) EXPECT_FALSE(Zone(key, v)) << key;
    // The flag can be read because the attributes remain after the zones are gone, and it is back
    // to 0 from the 1 of the first visit.
    EXPECT_EQ(m_feature.attributes->GetThreeLevelFlag(), 0);
}

TEST_F(TolCodeDlgTest, AMetricRowShowsMillimetresAndStoresInches) {
    m_feature.flags.SetBits(Bitflags::Metric, true);
    FromPage([&](D& dlg) {
        TypeInto(dlg, D::IDC_A_PLUS, "0.254");
        // Set after the plus limit, since typing that one overwrites the minus field. In inches
        // the pair is 0.254 / 25.4 = 0.01 and -0.127 / 25.4 = -0.005.
        dlg.SetDlgItemText(D::IDC_A_MINUS, "-0.127");
        return IDOK;
    });
    double v[3];
    ASSERT_TRUE(Zone(kKeyZoneA, v));
    EXPECT_NEAR(v[1], 0.01, 1e-12);
    EXPECT_NEAR(v[2], -0.005, 1e-12);
    FromPage([&](D& dlg) {
        // The wide tolerance leaves room for the rounding of the shown text. The stored value is
        // then checked to 1e-12, so confirming without a change must not shift it.
        EXPECT_NEAR(std::atof(FieldText(dlg, D::IDC_A_PLUS).c_str()), 0.254, 0.005);
        return IDOK;
    });
    ASSERT_TRUE(Zone(kKeyZoneA, v));
    EXPECT_NEAR(v[1], 0.01, 1e-12);
}

TEST_F(TolCodeDlgTest, TextThatIsNoNumberIsRefusedAndKeepsTheZones) {
    FromPage([&](D& dlg) {
        PressButton(&dlg, D::IDC_USE_DEFAULTS);
        return IDOK;
    });
    double before[3], after[3];
    ASSERT_TRUE(Zone(kKeyZoneB, before));
    FromPage([&](D& dlg) {
        dlg.SetDlgItemText(D::IDC_B_PLUS, "0.00x");
        // Zone A is emptied beside the faulty zone B. Had OK worked through the zones in turn, A
        // would be gone before B was refused; all texts have to be checked before anything is
        // stored or removed.
        dlg.SetDlgItemText(D::IDC_A_PLUS, "");
        PressButton(&dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_FALSE(messages.empty());
        if (!messages.empty()) { EXPECT_NE(messages.back().Find("is not a number"), -1) << messages.back(); }
        EXPECT_EQ(dlg.GetSafeHwnd()->focusWidget(), dlg.GetDlgItem(D::IDC_B_PLUS)->GetSafeHwnd());
        return IDCANCEL;
    });
    ASSERT_TRUE(Zone(kKeyZoneB, after));
    EXPECT_EQ(after[1], before[1]);
    EXPECT_TRUE(Zone(kKeyZoneA, after));
}
}  // namespace
