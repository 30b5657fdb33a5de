// The feature factory: every step of a part program is built here, then completed by its caller and
// put into the current program with AddFeature.
//
// A builder fills a new record from its arguments and the program's state, numbers it, gives it its
// unique id, takes over the hits and the taught motion path, and returns it (null when the geometry is
// degenerate). During an automatic run the record takes the unique id and a copy of the motion path of
// the master step being replayed. Vectors are three doubles in inches; angles are radians unless named.
// The measured features take their hits from the measuring session (FeatureSource).
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"

class Bitflags;
class CFeatureHost;
class CMeasureSession;
class CObList;
class Stylus_tp;
class ent_tp;

// Appends the record to the current program, or inserts it after the insert-after feature in insert
// mode, and marks it shown; the record.
ent_tp* AddFeature(CFeatureHost& host, ent_tp* record);
// Creates the attribute array when missing and marks the record shown in the graphics.
void SetFeatureShown(ent_tp* record);
// Copies of the hits first to last (0-based; first -1: all) into dest.
void CopyHits(CObList* dest, const CObList* source, int first, int last);
// The motion path of a measured feature: a copy of the replayed step's in a run, else the path taught
// since the last feature when the record's flags ask for it.
void TakeMotionPath(CFeatureHost& host, ent_tp* record);

ent_tp* NewHeaderRecord(CFeatureHost& host);
// A negative code makes an unnumbered step. The listing text keeps at most 79 characters.
ent_tp* NewStepRecord(CFeatureHost& host, std::int16_t code, const CString& text, std::int16_t value, char mode,
                      const Bitflags* flags);
// A profile print (kind 930 or 494) of the feature with that unique id, numbered as the next step.
ent_tp* NewProfilePrintRecord(CFeatureHost& host, std::int16_t kind, std::int32_t reference);
ent_tp* NewType2048Record(CFeatureHost& host, int command, const Stylus_tp* stylus);
// What a measured feature takes besides its geometry. number 0 takes the next number; ref is a referenced
// unique id; flags null takes the current modes; a builder that takes hits moves them out of the session
// (null: no hits); pointSource is the unique id of a feature whose hits serve as the points (0: none).
struct FeatureSource {
    std::int16_t slot = 0;
    char method = 'M';
    int number = 0;
    std::int16_t ref = 0;
    const Bitflags* flags = nullptr;
    CMeasureSession* session = nullptr;
    int pointSource = 0;
};

ent_tp* NewType2888Record(CFeatureHost& host, int a, int b, int c, std::int16_t slot, const Bitflags* flags,
                          CMeasureSession* session);

struct PointParams : FeatureSource {
    const double* raw = nullptr;          // the hit as taken
    const double* location = nullptr;     // current system
    const double* compensated = nullptr;  // machine coordinates
    const double* direction = nullptr;
    char approach = 0;
    char plane = 0;
};
ent_tp* NewPointFeature(CFeatureHost& host, const PointParams& p);

// Asks for a file and writes the hits there, one line each in the current coordinate system. The current
// slot is the record's whatever the source's.
struct CloudParams : FeatureSource {
    const double* location = nullptr;
    const double* point = nullptr;
    char approach = 0;
    char plane = 0;
};
ent_tp* NewCloudFeature(CFeatureHost& host, const CloudParams& p);

// Method 'P' makes an auxiliary line or plane: no id. A plane's first vector is its point, the second its
// normal.
struct LinePlaneParams : FeatureSource {
    static constexpr int kWorkingPlane = -1;
    const double* first = nullptr;
    const double* second = nullptr;
    const double* location = nullptr;
    int plane = kWorkingPlane;
};
ent_tp* NewLinePlaneFeature(CFeatureHost& host, std::int16_t kind, const LinePlaneParams& p);
ent_tp* NewPlaneFeature(CFeatureHost& host, const LinePlaneParams& p);
ent_tp* NewType65Feature(CFeatureHost& host, double angle, const double* location, char plane, std::int16_t slot,
                         int number, std::int16_t ref, const Bitflags* flags);

struct BallBarParams {
    double value = 0.0;
    double values[10] = {};
    std::int16_t slot = 0;
    const Bitflags* flags = nullptr;
    CMeasureSession* session = nullptr;
};
ent_tp* NewType1000Record(CFeatureHost& host, const BallBarParams& p);

ent_tp* NewType68Feature(CFeatureHost& host, const double* distance, char plane, std::int16_t slot, int number,
                         std::int16_t ref, char method, const Bitflags* flags, CMeasureSession* session);

struct CircleParams : FeatureSource {
    double location[3] = {};
    double centre[3] = {};  // machine coordinates
    double normal[3] = {};
    double radius = 0.0;
    double startAngle = 0.0;
    double sweepAngle = 0.0;
    std::int16_t blockValue = 0;
    char sizeMode = 0;
    char plane = 0;
    char approach = 0;
    std::int16_t kind = 4;
};
// Refused for a radius below 1e-7.
ent_tp* NewCircleFeature(CFeatureHost& host, const CircleParams& p);

// The plane code of a cone, sphere or cylinder is its approach code too.
struct ConeParams : FeatureSource {
    const double* axisStart = nullptr;
    const double* axisEnd = nullptr;
    const double* location = nullptr;
    double radius1 = 0.0, radius2 = 0.0;
    char sizeMode = 0;
    char plane = 0;
    double angleDegrees = 0.0;
};
// Refused only when both radii are below 1e-7: a cone may end in its apex.
ent_tp* NewConeFeature(CFeatureHost& host, const ConeParams& p);

struct SphereParams : FeatureSource {
    const double* centre = nullptr;
    const double* location = nullptr;
    double radius = 0.0;
    char sizeMode = 0;
    char plane = 0;
};
ent_tp* NewSphereFeature(CFeatureHost& host, const SphereParams& p);

struct CylinderParams : FeatureSource {
    const double* axisStart = nullptr;
    const double* axisEnd = nullptr;
    const double* location = nullptr;
    double radius = 0.0;
    char sizeMode = 0;
    char plane = 0;
};
ent_tp* NewCylinderFeature(CFeatureHost& host, const CylinderParams& p);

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
