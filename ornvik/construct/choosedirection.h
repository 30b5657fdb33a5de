// "Choose Probing Directions": the probing direction of each hit group of the one-step coordinate system
// (orient, align, origin).
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CChooseDirection : public CDialogDefault {
    DECLARE_DYNAMIC(CChooseDirection)
public:
    enum { IDD = 3652, IDC_ORIENT = 3653, IDC_ALIGN = 3660, IDC_ORIGIN = 3667 };
    enum Group { Orient, Align, Origin };
    // The index of each choice: 0 "+Z", 1 "+Y", 2 "-X", 3 "+X", 4 "-Y", 5 "-Z".
    static constexpr int kChoices = 6;
    static const char* const kChoiceTexts[kChoices];

    explicit CChooseDirection(CWnd* pParent = nullptr);

    int GetDirection(Group group) const { return m_nDirection[group]; }
    void SetDirection(Group group, int index) { m_nDirection[group] = index; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The directions of a one-step system on a block: down on the top, +X on a side, -Y on the next.
    int m_nDirection[3] = {5, 3, 4};
};
