// Feature records built field by field for the query tests, a rotated coordinate system to run them in,
// and the program-wide values those queries read, restored after every test.
#pragma once
#include <algorithm>
#include "modelfixture.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"

constexpr std::int16_t kRotatedSlot = 9;

inline hit_tp* AddHit(ent_tp& f, double x, double y, double z, std::int16_t stylus = -1, char direction = 0) {
    if (!f.hits) f.hits = new CObList;
    auto* hit = new hit_tp;
    Set3(hit->point, x, y, z);
    hit->stylusId = stylus;
    hit->direction = direction;
    f.hits->AddTail(hit);
    return hit;
}

inline CDataArray& Attribs(ent_tp& f) {
    f.CreateDataArray();
    return *f.attributes;
}

class FeatureQueryTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        savedPrecision = displayPrecision;
        savedColumn = toleranceColumn;
        std::copy_n(metricPrecision, kToleranceColumns, savedMetric);
        std::copy_n(inchPrecision, kToleranceColumns, savedInch);
        savedMachineFlags = systemState.machineFlags.GetWord();
        displayPrecision = 4;
    }
    void TearDown() override {
        PcsTable[kRotatedSlot].Reset();
        displayPrecision = savedPrecision;
        toleranceColumn = savedColumn;
        std::copy_n(savedMetric, kToleranceColumns, metricPrecision);
        std::copy_n(savedInch, kToleranceColumns, inchPrecision);
        systemState.machineFlags.SetWord(savedMachineFlags);
        systemState.approachDir2 = 0;
        ModelTest::TearDown();
    }

    // Origin (1, 2, 3); turned 90 degrees about Z, so its X axis is the machine's +Y.
    static void UseRotatedSlot() {
        view_tp& r = PcsTable[kRotatedSlot];
        r.Reset();
        Set3(r.origin, 1.0, 2.0, 3.0);
        Set3(r.axes[0], 0.0, 1.0, 0.0);
        Set3(r.axes[1], -1.0, 0.0, 0.0);
        Set3(r.axes[2], 0.0, 0.0, 1.0);
    }

    // A step of the current program with a number and a unique id.
    ent_tp* AddProgramStep(int number, int id, std::int16_t kind = kKindPoint) {
        MainObject* program = host.EnsureProgramObject(1);
        if (!program->steps) program->steps = new CObList;
        auto* step = new ent_tp;
        step->kind = kind;
        step->featureNumber = number;
        step->uniqueId = id;
        program->steps->AddTail(step);
        return step;
    }

private:
    int savedPrecision = 0;
    int savedColumn = 0;
    int savedMetric[kToleranceColumns] = {};
    int savedInch[kToleranceColumns] = {};
    DWORD savedMachineFlags = 0;
};
