#include "ornvik/model/typeflags.h"

char CFeatTypeFlags::GetPlaneCode() const {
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
