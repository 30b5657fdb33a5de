// The tolerance format as the operator meets it: the submenu opened from the menu bar shows the format in
// force and greys out during a run; Shift+R opens the dialog, and Enter confirms the radio clicked.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include "apptest.h"
#include "operator.h"
#include "framework/gui/menu.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/tolerance/tolformatdlg.h"

namespace {
// Changes the tolerance format by the two ways open to an operator, the menu and the key, and
// checks the flag word, the recorded step and the controls afterwards. Menu states are brought up
// to date when the submenu is about to show, so a test opens it again after a change before
// reading it. The dialog is modal, so its checks run inside a responder while the key press is
// still being handled.
class ToleranceFormatOperatorTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // The tests end with a run in progress, which is cleared before the base class closes the
    // application. The frame is null if the start failed.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        AppTest::TearDown();
    }
    // The format submenu as it stands once the operator opens it.
    QMenu* OpenFormatMenu() {
        QMenuBar* bar = m_frame->GetSafeHwnd()->findChild<QMenuBar*>();
        if (!bar) return nullptr;
        QMenu* menu = FindMenu(bar, "Tolerance &Format");
        // Emitting the signal lets the menu refresh its check marks and enabled states without
        // appearing on screen.
        if (menu) emit menu->aboutToShow();
        return menu;
    }
    // Compares the whole text including the ampersand, so "RFS" would not find "RF&S". Gives null
    // if nothing matches.
    static QAction* Item(QMenu* menu, const char* text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
};

TEST_F(ToleranceFormatOperatorTest, TheMenuShowsTheFormatInForceAndGreysOutDuringARun) {
    QMenu* menu = OpenFormatMenu();
    ASSERT_NE(menu, nullptr);
    const char* texts[] = {"&Bilateral", "RF&S", "&MMC", "&LMC"};
    for (const char* t : texts) ASSERT_NE(Item(menu, t), nullptr) << t;
    Item(menu, "RF&S")->trigger();
    AfxPumpUntilIdle();
    menu = OpenFormatMenu();
    for (const char* t : texts) {
        // Compared for every item, so the format picked must be checked and the other three must
        // not be.
        EXPECT_EQ(Item(menu, t)->isChecked(), std::string(t) == "RF&S") << t;
        EXPECT_TRUE(Item(menu, t)->isEnabled()) << t;
    }
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->FindStep(771)->GetStepText(), "Format is RFS");

    m_frame->Document().runStatus.Start(1);
    menu = OpenFormatMenu();
    for (const char* t : texts) EXPECT_FALSE(Item(menu, t)->isEnabled()) << t;
}

TEST_F(ToleranceFormatOperatorTest, ShiftROpensTheDialogAndEnterConfirmsTheRadioClicked) {
    // Fixes the starting format, so the dialog has a known radio to show as checked.
    m_frame->Tolerance().OnToleranceFormat(ID_FORMAT_BILATERAL);
    int opened = 0;
    CString radios[4];
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CTolFormatDlg*>(r.window);
        if (!dlg) return r.defaultResult;
        ++opened;
        // Counts up from the first radio, which relies on the four ids being consecutive in the
        // order Bilateral, MMC, LMC, RFS.
        for (int i = 0; i < 4; ++i) dlg->GetDlgItemText(CTolFormatDlg::IDC_BILATERAL + i, radios[i]);
        EXPECT_EQ(dlg->GetCheckedRadioButton(CTolFormatDlg::IDC_BILATERAL, CTolFormatDlg::IDC_RFS),
                  int(CTolFormatDlg::IDC_BILATERAL));
        PressButton(dlg, CTolFormatDlg::IDC_LMC);
        EXPECT_EQ(dlg->GetCheckedRadioButton(CTolFormatDlg::IDC_BILATERAL, CTolFormatDlg::IDC_RFS),
                  int(CTolFormatDlg::IDC_LMC));
        // The key goes to the dialog itself and not to a button, so it is the dialog's handling of
        // Enter that has to give IDOK.
        QTest::keyClick(dlg->GetSafeHwnd(), Qt::Key_Return);
        EXPECT_EQ(dlg->GetModalResult(), IDOK);
        return r.defaultResult;
    });
    TypeKey(m_frame->GetSafeHwnd(), Qt::Key_R, Qt::ShiftModifier);
    AfxPumpUntilIdle();
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(radios[0], "&Bilateral");
    EXPECT_EQ(radios[1], "&MMC");
    EXPECT_EQ(radios[2], "&LMC");
    EXPECT_EQ(radios[3], "&RFS");
    // Masks out the whole format group, so the earlier Bilateral bit must be gone as well as LMC
    // set.
    EXPECT_EQ(systemState.generalFlags.GetWord() & Bitflags::ToleranceFormats, DWORD(Bitflags::LMC));
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->FindStep(773)->GetStepText(), "Format is LMC");
    EXPECT_EQ(m_frame->Document().session.command, 1232);

    // During a run the key opens nothing.
    m_frame->Document().runStatus.Start(1);
    TypeKey(m_frame->GetSafeHwnd(), Qt::Key_R, Qt::ShiftModifier);
    AfxPumpUntilIdle();
    // Still 1 from the first key press: the responder would have counted a second dialog.
    EXPECT_EQ(opened, 1);
}
}  // namespace
