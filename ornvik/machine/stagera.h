// The host wrapper of the machine-table control: each automation method of the control as a member
// function that calls the hosted control by dispatch id. Without a control, queries answer 0 and
// commands do nothing.
#pragma once
#include "framework/gui/wnd.h"

class CStagera : public CWnd {
    DECLARE_DYNAMIC(CStagera)
public:
    // One class identifier for every build of the control.
    static constexpr const char* kClassId = "{36715A03-9E0E-4DFA-A045-6D49EE5F5DD9}";
    // The dispatch id of a method is its place in the control's interface.
    enum : DISPID {
        dispidStart = 1,
        dispidAbsoluteMove = 3,
        dispidModeDCC = 4,
        dispidModeJOY = 5,
        dispidMeasurementMove = 6,
        dispidAbsoluteBlendMove = 9,
        dispidIsMotorOn = 14,
        dispidReqPts = 17,
        dispidSetProbingSpeed = 20,
        dispidAbsoluteRotaryMove = 21,
        dispidSetTraverseSpeed = 22,
        dispidMotorsOn = 25,
        dispidMotorsOff = 26,
        dispidIsDCC = 28,
        dispidAbsoluteBlendMoveHold = 30,
        dispidAbsoluteMoveHold = 31,
        dispidInterfaceType = 34,
    };

    // The class name is not used: the control is created from kClassId.
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID) override;

    void Start();
    void AbsoluteMove(double x, double y, double z, double rec);
    void ModeDCC();
    void ModeJOY();
    void MeasurementMove(double x, double y, double z, double rec);
    void AbsoluteBlendMove(double x, double y, double z, double rec);
    BOOL IsMotorOn();
    void ReqPts(short count);
    void SetProbingSpeed(double speed);
    void AbsoluteRotaryMove(double r);
    void SetTraverseSpeed(double speed);
    void MotorsOn();
    void MotorsOff();
    short IsDCC();
    void AbsoluteBlendMoveHold(double x, double y, double z, double rec, double hold);
    void AbsoluteMoveHold(double x, double y, double z, double rec, double hold);
    short InterfaceType();
};
