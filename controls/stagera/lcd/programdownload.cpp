/*
 * Reads the controller program into memory in one go, tests each line that has text against the
 * length limit and the printable range, and hands the result back as a problem code with a line
 * number. The queueing function turns a problem into a message box, and a good result into queue
 * entries added under one hold of the queue lock. Where the program lies comes from the profile,
 * with a default when nothing is stored.
 */
#include "programdownload.h"
#include <fstream>
#include <sstream>
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "queueresources.h"
#include "queuestate.h"

namespace {
constexpr const char* kRegistryKey = "Stagera 006";
constexpr const char* kProfileName = "stagera";
constexpr const char* kSection = "defaults";
constexpr const char* kProgramKey = "Program File";
constexpr const char* kProgramFileName = "Backup.pmc";

// A tab fails this test too. Bytes from 0x80 up fail whether char is signed (they are negative) or
// unsigned (they exceed 0x7E).
bool Printable(const CString& line) {
    for (char c : line)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}
}  // namespace

CProgramFileSetting::CProgramFileSetting() : m_profile(kRegistryKey, kProfileName) {}

CString CProgramFileSetting::GetPath() const {
    return m_profile.GetProfileString(kSection, kProgramKey,
                                      PathJoin(AfxGetDefaultSystemFolder(), kProgramFileName).c_str());
}

void CProgramFileSetting::SetPath(const CString& path) {
    m_profile.WriteProfileString(kSection, kProgramKey, path.c_str());
}

CControllerProgram ReadControllerProgram(const CString& path, int lineLimit) {
    CControllerProgram program;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file also
    // counts as Unreadable.
    if (!in || !(text << in.rdbuf())) {
        program.problem = CControllerProgram::Unreadable;
        return program;
    }
    std::istringstream lines(text.str());
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Blank lines are counted although they are not kept, so the number reported matches the
        // line in the file.
        ++number;
        CString line = raw;
        // The file is opened in binary mode, so a CR before the line feed is still there and must
        // come off before the printable test.
        if (!line.IsEmpty() && line.back() == '\r') line.pop_back();
        if (line.IsEmpty()) continue;
        // A line of exactly lineLimit characters passes. One that is both too long and unprintable
        // is reported as too long.
        if (line.GetLength() > lineLimit || !Printable(line)) {
            program.problem = line.GetLength() > lineLimit ? CControllerProgram::LineTooLong
                                                           : CControllerProgram::BadCharacter;
            program.problemLine = number;
            program.lines.clear();
            return program;
        }
        program.lines.push_back(line);
    }
    return program;
}

bool QueueProgramDownload(CQueueState& state, const CString& path, int lineLimit) {
    const CControllerProgram program = ReadControllerProgram(path, lineLimit);
    CString message;
    switch (program.problem) {
    case CControllerProgram::None: break;
    case CControllerProgram::Unreadable: message = AfxFormatStringId(IDS_QUEUE_PROGRAM_UNREADABLE, path.c_str()); break;
    case CControllerProgram::LineTooLong:
        message = AfxFormatStringId(IDS_QUEUE_PROGRAM_LINE_LONG, program.problemLine, path.c_str(), lineLimit);
        break;
    case CControllerProgram::BadCharacter:
        message = AfxFormatStringId(IDS_QUEUE_PROGRAM_LINE_CHARACTER, program.problemLine, path.c_str());
        break;
    }
    if (!message.IsEmpty()) {
        AfxMessageBoxCaption(message.c_str(), AfxLoadString(IDS_QUEUE_DOWNLOAD_CAPTION).c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    // No idle poll between the lines: they go out as fast as the controller takes them.
    state.download = true;
    {
        // Held over the whole block, so that no line queued by another thread can land between the
        // program's lines.
        CSingleLock lock(&state.queue.Lock(), true);
        state.QueueAtTail("p-^A");
        state.QueueAtTail("p-^DISABLE PLC 0..31");
        // Class 'p' with gate '^' lets the line pass without a ready flag, and '-' means no report
        // follows: "CLOSE" is queued as "p-^CLOSE".
        for (const CString& line : program.lines) state.QueueAtTail("p-^" + line);
        state.QueueAtTail("p-^SAVE");
        state.QueueAtTail("p-^ENABLE PLC 1");
    }
    state.download = false;
    return true;
}
