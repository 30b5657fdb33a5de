// Whether a feature of the program is out of tolerance, as its printed characteristics judge it.
#pragma once

class ent_tp;

// True when any active tolerance of the feature is exceeded by the value the report prints for it.
bool IsOutOfTolerance(const ent_tp& f);
