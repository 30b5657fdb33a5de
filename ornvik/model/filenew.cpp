// A new inspection: the program emptied down to its header steps, the window's measuring state and the
// program-wide modes reset, the machine brought into a known state, then the pending program or a
// fresh start with the report header.
#include <algorithm>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/tracelog.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/faststartrun.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr int kSafeStageRequired = 24, kSafeStageOutput = 8;

double ProfileDouble(const char* section, const char* key) {
    CString text = AfxGetProfile().GetProfileString(section, key, "");
    return text.IsEmpty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}

void ResetProfileSwitches(CFeatureHost& host) {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt("Showcode", "Printhits", 0);
    profile.WriteProfileInt("Showcode", "Print Motion", 0);
    profile.WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", 0);
    profile.WriteProfileInt("Showcode", "cycle test", 0);
    profile.WriteProfileInt("Showcode", "Showmode", 0);
    host.robotStage[0] = ProfileDouble("SYSTEM SETTINGS", "Robot Stage X");
    host.robotStage[1] = ProfileDouble("SYSTEM SETTINGS", "Robot Stage Y");
    host.robotStage[2] = ProfileDouble("SYSTEM SETTINGS", "Robot Stage Z");
}

void ResetProgramWideState(CFeatureHost& host) {
    Bitflags& modes = systemState.generalFlags;
    modes.SetBits(Bitflags::Bilateral, true);
    modes.SetBits(Bitflags::MMC | Bitflags::LMC | Bitflags::RFS | Bitflags::TaughtPath | Bitflags::Deleted, false);
    CMMflags& machine = systemState.machineFlags;
    machine.SetBits(CMMflags::OotExists | CMMflags::FileLock, false);
    uniqueIdCounter = 0;
    systemState.controlFileName.Empty();
    host.runStatus.Clear();
    modes.SetBits(Bitflags::PcsStatus, true);
    systemState.hardProbeSupport = BYTE(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Hard Probe Support", 0));
    host.insertContinue = 0;
    host.header.headerText1.Empty();
    host.header.headerText2.Empty();
    host.header.headerText3.Empty();
    machine.SetBits(CMMflags::AutoIpAvailable, false);
    host.ShowSelectionStatus();
    displayPrecision = UnitPrecision(modes.TestBits(Bitflags::Metric));
    systemState.tolerancingOn = 0;
    host.session.command = 0;
}

// A fresh program: the header step, then the header-field steps.
MainObject* MakeHeaderSteps(CFeatureHost& host) {
    if (MainObject* program = host.GetProgramObject(1)) {
        program->DeleteFeatures();
        program->dirty = 0;
    }
    host.lastFeatureNumber = 0;
    host.featureCount = 0;
    host.stepCount = 0;
    AddFeature(host, NewHeaderRecord(host));
    MainObject* program = host.GetProgramObject(1);
    program->dirty = 0;
    program->ResetHeaderFields(host);
    return program;
}

// False when the fast-start dialog leaves the program.
bool StartInspection(CFeatureHost& host) {
    if (host.pendingFileName.IsEmpty()) {
        host.SetViewOrientation(ID_VIEW_ORIENTATION);
        if (systemState.machineFlags.TestBits(CMMflags::FastStartMenus)) {
            if (host.RunFastStart()) {
                host.PostCommand(ID_APP_EXIT);
                return false;
            }
            // A program the menu opened (to run, edit or view) is the inspection: nothing more to ask.
            if (!host.programFileName.IsEmpty()) return true;
        }
        if (!host.runStatus.Active()) host.StopAutoRun();
        const DigitalIOFlags& io = *host.digitalIO;
        if (!io.GetOption18() || !io.TestBits(DigitalIOFlags::StartLatch)) {
            if (EditReportHeader(host)) host.OnStylusCommand(ID_STYLUS_MANAGER);
        } else if (io.GetOption28()) {
            host.ShowProgramReady(ID_STANDBY_SCREEN);
        }
        return true;
    }
    if (LoadProgram(host, host.pendingFileName, true)) {
        // The header's file-name field takes the title of the path shown, so that goes first.
        host.displayPath = host.pendingFileName;
        host.programFileName = host.pendingFileName;
        host.GetProgramObject(1)->LoadHeaderFields(host.header);
        SaveHeaderFields(host);
        host.AddMissingStyli();
        host.FillResults(0, 1, 0);
        host.RefreshGraphics();
        displayPrecision = 0;
        host.SetViewOrientation(ID_VIEW_ORIENTATION);
    }
    host.pendingFileName.Empty();
    return true;
}
}  // namespace

int OnNew(CFeatureHost& host, UINT command) {
    // Asked before anything is reset, so that Yes saves the program with its own coordinate systems and
    // modes, and a Cancel or a save that does not happen changes nothing.
    const MainObject* current = host.GetProgramObject(1);
    if (command == ID_FILE_NEW && current && current->dirty == 1 &&
        !systemState.machineFlags.TestBits(CMMflags::FastStartMenus) && !AskSaveQuestion(host, false))
        return 0;

    host.WriteTraceLog(LOG_GENERAL | LOG_DCC | LOG_MPDATA, "Ornvik New Inspection File", "MainWnd::OnNew", 0, 0);
    host.ResetMeasuringState();
    host.ReloadStylusDatabase(false);
    host.firstRunPending = 1;
    host.ClearCadData();
    host.ResetGraphics();
    host.RefreshGraphics();
    systemState.reportFilter.SetWord(0xFFFF);
    host.DeleteProgramObject(2);
    DiscardPendingPath(host);
    ResetProfileSwitches(host);
    host.askFileName = 1;
    host.programFileName.Empty();
    host.displayPath.Empty();
    fastStartRun = CFastStartRun{};
    std::fill(std::begin(host.probeDirection), std::end(host.probeDirection), 0.0);
    // The settings come back as stored, but the logs stay as the operator set them.
    const DWORD logs = systemState.logFlags.GetWord();
    host.LoadSettings();
    systemState.logFlags.SetWord(logs);
    // The table control reads a negative traverse speed as the back-off distance after a touch.
    host.SetTraverseSpeed(-backOff);
    ResetProgramWideState(host);
    ClearHits(host);
    host.ShowPrompt(CString());
    host.motionCheck = 0;
    host.pcs.Reset(host.partLocated);
    UpdateCaption(host);

    MainObject* program = MakeHeaderSteps(host);
    if (!program || !program->steps) return 1;
    if (program->steps->IsEmpty()) {
        host.DeleteProgramObject(1);
        return 1;
    }
    host.PrepareMachine();
    host.HomeMachine();
    host.TakeFocus();
    host.ReloadMenu();
    if (!StartInspection(host)) return 0;
    if (MainObject* started = host.GetProgramObject(1)) started->SetFirstStepText(host.GetStylusDbFileName(), false);
    masterStep = nullptr;
    host.RefreshGraphics();
    host.RedrawResults();
    UpdateCaption(host);
    return 0;
}

int OnFileNew(CFeatureHost& host) {
    host.Announce(DocumentChange::ProgramReset);
    return OnNew(host, ID_FILE_NEW);
}

void OnResetProgram(CFeatureHost& host) {
    if (MainObject* program = host.GetProgramObject(1)) {
        if (program->steps) {
            program->DeleteFeatures();
            program->steps = new CObList;
        }
        program->dirty = 0;
    }
    host.ResetProgramWindows();
    OnNew(host, ID_NEW_INSPECTION);
    const DigitalIOFlags& io = *host.digitalIO;
    if (!io.GetOption17() || !io.GetChannel(kSafeStageRequired)) return;
    if (!io.GetChannel(kSafeStageOutput))
        host.PostCommand(ID_PROGRAM_READY);
    else if (io.GetOption28())
        host.PostCommand(ID_STANDBY_SCREEN);
}
