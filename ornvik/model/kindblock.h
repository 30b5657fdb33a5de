// The kind-specific block of a feature record: one 272-byte area that each kind reads in its own way.
// Only the leading part a kind saves is stored and copied; the rest is scratch.
#pragma once
#include <cstddef>
#include <cstdint>
#include "framework/core/types.h"

// Vectors are inches; "machine" means machine coordinates (slot 0).
struct PointBlock {
    double direction[3];  // probe direction
    double point[3];      // compensated point, machine
    double rawPoint[3];   // ball centre as probed, machine
    BYTE extraByte;
    double extraValue;
};

struct LineBlock {
    double start[3];  // machine
    double end[3];
    double extraValue;
};

struct PlaneBlock {
    double point[3];  // machine
    double normal[3];
    double extraValue;
};

struct CircleBlock {
    double normal[3];
    double centre[3];  // machine
    double startAngle;  // radians, 0 to 2 pi
    double sweepAngle;
    double radius;
    std::int16_t circleValue;
    char sizeMode;  // '2' ID, '4' IR, '6' OD, '8' OR
};

struct CylinderBlock {
    double axisStart[3];  // machine
    double axisEnd[3];
    double radius;
    char sizeMode;
};

struct ConeBlock {
    double axisStart[3];  // machine
    double axisEnd[3];
    double radius1;
    double radius2;
    char sizeMode;
    double coneAngle;  // degrees
    std::int32_t coneMode;  // reporting mode
    double coneOffset;      // the offset or radius of the reporting mode
};

struct SphereBlock {
    double centre[3];  // machine
    double radius;
    char sizeMode;
};

struct AngleBlock {
    double angle;
};

struct DistanceBlock {
    double delta[3];
};

// Used while the record is built; the ball bar's data live in its attribute array.
struct BallBarBlock {
    double head[3];
};

constexpr int kStepTextLength = 80;      // with the terminator
constexpr int kStepSpcFileLength = 128;  // with the terminator

struct StepBlock {
    std::int16_t unused;
    // A loop step's run resumes at the first master record that holds its target here.
    std::int16_t loopLabel;
    std::int16_t stepCode;
    std::int16_t stepValue;
    char text[kStepTextLength];  // the listing text
    // The SPC file step 909 writes; a name read from the program file.
    char spcFile[kStepSpcFileLength];
    // Geometric-tolerance steps.
    std::int16_t subKind;
    std::int32_t gdtInt[3];
    double gdtValue[4];
    std::int32_t datumId;  // unique id
    BYTE tail[4];

    // Library entry headers and link-start steps keep the entry's date where a result step keeps its
    // reference length.
    double LibraryDate() const { return gdtValue[2]; }
    void SetLibraryDate(double date) { gdtValue[2] = date; }
};

struct StylusBlock {
    std::int16_t stylusId;
    BYTE unused1[30];
    double diameter;
    BYTE unused2[40];
    double headA;
    double headB;
    std::int16_t rack;
    std::int16_t bay;
};

struct SlotBlock {
    char approach1;
    char approach2;
    double span[3];  // first minus second point
    double centre[3];  // midpoint or intersection point, machine
};

struct PcsStateBlock {
    std::int16_t latestSlot;
    std::int16_t currentSlot;
    std::int16_t displayPrecision;
};

constexpr int kHeaderTagLength = 12;
constexpr int kHeaderMarkLength = 24;

struct HeaderBlock {
    char tag[kHeaderTagLength];
    char mark[kHeaderMarkLength];  // "~": the program has no lock password
};

constexpr int kKindBlockSize = 272;

union KindBlock {
    BYTE raw[kKindBlockSize];
    PointBlock point;
    LineBlock line;
    PlaneBlock plane;
    CircleBlock circle;
    CylinderBlock cylinder;
    ConeBlock cone;
    SphereBlock sphere;
    AngleBlock angle;
    DistanceBlock distance;
    BallBarBlock ballBar;
    StepBlock step;
    StylusBlock stylus;
    SlotBlock slot;
    PcsStateBlock pcsState;
    HeaderBlock header;
};

// The stored layout is the block as held in memory.
static_assert(sizeof(KindBlock) == kKindBlockSize);
static_assert(offsetof(PointBlock, extraByte) == 72 && offsetof(PointBlock, extraValue) == 80);
static_assert(offsetof(CircleBlock, circleValue) == 72 && offsetof(CircleBlock, sizeMode) == 74);
static_assert(offsetof(CylinderBlock, sizeMode) == 56);
static_assert(offsetof(ConeBlock, coneAngle) == 72 && offsetof(ConeBlock, coneMode) == 80 &&
              offsetof(ConeBlock, coneOffset) == 88);
static_assert(offsetof(SphereBlock, sizeMode) == 32);
static_assert(offsetof(StepBlock, loopLabel) == 2 && offsetof(StepBlock, stepCode) == 4 &&
              offsetof(StepBlock, stepValue) == 6 && offsetof(StepBlock, text) == 8 &&
              offsetof(StepBlock, spcFile) == 88 && offsetof(StepBlock, subKind) == 216 &&
              offsetof(StepBlock, gdtInt) == 220 && offsetof(StepBlock, gdtValue) == 232 &&
              offsetof(StepBlock, gdtValue) + 2 * sizeof(double) == 248 && offsetof(StepBlock, datumId) == 264 &&
              sizeof(StepBlock) == kKindBlockSize);
static_assert(offsetof(StylusBlock, diameter) == 32 && offsetof(StylusBlock, headA) == 80 &&
              offsetof(StylusBlock, rack) == 96 && offsetof(StylusBlock, bay) == 98);
static_assert(offsetof(SlotBlock, span) == 8 && offsetof(SlotBlock, centre) == 32);
static_assert(offsetof(HeaderBlock, mark) == 12);
