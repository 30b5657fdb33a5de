// The entry edition's question for the diameter of the reference sphere that styli are qualified on,
// kept in inches in "PROBE SYSTEM"/"Ref Sphere" and shown in the display unit.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class PimRefSphereSizeDlg : public CDialogDefault {
    DECLARE_DYNAMIC(PimRefSphereSizeDlg)
public:
    enum { IDD = 710, IDC_DIAMETER = 5442 };

    explicit PimRefSphereSizeDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // A text that is no positive number is refused and the dialog stays open: a sphere of size 0 would
    // spoil every later qualification.
    void OnOK() override;

    CString m_strDiameter;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
