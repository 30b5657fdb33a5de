/*
 * Keeps an INI file in memory as its lines in file order, with an index of section and key names
 * over them, so that an edit touches one line and the others are written back with their text
 * unchanged. The constructor starts with an empty file, and Load replaces the whole content,
 * unsaved edits included. GetString and SetString work in memory; the disk changes in Save. Call
 * Load before SetString and Save, or Save replaces the file with the new keys alone.
 */
#include "ornvik/machine/comp/privateprofile.h"
#include <algorithm>
#include <cerrno>
#include "framework/core/file.h"

namespace {
constexpr const char* kBlanks = " \t";

std::string Trimmed(const std::string& s) {
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

// A line without '=' counts as a key line too: GetString gives the default for it, and SetString
// turns it into "key=value".
bool IsKeyLine(const std::string& trimmed) { return !trimmed.empty() && trimmed[0] != ';' && trimmed[0] != '['; }

// The key name of a key line, as written.
std::string KeyName(const std::string& trimmed) { return Trimmed(trimmed.substr(0, trimmed.find('='))); }

// Expects a text that starts with '['. "[ A ] x" gives "A"; without a ']' the rest of the line is
// the name.
std::string SectionName(const std::string& trimmed) {
    size_t close = trimmed.find(']');
    return Trimmed(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}
}  // namespace

CPrivateProfileFile::CPrivateProfileFile(const CString& path) : m_path(path) { Parse({}); }

BOOL CPrivateProfileFile::Load(CString& message) {
    std::vector<BYTE> data;
    try {
        data = ReadWholeFile(m_path.c_str());
    } catch (const CFileException& e) {
        // A folder on the way that is a file also means there is no such file.
        if (e.m_lOsError == ENOENT || e.m_lOsError == ENOTDIR) {
            Parse({});
            return TRUE;
        }
        message = e.GetErrorMessage();
        return FALSE;
    }
    Parse(std::string(data.begin(), data.end()));
    return TRUE;
}

void CPrivateProfileFile::Parse(const std::string& text) {
    // The nameless first section takes the lines before the first header. It is not in the index,
    // so no name leads to it, but Save writes its lines back.
    m_sections.assign(1, Section{});
    m_sectionIndex.clear();
    bool crlf = text.find("\r\n") != std::string::npos;
    // One CRLF in the text is enough for Save to end all lines that way; a text without line ends
    // gets CRLF as well.
    m_eol = crlf || text.find('\n') == std::string::npos ? "\r\n" : "\n";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string trimmed = Trimmed(line);
        if (!trimmed.empty() && trimmed[0] == '[') {
            m_sections.push_back(Section{line, {}, {}, 0});
            // emplace keeps an entry that is already there, so of two sections with one name the
            // first is read and edited. The later one stays in m_sections and is saved.
            m_sectionIndex.emplace(Lower(SectionName(trimmed)), m_sections.size() - 1);
            continue;
        }
        Section& section = m_sections.back();
        section.lines.push_back(line);
        if (IsKeyLine(trimmed)) {
            section.keys.emplace(Lower(KeyName(trimmed)), section.lines.size() - 1);
            section.trailing = 0;
        } else {
            ++section.trailing;
        }
    }
}

const CPrivateProfileFile::Section* CPrivateProfileFile::FindSection(const std::string& name) const {
    auto it = m_sectionIndex.find(Lower(name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

CString CPrivateProfileFile::GetString(const char* section, const char* key, const char* defaultValue,
                                       int bufferSize) const {
    std::string value = defaultValue ? defaultValue : "";
    if (const Section* s = FindSection(section)) {
        auto it = s->keys.find(Lower(key));
        if (it != s->keys.end()) {
            std::string trimmed = Trimmed(s->lines[it->second]);
            size_t equals = trimmed.find('=');
            if (equals != std::string::npos) {
                value = Trimmed(trimmed.substr(equals + 1));
                // The blanks went first, so blanks inside the quotes survive. The size check
                // leaves a value that is a single quote character alone.
                if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
                    value = value.substr(1, value.size() - 2);
            }
        }
    }
    if (bufferSize < 1) return {};
    // One character of the buffer belongs to the terminator: a size of 5 returns at most 4
    // characters.
    return CString(value.substr(0, size_t(bufferSize - 1)));
}

void CPrivateProfileFile::SetString(const char* section, const char* key, const char* value) {
    auto found = m_sectionIndex.find(Lower(section));
    if (found == m_sectionIndex.end()) {
        m_sections.push_back(Section{"[" + std::string(section) + "]", {}, {}, 0});
        found = m_sectionIndex.emplace(Lower(section), m_sections.size() - 1).first;
    }
    Section& s = m_sections[found->second];
    auto it = s.keys.find(Lower(key));
    if (it != s.keys.end()) {
        // The key keeps its spelling, but blanks before it and around '=' are dropped.
        s.lines[it->second] = KeyName(Trimmed(s.lines[it->second])) + "=" + value;
        return;
    }
    // Only blank and comment lines follow the insertion point, so no stored key line moves.
    size_t at = s.lines.size() - s.trailing;
    // With the lines "a=1", blank and ";note", trailing is 2 and at is 1: the new key lands below
    // "a=1". The two lines still end the section, so trailing stays right.
    s.lines.insert(s.lines.begin() + std::ptrdiff_t(at), std::string(key) + "=" + value);
    s.keys.emplace(Lower(key), at);
}

BOOL CPrivateProfileFile::Save(CString& message) const {
    std::string text;
    for (const Section& s : m_sections) {
        if (!s.header.empty()) text += s.header + m_eol;
        for (const std::string& line : s.lines) text += line + m_eol;
    }
    try {
        WriteFileAtomically(m_path.c_str(), text.data(), text.size());
    } catch (const CFileException& e) {
        message = e.GetErrorMessage();
        return FALSE;
    }
    return TRUE;
}
