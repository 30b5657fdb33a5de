// A part program of every common kind of step, built through the feature factory as the operator
// would build it: hits, tolerances, taught motion paths, attributes and program steps.
#pragma once
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

// Puts n separate hits into the session, all at the given x and stepping through y and z: the
// third one lies at (x, 2, -1).
inline void MixedHits(CMeasureSession& session, int n, double x) {
    for (int i = 0; i < n; ++i) {
        auto* hit = new hit_tp;
        hit->point[0] = x;
        hit->point[1] = i;
        hit->point[2] = -i * 0.5;
        hit->stylusId = 1;
        hit->direction = '2';
        session.AddHit(hit);
    }
}

// A feature measured with the taught flags and the session's hits.
inline void Source(FeatureSource& source, const Bitflags& flags, CMeasureSession& session) {
    source.method = 'M';
    source.flags = &flags;
    source.session = &session;
}

// A header followed by features features; the current program of the host.
inline MainObject* BuildMixedProgram(CFeatureHost& host, int features) {
    host.DeleteProgramObject(1);
    AddFeature(host, NewHeaderRecord(host));
    Bitflags taught;
    taught = Bitflags::TaughtPath | Bitflags::RFS;
    for (int i = 0; i < features; ++i) {
        // A shift of 0.01 per feature keeps two features of the same kind from having equal
        // coordinates.
        double x = i * 0.01;
        double a[3] = {x, 1.0, 2.0}, b[3] = {x + 1.0, 1.5, 2.0}, n[3] = {0.0, 0.0, 1.0};
        // Each feature gets a fresh path, set before its factory call because the factories find
        // it through the host and not among their parameters.
        host.pendingPath = new CPmacArray;
        host.pendingPath->AddSO(x, 1, 3, 0, 0, 1);
        host.pendingPath->AddMP(x, 1, 2, 0, 0, 1);
        // One to seven hits. As 7 and 8 share no factor, a kind meets different counts: the circle
        // at i = 3 has 4 hits, the one at i = 11 has 5.
        MixedHits(host.session, 1 + i % 7, x);
        ent_tp* f = nullptr;
        switch (i % 8) {
        case 0: {
            PointParams p;
            // The three positions share one array, so this point has no difference between raw,
            // compensated and reported location.
            p.raw = p.location = p.compensated = a;
            p.direction = n;
            p.approach = '8';
            p.plane = '2';
            Source(p, taught, host.session);
            f = NewPointFeature(host, p);
            break;
        }
        case 1:
        case 2: {
            LinePlaneParams p;
            p.first = a;
            // The meaning of the second vector depends on the kind: the other end for the line,
            // the normal for the plane.
            p.second = i % 8 == 1 ? b : n;
            p.location = a;
            p.plane = i % 8 == 1 ? LinePlaneParams::kWorkingPlane : '2';
            Source(p, taught, host.session);
            f = i % 8 == 1 ? NewLinePlaneFeature(host, kKindLine, p) : NewPlaneFeature(host, p);
            break;
        }
        case 3: {
            CircleParams c;
            c.radius = 0.25 + x;
            c.sweepAngle = 6.0;
            c.sizeMode = '2';
            c.plane = '2';
            Source(c, taught, host.session);
            f = NewCircleFeature(host, c);
            // Two tolerances on one feature, one on size and one on position, put tolerance data
            // into the program as well.
            f->SetTolerance('D', 0.5, 0.001, -0.001, 1, false);
            f->SetTolerance('X', x, 0.01, -0.01, 1, false);
            break;
        }
        case 4: {
            CylinderParams c;
            c.axisStart = c.location = a;
            c.axisEnd = b;
            c.radius = 0.5;
            c.sizeMode = '6';
            c.plane = '2';
            Source(c, taught, host.session);
            f = NewCylinderFeature(host, c);
            break;
        }
        case 5: {
            ConeParams c;
            c.axisStart = c.location = a;
            c.axisEnd = b;
            c.radius2 = 0.5;
            c.sizeMode = '6';
            c.plane = '2';
            c.angleDegrees = 30.0;
            Source(c, taught, host.session);
            f = NewConeFeature(host, c);
            break;
        }
        case 6: {
            SphereParams p;
            p.centre = p.location = a;
            p.radius = 0.75;
            p.sizeMode = '6';
            p.plane = '9';
            Source(p, taught, host.session);
            f = NewSphereFeature(host, p);
            break;
        }
        default:
            // No measuring source is filled in for this case, but a path and hits were prepared
            // all the same; the cleanup after the switch removes them.
            f = NewStepRecord(host, 755, "Check the part is clamped", 1, 'C', nullptr);
            break;
        }
        AddFeature(host, f);
        // The comment is attached once the sphere is in the program, so i = 6, 14 and so on carry
        // a text attribute.
        if (f->kind == kKindSphere) f->attributes->SetAttribText(1013, "sphere comment");
        // Without this the next feature would also find the hits of this one in the session.
        host.session.ClearHits();
        // The pointer is still set only if nothing took the path over. Its elements are deleted
        // first, then the array, and the null keeps the host from holding a deleted path.
        if (host.pendingPath) {
            host.pendingPath->DeleteAll();
            delete host.pendingPath;
            host.pendingPath = nullptr;
        }
    }
    return host.GetProgramObject(1);
}
