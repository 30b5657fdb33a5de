/*
 * Fits a plane through four corners and lays a grid of probe points on it, converting between the
 * dialog's slot in display units, machine inches and a plane frame. ComputePlane has to succeed
 * first: it writes that frame, picks the in-plane axes and puts the corners in order, and the
 * later steps depend on all three. GenerateGrid interpolates the points in the frame, maps them to
 * preview units and tests them there against the zones. The frame lives in the shared PcsTable,
 * not in the object, so ComputePlane on another instance replaces it.
 */
#include "planegeometry.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/principalaxes.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/program/records/excludedata.h"

namespace {
constexpr double kDegrees = 180.0 / std::numbers::pi;

// In [0, 360).
double FullCircle(double degrees) {
    // atan2 gives -180 to 180, so adding one turn is enough. The second test is still needed:
    // -1e-17 plus 360 rounds to exactly 360 and must become 0.
    if (degrees < 0.0) degrees += 360.0;
    return degrees >= 360.0 ? degrees - 360.0 : degrees;
}

// The angle from the preview's y axis towards its x axis.
double PreviewAngle(double vx, double vy) {
    // With x passed first to atan2, (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives 270. A
    // vector too short to have a direction counts as 0.
    if (std::hypot(vx, vy) < 1e-7) return 0.0;
    return FullCircle(std::atan2(vx, vy) * kDegrees);
}

int LargestAbsIndex(const double* v) {
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(v[i]) > std::fabs(v[k])) k = i;
    return k;
}
}  // namespace

// Display units become inches before the transforms; FromFrame undoes the steps in reverse and
// scales last.
void CPlaneGeometry::ToFrame(double* out, const double* display) const {
    double inches[3], machine[3];
    for (int i = 0; i < 3; ++i) inches[i] = display[i] / m_dUnitFactor;
    PcsToMcs(machine, inches, std::int16_t(m_nSlot), 1);
    McsToPcs(out, machine, kCadPcsSlot, 1);
}

void CPlaneGeometry::FromFrame(double* display, const double* frame) const {
    double machine[3];
    PcsToMcs(machine, frame, kCadPcsSlot, 1);
    McsToPcs(display, machine, std::int16_t(m_nSlot), 1);
    for (int i = 0; i < 3; ++i) display[i] *= m_dUnitFactor;
}

void CPlaneGeometry::OrderByAngle(double corners[4][3], const double* centreFrame, bool project) const {
    struct Corner {
        double frame[3];
        double display[3];
        double angle;
    };
    std::array<Corner, 4> sorted;
    double extent = 0.0;
    for (int k = 0; k < 4; ++k) {
        Corner& c = sorted[k];
        std::copy(corners[k], corners[k] + 3, c.display);
        ToFrame(c.frame, corners[k]);
        if (project) c.frame[m_nAxisA] = 0.0;
        // The largest distance from the centre makes the test in the next loop relative to the
        // size of the shape. If all corners coincide it is 0 and each angle becomes 0.
        extent = std::max(extent, std::hypot(c.frame[m_nAxisB] - centreFrame[m_nAxisB],
                                             c.frame[m_nAxisC] - centreFrame[m_nAxisC]));
    }
    for (Corner& c : sorted) {
        const double db = c.frame[m_nAxisB] - centreFrame[m_nAxisB], dc = c.frame[m_nAxisC] - centreFrame[m_nAxisC];
        // A corner on the centre has no direction of its own.
        c.angle = std::hypot(db, dc) <= 1e-7 * extent ? 0.0 : FullCircle(std::atan2(dc, db) * kDegrees);
    }
    // Angles run from axis B towards axis C: offsets (1,1), (-1,1), (-1,-1), (1,-1) sort as 45,
    // 135, 225 and 315 degrees. The grid edges and the quad test both rely on this order. Equal
    // angles keep their input order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Corner& l, const Corner& r) { return l.angle < r.angle; });
    for (int k = 0; k < 4; ++k) {
        if (project)
            FromFrame(corners[k], sorted[k].frame);
        else
            std::copy(sorted[k].display, sorted[k].display + 3, corners[k]);
    }
}

int CPlaneGeometry::ComputePlane() {
    double machine[4][3];
    double lo[3], hi[3];
    for (int k = 0; k < 4; ++k) {
        double inches[3];
        for (int i = 0; i < 3; ++i) inches[i] = m_dCorners[k][i] / m_dUnitFactor;
        PcsToMcs(machine[k], inches, std::int16_t(m_nSlot), 1);
        for (int i = 0; i < 3; ++i) {
            lo[i] = k == 0 ? m_dCorners[k][i] : std::min(lo[i], m_dCorners[k][i]);
            hi[i] = k == 0 ? m_dCorners[k][i] : std::max(hi[i], m_dCorners[k][i]);
        }
    }
    // The operator's hit list stays as it is: the fit works on the corners alone.
    PrincipalAxes axes;
    // No member has been written yet and the approach callback has not run, so a failed fit does
    // not use up the sensed approach either.
    if (!FindPrincipalAxes(HitView(&machine[0][0], 4), axes) || SpreadDimensions(axes) < 2) return 0;
    double n[3], p[3];
    std::copy(axes.axis[0], axes.axis[0] + 3, n);
    std::copy(axes.centroid, axes.centroid + 3, p);
    // The fitted normal may point either way; a positive largest component gives the direction
    // cases below a fixed start.
    if (n[LargestAbsIndex(n)] < 0.0)
        for (double& v : n) v = -v;

    if (const char sensed = m_autoApproachCode ? m_autoApproachCode() : 0) {
        switch (sensed) {
        case '4': m_nDirection = 0; break;
        case '1': m_nDirection = 1; break;
        case '2': m_nDirection = 2; break;
        case '6': m_nDirection = 3; break;
        case '9': m_nDirection = 4; break;
        case '8': m_nDirection = 5; break;
        default: m_nDirection = 6; break;
        }
    }
    if (m_nDirection >= 0 && m_nDirection < 6) {
        double o[3] = {0.0, 0.0, 0.0};
        if (!m_bSurfacePoints)
            for (int i = 0; i < 3; ++i) o[i] = m_dStylusRadius * n[i];
        // Either branch moves the point against the normal it leaves. With radius 0.05 and a plane
        // at z = 1, direction 2 gives z = 0.95 and normal +Z, direction 5 gives z = 1.05 and
        // normal -Z. m_nIjkSign then turns the normal alone.
        for (int i = 0; i < 3; ++i) {
            if (m_nDirection < 3)
                o[i] = -o[i];
            else
                n[i] = -n[i];
        }
        static constexpr char kCodes[6] = {'4', '1', '2', '6', '9', '8'};
        m_cDirectionCode = kCodes[m_nDirection];
        for (int i = 0; i < 3; ++i) {
            n[i] *= m_nIjkSign;
            p[i] += o[i];
        }
    } else {
        m_cDirectionCode = '5';
    }
    std::copy(n, n + 3, m_dNormal);
    std::copy(p, p + 3, m_dPlanePoint);
    std::copy(n, n + 3, m_dApproach);

    // The axis nearest the normal becomes A and the other two follow in ascending order, so A = 1
    // gives B = 0 and C = 2.
    m_nAxisA = LargestAbsIndex(n);
    m_nAxisB = m_nAxisA == 0 ? 1 : 0;
    m_nAxisC = m_nAxisA == 2 ? 1 : 2;
    m_nReportAxis = m_nAxisA;

    view_tp& frame = PcsTable[kCadPcsSlot];
    frame.Reset();
    frame.LevelAxis(n, m_nAxisA, m_nAxisB, m_nAxisC, 0);
    std::copy(p, p + 3, frame.origin);
    frame.SetComplete();

    double centre[3], centreFrame[3];
    for (int i = 0; i < 3; ++i) centre[i] = (lo[i] + hi[i]) / 2.0;
    ToFrame(centreFrame, centre);
    centreFrame[m_nAxisA] = 0.0;
    OrderByAngle(m_dCorners, centreFrame, false);
    FromFrame(m_dCentre, centreFrame);
    m_bPlaneValid = true;
    return 1;
}

int CPlaneGeometry::SortZoneCorners(double corners[4][3]) const {
    if (!m_bPlaneValid) return 0;
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i) {
        lo[i] = hi[i] = corners[0][i];
        for (int k = 1; k < 4; ++k) {
            lo[i] = std::min(lo[i], corners[k][i]);
            hi[i] = std::max(hi[i], corners[k][i]);
        }
    }
    double centre[3], centreFrame[3];
    for (int i = 0; i < 3; ++i) centre[i] = (lo[i] + hi[i]) / 2.0;
    ToFrame(centreFrame, centre);
    centreFrame[m_nAxisA] = 0.0;
    OrderByAngle(corners, centreFrame, true);
    return 1;
}

int CPlaneGeometry::GenerateGrid(int w, int h) {
    if (!m_bPlaneValid) return 0;
    // The interpolation divides by rows - 1 and columns - 1. The raised counts stay in the
    // members, so GridCount agrees with the table.
    m_nRows = std::max(m_nRows, 2);
    m_nColumns = std::max(m_nColumns, 2);
    const int rows = m_nRows, columns = m_nColumns, n = rows * columns;
    // Records 0 to 3 are the corners, 4 is the centre and the grid starts at 5. The pointers taken
    // below stay valid because the vector is not resized again.
    m_points.assign(std::size_t(n) + 5, Record{});
    m_radial.clear();
    m_quad.clear();
    for (int k = 0; k < 4; ++k) {
        ToFrame(m_points[k].position, m_dCorners[k]);
        m_points[k].kind = kGridPoint;
    }
    ToFrame(m_points[4].position, m_dCentre);
    m_points[4].kind = kCentre;

    const double* c0 = m_points[0].position;
    const double* c1 = m_points[1].position;
    const double* c2 = m_points[2].position;
    const double* c3 = m_points[3].position;
    auto dist = [](const double* a, const double* b) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    };
    const double l1 = std::max(dist(c0, c1), dist(c2, c3)), l2 = std::max(dist(c0, c3), dist(c1, c2));
    // The longer direction fills 80 percent of its preview side: w = 400 and l1 = 10 give 32 units
    // per inch. The last case avoids a division by zero.
    m_dScale = l1 > l2 ? 0.8 * w / l1 : (l2 > 0.0 ? 0.8 * h / l2 : 1.0);
    const int cx = w / 2, cy = h / 2;
    m_dPreviewRounding = 1e-9 * std::max({w, h, 1});
    const double* centre = m_points[4].position;
    const int b = m_nAxisB, c = m_nAxisC;
    auto map = [&](const double* p, double* preview) {
        preview[0] = w - (m_dScale * (centre[b] - p[b]) + cx);
        preview[1] = h - (m_dScale * (centre[c] - p[c]) + cy);
    };

    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const double tj = double(j) / (columns - 1), ti = double(i) / (rows - 1);
            Record& r = m_points[5 + std::size_t(i) * columns + j];
            for (int q = 0; q < 3; ++q) {
                const double top = c0[q] + tj * (c1[q] - c0[q]);
                const double bottom = c3[q] + tj * (c2[q] - c3[q]);
                r.position[q] = top - ti * (top - bottom);
            }
            r.kind = kGridPoint;
        }
    // Odd rows are reversed so that each row starts on the side where the previous one ended. With
    // 3 columns, row 1 is records 8 to 10.
    for (int i = 1; i < rows; i += 2)
        std::reverse(m_points.begin() + 5 + std::ptrdiff_t(i) * columns,
                     m_points.begin() + 5 + std::ptrdiff_t(i + 1) * columns);
    for (Record& r : m_points) map(r.position, r.preview);
    m_points[4].preview[0] = cx;
    m_points[4].preview[1] = cy;

    for (int i = 0; m_pZones && i < m_pZones->GetSize(); ++i) {
        const auto* zone = dynamic_cast<const CExcludeData*>(m_pZones->GetAt(i));
        if (!zone) continue;
        if (zone->kind == CExcludeData::kRadial) {
            double f[3];
            ToFrame(f, zone->points[0]);
            RadialPreview z{};
            map(f, z.centre);
            z.radius = m_dScale * zone->size / m_dUnitFactor;
            z.mode = zone->flags;
            m_radial.push_back(z);
        } else if (zone->kind == CExcludeData::kFourPoint) {
            QuadPreview z{};
            for (int k = 0; k < 4; ++k) {
                double f[3];
                ToFrame(f, zone->points[k]);
                map(f, z.corners[k]);
            }
            m_quad.push_back(z);
        }
    }
    for (int k = 5; k < n + 5; ++k) {
        Record& r = m_points[k];
        r.status = IsExcluded(r.preview[0], r.preview[1], r.kind);
    }
    // This comes last because the preview mapping above needs positions in the frame.
    for (Record& r : m_points) {
        double display[3];
        FromFrame(display, r.position);
        std::copy(display, display + 3, r.position);
    }
    return n;
}

int CPlaneGeometry::IsExcluded(double x, double y, int value) const {
    // The first zone that rejects the point decides. Mode 0 takes out the inside of the circle and
    // other modes the outside, so two zones of the latter sort keep only their overlap.
    for (const RadialPreview& z : m_radial) {
        const double d = std::hypot(x - z.centre[0], y - z.centre[1]);
        // A point on the circle, to the rounding of the preview mapping, stays in either mode.
        if (z.mode == 0 ? d < z.radius - m_dPreviewRounding : d > z.radius + m_dPreviewRounding) return -1;
    }
    for (const QuadPreview& z : m_quad) {
        const auto& q = z.corners;
        // The point must lie within the opening seen from corner 0 and also within the one seen
        // from corner 2. For an upright square in sorted order, alpha runs from 180 to 270 and
        // beta from 0 to 90; its centre gives 225 and 45. The 0.001 degrees narrow both ranges, so
        // a point on an edge of that square stays.
        const double a1 = PreviewAngle(q[3][0] - q[0][0], q[3][1] - q[0][1]) + 0.001;
        const double a2 = PreviewAngle(q[1][0] - q[0][0], q[1][1] - q[0][1]) - 0.001;
        const double b2 = PreviewAngle(q[3][0] - q[2][0], q[3][1] - q[2][1]) - 0.001;
        double b1 = PreviewAngle(q[1][0] - q[2][0], q[1][1] - q[2][1]);
        // An edge leaning just past the y axis gives, say, 355; as -5 it stays below b2. Beta is
        // shifted by the same rule so that the two compare.
        if (b1 >= 271.0) b1 -= 360.0;
        b1 += 0.001;
        const double alpha = PreviewAngle(x - q[0][0], y - q[0][1]);
        double beta = PreviewAngle(x - q[2][0], y - q[2][1]);
        if (beta >= 271.0) beta -= 360.0;
        if (a1 <= alpha && alpha <= a2 && b1 <= beta && beta <= b2) return -1;
    }
    return value;
}

int CPlaneGeometry::GetPointSize() const {
    const int n = GridCount();
    if (n < 400) return 4;
    // Integer division makes steps of 200: 400 to 599 points still give 4, 600 to 799 give 3 and
    // 800 to 999 give 2.
    if (n < 1000) return 4 - (n - 400) / 200;
    return 1;
}
