// The "Feature Tolerance" sheet of a circle and of a line as a person sees it, under a real X display.
// The pictures are kept in the build folder.
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <cstdlib>
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
// Opens the tolerance sheet for features filled in by hand and keeps a picture of each one. A test
// sets the fields of a default ent_tp and hands it to Shoot, which answers the modal sheet from a
// responder while ShowToleranceSheet is running and then reads the saved picture back from disk.
// Tolerancing is switched on in the global systemState for the length of a test and off again
// afterwards.
class ToleranceSheetShotTest : public AppTest {
protected:
    void SetUp() override {
        // Qt reads this variable when the application object is created, so it is set before the
        // base set-up runs. A platform already chosen in the environment is kept.
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        systemState.tolerancingOn = 1;
    }
    void TearDown() override {
        systemState.tolerancingOn = 0;
        AppTest::TearDown();
    }
    // Shows the feature's sheet and keeps its picture under the name.
    void Shoot(ent_tp& feature, const char* name) {
        const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/" + name;
        // Removing the picture of an earlier run makes the later existence check prove that this
        // call wrote it; a sheet that did not open would otherwise pass on the old file.
        QFile::remove(path);
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
            if (!sheet) return r.defaultResult;
            // The picture is taken before OK is pressed, while the sheet is still up.
            QImage picture = sheet->GetSafeHwnd()->grab().toImage();
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            PressButton(sheet, IDOK);
            return IDOK;
        });
        m_frame->Tolerance().ShowToleranceSheet(&feature);
        // A fatal failure here leaves Shoot only, so the test goes on to its next sheet.
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        QImage saved(path);
        ASSERT_FALSE(saved.isNull());
        // Every second pixel in both directions is sampled, so 400 by 300 pixels give 200 x 150 =
        // 30000 samples. At least three colours must turn up.
        QSet<QRgb> colours;
        for (int y = 0; y < saved.height(); y += 2)
            for (int x = 0; x < saved.width(); x += 2) colours.insert(saved.pixel(x, y));
        EXPECT_GT(colours.size(), 2) << name << " is blank";
        EXPECT_GT(saved.width(), 300);
    }
};

TEST_F(ToleranceSheetShotTest, TheSheetsOfACircleAndOfALine) {
    ent_tp circle;
    circle.kind = kKindCircle;
    circle.plane = '2';
    circle.featureNumber = 1;
    circle.block.circle.radius = 0.75;
    circle.block.circle.sizeMode = '2';
    circle.location[0] = 14.0, circle.location[1] = 12.0;
    circle.flags.SetBits(Bitflags::Bilateral, true);
    Shoot(circle, "tolerancesheet-circle.png");

    ent_tp line;
    line.kind = kKindLine;
    line.plane = '2';
    line.axisCode = '6';
    line.featureNumber = 2;
    Shoot(line, "tolerancesheet-line.png");
}

TEST_F(ToleranceSheetShotTest, TheSheetsOfACylinderAPlaneA3DLineAndAPolarPointInSpace) {
    ent_tp cylinder;
    cylinder.kind = kKindCylinder;
    cylinder.plane = '2';
    cylinder.featureNumber = 1;
    cylinder.block.cylinder.radius = 0.5;
    cylinder.block.cylinder.sizeMode = '6';
    cylinder.block.cylinder.axisEnd[2] = 1.0;
    cylinder.flags.SetBits(Bitflags::Bilateral, true);
    Shoot(cylinder, "tolerancesheet-cylinder.png");

    ent_tp plane;
    plane.kind = kKindPlane;
    plane.plane = '5';
    plane.axisCode = '8';
    plane.featureNumber = 2;
    plane.location[2] = 3.0;
    Shoot(plane, "tolerancesheet-plane.png");

    ent_tp line;
    line.kind = kKindLine;
    line.plane = '5';
    line.axisCode = 'B';
    line.featureNumber = 3;
    line.location[1] = 1.0, line.location[2] = 2.0;
    Shoot(line, "tolerancesheet-3dline.png");

    ent_tp point;
    point.kind = kKindPoint;
    point.plane = '5';
    point.featureNumber = 4;
    point.flags.SetBits(Bitflags::Polar, true);
    point.location[0] = 3.0, point.location[1] = 4.0, point.location[2] = 5.0;
    Shoot(point, "tolerancesheet-polar3d.png");
}
}  // namespace
