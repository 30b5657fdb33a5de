// Arbitrary bytes as an OrnClean settings export, read and restored as the restore does. What was read,
// exported again from the restored profiles, reads back with the same values.
// Run: fuzz_settingsexport NEW_CORPUS_DIR fuzz/corpus/settingsexport
#include <map>
#include <tuple>
#include "fuzzhome.h"
#include "ornclean/settingsexport.h"
#include "ornclean/strings.h"

namespace {
using namespace ornclean;
using Values = std::map<std::tuple<CString, CString, CString>, CString>;

Values Flatten(const std::vector<CExportedProfile>& profiles) {
    Values values;
    for (const CExportedProfile& p : profiles)
        for (const CExportedSection& s : p.sections)
            for (const auto& [key, value] : s.values) values[{p.name, s.name, key}] = value;
    return values;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzHome harness;
    static const CString path = harness.systemFolder + "export.TXT", again = harness.systemFolder + "again.TXT";
    std::filesystem::remove_all(AfxGetProfileRoot(kRegistryRoot).c_str());
    WriteFuzzInput(path, data, size);
    std::vector<CExportedProfile> profiles;
    if (CSettingsExport::Read(path, profiles) != ExportResult::Ok) return 0;
    if (CSettingsExport::Apply(profiles) != ExportResult::Ok) return 0;
    std::vector<CExportedProfile> back;
    if (CSettingsExport::WriteRoot(again) != ExportResult::Ok || CSettingsExport::Read(again, back) != ExportResult::Ok)
        std::abort();
    Values restored = Flatten(back);
    for (const auto& [where, value] : Flatten(profiles))
        if (restored[where] != value) std::abort();
    return 0;
}
