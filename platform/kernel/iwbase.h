// The geometry kernel's common ground: statuses, vectors, extents, placements, arrays, objects and the
// context that owns them.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

using IwStatus = long;

// 1000 is success; any other value is a failure.
enum : IwStatus {
    IW_SUCCESS = 1000,
    IW_ERR_GENERAL = 1001,
    IW_ERR_BAD_ARGUMENT = 1002,
    IW_ERR_NO_SOLUTION = 1003,
    IW_ERR_PARALLEL = 1004,
    IW_ERR_DEGENERATE = 1005,
    IW_ERR_GEOMETRY = 1006,
};

// Writes a kernel failure to the trace: status, source file and line, and an optional note.
void iwos_ErrorMessage(IwStatus status, const char* file, int line, const char* note = nullptr);

// Kind test ids.
enum : long {
    IwObject_TYPE = 10000,
    IwVertex_TYPE = 11001,
    IwEdge_TYPE = 11002,
    IwFace_TYPE = 11003,
    IwBrep_TYPE = 11004,
    IwCurve_TYPE = 14000,
    IwLine_TYPE = 14010,
    IwCircle_TYPE = 14021,
    IwBSplineCurve_TYPE = 14033,
    IwSurface_TYPE = 15000,
    IwBSplineSurface_TYPE = 15002,
    IwPlane_TYPE = 15011,
    IwCone_TYPE = 15012,
    IwSphere_TYPE = 15014,
    IwSurfaceOfRevolution_TYPE = 15020,
    IwSurfaceOfExtrusion_TYPE = 15030,
};

class IwVector3d {
public:
    constexpr IwVector3d() = default;
    constexpr IwVector3d(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
    explicit IwVector3d(const double v[3]) : m_x(v[0]), m_y(v[1]), m_z(v[2]) {}

    double x() const { return m_x; }
    double y() const { return m_y; }
    double z() const { return m_z; }
    double operator[](int i) const { return i == 0 ? m_x : i == 1 ? m_y : m_z; }
    double& operator[](int i) { return i == 0 ? m_x : i == 1 ? m_y : m_z; }
    void Set(double x, double y, double z) { m_x = x, m_y = y, m_z = z; }
    void Get(double v[3]) const { v[0] = m_x, v[1] = m_y, v[2] = m_z; }

    IwVector3d operator+(const IwVector3d& o) const { return {m_x + o.m_x, m_y + o.m_y, m_z + o.m_z}; }
    IwVector3d operator-(const IwVector3d& o) const { return {m_x - o.m_x, m_y - o.m_y, m_z - o.m_z}; }
    IwVector3d operator-() const { return {-m_x, -m_y, -m_z}; }
    IwVector3d operator*(double s) const { return {m_x * s, m_y * s, m_z * s}; }
    IwVector3d operator/(double s) const { return {m_x / s, m_y / s, m_z / s}; }
    IwVector3d& operator+=(const IwVector3d& o) { return *this = *this + o; }
    IwVector3d& operator-=(const IwVector3d& o) { return *this = *this - o; }
    IwVector3d& operator*=(double s) { return *this = *this * s; }
    bool operator==(const IwVector3d& o) const { return m_x == o.m_x && m_y == o.m_y && m_z == o.m_z; }

    double Dot(const IwVector3d& o) const { return m_x * o.m_x + m_y * o.m_y + m_z * o.m_z; }
    IwVector3d CrossProduct(const IwVector3d& o) const {
        return {m_y * o.m_z - m_z * o.m_y, m_z * o.m_x - m_x * o.m_z, m_x * o.m_y - m_y * o.m_x};
    }
    double Length() const;
    double LengthSquared() const { return Dot(*this); }
    double DistanceBetween(const IwVector3d& o) const { return (*this - o).Length(); }
    // Fails for a zero vector, leaving it as it was.
    IwStatus Unitize();
    // The unit vector, or zero for a zero vector.
    IwVector3d Unitized() const;
    // Parallel or antiparallel within the angle (radians).
    bool IsParallelTo(const IwVector3d& other, double angleTolerance) const;
    // An orthonormal right-handed frame whose first vector is this one unitised.
    IwStatus MakeUnitOrthoVectors(IwVector3d& first, IwVector3d& second, IwVector3d& third) const;

private:
    double m_x = 0, m_y = 0, m_z = 0;
};
using IwPoint3d = IwVector3d;

struct IwPoint2d {
    double u = 0, v = 0;
};

class IwExtent1d {
public:
    IwExtent1d() = default;
    IwExtent1d(double min, double max) : m_min(min), m_max(max) {}
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }
    double GetLength() const { return m_max - m_min; }
    double Evaluate(double fraction) const { return m_min + fraction * (m_max - m_min); }

private:
    double m_min = 0, m_max = 0;
};

struct IwExtent2d {
    IwExtent1d u, v;
};

// Axis-aligned box; empty until the first point is added.
class IwExtent3d {
public:
    IwExtent3d() = default;
    IwExtent3d(const IwPoint3d& corner, const IwPoint3d& opposite) {
        Add(corner);
        Add(opposite);
    }
    bool IsEmpty() const { return m_empty; }
    void Add(const IwPoint3d& p);
    void Add(const IwExtent3d& other);
    const IwPoint3d& GetMin() const { return m_min; }
    const IwPoint3d& GetMax() const { return m_max; }
    IwVector3d GetSize() const { return m_max - m_min; }
    double GetDiagonalLength() const { return m_empty ? 0.0 : GetSize().Length(); }
    bool Contains(const IwPoint3d& p, double tolerance = 0) const;

private:
    bool m_empty = true;
    IwPoint3d m_min, m_max;
};

// A right-handed orthonormal frame: origin and X, Y, Z axes, in model coordinates.
class IwAxis2Placement {
public:
    IwAxis2Placement() = default;
    IwAxis2Placement(const IwPoint3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis);
    // X is unitised, Z = X × Y, and Y made orthogonal to both; fails (placement unchanged) when X is zero or
    // parallel to Y.
    IwStatus SetCanonical(const IwPoint3d& origin, const IwVector3d& xAxis, const IwVector3d& yAxis);
    const IwPoint3d& GetOrigin() const { return m_origin; }
    const IwVector3d& GetXAxis() const { return m_x; }
    const IwVector3d& GetYAxis() const { return m_y; }
    const IwVector3d& GetZAxis() const { return m_z; }
    // Turns the frame (its axes and its origin) about an axis through the model origin; radians.
    IwStatus RotateAboutAxis(double angle, const IwVector3d& axis);
    // Local coordinates of the frame into model coordinates, and back.
    IwPoint3d LocalToGlobal(const IwPoint3d& local) const;
    IwPoint3d GlobalToLocal(const IwPoint3d& global) const;
    IwVector3d VectorToGlobal(const IwVector3d& local) const;

private:
    IwPoint3d m_origin;
    IwVector3d m_x{1, 0, 0}, m_y{0, 1, 0}, m_z{0, 0, 1};
};

// The kernel's array: the handful of operations its callers use, over a vector.
template <class T>
class IwTArray {
public:
    IwTArray() = default;
    explicit IwTArray(std::size_t reserve) { m_items.reserve(reserve); }
    std::size_t Add(const T& item) {
        m_items.push_back(item);
        return m_items.size() - 1;
    }
    std::size_t GetSize() const { return m_items.size(); }
    T& operator[](std::size_t i) { return m_items[i]; }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    void RemoveAll() { m_items.clear(); }
    void RemoveAt(std::size_t i) { m_items.erase(m_items.begin() + std::ptrdiff_t(i)); }
    void ReSet(std::size_t size, const T& value = T()) { m_items.assign(size, value); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};

class IwContext;

// Every kernel object: a kind test and the long and vector attributes, kept by copies.
class IwObject {
public:
    virtual ~IwObject();
    IwObject(const IwObject&) = delete;
    IwObject& operator=(const IwObject&) = delete;

    virtual bool IsKindOf(long typeId) const { return typeId == IwObject_TYPE; }
    IwContext* GetContext() const { return m_context; }

    void SetLongAttribute(long id, long value) { m_longs[id] = value; }
    bool GetLongAttribute(long id, long& value) const;
    void SetVectorAttribute(long id, const IwVector3d& value) { m_vectors[id] = value; }
    bool GetVectorAttribute(long id, IwVector3d& value) const;
    void RemoveAttribute(long id);
    bool HasAttributes() const { return !m_longs.empty() || !m_vectors.empty(); }
    void CopyAttributesFrom(const IwObject& other);

protected:
    // A context (may be null) owns the object until the object is deleted.
    explicit IwObject(IwContext* context);

private:
    friend class IwContext;
    IwContext* m_context;
    std::map<long, long> m_longs;
    std::map<long, IwVector3d> m_vectors;
};

// The sizes of the kernel's allocation pools; Open CASCADE manages its own memory, so they are kept only.
class IwMemPool {
public:
    static std::unique_ptr<IwMemPool> CreateMemPool(long blocks, long blockSize, long growth);

private:
    IwMemPool() = default;
};

// Owns every curve, surface and B-rep made in it that its maker has not deleted; the context must outlive
// its objects' users.
class IwContext {
public:
    IwContext(IwMemPool& pool, long objects, long curves, long surfaces, long breps);
    IwContext() = default;
    ~IwContext();
    IwContext(const IwContext&) = delete;
    IwContext& operator=(const IwContext&) = delete;

    std::size_t GetObjectCount() const { return m_objects.size(); }

private:
    friend class IwObject;
    std::unordered_set<IwObject*> m_objects;
    bool m_closing = false;
};
