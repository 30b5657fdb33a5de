/*
 * Checks how a mounting id from 5641 to 5652 and three flip flags become the rack's table of bay
 * points. GenerateBayTable stores the points in the profile under the rack type set in the machine
 * flags, and Stored reads them back; BuildBayTable fills an array instead. The fixture therefore
 * sets the machine flags before each test and clears them afterwards. The last test drives the
 * page inside a wizard, where each choice must regenerate the stored table at once.
 */
#include <gtest/gtest.h>
#include <QTest>
#include <QWidget>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/scr200defgeo.h"

namespace {
// 30 mm in inches: 30 / 25.4 = 1.18110236.
constexpr double kPitch = 1.1811023622047245;

// The pages the orientation page leads to, as bare stand-ins.
const CDialogTemplateRegistration kHeadPage({SCR200DefGeo::kBackPage, "Head", 212, 260, {}});
const CDialogTemplateRegistration kGeometryPage({SCR200DefGeo::kNextPage, "Geometry", 212, 260, {}});

struct Point {
    double x, y, z;
};

// Bays count from 1 here and from 0 in the section names: bay 4 of an SCR200 is read from
// "SCR200-1 Bay 3", keys "Rack n0" to "Rack n2" for the stem n. A missing key yields -99, so it
// fails a comparison and cannot pass for a zero.
Point Stored(const char* rack, int bay, const char* stem) {
    const CProfile& p = AfxGetProfile();
    const CString section = FormatString("%s-1 Bay %d", rack, bay - 1);
    const auto get = [&](int c) {
        return p.GetProfileDouble(section.c_str(), FormatString("Rack %s%d", stem, c).c_str(), -99.0);
    };
    return {get(0), get(1), get(2)};
}

class RackOrientationTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        systemState.machineFlags.SetWord(CMMflags::Scr200);
    }
    void TearDown() override {
        // The machine flags are global and outlive the fixture.
        systemState.machineFlags.SetWord(0);
        GuiTest::TearDown();
    }
};

// A macro, so that a failure is reported at the calling line. The point is read once into a local,
// and the do-while makes the whole a single statement.
#define EXPECT_POINT(actual, ex, ey, ez)   \
    do {                                   \
        const Point a_ = (actual);         \
        EXPECT_DOUBLE_EQ(a_.x, ex);        \
        EXPECT_DOUBLE_EQ(a_.y, ey);        \
        EXPECT_DOUBLE_EQ(a_.z, ez);        \
    } while (0)

TEST_F(RackOrientationTest, MountingsWriteTheirBayTables) {
    ASSERT_TRUE(SCR200DefGeo::GenerateBayTable(5641, false, false, false));
    // Bay 4 lies past the wider gap in the middle of the rack: 3 * 1.181102 + 1.377953 = 4.921259.
    // The SCR200 values are stored with six decimals, so they are compared with rounded numbers.
    EXPECT_POINT(Stored("SCR200", 4, "n"), 4.921259, 0.0, -0.175);
    EXPECT_POINT(Stored("SCR200", 4, "punom"), 4.921259, 0.0, 0.0);
    EXPECT_POINT(Stored("SCR200", 4, "pu"), 4.921259, -0.875, 0.0);
    EXPECT_POINT(Stored("SCR200", 4, "load"), 4.921259, -0.875, -0.175);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SCR200", "SCR200 Orient", 0), 5641);

    // Flip Y mirrors the approach; the bay line itself stays on Y = 0.
    ASSERT_TRUE(SCR200DefGeo::GenerateBayTable(5641, false, true, false));
    EXPECT_POINT(Stored("SCR200", 2, "pu"), 1.181102, 0.875, 0.0);
    EXPECT_POINT(Stored("SCR200", 2, "load"), 1.181102, 0.875, -0.175);
    EXPECT_DOUBLE_EQ(Stored("SCR200", 2, "n").y, 0.0);
    EXPECT_DOUBLE_EQ(Stored("SCR200", 2, "punom").y, 0.0);

    // An MCR20 writes its own sections, with the exact 30 mm pitch.
    systemState.machineFlags.SetWord(CMMflags::Mcr20);
    ASSERT_TRUE(SCR200DefGeo::GenerateBayTable(5649, false, false, false));
    EXPECT_POINT(Stored("MCR20", 2, "n"), 0.0, kPitch, 0.0);
    EXPECT_POINT(Stored("MCR20", 2, "pu"), 0.13, kPitch, -0.68);
    // An MCR20 has no middle gap, so bay 6 is exactly five pitches along, 5.905512.
    EXPECT_POINT(Stored("MCR20", 6, "load"), 0.0, 5 * kPitch, -0.68);

    // 5646 and 5648 both stack the bays along +Z and differ in the approach's sign.
    RackBayPoints a, b;
    ASSERT_TRUE(SCR200DefGeo::BuildBayTable(5646, false, false, false, a));
    ASSERT_TRUE(SCR200DefGeo::BuildBayTable(5648, false, false, false, b));
    // The first index counts bays from 0 and the last one is the axis, so this is the z of the
    // sixth bay.
    EXPECT_DOUBLE_EQ(a[5][0][2], 5 * kPitch);
    EXPECT_DOUBLE_EQ(a[5][2][0], -b[5][2][0]);
}

TEST_F(RackOrientationTest, AnIdOutsideTheMountingsWritesNothing) {
    // 5640 and 5653 are the neighbours of the valid range. A refused id leaves neither bay
    // sections nor a stored orientation behind.
    for (int id : {5640, 5653, 0}) {
        EXPECT_FALSE(SCR200DefGeo::GenerateBayTable(id, false, false, false)) << id;
        EXPECT_TRUE(AfxGetProfile().GetKeys("SCR200-1 Bay 0").empty()) << id;
        EXPECT_FALSE(AfxGetProfile().HasKey("SCR200", "SCR200 Orient")) << id;
    }
}

TEST_F(RackOrientationTest, ThePageInTheWizardGeneratesOnEachChoice) {
    CProfile& p = AfxGetProfile();
    // Stored before the page is created, so that the page has to take its first state from the
    // profile.
    p.WriteProfileInt("SCR200", "SCR200 Flip X", 1);
    p.WriteProfileInt("SCR200", "SCR200 Orient", 5643);
    CPropertySheet sheet("Probes / Sensor Manager", nullptr, 1);
    SCR200DefGeo page;
    CPropertyPage head(SCR200DefGeo::kBackPage), geometry(SCR200DefGeo::kNextPage);
    sheet.AddPage(&head);
    sheet.AddPage(&page);
    sheet.AddPage(&geometry);
    sheet.SetWizardMode();
    bool shown = false;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        // Checked after DoModal: without it the test would pass even if the sheet had never come
        // up and none of these expectations had run.
        shown = true;
        auto* s = dynamic_cast<CPropertySheet*>(r.window);
        if (!s) {
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        }
        if (s->GetActivePage() != &page) s->SetActivePage(&page);
        EXPECT_EQ(page.orientation, 5643);
        EXPECT_EQ(page.IsDlgButtonChecked(SCR200DefGeo::IDC_FLIP_X), 1u);
        EXPECT_EQ(page.IsDlgButtonChecked(SCR200DefGeo::IDC_FLIP_Z), 0u);
        CString note;
        page.GetDlgItemText(SCR200DefGeo::IDC_NOTE, note);
        EXPECT_EQ(note, AfxLoadString(30));
        EXPECT_TRUE(s->GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
        EXPECT_TRUE(s->GetDlgItem(ID_WIZNEXT)->IsWindowEnabled());

        PressButton(&page, SCR200DefGeo::IDC_FLIP_X);  // off again
        EXPECT_EQ(p.GetProfileInt("SCR200", "SCR200 Flip X", -1), 0);
        PressButton(&page, 5645);
        EXPECT_EQ(page.orientation, 5645);
        // This mounting approaches along Z. Flip Z then turns -0.875 into 0.875, and the
        // orientation stays 5645.
        EXPECT_POINT(Stored("SCR200", 4, "pu"), 4.921259, 0.0, -0.875);
        PressButton(&page, SCR200DefGeo::IDC_FLIP_Z);
        EXPECT_EQ(p.GetProfileInt("SCR200", "SCR200 Flip Z", -1), 1);
        EXPECT_POINT(Stored("SCR200", 4, "pu"), 4.921259, 0.0, 0.875);
        EXPECT_POINT(Stored("SCR200", 4, "n"), 4.921259, 0.175, 0.0);
        EXPECT_EQ(p.GetProfileInt("SCR200", "SCR200 Orient", 0), 5645);

        // The operator's click on a picture.
        CWnd* picture = page.GetDlgItem(5652);
        EXPECT_NE(picture, nullptr);
        // The fatal assertions need a function returning void, which this lambda is not, so the
        // null case is guarded by hand.
        if (picture) QTest::mouseClick(picture->GetSafeHwnd(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(p.GetProfileInt("SCR200", "SCR200 Orient", 0), 5652);
        // Painting the pictures draws from the same table.
        for (int id : {702, 703, 704, 5641, 5652})
            if (CWnd* w = page.GetDlgItem(id)) {
                // Grabbing a widget renders it into a pixmap, which runs its paint code.
                EXPECT_FALSE(w->GetSafeHwnd()->grab().isNull()) << id;
            }

        s->PressButton(PSBTN_BACK);
        EXPECT_EQ(s->GetActivePage(), &head);
        // Back has left the page, so it is made active again before Next is tried from it.
        s->SetActivePage(&page);
        s->PressButton(PSBTN_NEXT);
        EXPECT_EQ(s->GetActivePage(), &geometry);
        return IDCANCEL;
    });
    sheet.DoModal();
    EXPECT_TRUE(shown);
}
}  // namespace
