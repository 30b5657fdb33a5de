// The main window in the roles the stylus pages need of it: the qualification page and the stylus manager.
#pragma once
#include "ornvik/probe/styluscapturepts.h"
#include "ornvik/probe/stylusselect.h"

// Forward declarations are enough here because the class stores references only; including
// mainwnd.h is left to the source file.
class CInspectionDocument;
class MainWnd;

// One object plays both roles. Apart from its two references it holds no state, so an answer
// reflects the window, document or system state at the time of the call.
class CMainWndStylusCaptureHost : public CStylusCaptureHost, public CStylusSelectHost {
public:
    CMainWndStylusCaptureHost(MainWnd& frame, CInspectionDocument& document) : m_frame(frame), m_document(document) {}

    void StartMeasure(int command) override;
    void SetCurrentCommand(int command) override;
    void ShowPrompt(const CString& text) override;
    void SetRequiredHits(int count) override;
    int HitsTaken() const override;
    void RestoreStatusText() override;
    bool HasDcc() const override;
    double UnitFactor() const override;
    int DisplayPrecision() const override;
    bool HeadOptionOn() const override;
    void RemoveLastHit() override;
    void EndFeature() override;
    void RecordPoint() override;
    bool LaserScanLine() override;
    bool LaserScanAvailable() const override;
    int PrepareSphereMoves(double radius, const double* axis, const double* start, int hitsPerRing) override;
    bool ExecuteSphereMoves() override;
    void StopAutoRun() override;
    bool MotorsOn() const override;
    bool MachineHomed() const override;
    void ChangeStylus(int id) override;
    int CurrentCommand() const override;
    bool IsRunActive() const override;
    void ClearRunStart() override;
    // Null when neither rack option is set; otherwise a borrowed pointer that the caller must not
    // delete.
    CScr200Rack* Rack() override;

private:
    // Both references are bound at construction and cannot be changed later, so the window and the
    // document must outlive this object.
    MainWnd& m_frame;
    CInspectionDocument& m_document;
};
