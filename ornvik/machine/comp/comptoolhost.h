// What the compensation tools (the linear error data, the axis factors and the graph results) ask of
// the main window.
#pragma once

class CCompToolHost {
public:
    virtual ~CCompToolHost() = default;

    // X, Y, Z in inches as the table control last reported them, before any compensation.
    virtual void GetRawMachinePosition(double out[3]) const = 0;
    // The table control exists and "DCC Settings"/"DCC" allows moves.
    virtual bool CanMoveMachine() = 0;
    virtual bool IsPmacInterface() = 0;
    // The table control runs in DCC mode.
    virtual bool IsControlInDcc() = 0;
    virtual void ActivateModeDCC(int reason) = 0;
    virtual void ActivateModeJOY(int reason) = 0;
    // A positioning move at "DCC Settings"/"Traverse Speed" to a raw machine position, uncompensated.
    virtual void MoveToRaw(const double target[3]) = 0;
    virtual void ToggleMotors() = 0;
    // Shows or hides the on-screen read-out.
    virtual void ToggleDro() = 0;

    // "COMP SETTINGS"/"Mode" in force; changing it writes no setting.
    virtual int GetCompMode() const = 0;
    virtual void SetCompMode(int mode) = 0;
    virtual void LoadLinearErrorTables() = 0;
    // The four program-wide axis factors, X, Y, Z, A.
    virtual double* AxisFactors() = 0;
};
