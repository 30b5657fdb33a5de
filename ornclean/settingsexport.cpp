/*
 * Saves profile files from the registry root into one text export and restores them. WriteSection
 * and WriteRoot collect raw lines and hand them to Write, which puts a header first and a count
 * line before each profile. Read checks the whole export and parses its values through a temporary
 * profile before handing anything back. Apply uses only those parsed sections, not the raw lines,
 * so it needs the output of Read.
 */
#include "settingsexport.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "strings.h"
#include "textfile.h"

namespace ornclean {
namespace {
namespace fs = std::filesystem;

// The trailing space belongs to the tag: Read takes the line count from the character right after
// it.
constexpr const char* kProfileTag = "Profile ";

CString ProfilePath(const CString& name) { return PathJoin(AfxGetProfileRoot(kRegistryRoot), name + ".ini"); }

// The profile's file as lines; none when it does not exist yet.
std::vector<CString> ProfileLines(const CString& name) {
    const CString path = ProfilePath(name);
    return FileExists(path) ? ReadTextLines(path) : std::vector<CString>();
}

bool IsHeader(const CString& line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// Empty, a comment, a section header or a key line: what a profile's file holds.
// A control character other than a tab: no line of an export or a profile carries it back.
bool HasControlCharacter(const CString& text, bool tabAllowed) {
    return std::any_of(text.begin(), text.end(), [&](char c) {
        // Without the cast a signed char would make the bytes of UTF-8 text negative, so 0xC2
        // would count as -62 and be refused as a control character.
        return static_cast<unsigned char>(c) < 0x20 && !(tabAllowed && c == '\t');
    });
}

// A line opening with '[' but not closing with ']' is refused even when it holds '=', so "[a=b" is
// no key line.
bool IsProfileLine(const CString& line) {
    if (HasControlCharacter(line, true)) return false;
    return line.empty() || line[0] == ';' || IsHeader(line) || (line[0] != '[' && line.find('=') != CString::npos);
}

// A profile's file name: nothing that reaches outside the root, and no control character.
bool IsProfileName(const CString& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(CString("/\\", 2)) == CString::npos &&
           !HasControlCharacter(name, false);
}

// The values of the lines, read as the profile reads its file.
bool ParseSections(const std::vector<CString>& lines, std::vector<CExportedSection>& sections) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "ornclean-XXXXXX.ini").string();
    // mkstemps overwrites the six X in place, and 4 is the length of the ".ini" that must stay
    // after them.
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) return false;
    close(fd);
    const CString path = pattern;
    bool ok = true;
    CString copy;  // the profile keeps a file with an unusable value beside it; it goes with the read
    try {
        WriteTextLines(path, lines);
        CProfile profile(path);
        for (const CString& section : profile.GetSections()) {
            CExportedSection s{section, {}};
            for (const CString& key : profile.GetKeys(section.c_str()))
                s.values.emplace_back(key, profile.GetProfileString(section.c_str(), key.c_str()));
            sections.push_back(std::move(s));
        }
        // A reported problem fails the whole parse, though sections may already hold entries by
        // then; Read drops them with its local profile.
        const CProfile::Problems problems = profile.TakeProblems();
        copy = problems.copyPath;
        ok = !problems.Any();
    } catch (const CFileException&) {
        ok = false;
    }
    // Runs after success and failure alike, once the profile object is gone. Errors go into ec
    // unread, as the lock file or the copy need not exist.
    for (const CString& file : {path, CString(path + ".lock"), copy})
        if (!file.empty()) fs::remove(fs::path(file.c_str()), ec);
    return ok;
}
}  // namespace

ExportResult CSettingsExport::WriteSection(const CString& path, const CString& profileName, const CString& section) {
    CExportedProfile profile{profileName, {}, {}};
    try {
        bool inside = false;
        for (const CString& line : ProfileLines(profileName)) {
            if (IsHeader(line)) inside = line == "[" + section + "]";
            if (inside) profile.lines.push_back(line);
        }
    } catch (const CFileException&) {
        return ExportResult::AccessDenied;
    }
    return Write(path, {profile});
}

ExportResult CSettingsExport::WriteRoot(const CString& path) {
    std::vector<CExportedProfile> profiles;
    std::error_code ec;
    std::vector<CString> names;
    for (const auto& entry : fs::directory_iterator(fs::path(AfxGetProfileRoot(kRegistryRoot).c_str()), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".ini") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes exports of the same profiles list them in the
    // same order.
    std::sort(names.begin(), names.end());
    try {
        for (const CString& name : names) profiles.push_back({name, ProfileLines(name), {}});
    } catch (const CFileException&) {
        return ExportResult::AccessDenied;
    }
    return Write(path, profiles);
}

ExportResult CSettingsExport::Write(const CString& path, const std::vector<CExportedProfile>& profiles) {
    if (!FolderExists(PathFolder(path).empty() ? CString(".") : PathFolder(path))) return ExportResult::FileNotFound;
    std::vector<CString> lines = {kHeader};
    for (const CExportedProfile& p : profiles) {
        lines.push_back(FormatString("%s%zu %s", kProfileTag, p.lines.size(), p.name.c_str()));
        lines.insert(lines.end(), p.lines.begin(), p.lines.end());
    }
    try {
        WriteTextLines(path, lines);
    } catch (const CFileException&) {
        return ExportResult::AccessDenied;
    }
    return ExportResult::Ok;
}

// Leaves the result empty unless the whole export passes: entries gather in a local list that
// moves out only at the end.
ExportResult CSettingsExport::Read(const CString& path, std::vector<CExportedProfile>& profiles) {
    profiles.clear();
    if (!FileExists(path)) return ExportResult::FileNotFound;
    std::vector<CString> lines;
    try {
        lines = ReadTextLines(path);
    } catch (const CFileException&) {
        return ExportResult::AccessDenied;
    }
    if (lines.empty() || lines[0] != kHeader) return ExportResult::GeneralError;
    std::vector<CExportedProfile> read;
    for (size_t at = 1; at < lines.size();) {
        const CString& tag = lines[at];
        if (tag.rfind(kProfileTag, 0) != 0) return ExportResult::GeneralError;
        char* end = nullptr;
        const char* count = tag.c_str() + std::char_traits<char>::length(kProfileTag);
        const unsigned long n = std::strtoul(count, &end, 10);
        // Compares against the lines left after the tag, a difference that cannot wrap since at is
        // below the size: with 10 lines and at 4, up to 5 may follow. Overflowing counts and "-1"
        // come back huge from strtoul and fail here.
        if (end == count || *end != ' ' || n > lines.size() - at - 1) return ExportResult::GeneralError;
        CExportedProfile p{tag.substr(std::size_t(end + 1 - tag.c_str())), {}, {}};
        if (!IsProfileName(p.name)) return ExportResult::GeneralError;
        p.lines.assign(lines.begin() + std::ptrdiff_t(at + 1), lines.begin() + std::ptrdiff_t(at + 1 + n));
        if (!std::all_of(p.lines.begin(), p.lines.end(), IsProfileLine) || !ParseSections(p.lines, p.sections))
            return ExportResult::GeneralError;
        read.push_back(std::move(p));
        // Steps over the tag and its lines: a tag at 1 with 3 lines puts the next tag at 5.
        at += 1 + n;
    }
    profiles = std::move(read);
    return ExportResult::Ok;
}

// Sets the exported keys one by one through CProfile instead of replacing the profile's file. The
// first failed write ends it, and the writes before it are not undone.
ExportResult CSettingsExport::Apply(const std::vector<CExportedProfile>& profiles) {
    if (!AfxEnsureFolder(AfxGetProfileRoot(kRegistryRoot))) return ExportResult::AccessDenied;
    for (const CExportedProfile& p : profiles) {
        CProfile profile(kRegistryRoot, p.name);
        for (const CExportedSection& s : p.sections)
            for (const auto& [key, value] : s.values)
                if (!profile.WriteProfileString(s.name.c_str(), key.c_str(), value.c_str())) return ExportResult::AccessDenied;
    }
    return ExportResult::Ok;
}

}  // namespace ornclean
