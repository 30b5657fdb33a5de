// The modes a feature was measured in; program-wide, the current modes every new feature copies.
#pragma once
#include "ornvik/model/flagword.h"

class Bitflags : public CFlagWord<Bitflags, 0x80> {
    DECLARE_SERIAL(Bitflags)
public:
    enum : DWORD {
        Metric = 0x1,
        Polar = 0x2,
        Brief = 0x4,
        SystemDefaults = 0x8,  // the opened program carries its own system defaults
        TaughtPath = 0x10,     // the feature takes over the motion path recorded while it was measured
        OffLine = 0x20,
        PcsStatus = 0x40,
        Bilateral = 0x80,
        MMC = 0x100,
        LMC = 0x200,
        RFS = 0x400,
        DMS = 0x800,
        Deleted = 0x1000,
        ToleranceFormats = Bilateral | MMC | LMC | RFS,
    };

    Bitflags() = default;
    Bitflags& operator=(DWORD word) {
        m_word = word;
        return *this;
    }

    bool HasToleranceFormat() const { return TestBits(ToleranceFormats); }
    // Takes the other word's tolerance format; exactly one format bit is left set.
    void CopyToleranceFormat(const Bitflags& other);
};
