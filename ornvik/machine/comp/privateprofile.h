// A Windows private-profile (INI) file, read and edited by the rules of the Windows profile functions, so
// that files written on either side keep their layout and their other sections.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "framework/core/cstring.h"

class CPrivateProfileFile {
public:
    explicit CPrivateProfileFile(const CString& path);

    const CString& GetPath() const { return m_path; }

    // A missing file reads as empty; FALSE, with the reason in message, when it exists but cannot be read.
    BOOL Load(CString& message);
    // The value as the profile functions copy it into a buffer of bufferSize characters: blanks around it
    // and one pair of enclosing quotes removed; the default when the section or key is missing or the key
    // has no '='.
    CString GetString(const char* section, const char* key, const char* defaultValue, int bufferSize) const;
    // Replaces the value of the first such key in place; a new key goes after the last key of its section,
    // a new section at the end of the file.
    void SetString(const char* section, const char* key, const char* value);
    // Writes every change at once; a failure leaves the file on disk as it was.
    BOOL Save(CString& message) const;

private:
    struct Section {
        std::string header;              // the header line as written; empty before the first section
        std::vector<std::string> lines;  // the lines after the header
        std::map<std::string, size_t> keys;  // lower-case key name to the line of its first occurrence
        size_t trailing = 0;             // blank and comment lines that end the section
    };
    void Parse(const std::string& text);
    const Section* FindSection(const std::string& name) const;

    CString m_path;
    std::vector<Section> m_sections;
    std::map<std::string, size_t> m_sectionIndex;  // lower-case name to the first section of that name
    std::string m_eol = "\r\n";
    bool m_finalEol = true;
};
