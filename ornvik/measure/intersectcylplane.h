// "Intersect- Cylinder / Plane": where a cylinder and a plane of the part program meet, listed as a circle
// with its radius and centre, or as an ellipse. It reports only; it makes no feature.
#pragma once
#include <functional>
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class MainObject;

class CIntersectCylPlane : public CDialogDefault {
    DECLARE_DYNAMIC(CIntersectCylPlane)
public:
    enum {
        IDD = 5822,
        IDC_CHOOSE_CYLINDER = 1000,
        IDC_CHOOSE_PLANE = 1001,
        IDC_RESULTS = 1002,
        IDC_CYLINDER_ID = 5022,
        IDC_PLANE_ID = 5023,
        IDC_LIST = 5230,
        IDC_CYLINDER_TEXT = 5488,
        IDC_PLANE_TEXT = 5490,
    };

    // The features are looked up by unique id in the program.
    explicit CIntersectCylPlane(const MainObject* program, CWnd* pParent = nullptr);

    // The chosen features (0 none) and their descriptions.
    void SetCylinderId(int uniqueId);
    void SetPlaneId(int uniqueId);
    int GetCylinderId() const { return m_cylinderId; }
    int GetPlaneId() const { return m_planeId; }
    const CString& GetCylinderText() const { return m_cylinderText; }
    const CString& GetPlaneText() const { return m_planeText; }
    // The section's lines appended to the list; nothing without both features or for no single curve.
    void OnResults();
    const std::vector<CString>& GetLines() const { return m_lines; }

    // The feature picker of "Choose &Cyl" and "Choose &Plane": the unique id chosen of a kind, 0 when
    // cancelled. Without one both buttons are disabled.
    std::function<int(int kind, CWnd* parent)> chooseFeature;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CString Describe(int uniqueId) const;
    void Choose(int kind, void (CIntersectCylPlane::*set)(int));
    void AddLine(const CString& text);

    const MainObject* m_program;
    int m_cylinderId = 0, m_planeId = 0;
    CString m_cylinderText, m_planeText;
    std::vector<CString> m_lines;
};
