// The offline IP editor driven as an operator drives it: buttons pressed by their captions, rows picked in
// the point list and read back.
#include <functional>
#include <QComboBox>
#include <QListWidget>
#include "autofeaturetest.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/offlineip.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"

namespace {
using Operator = std::function<void(COfflineIp&)>;

// Reaches the Qt widget beneath the framework's list control, so rows can be picked as in the
// running dialog. The result is null if the control is not a QListWidget.
QListWidget* Points(COfflineIp& dlg) {
    return qobject_cast<QListWidget*>(dlg.GetDlgItem(COfflineIp::IDC_POINTS)->GetSafeHwnd());
}

void PickRow(COfflineIp& dlg, int row) { Points(dlg)->setCurrentRow(row); }

// Goes through the framework's list box instead of the Qt widget; -1 means that no row is
// selected.
int SelectedRow(COfflineIp& dlg) { return dynamic_cast<CListBox*>(dlg.GetDlgItem(COfflineIp::IDC_POINTS))->GetCurSel(); }

// A button that is absent and one that is hidden both give false. Visibility is taken relative to
// the dialog, so it does not depend on the dialog itself being on screen.
bool ShowsButton(COfflineIp& dlg, const char* caption) {
    for (QAbstractButton* button : dlg.GetSafeHwnd()->findChildren<QAbstractButton*>())
        if (button->text() == QString::fromUtf8(caption)) return button->isVisibleTo(dlg.GetSafeHwnd());
    return false;
}

class OfflineIpTest : public AutoFeatureTest {
protected:
    // The dialog on the path, run through the operator's steps; its result.
    INT_PTR Run(COfflineIp& dlg, const CPmacArray& path, const Operator& act, INT_PTR answer = IDOK) {
        // The caller's path is const, so the tests read the edited path from dlg.GetPath(), which
        // stays available after the dialog has closed.
        dlg.SetPath(path);
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* shown = dynamic_cast<COfflineIp*>(r.window);
            if (!shown) {
                // A window other than the editor fails the test and is cancelled. A test that
                // expects a message box therefore puts its own responder inside the steps.
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            act(*shown);
            // Taken after the steps but before the dialog closes, so the rows are those the
            // operator saw last.
            lines = shown->GetLines();
            return answer;
        });
        return dlg.DoModal();
    }
    // Attribute, IP, IP, SO, MP, SO.
    static void FeaturePath(CPmacArray& path) {
        // The leading attribute takes index 0, so the first row of the list is path element 1.
        // Tests that use this path depend on that offset.
        path.AddAttrib(-1, 0.2, 10.0, 0.1, 0.2, 0);
        path.AddIP(1.0, 2.0, 3.0, 0.0, 0, 1);
        path.AddIP(4.0, 5.0, 6.0, 0.0, 0, 1);
        path.AddSO(7.0, 8.0, 9.0, 0.0, 0, 1);
        path.AddMP(7.0, 8.0, 8.0, 0.0, 0, 1);
        path.AddSO(7.0, 8.0, 9.0, 0.0, 0, 1);
    }
    CString KindsOf(const CPmacArray& path) {
        CString out;
        for (int i = 0; i < path.GetSize(); ++i) {
            // An attribute element has no point, so PointAt gives null for it and it is written as
            // A.
            const CPmacPt* p = path.PointAt(i);
            out += p ? "IMSG"[p->GetKind()] : 'A';
        }
        return out;
    }
    // Clearance system 1 in slot 2, its origin at (5, 1, 2).
    void ClearanceCsOne() {
        // Sets up the system known to the machine but does not make it active; a test does that
        // through activeClearance or the list.
        host.motion.clearanceNumber = 1;
        host.motion.clearanceSlot = 2;
        host.motion.clearance.origin[0] = 5.0;
        host.motion.clearance.origin[1] = 1.0;
        host.motion.clearance.origin[2] = 2.0;
    }

    // The program's clearance systems of those numbers, kept on its first step.
    void StoreClearanceCs(std::initializer_list<int> numbers) {
        MainObject* program = host.features.EnsureProgramObject(1);
        // The records hang on the first step, so an empty program gets one before they are added.
        if (program->steps->IsEmpty()) program->steps->AddTail(new ent_tp);
        for (int n : numbers) {
            auto* record = new view_tp;
            record->type = 'W';
            record->number = std::int16_t(n);
            program->ClearanceRecords(true)->Add(record);
        }
    }

    std::vector<CString> lines;
};

TEST_F(OfflineIpTest, RowsArePathIndexesOfTheLeadingIps) {
    CPmacArray path;
    FeaturePath(path);
    COfflineIp dlg(host);
    dlg.SetEntryIp(3);
    Run(dlg, path, [](COfflineIp& d) {
        // Nothing is selected when the dialog opens, which keeps Delete from being pressed.
        EXPECT_EQ(SelectedRow(d), -1);
        EXPECT_FALSE(PressCaption(&d, "Delete")) << "no row selected";
        PickRow(d, 2);
        // The entry-IP row has no element to act on.
        for (const char* caption : {"Delete", "Up", "Dn", "Insert - Up"}) EXPECT_TRUE(PressCaption(&d, caption));
    });
    // The numbers are path indexes, so they start at 1 behind the attribute. The list ends at the
    // SO, and the row for the entry IP follows the two IPs without a number.
    EXPECT_EQ(lines, (std::vector<CString>{"1)  IP: 1.000, 2.000, 3.000", "2)  IP: 4.000, 5.000, 6.000",
                                           "Auto-Generate an Entry IP"}));
    EXPECT_EQ(KindsOf(*dlg.GetPath()), "AIISMS");
    // Releases the path explicitly; GetPath gives null from then on.
    dlg.FreePath();
    EXPECT_EQ(dlg.GetPath(), nullptr);
}

TEST_F(OfflineIpTest, ReorderingDeletingAndInsertingMoveElementsOfThePath) {
    const struct {
        const char* name;
        int row;
        const char* caption;
        const char* kinds;  // the path afterwards
        // Down on the last IP swaps elements 2 and 3. The leading IPs then end at element 1, so
        // the moved IP has no row any more and the selection is -1.
        int selected;
        // Swapping the two IPs leaves the kinds at AIISMS, the same as doing nothing. The X of
        // element 1 tells them apart: 4.0 after a swap, 1.0 without one.
        double firstX;  // X of the path's element 1
    } cases[] = {
        {"down on the last IP swaps it with the SO", 1, "Dn", "AISIMS", -1, 1.0},
        {"up on the first row does nothing", 0, "Up", "AIISMS", 0, 1.0},
        {"insert above the first row does nothing", 0, "Insert - Up", "AIISMS", 0, 1.0},
        {"up on the second row", 1, "Up", "AIISMS", 0, 4.0},
        {"down on the first row", 0, "Dn", "AIISMS", 1, 4.0},
        {"insert above the second row", 1, "Insert - Up", "AIIISMS", 1, 1.0},
        {"delete the first row", 0, "Delete", "AISMS", 0, 4.0},
    };
    for (const auto& c : cases) {
        CPmacArray path;
        FeaturePath(path);
        COfflineIp dlg(host);
        // Neither a row nor the -1 for no selection, so steps that never ran cannot pass for a
        // result.
        int selected = -2;
        Run(dlg, path, [&](COfflineIp& d) {
            // Gives the inserted IP an X of its own. The insertion above the second row must leave
            // element 1 at 1.0; a 9 there would mean that the point went in too early.
            Type(&d, COfflineIp::IDC_X, "9");
            PickRow(d, c.row);
            EXPECT_TRUE(PressCaption(&d, c.caption)) << c.name;
            selected = SelectedRow(d);
        });
        EXPECT_EQ(KindsOf(*dlg.GetPath()), c.kinds) << c.name;
        EXPECT_EQ(selected, c.selected) << c.name;
        EXPECT_DOUBLE_EQ(dlg.GetPath()->PointAt(1)->position[0], c.firstX) << c.name;
    }
}

TEST_F(OfflineIpTest, DownOnTheLastElementOfThePathDoesNothing) {
    CPmacArray path;
    // Without an attribute in front, row 0 is path element 0 and its label starts with 0. There is
    // no element behind it to swap with.
    path.AddIP(1.0, 2.0, 3.0, 0.0, 0, 1);
    COfflineIp dlg(host);
    Run(dlg, path, [](COfflineIp& d) {
        PickRow(d, 0);
        EXPECT_TRUE(PressCaption(&d, "Dn"));
        EXPECT_EQ(SelectedRow(d), 0);
    });
    EXPECT_EQ(lines, std::vector<CString>{"0)  IP: 1.000, 2.000, 3.000"});
}

TEST_F(OfflineIpTest, TypedIpsAreInDisplayUnits) {
    CPmacArray path;
    COfflineIp dlg(host);
    // Slot, stylus and unit factor. New IPs carry the first two, and typed values are divided by
    // the third: 25.4 becomes 1.0.
    dlg.SetContext(3, 2, 25.4);
    const double first[3] = {1.0, 0.5, 0.0};
    dlg.SetFirstPoint(first);
    ASSERT_EQ(Run(dlg, path, [](COfflineIp& d) {
        Type(&d, COfflineIp::IDC_X, "25.4");
        Type(&d, COfflineIp::IDC_Y, "0");
        Type(&d, COfflineIp::IDC_Z, "0");
        EXPECT_TRUE(PressCaption(&d, "&Absolute"));
        // Relative to the IP just made: 1 inch further along Y.
        PickRow(d, 0);
        // The typed values are offsets from the selected row: (1, 0, 0) plus (0, 1, 0) gives the
        // second IP at (1, 1, 0), listed as 25.400, 25.400, 0.000.
        Type(&d, COfflineIp::IDC_X, "0");
        Type(&d, COfflineIp::IDC_Y, "25.4");
        EXPECT_TRUE(PressCaption(&d, "&Relative"));
        // Fills the fields with the first point in display units, 0.5 * 25.4 = 12.7, and adds no
        // row, so the list still has two.
        EXPECT_TRUE(PressCaption(&d, "&Get 1st Pt."));
        EXPECT_EQ(Read(&d, COfflineIp::IDC_X), "25.4000");
        EXPECT_EQ(Read(&d, COfflineIp::IDC_Y), "12.7000");
    }), IDOK);
    EXPECT_EQ(lines, (std::vector<CString>{"0)  IP: 25.400, 0.000, 0.000", "1)  IP: 25.400, 25.400, 0.000"}));
    const CPmacPt* ip = dlg.GetPath()->PointAt(0);
    ASSERT_NE(ip, nullptr);
    EXPECT_TRUE(ip->IsKind(CPmacPt::kIP));
    EXPECT_DOUBLE_EQ(ip->position[0], 1.0);
    EXPECT_EQ(ip->pcsSlot, 3);
    EXPECT_EQ(ip->stylus, 2);
    EXPECT_DOUBLE_EQ(dlg.GetPath()->PointAt(1)->position[1], 1.0);
}

TEST_F(OfflineIpTest, AFieldThatHoldsNoNumberAddsNothing) {
    CPmacArray path;
    COfflineIp dlg(host);
    std::vector<CString> messages;
    Run(dlg, path, [&](COfflineIp& d) {
        // Sits inside the responder of Run and takes the message box that the outer one would
        // report as a failure.
        CModalResponderScope inner([&](CModalRequest& r) -> INT_PTR {
            messages.push_back(r.text);
            return IDOK;
        });
        // The whole text has to be a number; reading the part before the comma would add an IP at
        // 1.
        Type(&d, COfflineIp::IDC_X, "1,5");
        EXPECT_TRUE(PressCaption(&d, "&Absolute"));
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Find("1,5"), -1) << messages[0];
    EXPECT_EQ(dlg.GetPath()->GetSize(), 0);
}

TEST_F(OfflineIpTest, WithoutFirstPointAPlaneProjectsTheOrigin) {
    ClearanceCsOne();
    // The active number, the machine's own clearance number and the stored record all agree on 1
    // here. The next test shows what a plane gives when the machine's number differs.
    host.motion.activeClearance = 1;
    StoreClearanceCs({1});
    CPmacArray path;
    COfflineIp dlg(host);
    dlg.SetContext(0, 1, 1.0);
    dlg.SetNoFirstPointMode();
    CString note;
    Run(dlg, path, [&](COfflineIp& d) {
        EXPECT_FALSE(ShowsButton(d, "&Get 1st Pt."));
        EXPECT_FALSE(ShowsButton(d, "&Relative"));
        note = Read(&d, CDialogDefault::IDC_NOTE);
        // The plane adds an automatic IP and then a fixed one. The latter is the origin projected
        // along X onto the plane through (5, 1, 2), which gives (5, 0, 0); the 1 and the 2 play no
        // part.
        EXPECT_TRUE(PressCaption(&d, "&X Plane"));
        // An axis button adds its automatic IP alone, so the kinds end in a single G.
        EXPECT_TRUE(PressCaption(&d, "(&3) Z Axis"));
    });
    EXPECT_EQ(note, "Clearance CS #1");
    ASSERT_EQ(KindsOf(*dlg.GetPath()), "GIG");
    const CPmacPt* projected = dlg.GetPath()->PointAt(1);
    EXPECT_NEAR(projected->position[0], 5.0, 1e-12);
    EXPECT_NEAR(projected->position[1], 0.0, 1e-12);
    EXPECT_NEAR(projected->position[2], 0.0, 1e-12);
    EXPECT_EQ(lines, (std::vector<CString>{"Auto-IP, X Axis using Clearance CS #1", "1)  IP: 5.000, 0.000, 0.000",
                                           "Auto-IP, Z Axis using Clearance CS #1"}));
}

TEST_F(OfflineIpTest, TheClearanceListSetsTheActiveSystemAndThePlaneButtons) {
    ClearanceCsOne();
    StoreClearanceCs({1, 3});
    CPmacArray path;
    COfflineIp dlg(host);
    std::vector<CString> items;
    CString before, after;
    // Both start as the opposite of what is expected, so the test fails if the steps do not run.
    bool enabledBefore = true, enabledAfter = false;
    Run(dlg, path, [&](COfflineIp& d) {
        auto* combo = qobject_cast<QComboBox*>(d.GetDlgItem(COfflineIp::IDC_CLEARANCE_LIST)->GetSafeHwnd());
        for (int n = 0; n < combo->count(); ++n) items.push_back(combo->itemText(n).toStdString());
        before = Read(&d, CDialogDefault::IDC_NOTE);
        enabledBefore = d.GetDlgItem(COfflineIp::IDC_PLANE_X)->IsWindowEnabled();
        combo->setCurrentIndex(2);
        // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the
        // signal is emitted by hand. Entry 2 is system 3, because n/a takes entry 0 and the
        // numbers have a gap.
        emit combo->activated(2);
        after = Read(&d, CDialogDefault::IDC_NOTE);
        enabledAfter = d.GetDlgItem(COfflineIp::IDC_PLANE_X)->IsWindowEnabled();
        // Clearance system 3 is not where the machine finds it: the plane gives the automatic IP alone.
        EXPECT_TRUE(PressCaption(&d, "&Y Plane"));
        EXPECT_TRUE(PressCaption(&d, "&Clearance CS"));
    });
    EXPECT_EQ(items, (std::vector<CString>{"n/a", "Clearance CS #1", "Clearance CS #3"}));
    EXPECT_EQ(before, "No Clearance CS Selected.");
    EXPECT_FALSE(enabledBefore);
    EXPECT_EQ(after, "Clearance CS #3");
    EXPECT_TRUE(enabledAfter);
    // The record's number is stored, not its position in the list.
    EXPECT_EQ(host.motion.activeClearance, 3);
    EXPECT_EQ(KindsOf(*dlg.GetPath()), "G");
    // The Clearance CS button ran the manager once, and that run left both the path and the active
    // system as they were.
    EXPECT_EQ(host.managerRuns, 1);
}
}  // namespace

TEST_F(OfflineIpTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    CPmacArray path;
    FeaturePath(path);
    COfflineIp dlg(host);
    // The steps select no row, so the menu is checked with a filled list and nothing picked.
    Run(dlg, path, [](COfflineIp& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
    dlg.FreePath();
}
