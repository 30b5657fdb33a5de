// The parameters of one bolt-hole pattern with the unique ids of the hole circles it made, kept in the
// attribute array of the pattern's program step so that the pattern can be opened and edited again.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/archive.h"

class CBoltHoleParam : public CObject {
    DECLARE_SERIAL(CBoltHoleParam)
public:
    CBoltHoleParam() = default;
    CBoltHoleParam(const CBoltHoleParam& other);
    CBoltHoleParam& operator=(const CBoltHoleParam& other);
    // 96 bytes of fields, then the ids; the id count is the array's size when stored.
    void Serialize(CArchive& ar) override;

    std::vector<std::uint32_t> holeIds;  // hole 1 first
    std::int32_t idCount = 0;
    std::int32_t holeCount = 2;
    std::int32_t hitsPerHole = 4;
    std::int32_t plane = 0;          // 0 XY, 1 YZ, 2 ZX
    std::int32_t sizeMode = 1;       // 0 diameter, 1 radius
    std::int32_t entryClearanceCs = 0;  // -1 none
    std::int32_t exitClearanceCs = 0;   // -1 none
    std::int32_t applyTolerance = 0;
    double startAngle = 0.0;  // radians, from the plane's first axis towards its second
    double patternRadius = 1.0;
    double holeRadius = 0.5;
    double depth = -0.1;            // of the hits from the centre along the plane's normal
    double clearanceHeight = 0.5;   // of the clearance IPs from the centre along the normal
    double centre[3] = {0.0, 0.0, 0.0};
};
