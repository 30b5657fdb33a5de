// "Choose Axis": the operator names one axis, or one base plane, of a coordinate system among the ones a
// command allows. A single allowed choice is taken without showing the dialog.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CChooseAxis : public CDialogDefault {
    DECLARE_DYNAMIC(CChooseAxis)
public:
    enum { IDD = 2573, IDC_AXIS_X = 1000, IDC_AXIS_Y = 1001, IDC_AXIS_Z = 1002 };
    enum Mode { kAxes = 0, kPlanes = 1 };

    explicit CChooseAxis(CWnd* pParent = nullptr);

    void SetAllowedAxes(int x, int y, int z);
    void SetMode(int mode) { m_nMode = mode; }
    // The mask Z*4 + Y*2 + X of the allowed buttons; a single one (1, 2 or 4) becomes the answer.
    int ResolveSingleAxis();
    static bool IsSingleAxis(int mask) { return mask == 1 || mask == 2 || mask == 4; }
    // 0, 1 or 2 for an answer; anything else means none was given.
    int GetAxis() const { return m_nAxis; }
    // Resolves a single allowed choice, else asks; -1 when the operator gave no answer.
    int Choose();

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nAxis = -1;
    int m_bAllowX = 1, m_bAllowY = 1, m_bAllowZ = 1;
    int m_nMode = kAxes;

protected:
    void OnAxisX() { Answer(0); }
    void OnAxisY() { Answer(1); }
    void OnAxisZ() { Answer(2); }
    DECLARE_MESSAGE_MAP()

private:
    void Answer(int axis);
};
