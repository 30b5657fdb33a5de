// The window-notifying serial port of the laser link: a CSerialPort with a listener thread that posts
// "CSerialWnd_DefaultComMsg" to a window for every receive, break and error event (the events in the
// low word and the error in the high word of WPARAM). All reading is the window's, on its own thread.
#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>
#include "framework/gui/wintypes.h"
#include "platform/serial/serialport.h"

class CWnd;

class CSerialWnd {
public:
    enum EPort { EPortUnknownError = -1, EPortAvailable = 0, EPortNotAvailable = 1, EPortInUse = 2 };
    enum EEvent : WORD { EEventNone = 0, EEventRecv = 0x0001, EEventBreak = 0x0040, EEventError = 0x0080 };
    enum EError : WORD { EErrorUnknown = 0, EErrorBreak = 0x0010, EErrorFrame = 0x0008 };
    enum EBaudrate : DWORD { EBaud9600 = 9600 };
    enum EDataBits { EData8 = 8 };
    enum EStopBits { EStop1 = 1 };
    enum EHandshake { EHandshakeOff, EHandshakeHardware, EHandshakeSoftware };

    static const UINT mg_nDefaultComMsg;

    CSerialWnd() = default;
    ~CSerialWnd() { Close(); }
    CSerialWnd(const CSerialWnd&) = delete;
    CSerialWnd& operator=(const CSerialWnd&) = delete;

    // "COM1".."COM4" through the "Serial Ports" setting, or a device path.
    static EPort CheckPort(const char* lpszDevice);
    // 0 on success, else an error code (GetLastErrorText says why). nComMsg 0: the default message.
    LONG Open(const char* lpszDevice, CWnd* pWnd, UINT nComMsg = 0);
    LONG Setup(EBaudrate baud = EBaud9600, EDataBits data = EData8, EParity parity = EParity::None,
               EStopBits stop = EStop1);
    LONG SetupHandshaking(EHandshake handshake);
    // Blocks until everything is written, or fails after two seconds of a line held by XOFF.
    LONG Write(const void* data, size_t size, DWORD* pWritten = nullptr);
    // What has arrived, up to size bytes; never waits.
    LONG Read(void* data, size_t size, DWORD* pRead = nullptr);
    LONG Close();
    bool IsOpen() const { return m_port.IsOpen(); }
    const CString& GetLastErrorText() const { return m_port.GetLastError(); }

private:
    void Listen();

    CSerialPort m_port;
    CSerialConfig m_config;
    CWnd* m_pWnd = nullptr;
    UINT m_nComMsg = 0;
    std::thread m_listener;
    std::mutex m_mutex;
    std::condition_variable m_read;
    bool m_bAwaitingRead = false;
    bool m_bStop = false;
};
