// "Create Geometry": a nominal point, line, circle, plane, sphere or cylinder typed into the part program
// as if it had been measured, singly or as the pattern of the Geometry Array Builder.
#pragma once
#include "ornvik/construct/geometryarray.h"
#include "ornvik/ui/cdialogdefault.h"

class CConstructPartHost;
class CFeatureHost;

class CCreateGeometryDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CCreateGeometryDlg)
public:
    enum {
        IDD = 175,
        IDC_POINT = 2201,  // to 2207: point, line, circle, plane, sphere, cone, cylinder
        IDC_CYLINDER = 2207,
        IDC_RELATIVE = 5021,
        IDC_ABSOLUTE = 5022,
        IDC_2D = 5023,
        IDC_3D = 5024,
        IDC_XY = 5025,
        IDC_ZX = 5027,
        IDC_IN_MCS = 2212,
        IDC_REFERENCE = 2208,
        IDC_SUPPRESS = 2209,
        IDC_ALLOW_PCS = 2210,
        IDC_FIRST_TEXT = 2039,  // 30 texts to 2068: four rows of label/entry pairs, captions 2064 to 2067
        IDC_INSTRUCTION = 2063,
        IDC_REFERENCE_LABEL = 2068,
        IDC_DATA_POINTS = 2070,
        IDC_ATTRIBUTES = 5079,
        IDC_ADD = 2001,
        IDC_ARRAY = 231,
    };
    static constexpr int kTexts = 30;
    // The entry of a row (0 to 3) and column (0 to 2).
    static constexpr int EntryId(int row, int column) { return IDC_FIRST_TEXT + 6 * row + 2 * column + 1; }

    CCreateGeometryDlg(CConstructPartHost& host, CFeatureHost& document, CWnd* pParent = nullptr);

    // PCS (Relative): the reference origin from the last feature; false, with the message shown, without one.
    bool SetReferenceFeature();
    // False only when the data are not enough for the feature (nothing is then created).
    bool CreateFeature();
    void SetFieldLabels();
    void UpdateControls();

    BOOL OnInitDialog() override;
    void OnOK() override;

    double m_dReferenceOrigin[3] = {0.0, 0.0, 0.0};
    GeometryArraySpec m_arraySpec;
    bool m_bArrayDefined = false;
    int m_nTypeChoice = 0;
    int m_n2d3d = 0;
    int m_nPlane = 0;
    int m_nPcsMode = 1;
    BOOL m_bCreateInMcs = FALSE;
    BOOL m_bReference = FALSE;
    BOOL m_bAllowInPcs = FALSE;
    BOOL m_bPlaneCapable = FALSE;
    int m_nDataPoints = 0;
    CString m_strTexts[kTexts];
    CString m_strReferenceLabel;
    int m_nFeatureType = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFeatureType(UINT nID);
    void OnPcsRelative();
    void OnPcsAbsolute();
    void On2dFeature();
    void On3dFeature();
    void OnPlaneChoice(UINT nID);
    void OnCreateInMcs();
    void OnArray();
    void OnAdd();
    DECLARE_MESSAGE_MAP()

private:
    enum class Result { Created, Insufficient, Refused };
    Result Create();
    // Transfer in, the change, the controls, the focus to the first entry, transfer out.
    template <class F>
    void Change(F change);
    // The entry as a number in inches; false for a text that is no number.
    bool Entry(int row, int column, double& inches) const;
    bool Position(int row, double p[3]) const;

    CConstructPartHost& m_host;
    CFeatureHost& m_document;
};
