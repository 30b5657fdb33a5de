// What the coordinate-system part asks of the measuring part: whether the quick-PCS sequence can be measured,
// and the one-step system's hits and its recipe.
#pragma once
#include "framework/core/types.h"

class ent_tp;

class CMeasureForCoordSys {
public:
    virtual ~CMeasureForCoordSys() = default;
    // The measure roles that command needs are available.
    virtual bool MeasureAvailable(UINT command) const = 0;
    // The measuring session's hits ended, and its check after a change of the hit count.
    virtual void ClearMeasuringHits() = 0;
    virtual void CompleteFeature() = 0;
    // The recipe record appended, shown and saved; the taught motion path, when it holds points, dropped.
    virtual void AppendRecipeRecord(ent_tp* record) = 0;
    virtual void DropTaughtPath() = 0;
};
