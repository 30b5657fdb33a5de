// The settings that shape a hit as the measuring code reads them: the DCC mode, hits in millimetres,
// approach vectors reversed ("Vector") and the IP test of a DCC machine ("Use IP Test").
#pragma once

class CHitSettingsForMeasure {
public:
    virtual ~CHitSettingsForMeasure() = default;
    virtual bool IsDccMode() const = 0;
    virtual bool HitsInMillimetres() const = 0;
    virtual bool ApproachReversed() const = 0;
    virtual bool UseIpTest() const = 0;
};
