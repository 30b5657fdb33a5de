// The features of the tolerance sheet's page-choice table, each with the page classes it gets in order:
// the model's choice and the sheet that opens those pages are tested on the same fixtures.
#pragma once
#include <string>
#include <vector>
#include "ornvik/model/enttp.h"

namespace tolsheetcases {
using Names = std::vector<std::string>;

// Sets only what the page choice reads for most kinds. Cases that depend on an axis code, cone
// mode, sub-method or step code set that field on the result afterwards. Each call returns a
// separate feature, so changing one case does not affect another.
inline ent_tp Feature(std::int16_t kind, char plane, char method = 0, std::int32_t methodId = 0, DWORD flags = 0) {
    ent_tp f;
    f.kind = kind;
    f.plane = plane;
    f.method = method;
    f.methodId = methodId;
    f.flags = flags;
    return f;
}

// The text in what is printed when a case fails. The order in pages matters, as the lists are
// compared element by element.
struct Case {
    const char* what;
    ent_tp feature;
    Names pages;
};

// Builds a new table on each call, so a caller may change its features freely.
inline std::vector<Case> PageChoiceCases() {
    // Bilateral and MMC decide which page comes first: a circle with Bilateral gets
    // Default3DBiLatPage before DefaultMMCPage, and with MMC the reverse. The plain cone has
    // neither flag and gets its MMC page first.
    const DWORD polar = Bitflags::Polar, bilateral = Bitflags::Bilateral, mmc = Bitflags::MMC;
    ent_tp line = Feature(kKindLine, '2');
    // The axis code alone moves this line from DefaultLineBiLatPage to Default3DLine.
    line.axisCode = 'B';
    ent_tp cone = Feature(kKindCone, '2');
    // Mode 2 leaves the cone a single bilateral page; mode 0 below gives it the usual pair.
    cone.block.cone.coneMode = 2;
    ent_tp otherCone = Feature(kKindCone, '2');
    otherCone.block.cone.coneMode = 0;
    ent_tp angle2D = Feature(kKindAngle, 'A');
    // Both angles share this sub-method, and the plane then decides: 'A' gives the plain bilateral
    // page, '5' the three-dimensional one. An angle in '5' without the sub-method falls back to
    // the plain page.
    angle2D.subMethodId = 684;
    ent_tp angle3D = Feature(kKindAngle, '5');
    angle3D.subMethodId = 684;
    ent_tp flatness = Feature(kKindStep, 0);
    // Steps are told apart by code: 303 gets DefaultOrnTolPage, while 770 gets no page.
    flatness.block.step.stepCode = 303;
    ent_tp otherStep = Feature(kKindStep, 0);
    otherStep.block.step.stepCode = 770;
    // An empty list is an expected answer, not a gap: it stands for features that open no page
    // sheet. Among slots of method R the command number decides: 436 gives the two-dimensional
    // page, 342 the same pair as the four-point intersect, and 99 nothing. The polar flag matters
    // for a distance in a plane but not for one in three dimensions.
    return {
        {"point in Y", Feature(kKindPoint, '9'), {"DefaultBiLatPage"}},
        {"point in XY, MMC", Feature(kKindPoint, 'A', 0, 0, mmc), {"DefaultPtMMCPage", "Default2DBiLatPage"}},
        {"point in XY, Bilateral", Feature(kKindPoint, 'A', 0, 0, bilateral), {"Default2DBiLatPage", "DefaultPtMMCPage"}},
        {"polar 3-D point", Feature(kKindPoint, '5', 0, 0, polar), {"Default3DPtPolarBiLatPage"}},
        {"polar 3-D distance", Feature(kKindDistance, '5', 0, 0, polar), {"DefaultBiLatPage"}},
        {"distance in a plane, method d", Feature(kKindDistance, 'B', 'd'), {"DefaultBiLatPage"}},
        {"polar distance in a plane", Feature(kKindDistance, 'B', 'd', 0, polar), {"Default2DBiLatPage"}},
        {"3-D point, MMC", Feature(kKindPoint, 'D', 0, 0, mmc), {"Default3DPtMMCPage", "Default3DBiLatPage"}},
        {"point of another plane", Feature(kKindPoint, 'Q'), {}},
        {"digitized line", Feature(kKindLine, '2', 0, 521), {}},
        {"line with direction B", line, {"Default3DLine"}},
        {"line", Feature(kKindLine, '2'), {"DefaultLineBiLatPage"}},
        {"circle, Bilateral", Feature(kKindCircle, '2', 0, 0, bilateral), {"Default3DBiLatPage", "DefaultMMCPage"}},
        {"circle, MMC", Feature(kKindCircle, '2', 0, 0, mmc), {"DefaultMMCPage", "Default3DBiLatPage"}},
        {"thread location", Feature(kKindThread, '2', 0, 0, bilateral), {"Default3DBiLatPage", "DefaultMMCPage"}},
        {"plane", Feature(kKindPlane, '2'), {"DefaultPlaneBiLatPage"}},
        {"cylinder", Feature(kKindCylinder, '2', 0, 0, bilateral), {"DefaultCylBiLatPage", "DefaultMMCPage"}},
        {"cone in reporting mode 2", cone, {"DefaultBiLatPage"}},
        {"cone", otherCone, {"DefaultMMCPage", "DefaultConeBiLatPage"}},
        {"polar sphere", Feature(kKindSphere, '5', 0, 0, polar), {"DefaultSpherePolarPage"}},
        {"sphere", Feature(kKindSphere, '5'), {"DefaultSphereBiLatPage"}},
        {"projection angles in XY", angle2D, {"DefaultBiLatPage"}},
        {"projection angles in 3-D", angle3D, {"Default3DBiLatPage"}},
        {"other angle", Feature(kKindAngle, '5'), {"DefaultBiLatPage"}},
        {"flatness step", flatness, {"DefaultOrnTolPage"}},
        {"other step", otherStep, {}},
        {"four-point intersect", Feature(kKindSlot, 'A', 'I', 0, bilateral), {"Default3DBiLatPage", "DefaultPtMMCPage"}},
        {"oval slot", Feature(kKindSlot, 'A', 'O'), {"Default3DPtPolarBiLatPage"}},
        {"slot or web", Feature(kKindSlot, 'A', 'R', 436), {"Default2DBiLatPage"}},
        {"measured four-point intersect", Feature(kKindSlot, 'A', 'R', 342, bilateral),
         {"Default3DBiLatPage", "DefaultPtMMCPage"}},
        {"method R of another command", Feature(kKindSlot, 'A', 'R', 99), {}},
        {"other slot", Feature(kKindSlot, 'A', 'S'), {"Default2DBiLatPage"}},
        {"cloud", Feature(kKindCloud, '2'), {}},
    };
}
}  // namespace tolsheetcases
