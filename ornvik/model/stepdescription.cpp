// The descriptions of program steps: mode switches, report commands, header fields and the evaluations of
// the geometric-tolerancing wizard.
#include <algorithm>
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featdescription.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/records/stylus.h"

namespace {
constexpr UINT IDS_X = 1039, IDS_Y = 1040, IDS_Z = 1041;
constexpr UINT IDS_XY = 1042, IDS_ZX = 1043, IDS_YZ = 1044;
constexpr UINT IDS_UNDEFINED = 1334;
constexpr UINT IDS_AXIS = 1084;
constexpr UINT IDS_REFERENCE = 59146;
constexpr UINT IDS_PCS_XY_PLANE = 1264, IDS_PCS_ZX_PLANE = 1265, IDS_PCS_YZ_PLANE = 1266;

CString Text(UINT id) { return AfxLoadString(id); }

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The datum directions of the wizard: 1 X, 2 Y, 4 Z axis; 8 XY, 16 YZ, 32 ZX plane.
CString DatumAxis(int code) {
    // A code that is no single axis gives an empty text. Orientation relies on that: for 16 it
    // finds no axis here and goes on to DatumPlane, which names the YZ plane.
    switch (code) {
    case 1: return Text(IDS_X);
    case 2: return Text(IDS_Y);
    case 4: return Text(IDS_Z);
    default: return CString();
    }
}

CString DatumPlane(int code) {
    switch (code) {
    case 8: return Text(IDS_PCS_XY_PLANE);
    case 16: return Text(IDS_PCS_YZ_PLANE);
    case 32: return Text(IDS_PCS_ZX_PLANE);
    default: return CString();
    }
}

// " - reference" when the reference says more than one character.
CString WithReference(UINT nameId, const CString& reference) {
    CString t = Text(nameId);
    if (reference.GetLength() > 1) t += " - " + reference;
    return t;
}

// Takes the number a pivot step keeps in datumId. An unknown number gives the undefined text, so
// the sentence built from it still has a word for the axis.
CString PivotAxis(int datum) {
    switch (datum) {
    case 0: case 52: case 54: return Text(IDS_X);
    case 1: case 49: case 57: return Text(IDS_Y);
    case 2: case 50: case 56: return Text(IDS_Z);
    default: return Text(IDS_UNDEFINED);
    }
}

CString OffsetAlignment(const ent_tp& f) {
    // Without a host, a program object or the feature whose id is in gdtInt[0], there is no
    // feature number to show, and the step's own text stands in.
    const CFeatureHost* host = GetFeatureHost();
    const MainObject* program = host ? host->GetProgramObject(1) : nullptr;
    const ent_tp* from = program ? program->FindFeatureById(f.block.step.gdtInt[0]) : nullptr;
    if (!from) return f.GetStepText();
    // axisCode is compared as a character: '6' gives YZ, '9' gives ZX and everything else XY.
    UINT plane = f.axisCode == '6' ? IDS_YZ : f.axisCode == '9' ? IDS_ZX : IDS_XY;
    CString amount = FormatWithFeaturePrecision(f, f.block.step.gdtValue[2] * f.GetUnitFactor());
    return AfxFormatStringId(1657, amount.c_str(), from->featureNumber, Text(plane).c_str());
}

// Null entries and a bay of -1 are passed over; if several entries share the id, the last one with
// a bay wins. Stylus 3 in bay 2 passes 3 and "¾2" to the text, without a bay 3 and an empty
// string.
CString Requalification(const ent_tp& f) {
    CString bay;
    const CFeatureHost* host = GetFeatureHost();
    if (host)
        for (const Stylus_tp* s : host->GetStylusDatabase())
            if (s && s->id == f.stylusId && s->bay != -1) bay = FormatString("%d", s->bay);
    // The files' code page puts 0xBE before the bay.
    if (!bay.IsEmpty()) bay = "¾" + bay;
    return AfxFormatStringId(59198, int(f.stylusId), bay.c_str());
}

// A line refers to an axis, a plane, cylinder or cone to a datum plane. Another kind gets no
// reference, which leaves only the name in text 1110.
CString Angularity(const ent_tp& f) {
    const StepBlock& s = f.block.step;
    CString reference;
    if (s.subKind == kKindLine)
        reference = Text(IDS_REFERENCE) + DatumAxis(s.gdtInt[0]) + " " + Text(IDS_AXIS);
    else if (s.subKind == kKindPlane || s.subKind == kKindCylinder || s.subKind == kKindCone)
        reference = Text(IDS_REFERENCE) + DatumPlane(s.gdtInt[0]);
    return WithReference(1110, reference);
}

// A datum feature goes before a datum direction: gdtInt[0] is read only when datumId is 0. If that
// code is unknown too, the reference stays empty and only the name remains.
CString Orientation(const ent_tp& f, UINT nameId) {
    const StepBlock& s = f.block.step;
    CString reference;
    if (s.datumId != 0)
        reference = FormatString("Feature %d", CurrentFeatureNumber(s.datumId));
    else if (!DatumAxis(s.gdtInt[0]).IsEmpty())
        reference = DatumAxis(s.gdtInt[0]) + " " + Text(IDS_AXIS);
    else
        reference = DatumPlane(s.gdtInt[0]);
    return WithReference(nameId, reference);
}

// The file name of a path without folder and extension.
CString FileStem(const CString& path) {
    CString name = path;
    // ReverseFind gives -1 for a missing separator, so the larger result is the last one of either
    // sort. The folder must go first, or a dot in it could cut the name: jobs.v2/part gives part,
    // and part.rev2.igs gives part.rev2.
    int slash = std::max(name.ReverseFind('\\'), name.ReverseFind('/'));
    if (slash >= 0) name = name.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    if (dot >= 0) name = name.Left(dot);
    return name;
}

UINT ReportCommandText(int code) {
    static constexpr UINT kTexts[] = {1423, 1505, 1506, 1601, 1602, 1603, 1604, 1612};
    // The caller must pass 920 to 927, one code for each of the eight entries: 923 reads entry 3,
    // text 1601.
    return kTexts[code - 920];
}
}  // namespace

// Gives an empty text for a code it has no words for. Some cases clear references and none sets
// it, so the caller must give it a value first.
CString StepDescription(const ent_tp& f, bool& references) {
    const int code = f.block.step.stepCode;
    const StepBlock& s = f.block.step;
    // These steps already carry their listing text. 103 and 104 lie among them but build theirs
    // below from feature numbers.
    if (code == 100 || code == 101 || code == 102 || code == 105 || code == 110 || code == 120 ||
        InRange(code, 131, 143) || code == 452 || code == 710 || code == 711 || code == 750 || code == 754 ||
        code == 756 || InRange(code, 770, 773))
        return f.GetStepText();
    switch (code) {
    case 103:
        // In this step datumId holds an axis number for PivotAxis, not a feature; the feature
        // comes from stepValue.
        return AfxFormatStringId(1651, int(PcsRecord(std::int16_t(f.pcsSlot)).number),
                                 CurrentFeatureNumber(s.stepValue), PivotAxis(s.datumId).c_str());
    case 104:
        references = false;
        return OffsetAlignment(f);
    case 200:
        return Requalification(f);
    case 301: case 302: case 303: case 304: case 305:
        references = false;
        return Text(f.GetFormTolNameId());
    case 323:
        references = false;
        return Text(1109) + (s.datumId != 0 ? FormatString(" - to Feature %d", CurrentFeatureNumber(s.datumId))
                                             : Text(1267));
    case 324:
        references = false;
        return Angularity(f);
    case 325:
    case 326:
        references = false;
        return Orientation(f, code == 325 ? 1111 : 1112);
    case 720: return Text(1191);
    case 721: return Text(1192);
    case 730: return Text(1190);
    case 731: return Text(1189);
    case 735: return Text(1208);
    case 736: return Text(1195);
    case 755: return AfxFormatStringId(763, f.GetStepText().c_str());
    case 920: case 921: case 922: case 923: case 924: case 925: case 926: case 927:
        return Text(ReportCommandText(code));
    case 928: return Text(642);
    case 950: return AfxFormatStringId(284, FileStem(f.GetStepText()).c_str());
    case 969: {
        references = false;
        const CDataArray& a = CDataArray::OrEmpty(f.attributes);
        return AfxFormatStringId(2631, CurrentFeatureNumber(a.GetAttribInt(kKeyRunoutPlane, 0)),
                                 CurrentFeatureNumber(a.GetAttribInt(kKeyRunoutCylinder, 0)));
    }
    case 1017: return Text(2722);
    case 1061: case 1062: case 1063: case 1072: case 1073: case 1074: case 1075: case 1648:
        // The step code doubles as the string id of the field's label: 1062 loads string 1062, and
        // the field's content follows it.
        return LoadPaddedString(UINT(code)) + f.description;
    case 2790:
        references = false;
        return Text(2790);
    default:
        return CString();
    }
}
