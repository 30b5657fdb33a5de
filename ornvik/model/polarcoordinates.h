// The polar form of a feature's reported position: its distance from the origin of its coordinate system
// and its direction angles in degrees, as the output values, tolerance pages and reports give them.
#pragma once

class ent_tp;

// Only the angle of the feature's own plane is filled, all three for a 3-D feature; the others stay 0.
void GetPolarCoordinates(const ent_tp& feature, double& radius, double& angleXY, double& angleYZ, double& angleZX);
