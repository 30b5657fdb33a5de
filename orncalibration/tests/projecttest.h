// OrnCalibration over the fake table control with a project open, its menus, tool bar and strips picked
// as the operator picks them, and its dialogs answered through the modal seam.
#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <fstream>
#include <sstream>
#include "calframetest.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "orncalibration/calview.h"

class CalProjectTest : public CalFakeTest {
protected:
    void SetUp() override {
        CalFakeTest::SetUp();
        Start();
        ASSERT_NE(Project(), nullptr);
    }
    COrnCalibrationView* View() {
        CMDIChildWnd* child = m_frame->MDIGetActive();
        return child ? dynamic_cast<COrnCalibrationView*>(child->GetActiveView()) : nullptr;
    }
    // The item as the operator sees it once its menu opens: the menu's title, then the item's text.
    QAction* MenuItem(const char* menuTitle, const char* item) {
        QMenu* menu = FindMenu(m_frame->GetSafeHwnd()->findChild<QMenuBar*>(), QString::fromUtf8(menuTitle));
        if (!menu) return nullptr;
        emit menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (a->text().section('\t', 0, 0) == QString::fromUtf8(item)) return a;
        return nullptr;
    }
    bool MenuEnabled(const char* menuTitle, const char* item) {
        QAction* a = MenuItem(menuTitle, item);
        EXPECT_NE(a, nullptr) << item;
        return a && a->isEnabled();
    }
    void Pick(const char* menuTitle, const char* item) {
        QAction* a = MenuItem(menuTitle, item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled()) << item << " is disabled";
        a->trigger();
        AfxPumpUntilIdle();
    }
    QAction* ToolButton(UINT id) {
        m_frame->UpdateCmdUI();
        auto* bar = qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetSafeHwnd());
        const int index = m_frame->m_wndToolBar.CommandToIndex(id);
        return bar && index >= 0 ? bar->actions().at(index) : nullptr;
    }
    void PressTool(UINT id) {
        QAction* button = ToolButton(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << id << " is disabled";
        button->trigger();
        AfxPumpUntilIdle();
    }
    // Runs the script on the first dialog of the class that opens; message boxes are answered IDOK and
    // their texts kept.
    template <class D>
    bool Operate(const std::function<void()>& command, const std::function<INT_PTR(D&)>& script) {
        bool opened = false;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<D*>(r.window); dlg && !opened) {
                opened = true;
                return script(*dlg);
            }
            messages.push_back(r.text);
            return answers.empty() ? INT_PTR(IDOK) : Next();
        });
        command();
        AfxPumpUntilIdle();
        return opened;
    }
    INT_PTR Next() {
        const INT_PTR a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    // Charts 0, 1, 2... of the given axes, chart 0 the one of the new project.
    void MakeCharts(std::initializer_list<int> axes) {
        COrnCalibrationDoc* doc = Project();
        doc->m_Charts.clear();
        for (int axis : axes) doc->CreateChart(axis, FALSE);
        doc->SetCurrentChart(0);
        doc->SetTitle("Chart Number 0");
    }
    std::vector<int> ChartNumbers() {
        std::vector<int> numbers;
        for (const CDocData& c : Project()->m_Charts.m_Charts) numbers.push_back(c.m_nChartNumber);
        return numbers;
    }
    std::vector<CString> messages;
    std::vector<INT_PTR> answers;
};

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A file of the tests' own data; a missing one fails the test with its name.
inline std::string TestData(const char* name) {
    const std::string path = std::string(ORNCAL_TEST_DATA) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "test data missing: " << path;
        return std::string();
    }
    return ReadFileBytes(path);
}
