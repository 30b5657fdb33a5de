// OrnClean started as the program starts, in a fresh home: menus picked through the menu bar, the
// confirmation boxes answered by pressing their buttons, the file dialogs given paths, the log read back.
#pragma once
#include <gtest/gtest.h>
#include <QAction>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornclean/cleanprofile.h"
#include "ornclean/mainfrm.h"
#include "ornclean/ornclean.h"
#include "ornclean/orncleandoc.h"
#include "ornclean/orncleanview.h"
#include "ornclean/resource.h"
#include "ornclean/strings.h"
#include "testhome.h"

namespace ornclean::test {

// One answer to the next modal call: a confirmation box pressed OK or Cancel, a file dialog given a path
// (empty: cancelled), a message box answered.
struct Answer {
    enum Kind { Box, File, Message } kind;
    INT_PTR result = IDOK;
    CString path;
};
inline Answer Ok() { return {Answer::Box, IDOK, {}}; }
inline Answer Cancel() { return {Answer::Box, IDCANCEL, {}}; }
inline Answer FileAt(const CString& path) { return {Answer::File, IDOK, path}; }
inline Answer Reply(INT_PTR result) { return {Answer::Message, result, {}}; }

// Answers the modal calls in order and records what each showed; a call of another kind fails the test.
class Answers {
public:
    explicit Answers(std::vector<Answer> answers)
        : m_answers(answers.begin(), answers.end()), m_scope([this](CModalRequest& r) { return Respond(r); }) {}
    ~Answers() { EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " answers left over"; }

    // The confirmation texts, message box texts and file dialogs' initial folders, in order.
    std::vector<CString> boxes;
    std::vector<CString> messages;
    std::vector<CString> folders;
    std::vector<CString> titles;

private:
    INT_PTR Respond(CModalRequest& r) {
        if (m_answers.empty()) {
            ADD_FAILURE() << "unexpected " << r.Describe();
            return r.defaultResult;
        }
        const Answer a = m_answers.front();
        m_answers.pop_front();
        if (auto* file = dynamic_cast<CFileDialog*>(r.window)) {
            EXPECT_EQ(a.kind, Answer::File) << r.Describe();
            folders.push_back(file->m_ofn.lpstrInitialDir ? file->m_ofn.lpstrInitialDir : "");
            titles.push_back(file->m_ofn.lpstrTitle ? file->m_ofn.lpstrTitle : "");
            if (a.path.empty()) return IDCANCEL;
            file->SetSelectedPaths({a.path});
            return IDOK;
        }
        if (auto* box = dynamic_cast<CConfirmDlg*>(r.window)) {
            EXPECT_EQ(a.kind, Answer::Box) << r.Describe();
            CString text;
            box->GetDlgItemText(IDC_CONFIRM_TEXT, text);
            boxes.push_back(text);
            PressButton(box, int(a.result));
            return a.result;
        }
        EXPECT_EQ(r.kind, ModalKind::MessageBox) << r.Describe();
        EXPECT_EQ(a.kind, Answer::Message) << r.Describe();
        messages.push_back(r.text);
        return a.result;
    }

    std::deque<Answer> m_answers;
    CModalResponderScope m_scope;
};

class CleanAppTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        AfxSetProfile(kRegistryRoot, kProfileName);
        // Each test brings the machine it needs.
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
        m_app = std::make_unique<COrnCleanApp>();
    }
    void TearDown() override {
        if (m_app && m_app->m_pMainWnd && m_app->m_pMainWnd->IsWindow()) {
            m_app->m_pMainWnd->SendMessage(WM_CLOSE);
            AfxPumpUntilIdle();
        }
        m_app.reset();
        GuiTest::TearDown();
    }
    void Start() {
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        AfxPumpUntilIdle();
    }
    COrnCleanView* View() const { return m_frame ? dynamic_cast<COrnCleanView*>(m_frame->GetActiveView()) : nullptr; }
    COrnCleanDoc* Doc() const { return View() ? View()->GetDocument() : nullptr; }
    const std::vector<CString>& Log() const { return m_app->m_log.Lines(); }
    // The lines from the nth on.
    std::vector<CString> LogFrom(size_t first) const {
        return first < Log().size() ? std::vector<CString>(Log().begin() + std::ptrdiff_t(first), Log().end())
                                    : std::vector<CString>();
    }
    void Pick(const std::vector<const char*>& path) {
        QAction* a = MenuBarItem(m_frame, path);
        ASSERT_NE(a, nullptr) << path.back();
        ASSERT_TRUE(a->isEnabled()) << path.back() << " is disabled";
        a->trigger();
        AfxPumpUntilIdle();
    }
    void PickTool(const char* item) { Pick({"Registry Tools", item}); }

    static CString Home() { return CString(TestHome()); }
    static CString HomeFile(const char* name) { return PathJoin(Home(), name); }
    // The main program's and OrnClean's own profiles, read and written as files of their own.
    static CProfile MainProfile() { return CProfile(kRegistryRoot, kMainProfileName); }
    static CProfile OwnProfile() { return CProfile(kRegistryRoot, kProfileName); }

    std::unique_ptr<COrnCleanApp> m_app;
    CMainFrame* m_frame = nullptr;
};

}  // namespace ornclean::test
