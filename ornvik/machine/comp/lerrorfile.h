// "Lerror.DAT": the per-axis nominal and actual pairs in inches that the calibration program writes and
// the main program reads and edits, a private-profile file in the system folder.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/machine/comp/linearcompentry.h"

// More points than a table of one axis can sensibly hold: such a count comes from a damaged file.
constexpr int kMaxLinearErrorEntries = 100000;

class CLinearErrorFile {
public:
    static constexpr const char* kFileName = "Lerror.DAT";

    explicit CLinearErrorFile(const CString& path = SystemPath());

    // The file in "SYSTEM SETTINGS"/"Default System Dir"; a file there whose name differs only in case is
    // the same table.
    static CString SystemPath();
    // The file in that folder, found as SystemPath finds it.
    static CString PathIn(const CString& folder);
    // "X", "Y", "Z" for the axes 0, 1, 2 in messages.
    static const char* AxisName(int axis);
    const CString& GetPath() const { return m_path; }

    // The points of one axis (0 X, 1 Y, 2 Z) in file order, slopes not set. A missing or unreadable file,
    // section or key reads as 0. FALSE, with message, when the count is beyond kMaxLinearErrorEntries.
    BOOL ReadAxis(int axis, std::vector<CLinearCompEntry>& points, CString& message) const;
    // Writes the count and then each point's nominal and actual with 6 decimals, in this order; keys of a
    // longer earlier table and every other section stay. FALSE, with message, when the file exists but
    // cannot be read or cannot be written; the file is then as it was.
    BOOL WriteAxis(int axis, const std::vector<CLinearCompEntry>& points, CString& message) const;

private:
    CString m_path;
};
