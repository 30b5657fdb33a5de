// The quick view's program-wide reports: the motion-map test, the saved defaults, the stylus database, an
// automatic plane's points and the program's statistics.
#include <cstdlib>
#include "framework/core/paths.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/machine/records/systemdefaultdata.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/report/quickview.h"

namespace {
// A step whose attributes hold a nonzero value under this key is listed as having its motion path
// disabled; a step without the key reads as 0 and is not listed.
constexpr int kKeyPathDisabled = 962;
// A line of disabled features holds up to ten numbers, so 23 features print as lines of 10, 10 and
// 3.
constexpr int kNumbersPerLine = 10;
// Below these the machine cannot move as the path asks (inches and inches per second).
constexpr double kMinTraverseSpeed = 0.01;
// The speeds and distances here are compared with stored values, before any unit factor is applied
// for display.
constexpr double kMinProbeSpeed = 0.001;
// Stand-off has two limits: this one for the current settings and the larger one below for a
// feature's attribute records. A stand-off of 0.007 passes as a current setting but counts as a
// warning inside a feature.
constexpr double kMinCurrentStandOff = 0.005;
constexpr double kMinFeatureStandOff = 0.01;
constexpr double kMinOverTravel = 0.01;
// The comparison is strict, so an SO exactly 0.005 from its MP passes and 0.0049 is counted.
constexpr double kMinSoDistance = 0.005;

// A null path and an empty one both count as no path, so callers of ForEachPathStep may
// dereference motionPath without testing it.
bool HasPath(const ent_tp& step) { return step.motionPath && step.motionPath->GetSize() > 0; }

// Calls f for the steps that have a path, in the order ForEachStep delivers them. A null program
// visits nothing, so the motion-map totals stay at zero. The callback returns true for skipped
// steps as well, so a step without a path is treated by the walk like any other.
template <class F>
void ForEachPathStep(const MainObject* program, F f) {
    if (!program) return;
    program->ForEachStep([&](ent_tp& step) {
        if (HasPath(step)) f(step);
        return true;
    });
}

// The path's first MP has no IP or SO before it.
bool MissesLeadingSo(const CPmacArray& path) {
    // A negative index means the path has no MP; it then needs no approach and is not reported.
    const int first = path.GetMPIndex(1);
    if (first < 0) return false;
    // Looks at the entries in front of the first MP and accepts the first IP or SO found. When the
    // MP is at index 0 the loop does not run and the path is reported as missing its SO; for IP,
    // SO, MP the entry at 0 already settles it.
    for (int i = 0; i < first; ++i)
        if (const CPmacPt* pt = path.PointAt(i); pt && (pt->IsKind(CPmacPt::kIP) || pt->IsKind(CPmacPt::kSO)))
            return false;
    return true;
}

// The bit is a position counted from 0, not a mask; ListSavedDefaults shifts the option word right
// by it.
struct FlagName {
    int bit;
    const char* name;
};
// Bits 3, 12 and 13 have no entry, so they are not printed even when set.
constexpr FlagName kSystemFlags[] = {
    {0, "Rotary Axis"}, {1, "Tool Tips"}, {2, "Fast Start Menus"}, {4, "File Lock"}, {5, "Motorized Probe Head"},
    {6, "Renishaw SCR200"}, {7, "Tip Loaded - SCR200/MCR20"}, {8, "DCC Available"},
    {9, "Tolerance and Programming Option"}, {10, "OrnTracker Active"}, {11, "LDI Laser Active"},
    {14, "Temperature Compensation"}, {15, "OOT Exists"}, {16, "*Advanced PCS and Programming"},
    {17, "Auto-Direction Sensin Available"}, {18, "Renishaw MCR20"}, {19, "Gaussmeter Probing System"},
    {20, "Gaussmeter Probing System Activated"}, {21, "OrnStat Active"}, {22, "Auto-IP Mode Available"},
    {23, "Auto-IP Mode Active"}, {24, "Calculation Limiter"}, {25, "On Graphic"}, {26, "Quick Zooms Active"},
    {27, "Full DRO Active"}, {28, "OrnMagic - Auto Feature"}, {29, "Auto Direction Sensing Active"},
    {30, "Temp Auto Direction Setting"}, {31, "Skip Recovery File"},
};

// The format must take three pairs of a precision and a double, in x, y, z order. Five decimals
// are fixed here and do not follow displayPrecision.
CString Xyz(const double* p, double factor, const char* format) {
    return FormatString(format, 5, p[0] * factor, 5, p[1] * factor, 5, p[2] * factor);
}
}  // namespace

// Leaves out the attribute warnings, so doubtful speeds or distances inside features do not make
// this result nonzero. The listing itself is still rebuilt in m_lines and does show them.
int CQuickView::RunMotionMapTest() {
    const MotionMapCounts counts = ListMotionMap();
    return counts.missingLeading + counts.distance;
}

// Adds the attribute warnings to what RunMotionMapTest counts. With 1 missing lead, 2 bad
// distances and 3 attribute warnings this gives 6, where RunMotionMapTest gives 3.
int CQuickView::CountMotionMapWarnings() {
    const MotionMapCounts counts = ListMotionMap();
    return counts.missingLeading + counts.distance + counts.attributes;
}

// Starts a new listing and walks the program once for each test, so that every section is complete
// before the next begins. The verbose setting changes which lines are written but not the counts,
// so a silent run and a detailed run of the same program return the same numbers.
CQuickView::MotionMapCounts CQuickView::ListMotionMap() {
    m_lines.clear();
    MotionMapCounts counts;
    const bool verbose = m_nVerbose != 0;
    AddLine("Motion Map Test");
    Separator();

    AddLine("Motion Path Disable Flag:");
    CString numbers;
    int onLine = 0;
    ForEachPathStep(m_pProgram, [&](const ent_tp& step) {
        if (!CDataArray::OrEmpty(step.attributes).GetAttribInt(kKeyPathDisabled, 0)) return;
        // A full line is written when the next number arrives, not when the tenth is added. The
        // last line is therefore still pending after the walk, and onLine is zero there exactly
        // when no feature was listed.
        if (onLine == kNumbersPerLine) {
            AddLine(numbers);
            onLine = 0;
        }
        numbers = onLine == 0 ? FormatString("\t%d", int(step.featureNumber))
                              : FormatString("%s, %d", numbers.c_str(), int(step.featureNumber));
        ++onLine;
    });
    // Writes the pending line, which may hold from one to ten numbers, or the text for none.
    AddLine(onLine > 0 ? numbers : CString("\tNo Disabled Features located"));
    Separator();

    AddLine("Current Settings");
    // The returned warning count is dropped on purpose of the totals: low current settings add
    // their notes to a verbose listing but do not enter any of the three counts.
    CheckSettings(false, 0, traverseSpeed, probingSpeed, standOff, overTravel);
    Separator();

    AddLine("Test for missing leading SO in Map");
    ForEachPathStep(m_pProgram, [&](const ent_tp& step) {
        if (!MissesLeadingSo(*step.motionPath)) return;
        ++counts.missingLeading;
        if (verbose) AddLine(FormatString("\tFeature %d first IP/SO missing.", int(step.featureNumber)));
    });
    AddLine(FormatString("\tThere are %d features missing a leading IP/SO", counts.missingLeading));
    Separator();

    // Motion points hold inches whatever their unit flag says, so stored coordinates compare as they are.
    AddLine("Test for SO->MP and MP->SO distance");
    // Each MP is tested on both sides, so one MP can add two to the count. An MP with no IP or SO
    // found on either side adds 2, and if it is the first MP its feature is also counted in the
    // missing-lead test above.
    ForEachPathStep(m_pProgram, [&](const ent_tp& step) {
        const CPmacArray& path = *step.motionPath;
        const int feature = step.featureNumber;
        // The index printed for an MP is its zero-based place among all entries of the path, not
        // its number among the MPs.
        for (int i = 0; i < path.GetSize(); ++i) {
            const CPmacPt* mp = path.PointAt(i);
            if (!mp || !mp->IsKind(CPmacPt::kMP)) continue;
            for (bool leading : {true, false}) {
                const char* side = leading ? "leading" : "trailing";
                const CPmacPt* so = path.FindSO(i, leading);
                if (!so) {
                    ++counts.distance;
                    if (verbose) AddLine(FormatString("\tMissing %s IP/SO on MP %d Feature %d", side, i, feature));
                } else if (PointDistance(so->position, mp->position, 3) < kMinSoDistance) {
                    ++counts.distance;
                    if (verbose) AddLine(FormatString("\tWARNING: %s IP/SO for MP %d, Feature %d too small", side, i, feature));
                }
            }
        }
    });
    AddLine(FormatString("\tThere are %d MPs missing a proper SO distance", counts.distance));
    Separator();

    AddLine("Attribute Changes");
    // Every attribute record in a path is judged separately and adds 0 to 4 warnings, so a feature
    // with two records can add up to 8. Entries that are not attribute records are passed over.
    ForEachPathStep(m_pProgram, [&](const ent_tp& step) {
        const CPmacArray& path = *step.motionPath;
        for (int i = 0; i < path.GetSize(); ++i)
            if (const CPmacAttrib* a = CPmacArray::AsAttrib(path.GetAt(i)))
                counts.attributes += CheckSettings(true, step.featureNumber, a->traverseSpeed, a->probingSpeed,
                                                   a->standOff, a->overTravel);
    });
    AddLine(FormatString("\tThere are %d warnings found in attributes within Features", counts.attributes));

    // The long note depends on missing or too-close points alone; attribute warnings get their own
    // closing sentence, and a separator comes first if either kind exists.
    const bool pathProblems = counts.missingLeading > 0 || counts.distance > 0;
    if (pathProblems || counts.attributes > 0) Separator();
    if (pathProblems) {
        AddLine("NOTE: This motion map contains problems and will not work properly.");
        AddLine("Review these warnings within each feature listed and rerun the");
        AddLine("Motion Map Test to determine if all warnings have been corrected.");
        AddLine(FormatString("The tests reports there are %d warnings where there are missing IP/SOs,", counts.missingLeading));
        AddLine(FormatString("there are %d warnings where the distance between a SO-MP or MP-SO,", counts.distance));
        AddLine("is too small to effectively perform in DCC.");
    }
    if (counts.attributes > 0)
        AddLine(FormatString("There are %d warnings where the DCC settings are in question.", counts.attributes));
    return counts;
}

// Prints one group of settings and returns how many of the four lie below their limits. The
// feature form writes a single line, and that only in a verbose listing; the current-settings form
// writes both speeds in any case and ignores featureNumber. The count is the same whether or not
// the notes are printed.
int CQuickView::CheckSettings(bool perFeature, int featureNumber, double traverse, double probe, double standOffValue,
                              double overTravelValue) {
    const bool verbose = m_nVerbose != 0;
    const double unit = GetUnitFactor(nullptr);
    const int decimals = ClampPrecision(displayPrecision);
    // Converts for display only; the checks below use the unconverted values, so changing the
    // display units cannot change the number of warnings.
    auto shown = [&](double v) { return FormatString("%.*lf", decimals, v * unit); };
    if (perFeature) {
        if (verbose)
            AddLine(FormatString("\tFeat No. %d, Trav. %s Probe %s SO %s OT %s", featureNumber, shown(traverse).c_str(),
                                 shown(probe).c_str(), shown(standOffValue).c_str(), shown(overTravelValue).c_str()));
    } else {
        AddLine("\tTraverse Speed:  " + shown(traverse));
        AddLine("\tProbe Speed:  " + shown(probe));
        if (verbose) {
            AddLine("\tStand Off:    " + shown(standOffValue));
            AddLine("\tOver Travel:    " + shown(overTravelValue));
        }
    }
    struct Check {
        double value, limit;
        const char* note;
    };
    // The table pairs each value with its limit and note, and its order is the order of the notes.
    // Only the stand-off limit depends on the caller.
    const Check checks[] = {
        {traverse, kMinTraverseSpeed, "\t\tNOTE: Traverse Speeds are below limits"},
        {probe, kMinProbeSpeed, "\t\tNOTE: Probe Speeds are below limits"},
        {standOffValue, perFeature ? kMinFeatureStandOff : kMinCurrentStandOff, "\t\tNOTE: Stand Off distance is below limits"},
        {overTravelValue, kMinOverTravel, "\t\tNOTE: Over Travel distance is below limits"},
    };
    int warnings = 0;
    for (const Check& c : checks) {
        // A value equal to its limit passes. Written this way round, a NaN also falls through and
        // counts as a warning.
        if (c.value >= c.limit) continue;
        ++warnings;
        if (verbose) AddLine(c.note);
    }
    return warnings;
}

// Prints nothing when there is no header step or when the leading whole number of its tag is 5 or
// less. A tag of "5.9" reads as 5 and is left out, "6.1" is printed, and a tag that does not start
// with a number reads as 0.
void CQuickView::ListVersion() {
    const ent_tp* header = m_pProgram ? m_pProgram->GetHeaderStep() : nullptr;
    if (!header) return;
    const CString version = GetBlockText(header->block.header.tag, kHeaderTagLength);
    if (std::atoi(version.c_str()) <= 5) return;
    AddLine("Part Program Version: " + version);
    Separator();
}

// Lists the defaults stored with the program, not the settings now in force. The numbers are
// printed as stored, at the display precision and with no unit factor.
void CQuickView::ListSavedDefaults() {
    ListVersion();
    const CSystemDefaultData* d = m_pProgram ? m_pProgram->GetSystemDefaults() : nullptr;
    if (!d) {
        AddLine("No defaults saved in part program");
        return;
    }
    const int decimals = ClampPrecision(displayPrecision);
    auto value = [&](const char* heading, double v) {
        AddLine(heading);
        AddLine(FormatString("\t%.*lf", decimals, v));
    };
    const std::pair<const char*, double> motion[] = {
        {"Traverse Speed", d->traverseSpeed},     {"Probe Speed", d->probingSpeed},
        {"Over Travel Distance", d->overTravel}, {"Stand Off Distance", d->standOff},
        {"Vector Point Stand Off Distance", d->vecPointStandOff},
    };
    for (const auto& [heading, v] : motion) {
        value(heading, v);
        Separator();
    }
    AddLine(d->blending ? "Blend is turned on" : "Blending is turned off");
    Separator();
    AddLine(d->motionTest ? "Motion Map Test is turned on" : "Motion Map Test is turned off");
    Separator();
    value("MultiPoint Form Limit", d->multipointErrorLimit);
    value("Max Reported Threshold", d->maxLimit);
    value("Location Test for Out-of-Sequence", d->locationTest);
    value("Size Test for Out-of-Sequence", d->sizeTest);
    Separator();
    // A zero option word ends the report here, so no table of FALSE states is printed for it.
    if (d->optionWord == 0) return;
    AddLine("System Flag States");
    // For an option word of 20, bits 2 and 4 are set, so "Fast Start Menus" and "File Lock" print
    // TRUE and the others FALSE.
    for (const FlagName& flag : kSystemFlags)
        AddLine(FormatString("\t%s - %s", flag.name, (d->optionWord >> flag.bit) & 1 ? "TRUE" : "FALSE"));
    AddLine("NOTE: Items marked with a * are no longer used.");
}

// Without a host nothing is listed. Lengths are multiplied by the display unit factor as they are
// printed, and the records keep their stored values.
void CQuickView::ListStylusDatabase() {
    if (!m_pHost) return;
    const std::vector<const Stylus_tp*> styli = m_pHost->GetStylusDatabase();
    const double unit = GetUnitFactor(nullptr);
    const int decimals = ClampPrecision(displayPrecision);
    const DWORD options = systemState.machineFlags.GetWord();
    // The primary tip is found in a pass of its own because it may stand after other tips in the
    // database. If several records have id 1, the last one is used.
    const Stylus_tp* primary = nullptr;
    for (const Stylus_tp* s : styli)
        if (s && s->id == 1) primary = s;
    // Null records are skipped without using up a position, so the printed positions run from 0
    // without gaps.
    int position = 0;
    for (const Stylus_tp* record : styli) {
        if (!record) continue;
        auto* s = const_cast<Stylus_tp*>(record);
        Separator();
        AddLine(FormatString("Position in db %d", position++));
        AddLine(FormatString("Stylus Tip Number %d", s->id));
        AddLine("Qualification Type :" + Stylus_tp::GetQualTypeText(s));
        AddLine("Label :" + Stylus_tp::GetLabel(s));
        AddLine(FormatString("Diameter :%.*lf", decimals, s->diameter * unit));
        AddLine("Position Angles :" + Stylus_tp::FormatAngles(s, options));
        AddLine("Rack Position :" + Stylus_tp::GetRackText(s, options));
        AddLine(FormatString("Center Point   : %.*lf, %.*lf, %.*lf", decimals, s->offset[0] * unit, decimals,
                             s->offset[1] * unit, decimals, s->offset[2] * unit));
        // Tips with an id above 1 also get their offset to the primary tip; without a primary
        // record this block is left out. The difference is taken in stored units, and its
        // components and length are scaled afterwards.
        if (s->id > 1 && primary) {
            double offset[3];
            VecSub(offset, primary->offset, s->offset, 3);
            AddLine("Probe Offset to primary tip");
            AddLine(FormatString("Probe Offset   : %.*lf, %.*lf, %.*lf", decimals, offset[0] * unit, decimals,
                                 offset[1] * unit, decimals, offset[2] * unit));
            AddLine(FormatString("Probe Offset Vector Length  %.*lf", decimals, VecNorm(offset, 3) * unit));
        }
    }
}

// The first four entries of the array must be the corner points, since they are read without a
// count. The data points are the half-open range from m_nStartIndex to m_nEndIndex.
void CQuickView::ListAutoPlanePoints() {
    if (!m_pPointArray) return;
    const double factor = m_dUnitFactor;
    Separator();
    AddLine("Entered Corner Points");
    for (int i = 0; i < 4; ++i)
        AddLine(FormatString("Corner #%3d\t", i + 1) + Xyz(m_pPointArray[i].xyz, factor, "X: %.*lf,\tY: %.*lf,\tZ: %.*lf"));
    Separator();
    AddLine("Auto-Feature, Data Points");
    int excluded = 0;
    // Numbering restarts at 1 for the data points: a range of 4 to 10 prints as points 1 to 6.
    for (int i = m_nStartIndex, n = 1; i < m_nEndIndex; ++i, ++n) {
        const CQuickViewPoint& p = m_pPointArray[i];
        CString line = FormatString("Point #%3d\t", n) + Xyz(p.xyz, factor, "X: %.*lf,\tY: %.*lf,\tZ: %.*lf");
        // An excluded point stays in the listing and keeps its number; it is marked and counted.
        if (p.marker == -1) {
            line += "  (Excluded)";
            ++excluded;
        }
        AddLine(line);
    }
    // The total includes the excluded points, so 6 points with 2 excluded print as 6 and 2.
    const CString summary[] = {"Summary:", "Total Data Points in array :",
                               FormatString("\t\t\t%d", m_nEndIndex - m_nStartIndex), "Total Excluded Data Points",
                               FormatString("\t\t\t%d", excluded)};
    // The summary goes in front of everything already in m_lines. It is inserted last because the
    // excluded count is known only after the walk.
    m_lines.insert(m_lines.begin(), std::begin(summary), std::end(summary));
    Separator();
}

// With no program loaded the report still prints, with zero for the record count and for each
// kind.
void CQuickView::ListProgramStatistics() {
    AddLine("Ornvik Part Program File Name: " + (m_pHost ? PathFileName(m_pHost->programFileName) : CString()));
    ListVersion();
    const MainObject* p = m_pProgram;
    AddLine(FormatString("Number of data records: %d", p && p->steps ? int(p->steps->GetCount()) : 0));
    // Each format must take exactly one int, the count of steps of that kind.
    struct KindLine {
        int kind;
        const char* format;
    };
    static const KindLine kKinds[] = {
        {kKindPoint, "\tPoint Features: %d"},    {kKindLine, "\tLine Features: %d"},
        {kKindCircle, "\tCircle Features: %d"},  {kKindPlane, "\tPlane Features: %d"},
        {kKindCylinder, "\tCylinder Features: %d"}, {kKindSphere, "\tSphere Features: %d"},
        {kKindCone, "\tCone Features: %d"},      {kKindSlot, "\tSlot/Web Features: %d"},
        {kKindStep, "\tAction Features: %d"},    {kKindStylus, "\tProbe Features: %d"},
    };
    for (const KindLine& k : kKinds) AddLine(FormatString(k.format, p ? p->CountSteps(k.kind, 0, false) : 0));
}
