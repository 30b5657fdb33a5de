// The kinds whose hits the point exports write and whose features the export selector sorts by type.
#pragma once
#include "ornvik/model/enttp.h"

// Points, lines, circles, planes, cylinders, cones, spheres and point clouds.
inline bool IsPointExportKind(int kind) {
    switch (kind) {
    case kKindPoint:
    case kKindLine:
    case kKindCircle:
    case kKindPlane:
    case kKindCylinder:
    case kKindCone:
    case kKindSphere:
    case kKindCloud: return true;
    default: return false;
    }
}
