// The Geometry Array Builder: the cartesian or polar pattern in which a created feature is repeated, its
// dialog, and the stepping from one item of the pattern to the next.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

struct GeometryArraySpec {
    double angleStep = 0.0;  // degrees
    double offset[3] = {0.0, 0.0, 0.0};  // inches
    double items = 0.0;
    double mode = 0.0;  // 0 cartesian, 1 polar
};

// Whether the pattern's mode can be applied to a feature of the kind: polar to points and circles only.
bool ArrayAppliesTo(const GeometryArraySpec& pattern, int kind);
// Item `item` of a polar pattern about the PCS origin from the typed position (PCS, inches), in the plane
// 0 XY, 1 YZ, 2 ZX: the radius and start angle are those of the in-plane pair, and the coordinate normal to
// the plane stays as typed.
void PolarArrayPosition(const double typed[3], int plane, double angleStepDegrees, int item, double out[3]);

class CGeometryArrayDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CGeometryArrayDlg)
public:
    enum {
        IDD = 201,
        IDC_LABEL_X = 2039,
        IDC_LABEL_Y = 2040,
        IDC_LABEL_Z = 2041,
        IDC_X = 2043,
        IDC_Y = 2044,
        IDC_Z = 2045,
        IDC_ITEMS = 2046,
        IDC_CARTESIAN = 5021,
        IDC_POLAR = 5035,
    };

    explicit CGeometryArrayDlg(CWnd* pParent = nullptr);

    // Always true: the pattern as typed, the offsets in inches.
    bool GetArraySpec(GeometryArraySpec& pattern);
    // Whether the entries the mode needs are filled; only emptiness is tested.
    virtual bool Validate();
    virtual void OnCartesian();
    virtual void OnPolar();
    void UpdateLabels();

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strLabelX, m_strLabelY, m_strLabelZ;
    CString m_strX, m_strY, m_strZ, m_strItems;
    int m_nMode = 0;
    int m_nFeatureType = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCartesianClicked() { OnCartesian(); }
    void OnPolarClicked() { OnPolar(); }
    DECLARE_MESSAGE_MAP()
};
