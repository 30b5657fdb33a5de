// What the results window asks of measuring. Played by the measure part.
#pragma once

class ent_tp;

class CMeasureForResults {
public:
    virtual ~CMeasureForResults() = default;

    // A circle fitted through the step's hits and appended as a new measured step.
    virtual void MeasureCircleThroughHits(const ent_tp& step) = 0;
};
