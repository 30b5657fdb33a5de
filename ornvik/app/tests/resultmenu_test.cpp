// The results window's context menu on the main window, opened with a right click on a row as the
// operator opens it, and a command chosen from it.
#include <algorithm>
#include <QListWidget>
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/mainobject.h"
#include "apptest.h"
#include "operator.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// Each test gets a started main window. If Start fails, the assertion stops the test before it
// touches m_frame.
class ResultMenuAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
};

// True when at least one line contains the text anywhere. An empty list gives false.
bool HasLineWith(const std::vector<CString>& lines, const char* text) {
    for (const CString& l : lines)
        if (l.Find(text) != -1) return true;
    return false;
}
}  // namespace

// The circle is added and listed, its menu is read and answered by a responder, and then both the
// model and the list are checked for the change from diameter to radius.
TEST_F(ResultMenuAppTest, SwitchDiaRadFromTheMenuOfACircleRowTurnsItsSizeRow) {
    auto* circle = new ent_tp;
    circle->kind = kKindCircle;
    circle->method = 'M';
    circle->plane = '2';
    circle->block.circle.normal[2] = 1.0;
    circle->block.circle.radius = 0.5;
    circle->block.circle.sizeMode = '2';
    circle->featureNumber = ++m_frame->Document().lastFeatureNumber;
    circle->AssignUniqueId(m_frame->Document().runStatus.Active());
    // From here on the pointer returned by AddFeature is used, for the selection, the row search
    // and the final checks.
    circle = m_frame->AddFeature(circle);
    ASSERT_NE(circle, nullptr);
    m_frame->m_ResultWin.FillList(false, 1, false);
    const std::vector<CString> before = ListedLines();
    // With size mode '2' the row shows the diameter: radius 0.5 gives 1.0000.
    ASSERT_TRUE(HasLineWith(before, "ID=   1.0000")) << ::testing::PrintToString(before);
    // The selection is keyed by unique id plus its own offset, while the list's rows are keyed by
    // feature number plus ResultWin::kItemOffset. The two must not be mixed.
    m_frame->m_GraphicWin.m_Selection.Add(int(circle->GetUniqueId()) + CGraphicSelection::kIdOffset);

    std::vector<CString> texts;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind != ModalKind::PopupMenu) return r.defaultResult;
        // The entries are gathered while the menu is open, as the request's menu is at hand only
        // inside the responder. Entries without text, such as separators, are left out, so the
        // first four texts can be compared directly.
        for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) {
            CString text;
            r.menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
            if (!text.IsEmpty()) texts.push_back(text);
        }
        // The returned command id stands for the operator's choice in the popup.
        return INT_PTR(MenuCommandByText(r.menu, "Switch Dia. / Rad."));
    });
    auto* list = qobject_cast<QListWidget*>(m_frame->m_ResultWin.GetSafeHwnd());
    ASSERT_NE(list, nullptr);
    // On the circle's title row, as the operator clicks the row picked.
    int row = -1;
    for (int i = 0; i < m_frame->m_ResultWin.GetCount() && row < 0; ++i)
        if (int(m_frame->m_ResultWin.GetItemData(i)) == circle->featureNumber + ResultWin::kItemOffset) row = i;
    ASSERT_GE(row, 0);
    // Scrolling comes first, because the row's rectangle is in viewport coordinates and a click
    // only lands if the row is in view.
    list->scrollToItem(list->item(row));
    ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center(), Qt::RightButton);
    AfxPumpUntilIdle();
    // The count is asserted before the first four entries are copied, since a shorter vector would
    // be read past its end.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ((std::vector<CString>(texts.begin(), texts.begin() + 4)),
              (std::vector<CString>{"Feature Properties", "Recall Feature", "Delete Permanently", "Quick Info"}));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Switch Dia. / Rad."), texts.end());
    EXPECT_EQ(circle->block.circle.sizeMode, '4');
    // The test does not refill the list after the command, so the new size row must come from the
    // command itself. The radius 0.5 now stands as IR, and no ID row may remain.
    const std::vector<CString> after = ListedLines();
    EXPECT_TRUE(HasLineWith(after, "IR=   0.5000")) << ::testing::PrintToString(after);
    EXPECT_FALSE(HasLineWith(after, "ID="));
}
