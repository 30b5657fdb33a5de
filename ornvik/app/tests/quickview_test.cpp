// The quick view: one feature of a fixture program listed from the graphics selection or by number, the
// motion-map test with its check before a run, and the program-wide reports opened from their menu items.
#include <algorithm>
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QWidget>
#include "apptest.h"
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/placement.h"
#include "menudialog.h"
#include "ornvik/model/boltholeparam.h"
#include "ornvik/coordsys/coordsysdetails.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/planeparam.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/report/quickview.h"
#include "ornvik/report/quickviewpart.h"
#include "ornvik/ui/dataentry.h"

namespace {
using Lines = std::vector<CString>;

// A null view, or one without the list box, gives an empty result rather than a crash, so callers
// assert that the lines are not empty before they index them.
Lines ListOf(CWnd* view) {
    Lines lines;
    auto* list = view ? dynamic_cast<CListBox*>(view->GetDlgItem(CQuickView::IDC_LIST)) : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString line;
        list->GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

// Compares whole lines, so it can prove that a line occurs exactly once or not at all. Holds looks
// for a part of a line and cannot tell one occurrence from several.
int CountOf(const Lines& lines, const CString& line) { return int(std::count(lines.begin(), lines.end(), line)); }

bool Holds(const Lines& lines, const char* part) {
    return std::any_of(lines.begin(), lines.end(), [part](const CString& l) { return l.find(part) != CString::npos; });
}

CString Joined(const Lines& lines) {
    CString all;
    for (const CString& l : lines) all += l + "\n";
    return all;
}

// The serial number follows from the feature number: feature 3 gets 103. The step refers to stylus
// 1, the primary tip that SetUp stores, and gets an attribute array but no motion path. From
// AddTail on, the program's list holds the step, and the returned pointer is just for filling it
// in.
ent_tp* AddStep(MainObject& program, int kind, int number, int slot = 0) {
    auto* step = new ent_tp;
    step->kind = std::int16_t(kind);
    step->featureNumber = number;
    step->SetUniqueId(100 + number);
    step->pcsSlot = slot;
    step->stylusId = 1;
    step->attributes = new CDataArray;
    program.steps->AddTail(step);
    return step;
}

// Creates the path on first use. A step that never passes through here therefore keeps a null
// path, which the test of the disabled paths relies on for feature 13.
CPmacArray& PathOf(ent_tp& step) {
    if (!step.motionPath) step.motionPath = new CPmacArray;
    return *step.motionPath;
}

// An approach, a measuring point between its two stand-offs and a retract, all clear of each other.
void AddSoundPathTo(CPmacArray& path) {
    // Both stand-offs lie 0.2 from the measuring point along Z, the same distance as the standOff
    // value that SetUp sets, so this path gives no warning by itself.
    path.AddIP(0.0, 0.0, 2.0, 0.0, 0, 1);
    path.AddSO(0.0, 0.0, 0.2, 0.0, 0, 1);
    path.AddMP(0.0, 0.0, 0.0, 0.0, 0, 1);
    path.AddSO(0.0, 0.0, 0.2, 0.0, 0, 1);
}

void AddSoundPath(ent_tp& step) { AddSoundPathTo(PathOf(step)); }

constexpr int kKeyPathDisabled = 962;
}  // namespace

// Runs each test on a started application with a known primary tip and known speeds. The speeds
// and distances are globals that outlive a test, so SetUp saves them and TearDown puts them back.
class QuickViewTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        // The primary tip, qualified, which the fixture's hits and paths use.
        auto* primary = new Stylus_tp;
        primary->id = 1;
        primary->qualType = 0;
        primary->diameter = 0.1;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(primary));
        // The order of this list matters: TearDown restores by index, 0 for the traverse speed up
        // to 3 for the over travel. It must be filled before the next line overwrites the globals.
        m_savedSpeeds = {traverseSpeed, probingSpeed, standOff, overTravel};
        traverseSpeed = 10.0, probingSpeed = 0.2, standOff = 0.2, overTravel = 0.1;
    }
    void TearDown() override {
        traverseSpeed = m_savedSpeeds[0], probingSpeed = m_savedSpeeds[1];
        standOff = m_savedSpeeds[2], overTravel = m_savedSpeeds[3];
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        Close();
        AppTest::TearDown();
    }

    // A fresh current program with its header step.
    MainObject& NewProgram() {
        // Deleting first makes EnsureProgramObject build a new object instead of finding the old
        // one. A reference from an earlier call must not be used after this.
        m_frame->Document().DeleteProgramObject(1);
        MainObject* program = m_frame->Document().EnsureProgramObject(1);
        program->CreateHeaderStep();
        return *program;
    }

    // The lines of the quick view that the command opens; every other dialog is handed to other.
    Lines ViewOf(CWnd* target, UINT command, const std::function<void(CWnd&)>& other = {}) {
        Lines lines;
        bool opened = false;
        // The command opens its dialogs modally, so their contents have to be read inside this
        // responder, while the window exists. Returning IDCANCEL then ends each of them and lets
        // SendMessage come back.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (dynamic_cast<CQuickView*>(r.window)) {
                opened = true;
                lines = ListOf(r.window);
                return IDCANCEL;
            }
            if (other && r.window) other(*r.window);
            return IDCANCEL;
        });
        target->SendMessage(WM_COMMAND, command);
        AfxPumpUntilIdle();
        // An EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. The flag separates a view that opened with an empty list from one that never
        // opened.
        EXPECT_TRUE(opened) << command;
        return lines;
    }

    std::vector<double> m_savedSpeeds;
};

// Adds the program loaded from quickview.ovk to the base fixture. Its features 1 to 8 carry the
// serial numbers 101 to 108, which the tests use directly to select them.
class QuickViewFixtureTest : public QuickViewTest {
protected:
    void SetUp() override {
        QuickViewTest::SetUp();
        const CString path = PathJoin(ORNVIK_APP_TEST_DATA, "quickview.ovk");
        if (!FileExists(path)) {
            // FAIL returns from SetUp, and after a fatal failure there GoogleTest skips the test
            // body, so a missing data file is reported by its path and not by later mismatches.
            FAIL() << "the fixture program " << path << " is missing";
        }
        ASSERT_TRUE(LoadProgram(m_frame->Document(), path, true)) << path;
        // The statistics report is expected to show the name at the end of this path,
        // quickview.ovk, without the folder.
        m_frame->Document().programFileName = path;
        // The circle's slot stands for the instrument's own system.
        PcsTable[12].number = -1;
    }
    void TearDown() override {
        // PcsTable is global, so the mark would otherwise still be there for the next test.
        PcsTable[12].number = 0;
        QuickViewTest::TearDown();
    }
};

// Each row names a feature, parts of lines its listing must hold and parts it must not hold. The
// second list catches a section that is printed for the wrong kind of feature.
TEST_F(QuickViewFixtureTest, EachKindOfTheFixtureListsItsSection) {
    const struct {
        int number;
        std::vector<const char*> shown;
        std::vector<const char*> notShown;
    } rows[] = {
        {1, {"Coordinate System : MCS [0 - status flag: 0]", "Probes Used : No entries in motion map",
             "Captured Data Points (Ball Centers)", "Reported Point"}, {"Motion Data"}},
        {2, {"Coordinate System : ICS [12 - status flag: 0]", "Probes Used : #1 ", "\t#1\tX: ", ", \tDev. ", "Motion Data",
             "\tMP\tX: "}, {}},
        {3, {"\tPierce Point: X : ", "\tLength: 2.", "Captured Data Points (Ball Centers)"}, {}},
        {4, {"Vector Point Probe Approach Length to Target", "\tApproach Length :  0.15", "Vector Nrm\tI: "}, {}},
        {5, {"Number of holes in pattern : 3", "Controlled Feature : 2     (Serial Number 102)"},
         {"Captured Data Points (Ball Centers)", "Controlled Feature : 0"}},
        {6, {"***** Plane Parameter Data *****", "End Point 1\tX: 0.", "End Point 2\tX: 1.", "End Point 3\tX: 2.",
             "End Point 4\tX: 3.", ", \tD: "}, {"Captured Data Points (Ball Centers)"}},
        {7, {"Diameter Average", "\tAverage : ", "\tMin : ", "\tMax : "}, {}},
        {8, {"PCS Intersect Point", "\tAXY: ", "Length Side One"}, {"Length Side Two", "\tAYZ: "}},
    };
    for (const auto& row : rows) {
        const ent_tp* step = m_frame->Document().GetProgramObject(1)->FindFeatureByNumber(row.number);
        ASSERT_TRUE(step) << row.number;
        // The selection is emptied for each row so that the command sees one feature and not those
        // of the earlier rows as well.
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        // The selection stores unique ids shifted by kIdOffset, not feature numbers. For feature 2
        // the entry is 102 plus the offset.
        m_frame->m_GraphicWin.m_Selection.Add(step->GetUniqueId() + CGraphicSelection::kIdOffset);
        const Lines lines = ViewOf(m_frame, CQuickViewPart::ID_QUICK_INFO);
        ASSERT_FALSE(lines.empty()) << row.number;
        // For row 5 this is "Feature Number : 5     (Serial Number 105)". The heading is compared
        // whole, which proves that the selected feature was listed.
        EXPECT_EQ(lines[0], FormatString("Feature Number : %d     (Serial Number %d)", row.number, 100 + row.number));
        for (const char* part : row.shown) EXPECT_TRUE(Holds(lines, part)) << row.number << " " << part << "\n" << Joined(lines);
        for (const char* part : row.notShown) EXPECT_FALSE(Holds(lines, part)) << row.number << " " << part;
        // A circle's own block of points carries the deviations; it is not listed a second time.
        if (row.number == 2) {
            // Holds would pass with two such headings, so the exact count is needed here.
            EXPECT_EQ(CountOf(lines, "Captured Data Points (Ball Centers)"), 1);
        }
    }
}

TEST_F(QuickViewFixtureTest, WithoutASelectionTheGraphicsMenuAsksTheNumberFromTheLastFeature) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(2426));
    // Ties the menu text to the command id, so that sending the id below stands for choosing the
    // item in the graphics window's menu.
    ASSERT_EQ(MenuCommandByText(&menu, "Quick Info"), UINT(CQuickViewPart::ID_QUICK_INFO));
    CString proposed;
    // With nothing selected the number entry comes up before the quick view. ViewOf hands it to
    // this lambda, which notes the proposed number and then enters 3 in its place.
    const Lines lines = ViewOf(&m_frame->m_GraphicWin, CQuickViewPart::ID_QUICK_INFO, [&](CWnd& entry) {
        ASSERT_TRUE(dynamic_cast<CDataEntry*>(&entry));
        proposed = Read(&entry, CDataEntry::IDC_VALUE);
        Type(&entry, CDataEntry::IDC_VALUE, "3");
        PressButton(&entry, IDOK);
    });
    // The proposal is the last feature of the fixture program, number 8.
    EXPECT_EQ(proposed, "8");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Feature Number : 3     (Serial Number 103)");

    // During a run the command is greyed and asks nothing.
    m_frame->Document().runStatus.Start(1);
    CCmdUI ui;
    ui.m_nID = CQuickViewPart::ID_QUICK_INFO;
    // Runs the frame's update handler for the command without a menu, so the enabled state can be
    // read from the CCmdUI itself.
    ui.DoUpdate(m_frame, TRUE);
    EXPECT_FALSE(ui.m_bEnabled);
    bool asked = false;
    {
        CModalResponderScope scope([&](CModalRequest&) -> INT_PTR {
            asked = true;
            return IDCANCEL;
        });
        // Sends the command in spite of the greyed state, which shows that the handler opens no
        // dialog during a run either.
        m_frame->SendMessage(WM_COMMAND, CQuickViewPart::ID_QUICK_INFO);
    }
    m_frame->Document().runStatus.Clear();
    EXPECT_FALSE(asked);
}

TEST_F(QuickViewFixtureTest, QuickInfoOfTheGraphicsMenuListsTheSelectedFeature) {
    m_frame->m_GraphicWin.m_Selection.Add(104 + CGraphicSelection::kIdOffset);
    bool offered = false;
    Lines lines;
    // One responder serves both steps: the popup menu arrives first and is answered with the id of
    // the chosen command, then the quick view which that command opens is read.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::PopupMenu) {
            const UINT id = r.menu ? MenuCommandByText(r.menu, "Quick Info") : 0;
            // The id is compared first, so a request without a menu, whose id is 0, never gets as
            // far as r.menu->GetMenuState.
            offered = id == CQuickViewPart::ID_QUICK_INFO && !(r.menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED);
            return INT_PTR(id);
        }
        if (dynamic_cast<CQuickView*>(r.window)) lines = ListOf(r.window);
        return IDCANCEL;
    });
    QWidget* view = m_frame->m_GraphicWin.GetSafeHwnd();
    const QPoint at(10, 10);
    // Qt wants the position twice, in the widget's own coordinates and in screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &click);
    AfxPumpUntilIdle();
    EXPECT_TRUE(offered);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Feature Number : 4     (Serial Number 104)");
}

TEST_F(QuickViewFixtureTest, AMaximisedQuickViewOpensMaximisedTheNextTime) {
    m_frame->m_GraphicWin.m_Selection.Add(101 + CGraphicSelection::kIdOffset);
    std::vector<bool> zoomed;
    for (int pass = 0; pass < 2; ++pass) {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (!r.window) return IDCANCEL;
            // The state has to be noted before the view is maximised on the next line, otherwise
            // both passes would record true.
            zoomed.push_back(r.window->IsZoomed());
            r.window->ShowWindow(SW_SHOWMAXIMIZED);
            // Lets the maximising take effect before the answer closes the view.
            AfxPumpUntilIdle();
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, CQuickViewPart::ID_QUICK_INFO);
    }
    // The first pass opens at normal size and is maximised by the responder; the second is already
    // maximised when it opens.
    EXPECT_EQ(zoomed, (std::vector<bool>{false, true}));
    WINDOWPLACEMENT wp;
    // The placement must also be readable from the profile under Settings, Info, and not just be
    // remembered by the running program.
    EXPECT_TRUE(AfxReadWindowPlacement("Settings", "Info", wp));
}

TEST_F(QuickViewFixtureTest, TheStatisticsCountTheStepsByKind) {
    Lines lines;
    ASSERT_TRUE(OpenFromMenu<CQuickView>(*m_frame, "Inspection Db Stats", [&](CQuickView& v) { lines = ListOf(&v); }));
    for (const char* line : {"Ornvik Part Program File Name: quickview.ovk", "Part Program Version: 6",
                             "Number of data records: 9", "\tPoint Features: 2", "\tLine Features: 1",
                             "\tCircle Features: 1", "\tPlane Features: 1", "\tCone Features: 0",
                             "\tSlot/Web Features: 1", "\tAction Features: 1", "\tProbe Features: 0"})
        EXPECT_EQ(CountOf(lines, line), 1) << line << "\n" << Joined(lines);
    m_frame->Document().DeleteProgramObject(1);
    // The menu keeps its last state until the update runs, so without this call the check below
    // could read the state from before the deletion.
    m_frame->UpdateCmdUI();
    const UINT id = MenuCommandByText(m_frame->GetMenu(), "Inspection Db Stats");
    EXPECT_NE(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(QuickViewTest, TheMotionMapTestCountsEachProblemOfAPathOnce) {
    // In each row listed is the result expected from RunMotionMapTest and counted the one from
    // CountMotionMapWarnings. They differ by the attribute warnings alone.
    const struct {
        const char* name;
        std::function<void(CPmacArray&)> build;
        int listed;  // missing leading SOs and distance problems
        int counted; // with the attribute warnings
        std::vector<const char*> shown;
    } cases[] = {
        {"a measuring point first",
         [](CPmacArray& p) {
             // The point at index 0 has nothing before it and counts twice: once as a feature
             // without a leading IP/SO and once as an MP without a proper distance, 1 + 1 = 2. The
             // point at index 2 has the stand-off at index 1 before it and adds nothing.
             p.AddMP(0.0, 0.0, 0.0, 0.0, 0, 1);
             p.AddSO(0.0, 0.0, 0.2, 0.0, 0, 1);
             p.AddMP(1.0, 0.0, 0.0, 0.0, 0, 1);
             p.AddSO(1.0, 0.0, 0.2, 0.0, 0, 1);
         },
         2, 2, {"\tFeature 1 first IP/SO missing.", "\tThere are 1 features missing a leading IP/SO",
                "\tMissing leading IP/SO on MP 0 Feature 1", "\tThere are 1 MPs missing a proper SO distance"}},
        {"a stand-off 0.004 away",
         [](CPmacArray& p) {
             // Together with the next case this pins the limit from both sides: 0.004 is reported
             // and 0.005 is accepted. The measuring point is the third entry, hence "MP 2" in the
             // text.
             p.AddIP(0.0, 0.0, 2.0, 0.0, 0, 1);
             p.AddSO(0.0, 0.0, 0.004, 0.0, 0, 1);
             p.AddMP(0.0, 0.0, 0.0, 0.0, 0, 1);
             p.AddSO(0.0, 0.0, 0.2, 0.0, 0, 1);
         },
         1, 1, {"\tWARNING: leading IP/SO for MP 2, Feature 1 too small", "\tThere are 0 features missing a leading IP/SO"}},
        {"a stand-off 0.005 away",
         [](CPmacArray& p) {
             p.AddIP(0.0, 0.0, 2.0, 0.0, 0, 1);
             p.AddSO(0.0, 0.0, 0.005, 0.0, 0, 1);
             p.AddMP(0.0, 0.0, 0.0, 0.0, 0, 1);
             p.AddSO(0.0, 0.0, 0.2, 0.0, 0, 1);
         },
         0, 0, {"\tThere are 0 MPs missing a proper SO distance"}},
        {"no stand-off after the measuring point",
         [](CPmacArray& p) {
             // The IP after the measuring point at index 1 does not make up for the missing
             // stand-off, so the point is still listed.
             p.AddSO(0.0, 0.0, 0.2, 0.0, 0, 1);
             p.AddMP(0.0, 0.0, 0.0, 0.0, 0, 1);
             p.AddIP(0.0, 0.0, 2.0, 0.0, 0, 1);
         },
         1, 1, {"\tMissing trailing IP/SO on MP 1 Feature 1"}},
        {"an attribute's stand-off 0.008",
         [](CPmacArray& p) {
             // The path after the attribute is sound, so nothing is listed, but the attribute's
             // 0.008 raises the count to 1.
             p.AddAttrib(-1, 0.2, 10.0, 0.1, 0.008, 0);
             AddSoundPathTo(p);
         },
         0, 1, {"\tFeat No. 1, Trav. 10.", "\tThere are 1 warnings found in attributes within Features",
                "There are 1 warnings where the DCC settings are in question."}},
    };
    for (const auto& c : cases) {
        // A new program for each case keeps the problems of one path out of the counts of the
        // next.
        MainObject& program = NewProgram();
        c.build(PathOf(*AddStep(program, kKindCircle, 1)));
        // The same stand-off as the current setting is within its own limit.
        standOff = 0.008;
        CQuickView test(m_frame->Document().pcs, &m_frame->Document());
        // The counting runs before the listing on the same object. The exact line counts below
        // hold only if it leaves no report lines behind.
        EXPECT_EQ(test.CountMotionMapWarnings(), c.counted) << c.name;
        test.m_nVerbose = 1;
        EXPECT_EQ(test.RunMotionMapTest(), c.listed) << c.name;
        const Lines& lines = test.GetLines();
        for (const char* part : c.shown) EXPECT_TRUE(Holds(lines, part)) << c.name << ": " << part << "\n" << Joined(lines);
        EXPECT_EQ(Holds(lines, "NOTE: This motion map contains problems"), c.listed > 0) << c.name;
        // Only the last case has a difference, 1 - 0 = 1; for the others the note must be absent.
        EXPECT_EQ(CountOf(lines, "\t\tNOTE: Stand Off distance is below limits"), c.counted - c.listed) << c.name;
        EXPECT_EQ(CountOf(lines, "\tStand Off:    0.0080"), 1) << c.name << "\n" << Joined(lines);
    }
}

TEST_F(QuickViewTest, TwelveDisabledPathsListTenNumbersAndThenTwo) {
    MainObject& program = NewProgram();
    for (int n = 1; n <= 12; ++n) {
        ent_tp* step = AddStep(program, kKindPoint, n);
        AddSoundPath(*step);
        step->attributes->SetBasicInt(kKeyPathDisabled, 1);
    }
    // A disabled step without a path is not a path that is disabled.
    AddStep(program, kKindPoint, 13)->attributes->SetBasicInt(kKeyPathDisabled, 1);
    m_frame->Settings().m_bDcc = 0;
    Lines lines;
    ASSERT_TRUE(OpenFromMenu<CQuickView>(*m_frame, "Test Motion Map", [&](CQuickView& v) { lines = ListOf(&v); }));
    const auto at = std::find(lines.begin(), lines.end(), CString("Motion Path Disable Flag:"));
    // The checks below read up to at[3], so more than three lines must remain from the heading on.
    ASSERT_TRUE(at != lines.end() && lines.end() - at > 3) << Joined(lines);
    EXPECT_EQ(at[1], "\t1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    // The numbers run ten to a row. Feature 13, disabled but without a path, would show up here as
    // a third number.
    EXPECT_EQ(at[2], "\t11, 12");
    EXPECT_EQ(at[3], "");
    EXPECT_EQ(lines.front(), "Motion Map Test");
}

TEST_F(QuickViewTest, WithTheTestOnRunAProgramWithWarningsDoesNotStart) {
    // The check before a run is exercised with both settings on, DCC and the motion test.
    m_frame->Settings().m_bDcc = 1;
    systemState.motionTest = 1;
    for (bool warnings : {true, false}) {
        MainObject& program = NewProgram();
        ent_tp* step = AddStep(program, kKindCircle, 1);
        AddSoundPath(*step);
        // The added point is the last entry of the path, so no stand-off follows it and the
        // program gets its warning.
        if (warnings) PathOf(*step).AddMP(3.0, 0.0, 0.0, 0.0, 0, 1);
        std::vector<CString> asked;
        Lines viewer;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                asked.push_back(r.text);
                // OK goes to the motion map question alone, which leads to the viewer; any other
                // message box is cancelled. The match is on the whole text as formatted with 1.
                return r.text == AfxFormatStringId(CQuickViewPart::kIdsMotionMapWarnings, 1) ? IDOK : IDCANCEL;
            }
            if (dynamic_cast<CQuickView*>(r.window)) viewer = ListOf(r.window);
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, ID_FILE_RUN);
        AfxPumpUntilIdle();
        const bool questioned = std::count(asked.begin(), asked.end(), AfxFormatStringId(CQuickViewPart::kIdsMotionMapWarnings, 1)) == 1;
        EXPECT_EQ(questioned, warnings) << Joined(asked);
        EXPECT_EQ(!viewer.empty() && viewer.front() == "Motion Map Test", warnings);
        // The run took the program as its master only when it started.
        EXPECT_EQ(m_frame->Document().GetProgramObject(2) != nullptr, !warnings) << Joined(asked);
        // The pass without warnings has started a run. It is stopped and its master, program 2,
        // removed, so that the check for program 2 starts from nothing in each pass.
        m_frame->OnStopAutoRun();
        AfxPumpUntilIdle();
        m_frame->Document().DeleteProgramObject(2);
    }
    m_frame->Settings().m_bDcc = 0;
}

TEST_F(QuickViewTest, TheOtherReportsListTheirTables) {
    // Marks one slot as the instrument's own system, so that the listing has an ICS title at a
    // known place.
    PcsTable[7].number = -1;
    Lines lines;
    {
        // From the list button of the PCS Viewer.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // The button opens the quick view while the details dialog is still being answered, so
            // this same responder is entered again for the nested request and reads the list
            // there.
            if (dynamic_cast<CCoordSysDetails*>(r.window)) PressButton(r.window, CCoordSysDetails::IDC_LIST);
            if (dynamic_cast<CQuickView*>(r.window)) lines = ListOf(r.window);
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "PCS Viewer"));
        AfxPumpUntilIdle();
    }
    PcsTable[7].number = 0;
    // 18 is the length of "Position Number : ", so this counts one such line for each slot of the
    // table.
    EXPECT_EQ(int(std::count_if(lines.begin(), lines.end(), [](const CString& l) { return l.Left(18) == "Position Number : "; })),
              kPcsSlotCount);
    ASSERT_GT(lines.size(), 2u + 7u * 7u + 1u);
    // Two lines come before the first slot and each slot takes seven. Slots 0 to 6 fill 49 lines,
    // slot 7 starts at index 51, and its title is the line after that, index 52.
    EXPECT_EQ(lines[2 + 7 * 7 + 1], "ICS");

    MainObject& program = NewProgram();
    ASSERT_TRUE(OpenFromMenu<CQuickView>(*m_frame, "Saved Program Defaults", [&](CQuickView& v) { lines = ListOf(&v); }));
    EXPECT_EQ(CountOf(lines, "No defaults saved in part program"), 1) << Joined(lines);
    // The same report is opened before and after this call, so the stored defaults are what
    // replaces the "No defaults" line.
    program.StoreSystemDefaults();
    ASSERT_TRUE(OpenFromMenu<CQuickView>(*m_frame, "Saved Program Defaults", [&](CQuickView& v) { lines = ListOf(&v); }));
    EXPECT_EQ(CountOf(lines, "Traverse Speed"), 1) << Joined(lines);
    EXPECT_EQ(CountOf(lines, "No defaults saved in part program"), 0);

    auto* second = new Stylus_tp;
    second->id = 2;
    second->offset[0] = 1.5;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(second));
    ASSERT_TRUE(OpenFromMenu<CQuickView>(*m_frame, "View Stylus Database", [&](CQuickView& v) { lines = ListOf(&v); }));
    int above = 0;
    // The expected number is taken from the database, which may hold other tips besides the two
    // added by the test. The condition adds 1 for each stylus above id 1 and skips null entries.
    for (const Stylus_tp* s : m_frame->GetStylusDatabase()) above += s && s->id > 1;
    // Without this, 0 offset lines against 0 styli would pass the next check.
    EXPECT_GE(above, 1);
    EXPECT_EQ(CountOf(lines, "Probe Offset to primary tip"), above) << Joined(lines);
    EXPECT_EQ(CountOf(lines, "Stylus Tip Number 2"), 1);

    CQuickViewPoint points[8];
    // The index serves as the X coordinate, so each listed line can be traced back to its array
    // element.
    for (int i = 0; i < 8; ++i) points[i].xyz[0] = i;
    points[6].marker = -1;
    {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            lines = ListOf(r.window);
            return IDCANCEL;
        });
        CQuickView view(m_frame->Document().pcs, &m_frame->Document(), m_frame);
        view.m_nMode = CQuickView::kAutoPlanePoints;
        // The first 5 of the 8 points are listed as corners, which leaves 3 data points. The total
        // of 3 still includes the excluded one.
        view.SetPointArray(points, 8, 5);
        view.SetUnitFactor(25.4);
        view.DoModal();
    }
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{"Summary:", "Total Data Points in array :", "\t\t\t3", "Total Excluded Data Points", "\t\t\t1"}));
    // Numbering starts at 1 in both groups. Corner 2 is element 1, X = 1 * 25.4 = 25.4; point 2 is
    // element 5 + 1 = 6, X = 6 * 25.4 = 152.4, the one marked -1.
    EXPECT_EQ(CountOf(lines, "Corner #  2\tX: 25.40000,\tY: 0.00000,\tZ: 0.00000"), 1) << Joined(lines);
    EXPECT_EQ(CountOf(lines, "Point #  2\tX: 152.40000,\tY: 0.00000,\tZ: 0.00000  (Excluded)"), 1);
    EXPECT_EQ(lines.back(), "");
}
