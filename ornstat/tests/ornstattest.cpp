/*
 * Writes database files through the model, opens the dialog on one of them and works it through
 * its own menu bar and tree, so that tests compare the texts and states a user would see. SetUp
 * puts the profile and the chart library in place before a window exists, and Open has to run
 * before a helper that reads dlg. ReadMenu and Choose pop the top-level menu up and pump messages
 * before they look at its items. TearDown destroys the window ahead of the base class's clean-up.
 */
#include "ornstattest.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/winapp.h"
#include "recordingchart.h"

namespace {
QString Plain(QString text) { return text.remove('&'); }
}  // namespace

HeaderSpec ReferenceHeader(const char* name) {
    return {name, 2, 10, {{1}, {3}, {2}, {2}, {4}, {6}}};
}

void OrnStatTest::SetUp() {
    GuiTest::SetUp();
    AfxSetProfile("OrnStat", "OrnStat");
    // Written before a window is created, because the dialog takes its precision from the profile
    // when it opens; the tree texts such as "2.0000" in the tests rest on this 4.
    AfxGetProfile().WriteProfileInt("OrnStat", "Prec", 4);
    CString error;
    ASSERT_EQ(AfxRegisterControlLibrary(ORNSTAT_CHART_LIBRARY, &error), CTL_OK) << error;
}

void OrnStatTest::TearDown() {
    // A test may not have opened a window, or may have closed it itself; the C++ object outlives
    // its window, hence both checks.
    if (dlg && dlg->IsWindow()) dlg->DestroyWindow();
    dlg.reset();
    GuiTest::TearDown();
}

CString OrnStatTest::TestPath(const char* fileName) const { return PathJoin(AfxGetDataRoot(), fileName); }

CString OrnStatTest::WriteDatabase(const char* fileName, const std::vector<HeaderSpec>& headers) {
    COrnStatDb db;
    const COleDateTime base(2006, 3, 1, 10, 0, 0);
    for (const HeaderSpec& spec : headers) {
        auto* h = new COrnStatObject;
        h->name = spec.name;
        h->subgroupSize = spec.subgroupSize;
        h->lookback = spec.lookback;
        h->nominal = spec.nominal;
        h->plusTolerance = spec.tolerance;
        h->minusTolerance = -spec.tolerance;
        // Numbering starts again at 1 for the next header.
        int number = 1;
        for (const RecordRow& r : spec.rows)
            h->AddRecord(r.value, r.comment, 0, base + COleDateTimeSpan(r.day), r.operatorName, r.serial, r.fixture1,
                         r.fixture2, r.fixture3, number++);
        db.Headers().AddTail(h);
    }
    CString path = TestPath(fileName);
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function has
    // to return the path.
    EXPECT_TRUE(db.LoadStore(true, true, path)) << path;
    return path;
}

void OrnStatTest::Open(const CString& path) {
    dlg = std::make_unique<COrnStatDlg>();
    // Has to be set before Create, which opens the database named here while it builds the window.
    dlg->m_commandLinePath = path;
    ASSERT_TRUE(dlg->Create(COrnStatDlg::IDD));
    AfxPumpUntilIdle();
}

std::string OrnStatTest::Calls() { return dlg->GetChart().InvokeMethod(kChartLogDispid).ToString(); }

QMenu* OrnStatTest::Menu(const char* caption) {
    auto* bar = dlg->GetSafeHwnd()->findChild<QMenuBar*>();
    if (!bar) return nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && Plain(a->text()) == caption) return a->menu();
    return nullptr;
}

QMenu* OrnStatTest::SubMenu(QMenu* menu, const QString& path) {
    for (const QString& part : path.split('/')) {
        QMenu* next = nullptr;
        // A part that isn't found makes menu null; the empty list then carries the null through
        // the remaining parts to the result.
        for (QAction* a : menu ? menu->actions() : QList<QAction*>())
            if (a->menu() && Plain(a->text()) == part) next = a->menu();
        menu = next;
    }
    return menu;
}

std::vector<MenuItem> OrnStatTest::ReadMenu(const char* caption) {
    std::vector<MenuItem> items;
    const QString path(caption);
    QMenu* menu = Menu(path.section('/', 0, 0).toStdString().c_str());
    QMenu* shown = path.contains('/') ? SubMenu(menu, path.section('/', 1)) : menu;
    // A missing top menu ends here too, as SubMenu(nullptr, ...) gives null, so menu can be used
    // below without its own check.
    if (!shown) {
        ADD_FAILURE() << "no menu " << caption;
        return items;
    }
    menu->popup(QPoint(0, 0));
    AfxPumpUntilIdle();
    for (QAction* a : shown->actions())
        if (!a->isSeparator())
            items.push_back({Plain(a->text()).toStdString(), a->isEnabled(), a->isCheckable() && a->isChecked()});
    menu->hide();
    AfxPumpUntilIdle();
    return items;
}

MenuItem OrnStatTest::Item(const char* caption, const char* text) {
    for (const MenuItem& item : ReadMenu(caption))
        if (item.text == text) return item;
    ADD_FAILURE() << "no item " << text << " in " << caption;
    // Reads as disabled and unchecked, so a missing item can't satisfy a check that expects it
    // enabled.
    return {};
}

void OrnStatTest::Choose(const char* caption, const char* text) {
    const QString path(caption);
    QMenu* menu = Menu(path.section('/', 0, 0).toStdString().c_str());
    ASSERT_NE(menu, nullptr) << caption;
    QMenu* shown = path.contains('/') ? SubMenu(menu, path.section('/', 1)) : menu;
    ASSERT_NE(shown, nullptr) << caption;
    menu->popup(QPoint(0, 0));
    AfxPumpUntilIdle();
    QAction* chosen = nullptr;
    for (QAction* a : shown->actions())
        if (Plain(a->text()) == text) chosen = a;
    ASSERT_NE(chosen, nullptr) << text;
    ASSERT_TRUE(chosen->isEnabled()) << text << " is disabled";
    // Hidden before the trigger, so that a command that raises a modal box or closes the window,
    // as Exit does, runs with no menu left open.
    menu->hide();
    chosen->trigger();
    AfxPumpUntilIdle();
}

HTREEITEM OrnStatTest::Header(const char* name) {
    CTreeCtrl& tree = dlg->GetTree();
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
        if (tree.GetItemText(i) == name) return i;
    ADD_FAILURE() << "no header " << name;
    return nullptr;
}

HTREEITEM OrnStatTest::Child(HTREEITEM parent, int index) {
    CTreeCtrl& tree = dlg->GetTree();
    HTREEITEM c = tree.GetChildItem(parent);
    // The index counts from 0, and running past the last child gives null.
    for (int i = 0; c && i < index; ++i) c = tree.GetNextSiblingItem(c);
    return c;
}

std::vector<CString> OrnStatTest::Texts(HTREEITEM parent) {
    std::vector<CString> texts;
    CTreeCtrl& tree = dlg->GetTree();
    for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c)) texts.push_back(tree.GetItemText(c));
    return texts;
}

void OrnStatTest::Select(HTREEITEM item) {
    dlg->GetTree().SelectItem(item);
    AfxPumpUntilIdle();
}

CString OrnStatTest::PaneText(int pane) { return dlg->GetStatusBar().GetPaneText(pane); }

CString OrnStatTest::WindowTitle() {
    CString title;
    dlg->GetWindowText(title);
    return title;
}
