// Loads the controller client library ("Pmac") by name at run time and binds its entry points.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"

using PmacOpenFn = BOOL (*)(DWORD device);
using PmacCloseFn = BOOL (*)(DWORD device);
using PmacConfigureFn = BOOL (*)(void* owner, DWORD device);
using PmacFlushFn = void (*)(DWORD device);
using PmacGetResponseFn = LONG (*)(DWORD device, char* response, UINT maxChars, const char* command);
using PmacGetBufferFn = LONG (*)(DWORD device, char* response, UINT maxChars);
using PmacGetVariableDoubleFn = double (*)(DWORD device, char type, UINT number, double defaultValue);
using PmacSendCharFn = BOOL (*)(DWORD device, char ch);

class CPmacLibrary {
public:
    CPmacLibrary() = default;
    ~CPmacLibrary();
    CPmacLibrary(const CPmacLibrary&) = delete;
    CPmacLibrary& operator=(const CPmacLibrary&) = delete;

    // Which entry points Load binds: all, or only the five of a plain device link (open, close, configure,
    // flush and one exchange), the others staying null.
    enum EEntries { AllEntries, DeviceEntries };
    // Finds "libPmac.so" by the loader's search, then beside this library and beside the program.
    // On failure error names what is missing: the library, or the first entry point not found.
    bool Load(CString& error, const char* name = "libPmac.so", EEntries entries = AllEntries);
    void Unload();
    bool IsLoaded() const { return m_handle != nullptr; }
    // The function that was not found by the last Load, empty when the library itself was missing.
    const CString& MissingFunction() const { return m_missing; }

    PmacOpenFn OpenPmacDevice = nullptr;
    PmacCloseFn ClosePmacDevice = nullptr;
    PmacConfigureFn PmacConfigure = nullptr;
    PmacFlushFn PmacFlush = nullptr;
    PmacGetResponseFn PmacGetResponseExA = nullptr;
    PmacGetBufferFn PmacGetBufferA = nullptr;
    PmacGetVariableDoubleFn PmacGetVariableDouble = nullptr;
    PmacSendCharFn PmacSendCharA = nullptr;

private:
    void* m_handle = nullptr;
    CString m_missing;
};
