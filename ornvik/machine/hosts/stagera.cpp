/*
 * Turns each member into one call on the hosted control through CControlWrapper, without state of
 * its own. Arguments are packed as variants whose type follows the C++ parameter type, so a
 * changed signature also changes what the control receives. Commands go through Call and hand back
 * its status code, while queries go through CallDouble, CallShort or CallBool and hand back only a
 * value.
 */
#include "ornvik/machine/hosts/stagera.h"
#include "framework/core/trace.h"

IMPLEMENT_DYNAMIC(CStagera, CControlWrapper)

LONG CStagera::Start() { return Call(dispidStart); }

LONG CStagera::Stop() { return Call(dispidStop); }

// The four doubles travel as VT_R8 in the declared order. S_OK tells that the control accepted the
// call, not that the axes have arrived.
LONG CStagera::AbsoluteMove(double x, double y, double z, double rec) {
    return Call(dispidAbsoluteMove, {x, y, z, rec});
}

// The trace line comes first so that it is there also when the call fails.
LONG CStagera::ModeDCC() {
    TRACE("ModeDCC\n");
    return Call(dispidModeDCC);
}

LONG CStagera::ModeJOY() {
    TRACE("ModeJOY\n");
    return Call(dispidModeJOY);
}

LONG CStagera::MeasurementMove(double x, double y, double z, double rec) {
    return Call(dispidMeasurementMove, {x, y, z, rec});
}

LONG CStagera::BufferInsertModeOn() { return Call(dispidBufferInsertModeOn); }

LONG CStagera::BufferInsertModeOff() { return Call(dispidBufferInsertModeOff); }

LONG CStagera::AbsoluteBlendMove(double x, double y, double z, double rec) {
    return Call(dispidAbsoluteBlendMove, {x, y, z, rec});
}

LONG CStagera::Test3() { return Call(dispidTest3); }

// The parameter is a short so that the control gets a VT_I2; an int here would build a different
// variant type.
LONG CStagera::SetDelay(short delay) { return Call(dispidSetDelay, {delay}); }

// Nine values, one axis after the other: the i, j and k parts of x, then those of y, then those of
// z.
LONG CStagera::SetPCSAxis(double xi, double xj, double xk, double yi, double yj, double yk, double zi, double zj,
                          double zk) {
    return Call(dispidSetPCSAxis, {xi, xj, xk, yi, yj, yk, zi, zj, zk});
}

LONG CStagera::SetPCSOrigin(double x, double y, double z) { return Call(dispidSetPCSOrigin, {x, y, z}); }

// FALSE also comes back when the call fails, so it does not prove that the motors are off.
BOOL CStagera::IsMotorOn() { return CallBool(dispidIsMotorOn); }

BOOL CStagera::IsHomed() { return CallBool(dispidIsHomed); }

LONG CStagera::ConfigPort(short code) { return Call(dispidConfigPort, {code}); }

LONG CStagera::ReqPts(short count) { return Call(dispidReqPts, {count}); }

double CStagera::GetTraverseSpeed() { return CallDouble(dispidGetTraverseSpeed); }

double CStagera::GetProbingSpeed() { return CallDouble(dispidGetProbingSpeed); }

LONG CStagera::SetProbingSpeed(double speed) { return Call(dispidSetProbingSpeed, {speed}); }

LONG CStagera::AbsoluteRotaryMove(double r) { return Call(dispidAbsoluteRotaryMove, {r}); }

LONG CStagera::SetTraverseSpeed(double speed) { return Call(dispidSetTraverseSpeed, {speed}); }

LONG CStagera::AbortProgram() { return Call(dispidAbortProgram); }

LONG CStagera::MasterReset() { return Call(dispidMasterReset); }

LONG CStagera::MotorsOn() { return Call(dispidMotorsOn); }

LONG CStagera::MotorsOff() { return Call(dispidMotorsOff); }

LONG CStagera::GoHome() { return Call(dispidGoHome); }

short CStagera::IsDCC() { return CallShort(dispidIsDCC); }

// The code selects which value the control answers. A failed call gives 0.0, which a caller cannot
// tell from a real value of zero.
double CStagera::GetSoftLimits(short code) { return CallDouble(dispidGetSoftLimits, {code}); }

LONG CStagera::AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold) {
    return Call(dispidAbsoluteBlendMoveHold, {x, y, z, rec, hold});
}

LONG CStagera::AbsoluteMoveHold(double x, double y, double z, double rec, double hold) {
    return Call(dispidAbsoluteMoveHold, {x, y, z, rec, hold});
}

LONG CStagera::ReleaseHold() { return Call(dispidReleaseHold); }

LONG CStagera::SetInPosZoneSize(double size) { return Call(dispidSetInPosZoneSize, {size}); }

short CStagera::InterfaceType() { return CallShort(dispidInterfaceType); }

LONG CStagera::AboutBox() { return Call(DISPID_ABOUTBOX); }
