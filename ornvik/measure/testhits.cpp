/*
 * Feeds prepared probe hits to hit entry for whichever command the session holds. OnTest sets the
 * stylus tag, chooses the hits in a switch on the command, sends them through Hit, and then runs
 * the completion step unless RunsCompletion excludes the command. Counters and offsets kept
 * between uses choose the next variant. Some of them serve several commands, such as runOffset,
 * selector and sphere, so the coordinates a command gets depend on what was tested before it.
 */
#include "testhits.h"
#include "controls/stagera/stageraids.h"
#include "controls/stagera/tablepoint.h"
#include "framework/core/oneof.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"

namespace {
// Command 83 takes the oval slot's six points in one use.
constexpr int kCommandArcPair = 83;
// One trace advances runOffset by 51 * 0.25 = 12.75, so from an offset of 0 the reported Y runs
// from 1.25 to 13.75.
constexpr int kReportsPerTrace = 51;
constexpr double kTraceStep = 0.25;

struct Point3 {
    double x, y, z;
};

// The eight points of a vertical cylinder of radius 1 about (5, 2) that recognition is fed, one per use.
constexpr Point3 kCylinderPoints[8] = {{4, 2, 0.5}, {6, 2, 0.75}, {5, 1, 0.6}, {5, 3, 0.5},
                                       {4, 2, 1.5}, {6, 2, 1.75}, {5, 1, 1.6}, {5, 3, 1.5}};
// Shared by two cases: command 83 sends all six points at once, the oval slot one per use through
// slotStep.
constexpr Point3 kArcPair[6] = {{1, 1, 0}, {1.5, 0.5, 0}, {1, 0, 0}, {-1, 1, 0}, {-1.5, 0.5, 0}, {-1, 0, 0}};
// Each row is a cylinder of radius 1 with three points on each of two circles 3 apart. The rows
// lie along Z, X and Y in pairs, one up to or from the positive side and one on the negative side.
constexpr Point3 kCylinders[6][6] = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 3}, {-1, 0, 3}, {0, 1, 3}},
    {{1, 0, -3}, {-1, 0, -3}, {0, 1, -3}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {3, 1, 0}, {3, -1, 0}, {3, 0, 1}},
    {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {-3, 1, 0}, {-3, -1, 0}, {-3, 0, 1}},
    {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 3, 0}, {-1, 3, 0}, {0, 3, 1}},
    {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {1, -3, 0}, {-1, -3, 0}, {0, -3, 1}},
};
constexpr Point3 kOneStepPcs[6] = {{0.1, 0.1, 0.55},    {2.1, 0.1, 0.55},    {1.1, 1.1, 0.55},
                                   {0.1, -1.05, -0.25}, {3, -1.05, -0.25}, {-1.05, 0.05, -0.25}};
}  // namespace

// Reads m_tag, so OnTest must set the tag before the first call. The approach fills only the last
// of the three direction values; the other two stay 0. The result of the point callback is
// ignored.
void CTestHits::Hit(double x, double y, double z, int approach, double r) {
    m_feed.point(CTablePoint(x, y, z, r, kPointMeasured, m_tag, 0.0, 0.0, double(approach)));
}

// Six points about the centre in sphere at radius 1. The last one is shifted 0.001 in X from the
// lower pole, which puts it about 1.0000005 from the centre. The caller moves the centre
// afterwards.
void CTestHits::SphereHits() {
    const double cx = sphere[0], cy = sphere[1], cz = sphere[2];
    Hit(cx + 1, cy, cz, 0);
    Hit(cx, cy + 1, cz, 0);
    Hit(cx - 1, cy, cz, 0);
    Hit(cx, cy - 1, cz, 0);
    Hit(cx, cy, cz + 1, 0);
    Hit(cx + 0.001, cy, cz - 1, 0);
}

// The last test excludes a range of ids, so it depends on the numeric order of the command ids: a
// command numbered between circle and multi-point cone is excluded too, whatever it measures.
bool CTestHits::RunsCompletion(int c) {
    return !IsOneOf(c, {ID_RADIAL_CONTOUR_CAPTURE, ID_OVAL_SLOT, ID_SURFACE_TRACER, ID_QUALIFY_BALL_PAGE,
                        ID_MEASURE_POINT, ID_RADIAL_CONTOUR_SCAN}) &&
           !(c >= ID_MEASURE_CIRCLE && c <= ID_MEASURE_CONE_MULTI);
}

void CTestHits::OnTest() {
    // Stylus 3 gives the tag 0.000003. It is read again at each use, so a change of stylus shows
    // in the next hits.
    m_tag = m_feed.stylus() * 0.000001;
    const int c = m_session.command;
    switch (c) {
    // One point per use: eight uses give the whole cylinder and the ninth starts again at the
    // first point.
    case 0: case ID_AUTO_FEATURE: {
        const Point3& p = kCylinderPoints[recognitionStep];
        Hit(p.x, p.y, p.z, 1);
        recognitionStep = (recognitionStep + 1) % 8;
        break;
    }
    // The required count is set before the first hit goes out, so hit entry already finds 6 when
    // the feed begins.
    case kCommandArcPair:
        m_session.requiredHits = 6;
        for (const Point3& p : kArcPair) Hit(p.x, p.y, p.z, 0);
        break;
    case ID_RADIAL_CONTOUR_CAPTURE: Hit(0.5, 0.65, 0.25, 1); break;
    case ID_DIGITIZE_POINTS:
        for (const Point3& p : {Point3{0, 0, 0}, {1, 0, 0.5}, {2, 0, 1}, {3, 0, 1.25}, {4, 0, 1}, {5, 0, 0.5}, {6, 0, 0}})
            Hit(p.x, p.y, p.z, 1);
        break;
    case ID_MEASURE_IR_POINT: case ID_MEASURE_OR_POINT: case ID_MEASURE_POINT:
        // From an offset of 0 successive uses give Y 1.25, 1.0, 1.75 and 1.5: the selector
        // alternates between the two distances while the offset grows by 0.25. The sphere case can
        // leave the selector at 2; that use sends no hit and sets it back to 0.
        if (selector == 0) Hit(1, runOffset + 1.25, 0, 0);
        else if (selector == 1) Hit(1, runOffset + 0.75, 0, 0);
        runOffset += 0.25;
        selector = selector == 0 ? 1 : 0;
        break;
    case ID_VECTOR_IJK_SCAN:
        Hit(0.75, 0.1, 0.25, 1);
        Hit(0.85, 0.2, 0.25, 1);
        Hit(0.75, 0.3, 0.25, 1);
        break;
    case ID_VECTOR_POINT_ENTERED: case ID_VECTOR_DRIVE_TARGET: break;
    case ID_MEASURE_REQUALIFY: case ID_QUALIFY_BALL_PAGE:
        SphereHits();
        // Spheres of radius 1 that are 2.25 apart leave a gap of 0.25 between one use and the
        // next.
        sphere[0] += 2.25;
        break;
    case ID_VECTOR_POINT_TARGETED_DCC: case ID_VECTOR_POINT_TARGETED: Hit(0.75, 0.251, 0.25, 1); break;
    case ID_FOUR_POINT_INTERSECT:
        for (const Point3& p : {Point3{1, 0, 0}, {0.5, -3, 0}, {2, 0, 0}, {2.5, -3, 0}}) Hit(p.x, p.y, p.z, 0);
        break;
    case ID_OVAL_SLOT: {
        const Point3& p = kArcPair[slotStep];
        Hit(p.x, p.y, p.z, 0);
        slotStep = (slotStep + 1) % 6;
        break;
    }
    case ID_SCAN_CORNERS: case ID_RADIAL_CONTOUR_SCAN:
        for (const Point3& p : {Point3{0.1, 0.1, 0.25}, {2.375, 0.55, 0.35}, {3.25, 2.862, 0.55}, {-0.1, 3.125, 0.45}})
            Hit(p.x, p.y, p.z, 1);
        break;
    case ID_SURFACE_TRACER:
        // Sends position events instead of hits, so no tag goes with them. The offset stays
        // advanced and the next trace continues where this one ended.
        for (int n = 0; n < kReportsPerTrace; ++n) {
            m_feed.position(1.0, runOffset + 1.25, 0.0, 0.0);
            runOffset += kTraceStep;
        }
        break;
    case ID_MEASURE_LINE: case ID_MEASURE_LINE_MULTI:
        m_session.requiredHits = 2;
        Hit(0.5, 1, 0, 0);
        Hit(1, 0.999, 0, 0);
        break;
    case ID_MEASURE_CIRCLE: case ID_MEASURE_CIRCLE_MULTI: {
        m_session.requiredHits = 4;
        // Puts the next simulated sphere back at X 0; its Y and Z keep their offsets.
        sphere[0] = 0.0;
        // The four points lie on a circle of radius 1 about (1, 1) at Z 1; every second use moves
        // it to (1.01, 1).
        const double dx = circleVariant == 0 ? 0.0 : 0.01;
        for (const Point3& p : {Point3{0, 1, 1}, {2, 1, 1}, {1, 0, 1}, {1, 2, 1}}) Hit(p.x + dx, p.y, p.z, 0);
        if (circleVariant == 0) runOffset += 1.0;
        circleVariant ^= 1;
        break;
    }
    case ID_MEASURE_PLANE: case ID_MEASURE_PLANE_MULTI:
        if (planeVariant == 0) {
            m_session.requiredHits = 10;
            // Five points sent twice make the ten hits. The middle one is 0.001 high in the first
            // pass and 0.001 low in the second, so the heights still average 1.
            for (int pass = 0; pass < 2; ++pass) {
                Hit(0, 0, 1, 0, 1);
                Hit(0, 2, 1, 0, 1);
                Hit(1, 1, pass == 0 ? 1.001 : 0.999, 0, 1);
                Hit(2, 2, 1, 0);
                Hit(2, 0, 1, 0);
            }
        } else {
            // The other variant is a tilted plane on which Z is half of X.
            Hit(0, 0, 0, 0, 1);
            Hit(0, 1, 0, 0, 1);
            Hit(1, 1, 0.5, 0);
            Hit(1, 0, 0.5, 0);
        }
        planeVariant ^= 1;
        break;
    case ID_MEASURE_SPHERE: case ID_MEASURE_SPHERE_MULTI:
        SphereHits();
        sphere[0] += 2.25;
        sphere[1] += 0.25;
        sphere[2] += 0.125;
        selector = selector >= 2 ? 0 : selector + 1;
        break;
    case ID_MEASURE_CYLINDER: case ID_MEASURE_CYLINDER_MULTI:
        for (const Point3& p : kCylinders[cylinderVariant]) Hit(p.x, p.y, p.z, 0);
        cylinderVariant = (cylinderVariant + 1) % 6;
        break;
    case ID_MEASURE_CONE: case ID_MEASURE_CONE_MULTI: {
        // Radius 1 at X 0 and radius 3 at X 2 or -2: the radius grows by 1 per unit of X, a half
        // angle of 45 degrees. The sign decides which way the cone opens.
        const double x = coneVariant == 0 ? 2.0 : -2.0;
        for (const Point3& p : {Point3{0, 1, 0}, {0, 0, 1}, {0, -1, 0}, {x, 3, 0}, {x, 0, 3}, {x, -3, 0}, {x, 0, -3}})
            Hit(p.x, p.y, p.z, 0);
        coneVariant ^= 1;
        break;
    }
    case ID_BALL_BAR: {
        // Five hits on each of two balls of radius 0.5. With g = 0 the centres are at X 0 and 10;
        // each full round adds 0.001 to g, which brings them 0.002 closer, so the second round
        // measures 9.998.
        const double g = ballBarOffset;
        const Point3 steps[10] = {{g - 0.5, 0, 0},  {g + 0.5, 0, 0},  {g, 0.5, 0},      {g, -0.5, 0},
                                  {g, 0, 0.5},      {9.5 - g, 0, 0},  {10.5 - g, 0, 0}, {10 - g, 0.5, 0},
                                  {10 - g, -0.5, 0}, {10 - g, 0, 0.5}};
        int& step = m_session.macroStep;
        // The step belongs to the session and may hold a value outside the table. The break leaves
        // only the switch, so the completion check below still applies.
        if (step < 0 || step > 9) break;
        Hit(steps[step].x, steps[step].y, steps[step].z, -1);
        if (step < 9) {
            ++step;
        } else {
            ballBarOffset += 0.001;
            step = 0;
        }
        break;
    }
    case ID_ONE_STEP_PCS: {
        int& step = m_session.macroStep;
        // The step is not wrapped here: from 6 on no hit is sent until macroStep is set back
        // elsewhere.
        if (step >= 0 && step < 6) Hit(kOneStepPcs[step].x, kOneStepPcs[step].y, kOneStepPcs[step].z, -1);
        ++step;
        break;
    }
    default:
        Hit(0.751, 0.251, 0.25, 0);
        // The next use of a point command therefore starts with the 0.75 distance.
        selector = 1;
        break;
    }
    if (!RunsCompletion(c)) return;
    // Set before the callback, so that the completion step already sees the flag.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    m_feed.complete();
}
