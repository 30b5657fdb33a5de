/*
 * Loads the laser library at run time and passes calls on to it. Start opens it, finds its
 * functions, initialises it and only then sends the settings; a failure on the way unloads it
 * again. Set and Read look their function up through the current handle at each call, so no stale
 * address is used after Unload.
 */
#include "linelaser.h"
#include <dlfcn.h>

CLineLaser::~CLineLaser() { Unload(); }

CLineLaser::Status CLineLaser::Start(const CString& folder, const CString& configPath, int exposureMicroseconds,
                                     int hOrient, int vOrient) {
    // A repeated Start lets go of the earlier handle first; overwriting it would leave that
    // library loaded with no way to close it.
    Unload();
    // A path, never a bare name: the loader must not find a library of that name anywhere else.
    if (folder.IsEmpty()) return LibraryMissing;
    m_handle = ::dlopen((folder + kLibraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
    auto init = m_handle ? reinterpret_cast<InitFn>(::dlsym(m_handle, "laser_init")) : nullptr;
    m_set = m_handle ? reinterpret_cast<SetFn>(::dlsym(m_handle, "laser_set")) : nullptr;
    if (!init || !m_set) {
        Unload();
        return LibraryMissing;
    }
    if (init(configPath.c_str()) != 0) {
        Unload();
        return InitFailed;
    }
    constexpr int kAllSensors = -1;
    const int settings[][2] = {{8, exposureMicroseconds}, {9, exposureMicroseconds}, {10, hOrient}, {11, vOrient},
                               {35, 2}, {3, 3}, {32, 2}};
    for (const auto& s : settings) m_set(kAllSensors, s[0], s[1]);
    return Ready;
}

void CLineLaser::Unload() {
    if (m_handle) ::dlclose(m_handle);
    m_handle = nullptr;
    m_set = nullptr;
}

// The test matters: dlsym takes a null handle as a request to search the whole program, not as an
// error.
void* CLineLaser::Function(const char* name) const { return m_handle ? ::dlsym(m_handle, name) : nullptr; }

std::function<int(int, int, int)> CLineLaser::SetCall() {
    // The returned call holds this object's address, so it must not be used after the object is
    // gone.
    return [this](int sensor, int parameter, int value) { return Set(sensor, parameter, value); };
}

int CLineLaser::Set(int sensor, int parameter, int value) {
    auto set = reinterpret_cast<SetFn>(Function("laser_set"));
    return set ? set(sensor, parameter, value) : -1;
}

int CLineLaser::Read(short sensor, int* count, double* records) {
    using ReadFn = int (*)(short, int*, double*);
    auto read = reinterpret_cast<ReadFn>(Function("laser_read"));
    return read ? read(sensor, count, records) : -1;
}
