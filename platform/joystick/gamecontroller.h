// The game controller a service tool reads, in the units of the computer's game-controller interface:
// every axis -1000 to 1000, a held button's byte with its high bit set. The first one found serves: a
// scripted one a test put in place, a joystick of the computer, or the simulated machine's joystick.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include "framework/core/types.h"

struct CGameControllerState {
    long x = 0, y = 0, z = 0;
    long rz = 0;  // rotation about Z
    BYTE buttons[128] = {};
    bool Held(int button) const { return button >= 1 && button <= 128 && (buttons[button - 1] & 0x80); }
};

class CGameController {
public:
    enum EAxis { AxisX, AxisY, AxisZ, AxisRz };
    virtual ~CGameController() = default;
    virtual bool HasAxis(EAxis axis) const = 0;
    // Takes the device for this program alone until Unacquire; false when it cannot be had.
    virtual bool Acquire() = 0;
    virtual void Unacquire() = 0;
    // The state now; false when the device cannot be read (gone, or not acquired).
    virtual bool Poll(CGameControllerState& state) = 0;
};

// The first game controller attached, or null when there is none.
std::unique_ptr<CGameController> OpenFirstGameController();

// Fed by a test: each poll takes the next state; once they are used up the last one stays.
class CScriptedGameController : public CGameController {
public:
    explicit CScriptedGameController(bool hasZ = true) : m_hasZ(hasZ) {}
    bool HasAxis(EAxis axis) const override { return axis != AxisZ || m_hasZ; }
    bool Acquire() override { return m_acquired = true; }
    void Unacquire() override { m_acquired = false; }
    bool Poll(CGameControllerState& state) override;

    void Push(const CGameControllerState& state) { m_states.push_back(state); }
    bool IsAcquired() const { return m_acquired; }
    // States pushed and not yet polled.
    size_t Queued() const { return m_states.size(); }
    int Polls() const { return m_polls; }

private:
    bool m_hasZ;
    bool m_acquired = false;
    int m_polls = 0;
    std::deque<CGameControllerState> m_states;
    CGameControllerState m_last;
};

// While it lives, OpenFirstGameController answers what the factory makes (null: no game controller).
class CGameControllerScope {
public:
    explicit CGameControllerScope(std::function<std::unique_ptr<CGameController>()> factory);
    ~CGameControllerScope();
    CGameControllerScope(const CGameControllerScope&) = delete;
    CGameControllerScope& operator=(const CGameControllerScope&) = delete;

private:
    std::function<std::unique_ptr<CGameController>()> m_previous;
};
