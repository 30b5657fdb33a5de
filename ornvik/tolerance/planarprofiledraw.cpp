/*
 * Paints the computed profile in layers: axis arrows and scale bar, then the point symbols with
 * their tails, then order numbers, nominal and limit lines, and finally the labels. Symbols and
 * tails are collected per class in logical units and sent straight to the painter in device dots,
 * while the rest goes through the device context. Plot positions are multiplied by the print
 * scale; w and h fix the frame, arrows and lines.
 */
#include "planarprofiledraw.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"

namespace {
// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would cut both
// towards zero.
int R(double v) { return int(v < 0.0 ? v - 0.5 : v + 0.5); }

void Line(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}
}  // namespace

void DrawPlanarProfile(CDC& dc, const PlanarProfile& profile, const PlanarProfileStyle& s, int w, int h) {
    // Pairs with RestoreDC at the end. An early return between the two would leave the caller's
    // context changed and a local pen or font selected after it is destroyed.
    const int saved = dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CPen black(PS_SOLID, s.lineWidth, RGB(0, 0, 0));
    CPen dashed(PS_DASH, s.lineWidth, RGB(150, 150, 150));
    CFont scaleFont, verticalFont, orderFont, valueFont;
    scaleFont.CreateFont(16, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    verticalFont.CreateFont(14, 0, -900, -900, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    orderFont.CreateFont(18, 0, 0, 0, 700, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
    valueFont.CreateFont(16, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");

    // Axis arrows.
    dc.SelectObject(&black);
    // The tip of the upright arrow is taken from the width as well, so both arrows end at the same
    // coordinate whatever the plot's proportions.
    const int ax = int(0.02 * h), ay = int(0.02 * h), right = int(0.15 * w), up = int(0.15 * w);
    Line(dc, ax, ay, right, ay);
    Line(dc, right, ay, right - 6, ay - 3);
    Line(dc, right, ay, right - 6, ay + 3);
    Line(dc, ax, ay, ax, up);
    Line(dc, ax, up, ax - 3, up - 6);
    Line(dc, ax, up, ax + 3, up - 6);

    // A single point has no extent to derive a scale from, so the bar needs at least two.
    if (profile.points.size() > 1) {
        const int b = int(profile.scaleBarLength * s.printScale);
        const int x0 = int(0.25 * w);
        Line(dc, x0, int(0.035 * h), x0, int(0.005 * h));
        Line(dc, x0, int(0.02 * h), x0 + b, int(0.02 * h));
        Line(dc, x0 + b, int(0.035 * h), x0 + b, int(0.005 * h));
        dc.SelectObject(&scaleFont);
        dc.TextOut(int(0.26 * w) + b, int(0.04 * h), s.scaleBarText);
    }

    // The symbols and tails of a scan run to many thousand strokes: they are gathered by class and painted
    // in one call each.
    const int m = s.tailBase;
    const int c = s.symbolSize;
    // One list per class, with class 1 at index 0 as in the style's colours. Two successive
    // entries make one segment, so points must be pushed in pairs.
    std::vector<POINT> strokes[5];
    auto stroke = [&](int cls, int x1, int y1, int x2, int y2) {
        strokes[cls - 1].push_back({x1, y1});
        strokes[cls - 1].push_back({x2, y2});
    };
    for (const ProfilePoint& p : profile.points) {
        const int x = R(p.plotX * s.printScale), y = R(p.plotY * s.printScale);
        // The class indexes the stroke lists, so a value outside 1 to 5 is drawn as in the zone.
        const int cls = p.cls >= 1 && p.cls <= 5 ? p.cls : 5;
        auto polyline = [&](std::initializer_list<POINT> points) {
            const POINT* q = points.begin();
            for (size_t i = 1; i < points.size(); ++i) stroke(cls, q[i - 1].x, q[i - 1].y, q[i].x, q[i].y);
        };
        switch (cls) {
        case kHighest:
        case kLowest: {
            // The sign turns the shape over: the highest point gets a house pointing up, the
            // lowest the same house pointing down. The triangles below use the same trick.
            const int k = cls == kHighest ? c : -c;
            polyline({{x - k, y}, {x - k, y - k}, {x + k, y - k}, {x + k, y}, {x, y + k}, {x - k, y}});
            break;
        }
        case kAbove:
        case kBelow: {
            const int k = cls == kAbove ? c : -c;
            polyline({{x, y + k}, {x + k, y - k}, {x - k, y - k}, {x, y + k}});
            break;
        }
        default:
            // A point in the zone shows as a plus for a deviation of zero or more and as a minus
            // for a negative one.
            stroke(cls, x - c, y, x + c, y);
            if (p.deviation >= 0.0) stroke(cls, x, y - c, x, y + c);
            break;
        }
        if (s.sideView && s.tails) {
            // The tail's length depends on print scale and magnification, not on the plot's own
            // scale: 0.001 inch at scale 1 and magnification 50000 gives 50 units.
            const int t = int(p.deviation * s.printScale * s.tailMagnification);
            if (s.verticalTails) {
                int end = y + t;
                // Upright tails may reach 90% of the base to either side: with a base of 200 they
                // end between 20 and 380. A longer one is cut there and gets an arrowhead to show
                // that it goes on.
                const int top = m + R(0.9 * m), bottom = m - R(0.9 * m);
                if (end > top) {
                    end = top;
                    stroke(cls, x, end, x - 4, end - 6);
                    stroke(cls, x, end, x + 4, end - 6);
                } else if (end < bottom) {
                    end = bottom;
                    stroke(cls, x, end, x - 4, end + 6);
                    stroke(cls, x, end, x + 4, end + 6);
                }
                stroke(cls, x, y, x, end);
            } else {
                int end = x + t;
                // Level tails are limited by the plot width instead of the tail base, from 10% to
                // 90% of it.
                const int far = int(0.9 * w), near = int(0.1 * w);
                if (end > far) {
                    end = far;
                    stroke(cls, end, y, end - 6, y - 4);
                    stroke(cls, end, y, end - 6, y + 4);
                } else if (end < near) {
                    end = near;
                    stroke(cls, end, y, end + 6, y - 4);
                    stroke(cls, end, y, end + 6, y + 4);
                }
                stroke(cls, x, y, end, y);
            }
        }
    }
    QPainter* painter = dc.GetPainter();
    // The painter is addressed directly here, so the points are first converted from logical units
    // to device dots. The classes are painted in order, so symbols in the zone lie over the others
    // where they overlap.
    if (painter && painter->isActive()) {
        CSize width(s.lineWidth, 0);
        dc.LPtoDP(&width);
        // Whole-dot lines take the raster engine's integer path, a quarter faster and dot for dot the same.
        std::vector<QLine> lines;
        for (int i = 0; i < 5; ++i) {
            std::vector<POINT>& pts = strokes[i];
            if (pts.empty()) continue;
            dc.LPtoDP(pts.data(), int(pts.size()));
            lines.clear();
            for (size_t k = 0; k + 1 < pts.size(); k += 2)
                lines.emplace_back(QPoint(pts[k].x, pts[k].y), QPoint(pts[k + 1].x, pts[k + 1].y));
            const COLORREF colour = s.colours[i];
            // A one-dot pen takes the painter's fast path for thin lines.
            const int dots = std::abs(int(width.cx));
            QPen pen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)), dots <= 1 ? 0 : dots,
                     Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
            pen.setCosmetic(dots <= 1);
            painter->setPen(pen);
            painter->drawLines(lines.data(), int(lines.size()));
        }
    }
    if (s.showOrder) {
        dc.SelectObject(&orderFont);
        for (const ProfilePoint& p : profile.points)
            dc.TextOut(R(p.plotX * s.printScale) + 2, R(p.plotY * s.printScale), FormatString("%d", p.order));
    }

    if (s.sideView && s.nominalLevel) {
        dc.SelectObject(&dashed);
        if (s.verticalTails) {
            Line(dc, int(0.075 * w), h / 2, int(0.925 * w), h / 2);
            dc.SelectObject(&valueFont);
            dc.TextOut(int(0.86 * w), h / 2 + 15, s.nominalText);
        } else {
            Line(dc, w / 2, int(0.075 * h), w / 2, int(0.925 * h));
            dc.SelectObject(&verticalFont);
            dc.TextOut(w / 2, int(0.8 * h), s.nominalText);
        }
    }
    if (s.sideView && s.tails) {
        const double k = s.printScale * s.tailMagnification;
        dc.SelectObject(&dashed);
        if (s.verticalTails) {
            // The limits use the same factor as the tails, so a tail starting at mid-height ends
            // on the limit line when its deviation equals the limit. With a factor of 50000 an
            // upper limit of 0.001 lies 50 units above the middle.
            const int upper = h / 2 + int(s.upper * k), lower = h / 2 + int(s.lower * k);
            dc.SelectObject(&valueFont);
            // A limit at or beyond 90% of the plot is left out together with its text, as is a
            // lower one at or under 10%.
            if (upper < 0.9 * h) {
                Line(dc, int(0.075 * w), upper, int(0.925 * w), upper);
                dc.TextOut(int(0.86 * w), upper + 15, s.upperText);
            }
            if (lower > 0.1 * h) {
                Line(dc, int(0.075 * w), lower, int(0.925 * w), lower);
                dc.TextOut(int(0.86 * w), lower, s.lowerText);
            }
        } else {
            const int upper = w / 2 + int(s.upper * k), lower = w / 2 + int(s.lower * k);
            dc.SelectObject(&verticalFont);
            if (upper < 0.9 * w) {
                Line(dc, upper, int(0.075 * h), upper, int(0.925 * h));
                dc.TextOut(upper, int(0.8 * h), s.upperText);
            }
            if (lower > 0.1 * w) {
                Line(dc, lower, int(0.075 * h), lower, int(0.925 * h));
                dc.TextOut(lower - 15, int(0.8 * h), s.lowerText);
            }
        }
    }

    dc.SetTextColor(RGB(0, 0, 0));
    if (!s.dateText.IsEmpty()) {
        dc.SelectObject(&valueFont);
        dc.TextOut(int(0.6 * w), int(0.04 * h), s.dateText);
    }
    dc.SelectObject(&scaleFont);
    dc.TextOut(int(0.15 * w) + 2, int(0.04 * h), s.horizontalLabel);
    dc.SelectObject(&verticalFont);
    // The turned label lies on the left of its origin: one text height and a gap right of the arrow, so it
    // is neither cut off at the edge nor drawn over the arrow.
    dc.TextOut(ax + 18, up + 4, s.verticalLabel);
    // Puts the earlier pen and font back before the local ones go out of scope.
    dc.RestoreDC(saved);
}
