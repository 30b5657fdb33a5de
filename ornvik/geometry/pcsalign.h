// The choices the orient, align and origin commands make from their features: the axes a levelled
// direction takes, the plane an alignment is projected in, the point an offset alignment passes through,
// and the datum bonus of an origin circle. Axis indexes are 0 X, 1 Y, 2 Z.
#pragma once
#include <cstdint>

struct PcsAxisChoice {
    int primary;
    int secondary;
    int third;
};

// The axes of a record levelled on a direction whose dominant component is axis k.
PcsAxisChoice OrientAxes(int k);

// 'A' XY, 'B' YZ, 'C' ZX: the axis normal to the plane, or -1 for any other letter.
int PlaneNormalAxis(char plane);
// The plane normal to a record's primary axis, as stored (0, 1, 2) or as a direction character; 0 when the
// value names no axis.
char PrimaryPlaneLetter(int primary);

// Two points probed along the same direction character: with a complete reference system the dominant axis
// of their difference picks the plane, otherwise the new record's primary does. 0 when the pair cannot
// be aligned.
char DirectionPairPlane(char direction, int dominantAxis);
char DirectionPlaneForPrimary(char direction, int primary);

// The pivot axis a plane letter or direction character names, or -1 when it must be asked.
int PivotAxisFromLetter(char letter);
// The axis of an answer of the axis-selection dialog: '6' X, '9' Y, anything else Z.
int AxisFromAnswer(char answer);

// The point T for which the line from T through P2 passes at distance offset from P1, in the plane named
// by letter ('A' or '2', 'B' or '6', 'C' or '4') of slot. false when the offset exceeds the distance of the
// two points (no such line) or the letter names no plane.
bool OffsetAlignTarget(const double* p1, const double* p2, double* out, double offset, char plane,
                       std::int16_t slot);

// The datum bonus of a circle used as origin. The circle's plane must be one the set origin flags span; its
// size (diameter for size codes '2' and '6', radius for '4' and '8') must lie within nominal + minus and
// nominal + plus. false when it does not apply.
bool OriginCircleBonus(char plane, const int originFlags[3], char sizeCode, double nominal, double plus,
                       double minus, double radius, double* bonus);
