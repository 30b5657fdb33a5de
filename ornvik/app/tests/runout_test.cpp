// The runout of a plane about a datum cylinder from the Tolerances menu, its recorded step and its replay,
// and the program's out-of-tolerance flash; the section of a cylinder and a plane, picked the same way.
#include <gtest/gtest.h>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <cmath>
#include <numbers>
#include "apptest.h"
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/modal.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/measure/intersectcylplane.h"
#include "ornvik/report/archivereport.h"
#include "ornvik/tolerance/ootnotifydlg.h"
#include "ornvik/tolerance/runoutcylplane.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "operator.h"

namespace {
using R = CRunoutCylPlane;
// Radians in one degree, since std::sin and std::cos take radians while the cases are written in
// degrees.
constexpr double kDegree = std::numbers::pi / 180.0;

// Starts the application and offers two ways to the same calculation: Runout fills a dialog object
// directly, for the figures, and OpenFromMenu goes through the menu, for the operator's input and
// the recorded step.
class RunoutTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // The replay test lets masterStep point at a record on its own stack. Clearing it here covers
    // a test that stops early at a failed ASSERT.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        AppTest::TearDown();
    }
    // Looks the program up on each call instead of keeping a reference, because the flash test
    // deletes program 1 and reads it back from a file.
    MainObject& Program() { return *m_frame->Document().GetProgramObject(1); }
    ent_tp* LastRecord() { return static_cast<ent_tp*>(Program().steps->GetTail()); }
    // Adds a measured feature to the program. Both kinds use the same two triples: for a cylinder
    // two points on its axis, for a plane a point and its normal. The number and the unique id are
    // set before AddFeature, and callers keep the pointer AddFeature returns.
    ent_tp* Add(std::int16_t kind, const double* first, const double* second) {
        auto* f = new ent_tp;
        f->kind = kind;
        f->method = 'M';
        f->plane = '2';
        f->featureNumber = ++m_frame->Document().lastFeatureNumber;
        f->AssignUniqueId(m_frame->Document().runStatus.Active());
        VecCopy(f->block.line.start, first, 3);
        VecCopy(f->block.line.end, second, 3);
        return m_frame->AddFeature(f);
    }
    // A cylinder along Z and a plane whose normal leans the angle from it towards X.
    void AddPair(double degrees) {
        // The axis runs five units along Z through x = 1, y = 2. The normal (sin, 0, cos) has
        // length 1 for any angle: 0 degrees gives (0, 0, 1), along the axis, and 180 degrees turns
        // it the other way.
        const double a[3] = {1, 2, 0}, b[3] = {1, 2, 5};
        cylinder = Add(kKindCylinder, a, b);
        const double p[3] = {0, 0, 5}, n[3] = {std::sin(degrees * kDegree), 0, std::cos(degrees * kDegree)};
        plane = Add(kKindPlane, p, n);
    }
    // The dialog as a run builds it, never shown; the radius in display units.
    double Runout(const ent_tp* datum, const ent_tp* face, double radius, double factor, R* out = nullptr) {
        // Returns -1 when the features are refused, a value no runout can have, so a refusal
        // cannot pass for a runout of 0.
        R dlg;
        dlg.program = &Program();
        dlg.SetFeatures(datum ? datum->GetUniqueId() : 0, face ? face->GetUniqueId() : 0);
        // The radius is divided by the factor first: 25.4 with factor 25.4 enters as 1 inch.
        dlg.SetRadius(radius / factor, factor);
        if (!dlg.PrepareDatum() || !dlg.LoadFeatures()) return -1.0;
        // ComputeRunout gives half of the runout, so it is doubled here.
        const double runout = 2.0 * dlg.ComputeRunout();
        if (out) out->m_dRadius = dlg.m_dRadius;
        return runout;
    }
    // The picker's one row of the kind clicked and OK pressed, as the operator does.
    static INT_PTR PickOnlyRow(CArchiveFeatureSelection& picker, int expectedId) {
        // The list has to hold a single row, which shows that features of the other kind were left
        // out. An empty list is cancelled, so the test fails on its expectations and does not
        // click on a missing row.
        EXPECT_EQ(picker.GetList().GetItemCount(), 1);
        auto* tree = qobject_cast<QTreeWidget*>(picker.GetList().GetSafeHwnd());
        if (!tree || tree->topLevelItemCount() == 0) return IDCANCEL;
        EXPECT_EQ(int(picker.GetList().GetItemData(0)), expectedId);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the tree itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->topLevelItem(0)).center());
        EXPECT_TRUE(PressCaption(&picker, "OK"));
        return picker.GetModalResult();
    }
    void OpenFromMenu(const char* caption) {
        // Brings the menu state up to date before the command is looked up by its caption.
        m_frame->UpdateCmdUI();
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        ASSERT_NE(id, 0u) << caption;
        // SendMessage returns only after the command has been handled, modal dialogs included. The
        // responder scope must therefore be in place before this method is called.
        m_frame->SendMessage(WM_COMMAND, id, 0);
    }

    // The pair added last by AddPair; a test that calls it in a loop works on the newest two
    // features.
    ent_tp* cylinder = nullptr;
    ent_tp* plane = nullptr;
};

TEST_F(RunoutTest, TheRunoutIsTwiceTheTiltAtTheRadius) {
    // The expected value is 2 * radius in inches * sin(angle). For 30 degrees and radius 0.001
    // that is 2 * 0.001 * 0.5 = 0.001. The antiparallel case gives 0 because the sign of the
    // normal does not matter.
    struct Case {
        const char* name;
        double degrees, radius, factor, runout;
    } cases[] = {
        {"tilted 0.1 degree, 1 in", 0.1, 1.0, 1.0, 2.0 * std::sin(0.1 * kDegree)},
        {"antiparallel", 180.0, 1.0, 1.0, 0.0},
        {"square", 0.0, 1.0, 1.0, 0.0},
        {"25.4 mm is an inch", 0.1, 25.4, 25.4, 2.0 * std::sin(0.1 * kDegree)},
        {"a large part", 2.0, 10000.0, 1.0, 20000.0 * std::sin(2.0 * kDegree)},
        {"a small one", 30.0, 0.001, 1.0, 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddPair(c.degrees);
        // The allowed error grows with the radius: 1e-12 up to radius 1, and 1e-8 for radius
        // 10000, where rounding in the product is larger.
        EXPECT_NEAR(Runout(cylinder, plane, c.radius, c.factor), c.runout, 1e-12 * std::max(1.0, c.radius));
    }
    // Checks the formula of the table against a plain figure, so that a wrong kDegree cannot hide
    // in both the expected value and the geometry.
    EXPECT_NEAR(2.0 * std::sin(0.1 * kDegree), 0.0034907, 5e-8);
}

// A square plane keeps the radius it was given in inches, as every later run reads it.
TEST_F(RunoutTest, ASquarePlaneTakesTheRadiusInInchesToo) {
    AddPair(0.0);
    R computed;
    // A result of 0.0 and not -1 shows that the features were accepted and the calculation ran,
    // even though there is no tilt to compute.
    EXPECT_EQ(Runout(cylinder, plane, 25.4, 25.4, &computed), 0.0);
    EXPECT_DOUBLE_EQ(computed.m_dRadius, 1.0);
}

TEST_F(RunoutTest, WhatHasNoDirectionOrIsOfTheWrongKindIsRefused) {
    AddPair(1.0);
    const double p[3] = {3, 3, 3};
    // Both axis points are the same, so the axis has length 0 and no direction.
    const ent_tp* pinched = Add(kKindCylinder, p, p);
    const double zero[3] = {0, 0, 0};
    // The second triple is the normal; with all zeros the plane has no direction either.
    const ent_tp* flat = Add(kKindPlane, p, zero);
    struct Case {
        const char* name;
        const ent_tp *datum, *face;
        double radius;
    } cases[] = {
        {"a plane as the datum", plane, plane, 1.0},
        {"axis points that coincide", pinched, plane, 1.0},
        {"a plane without a normal", cylinder, flat, 1.0},
        {"radius 0", cylinder, plane, 0.0},
        {"nothing chosen", nullptr, plane, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R dlg;
        dlg.program = &Program();
        // Id 0 stands for a feature that has not been chosen.
        dlg.SetFeatures(c.datum ? c.datum->GetUniqueId() : 0, c.face ? c.face->GetUniqueId() : 0);
        dlg.SetRadius(c.radius, 1.0);
        EXPECT_EQ(dlg.Validate(), 0);
    }
    // The counterpart to the refusals: the same set-up with a proper pair and radius gives 1, so
    // the zeros above come from the faults in the table and not from the way the dialog is built.
    R sound;
    sound.program = &Program();
    sound.SetFeatures(cylinder->GetUniqueId(), plane->GetUniqueId());
    sound.SetRadius(1.0, 1.0);
    EXPECT_EQ(sound.Validate(), 1);
}

// The operator's way: the menu, both features from the picker, Calculate, OK; the step is listed.
TEST_F(RunoutTest, FromTheMenuThePickedFeaturesGiveAListedStep) {
    AddPair(0.1);
    // Counts the pickers opened. The first must offer the cylinder and the second the plane, and a
    // total of 2 shows that both buttons opened one.
    int seen = 0;
    CString quickCheck;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // Pressing a Choose button opens the picker from inside this same responder, which is then
        // entered again for the picker while the runout dialog is still open.
        if (auto* picker = dynamic_cast<CArchiveFeatureSelection*>(r.window))
            return PickOnlyRow(*picker, seen++ == 0 ? cylinder->GetUniqueId() : plane->GetUniqueId());
        auto* d = dynamic_cast<R*>(r.window);
        if (!d) {
            ADD_FAILURE() << "asked: " << r.Describe();
            return IDCANCEL;
        }
        // Read before anything is typed, so this is the value the dialog itself filled in.
        EXPECT_EQ(Read(d, R::IDC_TOLERANCE), "0.001") << "the stored default";
        EXPECT_TRUE(PressCaption(d, "Choose &Cyl"));
        EXPECT_TRUE(PressCaption(d, "Choose &Plane"));
        EXPECT_EQ(Read(d, R::IDC_CYLINDER), FormatString("%d", cylinder->GetUniqueId()));
        EXPECT_FALSE(Read(d, R::IDC_PLANE_TEXT).IsEmpty()) << "the plane described";
        Type(d, R::IDC_RADIUS, "1");
        Type(d, R::IDC_TOLERANCE, "0.002");
        d->CheckDlgButton(R::IDC_AUTO_PE, BST_CHECKED);
        EXPECT_TRUE(PressCaption(d, "Calculate"));
        // The result is read before OK is pressed, while the dialog's controls still hold it.
        quickCheck = Read(d, R::IDC_RESULT);
        EXPECT_TRUE(PressCaption(d, "OK"));
        return d->GetModalResult();
    });
    const int rows = m_frame->m_ResultWin.GetCount();
    OpenFromMenu("Cylinder -> Plane");
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(quickCheck, FormatString("%5.*lf", ClampPrecision(inchPrecision[0]), 2.0 * std::sin(0.1 * kDegree)))
        << "the runout in the report's precision";
    const ent_tp* step = LastRecord();
    ASSERT_EQ(step->GetStepCode(), 969);
    const double runout = 2.0 * std::sin(0.1 * kDegree);
    // The step keeps the runout itself in location[0], at full precision; the text compared above
    // is rounded.
    EXPECT_NEAR(step->location[0], runout, 1e-12);
    const CDataArray& a = CDataArray::OrEmpty(step->attributes);
    EXPECT_EQ(a.GetAttribInt(kKeyRunoutCylinder, 0), cylinder->GetUniqueId());
    EXPECT_EQ(a.GetAttribInt(kKeyRunoutPlane, 0), plane->GetUniqueId());
    // What is stored under this key is the radius, 1 inch as typed, and not the computed runout. A
    // replay needs it to compute the step again.
    EXPECT_DOUBLE_EQ(a.GetAttribValue(kKeyRunoutValue), 1.0);
    ASSERT_NE(step->tolerances, nullptr);
    const auto* zone = static_cast<const tol_tp*>(step->tolerances->GetHead());
    EXPECT_EQ(zone->letter, 'X');
    EXPECT_DOUBLE_EQ(zone->nominal, 0.002);
    EXPECT_TRUE(step->printFlags.TestBits(0x800));
    EXPECT_NE(step->GetDescription(true, false, false, 0, false, true).Find("Runout #2 Plane to #1 Cylinder (Datum)"), -1);
    EXPECT_GT(m_frame->m_ResultWin.GetCount(), rows) << "listed";
    // OK also saves the typed tolerance and the ticked box to the profile.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("TOLERANCE", "Runout", 0.0), 0.002);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Tag Defaults", "Runout PE", 0), 1);
}

TEST_F(RunoutTest, AFieldAtFaultKeepsTheDialogWithTheFocusOnIt) {
    AddPair(0.1);
    // Each case spoils one field and names the control that must then have the focus. An id of the
    // wrong kind is refused without a message box, while text that is not a number, such as "1,5",
    // raises one.
    struct Case {
        const char* name;
        CString cylinderText, radius, tolerance;
        int focus;
        bool message;
    } cases[] = {
        {"a plane's id as the cylinder", FormatString("%d", plane->GetUniqueId()), "1", "0.001", R::IDC_CYLINDER, false},
        {"a radius that is no number", FormatString("%d", cylinder->GetUniqueId()), "1,5", "0.001", R::IDC_RADIUS, true},
        {"a tolerance that is no number", FormatString("%d", cylinder->GetUniqueId()), "1", "x", R::IDC_TOLERANCE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int steps = Program().steps->GetCount();
        int messages = 0;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // The message box opens while OK is being pressed, so it is answered here in a nested
            // call, before the checks that follow the press.
            if (r.kind == ModalKind::MessageBox) {
                ++messages;
                return IDOK;
            }
            auto* d = dynamic_cast<R*>(r.window);
            if (!d) return IDCANCEL;
            Type(d, R::IDC_CYLINDER, c.cylinderText.c_str());
            Type(d, R::IDC_PLANE, FormatString("%d", plane->GetUniqueId()).c_str());
            Type(d, R::IDC_RADIUS, c.radius.c_str());
            Type(d, R::IDC_TOLERANCE, c.tolerance.c_str());
            EXPECT_TRUE(PressCaption(d, "OK"));
            EXPECT_TRUE(d->IsWindowVisible()) << "still open";
            // Offscreen the dialog is not the active window: its own focus child.
            EXPECT_EQ(d->GetSafeHwnd()->focusWidget(), d->GetDlgItem(c.focus)->GetSafeHwnd());
            // Ends the dialog that the refused OK left open; the step count afterwards shows that
            // nothing was recorded.
            return IDCANCEL;
        });
        OpenFromMenu("Cylinder -> Plane");
        EXPECT_EQ(messages > 0, c.message);
        EXPECT_EQ(Program().steps->GetCount(), steps) << "Cancel records nothing";
    }
}

// Clear Tol leaves the step without a tolerance.
TEST_F(RunoutTest, AZoneOfZeroRecordsNoTolerance) {
    AddPair(0.5);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<R*>(r.window);
        if (!d) return IDCANCEL;
        // The ids are typed in directly, which spares this test the pickers.
        Type(d, R::IDC_CYLINDER, FormatString("%d", cylinder->GetUniqueId()).c_str());
        Type(d, R::IDC_PLANE, FormatString("%d", plane->GetUniqueId()).c_str());
        Type(d, R::IDC_RADIUS, "2");
        EXPECT_TRUE(PressCaption(d, "Clear &Tol"));
        // Compared as a number, so the test does not depend on how many decimals the field shows.
        EXPECT_EQ(std::atof(Read(d, R::IDC_TOLERANCE).c_str()), 0.0);
        EXPECT_TRUE(PressCaption(d, "OK"));
        return d->GetModalResult();
    });
    OpenFromMenu("Cylinder -> Plane");
    const ent_tp* step = LastRecord();
    ASSERT_EQ(step->GetStepCode(), 969);
    // A missing list and an empty one both count as no tolerance.
    EXPECT_TRUE(!step->tolerances || step->tolerances->IsEmpty());
    EXPECT_FALSE(step->printFlags.TestBits(0x800));
}

// A run computes the step again on its own features and keeps the programmed limits.
TEST_F(RunoutTest, AReplayedStepIsComputedOnTheRunsFeatures) {
    AddPair(0.1);
    // The master lives on the stack and is not added to the program, so the step found at the end
    // of the list must be a new record.
    ent_tp master;
    master.kind = kKindStep;
    master.block.step.stepCode = 969;
    master.CreateDataArray();
    master.attributes->SetBasicInt(kKeyRunoutCylinder, cylinder->GetUniqueId());
    master.attributes->SetBasicInt(kKeyRunoutPlane, plane->GetUniqueId());
    master.attributes->SetBasicDouble(kKeyRunoutValue, 3.0);
    master.SetTolerance('X', 0.004, 0.0, 0.0, 1, false);
    // The replay works within a run: the status is started and masterStep set before the call, and
    // both are cleared before master goes out of scope.
    m_frame->Document().runStatus.Start(1);
    masterStep = &master;
    ASSERT_TRUE(m_frame->Tolerance().ReplayResultStep(master, plane));
    m_frame->Document().runStatus.Clear();
    masterStep = nullptr;
    const ent_tp* step = LastRecord();
    ASSERT_EQ(step->GetStepCode(), 969);
    ASSERT_NE(step, &master);
    // The master's radius is 3, so the runout is 2 * 3 * sin(0.1 degree). The master has no result
    // of its own, so the value must have been computed from the two features.
    EXPECT_NEAR(step->location[0], 6.0 * std::sin(0.1 * kDegree), 1e-12);
    ASSERT_NE(step->tolerances, nullptr);
    EXPECT_DOUBLE_EQ(static_cast<const tol_tp*>(step->tolerances->GetHead())->nominal, 0.004);
}

TEST_F(RunoutTest, TheFlashIsKeptInTheProgramAndGreyedDuringARun) {
    int messages = 0;
    // Builds a responder for one pass through the dialog. tick, colour and end are captured by
    // value because the returned lambda outlives this call; the message counter is shared by
    // reference across passes.
    auto answer = [&](bool tick, COLORREF colour, INT_PTR end) {
        return [&, tick, colour, end](CModalRequest& r) -> INT_PTR {
            if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
                ++messages;
                EXPECT_NE(box->GetMessage().Find("OotToMon.rtf"), -1);
                return IDOK;
            }
            // Opened by the press of "Set Bk Color" below, so this branch runs while the
            // notification dialog is waiting.
            if (auto* c = dynamic_cast<CColorDialog*>(r.window)) {
                c->SetCurrentColor(colour);
                return IDOK;
            }
            auto* d = dynamic_cast<COotNotifyDlg*>(r.window);
            if (!d) return IDCANCEL;
            if (tick) d->CheckDlgButton(COotNotifyDlg::IDC_FLASH, BST_CHECKED);
            EXPECT_TRUE(PressCaption(d, "Set Bk Color"));
            EXPECT_TRUE(PressCaption(d, end == IDOK ? "OK" : "Cancel"));
            return d->GetModalResult();
        };
    };
    {
        // Starts as true, so the check also fails if the dialog did not open at all.
        bool wasOn = true;
        CModalResponderScope look([&](CModalRequest& r) -> INT_PTR {
            if (auto* d = dynamic_cast<COotNotifyDlg*>(r.window)) wasOn = d->IsDlgButtonChecked(COotNotifyDlg::IDC_FLASH);
            return IDCANCEL;
        });
        OpenFromMenu("&Out-of-Tol Notification");
        EXPECT_FALSE(wasOn) << "a program that never had it";
    }
    {
        CModalResponderScope on(answer(true, RGB(200, 10, 20), IDOK));
        OpenFromMenu("&Out-of-Tol Notification");
    }
    // Counted before the second pass, so the one message belongs to the pass that ticked the box
    // and ended with OK.
    EXPECT_EQ(messages, 1);
    {
        // Picks another colour and then cancels. The stored colour must still be (200, 10, 20)
        // afterwards and not (1, 2, 3).
        CModalResponderScope cancelled(answer(false, RGB(1, 2, 3), IDCANCEL));
        OpenFromMenu("&Out-of-Tol Notification");
    }
    // The program is written to memory, deleted and read back, so the values checked next come
    // from the stored bytes and not from the old object.
    const std::vector<BYTE> image = StoreProgramImage(m_frame->Document());
    m_frame->Document().DeleteProgramObject(1);
    CMemFile file(image);
    ASSERT_TRUE(ReadProgramFile(m_frame->Document(), file));
    const CDataArray& a = CDataArray::OrEmpty(Program().GetHeaderStep()->attributes);
    EXPECT_EQ(a.GetAttribInt(kKeyOotNotify, 0), 1);
    EXPECT_EQ(COLORREF(a.GetAttribValue(kKeyOotNotifyValue)), RGB(200, 10, 20)) << "Cancel kept the stored colour";

    m_frame->Document().runStatus.Start(1);
    // The grey state is set by this update, so it has to run after the status has been started and
    // before the menu is read.
    m_frame->UpdateCmdUI();
    const UINT id = MenuCommandByText(m_frame->GetMenu(), "&Out-of-Tol Notification");
    EXPECT_NE(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u);
}
}  // namespace

// "Choose &Cyl" then "Choose &Plane" fill both ids from the picker, each limited to its kind, and Results
// lists the section.
TEST_F(RunoutTest, TheSectionDialogListsTheFeaturesPickedForIt) {
    // The plane is square to the axis at z = 5, and the axis runs through x = 1, y = 2. The
    // section is therefore a circle with its centre at (1, 2, 5) and the cylinder's own radius.
    AddPair(0.0);
    // Fixes three decimals, since the expected lines are compared as text, such as "1.000".
    displayPrecision = 3;
    // Add fills in the two points of the axis but no radius, so it is set here for the circle to
    // have a known size.
    cylinder->block.cylinder.radius = 1.0;
    std::vector<CString> lines;
    CString cylinderId, planeText;
    int seen = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // One row each: the picker offers only the kind asked for.
        if (auto* picker = dynamic_cast<CArchiveFeatureSelection*>(r.window))
            return PickOnlyRow(*picker, seen++ == 0 ? cylinder->GetUniqueId() : plane->GetUniqueId());
        auto* d = dynamic_cast<CIntersectCylPlane*>(r.window);
        if (!d) {
            ADD_FAILURE() << "asked: " << r.Describe();
            return IDCANCEL;
        }
        EXPECT_TRUE(PressCaption(d, "Choose &Cyl"));
        EXPECT_TRUE(PressCaption(d, "Choose &Plane"));
        d->GetDlgItemText(CIntersectCylPlane::IDC_CYLINDER_ID, cylinderId);
        d->GetDlgItemText(CIntersectCylPlane::IDC_PLANE_TEXT, planeText);
        EXPECT_TRUE(PressCaption(d, "Results"));
        // Copied while the dialog is open; the comparison is made after it has been cancelled.
        lines = d->GetLines();
        return IDCANCEL;
    });
    OpenFromMenu("Cylinder / Plane");
    // Both features came from a picker, the cylinder first.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(cylinderId, FormatString("%d", cylinder->GetUniqueId()));
    EXPECT_FALSE(planeText.IsEmpty()) << "the plane described";
    EXPECT_EQ(lines, (std::vector<CString>{"Circle", "Radius", "\t1.000", "Center", "\tX: 1.000, Y: 2.000, Z: 5.000"}));
}
