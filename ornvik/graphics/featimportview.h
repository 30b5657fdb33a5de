// "Ornvik - Feature Import Data": the statements of the import as read, one row each with its index and its
// first twelve tokens.
#pragma once
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/featuresortlistctrl.h"

class CStringArrayStorage;

class CFeatImportDataView : public CDialogDefault {
    DECLARE_DYNAMIC(CFeatImportDataView)
public:
    enum { IDD = 3647, IDC_LIST = 5230, kColumns = 13 };

    // Without a store the list stays empty.
    explicit CFeatImportDataView(CStringArrayStorage* store, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    CFeatureSortListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CStringArrayStorage* m_pStore;
};
