// The commands that build a part coordinate system from the features just measured: Orient levels the
// primary axis, Align turns the secondary one, Origin sets one to three origin coordinates; Rotate,
// Translate and ICS to PCS derive one from the current system in one step. Each works on a
// new slot of the table, records its program step and, once the record is complete, numbers it. The
// automatic run replays the steps through the same operations.
#pragma once
#include <cstdint>
#include <initializer_list>
#include "framework/core/types.h"

class CInspectionDocument;
class CPcsHost;
class CRunStatus;
class CPcsTable;
class ent_tp;

// The slot of NewPcsSlot, or -1 once the operator has been told that the table is full.
std::int16_t NewPcsSlotOrRefuse(CPcsTable& pcs, CPcsHost& host);

class CPcsCommands {
public:
    // The document's run status tells whether the commands replay a run's steps.
    CPcsCommands(CPcsHost& host, CInspectionDocument& document);

    bool IsEnabled(UINT command);
    void OnOrient();
    // Always handled.
    BOOL OnAlign(UINT command);
    // mode 0 asks which coordinates to set; 1 to 7 (bit 1 X, 2 Y, 4 Z) replays them.
    void OnOrigin(int mode);
    // The datum bonus of a circle set as origin of the current record in the axes of flags (X, Y, Z).
    void CheckOriginCircle(const ent_tp& f, const int flags[3]);
    // Rotate (10044, also 10046) or Translate (10045) with the values of their dialogs.
    int OnRotateTranslate(UINT command);
    // The same from recorded values (inches, radians): the run and the results window.
    void ApplyRotateTranslate(const double values[3], UINT command);
    // The current system, levelled or not, as a complete numbered one.
    void OnIcsToPcs();
    // A step of the quick-PCS sequence.
    BOOL OnQuick(UINT command);

private:
    // The common start: the action id, the repeat check and the feature; null when refused.
    ent_tp* Begin(int action, std::initializer_list<int> keep);
    // The end of Align and Origin: a complete record is numbered and its step recorded.
    void Establish(std::int16_t slot);
    void Finish();
    // The end of Rotate and Translate: a complete record with its step, or the slot given back.
    void FinishDerived(ent_tp* step, const double values[3], bool fromDialog);
    // The step replayed by the automatic run, null outside a run.
    const ent_tp* MasterStep() const;
    // The master step's axis character during a run, else the operator's choice; -1 on Cancel.
    int AskAxis(UINT promptId, const char* const choices[3]);

    CPcsHost& m_host;
    CInspectionDocument& m_doc;
    CPcsTable& m_pcs;
    const CRunStatus& m_run;
};
