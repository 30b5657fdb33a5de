// The face tessellator: triangles with normals for each face of a B-rep, within a chord and an angle,
// handed to a polygon callback. A face goes through three phases: its polygons are made, output, deleted.
#pragma once
#include "iwbrep.h"

// Curve sampling: the chord (model units) and the angle (degrees) between neighbouring segments. The other
// values are the callers' and set nothing here.
class IwCurveTessDriver {
public:
    IwCurveTessDriver(long mode, double chordTolerance, double angleTolerance, double maxLength,
                      double minParameterStep, long flags);
    double GetChordTolerance() const { return m_chord; }
    double GetAngleTolerance() const { return m_angle; }

private:
    double m_chord, m_angle;
};

// Surface sampling: the chord (model units) between a triangle and the surface, and the angle (degrees)
// between the normals of neighbouring triangles. The other values are the callers' and set nothing here.
class IwSurfaceTessDriver {
public:
    IwSurfaceTessDriver(double chordTolerance, double angleTolerance, double maxEdgeLength, double maxAspect,
                        double minParameterStep, long flags);
    double GetChordTolerance() const { return m_chord; }
    double GetAngleTolerance() const { return m_angle; }

private:
    double m_chord, m_angle;
};

// Receives the triangles of the faces; the graphics output makes its own kind of it.
class IwPolygonOutputCallback {
public:
    IwPolygonOutputCallback(long outputType, long shaded, long, long) : m_outputType(outputType), m_shaded(shaded) {}
    virtual ~IwPolygonOutputCallback() = default;
    // One triangle of the face, counter-clockwise seen from outside, with the outward normal at each corner.
    virtual IwStatus OutputTriangle(const IwFace& face, const IwPoint3d points[3], const IwVector3d normals[3]) = 0;
    // After the last face.
    virtual IwStatus FinishOutput() { return IW_SUCCESS; }
    long GetOutputType() const { return m_outputType; }
    long GetShaded() const { return m_shaded; }

private:
    long m_outputType, m_shaded;
};

struct IwTessData;

class IwTess {
public:
    IwTess(IwContext& context, const IwCurveTessDriver& curves, const IwSurfaceTessDriver& surfaces,
           bool advancingFront = false);
    ~IwTess();
    IwTess(const IwTess&) = delete;
    IwTess& operator=(const IwTess&) = delete;

    // Phase 1: meshes the B-rep (it keeps the mesh: tessellate a copy to leave the model as it was).
    IwStatus SetupBrep(IwBrep& brep);
    // Phase 2: the face's triangles; a failure leaves the face without any.
    IwStatus CreatePolygons(const IwFace& face);
    IwStatus OutputPolygons(const IwFace& face, IwPolygonOutputCallback& callback) const;
    // Phase 3.
    IwStatus DeletePolygons(const IwFace& face);

private:
    std::unique_ptr<IwTessData> m_data;
};
