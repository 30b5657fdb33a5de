/*
 * Takes the program from its arguments to its exit code and keeps the global pointer through which
 * free functions find the application object. Run makes sure a Qt application exists before
 * InitInstance, enters the event loop if that succeeds, and calls ExitInstance in either case.
 * AfxPumpUntilIdle drains events outside that loop and judges rest by the activity count that
 * message dispatch raises.
 */
#include "winapp.h"
#include <QApplication>
#include "framework/core/locale.h"
#include "framework/core/profile.h"
#include "keyboard.h"
#include "wnd.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;
}  // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : "") {
    m_pszProfileName = m_pszAppName;
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) m_arguments.emplace_back(argv[i]);
    AfxEnsureGuiApplication();
    if (!m_pszAppName.IsEmpty()) QCoreApplication::setApplicationName(ToQt(m_pszAppName));
    int code = 0;
    if (InitInstance()) code = QApplication::exec();
    int exitCode = ExitInstance();
    // A non-zero code from the event loop wins: 2 and 3 give 2, while 0 and 3 give 3.
    return code ? code : exitCode;
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) { AfxSetProfile(lpszRegistryKey, m_pszProfileName); }

int CWinApp::GetProfileInt(const char* section, const char* entry, int nDefault) {
    return AfxGetProfile().GetProfileInt(section, entry, nDefault);
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* lpszDefault) {
    return AfxGetProfile().GetProfileString(section, entry, lpszDefault);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int nValue) {
    return AfxGetProfile().WriteProfileInt(section, entry, nValue);
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* lpszValue) {
    return AfxGetProfile().WriteProfileString(section, entry, lpszValue);
}

CWinApp* AfxGetApp() { return g_app; }

const char* AfxGetAppName() { return g_app && !g_app->m_pszAppName.IsEmpty() ? g_app->m_pszAppName.c_str() : "Ornvik"; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

void AfxEnsureGuiApplication() {
    if (!QApplication::instance()) {
        // QApplication keeps referring to argc and argv for as long as it lives, so they must be
        // static.
        static int s_argc = 1;
        static char s_name[] = "ornvik";
        static char* s_argv[] = {s_name, nullptr};
        new QApplication(s_argc, s_argv);
    }
    // The loop does not end with the last window; CWnd::DestroyWindow posts the quit when the main
    // window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    AfxForceCLocale();
    AfxInstallPreTranslation();
}

bool AfxHasDisplay() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void AfxPumpUntilIdle() {
    if (!QCoreApplication::instance()) return;
    int quietRounds = 0;
    for (long round = 0; quietRounds < 2 && round < 10000000; ++round) {
        std::uint64_t before = AfxActivityCount();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents leaves deferred deletes alone, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A round is quiet when the count stood still. Two in a row are needed, and the round
        // limit stops a program whose messages never run dry.
        quietRounds = AfxActivityCount() == before ? quietRounds + 1 : 0;
    }
}

void PostQuitMessage(int nExitCode) {
    if (QCoreApplication::instance()) QCoreApplication::exit(nExitCode);
}
