// "Data Point Viewer": every numbered feature of the current program with the points it was built from,
// in machine coordinates or in the feature's own part coordinate system, so that raw probe data can be
// checked.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/treectrl.h"

class CFeatureHost;

class CHitPointViewer : public CDialog {
    DECLARE_DYNAMIC(CHitPointViewer)
public:
    enum : int {
        IDD = 833,
        IDC_TREE = 5711,
        IDC_MCS = 5021,
        IDC_PCS = 5035,
    };
    // The item data of the tree's feature and point items.
    enum : DWORD_PTR { kFeatureItem = 0, kPointItem = 1 };
    enum : int { kMcs = 0, kPcs = 1 };

    CHitPointViewer(CFeatureHost& features, CWnd* pParent);

    int m_nCoordinates = -1;  // kMcs or kPcs once the dialog is open
    CTreeCtrl m_tree;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCoordinates();
    DECLARE_MESSAGE_MAP()

private:
    void FillTree();
    CFeatureHost& m_features;
};
