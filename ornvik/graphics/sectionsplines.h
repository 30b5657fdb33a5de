// Smooth curves through the hits of scan lines and point clouds: the hits are cut into parallel sections,
// ordered along each section and split where they lie far apart, and one cardinal spline is fitted through
// each run of hits.
#pragma once
#include <cstdint>
#include "platform/kernel/iwgeom.h"

// One hit of a section, for the sort.
struct SectionPoint {
    double x, y, z;
};

// Sort comparisons of two SectionPoint records: -1, 0 or 1.
int CompareSectionPointX(const void* a, const void* b);
int CompareSectionPointY(const void* a, const void* b);

// A spline through the points, each with the tension, made in the context; null for fewer than 3 points or a
// kernel failure. With the transform flag and a slot other than 0 it runs through the points expressed in the
// slot; the list itself is left as it is.
IwBSplineCurve* CreateCardinalSplineCurve(IwContext& context, const IwTArray<IwPoint3d>& points, double tension,
                                          long option, std::int16_t slot, bool transform);

// Appends the curves through the hits (machine coordinates) and returns how many. settings1936 holds the
// grid distance, the tension and the settings word; settings1937[1] the location filter. Direction 0 cuts
// sections of constant X, 1 of constant Y.
int BuildSectionSplines(IwContext& context, IwTArray<IwBSplineCurve*>& curves, const IwTArray<IwPoint3d>& points,
                        const double settings1937[3], const double settings1936[3], int direction, std::int16_t slot,
                        bool transform);

// The settings word of a scan's splines (the third value of its first settings vector).
constexpr int kScanSectionsY = 0x1;
constexpr int kScanSectionsX = 0x2;
constexpr int kScanHitsAsPoints = 0x4;
constexpr int kScanSectionsXAlso = 0x100;

// Appends the curves a scan's settings ask for, sections of constant X first, then of constant Y, and returns
// how many.
int BuildScanSplines(IwContext& context, IwTArray<IwBSplineCurve*>& curves, const IwTArray<IwPoint3d>& points,
                     const double settings1937[3], const double settings1936[3], std::int16_t slot, bool transform);
