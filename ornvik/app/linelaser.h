// The line-laser scanner library, loaded only from the installation's own folder when the line-laser
// option is on, with its set-up calls at start-up.
#pragma once
#include <functional>
#include "framework/core/cstring.h"
#include "ornvik/autofeature/laserlibrary.h"

class CLineLaser : public CLaserLibrary {
public:
    static constexpr const char* kLibraryName = "libRPSLaser.so";
    enum Status { Ready, LibraryMissing, InitFailed };

    CLineLaser() = default;
    ~CLineLaser();
    CLineLaser(const CLineLaser&) = delete;
    CLineLaser& operator=(const CLineLaser&) = delete;

    // Loads the library from the folder (ending in a separator), initialises it with the configuration
    // file and sets every sensor's exposure (microseconds) and orientations. Unloaded again on failure.
    Status Start(const CString& folder, const CString& configPath, int exposureMicroseconds, int hOrient,
                 int vOrient);
    void Unload();
    bool IsLoaded() const override { return m_handle != nullptr; }
    int Set(int sensor, int parameter, int value) override;
    int Read(short sensor, int* count, double* records) override;
    // The library's function of that name, looked up now; null while nothing is loaded.
    void* Function(const char* name) const;
    // Set as a call the stylus store can keep: looked up at each call, -1 once unloaded.
    std::function<int(int, int, int)> SetCall();

private:
    using InitFn = int (*)(const char* configFolder);
    using SetFn = int (*)(int sensor, int parameter, int value);

    void* m_handle = nullptr;
    SetFn m_set = nullptr;
};
