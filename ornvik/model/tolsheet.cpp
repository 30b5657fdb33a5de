/*
 * Chooses the tolerance pages that suit a feature and opens them, or the profile band dialog,
 * through replaceable hooks. ShowFeatureToleranceSheet first asks ChooseTolerancePages, which
 * decides without showing anything, and then hands the choice to RunProfileBand or RunSheet. Band
 * values are copied out of the feature's tolerance rows and go back through ApplyProfileBand after
 * an OK. EditProfileBand is a separate path that works on the attributes alone. The page classes
 * and the hooks are state shared by the whole program, and an unset dialog hook leaves just a
 * trace line.
 */
#include "tolsheet.h"
#include <utility>
#include <cstring>
#include <map>
#include <string>
#include "framework/core/object.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "attribkeys.h"
#include "dataarray.h"
#include "enttp.h"
#include "systemstate.h"

namespace {
constexpr UINT kEditToleranceEntry = 40001;
constexpr std::int32_t kDigitizedPointsLine = 521;
constexpr std::int32_t kFourPointIntersect = 342;
constexpr std::int32_t kSlotWeb = 436;
constexpr std::int32_t kProjectionAngles = 684;

// The map is created on first use, because registration objects in other source files can run
// during static initialization, before an ordinary global here would exist.
std::map<std::string, const CRuntimeClass*>& PageClasses() {
    static std::map<std::string, const CRuntimeClass*> classes;
    return classes;
}

ToleranceSheetHooks& Hooks() {
    static ToleranceSheetHooks hooks;
    return hooks;
}

// The test for zero is needed: strchr also finds the terminating zero of the set, so an unset
// plane would count as a member.
bool In(char c, const char* set) { return c && std::strchr(set, c); }

bool IsFormEvaluation(int code) {
    return (code >= 301 && code <= 305) || (code >= 323 && code <= 326) || code == 969;
}

ToleranceSheetChoice Pages(std::initializer_list<const char*> pages) {
    ToleranceSheetChoice choice;
    choice.pages = pages;
    return choice;
}

// A bilateral and a material-condition page: the bilateral one first when the feature's format is Bilateral.
ToleranceSheetChoice Pair(const ent_tp& f, const char* bilateral, const char* condition) {
    return f.flags.TestBits(Bitflags::Bilateral) ? Pages({bilateral, condition}) : Pages({condition, bilateral});
}

// The order of the tests matters: method 'e' and the single-axis planes are settled before the
// working planes, and those before the 3-D ones. A plane in none of the sets gets an empty choice,
// which opens no sheet.
ToleranceSheetChoice PointPages(const ent_tp& f) {
    bool distance = f.kind == kKindDistance;
    bool polar = f.flags.TestBits(Bitflags::Polar);
    if (f.method == 'e' || In(f.plane, "124689")) return Pages({"DefaultBiLatPage"});
    if (In(f.plane, "ABC")) {
        if (!distance) return Pair(f, "Default2DBiLatPage", "DefaultPtMMCPage");
        // A distance by method 'd' in plane A gets the plain page; the same distance with the
        // Polar flag, or by another method, gets the 2-D page.
        if (!polar && f.method == 'd') return Pages({"DefaultBiLatPage"});
        return Pages({"Default2DBiLatPage"});
    }
    if (In(f.plane, "357D")) {
        if (f.method == 'E') {
            ToleranceSheetChoice choice;
            choice.profileBand = true;
            choice.noHistory = true;
            return choice;
        }
        if (polar) return Pages({distance ? "DefaultBiLatPage" : "Default3DPtPolarBiLatPage"});
        return Pair(f, "Default3DBiLatPage", "Default3DPtMMCPage");
    }
    return {};
}

// Method 'R' covers several constructions, so methodId decides there, and one that is not listed
// gets no pages. Any other unlisted method falls back to the 2-D page.
ToleranceSheetChoice SlotPages(const ent_tp& f) {
    switch (f.method) {
    case 'I': return Pair(f, "Default3DBiLatPage", "DefaultPtMMCPage");
    case 'O': return Pages({"Default3DPtPolarBiLatPage"});
    case 'R':
        if (f.methodId == kSlotWeb) return Pages({"Default2DBiLatPage"});
        if (f.methodId == kFourPointIntersect) return Pair(f, "Default3DBiLatPage", "DefaultPtMMCPage");
        return {};
    default: return Pages({"Default2DBiLatPage"});
    }
}

// Algorithm 2: the band limits are row G, the size tolerance row R, the nominals rows X, Y and Z.
void RunProfileBand(ent_tp& f) {
    if (!Hooks().runProfileBand) {
        TRACE("the profile band dialog is not available");
        return;
    }
    ProfileBandValues v;
    v.unitFactor = f.GetUnitFactor();
    v.bandPlus = f.GetTolPlus(9);
    v.bandMinus = f.GetTolMinus(9);
    v.sizePlus = f.GetSizeTolPlus();
    v.sizeMinus = f.GetSizeTolMinus();
    v.number = FormatString("%d", f.featureNumber);
    for (int axis = 0; axis < 3; ++axis) {
        v.actual[axis] = f.FormatOutputValue(axis, displayPrecision, false, true, false);
        v.nominal[axis] = f.GetTolNominal(axis);
    }
    // The dialog works on the copy in v, so cancelling leaves the feature as it was.
    if (!Hooks().runProfileBand(v)) return;
    ApplyProfileBand(f, v, true);
}

void RunSheet(ent_tp& f, const std::vector<const char*>& names) {
    if (!Hooks().showSheet) {
        TRACE("the tolerance sheet is not available");
        return;
    }
    Hooks().showSheet("Feature Tolerance", f, names);
}
}  // namespace

void ApplyProfileBand(ent_tp& f, const ProfileBandValues& v, bool nominals) {
    // Rows G and R carry limits around a zero nominal, while X, Y and Z carry a nominal with zero
    // limits.
    f.SetTolerance('G', 0.0, v.bandPlus, v.bandMinus, 1, false);
    if (nominals) {
        f.SetTolerance('X', v.nominal[0], 0.0, 0.0, 1, false);
        f.SetTolerance('Y', v.nominal[1], 0.0, 0.0, 1, false);
        f.SetTolerance('Z', v.nominal[2], 0.0, 0.0, 1, false);
    }
    f.SetTolerance('R', 0.0, v.sizePlus, v.sizeMinus, 1, false);
}

void RegisterTolerancePage(const CRuntimeClass* cls) {
    // A class without a creation function could not be built by name, so it is ignored.
    // Registering the same name again replaces the earlier class.
    if (cls && cls->m_pfnCreateObject) PageClasses()[cls->m_lpszClassName] = cls;
}

const CRuntimeClass* FindTolerancePage(const char* className) {
    auto it = PageClasses().find(className ? className : "");
    return it == PageClasses().end() ? nullptr : it->second;
}

// The whole set is exchanged: a hook left empty in the new set is switched off, not inherited.
// Passing the returned set back in restores the former state.
ToleranceSheetHooks SetToleranceSheetHooks(ToleranceSheetHooks hooks) {
    ToleranceSheetHooks previous = std::move(Hooks());
    Hooks() = std::move(hooks);
    return previous;
}

// Loads the attributes into an edit record, runs the dialog on it and writes the record back. No
// attribute is touched before the dialog has returned true.
bool EditProfileBand(CDataArray& attributes, bool metric) {
    if (!Hooks().runBandDialog) {
        TRACE("the profile band dialog is not available");
        return false;
    }
    ProfileBandEdit edit;
    double stored[3];
    if (attributes.FindAttribVector(kKeyProfileBand, kKeyProfileBand, stored))
        for (int i = 0; i < 3; ++i) edit.band[i] = stored[i];
    // Only the two band limits are lengths to convert; the third value passes through unscaled. A
    // stored 0.001 is edited as 0.0254 for a metric feature and divided by 25.4 again on the way
    // back.
    const double factor = metric ? 25.4 : 1.0;
    edit.band[0] *= factor;
    edit.band[1] *= factor;
    edit.control = attributes.GetAttribValue(kKeyBandWarning);
    edit.filter = attributes.GetAttribValue(kKeyBandFilter);
    // The switches in the order they are written back.
    const std::pair<int, bool ProfileBandEdit::*> switches[] = {
        {kKeyBandDisplayAnalysis, &ProfileBandEdit::analysis}, {kKeyBandOotOnly, &ProfileBandEdit::onlyOot},
        {kKeyBandWhiskers, &ProfileBandEdit::whiskers},        {kKeyBandDisks, &ProfileBandEdit::disks},
        {kKeyBandFiltering, &ProfileBandEdit::filtering},      {kKeyBandVectorPoints, &ProfileBandEdit::report},
    };
    for (const auto& [key, member] : switches) edit.*member = attributes.HasAttrib(key);
    if (!Hooks().runBandDialog(edit)) return false;
    const double edited[3] = {edit.band[0] / factor, edit.band[1] / factor, edit.band[2]};
    attributes.SetAttribVector(kKeyProfileBand, kKeyProfileBand, edited);
    attributes.SetAttribValue(kKeyBandWarning, edit.control);
    attributes.SetAttribValue(kKeyBandFilter, edit.filter);
    // A switch is on when its key is present, whatever its value. That is why 0.0 is written for
    // on, and why off has to remove the key.
    for (const auto& [key, member] : switches) {
        if (edit.*member)
            attributes.SetAttribValue(key, 0.0);
        else
            attributes.RemoveAttribs(key);
    }
    return true;
}

ToleranceSheetChoice ChooseTolerancePages(const ent_tp& f) {
    switch (f.kind) {
    case kKindPoint:
    case kKindDistance: return PointPages(f);
    case kKindLine:
        if (f.methodId == kDigitizedPointsLine) {
            ToleranceSheetChoice choice;
            choice.noHistory = true;
            return choice;
        }
        return Pages({In(f.axisCode, "ABC") ? "Default3DLine" : "DefaultLineBiLatPage"});
    case kKindCircle:
    case kKindThread: return Pair(f, "Default3DBiLatPage", "DefaultMMCPage");
    case kKindPlane: return Pages({"DefaultPlaneBiLatPage"});
    case kKindCylinder: return Pair(f, "DefaultCylBiLatPage", "DefaultMMCPage");
    case kKindCone:
        // These two cone modes get the plain page before the Bilateral flag is considered.
        if (f.block.cone.coneMode == 1 || f.block.cone.coneMode == 2) return Pages({"DefaultBiLatPage"});
        return Pair(f, "DefaultConeBiLatPage", "DefaultMMCPage");
    case kKindSphere:
        return Pages({f.flags.TestBits(Bitflags::Polar) ? "DefaultSpherePolarPage" : "DefaultSphereBiLatPage"});
    case kKindAngle:
        // Projection angles outside the planes A, B and C need the 3-D page; the other angles
        // share the plain one.
        if (f.subMethodId == kProjectionAngles && !In(f.plane, "ABC")) return Pages({"Default3DBiLatPage"});
        return Pages({"DefaultBiLatPage"});
    case kKindStep:
        if (IsFormEvaluation(f.GetStepCode())) return Pages({"DefaultOrnTolPage"});
        return {};
    case kKindSlot: return SlotPages(f);
    default: return {};
    }
}

int ent_tp::ShowFeatureToleranceSheet(bool force, bool running) {
    // Force overrides both conditions. Without it, tolerancing must be on and the caller must not
    // be running. The result is 1 on every path, so it does not tell whether a sheet was shown.
    if (!force && (!systemState.tolerancingOn || running)) return 1;
    ToleranceSheetChoice choice = ChooseTolerancePages(*this);
    if (choice.profileBand) RunProfileBand(*this);
    else if (!choice.pages.empty()) RunSheet(*this, choice.pages);
    if (choice.noHistory) return 1;
    if (Hooks().recordEdit) Hooks().recordEdit(AfxLoadString(kEditToleranceEntry));
    return 1;
}
