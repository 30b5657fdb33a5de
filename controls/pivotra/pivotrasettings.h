// The probe-head control's settings, section "Pivotra" of its own profile under the shared registry
// root, and the link settings its indexes stand for.
#pragma once
#include "framework/core/profile.h"
#include "platform/serial/serialconfig.h"

// The index of a baud rate as the property counts them (38400, 19200, 9600, 4800, 2400); an index
// outside stands for 9600, index 2.
DWORD PivotraBaudRate(short index);
short PivotraBaudIndex(int baudRate);
short PivotraValidBaudIndex(short index);
// Ports "COM1" to "COM4" by index 0 to 3; any other index stands for "COM2", index 1.
short PivotraValidPortIndex(short index);
CString PivotraPortName(short index);
// Types 0 to 2 are motorised heads, 3 the manual head; anything else is taken as manual.
short PivotraValidHeadType(short type);
bool IsMotorisedHead(short type);
// The line the head controller speaks at the baud rate of the index.
CSerialConfig PivotraLineSettings(short baudIndex);

class CPivotraSettings {
public:
    CPivotraSettings();

    // Indexes and values as the properties hold them.
    short baudIndex;
    short portIndex;
    short headType;
    double parkA;
    double parkB;

    void WriteBaudRate(short index);
    void WriteComPort(short index);
    void WriteHeadType(short type);
    void WriteParkA(double a);
    void WriteParkB(double b);
    void WriteAll();

private:
    CProfile m_profile;
};
