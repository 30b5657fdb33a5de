// Delete Permanently from the Modify menu, the program-step viewer of the View menu and its placement, and
// the run-state integers, as the operator meets them on the main window.
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/app/progstepviewer.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "commandstate.h"
#include "operator.h"

namespace {
// Adds features to the program, works the edit commands from the main window's menus and checks
// the program, the results list and the stored settings afterwards. Delete runs a whole Delete
// Permanently dialogue and returns what was seen on the way, while Numbers gives the state of the
// program to compare before and after. Menu items are looked up by their text and then sent as
// commands, so both the text and the id are checked.
class EditCommandsTest : public CommandStateTest {
protected:
    ent_tp* AddPoint(double x) { return AddPointOnX(x); }
    // A circle of radius 0.5 with its centre at x on the X axis and its normal along Z.
    ent_tp* AddCircle(double x) {
        CircleParams params;
        params.location[0] = params.centre[0] = x;
        params.normal[2] = 1.0;
        params.radius = 0.5;
        params.sizeMode = '2';
        params.plane = params.approach = '3';
        return m_frame->AddFeature(NewCircleFeature(m_frame->Document(), params));
    }
    // Gives unique ids, not feature numbers, in program order. Steps without a feature number are
    // left out. Unique ids survive renumbering, so two lists can be compared across a delete.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        m_frame->Document().GetProgramObject(1)->ForEachStep([&](const ent_tp& s) {
            if (s.featureNumber > 0) numbers.push_back(int(s.GetUniqueId()));
            return true;
        });
        return numbers;
    }
    // Delete Permanently from the menu with the number the dialog offers (or typed) and the answer to the
    // confirmation; the texts of the boxes and the number offered.
    struct Seen {
        // Stays 0 if the number dialog never came up.
        int offered = 0;
        std::vector<CString> texts;
    };
    // A typed 0 means that the offered number is accepted as it stands. The confirm value answers
    // yes/no boxes alone; other requests get OK, and their texts are collected too.
    Seen Delete(int typed, int confirm) {
        Seen seen;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
                // Read before anything is typed, since typing replaces the offered number.
                seen.offered = int(entry->GetValue());
                if (typed) Type(entry, CDataEntry::IDC_VALUE, FormatString("%d", typed).c_str());
                entry->OnOK();
                return IDOK;
            }
            seen.texts.push_back(r.text);
            // The low four bits hold the button set and the icon lies above them: MB_YESNO with a
            // question icon is 0x24, and masking leaves 4, which is MB_YESNO.
            return r.kind == ModalKind::MessageBox && (r.type & 0xF) == MB_YESNO ? confirm : IDOK;
        });
        const UINT id = MenuCommandByText(m_frame->GetMenu(), "Delete Permanently");
        EXPECT_EQ(id, UINT(CMainWndUpdates::ID_DELETE_PERMANENTLY));
        EXPECT_TRUE(Update(id).enabled);
        m_frame->SendMessage(WM_COMMAND, id);
        AfxPumpUntilIdle();
        return seen;
    }
};

TEST_F(EditCommandsTest, AFeatureIsRemovedForGoodAndTheRestRenumbered) {
    systemState.logFlags.SetWord(LOG_GENERAL);
    std::vector<ent_tp*> f;
    for (int i = 0; i < 5; ++i) f.push_back(AddPoint(i));
    // Kept as ids so that the checks after the delete need no pointer to the removed feature.
    const int gone = f[2]->GetUniqueId(), fourth = f[3]->GetUniqueId(), fifth = f[4]->GetUniqueId();
    // Fills the results window, so there are lines to check for old numbers later.
    m_frame->FillResults(0, 1, 0);

    Seen seen = Delete(3, IDNO);
    EXPECT_EQ(seen.offered, 5) << "the last number";
    ASSERT_EQ(seen.texts.size(), 1u);
    EXPECT_EQ(seen.texts[0], AfxFormatStringId(2821, 3));
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->FindFeatureByNumber(3)->GetUniqueId(), gone)
        << "No changes nothing";

    // With number 3 gone, the old 4 becomes 3 and the old 5 becomes 4, so nothing answers to 5.
    Delete(3, IDYES);
    MainObject* program = m_frame->Document().GetProgramObject(1);
    EXPECT_EQ(program->FindFeatureById(gone), nullptr);
    EXPECT_EQ(program->FindFeatureByNumber(3)->GetUniqueId(), fourth);
    EXPECT_EQ(program->FindFeatureByNumber(4)->GetUniqueId(), fifth);
    EXPECT_EQ(program->FindFeatureByNumber(5), nullptr);
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, 4);
    EXPECT_EQ(m_frame->Document().featureCount, 4);
    for (int i = 0; i < m_frame->m_ResultWin.GetCount(); ++i) {
        CString line;
        m_frame->m_ResultWin.GetText(i, line);
        EXPECT_EQ(line.Find("# 5"), -1) << line;
    }
    EXPECT_NE(ReadLog("OrnTrace.txt").Find("Deleted Permanently feature #3"), -1);
}

TEST_F(EditCommandsTest, AReferencedFeatureStaysAndTheHighlightGivesTheDefault) {
    ent_tp* circle = AddCircle(0);
    ent_tp* other = AddPoint(4);
    // The distance becomes feature 3 and refers to the circle, 1, and the point, 2; that reference
    // is what blocks the first delete.
    m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_DISTANCE, {circle->GetUniqueId(), other->GetUniqueId()});
    ASSERT_EQ(m_frame->Document().lastFeatureNumber, 3);
    const std::vector<int> before = Numbers();

    CGraphicSelection& picks = m_frame->m_GraphicWin.m_Selection;
    // The selection holds unique ids shifted by kIdOffset, so the offset is added before picking.
    picks.Add(circle->GetUniqueId() + CGraphicSelection::kIdOffset);
    Seen seen = Delete(0, IDYES);
    EXPECT_EQ(seen.offered, 1) << "the one highlighted feature";
    // One text in all: the refusal comes instead of the yes/no question, not after it.
    EXPECT_EQ(seen.texts, std::vector<CString>{AfxLoadString(158)});
    EXPECT_EQ(Numbers(), before);

    // Two picks give no single default, so the offer falls back to the last number, 3. Nothing
    // refers to the distance, so this delete goes through and leaves two features.
    picks.Add(other->GetUniqueId() + CGraphicSelection::kIdOffset);
    seen = Delete(0, IDYES);
    EXPECT_EQ(seen.offered, 3) << "two highlighted: the last number, the distance";
    picks.RemoveAll();
    EXPECT_EQ(Numbers().size(), 2u);
    // The picks are cleared and 1 is typed. The circle can go now because the distance that used
    // it is gone.
    Delete(1, IDYES);
    EXPECT_EQ(Numbers(), std::vector<int>{int(other->GetUniqueId())}) << "the distance's circles are free again";
}

TEST_F(EditCommandsTest, TheStepViewerListsTheRunsMasterProgram) {
    for (int i = 0; i < 3; ++i) AddPoint(i);
    // Moves the three points to program 2 and sets up program 1 afresh, so the count of 3 below
    // shows that the viewer reads program 2.
    m_frame->Document().MoveProgramObject(1, 2);
    m_frame->Document().EnsureProgramObject(1);
    ASSERT_EQ(MenuCommandByText(m_frame->GetMenu(), "Displays the Program Step Viewer"),
              UINT(CMainWndEditCommands::ID_PROG_STEP_VIEWER));
    m_frame->SendMessage(WM_COMMAND, CMainWndEditCommands::ID_PROG_STEP_VIEWER);
    CProgStepViewer* viewer = m_frame->m_pCommands->Edit().GetProgStepViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->GetCount(), 3);
    const ent_tp* second = m_frame->Document().GetProgramObject(2)->FindFeatureByNumber(2);
    // Viewer rows count from 0 and feature numbers from 1, so row 1 is feature 2.
    EXPECT_EQ(viewer->GetStepText(1), second->GetDescription(true, true, true, 0, true, true));
    viewer->SelectStep(second->GetUniqueId());
    EXPECT_EQ(viewer->GetSelectedStep(), second->GetUniqueId());
    EXPECT_TRUE(PressCaption(viewer, "Cancel"));
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->m_pCommands->Edit().GetProgStepViewer(), nullptr) << "Cancel closes it";
}

TEST_F(EditCommandsTest, TheStepViewersGotoRunsUpToTheSelectedStep) {
    for (int i = 0; i < 3; ++i) AddPoint(i);
    std::vector<int> runs;
    // The viewer gets its program from the first callback and hands the unique id to run up to to
    // the second. Here the second one just records the id, so nothing is run.
    CProgStepViewer viewer({[this]() -> const MainObject* { return m_frame->Document().GetProgramObject(1); },
                            [&](int uniqueId) { runs.push_back(uniqueId); }});
    ASSERT_TRUE(viewer.Create(CProgStepViewer::IDD, m_frame));
    EXPECT_TRUE(PressCaption(&viewer, "&Goto"));
    EXPECT_TRUE(runs.empty()) << "nothing selected";
    const int third = m_frame->Document().GetProgramObject(1)->FindFeatureByNumber(3)->GetUniqueId();
    viewer.SelectStep(third);
    EXPECT_TRUE(PressCaption(&viewer, "&Goto"));
    EXPECT_EQ(runs, std::vector<int>{third});
    // The viewer is a local object, so its window is taken down before it goes out of scope.
    viewer.DestroyWindow();
}

TEST_F(EditCommandsTest, TheStepViewerClosedMaximisedReopensMaximised) {
    m_frame->SendMessage(WM_COMMAND, CMainWndEditCommands::ID_PROG_STEP_VIEWER);
    CProgStepViewer* viewer = m_frame->m_pCommands->Edit().GetProgStepViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->ShowWindow(SW_SHOWMAXIMIZED);
    AfxPumpUntilIdle();
    // Closing stores the placement, which is read back from the profile next. The viewer pointer
    // is not used again until it has been fetched anew.
    m_frame->CloseProgStepViewer();
    WINDOWPLACEMENT wp{};
    ASSERT_TRUE(AfxReadWindowPlacement("Settings", "ProgStepViewer", wp));
    EXPECT_EQ(wp.showCmd, UINT(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(wp.flags & WPF_RESTORETOMAXIMIZED);

    Close(IDNO);
    // A program that has run holds its single-instance lock until its application object goes.
    m_app = std::make_unique<COrnvikApp>();
    ASSERT_NE(Start(), nullptr);
    m_frame->SendMessage(WM_COMMAND, CMainWndEditCommands::ID_PROG_STEP_VIEWER);
    // The old pointer belonged to the closed window, so the viewer is asked for again after the
    // restart.
    viewer = m_frame->m_pCommands->Edit().GetProgStepViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsZoomed());
}

TEST_F(EditCommandsTest, TheProgramStepsSettingAndTheRunStateIntegers) {
    // Turns the BOOL into a plain bool. The command flips the setting, so the check mark must be
    // the opposite of this value.
    const bool before = m_frame->Settings().m_bUseProgViewer != FALSE;
    ASSERT_EQ(MenuCommandByText(m_frame->GetMenu(), "Program Steps"), UINT(CMainWndUpdates::ID_PROGRAM_STEPS));
    m_frame->SendMessage(WM_COMMAND, CMainWndUpdates::ID_PROGRAM_STEPS);
    EXPECT_EQ(Update(CMainWndUpdates::ID_PROGRAM_STEPS).check, before ? 0 : 1);

    CMainWndEditCommands& edit = m_frame->m_pCommands->Edit();
    // Puts 10, 11, 12 and 13 into indices 0 to 3.
    for (int i = 0; i < 4; ++i) edit.SetRunFlag(i, 10 + i);
    EXPECT_EQ(m_frame->m_nRunState[3], 13);
    // Index 4 lies past these: the 99 is stored nowhere and the integers go back to 0.
    edit.SetRunFlag(4, 99);
    for (int state : m_frame->m_nRunState) EXPECT_EQ(state, 0);

    EXPECT_TRUE(Update(2724).enabled);
    for (UINT id : {2725u, 2726u}) EXPECT_FALSE(Update(id).enabled) << id << ": no history window is open";
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "Show Edit History"), 2724u);
}
}  // namespace
