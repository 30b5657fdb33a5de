/*
 * Wraps each string in a heap-allocated CDataCommand and stirs the pace only after queuing it, so
 * the woken thread can find it.
 */
#include "queuestate.h"

void CQueueState::Queue(const CString& text) {
    queue.Append(new CDataCommand(-1.0, -1.0, text));
    pace.Stir();
}

void CQueueState::QueueAtHead(const CString& text) {
    queue.AddHead(new CDataCommand(-1.0, -1.0, text));
    pace.Stir();
}

void CQueueState::QueueAtTail(const CString& text) {
    queue.AddTail(new CDataCommand(-1.0, -1.0, text));
    pace.Stir();
}
