/*
 * Builds the stylus wizard sheets and makes the stylus change when the full manager closes.
 * StylusSheetPageIds turns the command and the option word into an ordered list of page ids,
 * ProbeSheetPages makes those pages through the factories, and AddTo lends them to the sheet. The
 * pages stay owned by ProbeSheetPages, which therefore has to outlive the sheet's use of them. One
 * pointer in this file publishes the rack set-up page to the code that delivers results to it.
 */
#include "ornvik/probe/probesheet.h"
#include <algorithm>
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/commandids.h"
#include "ornvik/probe/headpage.h"
#include "ornvik/probe/scr200defgeo.h"
#include "ornvik/probe/styluscapturepts.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusenterdia.h"
#include "ornvik/probe/stylusqualify.h"
#include "ornvik/probe/stylusscr200.h"
#include "ornvik/probe/stylusscr200geo.h"
#include "ornvik/probe/stylusscr200setup.h"
#include "ornvik/probe/stylusselect.h"
#include "ornvik/ui/mainwndhooks.h"

IMPLEMENT_DYNAMIC(ProbeSheet, CPropertySheet)

ProbeSheet::ProbeSheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

ProbeSheet::ProbeSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

// Compares the current stylus with the one noted by OnInitDialog: a sheet opened on stylus 3 and
// closed on 5 changes to 5, while one closed on 3 does nothing.
ProbeSheet::~ProbeSheet() {
    StylusDb& db = TheStylusDb();
    // Without a current stylus, or with one the move tag cannot name (the edge finder), the id would be
    // 0 and the change would put stylus 0 in its place.
    const Stylus_tp* current = db.GetCurrent();
    if (!current || current->id != db.GetCurrentId()) return;
    if (db.GetCurrentId() != m_nOpeningId) db.ChangeStylus(db.GetCurrentId(), false, true, true);
}

// The opening id is read after the base class has initialised the dialog and before the operator
// can pick another stylus.
BOOL ProbeSheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    m_nOpeningId = TheStylusDb().GetCurrentId();
    return TRUE;
}

// Shared by OnMove and OnSize, which call it after the base class has handled the event.
void ProbeSheet::OnWindowPosChanged() { MainWndHooks().RefreshGraphics(); }

void ProbeSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    OnWindowPosChanged();
}

void ProbeSheet::OnSize(UINT nType, int cx, int cy) {
    CPropertySheet::OnSize(nType, cx, cy);
    OnWindowPosChanged();
}

std::vector<UINT> StylusSheetPageIds(UINT command, DWORD options) {
    using namespace ProbePage;
    // Either rack option is enough; both kinds of rack use the same pages.
    const bool rack = (options & (CMMflags::Scr200 | CMMflags::Mcr20)) != 0;
    switch (command) {
    // The order of insertion is the order of the pages in the sheet. With a rack and a motorized
    // head but no laser it runs: manager, qualify, bay assignments, rack set-up, head controls,
    // qualification, enter diameter, re-qualify.
    case ID_STYLUS_MANAGER: {
        std::vector<UINT> ids = {kStylusManager, kQualify};
        if (options & CMMflags::LdiLaserActive) ids.push_back(kLaserQualification);
        if (rack) ids.insert(ids.end(), {kBayAssignments, kRackSetup});
        if (options & CMMflags::MotorizedHead) ids.push_back(kHeadControls);
        ids.insert(ids.end(), {kQualification, kEnterDiameter, kReQualify});
        return ids;
    }
    case ID_STYLUS_BAY_STATUS: return {kBayAssignments};
    case ID_STYLUS_SCR200_SETUP:
    case ID_STYLUS_MCR20_SETUP: return {kRackOrientation, kRackBayGeometry, kRackSetup};
    case ID_STYLUS_SCR200_HEAD_SETUP:
    case ID_STYLUS_MCR20_HEAD_SETUP: return {kHeadControls, kRackOrientation, kRackBayGeometry, kRackSetup};
    case ID_STYLUS_HEAD_CONTROLS: return {kHeadControls};
    // An empty list makes ProbeSheetPages::Empty() true, which is how a caller can tell that the
    // command has no sheet.
    default: return {};
    }
}

// Built once, on the first call, and shared afterwards. The factories hold no state and take what
// they need from the context; one that finds a required pointer null returns null instead of a
// page, and the id is then recorded as missing.
const ProbePageFactories& DefaultProbePageFactories() {
    static const ProbePageFactories factories = {
        {ProbePage::kQualification,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             return c.capture ? std::make_unique<StylusCapturePts>(*c.capture) : nullptr;
         }},
        {ProbePage::kRackOrientation,
         [](const ProbePageContext&) -> std::unique_ptr<CPropertyPage> { return std::make_unique<SCR200DefGeo>(); }},
        {ProbePage::kEnterDiameter,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             return c.db ? std::make_unique<StylusEnterDia>(*c.db) : nullptr;
         }},
        {ProbePage::kHeadControls,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             // The command goes to the page as well, since this page appears in the sheets of
             // several commands.
             return c.head && c.db ? std::make_unique<StylusPH9Ctrl>(*c.head, int(c.command), *c.db) : nullptr;
         }},
        {ProbePage::kStylusManager,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             return c.select && c.db ? std::make_unique<StylusSelect>(*c.select, *c.db) : nullptr;
         }},
        {ProbePage::kQualify,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             return c.db ? std::make_unique<StylusQualify>(*c.db) : nullptr;
         }},
        {ProbePage::kReQualify,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             return c.db ? std::make_unique<StylusReQualify>(*c.db) : nullptr;
         }},
        // The full manager assigns bays; the bay status sheet only shows them.
        {ProbePage::kBayAssignments,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             return c.rack && c.rackHost && c.machine && c.db
                        ? std::make_unique<StylusSCR200>(*c.rack, *c.rackHost, *c.machine, *c.db,
                                                         c.command == ID_STYLUS_MANAGER)
                        : nullptr;
         }},
        {ProbePage::kRackBayGeometry,
         [](const ProbePageContext&) -> std::unique_ptr<CPropertyPage> { return std::make_unique<StylusSCR200Geo>(); }},
        {ProbePage::kRackSetup,
         [](const ProbePageContext& c) -> std::unique_ptr<CPropertyPage> {
             // The hidden set-up page is made by this factory too, so it needs the same pointers
             // as a visible one.
             return c.rackSetup && c.measure && c.program && c.construct && c.pcs && c.db
                        ? std::make_unique<StylusSCR200SetUp>(*c.rackSetup, *c.measure, *c.program, *c.construct,
                                                              *c.pcs, *c.db, int(c.command))
                        : nullptr;
         }},
    };
    return factories;
}

namespace {
// Does not own the page. It holds one page at a time: a later publication replaces the earlier
// one.
CPropertyPage* g_openSetupPage = nullptr;

// Null means either that the id has no factory or that its factory declined; the caller treats
// both alike.
std::unique_ptr<CPropertyPage> MakePage(UINT id, const ProbePageContext& context,
                                        const ProbePageFactories& factories) {
    const auto it = factories.find(id);
    return it == factories.end() ? nullptr : it->second(context);
}
}  // namespace

void PublishOpenSetupPage(CPropertyPage* page) { g_openSetupPage = page; }

CPropertyPage* OpenSetupPage() { return g_openSetupPage; }

// Makes the pages in list order, skipping those that cannot be made, and publishes the set-up page
// last, once it is complete.
ProbeSheetPages::ProbeSheetPages(const ProbePageContext& context, DWORD options,
                                 const ProbePageFactories& factories) {
    const std::vector<UINT> ids = StylusSheetPageIds(context.command, options);
    CPropertyPage* setupPage = nullptr;
    for (UINT id : ids) {
        std::unique_ptr<CPropertyPage> page = MakePage(id, context, factories);
        if (!page) {
            m_missing.push_back(id);
            continue;
        }
        // The raw pointer stays valid after the move into m_pages, because moving a unique_ptr
        // does not move the page it owns.
        if (id == ProbePage::kRackSetup) setupPage = page.get();
        m_pages.push_back(std::move(page));
    }
    // The full manager's results reach the set-up page even when no rack option shows it.
    if (context.command == ID_STYLUS_MANAGER && std::find(ids.begin(), ids.end(), ProbePage::kRackSetup) == ids.end()) {
        // Reached when the list lacks the set-up page, as for the manager without a rack option.
        // If the page was listed but could not be made, it is not tried again here. The result may
        // be null.
        m_hiddenSetupPage = MakePage(ProbePage::kRackSetup, context, factories);
        setupPage = m_hiddenSetupPage.get();
    }
    // Also called with null, so a sheet without a set-up page clears an earlier publication.
    PublishOpenSetupPage(setupPage);
}

// The body of a destructor runs before the members are destroyed, so the pointer is cleared while
// the page still exists.
ProbeSheetPages::~ProbeSheetPages() { PublishOpenSetupPage(nullptr); }

// Adds plain pointers without giving up ownership. The hidden set-up page is left out on purpose:
// it only receives results.
void ProbeSheetPages::AddTo(CPropertySheet& sheet) const {
    for (const auto& page : m_pages) sheet.AddPage(page.get());
}
