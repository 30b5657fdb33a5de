// What a pick in the graphics window asks of the CAD part. Played by the CAD part.
#pragma once

class CCadForGraphics {
public:
    virtual ~CCadForGraphics() = default;

    // 289 the origin moved to the pick, 2443 the three-point system, 2444 the CAD model offset.
    virtual void SetOriginFromCad(int command) = 0;
};
