// The flag words that are never stored: construction directions, feature-type pairs, the wizard's result.
#pragma once
#include "ornvik/model/flagword.h"

class ent_tp;

// Directions of construction inputs: approaches X, Y, Z, projection planes A (XY), B (YZ), C (ZX), 3-D.
class CFeatTypeFlags : public CPlainFlagWord<CFeatTypeFlags> {
public:
    enum : DWORD {
        ApproachX = 0x1,
        ApproachY = 0x2,
        ApproachZ = 0x4,
        PlaneA = 0x8,
        PlaneB = 0x10,
        PlaneC = 0x20,
        ThreeD = 0x40,
    };
    // The direction ('6', '8', '9', '5') or plane character ('A', 'B', 'C') of the inputs; 0 for none.
    char GetPlaneCode() const;
    // Replaces the word by the direction or plane in which the feature reports.
    void SetDirectionClass(const ent_tp& f);
    // Adds the axes the feature reports: X 1, Y 2, Z 4.
    void SetReportedAxes(const ent_tp& f);
    // Replaces the word: a line, slot or web by its plane letter (8, 16, 32; 0 for none), a plane,
    // cylinder or cone 64, anything else 0.
    void SetPlaneClass(const ent_tp& f);
};

// One bit per feature type: point 1, line 2, circle 4, plane 8, cylinder 16, cone 32, sphere 64, ... bit 11.
class CPairTypeFlags : public CPlainFlagWord<CPairTypeFlags> {
public:
    enum : DWORD { AllTypes = 0xFFF };
    // All twelve types when the low byte of on is non-zero, else none.
    void SetAll(UINT on) { m_word = (on & 0xFF) ? DWORD(AllTypes) : 0; }
    // Adds the feature's bit: point, slot or web 1, line 2, circle or thread 4, plane 8, cylinder 16,
    // cone 32, sphere 64; other kinds add nothing.
    void AddFeatureKind(const ent_tp& f);
};

class CTolWizardFlags : public CPlainFlagWord<CTolWizardFlags> {};
