// The graphics window's dialogs and commands driven as the operator drives them: the light controls,
// the saved views, the coordinate-system filter and the numeric entries of the command menu.
#include <QLineEdit>
#include <QSlider>
#include <functional>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/treectrl.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/viewattrib.h"
#include "ornvik/graphics/dataattribviewer.h"
#include "ornvik/graphics/graphiccontrol.h"
#include "ornvik/graphics/graphiclayer.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/graphics/pcslayer.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/ui/dataentry.h"
#include "testgraphichost.h"

namespace {
using C = CGraphicControl;
using L = CGraphicLayer;

CString Text(CWnd* dlg, int id) {
    CString text;
    dlg->GetDlgItemText(id, text);
    return text;
}

// Drives the dialogs in two ways: a test either builds the dialog and calls DoModal, or sends the
// window the command that opens it. In both cases a responder from Answer has to be alive before
// the modal call starts.
class GraphicDialogsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetPcsTable(false);
        m_host.Attach(m_win);
        ASSERT_TRUE(m_win.Create(nullptr, "Graphic Window", 0, CRect(0, 0, 100, 100), nullptr, 8));
        // The saved views and their counters are kept in the attributes of the program's header
        // step, so the program needs one before the view dialog opens.
        auto* header = new ent_tp;
        header->kind = kKindHeader;
        m_host.program->steps->AddTail(header);
    }
    void TearDown() override {
        if (m_win.IsWindow()) m_win.DestroyWindow();
        ResetPcsTable(false);
        GuiTest::TearDown();
    }

    // Answers every modal call with act on the dialog of type T; message boxes are counted and answered OK.
    template <class T>
    CModalResponderScope Answer(std::function<INT_PTR(T&)> act) {
        // act is copied into the responder because the parameter is gone once Answer returns. The
        // result must be kept in a named local: a discarded scope ends at once and the dialog is
        // left without an answer.
        return CModalResponderScope([this, act](CModalRequest& request) {
            if (request.kind == ModalKind::MessageBox) {
                ++m_messages;
                return INT_PTR(IDOK);
            }
            auto* dlg = dynamic_cast<T*>(request.window);
            // A dialog of another type is cancelled and act does not run, so tests that depend on
            // act check a value it sets or a result it brings about.
            return dlg ? act(*dlg) : INT_PTR(IDCANCEL);
        });
    }

    // Fetched anew on each call through the header step that SetUp added.
    CDataArray* HeaderAttributes() { return m_host.program->GetHeaderStep()->attributes; }

    TestHost m_host;
    CGraphicWin m_win;
    int m_messages = 0;
};

TEST_F(GraphicDialogsTest, LightControlsShowTwoDecimalsAndSlidersWriteTheirFields) {
    // Set before the dialog is built, since these are the values it must show at first and return
    // to on Reset.
    m_win.m_Material_shininess = 50.0f;
    m_win.m_Light_ambient = 0.25f;
    C dlg(m_win);
    auto answer = Answer<C>([&](C& open) {
        CString caption;
        open.GetWindowText(caption);
        EXPECT_EQ(caption, "Ornvik Graphic Controls");
        EXPECT_EQ(Text(&open, 2043), "50.00");
        EXPECT_EQ(Text(&open, 2056), "0.25");
        auto* shininess = qobject_cast<QSlider*>(open.GetDlgItem(C::IDC_SHININESS_SLIDER)->GetSafeHwnd());
        auto* ambient = qobject_cast<QSlider*>(open.GetDlgItem(C::IDC_LIGHT_AMBIENT_SLIDER)->GetSafeHwnd());
        // The sliders have different scales. Shininess moves in whole units up to 128, while
        // ambient counts hundredths: 0.25 stands at 25, and moving to 70 writes 0.70.
        EXPECT_EQ(shininess->maximum(), 128);
        EXPECT_EQ(ambient->maximum(), 100);
        EXPECT_EQ(ambient->value(), 25);
        shininess->setValue(64);
        // A shininess slider move writes a whole number without decimals, unlike the "50.00" shown
        // on opening.
        EXPECT_EQ(Text(&open, 2043), "64");
        // The window's value follows the slider at once, before Render or OK is pressed.
        EXPECT_FLOAT_EQ(m_win.m_Material_shininess, 64.0f);
        ambient->setValue(70);
        EXPECT_EQ(Text(&open, 2056), "0.70");
        EXPECT_FLOAT_EQ(m_win.m_Light_ambient, 0.7f);
        // A field without a number reads as 0.
        open.SetDlgItemText(5022, "abc");
        // Render carries the typed fields over to the window, which is how the text in field 5022
        // becomes a specular value of 0.
        PressButton(&open, C::IDC_RENDER);
        EXPECT_FLOAT_EQ(m_win.m_Light_specular, 0.0f);
        PressButton(&open, C::IDC_RESET);
        // Reset goes back to the 50 the dialog opened with, undoing the slider's 64 in the window
        // too.
        EXPECT_FLOAT_EQ(m_win.m_Material_shininess, 50.0f);
        EXPECT_EQ(Text(&open, 2043), "50.00");
        PressButton(&open, IDCANCEL);
        return INT_PTR(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Neither the sliders nor Render may write to the profile; after a cancel the key is still
    // absent.
    EXPECT_TRUE(AfxGetProfile().GetProfileString("Graphic Settings", "m_Material_shininess", "").IsEmpty());
}

TEST_F(GraphicDialogsTest, DefaultsStayThroughResetAndOkWritesEveryKey) {
    m_win.m_Light_PositionThree = 7.0f;
    C dlg(m_win);
    auto answer = Answer<C>([&](C& open) {
        PressButton(&open, C::IDC_DEFAULTS);
        // Reset after Defaults must not bring back the values from opening: Defaults also replaces
        // what Reset returns to.
        PressButton(&open, C::IDC_RESET);
        EXPECT_EQ(Text(&open, 2040), "150.00");
        PressButton(&open, IDOK);
        return INT_PTR(IDCANCEL);
    });
    // The button pressed inside the callback decides the result; the IDCANCEL the callback returns
    // afterwards does not override it.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Walks the dialog's own table, so a field added there is checked without a change here.
    for (const C::Field& f : C::kFields) {
        const CString text = AfxGetProfile().GetProfileString("Graphic Settings", f.key, "");
        // The default passes through float before it is printed because the window holds floats.
        // With 16 decimals the difference shows: 0.7 becomes 0.6999999880790710.
        EXPECT_EQ(text, FormatString("%.*lf", 16, double(float(f.defaultValue)))) << f.key;
    }
}

TEST_F(GraphicDialogsTest, ViewsAreNumberedOnAndAppliedFromTheHeaderStep) {
    // A new view records the window's state at the time of adding, so these values must be in
    // place before Add New is pressed.
    m_win.m_RotX = 30.0;
    m_win.m_Pan[1] = 2.5;
    {
        L dlg(m_win, *m_host.program);
        auto answer = Answer<L>([&](L& open) {
            auto* tree = dynamic_cast<CTreeCtrl*>(open.GetDlgItem(L::IDC_VIEWS));
            EXPECT_EQ(tree->GetRootItem(), nullptr);
            for (int i = 0; i < 3; ++i) PressButton(&open, L::IDC_ADD_NEW);
            HTREEITEM second = tree->GetNextSiblingItem(tree->GetRootItem());
            EXPECT_EQ(tree->GetItemText(second), "Viewport 2");
            tree->SelectItem(second);
            PressButton(&open, L::IDC_DELETE);
            // With 1 and 3 left, the new view becomes 4. The number comes from a counter that runs
            // on, not from the size of the list or a gap in it, so a deleted number is not given
            // out again.
            PressButton(&open, L::IDC_ADD_NEW);
            std::vector<CString> names;
            for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextSiblingItem(item))
                names.push_back(tree->GetItemText(item));
            EXPECT_EQ(names, (std::vector<CString>{"Viewport 1", "Viewport 3", "Viewport 4"}));
            PressButton(&open, IDOK);
            return INT_PTR(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // Adding views and pressing OK applies none of them, which is also why the current view
        // below is still 0.
        EXPECT_FALSE(dlg.m_bViewApplied);
    }
    EXPECT_EQ(m_host.program->FirstStepAttrib(L::kGetViewCounter, 0), 4);
    EXPECT_EQ(m_host.program->FirstStepAttrib(L::kGetCurrentView, 0), 0);

    // The views travel with the program file.
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        HeaderAttributes()->Serialize(out);
        // Closing flushes what the archive still buffers; it must come before the file is rewound
        // and read.
        out.Close();
    }
    file.SeekToBegin();
    CDataArray loaded;
    {
        CArchive in(&file, CArchive::load);
        loaded.Serialize(in);
    }
    ASSERT_NE(loaded.FindViewAttrib(4), nullptr);
    EXPECT_EQ(loaded.FindViewAttrib(4)->m_strName, "Viewport 4");
    // Element 10 of the saved state holds the X rotation that was set to 30 at the start.
    EXPECT_DOUBLE_EQ(loaded.FindViewAttrib(4)->m_state[10], 30.0);
    EXPECT_EQ(loaded.FindViewAttrib(2), nullptr);

    // The window is moved away from the saved state, so that 30 and 2.5 can come back only from
    // the view.
    m_win.m_RotX = 0.0;
    m_win.m_Pan[1] = 0.0;
    L dlg(m_win, *m_host.program);
    auto answer = Answer<L>([&](L& open) {
        auto* tree = dynamic_cast<CTreeCtrl*>(open.GetDlgItem(L::IDC_VIEWS));
        // Two steps from the root reach the third of the three remaining views, "Viewport 4".
        HTREEITEM last = tree->GetNextSiblingItem(tree->GetNextSiblingItem(tree->GetRootItem()));
        tree->SelectItem(last);
        // Set Active also closes the dialog with IDOK: no OK button is pressed here, and the
        // callback's IDCANCEL does not count.
        PressButton(&open, L::IDC_SET_ACTIVE);
        return INT_PTR(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_bViewApplied);
    EXPECT_EQ(dlg.GetNoteText(), "Current View :Viewport 4");
    EXPECT_DOUBLE_EQ(m_win.m_RotX, 30.0);
    EXPECT_DOUBLE_EQ(m_win.m_Pan[1], 2.5);
    EXPECT_EQ(m_host.program->FirstStepAttrib(L::kGetCurrentView, 0), 4);
}

// Enter during a label edit ends the edit; the next Enter closes the dialog.
TEST_F(GraphicDialogsTest, EnterEndsALabelEditAndKeepsTheDialogOpen) {
    // The Enter key is stood in for by the IDOK command, which is what a dialog receives for it.
    L dlg(m_win, *m_host.program);
    bool openAfterEnter = false;
    auto answer = Answer<L>([&](L& open) {
        PressButton(&open, L::IDC_ADD_NEW);
        auto* tree = dynamic_cast<CTreeCtrl*>(open.GetDlgItem(L::IDC_VIEWS));
        tree->SelectItem(tree->GetRootItem());
        EXPECT_TRUE(tree->EditLabel(tree->GetRootItem()));
        EXPECT_TRUE(open.m_bEditingLabel);
        auto* editor = tree->GetSafeHwnd()->findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr);
        // The ASSERT macros return without a value and cannot be used in a callback that returns
        // one, so a null editor is reported by EXPECT and skipped here.
        if (editor) editor->setText("Front");
        open.SendMessage(WM_COMMAND, IDOK);
        // Has to be read before the second IDOK. A modal result of -1 means that the dialog has
        // not ended.
        openAfterEnter = open.GetModalResult() == -1 && !open.m_bEditingLabel;
        EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Front");
        open.SendMessage(WM_COMMAND, IDOK);
        return INT_PTR(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(openAfterEnter);
    ASSERT_NE(m_host.program->FindFirstStepViewAttrib(1), nullptr);
    // The edited label must reach the stored view in the header step, not just the tree.
    EXPECT_EQ(m_host.program->FindFirstStepViewAttrib(1)->m_strName, "Front");
}

TEST_F(GraphicDialogsTest, PcsFilterListsTheSystemsAndShowAppliesTheChoice) {
    // The highest number given out so far; the list offers 1 up to it, after the two fixed
    // entries.
    PcsNumberCounter = 2;
    m_win.m_PcsFilter = -1;
    auto answer = Answer<CPcsLayer>([&](CPcsLayer& open) {
        auto* combo = dynamic_cast<CComboBox*>(open.GetDlgItem(CPcsLayer::IDC_PCS));
        std::vector<CString> items;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            items.push_back(text);
        }
        EXPECT_EQ(items, (std::vector<CString>{"< All >", "MCS", "1", "2"}));
        EXPECT_EQ(combo->GetCurSel(), 0);
        combo->SetCurSel(1);
        PressButton(&open, CPcsLayer::IDC_SHOW);
        // The filter is the list index less one: "< All >" is -1, "MCS" is 0 and index 3 is system
        // 2. Show applies it while the dialog stays open.
        EXPECT_EQ(m_win.m_PcsFilter, 0);
        combo->SetCurSel(3);
        PressButton(&open, IDOK);
        return INT_PTR(IDCANCEL);
    });
    // The command runs the dialog modally, so the choice made with OK is already in place when
    // SendMessage returns.
    m_win.SendMessage(WM_COMMAND, 40278);
    EXPECT_EQ(m_win.m_PcsFilter, 2);
}

TEST_F(GraphicDialogsTest, ResolutionCommandsSetTheirPairsAndCustomAsksInRange) {
    const struct {
        UINT command;
        double factor, angle;
    } cases[] = {{2600, 20.0, 36.0}, {2606, 10.0, 24.0}, {2601, 5.0, 2.0}};
    for (const auto& c : cases) {
        // Each command sets both values together, so the loop checks the pair after every one.
        m_win.SendMessage(WM_COMMAND, c.command);
        EXPECT_DOUBLE_EQ(m_win.m_Resolution, c.factor) << c.command;
        EXPECT_DOUBLE_EQ(m_win.m_AngleTol, c.angle) << c.command;
    }
    {
        auto answer = Answer<CDataEntry>([&](CDataEntry& open) {
            EXPECT_EQ(Text(&open, CDataEntry::IDC_MINIMUM), "0.01");
            EXPECT_EQ(Text(&open, CDataEntry::IDC_MAXIMUM), "125.00");
            // The lower limit itself is entered to show that the range includes it.
            open.SetDlgItemText(CDataEntry::IDC_VALUE, "0.01");
            PressButton(&open, IDOK);
            return INT_PTR(IDCANCEL);
        });
        m_win.SendMessage(WM_COMMAND, 2602);
    }
    EXPECT_DOUBLE_EQ(m_win.m_Resolution, 0.01);
    // The earlier responder ended with its block. This one cancels, and the value must stay at
    // 0.01.
    auto cancel = Answer<CDataEntry>([](CDataEntry&) { return INT_PTR(IDCANCEL); });
    m_win.SendMessage(WM_COMMAND, 2602);
    EXPECT_DOUBLE_EQ(m_win.m_Resolution, 0.01);
}

TEST_F(GraphicDialogsTest, WireframeCrossHatchAsksSlicesThenStacksWithinTheirRanges) {
    m_win.m_Slices = 24;
    m_win.m_Stacks = 2;
    // Tells the two entries of one command apart: the first asks for slices from 4 to 64, the
    // second for stacks from 1 to 32.
    int entry = 0;
    {
        auto answer = Answer<CDataEntry>([&](CDataEntry& open) {
            ++entry;
            EXPECT_EQ(Text(&open, CDataEntry::IDC_MINIMUM), entry == 1 ? "4" : "1");
            EXPECT_EQ(Text(&open, CDataEntry::IDC_MAXIMUM), entry == 1 ? "64" : "32");
            // One above each maximum. The refusal must leave the same dialog open, since the valid
            // value is typed into it next and entry must end at 2.
            open.SetDlgItemText(CDataEntry::IDC_VALUE, entry == 1 ? "65" : "33");
            PressButton(&open, IDOK);  // refused: out of range, the dialog stays
            open.SetDlgItemText(CDataEntry::IDC_VALUE, entry == 1 ? "12" : "5");
            PressButton(&open, IDOK);
            return INT_PTR(IDCANCEL);
        });
        m_win.SendMessage(WM_COMMAND, 2615);
    }
    EXPECT_EQ(entry, 2);
    EXPECT_EQ(m_win.m_Slices, 12);
    EXPECT_EQ(m_win.m_Stacks, 5);
    // An accepted entry goes to the profile as well as to the window.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Graphic Settings", "Slice", 0), 12);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Graphic Settings", "Stacks", 0), 5);

    entry = 0;
    auto cancel = Answer<CDataEntry>([&](CDataEntry&) {
        ++entry;
        return INT_PTR(IDCANCEL);
    });
    m_win.SendMessage(WM_COMMAND, 2615);
    // Cancelling the slices ends the command: the stacks are not asked for, and both values stay
    // as they were.
    EXPECT_EQ(entry, 1);
    EXPECT_EQ(m_win.m_Slices, 12);
    EXPECT_EQ(m_win.m_Stacks, 5);
}

TEST_F(GraphicDialogsTest, ViewCommandsGoToTheMainWindowAndLastViewSwapsBack) {
    // The commands reach the host by two routes, recorded in separate lists. The first five are
    // orientations and the last four go on as main window commands, each list in the order sent.
    for (UINT id : {10125u, 10126u, 10127u, 10128u, 204u, 718u, 2439u, 2440u, 2441u}) m_win.SendMessage(WM_COMMAND, id);
    EXPECT_EQ(m_host.orientations, (std::vector<UINT>{10125, 10126, 10127, 10128, 204}));
    EXPECT_EQ(m_host.mainCommands, (std::vector<UINT>{718, 2439, 2440, 2441}));

    const struct {
        int preset;
        double rotX, rotZ;
    } presets[] = {{0, 0, 0}, {1, 0, 0}, {2, 270, 0}, {3, 180, 0}, {4, 270, 180}, {5, 270, 90},
                   {6, 270, 270}, {7, 315, 315}, {8, 315, 225}, {9, 315, 135}, {10, 315, 45}};
    for (const auto& p : presets) {
        // Set afresh on each pass, because a preset changes the X and Z rotations and must leave Y
        // alone.
        m_win.m_RotY = 12.0;
        m_win.SetViewPreset(p.preset);
        EXPECT_DOUBLE_EQ(m_win.m_RotX, p.rotX) << p.preset;
        EXPECT_DOUBLE_EQ(m_win.m_RotZ, p.rotZ) << p.preset;
        EXPECT_DOUBLE_EQ(m_win.m_RotY, 12.0) << p.preset;
    }
    // 11 lies past the last preset and must change nothing, so the angles of preset 10 remain.
    m_win.SetViewPreset(11);
    EXPECT_DOUBLE_EQ(m_win.m_RotX, 315.0);
    EXPECT_DOUBLE_EQ(m_win.m_RotZ, 45.0);

    m_win.SetViewPreset(2);
    m_win.m_Pan[0] = 1.0;
    // Saves preset 2 with a pan of 1. The first 2603 brings that back and keeps preset 7 with a
    // pan of 3 in its place; the second exchanges them again.
    m_win.SaveOrSwapLastView(true);
    m_win.SetViewPreset(7);
    m_win.m_Pan[0] = 3.0;
    // The axis scale is not part of the saved view: it is set after the save and must survive the
    // swap.
    m_win.m_AxisScale = 0.5;
    m_win.SendMessage(WM_COMMAND, 2603);
    EXPECT_DOUBLE_EQ(m_win.m_RotX, 270.0);
    EXPECT_DOUBLE_EQ(m_win.m_Pan[0], 1.0);
    EXPECT_EQ(m_win.m_ViewPreset, 2);
    EXPECT_DOUBLE_EQ(m_win.m_AxisScale, 0.5);
    m_win.SendMessage(WM_COMMAND, 2603);
    EXPECT_DOUBLE_EQ(m_win.m_RotX, 315.0);
    EXPECT_DOUBLE_EQ(m_win.m_Pan[0], 3.0);
    EXPECT_EQ(m_win.m_ViewPreset, 7);
}

TEST_F(GraphicDialogsTest, AnalyzeOpensTheAttributeViewerOnTheSelection) {
    // The mode is copied out because the viewer is created by the command and can be looked at
    // only while it is open.
    int mode = 0;
    auto answer = Answer<CDataAttribViewer>([&](CDataAttribViewer& open) {
        mode = open.m_nMode;
        // The viewer is given an attribute array even when nothing is selected.
        EXPECT_NE(open.m_pAttributes, nullptr);
        EXPECT_EQ(open.GetRowCount(), 0) << "nothing selected, no model";
        return INT_PTR(IDCANCEL);
    });
    m_win.SendMessage(WM_COMMAND, 2437);
    EXPECT_EQ(mode, CDataAttribViewer::kSelectionReport);
}

TEST_F(GraphicDialogsTest, ZoomOnCadWithoutAModelFitsTheFeatures) {
    // A single point at X 4 is the one feature with a position, so the fit has something to work
    // on without a CAD model.
    auto* point = new ent_tp;
    point->kind = kKindPoint;
    point->SetUniqueId(1);
    point->block.point.point[0] = 4.0;
    m_host.program->steps->AddTail(point);
    // A planted value far from the point: if the command did not fit the view again, it would
    // still be -50.
    m_win.m_ExtentMin[0] = -50.0;
    const bool before = m_win.m_bZoomOnCad;
    m_win.SendMessage(WM_COMMAND, 2614);
    EXPECT_NE(m_win.m_bZoomOnCad, before);
    EXPECT_GT(m_win.m_ExtentMin[0], -50.0);
    // The centre must be worked out from the new extents, as the midpoint of the two ends.
    EXPECT_NEAR(m_win.m_ModelCentre[0], (m_win.m_ExtentMin[0] + m_win.m_ExtentMax[0]) / 2, 1e-9);
}
}  // namespace

namespace {
// The right button's menu holds every command of the window by its menu text; the one chosen runs.
TEST_F(GraphicDialogsTest, TheCommandMenuOffersEveryCommandAndRunsTheChosenOne) {
    const struct {
        UINT id;
        const char* text;
    } items[] = {{718, "Feature Selection Tool"}, {2600, "Low"}, {2606, "Medium (default)"}, {2601, "High"},
                 {2602, "Custom Resolution"}, {10125, "XY"}, {10126, "ZX"}, {10127, "YZ"}, {10128, "Iso"}, {5310, "Print"},
                 {2439, "Orient"}, {2440, "Align"}, {2441, "Origin"}, {2719, "Adjust Graphic Colors"},
                 {2607, "Wire Frame Polygons"}, {2614, "Zoom On CAD Model"}, {2604, "Set CAD Cross Hatch"},
                 {2615, "Set Cross Hatch (WireFrame)"}, {2437, "Analyze"}, {2603, "Reset to Last View."}, {2612, "Process Point Delete"}};
    int shown = 0;
    // Answer deals with dialogs and message boxes; a popup menu arrives as a request of its own
    // kind that carries the menu, so this test needs its own responder.
    CModalResponderScope answer([&](CModalRequest& request) {
        if (request.kind != ModalKind::PopupMenu) return INT_PTR(IDCANCEL);
        ++shown;
        for (const auto& item : items) {
            CString text;
            // Looked up by command rather than by position, so moving an item within the menu does
            // not break the test.
            request.menu->GetMenuString(item.id, text, MF_BYCOMMAND);
            EXPECT_EQ(text, item.text) << item.id;
        }
        // The answer to a popup menu is the command chosen, here "Low", which sets the resolution
        // to 20.
        return INT_PTR(2600);
    });
    // Starts from a different value, so that 20 proves the chosen command ran.
    m_win.m_Resolution = 10.0;
    m_win.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(20, 20));
    // Lets pending messages run before the result is checked.
    AfxPumpUntilIdle();
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(m_win.m_Resolution, 20.0);
}
}  // namespace
