// The probe-head control's identity for its hosts: class identifier and dispatch ids.
#pragma once
#include "framework/gui/wintypes.h"

inline constexpr const char* kPivotraClassId = "{D217CE03-0C75-42AE-A941-017A4079F3D5}";

// Properties.
constexpr DISPID dispidPivotraBaudRate = 1;
constexpr DISPID dispidPivotraComPort = 2;
constexpr DISPID dispidPivotraHeadType = 3;
constexpr DISPID dispidPivotraParkA = 4;
constexpr DISPID dispidPivotraParkB = 5;
// Methods.
constexpr DISPID dispidPivotraGoto = 6;
constexpr DISPID dispidPivotraGetCEM = 7;
constexpr DISPID dispidPivotraGetA = 8;
constexpr DISPID dispidPivotraGetB = 9;
constexpr DISPID dispidPivotraParkHead = 10;
constexpr DISPID dispidPivotraGetC = 11;
constexpr DISPID dispidPivotraGetE = 12;
constexpr DISPID dispidPivotraGetM = 13;

// Head types: the first three are motorised and use the serial link.
constexpr short kHeadPH9 = 0;
constexpr short kHeadPH10 = 1;
constexpr short kHeadPH50 = 2;
constexpr short kHeadManual = 3;

// An angle of -999.0 means "no angle".
constexpr double kNoHeadAngle = -999.0;

// The control's texts in the string table: its own numbers plus this.
inline constexpr UINT kPivotraStringBase = 6100000;
