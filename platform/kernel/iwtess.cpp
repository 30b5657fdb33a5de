/*
 * Turns the faces of a B-rep into triangles with OpenCASCADE's incremental mesher and keeps them
 * per face until a callback has taken them. SetupBrep leaves a mesh in the shape itself;
 * CreatePolygons reads a face's part of it, or meshes that face alone if there is none, and stores
 * corners and normals under the face's address. OutputPolygons replays the stored triangles
 * without changing them, so it can be repeated until DeletePolygons drops them.
 */
#include "iwtess.h"
#include "iwocc.h"
#include "iwoccutil.h"
#include <BRepLProp_SLProps.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <map>

IwCurveTessDriver::IwCurveTessDriver(long, double chordTolerance, double angleTolerance, double, double, long)
    : m_chord(chordTolerance), m_angle(angleTolerance) {}

IwSurfaceTessDriver::IwSurfaceTessDriver(double chordTolerance, double angleTolerance, double, double, double, long)
    : m_chord(chordTolerance), m_angle(angleTolerance) {}

// Entries are keyed by address and do not own the face, so an entry should be deleted before its
// face goes away.
struct IwTessData {
    struct Triangle {
        IwPoint3d points[3];
        IwVector3d normals[3];
    };
    double chord, angle;
    std::map<const IwFace*, std::vector<Triangle>> polygons;
};

namespace {

// Angles beyond a half turn set no limit.
double AngleRadians(double degrees) { return std::min(std::fabs(degrees), 180.0) * M_PI / 180.0; }

}  // namespace

// The curve driver is not read: both limits come from the surface driver.
IwTess::IwTess(IwContext&, const IwCurveTessDriver&, const IwSurfaceTessDriver& surfaces, bool)
    : m_data(std::make_unique<IwTessData>()) {
    m_data->chord = surfaces.GetChordTolerance();
    // From here on the angle is in radians: 15 and -15 degrees both give about 0.262, and 270 is
    // held at pi.
    m_data->angle = AngleRadians(surfaces.GetAngleTolerance());
}

// Defined here because the unique_ptr can destroy IwTessData only where that type is complete.
IwTess::~IwTess() = default;

IwStatus IwTess::SetupBrep(IwBrep& brep) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!(m_data->chord > 0) || !std::isfinite(m_data->chord) || !(m_data->angle > 0)) return IW_ERR_BAD_ARGUMENT;
    return IwGuard([&] { BRepMesh_IncrementalMesh(IwOcc::Shape(brep), m_data->chord, false, m_data->angle, false); });
}

IwStatus IwTess::CreatePolygons(const IwFace& face) {
    // Old triangles go first, so a failed call cannot leave stale ones for OutputPolygons.
    m_data->polygons.erase(&face);
    if (!(m_data->chord > 0) || !std::isfinite(m_data->chord) || !(m_data->angle > 0)) return IW_ERR_BAD_ARGUMENT;
    std::vector<IwTessData::Triangle> triangles;
    const IwStatus status = IwGuard([&] {
        const TopoDS_Face& shape = TopoDS::Face(face.Topo().shape);
        TopLoc_Location location;
        Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(shape, location);
        if (mesh.IsNull()) {
            BRepMesh_IncrementalMesh(shape, m_data->chord, false, m_data->angle, false);
            mesh = BRep_Tool::Triangulation(shape, location);
        }
        // This leaves only the lambda; the empty list then becomes IW_ERR_GEOMETRY below.
        if (mesh.IsNull() || mesh->NbTriangles() == 0) return;
        const gp_Trsf trsf = location.Transformation();
        const bool reversed = shape.Orientation() == TopAbs_REVERSED;
        BRepAdaptor_Surface surface(shape, false);
        BRepLProp_SLProps props(surface, 1, Precision::Confusion());
        for (int t = 1; t <= mesh->NbTriangles(); ++t) {
            int n[3];
            mesh->Triangle(t).Get(n[0], n[1], n[2]);
            // Corners 1, 2, 3 become 1, 3, 2, which turns the winding of a reversed face. It comes
            // before the points are read, so points and normals share the new order.
            if (reversed) std::swap(n[1], n[2]);
            IwTessData::Triangle triangle;
            for (int k = 0; k < 3; ++k) triangle.points[k] = ToIw(mesh->Node(n[k]).Transformed(trsf));
            // The fallback normal, for a mesh without UV nodes or a point where the surface has
            // none, such as a cone's apex. It follows the corrected winding and needs no sign
            // change.
            const IwVector3d facet = (triangle.points[1] - triangle.points[0])
                                         .CrossProduct(triangle.points[2] - triangle.points[0])
                                         .Unitized();
            for (int k = 0; k < 3; ++k) {
                IwVector3d normal = facet;
                if (mesh->HasUVNodes()) {
                    const gp_Pnt2d uv = mesh->UVNode(n[k]);
                    props.SetParameters(uv.X(), uv.Y());
                    if (props.IsNormalDefined()) {
                        normal = ToIw(gp_Vec(props.Normal().Transformed(trsf)));
                        // The surface normal ignores the face's orientation, unlike the facet
                        // normal.
                        if (reversed) normal = -normal;
                    }
                }
                triangle.normals[k] = normal;
            }
            triangles.push_back(triangle);
        }
    });
    if (status != IW_SUCCESS) return status;
    if (triangles.empty()) return IW_ERR_GEOMETRY;
    m_data->polygons[&face] = std::move(triangles);
    return IW_SUCCESS;
}

IwStatus IwTess::OutputPolygons(const IwFace& face, IwPolygonOutputCallback& callback) const {
    const auto it = m_data->polygons.find(&face);
    if (it == m_data->polygons.end()) return IW_ERR_NO_SOLUTION;
    for (const auto& triangle : it->second) {
        const IwStatus status = callback.OutputTriangle(face, triangle.points, triangle.normals);
        // Triangles already handed over stay with the callback.
        if (status != IW_SUCCESS) return status;
    }
    return IW_SUCCESS;
}

IwStatus IwTess::DeletePolygons(const IwFace& face) {
    m_data->polygons.erase(&face);
    return IW_SUCCESS;
}
