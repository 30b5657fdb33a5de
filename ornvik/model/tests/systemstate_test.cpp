/*
 * Checks what the global model state and a new program header hold before anything has set them,
 * and how the thread-end event behaves. The start values are read from the shared globals
 * themselves, so a test that ran earlier in the same process and left one changed would make these
 * checks fail.
 */
#include <gtest/gtest.h>
#include "ornvik/model/programheader.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/systemstate.h"

TEST(SystemState, StartValues) {
    const SystemState& s = systemState;
    EXPECT_EQ(s.reportFilter.GetWord(), 0xFFFFu);
    // Not every flag word starts at zero: this one and the machine flags have bits set from the
    // start, and the report filter has its low sixteen set.
    EXPECT_EQ(s.generalFlags.GetWord(), 0x80u);
    EXPECT_EQ(s.machineFlags.GetWord(), 0x1002u);
    EXPECT_EQ(s.logFlags.GetWord(), 0u);
    EXPECT_EQ(s.probeDirections.GetWord(), 0u);
    for (int v : {s.blending, s.tolFormatDefault, s.useOotError, s.motionTest}) EXPECT_EQ(v, 0);
    for (BYTE b : {s.beeperOn, s.displayHits, s.insideSize, s.radiusSize, s.tolerancingOn, s.displayOn,
                   s.reportOotOnly, s.reportTaggedOnly, s.reportSpcOnly, s.hardProbeSupport})
        EXPECT_EQ(b, 0);
    for (char c : {s.workingPlane, s.secondPlane, s.approachDir1, s.approachDir2}) EXPECT_EQ(c, 0);
    for (const CString* t : std::initializer_list<const CString*>{&s.inspectionDir, &s.controlFileName, &s.systemDir})
        EXPECT_TRUE(t->IsEmpty());

    EXPECT_EQ(uniqueIdCounter, 0u);
    EXPECT_EQ(CRunStatus().Value(), 0);
    EXPECT_EQ(masterStep, nullptr);
    EXPECT_EQ(dateOrder, 0);
    for (int i = 0; i < kToleranceColumns; ++i) {
        EXPECT_EQ(metricPrecision[i] + inchPrecision[i] + anglePrecision[i], 0);
        EXPECT_EQ(defaultTolerances[i].plusX, 0.0);
    }
    EXPECT_FALSE(threadEndEvent.IsSet());
}

TEST(ProgramHeader, StartsEmpty) {
    const CProgramHeader h;
    EXPECT_EQ(h.inspectionTime.m_dt, 0.0);
    for (const CString* t : {&h.drawingNumber, &h.partName, &h.serialNumber, &h.operatorName, &h.inspectionDate,
                             &h.note, &h.headerText1, &h.headerText2, &h.headerText3, &h.companyName})
        EXPECT_TRUE(t->IsEmpty());
}

TEST(SystemState, ThreadEndEventResetsItself) {
    threadEndEvent.SetEvent();
    // The first wait uses up the signal, so the second finds none. The zero timeout makes both
    // return at once instead of blocking the test.
    EXPECT_EQ(threadEndEvent.Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(threadEndEvent.Wait(0), WAIT_TIMEOUT);
}
