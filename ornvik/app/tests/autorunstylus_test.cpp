// The stylus changes of a run through the main window: the run's stylus step, its failure, and the stylus
// the next hit of a feature measured by hand needs.
#include <gtest/gtest.h>
#include "autorunfixture.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/probe/stylusdb.h"

namespace {
// Styluses 1 and 2 are in the shared library and 1 is selected, so a change to stylus 2 shows in
// the current id.
class AutoRunStylusTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the code below would go on to use a frame that may not exist.
        if (HasFatalFailure()) return;
        m_frame->Document().EnsureProgramObject(2);
        StylusDb& db = TheStylusDb();
        for (int id : {1, 2}) {
            auto* s = new Stylus_tp;
            s->id = id;
            s->qualType = 0;
            // The diameters differ, 0.1 and 0.2, so a recorded step shows which stylus it took its
            // data from.
            s->diameter = 0.1 * id;
            ASSERT_TRUE(db.AddOrReplace(s));
        }
        ASSERT_TRUE(db.SelectStylus(1, 0));
        m_frame->Document().runStatus.Start(5);
    }
    void TearDown() override {
        // The tests point masterStep at records on their own stack. It is cleared here as well,
        // because a failed ASSERT leaves a test before its own last line.
        masterStep = nullptr;
        TheStylusDb().Reset();
        AutoRunFixture::TearDown();
    }
    int Count() { return Program().steps ? Program().steps->GetCount() : 0; }
};

TEST_F(AutoRunStylusTest, AStylusStepChangesTheStylusRecordsTheChangeAndEndsTheStepOnce) {
    ent_tp record;
    record.kind = kKindStylus;
    record.methodId = ID_STYLUS_CHANGE;
    record.stylusId = 2;
    masterStep = &record;
    // Zeroed first, so that a non-zero value afterwards can come only from the dispatch.
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    const int before = Count();
    m_frame->m_ProgramRun.DispatchStep(&record);
    EXPECT_EQ(TheStylusDb().GetCurrentId(), 2);
    EXPECT_NE(m_frame->m_ProgramRun.m_bStepComplete, 0);
    // The assertion is fatal because the next line reads the tail of the list.
    ASSERT_EQ(Count(), before + 1);
    auto* step = static_cast<ent_tp*>(Program().steps->GetTail());
    EXPECT_EQ(step->kind, kKindStylus);
    EXPECT_EQ(step->methodId, 1121);
    EXPECT_EQ(step->block.stylus.stylusId, 2);
    EXPECT_DOUBLE_EQ(step->block.stylus.diameter, 0.2);
    masterStep = nullptr;
}

TEST_F(AutoRunStylusTest, TheNextHitsStylusChangesWithoutEndingTheFeaturesStep) {
    ent_tp record;
    record.kind = kKindCircle;
    record.motionPath = new CPmacArray;
    // The argument of NextProgramStylus counts from 0: index 2 is the third point, still stylus 1
    // and so -1, while index 3 is the first with stylus 2.
    for (int stylus : {1, 1, 1, 2}) {
        auto* mp = new CPmacPt(CPmacPt::kMP);
        mp->stylus = stylus;
        record.motionPath->Add(mp);
    }
    masterStep = &record;
    EXPECT_EQ(m_frame->Probe().NextProgramStylus(2), -1) << "the third point uses the same stylus";
    EXPECT_EQ(m_frame->Probe().NextProgramStylus(3), 2);
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    const int before = Count();
    m_frame->Probe().ChangeStylus(2);
    EXPECT_EQ(TheStylusDb().GetCurrentId(), 2);
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0) << "the feature's hits go on";
    EXPECT_EQ(Count(), before) << "no stylus step in the middle of a feature";
    masterStep = nullptr;
    // The master step and the run status are both gone now, so index 3, which gave 2 above, gives
    // -1.
    m_frame->Document().runStatus.Clear();
    EXPECT_EQ(m_frame->Probe().NextProgramStylus(3), -1) << "outside a run";
}

TEST_F(AutoRunStylusTest, AStylusStepWhoseChangeFailsStopsTheRunWithAMessage) {
    // A stylus with a bay has to be fetched from the rack, which is where this change fails.
    TheStylusDb().FindStylus(2)->bay = 3;
    systemState.machineFlags.SetBits(CMMflags::Scr200, true);
    AfxGetProfile().WriteProfileInt("SCR200", "Rack 0 OnLine", 1);
    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) {
        messages.push_back(r.text);
        return INT_PTR(IDOK);
    });
    ent_tp record;
    record.kind = kKindStylus;
    record.methodId = ID_STYLUS_CHANGE;
    record.stylusId = 2;
    masterStep = &record;
    // The module is in its bay, but the rack's coordinate system was never set up.
    m_frame->Probe().Rack().SetBayOccupied(3, true);
    const int before = Count();
    m_frame->m_ProgramRun.DispatchStep(&record);
    // The bay and the profile entry are put back before the checks, since they outlast this test's
    // local objects.
    m_frame->Probe().Rack().SetBayOccupied(3, false);
    AfxGetProfile().WriteProfileInt("SCR200", "Rack 0 OnLine", 0);
    EXPECT_EQ(TheStylusDb().GetCurrentId(), 1) << "the pick-up is refused";
    EXPECT_EQ(messages, (std::vector<CString>{AfxLoadString(208),
                                              "The change to stylus 2 did not go through: the run is stopped."}));
    // The run was started with 5; a value of 0 or less means that it has stopped.
    EXPECT_LE(m_frame->Document().runStatus.Value(), 0);
    EXPECT_EQ(Count(), before);
}
}  // namespace
