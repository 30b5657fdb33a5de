// The volumetric compensation: the three axis tables of the OptoDyne laser system (linear and
// straightness errors along each axis) and the correction of a point from them.
#pragma once
#include <array>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/object.h"
#include "ornvik/machine/comp/c3dcomppoint.h"

class C3dComp : public CObject {
    DECLARE_DYNAMIC(C3dComp)
public:
    C3dComp() = default;

    // The messages of a load go to messages in the order they are to be shown, each in an exclamation box.
    // Loads the start offsets and the three tables from the files of "File Locations"/"OptoDyne sdx",
    // "OptoDyne sdy", "OptoDyne sdz".
    void LoadTables(std::vector<CString>& messages);
    // The start offsets from the X file: after its "PPP/NNN" line, the first line with a start key.
    // Offsets whose keys are missing keep their values; an empty path changes nothing.
    void ReadStartOffsets(const CString& path, std::vector<CString>& messages);
    // Replaces the table of one axis (0 X, 1 Y, 2 Z) from its file; an empty path changes nothing and
    // succeeds. A file that cannot be opened, gives fewer than two points, ends before its last point or
    // holds a value that is no finite number leaves the table as it was: FALSE.
    BOOL LoadAxisTable(int axis, const CString& path, std::vector<CString>& messages);

    // The point with the errors of the three tables added, or subtracted; positions in inches.
    std::array<double, 3> Compensate(double x, double y, double z, BOOL subtract) const;
    // The linear, first and second straightness errors of table at v on the segment from point segment to
    // the next, extrapolated beyond its ends.
    static std::array<double, 3> Interpolate(const std::vector<C3dCompPoint>& table, int segment, double v);
    // The errors of table at v; zero when the table has fewer than two points or no segment holds v.
    static std::array<double, 3> ErrorsAt(const std::vector<C3dCompPoint>& table, double v);

    // Texts of the table viewer; empty for an index past the end.
    CString GetPositionText(int axis, int index) const;
    CString GetLinearErrorText(int axis, int index) const;
    CString GetSecondStraightnessText(int axis, int index) const;
    CString GetFirstStraightnessText(int axis, int index) const;

    const std::vector<C3dCompPoint>& GetTable(int axis) const { return m_tables[axis]; }
    int GetPointCount(int axis) const { return int(m_tables[axis].size()); }
    double GetStartOffset(int axis) const { return m_startOffset[axis]; }

private:
    const C3dCompPoint* PointAt(int axis, int index) const;

    double m_startOffset[3] = {0.0, 0.0, 0.0};
    std::vector<C3dCompPoint> m_tables[3];
};
