// The feature recall dialog on a circle as the operator sees it, kept as a picture in the build folder.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include "constructtest.h"
#include "ornvik/construct/featurerecall.h"

namespace {
class FeatureRecallShotTest : public ConstructTest {
protected:
    void SetUp() override {
        // Qt reads this variable when its application object is created, so it is set ahead of the
        // base SetUp. A platform chosen outside wins, and without a DISPLAY nothing is set.
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        ConstructTest::SetUp();
    }
};
}  // namespace

TEST_F(FeatureRecallShotTest, TheDialogOnACircle) {
    ent_tp* circle = AddCircle(1, 2, 0, 0.5, '2');
    circle->description = "Bore A";
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/featurerecall-circle.png";
    // A picture left from an earlier run would pass the checks at the end even if this run saved
    // none.
    QFile::remove(path);
    CString tangent;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* dialog = dynamic_cast<CFeatureRecall*>(r.window);
        if (!dialog) return IDCANCEL;
        QWidget* w = dialog->GetSafeHwnd();
        w->show();
        dialog->GetDlgItemText(CFeatureRecall::IDC_TANGENT_2, tangent);
        EXPECT_TRUE(w->grab().toImage().save(path)) << path.toStdString();
        return IDCANCEL;
    });
    CFeatureRecall dialog(host.pcs, nullptr, &host, &host, &host);
    dialog.SetRange(1, lastNumber, 1409);
    dialog.DoModal();
    // With centre (1, 2) and radius 0.5 the circle's edges lie at 0.5 and 1.5 in X, 1.5 and 2.5 in
    // Y.
    EXPECT_NE(tangent.Find("1.5"), -1) << tangent.c_str();
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_FALSE(QImage(path).isNull());
}
