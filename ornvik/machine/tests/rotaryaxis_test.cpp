/*
 * Checks CRotaryAxis::Rotate against known turns and by turning points there and back. Each test
 * fills an axis's origin and direction, rotates a point in place and compares it through one
 * helper, whose tolerance grows with the size of the coordinates.
 */
#include "ornvik/machine/rotaryaxis.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {
void ExpectNear(const double* got, const double* want, double scale) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-12 * scale) << "axis " << i;
}
}  // namespace

TEST(RotaryAxisTest, TurnsRightHandedAboutTheLineAtAnyScale) {
    const struct {
        double origin[3], direction[3], point[3], degrees, want[3];
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90, {0, 0, 1}},
        {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}, 90, {0, 1, 0}},
        {{100, 200, 300}, {0, 0, 5}, {101, 200, 300}, 90, {100, 201, 300}},
        {{1e4, -2e4, 5e3}, {0, 1e-6, 0}, {1e4, -2e4, 5e3 + 1e4}, 180, {1e4, -2e4, 5e3 - 1e4}},
        {{1, 2, 3}, {1, 1, 1}, {4, 5, 6}, 37, {4, 5, 6}},  // on the axis
        {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 120, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 0}, {3, 4, 5}, 45, {3, 4, 5}},  // no direction: nothing turns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        CRotaryAxis axis;
        // The direction goes in at its raw length, from 1e-6 to 5 and even zero, so the result
        // must not depend on that length.
        for (int i = 0; i < 3; ++i) axis.origin[i] = c.origin[i], axis.direction[i] = c.direction[i];
        double p[3] = {c.point[0], c.point[1], c.point[2]};
        axis.Rotate(p, c.degrees);
        // The fourth case has coordinates adding up to 45000, so it is allowed about 4.5e-8, while
        // a unit point gets 2e-12.
        const double scale = 1.0 + std::fabs(c.point[0]) + std::fabs(c.point[1]) + std::fabs(c.point[2]);
        ExpectNear(p, c.want, scale);
    }
}

TEST(RotaryAxisTest, TurningBackGivesThePointAgain) {
    CRotaryAxis axis;
    const double origin[3] = {-250.5, 12.25, 40.0}, direction[3] = {0.3, -0.5, 0.81};
    for (int i = 0; i < 3; ++i) axis.origin[i] = origin[i], axis.direction[i] = direction[i];
    const double start[3] = {17.0, -3.5, 1200.0};
    // The angles run from a tiny one to more than a full turn: 725 is two turns and 5 degrees.
    for (double degrees : {0.004, 30.0, -170.0, 725.0}) {
        double p[3] = {start[0], start[1], start[2]};
        axis.Rotate(p, degrees);
        axis.Rotate(p, -degrees);
        ExpectNear(p, start, 1500.0);
    }
}
