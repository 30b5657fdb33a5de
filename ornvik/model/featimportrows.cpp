// The import tree's rows of a record: what the file said of the feature or action, in the display unit.
#include <cmath>
#include "framework/core/fixedtext.h"
#include "framework/core/stringtable.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featimport.h"
#include "ornvik/model/featimportpass.h"
#include "ornvik/model/statementstore.h"

namespace {
constexpr UINT kCart = 1066, kPolar = 1067;

struct RowFormat {
    double unitFactor;
    int precision;

    CString Value(double v) const { return FormatFixed(v, precision); }
    // Undoes the division made while parsing: a stored 2 with unitFactor 25.4 is formatted as
    // 50.8. Directions and angles must go through Value instead.
    CString Length(double v) const { return Value(v * unitFactor); }
    CString Labelled(const char* label, const CString& value) const {
        return FormatString("%s : %s", label, value.c_str());
    }
    CString Xyz(const char* label, const double* v, bool lengths) const {
        // Points are scaled to the display unit, while a direction has none and is shown as
        // stored.
        const double f = lengths ? unitFactor : 1.0;
        return FormatString("%s %s, %s, %s", label, Value(v[0] * f).c_str(), Value(v[1] * f).c_str(),
                            Value(v[2] * f).c_str());
    }
    // A polar input shows r, a and h.
    CString Rah(const char* label, double r, double a, double h) const {
        // The angle is not scaled, matching the parser, which keeps it as written in the file.
        return FormatString("%s %s, %s, %s", label, Length(r).c_str(), Value(a).c_str(), Length(h).c_str());
    }
};

CString Paired(const char* a, const CString& b) { return FormatString("%s %s", a, b.c_str()); }

CString ModeRow(std::int32_t mode) {
    return Paired("Cartesian / Polar :", AfxLoadString(mode == kImportPolar ? kPolar : kCart));
}

CString SideRow(std::int32_t side) { return Paired("Feature Type", side == kImportOuter ? "OUTER" : "INNER"); }

// Names the axis with the largest absolute component, so the sign is ignored: (0, -0.8, 0.6) gives
// Y. Ties go to the earlier axis, and a zero vector gives X.
const char* AxisName(const double* v) {
    const double x = std::fabs(v[0]), y = std::fabs(v[1]), z = std::fabs(v[2]);
    if (x >= y && x >= z) return "X";
    return y >= z ? "Y" : "Z";
}

// Adds one row per selection that has any output set; an empty selection leaves no trace in the
// tree.
void AddSelections(CImportRow& nominal, const CFeatCommon& r) {
    // The array order must follow the three consecutive output keywords, because the index added
    // to kImportOutput picks the label's string.
    const CFeatOutput* words[] = {&r.output, &r.printOutput, &r.exportOutput};
    for (int i = 0; i < 3; ++i)
        if (words[i]->GetWord()) nominal.Add(words[i]->GetOutputListText(kImportOutput + UINT(i), true));
}

// Finds the kind by casting, since the nominals have no common layout. The row order here is the
// order in the tree. A record that matches no branch adds nothing.
void AddNominals(CImportRow& n, const CFeatCommon& record, const RowFormat& f) {
    // CFeatPositionFields is a separate base shared by point and plane, so this is a cast across
    // the object and serves both kinds.
    if (const auto* p = dynamic_cast<const CFeatPositionFields*>(&record)) {
        const bool polar = p->coordMode == kImportPolar;
        if (record.IsKindOf(RUNTIME_CLASS(CFeatPlane))) n.Add(Paired("Reporting Axis :", AxisName(p->direction)));
        n.Add(ModeRow(p->coordMode));
        // The position is cartesian even for polar input, as the parser converted it; the polar
        // row below shows the values kept from the file.
        n.Add(f.Xyz("XYZ :", p->position, true));
        if (polar) n.Add(f.Rah("rah :", p->r, p->a, p->h));
        n.Add(f.Xyz("IJK :", p->direction, false));
    } else if (const auto* c = dynamic_cast<const CFeatCircle*>(&record)) {
        n.Add(f.Labelled("Diameter", f.Length(c->diameter)));
        n.Add(ModeRow(c->coordMode));
        n.Add(SideRow(c->side));
        n.Add(f.Xyz("XYZ :", c->centre, true));
        if (c->coordMode == kImportPolar) n.Add(f.Rah("rah :", c->r, c->a, c->h));
        n.Add(f.Xyz("IJK :", c->axis, false));
    } else if (const auto* s = dynamic_cast<const CFeatSphere*>(&record)) {
        n.Add(f.Labelled("Diameter", f.Length(s->diameter)));
        n.Add(ModeRow(s->coordMode));
        n.Add(f.Xyz("XYZ :", s->centre, true));
        if (s->coordMode == kImportPolar) n.Add(f.Rah("rah :", s->r, s->a, s->h));
    } else if (const auto* l = dynamic_cast<const CFeatLine*>(&record)) {
        const bool bounded = l->extent == kImportBounded, polar = l->coordMode == kImportPolar;
        n.Add(f.Labelled("Feature Type", bounded ? "BND" : "UNBND"));
        if (polar) n.Add(f.Rah("R1A1H1 :", l->r1, l->a1, l->h1));
        // The second polar triple was read only for a bounded line; an unbounded one has a
        // direction in those columns.
        if (polar && bounded) n.Add(f.Rah("R2A2H2 :", l->r2, l->a2, l->h2));
        n.Add(f.Xyz("X1Y1Z1 :", l->point1, true));
        n.Add(bounded ? f.Xyz("X2Y2Z2 :", l->point2, true) : f.Xyz("IJK :", l->direction, false));
    } else if (const auto* k = dynamic_cast<const CFeatCone*>(&record)) {
        n.Add(ModeRow(k->coordMode));
        n.Add(SideRow(k->side));
        n.Add(f.Xyz("X1Y1Z1 :", k->point1, true));
        if (k->coordMode == kImportPolar) n.Add(f.Rah("R1A1H1 :", k->r1, k->a1, k->h1));
        // A cylinder is also a CFeatCone and takes this branch too, so this second cast tells them
        // apart: y is null for a real cone.
        const auto* y = dynamic_cast<const CFeatCylinder*>(k);
        // point2 is worked out only from a reference length, so without a positive one neither row
        // would mean anything.
        if (y && y->referenceLength > 0.0) {
            n.Add(f.Xyz("X2Y2Z2 :", y->point2, true));
            n.Add(f.Labelled("Reference Length", f.Length(y->referenceLength)));
        }
        n.Add(f.Xyz("IJK :", k->axis, false));
        if (!y) n.Add(f.Labelled("Incl Ang", f.Value(k->includedAngle)));
    }
}

// Tests run until one matches, and Cone is what remains. Cylinder must be tested by name because
// it derives from the cone class; any new kind needs its own test or it will be called a cone.
const char* TypeName(const CFeatCommon& r) {
    if (r.IsKindOf(RUNTIME_CLASS(CFeatPoint))) return "Point";
    if (r.IsKindOf(RUNTIME_CLASS(CFeatPlane))) return "Plane";
    if (r.IsKindOf(RUNTIME_CLASS(CFeatLine))) return "Line";
    if (r.IsKindOf(RUNTIME_CLASS(CFeatCircle))) return "Circle";
    if (r.IsKindOf(RUNTIME_CLASS(CFeatSphere))) return "Sphere";
    if (r.IsKindOf(RUNTIME_CLASS(CFeatCylinder))) return "Cylinder";
    return "Cone";
}

CImportRow ActionRows(const CFeatAction& a, const RowFormat& f) {
    // The root text is the string whose id equals the keyword, so the string table and the keyword
    // numbers must stay in step.
    CImportRow root{AfxLoadString(a.keyword), true, {}};
    const std::vector<double>& m = a.motionValues.values;
    switch (a.keyword) {
    case kImportOutput: root.Add(a.output.GetOutputListText(0, false)); break;
    case kImportOutputPe: root.Add(a.printOutput.GetOutputListText(0, false)); break;
    case kImportOutputEx: root.Add(a.exportOutput.GetOutputListText(0, false)); break;
    case CStringArrayStorage::kValue:
        // The indexes follow the order written by StoreMotionValues. The size checks cover a
        // statement whose speed was rejected: motionValues is then still empty and the row stays
        // blank.
        if (a.value == CStringArrayStorage::kTraverseVelocity && m.size() > 2)
            root.Add(f.Labelled("Traverse Velocity", f.Length(m[2])));
        else if (a.value == CStringArrayStorage::kMeasurementVelocity && m.size() > 3)
            root.Add(f.Labelled("Measurement Velocity", f.Length(m[3])));
        else
            root.Add("");
        break;
    case CStringArrayStorage::kFly:
        root.Add(f.Labelled("Motion Blending", a.value == CStringArrayStorage::kFlyRadius ? "Enabled" : "Disabled"));
        break;
    // Parse sets keyword 0 for a statement it does not handle, so the text loaded above is
    // replaced here.
    default: root.text = "Not Defined"; root.bold = false; break;
    }
    return root;
}
}  // namespace

CImportRow ImportRecordRows(const CFeatCommon& record, double unitFactor, int precision) {
    // A precision outside 1 to 20 falls back to 1, so both 0 and 25 show one decimal.
    const RowFormat f{unitFactor, precision >= 1 && precision <= 20 ? precision : 1};
    // Actions have no name, nominals or motion map, so they leave before the feature rows are
    // built.
    if (const auto* action = dynamic_cast<const CFeatAction*>(&record)) return ActionRows(*action, f);
    CImportRow root{TypeName(record), true, {}};
    root.Add(f.Labelled("Feature Name", record.GetName(true)));
    // This reference points into root's children and may dangle after the next Add on root, so the
    // nominal rows must be finished before Motion Map is added.
    CImportRow& nominal = root.Add("Nominal Characteristics");
    AddSelections(nominal, record);
    AddNominals(nominal, record, f);
    const CString hits = f.Labelled("Number of hits specified", FormatString("%d", record.GetHits()));
    CImportRow& motion = root.Add("Motion Map");
    if (const CPmacArray* path = record.motionPath) {
        // With a path the hit count heads the motion rows. Without one only a plane shows it,
        // directly under the root, and the Motion Map row stays empty.
        motion.Add(hits);
        for (int i = 0; i < path->GetSize(); ++i) motion.Add(path->FormatText(i));
    } else if (record.IsKindOf(RUNTIME_CLASS(CFeatPlane))) {
        root.Add(hits);
    }
    return root;
}
