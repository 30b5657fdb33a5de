// Printing from the results list: the picked steps alone, or the out-of-tolerance features alone, listed
// for the print and then everything again; the page set-up whose margins the report keeps; the scrolling
// keys of the main window; the end of a quick zoom when the mouse is back over the list; and the progress
// of many copies appended at once, with its stop.
#include <algorithm>
#include "framework/gui/pagesetupdialog.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/cancelwatch.h"
#include "ornvik/ui/progress.h"
#include "programforresults.h"
#include "resulthost.h"
#include "resultwin.h"

namespace {
constexpr int kFullReport = 57607;
constexpr int kPageLines = 15;
constexpr UINT IDS_COPY_AND_APPEND = 2879, IDS_PROCESSING = 36;

bool Contains(const std::vector<int>& numbers, int n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}
}  // namespace

void ResultWin::CloseProfiler() {
    if (m_pMainWnd) m_pMainWnd->CloseProfiler();
}

void ResultWin::ClearSelection() {
    CloseProfiler();
    SetSel(-1, FALSE);
}

void ResultWin::AddOotFeature(int featureNumber) {
    if (featureNumber > 0 && !IsOotFeature(featureNumber)) m_ootNumbers.push_back(featureNumber);
}

bool ResultWin::IsOotFeature(int featureNumber) const { return Contains(m_ootNumbers, featureNumber); }

void ResultWin::OnPrintSelectedItems() {
    if (!m_pMainWnd) return;
    CloseProfiler();
    const MainObject* program = m_pDocument->GetProgramObject(1);
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    CReportState& reporting = m_pDocument->reportState;
    reporting.selectedForPrint.clear();
    for (int i = 0; i < selection.GetCount() && program; ++i) {
        if (i > 0 && selection.GetAt(i) == selection.GetAt(i - 1)) continue;
        if (const ent_tp* f = program->FindFeatureById(selection.GetAt(i) - CGraphicSelection::kIdOffset))
            reporting.selectedForPrint.push_back(f->featureNumber);
    }
    // Nothing picked would print an empty report.
    if (reporting.selectedForPrint.empty()) return;
    reporting.printSelectedOnly = true;
    FillList(false, 1, false);
    m_pProgram->PrintReport(kFullReport);
    reporting.printSelectedOnly = false;
    FillList(false, 1, false);
}

void ResultWin::OnPrintOotReport() {
    if (!m_pMainWnd) return;
    CloseProfiler();
    m_ootNumbers.clear();
    // The operator's own choice of the filter comes back after the print.
    const BYTE ootOnly = systemState.reportOotOnly;
    systemState.reportOotOnly = 1;
    FillList(false, 1, false);
    m_pProgram->PrintReport(kFullReport);
    systemState.reportOotOnly = ootOnly;
    FillList(false, 1, false);
}

void ResultWin::OnPageSetup() {
    if (!m_pMainWnd) return;
    CloseProfiler();
    RECT& margins = m_pDocument->reportState.pageMargins;
    CPageSetupDialog dialog(PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES, this);
    dialog.m_psd.rtMargin = margins;
    if (dialog.DoModal() == IDOK) margins = dialog.m_psd.rtMargin;
}

BOOL ResultWin::OnScrollResults(UINT id) {
    const int top = GetTopIndex();
    int to = top;
    switch (id) {
    case ID_SCROLL_END: to = GetCount() - kPageLines; break;
    case ID_LINE_UP: to = top - 1; break;
    case ID_LINE_DOWN: to = top + 1; break;
    case ID_PAGE_UP: to = top - kPageLines; break;
    case ID_PAGE_DOWN: to = top + kPageLines; break;
    case ID_SCROLL_HOME: to = 0; break;
    default: return FALSE;
    }
    // A page down near the end stops at the last line rather than not moving.
    if (GetCount() > 0) SetTopIndex(std::clamp(to, 0, GetCount() - 1));
    return TRUE;
}

void ResultWin::OnMouseMove(UINT nFlags, CPoint point) {
    CMMflags& flags = systemState.machineFlags;
    if (m_pMainWnd && flags.TestBits(CMMflags::QuickZooms) && flags.TestBits(CMMflags::OnGraphic)) {
        flags.SetBits(CMMflags::OnGraphic, false);
        m_pMainWnd->RestoreNormalView();
    }
    CListBox::OnMouseMove(nFlags, point);
}

int ResultWin::AppendCopies(const std::vector<const ent_tp*>& sources, int times) {
    CProgressDialog progress(this);
    progress.m_nLower = 0;
    progress.m_nUpper = times * int(sources.size());
    progress.ResetRange();
    progress.SetTitleText(IDS_COPY_AND_APPEND);
    progress.ShowWindow(SW_SHOWNOACTIVATE);
    CProgressDialog* const outer = pCurrentProgress;
    pCurrentProgress = &progress;
    CCancelWatch stop(&progress);
    int appended = 0;
    for (int k = 0; k < times && !stop.IsCancelled(); ++k) {
        for (const ent_tp* f : sources) {
            // The copies made before the stop stay in the program.
            if (stop.UserBreak()) break;
            AppendCopyOf(*f);
            ++appended;
            progress.StepIt();
            progress.SetStatusTextFormat(IDS_PROCESSING, appended);
        }
    }
    pCurrentProgress = outer;
    return appended;
}
