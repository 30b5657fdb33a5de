/*
 * Keeps the state of the stylus change rack and turns a module change into a series of queued
 * machine moves. PickUp and InstallStylus check the conditions and ask the operator; bay moves
 * then go through QueueBayMoves, which reloads the rack system and bay points from the profile and
 * converts each point to machine coordinates. The state is split between the bay and occupancy
 * members here and the tip-loaded bit in systemState. PickUp notes a requested bay, and
 * RecordPickUp makes it the loaded one once the hold move has come back.
 */
#include "scr200rack.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/probe/machineforprobe.h"
#include "ornvik/probe/measureforprobe.h"
#include "ornvik/probe/runforprobe.h"
#include "ornvik/probe/stylusdb.h"

namespace {
constexpr const char* kProbeSection = "PROBE SYSTEM";
constexpr UINT IDS_NOT_REGISTERED = 208, IDS_SAFE_LOCATION = 209, IDS_SAFE_LOCATION_RACK = 211,
               IDS_SAFE_LOCATION_HEAD = 212, IDS_ALREADY_ON_PROBE = 37, IDS_ATTACH_PROBE = 1545,
               IDS_REPLACE_TIP = 1547, IDS_BAY_EMPTY = 1548, IDS_ATTACH_MODULE = 2801, IDS_NO_BAY = 4146001;
constexpr int kMoveStandOff = 2, kMoveHold = 4;
constexpr int kReasonMotors = 11, kReasonDcc = 43, kReasonPickUpDone = 22, kReasonInstallPark = 40,
              kReasonInstallParked = 23, kReasonInstallPlace = 41, kReasonInstallPlaced = 24,
              kReasonInstallStage = 42, kReasonInstallStaged = 25;
constexpr int kMotorWait = 500;
constexpr int kDefaultRackSpeed = 2;
constexpr double kBayPitch = 1.1811023622047245;     // 30 mm
constexpr double kScr200Gap = 1.3779527559055118;    // 35 mm between bays 3 and 4 of the SCR200
constexpr int kFirstBayAfterGap = 4;

bool Scr200Fitted() { return systemState.machineFlags.TestBits(CMMflags::Scr200); }
bool Mcr20Fitted() { return systemState.machineFlags.TestBits(CMMflags::Mcr20); }

void Warn(UINT id) { AfxMessageBox(id, MB_OK | MB_ICONEXCLAMATION); }
bool Confirm(const CString& text, UINT extra = 0) {
    return AfxMessageBox(text.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION | extra) != IDCANCEL;
}
void RefuseNoBay(int bay) { AfxMessageBox(AfxFormatStringId(IDS_NO_BAY, bay).c_str(), MB_OK | MB_ICONEXCLAMATION); }

// The question before a pick-up, 0 for none.
UINT PickUpQuestion(bool run, bool pcs1, bool head) {
    const bool scr200 = Scr200Fitted(), mcr20 = Mcr20Fitted();
    // During a run the operator is asked just when PCS 1 is missing and a rack is fitted. Outside
    // a run the head and the rack choose the text, and a fixed head with neither rack gets no
    // question.
    if (run) return !pcs1 && (scr200 || mcr20) ? IDS_SAFE_LOCATION : 0;
    if (scr200) return head ? IDS_SAFE_LOCATION_RACK : IDS_SAFE_LOCATION;
    if (head) return IDS_SAFE_LOCATION_HEAD;
    return mcr20 ? IDS_SAFE_LOCATION : 0;
}

struct BayDefaults {
    double approach, upper, seat;  // Y of pu and load, Z of punom and pu, Z of n and load
};
}  // namespace

const char* CScr200Rack::RackName() { return Scr200Fitted() ? "SCR200" : "MCR20"; }

CString CScr200Rack::BaySection(int index) {
    // Sections count from 0, so bay 1 of an SCR200 is "SCR200-1 Bay 0".
    return FormatString(Scr200Fitted() ? "SCR200-1 Bay %d" : "MCR20-1 Bay %d", index);
}

bool CScr200Rack::IsAvailable() { return AfxGetProfile().GetProfileInt(RackName(), "Is Available", 0) != 0; }

bool CScr200Rack::IsTipLoaded() { return systemState.machineFlags.TestBits(CMMflags::TipLoaded); }

void CScr200Rack::SetLoadedModule(int bay, bool tipLoaded) {
    m_loadedBay = bay;
    systemState.machineFlags.SetBits(CMMflags::TipLoaded, tipLoaded);
}

DWORD CScr200Rack::BayBit(int bay) {
    if (!ValidBay(bay)) return 0;
    // Both racks share one word: the SCR200 uses bits 0 to 5, the MCR20 bits 6 to 11. Bay 3 is 1
    // << 2 = 4 on the first and 1 << 8 = 256 on the second.
    return DWORD(1) << (Scr200Fitted() ? bay - 1 : bay + 5);
}

double CScr200Rack::DefaultBayX(int index) {
    // The gap is added to the pitch from index 3 on: bay 4 lies at 3 * 1.181102 + 1.377953, about
    // 4.92126, on an SCR200 and at 3.543307 on an MCR20.
    return index * kBayPitch + (Scr200Fitted() && index + 1 >= kFirstBayAfterGap ? kScr200Gap : 0.0);
}

bool CScr200Rack::IsBayOccupied(int bay) const { return (m_occupancy & BayBit(bay)) != 0; }

void CScr200Rack::SetBayOccupied(int bay, bool on) {
    if (!ValidBay(bay)) return;
    const DWORD bit = BayBit(bay);
    m_occupancy = on ? m_occupancy | bit : m_occupancy & ~bit;
    AfxGetProfile().WriteProfileInt(kProbeSection, "SCR200", int(m_occupancy));
}

void CScr200Rack::LoadState() {
    const CProfile& p = AfxGetProfile();
    m_occupancy = DWORD(p.GetProfileInt(kProbeSection, "SCR200", 0));
    m_loadedBay = p.GetProfileInt(kProbeSection, "SCR200 Bay Loaded", 0);
    m_requestedBay = p.GetProfileInt(kProbeSection, "SCR200 Bay Requested", 0);
    systemState.machineFlags.SetBits(CMMflags::TipLoaded, p.GetProfileInt(kProbeSection, "SCR200 Tip Loaded", 0) & 1);
}

void CScr200Rack::SaveState() const {
    CProfile& p = AfxGetProfile();
    // The tip-loaded flag is left out here; WriteModuleState stores it with the two bays when a
    // pick-up or drop is recorded.
    p.WriteProfileInt(kProbeSection, "SCR200 Bay Loaded", m_loadedBay);
    p.WriteProfileInt(kProbeSection, "SCR200 Bay Requested", m_requestedBay);
    p.WriteProfileInt(kProbeSection, "SCR200", int(m_occupancy));
}

void CScr200Rack::WriteModuleState() const {
    CProfile& p = AfxGetProfile();
    p.WriteProfileInt(kProbeSection, "SCR200 Bay Loaded", m_loadedBay);
    p.WriteProfileInt(kProbeSection, "SCR200 Bay Requested", m_requestedBay);
    p.WriteProfileInt(kProbeSection, "SCR200 Tip Loaded", IsTipLoaded() ? 1 : 0);
}

void CScr200Rack::RecordPickUp() {
    SetLoadedModule(m_requestedBay, true);
    m_requestedBay = 0;
    WriteModuleState();
}

void CScr200Rack::RecordDrop() {
    // The requested bay stays as it is: in a change the drop comes first, and the later
    // RecordPickUp still needs it.
    SetLoadedModule(0, false);
    WriteModuleState();
}

bool CScr200Rack::LoadOrientation() {
    const CProfile& p = AfxGetProfile();
    const char* section = RackName();
    // Overwrites the global entry even when the rack is not available. Missing keys give a zero
    // origin and unit axes, so rack and machine coordinates would coincide.
    view_tp& cs = PcsTable[kRackSlot];
    for (int i = 0; i < 3; ++i) {
        cs.origin[i] = p.GetProfileDouble(section, FormatString("Rack 0 Orient%d", i).c_str(), 0.0);
        for (int j = 0; j < 3; ++j)
            cs.axes[i][j] = p.GetProfileDouble(section, FormatString("Rack 0 m%d%d", i, j).c_str(), i == j ? 1.0 : 0.0);
    }
    return p.GetProfileInt(section, "Is Available", 0) != 0;
}

void CScr200Rack::LoadBayTable() {
    const CProfile& p = AfxGetProfile();
    const bool scr200 = Scr200Fitted();
    const BayDefaults d = scr200 ? BayDefaults{-0.875, 0.025, -0.175} : BayDefaults{-0.68, 0.025, 0.13};
    const struct {
        const char* stem;
        double (*table)[3];
        double y, z;
    } points[] = {
        {"n", n, 0.0, d.seat}, {"pu", pu, d.approach, d.upper}, {"punom", punom, 0.0, d.upper},
        {"load", load, d.approach, d.seat},
    };
    for (int i = 0; i < kBayCount; ++i) {
        const CString section = BaySection(i);
        const double x = DefaultBayX(i);
        for (const auto& point : points) {
            // Each coordinate falls back on its own, so a partly filled section mixes stored
            // values with defaults.
            const double defaults[3] = {x, point.y, point.z};
            for (int c = 0; c < 3; ++c)
                point.table[i][c] =
                    p.GetProfileDouble(section.c_str(), FormatString("Rack %s%d", point.stem, c).c_str(), defaults[c]);
        }
    }
}

bool CScr200Rack::MoveToStaging(int code) {
    const CProfile& p = AfxGetProfile();
    const char* section = RackName();
    staging[0] = p.GetProfileDouble(section, "Rack 0 X Staging", 0.0);
    staging[1] = p.GetProfileDouble(section, "Rack 0 Y Staging", 0.0);
    staging[2] = p.GetProfileDouble(section, "Rack 0 Z Staging", 0.0);
    // With a motorized head every staging move is a hold that carries its code; otherwise just the
    // staging after a pick-up is. The point is already in machine coordinates and needs no
    // PcsToMcs.
    if (m_host.IsMotorizedHead() || code == kHoldStageOut)
        m_pMachine->PerformMove(kMoveHold, staging[0], staging[1], staging[2], 0.0, double(code), 0.0);
    else
        m_pMachine->PerformMove(kMoveStandOff, staging[0], staging[1], staging[2], 0.0, 0.0, 0.0);
    return true;
}

bool CScr200Rack::PrepareDcc() {
    if (!m_pMachine->SwitchMotors(kReasonMotors, 1, kMotorWait)) return false;
    m_pMachine->ActivateModeDCC(kReasonDcc);
    return true;
}

// A speed of 0 would leave the rack moves standing still.
double CScr200Rack::RackSpeed() const {
    const int speed = AfxGetProfile().GetProfileInt(kProbeSection, "SCR200 Speed", kDefaultRackSpeed);
    return speed < 1 ? m_host.GetTraverseSpeed() : double(speed);
}

void CScr200Rack::QueueBayMoves(int bay, const std::array<BayMove, 4>& moves) {
    // Reloading for each sequence lets a mounting chosen on the orientation page take effect at
    // the next one. The caller must have set slot and checked the bay, because bay - 1 indexes the
    // tables directly.
    LoadOrientation();
    LoadBayTable();
    for (const BayMove& move : moves) {
        double t[3];
        PcsToMcs(t, (this->*move.table)[bay - 1], slot, 1);
        m_pMachine->PerformMove(move.kind, t[0], t[1], t[2], 0.0, double(move.hold), 0.0);
    }
}

bool CScr200Rack::Park(int bay) {
    if (!ValidBay(bay)) return false;
    slot = kRackSlot;
    MoveToStaging(kHoldStageIn);
    m_host.SetTraverseSpeed(RackSpeed());
    // Comes in at seat level, holds at n for the drop-off, rises to punom and backs out to pu.
    // With the SCR200 defaults, bay 1 gives (0, -0.875, -0.175), (0, 0, -0.175), (0, 0, 0.025) and
    // (0, -0.875, 0.025) in rack coordinates.
    QueueBayMoves(bay, {{{&CScr200Rack::load, kMoveStandOff, 0},
                         {&CScr200Rack::n, kMoveHold, kHoldDropOff},
                         {&CScr200Rack::punom, kMoveStandOff, 0},
                         {&CScr200Rack::pu, kMoveStandOff, 0}}});
    // GetTraverseSpeed returns the normal speed of the settings, not the one set above, so this
    // ends the rack speed.
    m_host.SetTraverseSpeed(m_host.GetTraverseSpeed());
    return true;
}

bool CScr200Rack::PickUp(int bay, bool confirm) {
    const bool run = m_host.IsRunActive();
    // This also turns away a bay outside 1 to 6, whose occupancy mask is 0, before it can index
    // the tables.
    if (!IsBayOccupied(bay)) {
        Warn(IDS_BAY_EMPTY);
        if (run) m_pRun->AbortProgramRun();
        return false;
    }
    if (bay == m_loadedBay) {
        if (!run) Warn(IDS_ALREADY_ON_PROBE);
        return false;
    }
    // Without a stored rack coordinate system the bay points would be taken at the machine origin.
    if (!IsAvailable()) {
        Warn(IDS_NOT_REGISTERED);
        return false;
    }
    const bool tipLoaded = IsTipLoaded();
    // A loaded module needs a bay to go back to, so an unknown one stops the change before any
    // move.
    if (tipLoaded && !ValidBay(m_loadedBay)) {
        RefuseNoBay(m_loadedBay);
        return false;
    }
    if (confirm) {
        const UINT question = PickUpQuestion(run, m_pMeasure->IsPcs1Established(), m_host.IsMotorizedHead());
        if (question && !Confirm(AfxLoadString(question))) return false;
    }
    if (!PrepareDcc()) return false;
    slot = kRackSlot;
    // Recorded before any move is queued, because RecordPickUp takes the bay from here.
    m_requestedBay = bay;
    AfxGetProfile().WriteProfileInt(kProbeSection, "SCR200 Bay Requested", bay);
    // Park makes its own staging move. With nothing to park, the MCR20 goes straight to the bay.
    if (tipLoaded)
        Park(m_loadedBay);
    else if (!Mcr20Fitted())
        MoveToStaging(kHoldStageIn);
    // Park has put the normal speed back, so the rack speed is set again.
    m_host.SetTraverseSpeed(RackSpeed());
    // Park's path in reverse, with the hold at punom instead of n: in at the upper level, down to
    // the seat level and out to load.
    QueueBayMoves(bay, {{{&CScr200Rack::pu, kMoveStandOff, 0},
                         {&CScr200Rack::punom, kMoveHold, kHoldPickUp},
                         {&CScr200Rack::n, kMoveStandOff, 0},
                         {&CScr200Rack::load, kMoveStandOff, 0}}});
    MoveToStaging(kHoldStageOut);
    m_host.SetTraverseSpeed(m_host.GetTraverseSpeed());
    if (!run) m_pMachine->ActivateModeJOY(kReasonPickUpDone);
    return true;
}

void CScr200Rack::InstallStylus(int bay, bool keepOnProbe, bool parkCurrentFirst, bool plainPrompt) {
    if (!ValidBay(bay)) {
        RefuseNoBay(bay);
        return;
    }
    // The cancelled exits up to the attach prompt go through this, so neither the rack speed nor a
    // disabled table is left behind.
    const auto abort = [this] {
        m_host.SetTraverseSpeed(m_host.GetTraverseSpeed());
        m_host.SetTableEnabled(true);
    };
    m_host.SetTraverseSpeed(RackSpeed());
    if (parkCurrentFirst && IsTipLoaded()) {
        const Stylus_tp* current = TheStylusDb().GetCurrent();
        if (current && !ValidBay(current->bay)) {
            RefuseNoBay(current->bay);
            return abort();
        }
        if (!Confirm(AfxLoadString(IDS_SAFE_LOCATION), MB_SYSTEMMODAL) || !PrepareDcc()) return abort();
        m_pMachine->ActivateModeDCC(kReasonInstallPark);
        if (current) Park(current->bay);
        if (!Mcr20Fitted()) MoveToStaging(kHoldStageIn);
        m_pMachine->ActivateModeJOY(kReasonInstallParked);
    }
    m_host.SetTableEnabled(false);
    const CString text = AfxFormatStringId(IDS_ATTACH_PROBE, Mcr20Fitted() ? "MCR20" : "SCR200");
    bool stage = false;
    bool ok;
    // A plain OK or Cancel serves on request, or when a fixed head already carries a tip. A
    // motorized head also gets the answer kStage, and a fixed head without a tip is shown the
    // attach-module text.
    if (plainPrompt || (!m_host.IsMotorizedHead() && IsTipLoaded())) {
        ok = Confirm(text, MB_SYSTEMMODAL);
    } else if (m_host.IsMotorizedHead()) {
        const int answer = m_pProgram->PromptWithStage(text);
        stage = answer == CProgramForProbe::kStage;
        ok = answer != IDCANCEL;
    } else {
        ok = Confirm(AfxLoadString(IDS_ATTACH_MODULE), MB_SYSTEMMODAL);
    }
    if (!ok) return abort();
    m_host.SetTableEnabled(true);
    // The table is enabled again by now, so a refusal has just the speed to restore.
    if (IsBayOccupied(bay) && !Confirm(AfxLoadString(IDS_REPLACE_TIP), MB_SYSTEMMODAL)) {
        m_host.SetTraverseSpeed(m_host.GetTraverseSpeed());
        return;
    }
    // A module kept on the probe is recorded as loaded at once, since no pick-up hold will report
    // it. Otherwise Park queues the moves that put it into the bay.
    if (keepOnProbe) {
        if (m_host.IsMotorizedHead() && stage) {
            m_pMachine->ActivateModeDCC(kReasonInstallStage);
            MoveToStaging(kHoldStaged);
            m_pMachine->ActivateModeJOY(kReasonInstallStaged);
        }
        SetLoadedModule(bay, true);
    } else {
        m_pMachine->ActivateModeDCC(kReasonInstallPlace);
        Park(bay);
        if (!Mcr20Fitted()) MoveToStaging(kHoldStageIn);
        m_pMachine->ActivateModeJOY(kReasonInstallPlaced);
    }
    m_host.SetTraverseSpeed(m_host.GetTraverseSpeed());
    // The bit means that the bay has a module assigned, not that it sits there now: it is set even
    // when the module stays on the probe, and PickUp refuses a bay without it.
    SetBayOccupied(bay, true);
}
