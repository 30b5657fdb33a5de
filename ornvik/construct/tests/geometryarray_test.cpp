/*
 * Drives the array dialog through a modal responder and checks the pattern it yields, then calls
 * the placement and applicability functions directly. A dialog test hands RunBuilder a lambda that
 * types and presses while DoModal is running; what it sees is captured by reference and asserted
 * after the run. Message boxes raised meanwhile are answered with OK and their texts collected, so
 * a refusal shows up as a string. The dialog object outlives its modal run, which lets
 * GetArraySpec be read afterwards.
 */
#include <vector>
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/construct/geometryarray.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"

namespace {
using GeometryArrayDialog = GuiTest;

// The builder for a feature of the kind run with test on it; message texts are noted.
template <class F>
INT_PTR RunBuilder(CGeometryArrayDlg& dialog, int kind, std::vector<CString>& said, F test) {
    // Set before DoModal, because whether the polar button is accepted depends on the kind: a line
    // is refused, a circle is not.
    dialog.m_nFeatureType = kind;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            said.push_back(r.text);
            return IDOK;
        }
        test(r.window);
        // A fallback for a lambda that leaves the dialog open; after an accepted OK press DoModal
        // still returns IDOK, as the pattern test expects.
        return IDCANCEL;
    });
    return dialog.DoModal();
}

TEST_F(GeometryArrayDialog, PolarIsRefusedForALineAndOkNeedsTheItemCount) {
    CGeometryArrayDlg dialog;
    std::vector<CString> said;
    bool polarChecked = true, cartesianChecked = false, stayed = false;
    RunBuilder(dialog, kKindLine, said, [&](CWnd* d) {
        PressButton(d, CGeometryArrayDlg::IDC_POLAR);
        polarChecked = d->IsDlgButtonChecked(CGeometryArrayDlg::IDC_POLAR);
        cartesianChecked = d->IsDlgButtonChecked(CGeometryArrayDlg::IDC_CARTESIAN);
        // The three distances are filled in so that the item count is the one entry missing when
        // OK is pressed.
        for (int id : {CGeometryArrayDlg::IDC_X, CGeometryArrayDlg::IDC_Y, CGeometryArrayDlg::IDC_Z}) Type(d, id, "0");
        PressButton(d, IDOK);
        stayed = d->GetSafeHwnd()->isVisible();
    });
    EXPECT_EQ(said, std::vector<CString>{"You can not apply polar mode to this feature."});
    EXPECT_FALSE(polarChecked);
    EXPECT_TRUE(cartesianChecked);
    EXPECT_TRUE(stayed) << "no number of items: the dialog stays, silently";
}

TEST_F(GeometryArrayDialog, ThePatternIsReadInInchesAndDegrees) {
    // With Metric on, typed lengths are divided by 25.4: "25.4" is stored as 1.0 and "-50.8" as
    // -2.0.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    std::vector<CString> said;
    GeometryArraySpec pattern;
    CGeometryArrayDlg cartesian;
    EXPECT_EQ(RunBuilder(cartesian, kKindPoint, said, [](CWnd* d) {
                  Type(d, CGeometryArrayDlg::IDC_X, "25.4");
                  Type(d, CGeometryArrayDlg::IDC_Y, "0");
                  Type(d, CGeometryArrayDlg::IDC_Z, "-50.8");
                  Type(d, CGeometryArrayDlg::IDC_ITEMS, "3");
                  PressButton(d, IDOK);
              }),
              IDOK);
    ASSERT_TRUE(cartesian.GetArraySpec(pattern));
    CGeometryArrayDlg polar;
    CString angleLabel;
    bool yShown = true;
    EXPECT_EQ(RunBuilder(polar, kKindCircle, said, [&](CWnd* d) {
                  PressButton(d, CGeometryArrayDlg::IDC_POLAR);
                  angleLabel = Read(d, CGeometryArrayDlg::IDC_LABEL_X);
                  yShown = d->GetDlgItem(CGeometryArrayDlg::IDC_Y)->IsWindowVisible();
                  Type(d, CGeometryArrayDlg::IDC_X, "90");
                  Type(d, CGeometryArrayDlg::IDC_ITEMS, "4");
                  PressButton(d, IDOK);
              }),
              IDOK);
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    // Reads into the pattern the cartesian dialog has already filled: offset[0] and offset[2] must
    // survive from that first read, while items goes from 3 to 4.
    ASSERT_TRUE(polar.GetArraySpec(pattern));
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(angleLabel, "Angle ");
    EXPECT_FALSE(yShown);
    EXPECT_DOUBLE_EQ(pattern.offset[0], 1.0);
    EXPECT_DOUBLE_EQ(pattern.offset[2], -2.0);
    EXPECT_DOUBLE_EQ(pattern.angleStep, 90.0) << "not scaled";
    EXPECT_EQ(pattern.items, 4.0);
    EXPECT_EQ(pattern.mode, 1.0);
}

TEST(GeometryArray, APolarPatternTurnsTheInPlanePairAndKeepsTheNormalCoordinate) {
    // Plane 0 turns X towards Y and keeps Z, plane 1 turns Y and Z and keeps X, plane 2 turns Z
    // towards X and keeps Y.
    const struct {
        double typed[3];
        int plane;
        double step;
        std::vector<std::vector<double>> items;
    } cases[] = {
        {{1, 0, 0}, 0, 90, {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}},
        {{3, 0, 4}, 0, 90, {{3, 0, 4}, {0, 3, 4}, {-3, 0, 4}}},
        {{7, 0, 2e3}, 1, 180, {{7, 0, 2e3}, {7, 0, -2e3}}},
        {{1e-6, 5, 0}, 2, 90, {{1e-6, 5, 0}, {0, 5, -1e-6}}},
    };
    for (const auto& c : cases) {
        // The tolerance grows with the length of the vector: {3, 0, 4} has length 5 and is held to
        // 5e-12.
        const double scale = VecNorm(c.typed, 3);
        for (size_t k = 0; k < c.items.size(); ++k) {
            double p[3];
            PolarArrayPosition(c.typed, c.plane, c.step, int(k), p);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.items[k][size_t(i)], 1e-12 * scale) << "plane " << c.plane << " item " << k;
        }
    }
}

TEST(GeometryArray, APolarPatternAppliesToPointsAndCirclesOnly) {
    GeometryArraySpec pattern;
    for (int kind : {kKindPoint, kKindLine, kKindCircle, kKindPlane, kKindCylinder, kKindSphere})
        EXPECT_TRUE(ArrayAppliesTo(pattern, kind)) << kind;
    pattern.mode = 1.0;
    for (int kind : {kKindLine, kKindPlane, kKindCylinder, kKindCone, kKindSphere}) EXPECT_FALSE(ArrayAppliesTo(pattern, kind)) << kind;
    EXPECT_TRUE(ArrayAppliesTo(pattern, kKindPoint) && ArrayAppliesTo(pattern, kKindCircle));
}
}  // namespace
