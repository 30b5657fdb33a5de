// The laser measuring unit: after "SDS" it streams 24-character reading records, each followed by CR LF,
// at the line's 960 characters a second; "RT" zeroes it, "CRRTF" sends 20 ATC records, "LY" turns field 2
// into an intensity bar and "AK" ends that. Commands come without a terminator. XOFF holds its output.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>
#include "framework/core/cstring.h"
#include "simlasersettings.h"
#include "simvector.h"

class CSimLaser {
public:
    CSimLaser(const CSimLaserSettings& settings, unsigned seed);

    // One byte from the host; truePosition is where the carriage really is.
    void Receive(char byte, const CSimVec& truePosition);
    // What has come due on the line by now.
    CString Service(std::int64_t nowMs, const CSimVec& truePosition);
    // When the next character is due; none while there is nothing to send or XOFF holds the line.
    std::optional<std::int64_t> NextDue() const;

    // A blocked beam: readings carry the letter 'A'.
    void SetBlocked(bool on) { m_blocked = on; }
    // Random bytes (never XON or XOFF) go out before the next record.
    void SendGarbage(int count);
    void SetIntensity(int intensity);
    void ChangeSettings(const CSimLaserSettings& settings) { m_settings = settings; }
    // The host closed the line: the unit stops and forgets what it had to send.
    void HostGone();
    // The displacement the unit measures, in inches.
    double Displacement(const CSimVec& truePosition) const;
    bool Streaming() const { return m_streaming; }
    bool Alignment() const { return m_alignment; }
    bool Held() const { return m_held; }
    // The commands understood, in order of arrival.
    const std::vector<CString>& Commands() const { return m_commands; }

private:
    void Execute(const CString& command, const CSimVec& truePosition);
    CString ReadingRecord(const CSimVec& truePosition);
    bool HasOutput() const { return m_streaming || !m_pending.empty(); }

    CSimLaserSettings m_settings;
    std::mt19937 m_random;
    CString m_input;
    std::vector<CString> m_commands;
    std::deque<CString> m_pending;  // ATC records and garbage, ahead of the readings
    double m_nextMs = 0;            // when the next piece may start
    bool m_streaming = false;
    bool m_alignment = false;
    bool m_blocked = false;
    bool m_held = false;
    int m_count = 0;
};
