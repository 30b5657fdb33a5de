// The feature tags of the current program, their defaults and its statistics database, opened from the frame.
#include <cstddef>
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/programpart.h"
#include "ornvik/report/featdefaulttags.h"
#include "ornvik/report/ornstatfeattag.h"
#include "ornvik/report/printexception.h"
#include "ornvik/results/resultwin.h"

namespace {
// Passes the dialog's requests on to the program's host. It holds only a reference, so the host
// must outlive it, and both callers declare it before the dialog so that it is destroyed after it.
class CPartTagHost : public CFeatureTagHost {
public:
    explicit CPartTagHost(CProgramHost& host) : m_host(host) {}
    CFeatureHost& Features() override { return m_host.Features(); }
    void SaveRecoveryFile() override { m_host.SaveRecoveryFile(); }
    void RefreshResults() override { m_host.ResultWindow().Refresh(false); }
    void ScrollListToFeature(int number) override { m_host.ResultWindow().ScrollListToFeature(number); }

private:
    CProgramHost& m_host;
};
}  // namespace

void CProgramPart::OnFeatureTag() {
    CFeatureHost& features = m_host.Features();
    features.ReloadToolBar(310);
    MainObject* program = features.GetProgramObject(1);
    if (features.IsProgramEmpty(0) || features.featureCount == 0 || features.runStatus.Active()) return;
    // The graphics window's selection holds unique ids.
    ent_tp* feature = nullptr;
    const CGraphicSelection& picks = m_host.GetPicks();
    // Only a single pick names the feature, its offset taken off to get the unique id. With no
    // pick, several picks or an id the program does not hold, GetFeature supplies it instead.
    if (picks.GetCount() == 1) feature = program->FindFeatureById(picks.GetAt(0) - CGraphicSelection::kIdOffset);
    if (!feature) feature = GetFeature(features, -1, true, false);
    if (!feature) return;
    ResultWin& results = m_host.ResultWindow();
    // Taken before the dialog opens because the dialog can scroll the list through the host; it is
    // put back after OK when no feature number of 1 or more remains.
    const int top = results.GetTopIndex();
    CPartTagHost host(m_host);
    CPrintException dialog(host, m_host.Window());
    dialog.m_lowerLabel = 1;
    dialog.m_featureNumber = feature->featureNumber;
    dialog.m_upperLabel = features.featureCount;
    if (dialog.DoModal() != IDOK) return;
    m_host.SaveRecoveryFile();
    if (dialog.m_featureNumber >= 1) results.ScrollListToFeature(dialog.m_featureNumber);
    else results.SetTopIndex(top);
}

// Returns the dialog's answer and does no more: unlike the menu command, it neither saves the
// recovery file nor positions the list after OK, so a caller that needs either must do it.
INT_PTR CProgramPart::RunFeatureTags(int featureNumber) {
    CPartTagHost host(m_host);
    CPrintException dialog(host, m_host.Window());
    dialog.m_lowerLabel = 1;
    dialog.m_featureNumber = featureNumber;
    dialog.m_upperLabel = m_host.Features().lastFeatureNumber;
    return dialog.DoModal();
}

void CProgramPart::OnSetFeatureTagDefaults() {
    CFeatDefaultTags dialog(nullptr);
    dialog.DoModal();
}

void CProgramPart::OnRealtimeSpc() {
    // The statistics call is told whether a run is active; no check here turns the command away
    // during one.
    CFeatureHost& features = m_host.Features();
    COrnStatFeatTag::Run(features.programFileName, features.runStatus.Active(), m_host.Window());
}
