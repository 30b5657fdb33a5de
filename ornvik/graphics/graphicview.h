// The view arithmetic of the graphics window, apart from OpenGL: the orthographic box of a frame and
// the view fitted to the model extents.
#pragma once

struct COrthoBox {
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0, zNear = 0.0, zFar = 0.0;
    double axisScale = 1.0;
};

// A client of 0 pixels counts as 1; the shorter side keeps the half-size, the longer one widens.
COrthoBox ComputeOrthoBox(int width, int height, const double pan[3], const double halfSize[3]);

// Centres the view on the box, each axis flat against the largest one widened by that largest extent
// (a unit for a lone point) and every axis given a margin of a twentieth; with fit the half-sizes follow
// the larger of the X and Y extents, at any size of model.
void FitViewToExtents(const double minCorner[3], const double maxCorner[3], bool fit, double centre[3],
                      double halfSize[3]);

// The view preset a view command chooses next: Top XY alternates 1 and 3, Front ZX 2 and 4, Side YZ 6 and 5,
// Isometric cycles 7 to 10, 204 alternates 4 and 2, 205 5 and 6, 555 8 and 7. -1 for another command.
int NextViewPreset(unsigned command, int current);
// The rotations about X and Z of a preset, degrees; false (nothing set) above 10 or below 0.
bool ViewPresetRotation(int preset, double& rotX, double& rotZ);
