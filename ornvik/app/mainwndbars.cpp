// The main window's bars and views: creation, docking, the saved layouts and the placing of the views.
#include <QByteArray>
#include <QMainWindow>
#include <QToolBar>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "mainwnd.h"
#include "mainwndcommands.h"

namespace {
constexpr DWORD kVisibleToolBar = 0x50002824;
constexpr DWORD kHiddenToolBar = 0x4000282C;
constexpr UINT kRightBar = CBRS_RIGHT | CBRS_TOOLTIPS | CBRS_FLYBY;
constexpr UINT kTopBar = CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;
constexpr int kSmallestViews = 120;
constexpr DWORD kCadMode = 0x20;
// The button tables of the Features and Constructions bars, by mode.
constexpr UINT kFeaturesTable = 310, kSensingFeaturesTable = 341, kCadFeaturesTable = 2617;
constexpr UINT kConstructTable = 312, kCadConstructTable = 2618;
constexpr UINT kNoStylus = 1252;

constexpr const char* kToolBarTitles[MainWnd::TB_COUNT] = {"Graphic Controls", "CAD Edit Tools", "PCS Controls",
                                                           "Features", "Constructions", "AutoRun Tools",
                                                           "Edit Tools"};
constexpr const char* kToolBarTraces[MainWnd::TB_COUNT] = {
    "Failed to create palettebar Cad ToolBar\n",    "Failed to create Cad Edit Toolbar\n",
    "Failed to create palettebar PCSToolBar\n",     "Failed to create palettebar OrnToolBar\n",
    "Failed to create palettebar ConstructToolBar\n", "Failed to create palettebar AutoRunToolBar\n",
    "Failed to create palettebar EditToolBar\n"};
constexpr bool kToolBarVisible[MainWnd::TB_COUNT] = {true, true, true, true, false, false, false};


// The bit of each tool bar in the "ToolBars"/"SnapShot" word.
constexpr int kSnapshotBit[MainWnd::TB_COUNT] = {2, 1, 7, 4, 6, 0, 3};
constexpr DWORD kSnapshotMotorBar = 1u << 5;
constexpr DWORD kSnapshotFullDro = 1u << 8;
constexpr DWORD kSnapshotCadEdit = 1u << 9;

QMainWindow* FrameOf(const CWnd* wnd) { return qobject_cast<QMainWindow*>(wnd->GetSafeHwnd()); }
QToolBar* ToolBarOf(const CWnd* wnd) { return qobject_cast<QToolBar*>(wnd->GetSafeHwnd()); }

CString BarStateSection(const char* name) { return FormatString("%s-Summary", name); }
}  // namespace

bool MainWnd::CreateDialogBars() {
    if (!m_MeasureBar.Create(this)) {
        TRACE("Failed to create palettebar AutoBox\n");
        return false;
    }
    m_MeasureBar.CreateButtons();
    const struct {
        CDialogBar* bar;
        UINT id;
        UINT style;
        const char* trace;
    } bars[] = {{&m_PimBar, IDD_PIMBAR, kRightBar, "Failed to create palettebar PimBox\n"},
                {&m_CadEditBar, IDD_CADEDIT, kRightBar, "Failed to create Cad Edit Bar\n"}};
    for (const auto& b : bars) {
        if (!b.bar->Create(this, b.id, b.style, b.id)) {
            TRACE("%s", b.trace);
            return false;
        }
        b.bar->GetSafeHwnd()->setObjectName(QString::number(b.id));
    }
    if (!m_FullDroBar.Create(this, kRightBar)) {
        TRACE("Failed to create palettebar FullDROBox\n");
        return false;
    }
    m_FullDroBar.GetSafeHwnd()->setObjectName(QString::number(IDD_FULLDRO));
    m_PimBar.InitControls();
    m_MotorBar.Bind(m_Stagera, m_Machine, [this] { return m_Machine.m_bSingleStep != FALSE; });
    if (!m_MotorBar.Create(this, kTopBar)) {
        TRACE("Failed to create palettebar Motor controls\n");
        return false;
    }
    m_MotorBar.GetSafeHwnd()->setObjectName(QString::number(IDD_MOTORBAR));
    return true;
}

bool MainWnd::CreateToolBars() {
    for (int i = 0; i < TB_COUNT; ++i) {
        CToolBar& bar = m_Toolbars[i];
        if (!bar.CreateEx(this, 0, kToolBarVisible[i] ? kVisibleToolBar : kHiddenToolBar, kToolBarIds[i]) ||
            !bar.LoadToolBar(kToolBarIds[i])) {
            TRACE("%s", kToolBarTraces[i]);
            return false;
        }
        bar.GetSafeHwnd()->setObjectName(QString::number(kToolBarIds[i]));
    }
    return true;
}

void MainWnd::DockToolBars() {
    QMainWindow* frame = FrameOf(this);
    for (int i = 0; i < TB_COUNT; ++i) {
        m_Toolbars[i].SetWindowText(kToolBarTitles[i]);
        ToolBarOf(&m_Toolbars[i])->setAllowedAreas(Qt::TopToolBarArea | Qt::RightToolBarArea);
    }
    frame->setDockOptions(frame->dockOptions() | QMainWindow::AllowNestedDocks);
    // The work area stays wide enough for the status window's texts and tall enough for it and the views.
    frame->centralWidget()->setMinimumSize(StatusWnd::kMinWidth, StatusWnd::kHeight + kSmallestViews);
    frame->addToolBar(Qt::RightToolBarArea, ToolBarOf(&m_Toolbars[TB_GRAPHIC]));
    frame->addToolBar(Qt::TopToolBarArea, ToolBarOf(&m_Toolbars[TB_CADEDIT]));
    frame->addToolBar(Qt::TopToolBarArea, ToolBarOf(&m_Toolbars[TB_PCS]));
    DockBarLeftOf(&m_Toolbars[TB_FEATURES], &m_Toolbars[TB_PCS]);
    for (int i : {TB_CONSTRUCT, TB_AUTORUN, TB_EDIT}) frame->addToolBar(Qt::TopToolBarArea, ToolBarOf(&m_Toolbars[i]));
}

void MainWnd::DockBarLeftOf(CToolBar* pBar, CToolBar* pLeftOf) {
    RecalcLayout();
    QMainWindow* frame = FrameOf(this);
    // Adding a bar to its neighbour's side puts it at the end of the row the neighbour ends.
    frame->addToolBar(frame->toolBarArea(ToolBarOf(pLeftOf)), ToolBarOf(pBar));
}

void MainWnd::WrapToolBarRows() {
    QMainWindow* frame = FrameOf(this);
    const int width = frame->width();
    int used = 0;
    for (int i : {TB_CADEDIT, TB_PCS, TB_FEATURES, TB_CONSTRUCT, TB_AUTORUN, TB_EDIT}) {
        QToolBar* bar = ToolBarOf(&m_Toolbars[i]);
        if (bar->isHidden() || frame->toolBarArea(bar) != Qt::TopToolBarArea || bar->isFloating()) continue;
        const int wanted = bar->sizeHint().width();
        if (frame->toolBarBreak(bar)) frame->removeToolBarBreak(bar);
        if (used > 0 && used + wanted > width) {
            frame->insertToolBarBreak(bar);
            used = 0;
        }
        used += wanted;
    }
}

void MainWnd::RestoreLayout() {
    LoadBarState(kBarStateName);
    SaveToolBarSnapshot(1, FALSE);
    const bool fullDro = systemState.machineFlags.TestBits(CMMflags::FullDro);
    if (!fullDro) ShowControlBar(&m_FullDroBar, FALSE, FALSE);
    ShowControlBar(&m_PimBar, FALSE, FALSE);
    ShowControlBar(&m_MeasureBar, FALSE, FALSE);
    if (fullDro) {
        ShowControlBar(&m_Toolbars[TB_GRAPHIC], FALSE, FALSE);
        ShowControlBar(&m_Toolbars[TB_CADEDIT], FALSE, FALSE);
    }
}

void MainWnd::SaveToolBarSnapshot(int flag, BOOL hide) {
    CProfile& profile = AfxGetProfile();
    if (flag == 1) {
        // Without a saved snapshot the bars stay as created: a fresh profile must not hide them all.
        if (!profile.HasKey("ToolBars", "SnapShot")) return;
        DWORD word = DWORD(profile.GetProfileInt("ToolBars", "SnapShot", 0));
        for (int i = 0; i < TB_COUNT; ++i) ShowControlBar(&m_Toolbars[i], (word >> kSnapshotBit[i]) & 1, FALSE);
        m_settings.m_bMotionRibbon = (word & kSnapshotMotorBar) != 0;
        ShowControlBar(&m_MotorBar, m_settings.m_bMotionRibbon, FALSE);
        ShowControlBar(&m_FullDroBar, (word & kSnapshotFullDro) != 0, FALSE);
        ShowControlBar(&m_CadEditBar, (word & kSnapshotCadEdit) != 0, FALSE);
        return;
    }
    DWORD word = 0;
    for (int i = 0; i < TB_COUNT; ++i)
        if (m_Toolbars[i].IsWindowVisible()) word |= 1u << kSnapshotBit[i];
    if (m_MotorBar.IsWindowVisible()) word |= kSnapshotMotorBar;
    if (m_FullDroBar.IsWindowVisible()) word |= kSnapshotFullDro;
    if (m_CadEditBar.IsWindowVisible()) word |= kSnapshotCadEdit;
    profile.WriteProfileInt("ToolBars", "SnapShot", int(word));
    if (!hide) return;
    for (int i : {TB_AUTORUN, TB_GRAPHIC, TB_EDIT, TB_FEATURES, TB_CONSTRUCT, TB_PCS})
        ShowControlBar(&m_Toolbars[i], FALSE, FALSE);
    ShowControlBar(&m_MotorBar, FALSE, FALSE);
    m_settings.m_bMotionRibbon = FALSE;
    ShowControlBar(&m_FullDroBar, (word & kSnapshotFullDro) != 0, FALSE);
    ShowControlBar(&m_CadEditBar, FALSE, FALSE);
}

// The docking layout of the bars, kept in the section that the layout cleaning deletes.
void MainWnd::SaveBarState(const char* name) {
    QByteArray state = FrameOf(this)->saveState().toBase64();
    AfxGetProfile().WriteProfileString(BarStateSection(name).c_str(), "State", state.constData());
}

void MainWnd::LoadBarState(const char* name) {
    CString state = AfxGetProfile().GetProfileString(BarStateSection(name).c_str(), "State", "");
    if (!state.IsEmpty()) FrameOf(this)->restoreState(QByteArray::fromBase64(QByteArray(state.c_str())));
}

// The Features bar shows the from-CAD buttons off line and the measuring buttons on line; the
// Constructions bar's table follows the mode too.
int MainWnd::ReloadToolBar(UINT nBarId) {
    if (!m_Toolbars[TB_FEATURES].IsWindow()) return 0;
    const bool cad = systemState.generalFlags.TestBits(kCadMode);
    switch (nBarId) {
    case kFeaturesTable:
    case kCadFeaturesTable: {
        const bool sensing = systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable);
        return m_Toolbars[TB_FEATURES].LoadToolBar(cad ? kCadFeaturesTable : sensing ? kSensingFeaturesTable : kFeaturesTable);
    }
    case kConstructTable:
    case kCadConstructTable: return m_Toolbars[TB_CONSTRUCT].LoadToolBar(cad ? kCadConstructTable : kConstructTable);
    default: return int(nBarId);
    }
}

// The status window is the band along the bottom, above the status bar; the views share the rest.
void MainWnd::ArrangeViews() { m_pCommands->Layout().LayoutPanes(); }

void MainWnd::ShowStylusInStatusBar() {
    if (!m_StatusBar.IsWindow()) return;
    const Stylus_tp* stylus = TheStylusDb().GetCurrent();
    CString text = AfxLoadString(kNoStylus);
    if (stylus && (stylus->qualType == 0 || stylus->qualType == 2 || stylus->qualType == 3)) {
        const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
        // The unit's decimals, as every start and open leaves them; the display precision is not set by all.
        const int unit = UnitPrecision(metric);
        const int precision = unit >= 1 && unit <= 20 ? unit : 1;
        text = FormatString("Stylus %d: \u00D8 = %.*f", stylus->id, precision,
                            metric ? stylus->diameter * 25.4 : stylus->diameter);
    } else if (stylus) {
        text = Stylus_tp::GetQualTypeText(stylus);
    }
    // Every paint asks; the pane repaints only when its text changes.
    if (m_StatusBar.GetPaneText(1) != text) m_StatusBar.SetPaneText(1, text.c_str());
}

// The graphics window paints itself: asking it to redraw from here would paint the frame again.
void MainWnd::OnPaint() {
    ArrangeViews();
    ShowStylusInStatusBar();
    CFrameWnd::OnPaint();
}

void MainWnd::OnSize(UINT nType, int cx, int cy) {
    CFrameWnd::OnSize(nType, cx, cy);
    ArrangeViews();
    if (m_GraphicWin.IsWindow()) m_GraphicWin.OnRefresh();
}

// The ribbon flag follows the bar, so the layout places it and the setting keeps it.
void MainWnd::OnMotionRibbon() {
    m_settings.m_bMotionRibbon = !m_MotorBar.IsWindowVisible();
    ShowControlBar(&m_MotorBar, m_settings.m_bMotionRibbon, FALSE);
    RecalcLayout();
}

// The ribbon drives the machine, so it is offered only under DCC.
void MainWnd::OnUpdateMotionRibbon(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_settings.m_bDcc);
    pCmdUI->SetCheck(m_MotorBar.IsWindowVisible() ? 1 : 0);
}
