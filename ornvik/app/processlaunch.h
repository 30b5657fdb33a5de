// How the main window starts other programs and opens documents: a program by its path with its arguments
// as they are, never through a shell, detached from this process; a document or address with the desktop's
// default application. Tests install their own launcher to see what would be started.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

class CProcessLauncher {
public:
    virtual ~CProcessLauncher() = default;
    // False when the program could not be started.
    virtual bool StartDetached(const CString& program, const std::vector<CString>& arguments);
    // False when no application opened it.
    virtual bool OpenDocument(const CString& path);
    virtual bool OpenUrl(const CString& url);
};

CProcessLauncher& AfxGetProcessLauncher();
// Returns the previous launcher (nullptr for the default); nullptr restores the default.
CProcessLauncher* AfxSetProcessLauncher(CProcessLauncher* launcher);
