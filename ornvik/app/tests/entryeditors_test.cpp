// The editors of single program entries on the main window: comments and prompts from the Measure menu and
// their keys, the stylus rack's staging prompt, and the feature properties opened from the results window's
// menu, each with the real dialog.
#include <functional>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/scr200rack.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "ornvik/model/file.h"
#include "ornvik/program/comment.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/programedit.h"
#include "ornvik/program/featcharacteristics.h"
#include "apptest.h"
#include "ornvik/model/programforprobe.h"
#include "operator.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// Opens the editors of single entries through the menus, the keys and the results list, answers
// their real dialogs from a modal responder, and checks the last step of the program. Comment
// covers opening, typing and OK in one call; RightClickResults starts the paths that go through
// the popup menu. Each responder must be set up before the action, because the dialogs run inside
// it.
class EntryEditorsAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    MainObject& Program() { return *m_frame->Document().GetProgramObject(1); }
    // The list must exist and hold a step; Count gives 0 while there is no list.
    ent_tp* Last() { return static_cast<ent_tp*>(Program().steps->GetTail()); }
    int Count() { return Program().steps ? Program().steps->GetCount() : 0; }
    // A right click on the results list, as the operator opens its menu.
    void RightClickResults() {
        auto* list = qobject_cast<QListWidget*>(m_frame->m_ResultWin.GetSafeHwnd());
        ASSERT_NE(list, nullptr);
        // The list takes its mouse events on the viewport, so the click goes there and not to the
        // list widget itself.
        QWidget* viewport = list->viewport();
        const QPoint at(20, 5);
        ClickAt(viewport, at, Qt::RightButton);
    }
    // The comment dialog the action opens, answered by typing the text and pressing OK.
    CString Comment(const std::function<void()>& open, const char* text) {
        // Filled by the responder while the dialog is up. It stays empty if no comment dialog
        // appeared.
        CString prompt;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<CComment*>(r.window);
            if (!d) return r.defaultResult;
            prompt = Read(d, CDialogDefault::IDC_NOTE);
            EXPECT_EQ(d->GetDlgItem(CComment::IDC_IMAGE)->IsWindowVisible(), m_frame->m_bProbeDisabled != FALSE)
                << "a prompt takes a picture and keeps the probe off meanwhile";
            Type(d, CComment::IDC_TEXT, text);
            PressButton(d, IDOK);
            return IDOK;
        });
        open();
        AfxPumpUntilIdle();
        return prompt;
    }
};
}  // namespace

TEST_F(EntryEditorsAppTest, TheMeasureMenuAndItsKeysRecordCommentsAndPrompts) {
    QAction* text = MenuBarItem(m_frame, {"&Measure", "&Text"});
    QAction* prompt = MenuBarItem(m_frame, {"&Measure", "&User Prompt"});
    ASSERT_NE(text, nullptr);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(text->text().endsWith("\ty"));
    EXPECT_TRUE(prompt->text().endsWith("\tShift+Y"));
    QWidget* frame = m_frame->GetSafeHwnd();
    // Each case pairs a way of opening with the string id of its prompt and the step code it
    // records. Menu and key agree for both kinds; Alt+Y asks with the same prompt as the plain
    // text, 1570, but records 756 instead of 750.
    const struct {
        const char* name;
        std::function<void()> open;
        UINT prompt;
        int code;
    } cases[] = {
        {"Text from the menu", [&] { text->trigger(); }, 1570, 750},
        {"y", [&] { QTest::keyClick(frame, Qt::Key_Y); }, 1570, 750},
        {"User Prompt from the menu", [&] { prompt->trigger(); }, 1571, 755},
        {"Shift+Y", [&] { TypeKey(frame, Qt::Key_Y, Qt::ShiftModifier); }, 1571, 755},
        {"Alt+Y", [&] { TypeKey(frame, Qt::Key_Y, Qt::AltModifier); }, 1570, 756},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew for each case, because the steps of earlier cases stay in the program.
        const int before = Count();
        EXPECT_EQ(Comment(c.open, c.name), AfxLoadString(c.prompt));
        ASSERT_EQ(Count(), before + 1);
        EXPECT_EQ(Last()->GetStepCode(), c.code);
        // The case's name is also the text typed, so a step left by another case would not match.
        EXPECT_EQ(Last()->GetStepText(), c.name);
        // The probe is on again once the dialog has closed, also after a user prompt that kept it
        // off.
        EXPECT_FALSE(m_frame->m_bProbeDisabled);
    }
    const int before = Count();
    Comment([&] { text->trigger(); }, "");
    EXPECT_EQ(Count(), before) << "an empty text records nothing";
}

TEST_F(EntryEditorsAppTest, TheRackAsksWithTheStagingPrompt) {
    CProgramForProbe& rack = m_frame->Program();
    for (const int button : {int(CComment::IDC_STAGE), int(IDOK), int(IDCANCEL)}) {
        SCOPED_TRACE(button);
        CString shown;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<CComment*>(r.window);
            if (!d) return r.defaultResult;
            shown = Read(d, CComment::IDC_TEXT);
            PressButton(d, button);
            // Cancel is returned whichever button was pressed, so the results checked below must
            // come from the dialog itself.
            return IDCANCEL;
        });
        const int result = rack.PromptWithStage("Attach the probe.");
        EXPECT_EQ(shown, "Attach the probe.");
        // The stage button is translated to kStage; OK and Cancel come back as their own ids.
        EXPECT_EQ(result, button == CComment::IDC_STAGE ? CProgramForProbe::kStage : button);
    }
}

TEST_F(EntryEditorsAppTest, FeaturePropertiesFromTheResultsMenuRenameTheFeature) {
    auto* circle = new ent_tp;
    circle->kind = kKindCircle;
    circle->method = 'M';
    circle->block.circle.radius = 0.5;
    circle->block.circle.sizeMode = '2';
    circle->featureNumber = ++m_frame->Document().lastFeatureNumber;
    circle->AssignUniqueId(m_frame->Document().runStatus.Active());
    circle = m_frame->AddFeature(circle);
    ASSERT_NE(circle, nullptr);
    m_frame->Program().OutputFeature(circle, 0, false);
    // The menu command works on the selected feature, so the circle is picked first, with the
    // offset the selection's ids carry.
    m_frame->m_GraphicWin.m_Selection.Add(int(circle->GetUniqueId()) + CGraphicSelection::kIdOffset);
    int opened = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The popup menu arrives as a modal request too, answered with the id of the chosen
        // command. The properties dialog then follows as a second request to the same responder.
        if (r.kind == ModalKind::PopupMenu) return INT_PTR(MenuCommandByText(r.menu, "Feature Properties"));
        auto* d = dynamic_cast<CFeatCharacteristics*>(r.window);
        if (!d) return r.defaultResult;
        ++opened;
        // The number field holds the unique id, not the feature number.
        EXPECT_EQ(Read(d, CFeatCharacteristics::IDC_NUMBER), FormatString("%d", int(circle->GetUniqueId())));
        Type(d, CFeatCharacteristics::IDC_NAME, "Bore");
        // The circle was made without the metric flag, so the press shows as a change.
        PressButton(d, CFeatCharacteristics::IDC_METRIC);
        PressButton(d, IDOK);
        return IDOK;
    });
    RightClickResults();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(circle->description, "Bore");
    EXPECT_TRUE(circle->flags.TestBits(Bitflags::Metric));
}

// With the edit history open, the new comment and its edit each write their line and snapshot.
TEST_F(EntryEditorsAppTest, EditTextFromTheResultsMenuChangesTheCommentAndItsTag) {
    // Opened before the comment is made, since the test expects the comment as the first line of
    // the history.
    m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "Show Edit History"));
    CEditHistory* history = m_frame->Program().Edit().GetEditHistory();
    ASSERT_NE(history, nullptr);
    Comment([&] { MenuBarItem(m_frame, {"&Measure", "&Text"})->trigger(); }, "Deburr");
    ent_tp* step = Last();
    ASSERT_EQ(step->GetStepCode(), 750);
    ASSERT_EQ(HistoryChanges().size(), 1u);
    EXPECT_NE(HistoryChanges()[0].Find("Deburr"), -1) << HistoryChanges()[0];
    // The snapshot of entry 1 is a file in the system folder; it is restored at the end.
    const CString snapshot = PathJoin(SystemFolder(), HistoryFileName(history->GetSnapshotNumber(1)));
    EXPECT_TRUE(FileExists(snapshot));
    m_frame->m_GraphicWin.m_Selection.Add(int(step->GetUniqueId()) + CGraphicSelection::kIdOffset);
    CString note;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::PopupMenu) return INT_PTR(MenuCommandByText(r.menu, "Edit Text"));
        auto* d = dynamic_cast<CComment*>(r.window);
        if (!d) return r.defaultResult;
        EXPECT_EQ(Read(d, CComment::IDC_TEXT), "Deburr");
        // Read before the button is pressed, while the dialog is still there.
        note = Read(d, CDialogDefault::IDC_WARNING);
        Type(d, CComment::IDC_TEXT, "Deburr both edges");
        // Pressed in place of OK: it takes the typed text and sets the tag in one step.
        PressButton(d, CComment::IDC_PE);
        return IDOK;
    });
    RightClickResults();
    EXPECT_EQ(note, AfxLoadString(2673));
    EXPECT_EQ(step->GetStepText(), "Deburr both edges");
    EXPECT_TRUE(step->printFlags.TestBits(CComment::kPrintExceptionBit)) << "<PE> in edit mode sets the tag";
    // The first line is compared with itself, so this fixes the length at two and the second line
    // as "Edit Text".
    EXPECT_EQ(HistoryChanges(), (std::vector<CString>{HistoryChanges()[0], "Edit Text"}));

    // The restored snapshot holds the edited comment.
    history->SelectEntry(1);
    ASSERT_TRUE(history->RestoreSnapshot());
    // Entry 1 brings back "Deburr", the text from before "Deburr both edges". The last step is
    // fetched again because the pointer in step dates from before the restore.
    EXPECT_EQ(Last()->GetStepText(), "Deburr");
}
