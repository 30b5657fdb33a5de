// What the results window's step commands ask of the constructions. Played by the construct part.
#pragma once

class CConstructForResults {
public:
    virtual ~CConstructForResults() = default;

    // The drop test of a ball into the stored cone, appended as a derived cone when it fits.
    virtual void ConeDropTest(int uniqueId) = 0;
    // The feature recall of the feature of that number: 10080 as the feature, 560 as a 3-D point.
    virtual void RecallFeatureNumber(int featureNumber, int mode) = 0;
};
