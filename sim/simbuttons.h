// Buttons that tests and the command interface hold down, release or press briefly.
#pragma once
#include <array>
#include <cstdint>

template <int N>
class CSimButtons {
public:
    // Buttons count from 1; a press holds the button until the time (milliseconds on the suite's clock).
    bool Set(int button, bool down) {
        if (button < 1 || button > N) return false;
        m_down[size_t(button - 1)] = down;
        m_until[size_t(button - 1)] = down ? kHeld : 0;
        return true;
    }
    bool Press(int button, std::int64_t untilMs) {
        if (!Set(button, true)) return false;
        m_until[size_t(button - 1)] = untilMs;
        return true;
    }
    bool IsDown(int button, std::int64_t nowMs) const {
        if (button < 1 || button > N) return false;
        size_t i = size_t(button - 1);
        return m_down[i] && (m_until[i] == kHeld || nowMs < m_until[i]);
    }
    // Bit b - 1 for each button b that is down.
    unsigned Mask(std::int64_t nowMs) const {
        unsigned mask = 0;
        for (int b = 1; b <= N; ++b)
            if (IsDown(b, nowMs)) mask |= 1u << (b - 1);
        return mask;
    }

private:
    static constexpr std::int64_t kHeld = INT64_MAX;
    std::array<bool, N> m_down{};
    std::array<std::int64_t, N> m_until{};
};
