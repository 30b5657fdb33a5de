// The frame's settings the machine part reads and changes.
#pragma once

class CSettingsForMachine {
public:
    virtual ~CSettingsForMachine() = default;
    virtual bool IsDccOn() const = 0;
    virtual int PointDwellMs() const = 0;
    virtual int& CompMode() = 0;
    virtual double* AxisFactors() = 0;
    virtual void LoadLinearErrorTables() = 0;
    // Writes the digital options to the profile.
    virtual void SaveDigitalOptions() = 0;
    // The full read-out shows the results alone, in place of the CAD view.
    virtual bool IsResultsOnly() const = 0;
    virtual void SetResultsOnly(bool on) = 0;
};
