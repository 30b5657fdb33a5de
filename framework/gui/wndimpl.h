// The Qt side of a framework window: the bound widget, the receiver of its posted messages and the
// filter that turns the widget's events into window messages. Internal to the framework.
#pragma once
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <mutex>
#include "controlsite.h"
#include "wnd.h"

inline QString ToQt(const char* s) { return QString::fromUtf8(s ? s : ""); }
inline QString ToQt(const CString& s) { return QString::fromUtf8(s.c_str(), int(s.size())); }
inline CString FromQt(const QString& s) { return CString(s.toUtf8().toStdString()); }

// A message posted to a window.
class CWndMessageEvent : public QEvent {
public:
    CWndMessageEvent(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(Type()), m_message(message), m_wParam(wParam), m_lParam(lParam) {}
    static QEvent::Type Type();
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
};

class CWndImpl : public QObject {
public:
    explicit CWndImpl(CWnd* owner) : m_owner(owner) {}
    ~CWndImpl() override;

    void Bind(QWidget* widget, bool owned, bool temporary);
    // Forgets the widget without deleting it.
    void Unbind();
    // Hands a message from Qt to WindowProc, then schedules the idle command update.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    bool PostToWindow(UINT message, WPARAM wParam, LPARAM lParam);
    // withMenus: the pass brings the popup menus' items up to date too, not only the bars.
    void ScheduleIdleUpdate(bool withMenus = true);
    // Closes hosted controls and forgets timers when the window goes.
    void WindowGone();

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    CWnd* m_owner;
    QPointer<QWidget> m_widget;
    bool m_owned = false;
    bool m_temporary = false;
    DWORD m_style = 0;
    bool m_acceptFiles = false;
    bool m_idlePending = false;
    bool m_idleMenus = false;
    std::mutex m_postMutex;
    bool m_exists = false;  // under m_postMutex: posts from other threads check it
    std::unique_ptr<COleControlSite> m_site;
    int m_controlError = 0;
    CString m_controlErrorText;
    QMetaObject::Connection m_destroyed;

private:
    QPointer<QWidget> m_filteredClient;
};

// A plain window's widget: paints through OnPaint.
class CWndWidget : public QWidget {
public:
    CWndWidget(CWnd* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CWnd* m_owner;
};

// A dialog's widget: Esc and the close box become IDCANCEL, painting goes through OnPaint.
class CDialogWidget : public QDialog {
public:
    CDialogWidget(CWnd* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    void reject() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CWnd* m_owner;
};

// Counts messages handed to windows; the pump stops when a round adds none.
void AfxNoteActivity();
std::uint64_t AfxActivityCount();
// The nearest window object at or above the widget.
CWnd* AfxFindOwnerWnd(QWidget* widget);
// A top-level window with its frame's top left at the point and its client area of the size, as the
// framework's rectangles place windows, kept whole inside the available area of its screen: the title bar
// never above the screen's top, the window shrunk to the screen where it is larger.
void AfxPlaceWindow(QWidget* window, const QPoint& frameTopLeft, const QSize& clientSize);
// Sends a control notification (WM_COMMAND with the control's id and the code) to its parent window.
void AfxNotifyParent(QWidget* control, UINT code);
// Sends a WM_NOTIFY from the control: its own reflected handlers first, then the parent's.
LRESULT AfxNotifyParent(QWidget* control, NMHDR* header);
// Checks, unchecks or (check boxes) greys the button; radio buttons may be unchecked too.
void AfxSetButtonCheck(class QAbstractButton* button, UINT nCheck);
// The framework object made for a widget that has none.
CWnd* AfxMakeWrapperFor(QWidget* widget);
// Runs a created dialog through the modal seam; ended and result are what EndDialog set, or the answer.
void AfxRunDialogModal(CWnd* window, QDialog* dialog, bool& ended, int& result);
// Dialogs being run modally, innermost last: GetFocus falls back to their focus widget.
void AfxPushModalWindow(QWidget* window);
void AfxPopModalWindow(QWidget* window);
// While an idle update runs: whether it was asked to bring the popup menus' items up to date as well.
bool AfxIdleUpdateWithMenus();
