// The stylus change rack (an SCR200 or an MCR20, six bays): its bay tables in rack coordinates, its
// coordinate system in slot 401, the rack state, and the move sequences that pick a module up, park it
// and install a new one. A sequence only queues moves; the hold moves among them come back through the
// table control's in-position event, whose follow-up records them here.
#pragma once
#include <array>
#include <cstdint>
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class CMachineForProbe;
class CMeasureForProbe;
class CProgramForProbe;
class CRunForProbe;

// What the rack asks of the program that drives the machine (the main window).
class CRackHost {
public:
    virtual ~CRackHost() = default;
    virtual int SetTraverseSpeed(double speed) = 0;
    // The normal traverse speed of the settings.
    virtual double GetTraverseSpeed() const = 0;
    virtual bool IsRunActive() const = 0;
    virtual bool IsMotorizedHead() const = 0;
    // The table control's Enabled property.
    virtual void SetTableEnabled(bool enabled) = 0;
};

class CScr200Rack {
public:
    static constexpr std::int16_t kRackSlot = 401;
    static constexpr int kBayCount = 6;
    // Hold codes of the rack's moves.
    enum : int { kHoldStaged = 0, kHoldStageIn = -1, kHoldStageOut = -2, kHoldDropOff = -3, kHoldPickUp = -4 };

    explicit CScr200Rack(CRackHost& host) : m_host(host) {}
    CScr200Rack(const CScr200Rack&) = delete;
    CScr200Rack& operator=(const CScr200Rack&) = delete;
    // The machine the moves go to and the run a refused pick-up abandons; set once, before the first move.
    void SetMachine(CMachineForProbe& machine) { m_pMachine = &machine; }
    void SetRun(CRunForProbe& run) { m_pRun = &run; }
    // What the pick-up asks: PCS 1 established, and the operator through the program's prompt.
    void SetMeasure(CMeasureForProbe& measure) { m_pMeasure = &measure; }
    void SetProgram(CProgramForProbe& program) { m_pProgram = &program; }

    // Parks the loaded module when there is one, then queues the pick-up of the bay's module; false
    // (nothing queued) when refused or cancelled.
    bool PickUp(int bay, bool confirm);
    // Queues the moves that put the module on the probe back into the bay; false for a bay outside 1..6.
    bool Park(int bay);
    void InstallStylus(int bay, bool keepOnProbe, bool parkCurrentFirst, bool plainPrompt);
    bool MoveToStaging(int code);
    // False when the motors did not start.
    bool PrepareDcc();
    // The rack coordinate system into slot 401; "Is Available".
    bool LoadOrientation();
    void LoadBayTable();
    void SetBayOccupied(int bay, bool on);
    bool IsBayOccupied(int bay) const;

    // The rack state. The tip-loaded bit stays in the option word, where the settings keep it.
    DWORD GetOccupancy() const { return m_occupancy; }
    void SetOccupancy(DWORD word) { m_occupancy = word; }
    int GetLoadedBay() const { return m_loadedBay; }
    int GetRequestedBay() const { return m_requestedBay; }
    static bool IsTipLoaded();
    void SetLoadedModule(int bay, bool tipLoaded);
    void SetRequestedBay(int bay) { m_requestedBay = bay; }
    // "PROBE SYSTEM": all four read, the three the settings save writes again.
    void LoadState();
    void SaveState() const;
    // The follow-up of holds -4 and -3.
    void RecordPickUp();
    void RecordDrop();

    // "SCR200" when an SCR200 is fitted, else "MCR20": the per-rack profile section.
    static const char* RackName();
    // The profile section of bay index 0..5.
    static CString BaySection(int index);
    static bool IsAvailable();
    // The bay's bit of the occupancy word for the fitted rack; 0 for a bay outside 1..6.
    static DWORD BayBit(int bay);
    // X of every point of bay index 0..5 when the profile holds none: the 30 mm pitch, and 35 mm more
    // from bay 4 of the SCR200.
    static double DefaultBayX(int index);

    // Bay k uses element k-1; rack coordinates, inch.
    double n[kBayCount][3] = {};
    double pu[kBayCount][3] = {};
    double punom[kBayCount][3] = {};
    double load[kBayCount][3] = {};
    double staging[3] = {0.0, 0.0, 0.0};  // machine coordinates
    std::int16_t slot = kRackSlot;

private:
    static bool ValidBay(int bay) { return bay >= 1 && bay <= kBayCount; }
    // The profile's rack speed, or the normal traverse speed for one below 1.
    double RackSpeed() const;
    // One move to a point of the bay's tables, through the rack system.
    struct BayMove {
        double (CScr200Rack::*table)[kBayCount][3];
        int kind;
        int hold;
    };
    // Loads the rack system and the bay tables first.
    void QueueBayMoves(int bay, const std::array<BayMove, 4>& moves);
    void WriteModuleState() const;

    CRackHost& m_host;
    CMachineForProbe* m_pMachine = nullptr;
    CRunForProbe* m_pRun = nullptr;
    CMeasureForProbe* m_pMeasure = nullptr;
    CProgramForProbe* m_pProgram = nullptr;
    DWORD m_occupancy = 0;
    int m_loadedBay = 0;
    int m_requestedBay = 0;
};
