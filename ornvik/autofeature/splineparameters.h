// The cardinal-spline settings of scan lines and point clouds: attributes 1936 and 1937 of the features
// picked in the list, which the graphics and the IGES export draw smooth curves from, or their removal.
#pragma once
#include <functional>
#include <vector>
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/featuresortlistctrl.h"

class CFeatureHost;
class ent_tp;

class CSplineParameters : public CDialogDefault {
    DECLARE_DYNAMIC(CSplineParameters)
public:
    enum : int {
        IDD = 2420,
        IDC_UPDATE_ALL = 1001,
        IDC_REMOVE = 1002,
        IDC_UNSELECT_ALL = 1003,
        IDC_SELECT_ALL = 1004,
        IDC_TENSION = 5022,
        IDC_GRID = 5023,
        IDC_LOCATION_FILTER = 5024,
        IDC_ROWS = 5048,
        IDC_COLUMNS = 5049,
        IDC_DATA_POINTS = 5050,
        IDC_EXPORT_ROWS = 5051,
        IDC_EXPORT_COLUMNS = 5052,
        IDC_CLOSED_PATH = 5053,
        IDC_FEATURES = 5230,
        IDC_EXPORT_DATA_POINTS = 5751,
        IDC_FORCE_FIT = 5752,
        IDC_SINGLE_CURVE = 5753,
    };
    static constexpr UINT kCommand = 999;
    // Bits of the settings word, in the order of the check boxes that set them.
    enum : DWORD {
        kRows = 0x1,
        kColumns = 0x2,
        kDataPoints = 0x4,
        kClosedPath = 0x8,
        kExportRows = 0x10,
        kExportColumns = 0x20,
        kExportDataPoints = 0x40,
        kForceFit = 0x80,
        kSingleCurve = 0x100,
    };

    CSplineParameters(CFeatureHost& features, CWnd* pParent = nullptr);
    // The graphics window's selection, pick names in pick order.
    void SetSelection(std::function<std::vector<int>()> selection) { m_selection = std::move(selection); }
    void SetUnitFactor(double factor) { m_dUnitFactor = factor; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRemoveSpline();
    void OnSelectAll();
    void OnUnSelectAll();
    void OnSingleCurve();

    void FillList();
    void LoadFromGraphicsSelection();

    double m_dTension = 0.0;
    double m_dGrid = 0.05;  // shown in display units
    double m_dLocationFilter = 0.3;
    DWORD m_dwSettings = 0;
    double m_dCarried[2] = {0.0, 0.0};  // X and Z of 1937
    double m_dLoadedTension = 0.0;
    double m_dLoadedLocationFilter = 0.3;
    DWORD m_dwLoadedSettings = 0;
    BYTE m_bHasAttribute = 1;
    BYTE m_bChanged = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The features of the selected rows that are still in the program.
    std::vector<ent_tp*> SelectedFeatures() const;
    void SelectRows(bool all);
    void EnableForSingleCurve();

    CFeatureHost& m_features;
    std::function<std::vector<int>()> m_selection;
    CFeatureSortListCtrl m_list;
};
