// What the tests and the fake controls share: the class identifiers the fakes make and the dispatch ids
// of their log and settings.
#pragma once
#include "framework/gui/wintypes.h"

inline constexpr const char* kFakeTableClassId = "{36715A03-9E0E-4DFA-A045-6D49EE5F5DD9}";
inline constexpr const char* kFakeWebHelpClassId = "{792BF200-12E9-41D1-AED5-3DDD8F10ABCB}";
inline constexpr const char* kFakePivotraClassId = "{D217CE03-0C75-42AE-A941-017A4079F3D5}";
inline constexpr const char* kFakeTrackerClassId = "{F5A94403-22C7-4937-94EB-A618D078F0DA}";

// Every fake: the log of all calls (a string, one call a line), its clearing, and a value an id answers.
inline constexpr DISPID kFakeLogDispid = 9000;
inline constexpr DISPID kFakeClearLogDispid = 9001;
inline constexpr DISPID kFakeSetValueDispid = 9002;  // (dispid, value)

// The table control's ids the fake acts on.
inline constexpr DISPID kTableModeDcc = 4;
inline constexpr DISPID kTableModeJoy = 5;
inline constexpr DISPID kTableIsMotorOn = 14;
inline constexpr DISPID kTableIsHomed = 15;  // answers its value, 0 until set
inline constexpr DISPID kTableMotorsOn = 25;
inline constexpr DISPID kTableMotorsOff = 26;
inline constexpr DISPID kTableIsDcc = 28;
inline constexpr DISPID kTableInterfaceType = 34;
// Set to 0, MotorsOn leaves the motors off.
inline constexpr DISPID kTableMotorsOnAnswers = 9100;
