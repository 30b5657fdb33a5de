// "Tools - Intersect Selector": the operator's pick among the points a line and a circle, or two circles,
// offer in their common working plane: tangent points, the point between them and the crossings. The
// construction computes the points; the selector offers those its code names and returns the one picked,
// in the coordinate system of the circle (the second feature).
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CIntersectSelector : public CDialogDefault {
    DECLARE_DYNAMIC(CIntersectSelector)
public:
    enum {
        IDD = 3507,
        IDC_X = 1001,
        IDC_Y = 1002,
        IDC_Z = 381,
        IDC_POINT_1 = 5021,
        IDC_PLOT = 5108,
        IDC_FIRST_ROW = 2039,
    };
    static constexpr int kNodes = 5;
    static constexpr int kHotKeyUp = 43690;
    static constexpr int kHotKeyDown = 43691;

    explicit CIntersectSelector(CWnd* pParent = nullptr);

    void SetLineCircleMode() { m_mode = 0; }
    void SetCircleCircleMode() { m_mode = 1; }
    int GetMode() const { return m_mode; }
    // Mode 0: the line's unique id, then the circle's; mode 1: the two circles'.
    void SetData(int firstId, int secondId);
    int GetFirstId() const { return m_firstId; }
    int GetSecondId() const { return m_secondId; }
    // The five points of the mode's intersection routine (machine coordinates), its code, gap and plane
    // letter; the points are kept in the circle's system. A code the mode does not know offers nothing.
    void SetNodes(const double (*points)[3], int code, double distance, char plane, std::int16_t circleSlot);
    int GetNodeStart() const { return m_nodeStart; }
    int GetNodeEnd() const { return m_nodeEnd; }

    // Selects the node, limited to the offered ones.
    void SelectNode(int index);
    // The Up and Down keys: the previous or next offered node, wrapping.
    void SelectPrevious();
    void SelectNext();
    // A double click: no selection.
    void ClearSelection();

    int GetSelectedNode() const { return m_selected; }
    // The selected node in the circle's system.
    void GetResult(double out[3]) const;
    double GetDistance() const { return m_distance; }
    char GetPlaneLetter() const { return m_plane; }
    const CString& GetDescription() const { return m_description; }
    const CString& GetCoordinate(int axis) const { return m_coordinates[axis]; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void ShowSelection();

    int m_mode = -1;
    int m_firstId = 0, m_secondId = 0;
    double m_nodes[kNodes][3] = {};
    int m_nodeStart = 0, m_nodeEnd = 0;
    int m_selected = -1;
    double m_result[3] = {0.0, 0.0, 0.0};
    double m_distance = 0.0;
    char m_plane = '5';
    CString m_coordinates[3];
    CString m_description;
    bool m_hotKeys = false;
};
