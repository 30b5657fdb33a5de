// The sign bar that shows where a value lies inside its tolerance zone.
#pragma once
#include <string>

// "-" below the nominal, "+" at or above it, one more sign for each quarter of the way to the limit passed
// (at most four): low and high are the zone's limits.
std::string ToleranceSigns(double actual, double nominal, double low, double high);
