// The triangle calculator opened from the Analysis menu of the real main window, typed into as an
// operator types.
#include <QImage>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include "framework/core/stringtable.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/trianglesolutionsdlg.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "commanddialog.h"
#include "operator.h"

namespace {
using D = CTriangleSolutionsDlg;
// Works the triangle calculator through its controls and checks the values it shows, its refusals
// and its drawn sketch. Each test hands a function to Open, which finds the command in the menu
// and runs the function while the dialog is up. What is needed later, such as the sketch and its
// vertices, is copied out before the dialog closes. The expected texts have three decimals, so the
// global displayPrecision is set to 3 for each test and put back afterwards.
const CString kInvalid = "You have an invalid entry.\nPlease re-enter your value.";
}  // namespace

class TriangleTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // Read after Start, so the value put back later is the one the started program was using.
        m_savedPrecision = displayPrecision;
        displayPrecision = 3;
    }
    void TearDown() override {
        displayPrecision = m_savedPrecision;
        AppTest::TearDown();
    }
    void Open(const std::function<void(D&)>& act) {
        // The command is looked up by its menu text and then compared with the identifier, so the
        // test fails if the item is renamed or sends another command.
        const UINT command = MenuCommandByText(m_frame->GetMenu(), "Triangle Solutions");
        ASSERT_EQ(command, UINT(ID_TRIANGLE_SOLUTIONS));
        EXPECT_TRUE(OnCommandDialog<D>(m_frame, command, act));
    }
    // Gives the Qt widget behind a control, for key and mouse events. It works only while the
    // dialog is open and with the id of an existing control, as the result of GetDlgItem is not
    // checked.
    static QWidget* Widget(D& dlg, int id) { return dlg.GetDlgItem(id)->GetSafeHwnd(); }
    // Starts at 3 so that TearDown has a value to write even when Start fails before the real one
    // is saved.
    int m_savedPrecision = 3;
};

TEST_F(TriangleTest, EachCaseShowsItsValuesOrRefusesAndChangesNothing) {
    using Entries = std::map<int, const char*>;
    // In a right triangle angle A is fixed at 90, so side A is the hypotenuse: A 5 and B 3 give C
    // = sqrt(25 - 9) = 4 and angle B = asin(3/5) = 36.870, while A 3 with B 5 is refused because a
    // leg cannot be longer. Among the oblique refusals, sides 1, 1 and 3 do not close, angles 100
    // and 80 leave nothing for the third, and A 1, B 3 with angle A 60 would need a sine of 2.598.
    const struct {
        int kind;
        // The entries may be rounded results of another case: the typed angle 33.557 gives
        // 112.886, where the three sides 3, 5 and 3 give 112.885.
        Entries typed;
        Entries shown;  // empty: string 156 and the entries as typed
    } cases[] = {
        {D::kRight, {{D::IDC_SIDE_A, "5"}, {D::IDC_SIDE_B, "3"}},
         {{D::IDC_SIDE_C, "4.000"}, {D::IDC_ANGLE_B, "36.870"}, {D::IDC_ANGLE_C, "53.130"}, {D::IDC_ANGLE_A, "90.000"}}},
        {D::kRight, {{D::IDC_SIDE_A, "3"}, {D::IDC_SIDE_B, "5"}}, {}},
        {D::kRight, {{D::IDC_SIDE_B, "3"}, {D::IDC_SIDE_C, "4"}},
         {{D::IDC_SIDE_A, "5.000"}, {D::IDC_ANGLE_B, "36.870"}}},
        {D::kRight, {{D::IDC_SIDE_C, "1"}, {D::IDC_ANGLE_B, "90"}}, {}},
        {D::kOblique, {{D::IDC_SIDE_A, "4"}, {D::IDC_SIDE_C, "3"}, {D::IDC_ANGLE_B, "90"}},
         {{D::IDC_SIDE_B, "5.000"}, {D::IDC_ANGLE_C, "36.870"}, {D::IDC_ANGLE_A, "53.130"}}},
        {D::kOblique, {{D::IDC_SIDE_A, "1"}, {D::IDC_SIDE_B, "1"}, {D::IDC_SIDE_C, "1"}},
         {{D::IDC_ANGLE_A, "60.000"}, {D::IDC_ANGLE_B, "60.000"}, {D::IDC_ANGLE_C, "60.000"}}},
        {D::kOblique, {{D::IDC_SIDE_A, "3"}, {D::IDC_SIDE_B, "5"}, {D::IDC_SIDE_C, "3"}},
         {{D::IDC_ANGLE_A, "33.557"}, {D::IDC_ANGLE_B, "112.885"}, {D::IDC_ANGLE_C, "33.557"}}},
        {D::kOblique, {{D::IDC_SIDE_A, "5"}, {D::IDC_SIDE_B, "3"}, {D::IDC_ANGLE_C, "33.557"}},
         {{D::IDC_SIDE_C, "3.000"}, {D::IDC_ANGLE_A, "112.886"}, {D::IDC_ANGLE_B, "33.557"}}},
        {D::kOblique, {{D::IDC_SIDE_A, "5"}, {D::IDC_ANGLE_A, "60"}, {D::IDC_ANGLE_B, "60"}},
         {{D::IDC_SIDE_B, "5.000"}, {D::IDC_SIDE_C, "5.000"}, {D::IDC_ANGLE_C, "60.000"}}},
        {D::kOblique, {{D::IDC_SIDE_A, "4"}, {D::IDC_ANGLE_B, "30"}, {D::IDC_ANGLE_C, "40"}}, {}},
        {D::kOblique, {{D::IDC_SIDE_A, "1"}, {D::IDC_SIDE_B, "1"}, {D::IDC_SIDE_C, "3"}}, {}},
        {D::kOblique, {{D::IDC_SIDE_A, "1"}, {D::IDC_ANGLE_A, "100"}, {D::IDC_ANGLE_B, "80"}}, {}},
        {D::kOblique, {{D::IDC_SIDE_A, "1"}, {D::IDC_SIDE_B, "3"}, {D::IDC_ANGLE_A, "60"}}, {}},
    };
    // One dialog serves all cases, so a case also shows that nothing is left over from the one
    // before.
    Open([&](D& dlg) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", " << c.typed.begin()->second << "...");
            PressButton(&dlg, c.kind == D::kRight ? D::IDC_RIGHT : D::IDC_OBLIQUE);
            // Reset empties the fields after the kind is chosen; entries from the previous case
            // would otherwise add to the entry count.
            PressButton(&dlg, D::IDC_RESET);
            for (const auto& [id, text] : c.typed) Type(&dlg, id, text);
            std::map<int, CString> before;
            // The fields are read back rather than taken from the table, so the empty ones and the
            // fixed right angle are compared too.
            for (int id : D::kValueIds) before[id] = Read(&dlg, id);
            PressButton(&dlg, IDOK);
            EXPECT_TRUE(dlg.GetSafeHwnd()->isVisible()) << "solving keeps the dialog open";
            if (c.shown.empty()) {
                EXPECT_EQ(Read(&dlg, D::IDC_MESSAGE), kInvalid);
                for (int id : D::kValueIds) EXPECT_EQ(Read(&dlg, id), before[id]) << id;
            } else {
                EXPECT_EQ(Read(&dlg, D::IDC_MESSAGE), "");
                // Only the listed fields are compared; the case with legs 3 and 4, for example,
                // does not check angle C.
                for (const auto& [id, text] : c.shown) EXPECT_EQ(Read(&dlg, id), text) << id;
            }
        }
    });
}

TEST_F(TriangleTest, TheEntryCountIsToldAndTypingEmptiesTheMessage) {
    Open([](D& dlg) {
        // The dialog opens on the right triangle, with the fixed angle at one decimal until a
        // solve rewrites it.
        EXPECT_EQ(Read(&dlg, D::IDC_ANGLE_A), "90.0");
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_ANGLE_A)->IsWindowEnabled()) << "the right angle is fixed";
        Type(&dlg, D::IDC_SIDE_A, "5");
        PressButton(&dlg, IDOK);
        // The fixed right angle counts as an entry, so side A alone makes two.
        EXPECT_EQ(Read(&dlg, D::IDC_MESSAGE), "You must have exactly 3 entries.\nCurrently there are 2");
        // A single typed character must clear the message, without another press of OK.
        QTest::keyClicks(Widget(dlg, D::IDC_SIDE_C), "1");
        EXPECT_EQ(Read(&dlg, D::IDC_MESSAGE), "");

        PressButton(&dlg, D::IDC_OBLIQUE);
        EXPECT_EQ(Read(&dlg, D::IDC_ANGLE_A), "") << "a kind change clears the entries";
        EXPECT_EQ(Read(&dlg, D::IDC_SIDE_A), "");
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_ANGLE_A)->IsWindowEnabled());
        // Filling all six fields shows that too many entries are refused as well as too few.
        for (int id : D::kValueIds) Type(&dlg, id, "1");
        PressButton(&dlg, IDOK);
        EXPECT_EQ(Read(&dlg, D::IDC_MESSAGE), "You must have exactly 3 entries.\nCurrently there are 6");
    });
}

TEST_F(TriangleTest, AnOperatorSolvesAnObliqueTriangleAndTheSketchShowsItsSides) {
    // These outlive the dialog: its window is gone once Open returns, so the picture, resolution
    // and vertices are copied into them.
    QImage sketch;
    CPoint vertices[3];
    double dpiX = 96.0, dpiY = 96.0;
    Open([&](D& dlg) {
        QTest::mouseClick(Widget(dlg, D::IDC_OBLIQUE), Qt::LeftButton);
        QTest::keyClicks(Widget(dlg, D::IDC_SIDE_A), "4");
        QTest::keyClicks(Widget(dlg, D::IDC_SIDE_C), "3");
        QTest::keyClicks(Widget(dlg, D::IDC_ANGLE_B), "90");
        // Return in an entry field must solve as the OK button does and leave the dialog open.
        QTest::keyClick(Widget(dlg, D::IDC_ANGLE_B), Qt::Key_Return);
        AfxPumpUntilIdle();
        EXPECT_TRUE(dlg.GetSafeHwnd()->isVisible());
        EXPECT_EQ(Read(&dlg, D::IDC_SIDE_A), "4.000");
        EXPECT_EQ(Read(&dlg, D::IDC_SIDE_B), "5.000");
        EXPECT_EQ(Read(&dlg, D::IDC_SIDE_C), "3.000");
        EXPECT_EQ(Read(&dlg, D::IDC_ANGLE_A), "53.130");
        EXPECT_EQ(Read(&dlg, D::IDC_ANGLE_B), "90.000");
        EXPECT_EQ(Read(&dlg, D::IDC_ANGLE_C), "36.870");
        QWidget* picture = dlg.Sketch().GetSafeHwnd();
        sketch = picture->grab().toImage();
        dpiX = picture->logicalDpiX();
        dpiY = picture->logicalDpiY();
        for (int i = 0; i < 3; ++i) vertices[i] = dlg.m_vertices[i];
    });
    ASSERT_FALSE(sketch.isNull());
    sketch.save(QString(ORNVIK_ARTEFACT_DIR) + "/triangle_sketch.png");
    // Drawing units are 0.01 inch with y up; the picture has its own pixels and y down.
    const auto pixel = [&](double x, double y) {
        // With 96 dots per inch and a picture 200 pixels high, the point (100, 50) lies at x = 96
        // and y = 200 - 48 = 152.
        return QPoint(int(std::lround(x * dpiX / 100.0)), int(std::lround(sketch.height() - y * dpiY / 100.0)));
    };
    // Looks for a dark pixel in the 5 by 5 square around p, which allows for rounding and for a
    // thin line. Points outside the picture are skipped, because pixel() needs a valid position.
    const auto inkNear = [&](QPoint p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (sketch.rect().contains(q) && qGray(sketch.pixel(q)) < 128) return true;
            }
        return false;
    };
    // Each side is tested at its middle, away from the corners, where the ink of a neighbouring
    // side could hide a missing one. The remainder joins the last vertex to the first.
    for (int i = 0; i < 3; ++i) {
        const CPoint& from = vertices[i];
        const CPoint& to = vertices[(i + 1) % 3];
        EXPECT_TRUE(inkNear(pixel((from.x + to.x) / 2.0, (from.y + to.y) / 2.0))) << "side " << i;
    }
    // A picture that was dark all over would pass the ink checks, so a corner must be pure white.
    EXPECT_EQ(qGray(sketch.pixel(2, 2)), 255) << "white beyond the sketch";
}
