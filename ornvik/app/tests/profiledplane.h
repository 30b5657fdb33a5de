// A measured plane for the feature profile: the surface z = 1 with its ball-centre hits at known
// deviations above it on a 1-inch grid.
#pragma once
#include <algorithm>
#include <iterator>
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "measurewindowtest.h"

// The deviations of the plane's points from its surface, inches.
inline constexpr double kProfileDeviations[] = {0.0005, 0.002, 0.001, -0.003, 0.002};

inline ent_tp* AddProfiledPlane(MainWnd& frame, bool metric = false) {
    const double point[3] = {0, 0, 1}, up[3] = {0, 0, 1};
    LinePlaneParams params;
    params.first = point;
    params.second = up;
    params.location = point;
    params.plane = '2';
    ent_tp* plane = NewPlaneFeature(frame.Document(), params);
    std::copy_n(point, 3, plane->block.plane.point);
    std::copy_n(up, 3, plane->block.plane.normal);
    plane->hits = new CObList;
    for (size_t i = 0; i < std::size(kProfileDeviations); ++i) {
        auto* hit = new hit_tp;
        hit->point[0] = double(i % 3);
        hit->point[1] = double(i / 3);
        hit->point[2] = 1.0 + kBallRadius + kProfileDeviations[i];
        plane->hits->AddTail(hit);
    }
    plane->flags.SetBits(Bitflags::Metric, metric);
    return frame.AddFeature(plane);
}
