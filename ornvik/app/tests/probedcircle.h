// A measured outside circle in XY for the profile tests: its points probed with stylus 1 (the ball of
// MeasureWindowTest), the chosen ones proud of the circle, toleranced on its diameter.
#pragma once
#include <cmath>
#include <set>
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "measurewindowtest.h"

inline ent_tp* AddProbedCircle(MainWnd& frame, double x, double y, double r, int count, const std::set<int>& proud,
                               double proudBy, double tolerance) {
    auto* f = new ent_tp;
    f->kind = kKindCircle;
    f->method = 'M';
    f->plane = '2';
    f->pcsSlot = 0;
    f->location[0] = x;
    f->location[1] = y;
    f->block.circle.normal[2] = 1.0;
    f->block.circle.centre[0] = x;
    f->block.circle.centre[1] = y;
    f->block.circle.radius = r;
    f->block.circle.sizeMode = '6';
    f->uniqueId = std::int32_t(++uniqueIdCounter);
    f->featureNumber = ++frame.Document().lastFeatureNumber;
    ++frame.Document().featureCount;
    f->hits = new CObList;
    for (int i = 0; i < count; ++i) {
        const double a = 2.0 * kPi * i / count + 0.05;
        const double ball = r + (proud.count(i) ? proudBy : 0.0) + kBallRadius;
        auto* h = new hit_tp;
        h->point[0] = x + ball * std::cos(a);
        h->point[1] = y + ball * std::sin(a);
        h->stylusId = 1;
        f->hits->AddTail(h);
    }
    f->SetTolerance('R', 2 * r, tolerance, -tolerance, 1, false);
    AddFeature(frame.Document(), f);
    return f;
}
