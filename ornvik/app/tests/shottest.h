// The main window measuring against the fake controls on a real X display, where a window's pixels are
// what a person sees.
#pragma once
#include <QColor>
#include <QImage>
#include <cstdlib>
#include "measurewindowtest.h"

class ShotTest : public MeasureWindowTest {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        MeasureWindowTest::SetUp();
    }
};

inline int CountColour(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}
