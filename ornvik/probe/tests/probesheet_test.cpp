// The pages of the stylus sheets: which pages each command's sheet holds under the option word, and the
// pages made for one sheet from a table of factories, with the rack set-up page published while they live.
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/commandids.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/ui/mainwndhooks.h"
#include "probetest.h"

namespace {
using namespace ProbePage;
// Short names for the option bits, ORed together to make the option words of the cases.
constexpr DWORD kScr200 = CMMflags::Scr200, kMcr20 = CMMflags::Mcr20, kHead = CMMflags::MotorizedHead,
                kLaser = CMMflags::LdiLaserActive;
}  // namespace

// The page lists are compared as vectors, so order counts as well as content. For the manager the
// options insert pages at fixed places: the laser page after kQualify, then the rack pages, then
// the head page. Either rack bit brings the rack pages, and both bits together bring them once.
// The head controls command keeps its page even without the head bit.
TEST(StylusSheetPages, EachCommandHoldsItsPagesInOrderAsTheOptionsAllow) {
    const std::vector<UINT> manager = {kStylusManager, kQualify, kQualification, kEnterDiameter, kReQualify};
    const std::vector<UINT> rackSetup = {kRackOrientation, kRackBayGeometry, kRackSetup};
    const struct {
        UINT command;
        DWORD options;
        std::vector<UINT> pages;
    } cases[] = {
        {ID_STYLUS_MANAGER, 0, manager},
        // Bits that are no page's leave the manager as it is.
        {ID_STYLUS_MANAGER, CMMflags::RotaryAxis | CMMflags::FileLock | CMMflags::TipLoaded, manager},
        {ID_STYLUS_MANAGER, kLaser,
         {kStylusManager, kQualify, kLaserQualification, kQualification, kEnterDiameter, kReQualify}},
        {ID_STYLUS_MANAGER, kScr200,
         {kStylusManager, kQualify, kBayAssignments, kRackSetup, kQualification, kEnterDiameter, kReQualify}},
        {ID_STYLUS_MANAGER, kMcr20,
         {kStylusManager, kQualify, kBayAssignments, kRackSetup, kQualification, kEnterDiameter, kReQualify}},
        {ID_STYLUS_MANAGER, kHead,
         {kStylusManager, kQualify, kHeadControls, kQualification, kEnterDiameter, kReQualify}},
        {ID_STYLUS_MANAGER, kLaser | kScr200 | kMcr20 | kHead,
         {kStylusManager, kQualify, kLaserQualification, kBayAssignments, kRackSetup, kHeadControls, kQualification,
          kEnterDiameter, kReQualify}},
        {ID_STYLUS_BAY_STATUS, 0, {kBayAssignments}},
        {ID_STYLUS_BAY_STATUS, kScr200 | kHead | kLaser, {kBayAssignments}},
        {ID_STYLUS_SCR200_SETUP, kScr200, rackSetup},
        {ID_STYLUS_MCR20_SETUP, kMcr20, rackSetup},
        {ID_STYLUS_SCR200_HEAD_SETUP, kScr200 | kHead, {kHeadControls, kRackOrientation, kRackBayGeometry, kRackSetup}},
        {ID_STYLUS_MCR20_HEAD_SETUP, kMcr20 | kHead, {kHeadControls, kRackOrientation, kRackBayGeometry, kRackSetup}},
        {ID_STYLUS_HEAD_CONTROLS, kHead, {kHeadControls}},
        {ID_STYLUS_HEAD_CONTROLS, kScr200 | kLaser, {kHeadControls}},
        // The diameter entry and the database manager are no sheets.
        {ID_STYLUS_ENTER_DIAMETER, kScr200 | kHead, {}},
        {ID_STYLUS_DB_MANAGER, kScr200 | kHead, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StylusSheetPageIds(c.command, c.options), c.pages) << c.command << " options 0x" << std::hex << c.options;
}

// Tests for pages made from factories. The factories write into this fixture's list of commands,
// so a test can tell how many pages were made and for which command.
class ProbeSheetPagesTest : public GuiTest {
protected:
    void TearDown() override {
        // The published page is a pointer kept outside the fixture, so it is cleared here and
        // cannot reach the next test.
        PublishOpenSetupPage(nullptr);
        GuiTest::TearDown();
    }
    // Bare pages for those ids, each counting the command it was made for.
    ProbePageFactories Factories(const std::vector<UINT>& ids) {
        ProbePageFactories factories;
        for (UINT id : ids) {
            // Templates stay registered from one call to the next, so an id that is already known
            // is not registered again.
            if (!AfxFindDialogTemplate(id)) AfxRegisterDialogTemplate({id, "Page", 100, 50, {}});
            // The id is captured by value because the factory runs after this loop has ended.
            factories[id] = [this, id](const ProbePageContext& c) {
                commands.push_back(c.command);
                return std::make_unique<CPropertyPage>(id);
            };
        }
        return factories;
    }
    static ProbePageContext Context(UINT command) {
        ProbePageContext context;
        context.command = command;
        return context;
    }
    std::vector<UINT> commands;
};

TEST_F(ProbeSheetPagesTest, APageWithoutAFactoryStaysOutAndIsNamed) {
    // The command asks for four pages and two have factories. The sheet gets those two in its own
    // order, and Missing() names the other two, also in sheet order.
    ProbeSheetPages pages(Context(ID_STYLUS_SCR200_HEAD_SETUP), kScr200 | kHead,
                          Factories({kHeadControls, kRackBayGeometry}));
    CPropertySheet sheet(kProbeSheetCaption);
    pages.AddTo(sheet);
    EXPECT_EQ(PageTemplates(sheet), (std::vector<UINT>{kHeadControls, kRackBayGeometry}));
    EXPECT_EQ(pages.Missing(), (std::vector<UINT>{kRackOrientation, kRackSetup}));
    // Parentheses make a vector of two equal elements, one for each page made; braces would make a
    // list of 2 and the id.
    EXPECT_EQ(commands, (std::vector<UINT>(2, ID_STYLUS_SCR200_HEAD_SETUP)));
    // The set-up page is among the missing ones, so there is none to publish.
    EXPECT_EQ(OpenSetupPage(), nullptr);
}

TEST_F(ProbeSheetPagesTest, TheRackSetupPageIsPublishedWhileThePagesLive) {
    const struct {
        UINT command;
        DWORD options;
        std::vector<UINT> shown;
    } cases[] = {
        {ID_STYLUS_SCR200_SETUP, kScr200, {kRackSetup}},
        {ID_STYLUS_MANAGER, kMcr20, {kRackSetup}},
        // Without a rack option the manager shows no set-up page, yet results still find one.
        {ID_STYLUS_MANAGER, 0, {}},
    };
    for (const auto& c : cases) {
        {
            // The inner block ends the pages' life before the check that nothing is published any
            // more. The sheet is declared after the pages and so is destroyed first, while the
            // pages it points to still exist.
            ProbeSheetPages pages(Context(c.command), c.options, Factories({kRackSetup}));
            CPropertySheet sheet(kProbeSheetCaption);
            pages.AddTo(sheet);
            EXPECT_EQ(PageTemplates(sheet), c.shown) << c.command;
            // An assertion that stops the test, since the next lines dereference the pointer.
            ASSERT_NE(OpenSetupPage(), nullptr) << c.command;
            EXPECT_EQ(OpenSetupPage()->GetTemplateID(), kRackSetup);
            // As the one page with a factory it has index 0. In the last case it is made and
            // published but not added to the sheet, which gives -1.
            EXPECT_EQ(sheet.GetPageIndex(OpenSetupPage()), c.shown.empty() ? -1 : 0) << c.command;
        }
        EXPECT_EQ(OpenSetupPage(), nullptr) << c.command;
    }
    // A sheet that can never hold it publishes none.
    ProbeSheetPages pages(Context(ID_STYLUS_HEAD_CONTROLS), kScr200, Factories({kRackSetup, kHeadControls}));
    // The rack option and a factory for the set-up page are both present here; it is the command
    // that rules the page out.
    EXPECT_EQ(OpenSetupPage(), nullptr);
}

namespace {
// Counts redraws while it lives. The constructor installs it and keeps the hooks that were there,
// and the destructor puts them back, so later tests see the earlier state.
struct CountingHooks : CMainWndHooks {
    CountingHooks() { previous = AfxSetMainWndHooks(this); }
    ~CountingHooks() override { AfxSetMainWndHooks(previous); }
    void RefreshGraphics() override { ++refreshes; }
    CMainWndHooks* previous = nullptr;
    int refreshes = 0;
};
}  // namespace

TEST_F(ProbeSheetPagesTest, MovingTheManagerRedrawsTheGraphicsView) {
    CountingHooks hooks;
    ProbeSheetPages pages(Context(ID_STYLUS_MANAGER), 0, Factories({kStylusManager}));
    ProbeSheet sheet(kProbeSheetCaption);
    pages.AddTo(sheet);
    sheet.SetWizardMode();
    ASSERT_TRUE(sheet.Create());
    AfxPumpUntilIdle();
    // Creating the sheet may redraw too, so the count is taken after the first pump and later
    // redraws are measured against it.
    const int before = hooks.refreshes;
    sheet.MoveWindow(40, 50, 500, 400);
    AfxPumpUntilIdle();
    // A move may cause more than one redraw, so the test asks for an increase and not for an exact
    // number.
    EXPECT_GT(hooks.refreshes, before);
    sheet.DestroyWindow();
}
