// The point exports of chosen features: their hits as POINT entities of a DXF file, or as a text file of
// "x, y, z" lines. The texts are built whole and then replace the file at once, so a failed or stopped
// export leaves no half-written file.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "framework/core/cstring.h"

class MainObject;
class ent_tp;

struct CPointExportChoice {
    // Indexed by unique id: a feature is exported when its entry is not 0.
    const std::vector<int>* selection = nullptr;
    // 0 or more: the positions in that coordinate system; below 0 as stored.
    std::int16_t slot = 0;

    bool IsChosen(const ent_tp& feature) const;
};

// Points, lines, circles, planes, cylinders, cones, spheres and point clouds that are not deleted.
bool IsPointExportable(const ent_tp& feature);
int CountPointExportable(const MainObject& program);
// The hits of the exportable features, chosen or not.
int CountPointExportHits(const MainObject& program);

// Every coordinate times the unit factor.
std::string DigitizedDxfText(const MainObject& program, const CPointExportChoice& choice, double unitFactor);
// A decimals value outside 1 to 20 writes 1. The step runs once per line and stops the text by returning
// false; the result is then false.
bool PointsAsciiText(const MainObject& program, const CPointExportChoice& choice, int decimals, bool noLineBreak,
                     bool metric, std::string& text, const std::function<bool()>& step);
// Replaces the file with the text; false, the file as it was, when it cannot be written whole.
bool WritePointFile(const CString& path, const std::string& text);
