// The feature factory: every step of a part program is built here, then completed by its caller and
// put into the current program with AddFeature.
//
// A builder fills a new record from its arguments and the program's state, numbers it, gives it its
// unique id, takes over the hits and the taught motion path, and returns it (null when the geometry is
// degenerate). During an automatic run the record takes the unique id and a copy of the motion path of
// the master step being replayed. Vectors are three doubles in inches; angles are radians unless named.
// flags (null: the current modes) gives the record's flag word; hits names a hit list, usually the
// current-hit list, which a builder that takes the hits consumes; number 0 takes the next number; ref
// is a referenced unique id; pointSource is the unique id of a feature whose hits serve as the points.
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"

class Bitflags;
class CFeatureHost;
class CObList;
class Stylus_tp;
class ent_tp;

// Appends the record to the current program, or inserts it after the insert-after feature in insert
// mode, and marks it shown; the record.
ent_tp* AddFeature(CFeatureHost& host, ent_tp* record);
// Creates the attribute array when missing and marks the record shown in the graphics.
void SetFeatureShown(ent_tp* record);
// Hits first to last (0-based; first -1: all) into dest. From the current-hit list with move set the
// list is consumed.
void CopyHits(CObList* dest, CObList** source, bool move, int first, int last);

ent_tp* NewHeaderRecord(CFeatureHost& host);
// A negative code makes an unnumbered step. The listing text keeps at most 79 characters.
ent_tp* NewStepRecord(CFeatureHost& host, std::int16_t code, const CString& text, std::int16_t value, char mode,
                      const Bitflags* flags);
ent_tp* NewType2048Record(CFeatureHost& host, int command, const Stylus_tp* stylus);
ent_tp* NewType2888Record(CFeatureHost& host, int a, int b, int c, std::int16_t slot, const Bitflags* flags,
                          CObList** hits);
ent_tp* NewPointFeature(CFeatureHost& host, const double* raw, const double* location, const double* compensated,
                        const double* direction, std::int16_t slot, char approach, char method, int number,
                        std::int16_t ref, const Bitflags* flags, CObList** hits, char plane, int pointSource);
// Asks for a file and writes the hits there, one line each in the current coordinate system.
ent_tp* NewCloudFeature(CFeatureHost& host, const double* location, const double* point, std::int16_t slot,
                        char approach, char method, int number, std::int16_t ref, const Bitflags* flags,
                        CObList** hits, char plane, int pointSource);
// kind 2 or 8; plane -1 takes the working plane. Method 'P' makes an auxiliary line or plane: no id.
ent_tp* NewLinePlaneFeature(CFeatureHost& host, const double* first, const double* second, const double* location,
                            std::int16_t slot, std::int16_t kind, char method, int number, std::int16_t ref,
                            const Bitflags* flags, CObList** hits, int plane, int pointSource);
ent_tp* NewPlaneFeature(CFeatureHost& host, const double* point, const double* normal, const double* location,
                        std::int16_t slot, char method, int number, std::int16_t ref, const Bitflags* flags,
                        CObList** hits, int plane, int pointSource);
ent_tp* NewType65Feature(CFeatureHost& host, double angle, const double* location, char plane, std::int16_t slot,
                         int number, std::int16_t ref, const Bitflags* flags);

struct BallBarParams {
    double value = 0.0;
    double values[10] = {};
    std::int16_t slot = 0;
    const Bitflags* flags = nullptr;
    CObList** hits = nullptr;
};
ent_tp* NewType1000Record(CFeatureHost& host, const BallBarParams& p);

ent_tp* NewType68Feature(CFeatureHost& host, const double* distance, char plane, std::int16_t slot, int number,
                         std::int16_t ref, char method, const Bitflags* flags, CObList** hits);

struct CircleParams {
    double location[3] = {};
    double centre[3] = {};  // machine coordinates
    double normal[3] = {};
    double radius = 0.0;
    double startAngle = 0.0;
    double sweepAngle = 0.0;
    std::int16_t blockValue = 0;
    std::int16_t slot = 0;
    char sizeMode = 0;
    char method = 0;
    char plane = 0;
    int number = 0;
    std::int16_t ref = 0;
    const Bitflags* flags = nullptr;
    CObList** hits = nullptr;
    char approach = 0;
    std::int16_t kind = 4;
    int pointSource = 0;
};
// Refused for a radius below 1e-7.
ent_tp* NewCircleFeature(CFeatureHost& host, const CircleParams& p);
// Refused only when both radii are below 1e-7: a cone may end in its apex.
ent_tp* NewConeFeature(CFeatureHost& host, const double* axisStart, const double* axisEnd, const double* location,
                       double radius1, double radius2, std::int16_t slot, char sizeMode, char method, int number,
                       std::int16_t ref, const Bitflags* flags, char plane, CObList** hits, double coneAngleDeg,
                       int pointSource);
ent_tp* NewSphereFeature(CFeatureHost& host, const double* centre, const double* location, double radius,
                         std::int16_t slot, char sizeMode, char method, int number, std::int16_t ref,
                         const Bitflags* flags, char plane, CObList** hits, int pointSource);
ent_tp* NewCylinderFeature(CFeatureHost& host, const double* axisStart, const double* axisEnd, const double* location,
                           double radius, std::int16_t slot, char method, char sizeMode, int number, std::int16_t ref,
                           const Bitflags* flags, char plane, CObList** hits, int pointSource);

// Geometric-tolerance steps: the evaluated result goes into the X of the location.
ent_tp* NewAngularityStepLine(CFeatureHost& host, double result, int gdtInt1, int gdtInt2, double gdtValue1,
                              double gdtValue3, const Bitflags* flags);
ent_tp* NewAngularityStepPlane(CFeatureHost& host, double result, int gdtInt1, int gdtInt3, double gdtValue1,
                               double gdtValue2, double gdtValue3, double gdtValue4, const Bitflags* flags);
ent_tp* NewAngularityStepCylinder(CFeatureHost& host, double result, int gdtInt1, int gdtInt3, double gdtValue1,
                                  double gdtValue2, double gdtValue3, const Bitflags* flags);
ent_tp* NewParallelismStep(CFeatureHost& host, double result, std::int16_t subKind, int datumDirection,
                           double tolerance, const Bitflags* flags, int datumId);
ent_tp* NewPerpendicularityStep(CFeatureHost& host, double result, std::int16_t subKind, int datumDirection,
                                double tolerance, const Bitflags* flags, int datumId);
ent_tp* NewConcentricityStep(CFeatureHost& host, double result, std::int16_t subKind, const Bitflags* flags,
                             int datumId);
