// The identity of the machine-table control and the dispatch ids of its automation interface. Every
// build registers under the same class identifier and answers the same ids, so a host binds to these
// and never needs to know which build it got.
#pragma once

inline constexpr const char* kStageraClassId = "{36715A03-9E0E-4DFA-A045-6D49EE5F5DD9}";
inline constexpr const char* kStageraProgId = "stagera.StageraCtrl.1";

// Methods: the dispatch id is the method's place in the interface.
enum EStageraDispid : int {
    dispidStart = 1,
    dispidStop = 2,
    dispidAbsoluteMove = 3,
    dispidModeDCC = 4,
    dispidModeJOY = 5,
    dispidMeasurementMove = 6,
    dispidBufferInsertModeOn = 7,
    dispidBufferInsertModeOff = 8,
    dispidAbsoluteBlendMove = 9,
    dispidTest3 = 10,
    dispidSetDelay = 11,
    dispidSetPCSAxis = 12,
    dispidSetPCSOrigin = 13,
    dispidIsMotorOn = 14,
    dispidIsHomed = 15,
    dispidConfigPort = 16,
    dispidReqPts = 17,
    dispidGetTraverseSpeed = 18,
    dispidGetProbingSpeed = 19,
    dispidSetProbingSpeed = 20,
    dispidAbsoluteRotaryMove = 21,
    dispidSetTraverseSpeed = 22,
    dispidAbortProgram = 23,
    dispidMasterReset = 24,
    dispidMotorsOn = 25,
    dispidMotorsOff = 26,
    dispidGoHome = 27,
    dispidIsDCC = 28,
    dispidGetSoftLimits = 29,
    dispidAbsoluteBlendMoveHold = 30,
    dispidAbsoluteMoveHold = 31,
    dispidReleaseHold = 32,
    dispidSetInPosZoneSize = 33,
    dispidInterfaceType = 34,
};

// Events: the dispatch id is the event's place in the event interface.
enum EStageraEventId : int {
    eventidPoint = 1,        // x, y, z, r, short type, rec, i, j, k
    eventidDROUpdate = 2,    // x, y, z, r
    eventidDCCError = 3,     // short code, rec
    eventidDCCKeyPressed = 4,  // short code
    eventidInPosition = 5,   // x, y, z, r, rec, hold
};
// The stock error event: short number, description, long scode, source, help file, long help
// context, bool cancel display. Every build fires it when the link to the controller is lost and when
// it is back.
inline constexpr int eventidStockError = -608;
inline constexpr short kCtlErrorDeviceUnavailable = 68;
// The automation error of a device that is unavailable (its scode).
inline constexpr int kCtlDeviceUnavailable = int(0x800A0044);
inline constexpr const char* kLinkLostText = "Machine link lost: the controller does not answer.";
inline constexpr const char* kLinkBackText = "Machine link back.";

// What InterfaceType answers.
inline constexpr short kInterfaceClientLibrary = 10;
inline constexpr short kInterfaceCommandQueue = 4;

// ConfigPort codes that hold the move under way where it is and let it go on to its target, in every
// build; GetSoftLimits with the hold's code answers 1 while the hold is in force, else 0. An abort, a
// master reset and the motors switched off end the hold with the motion.
inline constexpr short kConfigPortHoldMotion = 80;
inline constexpr short kConfigPortContinueMotion = 81;

// Point types of the Point event.
inline constexpr short kPointMeasured = 1;
inline constexpr short kPointIntermediate = 2;

// DCCError codes.
inline constexpr short kDccErrorMissed = 1;
inline constexpr short kDccErrorUnexpectedTrip = 2;
inline constexpr short kDccErrorOutOfLimits = 3;
inline constexpr short kDccErrorGeneral = 4;
inline constexpr short kDccErrorMotorsOff = 5;
