#include "ornvik.h"
#include <cstdlib>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/singleinstance.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/file.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "installation.h"
#include "mainwnd.h"
#include "splashwnd.h"
#include "terminationwatch.h"

IMPLEMENT_DYNAMIC(COrnvikApp, CWinApp)

namespace {
constexpr UINT kAlreadyRunning = 4100001;
constexpr UINT kNoSimulator = 4100005;
constexpr const char* kUpdates = "Updates";
constexpr const char* kLayoutNames[] = {"Default Menu Settings", "Pimora Menu Settings"};
constexpr int kLayoutBars = 20;
}  // namespace

COrnvikApp::COrnvikApp() : CWinApp(kProfileName) {}

COrnvikApp::~COrnvikApp() {
    m_termination.reset();
    CStartPictureWnd::Close();
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
}

COrnvikApp* AfxGetOrnvikApp() { return dynamic_cast<COrnvikApp*>(AfxGetApp()); }

BOOL COrnvikApp::InitInstance() {
    m_instanceLock = std::make_unique<CSingleInstance>(kInstanceName);
    if (m_instanceLock->AlreadyExists()) {
        m_instanceLock.reset();
        AfxMessageBox(AfxLoadString(kAlreadyRunning).c_str(), MB_OK);
        return FALSE;
    }
    SetRegistryKey(kOrnvikRegistryRoot);
    ApplySettingsUpdates();
    RegisterInstalledControls();

    CString fileName = m_arguments.empty() ? CString() : m_arguments.front();
    if (!fileName.IsEmpty()) {
        CString upper = fileName;
        if (CleanBarLayouts(upper.MakeUpper())) fileName.Empty();
    }

    CStartPictureWnd::Enable(TRUE);
    CStartPictureWnd::Show(nullptr);
    StartSimulatedMachine();

    auto* frame = new MainWnd;
    // A frame that fails deletes itself with its window.
    if (!frame->LoadFrame(MainWnd::kFrameResource, MainWnd::kFrameStyle)) return FALSE;
    m_pMainWnd = frame;
    frame->Machine().SetSimulator(m_simulator.get());
    frame->ShowWindow(SW_SHOWNORMAL);
    frame->UpdateWindow();
    frame->DragAcceptFiles();

    frame->Document().pendingFileName.Empty();
    if (!fileName.IsEmpty()) {
        CString extension = PathExtension(fileName);
        if (extension.MakeUpper() == ".OVK") frame->Document().pendingFileName = fileName;
    }
    frame->PostMessage(WM_COMMAND, ID_RESET_PROGRAM, 0);
    frame->LogStart();
    m_termination = std::make_unique<CTerminationWatch>([this] {
        if (auto* main = dynamic_cast<MainWnd*>(m_pMainWnd)) main->OnEndSession();
    });
    return TRUE;
}

int COrnvikApp::ExitInstance() {
    if (auto* main = dynamic_cast<MainWnd*>(m_pMainWnd)) main->Machine().SetSimulator(nullptr);
    m_simulator.reset();
    return CWinApp::ExitInstance();
}

// The simulated machine is the configured machine unless the profile says otherwise.
void COrnvikApp::StartSimulatedMachine() {
    CString error;
    m_simulator = StartConfiguredSimulator(error);
    if (!error.IsEmpty())
        AfxMessageBox(AfxFormatStringId(kNoSimulator, error.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void COrnvikApp::ApplySettingsUpdates() {
    const char* keys[] = {"SDRO 001", "SREL1204", "SREL111605"};
    for (const char* key : keys) {
        if (GetProfileBool(kUpdates, key, 0)) continue;
        if (key == keys[0])
            AfxGetProfile().DeleteKey("Settings", "DRO");
        else
            CleanBarLayouts("CLEAN");
        WriteProfileBool(kUpdates, key, 1);
    }
}

bool COrnvikApp::CleanBarLayouts(CString text) {
    if (text != "CLEAN" && text != "-CLEAN") return false;
    CProfile& profile = AfxGetProfile();
    profile.DeleteSection("Settings");
    for (const char* name : kLayoutNames) {
        for (int i = 0; i < kLayoutBars; ++i) profile.DeleteSection(FormatString("%s-Bar%d", name, i).c_str());
        profile.DeleteSection(FormatString("%s-Summary", name).c_str());
    }
    return true;
}

double COrnvikApp::GetProfileDouble(const char* section, const char* entry, double def) {
    return AfxGetProfile().GetProfileDouble(section, entry, def);
}

void COrnvikApp::WriteProfileDouble(const char* section, const char* entry, double value) {
    AfxGetProfile().WriteProfileDouble(section, entry, value);
}

float COrnvikApp::GetProfileFloat(const char* section, const char* entry, float def) {
    return float(GetProfileDouble(section, entry, double(def)));
}

void COrnvikApp::WriteProfileFloat(const char* section, const char* entry, float value) {
    WriteProfileDouble(section, entry, double(value));
}

bool COrnvikApp::GetProfileBool(const char* section, const char* entry, bool def) {
    int value = AfxGetProfile().GetProfileInt(section, entry, -1);
    return value == -1 ? def : value != 0;
}

int COrnvikApp::GetProfileBool(const char* section, const char* entry, int def) {
    int value = AfxGetProfile().GetProfileInt(section, entry, -1);
    return value == -1 ? def : value != 0 ? 1 : 0;
}

BOOL COrnvikApp::WriteProfileBool(const char* section, const char* entry, bool value) {
    return AfxGetProfile().WriteProfileInt(section, entry, value ? 1 : 0);
}

BOOL COrnvikApp::WriteProfileBool(const char* section, const char* entry, int value) {
    return AfxGetProfile().WriteProfileInt(section, entry, value != 0 ? 1 : 0);
}
