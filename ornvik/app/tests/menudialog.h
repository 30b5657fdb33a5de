// A dialog opened from its item of the main menu as the operator opens it, handed to the test; the message
// boxes it shows on the way are answered in turn.
#pragma once
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include "framework/gui/modal.h"
#include "ornvik/app/mainwnd.h"
#include "operator.h"

// The item must be enabled. Every message box text goes to messages when given; a box beyond the
// answers gets IDOK. False when the item or the dialog was not there.
template <class Dialog>
bool OpenFromMenu(MainWnd& frame, const char* caption, const std::function<void(Dialog&)>& use,
                  std::vector<int> answers = {}, std::vector<CString>* messages = nullptr) {
    bool opened = false;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            if (messages) messages->push_back(r.text);
            if (answers.empty()) return IDOK;
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        auto* dialog = dynamic_cast<Dialog*>(r.window);
        if (!dialog) {
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        }
        opened = true;
        use(*dialog);
        return IDCANCEL;
    });
    frame.UpdateCmdUI();
    const UINT id = MenuCommandByText(frame.GetMenu(), caption);
    if (id == 0) {
        ADD_FAILURE() << "no item " << caption;
        return false;
    }
    EXPECT_EQ(frame.GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << caption;
    frame.SendMessage(WM_COMMAND, id);
    EXPECT_TRUE(answers.empty()) << "questions not asked";
    return opened;
}
