#include "waitcursor.h"
#include <QApplication>
#include <QCursor>
#include <QThread>

namespace {
int g_depth = 0;
}  // namespace

// Only the user-interface thread owns the cursor: elsewhere it stays as it is.
CWaitCursor::CWaitCursor() : m_bActive(qApp && QThread::currentThread() == qApp->thread()) {
    if (m_bActive && g_depth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    if (m_bActive && --g_depth == 0) QApplication::restoreOverrideCursor();
}

int CWaitCursor::Depth() { return g_depth; }
