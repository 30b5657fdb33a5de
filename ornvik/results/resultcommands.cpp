// The commands of the results window that act on its current step: the editors of the automatic
// features, the feature's properties and averaging, the comment's text and the motion points.
#include <QListWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/messages.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/autofeatureforresults.h"
#include "programforresults.h"
#include "resulthost.h"
#include "resultwin.h"

namespace {
// Runs the commands that act on one picked step of the results list. TakeContextStep turns the
// graphics selection into a stored unique id, and the handlers look the step up again from that
// id, so they hold no pointer between commands. Each then opens a dialog or editor through the
// main window, the program or the automatic-feature interface. Where the handler itself writes the
// answer back, it does so after IDOK, then refreshes the list and adds an edit-history line. A
// step that is missing or of the wrong kind makes the command do nothing.
constexpr UINT IDS_DELETE_DATA_POINTS = 2423;
constexpr UINT IDS_EDIT_FEATURE_CHARACTERISTICS = 10124;
constexpr int kMaxStoredPrecision = 8;
constexpr DWORD kPrintExceptionBit = 0x1000;
constexpr const char* kEditText = "Edit Text";
// The steps whose text the comment dialog edits: comment, user prompt and report comment.
bool IsCommentStep(const ent_tp& step) {
    const int code = step.GetStepCode();
    return code == 750 || code == 755 || code == 756;
}
// Ctrl+N edits the automatic cone of the picked step.
const std::vector<ACCEL> kResultKeys = {{FVIRTKEY | FCONTROL, WORD('N'), WORD(ResultWin::ID_EDIT_AUTO_CONE)}};
}  // namespace


QWidget* ResultWin::GetClientWidget() const {
    // A Qt list widget draws its items and takes its mouse events on the viewport, not on the
    // outer frame, so client coordinates must refer to the viewport. The cast gives null for
    // another widget type, and the base class answers then.
    auto* list = qobject_cast<QListWidget*>(GetSafeHwnd());
    return list ? list->viewport() : CListBox::GetClientWidget();
}

ent_tp* ResultWin::TakeContextStep() {
    // Both values are cleared first, so an early return leaves no step from an earlier pick for
    // the handlers to act on.
    m_nCurrentStepId = 0;
    m_nSelectionValue = 0;
    if (!m_pMainWnd) return nullptr;
    const CGraphicSelection& selection = m_pMainWnd->GetGraphicSelection();
    const int n = selection.GetCount();
    const MainObject* program = m_pDocument->GetProgramObject(1);
    if (n == 0 || !program) return nullptr;
    // The last picked entry decides, and graphics ids are step ids shifted by kIdOffset. With
    // three steps picked, the third becomes current and m_nSelectionValue stays 0, because the
    // feature number is stored for a single pick.
    ent_tp* step = program->FindFeatureById(selection.GetAt(n - 1) - CGraphicSelection::kIdOffset);
    if (!step) return nullptr;
    m_nCurrentStepId = int(step->GetUniqueId());
    if (n == 1) m_nSelectionValue = step->featureNumber;
    return step;
}

ent_tp* ResultWin::FindStep(int uniqueId) const {
    const MainObject* program = m_pDocument ? m_pDocument->GetProgramObject(1) : nullptr;
    // Id 0 stands for no step and is not looked up.
    return program && uniqueId ? program->FindFeatureById(uniqueId) : nullptr;
}

ent_tp* ResultWin::CurrentStep() const { return FindStep(m_nCurrentStepId); }

ent_tp* ResultWin::CurrentStepOfKind(int kind) const {
    ent_tp* step = CurrentStep();
    return step && step->kind == kind ? step : nullptr;
}

BOOL ResultWin::PreTranslateKey(MSG* pMsg) {
    // While a run is active the shortcut is not handled here; the key goes on to the list box like
    // any other.
    if (AfxFindAccelerator(kResultKeys, *pMsg) && !m_pRunStatus->Active()) {
        // The key acts on the picked step as the context menu does.
        TakeContextStep();
        return TranslateAccelerator(this, &kResultKeys, pMsg);
    }
    return CListBox::PreTranslateMessage(pMsg);
}

void ResultWin::RunAutoFeatureEditor(UINT command, int kind) {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    const ent_tp* step = CurrentStepOfKind(kind);
    if (!step) return;
    // The editor is given the unique id, not the pointer, and the list is rebuilt when it answers
    // IDOK.
    if (m_pAutoFeature->RunAutoFeatureEditor(command, int(step->GetUniqueId())) == IDOK) Refresh(true);
}

void ResultWin::OnCylinderGenerator() { RunAutoFeatureEditor(ID_EDIT_AUTO_CYLINDER, kKindCylinder); }

void ResultWin::OnEditCirclePoints() { RunAutoFeatureEditor(ID_EDIT_CIRCLE_POINTS, kKindCircle); }

// The pattern step itself, or the one that made a hole circle.
int ResultWin::BoltHoleStepId(const ent_tp& step) {
    if (step.GetStepCode() == ID_MACRO_PARAMETERS) return int(step.GetUniqueId());
    // A step without the reference gives 0, which OnMacroParameters takes as nothing to edit.
    return CDataArray::OrEmpty(step.attributes).GetAttribInt(kKeyBoltHoleRef, 0);
}

void ResultWin::OnMacroParameters() {
    if (!m_pMainWnd) return;
    const MainObject* program = m_pDocument->GetProgramObject(1);
    const ent_tp* step = program && m_nCurrentStepId ? program->FindFeatureById(m_nCurrentStepId) : nullptr;
    const int id = step ? BoltHoleStepId(*step) : 0;
    if (id > 0 && m_pAutoFeature->RunAutoFeatureEditor(ID_MACRO_PARAMETERS, id) == IDOK) Refresh(true);
}

void ResultWin::OnEditAutoConeParams() { RunAutoFeatureEditor(ID_EDIT_AUTO_CONE, kKindCone); }

void ResultWin::DeletePickedHits(int uniqueId, const std::vector<int>& pickState) {
    const MainObject* program = m_pDocument ? m_pDocument->GetProgramObject(1) : nullptr;
    ent_tp* step = program ? program->FindFeatureById(uniqueId) : nullptr;
    if (!step) return;
    // The list is detached and rebuilt rather than edited in place. Each hit either moves to the
    // new list, which then holds it, or is deleted.
    CObList* kept = step->hits;
    step->hits = nullptr;
    int n = 1;
    if (kept) {
        for (POSITION pos = kept->GetHeadPosition(); pos; ++n) {
            auto* hit = static_cast<hit_tp*>(kept->GetNext(pos));
            // Hits are numbered from 1, so entry 0 of pickState is unused, and hits past its end
            // are kept. With four hits and {0, 0, 1, 0}, the second is deleted and the others
            // stay. Null entries are dropped but still count in the numbering.
            const bool picked = n < int(pickState.size()) && pickState[size_t(n)] > 0;
            if (!hit || picked) {
                delete hit;
                continue;
            }
            // The new list is made for the first surviving hit, so a step that loses all its hits
            // ends with a null list, not an empty one.
            if (!step->hits) step->hits = new CObList;
            step->hits->AddTail(hit);
        }
        // The list is emptied before it goes; RemoveAll drops the pointers without deleting the
        // hits, which by now belong to the new list or are gone.
        kept->RemoveAll();
        delete kept;
    }
    m_pMainWnd->SaveRecoveryFile();
    m_pMainWnd->AddEditHistoryEntry(AfxLoadString(IDS_DELETE_DATA_POINTS));
}

void ResultWin::OnFeatureProperties(UINT id) {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    const MainObject* program = m_pDocument->GetProgramObject(1);
    ent_tp* feature = program && m_nCurrentStepId ? program->FindFeatureById(m_nCurrentStepId) : nullptr;
    if (!feature) return;
    const CDataArray& attributes = CDataArray::OrEmpty(feature->attributes);
    CFeatureProperties p;
    p.uniqueId = int(feature->GetUniqueId());
    p.expanded = id == ID_FEATURE_PROPERTIES;
    // A feature without the attribute counts as shown.
    p.display = attributes.GetAttribInt(kKeyShown, 1) != 0;
    p.precision = feature->GetDisplayPrecision();
    p.pcsNumber = feature->pcsSlot;
    // The old values are kept so that an attribute array is created, and the drawing touched, just
    // for a real change.
    const bool wasShown = p.display;
    const int wasPrecision = p.precision;
    if (m_pMainWnd->RunFeatureProperties(p) != IDOK) return;
    // The dialog may have removed the feature's neighbours' drawings, never the feature.
    feature = program->FindFeatureById(p.uniqueId);
    if (!feature) return;
    feature->description = p.name;
    feature->flags.SetBits(Bitflags::Metric, p.units == 1);
    feature->flags.SetBits(Bitflags::Polar, p.coordinates == 1);
    feature->flags.SetBits(Bitflags::DMS, p.angles == 1);
    // Deletion goes through the program instead of setting the flag here, because the feature's
    // drawing has to follow.
    if (p.deleted != feature->flags.TestBits(Bitflags::Deleted)) m_pProgram->SetFeatureDeleted(*feature, p.deleted);
    if (p.precision != wasPrecision) {
        feature->CreateDataArray();
        // A precision of 10 is stored as 8. CreateDataArray comes first since a feature may have
        // no attributes yet.
        feature->attributes->SetPrecision(p.precision > kMaxStoredPrecision ? kMaxStoredPrecision : p.precision);
    }
    if (p.display != wasShown) {
        feature->CreateDataArray();
        feature->attributes->SetBasicInt(kKeyShown, p.display ? 1 : 0);
        m_pMainWnd->ShowFeatureInGraphics(*feature, p.display);
    }
    Refresh(false);
    m_pMainWnd->AddEditHistoryEntry(AfxLoadString(IDS_EDIT_FEATURE_CHARACTERISTICS));
}

void ResultWin::OnFeatureAveraging() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    const MainObject* program = m_pDocument->GetProgramObject(1);
    ent_tp* feature = program && m_nCurrentStepId ? program->FindFeatureById(m_nCurrentStepId) : nullptr;
    if (feature && m_pMainWnd->RunFeatureAveraging(*feature) == IDOK) Refresh(false);
}

void ResultWin::OnEditText() {
    if (!m_pMainWnd) return;
    m_pMainWnd->CloseProfiler();
    const MainObject* program = m_pDocument->GetProgramObject(1);
    ent_tp* step = program && m_nCurrentStepId ? program->FindFeatureById(m_nCurrentStepId) : nullptr;
    // The step is checked again here, so the command has no effect on a step whose text this
    // dialog doesn't edit.
    if (!step || !IsCommentStep(*step)) return;
    CCommentEdit edit;
    edit.stepCode = step->GetStepCode();
    edit.text = step->GetStepText();
    edit.picture = CDataArray::OrEmpty(step->attributes).GetAttribString(kKeyComment, CString());
    edit.tagged = step->printFlags.TestBits(kPrintExceptionBit);
    if (m_pProgram->RunCommentEditor(edit) != IDOK) return;
    step->SetStepText(edit.text);
    step->CreateDataArray();
    // The old picture is removed first, so clearing it in the dialog leaves no attribute behind.
    step->attributes->RemoveAttribs(kKeyComment);
    if (!edit.picture.IsEmpty()) step->attributes->SetBasicString(kKeyComment, edit.picture);
    // The print flag is left as it was unless the dialog reports a change to the tag.
    if (edit.tagChanged) step->printFlags.SetBits(kPrintExceptionBit, edit.tagged);
    Refresh(false);
    m_pMainWnd->AddEditHistoryEntry(kEditText);
}

void ResultWin::OnEditMotionPoints() {
    if (!m_pMainWnd) return;
    const MainObject* program = m_pDocument->GetProgramObject(1);
    const ent_tp* step = program && m_nCurrentStepId ? program->FindFeatureById(m_nCurrentStepId) : nullptr;
    // The editor finds its feature by number, so steps without a positive one are turned away.
    if (!step || step->featureNumber <= 0) return;
    m_pProgram->EditMotionPoints(step->featureNumber);
}
