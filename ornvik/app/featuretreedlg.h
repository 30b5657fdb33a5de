// The feature tree: the numbered features of the current program as check-box items, a compact chooser
// of their rows in the results list. It reopens where and as large as it was closed.
#pragma once
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/treectrlsub.h"

class CInspectionDocument;
class MainWnd;

class CFeatureTreeDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatureTreeDlg)
public:
    enum { IDD = 3591, IDC_TREE = 5711 };

    CFeatureTreeDlg(MainWnd& wnd, const CInspectionDocument& document);

    BOOL OnInitDialog() override;
    void FillTree();
    // The first results row of the item value is selected (state true) or deselected, and the graphics
    // selection follows; nothing when no row carries the value.
    void SetResultsRowCheck(DWORD_PTR itemData, BOOL state);

    CTreeCtrlSub m_tree;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;
    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    MainWnd& m_wnd;
    const CInspectionDocument& m_document;
};
