/*
 * Reads an IGES file into Open CASCADE shapes sorted by kind, and writes points, curves and
 * surfaces to a new file. IgesReadShapes clears the result and calls ReadShapes, which checks the
 * file's layout and finds its unit before Transfer lets Open CASCADE parse it, because the target
 * length unit depends on that unit. Collect then sorts the transferred shapes, and Census explains
 * a read that gave no body or curve. Reading and writing both set the process-wide parameter
 * xstep.cascade.unit, each before its own work.
 */
#include "igesshapes.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_CartesianPoint.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_BasicEditor.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <Precision.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include "framework/core/trace.h"
#include "igesfile.h"
#include "occtguard.h"

namespace {
constexpr double kMillimetersPerInch = 25.4;

// Forwards Open CASCADE's progress to the caller's callback and remembers a break.
class TrackerIndicator : public Message_ProgressIndicator {
public:
    // Keeps a reference, so the callback has to outlive the indicator. It must not be empty
    // either, since calling an empty std::function throws; Transfer makes no indicator in that
    // case.
    explicit TrackerIndicator(const HwProgressCallback& callback) : m_callback(callback) {}
    Standard_Boolean UserBreak() override { return Ask(); }
    void Show(const Message_ProgressScope&, const Standard_Boolean) override { Ask(); }
    bool Broken() const { return m_broken; }

private:
    bool Ask() {
        // After the first refusal the callback is not asked again. Show drops the answer, so
        // m_broken holds it until UserBreak is next called.
        if (!m_broken && !m_callback(GetPosition())) m_broken = true;
        return m_broken;
    }

    const HwProgressCallback& m_callback;
    bool m_broken = false;
};

// The unit the writer's shapes are in, as millimetres per unit.
void SetCascadeUnit(IGESControl_Writer& writer, double millimeters) {
    // This is a local copy, so the change takes effect only when SetGlobalSection puts it back.
    IGESData_GlobalSection global = writer.Model()->GlobalSection();
    global.SetCascadeUnit(millimeters);
    writer.Model()->SetGlobalSection(global);
}

void AddCurve(const TopoDS_Edge& edge, IgesShapes& out) {
    // A degenerated edge is a single point in space, like the pole of a sphere, and has no curve
    // to give.
    if (BRep_Tool::Degenerated(edge)) return;
    TopLoc_Location location;
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
    if (curve.IsNull()) {
        // An edge known only on a surface gets its curve in space.
        TopoDS_Edge copy = edge;
        // BuildCurve3d needs an edge it may change, hence the second handle. The curve is fetched
        // again afterwards and can still be null.
        BRepLib::BuildCurve3d(copy);
        curve = BRep_Tool::Curve(copy, location, first, last);
    }
    if (curve.IsNull()) {
        TRACE("an IGES curve without a curve in space was left out\n");
        return;
    }
    // The curve comes without the edge's placement, which is returned apart in location. Without
    // this step a moved edge would appear at its unmoved position.
    if (!location.IsIdentity()) curve = Handle(Geom_Curve)::DownCast(curve->Transformed(location.Transformation()));
    out.curves.push_back({curve, first, last});
}

void Collect(const TopoDS_Shape& shape, IgesShapes& out, BRep_Builder& builder, TopoDS_Compound& looseFaces,
             bool& anyLoose) {
    // Compounds are opened to any depth, but a solid or shell is taken whole, so its edges do not
    // turn up among the curves. Loose faces gather in one compound, which Transfer appends after
    // the other bodies.
    switch (shape.ShapeType()) {
    case TopAbs_COMPOUND:
        for (TopoDS_Iterator it(shape); it.More(); it.Next()) Collect(it.Value(), out, builder, looseFaces, anyLoose);
        break;
    case TopAbs_COMPSOLID:
    case TopAbs_SOLID:
    case TopAbs_SHELL:
        out.bodies.push_back(shape);
        break;
    case TopAbs_FACE:
        builder.Add(looseFaces, shape);
        anyLoose = true;
        break;
    case TopAbs_WIRE:
        for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) AddCurve(TopoDS::Edge(e.Current()), out);
        break;
    case TopAbs_EDGE:
        AddCurve(TopoDS::Edge(shape), out);
        break;
    case TopAbs_VERTEX:
        out.points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(shape)));
        break;
    default:
        break;
    }
}

// The file's independent entities by kind, each with how many of them are blanked.
struct Census {
    enum Kind { kSolid, kSurface, kCurve, kPoint, kOther, kKinds };
    int count[kKinds] = {};
    int blanked[kKinds] = {};

    // Sorts by the IGES entity type number: 126 gives kCurve, 128 gives kSurface, and 160 lies
    // between 150 and 184 and gives kSolid. A number not listed falls to kOther.
    static Kind KindOf(int type) {
        if (type == 116) return kPoint;
        if (type == 186 || type == 514 || (type >= 150 && type <= 184)) return kSolid;
        if (type == 108 || type == 114 || type == 118 || type == 120 || type == 122 || type == 128 || type == 140 ||
            type == 143 || type == 144 || type == 510 || (type >= 190 && type <= 198))
            return kSurface;
        if (type == 100 || type == 102 || type == 104 || type == 106 || type == 110 || type == 112 || type == 126 ||
            type == 130)
            return kCurve;
        return kOther;
    }

    explicit Census(const IGESData_IGESModel& model) {
        for (int i = 1; i <= model.NbEntities(); ++i) {
            const Handle(IGESData_IGESEntity) entity = model.Entity(i);
            // A subordinate entity is part of another one, like the boundary curve of a trimmed
            // surface, and would make one shape count several times.
            if (entity.IsNull() || entity->SubordinateStatus() != 0) continue;
            // A group counts as what it holds, blanked with it.
            const Handle(IGESBasic_Group) group = Handle(IGESBasic_Group)::DownCast(entity);
            if (group.IsNull()) {
                Add(*entity, false);
                continue;
            }
            // The group's own blank status passes to its members: 4 visible curves in a blanked
            // group count as 4 curves, 4 of them blanked.
            for (int m = 1; m <= group->NbEntities(); ++m)
                if (const Handle(IGESData_IGESEntity) member = group->Entity(m); !member.IsNull())
                    Add(*member, entity->BlankStatus() != 0);
        }
    }

    void Add(const IGESData_IGESEntity& entity, bool blankedWith) {
        const Kind kind = KindOf(entity.TypeNumber());
        ++count[kind];
        if (blankedWith || entity.BlankStatus() != 0) ++blanked[kind];
    }

    // "the file holds 3 surfaces, all blanked, and 12 points: blanked entities are left out and points are
    // not taken"
    std::string Describe(bool visibleOnly) const {
        static const char* const names[kKinds][2] = {
            {"solid", "solids"}, {"surface", "surfaces"}, {"curve", "curves"}, {"point", "points"},
            {"other entity", "other entities"}};
        std::vector<std::string> parts;
        for (int k = 0; k < kKinds; ++k) {
            if (!count[k]) continue;
            // Of 5 curves, 5 blanked give "5 curves, all blanked", 2 blanked give "5 curves, 2 of
            // them blanked", and none blanked give "5 curves".
            std::string part = std::to_string(count[k]) + " " + names[k][count[k] == 1 ? 0 : 1];
            if (blanked[k] == count[k]) part += count[k] == 1 ? ", blanked" : ", all blanked";
            else if (blanked[k]) part += ", " + std::to_string(blanked[k]) + " of them blanked";
            parts.push_back(part);
        }
        if (parts.empty()) return "the file holds no entities";
        std::string text = "the file holds ";
        // Three parts join as "2 solids; 1 curve and 12 points".
        for (std::size_t i = 0; i < parts.size(); ++i)
            text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : "; ") + parts[i];
        // Where there are parts there is at least one reason. Points and other entities bring
        // their own; solids, surfaces and curves are either all blanked and left out, or some
        // remain of which no shape was made.
        std::vector<std::string> reasons;
        const bool anyBlanked = blanked[kSolid] + blanked[kSurface] + blanked[kCurve] > 0;
        if (visibleOnly && anyBlanked) reasons.push_back("blanked entities are left out");
        if (count[kPoint]) reasons.push_back("points are not taken");
        if (count[kOther]) reasons.push_back("only solids, surfaces and curves are taken");
        if (count[kSolid] + count[kSurface] + count[kCurve] > (visibleOnly ? blanked[kSolid] + blanked[kSurface] + blanked[kCurve] : 0))
            reasons.push_back("no shape could be made of the rest");
        text += ": ";
        for (std::size_t i = 0; i < reasons.size(); ++i) text += (i == 0 ? "" : " and ") + reasons[i];
        return text;
    }
};

int Transfer(const std::string& path, IgesShapes& out, const HwProgressCallback& progress, bool visibleOnly,
             std::string& why) {
    const bool metric = HwIsMetricUnit(out.unit);
    IGESControl_Controller::Init();
    IGESControl_Reader reader;
    // ReadFile only parses. The shapes are made later by TransferRoots, so the units of the model
    // can still be changed in between.
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) {
        why = "the entities cannot be parsed";
        return kHwFileDamaged;
    }
    // The file's unit decides the unit Open CASCADE converts lengths into; an undeclared unit is taken as
    // the working one, so its lengths come unscaled.
    const Handle(IGESData_IGESModel) model = reader.IGESModel();
    IGESData_GlobalSection global = model->GlobalSection();
    // An undeclared unit gets the inch flag here and the inch as its target below, which is a
    // factor of 1: a length of 2.5 in the file stays 2.5.
    const int flag = HwIgesFlagFromUnit(out.unit == kHwUnitOther ? kHwUnitInch : out.unit);
    global.SetUnitFlag(flag);
    global.SetUnitName(new TCollection_HAsciiString(IGESData_BasicEditor::UnitFlagName(flag)));
    // The static parameter and the cascade unit of the global section have to agree: MM goes with
    // 1.0 millimetre per unit, INCH with 25.4.
    Interface_Static::SetCVal("xstep.cascade.unit", metric ? "MM" : "INCH");
    global.SetCascadeUnit(metric ? 1.0 : kMillimetersPerInch);
    model->SetGlobalSection(global);

    Handle(TrackerIndicator) indicator;
    if (progress) indicator = new TrackerIndicator(progress);
    // Has to be set before TransferRoots, which goes by it.
    reader.SetReadVisible(visibleOnly);
    // A curve of the file stays one curve, also where it is only continuous (a B-spline circle).
    Interface_Static::SetIVal("read.iges.bspline.continuity", 0);
    reader.TransferRoots(indicator.IsNull() ? Message_ProgressRange() : indicator->Start());
    // A broken transfer may already have made some shapes, so this is tested before any are
    // collected.
    if (!indicator.IsNull() && indicator->Broken()) {
        why = "the read was cancelled";
        return kHwReadCancelled;
    }
    BRep_Builder builder;
    TopoDS_Compound looseFaces;
    builder.MakeCompound(looseFaces);
    bool anyLoose = false;
    for (int i = 1; i <= reader.NbShapes(); ++i) Collect(reader.Shape(i), out, builder, looseFaces, anyLoose);
    if (anyLoose) {
        // The size before the append is the index of the new entry: with 2 solids and 5 loose
        // faces looseBody is 2 and bodies ends with 3 entries.
        out.looseBody = out.bodies.size();
        out.bodies.push_back(looseFaces);
    }
    // Points do not count as taken, so a file that holds nothing else succeeds with an
    // explanation.
    if (out.bodies.empty() && out.curves.empty()) out.nothingTaken = Census(*model).Describe(visibleOnly);
    return kHwSuccess;
}

int ReadShapes(const std::string& path, IgesShapes& out, const HwProgressCallback& progress, bool visibleOnly,
               std::string& why) {
    std::string global;
    // Passing false checks all sections and their counts, so a file cut short is refused with its
    // reason before Open CASCADE sees it.
    const int status = ReadIgesSections(path, false, global, why);
    if (status == kHwFileNotFound) why = "no such file";
    if (status != kHwSuccess) return status;
    IgesGlobalFields fields;
    if (!ParseIgesGlobal(global, fields)) {
        why = "the global section cannot be read";
        return kHwFileDamaged;
    }
    out.unit = HwUnitFromIgesFlag(fields.unitFlag, fields.unitName.c_str());
    // ReadFile is given no indicator, so after this the next chance to cancel comes with the
    // transfer.
    if (progress && !progress(0.0)) {
        why = "the read was cancelled";
        return kHwReadCancelled;
    }
    OcctSignalGuard guard;
    try {
        OCC_CATCH_SIGNALS
        return Transfer(path, out, progress, visibleOnly, why);
    } catch (const Standard_Failure& failure) {
        why = std::string("the reader failed on it (") + failure.DynamicType()->Name() + " " +
              failure.GetMessageString() + ")";
    }
    // Reached only after a caught failure, since the try block itself returns.
    return kHwFileDamaged;
}
}  // namespace

int IgesReadShapes(const std::string& path, IgesShapes& out, const HwProgressCallback& progress, bool visibleOnly,
                   std::string* why) {
    out = IgesShapes();
    std::string reason;
    const int status = ReadShapes(path, out, progress, visibleOnly, reason);
    if (status != kHwSuccess) {
        // A failure can come after some fields are filled; clearing again gives the caller an
        // empty result and not a partial one.
        out = IgesShapes();
        if (status == kHwFileNotFound) TRACE("IGES file %s not found\n", path.c_str());
        else TRACE("IGES file %s: %s\n", path.c_str(), reason.c_str());
        if (why) *why = reason;
    }
    return status;
}

int IgesReadUnit(const std::string& path, int& unit) {
    // Set first, so a failure leaves kHwUnitOther and not the unit of an earlier file.
    unit = kHwUnitOther;
    std::string global, why;
    // Passing true stops after the global section, so a file damaged further on still gives its
    // unit.
    const int status = ReadIgesSections(path, true, global, why);
    if (status != kHwSuccess) {
        TRACE("IGES file %s has no readable global section: %s\n", path.c_str(),
              status == kHwFileNotFound ? "not found" : why.c_str());
        return status;
    }
    IgesGlobalFields fields;
    if (!ParseIgesGlobal(global, fields)) {
        TRACE("IGES file %s has a damaged global section\n", path.c_str());
        return kHwFileDamaged;
    }
    unit = HwUnitFromIgesFlag(fields.unitFlag, fields.unitName.c_str());
    return kHwSuccess;
}

int IgesWriteShapes(const std::string& path, const std::vector<gp_Pnt>& points,
                    const std::vector<Handle(Geom_Curve)>& curves, const std::vector<Handle(Geom_Surface)>& surfaces) {
    // Written beside the target and renamed over it, so a failure leaves any earlier file as it was.
    const std::string temporary = path + ".tmp";
    // Stays false when an exception ends the block early, which leads to the clean-up below.
    bool written = false;
    {
        OcctSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            IGESControl_Controller::Init();
            Interface_Static::SetCVal("xstep.cascade.unit", "INCH");
            IGESControl_Writer writer("INCH", 0);
            // The shapes and the file are both in inches, so coordinates go out unscaled: an x of
            // 2 is written as 2.
            SetCascadeUnit(writer, kMillimetersPerInch);
            for (const gp_Pnt& p : points) writer.AddShape(BRepBuilderAPI_MakeVertex(p).Vertex());
            for (const Handle(Geom_Curve)& c : curves) writer.AddGeom(c);
            for (const Handle(Geom_Surface)& s : surfaces) {
                // A bounded surface goes as a face, so that it reads back bounded.
                BRepBuilderAPI_MakeFace face(s, Precision::Confusion());
                if (face.IsDone()) {
                    TopoDS_Face bounded = face.Face();
                    // Its boundary is written only when the face is not marked as bounded by the surface.
                    BRep_Builder().NaturalRestriction(bounded, Standard_False);
                    writer.AddShape(bounded);
                } else {
                    // A surface of which no face can be made is still written, as bare geometry.
                    writer.AddGeom(s);
                }
            }
            writer.ComputeModel();
            // Open CASCADE's own Write refuses a model without entities; an empty export is still a file.
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            IGESData_IGESWriter output(writer.Model());
            output.SendModel(IGESSelect_WorkLibrary::DefineProtocol());
            // The flush pushes buffered data out before the result is taken, so a full disk shows
            // here and not in the stream's destructor, where it would go unnoticed.
            written = file && output.Print(file) && file.flush();
        } catch (const Standard_Failure& failure) {
            TRACE("IGES file %s failed to write: %s %s\n", path.c_str(), failure.DynamicType()->Name(),
                  failure.GetMessageString());
        }
    }
    std::error_code ec;
    // The stream was closed at the end of the try block, so a finished, closed file is renamed.
    if (written) std::filesystem::rename(temporary, path, ec);
    if (!written || ec) {
        TRACE("IGES file %s was not written\n", path.c_str());
        // Also clears up after a failed rename. The new value of ec is not looked at, as the
        // outcome is already a failure.
        std::filesystem::remove(temporary, ec);
        return kHwWriteFailed;
    }
    return kHwSuccess;
}
