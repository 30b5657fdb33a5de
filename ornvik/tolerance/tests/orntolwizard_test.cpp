// The wizard's rules without windows: which texts are numbers, which characteristics a feature offers
// against the PCS and against a datum feature, which PCS datums the reference page enables, and which
// evaluation planes the angularity pages hand over.
#include <gtest/gtest.h>
#include "ornvik/model/enttp.h"
#include "ornvik/tolerance/angularitypages.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/tolerance/orntolpages.h"
#include "ornvik/tolerance/orntolwizard.h"

namespace {
// Single-bit values, so the expected masks below are built by OR and compared as one number. A
// line in plane '2' against the PCS gives 1 + 16 + 32 + 64 = 113. The values are written out here
// rather than taken from a header, so renumbering the characteristic bits makes these tests fail.
constexpr DWORD S = 1, F = 2, C = 4, Y = 8, A = 16, P = 32, R = 64, O = 128;

// Sets just the three members the rules are tested on and leaves the rest of ent_tp as
// constructed. With the default slot 1 a feature and a datum share a slot unless a row asks for
// another one.
ent_tp Feature(std::int16_t kind, char plane, std::int32_t slot = 1) {
    ent_tp f;
    f.kind = kind;
    f.plane = plane;
    f.pcsSlot = slot;
    return f;
}

TEST(OrnTolWizardRules, NumberTextsHaveADigitAndAtMostOneLeadingMinusAndOnePoint) {
    // A digit on one side of the point is enough, so "3." and ".25" pass while "." and "-." fail.
    // A minus counts only in front. Exponents, a leading blank and a plus sign are refused, which
    // is stricter than the C number parsers, so the rule cannot be replaced by a call to one of
    // them.
    const struct {
        const char* text;
        bool number;
    } cases[] = {{"-.5", true}, {"-0.5", true}, {"12", true}, {"3.", true}, {".25", true}, {"5-", false},
                 {"-", false},  {".", false},   {"-.", false}, {"", false},  {"1.2.3", false}, {"--1", false},
                 {"1e3", false}, {" 1", false}, {"+1", false}};
    // The quotes in the message keep the empty text and the one with a leading blank recognisable
    // when a row fails.
    for (const auto& c : cases) EXPECT_EQ(IsNumberText(c.text), c.number) << '"' << c.text << '"';
}

TEST(OrnTolWizardRules, AgainstThePcsEachKindOffersItsCharacteristics) {
    // The plane code matters as well as the kind: a point offers O in '2', 'D' and '5' but nothing
    // in '9' or '3'. Distances and steps are expected to offer nothing.
    const struct {
        std::int16_t kind;
        char plane;
        DWORD mask;
    } cases[] = {
        {kKindPoint, '2', O},          {kKindPoint, 'D', O},           {kKindPoint, '5', O},
        {kKindPoint, '9', 0},          {kKindPoint, '3', 0},           {kKindLine, '2', S | A | P | R},
        {kKindCircle, '2', C | O},     {kKindThread, '4', C | O},      {kKindPlane, '2', F | A | P | R},
        {kKindCylinder, '2', Y | A | P | R | O}, {kKindCone, '6', A | P | R | O}, {kKindSphere, '5', C},
        {kKindDistance, '2', 0},       {kKindStep, 0, 0},
    };
    for (const auto& c : cases) {
        const ent_tp f = Feature(c.kind, c.plane);
        EXPECT_EQ(GetTolCharacteristicMask(kRefPcs, &f, nullptr).GetWord(), c.mask) << c.kind << " " << c.plane;
    }
    // A missing feature gives an empty mask and must not be dereferenced.
    EXPECT_EQ(GetTolCharacteristicMask(kRefPcs, nullptr, nullptr).GetWord(), 0u);
}

TEST(OrnTolWizardRules, AgainstAFeatureEachPairOffersItsCharacteristics) {
    // The tested feature is in slot 1 throughout, so datumSlot 2 means a datum from another slot.
    // Two lines, or two circles, offer nothing across slots, yet a cone against a cylinder in slot
    // 2 still offers P, R and O. The slot rule therefore belongs to the pair of kinds and cannot
    // be applied up front to all of them.
    const struct {
        std::int16_t kind;
        char plane;
        std::int16_t datumKind;
        char datumPlane;
        std::int32_t datumSlot;
        DWORD mask;
    } cases[] = {
        {kKindLine, '2', kKindLine, '2', 1, P | R},
        {kKindLine, '2', kKindLine, '4', 1, 0},
        {kKindLine, '2', kKindLine, '2', 2, 0},
        {kKindLine, '2', kKindPlane, '2', 1, 0},
        {kKindCircle, '2', kKindPoint, '2', 1, O},
        {kKindThread, '2', kKindCone, '2', 1, O},
        {kKindCircle, '2', kKindCircle, '2', 2, 0},
        {kKindCircle, '2', kKindPlane, '2', 1, 0},
        {kKindPlane, '2', kKindCircle, '2', 1, O},
        {kKindCylinder, '2', kKindCircle, '4', 1, 0},
        {kKindCone, '2', kKindCylinder, '2', 2, P | R | O},
        {kKindPlane, '2', kKindCone, '4', 1, P | R},
        {kKindCylinder, '6', kKindPlane, '2', 1, P | R},
        {kKindSphere, '5', kKindThread, '2', 2, O},
        {kKindSphere, '5', kKindSphere, '5', 1, O},
        {kKindSphere, '5', kKindPlane, '5', 1, 0},
        {kKindPoint, '2', kKindPoint, '2', 1, 0},
    };
    for (const auto& c : cases) {
        const ent_tp f = Feature(c.kind, c.plane), d = Feature(c.datumKind, c.datumPlane, c.datumSlot);
        // Both ways of choosing a datum feature must give the same mask, and both give an empty
        // one while no datum has been found.
        for (int mode : {kRefLastFeature, kRefByNumber}) {
            EXPECT_EQ(GetTolCharacteristicMask(mode, &f, &d).GetWord(), c.mask)
                << c.kind << c.plane << " against " << c.datumKind << c.datumPlane << " slot " << c.datumSlot;
            EXPECT_EQ(GetTolCharacteristicMask(mode, &f, nullptr).GetWord(), 0u) << "without a datum";
        }
    }
}

TEST(OrnTolWizardRules, TheReferencePageEnablesTheDatumsOfTheCharacteristicKindAndPlane) {
    // X, Y, Z, XY, ZX, YZ, origin.
    const struct {
        // The enabled text has one character for each radio button, in the order given above. An
        // underscore means disabled and any other character enabled; the letters are there for the
        // reader. "X_Z_X__" has letters at 0, 2 and 4, so X, Z and ZX are enabled.
        int characteristic;
        std::int16_t kind;
        char plane;
        const char* enabled;
    } cases[] = {
        {kTolAngularity, kKindLine, 'A', "XY_____"},      {kTolAngularity, kKindLine, '4', "X_Z____"},
        {kTolAngularity, kKindLine, '6', "_YZ____"},      {kTolAngularity, kKindPlane, '1', "___XYZ_"},
        {kTolAngularity, kKindCone, '5', "___XYZ_"},      {kTolPerpendicularity, kKindLine, '2', "____XY_"},
        {kTolPerpendicularity, kKindLine, 'C', "___X_Y_"}, {kTolPerpendicularity, kKindLine, 'B', "___XX__"},
        {kTolPerpendicularity, kKindPlane, '9', "_Y_X_Y_"}, {kTolPerpendicularity, kKindPlane, '8', "__Z_XY_"},
        {kTolPerpendicularity, kKindPlane, '6', "X__XX__"}, {kTolPerpendicularity, kKindCylinder, 'D', "XYZXYZ_"},
        {kTolPerpendicularity, kKindCone, '2', "XY_X___"}, {kTolPerpendicularity, kKindCylinder, '4', "X_Z_X__"},
        {kTolPerpendicularity, kKindCylinder, '6', "_YZ__Y_"}, {kTolParallelism, kKindLine, '2', "XY_X___"},
        {kTolParallelism, kKindLine, '4', "X_Z_X__"},      {kTolParallelism, kKindLine, '6', "_YZ__Y_"},
        {kTolParallelism, kKindPlane, '1', "X_Z_X__"},     {kTolParallelism, kKindPlane, '2', "XY_X___"},
        {kTolParallelism, kKindPlane, '4', "_YZ__Y_"},     {kTolParallelism, kKindPlane, '5', "XYZXYZ_"},
        {kTolParallelism, kKindCylinder, '2', "__Z_XY_"},  {kTolParallelism, kKindCone, '4', "_Y_X_Y_"},
        {kTolParallelism, kKindCylinder, '6', "X__XX__"},  {kTolParallelism, kKindCylinder, '3', "_______"},
        {kTolConcentricity, kKindCylinder, '2', "_______"},
    };
    for (const auto& c : cases) {
        // The array starts without values, so EnabledAxes has to write all seven entries, the
        // disabled ones included.
        bool enabled[7];
        COrnTolRefPage::EnabledAxes(c.characteristic, c.kind, c.plane, enabled);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(enabled[i], c.enabled[i] != '_') << c.characteristic << " " << c.kind << c.plane << " radio " << i;
    }
}

TEST(OrnTolWizardRules, TheAngleTextsThatAreNumbersChooseTheEvaluationPlanesOfTheDatum) {
    // Each flag tells whether one of the two angle texts is a number, and each contributes one
    // plane. For datum XY the first flag gives YZ and the second ZX. With both set the result is
    // the union, and the datum's own plane is not part of it.
    EXPECT_EQ(CAngularityPageBase::EvalPlaneMask(kDatumPlaneXY, false, true), kDatumPlaneZX);
    EXPECT_EQ(CAngularityPageBase::EvalPlaneMask(kDatumPlaneXY, true, false), kDatumPlaneYZ);
    EXPECT_EQ(CAngularityPageBase::EvalPlaneMask(kDatumPlaneYZ, false, true), kDatumPlaneZX);
    EXPECT_EQ(CAngularityPageBase::EvalPlaneMask(kDatumPlaneYZ, true, true), kDatumPlaneXY | kDatumPlaneZX);
    EXPECT_EQ(CAngularityPageBase::EvalPlaneMask(kDatumPlaneZX, true, true), kDatumPlaneXY | kDatumPlaneYZ);
    // Evaluation planes exist just for plane datums. An axis, the origin or no datum gives 0 even
    // when both texts are numbers.
    for (int other : {kDatumNone, kDatumAxisX, kDatumAxisZ, kDatumOrigin})
        EXPECT_EQ(CAngularityPageBase::EvalPlaneMask(other, true, true), 0) << other;
}
}  // namespace
