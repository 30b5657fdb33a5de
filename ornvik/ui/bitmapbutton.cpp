#include "bitmapbutton.h"
#include <QEvent>
#include <QPainter>
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include "framework/gui/pictures.h"
#include "bitmapresource.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

// Paints the button's bitmap in place of Qt's own face.
class CBitmapButton::BitmapPainter : public QObject {
public:
    BitmapPainter(CBitmapButton* owner, QPushButton* button) : QObject(button), m_owner(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* b = qobject_cast<QPushButton*>(watched);
        if (!b || event->type() != QEvent::Paint || !m_owner->HasBitmaps()) return false;
        QPainter painter(b);
        const QPixmap& pixmap = m_owner->PixmapFor(*b);
        // A drawn picture leaves the face around it to the button, which shows its pressed state there.
        if (pixmap.hasAlphaChannel()) {
            QStyleOptionButton face;
            face.initFrom(b);
            if (b->isDown()) face.state |= QStyle::State_Sunken;
            b->style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, b);
        }
        const QSizeF size = pixmap.deviceIndependentSize();
        // A pressed button that has no picture of its own for the state sinks by a pixel.
        const int sink = b->isDown() && pixmap.cacheKey() == m_owner->m_up.cacheKey() ? 1 : 0;
        painter.drawPixmap(QPointF((b->width() - size.width()) / 2 + sink, (b->height() - size.height()) / 2 + sink),
                           pixmap);
        return true;
    }

private:
    CBitmapButton* m_owner;
};

namespace {
bool LoadPixmap(UINT id, QPixmap& out) {
    const std::vector<BYTE>* bmp = AfxFindBitmapResource(id);
    QPixmap p;
    if (!bmp || !p.loadFromData(bmp->data(), uint(bmp->size()), "BMP")) return false;
    out = p;
    return true;
}
}  // namespace

CBitmapButton::~CBitmapButton() { delete m_painter.data(); }

BOOL CBitmapButton::LoadBitmaps(UINT nIDUp, UINT nIDDown, UINT nIDFocus, UINT nIDDisabled) {
    // The suite's drawn picture of the up state takes the place of all the bitmaps; a state without a
    // drawing of its own shows the up picture (greyed when disabled).
    if (QPixmap up = AfxRenderPicture(nIDUp); !up.isNull()) {
        auto state = [&](UINT id) {
            QPixmap own = id ? AfxRenderPicture(id) : QPixmap();
            return own.isNull() ? up : own;
        };
        m_up = up;
        m_down = state(nIDDown);
        m_focus = state(nIDFocus);
        m_disabled = nIDDisabled ? AfxRenderPicture(nIDDisabled) : QPixmap();
        if (m_disabled.isNull()) {
            m_disabled = QIcon(up).pixmap(up.deviceIndependentSize().toSize(), up.devicePixelRatio(), QIcon::Disabled);
            m_disabled.setDevicePixelRatio(up.devicePixelRatio());
        }
        ShowBitmaps();
        return TRUE;
    }
    QPixmap up, down, focus, disabled;
    if (!LoadPixmap(nIDUp, up)) return FALSE;
    down = focus = disabled = up;
    if ((nIDDown && !LoadPixmap(nIDDown, down)) || (nIDFocus && !LoadPixmap(nIDFocus, focus)) ||
        (nIDDisabled && !LoadPixmap(nIDDisabled, disabled)))
        return FALSE;
    m_up = up;
    m_down = down;
    m_focus = focus;
    m_disabled = disabled;
    ShowBitmaps();
    return TRUE;
}

BOOL CBitmapButton::Attach(UINT nID, CWnd* pParent) {
    if (!SubclassDlgItem(nID, pParent)) return FALSE;
    ShowBitmaps();
    return TRUE;
}

void CBitmapButton::SizeToContent() {
    if (QWidget* w = GetSafeHwnd(); w && HasBitmaps()) w->resize(m_up.deviceIndependentSize().toSize());
}

void CBitmapButton::ShowBitmaps() {
    auto* b = qobject_cast<QPushButton*>(GetSafeHwnd());
    if (!b || !HasBitmaps()) return;
    // Drawn by the owner as the state asks, so the caption stays the button's text for its tool tip,
    // the accessible name and whoever reads the window text.
    if (!m_painter || m_painter->parent() != b) {
        delete m_painter.data();
        m_painter = new BitmapPainter(this, b);
        b->installEventFilter(m_painter);
    }
    b->setToolTip(b->text());
    b->setAccessibleName(b->text());
    b->update();
}

const QPixmap& CBitmapButton::PixmapFor(const QPushButton& b) const {
    if (!b.isEnabled()) return m_disabled;
    if (b.isDown()) return m_down;
    if (b.hasFocus()) return m_focus;
    return m_up;
}
