// The progress of an IGES read as the operator sees it: the busy box with a Cancel button, and Esc, stop
// the read. While the read runs the window takes no other input, so nothing else starts meanwhile.
#pragma once
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include "platform/iges/hwprogress.h"

class GenMsgBox;

class CCadImportProgress : public QObject, public HwProgressTracker {
public:
    // The box gets its Cancel button for the length of the read.
    explicit CCadImportProgress(GenMsgBox* box);
    ~CCadImportProgress() override;
    CCadImportProgress(const CCadImportProgress&) = delete;
    CCadImportProgress& operator=(const CCadImportProgress&) = delete;

    bool UserBreak() override;
    bool IsCancelled() const { return m_cancelled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QPushButton> m_cancel;  // the box may go first
    bool m_cancelled = false;
    long long m_lastPump = -1;  // milliseconds since the epoch of the steady clock
};
