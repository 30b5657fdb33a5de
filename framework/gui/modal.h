// The modal seam: every DoModal, message box, common dialog and popup menu goes through here, so a
// test answers it with a responder instead of a person, and nothing modal ever blocks a test.
#pragma once
#include <functional>
#include "framework/core/cstring.h"
#include "wintypes.h"

class CMenu;
class QWidget;

enum class ModalKind { Dialog, MessageBox, PopupMenu };

struct CModalRequest {
    ModalKind kind = ModalKind::Dialog;
    // The dialog after its OnInitDialog (common dialogs too), or the owner of a popup menu.
    CWnd* window = nullptr;
    CMenu* menu = nullptr;
    // A message box's text and caption; MB_ button set, icon and default button in type.
    CString text;
    CString caption;
    UINT type = 0;
    // What the call takes when nobody can answer (no display).
    INT_PTR defaultResult = 0;

    // One line for failure messages and stderr.
    CString Describe() const;
};

// Answers the request and returns its result. For a dialog it may set members or controls and press
// buttons; a dialog ended that way returns its end code, otherwise it ends with the returned value.
using ModalResponder = std::function<INT_PTR(CModalRequest& request)>;
// Sees a modal call that no responder answers; returns the result the call takes.
using UnansweredModalHandler = std::function<INT_PTR(const CModalRequest& request)>;

// Both return the previous one; an empty function removes it.
ModalResponder AfxSetModalResponder(ModalResponder responder);
UnansweredModalHandler AfxSetUnansweredModalHandler(UnansweredModalHandler handler);

bool AfxHasModalResponder();

// The responder, else the unanswered handler, else without a display the default (written to
// stderr), else runModal, which shows the window and waits for the user.
INT_PTR AfxRunModal(CModalRequest& request, const std::function<INT_PTR()>& runModal);

// Ends the innermost popup menu or modal window on screen as Escape would; false when none is open.
// Its caller goes on only once the modal loop has returned. Forced, a dialog ends as cancelled without
// asking its Cancel handler, which may refuse.
bool AfxCancelTopModalWindow(bool force = false);
// The innermost modal window, null when none is open.
QWidget* AfxTopModalWindow();

// Installs a responder for its lifetime.
class CModalResponderScope {
public:
    explicit CModalResponderScope(ModalResponder responder) : m_previous(AfxSetModalResponder(std::move(responder))) {}
    ~CModalResponderScope() { AfxSetModalResponder(std::move(m_previous)); }
    CModalResponderScope(const CModalResponderScope&) = delete;
    CModalResponderScope& operator=(const CModalResponderScope&) = delete;

private:
    ModalResponder m_previous;
};
