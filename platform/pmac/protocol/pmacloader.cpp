/*
 * Loads the controller library at run time and binds its entry points to function pointers. Load
 * drops whatever was loaded before, tries the name as given, then beside this code and beside the
 * program, and succeeds only when every requested entry is found. After a failure no handle or
 * pointer is left set.
 */
#include "pmacloader.h"
#include <dlfcn.h>
#include <unistd.h>
#include "framework/core/paths.h"

namespace {
// Asks the loader which module holds this function, which gives the folder of the library or
// program this code was linked into.
CString FolderOfThisLibrary() {
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&FolderOfThisLibrary), &info) || !info.dli_fname) return CString();
    return PathFolder(info.dli_fname);
}

CString FolderOfProgram() {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? PathFolder(CString(path, size_t(n))) : CString();
}

template <class Fn>
bool Bind(void* handle, const char* symbol, Fn& fn, CString& missing) {
    fn = reinterpret_cast<Fn>(::dlsym(handle, symbol));
    // Keeps only the first missing name, which is the one the error message shows.
    if (!fn && missing.empty()) missing = symbol;
    return fn != nullptr;
}
}  // namespace

CPmacLibrary::~CPmacLibrary() { Unload(); }

bool CPmacLibrary::Load(CString& error, const char* name, EEntries entries) {
    Unload();
    m_missing.Empty();
    m_handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    for (const CString& folder : {FolderOfThisLibrary(), FolderOfProgram()}) {
        if (m_handle || folder.empty()) continue;
        m_handle = ::dlopen(PathJoin(folder, name).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!m_handle) {
        error.Format("The controller library %s cannot be loaded.", name);
        return false;
    }
    bool all = Bind(m_handle, "OpenPmacDevice", OpenPmacDevice, m_missing);
    // Bind stands before "&& all" so that it runs even after an earlier entry was missing.
    all = Bind(m_handle, "ClosePmacDevice", ClosePmacDevice, m_missing) && all;
    all = Bind(m_handle, "PmacConfigure", PmacConfigure, m_missing) && all;
    all = Bind(m_handle, "PmacFlush", PmacFlush, m_missing) && all;
    all = Bind(m_handle, "PmacGetResponseExA", PmacGetResponseExA, m_missing) && all;
    // Without AllEntries these three pointers stay null, as Unload left them.
    if (entries == AllEntries) {
        all = Bind(m_handle, "PmacGetBufferA", PmacGetBufferA, m_missing) && all;
        all = Bind(m_handle, "PmacGetVariableDouble", PmacGetVariableDouble, m_missing) && all;
        all = Bind(m_handle, "PmacSendCharA", PmacSendCharA, m_missing) && all;
    }
    if (!all) {
        error.Format("The controller library %s has no function %s.", name, m_missing.c_str());
        Unload();
        return false;
    }
    return true;
}

void CPmacLibrary::Unload() {
    if (m_handle) ::dlclose(m_handle);
    // The pointers lead into code that may be unmapped now, so they are cleared along with the
    // handle.
    m_handle = nullptr;
    OpenPmacDevice = nullptr;
    ClosePmacDevice = nullptr;
    PmacConfigure = nullptr;
    PmacFlush = nullptr;
    PmacGetResponseExA = nullptr;
    PmacGetBufferA = nullptr;
    PmacGetVariableDouble = nullptr;
    PmacSendCharA = nullptr;
}
