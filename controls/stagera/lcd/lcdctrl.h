// The serial build of the table control ("stagera-lcd"): the command queue over "COM1" at 19200 baud.
// Start opens the line and starts the communication thread (creating the window starts it too, and
// a port that cannot be opened fails the creation); Stop ends both.
#pragma once
#include <memory>
#include "platform/serial/serialport.h"
#include "queuectrl.h"
#include "serialwatch.h"

// The build's identity: its resources, about box and the longest program line it sends.
extern const CQueueBuild kLcdBuild;

class CLcdCtrl : public CQueueCtrl {
    DECLARE_DYNAMIC(CLcdCtrl)
public:
    explicit CLcdCtrl(const OrnControlSite* site);
    ~CLcdCtrl() override;

    // Start reports a port it cannot open to the caller as the device-unavailable error
    // (kCtlDeviceUnavailable).
    LONG Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant& result) override;

    void Start() override;
    void Stop() override;
    double GetSoftLimits(short code) override;

    bool IsRunning() const { return m_watch != nullptr; }
    // The communication thread while the link runs, else nullptr.
    const CSerialWatch* Watch() const { return m_watch.get(); }

protected:
    bool OpenLink() override { return StartLink(); }
    void CloseLink() override { Stop(); }

private:
    // Opens the line and starts the thread, after stopping a running link; false when the port
    // cannot be opened.
    bool StartLink();

    CSerialPort m_port;
    std::unique_ptr<CSerialWatch> m_watch;
    double m_snapshot[4] = {};
};
