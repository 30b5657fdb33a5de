// Which outputs a feature reports: one bit per output name.
#pragma once
#include "ornvik/model/flagword.h"

class CFeatOutput : public CFlagWord<CFeatOutput, 0> {
    DECLARE_SERIAL(CFeatOutput)
public:
    enum : DWORD {
        X = 0x1,
        Y = 0x2,
        Z = 0x4,
        IR = 0x8,
        OR = 0x10,
        ID = 0x20,
        OD = 0x40,
        INC = 0x80,
        SUP = 0x100,
        ANGXY = 0x200,
        ANGYZ = 0x400,
        ANGZX = 0x800,
        ATH = 0x1000,
        POL = 0x2000,
        RadiusGroup = IR | OR | ID | OD,
        AllOutputs = 0x3FFF,
    };

    CFeatOutput() = default;

    // The bit after the call; unless query, the bit is first set to value. Selecting one of
    // IR, OR, ID and OD drops the other three.
    bool Access(DWORD output, bool query, bool value = false);
    void ClearRadiusGroup() { m_word &= ~DWORD(RadiusGroup); }
    // Sets the output whose name ("X" ... "POL") equals the name exactly; any other name changes nothing.
    void AddOutputByName(const char* name);
    int CountOutputs() const;
    bool HasRadiusOutput() const { return TestBits(RadiusGroup); }
    void Clear() { m_word = 0; }
    // "X, Y, INC"; with the label, "<label> : <list>".
    CString GetOutputListText(UINT labelId, bool withLabel) const;
};
