// The update of one command's menu items and tool-bar buttons (Qt actions). Internal to the framework.
#pragma once
#include <QAction>
#include <QMenu>
#include <vector>
#include "cmdtarget.h"
#include "wndimpl.h"

class CActionCmdUI : public CCmdUI {
public:
    explicit CActionCmdUI(std::vector<QAction*> actions) : m_actions(std::move(actions)) {}
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        for (QAction* a : m_actions) a->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        for (QAction* a : m_actions) {
            a->setCheckable(true);
            a->setChecked(nCheck != 0);
        }
    }
    void SetText(const char* text) override {
        for (QAction* a : m_actions) a->setText(ToQt(text));
    }

private:
    std::vector<QAction*> m_actions;
};

// The command id an action carries (0 for separators and popups).
inline UINT AfxActionCommand(const QAction* a) {
    if (a->isSeparator() || a->menu()) return 0;
    return a->data().toUInt();
}
