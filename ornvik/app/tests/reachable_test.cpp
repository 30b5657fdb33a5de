// Every frame command of the System, View, read-out, layout, bar-menu, unit and off-line groups, of the
// launch, deletion and viewer commands, of the program editor, of the production cell and of the report
// controls stands on a menu, a bar's right-click menu, a key or a tool bar where the operator finds it, is
// enabled there in the state its rule allows, and greyed where the rule says so.
#include <vector>
#include <QAction>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "framework/gui/toolbar.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/aboutbox.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/measure/whiskerplot.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "ornvik/app/mainwndbarmenus.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/app/mainwndunits.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/autofeature/linescan.h"
#include "ornvik/autofeature/splineparameters.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/graphics/graphiclayer.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/graphics/pcslayer.h"
#include "ornvik/program/programedit.h"
#include "ornvik/program/programpart.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "commandstate.h"

namespace {
// Features: a program with a measured feature.
enum class State { Idle, Dcc, Diagnostic, Features };
// Where the command is greyed besides: never, during a run, or during a run and under the program lock.
enum class Rule { Always, NoRun, UnlockedNoRun };

struct Key {
    BYTE virt = 0;
    WORD key = 0;
};

struct Reach {
    UINT id;
    // A menu path, "File/Custom Reports/Concise Format", a path in a bar's right-click menu,
    // "menu 321/Tool Bar Status/Diagnostic Tools", or a tool bar, "bar 879".
    const char* place;
    State state;
    Rule rule = Rule::Always;
    // The key of the main window's table that gives the command as well, none when virt and key are 0.
    Key key = {};
};

// The menu text without its "&" letters and its key.
CString Plain(CString text) {
    const int tab = text.Find('\t');
    if (tab >= 0) text = text.Left(tab);
    CString plain;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != '&' || (i + 1 < text.GetLength() && text[i + 1] == '&' && ++i)) plain += text[i];
    return plain;
}

// The command at the path of item texts (of the menus of one title, any), 0 when the path leads nowhere.
UINT CommandAtPath(const CMenu* menu, const CString& path) {
    // A slash between blanks belongs to an item's text, "Inch / Metric Toggle".
    int slash = path.Find('/');
    while (slash > 0 && slash + 1 < path.GetLength() && path[slash - 1] == ' ' && path[slash + 1] == ' ')
        slash = path.Find('/', slash + 1);
    const CString head = slash < 0 ? path : path.Left(slash);
    for (int n = 0; menu && n < menu->GetMenuItemCount(); ++n) {
        CString text;
        menu->GetMenuString(UINT(n), text, MF_BYPOSITION);
        if (Plain(text) != head) continue;
        if (slash < 0) {
            if (!menu->GetSubMenu(n)) return menu->GetMenuItemID(n);
        } else if (UINT id = CommandAtPath(menu->GetSubMenu(n), path.Mid(slash + 1))) {
            return id;
        }
    }
    return 0;
}

const Reach kReachable[] = {
    {ID_ALWAYS_DEFAULT_PATH, "File/Always Use Default Path", State::Idle},
    {ID_FILE_ARCHIVE_SETTINGS, "File/File Archive Settings", State::Idle},
    {CMainWndViewCommands::ID_VIEW_TOP, "View/View/Top XY", State::Idle},
    {CMainWndViewCommands::ID_VIEW_ISOMETRIC, "View/View/Isometric", State::Idle},
    {ID_GRAPHIC_LAYERS, "View/View/Graphic Layers", State::Idle},
    {CMainWndSystemCommands::ID_CUSTOM_VIEW, "View/View/Custom View", State::Idle},
    {CMainWndUpdates::ID_SHOW_MOTION_PATH, "View/Rendering/Show Motion Path", State::Idle},
    {CMainWndLayout::ID_DISPLAY_HITS, "View/Display Hits", State::Idle},
    {CMainWndLayout::ID_ZOOM_IN, "View/Zoom/Zoom", State::Idle},
    {CMainWndLayout::ID_ZOOM_OUT, "View/Zoom/UnZoom", State::Idle},
    {ID_MOTION_RIBBON, "View/Motion Control Ribbon", State::Dcc},
    {ID_VIEW_HISTORICAL_DB, "View/View Historical Db", State::Idle, Rule::UnlockedNoRun},
    {ID_TOOL_BAR_STATUS, "View/Tool Bar Status", State::Idle},
    {CMainWndOffline::ID_DIAGNOSTIC_TOOLS, "menu 321/Tool Bar Status/Diagnostic Tools", State::Idle},
    {CMainWndLayout::ID_ZOOM_WINDOW, "bar 879", State::Idle},
    {CMainWndLayout::ID_SELECT_WINDOW, "bar 879", State::Idle},
    {CMainWndLayout::ID_REDRAW, "bar 879", State::Idle},
    {CMainWndUnits::ID_INCH_METRIC, "Measure/Inch / Metric Toggle", State::Idle},
    {CMainWndUnits::ID_CARTESIAN_POLAR, "Measure/Cartesian / Polar Toggle", State::Idle},
    {CMainWndUnits::ID_DMS_DECIMAL, "Measure/Deg-Min-Sec / Decimal", State::Idle},
    {CMainWndUnits::ID_JUMP_TO_FEATURE, "Modify/Jump to Feature No.", State::Idle},
    {CProgramEdit::ID_INSERT, "Modify/Insert", State::Features, Rule::NoRun, {FVIRTKEY | FSHIFT, 'I'}},
    {CProgramEdit::ID_UNDELETE, "Modify/(Un)Delete #", State::Features, Rule::NoRun, {0, 'i'}},
    {CProgramEdit::ID_MOVE, "Modify/Move #", State::Features, Rule::NoRun, {FVIRTKEY | FCONTROL, 'I'}},
    {CProgramEdit::ID_UNDO, "Modify/Undo", State::Features, Rule::Always, {FVIRTKEY | FCONTROL, 'U'}},
    {CProgramPart::ID_EDIT_MOTION_POINTS, "Modify/Edit Motion Points...", State::Features},
    {CProgramEdit::ID_TOGGLE_EDIT_HISTORY, "Modify/Show Edit History", State::Idle},
    {CProgramPart::ID_MEASURE_TEXT, "Measure/Text", State::Idle, Rule::Always, {0, 'y'}},
    {CProgramPart::ID_MEASURE_USER_PROMPT, "Measure/User Prompt", State::Idle, Rule::Always, {FVIRTKEY | FSHIFT, 'Y'}},
    {CMeasurePart::ID_MANUAL_STEP_ENTRY, "Measure/Manual Step Entry", State::Idle, Rule::UnlockedNoRun, {FVIRTKEY, VK_F11}},
    {CMainWndUnits::ID_OUTPUT_SUPPRESSION, "Diangostic Tools/Suppress Results Output", State::Diagnostic},
    {CMainWndUnits::ID_FEATURE_LISTING, "Diangostic Tools/Feature Listing", State::Diagnostic},
    {ID_PCS_VIEWER, "PCS/PCS Viewer", State::Idle},
    {ID_PCS_COMPONENT_BUILDER, "PCS/PCS Component Builder", State::Idle},
    {ID_TOLERANCE, "Tolerances/Tolerance", State::Idle},
    {CMainWndSystemCommands::ID_REPORT_FONT_NORMAL, "System/Report Font Size/Normal", State::Idle},
    {CMainWndSystemCommands::ID_REPORT_FONT_LARGE, "System/Report Font Size/Large", State::Idle},
    {CMainWndSystemCommands::ID_REPORT_FONT_EXTRA_LARGE, "System/Report Font Size/Extra Large", State::Idle},
    {CReadoutCommands::ID_REPORT_PRECISION_2, "System/Decimal Precision/2", State::Idle},
    {CReadoutCommands::ID_REPORT_PRECISION_6, "System/Decimal Precision/6", State::Idle},
    {CReadoutCommands::ID_REPORT_PRECISION_DEFAULT, "System/Decimal Precision/#", State::Idle},
    {CMainWndOffline::ID_TOGGLE_OFFLINE, "System/Take CMM Off-Line", State::Idle},
    {ID_KEYBOARD_IPS, "System/Use Keyboard IPs", State::Dcc},
    {ID_CMD_INTERCEPT, "System/Tests/Motion Command Intercept", State::Dcc},
    {CMainWndUpdates::ID_MOTION_TEST_ON_RUN, "System/Tests/Use Motion Map Test on Run", State::Dcc},
    {CMainWndUpdates::ID_LEADING_IP_TEST, "System/Tests/Use Leading IP Test", State::Dcc},
    {ID_TEST, "System/Tests/Test", State::Idle, Rule::Always, {FVIRTKEY | FSHIFT, '1'}},
    {ID_CAD_TOOLS, "Construct/Use CAD Tools", State::Idle},
    {CSplineParameters::kCommand, "Construct/Build Cardinal Splines", State::Idle},
    {ID_RADIUS_SCAN, "Measure/Teach Auto-Radius Scan", State::Idle},
    {CLineScan::kCommand, "Measure/Polyline Line Scan", State::Idle},
    {CMainWndSystemCommands::ID_SEND_IN_POSITION, "Diangostic Tools/Send In Position", State::Diagnostic},
    {CCadPart::ID_CAD_PCS_SETUP, "bar 2435", State::Idle},
    {ID_CAD_TOOLS, "bar 2435", State::Idle},
    {ID_PCS_LAYERS, "bar 879", State::Idle},
    {ID_PCS_VIEWER, "bar 308", State::Idle},
    {ID_PCS_COMPONENT_BUILDER, "bar 308", State::Idle},
    {CMainWndOffline::ID_TOGGLE_OFFLINE, "bar 312", State::Idle},
    {CMainWndEditCommands::ID_PROG_STEP_VIEWER, "View/Displays the Program Step Viewer", State::Idle},
    {CMainWndUpdates::ID_PROGRAM_STEPS, "View/Program Steps", State::Idle},
    {CMainWndLaunch::ID_VIEW_GAUGE_STUDY, "Analysis/View Gage R&R", State::Idle, Rule::NoRun},
    {CMainWndLaunch::ID_CALCULATOR, "Analysis/Calculator", State::Idle, Rule::Always, {FVIRTKEY | FCONTROL, VK_F3}},
    {CMainWndLaunch::ID_ORNSTAT, "Analysis/OrnStat Real Time SPC", State::Idle, Rule::NoRun, {FVIRTKEY, VK_F12}},
    {ID_GAUGE_STUDY_SETUP, "Analysis/Setup Gage R&R", State::Idle, Rule::NoRun},
    {ID_SELECT_SCAN_METHOD, "Measure/Select Scanning Method", State::Idle, Rule::NoRun, {0, '?'}},
    {ID_SP600_SCAN, "Measure/Setup 2D Scan", State::Idle},
    {ID_ORNTRACER, "Measure/OrnTracer", State::Idle},
    {ID_CIRCLE_GENERATOR, "Measure/Auto Features/Circle Generator", State::Idle, Rule::NoRun},
    {ID_CYLINDER_GENERATOR, "Measure/Auto Features/Cylinder Generator", State::Idle, Rule::NoRun},
    {ID_LINE_GENERATOR, "Measure/Auto Features/Line Generator", State::Idle, Rule::NoRun},
    {ID_POINT_GENERATOR, "Measure/Auto Features/Point Generator", State::Idle, Rule::NoRun},
    {ID_PLANE_GENERATOR, "Measure/Auto Features/Plane Generator", State::Idle, Rule::NoRun},
    {CMainWndUpdates::ID_AUTO_QUAL_SETUP, "Qualify/Auto Qualification Setup", State::Idle},
    {ID_EXPORT_SPC_DATA, "File/Export/Export ASCII SPC Data", State::Idle, Rule::NoRun},
    {CFeatureIoPart::ID_EXPORT_SELECTOR, "File/Export/Export", State::Idle},
    {ID_FILE_PRINT, "File/Print...", State::Idle, Rule::Always, {FVIRTKEY | FCONTROL, 'P'}},
    {ID_CONCISE_REPORT, "File/Custom Reports/Concise Format", State::Idle, Rule::UnlockedNoRun},
    {ID_VIEW_MOTION_MAP, "System/Tests/View Uncommited Motion Map", State::Idle},
    {CQuickViewPart::ID_TEST_MOTION_MAP, "System/Tests/Test Motion Map", State::Idle},
    {CQuickViewPart::ID_SAVED_DEFAULTS, "System/Tests/Saved Program Defaults", State::Idle, Rule::NoRun},
    {CQuickViewPart::ID_VIEW_STYLUS_DATABASE, "System/Tests/View Stylus Database", State::Idle},
    {CQuickViewPart::ID_INSPECTION_DB_STATS, "System/Tests/Inspection Db Stats", State::Features},
    // The graphics window's menu, whose first popup has no caption, hands the command to the frame.
    {CQuickViewPart::ID_QUICK_INFO, "menu 2426//Feature Characteristics/Quick Info", State::Features, Rule::NoRun},
    {ID_BUILD_CLEARANCE_CS, "PCS/Build Clearance CS", State::Idle},
    {ID_APPLY_REPORT_OFFSET, "ORN-Plus\u00a9/Apply Report Offset", State::Idle, Rule::NoRun,
     {FVIRTKEY | FCONTROL, 'Y'}},
    {CProgramPart::ID_REALTIME_SPC, "ORN-Plus\u00a9/OrnStat - Realtime SPC", State::Idle, Rule::Always,
     {FVIRTKEY | FSHIFT, VK_F12}},
    {CProgramPart::ID_LIBRARIES, "ORN-Plus\u00a9/Libraries...", State::Idle, Rule::NoRun, {FVIRTKEY | FCONTROL, 'L'}},
    {CMainWndLaunch::ID_ROBOT_STAGING, "ORN-Plus\u00a9/Production Controls/Robot Staging Position", State::Idle,
     Rule::NoRun},
    {ID_ROBOT_STAGE_START, "ORN-Plus\u00a9/Production Controls/Robot Stage (Start of Insp)", State::Idle, Rule::NoRun,
     {FVIRTKEY | FCONTROL | FSHIFT, VK_F4}},
    {ID_ROBOT_STAGE_END, "ORN-Plus\u00a9/Production Controls/Robot Stage ( End of Insp )", State::Idle, Rule::NoRun,
     {FVIRTKEY | FCONTROL, VK_F4}},
    {ID_DIGITAL_OPTIONS, "ORN-Plus\u00a9/Production Controls/Digital Options Setup", State::Idle},
    {ID_PMD_CONTROL_PANEL, "ORN-Plus\u00a9/Production Controls/Start PMD Control Panel", State::Idle},
    {CProgramPart::ID_FILE_NAME_INDEX_LIST, "ORN-Plus\u00a9/Production Controls/File Name Index List", State::Idle},
    {CProgramPart::ID_REPORT_CONTROL_ORDER, "File/Custom Reports/Report Control Order", State::Idle,
     Rule::UnlockedNoRun},
    {ID_REPORT_HEADER, "Report Controls/Report Header", State::Idle},
    {ID_REPORT_CONTROL_CENTER, "Report Controls/Report Control Center", State::Idle, Rule::Always, {FVIRTKEY, VK_F8}},
    {CProgramPart::ID_REPORT_FILTER, "Report Controls/Apply Filters", State::Idle, Rule::NoRun},
    {ID_REPORT_CONFIGURATION, "System/Report Configurations", State::Idle},
    {ID_RUNOUT_CYL_PLANE, "Tolerances/RunOut/Cylinder -> Plane", State::Idle},
    {CMainWndUpdates::ID_DELETE_PERMANENTLY, "Modify/Delete Permanently", State::Features, Rule::UnlockedNoRun},
    {CMainWndLaunch::ID_ONLINE_MANUALS, "Help/OnLine Manuals", State::Idle},
    {CMainWndLaunch::ID_WEB_SITE, "Help/Web Services/Ornvik on the Web", State::Idle},
    {CMainWndLaunch::ID_WEB_SUPPORT, "Help/Web Services/Support on the Web", State::Idle},
    {CMainWndLaunch::ID_WEB_SUGGESTION, "Help/Web Services/Send a Suggestion", State::Idle},
    {CMainWndLaunch::ID_WEB_ERROR_REPORT, "Help/Web Services/Report an Error", State::Idle},
    {CMainWndLaunch::ID_WEB_CONTENTS, "Help/Web Services/Display Web TOC", State::Idle},
    {CMainWndLaunch::ID_UPDATE_HELP_INDEX, "Help/Web Services/Update Help Index", State::Idle},
    {CMainWndLaunch::ID_REBUILD_HELP_INDEX, "Help/Web Services/Rebuild Index", State::Idle},
    {ID_APP_ABOUT, "Help/About", State::Idle},
    {ID_RECOVER_REF_SPHERE, "File/Recover/Ref Sphere", State::Idle},
    {ID_AUTO_SAVE_STEP, "File/Save at End of Inspection/Save Automatically", State::Idle},
    {ID_PROMPT_SAVE_STEP, "File/Save at End of Inspection/Prompt to Save", State::Idle},
    {ID_ORDERED_REPORT_STEP, "Report Controls/Ordered Report", State::Idle, Rule::UnlockedNoRun},
    {ID_REQUALIFY, "Qualify/ReQualify", State::Idle, Rule::NoRun, {FVIRTKEY | FCONTROL, 'W'}},
    {ID_AUTO_FEATURE, "bar 310", State::Idle},
    {CMainWndLaunch::ID_PROFILE_EVALUATOR, "Analysis/Profile Evaluator", State::Idle},
};
}  // namespace

class ReachableTest : public CommandStateTest {
protected:
    void Enter(State state, bool run = false, bool locked = false) {
        SetState(state == State::Dcc, run, false, locked, 10);
        if (state == State::Features && m_frame->Document().featureCount < 1) AddTestPoint();
        const bool diagnostic = state == State::Diagnostic;
        if (m_frame->m_pCommands->Offline().m_bDiagnosticTools != diagnostic)
            m_frame->SendMessage(WM_COMMAND, CMainWndOffline::ID_DIAGNOSTIC_TOOLS);
    }
    // The menu item chosen as the operator chooses it: a missing or greyed item fails.
    void Choose(const std::vector<const char*>& path) {
        QAction* item = MenuBarItem(m_frame, path);
        ASSERT_NE(item, nullptr) << path.back();
        ASSERT_TRUE(item->isEnabled()) << path.back();
        item->trigger();
        AfxPumpUntilIdle();
    }
    const CToolBar* Bar(UINT id) const {
        for (int i = 0; i < MainWnd::TB_COUNT; ++i)
            if (MainWnd::kToolBarIds[i] == id) return &m_frame->m_Toolbars[i];
        return nullptr;
    }
};

TEST_F(ReachableTest, EveryCommandStandsWhereTheOperatorFindsItAndIsEnabledThere) {
    for (const Reach& r : kReachable) {
        SCOPED_TRACE(testing::Message() << r.id << " at " << r.place);
        Enter(r.state);
        // The operator sees an item as its update leaves it.
        EXPECT_TRUE(Update(r.id).enabled);
        const CString place = r.place;
        if (place.Left(4) == "bar ") {
            const CToolBar* bar = Bar(UINT(atoi(place.Mid(4).c_str())));
            ASSERT_NE(bar, nullptr);
            EXPECT_GE(bar->CommandToIndex(r.id), 0);
        } else if (place.Left(5) == "menu ") {
            const int slash = place.Find('/');
            CMenu popup;
            ASSERT_TRUE(popup.LoadMenu(UINT(atoi(place.Mid(5, slash - 5).c_str()))));
            EXPECT_EQ(CommandAtPath(&popup, place.Mid(slash + 1)), r.id);
        } else {
            EXPECT_EQ(CommandAtPath(m_frame->GetMenu(), place), r.id);
        }
        EXPECT_TRUE(m_frame->HasCommandHandler(r.id)) << "no handler";
        if (r.key.virt || r.key.key) {
            bool bound = false;
            for (const ACCEL& a : *m_frame->GetAccelTable())
                bound = bound || (a.fVirt == r.key.virt && a.key == r.key.key && a.cmd == r.id);
            EXPECT_TRUE(bound) << "no key";
        }
        if (r.rule != Rule::Always) {
            Enter(r.state, true);
            EXPECT_FALSE(Update(r.id).enabled) << "during a run";
        }
        if (r.rule == Rule::UnlockedNoRun) {
            Enter(r.state, false, true);
            EXPECT_FALSE(Update(r.id).enabled) << "under the program lock";
        }
    }
    Enter(State::Idle);
}

TEST_F(ReachableTest, ProgramStepsShowsWhetherTheRunOpensTheStepViewerAsACheckMark) {
    const int before = Update(CMainWndUpdates::ID_PROGRAM_STEPS).check;
    m_frame->SendMessage(WM_COMMAND, CMainWndUpdates::ID_PROGRAM_STEPS);
    EXPECT_EQ(Update(CMainWndUpdates::ID_PROGRAM_STEPS).check, before ? 0 : 1);
    m_frame->SendMessage(WM_COMMAND, CMainWndUpdates::ID_PROGRAM_STEPS);
    EXPECT_EQ(Update(CMainWndUpdates::ID_PROGRAM_STEPS).check, before);
}

TEST_F(ReachableTest, TheCadToolsMenuLeadsBackToTheMainMenu) {
    Choose({"Const&ruct", "Use CAD Tools"});
    EXPECT_EQ(CommandAtPath(m_frame->GetMenu(), "File/New"), UINT(CCadPart::ID_CAD_EDIT_RETURN));
    EXPECT_TRUE(m_frame->m_CadEditBar.IsWindowVisible());
    Choose({"&File", "&New"});
    EXPECT_EQ(CommandAtPath(m_frame->GetMenu(), "File/Always Use Default Path"), UINT(ID_ALWAYS_DEFAULT_PATH));
    EXPECT_FALSE(m_frame->m_CadEditBar.IsWindowVisible());
}

// Delete Data Points stands on the CAD Edit Tools bar and takes one selected point cloud, outside a run and
// the program lock.
TEST_F(ReachableTest, TheDeletionOfDataPointsTakesOneSelectedPointCloud) {
    const UINT id = CMainWndSystemCommands::ID_DELETE_DATA_POINTS;
    ASSERT_NE(Bar(2435), nullptr);
    EXPECT_GE(Bar(2435)->CommandToIndex(id), 0);
    EXPECT_FALSE(Update(id).enabled) << "nothing selected";
    AddTestPoint();
    ent_tp* step = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    m_frame->m_GraphicWin.m_Selection.Add(step->uniqueId + CGraphicSelection::kIdOffset);
    EXPECT_FALSE(Update(id).enabled) << "a point is no cloud";
    step->kind = kKindCloud;
    EXPECT_TRUE(Update(id).enabled);
    Enter(State::Idle, true);
    EXPECT_FALSE(Update(id).enabled) << "during a run";
    Enter(State::Idle, false, true);
    EXPECT_FALSE(Update(id).enabled) << "under the program lock";
    Enter(State::Idle);
    m_frame->m_GraphicWin.m_Selection.Add(step->uniqueId + CGraphicSelection::kIdOffset);
    EXPECT_FALSE(Update(id).enabled) << "two selected";
}

TEST_F(ReachableTest, TheViewCommandsOfTheFrameReachTheGraphicsWindowsOwnCommands) {
    std::vector<bool> layers, pcsLayers;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        layers.push_back(dynamic_cast<CGraphicLayer*>(r.window) != nullptr);
        pcsLayers.push_back(dynamic_cast<CPcsLayer*>(r.window) != nullptr);
        return IDCANCEL;
    });
    m_frame->SendMessage(WM_COMMAND, ID_GRAPHIC_LAYERS);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_TRUE(layers[0]);
    m_frame->SendMessage(WM_COMMAND, ID_PCS_LAYERS);
    ASSERT_EQ(pcsLayers.size(), 2u);
    EXPECT_TRUE(pcsLayers[1]);
    m_frame->SendMessage(WM_COMMAND, CMainWndSystemCommands::ID_CUSTOM_VIEW);
    EXPECT_EQ(m_frame->m_GraphicWin.m_MouseMode, 1029) << "the custom view is armed";
    m_frame->SendMessage(WM_COMMAND, CMainWndSystemCommands::ID_CUSTOM_VIEW);
    EXPECT_EQ(m_frame->m_GraphicWin.m_MouseMode, 0);
}

// The production cell's commands come from its poller, its windows and the program reset, not from a
// menu: each has its handler on the main window.
TEST_F(ReachableTest, EveryCommandOfTheProductionCellHasItsHandler) {
    const UINT posted[] = {4, 2767, 2768, 2769, 2770, 2773, 2775, 2776, 2777, 2778, 2779, 2784, 2786, 9806, 9807};
    for (UINT id : posted) EXPECT_TRUE(m_frame->HasCommandHandler(id)) << id;
}

// Every item of the main menu, the CAD tools menu and the graphics window's menu, every key of the main table
// and every button of the tool bars is routed to a handler and enabled in one of the states the operator
// meets: idle, under DCC with the motors on and the machine homed, with the diagnostic tools, and with a
// measured feature selected.
TEST_F(ReachableTest, EveryMenuItemKeyAndButtonReachesAHandlerThatTakesIt) {
    const std::map<UINT, const char*> unreached = {
        // The synchronised production modes are always disabled.
        {ID_SYNC_MODE_MASTER, "always disabled"},
        {ID_SYNC_MODE_SLAVE, "always disabled"},
        // These need what this fixture does not set up: an imported CAD model for the CAD Edit Tools bar, a
        // stored coordinate system for the pivot align, a simulated machine the program may start.
        {2445, "needs a CAD model"}, {2446, "needs a CAD model"}, {2447, "needs a CAD model"},
        {2448, "needs a CAD model"}, {2449, "needs a CAD model"}, {2450, "needs a CAD model"},
        {2453, "needs a CAD model"}, {2454, "needs a CAD model"}, {2455, "needs a CAD model"},
        {ID_PCS_PIVOT_ALIGN, "needs a stored coordinate system"},
        {ID_START_SIMULATOR, "needs a simulated machine the program may start"},
    };
    CCommandCensus census;
    CMenu graphicsMenu;
    ASSERT_TRUE(graphicsMenu.LoadMenu(2426));
    const auto walk = [&] {
        census.Walk(m_frame, FrameCensusItems(m_frame));
        census.Walk(&m_frame->m_GraphicWin, MenuCensusItems(&graphicsMenu));
    };
    Enter(State::Idle);
    walk();
    Enter(State::Dcc);
    SetTableValue(kTableIsMotorOn, 1);
    SetTableValue(kTableIsHomed, 1);
    walk();
    Enter(State::Diagnostic);
    walk();
    Enter(State::Features);
    ent_tp* step = static_cast<ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    m_frame->m_GraphicWin.m_Selection.Add(step->uniqueId + CGraphicSelection::kIdOffset);
    walk();
    step->kind = kKindCloud;
    walk();
    step->kind = kKindPoint;
    Choose({"Const&ruct", "Use CAD Tools"});
    walk();
    // The CAD menu's File/New leads back to the main menu.
    Choose({"&File", "&New"});
    Enter(State::Idle);
    // The constructions and coordinate systems take the last features of the program: each pair in turn.
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, d[3] = {0.6, 0.8, 0},
                 up[3] = {0, 0, 3}, far[3] = {5, 0, 0};
    // A line through the point along the vector, or a plane through it normal to it.
    const auto linePlane = [&](std::int16_t kind, const double* at, const double* vector) {
        LinePlaneParams p;
        p.first = at;
        p.second = vector;
        p.location = at;
        m_frame->AddFeature(kind == kKindLine ? NewLinePlaneFeature(m_frame->Document(), kind, p)
                                              : NewPlaneFeature(m_frame->Document(), p));
    };
    const auto circle = [&](const double* at) {
        CircleParams p;
        for (int i = 0; i < 3; ++i) p.location[i] = p.centre[i] = at[i];
        p.normal[2] = 1;
        p.radius = 0.5;
        p.sweepAngle = 360;
        p.sizeMode = '6';
        p.plane = '8';
        m_frame->AddFeature(NewCircleFeature(m_frame->Document(), p));
    };
    linePlane(kKindLine, o, x);
    linePlane(kKindLine, y, d);
    walk();
    circle(o);
    circle(far);
    walk();
    linePlane(kKindPlane, o, z);
    walk();
    linePlane(kKindPlane, up, x);
    walk();
    {
        CylinderParams p;
        p.axisStart = o;
        p.axisEnd = up;
        p.location = o;
        p.radius = 0.5;
        p.sizeMode = '6';
        p.plane = '8';
        m_frame->AddFeature(NewCylinderFeature(m_frame->Document(), p));
    }
    linePlane(kKindPlane, up, z);
    walk();
    {
        ConeParams p;
        p.axisStart = o;
        p.axisEnd = up;
        p.location = o;
        p.radius1 = 1;
        p.radius2 = 0.5;
        p.sizeMode = '6';
        p.plane = '8';
        p.angleDegrees = 9.46;
        m_frame->AddFeature(NewConeFeature(m_frame->Document(), p));
    }
    walk();
    // A laser stylus and the line laser.
    auto* laser = new Stylus_tp;
    laser->id = 9;
    laser->qualType = 7;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(laser));
    TheStylusDb().SetCurrent(laser);
    systemState.machineFlags.SetBits(CMMflags::LdiLaserActive, true);
    walk();
    systemState.machineFlags.SetBits(CMMflags::LdiLaserActive, false);
    // The options of a fully equipped machine: motorised head and rack, tracker, rotary axis, automatic
    // intermediate points and direction sensing, with a ball stylus, and a program in the recent list.
    auto* ball = new Stylus_tp;
    ball->id = 10;
    ball->qualType = 0;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(ball));
    TheStylusDb().SetCurrent(ball);
    const DWORD options = CMMflags::MotorizedHead | CMMflags::Scr200 | CMMflags::TrackerActive | CMMflags::RotaryAxis |
                          CMMflags::AutoIpActive | CMMflags::AutoDirectionActive | CMMflags::AutoDirectionAvailable;
    const DWORD before = systemState.machineFlags.GetWord();
    systemState.machineFlags.SetBits(options, true);
    SetTableValue(kTableInterfaceType, 101);
    AfxGetProfile().WriteProfileString("Recent File List", "File1", PathJoin(AfxGetDefaultInspectionFolder(), "Any.OVK").c_str());
    walk();
    systemState.machineFlags.SetWord(before);
    EXPECT_GT(census.Count(), 290u);
    for (const std::string& gap : census.Gaps(unreached)) ADD_FAILURE() << gap;
}

TEST_F(ReachableTest, HelpAboutShowsTheProductItsVersionAndTheMachineInterface) {
    CString title;
    int boxes = 0;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (dynamic_cast<CAboutBox*>(r.window)) {
                ++boxes;
                r.window->GetDlgItemText(CAboutBox::IDC_TITLE, title);
            }
            return IDOK;
        });
        QAction* about = MenuBarItem(m_frame, {"&Help", "&About"});
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(about->isEnabled());
        about->trigger();
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(title.IsEmpty());
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "ORNVIK Ready...") << "the prompt line is cleared after it";
}

// Key '[' opens the newest program of the recent-file list for running or editing.
TEST_F(ReachableTest, TheBracketKeyOpensTheNewestProgramOfTheRecentList) {
    AddTestPoint();
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "Last.OVK");
    m_frame->Document().programFileName = path;
    m_frame->Document().askFileName = 0;
    Choose({"&File", "&Save"});
    ASSERT_TRUE(FileExists(path));
    {
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
        Choose({"&File", "&New"});
    }
    const auto points = [&] {
        int n = 0;
        const CObList* steps = m_frame->Document().GetProgramObject(1)->steps;
        for (POSITION at = steps ? steps->GetHeadPosition() : nullptr; at;)
            n += static_cast<const ent_tp*>(steps->GetNext(at))->kind == kKindPoint;
        return n;
    };
    ASSERT_EQ(points(), 0);
    AfxGetProfile().WriteProfileString("Recent File List", "File1", path.c_str());
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
    TypeKey(m_frame->GetClientWidget(), Qt::Key_BracketLeft);
    EXPECT_EQ(m_frame->Document().programFileName, path);
    EXPECT_EQ(points(), 1);
}

// The recognition button of the Features bar shows the AutoBox palette and collects hits for recognition,
// and hides it again; without recognition and direction sensing it does nothing.
TEST_F(ReachableTest, TheRecognitionButtonShowsAndHidesTheAutoBoxPalette) {
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
    CToolBar& bar = m_frame->m_Toolbars[MainWnd::TB_FEATURES];
    const auto press = [&] {
        m_frame->UpdateCmdUI();
        const int index = bar.CommandToIndex(ID_AUTO_FEATURE);
        ASSERT_GE(index, 0);
        QAction* button = bar.GetSafeHwnd()->actions().at(index);
        ASSERT_TRUE(button->isEnabled());
        button->trigger();
        AfxPumpUntilIdle();
    };
    m_frame->ShowControlBar(&m_frame->m_MeasureBar, FALSE, FALSE);
    press();
    EXPECT_FALSE(m_frame->m_MeasureBar.IsWindowVisible()) << "recognition is off";
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable | CMMflags::OrnMagic, true);
    press();
    EXPECT_TRUE(m_frame->m_MeasureBar.IsWindowVisible());
    press();
    EXPECT_FALSE(m_frame->m_MeasureBar.IsWindowVisible());
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable | CMMflags::OrnMagic, false);
}

// What the measuring code posts to the main window: 825 after each line of the 2-D scan starts the next
// line afresh, 239 from the number pad's 'E' opens the vector-point dialog.
TEST_F(ReachableTest, ThePostedScanLineAndTargetEntryCommandsAreTaken) {
    m_frame->Document().session.requiredHits = 10000;
    m_frame->Document().session.hitsTaken = 7;
    // Posted as hit entry posts it after a line: no menu, key or button gives these two.
    m_frame->PostCommand(ID_SURFACE_TRACING_2D);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Document().session.command, int(ID_SURFACE_TRACING_2D));
    EXPECT_EQ(m_frame->Document().session.requiredHits, 0);
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    EXPECT_EQ(systemState.approachDir1, 'D');
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "Perform surface tracing.");
    m_frame->Document().session.command = 0;

    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
    m_frame->PostCommand(ID_TARGET_ENTRY);
    AfxPumpUntilIdle();
    EXPECT_TRUE(m_frame->Measure().HasVectorPointDialog());
}

// The profile evaluator opens from the Analysis menu in the display units; Perform Fit hands the whisker
// length, the zone and the probe offset to the graphics window in inches.
TEST_F(ReachableTest, TheProfileEvaluatorSetsTheGraphicsWindowsWhiskerPlot) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    double unitFactor = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CWhiskerPlot*>(r.window);
        if (!dlg) return r.defaultResult;
        unitFactor = dlg->m_dUnitFactor;
        dlg->SetDlgItemText(CWhiskerPlot::IDC_LENGTH, "150.0");
        dlg->SetDlgItemText(CWhiskerPlot::IDC_PLUS, "0.0254");
        dlg->SetDlgItemText(CWhiskerPlot::IDC_MINUS, "-0.0508");
        PressButton(dlg, CWhiskerPlot::IDC_PERFORM_FIT);
        PressButton(dlg, CWhiskerPlot::IDC_CLEAR_ALL);
        return IDCANCEL;
    });
    QAction* item = MenuBarItem(m_frame, {"&Analysis", "Profile &Evaluator"});
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    AfxPumpUntilIdle();
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    EXPECT_EQ(unitFactor, 25.4);
    EXPECT_DOUBLE_EQ(m_frame->m_GraphicWin.m_WhiskerLength, 150.0);
    EXPECT_NEAR(m_frame->m_GraphicWin.m_ProfilePlusTol, 0.001, 1e-12);
    EXPECT_NEAR(m_frame->m_GraphicWin.m_ProfileMinusTol, -0.002, 1e-12);
}

// Analysis/Whiskers Out of Band Only turns the graphics window's option on and off, shows it as a check
// mark and keeps it on the program's first step.
TEST_F(ReachableTest, TheWhiskersOutOfBandOptionIsCheckedAndKeptOnTheFirstStep) {
    const MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_TRUE(program && program->steps && !program->steps->IsEmpty());
    const auto* first = static_cast<const ent_tp*>(program->steps->GetHead());
    for (bool on : {true, false}) {
        QAction* item = MenuBarItem(m_frame, {"&Analysis", "&Whiskers Out of Band Only"});
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        AfxPumpUntilIdle();
        EXPECT_EQ(m_frame->m_GraphicWin.m_bWhiskerOption, on);
        EXPECT_EQ(CDataArray::OrEmpty(first->attributes).HasAttrib(kKeyBandOotOnly), on);
        item = MenuBarItem(m_frame, {"&Analysis", "&Whiskers Out of Band Only"});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isChecked(), on);
    }
}
