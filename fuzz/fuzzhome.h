// What the fuzz targets that read files set up once: a settings root of their own, removed at the end,
// with the system folder made and named in the profile; every message box takes its default answer and
// the trace stays quiet.
#pragma once
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/trace.h"
#include "framework/gui/modal.h"
#include "fuzzfile.h"

inline std::filesystem::path MakeFuzzHome() {
    std::string pattern = (FuzzTempRoot() / "ornvik-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    setenv("ORNVIK_HOME", pattern.c_str(), 1);
    return pattern;
}

struct FuzzHome {
    FuzzHome() : answers([](CModalRequest& r) { return r.defaultResult; }) {
        AfxSetTraceSink([](const char*, int, const std::string&) {});
        AfxEnsureFolder(systemFolder);
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", systemFolder.c_str());
    }
    ~FuzzHome() { std::filesystem::remove_all(home); }
    FuzzHome(const FuzzHome&) = delete;
    FuzzHome& operator=(const FuzzHome&) = delete;

    std::filesystem::path home = MakeFuzzHome();
    CString systemFolder = AfxGetDataRoot() + "/system/";
    CModalResponderScope answers;
};
