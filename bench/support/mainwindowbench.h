// The main window of the benchmarks that run on the tests' stand-in controls (ORNVIK_FAKE_CONTROLS), started
// in a home of its own under /tmp: what the start asks takes its default answer, no machine is connected.
#pragma once
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/model/systemstate.h"

struct MainWindowSession {
    COrnvikApp app;
    MainWnd* frame = nullptr;
    CString home;

    // The name tells the home's folder; settings, when given, go into the profile before the start.
    explicit MainWindowSession(const char* name, const std::function<void(CProfile&)>& settings = {}) {
        CString pattern = CString("/tmp/ornvik-bench-") + name + "-XXXXXX";
        if (!mkdtemp(pattern.data())) return;
        home = pattern;
        setenv("ORNVIK_HOME", home.c_str(), 1);
        AfxSetUnansweredModalHandler([](const CModalRequest& request) { return request.defaultResult; });
        if (AfxRegisterControlLibrary(ORNVIK_FAKE_CONTROLS, nullptr) != CTL_OK) return;
        const CString system = home + "/system/";
        AfxEnsureFolder(system);
        AfxSetProfile(kOrnvikRegistryRoot, COrnvikApp::kProfileName);
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", system.c_str());
        if (settings) settings(AfxGetProfile());
        systemState.systemDir = system;
        if (!app.InitInstance()) return;
        frame = static_cast<MainWnd*>(app.m_pMainWnd);
        AfxPumpUntilIdle();
    }
};
