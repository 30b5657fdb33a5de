// The program-wide machine and option word ("SYSTEM SETTINGS"/"cflags").
#pragma once
#include "ornvik/model/flagword.h"

// Stored in 2 bytes by the archive: no file holds it, the settings keep the whole word.
class CMMflags : public CFlagWord<CMMflags, 0x1002, 2> {
    DECLARE_SERIAL(CMMflags)
public:
    enum : DWORD {
        RotaryAxis = 0x1,
        ToolTips = 0x2,
        FastStartMenus = 0x4,
        FileLock = 0x10,
        MotorizedHead = 0x20,
        Scr200 = 0x40,
        TipLoaded = 0x80,
        TrackerActive = 0x400,
        LdiLaserActive = 0x800,
        TemperatureCompensation = 0x4000,
        OotExists = 0x8000,
        AutoDirectionAvailable = 0x20000,
        Mcr20 = 0x40000,
        Gaussmeter = 0x80000,
        GaussmeterActivated = 0x100000,
        OrnStatActive = 0x200000,
        AutoIpAvailable = 0x400000,
        AutoIpActive = 0x800000,
        CalculationLimiter = 0x1000000,
        OnGraphic = 0x2000000,
        QuickZooms = 0x4000000,
        FullDro = 0x8000000,
        OrnMagic = 0x10000000,
        AutoDirectionActive = 0x20000000,
        TempAutoDirection = 0x40000000,
        SkipRecoveryFile = 0x80000000,
    };
    static constexpr double kProfileDefault = 4098.0;

    CMMflags() = default;
    CMMflags& operator=(DWORD word) {
        m_word = word;
        return *this;
    }

    // The settings keep the word as a floating-point number; one with bit 31 set, or written as a
    // negative number by a signed conversion, still gives its 32 bits.
    static DWORD WordFromProfileValue(double value);
};
