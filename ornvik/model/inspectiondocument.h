// The inspection: the program slots, the feature counters, the measuring session, the taught path and the
// insert state, the program's file names and flags. It announces each change to the listeners that
// subscribed, in the order they did; a listener may unsubscribe while it hears one.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/types.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/characteristiccounts.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/programheader.h"
#include "ornvik/model/reportstate.h"
#include "ornvik/model/runstatus.h"

class MainObject;
class CPmacArray;
class DigitalIOFlags;
class ent_tp;

// FeatureAdded is announced as a record is appended, before the code that made it has set its tolerances,
// attributes and averaged sizes. FeatureCompleted is the later moment a measured or constructed record is
// complete: its row is listed, it is drawn, and the recovery copy takes it. Loading a program and a run's
// replay complete nothing. A record the code completes in stages (listed, then drawn once its extents are
// known) is announced once per stage, in the order the stages happen; the event's stages say which.
enum class DocumentChange {
    FeatureAdded,
    FeatureChanged,
    FeatureRemoved,
    ProgramReset,
    ProgramLoaded,
    CoordinateSystemChanged,
    ModesChanged,
    RunStarted,
    RunCompleted,  // the run went through its last step: its results are final (before it is left)
    RunEnded,      // the run is left, whether it went through or was stopped
    FeatureCompleted,
};

// The stages of a completion an announcement covers.
namespace FeatureCompletion {
inline constexpr unsigned kListed = 1;     // its results row, and its line in the edit history
inline constexpr unsigned kNoHistory = 2;  // with kListed: the row without the history line
inline constexpr unsigned kDrawn = 4;      // the graphics window draws it
inline constexpr unsigned kJournaled = 8;  // the recovery copy appends the program's new steps
}  // namespace FeatureCompletion

struct CDocumentEvent {
    DocumentChange change;
    const ent_tp* feature = nullptr;  // the feature added or changed; one removed while it still exists
    int uniqueId = 0;                 // the feature's, the only trace of one already removed
    int pcsSlot = 0;                  // the coordinate system made current
    unsigned stages = 0;              // FeatureCompleted's, of FeatureCompletion
};

class CDocumentListener {
public:
    virtual ~CDocumentListener() = default;
    virtual void OnDocumentChange(const CDocumentEvent& event) = 0;
};

class CInspectionDocument {
public:
    CInspectionDocument() = default;
    CInspectionDocument(const CInspectionDocument&) = delete;
    CInspectionDocument& operator=(const CInspectionDocument&) = delete;
    // Deletes the programs of the three slots and the pending motion path.
    virtual ~CInspectionDocument();

    // Slot 1 the current program, 2 the master program of an automatic run, 3 the control-file database.
    MainObject* GetProgramObject(int slot) const;
    MainObject* EnsureProgramObject(int slot);
    void DeleteProgramObject(int slot);
    // The program of one slot becomes that of the other, whose program is deleted; the first is left empty.
    void MoveProgramObject(int from, int to);
    // which 1 asks of the master program, any other value of the current program.
    bool IsProgramEmpty(int which) const;

    void Subscribe(CDocumentListener* listener);
    void Unsubscribe(CDocumentListener* listener);
    void Announce(const CDocumentEvent& event);
    void Announce(DocumentChange change, const ent_tp* feature = nullptr);
    void AnnounceRemoved(int uniqueId) { Announce({DocumentChange::FeatureRemoved, nullptr, uniqueId, 0}); }
    // Without a record (it was not appended) only the recovery copy takes what changed.
    void AnnounceCompleted(ent_tp* record, unsigned stages);
    // Makes the slot the current coordinate system (see CPcsTable::MakeCurrent) and announces it.
    void MakePcsSlotCurrent(std::int16_t slot, bool finished);

    // Adds the step's reported characteristics to the run's counts.
    void CountCharacteristics(const ent_tp& step);
    // The counts afresh, of every step of the current program but its first (the program header).
    void RecountCharacteristics();
    // Without a counter nothing is counted.
    void SetCharacteristicCounter(CCharacteristicCounter* counter) { m_counter = counter; }

    std::int16_t featureCount = 0;
    std::int16_t lastFeatureNumber = 0;
    int stepCount = 0;
    CMeasureSession session;                     // the feature being measured
    double approachVector[3] = {0.0, 0.0, 0.0};  // the approach of the next hits, machine coordinates
    CPmacArray* pendingPath = nullptr;           // taught since the last feature; owned until a feature takes it
    int autoFeatureState = 0;                    // 1 while a dialog's feature is measured, 2 once it is complete
    BYTE libraryInsertion = 0;
    BYTE libraryLock = 0;                        // new records are locked, inside a linked library block
    // While a library insertion replays a coordinate-system step, its commands take their values from
    // replayedStep instead of asking.
    BYTE libraryReplay = 0;
    const ent_tp* replayedStep = nullptr;
    BYTE firstRunPending = 0;                    // set by a new inspection
    int insertAfter = 0;                         // the feature number new records follow in insert mode
    BYTE insertContinue = 0;
    int dccSetting = 0;                          // "DCC Settings" / "DCC"
    CString programFileName;                     // the current program's path
    CString displayPath;                         // the path the caption shows
    CString pendingFileName;                     // opened by the next new inspection
    BYTE askFileName = 1;                        // the next File/Save asks for a name
    BYTE loadSucceeded = 0;
    BYTE useDefaultPath = 1;                     // "SYSTEM SETTINGS" / "Use Default Path"
    BYTE partLocated = 0;                        // a coordinate-system reset keeps the records
    int motionCheck = 0;
    double probeDirection[3] = {0.0, 0.0, 0.0};
    double robotStage[3] = {0.0, 0.0, 0.0};
    // The run's counts: the reported characteristics of the steps counted since they were reset, whatever
    // the results window shows, filters or hides.
    CCharacteristicCounts characteristicCounts;
    // The report header's texts.
    CProgramHeader header;
    // The report order and print selection, read by the listing and the printed report alike.
    CReportState reportState;
    // Written by the run alone; parts without the document are handed it to read.
    CRunStatus runStatus;
    // The part coordinate systems and the current one.
    CPcsTable& pcs = theProcessPcsTable;
    // The machine's digital lines, which the start of an inspection reads; handed at composition.
    const DigitalIOFlags* digitalIO = nullptr;

private:
    MainObject* m_programs[3] = {nullptr, nullptr, nullptr};
    std::vector<CDocumentListener*> m_listeners;
    CCharacteristicCounter* m_counter = nullptr;
};
