// What the rack set-up page asks of the construct part: the bisector of the two last features, as
// Construct/Bisector makes it.
#pragma once

class CConstructForProbe {
public:
    virtual ~CConstructForProbe() = default;

    virtual void ConstructBisector() = 0;
};
