/*
 * Reads lines of online commands, turns each into a list of operations and carries them out in
 * order against the machine model. Execute brings the machine up to the given time, runs what
 * ParseLine collected, and picks the report line from the last command run or, failing that, from
 * a poll. Variables and memory words live in two maps; writes of the command word and the poll
 * word pass through WriteMemory whichever name they arrive under. A command is held in
 * m_pendingCommand until the plain assignments behind it are stored. TakeSnapshot freezes six
 * words for later memory reads, while StatusReport formats the machine as it stands.
 */
#include "simcontroller.h"
#include <cctype>
#include <cmath>
#include <cstdlib>
#include "platform/pmac/protocol/commandcodes.h"
#include "platform/pmac/protocol/pmacfloat.h"
#include "platform/pmac/protocol/reportline.h"
#include "platform/pmac/protocol/statusreply.h"

namespace {
constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr double kProgramVersion = 10613;   // P9: the controller program's version
constexpr double kJoystickFullScale = 300;  // P910..P913 at full deflection
constexpr const char* kSyntaxError = "\aERR003\r";
constexpr int kSnapshotWords = 6;
constexpr int kWordMoving = 2;  // M741's bit 2

std::uint64_t WordOf(double value) { return std::strtoull(EncodePmacFloat(value).c_str(), nullptr, 16); }

// A cursor over one line. It keeps a reference, so the string must outlive the reader. A failed
// Take leaves the cursor in place, which lets the parser try one word after another.
class CLineReader {
public:
    explicit CLineReader(const CString& line) : m_line(line) {}
    bool AtEnd() {
        while (m_pos < m_line.size() && (m_line[m_pos] == ' ' || m_line[m_pos] == '\t')) ++m_pos;
        return m_pos >= m_line.size();
    }
    // Reads in upper case, which makes the commands case-blind as long as the words given to Take
    // are in capitals. Past the end it gives 0, which matches no letter.
    char Peek(size_t ahead = 0) const {
        return m_pos + ahead < m_line.size() ? char(std::toupper(static_cast<unsigned char>(m_line[m_pos + ahead]))) : 0;
    }
    bool Take(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        for (size_t i = 0; i < n; ++i)
            if (Peek(i) != word[i]) return false;
        m_pos += n;
        return true;
    }
    void Skip() { ++m_pos; }
    // Stops after 12 digits so that the sum cannot overflow a long long; a thirteenth digit stays
    // in the line for the next read. False means that no digit was there.
    bool Digits(long long& value) {
        size_t start = m_pos;
        value = 0;
        while (m_pos < m_line.size() && std::isdigit(static_cast<unsigned char>(m_line[m_pos])) && m_pos - start < 12)
            value = value * 10 + (m_line[m_pos++] - '0');
        return m_pos > start;
    }
    bool Hex(long long& value) {
        size_t start = m_pos;
        value = 0;
        int digit;
        while (m_pos - start < 12 && (digit = PmacHexDigit(Peek())) >= 0) {
            value = value * 16 + digit;
            ++m_pos;
        }
        return m_pos > start;
    }
    // A decimal number, "$" and hexadecimal digits, or a variable's name (returned in type and number).
    bool Value(double& value, char& type, long long& number) {
        // The type stays 0 for a literal, and that is how callers tell a number from a variable's
        // name; for a name, value is left unset.
        type = 0;
        AtEnd();
        if (Take("$")) {
            long long hex;
            if (!Hex(hex)) return false;
            value = double(hex);
            return true;
        }
        char c = Peek();
        if ((c == 'P' || c == 'Q' || c == 'M' || c == 'I') && std::isdigit(static_cast<unsigned char>(Peek(1)))) {
            ++m_pos;
            type = c;
            return Digits(number);
        }
        // The extent is found by hand because strtod alone would also take forms such as "inf",
        // "nan" or "0x10", and the text after the number belongs to the next command.
        const char* begin = m_line.c_str() + m_pos;
        const char* p = begin;
        if (*p == '+' || *p == '-') ++p;
        bool digits = false;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
        if (*p == '.') {
            ++p;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p, digits = true;
        }
        if (!digits) return false;
        // The exponent counts only when a digit follows, with or without a sign: "2E+3" is read
        // whole as 2000, while "2E" is read as 2 and the E is left.
        if ((*p == 'e' || *p == 'E') && (std::isdigit(static_cast<unsigned char>(p[1])) ||
                                         ((p[1] == '+' || p[1] == '-') && std::isdigit(static_cast<unsigned char>(p[2]))))) {
            p += 2;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        }
        value = std::strtod(CString(begin, size_t(p - begin)).c_str(), nullptr);
        m_pos += size_t(p - begin);
        return std::isfinite(value);
    }

private:
    const CString& m_line;
    size_t m_pos = 0;
};

bool Printable(const CString& line) {
    for (char c : line) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t') || u >= 0x7F) return false;
    }
    return true;
}

// One online command of a line.
struct COp {
    enum EKind { ReadMemory, WriteMemory, Query, Assign, Text, Abort };
    EKind kind;
    char type = 0;           // the variable of Query and Assign
    long long number = 0;    // its number, or the address of ReadMemory and WriteMemory
    long long count = 0;     // words of ReadMemory
    double value = 0;
    char refType = 0;        // Assign takes the value of this variable when set
    long long refNumber = 0;
    const char* text = nullptr;  // the reply of Text
};

// The commands of the line in order; false when the line stops at something the controller cannot read
// (the commands before it still count, as the controller has run them by then).
bool ParseLine(const CString& line, std::vector<COp>& ops) {
    CLineReader in(line);
    while (!in.AtEnd()) {
        long long address, count, number;
        if (in.Take("RHL$")) {
            if (!in.Hex(address) || !in.Take(",") || !in.Digits(count) || count < 1 || count > 32) return false;
            ops.push_back({COp::ReadMemory, 0, address, count});
            continue;
        }
        if (in.Take("WL$")) {
            double value;
            char ref;
            if (!in.Hex(address) || !in.Take(",") || !in.Value(value, ref, number) || ref) return false;
            COp op{COp::WriteMemory, 0, address};
            op.value = value;
            ops.push_back(op);
            continue;
        }
        char type = in.Peek();
        if ((type == 'P' || type == 'Q' || type == 'M' || type == 'I') && std::isdigit(static_cast<unsigned char>(in.Peek(1)))) {
            in.Skip();
            in.Digits(number);
            // Blanks may stand before the equals sign, and Value skips those behind it, so "Q1 =
            // 5" is an assignment; without the sign the name is a query.
            in.AtEnd();
            if (!in.Take("=")) {
                ops.push_back({COp::Query, type, number});
                continue;
            }
            COp op{COp::Assign, type, number};
            if (!in.Value(op.value, op.refType, op.refNumber)) return false;
            ops.push_back(op);
            continue;
        }
        COp text{COp::Text};
        if (in.Take("VER")) text.text = "SIM-1.0\r";
        else if (in.Take("DATE")) text.text = "01/01/2025\r";
        else if (in.Take("TYPE")) text.text = "PMAC1 SIMULATED\r";
        if (text.text) {
            ops.push_back(text);
            continue;
        }
        // Program text (a download line, an "A" abort, PLC control): taken as it stands.
        if (in.Peek() == 'A' && !std::isalpha(static_cast<unsigned char>(in.Peek(1)))) ops.push_back({COp::Abort});
        // The rest of the line is dropped unread and the line still counts as readable: "P1 HELLO
        // P2" answers P1 and is not refused.
        break;
    }
    return true;
}
}  // namespace

CSimController::CSimController(CSimMachine& machine) : m_machine(machine) {
    m_variables[{'I', 400}] = 1;  // a fourth axis is fitted
    m_variables[{'M', 6}] = m_variables[{'M', 7}] = m_variables[{'M', 8}] = 1;
}

// Values the machine owns are computed here ahead of the map, so an assignment to P9 or Q65 is
// stored but not read back. The rest come from the map, and a variable that was not set reads as
// 0.
double CSimController::Variable(char type, int number) const {
    if (type == 'P' && number == 9) return kProgramVersion;
    if (type == 'P' && number == 190) return m_machine.TraverseSpeed();
    if (type == 'P' && number == 191) return m_machine.ProbingSpeed();
    if (type == 'P' && number == 662) return m_machine.Faults().encoderAxes | m_machine.Faults().amplifierAxes;
    if (type == 'M' && number == 741) return StatusWord(false, true);
    if (type == 'Q' && number >= 65 && number <= 69) {
        const CSimMachine& m = m_machine;
        const CSimVec p = m.Position();
        const double values[] = {p.x, p.y, p.z, m.Rotary() / kDegree, m.Tag()};
        return values[number - 65];
    }
    auto it = m_variables.find({type, number});
    return it == m_variables.end() ? 0.0 : it->second;
}

std::int64_t CSimController::NextUpdate(std::int64_t nowMs) const {
    const std::int64_t period = m_machine.Settings().servoPeriodMs;
    // Integer division gives the period now running and the next one is taken, so the result is
    // later than the given time: with a period of 10, both 20 and 25 give 30.
    return period <= 0 ? nowMs : (nowMs / period + 1) * period;
}

// Only looks: the line is parsed but nothing is run. ParseLine's result is ignored because a poll
// write ahead of an unreadable part is still carried out. The value written plays no part in the
// choice.
std::int64_t CSimController::AnswerTime(const CString& line, std::int64_t nowMs) const {
    if (!Printable(line)) return nowMs;
    std::vector<COp> ops;
    ParseLine(line, ops);
    for (const COp& op : ops) {
        const bool pollWord = (op.kind == COp::WriteMemory && op.number == kPmacPollWord) ||
                              (op.kind == COp::Assign && op.type == 'M' && op.number == 752);
        if (pollWord) return NextUpdate(nowMs);
    }
    return nowMs;
}

CSimController::CResult CSimController::Execute(const CString& line, std::int64_t nowMs) {
    ++m_lines;
    m_history.push_back(line);
    if (m_history.size() > kHistoryLines) m_history.pop_front();
    m_now = nowMs;
    m_machine.Update(double(nowMs) / 1000.0);
    CResult result;
    m_lastCommand = -1;
    m_pollWritten = false;
    std::vector<COp> ops;
    // False does not empty ops: what was read before the stop is still run below, and the refusal
    // is added after it.
    const bool readable = Printable(line) && ParseLine(line, ops);
    for (const COp& op : ops) {
        // M759 and M752 are other names of the command and poll words, so they do not count as
        // plain. In "M759=nQ1=5P1" the assignment to Q1 leaves the command waiting, and the query
        // of P1 makes it run first.
        const bool plainAssign = op.kind == COp::Assign && !(op.type == 'M' && (op.number == 759 || op.number == 752));
        if (!plainAssign) RunPendingCommand();
        switch (op.kind) {
        case COp::ReadMemory:
            for (long long k = 0; k < op.count; ++k)
                result.reply += FormatString(k ? " %012llX" : "%012llX",
                                             static_cast<unsigned long long>(ReadWord(int(op.number + k))));
            result.reply += "\r";
            break;
        case COp::WriteMemory: WriteMemory(int(op.number), std::llround(op.value)); break;
        case COp::Query: result.reply += FormatString("%.10g\r", Variable(op.type, int(op.number))); break;
        case COp::Assign:
            // A named source is read now, not at parsing, so "Q1=5Q2=Q1" gives Q2 the 5 just
            // stored.
            Assign(op.type, int(op.number), op.refType ? Variable(op.refType, int(op.refNumber)) : op.value);
            break;
        case COp::Text: result.reply += op.text; break;
        case COp::Abort: m_machine.Abort(); break;
        }
    }
    // A command with nothing but assignments behind it is still waiting here, and must run before
    // the report is chosen because RunCommand sets m_lastCommand.
    RunPendingCommand();
    // The reply keeps the answers already gathered and ends with the error text; the early return
    // means no report line even if a command has run.
    if (!readable) {
        result.refused = true;
        result.reply += kSyntaxError;
        return result;
    }
    // A command's report takes precedence over a poll in the same line, and with several commands
    // the last one decides.
    if (m_lastCommand >= 0) {
        result.report = true;
        switch (m_lastCommand) {
        case PMAC_CMD_SOFT_LIMITS: {
            const CSimSettings& s = m_machine.Settings();
            result.reportLine = FormatReport(kReportSoftLimits, 0,
                                             {s.travelLow.x, s.travelLow.y, s.travelLow.z, s.travelHigh.x, s.travelHigh.y, s.travelHigh.z});
            break;
        }
        case PMAC_CMD_SETTINGS:
            result.reportLine = FormatReport(kReportSettings, 0, {m_machine.TraverseSpeed(), m_machine.ProbingSpeed(), 0, 0, 0, 0, 0});
            break;
        case PMAC_CMD_CLEAR_LATCH: result.reportLine = kReportCleared; break;
        case PMAC_CMD_DCC_MODE: result.reportLine = kReportWaitDcc; break;
        case PMAC_CMD_JOYSTICK_MODE: result.reportLine = kReportWaitJoystick; break;
        case PMAC_CMD_MASTER_RESET:
        case PMAC_CMD_ABORT: result.reportLine = kReportEndWaits; break;
        default: result.reportLine = kReportNothing;
        }
    } else if (m_pollWritten) {
        result.report = true;
        result.reportLine = StatusReport(nowMs);
    }
    return result;
}

bool CSimController::Assign(char type, int number, double value) {
    // Stored first, so the branches below can overwrite it: the command word and a step request
    // through M96 end up reading 0. The axis switches run backwards, M8 being axis 0 and M6 axis
    // 2, and 150 in P910 becomes a deflection of 0.5.
    m_variables[{type, number}] = value;
    if (type == 'M' && number == 759) WriteMemory(kPmacCommandWord, std::llround(value));
    else if (type == 'M' && number == 752) WriteMemory(kPmacPollWord, std::llround(value));
    else if (type == 'P' && number == 723 && value == 0) m_machine.ClearLatch();
    else if (type == 'P' && number == 127) m_machine.SetBackOff(value);
    else if (type == 'P' && number == 190) m_machine.SetSpeeds(value, 0);
    else if (type == 'P' && number == 191) m_machine.SetSpeeds(0, value);
    else if (type == 'P' && number >= 910 && number <= 913) m_machine.SetHostJoystick(number - 910, value / kJoystickFullScale);
    else if (type == 'M' && number >= 6 && number <= 8) m_machine.SetJoystickAxisEnabled(8 - number, value != 0);
    else if (type == 'M' && number == 28) m_machine.SetSpeedIndex(value == 2 ? 1 : value == 4 ? 2 : 0);
    else if (type == 'M' && number == 95) m_machine.SetSingleStep(value != 0);
    else if (type == 'M' && number == 97) m_machine.SetHold(value != 0);
    else if (type == 'M' && number == 96 && value == 1) {
        m_machine.StepOnce();
        m_variables[{type, number}] = 0;
    } else if (type == 'Q' && number == 21 && value >= 1 && value <= 11) {
        // The handshake of a command: errors a report has shown give way to it.
        m_machine.ClearSeenErrors();
    }
    return true;
}

void CSimController::WriteMemory(int address, std::int64_t value) {
    if (address == kPmacCommandWord) {
        int code = int(value >= kPmacCommandOffset ? value - kPmacCommandOffset : value);
        // The word is zeroed in both maps at once, before the command runs, so a reader of either
        // name finds it taken. A code of 0 or less starts nothing.
        m_memory[address] = 0;
        m_variables[{'M', 759}] = 0;
        if (code > 0) m_pendingCommand = code;
        return;
    }
    if (address == kPmacPollWord) {
        if (value == 0x40) {
            TakeSnapshot();
            m_pollWritten = true;
            value = 0;
        }
        m_memory[address] = std::uint64_t(value);
        m_variables[{'M', 752}] = double(value);
        return;
    }
    // Kept to 48 bits, the 12 hexadecimal digits a memory read prints: -1 is stored as
    // FFFFFFFFFFFF.
    m_memory[address] = std::uint64_t(value) & 0xFFFFFFFFFFFFull;
}

// The snapshot's six addresses are served from m_snapshot ahead of the map, so a write to them
// does not change what is read. An address not yet written reads 0.
std::uint64_t CSimController::ReadWord(int address) const {
    if (address >= kPmacSnapshotWords && address < kPmacSnapshotWords + kSnapshotWords)
        return m_snapshot[address - kPmacSnapshotWords];
    auto it = m_memory.find(address);
    return it == m_memory.end() ? 0 : it->second;
}

void CSimController::RunPendingCommand() {
    const int code = m_pendingCommand;
    // Cleared before the run so that a command is carried out once, however often Execute calls
    // this.
    m_pendingCommand = 0;
    if (code > 0) RunCommand(code);
}

void CSimController::RunCommand(int code) {
    m_lastCommand = code;
    auto q = [this](int n) { return Variable('Q', n); };
    CSimMachine& m = m_machine;
    switch (code) {
    case PMAC_CMD_MEASURE: m.QueueMove(CSimMachine::EMove::Measure, {q(1), q(2), q(3)}, m.Rotary(), q(5)); break;
    case PMAC_CMD_MOVE: m.QueueMove(CSimMachine::EMove::Position, {q(1), q(2), q(3)}, m.Rotary(), q(5)); break;
    case PMAC_CMD_BLEND_MOVE: m.QueueMove(CSimMachine::EMove::Blend, {q(1), q(2), q(3)}, m.Rotary(), q(5)); break;
    // Q4 is in degrees and the machine takes radians. The position passed is the present one, so
    // only the angle is asked to change.
    case PMAC_CMD_ROTARY_MOVE: m.QueueMove(CSimMachine::EMove::Rotary, m.Position(), q(4) * kDegree, q(5)); break;
    case PMAC_CMD_SPEEDS: m.SetSpeeds(q(1), q(2)); break;
    case PMAC_CMD_PROBING_SPEED: m.SetSpeeds(0, q(1)); break;
    case PMAC_CMD_TRAVERSE_SPEED: m.SetSpeeds(q(1), 0); break;
    case PMAC_CMD_JOYSTICK_MODE: m.SetDcc(false); break;
    case PMAC_CMD_DCC_MODE: m.SetDcc(true); break;
    case PMAC_CMD_MASTER_RESET:
        m.Abort();
        m.ClearLatch();
        m.SetFaults({});
        break;
    case PMAC_CMD_ABORT: m.Abort(); break;
    case PMAC_CMD_MOTORS_ON: m.MotorsOn(); break;
    case PMAC_CMD_MOTORS_OFF: m.MotorsOff(); break;
    case PMAC_CMD_HOME: m.Home(); break;
    case PMAC_CMD_ENCODER_RESET: {
        CSimMachine::CFaults faults = m.Faults();
        faults.encoderAxes = 0;
        m.SetFaults(faults);
        break;
    }
    case PMAC_CMD_PROBE_OFF: m.SetProbeEnabled(false); break;
    case PMAC_CMD_PROBE_ON: m.SetProbeEnabled(true); break;
    case PMAC_CMD_CLEAR_LATCH:
        m.ClearLatch();
        m.ClearErrors();
        break;
    default: break;  // the axes of the part system (0x23), scanning and the report requests change nothing here
    }
}

DWORD CSimController::StatusWord(bool snapshot, bool errors) const {
    const CSimMachine& m = m_machine;
    DWORD bits = 0;
    auto set = [&bits](int bit, bool on) {
        if (on) bits |= 1u << bit;
    };
    set(PMAC_HOMED, m.Homed());
    // The word itself has the following error there (never raised here) and the machine moving.
    if (snapshot) {
        set(PMAC_HOMING, m.Homing());
        set(PMAC_DCC_IN_POSITION, m.InPosition());
    } else {
        set(kWordMoving, m.Moving());
    }
    set(PMAC_MOTORS_ON, m.MotorsAreOn());
    set(PMAC_DCC_MODE, m.Dcc());
    set(PMAC_LATCHED_POINT, m.Latch().pending && !m.Latch().intermediate);
    // Axis errors are a mask with X in bit 0, Y in bit 1 and Z in bit 2: a value of 5 sets the X
    // and Z bits and the common soft limit bit. Without errors these bits stay 0, although the
    // fault bits below are still set.
    const CSimMachine::CErrors& e = m.Errors();
    if (errors) {
        set(PMAC_UNEXPECTED_TRIP, e.trip);
        set(PMAC_EXCEEDS_SOFT_LIMITS, e.limitAxes != 0);
        set(PMAC_GENERAL_ERROR, e.general);
        set(PMAC_MP_MISSED, e.missed);
        set(PMAC_X_SOFT_LIMIT, e.limitAxes & 1);
        set(PMAC_Y_SOFT_LIMIT, e.limitAxes & 2);
        set(PMAC_Z_SOFT_LIMIT, e.limitAxes & 4);
    }
    set(PMAC_ENCODER_ERROR, m.Faults().encoderAxes != 0);
    set(PMAC_PHASING_ERROR, m.Faults().phasing);
    set(PMAC_AMPLIFIER_ERROR, m.Faults().amplifierAxes != 0);
    set(PMAC_PROBE_DEFLECTED, m.ProbeDeflected());
    set(PMAC_PROBE_ENABLED, m.ProbeEnabled());
    set(PMAC_ESTOP, m.EStop());
    set(PMAC_LIMIT_SWITCHES, m.AtLimitSwitch());
    set(PMAC_SLOW_SPEED, m.SpeedIndex() == 1);
    set(PMAC_EXTRA_SLOW_SPEED, m.SpeedIndex() == 2);
    set(PMAC_CLEAR_TO_SEND, m.ReadyForCommand());
    return bits;
}

void CSimController::TakeSnapshot() {
    const CSimMachine& m = m_machine;
    // The client library raises an event for every snapshot with an error, so each error shows once.
    bool errors = false;
    // The generation number tells a new error from one already shown: with generation 3 shown,
    // further snapshots omit its bits until the machine gives another number.
    if (m.Errors().Any() && m.ErrorGeneration() != m_shownErrorGeneration) {
        m_shownErrorGeneration = m.ErrorGeneration();
        m_machine.MarkErrorsSeen();
        errors = true;
    }
    const DWORD bits = StatusWord(true, errors);
    // An intermediate point is left out, so the snapshot then carries the live position. With a
    // final point, position, angle and tag must all come from the latch to belong together.
    const bool latched = m.Latch().pending && !m.Latch().intermediate;
    const CSimVec p = latched ? m.Latch().position : m.Position();
    m_snapshot[0] = bits;
    m_snapshot[1] = WordOf(p.x);
    m_snapshot[2] = WordOf(p.y);
    m_snapshot[3] = WordOf(p.z);
    m_snapshot[4] = WordOf((latched ? m.Latch().rotary : m.Rotary()) / kDegree);
    m_snapshot[5] = WordOf(latched ? m.Latch().tag : m.Tag());
}

CString CSimController::StatusReport(std::int64_t nowMs) {
    m_machine.Update(double(nowMs) / 1000.0);
    const CSimMachine& m = m_machine;
    DWORD flags = 0;
    auto set = [&flags](int flag, bool on) {
        if (on) flags |= 1u << flag;
    };
    const CSimMachine::CErrors& e = m.Errors();
    set(QF_HOMING, m.Homing());
    set(QF_MOVING, m.Moving());
    set(QF_PROBE_DEFLECTED, m.ProbeDeflected());
    set(QF_READY_FOR_MSG, m.ReadyForCommand());
    set(QF_MP_MISSED, e.missed);
    set(QF_GENERAL_ERROR, e.general || m.Faults().Any());
    set(QF_OUT_OF_LIMITS, e.limitAxes != 0);
    set(QF_UNEXPECTED_TRIP, e.trip);
    set(QF_MP_POINT, m.Latch().pending && !m.Latch().intermediate);
    set(QF_IP_POINT, m.Latch().pending && m.Latch().intermediate);
    for (int b = 1; b <= 14; ++b) set(QF_FIRST_BUTTON + b - 1, m_pendant.IsDown(b, nowMs));
    set(QF_ESTOP_PRESSED, m.EStop() || m_pendant.IsDown(QF_ESTOP_PRESSED - QF_FIRST_BUTTON + 1, nowMs));
    set(QF_Z_BRAKE, !m.MotorsAreOn());
    set(QF_Y_BRAKE, !m.MotorsAreOn());
    set(QF_X_BRAKE, !m.MotorsAreOn());
    set(QF_JOYSTICK_SLOW, m.SpeedIndex() != 0);
    set(QF_MOTORS_ON, m.MotorsAreOn());
    set(QF_DCC_MODE, m.Dcc());
    set(QF_HOMED, m.Homed());
    // Marked only after the flags were taken from them. Unlike a snapshot, a report does not hold
    // back an error already shown; it repeats it until it is cleared, for instance by a Q21
    // handshake.
    if (e.Any()) m_machine.MarkErrorsSeen();
    // An intermediate point counts here too, unlike in TakeSnapshot; QF_IP_POINT and QF_MP_POINT
    // tell the two apart.
    const bool latched = m.Latch().pending;
    const CSimVec p = latched ? m.Latch().position : m.Position();
    const double rotary = (latched ? m.Latch().rotary : m.Rotary()) / kDegree;
    return FormatReport(kReportStatus, flags, {p.x, p.y, p.z, rotary, latched ? m.Latch().tag : m.Tag()});
}
