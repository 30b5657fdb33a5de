// The probe-head control: indexes a motorised probe head to A and B angles over its serial line with
// one waiting call, answers the angles and flags its reader thread keeps, and holds the link settings
// and a park position in its profile. Its window draws the angles.
#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include "framework/gui/olecontrol.h"
#include "framework/gui/wnd.h"
#include "platform/serial/serialport.h"
#include "headreader.h"
#include "pivotrasettings.h"

class CPivotraCtrl : public COleControl, public CWnd {
    DECLARE_DYNAMIC(CPivotraCtrl)
public:
    explicit CPivotraCtrl(const OrnControlSite* site);
    ~CPivotraCtrl() override;

    // Hidden and without a parent until the host places it; a motorised head is connected here.
    BOOL CreateControlWindow();

    short GetBaudRate() { return m_settings.baudIndex; }
    void SetBaudRate(short index);
    short GetComPort() { return m_settings.portIndex; }
    void SetComPort(short index);
    short GetHeadType() { return m_settings.headType; }
    void SetHeadType(short type);
    double GetParkA() { return m_settings.parkA; }
    void SetParkA(double a);
    double GetParkB() { return m_settings.parkB; }
    void SetParkB(double b);

    // True once the head reports the angles (or no motorised head is connected); false when the
    // operator gave up or the link could not be had again.
    bool Goto(double a, double b);
    short GetCEM() { return 5; }
    double GetA();
    double GetB();
    short ParkHead() { return 1; }
    bool GetC();
    bool GetE();
    bool GetM();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnAboutBox() override;
    // The properties verb shows the control's property sheet, modal over the parent.
    LONG OnDoVerb(LONG verb, QWidget* parent) override;
    LRESULT OnNotice(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    enum class EMoveWait { Done, TimedOut, ReaderEnded };
    EMoveWait WaitForMove(unsigned id, std::int64_t deadlineMs);
    // Opens the port with the operator's Retry / Cancel, and starts the reader; false when cancelled.
    bool OpenLink();
    bool ConnectPort();
    void CloseLink();
    // Reopens the link with the new line settings (when the head is motorised); false when that failed.
    bool Reconnect();
    // From the reader thread: the window shows it.
    void Notice(const CString& text, UINT type);

    CPivotraSettings m_settings;
    CSerialPort m_port;
    std::unique_ptr<CHeadReader> m_reader;
    bool m_connected = false;
    std::mutex m_noticeMutex;
    std::deque<std::pair<CString, UINT>> m_notices;
};
