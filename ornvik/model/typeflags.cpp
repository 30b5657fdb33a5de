/*
 * Translates the kind, plane and method of a feature into bit words and turns collected bits back
 * into a plane character. SetDirectionClass and SetPlaneClass overwrite the word, while
 * SetReportedAxes and AddFeatureKind add to it, so the adding calls can gather several features.
 * GetPlaneCode then reads whatever has been gathered. The same plane character can mean an axis
 * for one kind and a working plane for another, so the kind is tested first.
 */
#include "ornvik/model/typeflags.h"
#include "ornvik/model/enttp.h"

namespace {
// A probe direction: X 1, Y 2, Z 4, else 0.
DWORD DirectionAxis(char c) {
    switch (c) {
    case '4': case '6': return CFeatTypeFlags::ApproachX;
    case '1': case '9': return CFeatTypeFlags::ApproachY;
    case '2': case '8': return CFeatTypeFlags::ApproachZ;
    default: return 0;
    }
}

// A working plane of a circle-like feature: A 8, B 16, C 32, else 0.
DWORD WorkingPlaneClass(char c) {
    switch (c) {
    case '2': case 'A': return CFeatTypeFlags::PlaneA;
    case '6': case 'B': return CFeatTypeFlags::PlaneB;
    case '4': case 'C': return CFeatTypeFlags::PlaneC;
    default: return 0;
    }
}

// The axes of a working plane: A X and Y, C X and Z, B Y and Z.
DWORD PlaneAxes(char c) {
    // The values are sums of the axis bits X 1, Y 2 and Z 4, so plane C with X and Z is 1 + 4 = 5.
    switch (c) {
    case '2': case 'A': return 3;
    case '4': case 'C': return 5;
    case '6': case 'B': return 6;
    default: return 0;
    }
}
}  // namespace

void CFeatTypeFlags::SetDirectionClass(const ent_tp& f) {
    switch (f.kind) {
    case kKindLine: m_word = DirectionAxis(f.approachDirection); return;
    case kKindCircle:
    case kKindCylinder:
    case kKindSlot:
        // With method 'W' the direction comes from the slot block, not from the plane character.
        m_word = f.method == 'W' ? DirectionAxis(f.block.slot.approach1) : WorkingPlaneClass(f.plane);
        return;
    case kKindCone: m_word = f.block.cone.coneMode == 2 ? DWORD(ThreeD) : WorkingPlaneClass(f.plane); return;
    default: break;
    }
    // For the remaining kinds a single axis takes precedence: '2' means Z here, while for a circle
    // it means plane A.
    if (DWORD axis = DirectionAxis(f.plane)) {
        m_word = axis;
        return;
    }
    switch (f.plane) {
    case '3': case '7': case 'A': m_word = PlaneA; break;
    case 'B': m_word = PlaneB; break;
    case 'C': m_word = PlaneC; break;
    default: m_word = ThreeD; break;
    }
}

void CFeatTypeFlags::SetReportedAxes(const ent_tp& f) {
    switch (f.kind) {
    case kKindLine: m_word |= DirectionAxis(f.axisCode); return;
    case kKindCircle:
    case kKindCylinder:
    case kKindCone:
    case kKindSlot: m_word |= PlaneAxes(f.plane); return;
    case kKindBallBar: m_word |= ApproachX; return;
    default: break;
    }
    if (DWORD axis = DirectionAxis(f.plane)) {
        m_word |= axis;
        return;
    }
    switch (f.plane) {
    case '3': case '7': case 'A': m_word |= 3; break;
    case 'B': m_word |= 6; break;
    case 'C': m_word |= 5; break;
    // A character that names neither an axis nor a plane counts as reporting all three axes.
    default: m_word |= 7; break;
    }
}

void CFeatTypeFlags::SetPlaneClass(const ent_tp& f) {
    switch (f.kind) {
    case kKindLine:
    case kKindSlot: {
        const char letter = f.GetPlaneLetter();
        m_word = letter == 'A' ? DWORD(PlaneA) : letter == 'B' ? DWORD(PlaneB) : letter == 'C' ? DWORD(PlaneC) : 0;
        return;
    }
    case kKindPlane:
    case kKindCylinder:
    case kKindCone: m_word = ThreeD; return;
    default: m_word = 0; return;
    }
}

void CPairTypeFlags::AddFeatureKind(const ent_tp& f) {
    switch (f.kind) {
    case kKindPoint:
    case kKindSlot: m_word |= 1; break;
    case kKindLine: m_word |= 2; break;
    case kKindCircle:
    case kKindThread: m_word |= 4; break;
    case kKindPlane: m_word |= 8; break;
    case kKindCylinder: m_word |= 16; break;
    case kKindCone: m_word |= 32; break;
    case kKindSphere: m_word |= 64; break;
    default: break;
    }
}

char CFeatTypeFlags::GetPlaneCode() const {
    // Two planes meet in one axis, and that axis is the answer: A (XY) and B (YZ) share Y, which
    // is '9'. The word must match exactly; one more bit sends it to the axis count below.
    switch (m_word) {
    case PlaneA | PlaneB: return '9';
    case PlaneA | PlaneC: return '6';
    case PlaneB | PlaneC: return '8';
    case PlaneA | ThreeD: return 'A';
    case PlaneB | ThreeD: return 'B';
    case PlaneC | ThreeD: return 'C';
    default: break;
    }
    int axes = 0;
    // An axis counts only together with a plane that contains it, or with 3-D. X, Y and plane A
    // (0xB) give 1 + 2 = 3, hence 'A'; a lone axis gives 0.
    if (TestBits(ApproachX) && TestBits(PlaneA | PlaneC | ThreeD)) axes += 1;
    if (TestBits(ApproachY) && TestBits(PlaneA | PlaneB | ThreeD)) axes += 2;
    if (TestBits(ApproachZ) && TestBits(PlaneB | PlaneC | ThreeD)) axes += 4;
    switch (axes) {
    case 3: return 'A';
    case 5: return 'C';
    case 6: return 'B';
    case 7: return '5';
    default: return 0;
    }
}
