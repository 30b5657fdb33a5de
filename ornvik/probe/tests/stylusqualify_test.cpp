// The Qualify and ReQualify pages in a wizard sheet of their own, driven as the operator does: a type
// chosen from the list, Next pressed; the page the wizard shows then and what the database holds.
#include <gtest/gtest.h>
#include <utility>
#include "ornvik/ui/tests/pictureink.h"
#include <QAbstractButton>
#include <QComboBox>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/tests/support/standinpage.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/enttp.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylushost.h"
#include "ornvik/probe/stylusqualify.h"
#include "ornvik/probe/tests/probetest.h"

namespace {
using Q = StylusQualify;
using R = StylusReQualify;
using T = QualifyStylusTexts;
constexpr DWORD kToolTips = 0x2, kScr200 = 0x40, kLaserOption = 0x800, kMcr20 = 0x40000;

// What the pages ask of the machine: the motorised head, and the rack's pick-ups, logged.
class QualifyHost : public QuietStylusHost {
public:
    bool motorizedHead = false;
    std::vector<int> pickUps;

    // Reads the global flags at the time of the call, so a test can change the options between two
    // pages without touching the host.
    DWORD OptionWord() const override { return systemState.machineFlags.GetWord(); }
    bool MotorizedHeadOption() const override { return motorizedHead; }
    // Logs the bay and reports success, so the page goes on as if the rack had delivered the
    // stylus.
    bool RackPickUp(int bay, bool) override {
        pickUps.push_back(bay);
        return true;
    }
    // Messages sent through the host fail the test; the boxes a test expects arrive at the
    // responder when takeMessages is set.
    int MessageBox(const CString& text, UINT, UINT) override {
        ADD_FAILURE() << "unexpected message " << text;
        return IDOK;
    }
    ent_tp* AppendStylusStep(const Stylus_tp&) override {
        // Static because the caller gets a pointer that has to remain valid after the call. The
        // same step is handed out again on later calls.
        static ent_tp appended;
        return &appended;
    }
};

// The caller owns the record until it gives it to the database.
Stylus_tp* NewStylus(int id, int type, double diameter = 0.125) {
    auto* s = new Stylus_tp;
    s->id = id;
    s->qualType = type;
    s->diameter = diameter;
    return s;
}

// Starts with styli 0, 1 and 2 in the database, 1 being both reference and current, so the next
// free number is 3. Tests rely on these numbers.
class QualifyPageTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_FALSE(UseTestSystemFolder().IsEmpty());
        // Options and rack states live outside the fixture, so they are cleared here and don't
        // depend on an earlier test.
        systemState.machineFlags.SetWord(0);
        Online("SCR200", false);
        Online("MCR20", false);
        InstallHost(db, host);
        // The reference stylus 1, current, and stylus 2.
        Stylus_tp* reference = NewStylus(1, 0);
        // Stored first, since the reference and the selection below refer to a stylus of the
        // database.
        ASSERT_TRUE(db.AddOrReplace(reference));
        db.SetReferenceStylus(reference);
        ASSERT_TRUE(db.AddOrReplace(NewStylus(2, 0)));
        ASSERT_TRUE(db.SelectStylus(1, 0));
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            // A message box is accepted only if the test has announced it through takeMessages;
            // otherwise it is a failure, as is a sheet opened while operate is empty.
            if (r.kind == ModalKind::MessageBox && takeMessages) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (r.kind == ModalKind::MessageBox || !operate) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            return operate(static_cast<CPropertySheet*>(r.window));
        });
    }
    void TearDown() override {
        scope.reset();
        // The database may still point to the record in fresh, which is destroyed with the
        // fixture, so the pointer is cleared first.
        db.SetPendingStylus(nullptr);
        GuiTest::TearDown();
    }

    static void Online(const char* section, bool on) { AfxGetProfile().WriteProfileInt(section, "Rack 0 OnLine", on); }

    // A new record the stylus manager would hand over; the database takes it when it is stored.
    Stylus_tp* Fresh() {
        // Number and type -1 mark a record that has not been numbered or qualified. The diameter
        // 0.25 differs from the usual 0.125, so a test can tell whether the page has changed it.
        fresh.reset(NewStylus(-1, -1, 0.25));
        db.SetPendingStylus(fresh.get());
        return fresh.get();
    }

    // Runs the sheet on that page among the pages it leads to; drive returns with the sheet cancelled after.
    void Run(CPropertyPage& page, const std::function<void(CPropertySheet&)>& drive) {
        // Declared before the sheet, so the pages are still there when the sheet is destroyed.
        std::vector<std::unique_ptr<StandInPage>> others;
        CPropertySheet sheet("Probes / Sensor Manager");
        for (UINT id : {403u, 409u, 411u, 419u, 485u, 828u}) others.push_back(std::make_unique<StandInPage>(id));
        // Page 403 stands before the tested page and the others after it, with 409 next. Going
        // back one page thus leads from the tested page to 403 and from 409 to the tested page.
        sheet.AddPage(others.front().get());
        sheet.AddPage(&page);
        for (size_t i = 1; i < others.size(); ++i) sheet.AddPage(others[i].get());
        sheet.SetWizardMode();
        // Without this the wizard would open on its first page, 403.
        sheet.SetActivePage(&page);
        operate = [&](CPropertySheet* s) {
            drive(*s);
            s->PressButton(PSBTN_CANCEL);
            return INT_PTR(IDCANCEL);
        };
        sheet.DoModal();
        // The lambda refers to the drive argument of this call, so it must not remain. A dialog
        // opened later is then reported as unexpected.
        operate = nullptr;
        // If the page stored the record, the database owns it and fresh must let go, or it would
        // be deleted twice. If it is merely pending, fresh keeps it.
        if (fresh && db.Find(fresh.get())) fresh.release();
    }

    static QAbstractButton* SheetButton(CPropertySheet& sheet, const char* caption) {
        // The caption is compared as a whole, including the ampersand and the arrows, so "&Next >"
        // matches but "Next" does not.
        for (QAbstractButton* b : sheet.GetSafeHwnd()->findChildren<QAbstractButton*>())
            if (b->text() == QString::fromUtf8(caption)) return b;
        return nullptr;
    }
    // The operator presses the sheet's button with that caption; false when it is not there to press.
    static bool Press(CPropertySheet& sheet, const char* caption) {
        QAbstractButton* b = SheetButton(sheet, caption);
        // Visibility is asked relative to the sheet, because the sheet itself is never shown and
        // isVisible would be false for its buttons. A wizard button that has been hidden still
        // counts as absent.
        if (!b || !b->isEnabled() || !b->isVisibleTo(sheet.GetSafeHwnd())) return false;
        b->click();
        return true;
    }
    // Applies the same conditions as Press, without the click.
    static bool Enabled(CPropertySheet& sheet, const char* caption) {
        QAbstractButton* b = SheetButton(sheet, caption);
        return b && b->isEnabled() && b->isVisibleTo(sheet.GetSafeHwnd());
    }
    // Gives null if the control is no combo box; the control itself has to exist.
    static QComboBox* Combo(CWnd& page, int id) { return qobject_cast<QComboBox*>(page.GetDlgItem(id)->GetSafeHwnd()); }
    static std::vector<CString> Items(CWnd& page, int id) {
        std::vector<CString> items;
        QComboBox* combo = Combo(page, id);
        for (int i = 0; combo && i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString().c_str());
        return items;
    }
    static void Choose(CWnd& page, const char* item) {
        QComboBox* combo = Combo(page, Q::IDC_TYPE);
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand for the page to notice the choice.
        emit combo->activated(index);
    }
    static CString Text(CWnd& page, int id) {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    static UINT Shown(CPropertySheet& sheet) { return sheet.GetActivePage()->GetTemplateID(); }
    static CString Tip(CWnd& page, int id) { return page.GetDlgItem(id)->GetSafeHwnd()->toolTip().toStdString().c_str(); }

    StylusDb db;
    QualifyHost host;
    // Owns the pending record until the database has stored it; see the end of Run.
    std::unique_ptr<Stylus_tp> fresh;
    bool takeMessages = false;
    std::vector<CString> messages;
    std::function<INT_PTR(CPropertySheet*)> operate;
    std::unique_ptr<CModalResponderScope> scope;
};

// For a ball the rack comes first, then the motorised head, then the manual page: with the SCR200
// option and its rack online the page is 419 even though the head is there. With the head alone it
// is 411, with neither 485.
TEST_F(QualifyPageTest, EachTypeGoesToThePageThatQualifiesItWithItsNote) {
    const struct {
        const char* item;
        DWORD options;
        const char* onlineRack;
        bool head;
        UINT page;
        int type;
        UINT note;  // 0: none, the choice's own was cleared as the page was left
    } cases[] = {
        {"Ball", 0, nullptr, false, 485, 0, 4048020},
        {"Ball", 0, nullptr, true, 411, 0, 4048020},
        {"Ball", kScr200, "SCR200", true, 419, 0, 4048020},
        {"Ball", kMcr20, "MCR20", false, 419, 0, 4048020},
        // An online rack counts only with its option.
        {"Ball", kMcr20, "SCR200", false, 485, 0, 4048020},
        {"Cylinder", 0, nullptr, false, 485, 2, 4048021},
        {"Enter Diameter", 0, nullptr, false, 409, 3, 0},
        {"Cross Hair Video", 0, nullptr, false, 485, 4, 4048022},
        {"SP600", 0, nullptr, false, 409, 3, 0},
        {"LDI Laser", kLaserOption, nullptr, false, 828, 7, 4048022},
    };
    for (const auto& c : cases) {
        // Options, both racks and the head are set anew for each row, so nothing carries over from
        // the row before.
        systemState.machineFlags.SetWord(c.options);
        Online("SCR200", c.onlineRack && CString(c.onlineRack) == "SCR200");
        Online("MCR20", c.onlineRack && CString(c.onlineRack) == "MCR20");
        host.motorizedHead = c.head;
        Stylus_tp* pending = Fresh();
        Q page(db);
        Run(page, [&](CPropertySheet& sheet) {
            Choose(page, c.item);
            ASSERT_TRUE(Press(sheet, "&Next >")) << c.item;
            EXPECT_EQ(Shown(sheet), c.page) << c.item;
            EXPECT_EQ(pending->qualType, c.type) << c.item;
            EXPECT_EQ(Text(page, Q::IDC_NOTE), c.note ? AfxLoadString(c.note) : CString()) << c.item;
        });
        // The types here are qualified on a later page, so Next may set the type but must leave
        // the record pending and the database as it was.
        EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2})) << c.item << ": nothing stored before it is qualified";
        EXPECT_EQ(db.GetPendingStylus(), pending) << c.item;
    }
}

// These two types need no further page: Next gives them the diameter 0.0, stores and saves them,
// and goes to 403. A new record gets number 3, the next free one, while a stored stylus 2 keeps
// its number.
TEST_F(QualifyPageTest, TaperAndEdgeFinderAreStoredAtOnceWithoutBecomingCurrent) {
    const struct {
        const char* item;
        int type;
        int existingId;  // -1: a fresh record
        int storedId;
    } cases[] = {
        {"Taper", 1, -1, 3},
        {"Edge Finder", 5, -1, 3},
        // A stored stylus that was never qualified keeps the number the page shows.
        {"Taper", 1, 2, 2},
    };
    for (const auto& c : cases) {
        Stylus_tp* pending = nullptr;
        if (c.existingId == -1) {
            pending = Fresh();
        } else {
            pending = db.FindStylus(c.existingId);
            // Takes the type away from a stylus already in the database, so it is pending and
            // numbered at once.
            pending->qualType = -1;
            db.SetPendingStylus(pending);
        }
        Q page(db);
        Run(page, [&](CPropertySheet& sheet) {
            EXPECT_EQ(Text(page, T::IDC_NAME), FormatString("%d", c.storedId)) << c.item;
            Choose(page, c.item);
            ASSERT_TRUE(Press(sheet, "&Next >"));
            EXPECT_EQ(Shown(sheet), 403u) << c.item;
        });
        Stylus_tp* stored = db.FindStylus(c.storedId);
        ASSERT_NE(stored, nullptr) << c.item;
        EXPECT_EQ(stored->qualType, c.type);
        EXPECT_EQ(stored->diameter, 0.0);
        EXPECT_EQ(db.GetPendingStylus(), nullptr);
        // Stylus 1 was selected in SetUp and must still be current.
        EXPECT_EQ(db.GetCurrentId(), 1) << c.item << " is not made active";
        StylusDb saved;
        ASSERT_TRUE(saved.Load());
        ASSERT_TRUE(saved.HasStylus(c.storedId)) << c.item << " is saved";
        EXPECT_EQ(saved.FindStylus(c.storedId)->qualType, c.type);
        // Frees number 3 again, which the next fresh record is expected to get.
        db.RemoveStylus(3);
    }
}

TEST_F(QualifyPageTest, AStylusTheDatabaseCannotNumberStaysPending) {
    // Takes up the remaining numbers up to the highest one, so there is none left for the pending
    // stylus.
    for (int id = 3; id <= StylusDb::kHighestStylusId; ++id) ASSERT_TRUE(db.AddOrReplace(NewStylus(id, 0)));
    Stylus_tp* pending = Fresh();
    // Announces the message that the failed storing brings up; otherwise the responder would fail
    // the test.
    takeMessages = true;
    Q page(db);
    Run(page, [&](CPropertySheet& sheet) {
        Choose(page, "Taper");
        Press(sheet, "&Next >");
        EXPECT_EQ(Shown(sheet), Q::IDD);
        EXPECT_TRUE(Enabled(sheet, "&Next >"));
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(db.GetPendingStylus(), pending);
    EXPECT_EQ(pending->id, -1);
    // The diameter is still 0.25 and not the 0.0 of a stored taper, so the failed attempt leaves
    // the record's number and size alone.
    EXPECT_EQ(pending->diameter, 0.25);
    EXPECT_FALSE(db.HasStylus(100));
}

// Next without a choice must not lead on. The page asks with a note and offers its seven types
// again, and a choice made afterwards works as usual: Cylinder leads to 485 and sets type 2.
TEST_F(QualifyPageTest, WithoutATypeNextAsksForOneAndThePageStaysUsable) {
    Stylus_tp* pending = Fresh();
    Q page(db);
    Run(page, [&](CPropertySheet& sheet) {
        ASSERT_TRUE(Press(sheet, "&Next >"));
        EXPECT_EQ(Shown(sheet), Q::IDD);
        EXPECT_EQ(Text(page, Q::IDC_NOTE), AfxLoadString(4048022));
        EXPECT_EQ(Items(page, Q::IDC_TYPE).size(), 7u) << "the list is offered again";
        ASSERT_TRUE(Enabled(sheet, "&Next >"));
        Choose(page, "Cylinder");
        ASSERT_TRUE(Press(sheet, "&Next >"));
        EXPECT_EQ(Shown(sheet), 485u);
    });
    EXPECT_EQ(pending->qualType, 2);
}

TEST_F(QualifyPageTest, TheTypeListOffersTheLaserOnlyWithItsOption) {
    for (DWORD options : {DWORD(0), kLaserOption}) {
        systemState.machineFlags.SetWord(options);
        Fresh();
        Q page(db);
        Run(page, [&](CPropertySheet&) {
            std::vector<CString> want{"Ball", "Taper", "Cylinder", "Enter Diameter", "Cross Hair Video", "Edge Finder",
                                      "SP600"};
            // The laser comes last, so the positions of the other types are the same with and
            // without the option.
            if (options) want.push_back("LDI Laser");
            EXPECT_EQ(Items(page, Q::IDC_TYPE), want);
            EXPECT_EQ(Items(page, Q::IDC_OPTIONS), (std::vector<CString>{"No Options", "Lobe Comp Table"}));
        });
    }
}

TEST_F(QualifyPageTest, ChoosingATypeExplainsItAndTheChoiceIsShownAgainOnReturn) {
    systemState.machineFlags.SetWord(kLaserOption);
    const char* items[] = {"Ball", "Taper", "Cylinder", "Enter Diameter", "Cross Hair Video", "Edge Finder", "SP600",
                           "LDI Laser"};
    Fresh();
    Q page(db);
    Run(page, [&](CPropertySheet& sheet) {
        for (UINT i = 0; i < std::size(items); ++i) {
            Choose(page, items[i]);
            // The text number follows from the position in the list: Edge Finder has index 5 and
            // so gets 4048015. The array must therefore keep the order of the texts.
            EXPECT_EQ(Text(page, Q::IDC_NOTE), AfxLoadString(4048010 + i)) << items[i];
        }
        Choose(page, "Cylinder");
        ASSERT_TRUE(Press(sheet, "&Next >"));
        ASSERT_TRUE(Press(sheet, "< &Back"));
        // In the sheet, 485 comes after 419 and not directly after the tested page, so the page is
        // activated by hand to check what it shows on return.
        sheet.SetActivePage(&page);
        EXPECT_EQ(Combo(page, Q::IDC_TYPE)->currentText(), "Cylinder");
        // The chosen type is kept, but its explanation is not shown again until a type is chosen.
        EXPECT_EQ(Text(page, Q::IDC_NOTE), "");
    });
    EXPECT_EQ(AfxLoadString(4048015), "Adds a Edge Finder probe. This probe has a diameter value of 0.0 and\nis used for "
                                      "XY plane measurements only.");
}

TEST_F(QualifyPageTest, CaptionButtonsAndThePendingStylusShown) {
    systemState.machineFlags.SetWord(kScr200 | kToolTips);
    Stylus_tp* pending = Fresh();
    pending->angleA = 45.0;
    pending->angleB = -90.0;
    // Rack 0 is shown by name as SCR200, whose option is set above. The angles appear with one
    // decimal, 45.0 and -90.0.
    pending->rack = 0;
    pending->bay = 4;
    Q page(db);
    EXPECT_EQ(page.GetCaption(), AfxLoadString(4048001));
    EXPECT_EQ(page.GetCaption(), "Qualify");
    Run(page, [&](CPropertySheet& sheet) {
        EXPECT_TRUE(Enabled(sheet, "< &Back"));
        EXPECT_TRUE(Enabled(sheet, "&Next >"));
        EXPECT_FALSE(Enabled(sheet, "Finish"));
        // A record without a number is shown with the one it would get, 3, after 0, 1 and 2.
        EXPECT_EQ(Text(page, T::IDC_TIP), "3");
        EXPECT_EQ(Text(page, T::IDC_NAME), "3");
        EXPECT_EQ(Text(page, T::IDC_LABEL_RACK), "Rack:");
        EXPECT_EQ(Text(page, T::IDC_ANGLE_A), "45.0");
        EXPECT_EQ(Text(page, T::IDC_ANGLE_B), "-90.0");
        EXPECT_EQ(Text(page, T::IDC_RACK), "SCR200");
        EXPECT_EQ(Text(page, T::IDC_BAY), "4");
        EXPECT_EQ(Tip(page, Q::IDC_QUALIFY), "Begin to Qualify your current Stylus.");
        EXPECT_EQ(Tip(page, Q::IDC_LOBE), "Establish the Lobing effect for this Stylus.");
        EXPECT_EQ(Tip(page, Q::IDC_TYPE), "Not Available");
        EXPECT_FALSE(page.GetDlgItem(Q::IDC_LOBE)->IsWindowEnabled()) << "lobing is not available";
        // Both show their pictures at their own size and keep their captions.
        for (auto [button, picture] : {std::pair{&page.m_qualifyButton, 405u}, std::pair{&page.m_lobeButton, 406u}}) {
            EXPECT_TRUE(button->HasBitmaps()) << picture;
            EXPECT_EQ(PictureOf(picture).size(), button->GetSafeHwnd()->size()) << picture;
        }
        EXPECT_FALSE(PictureOf(510).isNull()) << "the pressed Qualify picture";
        EXPECT_EQ(Text(page, Q::IDC_QUALIFY), "&Qualify");
        // The page's own Qualify button is Next.
        Choose(page, "Enter Diameter");
        // Goes the same way as Next: Enter Diameter leads to 409. The two steps back then pass
        // through this page to 403.
        PressButton(&page, Q::IDC_QUALIFY);
        EXPECT_EQ(Shown(sheet), 409u);
        ASSERT_TRUE(Press(sheet, "< &Back"));
        ASSERT_EQ(Shown(sheet), Q::IDD);
        ASSERT_TRUE(Press(sheet, "< &Back"));
        EXPECT_EQ(Shown(sheet), 403u);
    });
    // A second page is built after the tool tip option has been cleared, with the same stylus
    // still pending.
    systemState.machineFlags.SetWord(0);
    Q quiet(db);
    Run(quiet, [&](CPropertySheet&) { EXPECT_EQ(Tip(quiet, Q::IDC_QUALIFY), "") << "tips need their option"; });
}

// A stored type of 20 or more is brought back to its base type by taking off 20: 24 becomes 4 and
// leads to 485, 27 becomes 7 and leads to 828. Type 6 has no page, so the wizard stays where it
// is.
TEST_F(QualifyPageTest, ReQualifyRoutesByTheStoredType) {
    const struct {
        int stored;
        bool head, scr200Online;
        UINT page;
        int type;
        std::vector<int> pickUps;
    } cases[] = {
        {20, false, false, 485, 0, {}},
        {0, true, false, 411, 0, {}},
        // The rack comes first, whichever rack option is set.
        {0, true, true, 419, 0, {5}},
        {2, false, false, 485, 2, {}},
        {24, false, false, 485, 4, {}},
        {23, false, false, 409, 3, {}},
        {27, false, false, 828, 7, {}},
        // No page qualifies it: the wizard stays.
        {6, false, false, R::IDD, 6, {}},
    };
    for (const auto& c : cases) {
        Stylus_tp* stylus = db.FindStylus(2);
        stylus->qualType = c.stored;
        // The bay that the host's log must show when the rack picks the stylus up; for rows
        // without the rack the log stays empty.
        stylus->bay = 5;
        // This record already belongs to the database and fresh is empty, so Run has nothing to
        // release.
        db.SetPendingStylus(stylus);
        host.motorizedHead = c.head;
        host.pickUps.clear();
        // The options word stays 0 in this test, so here an online rack is enough, unlike on the
        // Qualify page, where its option must be set too.
        Online("SCR200", c.scr200Online);
        R page(db);
        Run(page, [&](CPropertySheet& sheet) {
            EXPECT_EQ(Text(page, R::IDC_TYPE), Stylus_tp::GetQualTypeText(stylus)) << c.stored;
            EXPECT_EQ(Text(page, R::IDC_OPTIONS), "N/A");
            ASSERT_TRUE(Press(sheet, "&Next >"));
            EXPECT_EQ(Shown(sheet), c.page) << c.stored;
        });
        EXPECT_EQ(stylus->qualType, c.type) << c.stored;
        // Choosing the page leaves the old diameter in place.
        EXPECT_EQ(stylus->diameter, 0.125) << c.stored;
        EXPECT_EQ(host.pickUps, c.pickUps) << c.stored;
        EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2}));
    }
}

// Stored types 1 and 21 both end as 1, and 25 as 5. The stylus is written back as number 2, so the
// list of ids neither grows nor shrinks.
TEST_F(QualifyPageTest, ReQualifyStoresTaperAndEdgeFinderUnderTheirOwnNumber) {
    for (int stored : {1, 21, 25}) {
        Stylus_tp* stylus = db.FindStylus(2);
        stylus->qualType = stored;
        // The round before has set the diameter to 0.0, so it is given a value again for the check
        // below to mean something.
        stylus->diameter = 0.125;
        db.SetPendingStylus(stylus);
        R page(db);
        Run(page, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(Press(sheet, "&Next >"));
            EXPECT_EQ(Shown(sheet), 403u);
        });
        EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(stylus->qualType, stored % 20);
        EXPECT_EQ(stylus->diameter, 0.0);
        EXPECT_EQ(db.GetPendingStylus(), nullptr);
        // Loaded from disk, to show that the stylus was saved as well as changed in memory.
        StylusDb saved;
        ASSERT_TRUE(saved.Load());
        ASSERT_TRUE(saved.HasStylus(2));
        EXPECT_EQ(saved.FindStylus(2)->qualType, stored % 20);
    }
}

// Stylus 1 is the reference set in SetUp and must bring up the warning; stylus 2 must not.
TEST_F(QualifyPageTest, ReQualifyingTheReferenceWarnsFirst) {
    systemState.machineFlags.SetWord(kToolTips);
    for (int id : {1, 2}) {
        Stylus_tp* stylus = db.FindStylus(id);
        // With a label the name field shows it, here Master; with an empty one it falls back to
        // the number, 2. The tip field shows the number in both cases.
        stylus->label = id == 1 ? "Master" : "";
        db.SetPendingStylus(stylus);
        R page(db);
        EXPECT_EQ(page.GetCaption(), AfxLoadString(4050001));
        EXPECT_EQ(page.GetCaption(), "ReQualify");
        Run(page, [&](CPropertySheet& sheet) {
            EXPECT_EQ(Text(page, R::IDC_NOTE), id == 1 ? AfxLoadString(4050010) : CString()) << id;
            EXPECT_EQ(Text(page, T::IDC_TIP), FormatString("%d", id));
            EXPECT_EQ(Text(page, T::IDC_NAME), id == 1 ? "Master" : "2");
            EXPECT_EQ(Text(page, T::IDC_LABEL_RACK), "Rack:");
            EXPECT_EQ(Tip(page, R::IDC_QUALIFY), "Verify and update, the current Stylus Qualification.");
            EXPECT_TRUE(Enabled(sheet, "< &Back"));
            EXPECT_TRUE(Enabled(sheet, "&Next >"));
            EXPECT_FALSE(Enabled(sheet, "Finish"));
            ASSERT_TRUE(Press(sheet, "< &Back"));
            EXPECT_EQ(Shown(sheet), 403u);
        });
    }
    // A position of 0 means that the text starts with this sentence; what follows it is not
    // checked.
    EXPECT_EQ(AfxLoadString(4050010).Find("You are attempting to Re-Qualify the Primary Tip."), 0);
}
}  // namespace
