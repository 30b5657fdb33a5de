/*
 * Implements the arithmetic and bookkeeping that the rest of the kernel builds on: vectors, boxes,
 * placements, and objects registered with a context. Failures of the geometry come back as
 * statuses, and the operations compute into locals first so that a failed call leaves its target
 * as it was. Placements keep their axes orthonormal, which the conversions between local and
 * global coordinates depend on.
 */
#include "iwbase.h"
#include "framework/core/trace.h"
#include <cmath>

void iwos_ErrorMessage(IwStatus status, const char* file, int line, const char* note) {
    AfxTrace(file ? file : "", line, "geometry kernel status %ld%s%s", status, note ? ": " : "", note ? note : "");
}

double IwVector3d::Length() const { return std::sqrt(LengthSquared()); }

IwStatus IwVector3d::Unitize() {
    const double length = Length();
    // Written as a negation so that NaN fails too; an overflowed, infinite length would otherwise
    // turn the vector into zeros or NaN.
    if (!(length > 0) || !std::isfinite(length)) return IW_ERR_DEGENERATE;
    *this = *this / length;
    return IW_SUCCESS;
}

IwVector3d IwVector3d::Unitized() const {
    IwVector3d unit = *this;
    return unit.Unitize() == IW_SUCCESS ? unit : IwVector3d();
}

bool IwVector3d::IsParallelTo(const IwVector3d& other, double angleTolerance) const {
    const double a = Length(), b = other.Length();
    // A zero vector has no direction and is parallel to nothing, not even to itself.
    if (!(a > 0) || !(b > 0)) return false;
    // The sine of the angle, from the cross product, is accurate for small angles.
    const double sine = CrossProduct(other).Length() / (a * b);
    return sine <= std::sin(angleTolerance) || sine <= angleTolerance;
}

IwStatus IwVector3d::MakeUnitOrthoVectors(IwVector3d& first, IwVector3d& second, IwVector3d& third) const {
    IwVector3d unit = *this;
    if (unit.Unitize() != IW_SUCCESS) return IW_ERR_DEGENERATE;
    // Cross with the model axis least aligned with this one, for the best conditioned second vector.
    const double ax = std::fabs(unit.x()), ay = std::fabs(unit.y()), az = std::fabs(unit.z());
    // For (0, 0, 1) the tie between x and y picks the X axis: second becomes (0, -1, 0) and third
    // (1, 0, 0). A helper parallel to the vector would give a zero cross product.
    const IwVector3d helper = ax <= ay && ax <= az ? IwVector3d(1, 0, 0)
                              : ay <= az           ? IwVector3d(0, 1, 0)
                                                   : IwVector3d(0, 0, 1);
    second = helper.CrossProduct(unit).Unitized();
    third = unit.CrossProduct(second);
    first = unit;
    return IW_SUCCESS;
}

void IwExtent3d::Add(const IwPoint3d& p) {
    // The first point sets both corners; otherwise the zero corners of an empty box would pull the
    // model origin into it.
    if (m_empty) {
        m_min = m_max = p;
        m_empty = false;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        m_min[i] = std::min(m_min[i], p[i]);
        m_max[i] = std::max(m_max[i], p[i]);
    }
}

void IwExtent3d::Add(const IwExtent3d& other) {
    // An empty box still holds zero corners, which must not be added as points.
    if (other.m_empty) return;
    Add(other.m_min);
    Add(other.m_max);
}

bool IwExtent3d::Contains(const IwPoint3d& p, double tolerance) const {
    if (m_empty) return false;
    for (int i = 0; i < 3; ++i)
        if (p[i] < m_min[i] - tolerance || p[i] > m_max[i] + tolerance) return false;
    return true;
}

IwAxis2Placement::IwAxis2Placement(const IwPoint3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis) {
    // If the axes are rejected the frame keeps its defaults, the model axes at the model origin,
    // and the status is dropped; call SetCanonical to learn of it.
    SetCanonical(origin, xAxis, yAxis);
}

IwStatus IwAxis2Placement::SetCanonical(const IwPoint3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis) {
    IwVector3d x = xAxis;
    if (x.Unitize() != IW_SUCCESS) return IW_ERR_DEGENERATE;
    // With X (2, 0, 0) and Y (1, 1, 0), Z becomes (0, 0, 1) and Y is rebuilt as (0, 1, 0). A zero
    // Y axis also ends as IW_ERR_PARALLEL.
    IwVector3d z = x.CrossProduct(yAxis);
    if (z.Unitize() != IW_SUCCESS) return IW_ERR_PARALLEL;
    m_origin = origin;
    m_x = x;
    m_z = z;
    m_y = z.CrossProduct(x);
    return IW_SUCCESS;
}

IwStatus IwAxis2Placement::RotateAboutAxis(double angle, const IwVector3d& axis) {
    IwVector3d k = axis;
    if (k.Unitize() != IW_SUCCESS) return IW_ERR_DEGENERATE;
    const double c = std::cos(angle), s = std::sin(angle);
    // Rodrigues' rotation.
    const auto turn = [&](const IwVector3d& v) { return v * c + k.CrossProduct(v) * s + k * (k.Dot(v) * (1 - c)); };
    // The origin turns as well: a quarter turn about Z takes an origin at (1, 0, 0) to (0, 1, 0).
    m_origin = turn(m_origin);
    m_x = turn(m_x);
    m_y = turn(m_y);
    m_z = turn(m_z);
    return IW_SUCCESS;
}

IwPoint3d IwAxis2Placement::LocalToGlobal(const IwPoint3d& local) const { return m_origin + VectorToGlobal(local); }

IwPoint3d IwAxis2Placement::GlobalToLocal(const IwPoint3d& global) const {
    const IwVector3d d = global - m_origin;
    // Dot products undo VectorToGlobal only because the axes are orthonormal.
    return {d.Dot(m_x), d.Dot(m_y), d.Dot(m_z)};
}

IwVector3d IwAxis2Placement::VectorToGlobal(const IwVector3d& local) const {
    return m_x * local.x() + m_y * local.y() + m_z * local.z();
}

IwObject::IwObject(IwContext* context) : m_context(context) {
    if (m_context) m_context->m_objects.insert(this);
}

IwObject::~IwObject() {
    if (m_context && !m_context->m_closing) m_context->m_objects.erase(this);
}

bool IwObject::GetLongAttribute(long id, long& value) const {
    const auto it = m_longs.find(id);
    if (it == m_longs.end()) return false;
    value = it->second;
    return true;
}

bool IwObject::GetVectorAttribute(long id, IwVector3d& value) const {
    const auto it = m_vectors.find(id);
    if (it == m_vectors.end()) return false;
    value = it->second;
    return true;
}

void IwObject::RemoveAttribute(long id) {
    // Long and vector attributes live in separate maps, so one id can hold both; both go.
    m_longs.erase(id);
    m_vectors.erase(id);
}

void IwObject::CopyAttributesFrom(const IwObject& other) {
    // Replaces the attributes held so far rather than merging with them.
    m_longs = other.m_longs;
    m_vectors = other.m_vectors;
}

std::unique_ptr<IwMemPool> IwMemPool::CreateMemPool(long, long, long) {
    return std::unique_ptr<IwMemPool>(new IwMemPool);
}

IwContext::IwContext(IwMemPool&, long, long, long, long) {}

IwContext::~IwContext() {
    m_closing = true;
    // An object may own others of the context (a B-rep its copies of curves): each is deleted once.
    while (!m_objects.empty()) {
        IwObject* object = *m_objects.begin();
        m_objects.erase(m_objects.begin());
        delete object;
    }
}
