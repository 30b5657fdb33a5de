/*
 * Checks how part programs are saved, opened and recovered, on real files in the test folders.
 * StoreProgramImage is the common measure: a load that succeeds must give the saved bytes again,
 * and a refused one must leave the image in memory as it was. Dialogs are played by the fixture,
 * with paths as the chosen names, boxAnswers as the replies and boxes as the messages shown. The
 * coordinate system table and its counters are program-wide, so a second host that reads a file
 * replaces them for the first as well. The recovery tests append records to the copy, damage it,
 * and kill forked processes while it is written.
 */
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include "filefixture.h"
#include "framework/core/stringtable.h"
#include "mixedprogram.h"
#include "ornvik/model/recoveryjournal.h"

namespace {
constexpr const char* kNotLocated = "The file could not be located.";

// The message of a missing file in an existing folder, as a report shows it.
CString NotLocated(const CString& path) { return kNotLocated + ("\n" + path) + ": no such file"; }

class PartFileTest : public FileTest {
protected:
    // Three established systems above the reserved slots; the fourth index counts them.
    static void SetUpPcsTable() {
        // Slots 9 to 11 get the numbers 1 to 3, which is why the number counter is 3. The origins
        // depend on the slot, so an exchange of two slots on the way through a file would show.
        for (int slot = 9; slot <= 11; ++slot) {
            PcsTable[slot].origin[0] = slot;
            PcsTable[slot].origin[2] = -0.5 * slot;
            PcsTable[slot].number = std::int16_t(slot - 8);
            PcsTable[slot].SetComplete();
        }
        LatestPcsSlot = 11;
        HighestPcsSlot = 11;
        // Set to a slot other than the latest, so that the two indexes cannot be confused without
        // being noticed.
        CurrentPcsSlot = 10;
        PcsNumberCounter = 3;
    }

    // A program saved under the name, its bytes on disk.
    std::vector<BYTE> SaveAs(const CString& path) {
        // With the name set here and no dialog asked for, the save goes straight to this path.
        host.programFileName = path;
        EXPECT_TRUE(SaveProgramFile(host, false, true, true));
        return ReadBytes(path);
    }

    // Another program and table in memory, so that a load that changes anything shows.
    void OtherProgramInMemory() {
        // Differs from the tests' saved programs in its table as well: slot 9 alone is in use,
        // with an origin those programs do not have.
        BuildMixedProgram(host, 2);
        ResetPcsTable(false);
        HighestPcsSlot = 9;
        PcsTable[9].origin[1] = 7.0;
        CurrentPcsSlot = 9;
        host.programFileName = Inspection("current.OVK");
    }
};

// Overwrites two bytes in the machine's own byte order. Nothing is checked, so offset + 2 must not
// pass the end of the bytes.
void PutInt16(std::vector<BYTE>& bytes, size_t offset, std::int16_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}
}  // namespace

TEST_F(PartFileTest, EveryCauseHasItsMessage) {
    // The values 15 and -1 belong to no cause and fall back to the text of an unknown error.
    const std::pair<int, const char*> causes[] = {
        {CFileException::none, "No error occurred."},
        {CFileException::genericException, "An unknown error occurred...!"},
        {CFileException::fileNotFound, kNotLocated},
        {CFileException::badPath, "All or part of the path is invalid."},
        {CFileException::accessDenied, "The file could not be accessed."},
        {CFileException::badSeek, "There was an error trying to set the file pointer"},
        {CFileException::diskFull, "The disk is full."},
        {CFileException::endOfFile, "The end of the file was reached."},
        {15, "An unknown error occurred...!"},
        {-1, "An unknown error occurred...!"},
    };
    for (const auto& [cause, text] : causes) EXPECT_EQ(CFileException(cause).GetErrorMessage(), text) << cause;
    // The message numbers run in step with the causes, so a cause inserted in the middle would
    // shift the texts behind it.
    for (int cause = CFileException::fileNotFound; cause <= CFileException::endOfFile; ++cause)
        EXPECT_EQ(CFileException::MessageId(cause), UINT(59166 + cause));
}

TEST_F(PartFileTest, OpenFileInFolderReportsTheCause) {
    CFile file;
    EXPECT_EQ(OpenFileInFolder(file, systemState.systemDir, "none.txt", CFile::modeRead, true), CFileException::fileNotFound);
    EXPECT_EQ(OpenFileInFolder(file, systemState.systemDir, "none.txt", CFile::modeRead, false), CFileException::fileNotFound);
    EXPECT_NE(OpenFileInFolder(file, systemState.systemDir, "", CFile::modeRead, false), 0);
    // Three opens failed above, but only the first was told to report, so there is one message.
    EXPECT_EQ(boxes, std::vector<CString>{NotLocated(PathJoin(systemState.systemDir, "none.txt"))});
    // A folder set without its closing separator still names the file inside it.
    CString folder = systemState.systemDir.Left(systemState.systemDir.GetLength() - 1);
    // Joined without a separator, the name would run on from the folder's own name and the file
    // would end up beside the folder.
    EXPECT_EQ(OpenFileInFolder(file, folder, "new.txt", CFile::modeWrite | CFile::modeCreate, true), 0);
    EXPECT_TRUE(FileExists(systemState.systemDir + "new.txt"));
}

TEST_F(PartFileTest, SaveThenOpenGivesTheSameTableAndSteps) {
    BuildMixedProgram(host, 16);
    SetUpPcsTable();
    // Chosen without an extension; the file is expected under bracket.OVK.
    paths = {Inspection("bracket")};
    ASSERT_TRUE(OnFileSaveAs(host));
    const CString file = Inspection("bracket.OVK");
    const std::vector<BYTE> saved = ReadBytes(file);
    EXPECT_EQ(saved, StoreProgramImage(host));
    // The file starts with four 16-bit numbers: the latest slot, the highest slot in use, the
    // current slot and the number counter.
    std::int16_t header[4];
    std::memcpy(header, saved.data(), sizeof header);
    EXPECT_EQ(header[0], 11);
    EXPECT_EQ(header[1], 11);
    EXPECT_EQ(header[2], 10);
    EXPECT_EQ(header[3], 3);
    EXPECT_EQ(host.GetProgramObject(1)->dirty, 0);
    EXPECT_EQ(host.displayPath, file);
    EXPECT_EQ(ReadRecentFiles()[0], file);

    OnFileNew(host);
    // The new inspection has emptied the table down to the reserved slots, so the values checked
    // after the open can only have come from the file.
    ASSERT_EQ(HighestPcsSlot, 8);
    // Opens the first entry of the recent list, which the save above has just put there.
    ASSERT_TRUE(OnFileOpen(host, ID_FILE_MRU_FILE1));
    EXPECT_EQ(StoreProgramImage(host), saved);
    EXPECT_EQ(LatestPcsSlot, 11);
    EXPECT_EQ(CurrentPcsSlot, 10);
    EXPECT_EQ(PcsNumberCounter, 3);
    EXPECT_EQ(PcsTable[10].origin[2], -5.0);
    EXPECT_EQ(host.programFileName, file);
    EXPECT_EQ(host.displayPath, file);
    EXPECT_EQ(host.GetProgramObject(1)->dirty, 0) << "an open changes nothing";
    EXPECT_EQ(host.askFileName, 0);
    // Sixteen features and the header make 17 steps. The header takes no feature number, so the
    // last number is 16.
    EXPECT_EQ(host.stepCount, 17);
    EXPECT_EQ(host.lastFeatureNumber, 16);
    EXPECT_EQ(ReadBytes(file), saved);
}

TEST_F(PartFileTest, ASavedNameEndsInOvk) {
    BuildMixedProgram(host, 1);
    // The ending is compared without regard to case and only as a whole: c.ovk is kept, while
    // e.XOVK and f.OVKX still get .OVK. Another extension is kept in front of it and not replaced.
    const std::pair<const char*, const char*> names[] = {
        {"a.txt", "a.txt.OVK"}, {"b", "b.OVK"},          {"c.ovk", "c.ovk"},
        {"d.OVK", "d.OVK"},     {"e.XOVK", "e.XOVK.OVK"}, {"f.OVKX", "f.OVKX.OVK"},
    };
    for (const auto& [chosen, saved] : names) {
        paths = {Inspection(chosen)};
        ASSERT_TRUE(SaveProgramFile(host, true, true, true)) << chosen;
        EXPECT_EQ(host.programFileName, Inspection(saved));
        EXPECT_TRUE(FileExists(Inspection(saved))) << saved;
    }
    EXPECT_TRUE(boxes.empty());
    // Without a program nothing is written over the file.
    const std::vector<BYTE> kept = ReadBytes(host.programFileName);
    host.DeleteProgramObject(1);
    // Returns false before touching the file, whose name is still set from the last save.
    EXPECT_FALSE(SaveProgramFile(host, false, true, true));
    EXPECT_EQ(ReadBytes(host.programFileName), kept);
}

TEST_F(PartFileTest, AFailedSaveKeepsTheProgramChangedAndTheOldFile) {
    BuildMixedProgram(host, 2);
    const CString file = Inspection("kept.OVK");
    const std::vector<BYTE> old = SaveAs(file);
    // This step is not in the file, so the program counts as changed before the failing save
    // begins.
    AddFeature(host, NewStepRecord(host, 755, "more", 1, 'C', nullptr));
    const std::vector<CString> recent = ReadRecentFiles();

    // The target is a folder now: nothing can replace it.
    CString blocked = Inspection("blocked.OVK");
    AfxEnsureFolder(blocked);
    host.programFileName = blocked;
    // Set beforehand so that a failed save that cleared it would be noticed.
    host.askFileName = 1;
    boxes.clear();
    EXPECT_FALSE(SaveProgramFile(host, false, true, true));
    EXPECT_EQ(boxes, std::vector<CString>{"NOT ABLE TO CREATE FILE.\nThe file could not be accessed.\n" + blocked +
                                          ": is a folder"});
    EXPECT_EQ(host.GetProgramObject(1)->dirty, 1);
    EXPECT_EQ(host.askFileName, 1);
    // The path on display is still that of the last good save, although programFileName already
    // names the blocked target.
    EXPECT_EQ(host.displayPath, file);
    EXPECT_EQ(ReadRecentFiles(), recent);
    EXPECT_TRUE(FolderExists(blocked));
    EXPECT_EQ(ReadBytes(file), old);
    // No temporary file is left beside it.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(systemState.inspectionDir.c_str())) entries += e.exists();
    // The two entries are kept.OVK and the folder blocked.OVK.
    EXPECT_EQ(entries, 2);

    // A cancelled dialog saves nothing either.
    paths = {""};
    // The empty path stands for a dialog closed without a choice.
    EXPECT_FALSE(SaveProgramFile(host, true, true, true));
    EXPECT_EQ(host.GetProgramObject(1)->dirty, 1);
}

TEST_F(PartFileTest, AFileCutShortAnywhereChangesNothing) {
    BuildMixedProgram(host, 4);
    SetUpPcsTable();
    const std::vector<BYTE> bytes = SaveAs(Inspection("good.OVK"));
    OtherProgramInMemory();
    const std::vector<BYTE> before = StoreProgramImage(host);
    // Building steps while reading uses up ids from this program-wide counter, so a refused load
    // has to put it back.
    const unsigned ids = uniqueIdCounter;
    const CString cut = Inspection("cut.OVK");
    // Tries each shorter length from an empty file to one byte less than the whole. The loop stops
    // at the first length that fails, which keeps the report short.
    for (size_t n = 0; n < bytes.size() && !HasFailure(); ++n) {
        const std::vector<BYTE> part(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        WriteBytes(cut, part);
        boxes.clear();
        EXPECT_FALSE(LoadProgram(host, cut, true)) << n;
        // A damaged file gives a single message, however deep in the reading the end was met.
        EXPECT_EQ(boxes.size(), 1u) << n;
        EXPECT_EQ(StoreProgramImage(host), before) << n;
        EXPECT_EQ(uniqueIdCounter, ids) << n;
        EXPECT_EQ(ReadBytes(cut), part) << n;
    }

    // File/Open of a damaged file keeps the program, its name and the recent list.
    WriteBytes(cut, std::vector<BYTE>(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2)));
    const std::vector<CString> recent = ReadRecentFiles();
    boxAnswers = {IDNO};
    paths = {cut};
    boxes.clear();
    EXPECT_FALSE(OnFileOpen(host, ID_FILE_OPEN));
    // One box is the question answered with No, the other reports the file that could not be read.
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(StoreProgramImage(host), before);
    EXPECT_EQ(host.programFileName, Inspection("current.OVK"));
    EXPECT_EQ(ReadRecentFiles(), recent);
}

TEST_F(PartFileTest, CoordinateSystemIndexesOutsideTheTableAreRefused) {
    BuildMixedProgram(host, 2);
    SetUpPcsTable();
    const std::vector<BYTE> good = SaveAs(Inspection("good.OVK"));
    // The offset is a byte position in the numbers at the start of the file: 0 is the latest slot,
    // 2 the highest, 4 the current one.
    struct Case {
        size_t offset;
        std::int16_t value;
        bool loads;
    };
    // The stored table ends at slot 11, so a current slot of 12 is refused and 11 is not. The
    // latest slot may lie above 11 but not outside the table, so 300 loads and 405 does not.
    const Case cases[] = {
        {2, -1, false},   {2, 405, false},  {2, 32767, false}, {4, -1, false},  {4, 12, false},
        {4, 403, false},  {0, -1, false},   {0, 405, false},   {4, 0, true},    {4, 11, true},
        {4, 404, true},   // the CAD model's system is current without being stored
        {0, 300, true},   // a table reset leaves the latest slot above the stored ones
    };
    const CString file = Inspection("patched.OVK");
    for (const Case& c : cases) {
        // Each case starts from the good bytes, so just one number is wrong at a time.
        std::vector<BYTE> bytes = good;
        PutInt16(bytes, c.offset, c.value);
        WriteBytes(file, bytes);
        OtherProgramInMemory();
        const std::vector<BYTE> before = StoreProgramImage(host);
        boxes.clear();
        EXPECT_EQ(LoadProgram(host, file, false), c.loads) << c.offset << " " << c.value;
        if (c.loads) {
            // The cases that load patch either offset 0 or offset 4, so one of these two variables
            // must hold the patched value.
            EXPECT_EQ(c.offset == 4 ? CurrentPcsSlot : LatestPcsSlot, c.value);
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(StoreProgramImage(host), before) << c.offset << " " << c.value;
            EXPECT_EQ(boxes.size(), 1u);
        }
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

TEST_F(PartFileTest, ACoordinateStateStepOfAnOlderFileIsTakenOverAndDropped) {
    SetUpPcsTable();
    // Slot 9 is in the stored table and slot 300 is not; the index inside the step has to pass the
    // same check as the one at the start of the file.
    for (std::int16_t current : {std::int16_t(9), std::int16_t(300)}) {
        BuildMixedProgram(host, 1);
        auto* state = new ent_tp;
        state->kind = kKindPcsState;
        state->block.pcsState = {10, current, 4};
        // Put into the list directly, without the numbering and announcing that AddFeature does.
        host.GetProgramObject(1)->steps->AddTail(state);
        const CString file = Inspection("older.OVK");
        const std::vector<BYTE> bytes = SaveAs(file);
        host.DeleteProgramObject(1);
        // Memory gets other values than the step holds, so what is checked after the load must
        // have been taken from the step.
        displayPrecision = 1;
        CurrentPcsSlot = 0;
        boxes.clear();
        if (current == 9) {
            ASSERT_TRUE(LoadProgram(host, file, true));
            // The step's 10 and 9 win over the 11 and 10 saved at the start of the file on this
            // pass.
            EXPECT_EQ(LatestPcsSlot, 10);
            EXPECT_EQ(CurrentPcsSlot, 9);
            EXPECT_EQ(displayPrecision, 4);
            // The header and one feature remain; the state step itself is gone from the list.
            EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), 2);
            EXPECT_EQ(host.stepCount, 2);
        } else {
            EXPECT_FALSE(LoadProgram(host, file, true));
            // The program was deleted before the load, and a refused load puts nothing in its
            // place.
            EXPECT_EQ(host.GetProgramObject(1), nullptr);
            EXPECT_EQ(CurrentPcsSlot, 0);
            EXPECT_EQ(boxes.size(), 1u);
        }
    }
}

TEST_F(PartFileTest, TheHeaderPasswordLocksTheLoadedProgram) {
    // The password is the text before the '~'. A mark with nothing before it, or an empty mark,
    // does not lock.
    const struct {
        const char* mark;
        bool locked;
    } cases[] = {{"secret~", true}, {"~", false}, {"", false}};
    for (const auto& c : cases) {
        BuildMixedProgram(host, 1);
        // The program already has a header at its start; this second one at the end carries the
        // mark under test.
        ent_tp* header = NewHeaderStep();
        SetBlockText(header->block.header.mark, kHeaderMarkLength, c.mark);
        host.GetProgramObject(1)->steps->AddTail(header);
        const CString file = Inspection("locked.OVK");
        SaveAs(file);
        host.DeleteProgramObject(1);
        // The flag starts opposite to the expected result, so a load that leaves it alone fails in
        // each case, including those where it has to clear the lock.
        systemState.machineFlags.SetBits(CMMflags::FileLock, !c.locked);
        ASSERT_TRUE(LoadProgram(host, file, true)) << c.mark;
        EXPECT_EQ(systemState.machineFlags.TestBits(CMMflags::FileLock), c.locked) << c.mark;
    }
    // The flag is program-wide, so it is cleared again for whatever runs next.
    systemState.machineFlags.SetBits(CMMflags::FileLock, false);
}

TEST_F(PartFileTest, AProgramOfAnotherKindIsNotOpened) {
    const CString file = Inspection("foreign.OVK");
    BuildMixedProgram(host, 1);
    std::vector<BYTE> bytes = SaveAs(file);
    // The schema word of the program's class tag follows its class name.
    const char name[] = "MainObject";
    // The length without the closing zero is searched, as the file holds the name without one.
    auto at = std::search(bytes.begin(), bytes.end(), name, name + sizeof name - 1);
    ASSERT_NE(at, bytes.end());
    // Between the schema word and the name stands the two-byte length of the name, so the low byte
    // of the schema is four bytes before it.
    at[-4] = 2;
    WriteBytes(file, bytes);
    OtherProgramInMemory();
    const std::vector<BYTE> before = StoreProgramImage(host);
    EXPECT_FALSE(LoadProgram(host, file, true));
    // This refusal goes to the host as a message and not to a message box.
    EXPECT_EQ(host.messages, std::vector<CString>{AfxLoadString(2874)});
    EXPECT_EQ(StoreProgramImage(host), before);
}

TEST_F(PartFileTest, TheRecoveryCopyFollowsTheProgramUnlessSkipped) {
    BuildMixedProgram(host, 3);
    SaveRecoveryFile(host);
    const CString copy = systemState.systemDir + kRecoveryFileName;
    const std::vector<BYTE> image = StoreProgramImage(host);
    EXPECT_EQ(ReadBytes(copy), image);
    EXPECT_TRUE(IsRecoveryCopy(copy));
    // The name alone does not make a recovery copy; it must also lie in the system folder.
    EXPECT_FALSE(IsRecoveryCopy(systemState.inspectionDir + kRecoveryFileName));

    // Given a name first, so that the recovery can be seen to take it away: a recovered program is
    // changed and unnamed, and a later save cannot silently go to the old file.
    host.programFileName = Inspection("named.OVK");
    ASSERT_TRUE(OnRecoverPart(host));
    EXPECT_EQ(StoreProgramImage(host), image);
    EXPECT_EQ(host.GetProgramObject(1)->dirty, 1);
    EXPECT_TRUE(host.programFileName.IsEmpty());

    systemState.machineFlags.SetBits(CMMflags::SkipRecoveryFile, true);
    AddFeature(host, NewStepRecord(host, 755, "not copied", 1, 'C', nullptr));
    SaveRecoveryFile(host);
    // The step added above is in memory only; with the flag set the copy keeps the image from
    // before.
    EXPECT_EQ(ReadBytes(copy), image);
}

TEST_F(PartFileTest, AMissingRecoveryCopyStartsANewInspection) {
    BuildMixedProgram(host, 2);
    host.programFileName = Inspection("named.OVK");
    // The result is false although a usable program follows: it tells that nothing was recovered.
    EXPECT_FALSE(OnRecoverPart(host));
    EXPECT_EQ(boxes, std::vector<CString>{NotLocated(PathJoin(systemState.systemDir, "RECOVER.TMP"))});
    const MainObject* program = host.GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    // The count tells the new inspection from the program built above, which had 3 steps.
    ASSERT_EQ(program->steps->GetCount(), 12);
    EXPECT_EQ(static_cast<ent_tp*>(program->steps->GetHead())->kind, kKindHeader);
    EXPECT_EQ(CurrentPcsSlot, 0);
    EXPECT_TRUE(host.programFileName.IsEmpty());
    EXPECT_EQ(host.askFileName, 1);
}

TEST_F(PartFileTest, AKilledProgramLeavesACopyWithItsLastFeature) {
    const CString copy = systemState.systemDir + kRecoveryFileName;
    BuildMixedProgram(host, 3);
    SaveRecoveryFile(host);
    // The child works on its own copy of the memory, so the feature it adds can reach the parent
    // only through the file.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        double at[3] = {4.25, -1.5, 0.75}, up[3] = {0.0, 0.0, 1.0};
        AddFeature(host, NewTestPoint(host, at, up, nullptr));
        SaveRecoveryFile(host);
        // This signal cannot be caught, so no destructor or exit handler runs in the child. What
        // SaveRecoveryFile has written by the time it returns must be enough.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    CFileHostStandIn restarted;
    // The new host stands for the program after a restart. The fixture's host is set again at the
    // end, before this one goes out of scope.
    SetFeatureHost(&restarted);
    ASSERT_TRUE(OnRecoverPart(restarted));
    const ent_tp* last = static_cast<ent_tp*>(restarted.GetProgramObject(1)->steps->GetTail());
    EXPECT_EQ(last->kind, kKindPoint);
    // The built program used the numbers 1 to 3, so the child's point is number 4 and the fifth
    // step after the header.
    EXPECT_EQ(last->featureNumber, 4);
    EXPECT_EQ(last->location[0], 4.25);
    EXPECT_EQ(restarted.GetProgramObject(1)->steps->GetCount(), 5);
    SetFeatureHost(&host);
}

TEST_F(PartFileTest, RecordedStepsAreAppendedToTheCopyWhichReadsBackWholeOrUpToATornRecord) {
    const CString copy = systemState.systemDir + kRecoveryFileName;
    BuildMixedProgram(host, 8);
    SetUpPcsTable();
    SaveRecoveryFile(host);
    const std::vector<BYTE> whole = ReadBytes(copy);
    // Adds a point and appends it to the copy at once. The point is returned so that the test can
    // change it after its record was written.
    auto record = [&](double x) {
        const double at[3] = {x, 0.5, 0.25}, up[3] = {0.0, 0.0, 1.0};
        ent_tp* point = AddFeature(host, NewTestPoint(host, at, up, nullptr));
        AppendRecoveryCopy(host);
        return point;
    };
    record(1.0);
    ent_tp* second = record(2.0);
    // Completed after its record, and a source of the next step taken from an old one.
    second->location[1] = -4.0;
    CObList& steps = *host.GetProgramObject(1)->steps;
    ent_tp::AddReference(static_cast<ent_tp*>(steps.GetAt(steps.FindIndex(3))));
    // Changed between two records, like the point and the reference above. The next record must
    // carry these later changes too, or the copy would not read back as the image taken below.
    CurrentPcsSlot = 11;
    record(3.0);
    const std::vector<BYTE> image = StoreProgramImage(host);
    const std::vector<BYTE> appended = ReadBytes(copy);
    // Stops the test if nothing was appended; std::equal below also needs at least as many bytes
    // in the second range as in the first.
    ASSERT_GT(appended.size(), whole.size());
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), appended.begin())) << "the layout was not written again";

    // Puts the bytes in place of the copy and reads them into a host of their own, with a
    // different program and table in memory first. Returns the number of steps, or -1 without a
    // program; the image is stored only if asked for.
    auto readBack = [&](const std::vector<BYTE>& bytes, std::vector<BYTE>* stored) {
        WriteBytes(copy, bytes);
        OtherProgramInMemory();
        CFeatureHostStandIn reader;
        EXPECT_TRUE(LoadProgram(reader, copy, false));
        if (stored) *stored = StoreProgramImage(reader);
        return reader.GetProgramObject(1) ? reader.GetProgramObject(1)->steps->GetCount() : -1;
    };
    std::vector<BYTE> read;
    // Nine steps from the whole layout, the header and 8 features, and three from the records.
    EXPECT_EQ(readBack(appended, &read), 12);
    EXPECT_EQ(read, image);

    // A record cut short, or damaged, ends the copy before it; everything recorded before stands.
    std::vector<BYTE> torn(appended.begin(), appended.end() - 1);
    EXPECT_EQ(readBack(torn, nullptr), 11);
    std::vector<BYTE> damaged = appended;
    // This byte lies in the last record. Its length is still right, so the change has to be found
    // from the contents.
    damaged[damaged.size() - 40] ^= 0x5A;
    EXPECT_EQ(readBack(damaged, nullptr), 11);
    EXPECT_EQ(readBack(whole, nullptr), 9) << "a copy without records reads as before";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PartFileTest, TheCopyIsWrittenWholeAtASaveAndWhenItIsNotTheOneLastWritten) {
    const CString copy = systemState.systemDir + kRecoveryFileName;
    BuildMixedProgram(host, 4);
    SaveRecoveryFile(host);
    const double at[3] = {1.0, 2.0, 3.0}, up[3] = {0.0, 0.0, 1.0};
    AddFeature(host, NewTestPoint(host, at, up, nullptr));
    AppendRecoveryCopy(host);
    // The new step stands in a record behind the old layout, so the bytes differ from a fresh
    // image even though they read back as the same program.
    EXPECT_NE(ReadBytes(copy), StoreProgramImage(host));
    SaveAs(Inspection("saved.OVK"));
    EXPECT_EQ(ReadBytes(copy), StoreProgramImage(host));

    // Once the copy has been put aside, a record has no layout to follow, and the next append
    // writes the whole program.
    ASSERT_TRUE(KeepRecoveryCopyAside());
    AddFeature(host, NewTestPoint(host, at, up, nullptr));
    AppendRecoveryCopy(host);
    EXPECT_EQ(ReadBytes(copy), StoreProgramImage(host));

    // A step inserted before the last one the copy holds.
    AddFeature(host, NewTestPoint(host, at, up, nullptr));
    CObList& steps = *host.GetProgramObject(1)->steps;
    CObject* last = steps.RemoveTail();
    // The newest step now stands right behind the header. A record at the end could not tell its
    // place, so the copy has to be written whole.
    steps.InsertAfter(steps.GetHeadPosition(), last);
    AppendRecoveryCopy(host);
    EXPECT_EQ(ReadBytes(copy), StoreProgramImage(host));
}

// The copy as a listener of the document: a completion reaches it only when journaled, and it takes the
// record as it stands then.
TEST_F(PartFileTest, AJournaledCompletionAppendsTheCompletedRecordToTheCopy) {
    const CString copy = systemState.systemDir + kRecoveryFileName;
    BuildMixedProgram(host, 4);
    SaveRecoveryFile(host);
    CRecoveryJournal journal(host);
    host.Subscribe(&journal);
    const double at[3] = {1.0, 2.0, 3.0}, up[3] = {0.0, 0.0, 1.0};
    ent_tp* point = AddFeature(host, NewTestPoint(host, at, up, nullptr));
    const std::vector<BYTE> before = ReadBytes(copy);
    // Listing and drawing do not concern the copy; without kJournaled its bytes stay the same.
    host.AnnounceCompleted(point, FeatureCompletion::kListed | FeatureCompletion::kDrawn);
    EXPECT_EQ(ReadBytes(copy), before);
    // Changed after the point was added and before the journaled completion, so reading -4 back
    // shows that the record was taken at the completion.
    point->location[1] = -4.0;
    host.AnnounceCompleted(point, FeatureCompletion::kJournaled);
    host.Unsubscribe(&journal);
    EXPECT_GT(ReadBytes(copy).size(), before.size());

    OtherProgramInMemory();
    CFeatureHostStandIn reader;
    ASSERT_TRUE(LoadProgram(reader, copy, false));
    const auto* last = static_cast<const ent_tp*>(reader.GetProgramObject(1)->steps->GetTail());
    EXPECT_EQ(last->location[0], 1.0);
    EXPECT_EQ(last->location[1], -4.0);
    EXPECT_TRUE(boxes.empty());
}

// Recorded without a save, the copy is written whole again once its records outgrow the program, and reads
// back as the program at every step.
TEST_F(PartFileTest, TheCopyCompactsItselfAndAKillDuringTheCompactionLosesNoStep) {
    const CString copy = systemState.systemDir + kRecoveryFileName;
    auto record = [&](int i) {
        const double at[3] = {double(i), 0.5, 0.25}, up[3] = {0.0, 0.0, 1.0};
        AddFeature(host, NewTestPoint(host, at, up, nullptr));
        AppendRecoveryCopy(host);
    };
    BuildMixedProgram(host, 200);
    SetUpPcsTable();
    SaveRecoveryFile(host);
    // The steps already in the layout, the header and 200 features; the recorded ones follow from
    // this index on.
    const int held = host.GetProgramObject(1)->steps->GetCount();
    int compactions = 0;
    for (int i = 0; i < 400; ++i) {
        record(i);
        // Asked before the wait, since the wait ends the compaction that is being counted.
        compactions += RecoveryCopyCompacting() ? 1 : 0;
        WaitForRecoveryCompaction();
        // The records may add at most the size of the program again before the copy is written
        // whole. Waiting first makes the size checked here the final one for this step.
        EXPECT_LE(double(std::filesystem::file_size(copy.c_str())), 2.0 * double(StoreProgramImage(host).size())) << i;
    }
    // More than one, so the copy goes on compacting itself after the first time.
    EXPECT_GE(compactions, 2);
    const std::vector<BYTE> image = StoreProgramImage(host);
    {
        CFeatureHostStandIn reader;
        ASSERT_TRUE(LoadProgram(reader, copy, false));
        EXPECT_EQ(StoreProgramImage(reader), image);
    }

    // The session killed while the copy is written whole, or just after: every step whose record was
    // written reads back, in order. The child reports each step recorded and the compaction's start.
    for (int after = 0; after < 4; ++after) {
        // The pass number says how many further steps the child reports after the compaction has
        // started, from none to three, which moves the kill from within the compaction to after
        // it.
        SCOPED_TRACE(after);
        BuildMixedProgram(host, 200);
        SaveRecoveryFile(host);
        // The pipe carries the child's reports; its memory cannot be seen from here.
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            for (int i = 0; i < 5000; ++i) {
                record(i);
                // Sent only after the step has been appended, so a step the parent has read about
                // must be in the file.
                const int report[2] = {i + 1, RecoveryCopyCompacting() ? 1 : 0};
                if (::write(channel[1], report, sizeof report) != sizeof report) ::_exit(1);
            }
            ::_exit(2);
        }
        ::close(channel[1]);
        int recorded = 0, report[2] = {0, 0}, since = -1;
        // The parent has closed its own writing end, so the read returns 0 if the child ends early
        // and the loop cannot hang.
        while (since < after && ::read(channel[0], report, sizeof report) == sizeof report) {
            recorded = report[0];
            // Goes from -1 to 0 at the first report with a compaction running, then counts each
            // later report.
            if (since >= 0 || report[1]) ++since;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(channel[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(recorded, 0);
        CFeatureHostStandIn reader;
        ASSERT_TRUE(LoadProgram(reader, copy, false));
        const CObList& steps = *reader.GetProgramObject(1)->steps;
        // The child may have recorded more steps between the last report read and the kill, so the
        // count is a lower limit.
        ASSERT_GE(steps.GetCount(), held + recorded);
        POSITION pos = steps.FindIndex(held);
        // Each recorded point holds its index as x, so a lost, doubled or exchanged step breaks
        // the sequence.
        for (int i = 0; pos; ++i) EXPECT_EQ(static_cast<const ent_tp*>(steps.GetNext(pos))->location[0], double(i));
    }
    // A killed child can leave the unfinished file of its compaction behind. The comparison with 0
    // makes rfind a test for the beginning of the name.
    for (const auto& entry : std::filesystem::directory_iterator(systemState.systemDir.c_str()))
        if (entry.path().filename().string().rfind("RECOVER.TMP.tmp", 0) == 0) std::filesystem::remove(entry.path());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PartFileTest, HistorySnapshotsShareTheLayout) {
    BuildMixedProgram(host, 2);
    SetUpPcsTable();
    ASSERT_TRUE(WriteHistorySnapshot(host, 3));
    const std::vector<BYTE> image = StoreProgramImage(host);
    // A snapshot is the plain program image under a numbered name, with nothing added.
    EXPECT_EQ(ReadBytes(systemState.systemDir + "History 3.HST"), image);
    OtherProgramInMemory();
    ASSERT_TRUE(ReadHistorySnapshot(host, 3));
    EXPECT_EQ(StoreProgramImage(host), image);
    // No snapshot 4 was written, so the read fails and reports the full path of the file it looked
    // for.
    EXPECT_FALSE(ReadHistorySnapshot(host, 4));
    EXPECT_EQ(boxes, std::vector<CString>{NotLocated(PathJoin(systemState.systemDir, "History 4.HST"))});
}
