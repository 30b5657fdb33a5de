// What a pick on the CAD model in the graphics window hands to measuring. Played by the measure part.
#pragma once

class CMeasureForGraphics {
public:
    virtual ~CMeasureForGraphics() = default;

    // The vector point's nominal from the CAD model: its approach direction and its point in the current
    // coordinate system.
    virtual void SetCadNominal(const double approach[3], const double nominal[3]) = 0;
};
