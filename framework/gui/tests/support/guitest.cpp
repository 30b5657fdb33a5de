#include "guitest.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "framework/core/clock.h"
#include "framework/core/locale.h"
#include "framework/gui/messages.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"

void GuiTestInit() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AfxEnsureGuiApplication();
    AfxForceCLocale();
    AfxSetUnansweredModalHandler([](const CModalRequest& request) -> INT_PTR {
        ADD_FAILURE() << "modal call without a responder: " << request.Describe();
        return request.defaultResult;
    });
}

void GuiTest::SetUp() { GuiTestInit(); }

void GuiTest::TearDown() {
    AfxSetModalResponder({});
    AfxPumpUntilIdle();
    CClock::SetManual(false);
}

void PressButton(CWnd* wnd, int id) {
    CWnd* button = wnd ? wnd->GetDlgItem(id) : nullptr;
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->SendMessage(BM_CLICK);
}

void AdvanceClock(std::int64_t ms, std::int64_t step) {
    for (std::int64_t done = 0; done < ms; done += step) {
        CClock::Advance(std::min(step, ms - done));
        AfxPumpUntilIdle();
    }
}

std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}
