// The log-file selection (dialog "Stagera Log File Selection"): which categories go to StgraComms.log,
// whether logging starts with the next window, and whether a log started here overwrites the file.
#pragma once
#include "framework/gui/dialog.h"
#include "commlog.h"
#include "stageraresources.h"

class CLogFileDlg : public CDialog {
    DECLARE_DYNAMIC(CLogFileDlg)
public:
    static constexpr UINT IDD = kStageraResourceBase + 215;
    enum {
        IDC_LOG_CONFIGPORT = 227, IDC_LOG_DCC_ERRORS = 228, IDC_LOG_FIRED_POINTS = 229, IDC_LOG_APPENDED = 230,
        IDC_LOG_STATUS = 231, IDC_LOG_DOWNLOAD = 232, IDC_LOG_LATCHED = 233, IDC_BEGIN_AT_STARTUP = 234,
        IDC_OVERWRITE = 235, IDC_LOG_JOYSTICK = 237,
    };

    explicit CLogFileDlg(CWnd* pParent = nullptr);

    // By ECommLogSwitch.
    int m_switch[kCommLogSwitches] = {};
    int m_beginAtStartup = 0;
    int m_overwrite = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
