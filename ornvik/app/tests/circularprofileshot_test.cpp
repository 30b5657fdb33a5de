// The circular profile of a circle as a person sees it, under a real X display: the red and green point
// lines and the blue tolerance circles where the circle puts them. The picture is kept in the build folder.
#include <QImage>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include "framework/gui/modal.h"
#include "ornvik/construct/featurerecall.h"
#include "ornvik/results/circularprofiledlg.h"
#include "probedcircle.h"
#include "shottest.h"

namespace {
using D = CCircularProfileDlg;

using CircularProfileShotTest = ShotTest;
}  // namespace

TEST_F(CircularProfileShotTest, ThePlotShowsTheToleranceCirclesAndTheRedAndGreenLines) {
    // A boss of diameter 1 about (1, 2) with four of its sixteen points 0.004 proud, +-0.002 on the diameter.
    ent_tp* f = AddProbedCircle(*m_frame, 1.0, 2.0, 0.5, 16, {4, 5, 6, 7}, 0.004, 0.002);

    bool shot = false;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* recall = dynamic_cast<CFeatureRecall*>(r.window)) {
            recall->SetDlgItemText(CFeatureRecall::IDC_NUMBER, FormatString("%d", f->featureNumber).c_str());
            PressButton(recall, IDOK);
            return IDOK;
        }
        auto* d = dynamic_cast<D*>(r.window);
        if (!d) return IDCANCEL;
        d->ShowWindow(SW_SHOW);
        AfxPumpUntilIdle();
        QWidget* plot = d->GetDlgItem(D::IDC_PLOT)->GetSafeHwnd();
        const QImage picture = plot->grab().toImage();
        EXPECT_TRUE(d->GetSafeHwnd()->grab().toImage().save(QString(ORNVIK_ARTEFACT_DIR) + "/circularprofile.png"));
        EXPECT_GT(CountColour(picture, QColor(255, 0, 0)), 20) << "the lines of the proud points";
        EXPECT_GT(CountColour(picture, QColor(0, 255, 0)), 20) << "the lines of the points within";
        // The upper tolerance circle crosses the ray to the right of the plot's centre at its radius.
        const double dpi = plot->logicalDpiX();
        const int w = int((plot->width() - 8) * 100.0 / dpi), h = int((plot->height() - 8) * 100.0 / dpi);
        const CircularProfilePlot scale =
            CircularProfilePlotScale(d->m_circle, d->m_points, d->m_dMagnification, d->IsCentred(), w, h);
        const double upper = scale.scale * (d->m_circle.nominalRadius + d->m_circle.plus * d->m_dMagnification);
        const double cx = 4 + (w / 2) * dpi / 100.0, cy = plot->height() - 4 - (w / 2) * dpi / 100.0;
        bool blue = false;
        for (int dx = -3; dx <= 3; ++dx)
            blue |= picture.pixelColor(int(cx + upper * dpi / 100.0) + dx, int(cy)) == QColor(0, 0, 255);
        EXPECT_TRUE(blue) << "at " << cx + upper * dpi / 100.0 << ", " << cy;
        shot = true;
        PressButton(d, IDCANCEL);
        return d->GetModalResult();
    });
    FromMenu("&Circular Profile");
    EXPECT_TRUE(shot);
}
