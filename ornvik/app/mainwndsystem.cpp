// The System, View and test toggles of the main window and the update rules of its listing commands.
#include "mainwndsystem.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"
#include "mainwnd.h"
#include "mainwndupdates.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/readoutcommands.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/genmsgbox.h"

namespace {
// Profile section shared by the default path and the report font size; reading and writing must
// use the same name.
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr UINT kSpaceBarIps = 4161101;
constexpr UINT kTolerancingOff = 1193;
constexpr UINT kTolerancingOn = 1194;
constexpr UINT kEnterNewValue = 624;
constexpr UINT kDeleteDataPoints = 2423;
}  // namespace

// The toggles share OnSystemCommand, which tells them apart by the command id it receives. The
// update entries tie each command to one of a few shared rules, so a new command usually needs
// only an entry with the fitting rule.
BEGIN_MESSAGE_MAP(CMainWndSystemCommands, CCmdTarget)
    ON_COMMAND_EX(ID_KEYBOARD_IPS, OnSystemCommand)
    ON_COMMAND_EX(CMainWndUpdates::ID_MOTION_TEST_ON_RUN, OnSystemCommand)
    ON_COMMAND_EX(CMainWndUpdates::ID_SHOW_MOTION_PATH, OnSystemCommand)
    ON_COMMAND_EX(CMainWndUpdates::ID_LEADING_IP_TEST, OnSystemCommand)
    ON_COMMAND_EX(ID_ALWAYS_DEFAULT_PATH, OnSystemCommand)
    ON_COMMAND_EX(ID_SEND_IN_POSITION, OnSystemCommand)
    ON_COMMAND_EX(ID_DIO_INSTALL, OnSystemCommand)
    ON_COMMAND_EX(ID_CUSTOM_VIEW, OnSystemCommand)
    ON_COMMAND_RANGE(ID_REPORT_FONT_NORMAL, ID_REPORT_FONT_EXTRA_LARGE, OnReportFontRange)
    ON_COMMAND(ID_TOLERANCE, OnToggleTolerancing)
    ON_COMMAND(ID_DELETE_DATA_POINTS, OnDeleteDataPoints)
    ON_UPDATE_COMMAND_UI(ID_DELETE_DATA_POINTS, OnUpdateDeleteDataPoints)
    ON_UPDATE_COMMAND_UI(ID_FILE_ARCHIVE_SETTINGS, OnUpdateUnlockedNoRun)
    ON_UPDATE_COMMAND_UI(ID_VIEW_HISTORICAL_DB, OnUpdateUnlockedNoRun)
    ON_UPDATE_COMMAND_UI(CProgramPart::ID_REPORT_CONTROL_ORDER, OnUpdateUnlockedNoRun)
    ON_UPDATE_COMMAND_UI(ID_ORDERED_REPORT_STEP, OnUpdateUnlockedNoRun)
    ON_UPDATE_COMMAND_UI(ID_CONCISE_REPORT, OnUpdateUnlockedNoRun)
    ON_UPDATE_COMMAND_UI(ID_CONCISE_REPORT_STEP, OnUpdateUnlockedNoRun)
    ON_UPDATE_COMMAND_UI(ID_CIRCLE_GENERATOR, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_LINE, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_POINT, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_BOLT_HOLE_PATTERN, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_POINT_GENERATOR, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_PLANE_GENERATOR, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_LINE_GENERATOR, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_OFFSET_PLANE, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(CReadoutCommands::ID_TOGGLE_FULL_DRO, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(567, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(586, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_FEATURE_SELECTION, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI(ID_CYLINDER_GENERATOR, OnUpdateNoRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PCS_QUICK_FIRST, ID_PCS_GUIDED_LAST, OnUpdateQuickPcs)
    ON_UPDATE_COMMAND_UI(ID_TOLERANCE, OnUpdateTolerancing)
    ON_UPDATE_COMMAND_UI(CAutoIpControl::kCommand, OnUpdateAutoIp)
    ON_UPDATE_COMMAND_UI(ID_NOT_UNDER_DCC, OnUpdateNotUnderDcc)
    ON_UPDATE_COMMAND_UI(ID_RECORD_POINT, OnUpdateAlways)
END_MESSAGE_MAP()

BOOL CMainWndSystemCommands::OnSystemCommand(UINT nID) {
    CMainWndSettings& settings = m_wnd.Settings();
    switch (nID) {
    case ID_KEYBOARD_IPS:
        m_wnd.m_bKeyboardIps = !m_wnd.m_bKeyboardIps;
        // The box is opened only when the mode goes on, while the status text below is cleared in
        // both directions.
        if (m_wnd.m_bKeyboardIps) GenMsgBox::Open(&m_wnd, kSpaceBarIps, 0, TRUE, TRUE);
        m_wnd.m_StatusWnd.SetStatusText(CString());
        break;
    case CMainWndUpdates::ID_MOTION_TEST_ON_RUN:
        // Outside DCC mode the command does nothing: neither the flag nor the stored setting
        // changes.
        if (!settings.IsDccMode()) break;
        systemState.motionTest = !systemState.motionTest;
        // Stored at once as 1 or 0, so the choice is kept even if the program ends unexpectedly
        // later.
        AfxGetProfile().WriteProfileInt("DCC Settings", "Motion Test", systemState.motionTest ? 1 : 0);
        break;
    case CMainWndUpdates::ID_SHOW_MOTION_PATH:
        m_wnd.m_GraphicWin.m_bShowPath = !m_wnd.m_GraphicWin.m_bShowPath;
        // The flag alone draws nothing; the refresh makes the path appear or vanish right away.
        m_wnd.m_GraphicWin.OnRefresh();
        break;
    // Outside DCC mode this command switches an active test off, unlike the motion test, which
    // keeps its state there. The setting is not written to the profile here.
    case CMainWndUpdates::ID_LEADING_IP_TEST:
        // The leading IP test drives the machine: it can only be on under DCC.
        settings.m_bUseIpTest = settings.IsDccMode() && !settings.m_bUseIpTest;
        break;
    case ID_ALWAYS_DEFAULT_PATH:
        m_document.useDefaultPath = !m_document.useDefaultPath;
        AfxGetProfile().WriteProfileInt(kSystem, "Use Default Path", m_document.useDefaultPath ? 1 : 0);
        break;
    case ID_SEND_IN_POSITION: {
        CDataEntry entry(&m_wnd);
        entry.SetParams(-100, -30, 1, 0, "Enter the In Position tag number.\ndefault = -30.", kEnterNewValue);
        // Nothing is sent when the entry is cancelled. The number entered goes out as the last
        // argument, the tag.
        if (entry.DoModal() == IDOK) m_wnd.OnRunInPosition(0, 0, 0, 0, -1.0, entry.GetIntegerResult());
        break;
    }
    case ID_CUSTOM_VIEW:
        m_wnd.ReloadToolBar(MainWnd::kToolBarIds[MainWnd::TB_FEATURES]);
        m_wnd.m_GraphicWin.OnViewCommand(ID_CUSTOM_VIEW);
        break;
    default:
        // The digital I/O installation comes here and is nothing to this window.
        break;
    }
    // Each id mapped here counts as handled, even one that changed nothing, such as the motion
    // test outside DCC mode.
    return TRUE;
}

// The distance of the id from ID_REPORT_FONT_NORMAL is the index into the table: the first id
// gives 120, the next 150 and the one after that 180. The id must therefore lie within these
// three, and the command ids must stay consecutive and in this order.
void CMainWndSystemCommands::OnReportFontSize(UINT nID) {
    static constexpr int kSizes[] = {120, 150, 180};
    const int size = kSizes[nID - ID_REPORT_FONT_NORMAL];
    CProfile& profile = AfxGetProfile();
    // Compared with the stored size, or with 120 when none is stored, so choosing the size already
    // in use brings up no message.
    if (size != profile.GetProfileInt(kSystem, "Dspl font size", 120))
        AfxMessageBox(kFontRestartText, MB_OKCANCEL | MB_ICONEXCLAMATION);
    profile.WriteProfileInt(kSystem, "Dspl font size", size);
}

void CMainWndSystemCommands::OnToggleTolerancing() {
    // The state before the toggle is kept because it also selects the command to record: switching
    // off records 1193, switching on 1194.
    const bool wasOn = systemState.tolerancingOn != 0;
    systemState.tolerancingOn = wasOn ? 0 : 1;
    const double value = systemState.generalFlags.TestBits(Bitflags::Brief) ? 1.0 : 0.0;
    // The switch itself has already taken place. If no step can be created, it still holds but is
    // not output.
    if (ent_tp* step = m_wnd.Program().CreateCommandFeature(wasOn ? kTolerancingOff : kTolerancingOn, value, CString()))
        m_wnd.Program().OutputFeature(step, 1, false);
    // Announced after the flag and the step are in place, so whoever reacts to it finds the new
    // state.
    m_document.Announce(DocumentChange::ModesChanged);
    m_wnd.Invalidate();
}

void CMainWndSystemCommands::OnDropFiles(HDROP hDropInfo) {
    // With 0xFFFFFFFF as the index, DragQueryFile returns the number of files dropped. Two or more
    // are refused together; none of them is opened.
    if (DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0) >= 2) {
        AfxMessageBox(kOneFileText, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The name is left in the document while OnNew runs, since OnNew is handed only the document
    // and a command id.
    m_document.pendingFileName = DragQueryFileName(hDropInfo, 0);
    CString extension = PathExtension(m_document.pendingFileName);
    // Upper case makes the test accept "part.ovk" as well as "PART.OVK". A file of another type is
    // ignored without a message.
    extension.MakeUpper();
    if (extension == ".OVK" && !m_document.pendingFileName.IsEmpty()) OnNew(m_document, ID_NEW_INSPECTION);
    // Emptied on both paths, so a later command does not find the name of this drop.
    m_document.pendingFileName.Empty();
}

void CMainWndSystemCommands::SetStatusPaneText(UINT stringId) {
    // Does nothing while the status bar has no window. The text goes to the pane with index 2.
    if (m_wnd.m_StatusBar.IsWindow()) m_wnd.m_StatusBar.SetPaneText(2, AfxLoadString(stringId).c_str());
}

// The present table is destroyed first, so the insert keys take its place and are not added to it.
void CMainWndSystemCommands::LoadInsertAccelerators() {
    m_wnd.DestroyAccelTable();
    m_wnd.LoadAccelTable(kInsertKeys);
}

// The result window does the deleting; this only forwards the command number it expects.
void CMainWndSystemCommands::OnDeleteDataPoints() { m_wnd.m_ResultWin.OnFeatureCommand(kDeleteDataPoints); }

// One selected scan line (not a cardinal spline) or point cloud, outside a run and the program lock.
void CMainWndSystemCommands::OnUpdateDeleteDataPoints(CCmdUI* pCmdUI) {
    constexpr std::int32_t kScanCommand = 521;
    const CGraphicSelection& selection = m_wnd.m_GraphicWin.m_Selection;
    const MainObject* program = m_document.GetProgramObject(1);
    // Graphic items carry the feature id plus kIdOffset, so an item numbered kIdOffset + 12 stands
    // for feature 12. With no program, or with no item or several selected, f stays null and the
    // command is greyed.
    const ent_tp* f = selection.GetCount() == 1 && program
                          ? program->FindFeatureById(selection.GetAt(0) - CGraphicSelection::kIdOffset)
                          : nullptr;
    // The line must have been made by the scan method and must not carry the spline attribute. A
    // line without an attribute list counts as one without a spline.
    const bool scanLine = f && f->kind == kKindLine && f->methodId == kScanCommand &&
                          !(f->attributes && f->attributes->HasAttrib(kKeySpline1));
    // A point cloud qualifies by its kind alone. The test of f is repeated because scanLine is
    // also false when there is no feature at all.
    pCmdUI->Enable(!systemState.machineFlags.TestBits(CMMflags::FileLock) && !m_document.runStatus.Active() &&
                   (scanLine || (f && f->kind == kKindCloud)));
}

// Shared by the commands that must rest both under the file lock and during a run; either one is
// enough to grey them.
void CMainWndSystemCommands::OnUpdateUnlockedNoRun(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!systemState.machineFlags.TestBits(CMMflags::FileLock) && !m_document.runStatus.Active());
}

// The milder rule: the file lock does not matter here, only an active run does.
void CMainWndSystemCommands::OnUpdateNoRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_document.runStatus.Active()); }

// Available only while the counter of the coordinate system is still 0 and no insert position is
// active. With the counter at 1 the quick and guided commands are all greyed.
void CMainWndSystemCommands::OnUpdateQuickPcs(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_document.IsInsertPositionActive() && m_document.pcs.counter == 0);
}

// The enabling follows the shared rule, and the check mark is set separately, so a greyed command
// still shows whether tolerancing is on.
void CMainWndSystemCommands::OnUpdateTolerancing(CCmdUI* pCmdUI) {
    OnUpdateUnlockedNoRun(pCmdUI);
    pCmdUI->SetCheck(systemState.tolerancingOn ? 1 : 0);
}

void CMainWndSystemCommands::OnUpdateAutoIp(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::AutoIpActive));
}

// Follows the DCC mode of the moment, not whether the machine is able to run under DCC.
void CMainWndSystemCommands::OnUpdateNotUnderDcc(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_wnd.Settings().IsDccMode()); }

// Keeps the command enabled in every state, including a run and the file lock.
void CMainWndSystemCommands::OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
