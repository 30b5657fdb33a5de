// How Append brings in another database: merging headers of the same name or keeping them apart, and
// when merging, only the records newer than the open header's last date or all of them.
#pragma once
#include "framework/gui/dialog.h"

class CAppendOptions : public CDialog {
public:
    static constexpr UINT IDD = 140;

    explicit CAppendOptions(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // 0 combine, 1 duplicate ("Append Opt2"); 0 only new data, 1 all data ("Append Opt1").
    int m_headerControl = 0;
    int m_dateControl = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The choice is kept however the dialog closes.
    void OnDestroy() override;
};
