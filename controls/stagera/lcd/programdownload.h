// "Download Code": the controller program file is read and checked whole, then its lines go through
// the command queue, behind an abort and the stop of every PLC and ahead of the save and the start of
// PLC 1. A file that cannot be sent is reported and nothing is queued, so the PLCs keep running.
#pragma once
#include <vector>
#include "framework/core/profile.h"

class CQueueState;

// Where the controller program is: "Program File" of the control's settings, by default "Backup.pmc"
// in the main program's system folder.
class CProgramFileSetting {
public:
    CProgramFileSetting();
    CString GetPath() const;
    void SetPath(const CString& path);

private:
    CProfile m_profile;
};

struct CControllerProgram {
    enum EProblem { None, Unreadable, LineTooLong, BadCharacter };
    EProblem problem = None;
    int problemLine = 0;           // counted from 1
    std::vector<CString> lines;    // the lines with text, without their line ends
};

// The file read as the controller takes it: lines up to lineLimit characters of printable ASCII.
CControllerProgram ReadControllerProgram(const CString& path, int lineLimit);
// Queues the download; false, after telling the user why, when the file cannot be sent.
bool QueueProgramDownload(CQueueState& state, const CString& path, int lineLimit);
