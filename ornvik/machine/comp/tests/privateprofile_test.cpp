/*
 * Checks CPrivateProfileFile, which loads an ini file into memory, answers lookups by the Windows
 * profile rules and writes edits back with the other lines untouched. SetString changes just the
 * copy in memory, so the disk follows at Save. The tests cover lookup, editing in place, line ends
 * and failing files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "comptestfiles.h"
#include "ornvik/machine/comp/privateprofile.h"

namespace {
// Packs the awkward forms into one file: blanks around names, a repeated key, a key without '=',
// quotes, comments and a section that appears twice in different case.
const char* kSample =
    "; written by hand\r\n"
    "[ Nominal Data 0 ]\r\n"
    "  Value 0 =  1.250000  \r\n"
    "value 1=\"2.5\"\r\n"
    "value 2\r\n"
    "value 0=9.0\r\n"
    "\r\n"
    "; the next axis\r\n"
    "[Actual Data 0]\r\n"
    "value 0=1.3\r\n"
    "[NOMINAL DATA 0]\r\n"
    "value 3=7.0\r\n";

// A missing file also loads successfully, as an empty one, so callers can use this for files that
// do not exist yet.
CPrivateProfileFile Loaded(const std::string& path) {
    CPrivateProfileFile file(path);
    CString message;
    EXPECT_TRUE(file.Load(message)) << message;
    return file;
}
}  // namespace

TEST(PrivateProfile, ReadsByTheProfileFunctionsRules) {
    WriteText(TestFile("a.ini"), kSample);
    CPrivateProfileFile file = Loaded(TestFile("a.ini"));
    struct Case {
        const char* section;
        const char* key;
        int buffer;
        const char* expected;
    } cases[] = {
        {"Nominal Data 0", "value 0", 255, "1.250000"},  // names without regard to case, blanks trimmed
        {"nominal data 0", "VALUE 0", 255, "1.250000"},  // the first of two equal keys
        {"Nominal Data 0", "value 1", 255, "2.5"},       // enclosing quotes removed
        {"Nominal Data 0", "value 2", 255, "dflt"},      // a key without '=' has no value
        {"Nominal Data 0", "value 3", 255, "dflt"},      // only the first section of a name is read
        {"Nominal Data 0", "value 0", 4, "1.2"},         // cut to the buffer less its terminator
        {"Actual Data 0", "value 0", 255, "1.3"},
        {"Actual Data 1", "value 0", 255, "dflt"},
        {"; written by hand", "", 255, "dflt"},
    };
    // A buffer of 4 leaves room for three characters, so "1.250000" comes back as "1.2".
    for (const Case& c : cases)
        EXPECT_EQ(file.GetString(c.section, c.key, "dflt", c.buffer), c.expected) << c.section << "/" << c.key;
}

TEST(PrivateProfile, EditsInPlaceAndKeepsEverythingElse) {
    WriteText(TestFile("a.ini"), kSample);
    CPrivateProfileFile file = Loaded(TestFile("a.ini"));
    file.SetString("NOMINAL data 0", "value 1", "3.000000");
    // A new key goes after the last key of the first matching section, ahead of the blank line and
    // the comment that lead to the next section.
    file.SetString("Nominal Data 0", "value 7", "8.000000");
    // No section has this name, so it is added at the end of the file with its key.
    file.SetString("Number of Entries", "Number of Entries 0", "8");
    CString message;
    ASSERT_TRUE(file.Save(message)) << message;
    EXPECT_EQ(ReadText(TestFile("a.ini")),
              "; written by hand\r\n"
              "[ Nominal Data 0 ]\r\n"
              "  Value 0 =  1.250000  \r\n"
              "value 1=3.000000\r\n"
              "value 2\r\n"
              "value 0=9.0\r\n"
              "value 7=8.000000\r\n"
              "\r\n"
              "; the next axis\r\n"
              "[Actual Data 0]\r\n"
              "value 0=1.3\r\n"
              "[NOMINAL DATA 0]\r\n"
              "value 3=7.0\r\n"
              "[Number of Entries]\r\n"
              "Number of Entries 0=8\r\n");
    CPrivateProfileFile again = Loaded(TestFile("a.ini"));
    EXPECT_EQ(again.GetString("Nominal Data 0", "value 7", "", 255), "8.000000");
}

// Added lines take the line ends the file already uses, and a new file gets CR LF.
TEST(PrivateProfile, KeepsUnixLineEndsAndStartsNewFilesWithWindowsOnes) {
    WriteText(TestFile("unix.ini"), "[S]\nk=1\n");
    CPrivateProfileFile unix = Loaded(TestFile("unix.ini"));
    unix.SetString("S", "j", "2");
    CString message;
    ASSERT_TRUE(unix.Save(message));
    EXPECT_EQ(ReadText(TestFile("unix.ini")), "[S]\nk=1\nj=2\n");

    CPrivateProfileFile fresh = Loaded(TestFile("new.ini"));
    EXPECT_EQ(fresh.GetString("S", "k", "0", 10), "0") << "a missing file reads as empty";
    fresh.SetString("S", "k", "1");
    ASSERT_TRUE(fresh.Save(message));
    EXPECT_EQ(ReadText(TestFile("new.ini")), "[S]\r\nk=1\r\n");
}

TEST(PrivateProfile, FailuresLeaveTheFileAsItWas) {
    // A folder in place of the file exists but gives no content, so Load must fail instead of
    // treating it as missing.
    mkdir(TestFile("folder.ini").c_str(), 0755);
    CPrivateProfileFile folder(TestFile("folder.ini"));
    CString message;
    EXPECT_FALSE(folder.Load(message)) << "it exists but cannot be read";
    EXPECT_FALSE(message.IsEmpty());

    WriteText(TestFile("plain"), "[S]\r\nk=1\r\n");
    // The parent of this path is a plain file, so nothing can exist or be created there. Load sees
    // a missing file and succeeds, and the failure shows at Save.
    CPrivateProfileFile inside(TestFile("plain") + "/a.ini");
    ASSERT_TRUE(inside.Load(message));
    inside.SetString("S", "k", "2");
    // Emptied first so that the text checked below can come from Save alone.
    message.Empty();
    EXPECT_FALSE(inside.Save(message));
    EXPECT_FALSE(message.IsEmpty());
    EXPECT_EQ(ReadText(TestFile("plain")), "[S]\r\nk=1\r\n");
}
