// Deviation whiskers against the CAD model: each hit's nearest model points, its deviation coloured by
// the profile band, and the segment from the model point towards the ball, magnified. The whiskers are
// computed apart from the drawing, which only emits what was computed.
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include "ornvik/geometry/cadconvert.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadpoints.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "platform/kernel/iwsolver.h"

namespace {
constexpr int kKeyBand = 461;
constexpr int kKeyControl = 59161;
constexpr int kKeyFilter = 980;
constexpr int kKeyDisks = 981;
constexpr int kKeyFiltering = 982;
constexpr int kKeyWhiskers = 983;
constexpr int kKeyOnlyOot = 967;
// This tolerance and bound go to both point solves, ComputeHitWhiskers' and
// ComputeEvaluatorWhiskers', so a change here moves both kinds of whisker.
constexpr double kSolveTolerance = 1e-6;
constexpr double kSolveBound = 1e20;

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// A blend from 0 at the control fraction to full at the band's edge, full beyond it.
double Beyond(double q, double c) {
    // With a control fraction of 0.8, a q of 0.9 gives (0.9 - 0.8) / 0.2 * 192 = 96. Within gives
    // 96 there too: between the control fraction and the edge the two add up to 192, so one colour
    // rises as the other fades.
    if (q > 1.0) return 192.0;
    if (q < c) return 0.0;
    return (q - c) / (1.0 - c) * 192.0;
}

// Full up to the control fraction, fading to nothing at the band's edge.
double Within(double q, double c) {
    if (q <= c) return 192.0;
    if (q >= 1.0) return 0.0;
    return (1.0 - q) / (1.0 - c) * 192.0;
}

// A right-handed frame with its Z axis along w and its origin at p, as an OpenGL matrix.
void FrameAlong(const double p[3], const double w[3], GLdouble m[16]) {
    // w must have a length, since it is divided by it here. Both drawing callers test for a
    // zero-length segment before they call.
    const double n = Length(w);
    const double z[3] = {w[0] / n, w[1] / n, w[2] / n};
    // The axis least along z gives a well-conditioned X.
    int least = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(z[i]) < std::abs(z[least])) least = i;
    double a[3] = {0.0, 0.0, 0.0};
    a[least] = 1.0;
    // The cross product of a and z is at right angles to z. For z = (0, 0, 1) the tie between the
    // first two axes goes to the first, so a = (1, 0, 0), x = (0, -1, 0) and y = (1, 0, 0).
    double x[3] = {a[1] * z[2] - a[2] * z[1], a[2] * z[0] - a[0] * z[2], a[0] * z[1] - a[1] * z[0]};
    // The smallest component of a unit vector is at most 0.577, so this length is at least 0.816
    // and the division below stays well away from zero.
    const double xn = Length(x);
    for (double& v : x) v /= xn;
    const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    // OpenGL reads matrices column by column, so each group of four here is a column: the X, Y and
    // Z axes, then the origin.
    const GLdouble frame[16] = {x[0], x[1], x[2], 0.0, y[0], y[1], y[2], 0.0,
                                z[0], z[1], z[2], 0.0, p[0], p[1], p[2], 1.0};
    std::copy_n(frame, 16, m);
}
}  // namespace

// Mixes green with red above zero and with blue at or below it. With upper = 0.010 and control =
// 0.8, a deviation of 0.009 gives q = 0.9, so red and green are both 96 / 255 = 0.376. A deviation
// equal to its limit still counts as in the band.
void CGraphicWin::WhiskerColour(double d, double upper, double lower, double control, float rgb[3], bool& inBand) {
    double r = 0.0, g = 0.0, b = 0.0;
    if (d > 0.0) {
        const double q = upper != 0.0 ? d / upper : 0.0;
        r = upper == 0.0 ? 0.0 : Beyond(q, control);
        g = Within(q, control);
        inBand = !(d > upper);
    } else {
        // The lower limit carries its own sign, so the absolute value turns -0.005 against -0.010
        // into q = 0.5. A zero limit skips the division and leaves q at 0.
        const double q = lower != 0.0 ? std::abs(d / lower) : 0.0;
        g = Within(q, control);
        b = lower == 0.0 ? 0.0 : Beyond(q, control);
        inBand = !(d < lower);
    }
    rgb[0] = float(r / 255.0);
    rgb[1] = float(g / 255.0);
    rgb[2] = float(b / 255.0);
}

void CGraphicWin::GetViewCentre(double centre[3]) const {
    // The model is drawn shifted by the CAD origin: the centre is that shift in machine axes.
    m_pPcs->PcsToMcs(centre, m_pPcs->Record(kCadPcsSlot).origin, kCadPcsSlot, 0);
}

// Solves for the nearest points on the first CAD body alone and turns each solution into a
// whisker, unless the filter or the in-band test drops it. An empty result covers no model, a zero
// scale, a failed solve and everything dropped. It reads m_bWhiskerActive, which
// DrawProfileBandWhiskers sets before its loop.
std::vector<CGraphicWin::CWhisker> CGraphicWin::ComputeHitWhiskers(const double hit[3], double upper, double lower,
                                                                   double scale, double radius, double control,
                                                                   double filter) const {
    std::vector<CWhisker> whiskers;
    const IwBrep* brep = m_CadBreps.empty() ? nullptr : m_CadBreps.front();
    if (!brep || scale == 0.0) return whiskers;
    // The scale is a percentage: 100 draws the deviation at its true size, 5000 draws it 50 times
    // as long.
    const double k = scale / 100.0;
    // The conversion to CAD coordinates works in place, so it gets a copy; hit itself is still
    // needed below, against the model point converted back.
    double centre[3], cad[3] = {hit[0], hit[1], hit[2]};
    GetViewCentre(centre);
    PcsPointToCad(*m_pPcs, cad, centre);
    IwSolutionArray solutions;
    if (IwTopologySolver::BrepPointSolve(*brep, IwPoint3d(cad[0], cad[1], cad[2]), IW_SO_MINIMIZE, IW_SR_ALL,
                                         kSolveTolerance, kSolveBound, nullptr, solutions) != IW_SUCCESS)
        return whiskers;
    for (const IwSolution& solution : solutions) {
        IwPoint3d solved;
        CadSolutionPoint(solved, solution, 0);
        CWhisker w;
        solved.Get(w.model);
        CadPointToPcs(*m_pPcs, w.model, centre);
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = hit[i] - w.model[i];
        const double length = Length(v);
        // The side of the surface the ball centre lies on, by the face's outward normal: a centre inside the
        // model is undersize by its depth and the radius.
        double side = 1.0;
        // The side can be told only from a face with both surface parameters. On another kind of
        // object, or when the normal cannot be evaluated, side stays 1 and the ball centre counts
        // as outside.
        const IwObject* on = solution.objects.GetSize() ? solution.objects[0] : nullptr;
        if (on && on->IsKindOf(IwFace_TYPE) && solution.parameters.GetSize() >= 2 && length > 0.0) {
            IwVector3d normal;
            if (static_cast<const IwFace*>(on)->EvaluateNormal({solution.parameters[0], solution.parameters[1]},
                                                                normal) == IW_SUCCESS) {
                double n[3], machine[3];
                normal.Get(n);
                m_pPcs->PcsToMcs(machine, n, m_pPcs->current, 0);
                if (machine[0] * v[0] + machine[1] * v[1] + machine[2] * v[2] < 0.0) side = -1.0;
            }
        }
        // With a radius of 1, a centre 1.02 outside the face deviates by 0.02, one 0.98 outside by
        // -0.02, and one 0.5 inside by -0.5 - 1 = -1.5.
        w.deviation = side * length - radius;
        // Towards the ball's surface: the deviation along the outward side.
        double u[3] = {0.0, 0.0, 0.0};
        // A centre inside the model has v pointing inwards, and side turns it round, so u points
        // outwards either way. A centre exactly on the surface has no direction: u stays zero and
        // the whisker ends where it starts.
        if (length > 0.0)
            for (int i = 0; i < 3; ++i) u[i] = side * v[i] / length;
        const double d = w.deviation;
        // The filter is a multiple of the band: with filter 3 and limits of 0.01 and -0.01,
        // deviations above 0.03 or below -0.03 are left out. A filter of zero or less keeps
        // everything.
        if (filter > 0.0 && ((d > 0.0 && filter * upper < d) || filter * lower > d)) continue;
        WhiskerColour(d, upper, lower, control, w.colour, w.inBand);
        // The flag restricts the result to whiskers outside the band. The test needs inBand, so it
        // has to follow WhiskerColour.
        if (m_bWhiskerActive && w.inBand) continue;
        // Because u points outwards, a negative deviation carries the end into the model and a
        // positive one away from it.
        for (int i = 0; i < 3; ++i) w.end[i] = w.model[i] + d * u[i] * k;
        whiskers.push_back(w);
    }
    return whiskers;
}

// Reads the feature's band attribute as upper limit, lower limit and scale in percent, then draws
// the whiskers of each hit. A feature without hits or without the band attribute draws nothing.
void CGraphicWin::DrawProfileBandWhiskers(const ent_tp& feature) {
    const CDataArray& a = CDataArray::OrEmpty(feature.attributes);
    if (!feature.hits || !a.HasAttrib(kKeyBand)) return;
    double band[3];
    a.GetAttribVector(kKeyBand, band);
    double control = a.GetAttribValue(kKeyControl);
    // WhiskerColour blends from this fraction of the limit to the limit itself, so zero or a
    // negative value is replaced by 0.8.
    if (control <= 0.0) control = 0.8;
    const bool filtering = a.HasAttrib(kKeyFiltering);
    // The filter value counts only while filtering is switched on; otherwise 0 tells
    // ComputeHitWhiskers to drop nothing.
    const double filter = filtering ? a.GetAttribValue(kKeyFilter) : 0.0;
    m_bWhiskerActive = m_bWhiskerOption || a.HasAttrib(kKeyOnlyOot);
    for (POSITION pos = feature.hits->GetHeadPosition(); pos;) {
        const auto* hit = static_cast<const hit_tp*>(feature.hits->GetNext(pos));
        DrawHitWhisker(hit->point, band[0], band[1], band[2], feature.stylusId, control, filter,
                       a.HasAttrib(kKeyDisks), a.HasAttrib(kKeyWhiskers), filtering);
    }
}

void CGraphicWin::DrawHitWhisker(const double hit[3], double upper, double lower, double scale, int stylus,
                                 double control, double filter, bool disk, bool whisker, bool) {
    const std::vector<CWhisker> whiskers =
        ComputeHitWhiskers(hit, upper, lower, scale, GetStylusRadius(stylus), control, filter);
    if (whiskers.empty()) return;
    glColor3f(0.0f, 0.0f, 1.0f);
    glLineWidth(2.0f);
    for (const CWhisker& w : whiskers) {
        glColor3fv(w.colour);
        const double v[3] = {w.end[0] - w.model[0], w.end[1] - w.model[1], w.end[2] - w.model[2]};
        const double height = Length(v);
        // Render mode 0 draws lines and arrows only, without the disk. The other modes build
        // solids along the whisker, in a frame whose Z axis runs from the model point to the end.
        if (m_RenderMode == 0) {
            if (whisker) DrawWhiskerArrow(w.model, w.end, m_MarkerSize);
            continue;
        }
        // A zero-length whisker has no direction, and FrameAlong would divide by zero.
        // DrawWhiskerArrow makes the same test for itself.
        if (height <= 0.0) continue;
        GLdouble frame[16];
        FrameAlong(w.model, v, frame);
        glPushMatrix();
        glMultMatrixd(frame);
        GLUquadric* q = Quadric(GLU_FILL);
        if (disk) gluDisk(q, 0.0, 0.5 * m_MarkerSize, 16, 2);
        // The height is already magnified by ComputeHitWhiskers, so it must not be scaled again
        // here.
        if (whisker) gluCylinder(q, 0.25 * m_MarkerSize, 0.25 * m_MarkerSize, height, 6, 1);
        glPopMatrix();
    }
}

void CGraphicWin::DrawWhiskerArrow(const double m[3], const double e[3], double size) {
    glBegin(GL_LINES);
    glVertex3dv(m);
    glVertex3dv(e);
    glEnd();
    const double v[3] = {e[0] - m[0], e[1] - m[1], e[2] - m[2]};
    if (Length(v) <= 0.0) return;
    GLdouble frame[16];
    FrameAlong(e, v, frame);
    glPushMatrix();
    glMultMatrixd(frame);
    // The cone stands with its base on the end point and tapers to nothing one size further on, so
    // the arrow reaches past e by size.
    gluCylinder(Quadric(GLU_LINE), size / 3.0, 0.0, size, 10, 1);
    glPopMatrix();
}

// Finds, for each qualifying point step, the nearest point on all the CAD bodies together, whereas
// ComputeHitWhiskers takes only the first body. It touches no OpenGL state, so it can run before
// the display list is opened.
std::vector<CGraphicWin::CEvaluatorWhisker> CGraphicWin::ComputeEvaluatorWhiskers(const MainObject& program) const {
    std::vector<CEvaluatorWhisker> whiskers;
    IwTArray<const IwBrep*> shape;
    for (const IwBrep* brep : m_CadBreps)
        if (brep) shape.Add(brep);
    if (shape.GetSize() == 0) return whiskers;
    double centre[3];
    GetViewCentre(centre);
    program.ForEachStep([&](const ent_tp& step) {
        if (step.kind != kKindPoint || (step.plane != '5' && step.plane != 'D')) return true;
        const double* p = step.block.point.point;
        double cad[3] = {p[0], p[1], p[2]};
        PcsPointToCad(*m_pPcs, cad, centre);
        IwSolutionArray solutions;
        if (IwTopologySolver::ShapePointSolve(shape, IwPoint3d(cad[0], cad[1], cad[2]), IW_SO_MINIMIZE, IW_SR_SINGLE,
                                              kSolveTolerance, kSolveBound, nullptr, solutions) != IW_SUCCESS)
            return true;
        const double offset = m_bManualProbeOffset ? m_ProfileProbeOffset : GetStylusRadius(step.stylusId);
        for (const IwSolution& solution : solutions) {
            IwPoint3d solved;
            CadSolutionPoint(solved, solution, 0);
            CEvaluatorWhisker w;
            w.name = kFeatureName + unsigned(step.GetUniqueId());
            solved.Get(w.model);
            CadPointToPcs(*m_pPcs, w.model, centre);
            double v[3];
            for (int i = 0; i < 3; ++i) v[i] = p[i] - w.model[i];
            const double length = Length(v);
            // The deviation is the plain distance less the offset, whether that is the manual
            // probe offset or the step's stylus radius; no face normal is consulted.
            w.deviation = length - offset;
            for (int i = 0; i < 3; ++i) {
                // The contact point lies one offset back from the ball centre towards the model.
                // With a length of 1.02, an offset of 1 and m_WhiskerLength 100, contact is 0.02
                // from the model and the whisker is 2 long.
                const double contact = p[i] - (length > 0.0 ? offset * v[i] / length : 0.0);
                w.end[i] = w.model[i] + (contact - w.model[i]) * m_WhiskerLength;
            }
            const float red[3] = {0.753f, 0.0f, 0.0f}, blue[3] = {0.0f, 0.0f, 0.753f}, green[3] = {0.0f, 0.753f, 0.0f};
            // The tolerances are signed and compared strictly, so a deviation equal to either one
            // is still green.
            const float* c = w.deviation > m_ProfilePlusTol ? red : w.deviation < m_ProfileMinusTol ? blue : green;
            std::copy_n(c, 3, w.colour);
            whiskers.push_back(w);
        }
        return true;
    });
    return whiskers;
}

// Rebuilds the approach list from the shown program. It only records the list;
// ShowProfileEvaluation refreshes the window afterwards.
void CGraphicWin::DrawProfileEvaluatorWhiskers() {
    if (m_pHost && m_pHost->AreGraphicsSuppressed()) return;
    const MainObject* program = ShownProgram();
    if (!program || !MakeCurrent()) return;
    UpdateExtents(*program);
    // The second argument is a count, hence the + 1 to take in the last list of the range.
    glDeleteLists(kCadPickListFirst, kCadPickListLast - kCadPickListFirst + 1);
    const std::vector<CEvaluatorWhisker> whiskers = ComputeEvaluatorWhiskers(*program);
    glNewList(kApproachList, GL_COMPILE);
    glColor3f(0.0f, 0.0f, 0.753f);
    glLineWidth(2.0f);
    for (const CEvaluatorWhisker& w : whiskers) {
        double m[3], e[3];
        // The list is drawn under the current system's matrix.
        m_pPcs->McsToPcs(m, w.model, m_pPcs->current, 1);
        m_pPcs->McsToPcs(e, w.end, m_pPcs->current, 1);
        glColor3fv(w.colour);
        // The name comes from the step's unique id, so all whiskers of one step answer to the same
        // pick name.
        glLoadName(w.name);
        glBegin(GL_LINES);
        glVertex3dv(m);
        glVertex3dv(e);
        glEnd();
    }
    glEndList();
}

void CGraphicWin::ShowProfileEvaluation() {
    DrawProfileEvaluatorWhiskers();
    OnRefresh();
}

void CGraphicWin::ClearProfileEvaluation() {
    // Deleting a list needs the OpenGL context current; the refresh follows even when that fails.
    if (MakeCurrent()) glDeleteLists(kApproachList, 1);
    OnRefresh();
}
