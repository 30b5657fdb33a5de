/*
 * Stacks bars in rows at the top of a main window, each behind a grip that is dragged sideways to
 * resize and up or down to reorder. m_bands holds the order and the widths; changes are made
 * there, and Arrange makes the row layout follow. A finished drag writes the layout to the profile
 * section given to KeepLayout, which also restores the saved one. KeepLayout therefore has to come
 * after the bars are added, because it accepts only a layout that matches the bands present.
 */
#include "rebar.h"
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include "framework/core/profile.h"
#include "toolbar.h"

IMPLEMENT_DYNAMIC(CReBar, CFrameBar)

namespace {
constexpr int kGripWidth = 8;
constexpr int kMaxBandWidth = 100000;

// Measures a drag from press to release and hands the whole distance to the rebar; nothing moves
// in between. Global positions are used, so the distance does not depend on where the grip lies.
class CReBarGrip : public QWidget {
public:
    CReBarGrip(CReBar* rebar, QWidget* parent) : QWidget(parent), m_rebar(rebar) {
        setFixedWidth(kGripWidth);
        setCursor(Qt::SizeAllCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) m_pressed = e->globalPosition().toPoint();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const QPoint delta = e->globalPosition().toPoint() - m_pressed;
        // The grip looks up its band at each release, because its index changes when bands are
        // moved.
        for (int i = 0; i < m_rebar->GetBandCount(); ++i)
            if (m_rebar->GetBandGrip(i) == this) {
                m_rebar->DragGrip(i, CPoint(delta.x(), delta.y()));
                return;
            }
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int x : {2, 5}) {
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(x, 2, x, height() - 3);
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(x + 1, 2, x + 1, height() - 3);
        }
    }

private:
    CReBar* m_rebar;
    QPoint m_pressed;
};

// A band shows while its bar does: a bar the frame hides takes its grip with it.
class CBandVisibility : public QObject {
public:
    CBandVisibility(QWidget* row, QObject* parent) : QObject(parent), m_row(row) {}
    // isHidden tells the bar's own state, whereas isVisible would also be false because the row is
    // hidden, and the row could then not come back. Returning false lets the bar handle the event
    // as well.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            m_row->setVisible(!static_cast<QWidget*>(watched)->isHidden());
        return false;
    }

private:
    QWidget* m_row;
};
}  // namespace

BOOL CReBar::Create(CWnd* pParentWnd, UINT nID) {
    if (IsWindow() || !pParentWnd) return FALSE;
    auto* frame = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd());
    if (!frame) return FALSE;
    m_pOwner = pParentWnd;
    auto* dock = new QDockWidget(frame);
    // An empty title widget and no dock features leave a plain strip that the user cannot float,
    // close or drag as a whole.
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_client = new QWidget(dock);
    auto* rows = new QVBoxLayout(m_client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    dock->setWidget(m_client);
    frame->addDockWidget(Qt::TopDockWidgetArea, dock, Qt::Vertical);
    AttachOwned(dock, nID);
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* pBar) {
    QWidget* widget = pBar ? pBar->GetSafeHwnd() : nullptr;
    if (!m_client || !widget) return FALSE;
    for (const Band& band : m_bands)
        if (band.bar == pBar) return FALSE;
    // Taken out of the frame's layout the bar is hidden: it shows again as it did.
    const bool shown = !widget->isHidden();
    if (auto* frame = qobject_cast<QMainWindow*>(m_pOwner->GetSafeHwnd())) {
        if (auto* dock = qobject_cast<QDockWidget*>(widget)) frame->removeDockWidget(dock);
        if (auto* tools = qobject_cast<QToolBar*>(widget)) frame->removeToolBar(tools);
    }
    auto* row = new QWidget(m_client);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* grip = new CReBarGrip(this, row);
    layout->addWidget(grip);
    // Qt hides a widget when its parent changes, which is why its visibility is set again below.
    widget->setParent(row);
    layout->addWidget(widget);
    layout->addStretch(1);
    widget->setVisible(shown);
    row->setVisible(shown);
    // The row owns the filter, so both go together.
    widget->installEventFilter(new CBandVisibility(row, row));
    // The floor for SetBandWidth: a size hint of 40 and a set minimum of 60 give 60. The 0 stored
    // beside it means that no width has been chosen.
    const int smallest = std::max(widget->minimumSizeHint().width(), widget->minimumWidth());
    m_bands.push_back({pBar, row, grip, 0, smallest});
    Arrange();
    return TRUE;
}

CWnd* CReBar::GetBandBar(int nBand) const {
    return nBand >= 0 && nBand < GetBandCount() ? m_bands[size_t(nBand)].bar : nullptr;
}

QWidget* CReBar::GetBandGrip(int nBand) const {
    return nBand >= 0 && nBand < GetBandCount() ? m_bands[size_t(nBand)].grip : nullptr;
}

int CReBar::GetBandWidth(int nBand) const {
    if (nBand < 0 || nBand >= GetBandCount()) return 0;
    const Band& band = m_bands[size_t(nBand)];
    // Without a chosen width, a visible bar gives its present width and a hidden one its size
    // hint.
    if (band.width > 0) return band.width;
    QWidget* widget = band.bar->GetSafeHwnd();
    return widget->isVisible() ? widget->width() : widget->sizeHint().width();
}

void CReBar::MoveBand(int nFrom, int nTo) {
    const int last = GetBandCount() - 1;
    if (nFrom < 0 || nFrom > last) return;
    nTo = std::clamp(nTo, 0, last);
    if (nTo == nFrom) return;
    const Band moved = m_bands[size_t(nFrom)];
    m_bands.erase(m_bands.begin() + nFrom);
    // nTo is the place in the finished order: moving band 0 of A, B, C to 2 leaves B, C after the
    // erase and gives B, C, A.
    m_bands.insert(m_bands.begin() + nTo, moved);
    Arrange();
}

void CReBar::SetBandWidth(int nBand, int width) {
    if (nBand < 0 || nBand >= GetBandCount()) return;
    Band& band = m_bands[size_t(nBand)];
    band.width = std::clamp(width, band.smallest, kMaxBandWidth);
    Arrange();
}

void CReBar::DragGrip(int nBand, CPoint delta) {
    if (nBand < 0 || nBand >= GetBandCount()) return;
    // Width and row positions are read before anything changes, as SetBandWidth lays the rows out
    // again.
    const int width = GetBandWidth(nBand);
    const int y = m_bands[size_t(nBand)].row->geometry().center().y() + delta.y;
    int target = nBand;
    for (int i = 0; i < GetBandCount(); ++i) {
        const QRect r = m_bands[size_t(i)].row->geometry();
        // With rows at 0-19 and 21-40, dragging the first down by 25 takes its centre from 9 to
        // 34, inside the second. In the gap between rows no row matches and the band keeps its
        // place.
        if (y >= r.top() && y <= r.bottom()) target = i;
    }
    if (y < m_bands.front().row->geometry().top()) target = 0;
    if (y > m_bands.back().row->geometry().bottom()) target = GetBandCount() - 1;
    // Resizing comes before moving, because nBand names this band only until the move.
    if (delta.x) SetBandWidth(nBand, width + delta.x);
    MoveBand(nBand, target);
    SaveLayout();
}

void CReBar::Arrange() {
    auto* rows = static_cast<QVBoxLayout*>(m_client->layout());
    // Taking a row out of the layout leaves the widget alive; adding them all again in band order
    // is what reorders them.
    for (const Band& band : m_bands) rows->removeWidget(band.row);
    for (const Band& band : m_bands) {
        rows->addWidget(band.row);
        if (band.width > 0) band.bar->GetSafeHwnd()->setFixedWidth(band.width);
    }
    // Lays out at once, so that the next drag reads up-to-date row positions.
    rows->activate();
}

CString CReBar::LayoutKey() const { return FormatString("ReBar%d", GetDlgCtrlID()); }

void CReBar::SaveLayout() const {
    // Until KeepLayout names a section, drags are not stored.
    if (m_section.IsEmpty()) return;
    CString text;
    for (const Band& band : m_bands) {
        if (!text.IsEmpty()) text += ",";
        // Two bars, the second widened to 240, might give "101:0,102:240"; 0 records a width never
        // chosen.
        text += FormatString("%d:%d", band.bar->GetDlgCtrlID(), band.width);
    }
    AfxGetProfile().WriteProfileString(m_section.c_str(), LayoutKey().c_str(), text.c_str());
}

// Restores the saved layout whole or not at all: m_bands is left alone until every item has been
// read and matched.
void CReBar::KeepLayout(const char* section) {
    m_section = section;
    const CString text = AfxGetProfile().GetProfileString(section, LayoutKey().c_str(), "");
    // "id:width" per band, in band order.
    std::vector<std::pair<int, int>> stored;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(',', start);
        if (end == CString::npos) end = text.size();
        const CString item = text.substr(start, end - start);
        char* rest = nullptr;
        const long id = std::strtol(item.c_str(), &rest, 10);
        // Refuses an item without a leading number or without the colon right after it; an empty
        // profile string never enters the loop.
        if (rest == item.c_str() || *rest != ':') return;
        char* tail = nullptr;
        const long width = std::strtol(rest + 1, &tail, 10);
        if (tail == rest + 1 || *tail || width < 0 || width > kMaxBandWidth) return;
        stored.emplace_back(int(id), int(width));
        start = end + 1;
    }
    // Equal counts, every id found and no bar taken twice together mean that the stored list is a
    // reordering of the bands, so replacing m_bands loses none.
    if (stored.size() != m_bands.size()) return;
    std::vector<Band> ordered;
    for (const auto& [id, width] : stored) {
        auto it = std::find_if(m_bands.begin(), m_bands.end(),
                               [id = id](const Band& b) { return b.bar->GetDlgCtrlID() == id; });
        if (it == m_bands.end()) return;
        if (std::any_of(ordered.begin(), ordered.end(), [&](const Band& b) { return b.bar == it->bar; })) return;
        ordered.push_back(*it);
    }
    m_bands = ordered;
    for (size_t i = 0; i < stored.size(); ++i)
        if (stored[i].second > 0) SetBandWidth(int(i), stored[i].second);
    // Needed when all stored widths are 0, since SetBandWidth has then not arranged the new order.
    Arrange();
}

void CReBar::UpdateBands(CCmdTarget* target, bool disableIfNoHandler) {
    QWidget* top = m_pOwner ? m_pOwner->GetSafeHwnd() : nullptr;
    for (const Band& band : m_bands) {
        // Asks whether the bar would show if the frame did, so hidden bars are skipped even before
        // the frame appears.
        if (!top || !band.bar->GetSafeHwnd()->isVisibleTo(top)) continue;
        if (auto* tools = dynamic_cast<CToolBar*>(band.bar)) tools->UpdateButtons(target, disableIfNoHandler);
        else band.bar->UpdateDialogControls(target, disableIfNoHandler ? TRUE : FALSE);
    }
}
