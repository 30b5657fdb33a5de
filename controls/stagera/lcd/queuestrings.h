// The command strings of the command-queue protocol: the three-character prefix every queued string
// carries (class, answer, gate), the handshake and poll lines, and the fixed commands.
#pragma once
#include "framework/core/cstring.h"

// Class: 'p' priority, 'm' ordinary, 'h' move with hold. Answer: '+' a report line follows the
// acknowledgement, '-' none. Gate: '^' at once, 'd' a move (thrown out outside DCC), 'j' outside
// DCC only, '*' when the controller is ready for a message.
struct CQueuedString {
    char cls = 0;
    char answer = 0;
    char gate = 0;
    CString text;  // what goes on the wire

    // False for a string too short to carry a prefix.
    static bool Parse(const CString& queued, CQueuedString& out);
    bool ExpectsReport() const { return answer == '+'; }
};

// Handshake and poll lines end by writing the poll word, which asks the controller for a report.
inline constexpr const char* kPollWordWrite = "WL$1420,$40";
inline constexpr const char* kFirstLineSerial = "Q21=11.0WL$1420,$40";
inline constexpr const char* kFirstLineMailbox = "I58=1Q21=11.0WL$1420,$40";
inline constexpr const char* kIdlePoll = "Q21=12.0WL$1420,$40";
inline constexpr const char* kGatePoll = "Q21=0.0WL$1420,$40";

// Recovery handshakes: after repeated time-outs, refusals, bad line checksums, bad report checksums.
inline constexpr const char* kRecoverTimeout = "p+^Q21=250.1WL$1420,$40";
inline constexpr const char* kRecoverNak = "p+^Q21=255.1WL$1420,$40";
inline constexpr const char* kRecoverLineChecksum = "p+^Q21=255.2WL$1420,$40";
inline constexpr const char* kRecoverReportChecksum = "p+^Q21=255.3WL$1420,$40";

inline constexpr const char* kClearLatch = "p+*WL$1400,$148";     // answered by "0102"
inline constexpr const char* kAskSoftLimits = "p+*WL$1400,$142";  // answered by "0131"
inline constexpr const char* kAskSettings = "p+*WL$1400,$143";    // answered by "0141"

// "p+^Q21=<number>WL$1420,$40", the number as the method writes it ("1.0", "3.1", "10.0").
CString HandshakeLine(const char* number);
// A handshake or poll line: it ends by writing the poll word.
bool IsPollLine(const CString& text);
