// Window tests: the offscreen Qt application, the C locale, and modal calls that fail the running
// test unless a responder answers them.
#pragma once
#include <gtest/gtest.h>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>
#include "framework/gui/modal.h"

class CWnd;
class QAction;

// Creates the offscreen application once; from then on an unanswered modal call fails the test.
void GuiTestInit();

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Removes the responder, returns the clock to real time and runs what is still queued.
    void TearDown() override;
};

// A click on the window's button, as the user makes it (nothing when the button is disabled).
void PressButton(CWnd* wnd, int id);
// The standard output of a shell command (a poppler tool reading a printed file); empty when it cannot run.
std::string CommandOutput(const std::string& command);
// The frame's menu item as the user sees it once its menus open: path is the menu titles, then the item's
// text (without its shortcut); null when there is none.
QAction* MenuBarItem(CWnd* frame, const std::vector<const char*>& path);
// Steps the manual clock by ms in steps of step ms, running the event loop after each.
void AdvanceClock(std::int64_t ms, std::int64_t step);

// Waits in real time for what other threads do, failing the test instead of hanging it.
template <class Ready>
bool WaitFor(Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}
