// What the part-program file commands ask the operator, and the program's name in the caption. The window
// side installs the framework's message box and file dialogs (ornvik/ui/fileaskdialogs.h); without it a
// question is not available: it goes to the trace and counts as cancelled.
#pragma once
#include <memory>
#include "framework/core/cstring.h"

class CException;

class CFileAsk {
public:
    virtual ~CFileAsk() = default;
    // An OK box: with the exclamation icon when warn, else plain, as a file error's report.
    virtual void Tell(const CString& text, bool warn) = 0;
    // Yes, No and Cancel with the question icon; IDYES, IDNO or IDCANCEL.
    virtual int AskYesNoCancel(const CString& text) = 0;
    // The open dialog, or the save dialog offering the name, on part-program files in the folder; false
    // when cancelled.
    virtual bool AskProgramFileName(bool open, const CString& folder, const CString& name, CString& path) = 0;
    virtual CString ProgramName() const = 0;
    // The busy cursor over the program while the token lives.
    virtual std::shared_ptr<void> ShowBusy() = 0;
};

// Returns the one installed before.
CFileAsk* SetFileAsk(CFileAsk* ask);
// The installed one, or the stand-in that answers "not available".
CFileAsk& FileAsk();
void ReportFileError(const CException& error);
