// What the probe part asks of the program around it: the window its dialogs open over, the feature model,
// the measuring session's hits, the probe head and the hosts of the stylus pages.
#pragma once
#include <memory>
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class CAutoFeatureHost;
class CFeatureHost;
class CPivotra;
class CPropertySheet;
class CRackSetupHost;
class CStylusCaptureHost;
class CStagera;
class CStylusSelectHost;
class CWnd;
class ent_tp;

class CProbePartHost {
public:
    virtual ~CProbePartHost() = default;

    // The parent of the part's dialogs and sheets.
    virtual CWnd* Frame() = 0;
    virtual CFeatureHost& Features() = 0;
    virtual CPivotra& Head() = 0;
    virtual CStylusCaptureHost& StylusCapture() = 0;
    virtual CStylusSelectHost& StylusSelect() = 0;
    virtual CRackSetupHost& RackSetup() = 0;
    // What the sphere moves of the automatic calibration drive the machine through.
    virtual CAutoFeatureHost& SphereMovesHost() = 0;
    // The sheet of the program's settings dialogs, over the frame.
    virtual std::unique_ptr<CPropertySheet> NewSettingsSheet(const char* caption) = 0;

    // A new step appended to the program: null when it was refused.
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    virtual void ShowMessage(UINT stringId) = 0;
    virtual void SaveRecoveryFile() = 0;
    virtual bool IsDccMode() const = 0;
    // The hit counter of the status window.
    virtual bool StatusWindowOpen() const = 0;
    virtual void SetStatusCount(int count) = 0;
    virtual void ShowStylusInStatusBar() = 0;
    virtual void RedrawStatus() = 0;

    // The machine a stylus change at a hold works: the table's path buffer and the head fitted.
    virtual CStagera& Table() = 0;
    virtual bool MotorizedHead() const = 0;
    virtual void InterceptLine(const CString& text) = 0;
};
