// Angles that wrap at +-180 degrees compared with each other.
#pragma once

// When the two angles' magnitudes add up to more than 180 degrees and their signs differ, 360 is added to
// the negative one, so that -170 and 170 compare as 190 and 170.
void UnwrapAnglePair(double& nominal, double& value);
