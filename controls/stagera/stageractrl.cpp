/*
 * Connects the automation interface to the control's virtual methods and sends its events to the
 * host. The constructor pairs each dispatch id with a member, so a call by id ends in the override
 * of the build that derives from this class. In the other direction, a build calls a Fire method,
 * which packs the values by position and hands them to FireEvent. The host reads them by that
 * position, so order and type are part of the interface.
 */
#include "stageractrl.h"
#include "stageraids.h"

CStageraCtrl::CStageraCtrl(const OrnControlSite* site) : COleControl(site) {
    // Taking the address of a pure virtual method is fine here, as nothing is called yet; a later
    // call through it reaches the derived class. A new method needs an id and a line here.
    DispMethod(dispidStart, &CStageraCtrl::Start);
    DispMethod(dispidStop, &CStageraCtrl::Stop);
    DispMethod(dispidAbsoluteMove, &CStageraCtrl::AbsoluteMove);
    DispMethod(dispidModeDCC, &CStageraCtrl::ModeDCC);
    DispMethod(dispidModeJOY, &CStageraCtrl::ModeJOY);
    DispMethod(dispidMeasurementMove, &CStageraCtrl::MeasurementMove);
    DispMethod(dispidBufferInsertModeOn, &CStageraCtrl::BufferInsertModeOn);
    DispMethod(dispidBufferInsertModeOff, &CStageraCtrl::BufferInsertModeOff);
    DispMethod(dispidAbsoluteBlendMove, &CStageraCtrl::AbsoluteBlendMove);
    DispMethod(dispidTest3, &CStageraCtrl::Test3);
    DispMethod(dispidSetDelay, &CStageraCtrl::SetDelay);
    DispMethod(dispidSetPCSAxis, &CStageraCtrl::SetPCSAxis);
    DispMethod(dispidSetPCSOrigin, &CStageraCtrl::SetPCSOrigin);
    DispMethod(dispidIsMotorOn, &CStageraCtrl::IsMotorOn);
    DispMethod(dispidIsHomed, &CStageraCtrl::IsHomed);
    DispMethod(dispidConfigPort, &CStageraCtrl::ConfigPort);
    DispMethod(dispidReqPts, &CStageraCtrl::ReqPts);
    DispMethod(dispidGetTraverseSpeed, &CStageraCtrl::GetTraverseSpeed);
    DispMethod(dispidGetProbingSpeed, &CStageraCtrl::GetProbingSpeed);
    DispMethod(dispidSetProbingSpeed, &CStageraCtrl::SetProbingSpeed);
    DispMethod(dispidAbsoluteRotaryMove, &CStageraCtrl::AbsoluteRotaryMove);
    DispMethod(dispidSetTraverseSpeed, &CStageraCtrl::SetTraverseSpeed);
    DispMethod(dispidAbortProgram, &CStageraCtrl::AbortProgram);
    DispMethod(dispidMasterReset, &CStageraCtrl::MasterReset);
    DispMethod(dispidMotorsOn, &CStageraCtrl::MotorsOn);
    DispMethod(dispidMotorsOff, &CStageraCtrl::MotorsOff);
    DispMethod(dispidGoHome, &CStageraCtrl::GoHome);
    DispMethod(dispidIsDCC, &CStageraCtrl::IsDCC);
    DispMethod(dispidGetSoftLimits, &CStageraCtrl::GetSoftLimits);
    DispMethod(dispidAbsoluteBlendMoveHold, &CStageraCtrl::AbsoluteBlendMoveHold);
    DispMethod(dispidAbsoluteMoveHold, &CStageraCtrl::AbsoluteMoveHold);
    DispMethod(dispidReleaseHold, &CStageraCtrl::ReleaseHold);
    DispMethod(dispidSetInPosZoneSize, &CStageraCtrl::SetInPosZoneSize);
    DispMethod(dispidInterfaceType, &CStageraCtrl::InterfaceType);
    DispProperty(DISPID_FONT, &CStageraCtrl::GetFontName, &CStageraCtrl::SetFontName);
}

void CStageraCtrl::FirePoint(const CTablePoint& p) {
    // The tag stands sixth, between the type and the approach direction: a measuring move sent
    // with 1.0002 comes back with 1.0002 as argument 5, counted from 0. The type is stored as 32
    // bits and narrowed to the short that the event declares.
    FireEvent(eventidPoint, {p.x, p.y, p.z, p.r, short(p.type), p.tag, p.i, p.j, p.k});
}

void CStageraCtrl::FireDROUpdate(double x, double y, double z, double r) { FireEvent(eventidDROUpdate, {x, y, z, r}); }

void CStageraCtrl::FireDCCError(short code, double rec) { FireEvent(eventidDCCError, {code, rec}); }

void CStageraCtrl::FireDCCKeyPressed(short code) { FireEvent(eventidDCCKeyPressed, {code}); }

void CStageraCtrl::FireInPosition(double x, double y, double z, double r, double rec, double hold) {
    // rec and hold let the host match the arrival to its move: a hold move sent with 1.0003 and
    // -3.0 returns them as arguments 4 and 5.
    FireEvent(eventidInPosition, {x, y, z, r, rec, hold});
}

void CStageraCtrl::FireLinkChanged(bool lost, const CString& source) {
    // The number is the low word of the scode: 0x800A0044 ends in 0x44, which is 68. When the link
    // is back both are 0, which tells the host that there is no error.
    const short number = lost ? kCtlErrorDeviceUnavailable : 0;
    const LONG scode = lost ? kCtlDeviceUnavailable : 0;
    const CString description = lost ? kLinkLostText : kLinkBackText;
    FireEvent(eventidStockError, {number, description, scode, source, CString(), LONG(0), false});
}
