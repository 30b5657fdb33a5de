// The program-wide state: the one state record and the variables beside it, all set up before the
// application starts and destroyed at exit in reverse order.
#pragma once
#include <atomic>
#include <cstdint>
#include "framework/core/coll.h"
#include "framework/core/datetime.h"
#include "framework/core/sync.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/model/optionflags.h"
#include "ornvik/model/typeflags.h"

class ent_tp;

// Touched only by the user-interface thread. What is left here is read by code that is not yet handed its
// owner; each group names the owner it belongs to.
class SystemState {
public:
    SystemState() = default;
    SystemState(const SystemState&) = delete;
    SystemState& operator=(const SystemState&) = delete;

    // The program's: its modes and settings, stored with it (the inspection document's).
    Bitflags generalFlags;  // the current modes
    int blending = 0;
    int tolFormatDefault = 0;
    int useOotError = 0;
    int motionTest = 0;
    BYTE insideSize = 0;  // size reporting: inside (ID/IR) when 1
    BYTE radiusSize = 0;  // size reporting: radius when 1
    BYTE tolerancingOn = 0;
    char workingPlane = 0;
    char secondPlane = 0;
    char approachDir1 = 0;
    char approachDir2 = 0;
    // The machine's configuration from the settings (the machine part's).
    CMMflags machineFlags;
    // The probe system's (the probe part's).
    BYTE hardProbeSupport = 0;
    // The measuring session's: per hit 0x100 +X, 0x200 -X, 0x400 +Y, 0x800 -Y, 0x1000 +Z, 0x2000 -Z.
    CFeatTypeFlags probeDirections;
    // The filters of the results list, the graphics and the printed report: reset with a new program and set by
    // its steps and the report's options (the inspection document's, beside its report state).
    ReportFlags reportFilter;
    BYTE reportOotOnly = 0;
    BYTE reportTaggedOnly = 0;
    BYTE reportSpcOnly = 0;
    // The graphics window's.
    BYTE displayHits = 0;
    BYTE displayOn = 0;
    // The probing sounds' (the measure part's).
    BYTE beeperOn = 0;
    // The frame's: the control log and the installation's folders.
    CLogFlags logFlags;
    CString inspectionDir;
    CString controlFileName;
    CString systemDir;
};

// Plus and minus limits of one tolerance column.
struct DefaultTolerances {
    double plusX = 0.0, minusX = 0.0;
    double plusY = 0.0, minusY = 0.0;
    double plusZ = 0.0, minusZ = 0.0;
    double plusDiameter = 0.0, minusDiameter = 0.0;
    double plusRadial = 0.0, minusRadial = 0.0;
    double plusAngle = 0.0, minusAngle = 0.0;
    double geometric = 0.0;
};

constexpr int kToleranceColumns = 5;

extern SystemState systemState;

// The current coordinate-system slot is the geometry's CurrentPcsSlot (ornvik/geometry/pcs.h); the hits of
// the feature being measured are the feature host's measuring session (ornvik/model/measuresession.h).

extern unsigned int uniqueIdCounter;
extern ent_tp* masterStep;
extern int displayPrecision;
extern int toleranceColumn;
extern int metricPrecision[kToleranceColumns];
extern int inchPrecision[kToleranceColumns];
extern int anglePrecision[kToleranceColumns];
extern DefaultTolerances defaultTolerances[kToleranceColumns];
// The decimals of the current tolerance column for the unit, metric or inch.
int UnitPrecision(bool metric);
// Motion defaults.
extern double standOff, vecPointStandOff, overTravel, traverseSpeed, probingSpeed, backOff;
// Limits of the measuring tests, kept with a program's system defaults.
extern double sizeTest, locationTest, maxLimit, multipointErrorLimit;
// Automatic recognition's form limit, inches ("OrnMagic Error Limit").
extern double ornMagicErrorLimit;
extern int dateOrder;  // 1: the day before the month

extern CEvent threadEndEvent;       // every worker thread signals it when it ends
