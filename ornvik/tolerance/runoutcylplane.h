// "Runout - Cylinder (Datum) / Plane": the runout of a measured plane about the axis of a measured cylinder
// at a radius. The dialog also serves a run's replay of the recorded step, without being shown.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class MainObject;
class ent_tp;

class CRunoutCylPlane : public CDialogDefault {
    DECLARE_DYNAMIC(CRunoutCylPlane)
public:
    enum : int {
        IDD = 3558,
        IDC_CHOOSE_CYLINDER = 1000,
        IDC_CHOOSE_PLANE = 1001,
        IDC_CALCULATE = 1002,
        IDC_CLEAR_TOL = 1003,
        IDC_CYLINDER = 5022,
        IDC_PLANE = 5023,
        IDC_RADIUS = 5024,
        IDC_TOLERANCE = 5025,
        IDC_AUTO_PE = 5048,
        IDC_RESULT = 5375,
        IDC_CYLINDER_TEXT = 5488,
        IDC_PLANE_TEXT = 5490,
    };

    explicit CRunoutCylPlane(CWnd* pParent = nullptr);

    void SetFeatures(int cylinderId, int planeId);
    void SetRadius(double value, double factor);
    // 1 when the id names a cylinder (a plane), which is loaded; else 0.
    int PrepareDatum();
    int LoadFeatures();
    // The distance of the plane's tilt at the radius from the datum axis, inches; the runout is twice it.
    double ComputeRunout();
    // 1 when the cylinder and plane load with a direction each and the radius is not 0; else the focus goes
    // to the first field at fault.
    int Validate();
    void ShowCylinder();
    void ShowPlane();
    // 0 reads the settings, 1 writes them.
    void ExchangeSettings(int write);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The program whose features the ids name.
    const MainObject* program = nullptr;
    // The picker of the program's features of one kind (8 plane, 16 cylinder): the unique id chosen, 0 when
    // cancelled. Without it the choose buttons are disabled.
    std::function<int(int kind, CWnd* parent)> chooseFeature;
    double m_dUnitFactor = 1.0;
    double m_dDatumAxis[3] = {0.0, 0.0, 0.0};
    double m_dPlaneNormal[3] = {0.0, 0.0, 0.0};
    double m_dRunout = 0.0;
    int m_nCylinderId = 0;
    int m_nPlaneId = 0;
    double m_dRadius = 0.0;
    double m_dTolerance = 0.0;
    CString m_strResult;
    CString m_strCylinder;
    CString m_strPlane;
    int m_bAutoPe = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnChooseCylinder();
    void OnChoosePlane();
    void OnCalculate();
    void OnClearTolerance();
    void OnCylinderKillFocus();
    void OnPlaneKillFocus();
    const ent_tp* Feature(int id, int kind) const;
    void FocusField(int id);
};
