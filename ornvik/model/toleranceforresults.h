// The profile windows the results window opens on a stored step. Played by the GD&T part.
#pragma once

class ent_tp;

class CToleranceForResults {
public:
    virtual ~CToleranceForResults() = default;

    // The profile window on the plane.
    virtual void OpenPlaneProfiler(ent_tp& plane) = 0;
    // The profile window on the plane a profile-print step names, with that step's settings.
    virtual void OpenProfileStep(const ent_tp& step) = 0;
};
