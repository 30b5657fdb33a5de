// The display lists of the part program's features and the drawing of each feature kind.
#include <GL/gl.h>
#include <functional>
#include <GL/glu.h>
#include <QOpenGLWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include "framework/core/trace.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/settingsforgraphics.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicview.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/graphics/sectionsplines.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/progress.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
// A cloud of exactly 30000 hits is drawn whole; from 30001 on DrawPointFeature draws every tenth
// hit, so 30001 hits give 3000 points.
constexpr int kMaxCloudHits = 30000;
constexpr int kSplineProgressHits = 1000;
constexpr UINT kIdsProcessing = 36, kIdsFittingSplines = 2422;
const GLfloat kVectorColor[3] = {0.858f, 0.482f, 0.023f};

// This picks between DrawSplineFeature and the plain hit drawing for clouds and for lines of
// method 521. OrEmpty stands in for a step that has no attributes, so such a step counts as having
// no splines.
bool HasSplines(const ent_tp& step) { return CDataArray::OrEmpty(step.attributes).HasAttrib(kKeySpline1); }

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Two unit vectors square to n and to each other; false for a zero n.
bool UnitOrthoVectors(const double n[3], double x[3], double y[3]) {
    const double len = Length(n);
    // On false, x and y are left untouched; MultPlacement relies on this to keep the default axes
    // it set beforehand.
    if (len == 0.0) return false;
    const double u[3] = {n[0] / len, n[1] / len, n[2] / len};
    // The axis least along n gives the best-conditioned cross product.
    const double ax = std::fabs(u[0]), ay = std::fabs(u[1]), az = std::fabs(u[2]);
    double a[3] = {0.0, 0.0, 0.0};
    // Exactly one component of a becomes 1, and ties go to the earlier axis. For n = (0, 0, 2), u
    // is (0, 0, 1), a is (1, 0, 0), x comes out as (0, -1, 0) and y as (1, 0, 0).
    a[ax <= ay && ax <= az ? 0 : ay <= az ? 1 : 2] = 1.0;
    x[0] = a[1] * u[2] - a[2] * u[1];
    x[1] = a[2] * u[0] - a[0] * u[2];
    x[2] = a[0] * u[1] - a[1] * u[0];
    const double lx = Length(x);
    // The smallest component of a unit vector is at most 0.577, so the cross product is at least
    // about 0.816 long and this division cannot meet a zero.
    for (int i = 0; i < 3; ++i) x[i] /= lx;
    // The cross product of two perpendicular unit vectors is already of unit length, so y needs no
    // scaling. In the order x, y, n the three form a right-handed frame.
    y[0] = u[1] * x[2] - u[2] * x[1];
    y[1] = u[2] * x[0] - u[0] * x[2];
    y[2] = u[0] * x[1] - u[1] * x[0];
    return true;
}

// The model-view matrix of a frame at origin whose Z axis runs along dir.
void MultPlacement(const double origin[3], const double dir[3]) {
    // These defaults remain when dir has no length: the frame is then only moved to origin, not
    // turned.
    double x[3] = {1.0, 0.0, 0.0}, y[3] = {0.0, 1.0, 0.0};
    double z[3] = {0.0, 0.0, 1.0};
    if (UnitOrthoVectors(dir, x, y)) {
        const double len = Length(dir);
        for (int i = 0; i < 3; ++i) z[i] = dir[i] / len;
    }
    // OpenGL reads matrices column by column, so the four groups are the X, Y and Z axes and then
    // the origin. The product changes the current matrix, hence the push and pop round each call.
    const GLdouble m[16] = {x[0], x[1], x[2], 0.0, y[0], y[1], y[2], 0.0,
                            z[0], z[1], z[2], 0.0, origin[0], origin[1], origin[2], 1.0};
    glMultMatrixd(m);
}

// The hits are visited in list order. The index is the position in the list and also counts null
// entries, which are passed over without a call to f; a feature without a hit list gives no calls
// at all.
template <class F>
void ForEachHit(const ent_tp& feature, F f) {
    if (!feature.hits) return;
    int index = 0;
    for (POSITION pos = feature.hits->GetHeadPosition(); pos; ++index)
        if (auto* hit = static_cast<const hit_tp*>(feature.hits->GetNext(pos))) f(*hit, index);
}

// The name is compiled into the list and takes effect when the list is played in select mode,
// where it replaces the top of the name stack; a name must therefore have been pushed before. It
// is not allowed between glBegin and glEnd, so it comes before each primitive.
void LoadFeatureName(const ent_tp& feature) { glLoadName(CGraphicWin::kFeatureName + GLuint(feature.GetUniqueId())); }

int AttribInt(const ent_tp& feature, int key, int def) {
    return feature.attributes ? feature.attributes->GetAttribInt(key, def) : def;
}

// The vector is cleared before the test, so callers that ignore the result, such as
// DrawSlotFeature, go on with the zero vector when the attribute is absent.
bool AttribVector(const ent_tp& feature, int key, double v[3]) {
    v[0] = v[1] = v[2] = 0.0;
    if (!feature.attributes || !feature.attributes->HasAttrib(key)) return false;
    feature.attributes->GetAttribVector(key, v);
    return true;
}

// The unit vector of a probing-direction character; zero for none.
void DirectionVector(char code, double q[3]) {
    // A zero vector also makes the offset in DrawFourPointIntersect zero, so the line then stays
    // at the hits themselves.
    q[0] = q[1] = q[2] = 0.0;
    switch (code) {
    case '4': q[0] = -1.0; break;
    case '6': q[0] = 1.0; break;
    case '1': q[1] = -1.0; break;
    case '9': q[1] = 1.0; break;
    case '2': q[2] = -1.0; break;
    case '8': q[2] = 1.0; break;
    default: break;
    }
}

void LineStripCircle(double r, double fromDeg, double toDeg) {
    glBegin(GL_LINE_STRIP);
    // One vertex is set per degree, in the z = 0 plane of the current matrix. The small tolerance
    // keeps the end vertex despite rounding: 0 to 360 gives 361 vertices, the last of them closing
    // the circle.
    for (double a = fromDeg; a <= toDeg + 1e-9; a += 1.0) glVertex3d(r * std::cos(a * kDegree), r * std::sin(a * kDegree), 0.0);
    glEnd();
}

// BuildFeatureLists skips steps that fail this test, and UpdateExtents uses it to tell whether any
// feature is on show. Method 'R' passes only for a cone of mode 1, 2 or 4.
bool IsShownMethod(const ent_tp& step) {
    switch (step.method) {
    case 'C': case 'E': case 'F': case 'I': case 'M': case 'O': case 'S': case 'e':
        return true;
    case 'R': {
        const int mode = step.block.cone.coneMode;
        return step.kind == kKindCone && (mode == 1 || mode == 2 || mode == 4);
    }
    default:
        return false;
    }
}

// The marker size the view fitted to these extents draws with: a cross compiled into a list keeps its size,
// so it goes by the program's extents, not by the zoom of the moment.
double FittedMarkerSize(const double lo[3], const double hi[3], const CWnd& window) {
    CRect client;
    window.GetClientRect(&client);
    double centre[3], halfSize[3];
    FitViewToExtents(lo, hi, true, centre, halfSize);
    // The pan is fixed at zero, so that moving the view does not come into the size.
    const double pan[3] = {0.0, 0.0, 0.0};
    return 0.1 * ComputeOrthoBox(client.Width(), client.Height(), pan, halfSize).axisScale;
}
}  // namespace

// Three kinds of step arrive here: clouds, drawn as GL points; cones of mode 3, drawn at their
// apex; and points, drawn at their stored position. The last two become a cross.
void CGraphicWin::DrawPointFeature(const ent_tp& feature) {
    LoadFeatureName(feature);
    glPointSize(3.0f);
    if (feature.kind == kKindCloud) {
        const int count = feature.HitCount();
        if (count == 0) return;
        const int step = count > kMaxCloudHits ? 10 : 1;
        glBegin(GL_POINTS);
        ForEachHit(feature, [&](const hit_tp& hit, int index) {
            // With a step of 10 the hits at index 9, 19, 29 and so on are drawn; with a step of 1
            // the test holds for every index.
            if ((index + 1) % step == 0) glVertex3dv(hit.point);
        });
        glEnd();
        return;
    }
    double position[3];
    if (feature.kind == kKindCone)
        ConeApex(position, feature.block.cone);
    else
        std::copy_n(feature.block.point.point, 3, position);
    glLineWidth(2.0f);
    if (feature.method == 'E') m_MarkerSize = std::max(m_MarkerSize, 0.2);
    DrawCross(position, m_MarkerSize);
    // Only method 'E' goes on to the direction line, so for the other methods the cross alone sets
    // the bound.
    if (feature.method != 'E') {
        m_ListBounds.Note(position, m_MarkerSize);
        return;
    }
    double direction[3];
    // The last argument is 0 for this direction, while the positions converted in this code pass
    // 1.
    Pcs().PcsToMcs(direction, feature.block.point.direction, std::int16_t(feature.pcsSlot), 0);
    // The bound has to hold both the cross and the line drawn from its middle. With a marker of
    // 0.2 and a unit direction the line is 0.4 long, and that length is the radius noted.
    m_ListBounds.Note(position, std::max(m_MarkerSize, 2 * m_MarkerSize * Length(direction)));
    glColor3fv(kVectorColor);
    glBegin(GL_LINES);
    glVertex3dv(position);
    glVertex3d(position[0] + 2 * m_MarkerSize * direction[0], position[1] + 2 * m_MarkerSize * direction[1],
               position[2] + 2 * m_MarkerSize * direction[2]);
    glEnd();
}

void CGraphicWin::DrawLineFeature(const ent_tp& feature) {
    glLineWidth(2.0f);
    LoadFeatureName(feature);
    if (feature.methodId == 521) {
        glBegin(GL_LINE_STRIP);
        if (!RunStatus().Active()) ForEachHit(feature, [](const hit_tp& hit, int) { glVertex3dv(hit.point); });
        glEnd();
        return;
    }
    const double* start = feature.block.line.start;
    const double* end = feature.block.line.end;
    glBegin(GL_LINES);
    glVertex3dv(start);
    glVertex3dv(end);
    glEnd();
    const double middle[3] = {0.5 * (start[0] + end[0]), 0.5 * (start[1] + end[1]), 0.5 * (start[2] + end[2])};
    const double along[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    // Half the length about the midpoint is the smallest sphere that holds both ends.
    m_ListBounds.Note(middle, 0.5 * Length(along));
    // For these axis codes the reference location gets a cross as well. It is stored in PCS
    // coordinates and has to be converted first, since the list is drawn in MCS coordinates; it
    // then adds its own bound.
    if (feature.axisCode == 'A' || feature.axisCode == 'B' || feature.axisCode == 'C') {
        double reference[3];
        Pcs().PcsToMcs(reference, feature.location, std::int16_t(feature.pcsSlot), 1);
        DrawCross(reference, m_MarkerSize);
        m_ListBounds.Note(reference, m_MarkerSize);
    }
}

// The hits become separate points when m_bDataCloud is set and one connected strip otherwise. In
// both forms no vertices are compiled while a run is active. DrawSplineFeature also calls this to
// lay the hits over its curves.
void CGraphicWin::DrawCloudFeature(const ent_tp& feature) {
    glLineWidth(2.0f);
    LoadFeatureName(feature);
    if (m_bDataCloud) {
        if (RunStatus().Active() || feature.HitCount() == 0) return;
        glBegin(GL_POINTS);
        ForEachHit(feature, [](const hit_tp& hit, int) { glVertex3dv(hit.point); });
        glEnd();
        return;
    }
    glBegin(GL_LINE_STRIP);
    if (!RunStatus().Active()) ForEachHit(feature, [](const hit_tp& hit, int) { glVertex3dv(hit.point); });
    glEnd();
}

void CGraphicWin::DrawSplineFeature(const ent_tp& feature) {
    if (feature.HitCount() == 0 || feature.flags.TestBits(Bitflags::Deleted)) return;
    double settings[3] = {0, 0, 0}, spacing[3] = {0, 0, 0};
    const CDataArray& attributes = CDataArray::OrEmpty(feature.attributes);
    attributes.GetAttribVector(kKeySpline1, settings);
    if (attributes.HasAttrib(kKeySpline2)) attributes.GetAttribVector(kKeySpline2, spacing);
    // The third component of the first spline attribute carries option bits, stored as a double
    // and cut to an integer here; kScanHitsAsPoints is tested in them at the end.
    const int options = int(settings[2]);

    // A dialog of the operation under way is used and left to it.
    std::unique_ptr<CProgressDialog> own;
    CProgressDialog* progress = nullptr;
    // The dialog appears only above 1000 hits. With fewer, progress stays null, and each later use
    // of it is guarded for that.
    if (feature.HitCount() > kSplineProgressHits) {
        // A dialog is created only when none is current, and own then holds it. A borrowed dialog
        // gets a new range and title but is neither destroyed nor unset here.
        if (!pCurrentProgress) {
            own = std::make_unique<CProgressDialog>(this);
            pCurrentProgress = own.get();
        }
        progress = pCurrentProgress;
        progress->m_nLower = 0;
        progress->m_nUpper = feature.HitCount();
        progress->ResetRange();
        progress->m_strTitle = "Building Cardinal Splines";
        progress->SetDlgItemText(CProgressDialog::IDC_TITLE, progress->m_strTitle.c_str());
        progress->ShowWindow(SW_SHOW);
    }
    IwTArray<IwPoint3d> points;
    ForEachHit(feature, [&](const hit_tp& hit, int i) {
        points.Add(IwPoint3d(hit.point));
        if (progress) {
            progress->SetStatusTextFormat(kIdsProcessing, i + 1);
            progress->StepIt();
        }
    });
    if (progress) progress->SetStatusText(kIdsFittingSplines);
    // The context is a local of this function, so it outlives the curves, which are deleted in the
    // loop below.
    IwContext context;
    IwTArray<IwBSplineCurve*> curves;
    BuildScanSplines(context, curves, points, spacing, settings, 0, false);

    LoadFeatureName(feature);
    // The angular tolerance is kept in degrees, while the curve output is given radians.
    const double angle = m_AngleTol * kDegree;
    for (IwBSplineCurve* curve : curves) {
        if (progress) progress->SetStatusText("Plot Cardinal Splines");
        // A curve that fails is only traced; the loop still deletes it and goes on with the next
        // one.
        if (OutputCurveGraphics(IwExtent1d(), 2, nullptr, m_ChordTol, angle, *curve) != IW_SUCCESS)
            TRACE("Failed on return\n");
        // The array holds plain pointers and does not free the curves in this code, so each is
        // deleted once it has been output.
        delete curve;
    }
    if (options & kScanHitsAsPoints) DrawCloudFeature(feature);
    // The global pointer must be cleared while own still holds the dialog; otherwise it would
    // point to a destroyed dialog after the return. A borrowed dialog stays current.
    if (own) pCurrentProgress = nullptr;
}

void CGraphicWin::DrawCircleFeature(const ent_tp& feature) {
    const CircleBlock& circle = feature.block.circle;
    double centre[3];
    // The centre is taken into PCS coordinates because MultPcsMatrix puts the drawing into that
    // frame, where the circle's plane is one of the coordinate planes.
    Pcs().McsToPcs(centre, circle.centre, std::int16_t(feature.pcsSlot), 1);
    glPushMatrix();
    MultPcsMatrix(feature.pcsSlot);
    glTranslated(centre[0], centre[1], centre[2]);
    // The circle is drawn in the XY plane. Plane '4' turns it about X into the XZ plane, and '6'
    // turns it about Y into the YZ plane; other codes leave it as it is.
    if (feature.plane == '4')
        glRotated(90.0, 1, 0, 0);
    else if (feature.plane == '6')
        glRotated(90.0, 0, 1, 0);
    double from = 0.0, to = 360.0;
    // Only an attribute 747 that holds the value 747 limits the drawing to an arc; otherwise the
    // full circle is drawn. The angles are stored in radians. A start of 90 degrees with a sweep
    // of -45 gives 90 to 45, which the swap turns into 45 to 90 so that the loop can count
    // upwards.
    if (AttribInt(feature, 747, 0) == 747) {
        from = circle.startAngle / kDegree;
        to = (circle.startAngle + circle.sweepAngle) / kDegree;
        if (from > to) std::swap(from, to);
    }
    LoadFeatureName(feature);
    glLineWidth(2.0f);
    const double r = circle.radius;
    NotePcsBound(feature.pcsSlot, centre, r);
    glBegin(GL_LINE_STRIP);
    double a = std::floor(from);
    double last = a;
    for (; a <= to; a += 1.0) {
        glVertex3d(r * std::cos(a * kDegree), r * std::sin(a * kDegree), 0.0);
        last = a;
    }
    // The loop stops at the last whole step, so an end between two steps needs a vertex of its
    // own: for an end of 60.25 the loop reaches 60 and this adds 60.25. A full circle ends at 360
    // exactly and gets no extra vertex.
    if (last != to) glVertex3d(r * std::cos(to * kDegree), r * std::sin(to * kDegree), 0.0);
    glEnd();
    glPopMatrix();
}

void CGraphicWin::DrawPlaneFeature(const ent_tp& feature) {
    const PlaneBlock& plane = feature.block.plane;
    double x[3], y[3];
    // A zero normal gives no plane to draw, so the list stays empty. The test also protects the
    // division by the normal's length below.
    if (!UnitOrthoVectors(plane.normal, x, y)) return;
    const double nl = Length(plane.normal);
    const double n[3] = {plane.normal[0] / nl, plane.normal[1] / nl, plane.normal[2] / nl};
    double c[3];
    // Without hits these limits stand, and the plane is shown as a square of side 2 round its
    // stored point.
    double lo[2] = {-1.0, -1.0}, hi[2] = {1.0, 1.0};
    if (feature.HitCount() > 0) {
        // The limits start reversed so that the first hit replaces them; this holds for
        // coordinates within a million either way.
        double bmin[3] = {1e6, 1e6, 1e6}, bmax[3] = {-1e6, -1e6, -1e6};
        ForEachHit(feature, [&](const hit_tp& hit, int) {
            for (int i = 0; i < 3; ++i) {
                bmin[i] = std::min(bmin[i], hit.point[i]);
                bmax[i] = std::max(bmax[i], hit.point[i]);
            }
        });
        // The middle of the hits' box need not lie on the plane, so its distance d along the
        // normal is taken off again. With a plane at z = 1, normal (0, 0, 1) and a middle of (5,
        // 5, 1.2), d is 0.2 and c becomes (5, 5, 1).
        double d = 0.0;
        for (int i = 0; i < 3; ++i) {
            c[i] = 0.5 * (bmin[i] + bmax[i]);
            d += (c[i] - plane.point[i]) * n[i];
        }
        for (int i = 0; i < 3; ++i) c[i] -= d * n[i];
        lo[0] = lo[1] = 1e6;
        hi[0] = hi[1] = -1e6;
        // The second pass measures each hit from c along the two in-plane axes. It has to follow
        // the first, which settles c.
        ForEachHit(feature, [&](const hit_tp& hit, int) {
            double u = 0.0, v = 0.0;
            for (int i = 0; i < 3; ++i) {
                u += (hit.point[i] - c[i]) * x[i];
                v += (hit.point[i] - c[i]) * y[i];
            }
            lo[0] = std::min(lo[0], u);
            hi[0] = std::max(hi[0], u);
            lo[1] = std::min(lo[1], v);
            hi[1] = std::max(hi[1], v);
        });
    } else {
        std::copy_n(plane.point, 3, c);
    }
    // The corners run round the rectangle in order, so the line loop does not cross itself, and
    // corners 0 and 2, like 1 and 3, lie opposite each other for the diagonals.
    const double sx[4] = {-std::fabs(lo[0]), std::fabs(hi[0]), std::fabs(hi[0]), -std::fabs(lo[0])};
    const double sy[4] = {-std::fabs(lo[1]), -std::fabs(lo[1]), std::fabs(hi[1]), std::fabs(hi[1])};
    double corner[4][3];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) corner[k][i] = c[i] + sx[k] * x[i] + sy[k] * y[i];
    // The normal is drawn 0.5 long, so the bound must not fall below that even when the hits lie
    // closer together.
    double reach = 0.5;
    for (const auto& p : corner) {
        const double d[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
        reach = std::max(reach, Length(d));
    }
    m_ListBounds.Note(c, reach);
    LoadFeatureName(feature);
    glBegin(GL_LINE_LOOP);
    for (const auto& p : corner) glVertex3dv(p);
    glEnd();
    glColor3fv(kVectorColor);
    glBegin(GL_LINES);
    glVertex3dv(c);
    glVertex3d(c[0] + 0.5 * n[0], c[1] + 0.5 * n[1], c[2] + 0.5 * n[2]);
    glColor3f(0.5f, 0.5f, 0.5f);
    glVertex3dv(corner[0]);
    glVertex3dv(corner[2]);
    glVertex3dv(corner[1]);
    glVertex3dv(corner[3]);
    glEnd();
}

// Besides cylinders this draws the cones that CompileFeature does not send elsewhere: modes 4 and
// 5 as a ball with a section circle, the rest as a truncated cone along the axis.
void CGraphicWin::DrawCylinderFeature(const ent_tp& feature) {
    const bool cone = feature.kind == kKindCone;
    if (cone && (feature.block.cone.coneMode == 4 || feature.block.cone.coneMode == 5)) {
        double centre[3], marker[3];
        AttribVector(feature, 930, centre);
        // Mode 4 puts the cross at the ball's centre, mode 5 at the point in attribute 931. An
        // absent attribute leaves the point at the origin.
        AttribVector(feature, feature.block.cone.coneMode == 4 ? 930 : 931, marker);
        const double radius = feature.attributes ? feature.attributes->GetAttribValue(933, 0.0) : 0.0;
        LoadFeatureName(feature);
        glPushMatrix();
        glTranslated(centre[0], centre[1], centre[2]);
        gluSphere(Quadric(m_QuadricStyle), radius, m_Slices, m_Slices);
        glPopMatrix();
        // As for a cylinder's outline: the ball's strips and the lines after them are parted by a name.
        LoadFeatureName(feature);
        glLineWidth(2.0f);
        DrawCross(marker, 0.05 * m_AxisScale);
        // Mode 4 is passed for mode 5 as well, so that the circle comes from the output values and
        // not from the cone's offset.
        DrawConeSection(feature, 4);
        return;
    }
    const double* p1 = cone ? feature.block.cone.axisStart : feature.block.cylinder.axisStart;
    const double* p2 = cone ? feature.block.cone.axisEnd : feature.block.cylinder.axisEnd;
    const double base = cone ? feature.block.cone.radius1 : feature.block.cylinder.radius;
    const double top = cone ? feature.block.cone.radius2 : feature.block.cylinder.radius;
    const double dir[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double middle[3] = {0.5 * (p1[0] + p2[0]), 0.5 * (p1[1] + p2[1]), 0.5 * (p1[2] + p2[2])};
    // The sphere about the middle of the axis reaches the rim of the wider end: for a length of 8
    // and radii 3 and 2 its radius is hypot(4, 3) = 5.
    m_ListBounds.Note(middle, std::hypot(0.5 * Length(dir), std::max(std::fabs(base), std::fabs(top))));
    glPushMatrix();
    // gluCylinder builds upwards along Z from z = 0, so the frame is put at the axis start with Z
    // along the axis; base then lies at p1 and top at p2.
    MultPlacement(p1, dir);
    LoadFeatureName(feature);
    // Render mode 0 shows the outline alone; in the other modes the surface is drawn first and the
    // outline over it.
    if (m_RenderMode != 0) {
        gluCylinder(Quadric(m_QuadricStyle), base, top, Length(dir), m_Slices, m_Stacks);
        // A second name parts the outline's lines from the surface's strips: Mesa's select pass crashes on
        // a list that holds both in one run.
        LoadFeatureName(feature);
    }
    gluCylinder(Quadric(GLU_LINE), base, top, Length(dir), m_Slices, m_Stacks);
    glPopMatrix();
}

void CGraphicWin::DrawConeSection(const ent_tp& feature, int mode) {
    const ConeBlock& cone = feature.block.cone;
    const double axis[3] = {cone.axisEnd[0] - cone.axisStart[0], cone.axisEnd[1] - cone.axisStart[1],
                            cone.axisEnd[2] - cone.axisStart[2]};
    double centre[3] = {0.0, 0.0, 0.0};
    double radius = 0.0;
    // Each branch settles the centre in MCS coordinates and the radius of one circle square to the
    // axis; the drawing after them is common to all.
    if (mode == 4) {
        // Output value 43 is the radius, and 44 to 46 are the centre in PCS coordinates, converted
        // in place by passing the same array in and out.
        radius = feature.GetOutputValue(43, false, true);
        for (int i = 0; i < 3; ++i) centre[i] = feature.GetOutputValue(44 + i, false, true);
        Pcs().PcsToMcs(centre, centre, std::int16_t(feature.pcsSlot), 1);
    } else if (mode == 2) {
        // In this mode coneOffset holds the wanted radius, and the place on the cone that has it
        // is looked up. In the last branch the same field is a distance along the axis.
        radius = cone.coneOffset;
        ConeOffsetAtRadius(cone, radius, 0, centre);
    } else {
        radius = ConeRadiusAtOffset(cone, cone.coneOffset);
        const double len = Length(axis);
        // The offset counts from the axis start: from (0, 0, 0) towards (0, 0, 10), an offset of 4
        // puts the centre at (0, 0, 4). An axis without length leaves it at the start.
        for (int i = 0; i < 3; ++i) centre[i] = cone.axisStart[i] + (len > 0.0 ? axis[i] / len : 0.0) * cone.coneOffset;
    }
    glPushMatrix();
    MultPlacement(centre, axis);
    LoadFeatureName(feature);
    glLineWidth(2.0f);
    LineStripCircle(radius, 0.0, 360.0);
    DrawOriginCross(0.05 * m_AxisScale);
    glPopMatrix();
}

void CGraphicWin::DrawSphereFeature(const ent_tp& feature) {
    m_ListBounds.Note(feature.block.sphere.centre, feature.block.sphere.radius);
    LoadFeatureName(feature);
    glPushMatrix();
    glTranslated(feature.block.sphere.centre[0], feature.block.sphere.centre[1], feature.block.sphere.centre[2]);
    gluSphere(Quadric(m_QuadricStyle), feature.block.sphere.radius, m_Slices, m_Slices);
    glPopMatrix();
}

void CGraphicWin::DrawSlotFeature(const ent_tp& feature) {
    LoadFeatureName(feature);
    glLineWidth(2.0f);
    // For any method but 'O' the list holds only the name and the line width.
    if (feature.method != 'O') return;
    // i and j are the two axes in the slot's plane and k the one across it; a plane other than 'B'
    // or 'C' is taken as XY.
    int i = 0, j = 1, k = 2;
    if (feature.plane == 'B') i = 1, j = 2, k = 0;
    else if (feature.plane == 'C') i = 0, j = 2, k = 1;
    double a[3], b[3];
    AttribVector(feature, 925, a);
    AttribVector(feature, 926, b);
    // Both end centres go into PCS coordinates, because the sides and the arcs are drawn under
    // MultPcsMatrix.
    Pcs().McsToPcs(a, a, std::int16_t(feature.pcsSlot), 1);
    Pcs().McsToPcs(b, b, std::int16_t(feature.pcsSlot), 1);
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double len = Length(d);
    const double w = feature.GetOutputValue(25, false, true);
    double u[3] = {0.0, 0.0, 0.0};
    // u runs along the slot and is half the width long. If both centres coincide it stays zero,
    // which avoids a division by zero.
    if (len > 0.0)
        for (int n = 0; n < 3; ++n) u[n] = d[n] / len * w / 2.0;
    double p[3];
    // p is u turned by a quarter in the slot's plane. From (0, 0, 0) to (10, 0, 0) with a width of
    // 4, u is (2, 0, 0) and p is (0, 2, 0), so the sides lie at y = 2 and y = -2.
    p[i] = -u[j];
    p[j] = u[i];
    p[k] = u[k];
    glPushMatrix();
    MultPcsMatrix(feature.pcsSlot);
    const double middle[3] = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])};
    DrawCross(middle, m_MarkerSize);
    glBegin(GL_LINES);
    glVertex3d(a[0] + p[0], a[1] + p[1], a[2] + p[2]);
    glVertex3d(b[0] + p[0], b[1] + p[1], b[2] + p[2]);
    glVertex3d(a[0] - p[0], a[1] - p[1], a[2] - p[2]);
    glVertex3d(b[0] - p[0], b[1] - p[1], b[2] - p[2]);
    glEnd();
    glPopMatrix();
    double angle = std::atan2(d[j], d[i]) / kDegree;
    if (feature.plane == 'B') angle -= 90.0;
    const double am[3] = {a[0] - u[0] - b[0], a[1] - u[1] - b[1], a[2] - u[2] - b[2]};
    const double ap[3] = {a[0] + u[0] - b[0], a[1] + u[1] - b[1], a[2] + u[2] - b[2]};
    double from = std::floor(angle) + 270.0;
    // In that example with plane 'A' the angle is 0, am is 12 long and ap 8, so from is 90: the
    // arc at a runs from 90 to 270 degrees.
    if (Length(am) > Length(ap)) from = std::floor(angle) + 90.0;
    const double* ends[2] = {a, b};
    for (int end = 0; end < 2; ++end) {
        glPushMatrix();
        MultPcsMatrix(feature.pcsSlot);
        glTranslated(ends[end][0], ends[end][1], ends[end][2]);
        if (feature.plane == 'B')
            glRotated(90.0, 0, 1, 0);
        else if (feature.plane == 'C')
            glRotated(90.0, 1, 0, 0);
        // The arc at the second centre is the first one turned by 180 degrees, here 270 to 450.
        LineStripCircle(w / 2.0, from + 180.0 * end, from + 180.0 * end + 180.0);
        glPopMatrix();
    }
}

void CGraphicWin::DrawFourPointIntersect(const ent_tp& feature) {
    glLineWidth(2.0f);
    LoadFeatureName(feature);
    if (feature.HitCount() < 4) return;
    // The hits are flattened along this axis, so that the two lines lie in one PCS coordinate
    // plane whatever the depth of each hit.
    const int normalAxis = feature.plane == 'A' ? 2 : feature.plane == 'C' ? 1 : 0;
    double p[4][3];
    ForEachHit(feature, [&](const hit_tp& hit, int index) {
        // Only the first four hits count; p has no room for more.
        if (index >= 4) return;
        Pcs().McsToPcs(p[index], hit.point, std::int16_t(feature.pcsSlot), 1);
        p[index][normalAxis] = 0.0;
    });
    const double radius = GetStylusRadius(feature.stylusId);
    const char codes[2] = {feature.block.slot.approach1, feature.block.slot.approach2};
    for (int line = 0; line < 2; ++line) {
        // Hits 0 and 1 make the first line, hits 2 and 3 the second.
        double* h1 = p[2 * line];
        double* h2 = p[2 * line + 1];
        const double l[3] = {h2[0] - h1[0], h2[1] - h1[1], h2[2] - h1[2]};
        double q[3];
        DirectionVector(codes[line], q);
        const double qxl[3] = {q[1] * l[2] - q[2] * l[1], q[2] * l[0] - q[0] * l[2], q[0] * l[1] - q[1] * l[0]};
        // l x (q x l) is the part of q square to the line, scaled by the line's length squared.
        // For l = (10, 0, 0) and code '9', q is (0, 1, 0) and off is (0, 100, 0); brought to the
        // stylus radius, it shifts the line along +Y.
        double off[3] = {l[1] * qxl[2] - l[2] * qxl[1], l[2] * qxl[0] - l[0] * qxl[2], l[0] * qxl[1] - l[1] * qxl[0]};
        const double ol = Length(off);
        for (int n = 0; n < 3; ++n) {
            // off has no length when the code gives no direction, when the direction runs along
            // the line or when both hits coincide; the line is then not shifted.
            off[n] = ol > 0.0 ? off[n] / ol * radius : 0.0;
            h1[n] += off[n];
            h2[n] += off[n];
        }
    }
    glBegin(GL_LINES);
    for (auto& point : p) {
        // The offset was worked out in PCS coordinates, but no PCS matrix is applied here, so the
        // points are converted back before drawing.
        Pcs().PcsToMcs(point, point, std::int16_t(feature.pcsSlot), 1);
        glVertex3dv(point);
    }
    glEnd();
    double reference[3];
    Pcs().PcsToMcs(reference, feature.location, std::int16_t(feature.pcsSlot), 1);
    DrawCross(reference, 0.05 * m_AxisScale);
}

void CGraphicWin::DrawHitSpheres(const ent_tp& feature) {
    const int count = feature.HitCount();
    if (count == 0) return;
    const double radius = std::max(GetStylusRadius(feature.stylusId), 0.01);
    GLUquadric* quadric = Quadric(m_QuadricStyle);
    // Above 100 hits every tenth is drawn, beginning with the first: 101 hits give 11 spheres.
    const int step = count > 100 ? 10 : 1;
    int drawn = 0;
    ForEachHit(feature, [&](const hit_tp& hit, int index) {
        if (index % step != 0) return;
        // The first sphere drawn is blue and the others red, which shows where the measuring order
        // starts.
        if (drawn++ == 0)
            glColor3f(0.0f, 0.0f, 0.753f);
        else
            glColor3f(0.753f, 0.0f, 0.0f);
        glPushMatrix();
        glTranslated(hit.point[0], hit.point[1], hit.point[2]);
        gluSphere(quadric, radius, 8, 8);
        glPopMatrix();
    });
}

void CGraphicWin::DrawMotionPath(const ent_tp& feature, const MainObject& program) {
    if (!feature.motionPath || feature.motionPath->GetSize() == 0) return;
    glBegin(GL_LINE_STRIP);
    // The search goes back to the nearest earlier feature with a path and starts the strip at that
    // path's last point, so the move between the two features is drawn too. Numbers without a
    // feature or a path are passed over.
    for (int number = feature.featureNumber - 1; number >= 1; --number) {
        const ent_tp* earlier = program.FindFeatureByNumber(number);
        if (!earlier || !earlier->motionPath || earlier->motionPath->GetSize() == 0) continue;
        const CPmacPt* last = earlier->motionPath->PointAt(int(earlier->motionPath->GetSize()) - 1);
        if (!last) break;
        double p[3];
        Pcs().PcsToMcs(p, last->position, std::int16_t(last->pcsSlot), 1);
        glColor3f(0.0f, 0.0f, 1.0f);
        glVertex3dv(p);
        break;
    }
    glColor3f(1.0f, 0.0f, 0.0f);
    for (int i = 0; i < feature.motionPath->GetSize(); ++i) {
        const CPmacPt* pt = feature.motionPath->PointAt(i);
        if (!pt) continue;
        // A kGP point at exactly zero is left out, so the strip does not run to the origin.
        if (pt->IsKind(CPmacPt::kGP) && Length(pt->position) == 0.0) continue;
        double p[3];
        // Each point is converted through its own PCS slot, as the slot may change along one path.
        Pcs().PcsToMcs(p, pt->position, std::int16_t(pt->pcsSlot), 1);
        glVertex3dv(p);
    }
    glEnd();
}

// draw runs at once, between Begin and End, so the bounds it notes belong to this step's list.
// GL_COMPILE records without showing and replaces an earlier list of the same number. OpenGL does
// not allow one list to be opened inside another, so draw must not start a list itself.
void CGraphicWin::CompileList(const ent_tp& step, const std::function<void()>& draw) {
    m_ListBounds.Begin(step.GetUniqueId());
    glNewList(FeatureListId(step.GetUniqueId()), GL_COMPILE);
    draw();
    glEndList();
    m_ListBounds.End();
    m_HighestFeatureList = std::max(m_HighestFeatureList, step.GetUniqueId());
}

void CGraphicWin::RebuildProfileBandList(const ent_tp& step) {
    if (!MakeCurrent()) return;
    // The old list goes first, so a step that matches none of the branches below ends up without
    // one.
    glDeleteLists(FeatureListId(step.GetUniqueId()), 1);
    const bool analysis = CDataArray::OrEmpty(step.attributes).HasAttrib(kKeyBandDisplayAnalysis);
    if (step.kind == kKindCloud) {
        CompileList(step, [&] { analysis ? DrawCloudFeature(step) : DrawPointFeature(step); });
    } else if (step.kind == kKindLine && step.methodId == 521) {
        CompileList(step, [&] { analysis ? DrawProfileBandWhiskers(step) : DrawCloudFeature(step); });
    } else if (step.kind == kKindLine) {
        CompileList(step, [&] { DrawLineFeature(step); });
    }
    RequestRefresh();
}

// The list of one step by its kind; a kind whose display filter is off loses its list.
void CGraphicWin::CompileFeature(const ent_tp& step, bool withCad) {
    const DWORD filter = systemState.reportFilter.GetWord();
    const unsigned list = FeatureListId(step.GetUniqueId());
    auto compile = [&](const std::function<void()>& draw) { CompileList(step, draw); };
    // This does more than test: when the kind's bit is off it also deletes the step's list, so a
    // feature hidden by the filter does not stay on screen from an earlier build.
    auto shown = [&](DWORD bit) {
        if (filter & bit) return true;
        glDeleteLists(list, 1);
        return false;
    };
    switch (step.kind) {
    case kKindPoint:
        if (shown(0x1)) compile([&] { DrawPointFeature(step); });
        break;
    case kKindLine:
        // A line of method 521 follows the filter bit of clouds, 0x1000, and not the bit of lines.
        if (step.methodId == 521) {
            if (shown(0x1000)) compile([&] { HasSplines(step) ? DrawSplineFeature(step) : DrawCloudFeature(step); });
        } else if (shown(0x2)) {
            compile([&] { DrawLineFeature(step); });
        }
        break;
    case kKindCircle:
        if (shown(0x4)) compile([&] { DrawCircleFeature(step); });
        break;
    case kKindPlane:
        if (shown(0x8)) compile([&] { DrawPlaneFeature(step); });
        break;
    case kKindCylinder:
        if (shown(0x10)) compile([&] { DrawCylinderFeature(step); });
        break;
    case kKindCone:
        if (!shown(0x40)) break;
        compile([&] {
            // Modes 1 and 2 show a section circle and mode 3 the apex; the rest go to
            // DrawCylinderFeature, which parts off the ball modes 4 and 5.
            const int mode = step.block.cone.coneMode;
            if (mode == 1 || mode == 2)
                DrawConeSection(step, mode);
            else if (mode == 3)
                DrawPointFeature(step);
            else
                DrawCylinderFeature(step);
        });
        break;
    case kKindSphere:
        if (shown(0x20)) compile([&] { DrawSphereFeature(step); });
        break;
    case kKindCloud:
        if (shown(0x1000)) compile([&] { HasSplines(step) ? DrawSplineFeature(step) : DrawPointFeature(step); });
        break;
    case kKindSlot:
        // Slots have no filter bit in this switch and are compiled whatever the filter says.
        compile([&] {
            if (step.method == 'I')
                DrawFourPointIntersect(step);
            else
                DrawSlotFeature(step);
        });
        break;
    case kKindStep:
        // The CAD lists are built here directly and not through CompileList; only a build with
        // kBuildWithCad reaches them.
        if (withCad && step.GetStepCode() == 950) {
            m_CadModelList = step.GetUniqueId();
            m_HighestFeatureList = std::max(m_HighestFeatureList, step.GetUniqueId());
            BuildCadLists();
        }
        break;
    default:
        break;
    }
}

void CGraphicWin::UpdateExtents(const MainObject& program) {
    const bool filled = program.ComputeExtents(m_pDocument, m_ExtentMin[0], m_ExtentMax[0], m_ExtentMin[1],
                                               m_ExtentMax[1], m_ExtentMin[2], m_ExtentMax[2], 0, false);
    double lo[3], hi[3];
    const bool withCad = m_bZoomOnCad && GetCadExtents(lo, hi);
    // Only a box of features alone grows step by step; the empty program's cube and the CAD box do not.
    m_pExtentsProgram = filled && !withCad ? &program : nullptr;
    // The step count is kept so that GrowExtents can tell that exactly one step has been added
    // since.
    m_nExtentsSteps = program.steps ? program.steps->GetCount() : 0;
    if (!withCad) return;
    // The feature box joins the CAD box only if a shown feature exists; otherwise the CAD box is
    // taken alone.
    const bool featuresShown = program.FindFirstStep([](const ent_tp& s) { return IsShownMethod(s) && s.kind != kKindStep; });
    for (int i = 0; i < 3; ++i) {
        m_ExtentMin[i] = featuresShown ? std::min(m_ExtentMin[i], lo[i]) : lo[i];
        m_ExtentMax[i] = featuresShown ? std::max(m_ExtentMax[i], hi[i]) : hi[i];
    }
}

bool CGraphicWin::GrowExtents(const MainObject& program, ent_tp& appended) {
    // Growing is valid only for the same program with one step more, and that step at the tail.
    // Any other change returns false, and the caller measures the whole program again.
    if (m_pExtentsProgram != &program || !program.steps || program.steps->GetCount() != m_nExtentsSteps + 1 ||
        program.steps->GetTail() != &appended)
        return false;
    // The count must follow each appended step, or the next one would fail the test above.
    ++m_nExtentsSteps;
    program.MergeStepExtents(m_pDocument, appended, m_ExtentMin, m_ExtentMax, 0);
    return true;
}

void CGraphicWin::BuildFeatureLists(int mode) {
    if (!m_pHost || m_pSettings->IsResultsOnly() || !MakeCurrent()) return;
    m_bDccMode = m_pSettings->IsDccMode() ? 1 : 0;
    glInitNames();
    // glLoadName replaces the top entry of the name stack, so one entry has to be there before
    // names are loaded.
    glPushName(0);
    m_CadListCount = 8;
    const MainObject* program = ShownProgram();
    if (!program) return;
    // The order matters: the extents give the marker size, and the marker size is compiled into
    // the lists that follow.
    UpdateExtents(*program);
    m_MarkerSize = FittedMarkerSize(m_ExtentMin, m_ExtentMax, *this);
    if (m_CadModelList != 0) m_bShowFeatures = true;
    glDeleteLists(kCadPickListFirst, kCadPickListLast - kCadPickListFirst + 1);
    program->ForEachStep([&](const ent_tp& step) {
        // Attribute 985 counts as 1 when absent, so only a stored 0 hides the step here.
        if (step.GetUniqueId() <= 0 || AttribInt(step, 985, 1) == 0 || !IsShownMethod(step)) return true;
        // A PCS filter of -1 lets every slot through. Otherwise a step of another PCS loses its
        // list, so that one from an earlier build does not stay visible.
        if (m_PcsFilter != -1 && Pcs().Record(std::int16_t(step.pcsSlot)).number != m_PcsFilter) {
            glDeleteLists(FeatureListId(step.GetUniqueId()), 1);
            return true;
        }
        if (step.flags.TestBits(Bitflags::Deleted)) return true;
        CompileFeature(step, mode == kBuildWithCad);
        return true;
    });
}

void CGraphicWin::OnDocumentChange(const CDocumentEvent& event) {
    if (event.change == DocumentChange::FeatureRemoved) DeleteDisplayList(event.uniqueId);
    if (event.change == DocumentChange::FeatureCompleted && event.feature && (event.stages & FeatureCompletion::kDrawn))
        DrawFeature(event.uniqueId);
}

void CGraphicWin::DeleteDisplayList(int uniqueId) {
    if (!MakeCurrent()) return;
    glDeleteLists(FeatureListId(uniqueId), 1);
    OnRefresh();
}

void CGraphicWin::DrawFeature(int uniqueId) {
    if (!m_pHost || m_pHost->AreGraphicsSuppressed()) return;
    const MainObject* program = ShownProgram();
    if (!program) return;
    // The feature just appended is looked for first.
    auto* tail = program->steps && !program->steps->IsEmpty() ? static_cast<ent_tp*>(program->steps->GetTail()) : nullptr;
    const ent_tp* feature = tail && tail->GetUniqueId() == uniqueId ? tail : program->FindFeatureById(uniqueId);
    double lo[3], hi[3];
    // The old extents are saved before the update, as the comparison below needs both to tell
    // whether the box has grown.
    std::copy(std::begin(m_ExtentMin), std::end(m_ExtentMin), lo);
    std::copy(std::begin(m_ExtentMax), std::end(m_ExtentMax), hi);
    // An appended feature only widens the box; anything else has the whole program measured. This
    // comes before the returns below, so the extents and the step count stay current even when
    // nothing is drawn.
    if (!tail || feature != tail || !GrowExtents(*program, *tail)) UpdateExtents(*program);
    // A feature beyond the extents the view was fitted to would be drawn out of sight.
    bool grown = false;
    for (int i = 0; i < 3; ++i) grown = grown || m_ExtentMin[i] < lo[i] || m_ExtentMax[i] > hi[i];
    if (!feature || feature->flags.TestBits(Bitflags::Deleted)) return;
    // A nonzero attribute 985 lets a feature through whatever its method. Without it the method
    // must be one of the six letters; the length 6 keeps the terminating null out of the search.
    if (!feature->attributes || AttribInt(*feature, 985, 0) == 0) {
        static constexpr char kShown[] = "CFIMOS";
        if (!feature->method || !std::char_traits<char>::find(kShown, 6, feature->method)) return;
    }
    if (m_PcsFilter != -1 && Pcs().Record(std::int16_t(feature->pcsSlot)).number != m_PcsFilter) return;
    if (!MakeCurrent()) return;
    if (feature->kind == kKindStep) return;
    if (grown) {
        // Every cross takes the size of the grown extents, as a reopened program draws them.
        BuildFeatureLists(0);
    } else {
        // Without growth only this feature is compiled again, with the marker size of the
        // unchanged or smaller box.
        m_MarkerSize = FittedMarkerSize(m_ExtentMin, m_ExtentMax, *this);
        CompileFeature(*feature, false);
    }
    // The scene is drawn once the step is done: a run of steps repaints once, not once each, and a feature
    // appended in an unchanged view is drawn alone onto the frame shown.
    if (m_bAutoZoom || grown) {
        // Auto zoom or a grown box fits the view anew, so the pan is dropped first and the whole
        // scene is requested again.
        m_Pan[0] = m_Pan[1] = m_Pan[2] = 0.0;
        ComputeViewExtents(true);
        RequestRefresh();
    } else if (feature == tail) {
        RequestAppendedDrawing(uniqueId);
    } else {
        RequestRefresh();
    }
}
