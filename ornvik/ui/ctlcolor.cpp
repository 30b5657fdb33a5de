/*
 * Turns the answers of a colour handler into Qt palettes. AfxApplyCtlColors asks first for the
 * dialog's client widget and then for its direct named children, with the kind AfxCtlColorKind
 * finds from the Qt class; Apply runs the handler on a scratch CDC and copies what it set into the
 * widget's palette. Nothing is remembered between calls, so a later change in the handler's answer
 * shows only after another call.
 */
#include "ctlcolor.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

namespace {
// The handler leaves the text colour alone unless it sets one.
constexpr COLORREF kUnset = 0xFFFFFFFFu;

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

void Apply(QWidget* w, CWnd* wnd, UINT kind, const CtlColorHandler& handler) {
    CDC dc;
    // The marker goes in before the handler runs, so finding it unchanged afterwards means that no
    // text colour was chosen.
    dc.SetTextColor(kUnset);
    CBrush* brush = handler(&dc, wnd, kind);
    COLORREF text = dc.GetTextColor();
    if (!brush && text == kUnset) return;
    QPalette p = w->palette();
    if (text != kUnset) {
        p.setColor(QPalette::WindowText, ToQColor(text));
        p.setColor(QPalette::ButtonText, ToQColor(text));
    }
    if (brush) {
        p.setColor(QPalette::Window, ToQColor(brush->m_color));
        if (kind == CTLCOLOR_EDIT) p.setColor(QPalette::Base, ToQColor(brush->m_color));
        // Without this Qt lets a plain child widget show its parent's background, and the Window
        // colour would not appear.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}
}  // namespace

COLORREF AfxGetButtonFaceColor() {
    QColor c = QApplication::palette().color(QPalette::Button);
    return RGB(c.red(), c.green(), c.blue());
}

COLORREF AfxGetWindowColor() {
    QColor c = QApplication::palette().color(QPalette::Base);
    return RGB(c.red(), c.green(), c.blue());
}

UINT AfxCtlColorKind(CWnd* control) {
    QWidget* w = control ? control->GetSafeHwnd() : nullptr;
    if (!w) return CTLCOLOR_MSGBOX;
    // Comes before the QAbstractButton test: QPushButton derives from that class and would
    // otherwise count as static.
    if (qobject_cast<QPushButton*>(w)) return CTLCOLOR_BTN;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QSlider*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QGroupBox*>(w))
        return CTLCOLOR_STATIC;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly() || !e->isEnabled() ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->isReadOnly() || !e->isEnabled() ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QTreeWidget*>(w))
        return CTLCOLOR_LISTBOX;
    return CTLCOLOR_MSGBOX;
}

void AfxApplyCtlColors(CWnd* dialog, const CtlColorHandler& handler) {
    QWidget* client = dialog ? dialog->GetClientWidget() : nullptr;
    if (!client) return;
    Apply(client, dialog, CTLCOLOR_DLG, handler);
    for (QObject* o : client->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // The handler is not asked about separate windows or widgets without an object name.
        if (!w || w->isWindow() || w->objectName().isEmpty()) continue;
        CWnd* control = CWnd::FromHandle(w);
        UINT kind = AfxCtlColorKind(control);
        if (kind != CTLCOLOR_MSGBOX) Apply(w, control, kind, handler);
    }
}
