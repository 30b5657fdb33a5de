// The attribute keys: numbers of the resource numbering, part of the file format; one meaning per owner kind.
#pragma once

enum AttribKey : int {
    // Sources and averaging
    kKeySourceFeature = 1268,      // CDataAttrib list: X = unique id of a source feature
    kKeyAveragedDiameter = 1088,   // CDataAttrib list: captured diameters; as an index: the diameter tolerance
    kKeyFeatureAveraging = 780,    // CDataAttrib index > 0: averaging on
    kKeyRerunCycles = 709,         // CDataAttrib index
    kKeyRerunLimit = 781,          // CDataAttrib X
    kKeyRerunRetrace = 788,        // CDataAttrib index > 0: retrace the motion path first
    kKeyPrecision = 761,           // CDataAttrib index: display decimals 0..8, 0 = not set
    // Process-control zones
    kKeyThreeLevel = 600,          // CDataAttrib index kKeyZoneB (checked) or kKeyZoneC
    kKeyZoneA = 591,               // CDataAttrib, index = tolerance id: Y, Z = zone limits
    kKeyZoneB = 592,
    kKeyZoneC = 593,
    // Profile band
    kKeyProfileBand = 461,         // CDataAttrib index 461: X upper, Y lower, Z whisker %
    kKeyBandWarning = 59161,       // CDataAttrib X: warning fraction
    kKeyBandFilter = 980,          // CDataAttrib X: outlier filter factor
    kKeyBandDisplayAnalysis = 961, // presence switches of the band
    kKeyBandDisks = 981,
    kKeyBandFiltering = 982,
    kKeyBandWhiskers = 983,
    kKeyBandOotOnly = 967,
    kKeyBandVectorPoints = 152,
    kKeyPrintAllPoints = 972,      // CDataAttrib index 1, presence
    // Circles
    kKeySpecialCircle = 1006,      // CBasicDataAttrib: kSpecialMinInscribed / kSpecialMaxInscribed
    kKeySpecialCentre = 1005,      // CDataAttrib index 1005
    kKeySpecialRadius = 1007,      // CBasicDoubleDataAttrib
    kKeySpecialResult = 1014,      // CBasicDataAttrib, read with default -7
    kKeyTipRadius = 1010,          // CBasicDoubleDataAttrib
    kKeyPointListOwner = 1011,     // CBasicDataAttrib: unique id of the feature whose hits are used
    kKeyArcReport = 747,           // CDataAttrib index
    // Display
    kKeyShown = 985,               // CBasicDataAttrib, default 1
    kKeyColour = 1015,             // CDataAttrib XYZ: red, green, blue 0..1
    kKeyAutoExitIp = 953,          // CBasicDataAttrib
    kKeyExitIp = 954,              // CDataAttrib XYZ
    kKeySlotKind = 955,            // CBasicDataAttrib: kSlotStep, kSlotSlot, kSlotWeb
    kKeyTurnedAngles = 959,        // CBasicDataAttrib non-zero: angles turned by 180 degrees
    kKeyClearanceIp = 962,         // CBasicDataAttrib
    // Slots and constructions
    kKeySlotCentreDistance = 202,  // presence on a slot
    kKeySlotCentre1 = 925,         // CDataAttrib, index = key
    kKeySlotCentre2 = 926,
    kKeySlotRadius1 = 923,         // CDataAttrib X
    kKeySlotRadius2 = 924,
    kKeyConstructionPoint1 = 930,  // CDataAttrib, index = key
    kKeyConstructionPoint2 = 931,
    kKeyTangentRadius = 932,       // CDataAttrib X
    kKeyBallDropRadius = 933,      // CDataAttrib X
    kKeyComment = 1013,            // CBasicCStringDataAttrib
    kKeyRunoutValue = 969,         // CBasicDoubleDataAttrib
    kKeyRunoutCylinder = 970,      // CBasicDataAttrib: unique id
    kKeyRunoutPlane = 971,         // CBasicDataAttrib: unique id
    kKeyMathSwitch1 = 1031,        // CDataAttrib index = key
    kKeyMathSwitch2 = 1032,
    kKeyMathSwitch3 = 1033,
    kKeyMathSwitch4 = 1034,
    // CAD
    kKeyCadLevelValue = 920,       // CDataAttrib X
    kKeyCadRotateValue = 941,
    kKeyCadOriginValue = 942,
    kKeyCadAlignChoices = 939,     // CDataAttrib index, one record per choice
    kKeyCadLevelAxis = 111,        // CBasicDataAttrib list
    kKeyCadAlignChoice = 146,      // CBasicDataAttrib list
    kKeyCadFeatureCommand = 940,   // CDataAttrib index
    kKeyCadFeatureValue = 1049,    // CDataAttrib list
    kKeyCadOriginVector1 = 973,    // CDataAttrib XYZ
    kKeyCadOriginVector2 = 974,
    kKeyCadOriginVector3 = 975,
    kKeyCadOriginVector4 = 978,
    kKeyCadCsVector1 = 102,        // CDataAttrib XYZ
    kKeyCadCsVector2 = 148,
    kKeyCadFaceSwap = 100,         // CDataAttrib list: X = face index
    kKeyOffset = 40276,            // CDataAttrib X or XYZ
    kKeyDigitizeVector1 = 5643,    // CDataAttrib XYZ
    kKeyDigitizeVector2 = 5644,
    kKeySpline1 = 1936,            // CDataAttrib XYZ; presence marks a cardinal spline
    kKeySpline2 = 1937,
    // Automatic features
    kKeyCylinderLevels = 998,      // CBasicDataAttrib count, CBasicIndexedDataAttrib per level
    kKeyLinePoints = 1003,         // CBasicIndexedDataAttrib per point
    kKeyLinePointCount = 1004,     // CBasicDataAttrib
    kKeyProbingRotation = 999,     // CBasicDataAttrib
    kKeyApplyTolerance = 1022,     // CBasicDataAttrib
    kKeyBoltHoleRef = 1019,        // CBasicDataAttrib: unique id
    kKeyStartAngle = 1001,         // CBasicDoubleDataAttrib, degrees
    kKeySweepAngle = 1002,
    kKeyScanValue = 825,           // CDataAttrib list
    // Program steps
    kKeyFixtureCs1 = 1023,         // CBasicDataAttrib, default -1
    kKeyFixtureCs2 = 1024,
    kKeySixPoint1 = 1028,          // CBasicDataAttrib, defaults 5, 3, 4
    kKeySixPoint2 = 1029,
    kKeySixPoint3 = 1030,
    // Header step
    kKeyOotNotify = 1026,          // CBasicDataAttrib
    kKeyOotNotifyValue = 1027,     // CBasicDoubleDataAttrib
    kKeyResultTextFile = 960,      // CBasicCStringDataAttrib folder and CBasicDataAttrib on/off
    kKeyHistoricalDbFolder = 961,  // CBasicCStringDataAttrib and CBasicDataAttrib
    kKeyCommentGraphic = 952,      // CBasicCStringDataAttrib
    kKeyLastRunNumber = 967,       // CBasicDataAttrib
    kKeyLastRunDate = 968,         // CBasicDoubleDataAttrib: framework date
    kKeyReportOrder1 = 1017,       // CBasicDataAttrib
    kKeyReportOrder2 = 1021,
    // First step
    kKeySavedViews = 1000,         // CDataAttrib index: number of saved views
    kKeyCurrentView = 202,         // CDataAttrib index: id of the current view
    kKeyStylusDbName = 1012,       // CBasicCStringDataAttrib
    kKeyBandFileName = 1648,       // CDataAttrib text
    kKeyVectorReportFile = 1652,   // header string: the file "Report Vector Points" writes
    // A step that names a file
    kKeyStepFilePath = 1699,       // CBasicCStringDataAttrib: the path, where the step text cannot hold it
    // Kept but never stored by the program
    kKeyVector1 = 10000,
    kKeyVector2 = 10002,
    kKeyVector3 = 10003,
    kKeyReserved147 = 147,
    kKeyReserved1018 = 1018,
};

// Values stored under some keys.
enum AttribKeyValue : int {
    kSpecialMaxInscribed = 1008,
    kSpecialMinInscribed = 1009,
    kSlotStep = 956,
    kSlotSlot = 957,
    kSlotWeb = 958,
};
