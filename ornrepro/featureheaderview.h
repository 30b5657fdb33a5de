// The feature header dialog: one characteristic's name, nominal, tolerance band, limit percent and
// batch-print flag; number and attribute are shown only.
#pragma once
#include "framework/gui/dialog.h"

namespace ornrepro {

class CFeatureAttrib;

class CFeatureHeaderView : public CDialog {
public:
    enum {
        IDD = 2003,
        IDC_FEATURE = 1004,
        IDC_NAME = 1005,
        IDC_ATTRIBUTE = 1006,
        IDC_NOMINAL = 1007,
        IDC_BAND = 1008,
        IDC_LIMIT = 1009,
        IDC_BATCH_PRINT = 1204
    };
    explicit CFeatureHeaderView(CWnd* pParent = nullptr);
    void Fill(const CFeatureAttrib& feature);
    // The numbers read from their texts (leading number, else 0); nothing is checked.
    void Store(CFeatureAttrib& feature) const;
    // Fills, runs and on OK stores; true on OK.
    static bool Edit(CFeatureAttrib& feature, CWnd* pParent);

    CString m_strFeature;
    CString m_strAttribute;
    CString m_strName;
    CString m_strNominal;
    CString m_strBand;
    CString m_strLimit;
    int m_bBatchPrint = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace ornrepro
