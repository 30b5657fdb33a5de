// The results window's commands that open other subsystems' dialogs, chosen from a row's context menu
// of the real main window as the operator chooses them.
#include <cmath>
#include <functional>
#include <numbers>
#include <QListWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "ornvik/coordsys/fcsselectiondlg.h"
#include "ornvik/coordsys/pcstranslatedlg.h"
#include "ornvik/coordsys/rotatepcsdlg.h"
#include "ornvik/graphics/dataattribviewer.h"
#include "ornvik/report/printexception.h"
#include "ornvik/report/quickview.h"
#include "ornvik/report/reportcontrol.h"
#include "ornvik/geometry/math.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/applyoffset.h"
#include "ornvik/results/circularprofiledlg.h"
#include "apptest.h"
#include "operator.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// Adds steps to a started main window, right-clicks their rows and inspects the dialogs that open.
// Steps are found again by two values: the feature number leads to the row, the unique id to the
// selection.
class ResultDialogsAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    ent_tp* AddNumbered(ent_tp* step) {
        // The number is raised before it is used, so each step gets one of its own and the row
        // search in ChooseFromRowMenu can tell the steps apart.
        step->featureNumber = ++m_frame->Document().lastFeatureNumber;
        step->AssignUniqueId(m_frame->Document().runStatus.Active());
        return m_frame->AddFeature(step);
    }
    ent_tp* AddCircle(double radius) {
        auto* circle = new ent_tp;
        circle->kind = kKindCircle;
        circle->method = 'M';
        circle->plane = '2';
        // The normal along Z puts the circle in the XY plane, where the points below are laid out.
        circle->block.circle.normal[2] = 1.0;
        circle->block.circle.radius = radius;
        circle->block.circle.sizeMode = '2';
        // Points round it, for its profile.
        circle->hits = new CObList;
        // Eight points, 45 degrees apart. With a radius of 0.5, i = 2 gives an angle of pi/2 and a
        // point at about (0, 0.5).
        for (int i = 0; i < 8; ++i) {
            auto* hit = new hit_tp;
            const double angle = i * std::numbers::pi / 4.0;
            hit->point[0] = radius * std::cos(angle), hit->point[1] = radius * std::sin(angle);
            circle->hits->AddTail(hit);
        }
        return AddNumbered(circle);
    }
    ent_tp* AddStep(int stepCode, const char* text) {
        auto* step = new ent_tp;
        step->kind = kKindStep;
        step->block.step.stepCode = std::int16_t(stepCode);
        step->SetStepText(text);
        return AddNumbered(step);
    }
    // A right click on the step's first row with it picked, the menu item of that text chosen (none: no
    // menu may open); every dialog and message box goes to the answer.
    void ChooseFromRowMenu(const ent_tp& step, const char* item, const std::function<INT_PTR(CModalRequest&)>& answer) {
        // Refilled on each call so that steps added since the last one have their rows before the
        // search.
        m_frame->m_ResultWin.FillList(false, 1, false);
        m_frame->m_GraphicWin.m_Selection.RemoveAll();
        // The selection holds the unique id plus its own offset, while a row carries the feature
        // number plus another. Mixing the two up would pick a different step or none.
        m_frame->m_GraphicWin.m_Selection.Add(int(step.GetUniqueId()) + CGraphicSelection::kIdOffset);
        bool chosen = false;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind != ModalKind::PopupMenu) return answer(r);
            if (!item) {
                ADD_FAILURE() << "a menu opened";
                return 0;
            }
            // An id of 0 stands for no such item: nothing is chosen from the menu, and the last
            // check of this method reports the text.
            const UINT id = MenuCommandByText(r.menu, item);
            chosen = id != 0;
            return INT_PTR(id);
        });
        auto* list = qobject_cast<QListWidget*>(m_frame->m_ResultWin.GetSafeHwnd());
        ASSERT_NE(list, nullptr);
        // Several rows may carry the same feature number; the loop stops at the first match, and
        // -1 means the step is not listed.
        int row = -1;
        for (int i = 0; i < m_frame->m_ResultWin.GetCount() && row < 0; ++i)
            if (int(m_frame->m_ResultWin.GetItemData(i)) == step.featureNumber + ResultWin::kItemOffset) row = i;
        ASSERT_GE(row, 0);
        // The row must be scrolled into view first. For a row outside it, visualItemRect gives a
        // place beyond the viewport and the click would miss.
        list->scrollToItem(list->item(row));
        ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center(), Qt::RightButton);
        AfxPumpUntilIdle();
        EXPECT_TRUE(!item || chosen) << (item ? item : "");
    }
};
}  // namespace

// The picked circle stands between two others, so a command that took the first or the last
// feature instead of the picked one would be caught.
TEST_F(ResultDialogsAppTest, ReportOffsetsAndCircularProfileOpenForThePickedCircle) {
    AddCircle(0.5);
    ent_tp* picked = AddCircle(0.25);
    AddCircle(0.75);
    // Starts as null, so the comparison also fails if the dialog never opens. The pointer is
    // compared, not followed.
    const ent_tp* offsetStep = nullptr;
    int offsetNumber = 0;
    ChooseFromRowMenu(*picked, "Report Offset Values", [&](CModalRequest& r) -> INT_PTR {
        if (auto* d = dynamic_cast<CApplyOffsetDlg*>(r.window)) {
            offsetStep = d->GetStep();
            offsetNumber = d->m_nFeatureNumber;
        }
        return IDCANCEL;
    });
    EXPECT_EQ(offsetStep, picked);
    EXPECT_EQ(offsetNumber, picked->featureNumber);

    const ent_tp* profiled = nullptr;
    // A second call on the same circle works because ChooseFromRowMenu clears the selection and
    // picks the step anew.
    ChooseFromRowMenu(*picked, "Circular Profile", [&](CModalRequest& r) -> INT_PTR {
        if (auto* d = dynamic_cast<CCircularProfileDlg*>(r.window)) profiled = d->Feature();
        return IDCANCEL;
    });
    EXPECT_EQ(profiled, picked);
}

TEST_F(ResultDialogsAppTest, EachCommandOpensItsSubsystemsDialogOnTheRow) {
    ent_tp* circle = AddCircle(0.5);
    ent_tp* rotate = AddStep(102, "PCS 1 Established");
    ent_tp* recall = AddStep(139, "Recalled FCS 1 and established as PCS 1.");
    ent_tp* import = AddStep(950, "/parts/block.igs");
    ent_tp* order = AddStep(1017, "Print out the Ordered Report.");
    using Opened = std::function<bool(CWnd*)>;
    // Each case pairs a step with its menu item and a test for the dialog. Where the dialog shows
    // which step or file it was opened for, the test checks that too, so the right dialog on the
    // wrong row does not count.
    const struct {
        const ent_tp* step;
        const char* item;  // none: the right click opens it at once
        Opened opened;
    } cases[] = {
        {circle, "Feature Tags",
         [&](CWnd* w) { auto* d = dynamic_cast<CPrintException*>(w); return d && d->m_featureNumber == circle->featureNumber; }},
        {circle, "Quick Info", [&](CWnd* w) { auto* d = dynamic_cast<CQuickView*>(w); return d && d->m_pFeature == circle; }},
        {rotate, "Edit Rotate Values", [](CWnd* w) { return dynamic_cast<CRotatePcsDlg*>(w) != nullptr; }},
        {recall, nullptr, [](CWnd* w) { return dynamic_cast<CFcsSelectionDlg*>(w) != nullptr; }},
        {import, nullptr,
         [](CWnd* w) {
             auto* d = dynamic_cast<CDataAttribViewer*>(w);
             return d && d->m_nMode == CDataAttribViewer::kModelReport && d->m_strIgesPath == "/parts/block.igs";
         }},
        {order, nullptr, [](CWnd* w) { return dynamic_cast<CReportControl*>(w) != nullptr; }},
    };
    for (const auto& c : cases) {
        // The first two cases share the circle's number; the order of the table tells them apart.
        SCOPED_TRACE(c.step->featureNumber);
        int opened = 0;
        ChooseFromRowMenu(*c.step, c.item, [&](CModalRequest& r) -> INT_PTR {
            // Requests that do not match are cancelled without being counted, so a wrong dialog
            // leaves the count at 0 and a repeated one raises it above 1.
            if (r.kind == ModalKind::Dialog && c.opened(r.window)) ++opened;
            return IDCANCEL;
        });
        EXPECT_EQ(opened, 1);
    }
}

TEST_F(ResultDialogsAppTest, ATranslateValueThatIsNoNumberIsRefusedAndChangesNoStep) {
    const CString invalid = AfxLoadString(156), alignment = AfxLoadString(2462);
    // The refused inputs both begin like a number. A conversion that stopped at the first odd
    // character would read 1.2 or 1 and store it, which the unchanged location rules out.
    const struct {
        const char* typed;
        bool stored;
        CString message;
    } cases[] = {
        {"1.2.3", false, invalid},
        {"1-2", false, invalid},
        {"2.25", true, alignment},
    };
    DWORD units = systemState.generalFlags.GetWord();
    // Typed values are in display units and the step keeps them divided by this factor. With a
    // factor of 25.4, for example, 2.25 would be stored as about 0.0886.
    const double factor = GetUnitFactor(&units);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new step for each case keeps the starting value at 1.5, whatever the case before it
        // stored.
        auto* translate = new ent_tp;
        translate->kind = kKindStep;
        translate->block.step.stepCode = 101;
        translate->SetStepText("PCS 1 Established");
        translate->location[0] = 1.5;
        ent_tp* step = AddNumbered(translate);
        ASSERT_NE(step, nullptr);
        std::vector<CString> messages;
        bool opened = false;
        ChooseFromRowMenu(*step, "Edit Translate Values", [&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (auto* d = dynamic_cast<CPcsTranslateDlg*>(r.window)) {
                opened = true;
                d->SetDlgItemText(CPcsTranslateDlg::IDC_EDIT_X, c.typed);
                PressButton(d, IDOK);
                return IDOK;
            }
            // Windows other than the translate dialog and message boxes get the answer their
            // request suggests.
            return r.defaultResult;
        });
        EXPECT_TRUE(opened);
        EXPECT_DOUBLE_EQ(step->location[0], c.stored ? 2.25 / factor : 1.5);
        // Each case must give exactly one message: the accepted value brings the alignment text,
        // the refused ones the text for invalid input.
        EXPECT_EQ(messages, std::vector<CString>{c.message});
    }
}
