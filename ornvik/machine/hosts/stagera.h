// The host wrapper of the machine-table control: each automation method of the control as a member
// function that calls the hosted control by dispatch id. Commands answer the call's status code
// (kControlNotAvailable without a control); queries answer 0 when the call fails.
#pragma once
#include "controls/stagera/stageraids.h"
#include "ornvik/machine/hosts/controlwrapper.h"

class CStagera : public CControlWrapper {
    DECLARE_DYNAMIC(CStagera)
public:
    // One class identifier and one set of dispatch ids for every build of the control.
    static constexpr const char* kClassId = kStageraClassId;
    using enum EStageraDispid;

    const char* GetClsid() const override { return kClassId; }
    const char* GetWrapperName() const override { return "CStagera"; }

    LONG Start();
    LONG Stop();
    LONG AbsoluteMove(double x, double y, double z, double rec);
    LONG ModeDCC();
    LONG ModeJOY();
    LONG MeasurementMove(double x, double y, double z, double rec);
    LONG BufferInsertModeOn();
    LONG BufferInsertModeOff();
    LONG AbsoluteBlendMove(double x, double y, double z, double rec);
    LONG Test3();
    LONG SetDelay(short delay);
    LONG SetPCSAxis(double xi, double xj, double xk, double yi, double yj, double yk, double zi, double zj, double zk);
    LONG SetPCSOrigin(double x, double y, double z);
    BOOL IsMotorOn();
    BOOL IsHomed();
    LONG ConfigPort(short code);
    LONG ReqPts(short count);
    double GetTraverseSpeed();
    double GetProbingSpeed();
    LONG SetProbingSpeed(double speed);
    LONG AbsoluteRotaryMove(double r);
    LONG SetTraverseSpeed(double speed);
    LONG AbortProgram();
    LONG MasterReset();
    LONG MotorsOn();
    LONG MotorsOff();
    LONG GoHome();
    short IsDCC();
    double GetSoftLimits(short code);
    LONG AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold);
    LONG AbsoluteMoveHold(double x, double y, double z, double rec, double hold);
    LONG ReleaseHold();
    LONG SetInPosZoneSize(double size);
    short InterfaceType();
    LONG AboutBox();

    // Stock properties; colours are OLE colours.
    LONG GetBackColor() { return GetLong(DISPID_BACKCOLOR); }
    LONG SetBackColor(LONG color) { return Put(DISPID_BACKCOLOR, color); }
    LONG GetForeColor() { return GetLong(DISPID_FORECOLOR); }
    LONG SetForeColor(LONG color) { return Put(DISPID_FORECOLOR, color); }
    BOOL GetEnabled() { return GetBool(DISPID_ENABLED); }
    LONG SetEnabled(BOOL enabled) { return Put(DISPID_ENABLED, enabled != FALSE); }
};
