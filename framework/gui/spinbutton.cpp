// The up-down control over two tool buttons; its position lives on the widget.
#include "spinbutton.h"
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include "messages.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {
// The arrows, and the state the control keeps on its widget.
class CSpinWidget : public QWidget {
public:
    // Index 0 is the arrow that steps by +1 (up or right), index 1 the one that steps by -1;
    // Create and resizeEvent rely on that order.
    CSpinWidget(DWORD style, QWidget* parent) : QWidget(parent), style(style) {
        for (int i = 0; i < 2; ++i) {
            auto* b = new QToolButton(this);
            const bool horizontal = style & UDS_HORZ;
            b->setArrowType(i == 0 ? (horizontal ? Qt::RightArrow : Qt::UpArrow)
                                   : (horizontal ? Qt::LeftArrow : Qt::DownArrow));
            b->setObjectName(i == 0 ? "up" : "down");
            b->setAutoRepeat(true);
            // A press must not take the focus from the buddy being typed in.
            b->setFocusPolicy(Qt::NoFocus);
            arrows[i] = b;
        }
    }
    void resizeEvent(QResizeEvent*) override {
        const int w = width(), h = height();
        if (style & UDS_HORZ) {
            // The second part takes the odd pixel: a width of 17 gives 8 and 9.
            arrows[1]->setGeometry(0, 0, w / 2, h);
            arrows[0]->setGeometry(w / 2, 0, w - w / 2, h);
        } else {
            arrows[0]->setGeometry(0, 0, w, h / 2);
            arrows[1]->setGeometry(0, h / 2, w, h - h / 2);
        }
    }
    // Arrow keys in the buddy step the control.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == buddy && e->type() == QEvent::KeyPress && (style & UDS_ARROWKEYS)) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                if (onStep) onStep(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
        return QWidget::eventFilter(watched, e);
    }

    DWORD style;
    QToolButton* arrows[2] = {};
    // Goes null by itself when the buddy widget is destroyed, so the methods test it before use.
    QPointer<QWidget> buddy;
    int lower = 0, upper = 100, pos = 0;
    std::function<void(int)> onStep;
};

CSpinWidget* Spin(const CWnd* wnd) { return dynamic_cast<CSpinWidget*>(wnd->GetSafeHwnd()); }

// std::clamp needs its bounds in order, so a range of 100 to 0 is sorted to 0 and 100 first.
int Clamp(const CSpinWidget& s, int value) {
    return std::clamp(value, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
}
}  // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID) {
    if (IsWindow() || !parent || !parent->GetClientWidget()) return FALSE;
    QWidget* client = parent->GetClientWidget();
    QWidget* previous = nullptr;
    // Looked up before the new widget exists; afterwards the control itself would be the last
    // child.
    if (style & UDS_AUTOBUDDY) {
        const QList<QWidget*> siblings = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (!siblings.isEmpty()) previous = siblings.back();
    }
    auto* w = new CSpinWidget(style, client);
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (nID && nID != 0xFFFF) w->setObjectName(QString::number(nID));
    for (int i = 0; i < 2; ++i)
        QObject::connect(w->arrows[i], &QToolButton::clicked, w, [this, i] { Step(i == 0 ? 1 : -1); });
    w->onStep = [this](int delta) { Step(delta); };
    Impl()->Bind(w, true, false);
    w->setEnabled(!(style & WS_DISABLED));
    w->setVisible(style & WS_VISIBLE);
    // Only after Bind, since SetBuddy finds the widget through this object's handle.
    if (previous) SetBuddy(FromHandle(previous));
    return TRUE;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    CSpinWidget* s = Spin(this);
    if (!s) return nullptr;
    CWnd* old = s->buddy ? FromHandle(s->buddy) : nullptr;
    if (s->buddy) s->buddy->removeEventFilter(s);
    s->buddy = buddy ? buddy->GetSafeHwnd() : nullptr;
    if (!s->buddy) return old;
    s->buddy->installEventFilter(s);
    const DWORD side = s->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT);
    // Geometry is relative to the parent, so aligning works only between siblings.
    if (side && s->buddy->parentWidget() == s->parentWidget()) {
        QRect b = s->buddy->geometry();
        // At most half the buddy, so that the edit keeps room. A control 16 wide, on the right of
        // a buddy at x 10 and 100 wide, goes to x 94 and the buddy shrinks to 84; QRect::right()
        // is 109 here, one less than the edge, hence the + 1.
        const int width = std::min(s->width(), b.width() / 2);
        if (side & UDS_ALIGNRIGHT) {
            s->setGeometry(b.right() + 1 - width, b.top(), width, b.height());
            b.setWidth(b.width() - width);
        } else {
            s->setGeometry(b.left(), b.top(), width, b.height());
            b.setLeft(b.left() + width);
        }
        s->buddy->setGeometry(b);
        s->raise();
    }
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    CSpinWidget* s = Spin(this);
    return s && s->buddy ? FromHandle(s->buddy) : nullptr;
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    if (CSpinWidget* s = Spin(this)) {
        s->lower = nLower;
        s->upper = nUpper;
    }
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    CSpinWidget* s = Spin(this);
    lower = s ? s->lower : 0;
    upper = s ? s->upper : 0;
}

int CSpinButtonCtrl::SetPos(int nPos) {
    CSpinWidget* s = Spin(this);
    if (!s) return 0;
    // Read through GetPos, so a number typed in the buddy counts as the previous position.
    const int old = GetPos();
    s->pos = Clamp(*s, nPos);
    if ((s->style & UDS_SETBUDDYINT) && s->buddy) {
        // The same number again leaves the text and its change handling alone.
        const QString text = QString::number(s->pos);
        if (auto* edit = qobject_cast<QLineEdit*>(s->buddy.data())) {
            if (edit->text() != text) edit->setText(text);
        } else {
            s->buddy->setWindowTitle(text);
        }
    }
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    CSpinWidget* s = Spin(this);
    if (!s) return 0;
    if ((s->style & UDS_SETBUDDYINT) && s->buddy)
        if (auto* edit = qobject_cast<QLineEdit*>(s->buddy.data())) {
            bool ok = false;
            const int value = edit->text().trimmed().toInt(&ok);
            // A typed number is taken over only when it is whole and within the range; with 0 to
            // 100, "150" or "abc" leaves the last position standing.
            if (ok && value == Clamp(*s, value)) s->pos = value;
        }
    return s->pos;
}

// Offers the step, works out the new position, stores it and then tells the parent. The scroll
// messages go out even when the position stayed at its limit.
void CSpinButtonCtrl::Step(int delta) {
    CSpinWidget* s = Spin(this);
    if (!s || !s->isEnabled()) return;
    const int from = GetPos();
    NMUPDOWN offer;
    offer.hdr.code = UDN_DELTAPOS;
    offer.iPos = from;
    offer.iDelta = delta;
    {
        // The parent's handler may destroy the control; the guard turns null then and s is not
        // touched again.
        QPointer<QWidget> alive(s);
        if (AfxNotifyParent(s, &offer.hdr) != 0 || !alive) return;
    }
    // With a range of 100 to 0, a step of +1 from 50 gives 49.
    int to = from + (s->lower <= s->upper ? delta : -delta);
    if (to != Clamp(*s, to)) {
        // Past an end: with 0 to 9, 9 + 1 stays at 9, or goes to 0 with UDS_WRAP, where 0 - 1 goes
        // to 9.
        if (!(s->style & UDS_WRAP)) to = Clamp(*s, to);
        else to = (to > std::max(s->lower, s->upper)) ? std::min(s->lower, s->upper) : std::max(s->lower, s->upper);
    }
    if (to != from) SetPos(to);
    CWnd* parent = AfxFindOwnerWnd(s->parentWidget());
    if (!parent) return;
    const UINT message = (s->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // The first message may destroy the control as well, so the second is sent only while it
    // exists.
    QPointer<QWidget> alive(s);
    parent->Impl()->Dispatch(message, MAKEWPARAM(WORD(SB_THUMBPOSITION), WORD(s->pos)), LPARAM(s));
    if (alive) parent->Impl()->Dispatch(message, MAKEWPARAM(WORD(SB_ENDSCROLL), WORD(s->pos)), LPARAM(s));
}
