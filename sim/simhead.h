// The motorised probe head's controller: indexes to A and B angles on "N", "A", "B", "U", "M",
// answers "S" with its status ("A7.5B-90.0" and letters), and shows datum and obstruction errors.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>
#include "framework/core/cstring.h"

class CSimHead {
public:
    enum class EFault {
        None,
        Datum,        // status carries 'D'
        Obstruction,  // a rotation stops half way; its status carries 'O'
        Force,        // a rotation stops half way; its status carries 'F'
        Excessive,    // a rotation is answered "X"
    };

    // Replies due at once for one command (without its carriage return).
    std::vector<CString> Command(const CString& command, std::int64_t nowMs);
    // Replies that have come due: the status at the end of a rotation.
    std::vector<CString> Service(std::int64_t nowMs);
    std::optional<std::int64_t> NextDue() const;

    // None also clears the error a blocked rotation left.
    void SetFault(EFault fault) {
        m_fault = fault;
        if (fault == EFault::None) m_errorLetter = 0;
    }
    // A head that reports 'H' in its status.
    void SetReportsH(bool on) { m_reportsH = on; }
    // Degrees, as the head controller counts them.
    double A(std::int64_t nowMs) const;
    double B(std::int64_t nowMs) const;
    bool Rotating(std::int64_t nowMs) const { return m_rotation && nowMs < m_rotation->endMs; }

private:
    struct CRotation {
        double fromA, fromB, toA, toB;
        std::int64_t startMs, endMs;
        bool blocked;
    };
    CString Status(std::int64_t nowMs) const;
    void Settle(std::int64_t nowMs);

    double m_a = 0, m_b = 0;  // degrees
    std::optional<double> m_nextA, m_nextB;
    std::optional<CRotation> m_rotation;
    EFault m_fault = EFault::None;
    char m_errorLetter = 0;   // 'O' or 'F' after a blocked rotation, until a clean one
    bool m_reportsH = false;
};
