/*
 * Forwards each call to the hosted control through InvokeMethod, with a fixed dispatch id and the
 * arguments in the order of the parameters. No answer is kept, so a query asks the control each
 * time it is called. A new method needs an id in the enum and a wrapper whose arguments match the
 * control's method in number and order.
 */
#include "stagera.h"
#include "framework/core/trace.h"

IMPLEMENT_DYNAMIC(CStagera, CWnd)

BOOL CStagera::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID) {
    return CreateControl(kClassId, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CStagera::Start() { InvokeMethod(dispidStart); }

void CStagera::AbsoluteMove(double x, double y, double z, double rec) { InvokeMethod(dispidAbsoluteMove, {x, y, z, rec}); }

void CStagera::ModeDCC() {
    TRACE("ModeDCC\n");
    InvokeMethod(dispidModeDCC);
}

void CStagera::ModeJOY() {
    TRACE("ModeJOY\n");
    InvokeMethod(dispidModeJOY);
}

void CStagera::MeasurementMove(double x, double y, double z, double rec) {
    InvokeMethod(dispidMeasurementMove, {x, y, z, rec});
}

void CStagera::AbsoluteBlendMove(double x, double y, double z, double rec) {
    InvokeMethod(dispidAbsoluteBlendMove, {x, y, z, rec});
}

// Without a control this is FALSE, so CMotorControlsDlg shows the motors as off and stops before
// starting a home.
BOOL CStagera::IsMotorOn() { return InvokeMethod(dispidIsMotorOn).ToBool(); }

void CStagera::ReqPts(short count) { InvokeMethod(dispidReqPts, {count}); }

void CStagera::SetProbingSpeed(double speed) { InvokeMethod(dispidSetProbingSpeed, {speed}); }

void CStagera::AbsoluteRotaryMove(double r) { InvokeMethod(dispidAbsoluteRotaryMove, {r}); }

void CStagera::SetTraverseSpeed(double speed) { InvokeMethod(dispidSetTraverseSpeed, {speed}); }

void CStagera::MotorsOn() { InvokeMethod(dispidMotorsOn); }

void CStagera::MotorsOff() { InvokeMethod(dispidMotorsOff); }

// Passed on as a number and not reduced to a BOOL, unlike IsMotorOn.
short CStagera::IsDCC() { return InvokeMethod(dispidIsDCC).ToShort(); }

// Takes the arguments of AbsoluteBlendMove with hold added as the fifth, under a dispatch id of
// its own.
void CStagera::AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold) {
    InvokeMethod(dispidAbsoluteBlendMoveHold, {x, y, z, rec, hold});
}

void CStagera::AbsoluteMoveHold(double x, double y, double z, double rec, double hold) {
    InvokeMethod(dispidAbsoluteMoveHold, {x, y, z, rec, hold});
}

short CStagera::InterfaceType() { return InvokeMethod(dispidInterfaceType).ToShort(); }
