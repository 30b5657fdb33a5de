// What the graphics side asks of the CAD side about the model's entities: their kinds (string ids of their
// texts) and their analytic forms.
#pragma once

class IwCircle;
class IwCurve;
class IwLine;
class IwSurface;

class CCadEntityKinds {
public:
    virtual ~CCadEntityKinds() = default;
    virtual int ClassifySurface(IwSurface* surface) const = 0;
    virtual int ClassifyCurve(IwCurve* curve) const = 0;
    // The curve itself when it has the form, a new object the caller deletes when it converts, else null.
    virtual IwLine* CurveAsLine(IwCurve* curve) const = 0;
    virtual IwCircle* CurveAsCircle(IwCurve* curve) const = 0;
};
