// The messages the communication thread of a command-queue build posts to its control's window.
// An error carries the tag the controller reported, whole, in lParam.
#pragma once
#include <bit>
#include "framework/gui/messages.h"

inline constexpr UINT WM_QUEUE_MP_MISSED = 0x415;     // DCCError 1
inline constexpr UINT WM_QUEUE_TRIP = 0x416;          // DCCError 2
inline constexpr UINT WM_QUEUE_LIMITS = 0x417;        // DCCError 3
inline constexpr UINT WM_QUEUE_GENERAL = 0x418;       // DCCError 4
inline constexpr UINT WM_QUEUE_MOTORS_OFF = 0x419;    // DCCError 5: DCC mode with the motors off
inline constexpr UINT WM_QUEUE_IN_POSITION = 0x41A;   // the head move with hold has arrived
inline constexpr UINT WM_QUEUE_KEY = 0x41B;           // lParam: button 1 ("Home Button") to 14 ("Yes Pressed")
inline constexpr UINT WM_QUEUE_STATUS_CHANGED = WM_APP + 0x120;  // a status report was stored

static_assert(sizeof(LPARAM) == sizeof(double));
inline LPARAM TagToParam(double tag) { return std::bit_cast<LPARAM>(tag); }
inline double ParamToTag(LPARAM param) { return std::bit_cast<double>(param); }
