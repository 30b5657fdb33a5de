// "Extended Distances": the distance between two circles from a node of one to a node of the
// other: their centres and quadrant points in the coordinate system, the same aligned with the line of
// the centres, or the points where a common tangent touches them. The run computes the same nodes and
// result on an object that is never shown.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/dialog.h"
#include "framework/gui/gdiobjects.h"
#include "ornvik/ui/nodepicture.h"

class ent_tp;

class CExtendedDistances : public CDialog, public CNodeCanvas {
    DECLARE_DYNAMIC(CExtendedDistances)
public:
    enum {
        IDD = 826,
        IDC_PICTURE = 5108,
        IDC_ALIGN_PCS = 5021,
        IDC_ALIGN_FEATURES = 5035,
        IDC_TANGENT_POINTS = 5037,
        IDC_CARTESIAN = 5025,
        IDC_POLAR = 5036,
        IDC_VALUE1 = 5022,
        IDC_VALUE2 = 5023,
        IDC_VALUE3 = 5024,
        IDC_LABEL1 = 5096,
        IDC_LABEL2 = 5097,
        IDC_LABEL3 = 5098,
        IDC_INSTRUCTION = 5147,
        IDC_CLEAR_NODES = 1003,
    };
    static constexpr int kNodeCount = 27;
    enum Alignment { AlignInPcs = 0, AlignWithFeatures = 1, TangentPoints = 2 };
    enum Format { Cartesian = 0, Polar = 1 };

    explicit CExtendedDistances(CWnd* pParent = nullptr);

    // Lays the nodes out for the picture (1000 x 1000 when not drawing); false, doing nothing, without both
    // circles.
    bool ComputeNodes();
    // The result vector and its texts from the start and end node; false when either is unset or names
    // a node that was not computed (a tangent point of circles that have none).
    bool ComputeResult();

    const PlotNode& GetNode(int n) const { return m_nodes[n]; }
    bool HasTangentPoints() const { return m_bTangentPoints; }
    // The first and last node of the alignment's set.
    void GetNodeRange(int& first, int& last) const;
    const CString& GetText(int n) const { return m_strValue[n]; }
    const CString& GetLabel(int n) const { return m_strLabel[n]; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DrawSchematic(CDC& dc, double width, double height) override;
    void OnSchematicMouse(UINT message, double x, double y) override;

    const ent_tp* m_pFirst = nullptr;
    const ent_tp* m_pSecond = nullptr;
    double m_dUnitFactor = 1.0;
    int m_bDrawing = 0;
    int m_nAlignment = -1;
    int m_nFormat = -1;
    int m_nHovered = -1;
    int m_nStart = -1;
    int m_nEnd = -1;
    double m_dResult[3] = {0.0, 0.0, 0.0};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChoiceChanged();
    void OnClearNodes();
    DECLARE_MESSAGE_MAP()

private:
    void ComputeTangentPoints(const double c1[3], const double c2[3]);
    void Place(PlotNode& node, const double p[3]) const;
    void Redraw();
    void ShowResult();

    CPen m_blackPen;
    CPen m_bluePath;
    CPen m_greenPen;
    CPen m_bluePen;
    CPen m_greenTangent;
    CNodePicture m_picture;
    PlotNode m_nodes[kNodeCount];
    bool m_bTangentPoints = false;
    bool m_bComputed[kNodeCount] = {};
    // The drawing's placement: a point p is drawn at (m_dOffset[0] + m_dScale p[q], m_dOffset[1] + m_dScale p[v]).
    int m_nAxisQ = 0;
    int m_nAxisV = 1;
    double m_dScale = 1.0;
    double m_dOffset[2] = {0.0, 0.0};
    CString m_strValue[3];
    CString m_strLabel[3];
    CString m_strInstruction;
};
