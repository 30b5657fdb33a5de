/*
 * Holds the one replaceable object through which messages and questions reach the operator. While
 * none is installed, a fallback writes the texts to the trace and answers each question as
 * cancelled, so callers need no null check.
 */
#include "fileask.h"
#include "framework/core/file.h"
#include "framework/core/trace.h"
#include "framework/gui/messages.h"

namespace {
class CFileAskNotAvailable : public CFileAsk {
public:
    void Tell(const CString& text, bool) override { TRACE("the message box is not available: %s", text.c_str()); }
    int AskYesNoCancel(const CString& text) override {
        TRACE("the message box is not available: %s", text.c_str());
        return IDCANCEL;
    }
    bool AskProgramFileName(bool, const CString&, const CString&, CString&) override {
        TRACE("the file dialog is not available");
        return false;
    }
    CString ProgramName() const override { return "Ornvik"; }
    // Without a window there is no cursor to show.
    std::shared_ptr<void> ShowBusy() override { return nullptr; }
};

CFileAsk*& Installed() {
    static CFileAsk* ask = nullptr;
    return ask;
}
}  // namespace

// The previous object is handed back, not deleted, so its owner can reinstall it later; null
// brings the fallback back.
CFileAsk* SetFileAsk(CFileAsk* ask) {
    CFileAsk* previous = Installed();
    Installed() = ask;
    return previous;
}

CFileAsk& FileAsk() {
    static CFileAskNotAvailable notAvailable;
    return Installed() ? *Installed() : notAvailable;
}

void ReportFileError(const CException& error) { FileAsk().Tell(error.GetReportMessage(), false); }
