// The Modify menu's changes of the recorded program: the deleted mark set and cleared, an entry moved,
// an entry removed for good with the rest renumbered, and the edit-history window that lists the changes
// with their snapshots. It reaches the main window through the program's host.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "framework/gui/cmdtarget.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/program/editforrun.h"
#include "ornvik/model/programundoforparts.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/insertposition.h"

class CObList;
class CMachineForProgram;
class CProbeForProgram;
class CProgramHost;
class MainObject;
class ent_tp;

class CProgramEdit : public CCmdTarget,
                     public CEditHistoryHost,
                     public CDocumentListener,
                     public CEditForRun,
                     public CProgramUndoForParts {
public:
    enum : UINT {
        ID_UNDELETE_BUTTON = 10117,
        ID_UNDELETE = 10118,
        ID_MOVE = 10207,
        ID_TOGGLE_EDIT_HISTORY = 2724,
        ID_HISTORY_RESTORE = 2725,
        ID_HISTORY_CLEAR = 2726,
        ID_UNDO = 10121,
        ID_UNDO_SECOND = 40232,
        ID_INSERT = 10119,
        kInsertModeKeys = 256,
    };
    // Undo's caller codes: the command and the manual insertion dialog, the CAD set-up's "Clear Last", the
    // step back of a run (no refill, rack pick-up or restart) and Delete all records after (no refill and
    // nothing after the global state).
    enum : int { kUndoFull = 10121, kUndoClearLast = 2568, kUndoQuiet = 423, kUndoMinimal = 846 };
    enum : UINT {
        IDS_NO_LIBRARY_INSERT = 68,
        IDS_NOT_DELETABLE = 158,
        IDS_NO_COMPATIBLE = 1242,
        IDS_NOTHING_TO_DELETE = 1293,
    };

    explicit CProgramEdit(CProgramHost& host);
    void SetMachine(CMachineForProgram& machine) { m_machine = &machine; }
    void SetProbe(CProbeForProgram& probe) { m_probe = &probe; }
    ~CProgramEdit() override;
    CProgramEdit(const CProgramEdit&) = delete;
    CProgramEdit& operator=(const CProgramEdit&) = delete;

    // Modify/Insert: new entries go after the chosen one until the first of them is output.
    void OnInsert();
    CInsertPosition& InsertPosition() { return m_insert; }
    bool IsInsertActive() const { return m_insert.IsActive(); }
    // The first output feature ends insert mode and the saved coordinate system comes back; false when
    // insert mode was not active.
    bool EndInsertAtOutput();
    // The stop command: as at the output, with the normal keys and no target window.
    void EndInsertMode();
    // Arrival at the next path's first stand-off point: the path taught since the inserted feature goes
    // in front of the next path, whose leading intermediate points it replaces.
    void StitchInsertedPath() override;

    // (Un)Delete: 1 when an entry was toggled.
    int OnUnDelete(UINT command);
    // Mode 0 toggles the deleted mark, any other mode sets it to bit 0 of the value.
    void Delete(int featureNumber, int mode, int value);
    void P_Move();
    // Moves the entry numbered from after the one numbered after; false after the refusal's message.
    bool MoveFeature(int from, int after);
    // Removes the entry for good; 1 on success.
    int DeleteAndRenumber(int featureNumber);

    // 1 when the minimal variant completed, else 0 (also when it stopped early).
    int OnUndo(int caller) override;
    void OnUpdateUndo(CCmdUI* pCmdUI);
    // The unique ids of the entries this one holds a use of.
    static std::vector<int> SourceIds(const ent_tp& entry);

    // Command 2724: opens the window with a new history, or closes it.
    void OnToggleEditHistory();
    void CloseEditHistory() override;
    CEditHistory* GetEditHistory() const { return m_pHistory.get(); }
    // A new inspection starts its edit history empty.
    void OnDocumentChange(const CDocumentEvent& event) override;

private:
    void OnUnDeleteCommand(UINT command) { OnUnDelete(command); }
    void OnUndoCommand(UINT command);
    // The re-qualification question for the entries about to go; false for Cancel.
    bool AskRequalifyUndo(CObList& steps, int count);
    // The global state the undone entry had changed; false when the undo stops there.
    bool PutBackState(MainObject& program, int kind, int code, bool quiet);
    void OnHistoryCommand(UINT command);
    void OnUpdateHistoryCommand(CCmdUI* pCmdUI);
    // The number the Insert and Move dialogs propose: the one highlighted feature, else the last number.
    int DefaultFeatureNumber() const;
    void StartCommand();
    void AddHistory(const CString& text);
    void AfterReorder(const CString& historyText);
    void Refuse(UINT message);

    CFeatureHost& Features() override;
    void ClearForRestore() override;
    void ShowRestoredProgram() override;
    int CurrentStylusId() override;
    void ChangeStylus(int id) override;
    void RedrawMainWindow() override;

    bool IsInProgram(const ent_tp* entry) const;
    void LeaveInsertMode();

    CProgramHost& m_host;
    CMachineForProgram* m_machine = nullptr;
    CProbeForProgram* m_probe = nullptr;
    std::unique_ptr<CEditHistory> m_pHistory;
    CInsertPosition m_insert;
    std::int16_t m_nPcsBeforeInsert = -1;
    bool m_bStitchPending = false;

    DECLARE_MESSAGE_MAP()
};
