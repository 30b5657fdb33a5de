// The three extended-distance dialogs with a picked distance as the operator sees them, kept as pictures in
// the build folder.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include "constructtest.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/extdistance.h"
#include "ornvik/construct/extendeddistances.h"

namespace {
// Each shot goes through the real construction and cancels it, so no distance is recorded between
// the shots and the pair added last is the one that is measured.
class ExtDistShotTest : public ConstructTest {
protected:
    void SetUp() override {
        // Done before the base set-up, since Qt reads the platform name when the application
        // object is created. A platform already given in the environment is respected.
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        ConstructTest::SetUp();
        host.stylusRadii[1] = 0.1;
    }
    // Opens the dialog of the last two features, lets pick choose the nodes and keeps the dialog's picture
    // under the name; then checks the picture holds the schematic drawn in the colour.
    void Shoot(const char* name, const std::function<void(CDialog&)>& pick, QRgb ink) {
        const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/" + name;
        // A picture left by an earlier run would otherwise satisfy the checks below even if
        // nothing was saved this time.
        QFile::remove(path);
        QRect area;
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CDialog*>(r.window);
            if (!dialog) return IDCANCEL;
            QWidget* w = dialog->GetSafeHwnd();
            // Shown first, so that the geometry and the grab are those of a window already laid
            // out.
            w->show();
            pick(*dialog);
            // geometry() is relative to the parent. It serves as pixel positions in the saved
            // image as long as the picture is a direct child of the dialog and the image is not
            // scaled.
            area = dialog->GetDlgItem(CExtDistSides::IDC_PICTURE)->GetSafeHwnd()->geometry();
            EXPECT_TRUE(w->grab().toImage().save(path)) << path.toStdString();
            return IDCANCEL;
        });
        constructing.OnConstructDistance(ID_CONSTRUCT_EXT_DISTANCE);
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        const QImage saved(path);
        ASSERT_FALSE(saved.isNull()) << path.toStdString();
        ASSERT_FALSE(area.isEmpty());
        int inked = 0;
        for (int y = area.top(); y <= area.bottom() && y < saved.height(); ++y)
            for (int x = area.left(); x <= area.right() && x < saved.width(); ++x) {
                const QRgb p = saved.pixel(x, y);
                // A margin of 40 per channel lets softened line edges count: for (0, 0, 192) blue
                // may run from 153 to 231 and red and green up to 39.
                if (std::abs(qRed(p) - qRed(ink)) < 40 && std::abs(qGreen(p) - qGreen(ink)) < 40 &&
                    std::abs(qBlue(p) - qBlue(ink)) < 40)
                    ++inked;
            }
        EXPECT_GT(inked, 20) << name << " shows no schematic";
    }
    static void Pick(CDialog& dialog, int first, int second, UINT secondButton = WM_LBUTTONDOWN) {
        // A cross cast, because the mouse handler belongs to CNodeCanvas and not to CDialog.
        auto* canvas = dynamic_cast<CNodeCanvas*>(&dialog);
        ASSERT_NE(canvas, nullptr);
        const PlotNode* a = nullptr;
        const PlotNode* b = nullptr;
        if (auto* sides = dynamic_cast<CExtDistSides*>(&dialog)) {
            a = &sides->GetNode(first);
            b = &sides->GetNode(second);
        } else if (auto* circles = dynamic_cast<CExtendedDistances*>(&dialog)) {
            a = &circles->GetNode(first);
            b = &circles->GetNode(second);
        }
        // Both stay null if the dialog is of neither kind, and the pick stops here.
        ASSERT_TRUE(a && b);
        canvas->OnSchematicMouse(WM_LBUTTONDOWN, a->x, a->y);
        canvas->OnSchematicMouse(secondButton, b->x, b->y);
    }
};
}  // namespace

TEST_F(ExtDistShotTest, TheThreeDialogsWithAPickedDistance) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
    AddCylinder(a, b, 1.0);
    AddSphere(5, 0, 3, 0.5);
    Shoot("extdistance-cylinder-sphere.png", [](CDialog& d) { Pick(d, 0, 5); }, qRgb(0, 0, 192));

    AddPoint(0, 0, 0);
    AddPoint(6, 8, 0);
    Shoot("extdistance-points.png", [](CDialog& d) { Pick(d, 2, 3); }, qRgb(0, 0, 192));

    AddCircle(0, 0, 0, 2);
    AddCircle(10, 0, 0, 1);
    // The end of a circle distance needs the right button, and this schematic is looked for in
    // green, not blue.
    Shoot("extdistance-circles.png", [](CDialog& d) { Pick(d, 1, 10, WM_RBUTTONDOWN); }, qRgb(0, 200, 0));
}
