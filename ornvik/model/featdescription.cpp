// The one-line description of a step, as lists, reports, exports and the results window show it.
#include "ornvik/model/featdescription.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"

namespace {
constexpr UINT IDS_DELETED = 1297;
constexpr UINT IDS_RECALL = 1288;
constexpr UINT IDS_FIT = 1302;
constexpr UINT IDS_RUN_AVERAGE = 786;
constexpr UINT IDS_OFFSET_FROM = 837;
constexpr UINT IDS_CONSTRUCT = 1303;
constexpr UINT IDS_BISECT = 1445;
constexpr UINT IDS_CARDINAL_SPLINE = 999;
constexpr UINT IDS_2D = 1052;
constexpr UINT IDS_3D = 1053;
constexpr UINT IDS_XY = 1042, IDS_ZX = 1043, IDS_YZ = 1044;

constexpr int kDigitizedPoints = 521;
constexpr int kFourPointIntersect = 342;

// Which features a description lists after its text, under which label, and how many at most.
struct References {
    // Most helpers below replace the whole struct with a brace list such as {1030, 6, refs.shown}.
    // They have to hand refs.shown on: left out, it would fall back to its default of true and
    // override a caller who asked for no references.
    UINT prefix = 0;
    int most = 2;
    bool shown = true;
};

CString Text(UINT id) { return AfxLoadString(id); }

// A code without a label gives an empty string. LineText relies on that to leave out the bracket
// and its leading space.
CString BracketLabel(char direction) {
    switch (direction) {
    case '1': return Text(1450);
    case '2': return Text(1452);
    case '4': return Text(1448);
    case '6': return Text(1447);
    case '8': return Text(1451);
    case '9': return Text(1449);
    default: return CString();
    }
}

const CDataArray& Attributes(const ent_tp& f) { return CDataArray::OrEmpty(f.attributes); }

// The first n characters; a character of several bytes is never cut.
CString LeadingCharacters(const CString& text, int n) {
    // Continuation bytes of UTF-8 have the top bits 10, so masking with 0xC0 gives 0x80 and they
    // are taken along with their lead byte. For "5°C" (four bytes) and n = 2 the first pass ends
    // at 1, the second at 3, and the result is "5°". An n of 0 or less gives an empty string.
    size_t end = 0;
    for (int counted = 0; end < text.size() && counted < n; ++counted) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

bool HasOffset(const ent_tp& f) { return Attributes(f).HasAttrib(kKeyOffset); }

// " (0.2500 offset from Feature #3)" of an offset point, line or plane; the references are then shown no more.
CString OffsetText(const ent_tp& f, References& refs) {
    // A point carries its offset as a vector and prints three amounts; a line or plane has a
    // single value. Both are scaled by the feature's unit factor before they are formatted, so the
    // text follows the units of the feature.
    const CDataArray& a = Attributes(f);
    const double factor = f.GetUnitFactor();
    CString amount;
    if (f.kind == kKindPoint) {
        double v[3];
        a.GetAttribVector(kKeyOffset, v);
        amount = FormatString("%s, %s, %s", FormatWithFeaturePrecision(f, v[0] * factor).c_str(),
                              FormatWithFeaturePrecision(f, v[1] * factor).c_str(),
                              FormatWithFeaturePrecision(f, v[2] * factor).c_str());
    } else {
        amount = FormatWithFeaturePrecision(f, a.GetAttribValue(kKeyOffset) * factor);
        if (f.kind == kKindPlane) refs.most = 6;
    }
    // The source is stored as a unique id and turned into its present number only for the text.
    // Without the attribute the lookup runs with -1.
    int source = int(a.GetAttribValue(kKeySourceFeature, -1.0));
    refs.prefix = IDS_CONSTRUCT;
    // The source feature is already named in this text. Clearing the flag makes GetDescription
    // skip its reference list and also the fit suffix it would otherwise add when that list is
    // empty.
    refs.shown = false;
    return AfxFormatStringId(IDS_OFFSET_FROM, amount.c_str(), CurrentFeatureNumber(source));
}

CString PointText(const ent_tp& f, References& refs) {
    // Method 'E' is tested first and so wins over methodId 211 and 212; whatever matches none of
    // them gets the general point text.
    UINT nameId = f.method == 'E' ? 55 : f.methodId == 211 ? 1616 : f.methodId == 212 ? 1617 : 1076;
    CString name = Text(nameId);
    CString t;
    // Method 'E' stands alone. Methods 'A', 'H' and 'L' use the axis without its sign, the rest
    // the signed direction: with plane code '4' the former begin with "X", the latter with "-X".
    if (f.method == 'E')
        t = name;
    else if (f.method == 'A' || f.method == 'H' || f.method == 'L')
        t = f.GetAxisLabel() + " " + name + " ";
    else
        t = f.GetDirectionLabel() + " " + name + " ";
    if (f.method == 'P') t += AfxFormatStringId(1629, f.reference);
    // These three methods list up to six references under a label of their own. Methods that set
    // nothing here keep the defaults of no prefix and at most two.
    switch (f.method) {
    case 'A': refs = {803, 6, refs.shown}; break;
    case 'H': refs = {805, 6, refs.shown}; break;
    case 'L': refs = {804, 6, refs.shown}; break;
    case 'C':
        if (f.auxInt1 == 'B') refs = {IDS_BISECT, 2, refs.shown};
        break;
    default: break;
    }
    if (HasOffset(f)) t += OffsetText(f, refs);
    return t;
}

CString LineText(const ent_tp& f, References& refs) {
    // The three conditions exclude each other, so at most one of them replaces the defaults. A
    // constructed line with another auxInt1 keeps the empty prefix and the limit of two.
    if (f.method == 'C' && f.auxInt1 == 'B') refs = {IDS_BISECT, 2, refs.shown};
    if (f.method == 'C' && f.auxInt1 == 'T') refs = {1098, 2, refs.shown};
    if (f.method == 'F') refs = {IDS_FIT, 6, refs.shown};
    CString t;
    if (f.methodId == kDigitizedPoints) {
        // Digitized points read as a spline once the spline attribute is present; the plane and
        // the approach direction play no part in this text.
        t = Text(Attributes(f).HasAttrib(kKeySpline1) ? IDS_CARDINAL_SPLINE : 521);
    } else {
        // GetPlaneLetter folds direction codes into letters first, so plane code '2' arrives as
        // 'A' and reads as a 2D line in XY. Anything but A, B or C turns the dimension into 3D and
        // leaves the plane name empty.
        CString dimension = Text(IDS_2D), plane;
        switch (f.GetPlaneLetter()) {
        case 'A': plane = Text(IDS_XY); break;
        case 'B': plane = Text(IDS_YZ); break;
        case 'C': plane = Text(IDS_ZX); break;
        default: dimension = Text(IDS_3D); break;
        }
        t = dimension + " " + plane + " " + Text(1077);
        CString bracket = BracketLabel(f.approachDirection);
        // The approach bracket and the offset text exclude each other: a line with an offset shows
        // only the latter, appended below.
        if (!HasOffset(f) && !bracket.IsEmpty()) t += " " + bracket;
    }
    if (HasOffset(f)) t += OffsetText(f, refs);
    return t;
}

CString CircleText(const ent_tp& f, References& refs) {
    const CDataArray& a = Attributes(f);
    int special = a.GetAttribInt(kKeySpecialCircle, 0);
    // A special circle returns before the references are set, so its list keeps the default empty
    // prefix and the limit of two, even for methods 'C' and 'F'.
    if (special != 0) {
        CString t = Text(special == kSpecialMinInscribed ? 972 : 973);
        // The default of -7 stands for a result that was not stored and adds no remark, just like
        // 1. A stored 0, for example, does add the remark.
        int result = a.GetAttribInt(kKeySpecialResult, -7);
        if (result != -7 && result != 1) t += "***No Solution Found***";
        return t;
    }
    if (f.method == 'C') refs = {1030, 6, refs.shown};
    if (f.method == 'F') refs = {IDS_FIT, 6, refs.shown};
    return SizeModeLabelText(f.GetSizeMode()) + " " + Text(f.GetPlaneNameId()) + " " + Text(1079);
}

CString PlaneText(const ent_tp& f, References& refs) {
    // The ids 515 and 516 serve both as method ids and as the string ids of their texts; other
    // methods share the general plane text.
    UINT nameId = f.methodId == 515 ? 515 : f.methodId == 516 ? 516 : 1083;
    CString t = f.GetDirectionLabel() + " " + Text(nameId);
    if (f.method == 'C' && f.auxInt1 == 'B') refs = {IDS_BISECT, 2, refs.shown};
    if (f.method == 'C' && f.auxInt1 != 'B') refs = {IDS_CONSTRUCT, 6, refs.shown};
    if (f.method == 'F') refs = {IDS_FIT, 6, refs.shown};
    // Unlike points and lines, a plane shows its offset only when it is constructed and not a
    // bisector. OffsetText then replaces the prefix set above and hides the list.
    if (f.method == 'C' && f.auxInt1 != 'B' && HasOffset(f)) t += OffsetText(f, refs);
    return t;
}

CString ConeText(const ent_tp& f) {
    int mode = f.block.cone.coneMode;
    if (mode == 3) return Text(770);
    // Modes 4 and 5 print the ball radius in the feature's units, with a fixed four decimals
    // rather than the feature's display precision. The two modes differ only in the format string.
    if (mode == 4 || mode == 5) {
        double ball = Attributes(f).GetAttribValue(kKeyBallDropRadius) * f.GetUnitFactor();
        return AfxFormatStringId(mode == 4 ? 935 : 936, FormatString("%.*lf", 4, ball).c_str());
    }
    return SizeModeLabelText(f.GetSizeMode()) + " " + Text(f.GetPlaneNameId()) + " " + Text(1081);
}

CString DistanceText(const ent_tp& f, References& refs) {
    // Returns at once with a text of its own and up to six references without a label, so nothing
    // below applies to method 'd'.
    if (f.method == 'd') {
        refs = {0, 6, refs.shown};
        return Text(686);
    }
    if (f.method == 's') refs = {806, 4, refs.shown};
    // Both numbers have to exceed 22. With auxInt1 = 23 and subMethodId = 22 the ordinary distance
    // text 1097 is used.
    bool tangent = f.method == 'E' && f.auxInt1 > 22 && f.subMethodId > 22;
    return Text(tangent ? 976 : 1097);
}

// Searches the host's list in order and returns the first entry with the id, passing over null
// entries. The result is null without a host or a match, so callers must test it. The record stays
// in the host's database and is only borrowed.
const Stylus_tp* FindStylus(int id) {
    const CFeatureHost* host = GetFeatureHost();
    if (!host) return nullptr;
    for (const Stylus_tp* stylus : host->GetStylusDatabase())
        if (stylus && stylus->id == id) return stylus;
    return nullptr;
}

// The stylus texts of a stylus step, as the stylus records give them.
CString StylusLabel(const Stylus_tp& s) { return s.label.IsEmpty() ? FormatString("%d", s.id) : s.label; }

// The record holds inches. A diameter of 0.125 reads as 3.1750mm in a metric program and as
// 0.12500" otherwise.
CString StylusDiameter(const Stylus_tp& s) {
    if (systemState.generalFlags.TestBits(Bitflags::Metric)) return FormatString("%.*lfmm", 4, s.diameter * 25.4);
    return FormatString("%.*lf\"", 5, s.diameter);
}

CString StylusAngles(const Stylus_tp& s) {
    // Without a motorized head there are no angles to report, so the whole suffix is dropped,
    // separator included. With one, angles of 90 and -45 read as " A:90.0° / B:-45.0°"; a value of
    // -999.0 marks an angle that is not set and leaves its part blank.
    if (!systemState.machineFlags.TestBits(CMMflags::MotorizedHead)) return CString();
    CString a = s.angleA == -999.0 ? CString() : FormatString(" A:%.*lf°", 1, s.angleA);
    CString b = s.angleB == -999.0 ? CString() : FormatString("B:%.*lf°", 1, s.angleB);
    return a + " / " + b;
}

CString StylusQualificationType(const Stylus_tp& s) {
    struct Type {
        int type;
        UINT text;
    };
    // The type numbers jump from 7 to 20, so the table is searched by value and not indexed. A
    // type it does not hold reads like type 6.
    static constexpr Type kTypes[] = {{0, 1335},  {1, 1336}, {2, 1080}, {3, 1337}, {4, 1353},
                                      {5, 48},    {6, 1334}, {7, 537},  {20, 39},  {21, 41},
                                      {22, 40},   {23, 42},  {24, 43}};
    for (const Type& t : kTypes)
        if (t.type == s.qualType) return Text(t.text);
    return Text(1334);
}

CString StylusStepText(const ent_tp& f) {
    switch (f.methodId) {
    case ID_STYLI_CLEARED: return Text(1120);
    case ID_STYLI_RESET: return Text(1410);
    case ID_STYLUS_CHANGE: {
        const Stylus_tp* s = FindStylus(f.stylusId);
        // A step may refer to a stylus that the database does not hold. The same sentence is then
        // built with empty fields, and no angles are added.
        if (!s) return AfxFormatStringId(1121, "", "", "");
        return AfxFormatStringId(1121, StylusLabel(*s).c_str(), StylusQualificationType(*s).c_str(),
                                 StylusDiameter(*s).c_str()) +
               StylusAngles(*s);
    }
    default: return CString();
    }
}

CString SlotText(const ent_tp& f) {
    // These slots are named by their two approach directions. A slot of method 'R' with another
    // method id falls through to the slot kind attribute below, where a missing attribute counts
    // as 0.
    if (f.method == 'I' || (f.method == 'R' && f.methodId == kFourPointIntersect))
        return Text(342) + FormatString(" %s / %s", BracketLabel(f.block.slot.approach1).c_str(),
                                        BracketLabel(f.block.slot.approach2).c_str());
    if (f.method == 'O') return Text(922);
    switch (Attributes(f).GetAttribInt(kKeySlotKind, 0)) {
    case kSlotStep: return Text(2536);
    case kSlotSlot: return Text(2534);
    case kSlotWeb: return Text(2535);
    default: return Text(436);
    }
}

// Chooses the text by kind and lets the helpers adjust refs on the way, so GetDescription must
// call it before it reads refs. A kind that sets nothing keeps the defaults, and an unknown kind
// gives an empty text.
CString BaseText(const ent_tp& f, References& refs) {
    switch (f.kind) {
    case kKindPoint: return PointText(f, refs);
    case kKindLine: return LineText(f, refs);
    case kKindCircle: return CircleText(f, refs);
    case kKindPlane: return PlaneText(f, refs);
    case kKindCylinder:
        if (f.method == 'e') refs = {0, 6, refs.shown};
        return SizeModeLabelText(f.GetSizeMode()) + " " + Text(f.GetPlaneNameId()) + " " + Text(1080);
    case kKindCone: return ConeText(f);
    case kKindSphere: return SizeModeLabelText(f.GetSizeMode()) + " " + Text(1082);
    case kKindAngle: return Text(1093);
    case kKindDistance: return DistanceText(f, refs);
    case kKindCloud: return Text(Attributes(f).HasAttrib(kKeySpline1) ? IDS_CARDINAL_SPLINE : 687);
    case kKindThread:
        return SizeModeLabelText(f.GetSizeMode()) + " " + f.GetDirectionLabel() + " " + Text(1568);
    // The profile kinds name the feature they belong to. Its stored id goes through
    // CurrentFeatureNumber, so the text shows the number the feature has now.
    case kKindPlanarProfile: return AfxFormatStringId(493, CurrentFeatureNumber(f.reference));
    case kKindCircleProfile: return AfxFormatStringId(446, CurrentFeatureNumber(f.reference));
    case kKindBallBar: return Text(817);
    case kKindStylus: return StylusStepText(f);
    case kKindSixPoint: return AfxFormatStringId(2888, int(PcsRecord(std::int16_t(f.pcsSlot)).number));
    case kKindSlot: return SlotText(f);
    case kKindHeader: return Text(2124) + " " + GetBlockText(f.block.header.tag, kHeaderTagLength);
    // The flag is passed by reference: the step text can clear it, and GetDescription then appends
    // no list.
    case kKindStep: return StepDescription(f, refs.shown);
    default: return CString();
    }
}
}  // namespace

// Stored references hold unique ids, and this lookup gives the number to print. It also returns 0
// when there is no host or no program. GetDescription hands it to FormatFeatureRefs as a callback,
// so its signature has to fit there too.
int CurrentFeatureNumber(int uniqueId) {
    const CFeatureHost* host = GetFeatureHost();
    const MainObject* program = host ? host->GetProgramObject(1) : nullptr;
    return program ? program->GetFeatureNumberById(uniqueId) : 0;
}

CString FormatWithFeaturePrecision(const ent_tp& feature, double value) {
    return FormatString("%.*lf", ClampPrecision(feature.GetDisplayPrecision()), value);
}

// Builds the text from the inside out: base text, recall, number in front, point count,
// references, averaging and last the cut. The order is visible in the result, and because the cut
// comes last, maxLength covers the number and the suffixes as well.
CString ent_tp::GetDescription(bool useLabel, bool withRecall, bool withReferences, int maxLength,
                               bool withPointCount, bool withNumber) const {
    References refs;
    refs.shown = withReferences;
    CString t;
    // The user's label is tested first and so also stands for a deleted feature. On this path and
    // the deleted one BaseText does not run: refs keeps its defaults, and even an offset feature
    // may list its references.
    if (useLabel && !description.IsEmpty())
        t = description;
    else if (flags.TestBits(Bitflags::Deleted))
        t = Text(IDS_DELETED);
    else
        t = BaseText(*this, refs);

    if (method == 'R' && withRecall) t += AfxFormatStringId(IDS_RECALL, CurrentFeatureNumber(reference));
    // The number is padded to four places so that list rows line up: feature 7 begins with three
    // spaces.
    if (withNumber) t = FormatString("%4d %s", featureNumber, t.c_str());
    if (withPointCount) {
        const CObList* points = GetPointList();
        // The list can be null when the points belong to another feature that is gone. A single
        // point is not worth a count, so "[n pts]" starts at two.
        if (points && points->GetCount() > 1) t = FormatString("%s [%d pts]", t.c_str(), points->GetCount());
    }
    const CDataArray& a = CDataArray::OrEmpty(attributes);
    // Tests the flag as BaseText left it, not withReferences itself. When no reference can be
    // listed, a constructed or fitted feature still gets the fit text after a dash.
    if (refs.shown) {
        CString list = a.FormatFeatureRefs(refs.prefix, kKeySourceFeature, refs.most, true, CurrentFeatureNumber);
        if (!list.IsEmpty())
            t += list;
        else if (method == 'C' || method == 'F')
            t = FormatString("%s - %s", t.c_str(), Text(IDS_FIT).c_str());
    }
    if (a.GetAttribInt(kKeyFeatureAveraging, 0) > 0) {
        // Averaging has to be switched on and more than one averaged diameter stored; after a
        // single run nothing is added.
        int runs = a.CountValueAttribs(kKeyAveragedDiameter);
        if (runs > 1) t += AfxFormatStringId(IDS_RUN_AVERAGE, runs);
    }
    // A maxLength of 0 or 1 means no limit. The cut counts characters rather than bytes, because
    // texts can hold signs such as the degree sign.
    if (maxLength > 1) t = LeadingCharacters(t, maxLength);
    return t;
}

// Drops the sign that DirectionLabel keeps: '4' and '6' both give "X". Codes without a single
// axis, such as '5' or the plane letters, give "3D".
CString ent_tp::GetAxisLabel() const {
    switch (plane) {
    case '1':
    case '9': return "Y";
    case '2':
    case '8': return "Z";
    case '4':
    case '6': return "X";
    default: return "3D";
    }
}

// Digits stand for signed axes or for "IR" and "OR", letters for planes. '5' and any unknown code
// end in "3D", so the result is never empty.
CString DirectionLabel(char code) {
    switch (code) {
    case '1': return "-Y";
    case '2': return "-Z";
    case '3': return "IR";
    case '4': return "-X";
    case '6': return "+X";
    case '7': return "OR";
    case '8': return "+Z";
    case '9': return "+Y";
    case 'A': return "XY";
    case 'B': return "YZ";
    case 'C': return "ZX";
    default: return "3D";
    }
}

CString ent_tp::GetDirectionLabel() const { return DirectionLabel(plane); }
