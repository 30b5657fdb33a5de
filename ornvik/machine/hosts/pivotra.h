// The host wrapper of the probe-head control: its properties and methods by dispatch id. Without a
// control, queries answer 0 and setters and commands answer kControlNotAvailable.
#pragma once
#include "ornvik/machine/hosts/controlwrapper.h"

class CPivotra : public CControlWrapper {
    DECLARE_DYNAMIC(CPivotra)
public:
    static constexpr const char* kClassId = "{D217CE03-0C75-42AE-A941-017A4079F3D5}";
    enum : DISPID {
        dispidBaudRate = 1,
        dispidComPort = 2,
        dispidHeadType = 3,
        dispidParkA = 4,
        dispidParkB = 5,
        dispidGoto = 6,
        dispidGetCEM = 7,
        dispidGetA = 8,
        dispidGetB = 9,
        dispidParkHead = 10,
        dispidGetC = 11,
        dispidGetE = 12,
        dispidGetM = 13,
    };

    const char* GetClsid() const override { return kClassId; }
    const char* GetWrapperName() const override { return "CPivotra"; }

    // Index of the baud rate, of the serial port.
    short GetBaudRate() { return GetShort(dispidBaudRate); }
    LONG SetBaudRate(short index) { return Put(dispidBaudRate, index); }
    short GetComPort() { return GetShort(dispidComPort); }
    LONG SetComPort(short index) { return Put(dispidComPort, index); }
    // 0 to 2 motorised heads, 3 a manual head.
    short GetHeadType() { return GetShort(dispidHeadType); }
    LONG SetHeadType(short type) { return Put(dispidHeadType, type); }
    double GetParkA() { return GetDouble(dispidParkA); }
    LONG SetParkA(double a) { return Put(dispidParkA, a); }
    double GetParkB() { return GetDouble(dispidParkB); }
    LONG SetParkB(double b) { return Put(dispidParkB, b); }

    BOOL Goto(double a, double b);
    short GetCEM();
    double GetA();
    double GetB();
    short ParkHead();
    BOOL GetC();
    BOOL GetE();
    BOOL GetM();
    LONG AboutBox();

    LONG GetBackColor() { return GetLong(DISPID_BACKCOLOR); }
    LONG SetBackColor(LONG color) { return Put(DISPID_BACKCOLOR, color); }
    LONG GetForeColor() { return GetLong(DISPID_FORECOLOR); }
    LONG SetForeColor(LONG color) { return Put(DISPID_FORECOLOR, color); }
};
