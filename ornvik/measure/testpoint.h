// "Manual Test Points": probe hits typed by hand and handed to hit entry as measured or intermediate
// points, exactly as the table control reports them; every hit sent is listed.
#pragma once
#include <functional>
#include "controls/stagera/tablepoint.h"
#include "framework/gui/controls.h"
#include "ornvik/ui/cdialogdefault.h"

class CRunStatus;

class CTestPoint : public CDialogDefault {
    DECLARE_DYNAMIC(CTestPoint)
public:
    enum : int {
        IDD = 900,
        IDC_X = 5022,
        IDC_Y = 5023,
        IDC_Z = 5024,
        IDC_PROBE = 5025,
        IDC_I = 2040,
        IDC_J = 2041,
        IDC_K = 2042,
        IDC_METRIC = 5048,
        IDC_LIST = 5230,
        IDC_ADD = 1000,
        IDC_ADD_IP = 1001,
    };
    // The point types of the table control's Point event.
    static constexpr short kMeasuredPoint = 1, kIntermediatePoint = 2;

    using Sender = std::function<void(const CTablePoint& point)>;
    // The run status gives a run's hits the tag of the programmed feature.
    CTestPoint(const CRunStatus& run, Sender send);

    CString m_strX, m_strY, m_strZ, m_strProbe, m_strI, m_strJ, m_strK;
    int m_nMetric = 0;  // the position is typed in millimetres
    CListBox m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnAdd();
    void OnAddIp();
    void OnMetric();
    DECLARE_MESSAGE_MAP()

private:
    // False when a field holds no number: the field is named, nothing is sent and the list stays as it was.
    bool SendHit(short type);
    const CRunStatus& m_run;
    Sender m_send;
};
