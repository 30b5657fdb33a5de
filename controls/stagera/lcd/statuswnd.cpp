/*
 * Shows the shared status in a top-level window that stays in front. Cells copies the status and
 * turns it into positioned texts; OnPaint draws them, asking again at each paint so that the
 * columns follow the window's width.
 */
#include "statuswnd.h"
#include <QWidget>
#include "controls/stagera/statusfonts.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/gdiobjects.h"
#include "queueresources.h"
#include "queuestate.h"

IMPLEMENT_DYNAMIC(CPmacStatusWnd, CWnd)

namespace {
constexpr int kColumns = 35;
constexpr int kFlags = 32;
constexpr int kLabelY = 100;
constexpr int kValueY = 105;
constexpr int kClearSentColumn = 33;
constexpr COLORREF kBackground = RGB(192, 192, 192);

CString Mark(bool set) { return set ? "1" : " "; }
}  // namespace

BOOL CPmacStatusWnd::CreateStatusWindow() {
    if (!Create(nullptr, "Status Window", WS_OVERLAPPEDWINDOW | WS_POPUP, CRect(0, 0, 600, 400), nullptr, 0))
        return FALSE;
    QWidget* widget = GetSafeHwnd();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    widget->setObjectName("PMACStatus");
    // Changing a window flag hides a Qt widget, so showing it has to come last.
    ShowWindow(SW_SHOW);
    return TRUE;
}

std::vector<CStatusCell> CPmacStatusWnd::Cells(int clientWidth) const {
    // At a width of 700 a column is 20 pixels: flag 0 stands at 20, flag 31 at 640, "Clear Sent"
    // at 660.
    const int w = clientWidth / kColumns;
    DWORD flags;
    double approach[3];
    {
        // Flags and approach are copied under one lock so that they belong together, and the lock
        // is freed before any text is built.
        CSingleLock lock(&m_state.statusLock, true);
        flags = m_state.flags;
        for (int c = 0; c < 3; ++c) approach[c] = m_state.approach[c];
    }
    std::vector<CStatusCell> cells;
    cells.push_back({0, 0, FormatString("i:%lf  j:%lf  k:%lf", approach[0], approach[1], approach[2]), false});
    for (int k = 0; k < kFlags; ++k) {
        CString label;
        if (!label.LoadString(IDS_QUEUE_FLAG_LABEL + UINT(k))) label.Format("Bit %d", k);
        cells.push_back({(k + 1) * w, kLabelY, label, true});
        cells.push_back({(k + 1) * w, kValueY, Mark((flags >> k) & 1u), false});
    }
    cells.push_back({kClearSentColumn * w, kLabelY, "Clear Sent", true});
    // Atomic, so it is read without the lock; it may be newer than the copied flags.
    cells.push_back({kClearSentColumn * w, kValueY, Mark(m_state.clearSent), false});
    return cells;
}

void CPmacStatusWnd::OnPaint() {
    CFont labels, values;  // outlive the context they are selected into
    CreateStatusFonts(labels, values);
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kBackground);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    for (const CStatusCell& cell : Cells(rect.Width())) {
        dc.SelectObject(cell.slanted ? &labels : &values);
        dc.TextOut(cell.x, cell.y, cell.text);
    }
}
