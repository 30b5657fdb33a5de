// The child records a feature owns: its probed hits, tolerances, offset records and statistics tags.
#pragma once
#include <cstdint>
#include "framework/core/archive.h"

// One probed point: the ball centre in machine coordinates, inches.
class hit_tp : public CObject {
    DECLARE_SERIAL(hit_tp)
    DECLARE_FIXED_ALLOC(hit_tp)
public:
    hit_tp() = default;
    hit_tp(const hit_tp&) = default;
    hit_tp& operator=(const hit_tp&) = default;
    void Serialize(CArchive& ar) override;

    double point[3] = {0.0, 0.0, 0.0};
    std::int16_t stylusId = -1;
    char direction = 0;
};

// The tolerance of one output letter 'A' to 'Z'; the lower limit is nominal + minus.
class tol_tp : public CObject {
    DECLARE_SERIAL(tol_tp)
public:
    tol_tp() = default;
    tol_tp(const tol_tp&) = default;
    tol_tp& operator=(const tol_tp&) = default;
    void Serialize(CArchive& ar) override;

    double nominal = 0.0;
    double plus = 0.0;
    double minus = 0.0;
    BYTE active = 0;
    char letter = 0;
};

// Read from files and saved again unchanged: nothing in the program makes or interprets one.
class offset_tp : public CObject {
    DECLARE_SERIAL(offset_tp)
public:
    offset_tp() = default;
    offset_tp(const offset_tp&) = default;
    offset_tp& operator=(const offset_tp&) = default;
    void Serialize(CArchive& ar) override;

    double vector[3] = {0.0, 0.0, 0.0};
    std::int32_t code1 = 0, code2 = 0, code3 = 0;
    CString text;
    double value = 0.0;
    std::int32_t code4 = 0, code5 = 0, code6 = 0;
};

// A statistics tag read from a file; kept, copied and saved with its feature.
class spctag_tp : public CObject {
    DECLARE_SERIAL(spctag_tp)
public:
    struct Limit {
        BYTE enabled = 1;
        double value = 0.0;
    };

    spctag_tp() = default;
    spctag_tp(const spctag_tp&) = default;
    spctag_tp& operator=(const spctag_tp&) = default;
    void Serialize(CArchive& ar) override;

    std::int32_t tagKind = 0;
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    Limit limits[5];
    BYTE tagFlag = 1;
    std::int32_t settings[7] = {0, 1, 1, 0, 1, 2, -1};
    CString name;
};
