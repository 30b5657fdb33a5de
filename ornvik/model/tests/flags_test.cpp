/*
 * These tests pin down the flag words of the model: their defaults, how many bytes each puts in an
 * archive, and which bits each operation may touch. StoreAndLoad and StoredSize send a word
 * through a CMemFile for the classes with SetWord and GetWord; DigitalIOFlags has its own round
 * trip through SetValue and GetValue. Later tests use tables of input words and expected results,
 * so a changed bit value or rule shows up as a single failing row. The last test changes one
 * DigitalIOFlags from two threads.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <thread>
#include "archivebytes.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/model/featoutput.h"
#include "ornvik/model/optionflags.h"
#include "ornvik/model/rowflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/typeflags.h"

namespace {
// Stores one word and loads it into an object that already holds another. Bits that loading does
// not replace keep their value from before, which is how the two-byte words are told from the
// four-byte ones.
template <class T>
DWORD StoreAndLoad(DWORD word, DWORD before) {
    T stored;
    stored.SetWord(word);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
        // The storing archive is closed before the file is rewound, so that everything it buffered
        // is in the file when loading starts.
        ar.Close();
    }
    T loaded;
    loaded.SetWord(before);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
    return loaded.GetWord();
}

// Counts the bytes in the file after the archive is closed. The object is stored directly through
// Serialize, so no class name is included.
template <class T>
std::size_t StoredSize() {
    T t;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    t.Serialize(ar);
    ar.Close();
    return file.Data().size();
}
}  // namespace

// Three words start with bits set: Bitflags with 0x80, which is the bilateral tolerance format,
// CMMflags with 0x1002 and ReportFlags with its low sixteen bits. Programs stored with these words
// depend on the bit values staying as they are.
TEST(FlagWords, Defaults) {
    EXPECT_EQ(Bitflags().GetWord(), 0x80u);
    EXPECT_TRUE(Bitflags().HasToleranceFormat());
    EXPECT_EQ(CMMflags().GetWord(), 0x1002u);
    EXPECT_EQ(ReportFlags().GetWord(), 0xFFFFu);
    for (DWORD w : {SPCflags().GetWord(), PEflags().GetWord(), Offflags().GetWord(), CFeatOutput().GetWord(),
                    SCRflags().GetWord(), DigitalIOFlags().GetValue(), CLogFlags().GetWord(), Modflags().GetWord(),
                    CScanFlags().GetWord(), CCadToolFlags().GetWord(), CToolBarSnapShot().GetWord(),
                    CCtrlFlags().GetWord(), CFeatTypeFlags().GetWord(), CPairTypeFlags().GetWord(),
                    CTolWizardFlags().GetWord()})
        EXPECT_EQ(w, 0u);
}

TEST(FlagWords, FourByteWordsKeepEveryBitThroughStoreAndLoad) {
    // The word has bits set in both halves, so a class that stored only two bytes would come back
    // as 0xBEEF.
    constexpr DWORD word = 0xDEADBEEF;
    EXPECT_EQ(StoreAndLoad<Bitflags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<SPCflags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<PEflags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<Offflags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<CFeatOutput>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<SCRflags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<ReportFlags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<CScanFlags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<CCadToolFlags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<CToolBarSnapShot>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<CCtrlFlags>(word, 0), word);
    EXPECT_EQ(StoreAndLoad<CLogFlags>(word, 0), word);
    EXPECT_EQ(StoredSize<Bitflags>(), 4u);
    EXPECT_EQ(StoredSize<CFeatOutput>(), 4u);
}

TEST(FlagWords, TwoByteWordsReplaceOnlyTheLowHalf) {
    // Only 0xABCD is stored. The upper half of the loading object, 0x7777, stays, which gives
    // 0x7777ABCD.
    EXPECT_EQ(StoreAndLoad<CMMflags>(0x1234ABCD, 0x77770000), 0x7777ABCDu);
    EXPECT_EQ(StoreAndLoad<Modflags>(0x1234ABCD, 0x00010000), 0x0001ABCDu);
    EXPECT_EQ(StoredSize<CMMflags>(), 2u);
    EXPECT_EQ(StoredSize<Modflags>(), 2u);

    DigitalIOFlags stored, loaded;
    stored.SetValue(0x0000BEEF);
    loaded.SetValue(0x12340000);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
        ar.Close();
    }
    // The file holds nothing but the two bytes of 0xBEEF.
    EXPECT_EQ(file.Data(), Bytes().u16(0xBEEF).data);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.GetValue(), 0x1234BEEFu);
}

TEST(FlagWords, CopyAndCompareTakeTheWholeWord) {
    Bitflags a;
    a = 0xFFFF0001u;
    Bitflags b(a);
    Bitflags c;
    c = a;
    EXPECT_EQ(b.GetWord(), 0xFFFF0001u);
    EXPECT_TRUE(c == a);
    // The cleared bit lies in the upper half, so the comparison that follows must look beyond the
    // low sixteen bits.
    c.SetBits(0x40000000, false);
    EXPECT_FALSE(c == a);
}

TEST(FlagWords, FlagWordsArchiveAsObjectsUnderTheirNames) {
    SPCflags s;
    s.SetWord(0x8001);
    EXPECT_EQ(StoreObject(&s), Bytes().newClass("SPCflags", 0).u32(0x8001).data);
    EXPECT_EQ(RoundTrip(s)->GetWord(), 0x8001u);
}

// The four format bits 0x80, 0x100, 0x200 and 0x400 are replaced as a group, and the result has
// exactly one of them. In the first row 0x401 loses 0x400, takes 0x80 from the other word and
// keeps its own 0x1, giving 0x81. Bits outside the group, such as 0x800 in the third row, stay.
TEST(Bitflags, CopyToleranceFormatLeavesExactlyTheOthersChoice) {
    struct Case {
        DWORD mine, other, expected;
    } cases[] = {
        {0x400 | 0x1, 0x80 | 0x100, 0x80 | 0x1},  // Bilateral wins over a stray MMC bit
        {0x80, 0x100, 0x100},
        {0x80 | 0x800, 0x200, 0x200 | 0x800},
        {0x80, 0x400, 0x400},
        {0x100, 0x0, 0x400},  // no format at all gives RFS
    };
    for (const Case& c : cases) {
        Bitflags mine, other;
        mine = c.mine;
        other = c.other;
        mine.CopyToleranceFormat(other);
        EXPECT_EQ(mine.GetWord(), c.expected) << std::hex << c.mine << " " << c.other;
    }
}

TEST(CFeatOutput, RadiusOutputsExcludeEachOther) {
    // With false as its second argument Access writes the third one; with true it reads. Setting
    // OR clears IR, while INC is independent of both, so OR and INC make the count 2.
    CFeatOutput o;
    o.Access(CFeatOutput::IR, false, true);
    o.Access(CFeatOutput::OR, false, true);
    EXPECT_FALSE(o.Access(CFeatOutput::IR, true));
    EXPECT_TRUE(o.Access(CFeatOutput::OR, true));
    o.Access(CFeatOutput::INC, false, true);
    EXPECT_TRUE(o.Access(CFeatOutput::OR, true));
    EXPECT_TRUE(o.HasRadiusOutput());
    EXPECT_EQ(o.CountOutputs(), 2);
}

TEST(CFeatOutput, NamesCompareExactlyAndListInBitOrder) {
    CFeatOutput o;
    // Names that match no output exactly, here a lower-case x and POLAR, are ignored and leave the
    // word at zero.
    o.AddOutputByName("x");
    o.AddOutputByName("POLAR");
    EXPECT_EQ(o.GetWord(), 0u);
    o.AddOutputByName("ANGZX");
    o.AddOutputByName("X");
    o.AddOutputByName("OD");
    // The list follows the bits, not the order of adding, and its text can differ from the name
    // used to add: ANGZX is listed as AZ/X.
    EXPECT_EQ(o.GetOutputListText(0, false), "X, OD, AZ/X");
    EXPECT_EQ(CFeatOutput().GetOutputListText(0, false), "");
    o.Clear();
    EXPECT_EQ(o.GetWord(), 0u);
}

TEST(RowFlags, SetFromOutputReplacesRowsZeroToNine) {
    CFeatOutput o;
    o.Access(CFeatOutput::POL, false, true);
    o.Access(CFeatOutput::ID, false, true);
    SPCflags s;
    s.SetWord(DWORD(RowX) | SPCflags::Text);
    // RowX is dropped because the output does not ask for it, while Text lies outside the replaced
    // rows and stays. One POL output turns on two rows, the radius and the angle.
    s.SetFromOutput(o);
    EXPECT_EQ(s.GetWord(), DWORD(RowSize | RowPolarRadius | RowPolarAngle) | SPCflags::Text);
    PEflags p;
    p.SetFromOutput(o);
    EXPECT_EQ(p.GetWord(), DWORD(RowSize | RowPolarRadius | RowPolarAngle));
}

TEST(RowFlags, CountTagsSkipsBitTen) {
    PEflags p;
    // The AnyTag bit counts as no tag when it stands alone, and a full word counts 15.
    p.SetWord(PEflags::AnyTag);
    EXPECT_EQ(p.CountTags(), 0);
    p.SetWord(0xFFFFFFFF);
    EXPECT_EQ(p.CountTags(), 15);
}

// The words 24 to 96 are pairs of the bits 8, 16, 32 and 64. Bits below 8 can be present without
// changing a pair's code: 75 is 72 + 3 and still gives 'A'. Bit 4 together with 32 gives 'C', just
// as 96 does, and with 16 it gives 'B', just as 80 does. Where no plane is named the code is a
// zero byte, not the character '0'.
TEST(CFeatTypeFlags, PlaneCodes) {
    struct Case {
        DWORD word;
        char code;
    } cases[] = {{24, '9'}, {40, '6'}, {48, '8'}, {72, 'A'}, {80, 'B'}, {96, 'C'}, {3, 0},
                 {75, 'A'}, {1 | 4 | 32, 'C'}, {2 | 4 | 16, 'B'}, {7 | 64, '5'}, {0, 0}};
    for (const Case& c : cases) {
        CFeatTypeFlags f;
        f.SetWord(c.word);
        EXPECT_EQ(f.GetPlaneCode(), c.code) << c.word;
    }
}

TEST(CPairTypeFlags, SetAllLooksAtTheLowByte) {
    CPairTypeFlags f;
    // A nonzero low byte sets the twelve low bits, 4095. The argument 0x100 has a zero low byte,
    // so it clears the word although it is not zero itself.
    f.SetAll(1);
    EXPECT_EQ(f.GetWord(), 4095u);
    f.SetAll(0x100);
    EXPECT_EQ(f.GetWord(), 0u);
}

// Both spellings of a word with bit 31 set must give the same result: -2147479550 + 4294967296 =
// 2147487746, which is 0x80001002. Values that no word can hold, such as NaN or 1e300, fall back
// to the default 0x1002.
TEST(CMMflags, ProfileValueKeepsAllThirtyTwoBits) {
    struct Case {
        double value;
        DWORD word;
    } cases[] = {
        {4098.0, 0x1002},
        {2147483648.0 + 4098.0, 0x80001002},  // bit 31 set, written unsigned
        {-2147479550.0, 0x80001002},          // the same word written through a signed conversion
        {4294967295.0, 0xFFFFFFFF},
        {std::nan(""), 0x1002},
        {1e300, 0x1002},
    };
    for (const Case& c : cases) EXPECT_EQ(CMMflags::WordFromProfileValue(c.value), c.word) << c.value;
}

// The options read 0 until the board is enabled, even though their bits are already set. Option 23
// also depends on option 17: switching 17 off makes 23 read 0 with the board still enabled.
TEST(DigitalIOFlags, OptionsNeedTheBoard) {
    DigitalIOFlags f;
    f.SetValue(DigitalIOFlags::Active | DigitalIOFlags::Watchdog | DigitalIOFlags::IndexedFileList);
    EXPECT_EQ(f.GetOption17(), 0u);
    EXPECT_EQ(f.GetOption18(), 0u);
    EXPECT_EQ(f.GetOption23(), 0u);
    f.SetEnabled(true);
    EXPECT_EQ(f.GetOption17(), 1u);
    EXPECT_EQ(f.GetOption18(), 1u);
    EXPECT_EQ(f.GetOption23(), 1u);
    f.SetOption17(false);
    EXPECT_EQ(f.GetOption23(), 0u);

    DigitalIOFlags all;
    all.SetValue(0xFFFFFFFF);
    // Valid indexes run from 0 to 8; index 9 reads 0.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(all.GetOptionByIndex(i), 1u) << i;
    DigitalIOFlags one;
    one.SetValue(DigitalIOFlags::FastPolling);
    EXPECT_EQ(one.GetOptionByIndex(2), 1u);
    EXPECT_EQ(one.GetOptionByIndex(9), 0u);
    EXPECT_EQ(one.PollingPriority(), 0);
    EXPECT_EQ(DigitalIOFlags().PollingPriority(), -15);
}

TEST(DigitalIOFlags, Channels) {
    struct Case {
        int channel;
        DWORD bit;
    } cases[] = {{0, 0x1}, {7, 0x80}, {8, 0x100000}, {9, 0x200000}, {10, 0x400000},
                 {24, 0x1000000}, {27, 0x8000000}, {28, 0x10000000}, {11, 0}, {-1, 0}, {25, 0}};
    for (const Case& c : cases) {
        DigitalIOFlags f;
        f.SetValue(DigitalIOFlags::SafeStage);
        f.SetChannel(c.channel, true);
        // SafeStage is set beforehand and is also the bit of channel 24, so it is masked out on
        // both sides. Channel numbers without a bit, such as 11, -1 and 25, must leave the word
        // alone.
        EXPECT_EQ(f.GetValue() & ~DWORD(DigitalIOFlags::SafeStage), c.bit & ~DWORD(DigitalIOFlags::SafeStage))
            << c.channel;
    }
    DigitalIOFlags f;
    EXPECT_EQ(f.GetChannel(8), 1u);  // no safe stage required: channel 8 reads on whatever bit 20 holds
    // Channel 24 turns on the safe stage requirement, after which channel 8 reads its real bit,
    // still off here.
    f.SetChannel(24, true);
    EXPECT_EQ(f.GetChannel(8), 0u);
    f.SetChannel(8, true);
    EXPECT_EQ(f.GetChannel(8), 1u);
    // The input image replaces the low sixteen bits only. Bit 24 and bit 20 from the two channels
    // above remain, which gives 0x0110A5A5.
    f.SetInputImage(0xA5A5);
    EXPECT_EQ(f.GetValue(), 0x0110A5A5u);
    EXPECT_EQ(f.GetLowChannels(), 0x5u);
    f.SetValue(0xFFFFFFFF);
    f.ClearTopBits();
    EXPECT_EQ(f.GetValue(), 0x1FFFFFFFu);
}

// Bit 0x10 is the request and the bits beside it choose the action: 5 alone, 6 with 0x40, and 4 or
// 8 with 0x20. The 8 stands for a required safe stage that channel 8 does not yet report.
TEST(DigitalIOFlags, TakeStartRequestLatchesOnce) {
    struct Case {
        DWORD word;
        int runActive;
        int action;
    } cases[] = {
        {0x10 | 0x40, 0, 6},
        {0x10, 0, 5},
        {0x10 | 0x20, 0, 4},                          // channel 8 reads 1 without a safe stage
        {0x10 | 0x20 | DigitalIOFlags::SafeStage, 0, 8},
        {0x10 | 0x20 | DigitalIOFlags::SafeStage | DigitalIOFlags::Output8, 0, 4},
        {0x00, 0, 0},                                 // channel 4 off
        {0x10, 1, 0},                                 // a run is active
        {0x10 | DigitalIOFlags::StartLatch, 0, 0},    // already latched
    };
    for (const Case& c : cases) {
        DigitalIOFlags f;
        f.SetValue(c.word);
        EXPECT_EQ(f.TakeStartRequest(c.runActive != 0), c.action) << std::hex << c.word;
        // The latch is set only when an action is returned, except in the last row, where it was
        // set from the start and must stay.
        EXPECT_EQ(f.TestBits(DigitalIOFlags::StartLatch), c.action != 0 || (c.word & DigitalIOFlags::StartLatch));
        if (c.action) {
            // The word still holds the request, so only the latch keeps the second call from
            // starting again.
            EXPECT_EQ(f.TakeStartRequest(c.runActive != 0), 0);
        }
    }
}

// The two threads change different bits of the same word, so an update that is not atomic would
// write back old bits of the other thread. The last round is 99999, an odd number, so channel 9
// and option 29 both end off, and the low half ends at 99999 - 65536 = 34463.
TEST(DigitalIOFlags, ConcurrentBitChangesLoseNothing) {
    DigitalIOFlags f;
    constexpr int kRounds = 100000;
    std::thread poller([&] {
        for (int i = 0; i < kRounds; ++i) {
            f.SetInputImage(WORD(i));
            f.SetOption29(i % 2 == 0);
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        f.SetChannel(9, i % 2 == 0);
        f.SetEnabled(true);
    }
    // The checks read the word only after the join, when no thread is writing to it.
    poller.join();
    EXPECT_TRUE(f.TestBits(DigitalIOFlags::Installed));
    EXPECT_FALSE(f.TestBits(DigitalIOFlags::Output9));
    EXPECT_FALSE(f.TestBits(DigitalIOFlags::StartLatch));
    EXPECT_EQ(f.GetValue() & 0xFFFF, DWORD((kRounds - 1) & 0xFFFF));
}
