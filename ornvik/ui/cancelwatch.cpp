#include "cancelwatch.h"
#include <chrono>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include "framework/gui/wnd.h"

namespace {
constexpr long long kPumpIntervalMs = 50;

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

CCancelWatch::CCancelWatch(CWnd* window) : m_lastPump(NowMs()) {
    Attach(window);
    qApp->installEventFilter(this);
}

CCancelWatch::~CCancelWatch() {
    qApp->removeEventFilter(this);
    delete m_cancel;
}

void CCancelWatch::Attach(CWnd* window) {
    if (m_cancel) return;
    if (QWidget* w = window ? window->GetSafeHwnd() : nullptr) {
        // A busy box is a disabled window so that it never takes the focus; its button has to take clicks.
        w->setEnabled(true);
        m_cancel = new QPushButton("Cancel", w);
        m_cancel->setObjectName("Cancel");
        m_cancel->setFocusPolicy(Qt::NoFocus);
        m_cancel->adjustSize();
        m_cancel->move(w->width() - m_cancel->width() - 4, w->height() - m_cancel->height() - 4);
        m_cancel->show();
        QObject::connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
        m_lastPump = -1;
    }
}

bool CCancelWatch::UserBreak() {
    const long long now = NowMs();
    if (!m_cancelled && (m_lastPump < 0 || now - m_lastPump >= kPumpIntervalMs)) {
        m_lastPump = now;
        QApplication::processEvents();
    }
    return m_cancelled;
}

bool CCancelWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) m_cancelled = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return watched != m_cancel;
    default:
        return false;
    }
}
