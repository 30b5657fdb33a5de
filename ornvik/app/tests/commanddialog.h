// A command sent to a window, and the dialog of one class it opens handed to the test; any other modal
// call is cancelled.
#pragma once
#include <functional>
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"

// True when such a dialog opened.
template <class Dlg>
bool OnCommandDialog(CWnd* wnd, UINT command, const std::function<void(Dlg&)>& act) {
    bool opened = false;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (auto* dlg = dynamic_cast<Dlg*>(r.window)) {
            opened = true;
            act(*dlg);
        }
        return IDCANCEL;
    });
    wnd->SendMessage(WM_COMMAND, command);
    AfxPumpUntilIdle();
    return opened;
}
