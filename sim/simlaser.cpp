/*
 * Turns a byte stream from the host into commands, and the true carriage position into timed
 * output records. Receive finds commands and Execute changes the state or fills m_pending; Service
 * then releases pending pieces first and fresh readings after them, as fast as the line could
 * carry them. m_nextMs is the line's clock, shared by Service and NextDue, so a caller can sleep
 * until the next piece.
 */
#include "simlaser.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "simpty.h"

namespace {
constexpr char kXon = 0x11, kXoff = 0x13;
// At 1.04 ms a character, a record of 24 characters with CR LF takes about 27.1 ms.
constexpr double kCharMs = 1000.0 / 960.0;
// A host that stops reading finds at most this much waiting when it comes back.
constexpr double kMaxBacklogMs = 1000.0;
constexpr int kAtcRecords = 20;
// "SDS" must stand before "DS": Receive compares endings in this order, and the text "SDS" ends in
// both.
const char* const kCommands[] = {"CRRTF", "SDS", "DS", "LY", "AK", "RT"};

bool IsProperPrefix(const CString& text) {
    for (const char* c : kCommands) {
        const CString command = c;
        if (text.size() < command.size() && command.compare(0, text.size(), text) == 0) return true;
    }
    return false;
}
}  // namespace

CSimLaser::CSimLaser(const CSimLaserSettings& settings, unsigned seed) : m_settings(settings), m_random(seed) {}

void CSimLaser::Receive(char byte, const CSimVec& truePosition) {
    if (SimFlowControl(byte, m_held)) return;
    if (byte < 'A' || byte > 'Z') return;
    m_input += byte;
    // Commands have no terminator: one is taken as soon as the text can grow into no longer command.
    for (;;) {
        // Unmatched text loses its first letter until the rest could begin a command. "CRS"
        // shrinks to "RS" and then to "S", which waits as the start of "SDS". Empty text counts as
        // a prefix too, which ends the loop.
        if (IsProperPrefix(m_input)) return;
        for (const char* c : kCommands) {
            const CString command = c;
            if (m_input.size() >= command.size() &&
                m_input.compare(m_input.size() - command.size(), command.size(), command) == 0) {
                m_input.clear();
                Execute(command, truePosition);
                return;
            }
        }
        if (m_input.empty()) return;
        m_input.erase(0, 1);
    }
}

void CSimLaser::Execute(const CString& command, const CSimVec& truePosition) {
    m_commands.push_back(command);
    if (command == "SDS") {
        m_streaming = true;
    } else if (command == "RT") {
        m_settings.origin = truePosition[m_settings.axis];
    } else if (command == "CRRTF") {
        // Clamping keeps each value at three digits, so the record stays 24 characters long.
        auto raw = [](int v) { return std::clamp(v, 0, 999); };
        CString atc;
        atc.Format("  %03d  %03d  000  %03d    \r\n", raw(m_settings.pressure), raw(m_settings.airTemperature),
                   raw(m_settings.materialTemperature));
        for (int i = 0; i < kAtcRecords; ++i) m_pending.push_back(atc);
        m_streaming = true;
    } else if (command == "LY") {
        m_alignment = true;
    } else if (command == "AK") {
        m_alignment = false;
    }
}

void CSimLaser::SendGarbage(int count) {
    std::uniform_int_distribution<int> byte(0, 255);
    CString garbage;
    while (int(garbage.size()) < count) {
        const char c = char(byte(m_random));
        // The host would take these two for flow control, so they are drawn again.
        if (c != kXon && c != kXoff) garbage += c;
    }
    if (!garbage.empty()) m_pending.push_back(garbage);
}

void CSimLaser::HostGone() {
    m_streaming = m_held = false;
    m_pending.clear();
    m_input.clear();
}

void CSimLaser::SetIntensity(int intensity) { m_settings.intensity = std::clamp(intensity, 0, 10); }

double CSimLaser::Displacement(const CSimVec& truePosition) const {
    return m_settings.sign * (truePosition[m_settings.axis] - m_settings.origin);
}

CString CSimLaser::ReadingRecord(const CSimVec& truePosition) {
    std::uniform_real_distribution<double> noise(-m_settings.noise, m_settings.noise);
    const double value = Displacement(truePosition) + (m_settings.noise > 0 ? noise(m_random) : 0.0);
    // Field 1 is 12 characters: sign, four digits, point and six decimals.
    char field1[32];
    // The cap keeps the field at 12 characters; 1.5 gives "+0001.500000".
    std::snprintf(field1, sizeof field1, "%c%011.6f", value < 0 ? '-' : '+', std::min(std::fabs(value), 9999.999999));
    if (m_blocked) field1[0] = 'A';
    char record[64];
    // Both layouts fill 24 characters. The bar shows one dash per step of intensity, so 8 gives
    // eight dashes and two blanks.
    if (m_alignment)
        std::snprintf(record, sizeof record, " %s %-10.*s", field1, m_settings.intensity, "----------");
    else
        std::snprintf(record, sizeof record, "  %s   %02d  %03d", field1, m_settings.intensity, m_count % 1000);
    ++m_count;
    CString line(record);
    line.resize(24, ' ');
    return line + "\r\n";
}

CString CSimLaser::Service(std::int64_t nowMs, const CSimVec& truePosition) {
    CString out;
    if (!HasOutput() || m_held) {
        // The clock follows the time while the line is silent, so silence builds up no backlog. A
        // later m_nextMs stays, as the last piece is still going out.
        m_nextMs = std::max(m_nextMs, double(nowMs));
        return out;
    }
    // After a gap of 5 seconds the clock starts 1000 ms back, which lets 37 readings out at once.
    m_nextMs = std::max(m_nextMs, double(nowMs) - kMaxBacklogMs);
    while (HasOutput() && m_nextMs <= double(nowMs)) {
        CString piece;
        if (!m_pending.empty()) {
            piece = m_pending.front();
            m_pending.pop_front();
        } else {
            piece = ReadingRecord(truePosition);
        }
        out += piece;
        m_nextMs += double(piece.size()) * kCharMs;
    }
    return out;
}

std::optional<std::int64_t> CSimLaser::NextDue() const {
    if (!HasOutput() || m_held) return std::nullopt;
    // Rounding up avoids waking too early: with m_nextMs at 27.08, Service would send nothing at
    // 27.
    return std::int64_t(std::ceil(m_nextMs));
}
