// The CAD coordinate-system set-up window and CAD edit mode.
#include "framework/gui/menu.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/model/programundoforparts.h"
#include "ornvik/graphics/cadalignselector.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
// The same numbers serve as step kind and as attribute key. ReverseCadStep relies on equal values
// in cadundo.cpp to recognise these steps and to read the rotation back, so both places must
// change together.
constexpr std::int16_t kKindCadRotation = 102, kKindCadTranslation = 148;
constexpr int kKeyCadRotation = 102, kKeyCadTranslation = 148;

// The menu of CAD edit mode: its File > New leaves the mode.
const CMenuRegistration kCadToolsMenuResource(CCadPart::kCadToolsMenu, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, CCadPart::ID_CAD_EDIT_RETURN, "&New"},
    {MF_END, 0, nullptr},
});
}  // namespace

// Works as a toggle: with the window open it closes it, otherwise it creates one.
void CCadPart::OnCadPcsSetup() {
    if (cadPcsSetup) {
        CCadPcsSetup* open = cadPcsSetup;
        // Cleared before the window is destroyed, so that code running during the destruction
        // finds no open window; AfterCadAlignStep, for one, then returns at once.
        cadPcsSetup = nullptr;
        open->DestroyWindow();
        delete open;
        return;
    }
    cadPcsSetup = new CCadPcsSetup(m_setupHost, m_host.FeatureHost().pcs, m_host.Frame());
    if (!cadPcsSetup || !cadPcsSetup->IsWindow()) {
        // The constructor has cleared the pointer: the next command tries again.
        delete cadPcsSetup;
        cadPcsSetup = nullptr;
        return;
    }
    // Shown without activation, and the focus is then handed to the feature host, so opening the
    // window does not take the keyboard away.
    cadPcsSetup->ShowWindow(SW_SHOWNOACTIVATE);
    m_host.FeatureHost().TakeFocus();
}

void CCadPart::OnCadEditMode() {
    m_bCadEditShown = !m_bCadEditShown;
    m_host.ShowCadEditTools(m_bCadEditShown);
}

int CCadPart::RunCadAlignStep(UINT command) {
    switch (command) {
    case ID_CAD_ORIENT: return CadAlignLevel(ID_CAD_ORIENT);
    case ID_CAD_ALIGN: return CadAlignRotate(ID_CAD_ALIGN);
    case ID_CAD_ORIGIN: return CadAlignOrigin(ID_CAD_ORIGIN);
    default: return 0;
    }
}

// Both masks use bit 0 for X, bit 1 for Y and bit 2 for Z. An offered value of 5 presets X and Z;
// if the user then drops Z, kept becomes 1. On cancel kept is left as the caller had it.
bool CCadPart::ChooseCadOrigins(int offered, int& kept) {
    constexpr int kCodes[3] = {CCadAlignSelector::kOriginX, CCadAlignSelector::kOriginY, CCadAlignSelector::kOriginZ};
    CCadAlignSelector choice(m_host.Frame());
    choice.EnableChoices(false);
    for (int axis = 0; axis < 3; ++axis)
        if (offered & (1 << axis)) choice.SetChoice(kCodes[axis]);
    if (choice.DoModal() != IDOK) return false;
    kept = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (choice.GetChoice(kCodes[axis])) kept |= 1 << axis;
    return true;
}

void CCadPart::OpenCadPcsSetup() {
    // The check is needed because OnCadPcsSetup would close a window that is already open.
    if (!cadPcsSetup) OnCadPcsSetup();
}

void CCadPart::AfterCadAlignStep(bool mayClose) {
    if (!cadPcsSetup) return;
    cadPcsSetup->UpdateStatus();
    // The toggle closes the window here, since the pointer was found non-null above. The window
    // object is deleted by this call and must not be used after it.
    if (mayClose && cadPcsSetup->IsAutoClose() && m_host.FeatureHost().pcs.records[kCadPcsSlot].IsComplete()) OnCadPcsSetup();
}

void CCadPart::AcceptCadPcs() {
    // Marked complete first, so that the status update at the end sees the accepted system. The
    // zoom, the save and the update run even if no step could be created.
    m_host.FeatureHost().pcs.records[kCadPcsSlot].SetComplete();
    if (ent_tp* step = m_pSteps->CreateCommandStep(kStepCadComplete, 0.0, "")) {
        m_pSteps->OutputFeature(step, 0, false);
        m_host.FeatureHost().ShowPrompt(step->GetStepText());
    }
    m_host.GraphicWin().OnZoomFit();
    m_host.SaveRecoveryFile();
    m_host.FeatureHost().session.command = 0;
    m_host.Repaint();
    if (cadPcsSetup) cadPcsSetup->UpdateStatus();
}

// The step is allocated here but is not yet part of the program; the caller has to add it. Its
// number is the last one plus one: after feature 12 it gets 13.
ent_tp* CCadPart::NewNumberedStep(std::int16_t kind) {
    CFeatureHost& features = m_host.FeatureHost();
    auto* step = new ent_tp;
    step->kind = kind;
    step->AssignUniqueId(m_host.FeatureHost().runStatus.Active());
    ++features.featureCount;
    ++features.lastFeatureNumber;
    step->featureNumber = features.lastFeatureNumber;
    step->locked = features.libraryLock;
    return step;
}

ent_tp* CCadPart::NewCadSetupStep(std::int16_t kind) {
    ent_tp* step = NewNumberedStep(kind);
    step->pcsSlot = m_host.FeatureHost().pcs.current;
    // The step takes over the path taught before it.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    // Copied after the taught-path bit is set, so the step carries that bit.
    step->flags = systemState.generalFlags.GetWord();
    TakeMotionPath(m_host.FeatureHost(), step);
    // Must come before the callers store their values, which they do through step->attributes.
    step->CreateDataArray();
    return step;
}

// Call it once the attributes are filled in: the step is added, output and saved here, so later
// changes would miss the output and the recovery file.
void CCadPart::FinishCadSetupStep(ent_tp* step) {
    m_host.AddFeature(step);
    m_pSteps->OutputFeature(step, 0, false);
    m_host.SaveRecoveryFile();
    m_host.GraphicWin().OnRedraw();
}

void CCadPart::CCadSetupHost::ClearLastStep() { m_part.m_pUndo->OnUndo(kUndoClearLast); }

void CCadPart::CCadSetupHost::RecordCadRotation(int axis, double radians) {
    ent_tp* step = m_part.NewCadSetupStep(kKindCadRotation);
    // The axis number and the angle travel as the first two values of a vector. A turn of 0.5
    // about axis 2 is stored as (2, 0.5, 0), and ReverseCadStep undoes it by turning -0.5 about
    // axis 2.
    step->attributes->SetAttribXYZ(kKeyCadRotation, axis, radians, 0.0);
    m_part.FinishCadSetupStep(step);
}

void CCadPart::CCadSetupHost::RecordCadTranslation(const double inches[3], const view_tp& before) {
    ent_tp* step = m_part.NewCadSetupStep(kKindCadTranslation);
    step->attributes->SetAttribXYZ(kKeyCadTranslation, inches[0], inches[1], inches[2]);
    // A copy of the system before the move; ReverseCadStep restores this record rather than
    // subtracting the distances.
    step->attributes->AddRecord(new view_tp(before));
    m_part.FinishCadSetupStep(step);
}

double CCadPart::CCadSetupHost::DisplayUnitFactor() const {
    DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}

// Goes through a posted command instead of calling OnCadPcsSetup, which deletes the window that
// may still be running the caller.
void CCadPart::CCadSetupHost::PostCloseSetup() { m_part.m_host.FeatureHost().PostCommand(ID_CAD_PCS_SETUP); }

void CCadPart::CCadSetupHost::ReturnFocus() { m_part.m_host.FeatureHost().TakeFocus(); }
