// "Select Range": the features of a program or of a library entry, from which the library's Export takes
// a named range (mode 1), or whose entry's name the library's Update changes (mode 0, the range fixed).
#pragma once
#include "framework/core/coll.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/fullsellistctrl.h"

class CSelectRangeDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CSelectRangeDlg)
public:
    enum { IDD = 243, IDC_LIST = 5222, IDC_NAME = 5024, IDC_FROM = 5022, IDC_TO = 5023 };
    enum Mode { kUpdate = 0, kExport = 1 };
    static constexpr UINT IDS_UPDATE = 59160;

    CSelectRangeDlg(int mode, const CObList* features, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Export mode: the rows numbered from through to are selected, the others not; a to of 0 is the last.
    void SelectFromTo();
    bool IsOkAllowed();
    CFullSelListCtrl& GetList() { return m_list; }

    int m_nTicked = 0;
    CString m_strName;
    POSITION m_firstPos = nullptr;
    POSITION m_lastPos = nullptr;
    int m_nFrom = 0;
    int m_nTo = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnListClick(NMHDR* pNotify, LRESULT* pResult);
    void OnRangeChange();
    void OnUpdateOK(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    int RowNumber(int row) const;
    // The first and last selected rows, -1 when none is.
    void SelectedBounds(int& first, int& last) const;
    POSITION FindFeature(int number) const;

    int m_nMode;
    const CObList* m_pFeatures;
    int m_nFeatureCount = 0;
    bool m_bShowingPick = false;
    CFullSelListCtrl m_list;
};
