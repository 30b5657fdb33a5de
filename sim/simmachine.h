// The simulated machine: three linear axes and a rotary axis moved by queued moves, homing and the
// joystick, and a touch-trigger probe that latches where a measuring move meets the scene's part.
// Positions it reports are read-outs (true travel with the axis scale errors), in inches; angles in radians.
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>
#include "simprofile.h"
#include "simscene.h"
#include "simsettings.h"

class CSimMachine {
public:
    enum class EMove { Position, Blend, Measure, Rotary };

    struct CLatch {
        bool pending = false;
        bool intermediate = false;  // taken at the current position from the pendant, not by the probe
        CSimVec position;
        double rotary = 0;
        double tag = 0;
    };

    // One move the motion buffer took, as it was commanded (read-out coordinates).
    struct CLoggedMove {
        EMove kind;
        CSimVec target;
        double rotary;
        double tag;
    };

    struct CErrors {
        bool missed = false;     // a measuring move reached its end without a touch
        bool trip = false;       // the probe touched during a positioning move
        bool general = false;    // a command the machine cannot carry out
        int limitAxes = 0;       // 1 X, 2 Y, 4 Z (8 the rotary axis): a move beyond the soft limits
        bool Any() const { return missed || trip || general || limitAxes; }
    };

    struct CFaults {
        int encoderAxes = 0;     // 1 X, 2 Y, 4 Z, 8 R
        int amplifierAxes = 0;
        bool phasing = false;
        bool Any() const { return encoderAxes || amplifierAxes || phasing; }
    };

    explicit CSimMachine(const CSimSettings& settings);
    void SetScene(std::shared_ptr<const CSimScene> scene);
    const CSimScene& Scene() const { return *m_scene; }
    const CSimSettings& Settings() const { return m_settings; }
    // New settings take effect from now on (speeds, probe and errors; not the start position).
    void ChangeSettings(const CSimSettings& settings) { m_settings = settings; }

    // Runs the machine on to the time (seconds on the suite's clock); earlier times are ignored.
    void Update(double seconds);

    // A move for the motion buffer, in read-out coordinates (rotary in radians); false, with the
    // error raised, when the machine cannot take it. A new move clears the errors of the last once a
    // report has shown them; before that it is dropped, so no move runs on past an error nobody saw.
    bool QueueMove(EMove kind, const CSimVec& target, double rotary, double tag);
    // Every move taken since the start; only a machine in DCC takes moves.
    const std::vector<CLoggedMove>& MoveLog() const { return m_moveLog; }
    // The switch to joystick control lets the move under way and those buffered run out first, as the
    // controller program takes it once its motion program has ended; the mode reads as joystick at once.
    // Every other way of stopping ends the wait with the moves.
    void SetDcc(bool on);
    void MotorsOn();
    void MotorsOff();
    void Home();
    // Stops motion and empties the motion buffer; the errors go too.
    void Abort();
    void ClearErrors() { m_errors = CErrors(); }
    // A status report has shown the errors; only errors seen may be cleared by the next command.
    void MarkErrorsSeen() { m_errorsSeen = true; }
    bool ErrorsSeen() const { return m_errorsSeen; }
    // Counts the errors raised, so a reader can tell a new error from one it has shown.
    int ErrorGeneration() const { return m_errorGeneration; }
    void ClearSeenErrors() {
        if (m_errorsSeen) ClearErrors();
    }
    void ClearLatch() { m_latch = CLatch(); }
    void SetProbeEnabled(bool on) { m_probeEnabled = on; }
    // Speeds in inches per second; a value of 0 or less keeps the speed.
    void SetSpeeds(double traverse, double probing);
    void SetBackOff(double distance) { m_backOff = distance > 0 ? distance : 0; }
    // 0 normal, 1 slow, 2 extra slow: scales the joystick.
    void SetSpeedIndex(int index) { m_speedIndex = index < 0 || index > 2 ? 0 : index; }
    // A hold stops the move under way where it is and keeps the buffered moves waiting; let go, the
    // machine goes on to the held move's target. An abort or a stop ends the hold with the move.
    void SetHold(bool on);
    bool Holding() const { return m_holding; }
    // In single step a buffered move waits for StepOnce.
    void SetSingleStep(bool on);
    void StepOnce() { ++m_steps; }

    // Joystick deflection -1..1 per axis from the pendant, or the host's (which takes over once given).
    void SetPendantJoystick(const CSimVec& deflection, double rotary);
    void SetHostJoystick(int axis, double deflection);
    void SetJoystickAxisEnabled(int axis, bool on);
    void SetEStop(bool pressed);
    void SetFaults(const CFaults& faults);
    void TakeIntermediatePoint();

    CSimVec Position() const;          // read-out
    CSimVec TruePosition() const { return m_pos; }
    double Rotary() const { return m_rotary; }
    double Tag() const { return m_tag; }
    const CLatch& Latch() const { return m_latch; }
    const CErrors& Errors() const { return m_errors; }
    const CFaults& Faults() const { return m_faults; }
    bool Homed() const { return m_homed; }
    bool Homing() const;
    bool MotorsAreOn() const { return m_motorsOn; }
    bool Dcc() const { return m_dcc && !m_toJoystick; }
    bool EStop() const { return m_estop; }
    bool ProbeEnabled() const { return m_probeEnabled; }
    bool ProbeDeflected() const;
    bool Moving() const;
    bool InPosition() const { return m_dcc && !m_segment && !m_heldSegment && m_queue.empty(); }
    bool ReadyForCommand() const { return int(m_queue.size()) < m_settings.motionBuffer; }
    bool AtLimitSwitch() const { return m_atLimit; }
    int SpeedIndex() const { return m_speedIndex; }
    double TraverseSpeed() const { return m_traverse; }
    double ProbingSpeed() const { return m_probing; }
    const CSimVec& PendantJoystick() const { return m_pendant; }
    double PendantRotary() const { return m_pendantRotary; }

private:
    enum class ESegment { Move, Measure, Home, BackOff, Rotary };
    struct CQueued {
        EMove kind;
        CSimVec target;  // true coordinates
        double rotary;
        double tag;
    };
    struct CSegment {
        ESegment kind;
        CSimVec from, to;
        double rotaryFrom, rotaryTo;
        double start;
        double speed;
        CSimProfile profile;
        std::optional<double> trigger;  // distance along the move where the probe triggers
        bool searched = false;          // the rest of the path was searched for a touch
        CSimVec Point(double s) const;
    };

    void StartSegment(ESegment kind, const CSimVec& to, double rotaryTo, double speed);
    bool StartNext();
    void AdvanceSegment(double until);
    void AdvanceJoystick(double until);
    CSimVec JogVelocity(double& rotaryRate) const;
    // The probe has triggered at p moving along direction u.
    void Triggered(const CSimVec& p, const CSimVec& u, bool measuring);
    void Latch(const CSimVec& truePoint, double tag);
    void Stop();
    void Raise(const CErrors& errors);
    CSimVec ToTrue(const CSimVec& readOut) const;
    CSimVec ToReadOut(const CSimVec& truePoint) const;

    CSimSettings m_settings;
    std::shared_ptr<const CSimScene> m_scene;
    std::mt19937 m_random;
    double m_time = -1;
    CSimVec m_pos;
    double m_rotary = 0;
    double m_tag = 0;
    std::deque<CQueued> m_queue;
    std::vector<CLoggedMove> m_moveLog;
    std::optional<CSegment> m_segment;
    bool m_holding = false;
    std::optional<CSegment> m_heldSegment;
    CLatch m_latch;
    CErrors m_errors;
    CFaults m_faults;
    bool m_errorsSeen = true;
    int m_errorGeneration = 0;
    bool m_homed = false, m_motorsOn = false, m_dcc = false, m_estop = false;
    bool m_toJoystick = false;  // joystick control asked for while moves were still to run
    bool m_probeEnabled = true, m_atLimit = false;
    bool m_singleStep = false;
    int m_steps = 0;
    double m_traverse, m_probing, m_backOff;
    int m_speedIndex = 0;
    CSimVec m_pendant, m_host;
    double m_pendantRotary = 0, m_hostRotary = 0;
    bool m_hostJoystick = false;
    bool m_axisEnabled[4] = {true, true, true, true};
    bool m_rearm = false;                 // after a joystick touch the stick must come back to centre
    std::optional<double> m_jogTrigger;   // distance still to go to the trigger along the jog direction
    CSimVec m_jogDirection;
};
