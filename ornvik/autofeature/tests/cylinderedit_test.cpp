/*
 * Exercises the cylinder dialog from opening to recording: typed fields, slices, menus, units, the
 * path, and steps that are stored and opened again. Several controls are worked through their Qt
 * widgets, so that the dialog learns of a change by the widget's signal. For a new cylinder a test
 * builds the dialog and calls Run; for a stored one, StoredCylinder adds a step to the program,
 * and the dialog gets its id and LoadFromStep first. Run hands the test's lambda to RunDialog,
 * with an optional second callback for dialogs opened from the first.
 */
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <cstdlib>
#include <functional>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "ornvik/autofeature/offlineip.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/ui/dataentry.h"

namespace {
using C = CCylinderEdit;

// Typing as the operator does: the field tells the dialog it changed.
void TypeInto(CWnd* dlg, int id, const char* text) {
    // setText emits textChanged when the text differs from the old one; typing the same text again
    // tells the dialog nothing. A failed ASSERT leaves just this helper, so the calling test goes
    // on.
    auto* edit = qobject_cast<QLineEdit*>(dlg->GetDlgItem(id)->GetSafeHwnd());
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}

void ChooseReportMode(CWnd* dlg, const char* item) {
    auto* combo = qobject_cast<QComboBox*>(dlg->GetDlgItem(C::IDC_REPORT_MODE)->GetSafeHwnd());
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << item;
    combo->setCurrentIndex(index);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so it is sent by hand
    // to complete the operator's choice.
    emit combo->activated(index);
}

void MoveSlider(CWnd* dlg, int id, int value) {
    auto* slider = qobject_cast<QSlider*>(dlg->GetDlgItem(id)->GetSafeHwnd());
    ASSERT_NE(slider, nullptr);
    // setValue emits valueChanged only if the value moves, so pass one that differs from the
    // present position.
    slider->setValue(value);
}

bool Enabled(CWnd* dlg, int id) { return dlg->GetDlgItem(id)->IsWindowEnabled(); }

class CylinderEditTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        displayPrecision = 4;
        host.motion.activeClearance = 2;
        AfxGetProfile().WriteProfileDouble("Auto Features", "Cyl Rad", 0.5);
        AfxGetProfile().WriteProfileInt("Auto Features", "Cyl Rad_Dia", 0);
    }
    // Opens the dialog and lets the case act on it; the result of the modal run.
    INT_PTR Run(C& dlg, const std::function<void(C&)>& act,
                const std::function<INT_PTR(CModalRequest&)>& nested = nullptr) {
        dlg.SetLinks(links);
        return RunDialog(dlg, act, nested);
    }
    ent_tp* StoredCylinder(CDataArray* attributes, int mps) {
        // The call matters, not its result: the program is there before AddFeature adds the step.
        MainObject* program = host.features.EnsureProgramObject(1);
        (void)program;
        const double a[3] = {1.0, 2.0, 0.0}, b[3] = {1.0, 2.0, 2.0}, at[3] = {1.0, 2.0, 0.0};
        CylinderParams p;
        p.axisStart = a;
        p.axisEnd = b;
        p.location = at;
        p.radius = 0.25;
        p.sizeMode = '4';
        p.plane = '2';
        ent_tp* step = NewCylinderFeature(host.features, p);
        step->attributes = attributes;
        step->motionPath = new CPmacArray;
        step->motionPath->AddIP(1.0, 2.0, 5.0, 0.0, 0, 1);
        // mps pairs of SO and MP follow the single IP. The MP count matters when the step is
        // opened again: divided by the number of kept slices it gives the hits per slice.
        for (int i = 0; i < mps; ++i) {
            step->motionPath->AddSO(1.0, 2.0, 0.1 * i, 0.0, 0, 1);
            step->motionPath->AddMP(1.0, 2.0, 0.1 * i, 0.0, 0, 1);
        }
        AddFeature(host.features, step);
        return step;
    }
    C::Links links;
};

TEST_F(CylinderEditTest, TheDialogAnswersTheOperator) {
    struct Case {
        const char* name;
        std::function<void(C&)> act;
    } cases[] = {
        {"0 or 1 slices give 2",
         [](C& d) {
             for (const char* typed : {"0", "1"}) {
                 TypeInto(&d, C::IDC_SLICES, typed);
                 EXPECT_EQ(SliceRows(&d).size(), 2u) << typed;
             }
         }},
        {"removing slices always keeps two",
         [](C& d) {
             // Of 3 slices one may go, even the first. Removing row 1 as well would leave a single
             // kept slice, so the second press has no effect.
             TypeInto(&d, C::IDC_SLICES, "3");
             SelectSlice(&d, 0);
             EXPECT_TRUE(PressCaption(&d, "<Delete>/Add"));
             SelectSlice(&d, 1);
             EXPECT_TRUE(PressCaption(&d, "<Delete>/Add"));
             const std::vector<CString> rows = SliceRows(&d);
             ASSERT_EQ(rows.size(), 3u);
             EXPECT_EQ(rows[0].Right(9), "(removed)");
             EXPECT_EQ(rows[1].Find("removed"), -1);
             EXPECT_EQ(rows[2].Find("removed"), -1);
             EXPECT_EQ(d.KeptSlices(), 2);
         }},
        {"fewer slices than flags drops flags from the front",
         [](C& d) {
             // The flags after the removal are 0 1 0 0. Going to 3 slices drops the first of them,
             // which leaves 1 0 0, so the removed mark moves from row 1 to row 0.
             TypeInto(&d, C::IDC_SLICES, "4");
             SelectSlice(&d, 1);
             EXPECT_TRUE(PressCaption(&d, "<Delete>/Add"));
             TypeInto(&d, C::IDC_SLICES, "3");
             const std::vector<CString> rows = SliceRows(&d);
             ASSERT_EQ(rows.size(), 3u);
             EXPECT_NE(rows[0].Find("removed"), -1);
             EXPECT_EQ(rows[1].Find("removed"), -1);
         }},
        {"the spin buttons step the slices and the hits of the path",
         [this](C& d) {
             EXPECT_EQ(Read(&d, C::IDC_SLICES), "3");
             PressSpin(&d, C::IDC_SLICES_SPIN, true);
             EXPECT_EQ(Read(&d, C::IDC_SLICES), "4");
             EXPECT_EQ(SliceRows(&d).size(), 4u);
             // The preview path holds one slice of hits.
             EXPECT_EQ(Path().CountMP(), 3);
             // The path held 3 points although there are 4 slices, so its count follows the hits
             // per slice: one more hit gives 4.
             PressSpin(&d, C::IDC_HITS_SPIN, true);
             EXPECT_EQ(Read(&d, C::IDC_HITS), "4");
             EXPECT_EQ(Path().CountMP(), 4);
             // Typed, then stepped on from there; below 2 slices the list keeps two.
             TypeInto(&d, C::IDC_SLICES, "2");
             PressSpin(&d, C::IDC_SLICES_SPIN, false);
             EXPECT_EQ(Read(&d, C::IDC_SLICES), "1");
             EXPECT_EQ(SliceRows(&d).size(), 2u);
         }},
        {"an axis along -Z gives plane XY and a negative length",
         [](C& d) {
             // The axis runs from z = 2 to z = 0. The length keeps the sign of that run, 0 - 2 =
             // -2, and the direction is (0, 0, -1).
             Type(&d, C::IDC_END1_Z, "2.0");
             Type(&d, C::IDC_END2_Z, "0.0");
             EXPECT_TRUE(PressCaption(&d, "&Create Path"));
             EXPECT_TRUE(d.IsDlgButtonChecked(C::IDC_PLANE_XY));
             EXPECT_NEAR(std::atof(Read(&d, C::IDC_LENGTH).c_str()), -2.0, 1e-9);
             EXPECT_EQ(Read(&d, C::IDC_AXIS_K), "-1.0000");
         }},
        {"Diameter twice doubles once",
         [](C& d) {
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "0.5000");
             EXPECT_TRUE(PressCaption(&d, "Diameter"));
             // Diameter is already chosen, so this press must not double 1.0 to 2.0.
             EXPECT_TRUE(PressCaption(&d, "Diameter"));
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "1.0000");
             EXPECT_EQ(Read(&d, C::IDC_SIZE_LABEL), "Diameter");
             EXPECT_TRUE(PressCaption(&d, "Radius"));
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "0.5000");
         }},
        {"with Auto Recalc off the sweep sliders change only the angle texts",
         [this](C& d) {
             EXPECT_FALSE(d.IsDlgButtonChecked(C::IDC_AUTO_RECALC));
             const CString before = Path().FormatText(Path().GetFirstSOIndex());
             MoveSlider(&d, C::IDC_SLIDER1, 90);
             EXPECT_EQ(Read(&d, C::IDC_SWEEP_START), "90.0");
             EXPECT_EQ(Path().FormatText(Path().GetFirstSOIndex()), before);
             EXPECT_TRUE(PressCaption(&d, "&Create Path"));
             EXPECT_NE(Path().FormatText(Path().GetFirstSOIndex()), before);
         }},
        {"in review mode Execute builds the path and moves nothing",
         [this](C& d) {
             EXPECT_TRUE(PressCaption(&d, "&Review"));
             EXPECT_TRUE(d.IsReviewMode());
             EXPECT_TRUE(PressCaption(&d, "E&xecute/Close"));
             EXPECT_TRUE(d.IsWindowVisible());
             // 3 slices of 3 hits. In review mode the points go to the path and to host.hits, but
             // no move is sent and the dialog stays open.
             EXPECT_EQ(Path().CountMP(), 9);
             EXPECT_TRUE(host.motion.moves.empty());
             EXPECT_EQ(host.hits.size(), 9u);
             // Cancel leaves review mode first.
             EXPECT_TRUE(PressCaption(&d, "Cancel"));
             EXPECT_FALSE(d.IsReviewMode());
             EXPECT_TRUE(d.IsWindowVisible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.hits.clear();
        host.motion.moves.clear();
        // No taught lead-in: the previous case's path.
        delete host.features.pendingPath;
        host.features.pendingPath = nullptr;
        C dlg(host);
        // -5 means that the case left the dialog open; one closed by its OK button returns IDOK
        // instead.
        EXPECT_EQ(Run(dlg, c.act), -5);
    }
}

TEST_F(CylinderEditTest, TheStandOffOfTheMenuIsTypedInDisplayUnits) {
    C dlg(host);
    dlg.SetUnitFactor(25.4);
    Run(
        dlg,
        [&](C& d) {
            EXPECT_EQ(MenuCommandByText(d.GetMenu(), "Standoff Distance"), UINT(C::ID_STANDOFF));
            EXPECT_EQ(MenuCommandByText(d.GetMenu(), "Over Travel Distance"), UINT(C::ID_OVERTRAVEL));
            const int before = Path().CountMP();
            // Goes through the menu bar, so a greyed item fails the test, which sending the
            // command id alone would not show.
            QAction* item = MenuBarItem(&d, {"&DCC Settings", "Standoff Distance"});
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isEnabled()) << "the menu shows it as the operator can choose it";
            item->trigger();
            // 12.7 mm / 25.4 = 0.5 inch. The new distance moves points of the path but does not
            // change how many there are to measure.
            EXPECT_NEAR(d.m_dStandOff, 0.5, 1e-12);
            EXPECT_EQ(Path().CountMP(), before);
            // The preview follows the new approach circle: 0.5 + 0.1 + 0.5 from the axis.
            const CPmacPt* so = Path().GetFirstSO();
            ASSERT_NE(so, nullptr);
            EXPECT_NEAR(std::hypot(so->position[0], so->position[1]), 1.1, 1e-9);
        },
        [](CModalRequest& r) -> INT_PTR {
            // The stand-off dialog runs modally inside trigger, so it has to be answered from this
            // callback.
            r.window->SetDlgItemText(CDataEntry::IDC_VALUE, "12.7");
            PressButton(r.window, IDOK);
            return 0;
        });
}

TEST_F(CylinderEditTest, TheClearanceNotesFollowTheActiveSystem) {
    struct Case {
        int active;
        const char* note;
        bool buttons;
        const char* afterDefaults;
    } cases[] = {
        {0, "No Clearance CS Selected.", false, "No Entry / No Exit IP (CS #0)"},
        {-1, "No Clearance CS Selected.", false, "No Entry / No Exit IP (CS #-1)"},
        {3, "Clearance CS #3", true, "Add Entry / Add Exit IP (CS #3)"},
    };
    for (const Case& c : cases) {
        // Set before the dialog is built. 0 and -1 both mean that no system is selected, which
        // disables the entry and exit buttons; Defaults then notes that neither point is added,
        // but still fills in 6 hits and 4 slices.
        host.motion.activeClearance = c.active;
        C dlg(host);
        Run(dlg, [&](C& d) {
            EXPECT_EQ(d.GetNoteText(), c.note) << c.active;
            EXPECT_EQ(Enabled(&d, C::IDC_ENTRY_IP), c.buttons);
            EXPECT_EQ(Enabled(&d, C::IDC_EXIT_IP), c.buttons);
            EXPECT_TRUE(PressCaption(&d, "&Defaults"));
            EXPECT_EQ(Read(&d, C::IDC_HITS), "6");
            EXPECT_EQ(SliceRows(&d).size(), 4u);
            EXPECT_EQ(Read(&d, C::IDC_NOTE2), c.afterDefaults);
        });
    }
}

TEST_F(CylinderEditTest, AMetricDialogShowsAndReadsMillimetres) {
    C dlg(host);
    dlg.SetUnitFactor(25.4);
    Run(dlg, [&](C& d) {
        EXPECT_EQ(Read(&d, C::IDC_END2_Z), "25.4000");
        EXPECT_EQ(Read(&d, C::IDC_SIZE), "12.7000");
        Type(&d, C::IDC_END2_Z, "50.8");
        Type(&d, C::IDC_SIZE, "25.4");
        EXPECT_TRUE(PressCaption(&d, "&Create Path"));
        EXPECT_NEAR(d.EndPoint(2)[2], 2.0, 1e-12);
        EXPECT_NEAR(d.m_dRadius, 1.0, 1e-12);
        EXPECT_EQ(Read(&d, C::IDC_LENGTH), "50.8000");
        // Three slices over 50.8 mm put the middle one at 25.4. The list shows five decimals,
        // although the fields follow displayPrecision with four.
        EXPECT_EQ(SliceRows(&d)[1], "25.40000");
    });
}

TEST_F(CylinderEditTest, TranslateEndPointsMovesOnTheFirstOkAndRecordsOnTheSecond) {
    C dlg(host);
    MainObject* program = host.features.EnsureProgramObject(1);
    if (!program->steps) program->steps = new CObList;
    const int before = program->steps->GetCount();
    const INT_PTR result = Run(dlg, [&](C& d) {
        ChooseReportMode(&d, "Translate EndPoints");
        EXPECT_TRUE(Enabled(&d, C::IDC_REPORT_X));
        Type(&d, C::IDC_REPORT_X, "1.5");
        Type(&d, C::IDC_REPORT_Y, "-1");
        // The first OK adds the typed offsets to the end points, so end point 1 gets x = 0 + 1.5
        // and end point 2 gets y = 0 - 1, and the step count stays as it was. The second OK
        // records the moved cylinder and closes the dialog.
        EXPECT_TRUE(PressCaption(&d, "OK"));
        ASSERT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(Read(&d, C::IDC_END1_X), "1.5000");
        EXPECT_EQ(Read(&d, C::IDC_END2_Y), "-1.0000");
        EXPECT_EQ(program->steps->GetCount(), before);
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(program->steps->GetCount(), before + 1);
    const auto* step = static_cast<const ent_tp*>(program->steps->GetTail());
    EXPECT_EQ(step->kind, kKindCylinder);
    EXPECT_EQ(step->method, 'M');
    EXPECT_NEAR(step->block.cylinder.axisStart[0], 1.5, 1e-12);
    EXPECT_NEAR(step->block.cylinder.axisEnd[1], -1.0, 1e-12);
    EXPECT_TRUE(step->flags.TestBits(Bitflags::TaughtPath));
    EXPECT_EQ(step->pointCount, 9);
    // The nominal hits went to the measuring session of the main window.
    EXPECT_EQ(host.hits.size(), 9u);
    ASSERT_NE(step->motionPath, nullptr);
    EXPECT_EQ(step->motionPath->CountMP(), 9);
    const CDataArray& a = CDataArray::OrEmpty(step->attributes);
    // The default of -1 tells a missing key from a stored value. Key 998 holds the number of
    // slices and key 1002 the stop angle, as the tests of stored steps below use them.
    EXPECT_EQ(a.GetAttribInt(998, -1), 3);
    EXPECT_EQ(a.GetAttribValue(1002, -1.0), 270.0);
    EXPECT_EQ(a.GetAttribInt(999, -1), 1);
    EXPECT_FALSE(a.HasAttrib(1022));
}

TEST_F(CylinderEditTest, AStoredStepOpensWithItsSlicesOrAsOneWithout) {
    // 12 points are stored each time. With one of three slices removed they belong to the 2 kept
    // ones, 12 / 2 = 6 hits each. Without key 998, or with no slice kept, the dialog falls back to
    // 2 slices of 3 hits. Start and stop both at 0 open with a stop of 270.
    struct Case {
        const char* name;
        std::vector<int> removed;  // empty: no slice keys
        double start, stop;
        int slices, hits;
        double openedStop;
    } cases[] = {
        {"without key 998", {}, 0.0, 0.0, 2, 3, 270.0},
        {"every slice removed", {1, 1, 1}, 10.0, 200.0, 2, 3, 200.0},
        {"one of three removed", {0, 1, 0}, 0.0, 180.0, 3, 6, 180.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* attributes = new CDataArray;
        if (!c.removed.empty()) {
            attributes->SetBasicInt(998, int(c.removed.size()));
            // Key 998 is used twice: its basic value is the number of slices, its indexed values
            // are the flags, 1 for a removed slice.
            for (int i = 0; i < int(c.removed.size()); ++i) attributes->SetIndexedInt(998, i, c.removed[i]);
        }
        attributes->SetBasicDouble(1001, c.start);
        attributes->SetBasicDouble(1002, c.stop);
        ent_tp* step = StoredCylinder(attributes, 12);
        C dlg(host);
        dlg.SetEditFeatureId(step->GetUniqueId());
        dlg.m_bEdit = 1;
        // The id has to be set first, since it is what finds the step; an id that belongs to no
        // step makes the load return false, as checked below.
        ASSERT_TRUE(dlg.LoadFromStep());
        EXPECT_EQ(dlg.m_nLevels, c.slices);
        EXPECT_EQ(dlg.m_nHits, c.hits);
        EXPECT_EQ(dlg.m_dStopAngle, c.openedStop);
        EXPECT_NEAR(dlg.m_dRadius, 0.25, 1e-12);
        EXPECT_EQ(dlg.m_bDiameter, 0);
        EXPECT_EQ(dlg.m_bOutside, 0);
    }
    C missing(host);
    missing.SetEditFeatureId(987654);
    EXPECT_FALSE(missing.LoadFromStep());
}

TEST_F(CylinderEditTest, AnEditedStepKeepsItsSlicesEveryTimeItIsStored) {
    auto* attributes = new CDataArray;
    attributes->SetBasicInt(998, 3);
    for (int i = 0; i < 3; ++i) attributes->SetIndexedInt(998, i, i == 1 ? 1 : 0);
    ent_tp* step = StoredCylinder(attributes, 6);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        C dlg(host);
        dlg.SetEditFeatureId(step->GetUniqueId());
        dlg.m_bEdit = 1;
        ASSERT_TRUE(dlg.LoadFromStep());
        EXPECT_EQ(dlg.m_nLevels, 3);
        // 6 points over 2 kept slices are 3 hits each. Dividing by all 3 slices would give 2, and
        // the step would lose points when it is stored again.
        EXPECT_EQ(dlg.m_nHits, 3);
        EXPECT_EQ(Run(dlg, [](C& d) { EXPECT_TRUE(PressCaption(&d, "OK")); }), IDOK);
        // Read from the step again in each round, since storing may give it another attribute
        // object than the one set above.
        const CDataArray& stored = CDataArray::OrEmpty(step->attributes);
        EXPECT_EQ(stored.GetAttribInt(998, -1), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stored.GetIndexedInt(998, i, -1), i == 1 ? 1 : 0) << i;
    }
}

TEST_F(CylinderEditTest, OfflineIpsOfAStoredCylinderStartFromItsLeadInOnly) {
    auto* attributes = new CDataArray;
    attributes->SetBasicInt(998, 2);
    // The path has 1 + 2 * 6 = 13 entries, of which just the leading IP may reach the offline
    // dialog.
    ent_tp* step = StoredCylinder(attributes, 6);
    C dlg(host);
    dlg.SetEditFeatureId(step->GetUniqueId());
    dlg.m_bEdit = 1;
    ASSERT_TRUE(dlg.LoadFromStep());
    // -1 tells an offline dialog that never opened from one that was handed an empty path.
    int handed = -1;
    Run(
        dlg, [&](C& d) { EXPECT_TRUE(PressCaption(&d, "&Offline IP")); },
        [&](CModalRequest& r) -> INT_PTR {
            if (auto* offline = dynamic_cast<COfflineIp*>(r.window)) {
                handed = offline->GetPath()->GetSize();
                offline->EndDialog(IDCANCEL);
            }
            return 0;
        });
    // The stored path holds one IP before its first stand-off point.
    EXPECT_EQ(handed, 1);
}

TEST_F(CylinderEditTest, DefaultAngleTolerancesAreTheColumnsAngleTolerances) {
    toleranceColumn = 1;
    defaultTolerances[1].plusAngle = 0.25;
    defaultTolerances[1].minusAngle = -0.5;
    anglePrecision[1] = 3;
    C dlg(host);
    dlg.m_bApplyTolerance = 1;
    // The reset comes first so that it cannot undo the two values set next, and ComputeAxis comes
    // before the tolerances so that they meet a current axis. The dialog need not be opened for
    // this; its members are enough.
    dlg.ResetCylinderParams();
    dlg.m_bDiameter = 1;
    dlg.m_dRadius = 0.5;
    dlg.ComputeAxis();
    ent_tp step;
    dlg.ApplyTolerances(&step);
    double table[kTolTableSize];
    step.GetToleranceTable(table);
    int angles = 0;
    for (char letter : {'I', 'J', 'K'}) {
        const int row = ent_tp::ToleranceRow(letter);
        // The table is flat: row * columns + column. Columns 1 and 2 hold the plus and minus
        // tolerance. A zero in column 3 marks a row to pass over, and a letter without a row is
        // passed over too.
        if (row < 0 || table[row * kTolTableColumns + 3] == 0.0) continue;
        ++angles;
        EXPECT_EQ(table[row * kTolTableColumns + 1], 0.25) << letter;
        EXPECT_EQ(table[row * kTolTableColumns + 2], -0.5) << letter;
    }
    // Two of the three direction letters must carry tolerances. Without this count, a table with
    // no row in use would pass the loop unchecked.
    EXPECT_EQ(angles, 2);
    toleranceColumn = 0;
}

TEST_F(CylinderEditTest, TheSchematicHoldsTheOutlineAndShowsANewSlice) {
    C dlg(host);
    Run(dlg, [&](C& d) {
        const QImage first = d.RenderPicture(300, 200);
        // The nominal circle of an outside cylinder: 0.2 of the shorter side about (0.35 w, 0.5 h).
        int outline = 0;
        for (int a = 0; a < 360; a += 5) {
            const double t = a * 3.14159265358979 / 180.0;
            const int x = int(std::lround(105 + 40 * std::cos(t))), y = int(std::lround(100 + 40 * std::sin(t)));
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (first.pixel(x + dx, y + dy) == qRgb(0, 0, 0)) {
                        ++outline;
                        // Pushes both loops past their end, so a sample with several black
                        // neighbours counts once.
                        dx = dy = 2;
                    }
        }
        EXPECT_GT(outline, 60);
        TypeInto(&d, C::IDC_SLICES, "4");
        const QImage second = d.RenderPicture(300, 200);
        EXPECT_NE(first, second);
        EXPECT_TRUE(second.save(QString(ORNVIK_ARTEFACT_DIR) + "/cylinder-schematic.png"));
    });
}
}  // namespace

TEST_F(CylinderEditTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    C dlg(host);
    // The list of gaps is compared with an empty vector, so a failure prints the entries
    // concerned.
    Run(dlg, [](C& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
