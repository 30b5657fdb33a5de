/*
 * Keeps each axis's point table as numbered keys in a profile file, where a stored count decides
 * how many of them are valid. Reading and writing both load the file into a fresh object first. A
 * write then changes only the keys of one axis in memory and saves the result, so the other axes'
 * tables are carried through. The count and value keys are built from the same format strings on
 * both sides and must stay in step.
 */
#include "ornvik/machine/comp/lerrorfile.h"
#include <cstdlib>
#include <filesystem>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/machine/comp/privateprofile.h"

namespace {
constexpr UINT IDS_LERROR_TOO_MANY = 5100012;
constexpr UINT IDS_LERROR_NOT_WRITTEN = 5100013;
constexpr const char* kCountSection = "Number of Entries";
// The buffers the profile functions fill: a count of up to 9 digits, a value of up to 254 characters.
constexpr int kCountBuffer = 10;
constexpr int kValueBuffer = 255;
}  // namespace

CLinearErrorFile::CLinearErrorFile(const CString& path) : m_path(path) {}

CString CLinearErrorFile::SystemPath() {
    return PathIn(AfxGetSystemFolder());
}

CString CLinearErrorFile::PathIn(const CString& folder) {
    CString path = PathJoin(folder, kFileName);
    // The exact name is tried first; only when it is missing is the folder scanned for another
    // spelling.
    if (FileExists(path)) return path;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.c_str(), ec), end; !ec && it != end; it.increment(ec)) {
        CString name = it->path().filename().string();
        if (name.CompareNoCase(kFileName) == 0) return PathJoin(folder, name);
    }
    // With no match, or a folder that cannot be listed, the standard name is returned, so a later
    // write has a path to create.
    return path;
}

const char* CLinearErrorFile::AxisName(int axis) {
    static constexpr const char* kNames[3] = {"X", "Y", "Z"};
    return axis >= 0 && axis < 3 ? kNames[axis] : "?";
}

BOOL CLinearErrorFile::ReadAxis(int axis, std::vector<CLinearCompEntry>& points, CString& message) const {
    points.clear();
    CPrivateProfileFile file(m_path);
    CString ignored;
    if (!file.Load(ignored)) return TRUE;
    // Nine digits at most keep the number within an int. Text that is no number gives 0, and a
    // zero or negative count leaves the loop below idle.
    int count = std::atoi(
        file.GetString(kCountSection, FormatString("Number of Entries %d", axis).c_str(), "0", kCountBuffer).c_str());
    if (count > kMaxLinearErrorEntries) {
        message = AfxFormatStringId(IDS_LERROR_TOO_MANY, AxisName(axis), m_path.c_str(), count,
                                    kMaxLinearErrorEntries);
        return FALSE;
    }
    CString nominalSection = FormatString("Nominal Data %d", axis);
    CString actualSection = FormatString("Actual Data %d", axis);
    // The count rules, not the keys present: with a count of 3 and no "value 2", the third point
    // is 0, 0.
    for (int i = 0; i < count; ++i) {
        CString key = FormatString("value %d", i);
        points.emplace_back(std::atof(file.GetString(nominalSection.c_str(), key.c_str(), "0", kValueBuffer).c_str()),
                            std::atof(file.GetString(actualSection.c_str(), key.c_str(), "0", kValueBuffer).c_str()));
    }
    return TRUE;
}

BOOL CLinearErrorFile::WriteAxis(int axis, const std::vector<CLinearCompEntry>& points, CString& message) const {
    CPrivateProfileFile file(m_path);
    CString reason;
    // Rewriting a file we could not read would lose the tables of the other axes.
    if (!file.Load(reason)) {
        message = AfxFormatStringId(IDS_LERROR_NOT_WRITTEN, m_path.c_str(), reason.c_str());
        return FALSE;
    }
    // After a table shrinks from 5 points to 3, "value 3" and "value 4" remain in the file, but
    // this count keeps ReadAxis from reaching them.
    file.SetString(kCountSection, FormatString("Number of Entries %d", axis).c_str(),
                   FormatString("%d", int(points.size())).c_str());
    CString nominalSection = FormatString("Nominal Data %d", axis);
    CString actualSection = FormatString("Actual Data %d", axis);
    for (size_t i = 0; i < points.size(); ++i) {
        CString key = FormatString("value %d", int(i));
        // Six decimals round the point: 1.23456789 is stored as 1.234568.
        file.SetString(nominalSection.c_str(), key.c_str(), FormatString("%.6f", points[i].nominal).c_str());
        file.SetString(actualSection.c_str(), key.c_str(), FormatString("%.6f", points[i].actual).c_str());
    }
    AfxEnsureFolder(PathFolder(m_path));
    if (!file.Save(reason)) {
        message = AfxFormatStringId(IDS_LERROR_NOT_WRITTEN, m_path.c_str(), reason.c_str());
        return FALSE;
    }
    return TRUE;
}
