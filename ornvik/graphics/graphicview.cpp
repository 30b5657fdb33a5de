/*
 * Turns window size, pan, half-sizes and model extents into the numbers of an orthographic view,
 * with no OpenGL call and no state kept between calls. FitViewToExtents gives the centre and
 * half-sizes; ComputeOrthoBox takes half-sizes with a pan and makes the clipping box of a frame.
 * NextViewPreset picks a preset number from a command and the current preset, and
 * ViewPresetRotation turns such a number into angles.
 */
#include "graphicview.h"
#include <algorithm>

namespace {
// An axis this small against the largest one is taken as flat.
constexpr double kFlatAxis = 1e-3;
}  // namespace

COrthoBox ComputeOrthoBox(int width, int height, const double pan[3], const double halfSize[3]) {
    const double w = width > 0 ? width : 1;
    const double h = height > 0 ? height : 1;
    COrthoBox box;
    // At 200 by 400 pixels, with no pan and half-sizes of 10, X runs from -10 to 10 and Y from -20
    // to 20, so a unit is 10 pixels long both ways; axisScale is 0.5 * 10 * 2 = 10.
    if (w <= h) {
        box.left = pan[0] - halfSize[0];
        box.right = pan[0] + halfSize[0];
        box.bottom = (pan[1] - halfSize[1]) * h / w;
        box.top = (pan[1] + halfSize[1]) * h / w;
        box.axisScale = 0.5 * halfSize[0] * h / w;
    } else {
        box.left = (pan[0] - halfSize[0]) * w / h;
        box.right = (pan[0] + halfSize[0]) * w / h;
        box.bottom = pan[1] - halfSize[1];
        box.top = pan[1] + halfSize[1];
        box.axisScale = 0.5 * halfSize[1] * w / h;
    }
    box.zNear = pan[2] - halfSize[2];
    box.zFar = pan[2] + halfSize[2];
    return box;
}

void FitViewToExtents(const double minCorner[3], const double maxCorner[3], bool fit, double centre[3],
                      double halfSize[3]) {
    double span = 0.0;
    for (int i = 0; i < 3; ++i) span = std::max(span, maxCorner[i] - minCorner[i]);
    // A lone point has no size of its own to go by: it gets a unit view.
    const double widen = span > 0.0 ? span : 1.0;
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i) {
        lo[i] = minCorner[i];
        hi[i] = maxCorner[i];
        // A box of 100 by 50 by 0 has span 100: Z widens to -50..50 and the margin of 5 makes it
        // -55..55, while X gains 5 at each end.
        if (hi[i] - lo[i] <= kFlatAxis * span) {
            hi[i] += 0.5 * widen;
            lo[i] -= 0.5 * widen;
        }
        const double margin = (hi[i] - lo[i]) / 20.0;
        lo[i] -= margin;
        hi[i] += margin;
        centre[i] = 0.5 * (lo[i] + hi[i]);
    }
    if (!fit) return;
    const double s = std::max(hi[0] - lo[0], hi[1] - lo[1]);
    halfSize[0] = s / 2.0;
    halfSize[1] = s / 2.0;
    halfSize[2] = 500.0 * s;
}

int NextViewPreset(unsigned command, int current) {
    // A current preset outside the pair gives the first: 10125 goes from 1 to 3, but from 3 or 7
    // to 1.
    auto alternate = [current](int first, int second) { return current == first ? second : first; };
    switch (command) {
    case 10125: return alternate(1, 3);
    case 10126: return alternate(2, 4);
    case 10127: return alternate(6, 5);
    case 10128: return current >= 7 && current < 10 ? current + 1 : 7;
    case 204: return alternate(4, 2);
    case 205: return alternate(5, 6);
    case 555: return alternate(8, 7);
    default: return -1;
    }
}

bool ViewPresetRotation(int preset, double& rotX, double& rotZ) {
    static constexpr double kPresets[11][2] = {{0, 0},     {0, 0},     {270, 0},   {180, 0},   {270, 180}, {270, 90},
                                               {270, 270}, {315, 315}, {315, 225}, {315, 135}, {315, 45}};
    if (preset < 0 || preset > 10) return false;
    rotX = kPresets[preset][0];
    rotZ = kPresets[preset][1];
    return true;
}
