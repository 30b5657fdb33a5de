#include "processlaunch.h"
#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {
CProcessLauncher* g_launcher = nullptr;

QString ToQt(const CString& text) { return QString::fromUtf8(text.c_str()); }
}  // namespace

bool CProcessLauncher::StartDetached(const CString& program, const std::vector<CString>& arguments) {
    QStringList list;
    for (const CString& argument : arguments) list << ToQt(argument);
    return QProcess::startDetached(ToQt(program), list);
}

bool CProcessLauncher::OpenDocument(const CString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(path)));
}

bool CProcessLauncher::OpenUrl(const CString& url) { return QDesktopServices::openUrl(QUrl(ToQt(url))); }

CProcessLauncher& AfxGetProcessLauncher() {
    static CProcessLauncher defaults;
    return g_launcher ? *g_launcher : defaults;
}

CProcessLauncher* AfxSetProcessLauncher(CProcessLauncher* launcher) {
    CProcessLauncher* previous = g_launcher;
    g_launcher = launcher;
    return previous;
}
