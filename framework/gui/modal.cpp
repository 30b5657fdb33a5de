/*
 * Decides who answers a modal request: the installed responder, else the unanswered handler, else
 * the request's default result when there is no display, and the real modal loop just when none of
 * these applies. Both hooks are globals shared by the callers of AfxRunModal.
 */
#include "modal.h"
#include <cstdio>
#include "winapp.h"
#include "wnd.h"

namespace {
ModalResponder g_responder;
UnansweredModalHandler g_unanswered;
}  // namespace

CString CModalRequest::Describe() const {
    switch (kind) {
    case ModalKind::MessageBox: return FormatString("message box \"%s\": %s", caption.c_str(), text.c_str());
    case ModalKind::PopupMenu: return "popup menu";
    case ModalKind::Dialog: break;
    }
    CString title;
    if (window) window->GetWindowText(title);
    const char* cls = window ? window->GetRuntimeClass()->m_lpszClassName : "?";
    return FormatString("dialog %s \"%s\"", cls, title.c_str());
}

// Returning the previous responder lets a caller put it back afterwards; an empty one removes the
// hook.
ModalResponder AfxSetModalResponder(ModalResponder responder) {
    ModalResponder previous = std::move(g_responder);
    g_responder = std::move(responder);
    return previous;
}

UnansweredModalHandler AfxSetUnansweredModalHandler(UnansweredModalHandler handler) {
    UnansweredModalHandler previous = std::move(g_unanswered);
    g_unanswered = std::move(handler);
    return previous;
}

bool AfxHasModalResponder() { return bool(g_responder); }

INT_PTR AfxRunModal(CModalRequest& request, const std::function<INT_PTR()>& runModal) {
    if (g_responder) {
        // A copy: the responder may replace itself while it answers.
        ModalResponder responder = g_responder;
        return responder(request);
    }
    if (g_unanswered) return g_unanswered(request);
    if (!AfxHasDisplay()) {
        // The default answer is written to stderr, so a run without a display shows which question
        // was skipped.
        std::fprintf(stderr, "%s [no display: %d]\n", request.Describe().c_str(), int(request.defaultResult));
        return request.defaultResult;
    }
    return runModal();
}
