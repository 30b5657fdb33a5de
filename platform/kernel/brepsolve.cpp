/*
 * Measures from a point to the nearest place on a shape's faces by running Open CASCADE's distance
 * search between a vertex and a compound of those faces. The outputs are written only on success;
 * a null shape, a shape without faces, a failed search and a Standard_Failure all give
 * kKernelNoSolution.
 */
#include "brepsolve.h"
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

int BrepPointSolve(const TopoDS_Shape& body, const double point[3], double tolerance, double nearest[3],
                   double* distance) {
    if (body.IsNull()) return kKernelNoSolution;
    try {
        const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(point[0], point[1], point[2])).Shape();
        // The faces alone, so that a point inside a solid is measured to its surface and not answered 0.
        TopoDS_Compound faces;
        BRep_Builder builder;
        builder.MakeCompound(faces);
        int count = 0;
        for (TopExp_Explorer e(body, TopAbs_FACE); e.More(); e.Next(), ++count) builder.Add(faces, e.Current());
        if (count == 0) return kKernelNoSolution;
        BRepExtrema_DistShapeShape solve(vertex, faces, tolerance);
        solve.SetDeflection(tolerance);
        solve.Perform();
        if (!solve.IsDone() || solve.NbSolution() < 1) return kKernelNoSolution;
        // The second shape is the compound, so this is the foot on the body. Of several equally
        // near points, the first one found is returned.
        const gp_Pnt p = solve.PointOnShape2(1);
        nearest[0] = p.X(), nearest[1] = p.Y(), nearest[2] = p.Z();
        *distance = solve.Value();
        return kKernelSuccess;
    } catch (const Standard_Failure&) {
        return kKernelNoSolution;
    }
}
