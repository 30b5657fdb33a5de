// A clean program-wide state and a window-less feature host for every test of the feature model.
#pragma once
#include <gtest/gtest.h>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/systemstate.h"

inline void ResetModelState() {
    systemState.generalFlags = 0;
    systemState.tolFormatDefault = 0;
    systemState.workingPlane = systemState.secondPlane = systemState.approachDir1 = 0;
    systemState.probeDirections.SetWord(0);
    uniqueIdCounter = 0;
    masterStep = nullptr;
    CurrentPcsSlot = 0;
}

// Hits at x = 1, 2, ... n.
inline CObList* NewHitList(int n) {
    auto* list = new CObList;
    for (int i = 1; i <= n; ++i) {
        auto* hit = new hit_tp;
        hit->point[0] = i;
        hit->stylusId = std::int16_t(i);
        hit->direction = '8';
        list->AddTail(hit);
    }
    return list;
}

// The same hits taken in the session.
inline void TakeHits(CMeasureSession& session, int n) {
    CObList* hits = NewHitList(n);
    while (!hits->IsEmpty()) session.AddHit(static_cast<hit_tp*>(hits->RemoveHead()));
    delete hits;
}

// A measured point at `at` along direction (approach '8', plane '2') that takes one hit of the session.
inline ent_tp* NewTestPoint(CFeatureHost& host, const double* at, const double* direction, const Bitflags* flags) {
    TakeHits(host.session, 1);
    PointParams p;
    p.raw = p.location = p.compensated = at;
    p.direction = direction;
    p.approach = '8';
    p.plane = '2';
    p.flags = flags;
    p.session = &host.session;
    return NewPointFeature(host, p);
}

class ModelTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModelState();
        SetFeatureHost(&host);
    }
    void TearDown() override {
        SetFeatureHost(nullptr);
        ResetModelState();
    }

    CFeatureHostStandIn host;
};
