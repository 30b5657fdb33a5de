// The command ids of the results window's context menus and of its feature commands.
#pragma once
#include "framework/gui/wintypes.h"

namespace resultcmd {
// Numbers shared by the menus, the message map and the walk over the picked steps. They are more
// than menu ids: kSwitchConeTop and others are also loaded as string ids for the edit history,
// while kTheta is stored in a step's subMethodId and kUpperBoundary in its methodId. Renumbering
// one can therefore change history texts and the meaning of stored steps.
constexpr UINT kEditOffsetAlign = 153, kSwitchDiaRad = 319, kSwitchPierceAxis = 336, kFeatureProfiler = 452,
               kUpperBoundary = 515, kLowerBoundary = 516, kRecall3dPoint = 560, kEditFitFeature = 587,
               kConvertToPlane = 588, kProjectionAngles = 684, kSwitchArc = 747, kEditVpProfile = 750,
               kConvertToCircle = 752, kChangeReqdHits = 772, kSwitchSlotLength = 928, kConeDropTest = 929,
               kSwitchConeTop = 937, kQuickInfo = 945, kMinInscribed = 972, kMaxInscribed = 973,
               kRemoveInscribed = 974, kCardinalSpline = 999, kTheta = 1093, kDeleteDataPoints = 2423,
               kBuildCadVectors = 2452, kTargeting = 2529, kSupplementAngles = 2540, kClipZ = 2598,
               kCopyAndAppend = 2621, kCopyAndAppendMany = 2879, kMotionAdjust = 2624, kMacroParameters = 2790, kEditTranslate = 10045,
               kEditRotate = 10046, kToggleDelete = 10117, kCircularProfile = 40057, kPrecision2 = 40173,
               kPrecisionAll = 40178;
// Called directly by the window's own handlers.
constexpr UINT kMetricOn = 267, kMetricOff = 268, kPolarOn = 271, kPolarOff = 272, kDmsOff = 274, kDmsOn = 275;
// OnFeatureUnits subtracts kPropertiesInch to index its table, so these four must stay consecutive
// and in this order.
constexpr UINT kPropertiesInch = 40154, kPropertiesMetric = 40155, kPropertiesCartesian = 40156,
               kPropertiesPolar = 40157;
// kAverageRadius and kAverageDiameter are not commands but values of a distance step's methodId,
// which SwitchDiaRad exchanges.
constexpr int kDigitizedPoints = 521, kRadialScan = 585, kAverageRadius = 2459, kAverageDiameter = 2461;
constexpr int kKindCadTransform = 2568;
// Printing from the list.
constexpr UINT kPrintSelectedItems = 432, kPrintOotReport = 5774;
// Steps: recall, deletion, point directions and the unit switches.
constexpr UINT kRecallFeature = 10080, kDeletePermanently = 2811, kDirectionPlusX = 5406, kDirectionMinusZ = 5411,
               kRemoveFeatureLabel = 10083, kTogglePrintException = 223, kFeatureSelection = 718,
               kFeatureDecimal = 208, kFeatureDms = 40183, kSwitchToInch = 1189, kSwitchToMm = 1190,
               kSwitchToPolar = 1191, kSwitchToCartesian = 1192, kSwitchToDecimal = 40184, kSwitchToDms = 40185;
}  // namespace resultcmd
