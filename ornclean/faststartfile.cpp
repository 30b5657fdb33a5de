/*
 * Turns the fast-start pages of the current profile into a flat list of lines and back. A line's
 * meaning depends on its position alone, so the order in which the backup is gathered and the
 * index formulas used to check and restore it must change together. A list has to pass
 * IsFastStartBackup before RestoreFastStart, which indexes and converts without checks of its own.
 * The caller selects the profile.
 */
#include "faststartfile.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include "framework/core/profile.h"

namespace ornclean {
namespace {
constexpr const char* kHeader = "FSBU";

CString PageSection(int page) { return FormatString("FastStart Page %d", page); }

// The line of page p's (1 to 10) entry i (1 to 20), field 0 file, 1 description, 2 "SN Bool".
size_t EntryLine(int page, int entry, int field) {
    return 2 + size_t(page - 1) * (1 + 3 * kFastStartEntries) + 1 + size_t(entry - 1) * 3 + size_t(field);
}
size_t TitleLine(int page) { return 2 + size_t(page - 1) * (1 + 3 * kFastStartEntries); }

bool IsWholeNumber(const CString& text) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    // Rejects text without digits and values outside int, since the restore converts with atoi.
    // Blanks after the number are allowed, other text is not.
    if (end == text.c_str() || errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}
}  // namespace

std::vector<CString> FastStartBackupLines() {
    CProfile& profile = AfxGetProfile();
    std::vector<CString> lines = {kHeader};
    const int page = profile.GetProfileInt("SYSTEM SETTINGS", "default fs page", 0);
    lines.push_back(FormatString("%d", page < 0 || page > 9 ? 0 : page));
    for (int p = 1; p <= kFastStartPages; ++p) {
        const CString section = PageSection(p);
        lines.push_back(profile.GetProfileString(section.c_str(), "PageTitle", "Page"));
        for (int i = 1; i <= kFastStartEntries; ++i) {
            lines.push_back(profile.GetProfileString(section.c_str(), FormatString("File %d", i).c_str()));
            lines.push_back(profile.GetProfileString(section.c_str(), FormatString("Desc %d", i).c_str()));
            lines.push_back(FormatString("%d", profile.GetProfileInt(section.c_str(), FormatString("SN Bool %d", i).c_str(), 0)));
        }
    }
    return lines;
}

bool IsFastStartBackup(const std::vector<CString>& lines) {
    // The size is tested first, because the header, the page number and the indexed lines below
    // may be read only once all lines are known to exist.
    if (lines.size() != kFastStartLines || lines[0] != kHeader || !IsWholeNumber(lines[1])) return false;
    for (int p = 1; p <= kFastStartPages; ++p)
        for (int i = 1; i <= kFastStartEntries; ++i)
            if (!IsWholeNumber(lines[EntryLine(p, i, 2)])) return false;
    return true;
}

void RestoreFastStart(const std::vector<CString>& lines) {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt("SYSTEM SETTINGS", "default fs page", std::atoi(lines[1].c_str()));
    for (int p = 1; p <= kFastStartPages; ++p) {
        const CString section = PageSection(p);
        // Deleting first means that keys the backup does not hold do not survive in the page.
        profile.DeleteSection(section.c_str());
        profile.WriteProfileString(section.c_str(), "PageTitle", lines[TitleLine(p)].c_str());
        for (int i = 1; i <= kFastStartEntries; ++i) {
            profile.WriteProfileString(section.c_str(), FormatString("File %d", i).c_str(), lines[EntryLine(p, i, 0)].c_str());
            profile.WriteProfileString(section.c_str(), FormatString("Desc %d", i).c_str(), lines[EntryLine(p, i, 1)].c_str());
            profile.WriteProfileInt(section.c_str(), FormatString("SN Bool %d", i).c_str(),
                                    std::atoi(lines[EntryLine(p, i, 2)].c_str()));
        }
    }
}

}  // namespace ornclean
