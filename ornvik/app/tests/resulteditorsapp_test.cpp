// The results window's editors on the main window: a point's row right-clicked, the command chosen from
// its menu and the real dialog filled in as the operator fills it.
#include <cstdlib>
#include <vector>
#include "framework/gui/modal.h"
#include "ornvik/measure/targetpoint.h"
#include "ornvik/measure/vpeditprofile.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"
#include "apptest.h"
#include "operator.h"

namespace {
// Each test starts with the main window open. A failed ASSERT in SetUp makes GoogleTest skip the
// test body, so the tests use m_frame without checking it.
class ResultEditorsAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // Builds a point, gives it the document's next feature number and a unique id, and hands it to
    // the frame. The tests go on with the pointer that AddFeature returns and check it for null
    // first.
    ent_tp* AddPoint(char method) {
        auto* point = new ent_tp;
        point->kind = kKindPoint;
        point->method = method;
        point->plane = '8';
        point->location[0] = 1.0, point->location[1] = 2.0, point->location[2] = 3.0;
        // The counter is raised before it is copied, so the document's last number and the new
        // point's number agree.
        point->featureNumber = ++m_frame->Document().lastFeatureNumber;
        point->AssignUniqueId(m_frame->Document().runStatus.Active());
        return m_frame->AddFeature(point);
    }
};
}  // namespace

// A metric vector point in an inch system: the band is shown and typed in millimetres and kept in inches.
TEST_F(ResultEditorsAppTest, EditVpProfileFromThePointsMenuStoresTheBandTypedInThePointsUnit) {
    ent_tp* point = AddPoint('E');
    ASSERT_NE(point, nullptr);
    point->flags.SetBits(Bitflags::Metric, true);
    // The tolerance is set after the Metric flag, so the 0.1 counts in the point's own unit and
    // the dialog is expected to show 0.1 again, not 2.54.
    point->SetTolerance('G', 0.0, 0.1, -0.1, 1, false);
    bool opened = false;
    EXPECT_TRUE(ChooseFromResultRow(point, "Edit VP Profile", [&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<CVPEditProfile*>(r.window);
        if (!d) return IDCANCEL;
        // The menu helper's result alone does not prove that this dialog came up. The flag does,
        // and without it the checks inside the responder could be skipped unnoticed.
        opened = true;
        EXPECT_EQ(Read(d, CVPEditProfile::IDC_NUMBER), "1");
        EXPECT_NEAR(std::atof(Read(d, CVPEditProfile::IDC_BAND_PLUS).c_str()), 0.1, 1e-9);
        Type(d, CVPEditProfile::IDC_BAND_PLUS, "0.05");
        Type(d, CVPEditProfile::IDC_BAND_MINUS, "-0.02");
        PressButton(d, IDOK);
        return 0;
    }));
    ASSERT_TRUE(opened);
    // Index 9 is where the band given to SetTolerance as 'G' is read back.
    const int band = 9;
    // The typed 0.05 mm comes to 0.05 / 25.4, about 0.00197 inch. A missing conversion would miss
    // the limit of 1e-12 by far.
    EXPECT_NEAR(point->GetTolPlus(band), 0.05 / 25.4, 1e-12);
    EXPECT_NEAR(point->GetTolMinus(band), -0.02 / 25.4, 1e-12);
}

// A typo in the band is named, and the point keeps its band.
TEST_F(ResultEditorsAppTest, EditVpProfileRefusesABandThatIsNoNumberAndKeepsThePoint) {
    ent_tp* point = AddPoint('E');
    ASSERT_NE(point, nullptr);
    point->SetTolerance('G', 0.0, 0.1, -0.1, 1, false);
    std::vector<CString> messages;
    bool stayedOpen = false;
    // The responder is entered twice, one call inside the other: for the dialog, and during its OK
    // press for the message box. That is why it tells the two kinds of request apart.
    EXPECT_TRUE(ChooseFromResultRow(point, "Edit VP Profile", [&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return IDOK;
        }
        auto* d = dynamic_cast<CVPEditProfile*>(r.window);
        if (!d) return IDCANCEL;
        // The text begins like a valid number, so a conversion that stops at the first bad
        // character would take it as 0.0 and store that.
        Type(d, CVPEditProfile::IDC_BAND_PLUS, "0.0x5");
        PressButton(d, IDOK);
        // A modal result of -1 means that OK has not ended the dialog. It is read before the
        // IDCANCEL below closes it.
        stayedOpen = d->GetModalResult() == -1;
        return IDCANCEL;
    }));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The value in \"Profile Band ( + ) Plus\" is not a number.");
    const int band = 9;
    EXPECT_NEAR(point->GetTolPlus(band), 0.1, 1e-12);
    EXPECT_NEAR(point->GetTolMinus(band), -0.1, 1e-12);
}

TEST_F(ResultEditorsAppTest, ApplyTargetingFromThePointsMenuShowsAndKeepsTheTarget) {
    ent_tp* point = AddPoint('M');
    ASSERT_NE(point, nullptr);
    // The data array has to exist before the two keys are written through attributes.
    point->CreateDataArray();
    point->attributes->SetBasicInt(kKeyAutoExitIp, 2);
    point->attributes->SetAttribXYZ(kKeyExitIp, 0.5, 0.01, 0);
    struct Case {
        const char* target;
        INT_PTR button;
        double kept;
    } cases[] = {{"0.75", IDCANCEL, 0.5}, {"0.75", IDOK, 0.75}};
    // The order of the cases matters. Cancel runs first and must leave 0.5, because the second
    // pass again expects the dialog to open with 0.5 before OK stores 0.75.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        bool opened = false;
        EXPECT_TRUE(ChooseFromResultRow(point, "Apply Targeting Parameters", [&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<CTargetPoint*>(r.window);
            if (!d) return IDCANCEL;
            opened = true;
            EXPECT_TRUE(d->IsDlgButtonChecked(CTargetPoint::IDC_USE_TARGET));
            EXPECT_EQ(Read(d, CTargetPoint::IDC_RETRIES), "2");
            EXPECT_NEAR(std::atof(Read(d, CTargetPoint::IDC_TARGET).c_str()), 0.5, 1e-9);
            Type(d, CTargetPoint::IDC_TARGET, c.target);
            PressButton(d, int(c.button));
            return 0;
        }));
        ASSERT_TRUE(opened);
        double v[3] = {0.0, 0.0, 0.0};
        point->attributes->GetAttribVector(kKeyExitIp, v);
        EXPECT_NEAR(v[0], c.kept, 1e-12);
        // The fallback of -1 keeps a lost key apart from the stored 2.
        EXPECT_EQ(point->attributes->GetAttribInt(kKeyAutoExitIp, -1), 2);
    }
}
