// The cone analyses: a cone derived from a measured one that reports its diameter at an offset from the
// base plane, the offset at a diameter, or where a test ball seats.
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "constructing.h"

namespace {
constexpr UINT kIdsConeOffsetPrompt = 213;
constexpr UINT kIdsConeDiameterPrompt = 214;
constexpr UINT kIdsConeOffset = 125;
constexpr UINT kIdsConeDiameter = 126;
constexpr UINT kIdsBallRadiusPrompt = 934;
constexpr UINT kIdsRadius = 1090;
constexpr double kEntryLimit = 32767.0;

enum ConeMode : std::int32_t { kModeOffset = 1, kModeDiameter = 2, kModeDropTest = 4 };
}  // namespace

// Builds a copy of the source cone that is not yet in the feature list. The caller sets the
// analysis mode and value, then hands it to AppendDerivedCone, or deletes it if the analysis
// fails. Returns null when the factory makes no cone.
ent_tp* CConstructing::DeriveCone(const ent_tp& source) const {
    // A local copy, so clearing TaughtPath leaves the system flags alone. The parameters point at
    // it, so it has to outlive the NewConeFeature call.
    Bitflags flags = systemState.generalFlags;
    flags.SetBits(Bitflags::TaughtPath, false);
    const ConeBlock& c = source.block.cone;
    ConeParams p;
    p.slot = Features().pcs.current;
    p.method = 'R';
    p.flags = &flags;
    p.axisStart = c.axisStart;
    p.axisEnd = c.axisEnd;
    p.location = source.location;
    p.radius1 = c.radius1;
    p.radius2 = c.radius2;
    p.sizeMode = c.sizeMode;
    p.plane = source.approachDirection;
    p.angleDegrees = c.coneAngle;
    ent_tp* cone = NewConeFeature(Features(), p);
    if (!cone) return nullptr;
    cone->reference = source.GetUniqueId();
    cone->CopyHits(source.hits);
    cone->CopyReportOffsets(&source);
    return cone;
}

void CConstructing::AppendDerivedCone(ent_tp* cone, bool redraw) {
    // Continue with the pointer AddFeature returns; on null nothing is announced or saved.
    cone = AddFeature(Features(), cone);
    if (!cone) return;
    CMeasureHost& out = Measure();
    Features().AnnounceCompleted(cone, FeatureCompletion::kListed);
    out.SaveRecoveryFile();
    m_host.GetMeasuring().Session().command = 0;
    out.ShowPrompt(CString());
    if (redraw) m_host.RedrawGraphics();
}

void CConstructing::OnAnalysisConeOffset() {
    const ent_tp* source = Feature(-1);
    if (!source || source->kind != kKindCone) return;
    ConeBase base;
    GetConeBase(source->block.cone, std::int16_t(source->pcsSlot), base);
    const double factor = source->GetUnitFactor();
    const double apex = ConeApexOffset(base) * factor;
    // The apex bounds the entry on the side the axis points to. With the apex at 40, a rising axis
    // allows -32767 to 40; with it at -40, a falling one allows -40 to 32767.
    const bool rising = base.axis[base.major] > 0.0;
    double offset = 0.0;
    if (!AskNumber(rising ? -kEntryLimit : apex, 0.0, rising ? apex : kEntryLimit, displayPrecision,
                   kIdsConeOffsetPrompt, kIdsConeOffset, offset))
        return;
    ent_tp* cone = DeriveCone(*source);
    if (!cone) return;
    cone->block.cone.coneMode = kModeOffset;
    // The entry is in display units and is divided back for storage: with a factor of 25.4, 12.7
    // is stored as 0.5.
    cone->block.cone.coneOffset = offset / factor;
    AppendDerivedCone(cone, false);
}

void CConstructing::OnAnalysisConeDiameter() {
    const ent_tp* source = Feature(-1);
    if (!source || source->kind != kKindCone) return;
    double diameter = 0.0;
    // A diameter of zero ends the command like a cancelled entry, before a cone is made.
    if (!AskNumber(0.0, 0.0, kEntryLimit, displayPrecision, kIdsConeDiameterPrompt, kIdsConeDiameter, diameter) ||
        diameter == 0.0)
        return;
    ent_tp* cone = DeriveCone(*source);
    if (!cone) return;
    cone->block.cone.coneMode = kModeDiameter;
    // In this mode coneOffset holds a radius: a diameter of 25.4 with a factor of 25.4 is stored
    // as 0.5.
    cone->block.cone.coneOffset = diameter / source->GetUnitFactor() / 2.0;
    AppendDerivedCone(cone, false);
}

// Takes the cone by id, where the offset and diameter commands work on the last feature.
void CConstructing::ConeDropTest(int uniqueId) {
    const ent_tp* source = FindById(uniqueId);
    if (!source || source->kind != kKindCone) return;
    double radius = 0.0;
    if (!AskNumber(0.001, 0.0, kEntryLimit, 4, kIdsBallRadiusPrompt, kIdsRadius, radius)) return;
    ent_tp* cone = DeriveCone(*source);
    if (!cone) return;
    // The ball is typed in the cone's units, as the offset and diameter are.
    if (!ConeDropBall(*cone, radius / source->GetUnitFactor())) {
        // The cone has not reached AddFeature yet, so it is still owned here and has to be
        // deleted.
        delete cone;
        return;
    }
    cone->block.cone.coneMode = kModeDropTest;
    cone->block.cone.coneOffset = 0.0;
    AppendDerivedCone(cone, true);
}
