/*
 * Turns one line of text into an action on the simulated machine and a text answer. RunSimCommand
 * holds the core's mutex for the whole command, brings the machine up to the present time, splits
 * the line into words and compares the first with each verb in turn. The helpers it calls take no
 * lock themselves and rely on that one. Failures of the command itself are answered with "error: "
 * at the start, which the command-line client turns into its exit status; the scanner and board
 * calls instead answer with the bare result code of the simulated device.
 */
#include "simcommands.h"
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>
#include "framework/core/clock.h"
#include "simcore.h"

namespace {
// A press at 1000 ms reads as down up to 1299 and as released from 1300 on.
constexpr std::int64_t kPressMs = 300;
// Radians in one degree: the rotary angle is divided by it to be shown in degrees.
constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr size_t kProfileNumberChars = 12;  // " -0.1234567" with room to spare

// Accepts a word only if all of it is a finite number: "1.5x" fails on the rest, "1e999" on errno,
// and "inf" and "nan" on isfinite. value is overwritten even when the result is false.
bool Number(const std::string& word, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(word.c_str(), &end);
    return end != word.c_str() && *end == 0 && errno == 0 && std::isfinite(value);
}

// Base 0 lets the prefix choose the notation: "0x1F" is 31, but "010" is octal and gives 8. A
// number beyond the range of long is refused through errno.
bool Whole(const std::string& word, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(word.c_str(), &end, 0);
    return end != word.c_str() && *end == 0 && errno == 0;
}

// The result tells whether the word was understood, and on carries its meaning. An unknown word
// sets on to false and returns false, so callers must test the result first.
bool OnOff(const std::string& word, bool& on) {
    on = word == "on" || word == "1" || word == "down";
    return on || word == "off" || word == "0" || word == "up";
}

// One bit for each axis, in either case: "XZ" gives 1 + 4 = 5, and a repeated letter changes
// nothing. Any other letter gives -1 and an empty word 0, so a caller that needs an axis tests for
// more than 0.
int Axes(const std::string& word) {
    int axes = 0;
    for (char c : word) {
        // toupper is undefined for negative values other than EOF, which a plain char above 127
        // can be.
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'X': axes |= 1; break;
        case 'Y': axes |= 2; break;
        case 'Z': axes |= 4; break;
        case 'R': axes |= 8; break;
        default: return -1;
        }
    }
    return axes;
}

CString Error(const char* text) { return CString("error: ") + text; }

// Needs only Press and Set of its argument, so one body serves the pendant's and the joystick's
// buttons, whatever their number.
template <class Buttons>
CString ButtonCommand(Buttons& buttons, const std::vector<std::string>& w, std::int64_t now) {
    long n;
    if (w.size() != 3 || !Whole(w[1], n)) return Error("button takes a number and down, up or press");
    // An unknown action gives false just as a refused button number does, so both end in the same
    // message.
    bool ok = w[2] == "press" ? buttons.Press(int(n), now + kPressMs)
              : w[2] == "down" ? buttons.Set(int(n), true)
              : w[2] == "up"   ? buttons.Set(int(n), false)
                               : false;
    return ok ? CString("ok") : Error("no such button, or not down, up or press");
}

CString Status(CSimCore& core, std::int64_t now) {
    CSimMachine& m = core.machine;
    // The suite's clock counts milliseconds and the machine takes seconds: 2500 becomes 2.5.
    m.Update(double(now) / 1000.0);
    const CSimVec p = m.Position();
    CString s;
    s.AppendFormat("position: %.6f %.6f %.6f %.4f\n", p.x, p.y, p.z, m.Rotary() / kDegree);
    s.AppendFormat("tag: %.6f\n", m.Tag());
    s.AppendFormat("motors: %s\nmode: %s\nhomed: %d\nhoming: %d\nmoving: %d\nin position: %d\n",
                   m.MotorsAreOn() ? "on" : "off", m.Dcc() ? "DCC" : "joystick", m.Homed(), m.Homing(), m.Moving(),
                   m.InPosition());
    s.AppendFormat("speeds: traverse %.4f probing %.4f\n", m.TraverseSpeed(), m.ProbingSpeed());
    // The latch line is written only while a point is pending, so the number of lines varies and a
    // reader must go by the labels.
    const CSimMachine::CLatch& l = m.Latch();
    if (l.pending)
        s.AppendFormat("latched: %s %.6f %.6f %.6f tag %.6f\n", l.intermediate ? "IP" : "MP", l.position.x,
                       l.position.y, l.position.z, l.tag);
    const CSimMachine::CErrors& e = m.Errors();
    s.AppendFormat("errors: missed %d trip %d limits %d general %d\n", e.missed, e.trip, e.limitAxes, e.general);
    s.AppendFormat("probe: %s%s\nestop: %d\n", m.ProbeEnabled() ? "enabled" : "disabled",
                   m.ProbeDeflected() ? " deflected" : "", m.EStop());
    s.AppendFormat("head: A%.1f B%.1f\n", core.head.A(now), core.head.B(now));
    // The shift drops the low eight bits of the output lines: 0x0300 is shown as 0x03.
    s.AppendFormat("dio: in 0x%02X out 0x%02X\n", core.dio.Inputs(), core.dio.OutputLines() >> 8);
    return s;
}
// Each form tests the word count before it touches a word, so no index runs past the end. A form
// whose numbers or words do not fit falls through to the error at the bottom.
CString ScannerCommand(CSimCore& core, const std::vector<std::string>& w, std::int64_t now) {
    CSimScanner& scanner = core.scanner;
    long n[3];
    bool on;
    if (w.size() == 1) return scanner.Describe();
    if (w.size() == 5 && w[1] == "set" && Whole(w[2], n[0]) && Whole(w[3], n[1]) && Whole(w[4], n[2]))
        return FormatString("%d", scanner.Set(int(n[0]), int(n[1]), int(n[2])));
    if (w.size() == 3 && w[1] == "read" && Whole(w[2], n[0])) {
        // Garbage that was ordered earlier replaces the whole answer, before the sensor is read
        // and whatever its number.
        if (auto garbage = scanner.TakeGarbage()) return *garbage;
        // The scanner sees the scene from TruePosition, while the position command reports
        // Position.
        const CSimScanner::CPose pose{core.machine.TruePosition(), core.head.A(now), core.head.B(now)};
        std::vector<CSimScanner::CPoint> profile;
        const int result = scanner.Read(int(n[0]), core.machine.Scene(), pose, core.machine.Settings().noise, profile);
        // A failed read answers with the code alone. The count follows only after a 0, so a reader
        // must look at the first number before expecting points.
        if (result != 0) return FormatString("%d", result);
        // A scan line is read every 50 ms: the numbers are written without the formatting machinery.
        CString answer = FormatString("0 %zu", profile.size());
        // Room for an x and a z for each point, so the answer need not grow while it is filled:
        // 500 points reserve 500 * 2 * 12 = 12000 characters.
        answer.reserve(answer.size() + profile.size() * 2 * kProfileNumberChars);
        char number[kProfileNumberChars * 2];
        for (const CSimScanner::CPoint& p : profile)
            for (double v : {p.x, p.z}) {
                // Seven decimals in fixed notation, independent of the locale. to_chars writes no
                // terminating zero, so the text is bounded by the returned end.
                const auto end = std::to_chars(number, number + sizeof number, v, std::chars_format::fixed, 7).ptr;
                answer += ' ';
                answer.append(number, end);
            }
        return answer;
    }
    if (w.size() == 3 && w[1] == "block" && OnOff(w[2], on)) {
        scanner.SetBlocked(on);
        return "ok";
    }
    if (w.size() == 3 && w[1] == "garbage" && Whole(w[2], n[0]) && n[0] >= 1 && n[0] <= 4096) {
        scanner.SendGarbage(int(n[0]));
        return "ok";
    }
    return Error("scanner takes set SENSOR PARAM VALUE, read SENSOR, block on|off or garbage N (1 to 4096)");
}
}  // namespace

// Usage passes this text as an argument and not as a format, so a percent sign in it would print
// as it stands. The board calls config, read, bitout and flash of dio are accepted but not listed.
const char* SimCommandHelp() {
    return "  ping                            answers cmmsim\n"
           "  status                          the machine's state\n"
           "  position                        X Y Z (inches) and R (degrees)\n"
           "  joystick [X Y Z [R]]            pendant deflection, each -1 to 1; alone: X Y Z R and the button bits\n"
           "  button N down|up|press          pendant button 1 (Home) to 14 (Yes)\n"
           "  joybutton N down|up|press       button 1 to 5 of the client-library joystick\n"
           "  ip                              an intermediate point at the current position\n"
           "  estop on|off                    the emergency stop\n"
           "  fault none|phasing              clear the faults, or a phasing fault\n"
           "  fault encoder|amplifier AXES    a fault on axes such as XZ\n"
           "  head                            the probe head's A and B\n"
           "  head fault none|datum|obstruct|force|excessive\n"
           "  head h on|off                   the head reports 'H' in its status\n"
           "  laser                           the laser unit's displacement (inches) and state\n"
           "  laser block on|off              the beam blocked: readings carry the letter A\n"
           "  laser garbage N                 N random bytes on the laser's line\n"
           "  laser intensity N               the beam intensity, 0 to 10\n"
           "  scanner                         the line-laser scanner's sensors\n"
           "  scanner set SENSOR PARAM VALUE  a parameter of the line-laser library's; answers its result\n"
           "  scanner read SENSOR             a profile: the result, the count and x z of each point (inches)\n"
           "  scanner block on|off            the line laser's beam blocked: no reading\n"
           "  scanner garbage N               the next read answered with N random bytes\n"
           "  dio                             the I/O board's inputs and outputs\n"
           "  dio in VALUE                    sets the input lines of port A\n"
           "  scene FILE                      loads another scene\n"
           "  set KEY=VALUE                   changes a machine setting\n"
           "  settings                        lists the machine settings\n";
}

CString RunSimCommand(CSimCore& core, const CString& line) {
    // Held until the answer is built, so a command sees and changes one consistent state. Whoever
    // else needs this mutex waits meanwhile, even while a scene file loads.
    std::lock_guard lock(core.mutex);
    const std::int64_t now = CClock::NowMs();
    std::istringstream in(line);
    std::vector<std::string> w;
    // Runs of white space count as one separator, so no word is empty, and a line of blanks leaves
    // the list empty.
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty()) return Error("empty command");
    const std::string& verb = w[0];
    CSimMachine& m = core.machine;
    // Done before the verb is looked at, so that every command reads or changes the machine as it
    // is now and not as the last update left it.
    m.Update(double(now) / 1000.0);

    if (verb == "ping") return "cmmsim";
    if (verb == "status") return Status(core, now);
    if (verb == "position") {
        const CSimVec p = m.Position();
        return FormatString("%.6f %.6f %.6f %.4f", p.x, p.y, p.z, m.Rotary() / kDegree);
    }
    if (verb == "joystick") {
        if (w.size() == 1) {
            // The buttons come last, as hexadecimal bits: buttons 1 and 3 held give 1 + 4 = 5.
            const CSimVec& d = m.PendantJoystick();
            return FormatString("%.4f %.4f %.4f %.4f %X", d.x, d.y, d.z, m.PendantRotary(),
                                core.controller.JoystickButtons().Mask(now));
        }
        // An R that is left out stays 0, so "joystick 1 0 0" also returns the rotary deflection to
        // the middle.
        double v[4] = {0, 0, 0, 0};
        if (w.size() < 4 || w.size() > 5) return Error("joystick takes X Y Z and R");
        // Every value is checked before the joystick is set, so one bad number leaves the old
        // deflection in place.
        for (size_t i = 1; i < w.size(); ++i)
            if (!Number(w[i], v[i - 1]) || std::fabs(v[i - 1]) > 1) return Error("a deflection runs from -1 to 1");
        m.SetPendantJoystick({v[0], v[1], v[2]}, v[3]);
        return "ok";
    }
    if (verb == "button") return ButtonCommand(core.controller.PendantButtons(), w, now);
    if (verb == "joybutton") return ButtonCommand(core.controller.JoystickButtons(), w, now);
    if (verb == "ip") {
        m.TakeIntermediatePoint();
        return "ok";
    }
    bool on;
    if (verb == "estop") {
        if (w.size() != 2 || !OnOff(w[1], on)) return Error("estop takes on or off");
        m.SetEStop(on);
        return "ok";
    }
    if (verb == "fault") {
        // Starts from the present faults, so different kinds add up: phasing followed by encoder X
        // leaves both. Within one kind the axes are replaced, so encoder X followed by encoder Z
        // leaves only Z. "none" empties the whole set.
        CSimMachine::CFaults faults = m.Faults();
        if (w.size() == 2 && w[1] == "none") faults = {};
        else if (w.size() == 2 && w[1] == "phasing") faults.phasing = true;
        else if (w.size() == 3 && (w[1] == "encoder" || w[1] == "amplifier") && Axes(w[2]) > 0)
            (w[1] == "encoder" ? faults.encoderAxes : faults.amplifierAxes) = Axes(w[2]);
        else return Error("fault takes none, phasing, or encoder or amplifier and axes such as XZ");
        m.SetFaults(faults);
        return "ok";
    }
    if (verb == "head") {
        if (w.size() == 1) return FormatString("%.1f %.1f", core.head.A(now), core.head.B(now));
        if (w.size() == 3 && w[1] == "h" && OnOff(w[2], on)) {
            core.head.SetReportsH(on);
            return "ok";
        }
        if (w.size() == 3 && w[1] == "fault") {
            static const std::pair<const char*, CSimHead::EFault> kFaults[] = {
                {"none", CSimHead::EFault::None},   {"datum", CSimHead::EFault::Datum},
                {"obstruct", CSimHead::EFault::Obstruction}, {"force", CSimHead::EFault::Force},
                {"excessive", CSimHead::EFault::Excessive}};
            // A name that is not in the table leaves the loop without a return and reaches the
            // error below.
            for (const auto& [name, fault] : kFaults)
                if (w[2] == name) {
                    core.head.SetFault(fault);
                    return "ok";
                }
        }
        return Error("head takes fault none|datum|obstruct|force|excessive, or h on|off");
    }
    if (verb == "laser") {
        CSimLaser& laser = core.laser;
        long n;
        if (w.size() == 1)
            return FormatString("%.6f streaming %d alignment %d held %d", laser.Displacement(m.TruePosition()),
                                laser.Streaming(), laser.Alignment(), laser.Held());
        if (w.size() == 3 && w[1] == "block" && OnOff(w[2], on)) {
            laser.SetBlocked(on);
            return "ok";
        }
        // The range is tested on the long, before the cast, so the conversion to int cannot change
        // the number.
        if (w.size() == 3 && w[1] == "garbage" && Whole(w[2], n) && n >= 0 && n <= 100000) {
            laser.SendGarbage(int(n));
            return "ok";
        }
        if (w.size() == 3 && w[1] == "intensity" && Whole(w[2], n) && n >= 0 && n <= 10) {
            laser.SetIntensity(int(n));
            return "ok";
        }
        return Error("laser takes block on|off, garbage N (up to 100000) or intensity 0 to 10");
    }
    if (verb == "scanner") return ScannerCommand(core, w, now);
    if (verb == "dio") {
        CSimDio& d = core.dio;
        if (w.size() == 1)
            return FormatString("in 0x%02X out 0x%02X a=%s b=%s led %d", d.Inputs(), d.OutputLines() >> 8,
                                d.PortIsOutput(0) ? "out" : "in", d.PortIsOutput(1) ? "out" : "in", d.Flashes());
        std::vector<long> n;
        // Everything after the call's name must be a whole number, which is tested before the
        // name: "dio in x" complains about the number, not the call.
        for (size_t i = 2; i < w.size(); ++i) {
            long v;
            if (!Whole(w[i], v)) return Error("dio takes whole numbers");
            n.push_back(v);
        }
        const std::string& call = w[1];
        // The count of numbers is part of each match, so a known call with too few or too many
        // ends in the general error and no index is out of range.
        if (call == "in" && n.size() == 1) {
            d.SetInputs(unsigned(n[0]));
            return "ok";
        }
        // The board's own code is the answer, also when the board refuses the call.
        if (call == "config" && n.size() == 3) return FormatString("%d", d.ConfigPort(int(n[0]), int(n[1]), int(n[2])));
        if (call == "read" && n.size() == 2) {
            unsigned value;
            int code = d.In(int(n[0]), int(n[1]), value);
            return FormatString("%d %u", code, value);
        }
        if (call == "bitout" && n.size() == 4)
            return FormatString("%d", d.BitOut(int(n[0]), int(n[1]), int(n[2]), unsigned(n[3])));
        if (call == "flash" && n.size() == 1) return FormatString("%d", d.FlashLed(int(n[0])));
        return Error("dio takes in VALUE, or a board call");
    }
    if (verb == "scene") {
        // The words were split at white space, so a path with a blank in it counts as several
        // words and is refused.
        if (w.size() != 2) return Error("scene takes a file");
        // Loaded into an object of its own and handed over only when that succeeded, so a bad file
        // leaves the machine with its present scene.
        auto scene = std::make_shared<CSimScene>();
        CString error;
        if (!scene->Load(w[1], error)) return "error: " + error;
        m.SetScene(scene);
        return FormatString("ok: %zu shapes", scene->ShapeCount());
    }
    if (verb == "set") {
        // Works on the line itself and not on the words, so the value may contain blanks: "set KEY
        // = a b" gives the key "KEY" and the value "a b". The first "set" in the line is the verb,
        // as only white space can stand before it.
        CString rest = line.Mid(line.Find("set") + 3).Trim();
        int eq = rest.Find('=');
        if (eq < 0) return Error("set takes KEY=VALUE");
        // The change is made and checked on a copy; the machine keeps its settings if the value is
        // refused or contradicts another one.
        CSimSettings settings = m.Settings();
        CString error;
        if (!settings.Set(rest.Left(eq).Trim(), rest.Mid(eq + 1).Trim(), error) || !settings.Check(error))
            return "error: " + error;
        m.ChangeSettings(settings);
        // The laser unit is given settings of its own, so it must be told separately, but only
        // when the key is one of its own.
        if (CSimLaserSettings::IsLaserKey(rest.Left(eq).Trim())) core.laser.ChangeSettings(settings.laser);
        return "ok";
    }
    if (verb == "settings") return m.Settings().Describe();
    return Error("unknown command; \"cmmsim --help\" lists them");
}
