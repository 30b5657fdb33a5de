// Conversions between the kernel's vectors and placements and Open CASCADE's, for the kernel's own code.
#pragma once
#include "iwbase.h"
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>
#include <exception>

inline IwPoint3d ToIw(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }
inline IwVector3d ToIw(const gp_Vec& v) { return {v.X(), v.Y(), v.Z()}; }
inline gp_Pnt ToOcc(const IwPoint3d& p) { return {p.x(), p.y(), p.z()}; }
inline gp_Vec ToOccVec(const IwVector3d& v) { return {v.x(), v.y(), v.z()}; }
inline gp_Ax2 ToOccAx2(const IwAxis2Placement& p) {
    return gp_Ax2(ToOcc(p.GetOrigin()), gp_Dir(ToOccVec(p.GetZAxis())), gp_Dir(ToOccVec(p.GetXAxis())));
}
inline IwAxis2Placement ToIw(const gp_Ax2& a) {
    return IwAxis2Placement(ToIw(a.Location()), ToIw(gp_Vec(a.XDirection())), ToIw(gp_Vec(a.YDirection())));
}

// The placement's frame as a transformation (local to model coordinates), after a scale about the origin.
// The scale must be positive and the same on each axis.
IwStatus MakeTrsf(const IwAxis2Placement& placement, const IwVector3d* scale, gp_Trsf& trsf);

// Runs the work, turning Open CASCADE's exceptions into a failure status.
template <class Work>
IwStatus IwGuard(Work&& work) {
    try {
        work();
        return IW_SUCCESS;
    } catch (const Standard_Failure&) {
        return IW_ERR_GEOMETRY;
    } catch (const std::exception&) {
        return IW_ERR_GEOMETRY;
    }
}
