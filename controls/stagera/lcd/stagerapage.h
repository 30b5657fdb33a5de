// The property page of the command-queue builds ("General"): the "Download Code" button sends the
// controller program; the port, baud rate, debugging level and fourth-axis boxes, the two fields and
// "Settings..." change nothing, since the control has no such properties and its line is fixed.
#pragma once
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/propertypage.h"
#include "queuebuild.h"

class CQueueCtrl;

class CStageraPropPage : public CPropertyPage {
    DECLARE_DYNAMIC(CStageraPropPage)
public:
    enum {
        IDC_UPDATE_FREQ = 201, IDC_VERSION = 202, IDC_DOWNLOAD = 203, IDC_SETTINGS = 204, IDC_BAUD = 205,
        IDC_PORT = 206, IDC_DEBUG_LEVEL = 208, IDC_FOURTH_AXIS = 209,
    };

    explicit CStageraPropPage(CQueueCtrl& control);

    // The page's template for the build, registered by the build's module.
    static CDialogTemplate Template(const CQueueBuild& build);

    // Bound by list index to the control properties "Port" and "DebugLevel", which it does not have.
    int m_port = -1;
    int m_debugLevel = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDownload();

    DECLARE_MESSAGE_MAP()

private:
    CQueueCtrl& m_control;
};
