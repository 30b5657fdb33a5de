/*
 * Exercises the stylus list and its file end to end: each database test fills a StylusDb, usually
 * through FillTwo, drives it, and compares the list, the roles, the bytes on disk and the messages
 * shown. The fixture gives the tests a system folder and answers message boxes in place of a user,
 * collecting their texts. Expected file images are built by hand from StylusFields, independently
 * of the code that saves them. Reference, current and pending are roles held as pointers into the
 * list, so many tests check that they follow or drop a record when it is replaced, deleted or
 * reloaded. The last tests check Stylus_tp alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/imagelist.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/tests/archivebytes.h"
#include "ornvik/model/laserscansettings.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/tests/probetest.h"

namespace {
namespace fs = std::filesystem;

// Fields that are not parameters keep the defaults of Stylus_tp. The record is a bare new because
// the list takes it over once AddOrReplace succeeds; after a refusal it would still belong to the
// caller.
Stylus_tp* MakeStylus(int id, int type, double dia, double x, double y, double z, const char* label = "") {
    auto* s = new Stylus_tp;
    s->id = id;
    s->qualType = type;
    s->diameter = dia;
    s->offset[0] = x;
    s->offset[1] = y;
    s->offset[2] = z;
    s->label = label;
    return s;
}

// Shared ground for the database tests. Global state that a test may change, such as systemState
// and the feature host, is put back in TearDown so that it does not reach the next test.
class StylusDbTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        folder = UseTestSystemFolder();
        ASSERT_FALSE(folder.IsEmpty());
        // The responder captures this and writes to messages, so it must not outlive the fixture.
        // It is installed after the folder check, and TearDown drops it first.
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (r.kind != ModalKind::MessageBox) {
                // Only message boxes are expected. Any other modal request fails the test, but it
                // still gets its default result, so the code under test can carry on.
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            messages.push_back(r.text);
            return IDOK;
        });
    }
    void TearDown() override {
        scope.reset();
        systemState.hardProbeSupport = 0;
        SetFeatureHost(nullptr);
        GuiTest::TearDown();
    }
    // Plain joining works because folder ends with a separator; the name is appended as it stands.
    CString DbPath(const char* name = "Stylus.db") const { return folder + name; }
    // A database with its default record removed and two styli, T2 current, T1 the reference.
    void FillTwo(StylusDb& db) {
        // Without the default record T1 joins an empty list and gets no role, and T2 would then
        // become the reference by itself. That is why both roles are set explicitly after the two
        // additions. The ASSERTs end only this helper when they fail, not the calling test.
        db.RemoveDefaultTip();
        Stylus_tp* t1 = MakeStylus(1, 0, 0.125, 10.0, 20.0, -5.0, "T1");
        Stylus_tp* t2 = MakeStylus(2, 0, 0.0625, 10.5, 19.0, -4.0, "T2");
        t2->angleA = 90.0;
        t2->angleB = 180.0;
        t2->hasHeadAngles = 1;
        t2->rack = 0;
        t2->bay = 3;
        ASSERT_TRUE(db.AddOrReplace(t1));
        ASSERT_TRUE(db.AddOrReplace(t2));
        db.SetReferenceStylus(t1);
        db.SetCurrent(t2);
        const double centre[3] = {10.0, 20.0, -5.0};
        // Set last, because a stylus that becomes the reference on being added also brings its own
        // offset in as the sphere centre.
        db.SetRefSphereCentre(centre);
    }

    CString folder;
    // Texts of the message boxes in the order shown. Tests that provoke several compare the whole
    // vector or its size, so they clear it between steps.
    std::vector<CString> messages;
    std::unique_ptr<CModalResponderScope> scope;
};

// The expected stored form of one record, field by field in file order. Fields the tests do not
// vary are written as constants, so a record holding other values there would not match a saved
// file. With a two-letter label it is 118 bytes: 103 up to the label, 3 for the length byte and
// the text, and 12 for the three closing integers.
Bytes StylusFields(const Stylus_tp& s) {
    Bytes b;
    b.f64(s.diameter).i32(-1).f64(s.offset[0]).f64(s.offset[1]).f64(s.offset[2]).f64(s.angleA).f64(s.angleB);
    b.i32(s.rack).i32(s.bay).i32(-1).u8(s.hasHeadAngles).u8(0).i32(-1).u8(0).f64(0).f64(0).f64(0).f64(0);
    b.str(s.label).i32(s.id).i32(s.qualType).i32(-1);
    return b;
}

TEST_F(StylusDbTest, TwoStyliMakeThe299ByteFileAndReadBackEqual) {
    StylusDb db;
    FillTwo(db);
    ASSERT_TRUE(db.Save());
    std::vector<BYTE> bytes = ReadWholeFile(DbPath().c_str());
    EXPECT_EQ(bytes.size(), 299u);

    // The whole image by hand: a 2-byte count, the first record with its full class header, the
    // second with a short reference to that class, then four doubles and three integers. That is 2
    // + 15 + 118 + 2 + 118 + 32 + 12 = 299 bytes. The last two integers are the IDs of the
    // reference and the current stylus.
    Bytes expected;
    expected.u16(2).newClass("Stylus_tp", 1).append(StylusFields(*db.FindStylus(1)));
    const std::size_t second = expected.data.size();
    expected.classRef(1).append(StylusFields(*db.FindStylus(2)));
    expected.f64(0).f64(10.0).f64(20.0).f64(-5.0).i32(-1).i32(1).i32(2);
    EXPECT_EQ(bytes, expected.data);
    // The class header takes 15 bytes: a 2-byte tag, a 2-byte schema, a 2-byte name length and the
    // 9 letters of Stylus_tp.
    EXPECT_EQ(second, 2u + 15u + 118u);
    // The second record refers to class number 1 with the high bit set, 0x8001, which is stored
    // low byte first as 01 80.
    EXPECT_EQ(bytes[second], 0x01);
    EXPECT_EQ(bytes[second + 1], 0x80);

    StylusDb back;
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(Ids(back), (std::vector<int>{1, 2}));
    // Both sides go through StylusFields, so this compares just the fields that function reads
    // from the record; the byte comparison above covers the rest of the layout.
    for (int id : {1, 2}) EXPECT_EQ(StylusFields(*back.FindStylus(id)).data, StylusFields(*db.FindStylus(id)).data);
    EXPECT_EQ(back.GetReferenceStylus(), back.FindStylus(1));
    EXPECT_EQ(back.GetCurrent(), back.FindStylus(2));
    double centre[3];
    back.GetRefSphereCentre(centre);
    EXPECT_EQ(centre[1], 20.0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StylusDbTest, StoredIdsThatNameNoStylusLeaveTheRoleEmpty) {
    Bytes file;
    Stylus_tp s;
    s.id = 4;
    s.qualType = 0;
    // The tail names 7 as the reference and -1 as the current stylus, while the only record is 4.
    // An ID that matches nothing is not damage: the load succeeds and the role becomes null. The
    // class is written with 2 here where Save writes 1, and Load accepts both.
    file.u16(1).newClass("Stylus_tp", 2).append(StylusFields(s)).f64(0).f64(0).f64(0).f64(0).i32(-1).i32(7).i32(-1);
    WriteFileAtomically(DbPath().c_str(), file.data.data(), file.data.size());
    StylusDb db;
    ASSERT_TRUE(db.Load());
    EXPECT_EQ(Ids(db), std::vector<int>{4});
    EXPECT_EQ(db.GetReferenceStylus(), nullptr);
    EXPECT_EQ(db.GetCurrent(), nullptr);
}

// GetFileName applies to the profile entry the same rule that MakeFileName applies to its
// argument, so one table checks both. Either slash ends a folder part, an existing extension is
// recognised in any case and kept as typed, and a value that leaves no usable name falls back to
// Stylus.db.
TEST_F(StylusDbTest, FileNamesStayPlainNamesInTheSystemFolder) {
    struct Case {
        const char* value;
        const char* name;
    } cases[] = {
        {"MyTips", "MyTips.db"},
        {"OLD.Db", "OLD.Db"},
        {"tips.DB", "tips.DB"},
        {"< Empty >", "Stylus.db"},
        {"", "Stylus.db"},
        {"Embedded", "Embedded.db"},
        // Names typed, imported or read from a program: only the file name counts.
        {"../../etc/passwd", "passwd.db"},
        {"/tmp/other.db", "other.db"},
        {"C:\\Probe\\Tips.db", "Tips.db"},
        {"sub/", "Stylus.db"},
        {"..", "Stylus.db"},
    };
    for (const Case& c : cases) {
        AfxGetProfile().WriteProfileString("Stylus Db", "current", c.value);
        EXPECT_EQ(StylusDb::GetFileName(), c.name) << c.value;
        EXPECT_EQ(StylusDb::MakeFileName(c.value), c.name) << c.value;
    }

    // The same rule seen through a real save: "../escape" lands as escape.db inside the system
    // folder, and nothing appears one level further out.
    AfxGetProfile().WriteProfileString("Stylus Db", "current", "../escape");
    StylusDb db;
    FillTwo(db);
    ASSERT_TRUE(db.Save());
    EXPECT_TRUE(FileExists(DbPath("escape.db")));
    EXPECT_FALSE(FileExists(AfxGetDataRoot() + "/escape.db"));
}

TEST_F(StylusDbTest, TheEmbeddedDataIsSavedUnderItsNameButNeverLoaded) {
    StylusDb db;
    FillTwo(db);
    ASSERT_TRUE(db.Save());  // Stylus.db
    AfxGetProfile().WriteProfileString("Stylus Db", "current", "Embedded");
    db.embeddedData = 1;
    // Removing stylus 2 makes the two files differ: Embedded.db holds only T1 and Stylus.db still
    // holds both. The IDs after the load therefore tell which file was read.
    db.RemoveStylus(2);
    ASSERT_TRUE(db.Save());
    EXPECT_TRUE(FileExists(DbPath("Embedded.db")));

    // Loading ends the embedded state: the flag is cleared, the profile is set back to the default
    // name and Stylus.db is read, although the profile named Embedded a moment before.
    ASSERT_TRUE(db.Load());
    EXPECT_EQ(db.embeddedData, 0);
    EXPECT_EQ(Ids(db), (std::vector<int>{1, 2}));
    EXPECT_EQ(AfxGetProfile().GetProfileString("Stylus Db", "current"), "Stylus.db");
}

TEST_F(StylusDbTest, AMissingFileIsSilentAndTheStartUpEndsWithoutAFile) {
    StylusDb db;
    EXPECT_FALSE(db.Load());
    EXPECT_FALSE(db.Load());
    EXPECT_EQ(Ids(db), std::vector<int>{0});
    // RemoveDefaultTip takes out one record per call and returns false when none is left, so the
    // loop empties the list. Saving an empty list is refused without a message and creates no
    // file.
    while (db.RemoveDefaultTip()) {
    }
    EXPECT_FALSE(db.Save());
    EXPECT_TRUE(db.IsEmpty());
    EXPECT_FALSE(FileExists(DbPath()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(StylusDbTest, ADamagedFileIsMovedAsideAndMemoryStaysAsItWas) {
    StylusDb good;
    FillTwo(good);
    ASSERT_TRUE(good.Save());
    const std::vector<BYTE> image = ReadWholeFile(DbPath().c_str());

    // Two images that are well formed as far as they go but carry the wrong content: a class name
    // other than Stylus_tp, and a null object where a record belongs. Both must count as damage
    // just as a cut-off file does.
    Bytes wrongClass;
    wrongClass.u16(1).newClass("Stylus_xx", 1).append(StylusFields(*good.FindStylus(1)));
    Bytes nullElement;
    nullElement.u16(1).nullObject().f64(0).f64(0).f64(0).f64(0).i32(-1).i32(-1).i32(-1);
    const std::vector<std::vector<BYTE>> damaged = {
        {},                                                  // empty
        std::vector<BYTE>(image.begin(), image.begin() + 1), // inside the count
        std::vector<BYTE>(image.begin(), image.begin() + 40),
        std::vector<BYTE>(image.begin(), image.end() - 3),   // inside the current ID
        wrongClass.data,
        nullElement.data,
        std::vector<BYTE>(image.size(), 0xA5),
    };
    int n = 0;
    for (const std::vector<BYTE>& bytes : damaged) {
        SCOPED_TRACE(n);
        WriteFileAtomically(DbPath().c_str(), bytes.data(), bytes.size());
        StylusDb db;
        // The edge finder gives the list a second record and a current stylus, so a load that
        // cleared or half filled the list before failing would show up in the IDs or in the
        // pointer compared below.
        db.AddEdgeFinder();
        Stylus_tp* current = db.GetCurrent();
        messages.clear();
        EXPECT_FALSE(db.Load());
        // Files set aside in earlier rounds stay in the folder, so each round needs a new name.
        // Round 0 gets Stylus.db.damaged, round 1 Stylus.db.damaged2, round 2 Stylus.db.damaged3;
        // there is no name ending in 1.
        const CString aside = n == 0 ? DbPath("Stylus.db.damaged") : DbPath("Stylus.db.damaged") + std::to_string(n + 1);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], AfxLoadString(524) + "\n\nThe damaged file was moved to " + aside +
                                   "; the styli in use stay as they were.");
        EXPECT_EQ(Ids(db), (std::vector<int>{0, 999}));
        EXPECT_EQ(db.GetCurrent(), current);

        EXPECT_FALSE(FileExists(DbPath()));
        ASSERT_TRUE(FileExists(aside)) << aside;
        EXPECT_EQ(ReadWholeFile(aside.c_str()), bytes);
        // The next load finds no file and keeps the list.
        messages.clear();
        EXPECT_FALSE(db.Load());
        EXPECT_TRUE(messages.empty());
        ++n;
    }
}

TEST_F(StylusDbTest, AFolderInTheWayOfTheDamagedCopyIsPassedBy) {
    ASSERT_TRUE(AfxEnsureFolder(DbPath("Stylus.db.damaged")));
    // Forty bytes of 0xA5 cannot be read as a stylus file. Because the first name is taken by a
    // folder, the copy goes to the next one, and the folder is left as it was.
    const std::vector<BYTE> bytes(40, 0xA5);
    WriteFileAtomically(DbPath().c_str(), bytes.data(), bytes.size());
    StylusDb db;
    EXPECT_FALSE(db.Load());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], AfxLoadString(524) + "\n\nThe damaged file was moved to " + DbPath("Stylus.db.damaged2") +
                               "; the styli in use stay as they were.");
    EXPECT_EQ(ReadWholeFile(DbPath("Stylus.db.damaged2").c_str()), bytes);
    EXPECT_TRUE(FolderExists(DbPath("Stylus.db.damaged")));
}

TEST_F(StylusDbTest, AFileThatCannotBeReadStaysWhereItIs) {
    // A folder in place of the file is refused access: a file error, not damage.
    ASSERT_TRUE(AfxEnsureFolder(DbPath()));
    StylusDb db;
    FillTwo(db);
    EXPECT_FALSE(db.Load());
    ASSERT_EQ(messages.size(), 1u);
    // String 524 announces damage. It must not appear here, since a file that merely cannot be
    // opened may be perfectly good and must not be moved away.
    EXPECT_NE(messages[0], AfxLoadString(524));
    EXPECT_EQ(messages[0], CFileException(CFileException::accessDenied).GetErrorMessage() + "\n" + DbPath() +
                               ": is a folder");
    EXPECT_TRUE(FolderExists(DbPath()));
    EXPECT_FALSE(FileExists(DbPath("Stylus.db.damaged")));
    EXPECT_EQ(Ids(db), (std::vector<int>{1, 2}));
    EXPECT_NE(db.GetCurrent(), nullptr);
}

TEST_F(StylusDbTest, AFailedSaveLeavesTheOldFileAndSaysWhy) {
    StylusDb db;
    FillTwo(db);
    ASSERT_TRUE(db.Save());
    const std::vector<BYTE> before = ReadWholeFile(DbPath().c_str());
    // The temporary file of the atomic write cannot be made.
    const CString blocker = DbPath() + ".tmp" + std::to_string(::getpid());
    ASSERT_TRUE(AfxEnsureFolder(blocker));
    db.RemoveStylus(2);
    EXPECT_FALSE(db.Save());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ReadWholeFile(DbPath().c_str()), before);

    messages.clear();
    // Now the system folder itself does not exist. Save reports that with the full path instead of
    // creating the folder.
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", (folder + "missing/").c_str());
    EXPECT_FALSE(db.Save());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], AfxLoadString(59168) + "\n" + folder + "missing/Stylus.db: no such folder: " + folder + "missing");
}

// In a new database the default record already counts as a list entry, so stylus 3 becomes the
// reference at once and its offset becomes the sphere centre. After RemoveDefaultTip the first
// addition meets an empty list and gets no role; the second one does.
TEST_F(StylusDbTest, TheFirstStylusStoredBecomesTheReference) {
    StylusDb fresh;
    ASSERT_TRUE(fresh.AddOrReplace(MakeStylus(3, 0, 0.1, 1.0, 2.0, 3.0)));
    EXPECT_EQ(fresh.GetReferenceStylus(), fresh.FindStylus(3));
    double centre[3];
    fresh.GetRefSphereCentre(centre);
    EXPECT_EQ(centre[2], 3.0);

    // Without the default record the rule looks at the list before the new record joins it.
    StylusDb empty;
    empty.RemoveDefaultTip();
    ASSERT_TRUE(empty.AddOrReplace(MakeStylus(1, 0, 0.1, 1.0, 1.0, 1.0)));
    EXPECT_EQ(empty.GetReferenceStylus(), nullptr);
    ASSERT_TRUE(empty.AddOrReplace(MakeStylus(2, 0, 0.1, 2.0, 2.0, 2.0)));
    EXPECT_EQ(empty.GetReferenceStylus(), empty.FindStylus(2));
}

TEST_F(StylusDbTest, AReplacedRecordHandsItsRolesToItsReplacement) {
    StylusDb db;
    FillTwo(db);
    Stylus_tp* oldT2 = db.FindStylus(2);
    db.SetPendingStylus(oldT2);
    // Same number, different record. Current and pending both pointed at the old T2 and must move
    // to the new pointer, as the old record is no longer in the list. From here on the test does
    // not use oldT2.
    Stylus_tp* newT2 = MakeStylus(2, 0, 0.07, 0.0, 0.0, 0.0, "T2 again");
    ASSERT_TRUE(db.AddOrReplace(newT2));
    EXPECT_EQ(Ids(db), (std::vector<int>{1, 2}));
    EXPECT_EQ(db.GetCurrent(), newT2);
    EXPECT_EQ(db.GetPendingStylus(), newT2);
    EXPECT_EQ(db.FindStylus(2)->label, "T2 again");
    // Storing a record of the list again changes nothing.
    EXPECT_TRUE(db.AddOrReplace(newT2));
    EXPECT_EQ(Ids(db), (std::vector<int>{1, 2}));
}

TEST_F(StylusDbTest, DeletingStyliLeavesNoRoleNamingThem) {
    StylusDb db;
    FillTwo(db);
    db.SetPendingStylus(db.FindStylus(1));
    db.RemoveStylus(1);
    EXPECT_EQ(db.GetReferenceStylus(), nullptr);
    EXPECT_EQ(db.GetPendingStylus(), nullptr);
    EXPECT_EQ(db.GetCurrent(), db.FindStylus(2));
    db.RemoveStylus(2);
    EXPECT_EQ(db.GetCurrent(), nullptr);
    EXPECT_TRUE(db.IsEmpty());

    // The default record is never removed by number, only by RemoveDefaultTip (with negative ones).
    StylusDb other;
    // Selecting 0 makes the default record current. RemoveStylus(0) then takes the role away but
    // leaves the record in the list.
    ASSERT_TRUE(other.SelectStylus(0, 0));
    other.RemoveStylus(0);
    EXPECT_EQ(other.GetCurrent(), nullptr);
    EXPECT_EQ(Ids(other), std::vector<int>{0});
    Stylus_tp* negative = MakeStylus(-1, 0, 0.1, 0, 0, 0);
    ASSERT_TRUE(other.AddOrReplace(negative));
    other.SetCurrent(negative);
    other.SetReferenceStylus(negative);
    // Two records qualify, numbers 0 and -1, and each call removes one. That is why the third call
    // returns false.
    EXPECT_TRUE(other.RemoveDefaultTip());
    EXPECT_TRUE(other.RemoveDefaultTip());
    EXPECT_FALSE(other.RemoveDefaultTip());
    EXPECT_EQ(other.GetCurrent(), nullptr);
    EXPECT_EQ(other.GetReferenceStylus(), nullptr);

    // A reset and a load drop every role of the old records; a pending record outside the list stays.
    StylusDb third;
    FillTwo(third);
    ASSERT_TRUE(third.Save());
    third.SetPendingStylus(third.FindStylus(2));
    ASSERT_TRUE(third.Load());
    EXPECT_EQ(third.GetPendingStylus(), nullptr);
    Stylus_tp outside;
    // This record lives on the test's stack and is not in the list, so the load has no reason to
    // drop the role. The next SetPendingStylus replaces it with a list record before the reset is
    // tried.
    third.SetPendingStylus(&outside);
    ASSERT_TRUE(third.Load());
    EXPECT_EQ(third.GetPendingStylus(), &outside);
    third.SetPendingStylus(third.FindStylus(1));
    third.Reset();
    EXPECT_EQ(third.GetPendingStylus(), nullptr);
    EXPECT_EQ(third.GetCurrent(), nullptr);
    EXPECT_EQ(third.GetReferenceStylus(), nullptr);
    EXPECT_EQ(Ids(third), std::vector<int>{0});
}

// The highest number a stylus may get is 99. Selecting, adding and duplicating each refuse a
// higher one with the same message and leave the list unchanged.
TEST_F(StylusDbTest, StylusNumbersStayWithinWhatTheMoveTagCarries) {
    StylusDb db;
    const CString limit = AfxLoadString(7199);
    EXPECT_FALSE(db.SelectStylus(100, 0));
    EXPECT_EQ(messages, std::vector<CString>{limit});
    EXPECT_FALSE(db.HasStylus(100));
    EXPECT_EQ(db.GetCurrent(), nullptr);

    messages.clear();
    // Held by a unique_ptr because the addition is expected to fail, which leaves the record with
    // this test.
    auto big = std::make_unique<Stylus_tp>();
    big->id = 150;
    EXPECT_FALSE(db.AddOrReplace(big.get()));  // the record stays the caller's
    EXPECT_EQ(messages, std::vector<CString>{limit});
    EXPECT_FALSE(db.HasStylus(150));

    messages.clear();
    ASSERT_TRUE(db.SelectStylus(99, 0));
    EXPECT_EQ(db.GetCurrentId(), 99);
    // NextFreeId only reports the next number and does not apply the limit; DuplicateStylus does,
    // so copying 99 fails rather than creating 100.
    EXPECT_EQ(db.NextFreeId(), 100);
    EXPECT_EQ(db.DuplicateStylus(99), -1);
    EXPECT_EQ(messages, std::vector<CString>{limit});
    EXPECT_FALSE(db.HasStylus(100));

    // The rack set-up's edge finder keeps its number and is reported as stylus 0.
    messages.clear();
    StylusDb rack;
    ASSERT_TRUE(rack.SelectStylus(4, 0));
    rack.AddEdgeFinder();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(rack.GetCurrent(), rack.FindStylus(999));
    EXPECT_EQ(rack.GetCurrent()->diameter, 0.11811);
    EXPECT_EQ(rack.GetCurrentQualType(), 5);
    EXPECT_EQ(rack.GetCurrentId(), 0);
    // The edge finder's 999 is left out when the next number is sought, so 5 follows 4.
    EXPECT_EQ(rack.NextFreeId(), 5);
}

TEST_F(StylusDbTest, SelectingCreatesAndSavesAnUnknownNumber) {
    StylusDb db;
    ASSERT_TRUE(db.SelectStylus(3, 20));
    EXPECT_EQ(db.GetCurrent()->qualType, 20);
    EXPECT_TRUE(FileExists(DbPath()));
    // Creating by selection also follows the rule for the first stylus: the default record is in
    // the list, so stylus 3 becomes the reference.
    EXPECT_EQ(db.GetReferenceStylus(), db.FindStylus(3));
    EXPECT_TRUE(db.SelectStylus(-1, 0));
    EXPECT_EQ(db.GetCurrentId(), 3);  // a negative number changes nothing

    StylusDb empty;
    empty.RemoveDefaultTip();
    // With an empty list an unknown number is not created, and the selection reports failure.
    EXPECT_FALSE(empty.SelectStylus(5, 0));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(StylusDbTest, ALaserScannerSetsItsRateAndSensor) {
    StylusDb db;
    Stylus_tp* laser = MakeStylus(6, 7, 0.0, 0, 0, 0);
    laser->rack = 2;
    laser->bay = 480;
    ASSERT_TRUE(db.AddOrReplace(laser));
    // The second argument does not alter a stylus that exists: record 6 stays type 7 and is
    // handled as a laser. With no laserSet function the user gets a message, but the selection
    // still succeeds.
    EXPECT_TRUE(db.SelectStylus(6, 0));
    EXPECT_EQ(messages, std::vector<CString>{"No laser module could be found"});
    EXPECT_EQ(db.GetCurrent(), laser);

    std::vector<std::vector<int>> calls;
    LaserScanSettings& settings = TheLaserScanSettings();
    settings.laserSet = [&](int sensor, int parameter, int value) {
        calls.push_back({sensor, parameter, value});
        return 0;
    };
    db.SelectStylus(6, 0);
    EXPECT_EQ(settings.density, 480);
    laser->rack = 1;
    laser->bay = 240;
    db.SelectStylus(6, 0);
    // Selecting turns the record's rack and bay into one laser call. Rack 2 with bay 480 gives
    // sensor -1 and value 3; rack 1 with bay 240 gives sensor 1 and value 2. The bay also becomes
    // the density.
    EXPECT_EQ(calls, (std::vector<std::vector<int>>{{-1, 32, 3}, {1, 32, 2}}));
    EXPECT_EQ(settings.density, 240);
    EXPECT_EQ(settings.sensor, 1);
    // The settings object is shared and laserSet refers to the local vector calls, so it must be
    // reset before this test returns.
    settings = LaserScanSettings{};
}

TEST_F(StylusDbTest, DuplicatesAreLabelledAsCopies) {
    StylusDb db;
    ASSERT_TRUE(db.SelectStylus(5, 0));
    db.FindStylus(5)->diameter = 0.2;
    EXPECT_EQ(db.DuplicateStylus(5), 6);
    // The second copy would get the same label as the first, so a number is added: "Copy of 5" and
    // then "Copy of 5 (2)". The copies take the next free numbers, 6 and 7.
    EXPECT_EQ(db.DuplicateStylus(5), 7);
    EXPECT_EQ(db.FindStylus(6)->label, "Copy of 5");
    EXPECT_EQ(db.FindStylus(7)->label, "Copy of 5 (2)");
    EXPECT_EQ(db.FindStylus(7)->diameter, 0.2);
    EXPECT_EQ(db.DuplicateStylus(42), -1);
    // Styli 5, 6 and 7 are counted; the default record is not.
    EXPECT_EQ(db.CountNumbered(), 3);
    EXPECT_TRUE(db.HasLabel("Copy of 5"));
    EXPECT_FALSE(db.HasLabel("copy of 5"));
    EXPECT_FALSE(db.HasLabel(""));
    EXPECT_EQ(db.CountLabelsContaining("Copy"), 2);
    EXPECT_EQ(db.CountLabelsContaining(""), 0);
}

TEST_F(StylusDbTest, TipOffsetsReferToTheReferenceStylus) {
    StylusDb db;
    FillTwo(db);  // T1 reference at (10, 20, -5), T2 current at (10.5, 19, -4)
    const double hit[3] = {1.0, 2.0, 3.0};
    double out[3];
    // The offset is the reference tip minus the active tip: (10 - 10.5, 20 - 19, -5 + 4) = (-0.5,
    // 1, -1). Added to the hit (1, 2, 3) it gives (0.5, 3, 2). With the fifth argument false it is
    // subtracted instead, so x becomes 1 + 0.5 = 1.5.
    ASSERT_TRUE(db.ApplyTipOffset(hit, out, 2, false, true, false, 0));
    EXPECT_DOUBLE_EQ(out[0], 0.5);
    EXPECT_DOUBLE_EQ(out[1], 3.0);
    EXPECT_DOUBLE_EQ(out[2], 2.0);
    db.ApplyTipOffset(hit, out, 2, false, false, false, 0);
    EXPECT_DOUBLE_EQ(out[0], 1.5);
    double same[3] = {1.0, 2.0, 3.0};
    db.ApplyTipOffset(same, same, 2, false, true, false, 0);  // in and out the same array
    EXPECT_DOUBLE_EQ(same[1], 3.0);

    // Outside a run the current stylus counts, whatever the caller passed; in a run the one passed.
    db.ApplyTipOffset(hit, out, 1, false, true, false, 0);
    EXPECT_DOUBLE_EQ(out[0], 0.5);
    // In a run the passed stylus 1 is used. It is the reference itself, so its offset is zero and
    // the hit comes back unchanged.
    db.ApplyTipOffset(hit, out, 1, false, true, true, 0);
    EXPECT_DOUBLE_EQ(out[0], 1.0);

    double offset[3];
    // ComputeTipOffset sets the active offset for the number it is given, while GetCurrentOffset
    // works from the current stylus T2. The two therefore differ here: 0 against -0.5.
    db.ComputeTipOffset(1);
    db.GetActiveTipOffset(offset);
    EXPECT_EQ(offset[0], 0.0);
    db.GetCurrentOffset(offset);
    EXPECT_DOUBLE_EQ(offset[0], -0.5);
    EXPECT_DOUBLE_EQ(offset[2], -1.0);
    // Without a reference stylus the sphere centre stands in.
    db.SetReferenceStylus(nullptr);
    const double centre[3] = {11.0, 20.0, -5.0};
    db.SetRefSphereCentre(centre);
    db.ComputeTipOffset(2);
    db.GetActiveTipOffset(offset);
    // Sphere centre minus T2 in x: 11 - 10.5 = 0.5.
    EXPECT_DOUBLE_EQ(offset[0], 0.5);
    db.GetCurrentOffset(offset);
    EXPECT_DOUBLE_EQ(offset[0], 0.5);
}

TEST_F(StylusDbTest, HitsStayUnchangedWhereNoOffsetApplies) {
    const double hit[3] = {1.0, 2.0, 3.0};
    struct Case {
        const char* what;
        int type;
        int id;
        bool qualifying;
        int command;
        BYTE hardProbe;
    } cases[] = {
        {"stylus 0", 0, 0, false, 0, 0},
        {"qualifying", 0, 2, true, 0, 0},
        {"re-qualify", 0, 2, false, ID_MEASURE_REQUALIFY, 0},
        {"hard probe", 0, 2, false, 0, 1},   {"taper", 1, 2, false, 0, 0},     {"entered", 3, 2, false, 0, 0},
        {"video", 4, 2, false, 0, 0},        {"edge finder", 5, 2, false, 0, 0}, {"laser", 7, 2, false, 0, 0},
        {"pre-qual", 20, 2, false, 0, 0},    {"pre-qual 29", 29, 2, false, 0, 0}, {"none", -1, 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        StylusDb db;
        FillTwo(db);
        db.FindStylus(2)->qualType = c.type;
        systemState.hardProbeSupport = c.hardProbe;
        // The output starts at zero, so these cases also prove that the hit is copied through and
        // not just left unwritten. The call still reports success.
        double out[3] = {0, 0, 0};
        EXPECT_TRUE(db.ApplyTipOffset(hit, out, c.id, c.qualifying, true, false, c.command));
        EXPECT_EQ(out[0], 1.0) << c.what;
        EXPECT_EQ(out[1], 2.0) << c.what;
        EXPECT_EQ(out[2], 3.0) << c.what;
        systemState.hardProbeSupport = 0;
    }
    // Types 2 and 6 are moved like balls.
    for (int type : {2, 6}) {
        StylusDb db;
        FillTwo(db);
        db.FindStylus(2)->qualType = type;
        double out[3];
        db.ApplyTipOffset(hit, out, 2, false, true, false, 0);
        EXPECT_DOUBLE_EQ(out[0], 0.5) << type;
    }
}

TEST_F(StylusDbTest, RemeasuringTheSphereMovesTheBallStyli) {
    StylusDb db;
    FillTwo(db);
    ASSERT_TRUE(db.AddOrReplace(MakeStylus(3, 1, 0.1, 4.0, 4.0, 4.0)));
    const double oldCentre[3] = {10.0, 20.0, -5.0}, newCentre[3] = {10.25, 19.5, -5.0};
    db.SetRefSphereCentre(newCentre);
    // Old centre minus new centre: (-0.25, 0.5, 0). ShiftTipOffsets subtracts it from each ball's
    // offset, so T2 goes from (10.5, 19) to (10.75, 18.5). Balls thus move with the sphere, while
    // stylus 3, of type 1, keeps its 4.0.
    const double delta[3] = {oldCentre[0] - newCentre[0], oldCentre[1] - newCentre[1], oldCentre[2] - newCentre[2]};
    db.ShiftTipOffsets(delta);
    EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(791)});
    EXPECT_DOUBLE_EQ(db.FindStylus(1)->offset[0], 10.25);
    EXPECT_DOUBLE_EQ(db.FindStylus(2)->offset[0], 10.75);
    EXPECT_DOUBLE_EQ(db.FindStylus(2)->offset[1], 18.5);
    EXPECT_DOUBLE_EQ(db.FindStylus(3)->offset[0], 4.0);
}

TEST_F(StylusDbTest, CompensationByDirectionMovesByTheTipRadius) {
    StylusDb db;
    ASSERT_TRUE(db.AddOrReplace(MakeStylus(1, 0, 0.5, 0, 0, 0)));
    struct Case {
        char code;
        int mode;
        double x, y, z;
    } cases[] = {
        {'6', 0, 3.25, 4.0, 5.0}, {'4', 0, 2.75, 4.0, 5.0}, {'9', 0, 3.0, 4.25, 5.0}, {'1', 0, 3.0, 3.75, 5.0},
        {'8', 0, 3.0, 4.0, 5.25}, {'2', 0, 3.0, 4.0, 4.75}, {'A', 0, 3.0, 4.0, 0.0},  {'B', 0, 0.0, 4.0, 5.0},
        {'C', 0, 3.0, 0.0, 5.0},  {'7', 0, 3.0, 4.0, 5.0},  {'5', 0, 3.0, 4.0, 5.0},
        // Radial: (3, 4) is 5 from the origin, the radius 0.25 moves it by (0.15, 0.2).
        {'A', ID_MEASURE_IR_POINT, 3.15, 4.2, 0.0}, {'A', ID_MEASURE_OR_POINT, 2.85, 3.8, 0.0},
    };
    for (const Case& c : cases) {
        double p[3] = {3.0, 4.0, 5.0};
        db.CompensateByDirection(p, 0, 1, c.code, c.mode);
        EXPECT_NEAR(p[0], c.x, 1e-12) << c.code << c.mode;
        EXPECT_NEAR(p[1], c.y, 1e-12) << c.code << c.mode;
        EXPECT_NEAR(p[2], c.z, 1e-12) << c.code << c.mode;
    }
    double origin[3] = {0.0, 0.0, 0.0};
    // A point on the axis has no radial direction, and dividing by its zero length would give NaN.
    // It must come back as it was.
    db.CompensateByDirection(origin, 0, 1, 'D', ID_MEASURE_IR_POINT);
    EXPECT_EQ(origin[0], 0.0);
    double p[3] = {3.0, 4.0, 5.0};
    db.CompensateByDirection(p, 0, 42, '6', 0);  // no such stylus: radius 0
    EXPECT_EQ(p[0], 3.0);
}

TEST_F(StylusDbTest, QualificationQueries) {
    StylusDb db;
    // With no current stylus the queries return fixed values: unqualified, type -1 and radius 0.
    // FindPreQualType answers -2 when no pre-qualified stylus is in the list.
    EXPECT_TRUE(db.IsCurrentUnqualified());
    EXPECT_EQ(db.GetCurrentQualType(), -1);
    EXPECT_EQ(db.GetCurrentRadius(), 0.0);
    EXPECT_EQ(db.FindPreQualType(), -2);
    ASSERT_TRUE(db.SelectStylus(1, 0));
    db.FindStylus(1)->diameter = 0.25;
    EXPECT_FALSE(db.IsCurrentUnqualified());
    EXPECT_EQ(db.GetCurrentRadius(), 0.125);
    EXPECT_EQ(db.GetCurrentDiameter(), 0.25);
    EXPECT_EQ(db.GetRadius(1), 0.125);
    EXPECT_EQ(db.GetRadius(9), 0.0);
    ASSERT_TRUE(db.SelectStylus(2, 22));
    EXPECT_TRUE(db.IsCurrentUnqualified());
    EXPECT_EQ(db.FindPreQualType(), 22);

    // Requalifying the reference marks the other balls as to be qualified again.
    ASSERT_TRUE(db.SelectStylus(3, 0));
    // Stylus 2 becomes a taper first, so one call shows all three outcomes: the reference 1 keeps
    // type 0, the taper keeps type 1 and the ball 3 turns from 0 into 20. No record is removed,
    // but the current role is cleared.
    db.FindStylus(2)->qualType = 1;
    db.InvalidateOtherBallStyli();
    EXPECT_EQ(db.GetCurrent(), nullptr);
    EXPECT_EQ(db.FindStylus(1)->qualType, 0);  // the reference
    EXPECT_EQ(db.FindStylus(2)->qualType, 1);
    EXPECT_EQ(db.FindStylus(3)->qualType, 20);
    EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2, 3}));
}

constexpr UINT kListDialog = 64031;
// Registered during static initialisation, so the template is known before any test creates the
// dialog by its number.
const CDialogTemplateRegistration kListTemplate({kListDialog, "Styli", 300, 200,
                                                 {{DlgItemKind::ListView, 500, "", 5, 5, 140, 90},
                                                  {DlgItemKind::ListView, 501, "", 150, 5, 140, 90}}});

TEST_F(StylusDbTest, TheListsShowEveryNumberedStylus) {
    StylusDb db;
    FillTwo(db);
    db.FindStylus(2)->qualType = 2;
    ASSERT_TRUE(db.AddOrReplace(MakeStylus(0, 0, 0.1, 0, 0, 0)));  // the default record is never listed
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kListDialog));
    CListCtrl styli, details;
    ASSERT_TRUE(styli.SubclassDlgItem(500, &dlg));
    ASSERT_TRUE(details.SubclassDlgItem(501, &dlg));
    db.FillStylusList(styli);
    db.FillStylusList(styli);  // filling again adds no columns
    EXPECT_EQ(styli.GetHeaderCtrl()->GetItemCount(), 3);
    ASSERT_EQ(styli.GetItemCount(), 2);
    EXPECT_EQ(styli.GetItemText(0, 0), "T1");
    EXPECT_EQ(styli.GetItemText(0, 1), "0.12500\"");
    EXPECT_EQ(styli.GetItemText(1, 2), "2");
    // The item data holds the stylus number, not the row, so a row can be traced back to its
    // record.
    EXPECT_EQ(styli.GetItemData(1), DWORD_PTR(2));
    EXPECT_EQ(styli.GetItemImage(0), 1);   // type 0
    // The picture index is the type plus 1, or plus 11 for the current stylus: 2 + 11 = 13.
    EXPECT_EQ(styli.GetItemImage(1), 13);  // type 2, current

    db.FillDetailList(details);
    EXPECT_EQ(details.GetHeaderCtrl()->GetItemCount(), 6);
    ASSERT_EQ(details.GetItemCount(), 2);
    EXPECT_EQ(details.GetItemText(1, 3), "10.50000");
    EXPECT_EQ(details.GetItemText(1, 5), "-4.00000");
    // Destroyed while the list control objects still exist; left to the end of the scope, those
    // would go first, as locals are destroyed in reverse order.
    dlg.DestroyWindow();
}

namespace {
// Every pixel of a picture of the list.
std::vector<DWORD> PictureOf(const CImageList& images, int index) {
    std::vector<DWORD> pixels;
    const CSize size = images.GetImageSize();
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) pixels.push_back(images.GetPixel(index, x, y));
    return pixels;
}
}  // namespace

TEST_F(StylusDbTest, EachListedStylusCarriesThePictureOfItsType) {
    StylusDb db;
    struct Row {
        int type;
        int image;
    };
    // The current stylus (ID 1) has its own forms of the ten qualified types.
    const Row rows[] = {{0, 11}, {-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {7, 8},
                        {20, 21}, {24, 25}, {25, 26}, {27, 28}};
    // Row i gets number i + 1, so list items and table rows share an index and only the first row
    // is the current stylus.
    for (size_t i = 0; i < std::size(rows); ++i) ASSERT_TRUE(db.AddOrReplace(MakeStylus(int(i) + 1, rows[i].type, 0.1, 0, 0, 0)));
    ASSERT_TRUE(db.SelectStylus(1, 0));
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kListDialog));
    CListCtrl styli;
    ASSERT_TRUE(styli.SubclassDlgItem(500, &dlg));
    db.FillStylusList(styli);
    const CImageList* images = styli.GetImageList(LVSIL_SMALL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetImageCount(), 31);
    EXPECT_EQ(images->GetImageSize().cx, 32);
    EXPECT_EQ(images->GetImageSize().cy, 16);
    ASSERT_EQ(styli.GetItemCount(), int(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(FormatString("type %d", rows[i].type));
        EXPECT_EQ(styli.GetItemImage(int(i)), rows[i].image);
        EXPECT_FALSE(PictureOf(*images, rows[i].image) == std::vector<DWORD>(32 * 16, 0u)) << "an empty picture";
    }
    // The tips tell the types apart, and the current and pre-qualified forms their own type.
    for (int a : {1, 2, 3, 4, 5, 6, 7, 8}) {
        for (int b = a + 1; b <= 8; ++b) EXPECT_NE(PictureOf(*images, a), PictureOf(*images, b)) << a << " and " << b;
    }
    for (int type = 0; type < 10; ++type) {
        EXPECT_NE(PictureOf(*images, type + 1), PictureOf(*images, type + 11)) << type;
        EXPECT_NE(PictureOf(*images, type + 1), PictureOf(*images, type + 21)) << type;
    }
    dlg.DestroyWindow();
}

// Needs no fixture: these are static functions on one record, with no folder, dialog or message
// box.
TEST(Stylus_tpTexts, FormatTheStylusForItsLists) {
    Stylus_tp s;
    s.diameter = 0.125;
    s.id = 7;
    EXPECT_EQ(Stylus_tp::FormatDiameter(&s, false), "0.12500\"");
    EXPECT_EQ(Stylus_tp::FormatDiameter(&s, true), "3.1750mm");
    EXPECT_EQ(Stylus_tp::FormatDiameter(nullptr, true), "");
    EXPECT_EQ(Stylus_tp::GetLabel(&s), "7");
    // GetLabel has a side effect: an empty label is filled with the number and stays in the
    // record.
    EXPECT_EQ(s.label, "7");
    EXPECT_EQ(Stylus_tp::GetIdText(&s), "7");
    EXPECT_EQ(Stylus_tp::GetBayText(&s), "");
    s.bay = 4;
    EXPECT_EQ(Stylus_tp::GetBayText(&s), "4");
    EXPECT_EQ(Stylus_tp::GetAngleAText(&s), "");
    s.angleA = 45.25;
    // 45.25 is exact in binary, and formatting to one decimal rounds the tie to the even digit,
    // giving 45.2 and not 45.3.
    EXPECT_EQ(Stylus_tp::GetAngleAText(&s), "45.2");
    EXPECT_EQ(Stylus_tp::FormatAngles(&s, 0), "");
    // The angles appear only when the flag word asks for them. An angle that is not set leaves its
    // place empty, but the slash stays.
    EXPECT_EQ(Stylus_tp::FormatAngles(&s, 0x20), " A:45.2\xC2\xB0 / ");
    s.angleB = -90.0;
    EXPECT_EQ(Stylus_tp::FormatAngles(&s, 0x20), " A:45.2\xC2\xB0 / B:-90.0\xC2\xB0");
    EXPECT_EQ(Stylus_tp::GetRackText(&s, 0x40), "");
    s.rack = 1;
    // The same rack number reads differently depending on the flag word, and without either flag
    // there is no text.
    EXPECT_EQ(Stylus_tp::GetRackText(&s, 0x40), "SCR200");
    EXPECT_EQ(Stylus_tp::GetRackText(&s, 0x40000), "MCR20");
    EXPECT_EQ(Stylus_tp::GetRackText(&s, 0), "");
    s.offset[1] = 1.5;
    // The stored value times the last argument, with the given number of decimals: 1.5 * 25.4 =
    // 38.100. Index 18 yields the diameter, and index 3 yields an empty text.
    EXPECT_EQ(Stylus_tp::FormatCoordinate(&s, 1, 3, 25.4), "38.100");
    EXPECT_EQ(Stylus_tp::FormatCoordinate(&s, 18, 3, 1.0), "0.125");
    EXPECT_EQ(Stylus_tp::FormatCoordinate(&s, 3, 2, 1.0), "");

    struct Case {
        int type;
        const char* text;
        bool preQualified;
    } cases[] = {
        {0, "Ball", false},          {1, "Taper", false},
        {2, "Cylinder", false},      {3, "Entered Dia.", false},
        {4, "Video CR", false},      {5, "Edge Finder", false},
        {6, "Undefined", false},     {7, "RPS 150/450  Laser Scanner", false},
        {20, "Pre-Qual Ball", true}, {21, "Pre-Qual Taper", true},
        {22, "Pre-Qual Cylinder", true}, {23, "Pre-Qual Manual", true},
        {24, "Pre-Qual Video", true}, {25, "Undefined", false},
        {26, "Undefined", true},     {27, "Undefined", true},
        {-1, "Undefined", false},
    };
    for (const Case& c : cases) {
        s.qualType = c.type;
        EXPECT_EQ(Stylus_tp::GetQualTypeText(&s), c.text) << c.type;
        EXPECT_EQ(Stylus_tp::IsPreQualified(&s), c.preQualified) << c.type;
    }
    // A null record is accepted, but the answers are separate defaults: the text is that of type
    // 20, while IsPreQualified still says false.
    EXPECT_EQ(Stylus_tp::GetQualTypeText(nullptr), "Pre-Qual Ball");
    EXPECT_FALSE(Stylus_tp::IsPreQualified(nullptr));
    EXPECT_EQ(Stylus_tp::GetRadius(nullptr), 0.0);
}

TEST(Stylus_tpTexts, CopiesTakeTheStoredFieldsOnly) {
    Stylus_tp a;
    a.id = 3;
    a.diameter = 0.2;
    a.label = "A";
    a.reserved4 = 17;
    // This call fills a's idText, a text kept in the record for display. The copy below starts
    // with it empty, and an assignment leaves the target's own text alone, so neither takes it
    // from a.
    Stylus_tp::GetIdText(&a);
    Stylus_tp b(a);
    EXPECT_EQ(b.id, 3);
    EXPECT_EQ(b.reserved4, 17);
    EXPECT_EQ(b.idText, "");
    Stylus_tp c;
    c.idText = "keep";
    c = a;
    EXPECT_EQ(c.label, "A");
    EXPECT_EQ(c.idText, "keep");
    const double offset[3] = {1, 2, 3};
    c.SetQualification(0.3, offset, "Q");
    EXPECT_EQ(c.diameter, 0.3);
    EXPECT_EQ(c.offset[2], 3.0);
    EXPECT_EQ(c.label, "Q");
}
}  // namespace
