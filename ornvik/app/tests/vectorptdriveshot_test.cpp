// The vector-point drive on target as the operator sees it under a real X display: the read-outs of the
// axes to position in the on-target colour, large and bold, with the indicator pictures beside them. The
// picture is kept in the build folder.
#include <QImage>
#include <QWidget>
#include "ornvik/measure/vectordccpoint.h"
#include "ornvik/measure/vectorptdrive.h"
#include "ornvik/ui/bitmapresource.h"
#include "shottest.h"

namespace {
using VectorPtDriveShotTest = ShotTest;
}  // namespace

TEST_F(VectorPtDriveShotTest, OnTargetTheAxesToPositionShowTheOnTargetColour) {
    FromMenu("&Vector Point");
    CVectorDccPoint* dlg = m_frame->Measure().VectorPointDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "IJK / XYZ"));
    for (auto [id, text] : {std::pair{249, "0"}, {250, "0"}, {251, "1"}, {252, "1"}, {253, "2"}, {254, "1"}})
        Type(dlg, id, text);
    ASSERT_TRUE(PressCaption(dlg, "OK"));
    CVectorPtDrive* drive = m_frame->Measure().VectorDrive();
    ASSERT_NE(drive, nullptr);
    ASSERT_TRUE(drive->IsWindowVisible());
    // Over the point, 0.3 above its ball centre: X and Y on target, Z still to probe.
    // The window's first report is taken as the origin: the second is the machine's position.
    for (int report = 0; report < 2; ++report) m_frame->UpdateMachinePosition(1.0, 2.0, 1.0 + kBallRadius + 0.3, 0.0);
    AfxPumpUntilIdle();

    const UINT shown[3] = {CVectorPtDrive::kPositionedBitmap, CVectorPtDrive::kPositionedBitmap,
                           CVectorPtDrive::kApproachBitmap};
    const int readouts[3] = {CVectorPtDrive::kReadX, CVectorPtDrive::kReadY, CVectorPtDrive::kReadZ};
    const QColor onTarget(GetRValue(drive->m_onTargetColour), GetGValue(drive->m_onTargetColour),
                          GetBValue(drive->m_onTargetColour));
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(drive->IndicatorBitmap(a), shown[a]);
        QWidget* readout = drive->GetDlgItem(readouts[a])->GetSafeHwnd();
        EXPECT_EQ(readout->font().pixelSize(), CVectorPtDrive::kReadoutFontHeight);
        EXPECT_TRUE(readout->font().bold());
        const QImage picture = readout->grab().toImage();
        EXPECT_EQ(CountColour(picture, onTarget) > 20, a < 2) << "the digits of an axis on target";
        EXPECT_EQ(CountColour(picture, QColor(255, 0, 0)), 0);
    }
    for (UINT id : {CVectorPtDrive::kPositionedBitmap, CVectorPtDrive::kApproachBitmap})
        EXPECT_NE(AfxFindBitmapResource(id), nullptr) << id;
    EXPECT_TRUE(drive->GetSafeHwnd()->grab().toImage().save(QString(ORNVIK_ARTEFACT_DIR) + "/vectorptdrive.png"));
}
