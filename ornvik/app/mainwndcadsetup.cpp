// The main window's side of the CAD coordinate-system set-up window and of the CAD edit mode.
#include "framework/gui/menu.h"
#include "ornvik/graphics/cadalignselector.h"
#include "mainwnd.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr std::int16_t kKindCadRotation = 102, kKindCadTranslation = 148;
constexpr int kKeyCadRotation = 102, kKeyCadTranslation = 148;
constexpr UINT kStepCadComplete = 979;

// The menu of CAD edit mode: its File > New leaves the mode.
const CMenuRegistration kCadToolsMenu(MainWnd::kCadToolsMenu, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, MainWnd::ID_CAD_EDIT_RETURN, "&New"},
    {MF_END, 0, nullptr},
});
}  // namespace

// Works as a toggle: with the window open the command closes it, which OpenCadPcsSetup and
// AfterCadAlignStep rely on.
void MainWnd::OnCadPcsSetup() {
    if (cadPcsSetup) {
        CCadPcsSetup* open = cadPcsSetup;
        // Cleared before the window goes down, so that code running during the destruction finds
        // no set-up window to update.
        cadPcsSetup = nullptr;
        open->DestroyWindow();
        delete open;
        return;
    }
    cadPcsSetup = new CCadPcsSetup(m_cadSetupHost, this);
    if (!cadPcsSetup || !cadPcsSetup->IsWindow()) {
        // The constructor has cleared the pointer: the next command tries again.
        delete cadPcsSetup;
        cadPcsSetup = nullptr;
        return;
    }
    cadPcsSetup->ShowWindow(SW_SHOWNOACTIVATE);
    // The window was shown without activation; the focus goes to the main window so that keys keep
    // reaching it.
    SetFocus();
}

void MainWnd::OnCadEditMode() {
    if (m_bCadEditShown) {
        SaveToolBarSnapshot(1, FALSE);
        CMenu* menu = GetMenu();
        if (menu && menu->DestroyMenu() && menu->LoadMenu(kMainMenu)) SetMenu(menu);
        ShowControlBar(&m_CadEditBar, FALSE, FALSE);
    } else {
        // Has to precede the showing of the CAD edit bar: it saves the bars as they stand, then
        // hides that bar with the others.
        SaveToolBarSnapshot(0, TRUE);
        CMenu* menu = GetMenu();
        if (menu && menu->DestroyMenu() && menu->LoadMenu(kCadToolsMenu)) SetMenu(menu);
        ShowControlBar(&m_CadEditBar, TRUE, FALSE);
    }
    m_bCadEditShown = !m_bCadEditShown;
    m_CadEditBar.SetCadEditMode(m_bCadEditShown != FALSE, this);
    m_GraphicWin.OnRefresh();
    RecalcLayout();
}

int MainWnd::RunCadAlignStep(UINT command) {
    switch (command) {
    case ID_CAD_ORIENT: return CadAlignLevel(ID_CAD_ORIENT);
    case ID_CAD_ALIGN: return CadAlignRotate(ID_CAD_ALIGN);
    case ID_CAD_ORIGIN: return CadAlignOrigin(ID_CAD_ORIGIN);
    default: return 0;
    }
}

// Axes travel as bits, X 1, Y 2 and Z 4: offered = 5 sets the X and Z choices, and a dialog
// accepted with Z alone gives kept = 4. A cancel returns false with kept untouched.
bool MainWnd::ChooseCadOrigins(int offered, int& kept) {
    constexpr int kCodes[3] = {CCadAlignSelector::kOriginX, CCadAlignSelector::kOriginY, CCadAlignSelector::kOriginZ};
    CCadAlignSelector choice(this);
    choice.EnableChoices(false);
    for (int axis = 0; axis < 3; ++axis)
        if (offered & (1 << axis)) choice.SetChoice(kCodes[axis]);
    if (choice.DoModal() != IDOK) return false;
    kept = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (choice.GetChoice(kCodes[axis])) kept |= 1 << axis;
    return true;
}

void MainWnd::OpenCadPcsSetup() {
    // The command would close a window that is already open.
    if (!cadPcsSetup) OnCadPcsSetup();
}

void MainWnd::AfterCadAlignStep(bool mayClose) {
    if (!cadPcsSetup) return;
    cadPcsSetup->UpdateStatus();
    // The window is open here, so the command closes and deletes it; the status update therefore
    // comes first.
    if (mayClose && cadPcsSetup->IsAutoClose() && PcsTable[kCadPcsSlot].IsComplete()) OnCadPcsSetup();
}

void MainWnd::AcceptCadPcs() {
    PcsTable[kCadPcsSlot].SetComplete();
    if (ent_tp* step = CreateCommandFeature(kStepCadComplete, 0.0, "")) {
        OutputFeature(step);
        ShowPrompt(step->GetStepText());
    }
    m_GraphicWin.OnZoomFit();
    SaveRecoveryFile();
    session.command = 0;
    Invalidate();
    if (cadPcsSetup) cadPcsSetup->UpdateStatus();
}

// Returns a numbered step that this method does not put in the feature list; the caller writes its
// values and then hands it to FinishCadSetupStep. With lastFeatureNumber at 12 the step becomes
// number 13.
ent_tp* MainWnd::NewCadSetupStep(std::int16_t kind) {
    auto* step = new ent_tp;
    step->kind = kind;
    step->AssignUniqueId();
    ++featureCount;
    ++lastFeatureNumber;
    step->featureNumber = lastFeatureNumber;
    step->pcsSlot = CurrentPcsSlot;
    step->locked = systemState.libraryLock;
    // The step takes over the path taught before it.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    // Copied after the bit is set, so that the step's own flags carry TaughtPath.
    step->flags = systemState.generalFlags.GetWord();
    TakeMotionPath(*this, step);
    step->CreateDataArray();
    return step;
}

void MainWnd::FinishCadSetupStep(ent_tp* step) {
    AddFeature(step);
    OutputFeature(step);
    SaveRecoveryFile();
    m_GraphicWin.OnRedraw();
}

void MainWnd::CCadSetupHost::RecordCadRotation(int axis, double radians) {
    ent_tp* step = m_wnd.NewCadSetupStep(kKindCadRotation);
    // The three values are the axis, the angle and a constant 0: a quarter turn about axis 2 is
    // stored as 2, 1.5708, 0.
    step->attributes->SetAttribXYZ(kKeyCadRotation, axis, radians, 0.0);
    m_wnd.FinishCadSetupStep(step);
}

void MainWnd::CCadSetupHost::RecordCadTranslation(const double inches[3], const view_tp& before) {
    ent_tp* step = m_wnd.NewCadSetupStep(kKindCadTranslation);
    step->attributes->SetAttribXYZ(kKeyCadTranslation, inches[0], inches[1], inches[2]);
    // The view before the move is stored as a copy, so the step does not depend on the caller's
    // object.
    step->attributes->AddRecord(new view_tp(before));
    m_wnd.FinishCadSetupStep(step);
}

double MainWnd::CCadSetupHost::DisplayUnitFactor() const {
    // GetUnitFactor takes a pointer; the local copy keeps the shared flags out of its reach.
    DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}
