// Long work the operator can stop: a Cancel button on the window that shows the work, and Esc, stop it.
// While the work runs the program takes no other input, so nothing else starts meanwhile.
#pragma once
#include <QObject>
#include <QPointer>
#include <QPushButton>

class CWnd;

class CCancelWatch : public QObject {
public:
    // The window (may be null) gets its Cancel button for the life of the watch.
    explicit CCancelWatch(CWnd* window);
    ~CCancelWatch() override;
    CCancelWatch(const CCancelWatch&) = delete;
    CCancelWatch& operator=(const CCancelWatch&) = delete;

    // A window that shows the work only once it has gone on a while gets its Cancel button then; nothing
    // when the watch has a button already.
    void Attach(CWnd* window);
    // Runs what is waiting on the event loop now and then (at once after a button came), true once the
    // operator has cancelled. Without a button the first run waits its interval: nothing shows the work yet.
    bool UserBreak();
    bool IsCancelled() const { return m_cancelled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QPushButton> m_cancel;  // the window may go first
    bool m_cancelled = false;
    long long m_lastPump = -1;  // milliseconds since the epoch of the steady clock
};
