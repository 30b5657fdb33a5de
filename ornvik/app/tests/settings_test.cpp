// The typed profile helpers and the main window's settings with their corrections.
#include <cmath>
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/linearcompentry.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "fakecontrols.h"

namespace {
// The helper tests work in a section of their own, apart from the sections that the main window's
// settings are loaded from.
constexpr const char* kSection = "Test";

// Stores the text as it stands, past the typed helpers, so a test can plant what they would not
// write themselves, such as "abc" for a number or "-5" for a boolean.
void Write(const char* section, const char* key, const char* text) {
    AfxGetProfile().WriteProfileString(section, key, text);
}
}  // namespace

// Each value goes out through the helper, is compared as raw text and is then read back with ==,
// not within a tolerance. Sixteen decimals suffice for these magnitudes: 0.3333333333333333 lies
// closer to the double 1.0 / 3.0 than to either neighbouring double, so parsing gives the same
// bits.
TEST_F(AppTest, DoublesAreWrittenWithSixteenDecimalsAndReadBackExactly) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1000000000000000"},
                 {4098.0, "4098.0000000000000000"},
                 {-2.5, "-2.5000000000000000"},
                 {1.0 / 3.0, "0.3333333333333333"},
                 {123456.789, "123456.7890000000043074"}};
    for (const auto& c : cases) {
        COrnvikApp::WriteProfileDouble(kSection, "d", c.value);
        EXPECT_EQ(ProfileText(kSection, "d"), c.text);
        // The default 99.0 equals none of the stored values, so a read that fell back to it would
        // fail here.
        EXPECT_EQ(COrnvikApp::GetProfileDouble(kSection, "d", 99.0), c.value) << c.text;
    }
    // As a double, 0.2f is 0.20000000298..., and the helper writes that widened value. The first
    // ten characters, "0." and eight decimals, still look like 0.2; text[10] is the ninth decimal,
    // a 2. Narrowing to float on reading gives 0.2f again.
    COrnvikApp::WriteProfileFloat(kSection, "f", 0.2f);
    CString text = ProfileText(kSection, "f");
    EXPECT_EQ(text.Left(10), "0.20000000");
    EXPECT_NE(text[10], '0') << "the float's rounding shows in the ninth decimal: " << text;
    EXPECT_EQ(COrnvikApp::GetProfileFloat(kSection, "f", 9.0f), 0.2f);
}

// Reading takes the longest number at the start of the text. "  12.5xyz" gives 12.5, as leading
// blanks and a trailing rest do no harm, and "-1e3" gives -1000 by its exponent. The default is
// returned when no number starts the text, and also when the key is missing.
TEST_F(AppTest, DoubleTextsThatAreNoNumberReadAsTheDefaultAsEmptyOnesDo) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"abc", 7.5}, {"", 7.5}, {"  12.5xyz", 12.5}, {"-1e3", -1000.0}};
    for (const auto& c : cases) {
        Write(kSection, "d", c.text);
        EXPECT_EQ(COrnvikApp::GetProfileDouble(kSection, "d", 7.5), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(COrnvikApp::GetProfileDouble(kSection, "missing", 7.5), 7.5);
}

// A stored -1 cannot be told from a missing key, and both return the default. Any other non-zero
// number counts as true, so "2" and "-5" read as 1.
TEST_F(AppTest, BooleansTakeMinusOneAsMissing) {
    const struct {
        const char* stored;
        bool asBool;
        int asInt;
    } cases[] = {{nullptr, true, 7}, {"-1", true, 7}, {"0", false, 0}, {"1", true, 1}, {"2", true, 1}, {"-5", true, 1}};
    for (const auto& c : cases) {
        // A null entry stands for a key that is not there, which is a different state from a key
        // with empty text.
        if (c.stored)
            Write(kSection, "b", c.stored);
        else
            AfxGetProfile().DeleteKey(kSection, "b");
        EXPECT_EQ(COrnvikApp::GetProfileBool(kSection, "b", true), c.asBool) << (c.stored ? c.stored : "missing");
        // The same key is read with the default 7 to show that a default is handed back as given,
        // while a stored value is reduced to 0 or 1.
        EXPECT_EQ(COrnvikApp::GetProfileBool(kSection, "b", 7), c.asInt) << (c.stored ? c.stored : "missing");
    }
    // Writing reduces the value as well: 5 is stored as "1", so a true value never lands in the
    // file as the -1 that means missing.
    COrnvikApp::WriteProfileBool(kSection, "b", 5);
    EXPECT_EQ(ProfileText(kSection, "b"), "1");
    COrnvikApp::WriteProfileBool(kSection, "b", false);
    EXPECT_EQ(ProfileText(kSection, "b"), "0");
}

// The profile is filled before Start, because the window loads its settings while it starts. The
// corrected values are checked in memory first and in the profile only after Close, which writes
// them back.
TEST_F(AppTest, OutOfRangeSettingsAreCorrectedAtLoad) {
    Write("SYSTEM SETTINGS", "IP Generation", "0.001");
    Write("SYSTEM SETTINGS", "Tol Col", "0");
    Write("COMP SETTINGS", "X Axis Liner Error Comp", "0");
    Write("COMP SETTINGS", "Y Axis Liner Error Comp", "1.5");
    Write("COMP SETTINGS", "A Axis Liner Error Comp", "0");
    // With DCC off, the motion ribbon and the IP test are switched off at load although both are
    // stored as 1.
    Write("DCC Settings", "DCC", "0");
    Write("DCC Settings", "Motion Ribbon", "1");
    Write("DCC Settings", "Use IP Test", "1");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(m_frame->Settings().m_dIpGeneration, 0.01);
    EXPECT_EQ(toleranceColumn, 4);
    EXPECT_EQ(m_frame->Settings().m_dAxisComp[0], 1.0);
    EXPECT_EQ(m_frame->Settings().m_dAxisComp[1], 1.5);
    // Only the linear axes need a non-zero factor: a stored 0 becomes 1.0 for X, but stays 0.0 for
    // the A axis at index 3.
    EXPECT_EQ(m_frame->Settings().m_dAxisComp[3], 0.0);
    EXPECT_FALSE(m_frame->Settings().m_bMotionRibbon);
    EXPECT_FALSE(m_frame->Settings().m_bUseIpTest);

    // The rows build on each other, since a row replaces one key and the other keeps its text: 0.5
    // from the first row is still expected in the last. Columns 7 and -3 fall back to 4, while 2
    // is kept.
    const struct {
        const char* key;
        const char* stored;
        double ipGeneration;
        int column;
    } cases[] = {{"IP Generation", "0.5", 0.5, 4}, {"Tol Col", "7", 0.5, 4}, {"Tol Col", "2", 0.5, 2},
                 {"Tol Col", "-3", 0.5, 4}};
    for (const auto& c : cases) {
        Write("SYSTEM SETTINGS", c.key, c.stored);
        m_frame->Settings().LoadSystemSettings();
        EXPECT_EQ(m_frame->Settings().m_dIpGeneration, c.ipGeneration) << c.key << " " << c.stored;
        EXPECT_EQ(toleranceColumn, c.column) << c.key << " " << c.stored;
    }
    Close();
    EXPECT_EQ(ProfileText("DCC Settings", "Motion Ribbon"), "0");
    EXPECT_EQ(ProfileText("COMP SETTINGS", "X Axis Liner Error Comp"), "1.0000000000000000");
}

// The expected numbers are compared exactly, so a default changed even in its last digit fails
// here. Change both together if a default is meant to move.
TEST_F(AppTest, DefaultsOfAFreshProfile) {
    ASSERT_NE(Start({}, false), nullptr);
    EXPECT_EQ(systemState.machineFlags.GetWord(), 4098u);
    EXPECT_EQ(systemState.generalFlags.GetWord(), 8400u & ~4u);
    EXPECT_EQ(m_frame->Settings().m_bDcc, 0);
    EXPECT_EQ(multipointErrorLimit, 0.001);
    EXPECT_EQ(traverseSpeed, 10.0);
    EXPECT_EQ(vecPointStandOff, 0.15);
    EXPECT_EQ(systemState.useOotError, 1);
    EXPECT_EQ(systemState.beeperOn, 1);
    EXPECT_EQ(defaultTolerances[0].plusRadial, 0.005905511811);
    EXPECT_EQ(defaultTolerances[2].minusAngle, -1.0);
    EXPECT_EQ(defaultTolerances[3].geometric, 0.01);
    EXPECT_EQ(defaultTolerances[4].minusX, -0.005);
    EXPECT_EQ(inchPrecision[1], 5);
    EXPECT_EQ(anglePrecision[2], 1);
    EXPECT_EQ(systemState.systemDir, SystemFolder());
    // Without stored probe settings the load reports -1.
    EXPECT_EQ(m_frame->Settings().LoadProbeSystemSettings(), -1);
}

// "cflags settings" overrides "cflags" at one load: its 3 becomes the option word, is stored under
// "cflags" in the sixteen-decimal form, and the override is set back to "0".
TEST_F(AppTest, AReplacementOptionWordIsTakenOnce) {
    // Without the fast-start bit, so the new inspection does not offer the menu.
    Write("SYSTEM SETTINGS", "cflags settings", "3");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(systemState.machineFlags.GetWord(), 3u);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "cflags"), "3.0000000000000000");
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "cflags settings"), "0");
    // A second load with another "cflags" shows that the override is spent: were it still in
    // force, the word would be 3 again and not 6.
    Write("SYSTEM SETTINGS", "cflags", "6");
    m_frame->Settings().LoadSystemSettings();
    EXPECT_EQ(systemState.machineFlags.GetWord(), 6u);
}

// Two loads decide in turn. The system settings drop the automatic direction bits for types 2 and
// 0; the DCC settings then drop them for every type without DCC. Type 1 shows both steps: the bits
// survive the first load and are gone after the second.
TEST_F(AppTest, TheInterfaceTypeDecidesAutoDirectionAndDcc) {
    constexpr DWORD kAutoBits = CMMflags::AutoDirectionAvailable | CMMflags::OrnMagic;
    constexpr DWORD kWord = kAutoBits | CMMflags::AutoDirectionActive;
    const struct {
        int type;
        bool keepsAutoDirection;
        bool dccAvailable;
    } cases[] = {{10, true, true}, {4, true, true}, {35, true, true}, {1, true, false},
                 {101, true, false}, {2, false, false}, {0, false, false}};
    // DCC is asked for throughout, so whether m_bDcc ends as 1 or 0 depends on the interface type
    // alone.
    Write("DCC Settings", "DCC", "1");
    {
        // The new inspection offers the Motor Controls dialog to home the unhomed DCC machine.
        CModalResponderScope home([](CModalRequest&) { return INT_PTR(IDCANCEL); });
        ASSERT_NE(Start(), nullptr);
    }
    for (const auto& c : cases) {
        SetTableValue(kTableInterfaceType, c.type);
        // The full word is stored again for each row, so that bits cleared for the type before
        // cannot affect this one.
        Write("SYSTEM SETTINGS", "cflags", FormatString("%u", kWord).c_str());
        m_frame->Settings().LoadSystemSettings();
        EXPECT_EQ(systemState.machineFlags.TestBits(kAutoBits), c.keepsAutoDirection) << "type " << c.type;
        m_frame->Settings().LoadDccSettings();
        EXPECT_EQ(m_frame->Settings().m_bDccAvailable != 0, c.dccAvailable) << "type " << c.type;
        EXPECT_EQ(m_frame->Settings().m_bDcc, c.dccAvailable ? 1 : 0) << "type " << c.type;
        EXPECT_EQ(m_frame->Settings().m_bInterface35 != 0, c.type == 35) << "type " << c.type;
        EXPECT_EQ(systemState.machineFlags.TestBits(kAutoBits), c.dccAvailable && c.keepsAutoDirection)
            << "type " << c.type;
    }
}

// The error files are written before Start, which reads them because the mode is 1. Axis 2 gets no
// file contents here and ends with an empty table, which is no error.
TEST_F(AppTest, LinearErrorTablesAreReadInModeOne) {
    CString message;
    CLinearErrorFile file;
    ASSERT_TRUE(file.WriteAxis(0, {{0.0, 0.0}, {10.0, 10.01}, {20.0, 20.03}}, message)) << message;
    ASSERT_TRUE(file.WriteAxis(1, {{5.0, 5.5}, {6.0, 6.5}}, message)) << message;
    Write("COMP SETTINGS", "Mode", "1");
    {
        // The new inspection offers the manual home of the machine without DCC.
        CModalResponderScope home([](CModalRequest&) { return INT_PTR(IDCANCEL); });
        ASSERT_NE(Start(), nullptr);
    }

    ASSERT_EQ(linearComp.GetTable(0).GetSize(), 3);
    // The table holds plain CObject pointers. The unchecked cast is valid only while its entries
    // are CLinearCompEntry objects.
    auto entry = [](const CObArray& t, int i) { return static_cast<const CLinearCompEntry*>(t.GetAt(i)); };
    // An entry's slope belongs to the stretch that ends at it: (10.01 - 0.0) / (10.0 - 0.0) =
    // 1.001 for entry 1, and (20.03 - 10.01) / (20.0 - 10.0) = 1.002 for entry 2.
    EXPECT_NEAR(entry(linearComp.GetTable(0), 1)->slope, 1.001, 1e-12);
    EXPECT_NEAR(entry(linearComp.GetTable(0), 2)->slope, 1.002, 1e-12);
    ASSERT_EQ(linearComp.GetTable(1).GetSize(), 2);
    EXPECT_EQ(linearComp.GetTable(2).GetSize(), 0);

    Close();
    EXPECT_EQ(linearComp.GetTable(0).GetSize(), 0) << "freed at shutdown";
}

// Two entries at 20.0 leave a stretch of length zero, for which no slope can be computed. Writing
// the file accepts them; the load refuses the whole table, good first entries included, and its
// message names the axis.
TEST_F(AppTest, ALinearErrorTableWithEqualNominalsIsRefusedWithAMessage) {
    CString message;
    ASSERT_TRUE(CLinearErrorFile().WriteAxis(0, {{0.0, 0.0}, {20.0, 20.03}, {20.0, 20.04}}, message)) << message;
    Write("COMP SETTINGS", "Mode", "1");
    CString shown;
    CModalResponderScope answer([&](CModalRequest& request) -> INT_PTR {
        if (request.kind == ModalKind::MessageBox) shown = request.text;
        return request.defaultResult;
    });
    ASSERT_NE(Start(), nullptr);
    EXPECT_NE(shown.Find("X"), -1) << shown;
    EXPECT_EQ(linearComp.GetTable(0).GetSize(), 0);
}

// FALSE saves the switches to the profile and TRUE loads them. 0x5 has bits 0 and 2 set, so key
// 9800 holds "1" and key 9801 "0".
TEST_F(AppTest, DigitalOptionsGoBackWithTheirSwitches) {
    ASSERT_NE(Start(), nullptr);
    m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | 0x5);
    m_frame->Settings().ExchangeDigitalOptions(FALSE);
    EXPECT_EQ(ProfileText("Digital Options", "9800"), "1");
    EXPECT_EQ(ProfileText("Digital Options", "9801"), "0");
    // Cleared in between, so that the value found after the load can only have come from the
    // profile.
    m_frame->Machine().DigitalIO().SetValue(0);
    m_frame->Settings().ExchangeDigitalOptions(TRUE);
    EXPECT_EQ(m_frame->Machine().DigitalIO().GetValue(), DigitalIOFlags::Installed | 0x5);
}

TEST_F(AppTest, TheRackStateComesFromTheProbeSettingsAndGoesBack) {
    CProfile& p = AfxGetProfile();
    // 0x41 marks bits 0 and 6 of the occupancy. The number is kept in decimal, which is why 0x3
    // comes back as "3" below.
    p.WriteProfileInt("PROBE SYSTEM", "SCR200", 0x41);
    p.WriteProfileInt("PROBE SYSTEM", "SCR200 Bay Loaded", 4);
    p.WriteProfileInt("PROBE SYSTEM", "SCR200 Bay Requested", 2);
    p.WriteProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", 3);  // bit 0 alone counts
    ASSERT_NE(Start(), nullptr);
    m_frame->Settings().LoadProbeSystemSettings();
    const CScr200Rack& rack = m_frame->Probe().Rack();
    EXPECT_EQ(rack.GetOccupancy(), 0x41u);
    EXPECT_EQ(rack.GetLoadedBay(), 4);
    EXPECT_EQ(rack.GetRequestedBay(), 2);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::TipLoaded));

    m_frame->Probe().Rack().SetOccupancy(0x3);
    m_frame->Probe().Rack().SetLoadedModule(1, true);
    m_frame->Settings().SaveProbeSystemSettings();
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "SCR200"), "3");
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "SCR200 Bay Loaded"), "1");
    // The requested bay was not touched after loading, so saving must write the loaded 2 again.
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "SCR200 Bay Requested"), "2");
    // systemState is global, so the TipLoaded bit is taken out before the fixture tears down.
    systemState.machineFlags.SetWord(0);
}

// Five unusable values and two cut headers must lead to a single message box, a log entry and
// default values, and the file written at Close must hold none of them.
TEST_F(AppTest, SettingsThatHoldNonsenseTakeTheirDefaultsAndAreNamedOnce) {
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"OOT Msg Flag", "banana"}, {"Tol", "1e400"},          {"Max Limit", "nan"},
                 {"Location Test", "-1e20"},  {"Min. Pts Line", "-99999999999999999999"}};
    // As a hand-edited or damaged file has them: nonsense values, a NUL byte, headers cut short.
    const CString path = AfxGetProfile().GetPath();
    const std::vector<BYTE> before = ReadWholeFile(path.c_str());
    std::string text = std::string(before.begin(), before.end()) + "[SYSTEM SETTINGS]\n";
    for (const auto& c : cases) text += CString(c.key) + "=" + c.value + "\n";
    // The length is given because the text holds a NUL, where a plain C string would end. It must
    // match the literal: 14 + 17 + 6 + 10 + 16 = 63 characters, so adjust it with any change to
    // the text.
    text += std::string("Beeper On=0\0x\n[SYSTEM SETTINGS\nDCC=1\n[DCC Sett\nMotion Ribbon=1\n", 63);
    WriteFileAtomically(path.c_str(), text.data(), text.size());

    std::vector<CString> boxes;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) boxes.push_back(r.text);
            return r.defaultResult;
        });
        ASSERT_NE(Start(), nullptr);
    }
    ASSERT_EQ(boxes.size(), 1u) << (boxes.empty() ? CString() : boxes.back());
    const CString& shown = boxes[0];
    EXPECT_EQ(shown.find("Some settings in " + path + " could not be used"), 0u) << shown;
    for (const auto& c : cases) {
        EXPECT_NE(shown.find(CString("[SYSTEM SETTINGS] ") + c.key), CString::npos) << c.key << "\n" << shown;
        EXPECT_EQ(shown.find(c.value), CString::npos) << "the value stays unsaid: " << c.value;
    }
    // The cut headers are quoted one below the other in file order, without the entries that
    // followed them.
    EXPECT_NE(shown.find("[SYSTEM SETTINGS\n[DCC Sett"), CString::npos) << shown;
    EXPECT_NE(shown.find("The file as it was is kept as " + path + ".damaged."), CString::npos) << shown;
    EXPECT_NE(ReadLog("ornlog.txt").find("[SYSTEM SETTINGS] Max Limit"), CString::npos);
    EXPECT_EQ(maxLimit, 100000000.0);
    EXPECT_EQ(systemState.tolerancingOn, 0);

    Close();
    const std::vector<BYTE> after = ReadWholeFile(path.c_str());
    const std::string written(after.begin(), after.end());
    // The search takes in the equals sign and the line end, so that only a whole stored value
    // counts as a match.
    for (const auto& c : cases)
        EXPECT_EQ(written.find(CString("=") + c.value + "\n"), std::string::npos) << c.key << "\n" << written;
    EXPECT_EQ(written.find("[DCC Sett\n"), std::string::npos) << written;
    EXPECT_EQ(written.find('\0'), std::string::npos);
}
