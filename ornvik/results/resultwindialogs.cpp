// The commands of the results window that open the windows of other subsystems on the current step: the
// circular profile, the report offsets, the feature tags, the statistics, the quick view, the report
// order, the attribute viewer, the fixture of an FCS recall and the translate and rotate steps.
#include <cstdint>
#include <numbers>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "applyoffset.h"
#include "programforresults.h"
#include "resulthost.h"
#include "resultwin.h"
#include "resultwincommands.h"

using namespace resultcmd;

namespace {
// Opens dialogs on a step and writes back what they return. The On handlers start from the current
// step or a feature number, whereas ApplyDialogCommand is called by the feature walk for each
// picked step and tells it whether to go on. The translate and rotate editors touch the step only
// after the dialog is confirmed and its values have passed their checks; they then announce the
// changed alignment and add a history entry.
constexpr UINT kFeatureBar = 310;
constexpr UINT IDS_INVALID_ENTRY = 156, IDS_ALIGNMENT_CHANGED = 2462, IDS_RUNTIME_CRITICAL = 2826;
constexpr const char* kApplyOffsetHistory = "Apply Offset Reporting";
constexpr const char* kFeatureTagsHistory = "Edit Feature Tags";
constexpr int kViewerPcs = 230, kViewerModel = 2588;
constexpr int kStepTextChars = 79;

// The string id is passed a second time as the help id of the message box.
void Exclamation(UINT stringId) { AfxMessageBox(AfxLoadString(stringId).c_str(), MB_OK | MB_ICONEXCLAMATION, stringId); }
}  // namespace

void ResultWin::OnCircularProfile() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    if (const ent_tp* step = CurrentStep()) m_pMainWnd->CircularProfile(step->featureNumber);
}

void ResultWin::OnApplyReportOffset() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    CFeatureHost& features = *m_pDocument;
    features.ReloadToolBar(kFeatureBar);
    // Nothing opens during a run or without a current step, although the toolbar has been reloaded
    // by then.
    if (m_pRunStatus->Active() || !CurrentStep()) return;
    CApplyOffsetDlg dialog(*this, AfxGetMainWnd());
    dialog.m_nLowest = 1;
    dialog.m_nFeatureNumber = m_nSelectionValue;
    dialog.m_nHighest = features.lastFeatureNumber;
    dialog.m_nSliderMax = std::uint16_t(features.lastFeatureNumber);
    if (dialog.DoModal() != IDCANCEL) m_pMainWnd->AddEditHistoryEntry(kApplyOffsetHistory);
}

void ResultWin::OnFeatureTags() {
    if (CurrentStep()) EditFeatureTags(m_nSelectionValue);
}

void ResultWin::OnFeatureTag() {
    // Takes the highest feature number given out so far, whatever is picked in the list.
    if (m_pDocument) EditFeatureTags(m_pDocument->lastFeatureNumber);
}

void ResultWin::EditFeatureTags(int featureNumber) {
    m_pMainWnd->CloseProfiler();
    // A cancelled dialog leaves both the list and the history as they were.
    if (m_pProgram->RunFeatureTags(featureNumber) != IDOK) return;
    Refresh(false);
    m_pMainWnd->AddEditHistoryEntry(kFeatureTagsHistory);
}

void ResultWin::OnRealtimeSpc() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    m_pProgram->RunRealtimeSpc();
}

void ResultWin::OnViewAttributes() {
    const ent_tp* step = CurrentStep();
    // A step without an attribute array opens no viewer here, whereas the import view below
    // creates the array first.
    if (step && step->attributes) m_pMainWnd->RunAttributeViewer(*step->attributes, kViewerPcs, step->pcsSlot, CString());
}

void ResultWin::OnViewImportAttributes() {
    ent_tp* step = CurrentStep();
    if (!step) return;
    step->CreateDataArray();
    m_pMainWnd->RunAttributeViewer(*step->attributes, kViewerModel, step->pcsSlot, step->GetStepFilePath());
}

void ResultWin::OnRecallFcs() {
    ent_tp* step = CurrentStep();
    if (!step || step->GetStepCode() != kStepRecallFcs) return;
    const int current = step->block.step.stepValue;
    int chosen = current;
    // Cancelling and choosing the same FCS again both end here, so neither rewrites the step text
    // nor shows the message.
    if (m_pMainWnd->ChooseFcs(current, chosen) != IDOK || chosen == current) return;
    step->block.step.stepValue = std::int16_t(chosen);
    // The slot is tested before the record is read; a step without a valid slot is described with
    // PCS 0.
    const int pcs = IsPcsSlot(step->pcsSlot) ? m_pPcs->Record(step->pcsSlot).number : 0;
    step->SetStepText(FormatString("Recalled FCS %d and established as PCS %d.", chosen, pcs).Left(kStepTextChars));
    Refresh(false);
    COrnMessageDlg box(AfxGetMainWnd());
    box.SetButtons(MB_OK).SetMessageNumber(IDS_RUNTIME_CRITICAL);
    box.SetMessage(IDS_RUNTIME_CRITICAL);
    box.DoModal();
}

// True lets the walk go on, false ends it. A step with another step code returns true and is
// passed over, so false is left for an edit that was cancelled or whose entry was not accepted.
bool ResultWin::ApplyDialogCommand(UINT id, ent_tp& f, bool& refresh) {
    switch (id) {
    case kQuickInfo:
        m_pMainWnd->RunQuickView(f);
        refresh = true;
        return true;
    case ID_ORDERED_REPORT: m_pProgram->RunReportOrder(); return true;
    case kEditTranslate:
        if (f.GetStepCode() != kStepTranslate) return true;
        if (!EditTranslateStep(f)) return false;
        refresh = true;
        return true;
    case kEditRotate:
        if (f.GetStepCode() != kStepRotate) return true;
        if (!EditRotateStep(f)) return false;
        refresh = true;
        return true;
    default: return true;
    }
}

bool ResultWin::EditTranslateStep(ent_tp& f) {
    CPcsValueEdit edit;
    if (m_pMainWnd->RunTranslateEdit(f, edit) != IDOK) return false;
    // Text that is not a number and an entry with no values at all get the same message, and the
    // walk ends with the step unchanged.
    if (!edit.numbers || !edit.any) {
        Exclamation(IDS_INVALID_ENTRY);
        return false;
    }
    for (int axis = 0; axis < 3; ++axis) f.location[axis] = edit.values[axis];
    Exclamation(IDS_ALIGNMENT_CHANGED);
    m_pMainWnd->AddEditHistoryEntry(FormatString("%d Edit PCS Translate Values", int(f.featureNumber)));
    return true;
}

bool ResultWin::EditRotateStep(ent_tp& f) {
    CPcsValueEdit edit;
    if (m_pMainWnd->RunRotateEdit(f, edit) != IDOK) return false;
    if (!edit.numbers) {
        Exclamation(IDS_INVALID_ENTRY);
        return false;
    }
    // A rotation of nothing is no edit.
    if (!edit.any || edit.axis < 0 || edit.axis > 2) return false;
    // The step holds a rotation about one axis, so all three places are cleared first; otherwise
    // an earlier angle on another axis would remain beside the new one.
    for (double& v : f.location) v = 0.0;
    // The angle is typed in degrees and stored in radians at the place of its axis: 90 degrees
    // with axis 2 gives 0, 0, 1.5708.
    f.location[edit.axis] = edit.degrees * std::numbers::pi / 180.0;
    Exclamation(IDS_ALIGNMENT_CHANGED);
    m_pMainWnd->AddEditHistoryEntry(FormatString("%d Edit Pivot Align", int(f.featureNumber)));
    return true;
}
