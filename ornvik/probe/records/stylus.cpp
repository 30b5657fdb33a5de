/*
 * Stores, copies and formats one stylus record. Serialize and CopyStored each handle the same
 * stored fields, while the text functions derive display strings from them. Most of those
 * functions keep their last result in a buffer of the record, which is why they take a non-const
 * pointer.
 */
#include "ornvik/probe/records/stylus.h"
#include "framework/core/stringtable.h"

IMPLEMENT_SERIAL(Stylus_tp, CObject, VERSIONABLE_SCHEMA | 1)

void Stylus_tp::Serialize(CArchive& ar) {
    // The archive holds bare values without names, so reading must follow exactly the order and
    // types of writing. A field added or moved in one branch has to change in the other, and it
    // alters the layout of archives already stored.
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << diameter << reserved1 << offset[0] << offset[1] << offset[2] << angleA << angleB << rack << bay
           << reserved2 << hasHeadAngles << reserved3 << reserved4 << reserved5;
        for (double d : reserved6) ar << d;
        ar << label << id << qualType << reserved7;
        return;
    }
    ar >> diameter >> reserved1 >> offset[0] >> offset[1] >> offset[2] >> angleA >> angleB >> rack >> bay >> reserved2 >>
        hasHeadAngles >> reserved3 >> reserved4 >> reserved5;
    for (double& d : reserved6) ar >> d;
    ar >> label >> id >> qualType >> reserved7;
}

namespace {
// Compared with ==, which works because the mark is assigned as a constant and not calculated.
constexpr double kAngleNotSet = -999.0;
constexpr DWORD kOptionMotorizedHead = 0x20;
constexpr DWORD kOptionScr200 = 0x40;
constexpr DWORD kOptionMcr20 = 0x40000;
constexpr UINT IDS_SCR200 = 81;
constexpr UINT IDS_MCR20 = 82;
constexpr UINT IDS_UNDEFINED = 1334;
// Single-byte code page 176, held in memory as UTF-8.
constexpr const char* kDegree = "\xC2\xB0";

UINT QualTypeTextId(int type) {
    switch (type) {
    case 0: return 1335;
    case 1: return 1336;
    case 2: return 1080;
    case 3: return 1337;
    case 4: return 1353;
    case 5: return 48;
    case 7: return 537;
    case 20: return 39;
    case 21: return 41;
    case 22: return 40;
    case 23: return 42;
    case 24: return 43;
    // Types without a text of their own, such as the initial -1, show the undefined text.
    default: return IDS_UNDEFINED;
    }
}

// The precision comes from the argument list: 12.34 becomes "12.3", and an angle that is not set
// becomes empty text.
CString AngleText(double angle) { return angle == kAngleNotSet ? CString() : FormatString("%.*lf", 1, angle); }
}  // namespace

// The base is default-constructed and the text buffers start empty; CopyStored fills in the rest.
Stylus_tp::Stylus_tp(const Stylus_tp& other) : CObject() { CopyStored(other); }

Stylus_tp& Stylus_tp::operator=(const Stylus_tp& other) {
    if (this != &other) CopyStored(other);
    return *this;
}

// Lists each stored field by hand, so a new one must be added here as well as in both branches of
// Serialize, or copies lose it.
void Stylus_tp::CopyStored(const Stylus_tp& o) {
    diameter = o.diameter;
    reserved1 = o.reserved1;
    for (int i = 0; i < 3; ++i) offset[i] = o.offset[i];
    angleA = o.angleA;
    angleB = o.angleB;
    rack = o.rack;
    bay = o.bay;
    reserved2 = o.reserved2;
    hasHeadAngles = o.hasHeadAngles;
    reserved3 = o.reserved3;
    reserved4 = o.reserved4;
    reserved5 = o.reserved5;
    for (int i = 0; i < 4; ++i) reserved6[i] = o.reserved6[i];
    label = o.label;
    id = o.id;
    qualType = o.qualType;
    reserved7 = o.reserved7;
}

// Replaces the tip, the offset and the label only; id, type, angles and rack place keep their
// values.
void Stylus_tp::SetQualification(double dia, const double offsetXYZ[3], const CString& text) {
    diameter = dia;
    for (int i = 0; i < 3; ++i) offset[i] = offsetXYZ[i];
    label = text;
}

double Stylus_tp::GetRadius(const Stylus_tp* s) { return s ? s->diameter / 2.0 : 0.0; }

// Works from an explicit list of types and not from a range; a null record is not pre-qualified.
bool Stylus_tp::IsPreQualified(const Stylus_tp* s) {
    if (!s) return false;
    switch (s->qualType) {
    case 20: case 21: case 22: case 23: case 24: case 26: case 27: return true;
    default: return false;
    }
}

// The id text is written into the label itself, so it is stored and copied from then on: an
// unlabelled stylus 7 becomes "7" and keeps that label even if its id changes later.
CString Stylus_tp::GetLabel(Stylus_tp* s) {
    if (!s) return {};
    if (s->label.IsEmpty()) s->label = FormatString("%d", s->id);
    return s->label;
}

CString Stylus_tp::GetIdText(Stylus_tp* s) {
    if (!s) return {};
    s->idText = FormatString("%d", s->id);
    return s->idText;
}

CString Stylus_tp::GetBayText(Stylus_tp* s) {
    if (!s) return {};
    // Bay -1 means no bay and gives empty text; bay 0 is shown as "0".
    s->bayText = s->bay == -1 ? CString() : FormatString("%d", s->bay);
    return s->bayText;
}

CString Stylus_tp::GetAngleAText(Stylus_tp* s) {
    if (!s) return {};
    s->angleAText = AngleText(s->angleA);
    return s->angleAText;
}

CString Stylus_tp::GetAngleBText(Stylus_tp* s) {
    if (!s) return {};
    s->angleBText = AngleText(s->angleB);
    return s->angleBText;
}

// A null record is treated as type 20.
CString Stylus_tp::GetQualTypeText(const Stylus_tp* s) { return AfxLoadString(QualTypeTextId(s ? s->qualType : 20)); }

CString Stylus_tp::FormatDiameter(Stylus_tp* s, bool metric) {
    if (!s) return {};
    // The diameter is held in inches and converted only for display: 0.25 gives "6.3500mm" in
    // metric, otherwise 0.25000 with an inch mark.
    s->diameterText = metric ? FormatString("%.*lfmm", 4, 25.4 * s->diameter) : FormatString("%.*lf\"", 5, s->diameter);
    return s->diameterText;
}

CString Stylus_tp::GetRackText(Stylus_tp* s, DWORD optionWord) {
    if (!s) return {};
    // A stylus outside a rack has no text whatever the options say. When both rack bits are set,
    // the SCR200 text wins because it is tested first.
    if (s->rack == -1)
        s->rackText.Empty();
    else if (optionWord & kOptionScr200)
        s->rackText = AfxLoadString(IDS_SCR200);
    else if (optionWord & kOptionMcr20)
        s->rackText = AfxLoadString(IDS_MCR20);
    else
        s->rackText.Empty();
    return s->rackText;
}

// Empty without a motorized head. With A at 7.5 and B at -90 the text is " A:7.5° / B:-90.0°"; an
// angle that is not set leaves its side of the slash blank.
CString Stylus_tp::FormatAngles(const Stylus_tp* s, DWORD optionWord) {
    if (!s || !(optionWord & kOptionMotorizedHead)) return {};
    CString a = s->angleA == kAngleNotSet ? CString() : FormatString(" A:%.*lf%s", 1, s->angleA, kDegree);
    CString b = s->angleB == kAngleNotSet ? CString() : FormatString("B:%.*lf%s", 1, s->angleB, kDegree);
    return a + " / " + b;
}

// An index other than 0 to 2 or 18 gives empty text. The factor is applied before rounding: an
// offset of 2.0 with factor 25.4 and three decimals gives "50.800".
CString Stylus_tp::FormatCoordinate(const Stylus_tp* s, int index, int decimals, double unitFactor) {
    if (!s) return {};
    double value;
    if (index >= 0 && index <= 2)
        value = s->offset[index];
    else if (index == 18)
        value = s->diameter;
    else
        return {};
    return FormatString("%.*lf", decimals, value * unitFactor);
}
