// String-table numbers and attribute keys of the measuring commands and routines; their command ids are
// the program's (ornvik/model/commandids.h).
#pragma once
#include "framework/core/types.h"
#include "ornvik/model/commandids.h"

// Numbers by which the measuring code names its toolbar, its prompts and messages, and two kinds
// of record attributes; everything here is a compile-time constant and nothing runs. The string
// numbers are passed to string loading or to the host's message calls, as measurepart.cpp does
// with kIdsSelectAxisTitle and kIdsVectorPointsNotAvailable. Both enums are unscoped, so their
// names land directly in each file that includes this header. measurepart.cpp repeats 310 and 624
// under names of its own, so a change here has to be made there too.
constexpr UINT kToolBarFeatureMeasurement = 310;

// Strings.
enum : UINT {
    // The list is not in numeric order; search by value before adding an entry. UINT as the
    // underlying type holds the seven-digit numbers at the end.
    kIdsUnwellDefinedLine = 32,
    kIdsVectorPoint = 55,
    kIdsAutoDir = 76,
    kIdsNoQualifiedStylus = 178,
    kIdsRequalifyBall = 226,
    kIdsIjkApproximation = 264,
    kIdsFourPointIntersect = 435,
    kIdsSlotWeb = 437,
    kIdsCaptureStart = 526,
    kIdsCaptureEnd = 527,
    kIdsEnterNewValue = 624,
    kIdsDigitizedCloud = 687,
    kIdsSurfaceTracing = 711,
    kIdsProbeScanning = 713,
    kIdsMeasureCylinder = 958,
    kIdsMeasureCircle = 966,
    kIdsMeasureLine = 968,
    kIdsMeasure = 1031,
    kIdsQualifyBall = 1035,
    kIdsQualifyCylinder = 1036,
    kIdsQualifyTaper = 1037,
    kIdsPointWord = 1076,
    kIdsConeWord = 1081,
    kIdsSphereWord = 1082,
    kIdsPlaneWord = 1083,
    kIdsNumberOfHits = 1136,
    kIdsSelectProbeDirection = 1245,
    kIdsSelectSizeMethod = 1246,
    kIdsCylinderHintFirst = 1254,
    kIdsCylinderHintSecond = 1255,
    kIdsCylinderCaption = 1259,
    kIdsConeCaption = 1260,
    kIdsZeroSolution = 1300,
    kIdsSwitchStylus = 1343,
    kIdsQualifyVideo = 1354,
    kIdsSurfaceDigitizing = 1388,
    kIdsAutoFeature = 1439,
    kIdsInsufficientHits = 1502,
    kIdsThreadWord = 1567,
    kIdsIrPointWord = 1616,
    kIdsOrPointWord = 1617,
    kIdsSelectAxisTitle = 1653,
    kIdsBallBarPoint = 2457,
    kIdsInspectCad = 2605,
    kIdsOrient = 2882,
    kIdsAlign = 2883,
    kIdsOrigin = 2884,
    kIdsUnwellDefinedCylinder = 59190,
    kIdsOvalSlot = 442,
    kIdsNoIpRegistered = 2543,
    kIdsMoveToEntryPoint = 59202,
    kIdsCaptureEndPoints = 59216,
    kIdsStylusSetupNotAvailable = 4108001,
    kIdsVectorPointsNotAvailable = 4108002,
    kIdsScansNotAvailable = 4108003,
    kIdsFeatureAidNotAvailable = 4108004,
    kIdsUnwellDefinedSphere = 4108005,
    kIdsUnwellDefinedPlane = 4108008,
    kIdsUnwellDefinedCone = 4108009,
};

// Attribute keys.
enum : int {
    kAttrTipRadius = 1010,
    kAttrExtentMin = 5643,
    kAttrExtentMax = 5644,
};
