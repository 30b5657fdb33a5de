/*
 * Checks two kinds of input that reach a dialog as messages: hot keys registered for a window, and
 * clicks on a static text. The dialog class notes each message before passing it on to its base,
 * and the tests send real key and mouse events through Qt. A key press needs an active window with
 * a focused field, so Activate must run before each change of the window under test.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/messages.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr UINT IDD_KEYS = 9301;
constexpr int IDC_FIELD = 1001;
constexpr int IDC_LABEL = 1002;

const CDialogTemplateRegistration kTemplate({IDD_KEYS, "Keys", 120, 60, {
    {DlgItemKind::Edit, IDC_FIELD, "", 7, 7, 60, 12},
    {DlgItemKind::LText, IDC_LABEL, "Click", 7, 25, 60, 8, SS_NOTIFY},
}});

// Counts the hot-key messages and label clicks it receives.
class CKeysDlg : public CDialog {
public:
    CKeysDlg() : CDialog(IDD_KEYS) {}
    std::vector<std::pair<WPARAM, LPARAM>> hotKeys;
    int clicks = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_HOTKEY) hotKeys.emplace_back(wParam, lParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDC_LABEL && HIWORD(wParam) == STN_CLICKED) ++clicks;
        return CDialog::OnCommand(wParam, lParam);
    }
};

QLineEdit* Field(CDialog& dlg) { return qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_FIELD)->GetSafeHwnd()); }

void Activate(CDialog& dlg) {
    QWidget* w = dlg.GetSafeHwnd();
    // The dialog counts as shown and can take the focus without appearing on the screen.
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    Field(dlg)->setFocus();
}

using HotKeyTest = GuiTest;

TEST_F(HotKeyTest, AHotKeyReachesItsWindowOnlyAndEndsWhenUnregistered) {
    CKeysDlg owner, other;
    ASSERT_TRUE(owner.Create(IDD_KEYS));
    ASSERT_TRUE(other.Create(IDD_KEYS));
    // No modifiers are asked for, so the plain Up key fires it.
    EXPECT_TRUE(RegisterHotKey(&owner, 43690, 0, VK_UP));
    EXPECT_FALSE(RegisterHotKey(&owner, 43690, 0, VK_DOWN)) << "the id is taken";
    EXPECT_FALSE(RegisterHotKey(&owner, 7, 0, 0x07)) << "no such key";

    Activate(other);
    // The key goes to the other dialog while the hot key belongs to owner, so neither of them may
    // get a message.
    QTest::keyClick(Field(other), Qt::Key_Up);
    EXPECT_TRUE(owner.hotKeys.empty());
    EXPECT_TRUE(other.hotKeys.empty());

    Activate(owner);
    QTest::keyClick(Field(owner), Qt::Key_Up);
    ASSERT_EQ(owner.hotKeys.size(), 1u);
    EXPECT_EQ(owner.hotKeys[0].first, WPARAM(43690));
    // The high word of the second parameter is the key and the low word the modifiers, here none.
    EXPECT_EQ(HIWORD(DWORD_PTR(owner.hotKeys[0].second)), VK_UP);
    EXPECT_EQ(LOWORD(DWORD_PTR(owner.hotKeys[0].second)), 0);

    EXPECT_TRUE(UnregisterHotKey(&owner, 43690));
    // The id is already gone, so a second removal fails, and the key press after it adds no
    // message to the one recorded.
    EXPECT_FALSE(UnregisterHotKey(&owner, 43690));
    QTest::keyClick(Field(owner), Qt::Key_Up);
    EXPECT_EQ(owner.hotKeys.size(), 1u);
    owner.DestroyWindow();
    other.DestroyWindow();
}

TEST_F(HotKeyTest, AStaticTextWithNotifyTellsOfClicks) {
    CKeysDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_KEYS));
    QTest::mouseClick(dlg.GetDlgItem(IDC_LABEL)->GetSafeHwnd(), Qt::LeftButton);
    EXPECT_EQ(dlg.clicks, 1);
    dlg.DestroyWindow();
}
}  // namespace
