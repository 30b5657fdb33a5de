/*
 * Decides which game controller the program gets and supplies the simulated and scripted ones. One
 * factory slot, shared by the whole process, is asked first. A scope object swaps that slot and
 * puts the former factory back when it ends, so nested scopes must end in reverse order.
 */
#include "gamecontroller.h"
#include <cmath>
#include "evdevcontroller.h"
#include "platform/pmac/protocol/simjoystick.h"

namespace {
std::function<std::unique_ptr<CGameController>()>& Override() {
    static std::function<std::unique_ptr<CGameController>()> factory;
    return factory;
}

// The simulated machine's joystick, turned from the table control's units (0 to 65535) into these.
class CSimGameController : public CGameController {
public:
    bool HasAxis(EAxis) const override { return true; }
    bool Acquire() override { return true; }
    void Unacquire() override {}
    bool Poll(CGameControllerState& state) override {
        CJoystickPosition p;
        if (!ReadSimJoystick(p)) return false;
        state = CGameControllerState();
        state.x = Scale(p.x);
        state.y = Scale(p.y);
        state.z = Scale(p.z);
        state.rz = Scale(p.r);
        for (int b = 0; b < 32; ++b)
            if (p.buttons & (1u << b)) state.buttons[b] = 0x80;
        return true;
    }

private:
    // Position 0 gives -1000 and 65535 gives 1000; the middle, 32768, gives 0.015, rounded to 0.
    static long Scale(DWORD position) { return std::lround(double(position) * 2000.0 / 65535.0 - 1000.0); }
};
}  // namespace

bool CScriptedGameController::Poll(CGameControllerState& state) {
    if (!m_acquired) return false;
    ++m_polls;
    if (!m_states.empty()) {
        m_last = m_states.front();
        m_states.pop_front();
    }
    // Before anything has been pushed this is the default state, centred with no button held.
    state = m_last;
    return true;
}

std::unique_ptr<CGameController> OpenFirstGameController() {
    if (Override()) return Override()();
    if (auto joystick = OpenFirstEventJoystick()) return joystick;
    CJoystickPosition probe;
    if (ReadSimJoystick(probe)) return std::make_unique<CSimGameController>();
    return nullptr;
}

CGameControllerScope::CGameControllerScope(std::function<std::unique_ptr<CGameController>()> factory)
    : m_previous(std::move(Override())) {
    // An empty slot means no override, so a null factory is replaced by one that returns null;
    // otherwise the search would go on to real devices.
    Override() = factory ? std::move(factory) : [] { return std::unique_ptr<CGameController>(); };
}

CGameControllerScope::~CGameControllerScope() { Override() = std::move(m_previous); }
