/*
 * Runs the recall command against a known PCS table and checks the step it builds. The fixture
 * puts one PCS into the global table and restores the table values afterwards, while Recall
 * scripts the pad key, the number entry and the message boxes. The tests cover a plane, a point, a
 * refused or cancelled number and the replay of a recorded step.
 */
#include "constructtest.h"
#include "ornvik/construct/recallpcs.h"

namespace {
// PCS 3 in slot 9: turned 90 degrees about X and shifted to (1, 2, 3).
class RecallPcsTest : public ConstructTest {
protected:
    void SetUp() override {
        ConstructTest::SetUp();
        saved = PcsTable[9];
        view_tp& pcs = PcsTable[9];
        pcs.number = 3;
        Set3(pcs.origin, 1, 2, 3);
        Set3(pcs.axes[0], 1, 0, 0);
        Set3(pcs.axes[1], 0, 0, 1);
        // The three axes differ, so a plane built on the wrong one shows in its normal: plane 'A'
        // is expected to give this axis, plane 'C' the second one, (0, 0, 1).
        Set3(pcs.axes[2], 0, -1, 0);
        savedHighest = HighestPcsSlot;
        savedCounter = PcsNumberCounter;
        HighestPcsSlot = 9;
        PcsNumberCounter = 3;
    }
    void TearDown() override {
        PcsTable[9] = saved;
        HighestPcsSlot = savedHighest;
        PcsNumberCounter = savedCounter;
        CurrentPcsSlot = 0;
        ConstructTest::TearDown();
    }
    // The command with the number typed (null: none asked) and the pad's key; the new step, or null.
    ent_tp* Recall(const char* number, char key, int* asked = nullptr, std::vector<CString>* said = nullptr) {
        host.padKey = key;
        host.padResult = 0;
        // Counting first keeps a step left by an earlier call from being taken for the result of
        // this one.
        const int before = StepCount();
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                if (said) said->push_back(r.text);
                return IDOK;
            }
            auto* entry = dynamic_cast<CDataEntry*>(r.window);
            // A null number cancels the entry, and so is any other dialog; neither is counted in
            // asked.
            if (!entry || !number) return IDCANCEL;
            if (asked) ++*asked;
            entry->SetDlgItemText(CDataEntry::IDC_VALUE, number);
            PressButton(entry, IDOK);
            return IDOK;
        });
        RecallPcsBaseComponents(host, host);
        return StepCount() > before ? LastStep() : nullptr;
    }
    view_tp saved;
    std::int16_t savedHighest = 0, savedCounter = 0;
};
}  // namespace

TEST_F(RecallPcsTest, TheXyPlaneOfAPcsIsItsOwnWhateverSystemIsCurrent) {
    for (std::int16_t current : {std::int16_t(9), std::int16_t(0)}) {
        CurrentPcsSlot = current;
        int asked = 0;
        const ent_tp* plane = Recall("3", '2', &asked);
        ASSERT_NE(plane, nullptr) << current;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(plane->kind, kKindPlane);
        EXPECT_EQ(plane->method, 'C');
        EXPECT_EQ(plane->auxInt1, 'R');
        // A plane refers to its PCS by slot, here 9, whereas the point recalled below carries the
        // number, 3.
        EXPECT_EQ(plane->reference, 9);
        EXPECT_EQ(plane->plane, 'A');
        EXPECT_EQ(plane->pcsSlot, current);
        ExpectVector(plane->block.plane.point, 1, 2, 3);
        ExpectVector(plane->block.plane.normal, 0, -1, 0);
    }
}

TEST_F(RecallPcsTest, ASingleSerialAsksNoNumberAndAnUnknownNumberIsRefused) {
    PcsNumberCounter = 1;
    PcsTable[9].number = 1;
    int asked = 0;
    // With a null number an entry would be cancelled and give no step, so a returned step shows
    // that none was needed.
    ASSERT_NE(Recall(nullptr, '6', &asked), nullptr);
    EXPECT_EQ(asked, 0);

    // The raised counter brings the number entry back, while slot 9 still carries number 1 and so
    // does not answer to 2.
    PcsNumberCounter = 3;
    std::vector<CString> said;
    EXPECT_EQ(Recall("2", '2', nullptr, &said), nullptr);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].Find("does not exist"), -1);
    EXPECT_EQ(Recall(nullptr, '2'), nullptr) << "cancelled";
}

TEST_F(RecallPcsTest, TheOriginIsAPointAfterOneHitOnAFreshList) {
    host.session.AddHit(new hit_tp);
    const ent_tp* point = Recall("3", '9');
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->kind, kKindPoint);
    EXPECT_EQ(point->method, 'P');
    EXPECT_EQ(point->reference, 3);
    EXPECT_EQ(point->plane, '5');
    EXPECT_EQ(point->HitCount(), 0);
    ExpectVector(point->block.point.point, 1, 2, 3);
    // One hit was there before and one remains, now at the PCS origin: the old list was replaced,
    // not extended.
    ASSERT_EQ(host.session.HitCount(), 1);
    ExpectVector(host.session.LastHit()->point, 1, 2, 3);
}

TEST_F(RecallPcsTest, TheRunReplaysARecordedPlaneWithoutAsking) {
    // The vector owns the step through a pointer, so this reference stays valid even if the vector
    // grows.
    ent_tp& master = *masters.emplace_back(std::make_unique<ent_tp>());
    master.kind = kKindPlane;
    master.method = 'C';
    master.auxInt1 = 'R';
    master.reference = 9;
    master.plane = 'C';
    master.uniqueId = 777;
    const int before = StepCount(), completed = host.stepsCompleted;
    // The run status and masterStep must both be set before the command and reset after it, or
    // later recalls would still see a run in progress.
    host.runStatus.Start(1);
    masterStep = &master;
    RecallPcsBaseComponents(host, host);
    host.runStatus.Clear();
    masterStep = nullptr;
    ASSERT_EQ(StepCount(), before + 1);
    EXPECT_EQ(host.stepsCompleted, completed + 1);
    EXPECT_EQ(host.padShown, 0);
    ExpectVector(LastStep()->block.plane.normal, 0, 0, 1);
}
