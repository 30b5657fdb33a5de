/*
 * Tests dragging library entries onto the tabs of a dialog. WriteLibraryDragBlock and
 * ReadLibraryDragBlock turn entries into a byte block and back, and MakeLibraryMimeData wraps the
 * block for the drag. The fixture registers a CTabOleDropTarget on three tabs and calls its
 * handlers directly, in the order of a real drag: enter, over, then leave or drop. The target
 * finds the page of a tab through a callback, and the pages record what they are given.
 */
#include <QMimeData>
#include <QTabBar>
#include <map>
#include "framework/gui/dlgtemplate.h"
#include "ornvik/ui/librarydragblock.h"
#include "ornvik/ui/listoledropsource.h"
#include "ornvik/ui/taboledroptarget.h"
#include "uitest.h"

namespace {
constexpr UINT kLibraryDialog = 64010;
constexpr int kTabs = 400;
// Constructed before main runs, so the template is known by the time a test creates the dialog.
const CDialogTemplateRegistration kTemplate(
    {kLibraryDialog, "Library", 240, 120, {{DlgItemKind::Tab, kTabs, "", 5, 5, 230, 20}}});

TEST(LibraryDragBlock, RoundTripsItsEntries) {
    std::vector<CLibraryDragEntry> entries = {{"BORE 1", 17}, {"", 0xFFFFFFFFu}, {"Bohrung Ø5", 3}};
    std::vector<BYTE> block = WriteLibraryDragBlock(entries);
    // Four bytes hold the count. Each entry adds its name in bytes, a closing zero and a four-byte
    // id, so "BORE 1" takes 6 + 5 = 11.
    std::size_t expected = 4;
    for (const auto& e : entries) expected += e.name.size() + 5;
    EXPECT_EQ(block.size(), expected);
    std::vector<CLibraryDragEntry> back;
    ASSERT_TRUE(ReadLibraryDragBlock(block.data(), block.size(), back));
    EXPECT_EQ(back, entries);

    std::vector<BYTE> none = WriteLibraryDragBlock({});
    EXPECT_EQ(none, (std::vector<BYTE>{0, 0, 0, 0}));
    // back still holds the three entries read above, so this also shows that reading replaces the
    // old content.
    ASSERT_TRUE(ReadLibraryDragBlock(none.data(), none.size(), back));
    EXPECT_TRUE(back.empty());
}

TEST(LibraryDragBlock, ABlockThatRunsPastItsEndIsRefused) {
    // The block has 17 bytes: the count, 6 for "A" and 7 for "BC". The first 10 bytes end just
    // after "A", where the count still promises another entry. Byte 0 is the low byte of the count
    // and byte 3 the high one, so 0x7F there claims over two billion entries.
    std::vector<BYTE> good = WriteLibraryDragBlock({{"A", 1}, {"BC", 2}});
    struct Case {
        const char* what;
        std::vector<BYTE> block;
    } cases[] = {
        {"no count", {1, 0}},
        {"count larger than the entries", [&] { auto b = good; b[0] = 3; return b; }()},
        {"huge count", [&] { auto b = good; b[3] = 0x7F; return b; }()},
        {"id cut short", {good.begin(), good.end() - 1}},
        {"name without its end", {good.begin(), good.begin() + 10}},
    };
    for (const Case& c : cases) {
        // Starts with an entry in the list, because a refused block must also empty the output.
        std::vector<CLibraryDragEntry> entries{{"stale", 9}};
        EXPECT_FALSE(ReadLibraryDragBlock(c.block.data(), c.block.size(), entries)) << c.what;
        EXPECT_TRUE(entries.empty()) << c.what;
    }
}

// A page that recognises entries by id alone and records what is dropped on it.
struct LibraryPage : CLibraryDropPage {
    bool IsLibraryEntry(DWORD id) const override { return known.count(id) != 0; }
    void AddDroppedEntry(const CString& name, DWORD id) override { added.push_back({name, id}); }
    std::map<DWORD, CString> known;
    std::vector<CLibraryDragEntry> added;
};

class LibraryDialog : public CDialog {
public:
    LibraryDialog() : CDialog(kLibraryDialog) {}
    // Notes the tab that is current at the moment of the notification, which is how a test can
    // tell the tab being left from the one being shown.
    void OnChanging(NMHDR*, LRESULT*) { notes.push_back("changing " + std::to_string(Tabs()->GetCurSel())); }
    void OnChanged(NMHDR*, LRESULT*) { notes.push_back("changed " + std::to_string(Tabs()->GetCurSel())); }
    CTabCtrl* Tabs() { return dynamic_cast<CTabCtrl*>(GetDlgItem(kTabs)); }
    std::vector<std::string> notes;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(LibraryDialog, CDialog)
    ON_NOTIFY(TCN_SELCHANGING, kTabs, OnChanging)
    ON_NOTIFY(TCN_SELCHANGE, kTabs, OnChanged)
END_MESSAGE_MAP()

class TabDropTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(dlg.Create(kLibraryDialog));
        dlg.ShowWindow(SW_SHOW);
        tabs = dlg.Tabs();
        ASSERT_NE(tabs, nullptr);
        for (const char* name : {"Holes", "Slots", "Pins"}) tabs->InsertItem(tabs->GetItemCount(), name);
        tabs->SetCurSel(0);
        for (int i = 0; i < 3; ++i) pages[i].known = {{17, "BORE 1"}, {18, "BORE 2"}};
        ASSERT_TRUE(target.Register(tabs, [this](int i) -> CLibraryDropPage* { return &pages[i]; }));
        // Id 99 is unknown to all the pages, so a drop must pass over the middle entry and still
        // add the one after it.
        data.reset(MakeLibraryMimeData(WriteLibraryDragBlock({{"BORE 1", 17}, {"GONE", 99}, {"BORE 2", 18}})));
        AfxPumpUntilIdle();
    }
    void TearDown() override {
        // The dialog is destroyed while the environment set up by GuiTest still exists.
        dlg.DestroyWindow();
        GuiTest::TearDown();
    }
    // The centre of a tab as the tab bar lays it out. The cast is unchecked and relies on the
    // control's window being a QTabBar.
    CPoint On(int tab) {
        QRect r = static_cast<QTabBar*>(tabs->GetSafeHwnd())->tabRect(tab);
        return {r.center().x(), r.center().y()};
    }

    LibraryDialog dlg;
    CTabCtrl* tabs = nullptr;
    LibraryPage pages[3];
    CTabOleDropTarget target;
    std::unique_ptr<QMimeData> data;
    QObject ourList;  // stands for the list the drag started from
};

TEST_F(TabDropTest, DraggingOverATabShowsItWithTheEffectOfTheKeys) {
    // Entering remembers the tab that was current, here 0, and shows the one under the pointer.
    // Without keys the effect is a move, with Ctrl a copy.
    EXPECT_EQ(target.OnDragEnter(tabs, data.get(), &ourList, 0, On(1)), DROPEFFECT_MOVE);
    EXPECT_EQ(target.GetStartingTab(), 0);
    EXPECT_EQ(tabs->GetCurSel(), 1);
    EXPECT_EQ(target.OnDragOver(tabs, data.get(), &ourList, MK_CONTROL, On(2)), DROPEFFECT_COPY);
    EXPECT_EQ(tabs->GetCurSel(), 2);
    // Tab 0 is where the drag began, so there is nothing to move to.
    EXPECT_EQ(target.OnDragOver(tabs, data.get(), &ourList, 0, On(0)), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(tabs, data.get(), &ourList, 0, CPoint(-50, -50)), DROPEFFECT_NONE);
    target.OnDragLeave(tabs);
    // Leaving without a drop brings the starting tab back.
    EXPECT_EQ(tabs->GetCurSel(), 0);
}

TEST_F(TabDropTest, DragsFromOutsideOrWithoutTheFormatShowNoEffect) {
    QMimeData text;
    text.setText("BORE 1");
    // A null source means the drag began outside this program, so it is refused even though the
    // data has the right format.
    EXPECT_EQ(target.OnDragEnter(tabs, data.get(), nullptr, 0, On(1)), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(tabs, data.get(), nullptr, 0, On(1)), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(tabs, &text, &ourList, 0, On(1)), DROPEFFECT_NONE);
    EXPECT_FALSE(target.OnDrop(tabs, data.get(), nullptr, DROPEFFECT_MOVE, On(1)));
    for (const auto& page : pages) EXPECT_TRUE(page.added.empty());
}

TEST_F(TabDropTest, AMoveHandsTheKnownEntriesToTheTabsPage) {
    target.OnDragEnter(tabs, data.get(), &ourList, 0, On(2));
    EXPECT_TRUE(target.OnDrop(tabs, data.get(), &ourList, DROPEFFECT_MOVE, On(2)));
    EXPECT_EQ(pages[2].added, (std::vector<CLibraryDragEntry>{{"BORE 1", 17}, {"BORE 2", 18}}));
    EXPECT_EQ(tabs->GetCurSel(), 2);
    // Entering and dropping give one pair of notifications between them. The tab being left is
    // reported as 0, although tab 2 was already shown during the drag.
    EXPECT_EQ(dlg.notes, (std::vector<std::string>{"changing 0", "changed 2"}));
    EXPECT_TRUE(pages[0].added.empty());
}

TEST_F(TabDropTest, CopiesDropsOnTheStartingTabAndDamagedBlocksAreRefused) {
    target.OnDragEnter(tabs, data.get(), &ourList, 0, On(1));
    // A drop that arrives as a copy is refused, although dragging with Ctrl shows the copy effect.
    EXPECT_FALSE(target.OnDrop(tabs, data.get(), &ourList, DROPEFFECT_COPY, On(1)));
    // The refused copy must have put tab 0 back, or this drop would no longer be on the starting
    // tab.
    target.OnDragEnter(tabs, data.get(), &ourList, 0, On(0));
    EXPECT_FALSE(target.OnDrop(tabs, data.get(), &ourList, DROPEFFECT_MOVE, On(0)));
    std::vector<BYTE> damaged = WriteLibraryDragBlock({{"BORE 1", 17}});
    // The count now claims two entries where the block holds one.
    damaged[0] = 2;
    std::unique_ptr<QMimeData> bad(MakeLibraryMimeData(damaged));
    target.OnDragEnter(tabs, bad.get(), &ourList, 0, On(1));
    EXPECT_FALSE(target.OnDrop(tabs, bad.get(), &ourList, DROPEFFECT_MOVE, On(1)));
    for (const auto& page : pages) EXPECT_TRUE(page.added.empty());
    EXPECT_EQ(tabs->GetCurSel(), 0);
}

TEST_F(TabDropTest, ABlockOfCountZeroAddsNothingAndStillMoves) {
    std::unique_ptr<QMimeData> empty(MakeLibraryMimeData(WriteLibraryDragBlock({})));
    target.OnDragEnter(tabs, empty.get(), &ourList, 0, On(1));
    // The drop succeeds because the block is well formed; the number of entries plays no part.
    EXPECT_TRUE(target.OnDrop(tabs, empty.get(), &ourList, DROPEFFECT_MOVE, On(1)));
    EXPECT_TRUE(pages[1].added.empty());
}

TEST(ListOleDropSource, AListWithoutAWindowStartsNoDrag) {
    CListOleDropSource source;
    CWnd none;
    EXPECT_EQ(source.DoDragDrop(&none, WriteLibraryDragBlock({}), DROPEFFECT_MOVE), DROPEFFECT_NONE);
}
}  // namespace
