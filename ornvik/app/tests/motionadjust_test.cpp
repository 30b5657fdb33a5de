// The motion editing dialogs as the operator uses them on a stored feature's path.
#include "framework/core/profile.h"
#include "ornvik/machine/motionadjustdlg.h"
#include "ornvik/machine/motionattribdlg.h"
#include "ornvik/machine/motionmapdlg.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

namespace {
// IP, SO, MP, SO, GP: an MP at (1, 2, 3) with its stand-offs 0.2 above.
std::unique_ptr<ent_tp> Feature(bool withAttrib, bool metric = false) {
    auto feature = std::make_unique<ent_tp>();
    feature->flags.SetBits(Bitflags::Metric, metric);
    auto* path = new CPmacArray;
    // Stands ahead of the points, so a path with an attribute has one entry more. 0.3 is the
    // probing speed and 8.0 the traverse speed.
    if (withAttrib) path->AddAttrib(-1, 0.3, 8.0, 0.1, 0.2, 0);
    // The last argument of a point is its probe number.
    path->AddIP(0.0, 0.0, 5.0, 0.0, 0, 1);
    path->AddSO(1.0, 2.0, 3.2, 0.0, 0, 1);
    path->AddMP(1.0, 2.0, 3.0, 0.0, 0, 1);
    path->AddSO(1.0, 2.0, 3.2, 0.0, 0, 1);
    path->AddGP(0, 0, 1, 2);
    feature->motionPath = path;
    return feature;
}

// Lists x, y and z of each point in path order. Entries that are no points, such as attributes,
// are skipped, so the list lines up with the path's own indexes only when the path has no
// attribute.
std::vector<double> Positions(const CPmacArray& path) {
    std::vector<double> out;
    for (int i = 0; i < path.GetSize(); ++i)
        if (const CPmacPt* pt = path.PointAt(i)) out.insert(out.end(), pt->position, pt->position + 3);
    return out;
}
}  // namespace

class MotionAdjustTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // Runs the dialog on the feature with the operator's actions; its end code.
    INT_PTR Adjust(ent_tp& feature, const std::function<void(COneStepAdjustDlg&)>& act) {
        // Has to exist before DoModal, which returns only after the callback has acted. The
        // IDCANCEL counts only if the action has not ended the dialog itself: pressing OK in it
        // makes DoModal return IDOK.
        CModalResponderScope answer([&](CModalRequest& request) {
            if (auto* dlg = dynamic_cast<COneStepAdjustDlg*>(request.window)) act(*dlg);
            return INT_PTR(IDCANCEL);
        });
        COneStepAdjustDlg dlg(feature, m_frame);
        return dlg.DoModal();
    }
};

TEST_F(MotionAdjustTest, ReplaceWithUnchangedValuesLeavesNoAttributeAndTheStandOffs) {
    auto feature = Feature(false);
    const std::vector<double> before = Positions(*feature->motionPath);
    EXPECT_EQ(Adjust(*feature, [](COneStepAdjustDlg& dlg) {
        // Without attributes there is nothing to keep, so both choices are locked with Replace
        // preset, and the value fields are open.
        EXPECT_FALSE(dlg.GetDlgItem(COneStepAdjustDlg::IDC_KEEP)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(COneStepAdjustDlg::IDC_REPLACE)->IsWindowEnabled());
        EXPECT_TRUE(dlg.IsDlgButtonChecked(COneStepAdjustDlg::IDC_REPLACE));
        EXPECT_TRUE(dlg.GetDlgItem(COneStepAdjustDlg::IDC_TRAVERSE)->IsWindowEnabled());
        EXPECT_EQ(Read(&dlg, CDialogDefault::IDC_NOTE), CString());
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
    }), IDOK);
    // Fields left as they were add no attribute, even though Replace is the active choice.
    EXPECT_EQ(feature->motionPath->CountAttribs(), 0);
    EXPECT_EQ(Positions(*feature->motionPath), before);
}

TEST_F(MotionAdjustTest, AKeptPathShowsItsAttributesAndAChangedOneIsReplaced) {
    auto feature = Feature(true);
    EXPECT_EQ(Adjust(*feature, [](COneStepAdjustDlg& dlg) {
        // A path that has attributes opens on Keep, and its values are shown but locked until
        // Replace is pressed.
        EXPECT_TRUE(dlg.IsDlgButtonChecked(COneStepAdjustDlg::IDC_KEEP));
        EXPECT_FALSE(dlg.GetDlgItem(COneStepAdjustDlg::IDC_TRAVERSE)->IsWindowEnabled());
        // Found at 0 means the note begins with this sentence; more text may follow.
        EXPECT_EQ(Read(&dlg, CDialogDefault::IDC_NOTE).Find("The are 1 attributes in the current map."), 0);
        // Compared as a number, so the count of decimals shown does not matter.
        EXPECT_EQ(std::atof(Read(&dlg, COneStepAdjustDlg::IDC_TRAVERSE).c_str()), 8.0);
        EXPECT_TRUE(PressCaption(&dlg, "Replace Attributes with Revised Entries"));
        EXPECT_TRUE(dlg.GetDlgItem(COneStepAdjustDlg::IDC_TRAVERSE)->IsWindowEnabled());
        Type(&dlg, COneStepAdjustDlg::IDC_TRAVERSE, "4");
        EXPECT_TRUE(PressCaption(&dlg, "Change Applies Only To This Feature"));
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
    }), IDOK);
    CPmacArray& path = *feature->motionPath;
    ASSERT_EQ(path.CountAttribs(), 2);
    // GetAttrib counts from 1 while GetAt counts from 0, so the first attribute has to be entry 0
    // of the path.
    EXPECT_EQ(path.GetAt(0), path.GetAttrib(1)) << "the new one leads";
    EXPECT_DOUBLE_EQ(path.GetAttrib(1)->traverseSpeed, 4.0);
    // The new speed of 4 holds for this feature's points only, as the old attribute with 8 follows
    // the last of them.
    EXPECT_EQ(path.GetAt(path.GetSize() - 1), path.GetAttrib(2)) << "the old one restores at the end";
    EXPECT_DOUBLE_EQ(path.GetAttrib(2)->traverseSpeed, 8.0);
}

TEST_F(MotionAdjustTest, ARelativeShiftMovesMeasureAndStandOffPointsAndIsRemembered) {
    // Stands for a shift remembered from an earlier use.
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Last Rel X", "0.250000");
    auto feature = Feature(false);
    const std::vector<double> before = Positions(*feature->motionPath);
    // OK with the shift fields untouched must neither move a point nor overwrite the remembered
    // 0.25 with 0.
    Adjust(*feature, [](COneStepAdjustDlg& dlg) { EXPECT_TRUE(PressCaption(&dlg, "OK")); });
    EXPECT_EQ(Positions(*feature->motionPath), before) << "0, 0, 0 moves nothing";
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Last Rel X"), "0.250000");

    Adjust(*feature, [](COneStepAdjustDlg& dlg) {
        // The fields do not start with the remembered shift; it comes in with this button. The
        // 0.25 is then typed over with 0.1.
        PressCaption(&dlg, "Recall Values");
        EXPECT_DOUBLE_EQ(std::atof(Read(&dlg, COneStepAdjustDlg::IDC_REL_X).c_str()), 0.25);
        Type(&dlg, COneStepAdjustDlg::IDC_REL_X, "0.1");
        PressCaption(&dlg, "Protect Leading IPs");
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
    });
    const CPmacArray& path = *feature->motionPath;
    for (int i = 0; i < path.GetSize(); ++i) {
        const CPmacPt* pt = path.PointAt(i);
        // Entry i starts at 3 * i because this path has no attribute: the MP is entry 2, so its x
        // is element 6. An attribute in the path would shift this and leave PointAt without a
        // point.
        const double* was = &before[size_t(3 * i)];
        const bool moves = pt->IsKind(CPmacPt::kMP) || pt->IsKind(CPmacPt::kSO);
        // The MP goes from x 1.0 to 1.1, while the IP and the GP stay where they are. Adding 0.1
        // is not exact in binary, hence the small tolerance; y is not shifted and must match
        // exactly.
        EXPECT_NEAR(pt->position[0], was[0] + (moves ? 0.1 : 0.0), 1e-12) << "point " << i;
        EXPECT_EQ(pt->position[1], was[1]);
    }
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Last Rel X"), "0.100000");
    // A shift that moved something is stored for the axes left at 0 as well.
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Last Rel Y"), "0.000000");
}

TEST_F(MotionAdjustTest, AStandOffTypedInMillimetresPutsTheStandOffsThatFarInInches) {
    auto feature = Feature(false, true);
    Adjust(*feature, [](COneStepAdjustDlg& dlg) {
        // 12.7 / 25.4 = 0.5. The metric flag affects only what is typed and shown, while the path
        // keeps inches, so the stand-offs go from 0.2 to 0.5 away from the MP.
        Type(&dlg, COneStepAdjustDlg::IDC_STANDOFF, "12.7");
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
    });
    const CPmacArray& path = *feature->motionPath;
    EXPECT_NEAR(path.GetMPDistance(path.GetMPIndex(1)), 0.5, 1e-12);
    // The path had no attribute to restore, so only the new one is added.
    ASSERT_EQ(path.CountAttribs(), 1);
    EXPECT_NEAR(path.GetAttrib(1)->standOff, 0.5, 1e-12);
}

TEST_F(MotionAdjustTest, MotionAttributesCopiesBackOnOkOnly) {
    CPmacAttrib record;
    record.traverseSpeed = 8.0;
    record.probingSpeed = 0.3;
    record.standOff = 0.2;
    // Cancel has to come first. Both rounds use the same record, and after an OK the speed would
    // already be 6.5, so a Cancel that wrote it would go unnoticed.
    for (const char* button : {"Cancel", "OK"}) {
        CModalResponderScope answer([&](CModalRequest& request) {
            // The stand-off is shown but cannot be edited in this dialog.
            EXPECT_FALSE(request.window->GetDlgItem(CMotionAttribDlg::IDC_STANDOFF)->IsWindowEnabled());
            Type(request.window, CMotionAttribDlg::IDC_SPEED, "6.5");
            PressCaption(request.window, "Blend");
            EXPECT_TRUE(PressCaption(request.window, button));
            return INT_PTR(IDCANCEL);
        });
        CMotionAttribDlg dlg(record, m_frame);
        dlg.DoModal();
        if (CString(button) == "Cancel") {
            EXPECT_EQ(record.traverseSpeed, 8.0);
        }
    }
    EXPECT_EQ(record.traverseSpeed, 6.5);
    EXPECT_EQ(record.blend, 1);
    // A field the operator did not touch returns its old value.
    EXPECT_EQ(record.probingSpeed, 0.3);
}

TEST_F(MotionAdjustTest, TheMotionMapShowsTheTaughtPointsAndTheHitsNotYetGivenToAFeature) {
    // Starts from a known coordinate choice, so the 1 found at the end must come from this dialog.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "MMap Viewer", 0);
    auto* taught = new CPmacArray;
    taught->AddAttrib(-1, 0.3, 8.0, 0.1, 0.2, 1);
    taught->AddIP(0.0, 0.0, 5.0, 0.0, 0, 1);
    taught->AddSO(1.0, -2.0, 3.2, 0.0, 0, 1);
    taught->AddMP(1.0, -2.0, 3.0, 0.0, 0, 2);
    // The document points at the path built here, which the test itself deletes later.
    m_frame->Document().pendingPath = taught;
    // Two hits that differ only in x; y and z are left at 0.
    for (double x : {4.0, 5.5}) {
        auto* hit = new hit_tp;
        hit->point[0] = x;
        hit->stylusId = 3;
        m_frame->Document().session.AddHit(hit);
    }
    int shown = 0;
    {
        CModalResponderScope answer([&](CModalRequest& request) {
            auto* dlg = dynamic_cast<CMotionMapDlg*>(request.window);
            if (!dlg) return INT_PTR(IDCANCEL);
            ++shown;
            EXPECT_EQ(Read(dlg, CMotionMapDlg::IDC_MP_COUNT), "1");
            EXPECT_EQ(Read(dlg, CMotionMapDlg::IDC_SO_COUNT), "1");
            EXPECT_EQ(Read(dlg, CMotionMapDlg::IDC_IP_COUNT), "1");
            EXPECT_EQ(Read(dlg, CMotionMapDlg::IDC_HIT_COUNT), "2");
            // While there are taught points the dialog opens on them, although hits are waiting
            // too.
            EXPECT_FALSE(dlg->IsDlgButtonChecked(CMotionMapDlg::IDC_SHOW_HITS));
            const struct {
                const char *top, *first, *second;
            } rows[] = {{"Motion Attribute", "OT:  0.10000, Speed:  8.00000, Probe Speed:  0.30000", "Blending = Started"},
                        {"IP", " 0.00000,  0.00000,  5.00000", "Probe No :1, PCS No : 0"},
                        {"SO", " 1.00000, -2.00000,  3.20000", "Probe No :1, PCS No : 0"},
                        {"MP", " 1.00000, -2.00000,  3.00000", "Probe No :2, PCS No : 0"}};
            // One attribute and three points make four rows, in path order and each closed, with
            // its details as two child lines.
            EXPECT_EQ(dlg->TopCount(), 4);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(dlg->TopText(i), rows[i].top) << i;
                EXPECT_EQ(dlg->ChildText(i, 0), rows[i].first) << i;
                EXPECT_EQ(dlg->ChildText(i, 1), rows[i].second) << i;
                EXPECT_FALSE(dlg->IsExpanded(i));
            }
            // Pressed before Show Hits on purpose: the rows already listed do not open, but the
            // list filled by Show Hits does.
            EXPECT_TRUE(PressCaption(dlg, "Expand All"));
            EXPECT_TRUE(PressCaption(dlg, "PCS"));
            EXPECT_TRUE(PressCaption(dlg, "Show Hits"));
            // The hits replace the path's rows and are not added to them.
            EXPECT_EQ(dlg->TopCount(), 2);
            // Rows count from 0 and data points from 1, so row 1 is the second hit, the one at x
            // 5.5.
            EXPECT_EQ(dlg->TopText(1), "Data Point #2");
            EXPECT_EQ(dlg->ChildText(1, 0), " 5.50000,  0.00000,  0.00000");
            EXPECT_EQ(dlg->ChildText(1, 1), "Probe No :3");
            EXPECT_TRUE(dlg->IsExpanded(0) && dlg->IsExpanded(1)) << "the view choice counts at the next fill";
            EXPECT_TRUE(PressCaption(dlg, "OK"));
            return INT_PTR(IDCANCEL);
        });
        m_frame->SendMessage(WM_COMMAND, ID_VIEW_MOTION_MAP, 0);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "MMap Viewer", 0), 1);

    // Without taught points the hits are shown from the start.
    m_frame->Document().pendingPath = nullptr;
    // The document's pointer was set to null first, so the dialog opened next does not find a
    // deleted path.
    delete taught;
    // The first responder ended with its block, so from here on this one alone answers.
    CModalResponderScope answer([&](CModalRequest& request) {
        auto* dlg = dynamic_cast<CMotionMapDlg*>(request.window);
        if (!dlg) return INT_PTR(IDCANCEL);
        EXPECT_TRUE(dlg->IsDlgButtonChecked(CMotionMapDlg::IDC_SHOW_HITS));
        EXPECT_TRUE(dlg->IsDlgButtonChecked(CMotionMapDlg::IDC_PCS)) << "the stored coordinate choice";
        EXPECT_EQ(dlg->TopCount(), 2);
        // Without a path the count stays blank and does not read 0.
        EXPECT_EQ(Read(dlg, CMotionMapDlg::IDC_MP_COUNT), "");
        return INT_PTR(IDCANCEL);
    });
    // Opened this time through its menu caption, which proves that the item leads to the same
    // command.
    const UINT item = MenuCommandByText(m_frame->GetMenu(), "View Uncommited Motion Map");
    ASSERT_EQ(item, UINT(ID_VIEW_MOTION_MAP)) << "System > Tests";
    m_frame->SendMessage(WM_COMMAND, item, 0);
    // The hits added above were still in the session for the second dialog and are removed only
    // now.
    m_frame->Document().session.ClearHits();
}
