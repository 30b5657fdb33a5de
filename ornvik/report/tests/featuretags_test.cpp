/*
 * Drives the feature tags dialog, its defaults dialog and the statistics tree through their real
 * controls, with a responder standing in for the operator. A test builds features in an in-memory
 * program, opens a dialog with handlers for the windows it expects, and then checks the flag
 * words, the host callbacks or the stored database. The TagTest fixture is itself the host the
 * tags dialog talks to, so callbacks land in its own counters. TagDefaultsTest adds the stored
 * defaults to it, and StatTreeTest runs the tree dialog over the same database path.
 */
#include "framework/gui/tests/support/commandcensus.h"
#include <deque>
#include <filesystem>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include "framework/gui/pictures.h"
#include "framework/gui/tests/support/toolbarcheck.h"
#include "framework/gui/controls.h"
#include "ornstat/model/listfile.h"
#include "outputtest.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/featdefaulttags.h"
#include "ornvik/report/ornstatfeattag.h"
#include "ornvik/report/printexception.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/report/spcdata.h"

namespace {
using D = CPrintException;

class TagTest : public OutputTest, public CFeatureTagHost {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        host.programFileName = programPath;
        dbPath = CProgramStatDb::ProgramFilePath(programPath);
        // The folder has to exist up front, because some tests write the database themselves
        // before a dialog opens.
        AfxEnsureFolder(PathFolder(dbPath));
        // Three decimals make a stored 10.12345 appear as "10.123", which the editing test depends
        // on.
        displayPrecision = 3;
    }

    CFeatureHost& Features() override { return host; }
    void SaveRecoveryFile() override { ++recoveries; }
    void RefreshResults() override { ++refreshes; }
    void ScrollListToFeature(int number) override { scrolled.push_back(number); }

    // The id is 100 plus the number, so a mix-up of the two shows in a test. Tests hold several of
    // the returned references while they add further features, so a feature must stay at its
    // address.
    ent_tp& Point(int number, char plane, char method = 'M') {
        ent_tp& p = Add(kKindPoint, number, 100 + number);
        p.plane = plane;
        p.method = method;
        return p;
    }
    // The feature tags dialog at the feature; each handler drives the next dialog or message box.
    INT_PTR Open(int number, std::deque<std::function<INT_PTR(CModalRequest&)>> steps) {
        // The count is taken from the program at this moment, so a test adds its features before
        // it calls Open.
        host.featureCount = std::int16_t(program->GetMaxFeatureNumber());
        // The old scope must go before the new one is made. Assignment alone would construct the
        // new scope first and destroy the old one after it, out of nesting order.
        responder.reset();
        responder = std::make_unique<CModalResponderScope>([&](CModalRequest& r) -> INT_PTR {
            // Message boxes are answered here and use up no step, so the queue lists dialogs only;
            // tests read the texts from boxes.
            if (r.kind == ModalKind::MessageBox) {
                boxes.push_back(r.text);
                return IDOK;
            }
            if (steps.empty()) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return IDCANCEL;
            }
            // The step is copied and removed before it runs, because it may open a further dialog
            // from inside. That dialog comes back into this lambda and must find its own handler
            // at the front of the queue.
            auto step = steps.front();
            steps.pop_front();
            return step(r);
        });
        D dialog(*this);
        dialog.m_lowerLabel = 1;
        dialog.m_featureNumber = number;
        dialog.m_upperLabel = host.featureCount;
        return dialog.DoModal();
    }
    // The cast is unchecked, so this is only for the step that receives the tags dialog itself,
    // not for a dialog opened from it.
    static D& Tags(CModalRequest& r) { return *static_cast<D*>(r.window); }
    static void Click(CWnd& d, int id) { static_cast<CButton*>(d.GetDlgItem(id))->Click(); }
    static bool Enabled(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Visible(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
    static CString Text(CWnd& d, int id) {
        CString t;
        d.GetDlgItemText(id, t);
        return t;
    }
    // Reads the database file anew on each call. The pointers refer to objects held by loaded,
    // which the next call empties, so a caller has to take the new result after calling again.
    std::vector<COrnStatObject*> Stored() {
        loaded.DeleteAll();
        LoadListFile(dbPath, RUNTIME_CLASS(COrnStatObject), loaded);
        std::vector<COrnStatObject*> out;
        for (POSITION pos = loaded.GetHeadPosition(); pos;) out.push_back(static_cast<COrnStatObject*>(loaded.GetNext(pos)));
        return out;
    }

    CString dbPath;
    CObList loaded;
    // Nothing sets these back between two calls of Open, so they count over the whole test.
    int recoveries = 0, refreshes = 0;
    std::vector<int> scrolled;
};

// Checks the row functions without a dialog. Plane '4' gives the X row alone, method 'E' brings
// the polar radius row under the label "N Dev.", the Polar flag gives a cylinder its angle rows,
// and PcsStatus takes every row away.
TEST_F(TagTest, TheRowsFollowTheKindAndItsFlags) {
    ent_tp& x = Point(1, '4');
    ent_tp& vector = Point(2, '5', 'E');
    ent_tp& cylinder = Add(kKindCylinder, 3, 103);
    cylinder.plane = '2';
    cylinder.flags.SetBits(Bitflags::Polar, true);
    cylinder.block.cylinder.sizeMode = '6';
    ent_tp& hidden = Point(4, 'A');
    hidden.flags.SetBits(Bitflags::PcsStatus, true);

    CFeatureTagRows rows;
    FillTagRows(x, rows);
    for (int row = 0; row < kTagRowCount; ++row) EXPECT_EQ(rows.applies[row], row == kTagRowX) << row;

    FillTagRows(vector, rows);
    EXPECT_TRUE(rows.applies[kTagRowPolarRadius]);
    EXPECT_EQ(rows.polarLabel, "N Dev.");
    // The bit of a row depends on the feature as well as the row: the polar radius row prints
    // through bit 15 (0x8000) for this point but through bit 8 for the one with method 'M'. Its
    // SPC bit is again another, 14.
    EXPECT_EQ(PrintTagBit(vector, kTagRowPolarRadius), 15);
    EXPECT_EQ(SpcTagBit(vector, kTagRowPolarRadius), 14);
    EXPECT_EQ(PrintTagBit(x, kTagRowPolarRadius), 8);

    FillTagRows(cylinder, rows);
    EXPECT_TRUE(rows.applies[kTagRowPolarRadius] && rows.applies[kTagRowAngleXY] && rows.applies[kTagRowSize]);
    // The empty CString in front makes this a joining of text, so the three codes are compared
    // together and in the order XY, YZ, ZX.
    EXPECT_EQ(CString() + TagRowCode(cylinder, kTagRowAngleXY) + TagRowCode(cylinder, kTagRowAngleYZ) +
                  TagRowCode(cylinder, kTagRowAngleZX),
              "ABC");
    EXPECT_EQ(TagRowCode(cylinder, kTagRowSize), '2');

    FillTagRows(hidden, rows);
    // A feature without rows still gets its description as the title.
    EXPECT_EQ(rows.title, hidden.GetDescription(true, true, false, -1, false, false));
    for (bool a : rows.applies) EXPECT_FALSE(a);
}

TEST_F(TagTest, AutoSpcTagsTheRowsThatApplyAndMovesToTheNextTaggableFeature) {
    ent_tp& x = Point(1, '4');
    // 0x2 and 0x100 belong to rows that do not apply to this point, and 0x10000 to no row. Auto
    // SPC clears the first two, sets 0x1 for X and keeps 0x10000, which gives 0x10001.
    x.spcFlags.SetWord(0x2 | 0x100 | 0x10000);
    Add(kKindStep, 2, 102).block.step.stepCode = 999;  // carries no tags
    Point(3, '1');
    Open(1, {[&](CModalRequest& r) {
        D& d = Tags(r);
        Click(d, D::IDC_AUTO_SPC);
        // Feature 2 is stepped over, so the dialog goes from 1 straight to 3, where plane '1'
        // offers Y instead of X.
        EXPECT_EQ(d.m_featureNumber, 3);
        EXPECT_TRUE(Enabled(d, D::kRows[kTagRowY].spc));
        EXPECT_FALSE(Enabled(d, D::kRows[kTagRowX].spc));
        // The dialog is cancelled, yet the new bits are expected below: Auto SPC writes to the
        // feature at once and Cancel does not take that back.
        return INT_PTR(IDCANCEL);
    }});
    EXPECT_EQ(x.spcFlags.GetWord(), DWORD(0x1 | 0x10000)) << "bits outside the rows stay";
    // One entry means that neither opening at feature 1 nor passing feature 2 scrolled the list.
    EXPECT_EQ(scrolled, std::vector<int>{3});
    EXPECT_EQ(recoveries, 1);
}

TEST_F(TagTest, OkWritesTheBoxesAndTheSummaryBit) {
    ent_tp& x = Point(1, '4');
    // 0x1 is the X row and 0x400 the summary bit. Once the only ticked row is cleared, OK has to
    // drop the summary bit too, so the word ends at 0.
    x.printFlags.SetWord(0x1 | 0x400);
    ent_tp& vector = Point(2, '5', 'E');
    vector.printFlags.SetWord(0x10);
    Open(1, {[&](CModalRequest& r) {
        D& d = Tags(r);
        d.CheckDlgButton(D::kRows[kTagRowX].print, 0);
        Click(d, IDOK);
        return INT_PTR(IDOK);
    }});
    EXPECT_EQ(x.printFlags.GetWord(), 0u);

    // Set to 0 explicitly, since the defaults dialog shows a missing key as ticked. OK ignores
    // this default and keeps 0x10, whereas Modify applies it and clears the bit, even though that
    // dialog is then cancelled.
    AfxGetProfile().WriteProfileInt("Tag Defaults", "Vec Point Dev", 0);
    Open(2, {[&](CModalRequest& r) {
        D& d = Tags(r);
        EXPECT_EQ(Text(d, D::kRows[kTagRowPolarRadius].label), "N Dev.");
        d.CheckDlgButton(D::kRows[kTagRowPolarRadius].print, 1);
        Click(d, IDOK);
        return INT_PTR(IDOK);
    }});
    EXPECT_EQ(vector.printFlags.GetWord(), DWORD(0x10 | 0x8000 | 0x400)) << "OK leaves bit 4";
    Open(2, {[&](CModalRequest& r) {
        Click(Tags(r), D::IDC_MODIFY);
        return INT_PTR(IDCANCEL);
    }});
    EXPECT_EQ(vector.printFlags.GetWord(), DWORD(0x8000 | 0x400)) << "Modify takes bit 4 from the default";
}

TEST_F(TagTest, AMissingOrFlaggedFeatureShowsNoRowAndOkWritesNothing) {
    ent_tp& x = Point(1, '4');
    x.printFlags.SetWord(0x1);
    ent_tp& gone = Point(2, '4');
    gone.flags.SetBits(Bitflags::Deleted, true);
    gone.printFlags.SetWord(0x1);
    Open(1, {[&](CModalRequest& r) {
        D& d = Tags(r);
        // Setting the text moves the dialog as typing a number would. It opened on feature 1, so
        // boxes filled from that feature must not be written to either one when OK follows.
        d.SetDlgItemText(D::IDC_FEATURE_NUMBER, "2");
        EXPECT_EQ(Text(d, D::IDC_TITLE), " N/A for Recall ");
        for (const auto& c : D::kRows) EXPECT_FALSE(Enabled(d, c.print) || Enabled(d, c.spc) || Enabled(d, c.value));
        EXPECT_FALSE(Enabled(d, D::IDC_AUTO_SPC));
        Click(d, IDOK);
        return INT_PTR(IDOK);
    }});
    // Still 0x1 without 0x400: OK with feature 1 current and its X box ticked would have made it
    // 0x401.
    EXPECT_EQ(x.printFlags.GetWord(), 0x1u);
    EXPECT_EQ(gone.printFlags.GetWord(), 0x1u);
}

TEST_F(TagTest, AnUntitledProgramKeepsItsTagsEditableWithoutStatisticsButtons) {
    // Has to happen before Open, as the dialog decides from the host's file name whether to offer
    // the statistics buttons.
    host.programFileName.Empty();
    ent_tp& x = Point(1, '4');
    Open(1, {[&](CModalRequest& r) {
        D& d = Tags(r);
        EXPECT_FALSE(Visible(d, D::kRows[kTagRowX].stat));
        // Called directly because the button is hidden. It must refuse with a message box, which
        // the responder records, and return false.
        EXPECT_FALSE(d.EditStatCharacteristic(kTagRowX));
        d.CheckDlgButton(D::kRows[kTagRowX].print, 1);
        Click(d, IDOK);
        return INT_PTR(IDOK);
    }});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find("Before you can edit OrnStat data files"), 0u);
    EXPECT_EQ(x.printFlags.GetWord(), 0x401u);
}

// Whether the row's statistics button shows the picture of the icon, as the operator sees it.
static bool ShowsPicture(D& d, int row, UINT icon) {
    // The cast gives null for a missing window or one that is not a button, and the function then
    // answers false.
    auto* b = qobject_cast<QAbstractButton*>(d.GetDlgItem(D::kRows[row].stat)->GetSafeHwnd());
    // QIcon has no comparison of its own, so both icons are rendered at 16 pixels and their images
    // compared. isHidden looks at the button's own state, while isVisible would also need the
    // dialog to be shown.
    return b && !b->isHidden() && !b->icon().isNull() &&
           b->icon().pixmap(16).toImage() == AfxLoadPicture(icon).pixmap(16).toImage();
}

TEST_F(TagTest, TheSizeButtonMakesTheCharacteristicARunFeeds) {
    ent_tp& circle = AddCircle(1, 201, '6', 1.0, 0.5);
    circle.method = 'M';
    // Answers the characteristic dialog and is used for both runs below. The second run must meet
    // the same name and starting values, which shows that nothing of the cancelled characteristic
    // was left over.
    auto typeNominal = [](CModalRequest& r) {
        auto& s = *static_cast<spcdata*>(r.window);
        EXPECT_EQ(s.m_name, "1 D");
        EXPECT_FALSE(s.GetDlgItem(1076)->IsWindowEnabled());
        EXPECT_EQ(Text(s, 5374), "D");
        EXPECT_EQ(s.m_subgroupSize, 2);
        EXPECT_EQ(s.m_lookback, 100);
        s.SetDlgItemText(1073, "1.0");
        s.SetDlgItemText(1074, "0.002");
        Click(s, IDOK);
        return INT_PTR(IDOK);
    };
    // Cancel of the tags dialog throws the new characteristic away.
    Open(1, {[&](CModalRequest& r) {
                 D& d = Tags(r);
                 EXPECT_EQ(d.StatButtonIcon(kTagRowSize), D::kIconNoCharacteristic);
                 EXPECT_TRUE(ShowsPicture(d, kTagRowSize, D::kIconNoCharacteristic));
                 // The click returns only after typeNominal has answered the nested dialog, so the
                 // icon can be checked on the next line. At that point the characteristic exists
                 // in the tags dialog but not yet in the file.
                 Click(d, D::kRows[kTagRowSize].stat);
                 EXPECT_EQ(d.StatButtonIcon(kTagRowSize), D::kIconCharacteristic);
                 EXPECT_TRUE(ShowsPicture(d, kTagRowSize, D::kIconCharacteristic));
                 return INT_PTR(IDCANCEL);
             },
             typeNominal});
    EXPECT_FALSE(FileExists(dbPath));

    Open(1, {[&](CModalRequest& r) {
                 D& d = Tags(r);
                 Click(d, D::kRows[kTagRowSize].stat);
                 Click(d, IDOK);
                 return INT_PTR(IDOK);
             },
             typeNominal});
    std::vector<COrnStatObject*> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->name, "1 D");
    // The name ends in the letter D, but the stored code is the character '2', the same code
    // TagRowCode gives for a cylinder's size row.
    EXPECT_EQ(stored[0]->characteristicCode, '2');
    EXPECT_EQ(stored[0]->featureId, 201);
    EXPECT_DOUBLE_EQ(stored[0]->nominal, 1.0);
    // The dialog must leave this field as the constructor set it, so a fresh object supplies the
    // expected value.
    EXPECT_DOUBLE_EQ(stored[0]->reservedA, COrnStatObject().reservedA);

    // Closes the loop: a run's results must find the characteristic just made and add one record
    // to it.
    ASSERT_TRUE(SendRunResults(*program, programPath, Run(), {}));
    stored = Stored();
    ASSERT_EQ(stored[0]->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(static_cast<COrnStatData*>(stored[0]->GetRecords()->GetHead())->GetValue(), 1.0);
}

TEST_F(TagTest, EditingACharacteristicKeepsTheFieldsLeftAsShownAndFollowsARenumbering) {
    // The feature is number 7, while the stored characteristic is called "3 D". The shared id 201
    // and code '2' link them, and saving renames it to "7 D".
    ent_tp& circle = AddCircle(7, 201, '6', 1.0, 0.5);
    circle.method = 'M';
    {
        CObList made;
        auto* c = new COrnStatObject;
        c->name = "3 D";
        c->characteristicCode = '2';
        c->featureId = 201;
        // More decimals than the dialog displays. If OK read each field back from its text, the
        // nominal would shrink to 10.123 and the tolerance would change as well.
        c->nominal = 10.12345;
        c->plusTolerance = 0.00125;
        c->lookback = 5;
        made.AddTail(c);
        StoreListFile(made, dbPath);
        made.DeleteAll();
    }
    Open(7, {[&](CModalRequest& r) {
                 D& d = Tags(r);
                 EXPECT_EQ(d.StatButtonIcon(kTagRowSize), D::kIconCharacteristic);
                 EXPECT_TRUE(ShowsPicture(d, kTagRowSize, D::kIconCharacteristic));
                 EXPECT_TRUE(ShowsPicture(d, kTagRowX, D::kIconNoCharacteristic));
                 SaveShot(d.GetSafeHwnd(), "featuretags");
                 Click(d, D::kRows[kTagRowSize].stat);
                 // OK here is what stores the edit; cancelling the tags dialog would discard it.
                 Click(d, IDOK);
                 return INT_PTR(IDOK);
             },
             [&](CModalRequest& r) {
                 auto& s = *static_cast<spcdata*>(r.window);
                 EXPECT_EQ(Text(s, 1073), "10.123");
                 EXPECT_TRUE(s.GetDlgItem(1038)->IsWindowVisible());
                 // The one field changed; the lookback goes from 5 to 12 and the others must keep
                 // their stored values.
                 s.SetDlgItemText(1042, "12");
                 Click(s, IDOK);
                 return INT_PTR(IDOK);
             }});
    std::vector<COrnStatObject*> stored = Stored();
    ASSERT_EQ(stored.size(), 1u) << "the renumbered feature's characteristic is found by id and code";
    EXPECT_EQ(stored[0]->name, "7 D");
    EXPECT_DOUBLE_EQ(stored[0]->nominal, 10.12345);
    EXPECT_DOUBLE_EQ(stored[0]->plusTolerance, 0.00125);
    EXPECT_EQ(stored[0]->lookback, 12);
}

TEST_F(TagTest, TheReducedDialogHidesTheSliderAndTheArrowKeysStep) {
    Point(1, '4');
    Point(2, '4');
    Open(1, {[&](CModalRequest& r) {
        D& d = Tags(r);
        EXPECT_FALSE(Visible(d, D::IDC_SLIDER));
        EXPECT_EQ(Text(d, D::IDC_MORE), "M&ore");
        Click(d, D::IDC_MORE);
        EXPECT_TRUE(Visible(d, D::IDC_SLIDER));
        EXPECT_EQ(Text(d, D::IDC_MORE), "&Less");
        QWidget* w = d.GetSafeHwnd();
        // Focus and key handling need a window that is shown and active; the attribute lets show()
        // do that without putting it on the screen.
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        // The keys go to the Next button. Qt buttons use the arrow keys to move the focus, so the
        // dialog must take the key first for it to step the feature.
        QWidget* edit = d.GetDlgItem(D::IDC_NEXT)->GetSafeHwnd();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Right);
        EXPECT_EQ(d.m_featureNumber, 2);
        QTest::keyClick(edit, Qt::Key_Left);
        EXPECT_EQ(d.m_featureNumber, 1);
        return INT_PTR(IDCANCEL);
    }});
    // This is a new dialog object and the first was cancelled, so the choice must be kept outside
    // the dialog and saved without OK.
    Open(1, {[&](CModalRequest& r) {
        EXPECT_TRUE(Visible(Tags(r), D::IDC_SLIDER)) << "the choice is remembered";
        return INT_PTR(IDCANCEL);
    }});
}

// No feature here can carry tags, so a search for the next one must stop after coming round once;
// otherwise the click would never return. The dialog is then left with no current feature.
TEST_F(TagTest, NextStopsAfterOnePassWhenNothingCanCarryTags) {
    for (int n = 1; n <= 3; ++n) Add(kKindStep, n, 100 + n).block.step.stepCode = 999;
    Open(1, {[&](CModalRequest& r) {
        D& d = Tags(r);
        Click(d, D::IDC_NEXT);
        EXPECT_EQ(d.CurrentFeature(), nullptr);
        EXPECT_EQ(Text(d, D::IDC_TITLE), " N/A for Recall ");
        return INT_PTR(IDCANCEL);
    }});
}

class TagDefaultsTest : public TagTest {
protected:
    static void SetDefault(const char* key, int value) { AfxGetProfile().WriteProfileInt("Tag Defaults", key, value); }
    // Apply Tags on the feature; the dialog is then cancelled.
    void ApplyTags(int number) {
        // Cancelling keeps OK out of the picture, so the bits a test sees afterwards were set by
        // Apply Tags itself.
        Open(number, {[&](CModalRequest& r) {
            Click(Tags(r), D::IDC_APPLY_TAGS);
            return INT_PTR(IDCANCEL);
        }});
    }
};

TEST_F(TagDefaultsTest, TheDialogShowsMissingKeysTickedAndOkWritesThemAll) {
    CModalResponderScope scope([](CModalRequest& r) -> INT_PTR {
        auto& d = *static_cast<CFeatDefaultTags*>(r.window);
        EXPECT_STREQ(r.window->GetSafeHwnd()->windowTitle().toUtf8().constData(), "Feature Tag Defaults");
        for (const auto& k : CFeatDefaultTags::kDefaults) EXPECT_TRUE(d.IsDlgButtonChecked(k.id)) << k.key;
        d.CheckDlgButton(5052, 0);
        return INT_PTR(IDCANCEL);
    });
    CFeatDefaultTags cancelled;
    cancelled.DoModal();
    // The fallback of -1 tells a missing key from a stored 0 or 1, so unticking a box before
    // Cancel must leave no trace.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Tag Defaults", "Circle Size", -1), -1) << "Cancel writes nothing";

    // Made while the first scope is still alive. The second dialog has to be answered by this
    // newer one, as the older handler would cancel it again.
    CModalResponderScope ok([](CModalRequest& r) -> INT_PTR {
        static_cast<CButton*>(r.window->GetDlgItem(IDOK))->Click();
        return INT_PTR(IDOK);
    });
    CFeatDefaultTags accepted;
    accepted.DoModal();
    for (const auto& k : CFeatDefaultTags::kDefaults) EXPECT_EQ(AfxGetProfile().GetProfileInt("Tag Defaults", k.key, -1), 1) << k.key;
}

TEST_F(TagDefaultsTest, ApplyTagsSetsThePrintBitsOfTheKind) {
    ent_tp& circle = AddCircle(1, 201, '6', 1.0, 0.5);
    circle.method = 'M';
    circle.printFlags.SetWord(0x4);
    ApplyTags(1);
    // The 0x4 set beforehand survives, while 0x1, 0x2, 0x8 and the summary bit are added: 0x40F in
    // all.
    EXPECT_EQ(circle.printFlags.GetWord(), DWORD(0x1 | 0x2 | 0x4 | 0x8 | 0x400));

    SetDefault("Circle Size", 0);
    // Starts with the bit set, to show that a default of 0 clears it rather than just not setting
    // it.
    circle.printFlags.SetWord(0x8);
    ApplyTags(1);
    EXPECT_FALSE(circle.printFlags.TestBits(0x8));

    ent_tp& vector = Point(2, '5', 'E');
    vector.printFlags.SetWord(0x10);
    SetDefault("Vec Point Dev", 0);
    ApplyTags(2);
    // The default of 0 removes 0x10 only; the deviation row's own bit 0x8000 is still set.
    EXPECT_EQ(vector.printFlags.GetWord(), DWORD(0x1 | 0x2 | 0x4 | 0x8000 | 0x400));

    ent_tp& cone = Add(kKindCone, 3, 203);
    cone.method = 'M';
    cone.block.cone.coneMode = 2;
    cone.block.cone.radius1 = 1.0;
    cone.block.cone.radius2 = 0.5;
    cone.block.cone.axisEnd[2] = 1.0;
    cone.printFlags.SetWord(0x2);
    // Turned on again because the word expected for the cone contains 0x8, the bit this key has
    // just switched off for the circle.
    SetDefault("Circle Size", 1);
    ApplyTags(3);
    EXPECT_EQ(cone.printFlags.GetWord(), DWORD(0x1 | 0x2 | 0x8 | 0x400));

    for (int code : {755, 756}) {
        ent_tp& text = Add(kKindStep, 4, 204);
        text.block.step.stepCode = std::int16_t(code);
        ApplyTags(4);
        EXPECT_EQ(text.printFlags.GetWord(), 0u) << code;
        // RemoveTail only unlinks the feature, so it is deleted by hand. It must be the last one
        // in the list, and removing it frees number 4 for the next code.
        program->steps->RemoveTail();
        delete &text;
    }
}

TEST_F(TagDefaultsTest, TagAllVisitsEveryFeatureAndLeavesNoneCurrent) {
    for (int n = 1; n <= 40; ++n) Point(n, '4');
    Open(1, {[&](CModalRequest& r) {
        D& d = Tags(r);
        Click(d, D::IDC_TAG_ALL);
        // Tag All ends past the last feature, so the OK that follows has no feature whose boxes it
        // could write.
        EXPECT_EQ(d.CurrentFeature(), nullptr);
        Click(d, IDOK);
        return INT_PTR(IDOK);
    }});
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(program->FindFeatureByNumber(n)->printFlags.GetWord(), 0x401u) << n;
    // One refresh for the whole run, not one for each of the 40 features.
    EXPECT_EQ(refreshes, 1);
}
}  // namespace

namespace {
class StatTreeTest : public TagTest {
protected:
    // Runs the tree over the stored database; read sees the dialog.
    INT_PTR OpenTree(const std::function<INT_PTR(COrnStatFeatTag&)>& read, const CString& path) {
        // Replaces the responder in the same order as Open does, but hands each dialog to a single
        // reader instead of a queue.
        responder.reset();
        responder = std::make_unique<CModalResponderScope>([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                boxes.push_back(r.text);
                return IDOK;
            }
            return read(*static_cast<COrnStatFeatTag*>(r.window));
        });
        COrnStatFeatTag dialog(path, false);
        return dialog.DoModal();
    }
    static std::vector<HTREEITEM> Children(CTreeCtrl& tree, HTREEITEM parent) {
        std::vector<HTREEITEM> out;
        // A null parent means the top level, so the same loop lists the characteristics and the
        // entries below them.
        for (HTREEITEM i = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
            out.push_back(i);
        return out;
    }
};

TEST_F(StatTreeTest, TheTreeListsValuesWithTheirDetailsAndNeverWrites) {
    // Day first, so that 3 April is shown as 03/04/2024.
    dateOrder = 1;
    // Characteristic "1 D" with three values of 3 April 2024 14:05:09 (the second with a comment, an
    // operator, a serial number and fixture 2 only), and "2 X" without values.
    const CString fixture = CString(ORNVIK_REPORT_TESTDATA) + "/stattree.OZQ";
    ASSERT_TRUE(FileExists(fixture)) << "missing fixture " << fixture;
    // Works on a copy, so the test data stays untouched. The time is read after the copy is
    // written and must be the same after both ways of closing the dialog.
    WriteBytes(dbPath, ReadBytes(fixture));
    const auto written = std::filesystem::last_write_time(dbPath.c_str());
    for (int end : {IDOK, IDCANCEL}) {
        OpenTree(
            [&](COrnStatFeatTag& d) {
                EXPECT_STREQ(d.GetSafeHwnd()->windowTitle().toUtf8().constData(), "OrnStat\u00a9 Feature Selection");
                CTreeCtrl& tree = d.Tree();
                std::vector<HTREEITEM> roots = Children(tree, nullptr);
                EXPECT_EQ(roots.size(), 2u);
                EXPECT_EQ(tree.GetItemText(roots[0]), "1 D");
                EXPECT_TRUE(Children(tree, roots[1]).empty());
                std::vector<HTREEITEM> values = Children(tree, roots[0]);
                EXPECT_EQ(values.size(), 3u);
                std::vector<CString> texts, bold;
                for (HTREEITEM v : values) {
                    texts.push_back(tree.GetItemText(v));
                    bold.push_back(tree.GetItemState(v, TVIS_BOLD) ? "bold" : "");
                }
                EXPECT_EQ(texts, (std::vector<CString>{"1.50000", "2.25000", "3.00000"}));
                // Bold marks the second value, the one with a comment that is also not included.
                EXPECT_EQ(bold, (std::vector<CString>{"", "bold", ""}));
                auto details = [&](HTREEITEM v) {
                    std::vector<CString> out;
                    for (HTREEITEM i : Children(tree, v)) out.push_back(tree.GetItemText(i));
                    return out;
                };
                // Details that a value does not have get no line: the first value shows two, the
                // second six, starting with its comment.
                EXPECT_EQ(details(values[0]), (std::vector<CString>{"Included", "03/04/2024, 14:05:09"}));
                EXPECT_EQ(details(values[1]), (std::vector<CString>{"TOOL WORN", "Not Included", "03/04/2024, 14:05:09",
                                                                    "SMITH", "17", "[  \\ F2 \\  ]"}));
                // The second value carries 2, not its index 1 in the vector.
                EXPECT_EQ(tree.GetItemData(values[1]), 2u);
                static_cast<CButton*>(d.GetDlgItem(end))->Click();
                return INT_PTR(end);
            },
            programPath);
        EXPECT_EQ(std::filesystem::last_write_time(dbPath.c_str()), written) << end;
    }
    dateOrder = 0;
}

TEST_F(StatTreeTest, AnUntitledProgramShowsTheMessageAndNoTree) {
    bool shown = false;
    // The dialog must end with IDCANCEL by itself; the reader would set shown if the tree ever
    // appeared.
    EXPECT_EQ(OpenTree(
                  [&](COrnStatFeatTag&) {
                      shown = true;
                      return INT_PTR(IDCANCEL);
                  },
                  ""),
              IDCANCEL);
    EXPECT_FALSE(shown);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find("Before you can edit OrnStat data files"), 0u);
}
}  // namespace

TEST_F(TagTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    Point(1, '4');
    Open(1, {[](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<D*>(r.window);
        EXPECT_NE(d, nullptr);
        // EXPECT_NE carries on after a failure, and ASSERT_NE cannot be used in a lambda that
        // returns a value, so the null case is guarded here.
        if (d) {
            EXPECT_EQ(MenuGaps(*d, d->GetMenu()), std::vector<std::string>{});
        }
        return IDCANCEL;
    }});
}
