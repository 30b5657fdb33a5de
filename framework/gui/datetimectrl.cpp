// The date picker over a line edit, an arrow button and a calendar that pops up under them.
#include "datetimectrl.h"
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include "msgbox.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

namespace {
constexpr const char* kFormat = "%m/%d/%Y";

class CDateTimeWidget : public QWidget {
public:
    explicit CDateTimeWidget(QWidget* parent) : QWidget(parent), m_date(COleDateTime::GetCurrentTime()) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_edit = new QLineEdit(this);
        m_edit->setObjectName("date");
        m_drop = new QToolButton(this);
        m_drop->setObjectName("drop");
        m_drop->setArrowType(Qt::DownArrow);
        m_drop->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_edit, 1);
        layout->addWidget(m_drop);
        setFocusProxy(m_edit);
        m_edit->installEventFilter(this);
        connect(m_edit, &QLineEdit::editingFinished, this, [this] { Commit(); });
        connect(m_drop, &QToolButton::clicked, this, [this] { ShowCalendar(); });
        ShowDate();
    }

    COleDateTime m_date;

    void ShowDate() { m_edit->setText(ToQt(m_date.Format(kFormat))); }

    void SetDate(const COleDateTime& date) {
        m_date = date;
        ShowDate();
    }

    // False when the text is refused.
    bool Commit() {
        const QString typed = m_edit->text().trimmed();
        if (typed == ToQt(m_date.Format(kFormat))) return true;
        COleDateTime date;
        const QByteArray text = typed.toUtf8();
        if (!date.ParseDateTime(text.constData(), COleDateTime::dateOnly, DateOrder::monthFirst)) {
            // The last date goes back before the message takes the focus, so its leaving is no second refusal.
            ShowDate();
            AfxMessageBox(FormatString("\"%s\" is not a date. Type the date as month/day/year, for example %s.",
                                       text.constData(), m_date.Format(kFormat).c_str())
                              .c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
            m_edit->setFocus();
            m_edit->selectAll();
            return false;
        }
        Take(date);
        return true;
    }

    // A date taken keeps the time of day of the one it replaces.
    void Take(const COleDateTime& date) {
        COleDateTime next;
        next.SetDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), m_date.GetHour(), m_date.GetMinute(),
                         m_date.GetSecond());
        const bool changed = next != m_date;
        SetDate(next);
        if (!changed) return;
        NMDATETIMECHANGE nm;
        nm.hdr.code = UINT(DTN_DATETIMECHANGE);
        AfxNotifyParent(this, &nm.hdr);
    }

    void ShowCalendar() {
        if (!m_calendar) {
            m_calendar = new QCalendarWidget(this);
            m_calendar->setWindowFlags(Qt::Popup);
            m_calendar->setObjectName("calendar");
            connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate day) {
                m_calendar->hide();
                COleDateTime date;
                if (date.SetDateTime(day.year(), day.month(), day.day(), 0, 0, 0)) Take(date);
            });
        }
        m_calendar->setSelectedDate(QDate(m_date.GetYear(), m_date.GetMonth(), m_date.GetDay()));
        m_calendar->adjustSize();
        m_calendar->move(mapToGlobal(QPoint(0, height())));
        m_calendar->show();
    }

    bool CalendarShown() const { return m_calendar && m_calendar->isVisible(); }

protected:
    // Enter takes the typed date; a refused date keeps the key from the dialog's default button.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_edit && e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return !Commit();
            if (key == Qt::Key_F4 || (key == Qt::Key_Down && (static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier))) {
                ShowCalendar();
                return true;
            }
        }
        return QWidget::eventFilter(watched, e);
    }

private:
    QLineEdit* m_edit = nullptr;
    QToolButton* m_drop = nullptr;
    QPointer<QCalendarWidget> m_calendar;
};

CDateTimeWidget* Picker(const CWnd* wnd) { return dynamic_cast<CDateTimeWidget*>(wnd->GetSafeHwnd()); }
}  // namespace

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    if (IsWindow() || !parent || !parent->GetClientWidget()) return FALSE;
    auto* w = new CDateTimeWidget(parent->GetClientWidget());
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (nID && nID != 0xFFFF) w->setObjectName(QString::number(nID));
    Impl()->Bind(w, true, false);
    w->setEnabled(!(style & WS_DISABLED));
    w->setVisible(style & WS_VISIBLE);
    return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& time) {
    CDateTimeWidget* w = Picker(this);
    if (!w || time.GetStatus() != COleDateTime::valid) return FALSE;
    w->SetDate(time);
    return TRUE;
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& time) const {
    const CDateTimeWidget* w = Picker(this);
    if (!w) return FALSE;
    time = w->m_date;
    return TRUE;
}

void CDateTimeCtrl::ShowCalendar() {
    if (CDateTimeWidget* w = Picker(this)) w->ShowCalendar();
}

BOOL CDateTimeCtrl::IsCalendarShown() const {
    const CDateTimeWidget* w = Picker(this);
    return w && w->CalendarShown();
}
