// Arbitrary bytes as the settings file, read as a program reads its settings: every key as text, number
// and double, what could not be used taken once. A write then renders the file anew, and what the
// profile held reads back the same from it.
// Run: fuzz_profile NEW_CORPUS_DIR fuzz/corpus/profile
#include <map>
#include <utility>
#include "fuzzhome.h"

namespace {
using Values = std::map<std::pair<CString, CString>, CString>;

Values Read(const CProfile& profile) {
    Values values;
    for (const CString& section : profile.GetSections())
        for (const CString& key : profile.GetKeys(section.c_str())) {
            values[{section, key}] = profile.GetProfileString(section.c_str(), key.c_str());
            profile.GetProfileInt(section.c_str(), key.c_str(), 0);
            profile.GetProfileDouble(section.c_str(), key.c_str(), 0.0);
        }
    return values;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzHome harness;
    static const CString path = harness.systemFolder + "Fuzz.ini";
    std::filesystem::remove_all(harness.systemFolder.c_str());
    AfxEnsureFolder(harness.systemFolder);
    WriteFuzzInput(path, data, size);
    Values before;
    {
        CProfile profile(path);
        Read(profile);
        profile.TakeProblems();
        before = Read(profile);
        if (!profile.WriteProfileString("Fuzz", "Written", "1")) return 0;
    }
    before[{"Fuzz", "Written"}] = "1";
    CProfile again(path);
    if (Read(again) != before) std::abort();
    return 0;
}
