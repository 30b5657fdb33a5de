#include "profile.h"
#include <algorithm>
#include <cerrno>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include "file.h"
#include "paths.h"
#include "trace.h"

namespace {
// Values and keys may hold any text; these escapes keep one entry on one line.
// Keys also escape what would make their line a section, a comment or a split.
std::string Escape(const std::string& s, bool key) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '=': out += key ? "\\e" : "="; break;
        case '[': out += key ? "\\b" : "["; break;
        case ';': out += key ? "\\s" : ";"; break;
        default: out += c;
        }
    }
    return out;
}

// What Escape wrote, letter by letter.
constexpr std::string_view kEscapes = "n\nr\re=b[s;";

constexpr const char* kBinaryPrefix = "hex:";
constexpr const char* kCopySuffix = ".damaged";
// No setting of these programs holds a number this large; beyond it a number is taken as damage.
constexpr double kLargestSetting = 1e12;

// A line of the file for a message: NUL bytes made visible, and not too long to read.
CString ShownText(const std::string& line) {
    constexpr size_t kMost = 60;
    std::string shown;
    for (char c : line.substr(0, kMost)) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return line.size() > kMost ? shown + "..." : shown;
}

// The whole text is the number, blanks around it allowed.
bool WhollyRead(const std::string& text, const char* end) {
    size_t at = size_t(end - text.c_str());
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    return end != text.c_str() && at == text.size();
}

// The number the text starts with, as the C conversion reads it, when it is one a setting can hold.
std::optional<double> ReadDouble(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(d) || std::fabs(d) > kLargestSetting) return std::nullopt;
    if (errno == ERANGE && d != 0.0) return std::nullopt;
    return d;
}

std::optional<int> ReadInt(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || n < INT_MIN || n > INT_MAX) return std::nullopt;
    return int(n);
}

// A NUL byte, or a number that no field takes whatever its type: a whole number beyond 64 bits, or one
// with a point or an exponent that is not finite or beyond any setting. A word such as "nan" or "inf"
// may be a name in a text field; a number field refuses it when it is read.
bool IsNonsense(const std::string& text) {
    if (text.find('\0') != std::string::npos) return true;
    if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    char* end = nullptr;
    errno = 0;
    std::strtoll(text.c_str(), &end, 10);
    if (WhollyRead(text, end)) return errno == ERANGE;
    std::strtod(text.c_str(), &end);
    return WhollyRead(text, end) && !ReadDouble(text);
}

// Serialises writers of one file across threads and processes.
class FileLock {
public:
    explicit FileLock(const std::string& path) {
        m_fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~FileLock() {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_UN);
            ::close(m_fd);
        }
    }

private:
    int m_fd;
};
}  // namespace

CProfile::CProfile(const CString& registryRoot, const CString& profileName)
    : m_path(PathJoin(AfxGetProfileRoot(registryRoot), profileName + ".ini")), m_profileName(profileName) {}

CProfile::CProfile(const CString& path) : m_path(path), m_profileName(PathWithoutExtension(PathFileName(path))) {}

CProfile::Sections CProfile::Parse(const std::string& text, std::vector<CString>* brokenHeaders) {
    Sections sections;
    std::map<CString, CString>* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        pos = eol + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        // A key line never starts with "[" (Escape sees to it): this is a header, whole or broken. The keys
        // below a broken one belong to no section that can be named, not to the one before it.
        if (line[0] == '[') {
            if (line.size() >= 2 && line.back() == ']' && line.find('\0') == std::string::npos) {
                current = &sections[UnescapeText(line.substr(1, line.size() - 2), kEscapes)];
            } else {
                current = nullptr;
                if (brokenHeaders) brokenHeaders->push_back(ShownText(line));
            }
            continue;
        }
        size_t eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        (*current)[UnescapeText(line.substr(0, eq), kEscapes)] = UnescapeText(line.substr(eq + 1), kEscapes);
    }
    return sections;
}

std::string CProfile::Render(const Sections& sections) {
    std::string out;
    for (const auto& [name, keys] : sections) {
        out += "[" + Escape(name, false) + "]\n";
        for (const auto& [key, value] : keys) out += Escape(key, true) + "=" + Escape(value, false) + "\n";
        out += "\n";
    }
    return out;
}

void CProfile::Refresh() const {
    struct stat st {};
    if (::stat(m_path.c_str(), &st) != 0) {
        m_sections.clear();
        m_stamp = 0;
        m_size = 0;
        return;
    }
    std::int64_t stamp = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (stamp == m_stamp && std::int64_t(st.st_size) == m_size) return;
    try {
        std::vector<BYTE> data = ReadWholeFile(m_path.c_str());
        const std::string text(data.begin(), data.end());
        std::vector<CString> broken;
        m_sections = Parse(text, &broken);
        m_stamp = stamp;
        m_size = std::int64_t(st.st_size);
        for (const CString& header : broken) {
            if (std::find(m_brokenHeaders.begin(), m_brokenHeaders.end(), header) != m_brokenHeaders.end()) continue;
            TRACE("profile %s: the section header \"%s\" is broken; its keys are left out", m_path.c_str(),
                  header.c_str());
            m_brokenHeaders.push_back(header);
        }
        if (!broken.empty()) KeepCopy(text);
        // Whatever type a field has, it cannot use these; what could not be used earlier stays dropped
        // unless someone has written a value since.
        std::vector<std::pair<CString, CString>> unusable;
        for (const auto& [name, keys] : m_sections)
            for (const auto& [key, value] : keys) {
                // clang 14 captures no structured binding, only a name bound to it
                auto same = [&name = name, &key = key, &value = value](const Replacement& r) {
                    return r.section == name && r.key == key && r.value == value;
                };
                const bool replaced = std::any_of(m_replaced.begin(), m_replaced.end(), same);
                if (replaced || IsNonsense(value)) unusable.emplace_back(name, key);
            }
        for (const auto& [name, key] : unusable) Drop(name, key, m_sections[name][key]);
    } catch (const CFileException& e) {
        TRACE("profile %s unreadable: %s", m_path.c_str(), e.GetErrorMessage().c_str());
    }
}

std::optional<CString> CProfile::Lookup(const char* section, const char* key) const {
    std::lock_guard lock(m_mutex);
    Refresh();
    auto s = m_sections.find(section);
    if (s == m_sections.end()) return std::nullopt;
    auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

void CProfile::KeepCopy(const std::string& text) const {
    if (!m_copyPath.IsEmpty()) return;
    CString copy = m_path + kCopySuffix;
    try {
        // Another profile object of this file may have kept the same copy already.
        for (int n = 2; FileExists(copy); ++n) {
            const std::vector<BYTE> kept = ReadWholeFile(copy.c_str());
            if (std::string(kept.begin(), kept.end()) == text) {
                m_copyPath = copy;
                return;
            }
            copy = FormatString("%s%s%d", m_path.c_str(), kCopySuffix, n);
        }
        WriteFileAtomically(copy.c_str(), text.data(), text.size());
        m_copyPath = copy;
    } catch (const CFileException& e) {
        TRACE("profile %s: no copy kept: %s", m_path.c_str(), e.GetReportMessage().c_str());
    }
}

void CProfile::Drop(const CString& section, const CString& key, const CString& value) const {
    auto known = std::find_if(m_replaced.begin(), m_replaced.end(),
                              [&](const Replacement& r) { return r.section == section && r.key == key; });
    if (known == m_replaced.end()) {
        // The value itself stays out of the trace: it may be a password.
        TRACE("profile %s: [%s] %s cannot be used; it takes its default", m_path.c_str(), section.c_str(),
              key.c_str());
        m_replaced.push_back({section, key, value});
        try {
            const std::vector<BYTE> data = ReadWholeFile(m_path.c_str());
            KeepCopy(std::string(data.begin(), data.end()));
        } catch (const CFileException& e) {
            TRACE("profile %s: no copy kept: %s", m_path.c_str(), e.GetReportMessage().c_str());
        }
    }
    auto s = m_sections.find(section);
    if (s == m_sections.end()) return;
    auto k = s->second.find(key);
    if (k != s->second.end() && k->second == value) s->second.erase(k);
}

void CProfile::Replace(const char* section, const char* key, const CString& value) const {
    std::lock_guard lock(m_mutex);
    Drop(section, key, value);
}

CProfile::Problems CProfile::TakeProblems() {
    std::lock_guard lock(m_mutex);
    Problems problems;
    for (size_t i = m_replacedTaken; i < m_replaced.size(); ++i)
        problems.replacedKeys.push_back("[" + m_replaced[i].section + "] " + m_replaced[i].key);
    problems.brokenHeaders.assign(m_brokenHeaders.begin() + std::ptrdiff_t(m_headersTaken), m_brokenHeaders.end());
    m_replacedTaken = m_replaced.size();
    m_headersTaken = m_brokenHeaders.size();
    problems.copyPath = m_copyPath;
    return problems;
}

template <class Edit>
bool CProfile::Modify(Edit edit) {
    std::lock_guard lock(m_mutex);
    if (!AfxEnsureFolder(PathFolder(m_path))) {
        TRACE("profile folder of %s cannot be created", m_path.c_str());
        return false;
    }
    FileLock fileLock(m_path);
    m_stamp = -1;  // another process may have written since we looked
    Refresh();
    edit(m_sections);
    std::string text = Render(m_sections);
    try {
        WriteFileAtomically(m_path.c_str(), text.data(), text.size());
    } catch (const CFileException& e) {
        TRACE("profile %s not written: %s", m_path.c_str(), e.GetErrorMessage().c_str());
        m_stamp = -1;
        return false;
    }
    m_stamp = -1;
    return true;
}

int CProfile::GetProfileInt(const char* section, const char* key, int defaultValue) const {
    auto v = Lookup(section, key);
    if (!v || v->empty()) return defaultValue;
    if (const std::optional<int> n = ReadInt(*v)) return *n;
    Replace(section, key, *v);
    return defaultValue;
}

CString CProfile::GetProfileString(const char* section, const char* key, const char* defaultValue) const {
    auto v = Lookup(section, key);
    return v ? *v : CString(defaultValue ? defaultValue : "");
}

bool CProfile::GetProfileBinary(const char* section, const char* key, std::vector<BYTE>& data) const {
    auto v = Lookup(section, key);
    if (!v || v->rfind(kBinaryPrefix, 0) != 0) return false;
    std::string hex = v->substr(4);
    if (hex.size() % 2) return false;
    std::vector<BYTE> out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        char pair[3] = {hex[i], hex[i + 1], 0};
        char* end = nullptr;
        unsigned long b = std::strtoul(pair, &end, 16);
        if (end != pair + 2) return false;
        out.push_back(BYTE(b));
    }
    data = std::move(out);
    return true;
}

bool CProfile::HasKey(const char* section, const char* key) const { return Lookup(section, key).has_value(); }

double CProfile::GetProfileDouble(const char* section, const char* key, double defaultValue) const {
    auto v = Lookup(section, key);
    if (!v || v->empty()) return defaultValue;
    if (const std::optional<double> d = ReadDouble(*v)) return *d;
    Replace(section, key, *v);
    return defaultValue;
}

bool CProfile::WriteProfileDouble(const char* section, const char* key, double value) {
    return WriteProfileString(section, key, FormatString("%.*lf", 16, value).c_str());
}

bool CProfile::WriteProfileInt(const char* section, const char* key, int value) {
    return WriteProfileString(section, key, std::to_string(value).c_str());
}

bool CProfile::WriteProfileString(const char* section, const char* key, const char* value) {
    return Modify([&](Sections& s) { s[section][key] = value ? value : ""; });
}

bool CProfile::WriteProfileBinary(const char* section, const char* key, const void* data, UINT size) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = kBinaryPrefix;
    auto* p = static_cast<const BYTE*>(data);
    for (UINT i = 0; i < size; ++i) {
        text += digits[p[i] >> 4];
        text += digits[p[i] & 15];
    }
    return WriteProfileString(section, key, text.c_str());
}

bool CProfile::DeleteKey(const char* section, const char* key) {
    return Modify([&](Sections& s) {
        auto it = s.find(section);
        if (it != s.end()) it->second.erase(key);
    });
}

bool CProfile::DeleteSection(const char* section) {
    return Modify([&](Sections& s) { s.erase(section); });
}

std::vector<CString> CProfile::GetSections() const {
    std::lock_guard lock(m_mutex);
    Refresh();
    std::vector<CString> names;
    for (const auto& [name, keys] : m_sections) names.push_back(name);
    return names;
}

std::vector<CString> CProfile::GetKeys(const char* section) const {
    std::lock_guard lock(m_mutex);
    Refresh();
    std::vector<CString> names;
    auto it = m_sections.find(section);
    if (it != m_sections.end())
        for (const auto& [key, value] : it->second) names.push_back(key);
    return names;
}

namespace {
std::mutex g_appProfileMutex;
CString g_registryRoot = kOrnvikRegistryRoot;
CString g_profileName = "Ornvik";
// Earlier profiles stay alive: a caller may still hold one when ORNVIK_HOME moves (between tests).
std::vector<std::unique_ptr<CProfile>> g_profiles;
}  // namespace

void AfxSetProfile(const CString& registryRoot, const CString& profileName) {
    std::lock_guard lock(g_appProfileMutex);
    g_registryRoot = registryRoot;
    g_profileName = profileName;
    g_profiles.push_back(std::make_unique<CProfile>(registryRoot, profileName));
}

CProfile& AfxGetProfile() {
    std::lock_guard lock(g_appProfileMutex);
    CString path = PathJoin(AfxGetProfileRoot(g_registryRoot), g_profileName + ".ini");
    if (g_profiles.empty() || g_profiles.back()->GetPath() != path)
        g_profiles.push_back(std::make_unique<CProfile>(g_registryRoot, g_profileName));
    return *g_profiles.back();
}
