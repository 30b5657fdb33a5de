// The part-program file commands' questions on the framework's message box and file dialogs. Every
// program that links this library asks through them from its start; a test may install its own.
#pragma once
#include "ornvik/model/fileask.h"

class CFileAskDialogs : public CFileAsk {
public:
    void Tell(const CString& text, bool warn) override;
    int AskYesNoCancel(const CString& text) override;
    bool AskProgramFileName(bool open, const CString& folder, const CString& name, CString& path) override;
    CString ProgramName() const override;
    std::shared_ptr<void> ShowBusy() override;
};
