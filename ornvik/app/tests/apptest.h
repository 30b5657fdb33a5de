// The main program's tests: a fresh profile with the system folder in the test's home, the fake controls
// registered, and the application started as the program starts it.
#pragma once
#include <memory>
#include <ostream>
#include <vector>
#include "framework/gui/tests/support/guitest.h"
#include "framework/core/cstring.h"
#include "framework/gui/modal.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"

// The numeric entry dialog answered as the operator types the number and presses OK; any other window
// gets its default answer.
ModalResponder EnterNumber(int number);

// Texts in failure messages as texts.
inline void PrintTo(const CString& text, std::ostream* os) { *os << '"' << static_cast<const std::string&>(text) << '"'; }

class AppTest : public GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // InitInstance with these command-line arguments, then (with pump) the first command it posts, the
    // new inspection; the main window or nullptr.
    MainWnd* Start(std::vector<CString> arguments = {}, bool pump = true);
    // Closes the main window, answering a save question with the answer.
    void Close(int answer = IDNO);
    // Removes one class from the control registration.
    void Unregister(const char* classId);

    // The fake controls' log of calls, one a line, and its clearing.
    CString ControlLog();
    void ClearControlLog();
    // Sets what the fake table control answers for a dispatch id.
    void SetTableValue(DISPID dispid, LONG value);

    // Adds a measured point at (1, 2, 3) to the open program, as the point routine builds it.
    void AddTestPoint();
    // Adds a point at (x, 0, 0) probed along X.
    ent_tp* AddPointOnX(double x);
    // The lines of the open edit history after its starting point; none while it is closed.
    std::vector<CString> HistoryChanges() const;
    // The lines of the results list as it shows them.
    std::vector<CString> ListedLines() const;
    // The step picked alone, its row right-clicked as the operator clicks it and the menu item of that
    // text chosen; the dialogs the command opens answered by dialogs. False when the menu had no such item.
    bool ChooseFromResultRow(const ent_tp* step, const char* item, const ModalResponder& dialogs);
    // File/Open chosen from the menu, its file dialog answered with the path and every other question by
    // answer; false when the item is missing or greyed.
    bool OpenThroughFileMenu(const CString& path, const ModalResponder& answer);

    CString SystemFolder() const { return m_systemFolder; }
    CString ReadLog(const char* fileName) const;
    CString ProfileText(const char* section, const char* key) const;

    std::unique_ptr<COrnvikApp> m_app;
    // The feature flag word a test may change, put back after it.
    DWORD m_savedGeneralFlags = 0;
    MainWnd* m_frame = nullptr;

private:
    CString m_systemFolder;
};
