#include "bitmapbutton.h"
#include <QIcon>
#include <QPushButton>
#include "bitmapresource.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace {
bool LoadPixmap(UINT id, QPixmap& out) {
    const std::vector<BYTE>* bmp = AfxFindBitmapResource(id);
    QPixmap p;
    if (!bmp || !p.loadFromData(bmp->data(), uint(bmp->size()), "BMP")) return false;
    out = p;
    return true;
}
}  // namespace

BOOL CBitmapButton::LoadBitmaps(UINT nIDUp, UINT nIDDown, UINT nIDFocus, UINT nIDDisabled) {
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
    if (QWidget* w = GetSafeHwnd(); w && HasBitmaps()) w->resize(m_up.size());
}

void CBitmapButton::ShowBitmaps() {
    auto* b = qobject_cast<QPushButton*>(GetSafeHwnd());
    if (!b || !HasBitmaps()) return;
    QIcon icon;
    icon.addPixmap(m_up, QIcon::Normal);
    icon.addPixmap(m_focus, QIcon::Active);
    icon.addPixmap(m_disabled, QIcon::Disabled);
    b->setText(QString());
    b->setIcon(icon);
    b->setIconSize(m_up.size());
    b->setFlat(true);
    QPixmap down = m_down;
    QObject::disconnect(m_pressed);
    QObject::disconnect(m_released);
    m_pressed = QObject::connect(b, &QPushButton::pressed, b, [b, down] { b->setIcon(QIcon(down)); });
    m_released = QObject::connect(b, &QPushButton::released, b, [b, icon] { b->setIcon(icon); });
}
