// The extended distances between a cylinder and a sphere and between two points in space: the operator
// picks on a schematic where the distance starts on the first feature (external, centre, internal) and
// where it ends on the second, and the dialog shows its value.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/gdiobjects.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/nodepicture.h"

class ent_tp;

// What both dialogs share: six nodes, the nine distances and the pick.
class CExtDistSides : public CDialogDefault, public CNodeCanvas {
    DECLARE_DYNAMIC(CExtDistSides)
public:
    enum {
        IDC_PICTURE = 5108,
        IDC_SELECTION = 2039,
        IDC_FEAT1_LABEL = 2174,
        IDC_FEAT2_LABEL = 2175,
        IDC_FEAT1 = 5488,
        IDC_FEAT2 = 5490,
        IDC_CLEAR = 1000,
    };
    static constexpr int kNodes = 6;

    BOOL OnInitDialog() override;

    // 0, 1 or 2 on the first feature, 3, 4 or 5 on the second; -1 when none is picked.
    int GetFirstNode() const { return m_nFirst; }
    int GetSecondNode() const { return m_nSecond; }
    // Inches, never negative; 0 until both ends are picked.
    double GetDistance() const { return m_dDistance; }
    double GetRadius1() const { return m_dRadius1; }
    double GetRadius2() const { return m_dRadius2; }
    // The distance as the schematic shows it, display units; empty until both ends are picked.
    CString GetDistanceText() const;
    CString GetSelectionText() const;
    const PlotNode& GetNode(int n) const { return m_nodes[n]; }
    int GetHoveredNode() const { return m_nHovered; }
    // The picture's size and the node positions, drawing units.
    void LayoutNodes(double width, double height);
    // The distance between two nodes as the features stand, without the window: what the run takes.
    double DistanceOf(int first, int second) const;

    void DrawSchematic(CDC& dc, double width, double height) override;
    void OnSchematicMouse(UINT message, double x, double y) override;
    void OnClearSelection();

protected:
    CExtDistSides(UINT templateId, CWnd* pParent);
    // The centre distance and the radii of the two ends, inches.
    virtual void Measure(double& centreDistance, double& r1, double& r2) const = 0;
    // Whether the sides of a feature can be picked: the outside and inside nodes of a point need its tip.
    virtual bool HasSides(int feature) const = 0;
    // The outline drawn around the centre node of each feature.
    virtual void DrawFeatures(CDC& dc, double width) const = 0;
    virtual UINT WarningTextId() const = 0;
    // The circle with its cross around a centre node.
    void DrawTip(CDC& dc, const PlotNode& centre, double width) const;

    const ent_tp* m_pFirst = nullptr;
    const ent_tp* m_pSecond = nullptr;
    double m_dRadius1 = 0.0;
    double m_dRadius2 = 0.0;

    DECLARE_MESSAGE_MAP()

private:
    void ComputeDistances();
    void UpdateSelection();
    void Redraw();

    CPen m_blackPen;
    CPen m_bluePen;
    CNodePicture m_picture;
    PlotNode m_nodes[kNodes];
    int m_nFirst = -1;
    int m_nSecond = -1;
    int m_nHovered = -1;
    double m_dDistances[3][3] = {};
    double m_dDistance = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};

class CExtDistCylSphere : public CExtDistSides {
    DECLARE_DYNAMIC(CExtDistCylSphere)
public:
    enum { IDD = 3648 };
    explicit CExtDistCylSphere(CWnd* pParent = nullptr);
    // The cylinder becomes the first feature, whichever argument it is.
    void SetFeatures(const ent_tp* a, const ent_tp* b);

protected:
    void Measure(double& centreDistance, double& r1, double& r2) const override;
    bool HasSides(int) const override { return true; }
    void DrawFeatures(CDC& dc, double width) const override;
    UINT WarningTextId() const override;
};

class CExtDistPts : public CExtDistSides {
    DECLARE_DYNAMIC(CExtDistPts)
public:
    enum { IDD = 3607 };
    explicit CExtDistPts(CWnd* pParent = nullptr);
    void SetFeatures(const ent_tp* first, const ent_tp* second);
    // The tip radii of the styli that measured the two points; a point not probed has none.
    void SetStylusRadii(double first, double second);

protected:
    void Measure(double& centreDistance, double& r1, double& r2) const override;
    bool HasSides(int feature) const override;
    void DrawFeatures(CDC& dc, double width) const override;
    UINT WarningTextId() const override;

private:
    double m_dStylus1 = 0.0;
    double m_dStylus2 = 0.0;
};
