/*
 * Converts between Open CASCADE shapes and the kernel's curves, surfaces and B-reps. The reading
 * functions go through Read first and touch the caller's arrays only after it succeeds.
 * HwIgesReadModel joins the bodies into one B-rep where it can, while hwiges_ReadIges keeps them
 * apart and can split the loose faces into surfaces. Writing unwraps the kernel objects into Open
 * CASCADE handles and leaves the file itself to IgesWriteShapes.
 */
#include "hwiges.h"
#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax3.hxx>
#include "framework/core/trace.h"
#include "igesshapes.h"
#include "platform/kernel/iwocc.h"

void HwMessageLogger::Log(const std::string& text) {
    // Kept whether or not the logger is verbose; the flag only adds the trace line.
    m_messages.push_back(text);
    if (m_verbose) TRACE("%s: %s\n", m_name.c_str(), text.c_str());
}

int HwIgesReadGlobal(const HwStdString& path, HwIgesGlobalSection& global) {
    return IgesReadUnit(path, global.m_units);
}

namespace {
// The faces of a body that come as surfaces; the others stay in the body, which is null when none remain.
TopoDS_Shape TakeSurfaces(IwContext& context, const TopoDS_Shape& body, IwTArray<IwSurface*>& surfaces) {
    TopoDS_Compound rest;
    BRep_Builder builder;
    builder.MakeCompound(rest);
    bool anyRest = false;
    for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        IwSurface* surface = nullptr;
        double u0, u1, v0, v1;
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        // Only a face that ends where its surface ends can be given as a bare surface. A trimmed
        // face would lose its boundary that way, so it goes to rest, as does a face for which
        // MakeSurface returns null.
        if (BRep_Tool::NaturalRestriction(face))
            surface = IwOcc::MakeSurface(&context, BRep_Tool::Surface(face), {{u0, u1}, {v0, v1}});
        if (surface) {
            surfaces.Add(surface);
        } else {
            builder.Add(rest, face);
            anyRest = true;
        }
    }
    return anyRest ? TopoDS_Shape(rest) : TopoDS_Shape();
}


// Whether no face belongs to two of the bodies: then one B-rep of them all is the same as their B-reps merged.
bool ShareNoFace(const std::vector<TopoDS_Shape>& bodies) {
    // The sum of the bodies' own face counts equals the size of the common map only when no face
    // came twice. Two boxes of 6 faces with one in common give a sum of 12 but a map of 11. The
    // map ignores orientation, so a face that two solids use from opposite sides counts as shared.
    TopTools_IndexedMapOfShape faces;
    int count = 0;
    for (const TopoDS_Shape& body : bodies) {
        TopTools_IndexedMapOfShape own;
        TopExp::MapShapes(body, TopAbs_FACE, own);
        for (int i = 1; i <= own.Extent(); ++i) faces.Add(own(i));
        count += own.Extent();
    }
    return faces.Extent() == count;
}

int Read(const char* path, IgesShapes& shapes, long visibleOnly, const HwProgressCallback& progress, std::string* why) {
    const int status = IgesReadShapes(path ? path : "", shapes, progress, visibleOnly != 0, why);
    // A read that succeeds but finds nothing to take still explains itself; otherwise success
    // leaves why alone.
    if (status == kHwSuccess && why && !shapes.nothingTaken.empty()) *why = shapes.nothingTaken;
    return status;
}

void TakeCurves(IwContext& context, const IgesShapes& shapes, IwTArray<IwCurve*>& curves) {
    // A curve for which MakeCurve returns null is skipped without failing the read.
    for (const IgesShapes::Curve& c : shapes.curves)
        if (IwCurve* curve = IwOcc::MakeCurve(&context, c.curve, c.first, c.last)) curves.Add(curve);
}
}  // namespace

int HwIgesReadModel(IwContext& context, const char* path, IwTArray<IwCurve*>& curves, IwTArray<IwBrep*>& breps,
                    long visibleOnly, const HwProgressCallback& progress, int& unit, std::string* why) {
    IgesShapes shapes;
    const int status = Read(path, shapes, visibleOnly, progress, why);
    if (status != kHwSuccess) return status;
    unit = shapes.unit;
    TakeCurves(context, shapes, curves);
    // A single body skips the compound and goes through the loop below; with no bodies no B-rep is
    // added.
    if (shapes.bodies.size() > 1 && ShareNoFace(shapes.bodies)) {
        TopoDS_Compound all;
        BRep_Builder builder;
        builder.MakeCompound(all);
        for (const TopoDS_Shape& body : shapes.bodies) builder.Add(all, body);
        breps.Add(IwOcc::MakeBrep(context, all));
    } else {
        for (const TopoDS_Shape& body : shapes.bodies) breps.Add(IwOcc::MakeBrep(context, body));
    }
    return kHwSuccess;
}

int hwiges_ReadIges(IwContext& context, const char* path, IwTArray<IwCurve*>* curves, long takeCurves,
                    IwTArray<IwSurface*>* surfaces, long takeSurfaces, IwTArray<IwBrep*>* breps, long takeBreps,
                    long visibleOnly, const HwProgressCallback& progress, std::string* why) {
    IgesShapes shapes;
    const int status = Read(path, shapes, visibleOnly, progress, why);
    if (status != kHwSuccess) return status;
    if (curves && takeCurves) TakeCurves(context, shapes, *curves);
    for (std::size_t i = 0; i < shapes.bodies.size(); ++i) {
        TopoDS_Shape body = shapes.bodies[i];
        // Only the body of loose faces is split. With solids at 0 and 1 and the loose faces at 2,
        // the solids pass unchanged, and body 2 keeps just the faces TakeSurfaces left over, or
        // becomes null and adds no B-rep.
        if (i == shapes.looseBody && surfaces && takeSurfaces) body = TakeSurfaces(context, body, *surfaces);
        if (!body.IsNull() && breps && takeBreps) breps->Add(IwOcc::MakeBrep(context, body));
    }
    return kHwSuccess;
}

int HwTSLibIgesRead(IwContext& context, const char* path, IwTArray<IwCurve*>* curves, long takeCurves,
                    IwTArray<IwSurface*>* surfaces, long takeSurfaces, IwTArray<IwBrep*>* breps, long takeBreps,
                    long visibleOnly, const HwProgressCallback& progress) {
    return hwiges_ReadIges(context, path, curves, takeCurves, surfaces, takeSurfaces, breps, takeBreps, visibleOnly,
                           progress);
}

int hwiges_WriteIges(const char* path, HwMessageLogger& logger, const IwTArray<IwVector3d>* points,
                     const IwTArray<IwCurve*>* curves, const IwTArray<IwSurface*>* surfaces) {
    std::vector<gp_Pnt> outPoints;
    std::vector<Handle(Geom_Curve)> outCurves;
    std::vector<Handle(Geom_Surface)> outSurfaces;
    if (points)
        for (const IwVector3d& p : *points) outPoints.emplace_back(p.x(), p.y(), p.z());
    // Null curve pointers are passed over, like null surfaces below, without a message in the
    // logger.
    if (curves)
        for (const IwCurve* c : *curves)
            if (c) outCurves.push_back(IwOcc::Curve(*c));
    if (surfaces)
        for (const IwSurface* s : *surfaces)
            if (s) outSurfaces.push_back(IwOcc::Surface(*s));
    const int status = IgesWriteShapes(path ? path : "", outPoints, outCurves, outSurfaces);
    if (status != kHwSuccess) logger.Log(std::string("could not write ") + (path ? path : ""));
    return status;
}

int HwMakeSphere(IwContext& context, const IwPoint3d& centre, double radius, IwSurface*& sphere) {
    sphere = nullptr;
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0)) return int(IW_ERR_BAD_ARGUMENT);
    sphere = IwOcc::MakeSurface(
        &context, new Geom_SphericalSurface(gp_Ax3(gp_Pnt(centre.x(), centre.y(), centre.z()), gp::DZ()), radius));
    return sphere ? kHwSuccess : int(IW_ERR_GEOMETRY);
}
