// The spheres that bound the feature lists, and which lists a pick region can reach.
#include <gtest/gtest.h>
#include "ornvik/graphics/listbounds.h"

namespace {
// Machine axes to clip coordinates of a pick region 0.5 wide about (cx, cy), seen along Z, column-major.
struct Region {
    double m[16] = {};
    Region(double cx, double cy) {
        m[0] = m[5] = 4.0;
        m[10] = m[15] = 1.0;
        m[12] = -4.0 * cx;
        m[13] = -4.0 * cy;
    }
};
}  // namespace

TEST(ListBoundsTest, APickRegionSkipsOnlyTheListsWhollyBesideIt) {
    CListBounds bounds;
    const double a[3] = {0.0, 0.0, 0.0}, b[3] = {10.0, 0.0, 0.0}, c[3] = {20.0, 0.0, 5.0};
    // List 1: two notes, a ball at the origin and a cross at x = 10; list 2 one ball; list 3 noted nothing.
    bounds.Begin(1);
    bounds.Note(a, 1.0);
    bounds.Note(b, 1.0);
    bounds.End();
    bounds.Begin(2);
    bounds.Note(c, 0.5);
    bounds.End();
    bounds.Begin(3);
    bounds.End();
    bounds.Note(a, 100.0);  // outside a list: ignored

    const struct {
        double x, y;
        bool one, two;
    } cases[] = {
        {0.0, 0.0, true, false},     // on the ball of list 1
        {10.0, 0.0, true, false},    // on its second note
        {5.0, 5.0, true, false},     // inside the sphere round both notes
        {0.0, 7.0, false, false},    // beyond both
        {20.0, 0.9, false, true},    // within the margin of list 2, whatever its depth
        {-1.4, 0.0, true, false},    // beside list 1 by less than the margin
        {-3.0, 0.0, false, false},
    };
    for (const auto& c : cases) {
        const Region r(c.x, c.y);
        EXPECT_EQ(bounds.MayHit(1, r.m), c.one) << c.x << ", " << c.y;
        EXPECT_EQ(bounds.MayHit(2, r.m), c.two) << c.x << ", " << c.y;
        EXPECT_TRUE(bounds.MayHit(3, r.m)) << "a list without a sphere is always drawn";
        EXPECT_TRUE(bounds.MayHit(4, r.m)) << "nor is an unknown list skipped";
    }
    // A recompiled list takes its new sphere; a cleared one is drawn again.
    bounds.Begin(2);
    bounds.Note(a, 0.5);
    bounds.End();
    EXPECT_TRUE(bounds.MayHit(2, Region(0.0, 0.0).m));
    bounds.Clear();
    EXPECT_TRUE(bounds.MayHit(1, Region(0.0, 7.0).m));
}
