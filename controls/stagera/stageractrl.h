// The table control's automation interface, the same in every build: the 34 methods by dispatch id,
// the stock properties, and the five events. Each build derives its control from this class and gives
// the methods their behaviour.
#pragma once
#include "framework/gui/olecontrol.h"
#include "tablepoint.h"

class CStageraCtrl : public COleControl {
public:
    explicit CStageraCtrl(const OrnControlSite* site);

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void AbsoluteMove(double x, double y, double z, double rec) = 0;
    virtual void ModeDCC() = 0;
    virtual void ModeJOY() = 0;
    virtual void MeasurementMove(double x, double y, double z, double rec) = 0;
    virtual void BufferInsertModeOn() = 0;
    virtual void BufferInsertModeOff() = 0;
    virtual void AbsoluteBlendMove(double x, double y, double z, double rec) = 0;
    virtual void Test3() = 0;
    virtual void SetDelay(short delay) = 0;
    virtual void SetPCSAxis(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                            double a8, double a9) = 0;
    virtual void SetPCSOrigin(double x, double y, double z) = 0;
    virtual bool IsMotorOn() = 0;
    virtual bool IsHomed() = 0;
    virtual void ConfigPort(short code) = 0;
    virtual void ReqPts(short count) = 0;
    virtual double GetTraverseSpeed() = 0;
    virtual double GetProbingSpeed() = 0;
    virtual void SetProbingSpeed(double speed) = 0;
    virtual void AbsoluteRotaryMove(double r) = 0;
    virtual void SetTraverseSpeed(double speed) = 0;
    virtual void AbortProgram() = 0;
    virtual void MasterReset() = 0;
    virtual void MotorsOn() = 0;
    virtual void MotorsOff() = 0;
    virtual void GoHome() = 0;
    virtual short IsDCC() = 0;
    virtual double GetSoftLimits(short code) = 0;
    virtual void AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold) = 0;
    virtual void AbsoluteMoveHold(double x, double y, double z, double rec, double hold) = 0;
    virtual void ReleaseHold() = 0;
    virtual void SetInPosZoneSize(double size) = 0;
    virtual short InterfaceType() = 0;

    // The stock Font, named by its face; empty is the window's own font.
    CString GetFontName() { return m_fontName; }
    virtual void SetFontName(const CString& face) { m_fontName = face; }

protected:
    void FirePoint(const CTablePoint& point);
    void FireDROUpdate(double x, double y, double z, double r);
    void FireDCCError(short code, double rec);
    void FireDCCKeyPressed(short code);
    void FireInPosition(double x, double y, double z, double r, double rec, double hold);
    // The stock error event with its standard arguments, for the link to the controller: lost (the
    // device is unavailable) or back (no error). source is the control's type name.
    void FireLinkChanged(bool lost, const CString& source);

    CString m_fontName;
};
