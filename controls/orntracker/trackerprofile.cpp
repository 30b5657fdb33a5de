/*
 * Hands each caller a new profile object of its own.
 */
#include "trackerprofile.h"

std::unique_ptr<CProfile> TrackerProfile() { return std::make_unique<CProfile>(kOrnvikRegistryRoot, "orntracker"); }
