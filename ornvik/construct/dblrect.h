// A rectangle of four doubles as the plots keep it: left, right, top, bottom, where a plot's top is its
// largest y, so that its height comes out negative.
#pragma once

struct CDblRect {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    void CenterPoint(double out[2]) const {
        out[0] = (left + right) / 2.0;
        out[1] = (top + bottom) / 2.0;
    }
    // Grows to hold the other box as well.
    void Include(const CDblRect& other) {
        if (other.left < left) left = other.left;
        if (other.right > right) right = other.right;
        if (other.top > top) top = other.top;
        if (other.bottom < bottom) bottom = other.bottom;
    }
};
