/*
 * Drives a progress window from inside a working loop that runs on the same thread. The owner sets
 * m_lower and m_upper before the window is created, or calls Reset after changing them, then calls
 * Step once for each record. Cancel only raises a flag, so the loop has to ask IsCancelled and
 * stop by itself.
 */
#include "processprogress.h"
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include "framework/gui/dlgtemplate.h"

namespace {
using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CProcessProgress::IDD;
    t.cx = 240;
    t.cy = 80;
    t.items = {
        {K::LText, 1002, "", 7, 7, 226, 9},
        {K::LText, 1033, "", 7, 19, 226, 9},
        {K::Progress, 1034, "", 7, 32, 226, 10},
        {K::LText, 1035, "", 7, 45, 60, 9},
        {K::RText, 1036, "", 173, 45, 60, 9},
        {K::PushButton, IDCANCEL, "Cancel", 95, 59, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CProcessProgress, CDialog)
END_MESSAGE_MAP()

BOOL CProcessProgress::OnInitDialog() {
    CDialog::OnInitDialog();
    // The bar must be attached before Reset, which sets its range and position.
    m_bar.SubclassDlgItem(1034, this);
    GetDlgItem(1002)->GetSafeHwnd()->setStyleSheet("color: rgb(0, 0, 255)");
    Reset();
    return TRUE;
}

void CProcessProgress::Reset() {
    m_bar.SetRange32(m_lower, m_upper);
    m_bar.SetStep(1);
    // One below the first record, because Step counts up before it shows anything.
    m_position = m_lower - 1;
    m_bar.SetPos(m_position);
    SetDlgItemText(1035, FormatString("%d", m_lower).c_str());
    SetDlgItemText(1036, FormatString("%d", m_upper).c_str());
}

void CProcessProgress::Step(const CString& text) {
    // Integer division: 2500 records give 2, so every second one is shown, while 999 give 0, which
    // max raises to 1 to keep the modulo below valid. The test against m_upper shows the last
    // record even when it falls between two shown steps.
    ++m_position;
    // A characteristic of many records shows a thousand steps: showing each would cost more than writing it.
    const int every = std::max(1, (m_upper - m_lower + 1) / kShownSteps);
    if ((m_position - m_lower + 1) % every != 0 && m_position != m_upper) return;
    m_bar.SetPos(m_position);
    m_line = text;
    m_caption = FormatString("Processing %d of %d", m_position, m_upper);
    SetDlgItemText(1033, m_line.c_str());
    SetDlgItemText(1002, m_caption.c_str());
    // Pending clicks, Cancel among them, are handled here, so other handlers can run before Step
    // returns.
    QCoreApplication::processEvents();
}

void CProcessProgress::OnCancel() { m_cancelled = true; }
