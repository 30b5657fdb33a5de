// The control registration file (class identifier -> library path, section "Controls") and the
// loading of control libraries, with the error codes a host sees when a control cannot be had.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "controlabi.h"

enum ControlError : int {
    CTL_OK = 0,
    CTL_E_NOTREGISTERED = 1,      // no library registered for the class identifier
    CTL_E_LOADFAILED = 2,         // the library file is missing or does not load
    CTL_E_NOTCONTROLLIBRARY = 3,  // the library has no control entry point
    CTL_E_WRONGVERSION = 4,       // the library was built for another interface version
    CTL_E_CLASSNOTAVAILABLE = 5,  // the library does not make that class
    CTL_E_CREATEFAILED = 6,       // the library failed to create the control
    CTL_E_NOCONTROL = 7,          // a call to a window that hosts no control
    CTL_E_REGISTRATION = 8,       // the registration file cannot be written
};

inline constexpr const char* kControlsSection = "Controls";

// "{XXXXXXXX-...}" in upper case with braces, as the registration file keys it.
CString AfxNormalizeClassId(const CString& classId);
// The registered library of the class, or empty.
CString AfxGetRegisteredControlLibrary(const CString& classId);
// Registers every class the library makes under the library's absolute path (replacing earlier
// registrations of those classes). CTL_OK or an error code, with its text in *errorText.
int AfxRegisterControlLibrary(const CString& libraryPath, CString* errorText = nullptr);
// Removes the registrations that point to the library; the library itself need not load.
int AfxUnregisterControlLibrary(const CString& libraryPath, CString* errorText = nullptr);
// The library loaded once per process (never unloaded: its code may still run in Qt's queues).
int AfxLoadControlModule(const CString& libraryPath, const OrnControlModule** module, CString* errorText);
// The text of an error code, formatted with the class identifier, library path and detail it names.
CString AfxFormatControlError(int code, const CString& classId, const CString& libraryPath,
                              const CString& detail = {});
