/*
 * Keeps the one pointer to the installed hooks and answers with a shared default object while none
 * is installed.
 */
#include "mainwndhooks.h"
#include <QDesktopServices>
#include <QUrl>
#include "framework/core/stringtable.h"

namespace {
CMainWndHooks* g_hooks = nullptr;

constexpr UINT kNotAvailable = 1257;
}  // namespace

bool CMainWndHooks::OpenUrl(const CString& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.c_str())));
}

CString CMainWndHooks::GetMachineInterfaceName() const { return AfxLoadString(kNotAvailable); }

CMainWndHooks& MainWndHooks() {
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static CMainWndHooks defaults;
    return g_hooks ? *g_hooks : defaults;
}

CMainWndHooks* AfxSetMainWndHooks(CMainWndHooks* hooks) {
    CMainWndHooks* previous = g_hooks;
    g_hooks = hooks;
    return previous;
}
