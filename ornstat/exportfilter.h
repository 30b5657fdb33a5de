// The fields of the ASCII export, chosen by check boxes and kept in section "OrnStat" of the profile.
#pragma once
#include "framework/gui/dialog.h"
#include "ornstat/model/asciiexport.h"

class CExportFilter : public CDialog {
public:
    static constexpr UINT IDD = 134;
    static constexpr int kBoxes = 8;

    explicit CExportFilter(CWnd* pParent = nullptr);

    // The seven settings the export reads.
    static CExportSettings ReadSettings();

    BOOL OnInitDialog() override;
    // "&Export by Subgroups" and "Only &Actuals" each clear and disable the boxes they exclude.
    void UpdateControls();

    // In the order of the keys: "Exp FID", "Exp date", "Exp oper", "Exp sn", "Exp fix", "SPC Codes",
    // "Subgroups", "Actuals".
    int m_boxes[kBoxes] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
};
