// "OrnTracer": the distance between the points of surface tracing and the points of one traced line, set
// before tracing starts. Kept in "OrnTracer" / "Radial" (inches) and "Count".
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CScanDialogHost;

class COrnTracerDlg : public CDialogDefault {
    DECLARE_DYNAMIC(COrnTracerDlg)
public:
    enum { IDD = 853, IDC_DISTANCE = 5022, IDC_COUNT = 5023 };
    static constexpr double kMinDistance = 0.01;  // inches
    static constexpr int kMinCount = 3;

    COrnTracerDlg(CScanDialogHost& host, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    double m_dDistance = 0.25;
    int m_nCount = 50;
    CString m_strDistance;
    CString m_strCount;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CScanDialogHost& m_host;
};
