/*
 * These tests run the paths that start an inspection: OnNew, OnFileNew and OnResetProgram.
 * ProgramInProgress first fills the program, the coordinate system table, the hits and the mode
 * flags with values that a fresh start must replace. The call under test then ends either in
 * ExpectFreshProgram, or in ExpectUnchanged against a Snapshot taken beforehand. Questions and
 * file dialogs are answered from the fixture's queues, so the answers have to be queued before the
 * call that needs them.
 */
#include "filefixture.h"
#include "framework/core/profile.h"
#include "mixedprogram.h"

namespace {
class FileNewTest : public FileTest {
protected:
    // A changed program over its own coordinate systems, in the middle of measuring.
    void ProgramInProgress() {
        // Built with 4, the program has 5 steps when it is loaded back; built with 6 it has 7.
        BuildMixedProgram(host, 4);
        // Slot 9 lies one above the 8 that a fresh program reports as its highest slot, so a
        // system left over from this program shows up in ExpectFreshProgram.
        PcsTable[9].origin[0] = 2.5;
        PcsTable[9].SetComplete();
        HighestPcsSlot = 9;
        CurrentPcsSlot = 9;
        PcsNumberCounter = 1;
        TakeHits(host.session, 2);
        host.programFileName = Inspection("running.OVK");
        host.displayPath = host.programFileName;
        // Zero here, so that the 1 expected after OnNew can only have been set by the call.
        host.askFileName = 0;
        // Neither flag belongs to the word of a fresh program, so a start that merely added its
        // own flags would be noticed.
        systemState.generalFlags = Bitflags::TaughtPath | Bitflags::RFS;
    }

    // The program is held as its stored bytes, so a change to anything that is stored shows
    // without comparing steps one by one.
    struct Snapshot {
        std::vector<BYTE> image;
        DWORD modes;
        CString name;
        bool hits;
    };
    Snapshot Take() const {
        return {StoreProgramImage(host), systemState.generalFlags.GetWord(), host.programFileName,
                host.session.HasHits()};
    }
    // Stores the program a second time and compares the images; this relies on two stores of an
    // untouched program giving equal bytes.
    void ExpectUnchanged(const Snapshot& s) const {
        EXPECT_EQ(StoreProgramImage(host), s.image);
        EXPECT_EQ(systemState.generalFlags.GetWord(), s.modes);
        EXPECT_EQ(host.programFileName, s.name);
        EXPECT_EQ(host.session.HasHits(), s.hits);
    }
    // Twelve steps are one header at the head of the list and eleven steps of kind kKindStep. The
    // ASSERT lines leave only this helper, so the calling test goes on after a failure here.
    void ExpectFreshProgram() const {
        const MainObject* program = host.GetProgramObject(1);
        ASSERT_NE(program, nullptr);
        ASSERT_EQ(program->steps->GetCount(), 12);
        EXPECT_EQ(static_cast<ent_tp*>(program->steps->GetHead())->kind, kKindHeader);
        int fields = 0;
        program->ForEachStep([&](ent_tp& s) {
            fields += s.kind == kKindStep;
            return true;
        });
        EXPECT_EQ(fields, 11);
        EXPECT_EQ(program->dirty, 0);
        EXPECT_EQ(CurrentPcsSlot, 0);
        EXPECT_EQ(HighestPcsSlot, 8);
        EXPECT_FALSE(host.session.HasHits());
    }
};
}  // namespace

TEST_F(FileNewTest, ANewProgramEndsWithTheHeaderStepsInTheMachineSystem) {
    ProgramInProgress();
    // The profile value starts at 1, and the check below also reads with 1 as its default. The 0
    // it expects must therefore have been written by OnNew, as a missing entry would read as 1.
    AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 1);
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Robot Stage Y", "12.5");
    uniqueIdCounter = 40;
    host.runStatus.Start(1);
    EXPECT_EQ(OnNew(host, ID_NEW_INSPECTION), 0);
    ExpectFreshProgram();
    EXPECT_TRUE(host.programFileName.IsEmpty());
    EXPECT_TRUE(host.displayPath.IsEmpty());
    EXPECT_EQ(host.askFileName, 1);
    EXPECT_EQ(uniqueIdCounter, 0u);
    EXPECT_EQ(host.runStatus.Value(), 0);
    // The whole word is compared: TaughtPath and RFS from the earlier program are gone, not just
    // joined by the new flags.
    EXPECT_EQ(systemState.generalFlags.GetWord(), DWORD(Bitflags::Bilateral | Bitflags::PcsStatus));
    EXPECT_EQ(host.firstRunPending, 1);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Showcode", "Showmode", 1), 0);
    EXPECT_EQ(host.robotStage[1], 12.5);
    EXPECT_EQ(host.reportHeaderDialogs, 1);
    EXPECT_EQ(host.caption, FormatCaption(host));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FileNewTest, FileNewAsksToSaveFirstAndACancelChangesNothing) {
    ProgramInProgress();
    const Snapshot before = Take();
    // One answer is queued for each expected question. A second question in the same call would
    // find the queue empty and fail in the fixture.
    boxAnswers = {IDCANCEL};
    EXPECT_EQ(OnFileNew(host), 0);
    ExpectUnchanged(before);
    EXPECT_EQ(CurrentPcsSlot, 9);
    EXPECT_EQ(HighestPcsSlot, 9);

    // A Yes whose save is cancelled stops it as well.
    boxAnswers = {IDYES};
    // The empty path cancels the file dialog that the Yes leads to.
    paths = {""};
    EXPECT_EQ(OnFileNew(host), 0);
    ExpectUnchanged(before);
    EXPECT_EQ(host.reportHeaderDialogs, 0);

    boxAnswers = {IDNO};
    EXPECT_EQ(OnFileNew(host), 0);
    ExpectFreshProgram();
    EXPECT_EQ(boxes, (std::vector<CString>{"Save the active document", "Save the active document",
                                           "Save the active document"}));
}

TEST_F(FileNewTest, YesSavesTheProgramWithItsOwnCoordinateSystems) {
    ProgramInProgress();
    boxAnswers = {IDYES};
    // The path is given without an extension, and the file is read back below as saved.OVK.
    paths = {Inspection("saved")};
    EXPECT_EQ(OnFileNew(host), 0);
    ExpectFreshProgram();

    // Loading the file after the fresh start shows that slot 9 was written before the table was
    // reset: its origin is still 2.5.
    ASSERT_TRUE(LoadProgram(host, Inspection("saved.OVK"), true));
    EXPECT_EQ(HighestPcsSlot, 9);
    EXPECT_EQ(CurrentPcsSlot, 9);
    EXPECT_EQ(PcsTable[9].origin[0], 2.5);
    EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), 5);
}

TEST_F(FileNewTest, OnlyAChangedProgramOfFileNewIsAskedAbout) {
    ProgramInProgress();
    EXPECT_EQ(OnNew(host, ID_NEW_INSPECTION), 0);  // the program's own starts never ask
    ProgramInProgress();
    host.GetProgramObject(1)->dirty = 0;
    EXPECT_EQ(OnFileNew(host), 0);
    ProgramInProgress();
    // A dirty value of 2 raises no question either, so the test for asking is narrower than
    // nonzero.
    host.GetProgramObject(1)->dirty = 2;
    EXPECT_EQ(OnFileNew(host), 0);
    EXPECT_TRUE(boxes.empty());

    // With the fast-start menus on, the fast-start dialog comes in place of the question.
    ProgramInProgress();
    systemState.machineFlags.SetBits(CMMflags::FastStartMenus, true);
    EXPECT_EQ(OnFileNew(host), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(host.fastStarts, 1);
    host.fastStartLeaves = true;
    EXPECT_EQ(OnFileNew(host), 0);
    EXPECT_EQ(host.posted, std::vector<UINT>{ID_APP_EXIT});
    // Four of the five starts reach the report header: OnNew, the two with dirty at 0 and 2, and
    // the first fast start. The one that leaves the program posts ID_APP_EXIT and adds none.
    EXPECT_EQ(host.reportHeaderDialogs, 4);
}

TEST_F(FileNewTest, ThePendingFileIsOpenedInsteadOfAFreshStart) {
    BuildMixedProgram(host, 6);
    host.programFileName = Inspection("pending.OVK");
    ASSERT_TRUE(SaveProgramFile(host, false, false, false));
    // The name is consumed by the start, whether or not the file can be read, so the next start
    // does not try it again.
    host.pendingFileName = Inspection("pending.OVK");
    EXPECT_EQ(OnNew(host, ID_NEW_INSPECTION), 0);
    EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), 7);
    EXPECT_EQ(host.programFileName, Inspection("pending.OVK"));
    EXPECT_EQ(host.displayPath, Inspection("pending.OVK"));
    EXPECT_TRUE(host.pendingFileName.IsEmpty());
    EXPECT_EQ(host.reportHeaderDialogs, 0);

    // One that cannot be read is dropped and the inspection starts fresh.
    host.pendingFileName = Inspection("gone.OVK");
    EXPECT_EQ(OnNew(host, ID_NEW_INSPECTION), 0);
    EXPECT_EQ(boxes, std::vector<CString>{"The file could not be located.\n" + Inspection("gone.OVK") + ": no such file"});
    EXPECT_TRUE(host.pendingFileName.IsEmpty());
    EXPECT_TRUE(host.programFileName.IsEmpty());
    ExpectFreshProgram();
}

TEST_F(FileNewTest, TheProgramResetEmptiesTheProgramBeforeItsFreshStart) {
    ProgramInProgress();
    // The safe stage is required here while the bit of channel 8 stays off, which is what makes it
    // count as not reached.
    digitalIO.SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::SafeStage);
    OnResetProgram(host);
    ExpectFreshProgram();
    EXPECT_TRUE(boxes.empty());
    // The safe stage is required and not reached: the program-ready window.
    EXPECT_EQ(host.posted, std::vector<UINT>{ID_PROGRAM_READY});
}

TEST_F(FileNewTest, TheBackOffDistanceIsSentNotTheTraverseSpeed) {
    // The two distances differ widely, so sending the wrong one cannot pass. The comparison also
    // demands exactly one call.
    traverseSpeed = 10.0;
    backOff = 0.2;
    OnResetProgram(host);
    // A negative traverse speed is the retract after a touch: ten inches would drive the probe far off.
    EXPECT_EQ(host.traverseSpeeds, std::vector<double>{-0.2});
}
