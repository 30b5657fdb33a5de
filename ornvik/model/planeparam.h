// The parameters of one automatic plane: its display and probing choices and the four boundary corners,
// kept in the attribute array of the recorded plane step so that the plane can be opened again.
#pragma once
#include <cstdint>
#include "framework/core/archive.h"

class CPlaneParam : public CObject {
    DECLARE_SERIAL(CPlaneParam)
public:
    CPlaneParam() = default;
    CPlaneParam(const CPlaneParam& other);
    CPlaneParam& operator=(const CPlaneParam& other);
    // The nine integers, then the corners, for every schema.
    void Serialize(CArchive& ar) override;

    std::int32_t displayType = 0;   // 1: the grid drawn as single points
    std::int32_t applyTolerance = 0;
    std::int32_t surfacePoints = 0;
    std::int32_t probeDirection = 0;
    std::int32_t reportingAxis = 0;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::int32_t ijkSign = 0;
    std::int32_t entryClearanceCs = 0;  // -1 none
    // As the dialog held them: in its slot and display units.
    double corners[4][3] = {};
};
