// The Bisect dialog of two crossing lines as a person sees it, under a real X display. The picture is kept
// in the build folder.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <cstdlib>
#include "constructtest.h"
#include "ornvik/construct/bisectdlg.h"

namespace {
class BisectShotTest : public ConstructTest {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        ConstructTest::SetUp();
    }
};

TEST_F(BisectShotTest, TheBisectDialogOfTwoLines) {
    const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/bisect-lines.png";
    QFile::remove(path);
    const double a0[3] = {0, 1, 0}, a1[3] = {10, 1, 0}, b0[3] = {2, -5, 0}, b1[3] = {2, 5, 0};
    AddLine(a0, a1, 'A');
    AddLine(b0, b1, 'A');
    QRect value;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* dialog = dynamic_cast<CBisectDlg*>(r.window);
        if (!dialog) return r.defaultResult;
        QWidget* window = dialog->GetSafeHwnd();
        QWidget* pierce = dialog->GetDlgItem(CBisectDlg::IDC_PIERCE_VALUE_2)->GetSafeHwnd();
        value = QRect(pierce->mapTo(window, QPoint(0, 0)), pierce->size());
        EXPECT_TRUE(window->grab().toImage().save(path)) << path.toStdString();
        PressButton(dialog, IDOK);
        return IDOK;
    });
    constructing.OnConstructBisector();
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    // The second candidate's first pierce value is drawn as text: more than the background's colour.
    QSet<QRgb> colours;
    for (int y = value.top(); y <= value.bottom(); ++y)
        for (int x = value.left(); x <= value.right(); ++x) colours.insert(saved.pixel(x, y));
    EXPECT_GT(colours.size(), 1);
    EXPECT_GT(saved.width(), 300);
}
}  // namespace
