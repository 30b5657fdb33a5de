// The README's first steps done in order on the in-process simulated machine from a fresh home, as a
// newcomer does them: through the menus, the tool bar and the dialogs, each command the README names
// chosen in the state the README has put the program in. The pictures of the way go to the build folder.
#include <QAction>
#include <QImage>
#include <QToolBar>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include "framework/gui/filedialog.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/report/tests/pdftext.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
// The block of the default scene: from (12, 10, 0) to (18, 16, 3).
constexpr double kTop = 3.0;
Touch Into(Vec surface, Vec normal) { return {surface + 0.15 * normal, surface + -0.05 * normal}; }

CString Shots() { return ORNVIK_ARTEFACT_DIR; }

// Pixels that are not the colour of the picture's corner.
int Ink(const QImage& picture) {
    if (picture.isNull()) return 0;
    const QRgb background = picture.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += picture.pixel(x, y) != background;
    return ink;
}
}  // namespace

class FirstStepsTest : public SimMeasureTest {
protected:
    // The machine is the README's: the steps themselves switch the motors on, home and choose the stylus.
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        SimAppTest::SetUp();
    }
    void Start() {
        StartWithSimulator(MachineOptions());
        if (HasFatalFailure()) return;
        m_frame->MoveWindow(0, 0, 1280, 960);
        AfxPumpUntilIdle();
    }
    void Shot(const char* name) {
        AfxPumpUntilIdle();
        m_frame->GetSafeHwnd()->grab().toImage().save((Shots() + "/" + name + ".png").c_str());
    }
    // The graphics window's picture, kept under the name.
    QImage Graphics(const char* name) {
        AfxPumpUntilIdle();
        QImage picture = m_frame->m_GraphicWin.GrabFrame();
        picture.save((Shots() + "/" + name + ".png").c_str());
        return picture;
    }
    // The frame's menu item, which must be enabled, chosen as the operator chooses it.
    void Choose(const char* caption) { ChooseFromMenu(*m_frame, caption); AfxPumpUntilIdle(); }
    bool MenuEnabled(const char* caption) {
        m_frame->UpdateCmdUI();
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        return id != 0 && !(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED);
    }
    // The tool-bar button of the command, which must be there and enabled, pressed.
    void PressBarButton(int bar, UINT id) {
        m_frame->UpdateCmdUI();
        QToolBar* toolBar = m_frame->m_Toolbars[bar].GetSafeHwnd()->findChild<QToolBar*>();
        if (!toolBar) toolBar = qobject_cast<QToolBar*>(m_frame->m_Toolbars[bar].GetSafeHwnd());
        ASSERT_NE(toolBar, nullptr);
        for (QAction* a : toolBar->actions())
            if (a->data().toUInt() == id) {
                ASSERT_TRUE(a->isEnabled()) << id;
                a->trigger();
                AfxPumpUntilIdle();
                return;
            }
        FAIL() << "no button " << id;
    }
    // What the status window drew at its last paint, of that font.
    std::vector<CString> Painted(CStatusText::Font font) {
        AfxPumpUntilIdle();
        std::vector<CString> texts;
        for (const CStatusText& t : m_frame->m_StatusWnd.GetPaintedTexts())
            if (t.font == font && !t.text.IsEmpty()) texts.push_back(t.text);
        return texts;
    }
    bool PanelPainted() {
        for (const CString& t : Painted(CStatusText::kPanel))
            if (t == "AXIS  ORIGIN") return true;
        return false;
    }
    CString StatusLinePainted() {
        const std::vector<CString> lines = Painted(CStatusText::kLine);
        return lines.empty() ? CString() : lines.front();
    }
    void WhenAsked(int command, const std::vector<Touch>& touches) {
        ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.command == command; }, 30000))
            << "waited for " << command << ", the command is " << m_frame->Document().session.command;
        for (const Touch& t : touches) ASSERT_TRUE(Probe(t, 1.000101));
    }
    // Four hits from above on the top face, clear of the bore, the boss and the cone.
    static std::vector<Touch> TopTouches() {
        std::vector<Touch> top;
        for (const auto& xy : {std::pair{12.5, 10.5}, {17.5, 10.5}, {17.5, 12.5}, {12.5, 12.5}})
            top.push_back(Into({xy.first, xy.second, kTop}, {0, 0, 1}));
        return top;
    }
    // Quick PCS on the block: the top face, two points on the face at x = 18 and one on the face at y = 16.
    void QuickPcs() {
        Choose("Quick PCS");
        WhenAsked(ID_QUICK_PCS, TopTouches());
        WhenAsked(ID_QUICK_PCS_ORIGIN_DONE, {Into({18.0, 11.5, 1.5}, {1, 0, 0})});
        WhenAsked(ID_QUICK_PCS_POINT2, {Into({18.0, 14.5, 1.5}, {1, 0, 0})});
        WhenAsked(ID_QUICK_PCS_ALIGN_ORIGIN, {Into({15.0, 16.0, 1.5}, {0, 1, 0})});
        ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.command == 0; }, 30000));
    }
    // The window's lines of the last feature.
    std::vector<CString> ListedOfLast() {
        const ent_tp* last = LastRecord();
        std::vector<CString> lines;
        const ResultWin& list = m_frame->m_ResultWin;
        for (int i = 0; last && i < list.GetCount(); ++i) {
            if (int(DWORD(list.GetItemData(i))) != ResultWin::kItemOffset + last->featureNumber) continue;
            CString text;
            list.GetText(i, text);
            lines.push_back(text);
        }
        return lines;
    }
};

TEST_F(FirstStepsTest, TheReadmeStepsReachValuesOnScreenAndOnPaperAndAReopenedProgramShowsItsSystem) {
    // Step 1: the header's Accept, then the Stylus Manager that cannot finish yet: Cancel.
    Start();
    if (HasFatalFailure()) return;
    std::vector<CString> firstDialogs;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            firstDialogs.push_back(r.window ? CString(r.window->GetRuntimeClass()->m_lpszClassName) : r.text);
            if (auto* header = dynamic_cast<CHeaderDialog*>(r.window)) {
                PressButton(header, IDOK);
                return IDOK;
            }
            return IDCANCEL;
        });
        Choose("&New");
    }
    ASSERT_EQ(firstDialogs.size(), 2u) << "the header and the Stylus Manager, nothing more";
    EXPECT_EQ(firstDialogs[0], "CHeaderDialog");
    EXPECT_TRUE(m_frame->IsWindowEnabled()) << "the window is the operator's again";
    Shot("firststeps-1-started");

    // Step 3: motors, homing, the read-out.
    CModalResponderScope answer([](CModalRequest& r) { return r.defaultResult; });
    EXPECT_TRUE(MenuEnabled("&Motors On/Off"));
    Choose("&Motors On/Off");
    ASSERT_TRUE(m_frame->m_Stagera.IsMotorOn());
    EXPECT_TRUE(MenuEnabled("&Home the System"));
    {
        CModalResponderScope ok([](CModalRequest&) { return INT_PTR(IDOK); });
        Choose("Go &Home");
        ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsHomed() != FALSE; })) << "the machine homed";
        EXPECT_TRUE(RunUntil([&] { return m_frame->m_StatusWnd.GetStatusText() == "Machine Homed"; }, 10000))
            << m_frame->m_StatusWnd.GetStatusText();
    }
    Choose("On-Screen &DRO");
    ASSERT_NE(CDroDlg::s_pActive, nullptr) << "the read-out";
    Shot("firststeps-2-homed");

    // Step 5: the Stylus Manager is there to choose now; the stylus it qualifies is put in as it leaves it.
    EXPECT_TRUE(MenuEnabled("&Stylus Manager"));
    InstallBallStylus();
    MeasureByDcc();

    // Step 6: the panel asks for every axis until Quick PCS is done, then goes; no hit count stays behind.
    EXPECT_TRUE(PanelPainted());
    // Step by step, the commands work on the plane just measured.
    ASSERT_NE(Measure(ID_MEASURE_PLANE, TopTouches()), nullptr);
    EXPECT_EQ(ListedOfLast().size(), 1u) << "the title line alone";
    for (const char* pcs : {"Orie&nt", "&Align", "&Origin", "Quick PCS"}) EXPECT_TRUE(MenuEnabled(pcs)) << pcs;
    QuickPcs();
    EXPECT_FALSE(PanelPainted());
    EXPECT_EQ(StatusLinePainted().Left(23), "Current Status: PCS 1 /") << StatusLinePainted();
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "PCS 1 Established");
    EXPECT_TRUE(Painted(CStatusText::kCount).empty()) << Painted(CStatusText::kCount).front();

    // Step 7: Point on the Features tool bar, one touch on the top face; it lists its values.
    PressBarButton(MainWnd::TB_FEATURES, ID_MEASURE_POINT);
    ASSERT_TRUE(Probe(Into({15.0, 13.0, kTop}, {0, 0, 1}), 1.000101));
    ASSERT_NE(LastRecord(), nullptr);
    EXPECT_EQ(LastRecord()->kind, kKindPoint);
    EXPECT_GT(ListedOfLast().size(), 1u) << "the title line and the values";
    Shot("firststeps-3-values");

    const std::filesystem::path pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / "firststeps.pdf";
    EXPECT_TRUE(MenuEnabled("&Print..."));
    PrintReportTo(pdf);
    const CString printed = PdfText(pdf.c_str());
    EXPECT_NE(printed.Find("PCS 1 Established"), -1) << printed;
    EXPECT_NE(printed.Find("Point"), -1) << printed;

    // Save As, File/New, File/Open: the status window paints PCS 1 and no panel.
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "FirstSteps.OVK");
    auto files = [&](CModalRequest& r) -> INT_PTR {
        if (auto* d = dynamic_cast<CFileDialog*>(r.window)) {
            d->SetSelectedPaths({path});
            return IDOK;
        }
        if (dynamic_cast<CHeaderDialog*>(r.window)) return IDCANCEL;
        return r.defaultResult;
    };
    {
        CModalResponderScope scope(files);
        Choose("Save &As...");
        ASSERT_TRUE(FileExists(path));
        Choose("&New");
    }
    EXPECT_TRUE(PanelPainted()) << "a new inspection has no system";
    EXPECT_NE(CDroDlg::s_pActive, nullptr) << "File/New leaves the read-out open";
    {
        CModalResponderScope scope(files);
        Choose("&Open");
    }
    EXPECT_FALSE(PanelPainted()) << "the reopened program's system is complete";
    EXPECT_EQ(StatusLinePainted().Left(23), "Current Status: PCS 1 /") << StatusLinePainted();
    Shot("firststeps-4-reopened");
    EXPECT_TRUE(MenuEnabled("&Part")) << "File/Recover/Part, which step 8 names";
}

TEST_F(FirstStepsTest, AnEmptyInspectionKeepsItsTriadAndAReopenedPointDrawsAsItDidWhenMeasured) {
    Start();
    if (HasFatalFailure()) return;
    CModalResponderScope answer([](CModalRequest& r) {
        return dynamic_cast<CHeaderDialog*>(r.window) ? INT_PTR(IDCANCEL) : INT_PTR(IDOK);
    });
    Command(ID_TOGGLE_MOTORS);
    Command(ID_HOME_MACHINE);
    ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsHomed() != FALSE; }));
    InstallBallStylus();
    MeasureByDcc();
    const int emptyInk = Ink(Graphics("graphics-1-empty"));
    ASSERT_GT(emptyInk, 0) << "the triad of an empty inspection";

    for (const auto& xy : {std::pair{12.5, 10.5}, {17.5, 12.5}}) {
        Command(ID_MEASURE_POINT);
        ASSERT_TRUE(Probe(Into({xy.first, xy.second, kTop}, {0, 0, 1}), 1.000101));
    }
    m_frame->ZoomFit();
    // The view frames the two points; the triad at the machine's zero lies outside it.
    const int measuredInk = Ink(Graphics("graphics-2-measured"));
    EXPECT_GT(measuredInk, 0);
    const CString path = PathJoin(AfxGetDefaultInspectionFolder(), "Points.OVK");
    ASSERT_TRUE(SaveAs(path));

    Command(ID_FILE_NEW);
    m_frame->ZoomFit();
    const int afterNew = Ink(Graphics("graphics-3-new-zoomed"));
    EXPECT_GT(afterNew, 0) << "Zoom All on the empty inspection keeps the triad";
    EXPECT_NEAR(afterNew, emptyInk, emptyInk / 5 + 1);

    Reopen(path);
    m_frame->ZoomFit();
    EXPECT_NEAR(Ink(Graphics("graphics-4-reopened")), measuredInk, measuredInk / 10 + 1) << "the points draw as they did";
}
