// The motion points taught since the current feature began and the hits not yet given to a feature, as a
// tree the operator can look through.
#pragma once
#include "framework/core/coll.h"
#include "ornvik/ui/cdialogdefault.h"

class CPmacArray;

class CMotionMapDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CMotionMapDlg)
public:
    enum {
        IDD = 4064,
        IDC_MCS = 5021,
        IDC_PCS = 5035,
        IDC_NORMAL = 5036,
        IDC_EXPAND_ALL = 5037,
        IDC_SHOW_HITS = 5048,
        IDC_TREE = 5711,
        IDC_MP_COUNT = 2039,
        IDC_SO_COUNT = 2040,
        IDC_IP_COUNT = 2041,
        IDC_HIT_COUNT = 2042,
    };

    // Either may be null: no taught points, no hit list.
    CMotionMapDlg(const CPmacArray* taught, const CObList* hits, CWnd* parent);
    // The top items of the tree and the children of one of them, as shown.
    int TopCount() const;
    CString TopText(int item) const;
    CString ChildText(int item, int child) const;
    bool IsExpanded(int item) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void Fill();

    const CPmacArray* m_pTaught;
    const CObList* m_pHits;
};
