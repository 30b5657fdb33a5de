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

inline CObList* MixedHits(int n, double x) {
    auto* list = new CObList;
    for (int i = 0; i < n; ++i) {
        auto* hit = new hit_tp;
        hit->point[0] = x;
        hit->point[1] = i;
        hit->point[2] = -i * 0.5;
        hit->stylusId = 1;
        hit->direction = '2';
        list->AddTail(hit);
    }
    return list;
}

// A header followed by features features; the current program of the host.
inline MainObject* BuildMixedProgram(CFeatureHost& host, int features) {
    host.DeleteProgramObject(1);
    AddFeature(host, NewHeaderRecord(host));
    Bitflags taught;
    taught = Bitflags::TaughtPath | Bitflags::RFS;
    for (int i = 0; i < features; ++i) {
        double x = i * 0.01;
        double a[3] = {x, 1.0, 2.0}, b[3] = {x + 1.0, 1.5, 2.0}, n[3] = {0.0, 0.0, 1.0};
        host.pendingPath = new CPmacArray;
        host.pendingPath->AddSO(x, 1, 3, 0, 0, 1);
        host.pendingPath->AddMP(x, 1, 2, 0, 0, 1);
        currentHitList = MixedHits(1 + i % 7, x);
        ent_tp* f = nullptr;
        switch (i % 8) {
        case 0:
            f = NewPointFeature(host, a, a, a, n, 0, '8', 'M', 0, 0, &taught, &currentHitList, '2', 0);
            break;
        case 1:
            f = NewLinePlaneFeature(host, a, b, a, 0, kKindLine, 'M', 0, 0, &taught, &currentHitList, -1, 0);
            break;
        case 2:
            f = NewPlaneFeature(host, a, n, a, 0, 'M', 0, 0, &taught, &currentHitList, '2', 0);
            break;
        case 3: {
            CircleParams c;
            c.radius = 0.25 + x;
            c.sweepAngle = 6.0;
            c.sizeMode = '2';
            c.method = 'M';
            c.plane = '2';
            c.flags = &taught;
            c.hits = &currentHitList;
            f = NewCircleFeature(host, c);
            f->SetTolerance('D', 0.5, 0.001, -0.001, 1, false);
            f->SetTolerance('X', x, 0.01, -0.01, 1, false);
            break;
        }
        case 4:
            f = NewCylinderFeature(host, a, b, a, 0.5, 0, 'M', '6', 0, 0, &taught, '2', &currentHitList, 0);
            break;
        case 5:
            f = NewConeFeature(host, a, b, a, 0.0, 0.5, 0, '6', 'M', 0, 0, &taught, '2', &currentHitList, 30.0, 0);
            break;
        case 6:
            f = NewSphereFeature(host, a, a, 0.75, 0, '6', 'M', 0, 0, &taught, '9', &currentHitList, 0);
            break;
        default:
            f = NewStepRecord(host, 755, "Check the part is clamped", 1, 'C', nullptr);
            break;
        }
        AddFeature(host, f);
        if (f->kind == kKindSphere) f->attributes->SetAttribText(1013, "sphere comment");
        DeleteObList(&currentHitList, 'H');
        if (host.pendingPath) {
            host.pendingPath->DeleteAll();
            delete host.pendingPath;
            host.pendingPath = nullptr;
        }
    }
    return host.GetProgramObject(1);
}
