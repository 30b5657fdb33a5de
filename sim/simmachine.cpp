/*
 * Moves a simulated measuring machine through time. QueueMove checks a move and buffers it, Update
 * starts buffered moves one at a time as segments and runs them, and the joystick drives the
 * machine when no segment runs. A probe touch ends the motion and goes through Triggered, which
 * latches a point or raises an error and then backs off. m_pos and the segments hold true
 * coordinates, while commands, limits and reported points are read-outs. Nothing moves between
 * calls of Update, so callers bring the time up to date before they read or change the state.
 */
#include "simmachine.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr double kDeadBand = 0.02;     // joystick deflection that counts as centred
constexpr double kSpeedFactors[] = {1.0, 0.25, 0.05};
constexpr int kMaxStepsPerUpdate = 100000;
}  // namespace

CSimVec CSimMachine::CSegment::Point(double s) const {
    if (kind == ESegment::Rotary) return from;
    return from + (to - from).Unit() * s;
}

CSimMachine::CSimMachine(const CSimSettings& settings)
    : m_settings(settings),
      m_scene(std::make_shared<CSimScene>()),
      m_random(settings.seed),
      m_traverse(std::min(settings.traverseSpeed, settings.maxSpeed)),
      m_probing(std::min(settings.probingSpeed, settings.maxSpeed)),
      m_backOff(settings.backOff) {
    m_pos = ToTrue(settings.startPosition);
    m_homed = settings.startHomed;
}

void CSimMachine::SetScene(std::shared_ptr<const CSimScene> scene) {
    if (scene) m_scene = std::move(scene);
}

CSimVec CSimMachine::ToReadOut(const CSimVec& p) const {
    CSimVec out;
    // Scale errors are in parts per million: with 100, a true 20 inches reads 20.002. ToTrue
    // divides by the same factor, so the two undo each other.
    for (int i = 0; i < 3; ++i) out[i] = p[i] * (1.0 + m_settings.scaleError[i] * 1e-6);
    return out;
}

CSimVec CSimMachine::ToTrue(const CSimVec& readOut) const {
    CSimVec out;
    for (int i = 0; i < 3; ++i) out[i] = readOut[i] / (1.0 + m_settings.scaleError[i] * 1e-6);
    return out;
}

CSimVec CSimMachine::Position() const { return ToReadOut(m_pos); }

// A homing move that is on hold still counts.
bool CSimMachine::Homing() const {
    return (m_segment && m_segment->kind == ESegment::Home) || (m_heldSegment && m_heldSegment->kind == ESegment::Home);
}

bool CSimMachine::ProbeDeflected() const {
    const CSimStylus tip = m_settings.Mounted();
    // The distance is taken from the centre of the tip, so the radius comes off before the test.
    return m_scene->Distance(m_pos + tip.offset) - tip.diameter / 2 <= 0;
}

bool CSimMachine::Moving() const {
    if (m_segment) return true;
    double rotaryRate;
    CSimVec v = JogVelocity(rotaryRate);
    return v.Length() > 0 || rotaryRate != 0;
}

void CSimMachine::Update(double seconds) {
    // The first call only sets the clock; otherwise the machine would run through all the time
    // before it.
    if (m_time < 0) {
        m_time = seconds;
        return;
    }
    for (int step = 0; m_time < seconds && step < kMaxStepsPerUpdate; ++step) {
        // One call can run several moves, each starting at the moment the last one ended. The step
        // limit bounds the loop, and the line after it brings the clock up to the time asked for.
        if (!m_holding && (m_segment || StartNext())) {
            AdvanceSegment(seconds);
            continue;
        }
        // Reached once no move runs and none can start, so the delayed switch to joystick takes
        // place here. A hold puts it off.
        if (m_toJoystick && !m_holding) {
            Stop();
            m_dcc = false;
        }
        AdvanceJoystick(seconds);
    }
    m_time = std::max(m_time, seconds);
}

void CSimMachine::StartSegment(ESegment kind, const CSimVec& to, double rotaryTo, double speed) {
    CSegment s;
    s.kind = kind;
    s.from = m_pos;
    s.to = kind == ESegment::Rotary ? m_pos : to;
    s.rotaryFrom = m_rotary;
    s.rotaryTo = kind == ESegment::Rotary ? rotaryTo : m_rotary;
    s.start = m_time;
    s.speed = speed;
    const bool rotary = kind == ESegment::Rotary;
    // The rotary table reaches its speed in a quarter of a second.
    s.profile.Plan(rotary ? std::fabs(rotaryTo - m_rotary) : (to - m_pos).Length(), speed,
                   rotary ? speed * 4 : m_settings.acceleration);
    m_segment = s;
}

bool CSimMachine::StartNext() {
    if (m_queue.empty() || !m_motorsOn || !m_dcc) return false;
    // Copied, because the entry leaves the queue before it is used.
    const CQueued next = m_queue.front();
    // The probe is armed again only once the host has taken the last point.
    if (next.kind == EMove::Measure && m_latch.pending) return false;
    // Tested after the latch, so a measuring move that waits for the host uses up no step.
    if (m_singleStep) {
        if (m_steps <= 0) return false;
        --m_steps;
    }
    m_queue.pop_front();
    m_tag = next.tag;
    switch (next.kind) {
    case EMove::Position:
    case EMove::Blend: StartSegment(ESegment::Move, next.target, m_rotary, m_traverse); break;
    case EMove::Measure: StartSegment(ESegment::Measure, next.target, m_rotary, m_probing); break;
    case EMove::Rotary: StartSegment(ESegment::Rotary, m_pos, next.rotary, m_settings.rotarySpeed); break;
    }
    return true;
}

void CSimMachine::AdvanceSegment(double until) {
    CSegment& seg = *m_segment;
    const double end = seg.start + seg.profile.Duration();
    const double t1 = std::min(until, end);
    const double s0 = seg.profile.DistanceAt(m_time - seg.start);
    const double s1 = seg.profile.DistanceAt(t1 - seg.start);
    // Back-off is left out, since it starts at the surface and would trigger at once.
    const bool probing = m_probeEnabled && (seg.kind == ESegment::Move || seg.kind == ESegment::Measure ||
                                            seg.kind == ESegment::Home);
    // The whole rest of the path at once: a search per step would start the next step inside the
    // contact tolerance whenever a step ends just short of the surface, and pass through it.
    if (probing && !seg.searched) {
        seg.searched = true;
        const CSimStylus tip = m_settings.Mounted();
        auto contact = m_scene->FirstContact(seg.Point(s0) + tip.offset, seg.Point(seg.profile.Length()) + tip.offset,
                                             tip.diameter / 2);
        // The trigger is measured from the start of the segment and capped at its length: contact
        // at 1.000 with a pre-travel of 0.002 on a path of 1.001 triggers at 1.001, rather than
        // counting as a miss.
        if (contact) seg.trigger = std::min(s0 + *contact + m_settings.preTravel, seg.profile.Length());
    }
    if (probing && seg.trigger && *seg.trigger <= s1) {
        const double s = *seg.trigger;
        // p, u and measuring are worked out before the reset below, because seg refers into
        // m_segment. The reset in turn comes before Triggered, which may start a back-off there.
        const CSimVec p = seg.Point(s);
        const CSimVec u = (seg.to - seg.from).Unit();
        const bool measuring = seg.kind == ESegment::Measure;
        // The clock stops at the touch, so the back-off gets the rest of the time.
        m_time = std::max(m_time, seg.start + seg.profile.TimeAt(s));
        m_pos = p;
        m_segment.reset();
        Triggered(p, u, measuring);
        return;
    }
    m_pos = seg.Point(s1);
    // The profile counts distance without a sign, so the direction comes from the end points.
    if (seg.kind == ESegment::Rotary) m_rotary = seg.rotaryFrom + (seg.rotaryTo >= seg.rotaryFrom ? s1 : -s1);
    m_time = t1;
    if (t1 < end) return;
    const ESegment kind = seg.kind;
    m_segment.reset();
    if (kind == ESegment::Measure) {
        CErrors missed;
        missed.missed = true;
        Raise(missed);
    } else if (kind == ESegment::Home) {
        // Set only when homing reaches its end; a touch on the way leaves the machine not homed.
        m_homed = true;
    }
}

CSimVec CSimMachine::JogVelocity(double& rotaryRate) const {
    rotaryRate = 0;
    // m_rearm keeps a stick that is still deflected from driving the probe on into the part.
    if (!m_motorsOn || m_dcc || m_estop || m_rearm || m_faults.Any() || m_segment) return {};
    const CSimVec& d = m_hostJoystick ? m_host : m_pendant;
    const double speed = m_settings.joystickSpeed * kSpeedFactors[m_speedIndex];
    CSimVec v;
    // Deflections within the dead band count as zero. A deflection of 0.5 at the slow index gives
    // 0.5 * 0.25 = 0.125 of the joystick speed.
    for (int i = 0; i < 3; ++i)
        if (m_axisEnabled[i] && std::fabs(d[i]) > kDeadBand) v[i] = std::clamp(d[i], -1.0, 1.0) * speed;
    const double r = m_hostJoystick ? m_hostRotary : m_pendantRotary;
    if (m_axisEnabled[3] && std::fabs(r) > kDeadBand) rotaryRate = std::clamp(r, -1.0, 1.0) * m_settings.rotarySpeed;
    return v;
}

void CSimMachine::AdvanceJoystick(double until) {
    double rotaryRate;
    const CSimVec v = JogVelocity(rotaryRate);
    const double dt = until - m_time;
    if (v.Length() == 0 && rotaryRate == 0) {
        m_atLimit = false;
        m_time = until;
        return;
    }
    const CSimVec low = ToTrue(m_settings.travelLow), high = ToTrue(m_settings.travelHigh);
    const CSimVec p0 = m_pos;
    double fraction = 1;
    // The axis that meets its limit first shortens the step for all three, which keeps the
    // direction: 0.5 inches left of a way of 2 gives a fraction of 0.25. Only the limit ahead is
    // tested, so an axis beyond its limit can still come back.
    for (int i = 0; i < 3; ++i) {
        if (v[i] == 0) continue;
        const double limit = v[i] > 0 ? high[i] : low[i];
        const double way = v[i] * dt;
        if ((v[i] > 0 && p0[i] + way > limit) || (v[i] < 0 && p0[i] + way < limit))
            fraction = std::min(fraction, std::max((limit - p0[i]) / way, 0.0));
    }
    m_atLimit = fraction < 1;
    const CSimVec p1 = p0 + v * (dt * fraction);
    const double length = (p1 - p0).Length();
    const CSimVec u = v.Unit();
    // The distance left to the trigger holds only along the direction it was found in.
    if (m_jogTrigger && (u - m_jogDirection).Length() > 1e-9) m_jogTrigger.reset();
    if (m_probeEnabled && length > 0) {
        if (!m_jogTrigger) {
            const CSimStylus tip = m_settings.Mounted();
            auto contact = m_scene->FirstContact(p0 + tip.offset, p1 + tip.offset, tip.diameter / 2);
            if (contact) {
                // The pre-travel may end in a later step. With contact at 0.010, a pre-travel of
                // 0.004 and a step of 0.012, 0.002 is left over, and the next step triggers after
                // that distance.
                m_jogTrigger = *contact + m_settings.preTravel;
                m_jogDirection = u;
            }
        }
        if (m_jogTrigger && *m_jogTrigger <= length) {
            const double s = *m_jogTrigger;
            m_jogTrigger.reset();
            m_pos = p0 + u * s;
            m_time += s / v.Length();
            m_rearm = true;
            Triggered(m_pos, u, true);
            return;
        }
        if (m_jogTrigger) *m_jogTrigger -= length;
    }
    m_pos = p1;
    m_rotary = std::clamp(m_rotary + rotaryRate * dt, m_settings.rotaryLow, m_settings.rotaryHigh);
    m_time = until;
}

void CSimMachine::Triggered(const CSimVec& p, const CSimVec& u, bool measuring) {
    if (measuring) {
        // Uses m_dcc rather than Dcc(), so moves running out before the switch to joystick keep
        // their tag.
        Latch(p, m_dcc ? m_tag : 0.0);
    } else {
        CErrors trip;
        trip.trip = true;
        Raise(trip);
    }
    // Comes last, because Raise calls Stop, which would remove the back-off segment. After a
    // latched point the buffered moves stay and follow the back-off.
    if (m_backOff > 0) StartSegment(ESegment::BackOff, p - u * m_backOff, m_rotary, m_traverse);
}

void CSimMachine::Latch(const CSimVec& truePoint, double tag) {
    // The first point stays until ClearLatch; a later touch does not overwrite it.
    if (m_latch.pending) return;
    CSimVec reported = ToReadOut(truePoint);
    if (m_settings.noise > 0) {
        std::uniform_real_distribution<double> noise(-m_settings.noise, m_settings.noise);
        for (int i = 0; i < 3; ++i) reported[i] += noise(m_random);
    }
    m_latch.pending = true;
    m_latch.intermediate = false;
    m_latch.position = reported;
    m_latch.rotary = m_rotary;
    m_latch.tag = tag;
}

// Ends the hold and a waiting switch to joystick along with the motion, but leaves the motors, the
// errors and the latch alone. Update and StartSegment set up new motion only after it.
void CSimMachine::Stop() {
    if (m_toJoystick) m_dcc = false;
    m_toJoystick = false;
    m_segment.reset();
    m_heldSegment.reset();
    m_holding = false;
    m_queue.clear();
    m_jogTrigger.reset();
}

// Adds to the errors already present, marks them unseen and stops the machine, so the moves
// buffered behind the failed one are dropped too.
void CSimMachine::Raise(const CErrors& e) {
    m_errors.missed |= e.missed;
    m_errors.trip |= e.trip;
    m_errors.general |= e.general;
    m_errors.limitAxes |= e.limitAxes;
    m_errorsSeen = false;
    ++m_errorGeneration;
    Stop();
}

bool CSimMachine::QueueMove(EMove kind, const CSimVec& target, double rotary, double tag) {
    if (m_errors.Any() && !m_errorsSeen) return false;
    ClearErrors();
    CErrors e;
    // A full buffer is a general error as well, so the sender has to check ReadyForCommand first.
    if (!m_motorsOn || !Dcc() || m_estop || m_faults.Any() || (m_settings.requireHome && !m_homed) ||
        !ReadyForCommand()) {
        e.general = true;
    } else if (kind == EMove::Rotary) {
        if (!std::isfinite(rotary) || rotary < m_settings.rotaryLow || rotary > m_settings.rotaryHigh) e.limitAxes = 8;
    } else {
        // Each bad axis sets its own bit, so X and Z together give 1 + 4 = 5. The finite test is
        // needed because NaN compares false against both limits.
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(target[i]) || target[i] < m_settings.travelLow[i] || target[i] > m_settings.travelHigh[i])
                e.limitAxes |= 1 << i;
    }
    if (e.Any()) {
        Raise(e);
        return false;
    }
    // The limits were tested on the read-out; the queue takes true coordinates and the log keeps
    // the move as commanded.
    m_queue.push_back({kind, ToTrue(target), rotary, tag});
    m_moveLog.push_back({kind, target, rotary, tag});
    return true;
}

void CSimMachine::SetDcc(bool on) {
    // Asking for DCC again during the wait only cancels the switch: m_dcc is still on, so the next
    // line returns and the moves go on.
    if (on) m_toJoystick = false;
    if (on == m_dcc) return;
    // Moves on hold would not run out, so in that case the switch is made at once and drops them.
    if (!on && !m_holding && (m_segment || !m_queue.empty())) {
        m_toJoystick = true;
        return;
    }
    Stop();
    m_dcc = on;
}

void CSimMachine::MotorsOn() {
    if (m_estop || m_faults.Any()) {
        CErrors e;
        e.general = true;
        Raise(e);
        return;
    }
    m_motorsOn = true;
}

void CSimMachine::MotorsOff() {
    Stop();
    m_motorsOn = false;
}

void CSimMachine::Home() {
    if (m_errors.Any() && !m_errorsSeen) return;
    ClearErrors();
    if (!m_motorsOn || m_estop || m_faults.Any()) {
        CErrors e;
        e.general = true;
        Raise(e);
        return;
    }
    // Must come before StartSegment, since it clears the segment. Homing needs the motors but not
    // DCC.
    Stop();
    m_homed = false;
    StartSegment(ESegment::Home, ToTrue(m_settings.homePosition), m_rotary, m_settings.homingSpeed);
}

void CSimMachine::Abort() {
    Stop();
    ClearErrors();
}

void CSimMachine::SetSpeeds(double traverse, double probing) {
    // Taken up when the next move starts; a segment under way keeps the speed it was planned with.
    if (traverse > 0) m_traverse = std::min(traverse, m_settings.maxSpeed);
    if (probing > 0) m_probing = std::min(probing, m_settings.maxSpeed);
}

void CSimMachine::SetHold(bool on) {
    if (on == m_holding) return;
    m_holding = on;
    if (on) {
        // The segment is set aside whole, so that its kind, target and speed are there when the
        // hold ends. A move from 0 to 10 held at 4 goes on as a new move from 4 to 10.
        m_heldSegment = m_segment;
        m_segment.reset();
        return;
    }
    if (!m_heldSegment) return;
    // From rest where it stopped: the rest of the way is planned anew, its touch searched again.
    const CSegment held = *m_heldSegment;
    m_heldSegment.reset();
    StartSegment(held.kind, held.to, held.rotaryTo, held.speed);
}

void CSimMachine::SetSingleStep(bool on) {
    m_singleStep = on;
    // Steps left over from before must not release moves in the new mode.
    m_steps = 0;
}

void CSimMachine::SetPendantJoystick(const CSimVec& deflection, double rotary) {
    m_pendant = deflection;
    m_pendantRotary = rotary;
    // Once the host's joystick has taken over, centring the pendant no longer ends the wait after
    // a touch.
    if (!m_hostJoystick && deflection.Length() <= kDeadBand && std::fabs(rotary) <= kDeadBand) m_rearm = false;
}

void CSimMachine::SetHostJoystick(int axis, double deflection) {
    // Nothing sets this back, so the host keeps the joystick from its first command on.
    m_hostJoystick = true;
    if (axis < 3) m_host[axis] = deflection;
    else m_hostRotary = deflection;
    if (m_host.Length() <= kDeadBand && std::fabs(m_hostRotary) <= kDeadBand) m_rearm = false;
}

void CSimMachine::SetJoystickAxisEnabled(int axis, bool on) {
    if (axis >= 0 && axis < 4) m_axisEnabled[axis] = on;
}

void CSimMachine::SetEStop(bool pressed) {
    m_estop = pressed;
    // Releasing the button does not bring the motors back; that takes MotorsOn.
    if (!pressed) return;
    Stop();
    m_motorsOn = false;
}

void CSimMachine::SetFaults(const CFaults& faults) {
    m_faults = faults;
    if (!faults.Any()) return;
    Stop();
    m_motorsOn = false;
}

// Takes the present read-out without noise and with tag 0, and does nothing while an earlier point
// still waits for the host.
void CSimMachine::TakeIntermediatePoint() {
    if (m_latch.pending) return;
    m_latch.pending = true;
    m_latch.intermediate = true;
    m_latch.position = Position();
    m_latch.rotary = m_rotary;
    m_latch.tag = 0;
}
