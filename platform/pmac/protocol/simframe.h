// The frames between the device stand-ins and the simulated machine on its local socket:
// a sync byte, a kind, a 16-bit little-endian length and that many bytes of text.
#pragma once
#include <string_view>
#include "framework/core/cstring.h"

enum ESimFrameKind : char {
    SIM_FRAME_CONTROLLER = 'C',  // a line of controller commands; the answer is the controller's reply
    SIM_FRAME_COMMAND = 'S',     // a simulator command (joystick, buttons, I/O board...); the answer is text
    SIM_FRAME_CHAR = 'K',        // one control character for the controller
    SIM_FRAME_ERROR = 'E',       // answer to a request the simulator could not take
};

inline constexpr unsigned char kSimFrameSync = 0xA5;
// Room for a line-laser profile of 480 points, about 11 000 characters, in one answer.
inline constexpr size_t kSimFrameMaxPayload = 32768;

CString EncodeSimFrame(char kind, std::string_view payload);

// Takes bytes as they arrive and yields whole frames; anything that is not a frame is an error for good.
class CSimFrameDecoder {
public:
    enum EResult { NeedMore, Frame, Bad };
    // Consumes from data (advancing it) up to the end of one frame.
    EResult Feed(std::string_view& data);
    char Kind() const { return m_kind; }
    const CString& Payload() const { return m_payload; }

private:
    CString m_header;
    CString m_payload;
    char m_kind = 0;
    size_t m_length = 0;
    bool m_bad = false;
};
