/*
 * Takes one command at a time and returns the replies due, with the time passed in by the caller.
 * A and B commands only note a target; U starts a rotation to the noted angles and gives no reply
 * of its own yet. The status comes from Service once the end time is reached, and Command calls
 * Service first so that this reply goes ahead of the new one. Between start and end the angles are
 * interpolated.
 */
#include "simhead.h"
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kStep = 7.5;                    // degrees between index positions
constexpr double kALow = 0, kAHigh = 105, kBLow = -180, kBHigh = 180;
constexpr double kDegreesPerSecond = 90;
constexpr std::int64_t kLockMs = 300;            // unlock and lock around a rotation

std::optional<double> IndexAngle(const CString& text, double low, double high) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end || errno || !std::isfinite(v) || v < low || v > high) return std::nullopt;
    // Only whole steps pass: 15 is two steps, while 7 is 0.933 of one and is refused. The
    // tolerance allows for rounding, and the return snaps to the step.
    double steps = v / kStep;
    if (std::fabs(steps - std::round(steps)) > 1e-6) return std::nullopt;
    return std::round(steps) * kStep;
}

double Between(double from, double to, double fraction) { return from + (to - from) * std::clamp(fraction, 0.0, 1.0); }
}  // namespace

double CSimHead::A(std::int64_t nowMs) const {
    if (!m_rotation) return m_a;
    const CRotation& r = *m_rotation;
    return Between(r.fromA, r.toA, double(nowMs - r.startMs) / double(std::max<std::int64_t>(r.endMs - r.startMs, 1)));
}

double CSimHead::B(std::int64_t nowMs) const {
    if (!m_rotation) return m_b;
    const CRotation& r = *m_rotation;
    return Between(r.fromB, r.toB, double(nowMs - r.startMs) / double(std::max<std::int64_t>(r.endMs - r.startMs, 1)));
}

CString CSimHead::Status(std::int64_t nowMs) const {
    // Adding 0.0 turns a negative zero, as "B-0" leaves, into plain zero, which prints without a
    // minus sign.
    CString s = FormatString("A%.1lfB%.1lf", A(nowMs) + 0.0, B(nowMs) + 0.0);
    if (m_reportsH) s += 'H';
    if (Rotating(nowMs)) s += 'M';
    if (m_fault == EFault::Datum) s += 'D';
    if (m_errorLetter) s += m_errorLetter;
    return s;
}

void CSimHead::Settle(std::int64_t nowMs) {
    if (!m_rotation || nowMs < m_rotation->endMs) return;
    m_a = m_rotation->toA;
    m_b = m_rotation->toB;
    m_rotation.reset();
}

std::vector<CString> CSimHead::Command(const CString& command, std::int64_t nowMs) {
    // A rotation that ended before this command still answers first.
    std::vector<CString> replies = Service(nowMs);
    auto answer = [&replies](const CString& reply) {
        replies.push_back(reply);
        return replies;
    };
    if (command == "S") return answer(Status(nowMs));
    if (command == "N" || command == "M") return answer("C");
    if (!command.empty() && (command[0] == 'A' || command[0] == 'B')) {
        const bool a = command[0] == 'A';
        auto angle = IndexAngle(command.Mid(1), a ? kALow : kBLow, a ? kAHigh : kBHigh);
        if (!angle) return answer("I");
        (a ? m_nextA : m_nextB) = *angle;
        return answer("V");
    }
    if (command == "U") {
        if (m_rotation) return answer("E");
        if (m_fault == EFault::Excessive) return answer("X");
        CRotation r;
        r.fromA = m_a;
        r.fromB = m_b;
        // An axis without a new angle stays where it is.
        r.toA = m_nextA.value_or(m_a);
        r.toB = m_nextB.value_or(m_b);
        r.blocked = m_fault == EFault::Obstruction || m_fault == EFault::Force;
        if (r.blocked) {
            // From 0 to 90 the head stops at 45, and Settle keeps that as its angle.
            r.toA = (r.fromA + r.toA) / 2;
            r.toB = (r.fromB + r.toB) / 2;
        }
        const double degrees = std::max(std::fabs(r.toA - r.fromA), std::fabs(r.toB - r.fromB));
        r.startMs = nowMs;
        // Both axes turn together, so the larger angle sets the time: 90 degrees take 300 + 1000 =
        // 1300 ms.
        r.endMs = nowMs + kLockMs + std::int64_t(std::lround(degrees / kDegreesPerSecond * 1000));
        m_errorLetter = r.blocked ? (m_fault == EFault::Force ? 'F' : 'O') : 0;
        m_nextA.reset();
        m_nextB.reset();
        m_rotation = r;
        // The answer is the status once the head has locked at its new angles.
        return replies;
    }
    return answer("E");
}

std::vector<CString> CSimHead::Service(std::int64_t nowMs) {
    if (!m_rotation || nowMs < m_rotation->endMs) return {};
    // Settling first makes the status show the final angles.
    Settle(nowMs);
    return {Status(nowMs)};
}

std::optional<std::int64_t> CSimHead::NextDue() const {
    if (!m_rotation) return std::nullopt;
    return m_rotation->endMs;
}
