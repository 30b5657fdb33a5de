// The circular profile dialog on circles built from synthetic hits of known styli: its panel, its
// magnification, its plot on a recording device, its printed page and its recorded step.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include "controls/chart/tests/recordingdevice.h"
#include "framework/core/profile.h"
#include "framework/gui/dc.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/results/circularprofiledlg.h"
#include "resulttest.h"
#include "tests/support/testhome.h"

namespace {
using D = CCircularProfileDlg;

// Describes the circle that Make builds. Left without deviations it yields a circle with an empty
// hit list, which the dialog refuses.
struct Circle {
    char sizeMode = '8';
    double radius = 1.0;                 // measured, inches
    std::vector<double> deviations;      // of each point's surface from the measured circle
    // Stylus ids, not radii: 1 has a radius of 0.05 and 2 of 0.125, as SetUp creates them.
    std::vector<int> styli = {1};        // by point, repeated
    bool metric = false;
    char plane = '2';
    int kind = kKindCircle;
};

// Builds circles in a fake host, runs the real dialog on them through Open and inspects it while
// it is open. The feature host and displayPrecision are global, so SetUp saves both and TearDown
// puts them back.
class CircularProfileDlgTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        m_previousHost = GetFeatureHost();
        SetFeatureHost(&m_host.program);
        for (auto [id, radius] : {std::pair{1, 0.05}, std::pair{2, 0.125}}) {
            auto* s = new Stylus_tp;
            s->id = id;
            s->diameter = 2 * radius;
            // m_styli owns the stylus; the program's list gets the bare pointer.
            m_styli.emplace_back(s);
            m_host.program.styli.push_back(s);
        }
        m_precision = displayPrecision;
        // The expected texts are written with four decimals.
        displayPrecision = 4;
        // The recorded step goes into the step list of program object 1, so that object has to
        // exist before a dialog opens.
        m_host.program.EnsureProgramObject(1);
        // Overwrites options that an earlier test may have saved. With -1 stored the dialog opens
        // with Connect, Tails and Fit on and End pts off, which the test of the recorded step
        // relies on.
        for (const char* key : {"Connect", "Tails", "End pts", "Centered", "Fit"})
            AfxGetProfile().WriteProfileInt("Circle Profile", key, -1);
    }
    void TearDown() override {
        displayPrecision = m_precision;
        SetFeatureHost(m_previousHost);
        GuiTest::TearDown();
    }
    // A circle about (2, 3) whose points lie at the given deviations, each ball off the surface by the
    // radius of the stylus that took it.
    ent_tp* Make(const Circle& c) {
        auto* f = new ent_tp;
        f->kind = std::int16_t(c.kind);
        f->plane = c.plane;
        f->pcsSlot = 0;
        f->featureNumber = ++m_host.program.lastFeatureNumber;
        // Kept 100 apart from the feature number, so a test can tell which of the two a reference
        // holds.
        f->uniqueId = 100 + f->featureNumber;
        f->description = "Bore A";
        f->flags.SetWord(c.metric ? DWORD(Bitflags::Metric) : DWORD(0));
        // Picks the two axes the circle lies in: plane '2' gives x and y, '6' gives y and z, and
        // other values give x and z.
        const int a = c.plane == '6' ? 1 : 0, b = c.plane == '2' ? 1 : 2;
        f->location[a] = 2.0;
        f->location[b] = 3.0;
        f->block.circle.radius = c.radius;
        f->block.circle.sizeMode = c.sizeMode;
        // Modes '2' and '4' are inside sizes, where the ball centre lies within the circle by the
        // stylus radius instead of outside it.
        const bool inside = c.sizeMode == '2' || c.sizeMode == '4';
        f->hits = new CObList;
        const size_t n = c.deviations.size();
        for (size_t i = 0; i < n; ++i) {
            const int stylus = c.styli[i % c.styli.size()];
            const double s = stylus == 1 ? 0.05 : 0.125;
            // The offset of 0.01 keeps points off the seam at +-pi. It also fixes the order after
            // sorting: of six hits, number 3 lies at pi + 0.01, which is -pi + 0.01, and so comes
            // first, followed by 4, 5, 0, 1, 2.
            const double angle = 2.0 * std::numbers::pi * double(i) / double(n) + 0.01;
            const double ball = c.radius + c.deviations[i] + (inside ? -s : s);
            auto* h = new hit_tp;
            h->point[a] = 2.0 + ball * std::cos(angle);
            h->point[b] = 3.0 + ball * std::sin(angle);
            h->stylusId = std::int16_t(stylus);
            f->hits->AddTail(h);
        }
        AddFeature(m_host.program, f);
        return f;
    }
    // Runs the dialog for the feature; check sees it open. Message boxes are collected.
    INT_PTR Open(ent_tp* f, const std::function<void(D&)>& check, const ent_tp* step = nullptr) {
        // Answers each modal window that appears while the dialog runs, including those that check
        // itself provokes: a message box is noted and confirmed, a print dialog gets the PDF path,
        // and anything unexpected is cancelled. No window waits for a user.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (auto* print = dynamic_cast<CPrintDialog*>(r.window)) {
                print->SetOutputFile(pdf);
                return IDOK;
            }
            auto* d = dynamic_cast<D*>(r.window);
            if (!d) return IDCANCEL;
            // Set before check runs, so a false afterwards means the dialog was refused and not
            // that check failed.
            opened = true;
            check(*d);
            return IDCANCEL;
        });
        D dialog(m_host, m_host.program, m_host, f, step);
        return dialog.DoModal();
    }
    // The plot drawn on a recording device of w by h units at 100 dots per inch (one unit a dot).
    static std::vector<CPaintRecord> Plot(D& d, int w, int h, int colours = 0x7fffffff) {
        // The number of colours makes the device a colour or a monochrome one; the test of dashed
        // red lines passes 2.
        CRecordingDevice device(w, h, 100, colours);
        CDC dc;
        EXPECT_TRUE(dc.AttachDevice(&device));
        // In this mode a unit is a hundredth of an inch and y grows upwards. With the origin moved
        // to the bottom edge, a logical height y is recorded at h - y, which is why the tests
        // below subtract from h.
        dc.SetMapMode(MM_LOENGLISH);
        dc.SetViewportOrg(0, h);
        d.DrawProfile(dc, false, w, h);
        dc.DeleteDC();
        return device.records;
    }
    // Keeps the drawing order. The default pen colour is an invalid QColor and matches any pen.
    static std::vector<CPaintRecord> Of(const std::vector<CPaintRecord>& records, CPaintRecord::Kind kind,
                                        QColor pen = QColor()) {
        std::vector<CPaintRecord> out;
        for (const CPaintRecord& r : records)
            if (r.kind == kind && (!pen.isValid() || r.pen == pen)) out.push_back(r);
        return out;
    }
    static CString Text(CWnd& w, int id) {
        CString text;
        w.GetDlgItemText(id, text);
        return text;
    }

    CFakeResultHost m_host;
    std::vector<std::unique_ptr<Stylus_tp>> m_styli;
    CFeatureHost* m_previousHost = nullptr;
    int m_precision = 4;
    // Collected over all calls of Open in a test; a test that opens several dialogs clears it in
    // between.
    std::vector<CString> messages;
    bool opened = false;
    CString pdf = (std::filesystem::path(TestHome()) / "circularprofile-test.pdf").string().c_str();
};

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);
}  // namespace

TEST_F(CircularProfileDlgTest, TheRadiiOfADiameterCircleEqualThoseOfItsRadiusTwin) {
    // The deviations add up to 0, so the mean radius is exactly 1.0000, with 0.9980 and 1.0015 as
    // extremes. Hits alternate between the two styli; using one radius for both would shift half
    // of them by 0.075.
    const std::vector<double> deviations{0.001, -0.002, 0.0005, 0.0, 0.0015, -0.001};
    CString radii[2];
    double scale[2];
    int i = 0;
    for (char mode : {'6', '8'}) {
        ent_tp* f = Make({mode, 1.0, deviations, {1, 2}});
        Open(f, [&](D& d) {
            radii[i] = d.m_strRMin + " " + d.m_strRBar + " " + d.m_strRMax;
            scale[i] = CircularProfilePlotScale(d.m_circle, d.m_points, d.m_dMagnification, true, 500, 700).scale;
            // The size table follows the mode and shows 2.0000 for the diameter circle, while
            // RMin, RBar and RMax stay radii in both modes.
            EXPECT_EQ(d.m_strRowLabel[0], CString(mode == '6' ? "Diameter" : "Radius"));
            EXPECT_EQ(d.m_strCell[0][0], CString(mode == '6' ? "2.0000" : "1.0000"));
        });
        ++i;
    }
    EXPECT_EQ(radii[0], radii[1]);
    EXPECT_EQ(radii[0], CString("0.9980 1.0000 1.0015")) << "each point compensated by its own stylus";
    EXPECT_DOUBLE_EQ(scale[0], scale[1]);
}

TEST_F(CircularProfileDlgTest, TheSizeRowShowsTheDeviationFromTolerance) {
    // Saved as off on purpose: without a position tolerance the dialog must ignore it, plot
    // centred and disable the box.
    AfxGetProfile().WriteProfileInt("Circle Profile", "Centered", 0);
    const struct {
        double below;
        const char* bar;
    } cases[] = {{0.00005, "-"}, {0.004, "--"}, {0.009, "----"}, {0.011, "-0.0010"}};
    for (const auto& c : cases) {
        // The hits lie on the measured circle itself, so the size row depends on the measured
        // radius alone. At 0.011 below nominal it is 0.001 past the limit of 0.01; at 0.009 it
        // uses 90 percent and shows four bars.
        ent_tp* f = Make({'8', 1.0 - c.below, {0.0, 0.0, 0.0, 0.0}});
        f->SetTolerance('R', 1.0, 0.01, -0.01, 1, false);
        Open(f, [&](D& d) {
            EXPECT_EQ(d.m_strCell[0][1], CString(c.bar)) << c.below;
            EXPECT_FALSE(d.GetDlgItem(D::IDC_CENTERED)->IsWindowEnabled()) << "no position tolerance";
            EXPECT_TRUE(d.IsCentred()) << "centred although Centered was saved 0";
        });
    }
}

TEST_F(CircularProfileDlgTest, AMetricCircleShowsItsRadiiInMillimetres) {
    ent_tp* f = Make({'8', 0.5, {0.0, 0.001, -0.001, 0.0}, {1}, true});
    Open(f, [&](D& d) {
        // The feature is stored in inches and converted for display: 0.501 * 25.4 = 12.7254 and
        // 0.499 * 25.4 = 12.6746.
        EXPECT_EQ(d.m_strRMax, CString("12.7254"));
        EXPECT_EQ(d.m_strRMin, CString("12.6746"));
        EXPECT_EQ(Text(d, D::IDC_RMAX), d.m_strRMax);
    });
}

// Three reasons lead to the same message: a feature that is no circle, a plane 'A' that is not a
// coordinate plane of the plot, and a circle without hits.
TEST_F(CircularProfileDlgTest, WhatCannotBeShownIsRefusedWith1242) {
    Circle other;
    other.deviations = {0.0, 0.0, 0.0};
    Circle plane = other;
    plane.plane = 'A';
    Circle empty;
    Circle kind = other;
    kind.kind = kKindPlane;
    for (const Circle& c : {kind, plane, empty}) {
        messages.clear();
        opened = false;
        EXPECT_EQ(Open(Make(c), [](D&) {}), IDCANCEL);
        // Together with the single message this shows that DoModal ended before the dialog window
        // came up.
        EXPECT_FALSE(opened);
        EXPECT_EQ(messages, std::vector<CString>{CString("Warning! There are no features compatible with your request!")});
    }
}

TEST_F(CircularProfileDlgTest, TheMagnificationIsTypedAndSteppedWithinItsMaximum) {
    ent_tp* f = Make({'8', 1.0, {0.0, 0.001, -0.001, 0.0}});
    Open(f, [&](D& d) {
        EXPECT_EQ(d.m_dMaximum, 500.0) << "no size tolerance";
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(d.GetDlgItem(D::IDC_SPIN));
        ASSERT_NE(spin, nullptr);
        // The number is cut to the maximum and the box itself is rewritten, so text and member
        // agree.
        d.SetDlgItemText(D::IDC_MAGNIFICATION, "1234");
        EXPECT_EQ(Text(d, D::IDC_MAGNIFICATION), CString("500"));
        EXPECT_EQ(d.m_dMagnification, 500.0);
        spin->Step(1);
        EXPECT_EQ(Text(d, D::IDC_MAGNIFICATION), CString("500"));
        // Typed again because a typed number is stepped by 5 and rounded, unlike one the spin has
        // set: the first step down stays at 500 and the next reaches 490.
        d.SetDlgItemText(D::IDC_MAGNIFICATION, "1234");
        spin->Step(-1);
        EXPECT_EQ(Text(d, D::IDC_MAGNIFICATION), CString("500")) << "495 rounds to 500";
        spin->Step(-1);
        EXPECT_EQ(Text(d, D::IDC_MAGNIFICATION), CString("490")) << "untyped, the spin counts tens";
        d.SetDlgItemText(D::IDC_MAGNIFICATION, "12x");
        // The one message comes from "12x"; the numbers above the maximum were cut without one.
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(d.m_dMagnification, 490.0) << "the plot keeps its magnification";
    });
    for (auto [n, r] : {std::pair{3.0, 10.0}, {14.0, 10.0}, {15.0, 20.0}, {96.0, 100.0}})
        EXPECT_EQ(D::RoundMagnification(n), r);
}

TEST_F(CircularProfileDlgTest, ThePlotsTipShowsThePointerPositionAndRestsWhileThePointerDoes) {
    ent_tp* f = Make({'8', 1.0, {0.0, 0.001, -0.001, 0.0}});
    Open(f, [&](D& d) {
        CWnd* plot = d.GetDlgItem(D::IDC_PLOT);
        ASSERT_NE(plot, nullptr);
        auto move = [&](QPoint at) {
            // The event goes straight to the client widget, so the result does not depend on where
            // the real pointer is.
            QMouseEvent e(QEvent::MouseMove, at, plot->GetClientWidget()->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(plot->GetClientWidget(), &e);
            return plot->GetSafeHwnd()->toolTip();
        };
        EXPECT_EQ(move(QPoint(40, 25)), QString("Frame\n(40, 25)"));
        EXPECT_EQ(move(QPoint(40, 25)), QString()) << "at rest on one point the tip is off";
        EXPECT_EQ(move(QPoint(41, 25)), QString("Frame\n(41, 25)"));

        // The tip as it is drawn: blue text over the plot, the toolkit's colour over the Centered box.
        auto blueInTip = [](QWidget* over) {
            // A tooltip event makes Qt show its tip label, which is a top-level widget found by
            // its object name. Its picture is searched for strongly blue pixels, since the colour
            // cannot be read from the tip text.
            QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), over->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(over, &ask);
            int blue = 0;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != "qtooltip_label" || !w->isVisible()) continue;
                const QImage tip = w->grab().toImage();
                for (int y = 0; y < tip.height(); ++y)
                    for (int x = 0; x < tip.width(); ++x) {
                        const QColor c = tip.pixelColor(x, y);
                        blue += c.blue() > 160 && c.red() < 90 && c.green() < 90;
                    }
            }
            QToolTip::hideText();
            return blue;
        };
        EXPECT_GT(blueInTip(plot->GetSafeHwnd()), 0) << "the plot's tip text is blue";
        CWnd* centred = d.GetDlgItem(D::IDC_CENTERED);
        ASSERT_NE(centred, nullptr);
        // The box is disabled for a circle without a position tolerance, so it is enabled before
        // its tip is asked for.
        centred->EnableWindow(TRUE);
        EXPECT_EQ(blueInTip(centred->GetSafeHwnd()), 0) << "the box's tip is not";
    });
    // A failed ASSERT in the lambda leaves just the lambda, and a dialog that never opened would
    // run no checks at all; this catches the latter.
    EXPECT_TRUE(opened);
}

TEST_F(CircularProfileDlgTest, ThePlotPutsAPerfectCircleOnItsNominalCircleAndTheStripOnItsMiddle) {
    // The loop below looks for the points as small ellipses, so their marks have to be switched
    // on.
    AfxGetProfile().WriteProfileInt("Circle Profile", "End pts", 1);
    ent_tp* f = Make({'8', 1.0, std::vector<double>(8, 0.0)});
    Open(f, [&](D& d) {
        const int w = 500, h = 700;
        const auto records = Plot(d, w, h);
        const double k = CircularProfilePlotScale(d.m_circle, d.m_points, d.m_dMagnification, true, w, h).scale;
        // The polar plot is centred at half the width from the left and from the bottom: (250,
        // 450) in device coordinates.
        const QPointF C(w / 2, h - w / 2);
        int onCircle = 0;
        for (const CPaintRecord& e : Of(records, CPaintRecord::Ellipse)) {
            // The circles, and the marks of the strip above the polar plot, are not points of the plot.
            if (e.rect.width() > 20 || e.rect.center().y() < h - 0.76 * h) continue;
            EXPECT_NEAR(std::hypot(e.rect.center().x() - C.x(), e.rect.center().y() - C.y()), k * 1.0, 1.0);
            ++onCircle;
        }
        EXPECT_GE(onCircle, 8);
        // The strip lies above 0.76 of the height and its middle another 0.1 higher, about 98
        // units from the top for a height of 700. Points without deviation must lie there.
        const double middle = h - int(0.76 * h + 0.1 * h);
        int stripLines = 0;
        for (const CPaintRecord& l : Of(records, CPaintRecord::Line, kBlue)) {
            if (l.penStyle != Qt::SolidLine) continue;
            EXPECT_NEAR(l.line.y1(), middle, 1.0);
            EXPECT_NEAR(l.line.y2(), middle, 1.0);
            ++stripLines;
        }
        // The strip leaves out the first of the eight points, and the remaining seven need six
        // lines.
        EXPECT_EQ(stripLines, 6) << "points 2 to 7 joined";
    });
}

TEST_F(CircularProfileDlgTest, TheBestFitCircleIsMagnifiedAboutTheNominal) {
    ent_tp* f = Make({'8', 1.001, std::vector<double>(6, 0.0)});
    f->SetTolerance('R', 1.0, 0.01, -0.01, 1, false);
    Open(f, [&](D& d) {
        // Set on the member instead of typed, so the maximum does not cut it.
        d.m_dMagnification = 100.0;
        const int w = 500, h = 700;
        const auto records = Plot(d, w, h);
        const double k = CircularProfilePlotScale(d.m_circle, d.m_points, 100.0, true, w, h).scale;
        std::vector<double> dashed, band;
        for (const CPaintRecord& e : Of(records, CPaintRecord::Ellipse)) {
            // The dashed black circle is the best fit, drawn at 1.0 + 100 * 0.001 = 1.1; the two
            // blue ones are the tolerance circles.
            if (e.pen == kBlack && e.penStyle == Qt::DashLine) dashed.push_back(e.rect.width() / 2);
            if (e.pen == kBlue) band.push_back(e.rect.width() / 2);
        }
        ASSERT_EQ(dashed.size(), 1u);
        EXPECT_NEAR(dashed[0], k * 1.1, 1.0) << "R + 0.1";
        ASSERT_EQ(band.size(), 2u);
        // The scale bar spans the band between the tolerance circles and is labelled with its width.
        bool label = false;
        for (const CPaintRecord& t : Of(records, CPaintRecord::Text)) label |= t.text == "0.0200";
        EXPECT_TRUE(label);
        const double y = h - int(0.76 * h - 0.04 * h);
        // Stays 0 if no grey line is found at that height, and the comparison with the band then
        // fails.
        double bar = 0.0;
        for (const CPaintRecord& l : Of(records, CPaintRecord::Line, QColor(150, 150, 150)))
            if (std::abs(l.line.y1() - y) < 1.0 && std::abs(l.line.y2() - y) < 1.0) bar = std::abs(l.line.dx());
        EXPECT_NEAR(bar, std::abs(band[0] - band[1]), 1.5);
    });
}

TEST_F(CircularProfileDlgTest, PointsOutOfToleranceAreRedAndJoinedInRedOnlyWhenBothAre) {
    // Tails are lines as well and would be mixed up with the joins counted below.
    AfxGetProfile().WriteProfileInt("Circle Profile", "Tails", 0);
    // In angle order (from -pi): out, out, in, on the upper tolerance circle, in, in.
    ent_tp* f = Make({'8', 1.0, {0.01, 0.0, 0.0, 0.02, 0.03, 0.0}});
    f->SetTolerance('R', 1.0, 0.01, -0.01, 1, false);
    Open(f, [&](D& d) {
        d.m_dMagnification = 10.0;
        const auto records = Plot(d, 500, 700);
        // Sorted by angle the deviations are 0.02, 0.03, 0, 0.01, 0, 0, so index 3 is the hit
        // exactly on the upper limit.
        EXPECT_EQ(d.m_points[3].oot, 0) << "on the tolerance circle is within";
        EXPECT_EQ(d.m_points[0].oot + d.m_points[1].oot, 2);
        EXPECT_EQ(Text(d, D::IDC_OOT_COUNT), CString("2"));
        // Connecting lines of the polar plot lie below the strip.
        std::vector<QColor> joins;
        for (const CPaintRecord& l : Of(records, CPaintRecord::Line))
            if (l.line.y1() > 700 - 0.76 * 700 && l.penStyle == Qt::SolidLine && (l.pen == kRed || l.pen == kGreen) &&
                l.line.length() > 1)
                joins.push_back(l.pen);
        // Six points give five joins: the plot is not closed from the last point back to the
        // first.
        ASSERT_EQ(joins.size(), 5u);
        EXPECT_EQ(joins[0], kRed) << "out, then out";
        EXPECT_EQ(joins[1], kGreen) << "out, then in";
        EXPECT_EQ(joins[2], kGreen);
           // On a monochrome printer the red of what is out of tolerance is dashed.
        int dashedRed = 0;
        for (const CPaintRecord& l : Of(Plot(d, 500, 700, 2), CPaintRecord::Line, kRed))
            if (l.line.y1() > 700 - 0.76 * 700 && l.line.length() > 1) {
                EXPECT_EQ(l.penStyle, Qt::DashLine);
                ++dashedRed;
            }
        EXPECT_GE(dashedRed, 1);
    });
}

TEST_F(CircularProfileDlgTest, WithTwoPointsTheStripShowsTheSecondAtItsRightEdge) {
    ent_tp* f = Make({'8', 1.0, {0.001, -0.001}});
    // By angle the second hit comes first and is left out of the strip, so the one point drawn is
    // the hit deviating by 0.001.
    Open(f, [&](D& d) {
        const auto strip = CircularProfileStrip(d.m_points, d.m_extremes, 500, 700);
        ASSERT_EQ(strip.size(), 1u);
        EXPECT_NEAR(strip[0].x, 0.05 * 500 + 0.9 * 500, 1e-9);
    });
}

TEST_F(CircularProfileDlgTest, AttachStepRecordsTheOptionsAndTheMagnification) {
    ent_tp* f = Make({'8', 1.0, {0.0, 0.001, -0.001, 0.0}});
    const int before = m_host.program.GetProgramObject(1)->steps->GetCount();
    Open(f, [&](D& d) {
        // This switches End pts on; the other four flags expected in the step are on already when
        // the dialog opens.
        PressButton(&d, D::IDC_END_POINTS);
        d.SetDlgItemText(D::IDC_MAGNIFICATION, "70");
        PressButton(&d, D::IDC_ATTACH_STEP);
    });
    MainObject* program = m_host.program.GetProgramObject(1);
    // Has to hold before GetTail is used, otherwise the tail would be some earlier step or none.
    ASSERT_EQ(program->steps->GetCount(), before + 1);
    const auto* step = static_cast<const ent_tp*>(program->steps->GetTail());
    EXPECT_EQ(step->kind, kKindCircleProfile);
    // The step refers to the circle by its unique id, not by its feature number, which lies 100
    // lower.
    EXPECT_EQ(step->reference, f->GetUniqueId());
    EXPECT_EQ(step->offsetFlags.GetWord(), DWORD(D::kBitCentered | D::kBitConnect | D::kBitTails | D::kBitEndPoints |
                                                 D::kBitFit));
    // A step of this kind keeps the magnification in its first location value.
    EXPECT_EQ(step->location[0], 70.0);
    EXPECT_EQ(step->featureNumber, f->featureNumber + 1);
    EXPECT_EQ(m_host.recoverySaves, 1);
}

TEST_F(CircularProfileDlgTest, ThePrintedPageHoldsTitlePlotLegendAndTable) {
    ent_tp* f = Make({'8', 1.0, {0.002, 0.001, -0.001, 0.0, 0.001, -0.002}});
    f->SetTolerance('R', 1.0, 0.01, -0.01, 1, false);
    // A page left over from an earlier run would otherwise satisfy the search even if nothing were
    // printed.
    std::filesystem::remove(pdf.c_str());
    Open(f, [&](D& d) {
        d.SetDlgItemText(D::IDC_MAGNIFICATION, "40");
        PressButton(&d, D::IDC_PRINT);
    });
    // Reads the page back as text with the pdftotext tool, which has to be installed. The 0.0200
    // looked for is the width of the tolerance band, 0.01 on either side.
    const std::string text = CommandOutput("pdftotext -layout '" + std::string(pdf.c_str()) + "' -");
    for (const char* expected : {"Bore A", "[ Centered Plot ]", "Super Elevation", "40", "Actual", "Dev. Tol.",
                                 "Dev. Nom.", "Nominal", "Tol. Plus", "Tol. Minus", "RMin", "RBar", "RMax",
                                 "Circularity", "Within Tol.", "0.0200"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(CircularProfileDlgTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    ent_tp* f = Make({'6', 1.0, {0.001, -0.002, 0.0005, 0.0, 0.0015, -0.001}, {1, 2}});
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // menu items concerned.
    Open(f, [](D& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
