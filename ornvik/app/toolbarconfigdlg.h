// The "ToolBar Configuration" dialog: one check box per bar of the main window, filled and applied by the
// caller, and its own placement kept in the profile.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CToolBarConfigDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CToolBarConfigDlg)
public:
    enum {
        IDD = 824,
        IDC_FULL_DRO = 5742,
        IDC_GRAPHIC_VIEW = 5743,
        IDC_PCS = 5744,
        IDC_FEATURES = 5745,
        IDC_CONSTRUCT = 5746,
        IDC_EDIT = 2211,
        IDC_PART_PROGRAM = 2212,
        IDC_INTERFACE_STRIP = 2213,
        IDC_MOTION_RIBBON = 146,
        IDC_GRAPHIC_EDIT = 5048,
    };

    explicit CToolBarConfigDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    int m_bFullDro = 0;
    int m_bPimBar = 0;  // the Pimora bar has no box: carried through unchanged
    int m_nGraphicView = 0;  // 2: the bar was shown before the full read-out put it away
    int m_bPcs = 0;
    int m_bFeatures = 0;
    int m_bConstruct = 0;
    int m_bEdit = 0;
    int m_bPartProgram = 0;
    int m_bInterfaceStrip = 0;
    int m_bMotionRibbon = 0;
    int m_bGraphicEdit = 0;
    // Without DCC the ribbon has nothing to drive: its box is not offered.
    bool m_bDccCapable = false;

private:
    struct Box {
        int id;
        int CToolBarConfigDlg::*field;
    };
    static const Box kBoxes[];
};
