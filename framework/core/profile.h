// The settings profile in place of the registry: sections and keys in one INI file per program.
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <vector>
#include <sys/types.h>
#include "cstring.h"

// Every write goes to disk at once and atomically; reads see another process's writes.
class CProfile {
public:
    // The file "<profile root of registryRoot>/<profileName>.ini".
    CProfile(const CString& registryRoot, const CString& profileName);
    // A profile kept in the given file.
    explicit CProfile(const CString& path);

    const CString& GetPath() const { return m_path; }
    const CString& GetProfileName() const { return m_profileName; }

    int GetProfileInt(const char* section, const char* key, int defaultValue) const;
    CString GetProfileString(const char* section, const char* key, const char* defaultValue = "") const;
    // False when the key does not exist or is not a binary value.
    bool GetProfileBinary(const char* section, const char* key, std::vector<BYTE>& data) const;
    bool HasKey(const char* section, const char* key) const;
    // Doubles are kept as text with 16 decimals; a missing or empty key reads as the default.
    double GetProfileDouble(const char* section, const char* key, double defaultValue) const;

    bool WriteProfileInt(const char* section, const char* key, int value);
    bool WriteProfileString(const char* section, const char* key, const char* value);
    bool WriteProfileDouble(const char* section, const char* key, double value);
    bool WriteProfileBinary(const char* section, const char* key, const void* data, UINT size);
    bool DeleteKey(const char* section, const char* key);
    bool DeleteSection(const char* section);

    std::vector<CString> GetSections() const;
    std::vector<CString> GetKeys(const char* section) const;

    // What the profile could not use, found since the last call: each value that takes its default from
    // now on ("[section] key"), and each broken section header, whose keys are left out.
    struct Problems {
        std::vector<CString> replacedKeys;
        std::vector<CString> brokenHeaders;
        // The file as it was before anything was written back; empty when no copy could be kept.
        CString copyPath;
        bool Any() const { return !replacedKeys.empty() || !brokenHeaders.empty(); }
    };
    Problems TakeProblems();

private:
    using Sections = std::map<CString, std::map<CString, CString>>;
    std::optional<CString> Lookup(const char* section, const char* key) const;
    // The value cannot be used: it is dropped, so that reads take their defaults and writes leave it out.
    // The second form expects the lock held.
    void Replace(const char* section, const char* key, const CString& value) const;
    void Drop(const CString& section, const CString& key, const CString& value) const;
    void KeepCopy(const std::string& text) const;
    void Refresh() const;
    template <class Edit>
    bool Modify(Edit edit);
    static Sections Parse(const std::string& text, std::vector<CString>* brokenHeaders);
    static std::string Render(const Sections& sections);

    CString m_path;
    CString m_profileName;
    mutable std::mutex m_mutex;
    mutable Sections m_sections;
    mutable std::int64_t m_stamp = -1;  // mtime and size of what m_sections holds
    mutable std::int64_t m_size = -1;
    struct Replacement {
        CString section, key, value;
    };
    mutable std::vector<Replacement> m_replaced;
    mutable std::vector<CString> m_brokenHeaders;
    mutable size_t m_replacedTaken = 0, m_headersTaken = 0;
    mutable CString m_copyPath;
};

// The registry root the programs share.
inline constexpr const char* kOrnvikRegistryRoot = "ORNVIK ALDER";

// The profile of the running program; set once at start-up.
void AfxSetProfile(const CString& registryRoot, const CString& profileName);
CProfile& AfxGetProfile();
