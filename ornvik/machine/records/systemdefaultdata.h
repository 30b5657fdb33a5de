// A snapshot of the measuring and motion settings, kept in the header step of every part program.
#pragma once
#include "framework/core/archive.h"

class CSystemDefaultData : public CObject {
    DECLARE_SERIAL(CSystemDefaultData)
public:
    CSystemDefaultData() = default;
    CSystemDefaultData(const CSystemDefaultData&) = default;
    CSystemDefaultData& operator=(const CSystemDefaultData&) = default;
    // Schema 1 stores the option word too; earlier schemas leave it as it is.
    void Serialize(CArchive& ar) override;

    double sizeTest = 0.0;
    double locationTest = 0.0;
    double maxLimit = 0.0;
    double vecPointStandOff = 0.0;
    double multipointErrorLimit = 0.0;
    int motionTest = 0;
    int blending = 0;
    double standOff = 0.0;
    double overTravel = 0.0;
    double probingSpeed = 0.0;
    double traverseSpeed = 0.0;
    DWORD optionWord = 0;
};
