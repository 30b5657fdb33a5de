// The study header dialog: the current study's texts, six of them editable, its counts and operators.
#pragma once
#include "framework/gui/dialog.h"

namespace ornrepro {

class CHeaderAttrib;

class CStudyHeaderDlg : public CDialog {
public:
    enum {
        IDD = 2004,
        IDC_STUDY = 1004,
        IDC_DRAWING = 1005,
        IDC_PART = 1006,
        IDC_TRIALS = 1007,
        IDC_PARTS = 1008,
        IDC_OPERATOR1 = 1009,
        IDC_OPERATOR2 = 1010,
        IDC_OPERATOR3 = 1011,
        IDC_GAGE = 1012,
        IDC_NOTE = 1013,
        IDC_OPERATOR3_LABEL = 1014,
        IDC_CREATED = 1015,
        IDC_PREPARED = 1016
    };
    explicit CStudyHeaderDlg(CWnd* pParent = nullptr);
    void Fill(const CHeaderAttrib& header);
    // The six editable texts into the header.
    void Store(CHeaderAttrib& header) const;
    BOOL OnInitDialog() override;

    CString m_strStudy;
    CString m_strGage;
    CString m_strDrawing;
    CString m_strPart;
    CString m_strCreated;
    CString m_strPrepared;
    CString m_strTrials;
    CString m_strParts;
    CString m_strOperator[3];
    CString m_strNote;
    int m_nOperators = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace ornrepro
