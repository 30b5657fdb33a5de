/*
 * Sets up the surroundings of a window test and drives windows from it through button messages,
 * the manual clock and menu paths. GuiTest prepares the application before each test and clears
 * the responder, the queued events and the clock after it. Where a menu path leads nowhere the
 * caller gets null, while a missing button fails the test.
 */
#include "guitest.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "framework/core/clock.h"
#include "framework/core/locale.h"
#include "framework/gui/messages.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"

void GuiTestInit() {
    // Qt reads the platform when the application is created, so this has to come first; a platform
    // already chosen in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AfxEnsureGuiApplication();
    AfxForceCLocale();
    AfxSetUnansweredModalHandler([](const CModalRequest& request) -> INT_PTR {
        ADD_FAILURE() << "modal call without a responder: " << request.Describe();
        // The failure is recorded, and the calling code goes on with the default answer instead of
        // waiting for a user.
        return request.defaultResult;
    });
}

void GuiTest::SetUp() { GuiTestInit(); }

void GuiTest::TearDown() {
    // The responder goes before the queue is run, so a modal call made by leftover events is
    // reported rather than answered by the finished test.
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
        // The last step is cut to what is left: 250 ms in steps of 100 advances by 100, 100 and
        // 50. The step must be above zero for the loop to end.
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

namespace {
QMenu* FindMenu(QWidget* in, const QString& title) {
    for (QAction* a : in->actions())
        if (QMenu* m = a->menu()) {
            if (a->text() == title) return m;
            if (QMenu* found = FindMenu(m, title)) return found;
        }
    return nullptr;
}
}  // namespace

QAction* MenuBarItem(CWnd* frame, const std::vector<const char*>& path) {
    QWidget* at = frame && frame->GetSafeHwnd() ? frame->GetSafeHwnd()->findChild<QMenuBar*>() : nullptr;
    QMenu* menu = nullptr;
    for (size_t i = 0; at && i + 1 < path.size(); ++i) {
        menu = FindMenu(at, QString::fromUtf8(path[i]));
        if (!menu) return nullptr;
        // Sent by hand because the menu is not really opened; whatever fills or updates it on
        // opening runs before its items are searched.
        emit menu->aboutToShow();
        at = menu;
    }
    if (!menu) return nullptr;
    // The text is compared up to the tab, with any "&" marks still in it, so the path has to spell
    // them too.
    for (QAction* a : menu->actions())
        if (a->text().section('\t', 0, 0) == QString::fromUtf8(path.back())) return a;
    return nullptr;
}
