// The main window's stylus commands: the "Probes / Sensor Manager" sheets, one stylus entered by its
// diameter, and the stylus database manager.
#include "mainwnd.h"
#include "framework/core/cstring.h"
#include "framework/gui/cmdtarget.h"
#include "mydefaultsheet.h"
#include "ornvik/autofeature/ldipage.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusenterdia.h"
#include "ornvik/probe/stylushost.h"
#include "ornvik/probe/stylusnamedlg.h"
#include "ornvik/ui/dataentry.h"

namespace {
constexpr UINT kIdsEnterDiameter = 1355;
constexpr UINT kIdsEnterNewValue = 624;
// Type and id under which the entered stylus is stored; SelectStylus must be given the same pair
// to find it again.
constexpr int kEnteredDiameterType = 3;
constexpr int kEnteredStylusId = 1;
constexpr UINT kFeatureToolBar = 310;

// The pages of the stylus sheets and the laser sensor's page, which belongs to the scanning side.
const ProbePageFactories& StylusPageFactories() {
    // Built once, at the first call, and shared by later sheets. The defaults are copied first, so
    // replacing one entry leaves the default set as it was.
    static const ProbePageFactories factories = [] {
        ProbePageFactories all = DefaultProbePageFactories();
        all[ProbePage::kLaserQualification] = [](const ProbePageContext&) -> std::unique_ptr<CPropertyPage> {
            return std::make_unique<CLdiPage>();
        };
        return all;
    }();
    return factories;
}
}  // namespace

// Any command other than the diameter entry opens a sheet. The open setup page is cleared after
// both, also when the user cancelled.
void MainWnd::OnStylusCommand(UINT command) {
    if (command == ID_STYLUS_ENTER_DIAMETER)
        EnterStylusDiameter();
    else
        RunStylusSheet(command);
    PublishOpenSetupPage(nullptr);
}

// Collects what the pages need, builds the pages that suit the command and the machine options,
// and runs them as a modal wizard. The context only borrows its pointers from the window and the
// database.
INT_PTR MainWnd::RunStylusSheet(UINT command) {
    ProbePageContext context;
    context.command = command;
    context.db = &TheStylusDb();
    context.head = &m_Pivotra;
    context.capture = &StylusCaptureHost();
    context.select = &StylusSelectHost();
    context.rack = &m_rack;
    context.rackHost = &m_rackHost;
    context.rackSetup = &m_rackSetupHost;
    ProbeSheetPages pages(context, systemState.machineFlags.GetWord(), StylusPageFactories());
    // A page that cannot be built is logged and left out, and the sheet still opens with the
    // others. Only when none is left does the command end as if cancelled.
    for (UINT id : pages.Missing())
        WriteTraceLog(LOG_GENERAL, FormatString("The wizard page %u is not available.", id), "MainWnd::OnStylusCommand",
                      int(command), 0);
    if (pages.Empty()) return IDCANCEL;

    // Takes the base class so that both sheet types go through the same steps. The pages have to
    // be in the sheet before DoModal shows it, and being declared earlier, they are destroyed
    // after the sheet.
    auto run = [&pages](CPropertySheet& sheet) {
        pages.AddTo(sheet);
        sheet.SetWizardMode();
        return sheet.DoModal();
    };
    INT_PTR result;
    if (command == ID_STYLUS_MANAGER) {
        ProbeSheet sheet(kProbeSheetCaption, this, 0);
        result = run(sheet);
    } else {
        MyDefaultSheet sheet(kProbeSheetCaption, this, 0);
        result = run(sheet);
    }
    // Done whatever the sheet returned, so the toolbar is reloaded after a cancel as well.
    if (command == ID_STYLUS_HEAD_CONTROLS) ReloadToolBar(kFeatureToolBar);
    return result;
}

// The database starts again with the default record and the one stylus entered, which becomes the
// reference and the current stylus.
void MainWnd::EnterStylusDiameter() {
    CDataEntry entry(this);
    entry.SetValueAndRange(0.0, 0.0, StylusEnterDia::kMaxDiameter, 0, kIdsEnterDiameter, kIdsEnterNewValue);
    // Cancelling must leave here, before Reset, or the present database would be lost without a
    // new stylus to replace it.
    if (entry.DoModal() != IDOK) return;

    StylusDb& db = TheStylusDb();
    db.Reset();
    // A record still pending after the reset is reused; otherwise a new one is made. Either way
    // the fields that matter here are set again below.
    Stylus_tp* stylus = db.GetPendingStylus();
    if (!stylus) stylus = new Stylus_tp;
    stylus->diameter = entry.GetValue();
    stylus->offset[0] = stylus->offset[1] = stylus->offset[2] = 0.0;
    stylus->qualType = kEnteredDiameterType;
    stylus->id = kEnteredStylusId;
    // The record stops being pending before it is handed over, so the database does not refer to
    // it in two roles, nor to a deleted record if AddOrReplace refuses it.
    db.SetPendingStylus(nullptr);
    if (!db.AddOrReplace(stylus)) {
        delete stylus;
        return;
    }
    db.SelectStylus(kEnteredStylusId, kEnteredDiameterType);
    db.Save();

    session.command = 0;
    Invalidate();
    // The change is not forced, and the last argument asks for it to be recorded as a step.
    db.ChangeStylus(kEnteredStylusId, false, true, true);
}

void MainWnd::OnStylusDbManager() {
    CStylusNameDlg dlg(TheStylusDb(), GetProgramObject(1), this);
    dlg.DoModal();
    PublishOpenSetupPage(nullptr);
}

void MainWnd::OnUpdateStylusManager(CCmdUI* pCmdUI) {
    const bool locked = systemState.machineFlags.TestBits(CMMflags::FileLock);
    // The host exists only between InstallStylusHost and RemoveStylusHost, so the pointer is
    // tested first. In hard probe mode one hit taken is enough to grey the command, while with
    // none it stays available.
    const bool hardProbeHits = m_pStylusHost && m_pStylusHost->HardProbeMode() && session.hitsTaken > 0;
    pCmdUI->Enable(!locked && autoRunActive <= 0 && !hardProbeHits);
}

// Unlike the stylus manager, this command stays available under the file lock.
void MainWnd::OnUpdateStylusDbManager(CCmdUI* pCmdUI) { pCmdUI->Enable(autoRunActive <= 0); }
