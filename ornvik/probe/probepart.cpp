// The probe part's commands, the stylus changes of a run and the stylus database of an opened program.
#include "probepart.h"
#include "framework/core/cstring.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/wnd.h"
#include "ornvik/autofeature/ldipage.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/machineforprobe.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/runforprobe.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusdbdlg.h"
#include "ornvik/probe/stylusdblist.h"
#include "ornvik/probe/stylusenterdia.h"
#include "ornvik/probe/stylushost.h"
#include "ornvik/probe/stylusnamedlg.h"
#include "ornvik/ui/dataentry.h"

namespace {
constexpr UINT kIdsRunStylusChangeFailed = 4130002;
constexpr UINT kIdsEnterDiameter = 1355;
constexpr UINT kIdsEnterNewValue = 624;
constexpr int kEnteredDiameterType = 3;
constexpr int kEnteredStylusId = 1;
constexpr UINT kFeatureToolBar = 310;

// The pages of the stylus sheets and the laser sensor's page, which belongs to the scanning side.
const ProbePageFactories& StylusPageFactories() {
    // Built once, on the first call, and shared by every later sheet. The laser entry replaces
    // whatever the default table holds for that page, and its factory ignores the context because
    // the page needs nothing from the probe side.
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

// Each range holds a single id because a range handler is given the command id as its argument,
// which lets one OnStylusCommand serve all eight commands.
BEGIN_MESSAGE_MAP(CProbePart, CCmdTarget)
    ON_UPDATE_COMMAND_UI(ID_STYLUS_EDIT_CONTROL, OnUpdateStylusManager)
    ON_COMMAND_RANGE(ID_STYLUS_MANAGER, ID_STYLUS_MANAGER, OnStylusCommand)
    ON_COMMAND_RANGE(ID_STYLUS_ENTER_DIAMETER, ID_STYLUS_ENTER_DIAMETER, OnStylusCommand)
    ON_COMMAND_RANGE(ID_STYLUS_BAY_STATUS, ID_STYLUS_BAY_STATUS, OnStylusCommand)
    ON_COMMAND_RANGE(ID_STYLUS_SCR200_SETUP, ID_STYLUS_SCR200_SETUP, OnStylusCommand)
    ON_COMMAND_RANGE(ID_STYLUS_MCR20_SETUP, ID_STYLUS_MCR20_SETUP, OnStylusCommand)
    ON_COMMAND_RANGE(ID_STYLUS_SCR200_HEAD_SETUP, ID_STYLUS_SCR200_HEAD_SETUP, OnStylusCommand)
    ON_COMMAND_RANGE(ID_STYLUS_MCR20_HEAD_SETUP, ID_STYLUS_MCR20_HEAD_SETUP, OnStylusCommand)
    ON_COMMAND_RANGE(ID_STYLUS_HEAD_CONTROLS, ID_STYLUS_HEAD_CONTROLS, OnStylusCommand)
    ON_COMMAND(ID_STYLUS_DB_MANAGER, OnStylusDbManager)
    ON_UPDATE_COMMAND_UI(ID_STYLUS_MANAGER, OnUpdateStylusManager)
    ON_UPDATE_COMMAND_UI(ID_STYLUS_DB_MANAGER, OnUpdateStylusDbManager)
END_MESSAGE_MAP()

CProbePart::CProbePart(CProbePartHost& host, CRackHost& rackHost)
    : m_host(host), m_rackHost(rackHost), m_rack(rackHost) {}

// The rack keeps its own link to the machine, so both must be set together; the setters for the
// run, the measure part and the program follow the same rule.
void CProbePart::SetMachine(CMachineForProbe& machine) {
    m_pMachine = &machine;
    m_rack.SetMachine(machine);
}

void CProbePart::SetRun(CRunForProbe& run) {
    m_pRun = &run;
    m_rack.SetRun(run);
}

void CProbePart::SetMeasure(CMeasureForProbe& measure) {
    m_pMeasure = &measure;
    m_rack.SetMeasure(measure);
}

void CProbePart::SetProgram(CProgramForProbe& program) {
    m_pProgram = &program;
    m_rack.SetProgram(program);
}

// The database gets copies of the pointers as they stand now. SetMachine, SetMeasure and
// SetProgram must therefore have run before, as a later call to them does not reach the database
// until the next install.
void CProbePart::InstallStylusHost(CStylusHost& stylusHost) {
    m_pStylusHost = &stylusHost;
    StylusDb& db = TheStylusDb();
    db.stylusHost = m_pStylusHost;
    db.machine = m_pMachine;
    db.measure = m_pMeasure;
    db.program = m_pProgram;
    db.probe = this;
}

void CProbePart::RemoveStylusHost() {
    StylusDb& db = TheStylusDb();
    // If another host has been installed on the database since, its links are left alone and just
    // this part's own pointer is dropped.
    if (db.stylusHost == m_pStylusHost) {
        db.stylusHost = nullptr;
        db.machine = nullptr;
        db.measure = nullptr;
        db.program = nullptr;
        db.probe = nullptr;
    }
    m_pStylusHost = nullptr;
}

void CProbePart::AutoStepComplete() {
    // The stylus change reports its end here. While the flag is set the report is swallowed,
    // because the caller of ChangeRunStylus ends the step itself and a second end would skip a
    // step.
    if (!m_bStylusChangeHoldsStep) m_pRun->AutoStepComplete();
}

int CProbePart::NextProgramStylus(int hitsTaken) const {
    // -1 also stands for no active run, no current step and a step without a motion path, so the
    // caller keeps the present stylus in all these cases.
    if (!m_host.Features().runStatus.Active() || !masterStep || !masterStep->motionPath) return -1;
    return masterStep->motionPath->GetMPProbeChange(hitsTaken);
}

// No step is recorded and the feature's step of the run goes on.
void CProbePart::ChangeStylus(int stylus) { ChangeRunStylus(stylus, false, true, false); }

void CProbePart::ChangeRunStylus(int stylus, bool force, bool callerEndsStep, bool record) {
    // The old value is put back afterwards rather than false, so a change made from within another
    // change does not release the outer one's hold. The hold covers just the call to the database,
    // not moves that finish later.
    const bool held = m_bStylusChangeHoldsStep;
    m_bStylusChangeHoldsStep = callerEndsStep;
    // The result matters below for a forced change that has to end its own step. ChangeStylus(4),
    // for example, arrives with force false and callerEndsStep true, so a refusal passes without a
    // message here and the feature's step goes on.
    const bool changed = TheStylusDb().ChangeStylus(stylus, force, true, record);
    m_bStylusChangeHoldsStep = held;
    m_host.ShowStylusInStatusBar();
    // A step the change was to end would wait for ever.
    if (!changed && force && !callerEndsStep && m_host.Features().runStatus.Active()) {
        AfxMessageBox(AfxFormatStringId(kIdsRunStylusChangeFailed, stylus).c_str(), MB_OK | MB_ICONEXCLAMATION,
                      kIdsRunStylusChangeFailed);
        m_pRun->AbortProgramRun();
    }
}

void CProbePart::AddMissingStyli() { TheStylusDb().AddMissingStyli(); }

void CProbePart::OnStylusCommand(UINT command) {
    if (command == ID_STYLUS_ENTER_DIAMETER)
        EnterStylusDiameter();
    else
        RunStylusSheet(command);
    // The sheet is modal and its page list is local to RunStylusSheet, so both are finished by now
    // and no set-up page may stay published as open.
    PublishOpenSetupPage(nullptr);
}

INT_PTR CProbePart::RunStylusSheet(UINT command) {
    // The context holds plain pointers. Those to the machine, measure, program, construct and
    // coordinate-system parts are null until their setters have run.
    ProbePageContext context;
    context.command = command;
    context.db = &TheStylusDb();
    context.head = &m_host.Head();
    context.capture = &m_host.StylusCapture();
    context.select = &m_host.StylusSelect();
    context.rack = &m_rack;
    context.rackHost = &m_rackHost;
    context.machine = m_pMachine;
    context.measure = m_pMeasure;
    context.program = m_pProgram;
    context.construct = m_pConstruct;
    context.rackSetup = &m_host.RackSetup();
    context.pcs = m_pPcs;
    // The command and the machine's option word decide which pages are made. The list is declared
    // ahead of the sheet that shows them, so it outlives the modal loop.
    ProbeSheetPages pages(context, systemState.machineFlags.GetWord(), StylusPageFactories());
    CFeatureHost& features = m_host.Features();
    // A page that cannot be made is logged and the sheet opens with the remaining ones. With none
    // left the caller gets IDCANCEL, as if the operator had closed the sheet.
    for (UINT id : pages.Missing())
        features.WriteTraceLog(LOG_GENERAL, FormatString("The wizard page %u is not available.", id),
                               "MainWnd::OnStylusCommand", int(command), 0);
    if (pages.Empty()) return IDCANCEL;

    auto run = [&pages](CPropertySheet& sheet) {
        pages.AddTo(sheet);
        sheet.SetWizardMode();
        return sheet.DoModal();
    };
    INT_PTR result;
    if (command == ID_STYLUS_MANAGER) {
        ProbeSheet sheet(kProbeSheetCaption, m_host.Frame(), 0);
        result = run(sheet);
    } else {
        result = run(*m_host.NewSettingsSheet(kProbeSheetCaption));
    }
    // Done whatever the sheet returned, since the head can have been moved from the page before a
    // cancel.
    if (command == ID_STYLUS_HEAD_CONTROLS) features.ReloadToolBar(kFeatureToolBar);
    return result;
}

// The database starts again with the default record and the one stylus entered, which becomes the
// reference and the current stylus.
void CProbePart::EnterStylusDiameter() {
    CDataEntry entry(m_host.Frame());
    entry.SetValueAndRange(0.0, 0.0, StylusEnterDia::kMaxDiameter, 0, kIdsEnterDiameter, kIdsEnterNewValue);
    // Cancel has to leave before Reset, which drops the styli in the database.
    if (entry.DoModal() != IDOK) return;

    StylusDb& db = TheStylusDb();
    db.Reset();
    // The record is the pending one if Reset left one, otherwise a new one. The pending pointer is
    // cleared before the record is added so that it is not held in two places; if the database
    // refuses it, it still belongs to this method and is deleted here.
    Stylus_tp* stylus = db.GetPendingStylus();
    if (!stylus) stylus = new Stylus_tp;
    stylus->diameter = entry.GetValue();
    stylus->offset[0] = stylus->offset[1] = stylus->offset[2] = 0.0;
    stylus->qualType = kEnteredDiameterType;
    stylus->id = kEnteredStylusId;
    db.SetPendingStylus(nullptr);
    if (!db.AddOrReplace(stylus)) {
        delete stylus;
        return;
    }
    db.SelectStylus(kEnteredStylusId, kEnteredDiameterType);
    db.Save();

    m_host.Features().session.command = 0;
    m_host.Frame()->Invalidate();
    // Comes after the record is added, selected and saved, because the change looks the stylus up
    // by its number. It is not forced, but it is recorded as a step.
    db.ChangeStylus(kEnteredStylusId, false, true, true);
}

void CProbePart::OnStylusDbManager() {
    CFeatureHost& features = m_host.Features();
    CStylusNameDlg dlg(TheStylusDb(), features.GetProgramObject(1), &features, m_host.Frame());
    dlg.DoModal();
    PublishOpenSetupPage(nullptr);
}

void CProbePart::OnUpdateStylusManager(CCmdUI* pCmdUI) {
    const bool locked = systemState.machineFlags.TestBits(CMMflags::FileLock);
    // In hard probe mode the stylus may not change between the hits of one feature: with two hits
    // taken the command is grey, with none it is available. Without an installed stylus host this
    // test does not lock anything.
    const bool hardProbeHits =
        m_pStylusHost && m_pStylusHost->HardProbeMode() && m_host.Features().session.hitsTaken > 0;
    pCmdUI->Enable(!locked && !m_host.Features().runStatus.Active() && !hardProbeHits);
}

void CProbePart::OnUpdateStylusDbManager(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_host.Features().runStatus.Active()); }

bool CProbePart::RunStylusDatabaseDialog() {
    MainObject* program = m_host.Features().GetProgramObject(1);
    // Without a program there is no database to choose, which counts as success so that the caller
    // carries on.
    if (!program) return true;
    CStylusDbDlg dlg(TheStylusDb(), *program, m_host.Frame());
    return dlg.DoModal() == IDOK;
}

void CProbePart::ReloadStylusDatabase(bool onlyWhenMarked) {
    StylusDb& db = TheStylusDb();
    // With onlyWhenMarked set, a database that holds no embedded styli is left as it is; otherwise
    // the reload is unconditional.
    if (onlyWhenMarked && !db.embeddedData) return;
    StylusDbList::Reload(db);
}
