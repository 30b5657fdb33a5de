// Where a library entry goes: the offset of its first copy from the current coordinate system, the number
// of copies in a linear pattern and whether a single copy follows later changes of the entry.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class COffsetDialog : public CDialogDefault {                // dialog 250 "Library Offset"
    DECLARE_DYNAMIC(COffsetDialog)
public:
    enum { IDD = 250 };
    enum { IDC_X = 5022, IDC_Y = 5023, IDC_Z = 5024, IDC_PATTERN = 5025, IDC_AUTO_UPDATE = 2003,
           IDC_METRIC = 5660 };
    static constexpr UINT IDS_OFFSET_TIP = 70, IDS_PATTERN_TIP = 227, IDS_METRIC_TIP = 5660;

    explicit COffsetDialog(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // After IDOK the offsets are in inches.
    double m_dOffset[3] = {0.0, 0.0, 0.0};
    int m_nPattern = 1;
    BOOL m_bAutoUpdate = FALSE;
    // The unit of the offsets typed here only; the program keeps its own.
    BOOL m_bMetric = FALSE;

protected:
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
