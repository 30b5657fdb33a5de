// The Feature Tolerance Band dialog: the band given to every feature of the study that has none, the
// R&R pass/fail limit and how failing ranges are marked.
#pragma once
#include "framework/gui/dialog.h"

namespace ornrepro {

class CDataArray;

class CTolBand : public CDialog {
public:
    enum { IDD = 2008, IDC_BAND = 1004, IDC_LIMIT = 1005, IDC_HIGHLIGHT = 1204, IDC_OUTLINE = 1310 };
    explicit CTolBand(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    // The band of the profile's "Default"/"Tol Band" (0.002 when absent) in m_dBand.
    void LoadProfileBand();
    // Gives the band to every feature header of the study without one and keeps it in the profile;
    // the number of feature headers changed.
    static int ApplyToStudy(CDataArray* db, DWORD studyKey, double band);
    // "Updated %d Features with the\ntolerance band of %s".
    static CString UpdatedText(int changed, double band);

    double m_dLimit = 10.0;
    double m_dBand = 0.002;
    CString m_strBand;
    CString m_strLimit;
    int m_bHighlightFails = 0;
    int m_bOutlineFails = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // A band outside (0, 1] keeps the dialog open with the band selected.
    void OnOK() override;
};

}  // namespace ornrepro
