/*
 * Shows the status text of a long operation in a small window and reports whether it was
 * cancelled, without leaving the operation's own call. Begin stores the format and total, the
 * later calls build a text from them or take one as given, and ShowText writes it to the control
 * and repaints at a limited rate. PollCancel runs pending events behind an input filter and then
 * returns the flag that OnCancel sets. CProgressUse shares one window through g_pProgress, so a
 * nested operation writes to the window of the outer one.
 */
#include "progress.h"
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/wnd.h"
#include "strings.h"

namespace ornrepro {

CProgress* g_pProgress = nullptr;

namespace {
const CDialogTemplateRegistration kTemplate({CProgress::IDD,
                                             "",
                                             187,
                                             33,
                                             {{DlgItemKind::CText, CProgress::IDC_TEXT, "", 7, 7, 173, 18}},
                                             0});

// The steady clock does not follow changes of the system time, so the differences taken from it
// cannot turn negative.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// While the long operation looks for Esc, input meant for other windows is dropped: the operation
// runs on, and no command may start inside it.
class CInputGate : public QObject {
public:
    explicit CInputGate(QWidget* window) : m_window(window) {}
    // Returning true drops the event before its receiver sees it. Types that IsInput does not
    // list, such as paint and timer events, pass untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsInput(event->type())) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        return !(widget && (widget == m_window || m_window->isAncestorOf(widget)));
    }

private:
    static bool IsInput(QEvent::Type type) {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Close:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
    QWidget* m_window;
};
}  // namespace

// Widgets need a QApplication; without one no window is made, and the other methods test for the
// window before they use it.
CProgress::CProgress() : CDialog(IDD) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) Create(IDD);
}

CProgress::~CProgress() {
    if (IsWindow()) DestroyWindow();
}

BOOL CProgress::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CProgress::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT, m_strText);
}

// The base method is not called, so the window stays open until its owner deletes it.
void CProgress::OnCancel() { m_bCancelled = true; }

void CProgress::Begin(UINT formatId, bool showPercent, double total) {
    m_nFormatId = formatId;
    m_bShowPercent = showPercent ? 1 : 0;
    m_dTotal = total;
    if (IsWindow()) ShowWindow(SW_SHOWNOACTIVATE);
    // Forgets the previous paint, so the limit in ShowText does not hold back the first text of
    // the new operation.
    m_lastPaintMs = 0;
    // Extra arguments are ignored, so one call fills the one-number and the two-number formats.
    if (m_bShowPercent)
        SetProgress(0);
    else
        SetCounts(0, 0);
}

void CProgress::SetProgress(double x) {
    if (m_bShowPercent) {
        // With a total of 120, x = 30 gives 25%. A zero total gives 0% instead of a division by
        // zero, and x above the total shows more than 100%.
        double percent = m_dTotal != 0.0 ? x / m_dTotal * 100.0 : 0.0;
        m_strPercent.Format("%.*lf%%", 0, percent);
        m_strText = FormatStringId(m_nFormatId, int(x), m_strPercent.c_str());
    } else {
        m_strText = FormatStringId(m_nFormatId, int(x));
    }
    ShowText();
}

void CProgress::SetCounts(int a, int b) {
    m_strText = FormatStringId(m_nFormatId, a, b);
    ShowText();
}

void CProgress::SetText(const CString& text) {
    m_strText = text;
    ShowText();
}

void CProgress::ShowText() {
    if (!IsWindow()) return;
    SetDlgItemText(IDC_TEXT, m_strText.c_str());
    // Painted at once, as the operation does not return to the event loop; a few times a second is
    // all the eye follows.
    std::int64_t now = NowMs();
    // The control already holds the new text here; only the forced repaint is skipped. Texts set
    // at 0, 30 and 50 ms are painted at 0 and 50.
    if (now - m_lastPaintMs < 40) return;
    m_lastPaintMs = now;
    if (QWidget* w = GetSafeHwnd(); w && w->isVisible()) w->repaint();
}

bool CProgress::PollCancel() {
    QWidget* w = GetSafeHwnd();
    if (!w || m_bCancelled) return m_bCancelled;
    // Often enough for a key press, rarely enough to cost the operation nothing to speak of.
    std::int64_t now = NowMs();
    // Zero means that no poll has run yet. Returning false is right here because a set flag was
    // already returned above.
    if (m_lastPollMs != 0 && now - m_lastPollMs < 15) return false;
    m_lastPollMs = now;
    CInputGate gate(w);
    QCoreApplication::instance()->installEventFilter(&gate);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&gate);
    return m_bCancelled;
}

// Both members read g_pProgress before the body changes it, so ownership is settled by whether a
// window existed beforehand.
CProgressUse::CProgressUse(UINT formatId, bool showPercent, double total)
    : m_pProgress(g_pProgress), m_bOwned(g_pProgress == nullptr) {
    if (m_bOwned) g_pProgress = m_pProgress = new CProgress;
    // Runs on a borrowed window too and replaces the format, mode and total of the outer
    // operation, which are not put back.
    m_pProgress->Begin(formatId, showPercent, total);
}

CProgressUse::~CProgressUse() {
    // The owner must outlive the nested uses, since they hold the same pointer that is deleted
    // below.
    if (!m_bOwned) return;
    delete m_pProgress;
    g_pProgress = nullptr;
}

}  // namespace ornrepro
