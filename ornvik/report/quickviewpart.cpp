/*
 * Menu handlers that open the modal quick view list for a single feature or for a program-wide
 * report, plus a motion-map check for use ahead of a run. The feature path first resolves a step
 * from the graphic selection or a typed number, while the reports only pass a mode and a verbosity
 * to one shared helper. The check builds the same dialog object without showing it, reads its
 * warning count, and can lead back to the visible report through a posted-style menu command sent
 * to the parent window.
 */
#include "ornvik/report/quickviewpart.h"
#include "framework/core/stringtable.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/quickview.h"
#include "ornvik/ui/dataentry.h"

BEGIN_MESSAGE_MAP(CQuickViewPart, CCmdTarget)
    ON_COMMAND(CQuickViewPart::ID_QUICK_INFO, OnQuickInfo)
    ON_COMMAND(CQuickViewPart::ID_TEST_MOTION_MAP, OnTestMotionMap)
    ON_COMMAND(CQuickViewPart::ID_SAVED_DEFAULTS, OnSavedDefaults)
    ON_COMMAND(CQuickViewPart::ID_VIEW_STYLUS_DATABASE, OnViewStylusDatabase)
    ON_COMMAND(CQuickViewPart::ID_INSPECTION_DB_STATS, OnInspectionDbStats)
    ON_UPDATE_COMMAND_UI(CQuickViewPart::ID_QUICK_INFO, OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(CQuickViewPart::ID_SAVED_DEFAULTS, OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(CQuickViewPart::ID_INSPECTION_DB_STATS, OnUpdateInspectionDbStats)
END_MESSAGE_MAP()

namespace {
constexpr UINT kIdsEnterNewValue = 624;

bool IsGeometric(const ent_tp& step) {
    return step.featureNumber > 0 && step.kind != kKindStep && step.kind != kKindHeader && step.kind != kKindStylus &&
           !step.flags.TestBits(Bitflags::Deleted);
}
}  // namespace

void CQuickViewPart::OnUpdateNotDuringRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_host.runStatus.Active()); }

void CQuickViewPart::OnUpdateInspectionDbStats(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_host.IsProgramEmpty(0));
}

// A single picked item wins; with none, several, or a pick that matches no step, the user is asked
// for a number instead.
void CQuickViewPart::OnQuickInfo() {
    if (m_host.runStatus.Active()) return;
    const MainObject* program = m_host.GetProgramObject(1);
    if (!program) return;
    ent_tp* feature = nullptr;
    if (m_picks.GetCount() == 1) feature = program->FindFeatureById(m_picks.GetAt(0) - CGraphicSelection::kIdOffset);
    if (!feature) {
        const int highest = program->GetMaxFeatureNumber();
        if (highest < 1) return;
        // Stays 1 when no step qualifies. The walk keeps the last match in step order, not the
        // highest number: steps numbered 1, 5, 3 propose 3, while the upper limit comes from the
        // program's maximum.
        int last = 1;
        program->ForEachStep([&last](ent_tp& s) {
            if (IsGeometric(s)) last = s.featureNumber;
            return true;
        });
        CDataEntry entry(AfxGetMainWnd());
        entry.SetParams(1.0, double(last), double(highest), 0, "Enter the feature number to get the Quick View information.",
                        kIdsEnterNewValue);
        if (entry.DoModal() != IDOK) return;
        feature = program->FindFeatureByNumber(entry.GetIntegerResult());
        // A number within the limits may still belong to no step, and then nothing opens.
        if (!feature) return;
    }
    CQuickView view(m_host.pcs, &m_host, AfxGetMainWnd());
    view.m_pFeature = feature;
    view.DoModal();
    if (m_refreshList) m_refreshList();
}

void CQuickViewPart::ShowReport(int mode, int verbose) {
    CQuickView view(m_host.pcs, &m_host, AfxGetMainWnd());
    view.m_nMode = mode;
    view.m_nVerbose = verbose;
    view.DoModal();
}

void CQuickViewPart::OnTestMotionMap() { ShowReport(CQuickView::kMotionMapTest, 1); }

void CQuickViewPart::OnSavedDefaults() {
    if (!m_host.runStatus.Active()) ShowReport(CQuickView::kSavedDefaults);
}

void CQuickViewPart::OnViewStylusDatabase() { ShowReport(CQuickView::kStylusDatabase); }

void CQuickViewPart::OnInspectionDbStats() {
    if (!m_host.IsProgramEmpty(0)) ShowReport(CQuickView::kProgramStatistics);
}

// Returns true only when nothing was counted. With 2 warnings the result is false whichever button
// is pressed: OK asks for the list, it does not accept the warnings.
bool CQuickViewPart::CheckMotionMapBeforeRun(const MainObject* program, const CPcsTable& pcs, CWnd* parent) {
    // The test reads only the program it is handed.
    CQuickView test(pcs, nullptr, parent);
    test.m_pProgram = program;
    const int warnings = test.CountMotionMapWarnings();
    if (warnings <= 0) return true;
    const CString text = AfxFormatStringId(kIdsMotionMapWarnings, warnings);
    // SendMessage returns only after the command is handled; without a parent the message box
    // still appears but no list is requested.
    if (AfxMessageBox(text.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, kIdsMotionMapWarnings) == IDOK && parent)
        parent->SendMessage(WM_COMMAND, ID_TEST_MOTION_MAP);
    return false;
}
