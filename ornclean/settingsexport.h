// The settings export file, OrnClean's own copy of profile sections: a header line naming the format and
// its version, then per profile a line "Profile <line count> <name>" followed by that many lines of the
// profile's INI text. Backups write it; the restore reads only this format.
#pragma once
#include <utility>
#include <vector>
#include "framework/core/cstring.h"

namespace ornclean {

enum class ExportResult { Ok, FileNotFound, AccessDenied, GeneralError };

struct CExportedSection {
    CString name;
    std::vector<std::pair<CString, CString>> values;
};

struct CExportedProfile {
    CString name;
    std::vector<CString> lines;
    std::vector<CExportedSection> sections;
};

class CSettingsExport {
public:
    static constexpr const char* kHeader = "Ornvik Settings Export 1";

    // The section of the named profile under the root (as it stands in the profile's file, none when it has
    // no such section).
    static ExportResult WriteSection(const CString& path, const CString& profileName, const CString& section);
    // Every section of every profile under the root.
    static ExportResult WriteRoot(const CString& path);
    // The whole file checked: FileNotFound, or GeneralError for a file not of this format or damaged.
    static ExportResult Read(const CString& path, std::vector<CExportedProfile>& profiles);
    // Every value into its profile under the root; AccessDenied when a profile cannot be written.
    static ExportResult Apply(const std::vector<CExportedProfile>& profiles);

private:
    static ExportResult Write(const CString& path, const std::vector<CExportedProfile>& profiles);
};

}  // namespace ornclean
