// "Tools - Intersect Selector": the operator's pick among the points a line and a circle, or two circles,
// offer in their common working plane: tangent points, the point between them and the crossings. The
// construction computes the points; the selector offers those its code names and returns the one picked,
// in the coordinate system of the circle (the second feature).
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"
#include "framework/gui/gdiobjects.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/nodepicture.h"

class ent_tp;

class CIntersectSelector : public CDialogDefault, public CNodeCanvas {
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
        IDC_SHOW_POINTS = 1000,
        IDC_PANEL_TOP = 1011,
        IDC_ZOOM = 5048,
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
    // What the plot draws: the line (mode 0) or the first circle (mode 1), and the circle; copied.
    void SetFeatures(const ent_tp& first, const ent_tp& circle);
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
    int GetHoveredNode() const { return m_hovered; }
    // The plot: its scale (drawing units per inch) and where a node lies, in the picture's units.
    double GetScale() const { return m_scale; }
    const PlotNode& GetPlotNode(int index) const { return m_plot[index]; }
    bool IsZoomed() const { return m_zoom; }
    bool ArePointsShown() const { return m_showPoints; }
    void ShowPoints(bool show);
    void SetZoom(bool zoom);
    // The selected node in the circle's system.
    void GetResult(double out[3]) const;
    double GetDistance() const { return m_distance; }
    char GetPlaneLetter() const { return m_plane; }
    const CString& GetDescription() const { return m_description; }
    const CString& GetCoordinate(int axis) const { return m_coordinates[axis]; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void DrawSchematic(CDC& dc, double width, double height) override;
    void OnSchematicMouse(UINT message, double x, double y) override;
    bool OnSchematicWheel(int delta) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    struct PlotCircle {
        double centre[3] = {0.0, 0.0, 0.0};  // in its PCS, inches
        double radius = 0.0;
        bool set = false;
    };
    void ShowSelection();
    void ShowPanel();
    void ComputePlot();
    void Redraw();
    void DrawCircle(CDC& dc, const PlotNode& circle) const;
    void DrawCallout(CDC& dc, int node, double height) const;
    bool Offered(int node) const { return node >= m_nodeStart && node < m_nodeEnd; }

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

    PlotCircle m_circle, m_first;
    double m_lineEnds[2][3] = {};
    bool m_line = false;
    int m_axes[3] = {0, 1, 2};
    double m_scale = 1.0, m_offset[2] = {0.0, 0.0};
    PlotNode m_plot[kNodes];
    PlotNode m_circlePlot, m_firstPlot, m_linePlot[2];
    int m_hovered = -1;
    bool m_zoom = false, m_showPoints = false;
    CNodePicture m_picture;
    CPen m_blackPen, m_selectedPen, m_whitePen;
    CBrush m_shadowBrush, m_calloutBrush;
    CFont m_font;
};
