// The probe-path generators of the automatic-feature dialogs.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "autofeaturesubclass.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;
// The slot with the cylinder's own frame. GenerateCylinderPath reads it and does not fill it, so
// the frame has to be in place before that call.
constexpr std::int16_t kScratchSlot = kCadPcsSlot;

double Norm(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The product is built in c before out is written, so out may be the same array as a or b.
void Cross(double* out, const double* a, const double* b) {
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::copy(c, c + 3, out);
}

// A map p -> origin + axes p, taken from a transform of points and directions.
struct Affine {
    double origin[3];
    double axes[3][3];  // columns: the images of the unit vectors
    template <class Transform>
    static Affine Of(Transform transform) {
        Affine a;
        const double zero[3] = {0.0, 0.0, 0.0};
        // The flag 1 asks for the image of a point, so the image of zero is the translation. The
        // flag 0 in the loop asks for directions, whose images are the bare columns; with 1 there
        // the translation would be counted again in Apply.
        transform(a.origin, zero, 1);
        for (int c = 0; c < 3; ++c) {
            double e[3] = {0.0, 0.0, 0.0}, image[3];
            e[c] = 1.0;
            transform(image, e, 0);
            for (int r = 0; r < 3; ++r) a.axes[r][c] = image[r];
        }
        return a;
    }
    void Apply(double* out, double x, double y, double z) const {
        for (int r = 0; r < 3; ++r) out[r] = origin[r] + axes[r][0] * x + axes[r][1] * y + axes[r][2] * z;
    }
};

// Empty or unreadable text counts as 0.0, so a blank centre field means zero on that axis.
double TextValue(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

// Gives the indices of the two in-plane axes and of the normal one. For planes 0 to 2, w has to
// agree with GetNormalAxisIndex, which the clearance and review code uses for the same plane
// number.
void CAutoFeatureSubClass::PlaneAxes(int plane, int& u, int& v, int& w) {
    switch (plane) {
    case 1: u = 1, v = 2, w = 0; break;
    case 2: u = 0, v = 2, w = 1; break;
    default: u = 0, v = 1, w = 2; break;
    }
}

// Tells how many intermediate points the move between two neighbouring hits needs so that its
// chords stay outside the clearance radius, and gives the signed angle between them. With approach
// 1.3, clearance 1.2 and a step of 120 degrees, the chord's midpoint lies at 0.65, too close to
// the centre; 45.2 degrees is the widest usable chord, so n is 2 and subStep 40.
int ArcPointCount(double approach, double clearance, double step, double& subStep) {
    subStep = step;
    const double half = step * kDegree / 2.0;
    // The midpoint of the chord between two approach points, from the centre.
    const double midpoint = approach * std::fabs(std::cos(half));
    // On the inside of a circle the approach radius is the smaller one, so the second test ends
    // here and the straight chord is used.
    if (midpoint > clearance || approach - clearance < 0.0001) return 0;
    const double h = std::sqrt((approach + 1e-7) * (approach + 1e-7) - clearance * clearance);
    const double phi = 2.0 * std::asin(std::min(1.0, h / approach)) / kDegree;
    // Rounding down makes a negative step count one more point than its positive twin: -120 over
    // 45.2 gives -3, hence 3 points 30 degrees apart. Either way the sub-step stays below phi.
    const int n = std::abs(int(std::floor(step / phi)));
    subStep = step / (n + 1);
    return n;
}

// The common start of the generators: it reads the controls, settles the slot and makes a new
// pending path that begins with the lead-in. With too few hits it returns before the old path and
// the recorded hits are touched; a generator that fails later leaves just the lead-in pending.
bool CAutoFeatureSubClass::StartGeneration(int minimumHits, bool nominalHits, double& tip) {
    if (IsWindow()) UpdateData(TRUE);
    if (m_nHits < minimumHits) return false;
    // An edited step stays in the slot it was stored with, even when another slot is current by
    // now.
    m_nSlot = m_bEdit && m_pEditedStep ? m_pEditedStep->pcsSlot : GetHost().Features().pcs.current;
    if (nominalHits) ClearHits();
    CFeatureHost& features = m_host.Features();
    // The feature host keeps the path by raw pointer, so the old one is deleted here, and
    // references taken from PendingPath before this point are dead.
    delete features.pendingPath;
    features.pendingPath = new CPmacArray;
    *features.pendingPath = m_leadIn;
    tip = m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius();
    return true;
}

// Turns the dialog's texts into inches and derives the radii of the tip centre. Outside, with
// radius 1, tip 0.1 and stand-off 0.2, contact is at 1.1, approach at 1.3 and clearance at 1.2;
// inside, the same input gives 0.9, 0.7 and 0.8.
bool CAutoFeatureSubClass::ReadCircle(double tip, double& approach, double& clearance) {
    m_dStartAngle = TextValue(m_strStartAngle);
    m_dStopAngle = TextValue(m_strStopAngle);
    // One turn is added at most: -90 becomes 270, but -400 becomes -40.
    if (m_dStartAngle < 0.0) m_dStartAngle += 360.0;
    if (m_dStopAngle < 0.0) m_dStopAngle += 360.0;
    m_dRadius = TextValue(m_strSize) / m_dUnitFactor;
    if (m_bDiameter) m_dRadius /= 2.0;
    if (m_dRadius <= kMinimumRadius) return false;
    if (m_bOutside) {
        m_dContactRadius = m_dRadius + tip;
        approach = m_dContactRadius + m_dStandOff;
        clearance = approach - m_dStandOff / 2.0;
    } else {
        m_dContactRadius = m_dRadius - tip;
        approach = m_dContactRadius - m_dStandOff;
        // In a narrow bore the stand-off can reach past the centre: radius 0.2, tip 0.1 and
        // stand-off 0.2 would give -0.1. A tiny positive radius keeps the approach points on their
        // own side.
        if (approach < 0.0) approach = 0.001;
        clearance = approach + m_dStandOff / 2.0;
    }
    return true;
}

// The point is already in the pending path when it is returned, so a caller may adjust it but must
// not delete it.
CPmacPt* CAutoFeatureSubClass::AppendPoint(int kind, const double* position, int slot, double rotary, int stylus) {
    auto* point = new CPmacPt(kind);
    std::copy(position, position + 3, point->position);
    point->pcsSlot = slot;
    point->rotary = rotary;
    point->stylus = stylus;
    PendingPath().Add(point);
    return point;
}

// Circle and cylinder points carry the dialog's rotary angle and, unless a stored step is edited, the
// stylus in use.
CPmacPt* CAutoFeatureSubClass::AppendRotaryPoint(int kind, const double* position) {
    CPmacPt* point = AppendPoint(kind, position, GetHost().Features().pcs.current, m_dRotary, m_nStylus);
    if (!m_bEdit) point->SetCurrentProbe();
    return point;
}

// Adds one touch as stand-off, measuring point and the same stand-off again, so the probe leaves
// the surface the way it came. A nominal hit is recorded in machine coordinates, hence the
// conversion as a point.
void CAutoFeatureSubClass::AppendSurfaceHit(const double* approach, const double* nominal, bool nominalHit) {
    const std::int16_t slot = std::int16_t(m_nSlot);
    AppendPoint(CPmacPt::kSO, approach, slot, 0.0, m_nStylus);
    // The nominal is in the feature's slot, which an edited step keeps whatever slot is current.
    AppendPoint(CPmacPt::kMP, nominal, slot, 0.0, m_nStylus);
    AppendPoint(CPmacPt::kSO, approach, slot, 0.0, m_nStylus);
    if (nominalHit) {
        double machine[3];
        GetHost().Features().pcs.PcsToMcs(machine, nominal, slot, 1);
        m_host.AddHit(std::int16_t(m_nStylus), systemState.approachDir1, machine);
    }
}

// Walks the hits round the circle, each with a stand-off point and a measuring point, and puts
// intermediate points between neighbours where the chord would cut the clearance radius. The
// minimum of three hits also keeps the divisions by m_nHits - 1 from dividing by zero.
bool CAutoFeatureSubClass::GenerateCirclePath(bool nominalHits) {
    double tip = 0.0, approach = 0.0, clearance = 0.0;
    if (!StartGeneration(3, nominalHits, tip)) return false;
    if (!ReadCircle(tip, approach, clearance)) return false;
    for (int i = 0; i < 3; ++i) m_dCentre[i] = TextValue(m_strCentre[i]) / m_dUnitFactor;
    static constexpr char kPlaneCodes[3] = {'2', '6', '4'};
    if (m_nPlane >= 0 && m_nPlane <= 2) systemState.workingPlane = kPlaneCodes[m_nPlane];

    double& a0 = m_dStartAngle;
    double& a1 = m_dStopAngle;
    double s;
    // The stop angle is raised by a turn when it lies below the start, so the sweep runs upwards.
    // From 270 to 90 with 4 hits, the stop becomes 450 and s is 60, with hits at 270, 330, 390 and
    // 450.
    if (m_nDirection) {
        if (a1 < a0) a1 += 360.0;
        s = std::fabs(a0 - a1) / (m_nHits - 1);
    } else {
        // Here the sweep runs downwards: from 0 to 90 with 4 hits, b is -270 and s is -90.
        const double b = a1 > a0 ? a1 - 360.0 : a1;
        s = -std::fabs(b - a0) / (m_nHits - 1);
    }
    // Equal angles would put all the hits on one spot.
    if (std::fabs(s) <= 1e-7) return false;
    double q;
    const int n = ArcPointCount(approach, clearance, s, q);

    int u, v, w;
    PlaneAxes(m_nPlane, u, v, w);
    auto at = [&](double degrees, double radius, double* out) {
        out[u] = m_dCentre[u] + radius * std::cos(degrees * kDegree);
        out[v] = m_dCentre[v] + radius * std::sin(degrees * kDegree);
        out[w] = m_dCentre[w];
    };
    // Outside the measuring point lies towards the centre, inside away from it.
    const double push = (overTravel + m_dStandOff) * (m_bOutside ? -1.0 : 1.0);
    double p[3];
    for (int k = 0; k < m_nHits; ++k) {
        const double theta = m_dStartAngle + k * s;
        // These points lead from hit k - 1 to hit k, so the first hit has none. With s 120 and q
        // 40, the second hit is reached by way of 40 and 80 degrees.
        for (int i = 1; k >= 1 && i <= n; ++i) {
            at(m_dStartAngle + (k - 1) * s + i * q, approach, p);
            AppendRotaryPoint(CPmacPt::kIP, p);
        }
        at(theta, approach, p);
        AppendRotaryPoint(CPmacPt::kSO, p);
        at(theta, approach + push, p);
        AppendRotaryPoint(CPmacPt::kMP, p);
    }
    // The loop ends on a measuring point, so the path still needs a stand-off point to retract to.
    at(m_dStartAngle + (m_nHits - 1) * s, approach, p);
    AppendRotaryPoint(CPmacPt::kSO, p);

    // The nominal hits lie on the contact radius, where the tip touches, and not on the measuring
    // points, which are overTravel further on.
    if (nominalHits)
        for (int k = 0; k < m_nHits; ++k) {
            double contact[3], machine[3];
            at(m_dStartAngle + k * s, m_dContactRadius, contact);
            GetHost().Features().pcs.PcsToMcs(machine, contact, std::int16_t(m_nSlot), 1);
            m_host.AddHit(std::int16_t(m_nStylus), '5', machine);
        }
    return true;
}

// Works in the cylinder's local frame, level by level along z, and converts each point into the
// feature's slot. Without full, only the first level is made and no nominal hits are recorded.
// Successive levels run in opposite senses, so the probe climbs from the last hit of one to the
// nearest start of the next.
bool CAutoFeatureSubClass::GenerateCylinderPath(bool honourSkips, bool full) {
    double tip = 0.0, approach = 0.0, clearance = 0.0;
    if (!StartGeneration(3, full, tip)) return false;
    if (!ReadCircle(tip, approach, clearance)) return false;
    const double measuring = m_bOutside ? approach - (overTravel + m_dStandOff) : approach + m_dStandOff + overTravel;

    double& a0 = m_dStartAngle;
    double& a1 = m_dStopAngle;
    double alpha = a0, beta = a1;
    // With the swapped sine and cosine in unit, the quarter turn puts angle 0 of plane 0 on local
    // x: 30 degrees becomes 120, which gives (0.87, -0.5), the mirror image of the circle's point.
    if (m_nPlane == 0 || m_nPlane == 1) alpha += 90.0, beta += 90.0;
    // The sense is the circle's reversed: the local frame of the cylinder mirrors it.
    double s;
    if (m_nDirection) {
        const double b = a1 > a0 ? a1 - 360.0 : a1;
        s = -std::fabs(b - a0) / (m_nHits - 1);
    } else {
        if (a1 < a0) a1 += 360.0;
        s = std::fabs(a0 - a1) / (m_nHits - 1);
    }
    if (std::fabs(s) <= 1e-7) return false;
    double q;
    const int n = ArcPointCount(approach, clearance, s, q);

    const int levels = full ? m_nLevels : 1;
    // A single level has no spacing, and the test avoids the division by zero.
    const double spacing = m_nLevels > 1 ? std::fabs(m_dLength / (m_nLevels - 1)) : 0.0;
    const std::int16_t slot = std::int16_t(m_nSlot);
    // From the cylinder's own frame (slot 404) into machine coordinates and into the feature's slot, each
    // as one affine map worked out once.
    const Affine toMachine = Affine::Of([this](double* out, const double* in, char isPoint) {
        GetHost().Features().pcs.PcsToMcs(out, in, kScratchSlot, isPoint);
    });
    const Affine toFeature = Affine::Of([&](double* out, const double* in, char isPoint) {
        double machine[3];
        GetHost().Features().pcs.PcsToMcs(machine, in, kScratchSlot, isPoint);
        GetHost().Features().pcs.McsToPcs(out, machine, slot, isPoint);
    });
    auto append = [&](int kind, double x, double y, double radius, double z) {
        double p[3];
        toFeature.Apply(p, radius * x, radius * y, z);
        CPmacPt* point = AppendRotaryPoint(kind, p);
        // The points are expressed in the feature's slot, which differs from the current one in an edit.
        point->pcsSlot = slot;
    };
    // The local in-plane unit of an angle.
    auto unit = [&](double degrees, double& x, double& y) {
        const double c = std::cos(degrees * kDegree), sn = std::sin(degrees * kDegree);
        x = m_nPlane == 1 ? c : sn;
        y = m_nPlane == 1 ? sn : c;
    };
    double z = 0.0, x, y;
    for (int k = 0; k < levels; ++k) {
        if (k >= 1) {
            // The level starts where the previous one ended. From 0 to 270 with 4 hits and
            // m_nDirection set, plane 0 runs 90, 60, 30, 0; beta is 360, the same place as 0, and
            // the next level climbs back from there.
            std::swap(alpha, beta);
            s = -s, q = -q;
            z += spacing;
            if (honourSkips && k < int(m_skip.size()) && m_skip[k] == 1) {
                // A skipped level takes back the reversal, so the next probed one still starts
                // beside the last hit made. The height stays added, which keeps the spacing.
                std::swap(alpha, beta);
                s = -s, q = -q;
                continue;
            }
        } else if (honourSkips && !m_skip.empty() && m_skip[0] == 1) {
            continue;
        }
        for (int i = 0; i < m_nHits; ++i) {
            for (int j = 1; i >= 1 && j <= n; ++j) {
                unit(alpha + (i - 1) * s + j * q, x, y);
                append(CPmacPt::kIP, x, y, approach, z);
            }
            unit(alpha + i * s, x, y);
            append(CPmacPt::kSO, x, y, approach, z);
            append(CPmacPt::kMP, x, y, measuring, z);
            append(CPmacPt::kSO, x, y, approach, z);
            if (full) {
                double machine[3];
                toMachine.Apply(machine, m_dContactRadius * x, m_dContactRadius * y, z);
                m_host.AddHit(std::int16_t(m_nStylus), '5', machine);
            }
        }
    }
    return true;
}

// Spreads the hits evenly from m_dNominal along the line vector, both ends included, and leaves
// out those marked in m_skip. Hits beyond the end of m_skip are probed.
bool CAutoFeatureSubClass::GenerateLinePath(bool nominalHits) {
    double tip = 0.0;
    if (!StartGeneration(2, nominalHits, tip)) return false;
    // Everything in the line's own slot: its end points, its direction and the probing direction.
    const std::int16_t slot = std::int16_t(m_nSlot);
    const double* d = m_dDirectionPcs;
    double a[3], axd[3], o[3];
    DirCharToVector(a, systemState.approachDir1);
    Cross(axd, a, d);
    // The double product keeps the part of the probing direction that is square to the line. With
    // d (2, 0, 0) and a (0.6, 0, -0.8), o is (0, 0, -3.2); tip 0.1 and stand-off 0.2 scale it to
    // (0, 0, -0.3). The stand-off points are p - o, so they lie 0.3 above the hits.
    Cross(o, d, axd);
    // |o| is |D|^2 sin(a, D): a probing direction along the line, as judged at the line's own size, has no
    // side to approach from, and the stand-off points lie on the hits.
    const double length = Norm(o);
    if (length > 1e-9 * Norm(d) * Norm(d))
        for (double& c : o) c *= (tip + m_dStandOff) / length;
    else
        o[0] = o[1] = o[2] = 0.0;
    double g[3];
    for (int i = 0; i < 3; ++i) g[i] = d[i] / (m_nHits - 1);
    const double step = Norm(g);
    // The probe moves on by a stand-off length as it lifts off, provided the hits are further
    // apart than that; otherwise the lifted point would reach or pass the next approach.
    const bool extra = step > m_dStandOff;
    double e[3] = {0.0, 0.0, 0.0};
    if (extra)
        for (int i = 0; i < 3; ++i) e[i] = g[i] / step * m_dStandOff;

    double p[3] = {m_dNominal[0], m_dNominal[1], m_dNominal[2]}, s[3];
    bool any = false;
    for (int i = 0; i < m_nHits; ++i) {
        if (i >= int(m_skip.size()) || m_skip[i] != 1) {
            for (int c = 0; c < 3; ++c) s[c] = p[c] - o[c];
            AppendPoint(CPmacPt::kSO, s, slot, 0.0, m_nStylus);
            AppendPoint(CPmacPt::kMP, p, slot, 0.0, m_nStylus);
            if (extra && i + 1 < m_nHits) {
                const double lifted[3] = {s[0] + e[0], s[1] + e[1], s[2] + e[2]};
                AppendPoint(CPmacPt::kSO, lifted, slot, 0.0, m_nStylus);
            }
            if (nominalHits) {
                double machine[3];
                GetHost().Features().pcs.PcsToMcs(machine, p, slot, 1);
                m_host.AddHit(std::int16_t(m_nStylus), systemState.approachDir1, machine);
            }
            any = true;
        }
        // The spacing holds past an excluded hit.
        for (int c = 0; c < 3; ++c) p[c] = m_dNominal[c] + double(i + 1) * g[c];
    }
    // With all hits excluded, s was never set, and there is no point to retract to.
    if (!any) return false;
    // The retract belongs to the last probed hit, whose stand-off is still in s even if later hits
    // were excluded.
    AppendPoint(CPmacPt::kSO, s, slot, 0.0, m_nStylus);
    return true;
}

// Here approach points from the surface towards the probe, so the stand-off is added to the
// nominal. A zero vector is refused before StartGeneration, which leaves the pending path and the
// recorded hits as they were.
bool CAutoFeatureSubClass::GeneratePointPath(bool nominalHit, const double* approach) {
    const double length = Norm(approach);
    if (length <= 0.0) return false;
    double tip = 0.0;
    if (!StartGeneration(0, nominalHit, tip)) return false;
    double a[3];
    for (int i = 0; i < 3; ++i) {
        m_dDirectionMachine[i] = approach[i];
        m_dDirectionPcs[i] = approach[i] / length;
        a[i] = m_dNominal[i] + m_dDirectionPcs[i] * (standOff + tip);
    }
    AppendSurfaceHit(a, m_dNominal, nominalHit);
    return true;
}

// Probes the selected grid points below end, all with the one direction, and returns their number.
// A return of 0 means a zero direction as well as an empty selection.
int CAutoFeatureSubClass::BuildPointPath(bool nominalHits, int end) {
    const double length = Norm(m_dDirectionMachine);
    if (length <= 0.0) return 0;
    double tip = 0.0;
    if (!StartGeneration(0, nominalHits, tip)) return 0;
    double offset[3];
    for (int i = 0; i < 3; ++i) {
        m_dDirectionMachine[i] /= length;
        m_dDirectionPcs[i] = m_dDirectionMachine[i];
        offset[i] = m_dDirectionMachine[i] * (tip + m_dStandOff);
    }
    // Converted as a direction, without translation, and just once because all points share the
    // offset. Input and output are the same array.
    GetHost().Features().pcs.McsToPcs(offset, offset, std::int16_t(m_nSlot), 0);
    int probed = 0;
    // The caller's end may exceed the grid; the clamp keeps the index within it.
    end = std::min(end, int(m_grid.size()));
    for (int k = kFirstGridPoint; k < end; ++k) {
        if (m_grid[k].selected <= 0) continue;
        double nominal[3], a[3];
        for (int i = 0; i < 3; ++i) {
            nominal[i] = m_grid[k].point[i] / m_dUnitFactor;
            a[i] = nominal[i] + offset[i];
        }
        AppendSurfaceHit(a, nominal, nominalHits);
        ++probed;
    }
    return probed;
}
