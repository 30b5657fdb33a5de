// "Graphic View PCS Layers": the one coordinate system whose features the graphics window shows, or all.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CGraphicWin;

class CPcsLayer : public CDialogDefault {
    DECLARE_DYNAMIC(CPcsLayer)
public:
    enum { IDD = 907, IDC_PCS = 5744, IDC_SHOW = 1002 };

    CPcsLayer(CGraphicWin& graphics, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The coordinate-system number, -1 for all.
    int m_Choice = -1;

protected:
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

    void OnShow();

private:
    int SelectedChoice() const;

    CGraphicWin& m_graphics;
};
