// The measure commands, feature completion and the measuring routines that turn the current-hit list
// into point, line, circle, plane, sphere, cylinder and cone features. The main window owns one and
// forwards its measure commands, hit completions and routine calls to it.
#pragma once
#include "framework/core/cstring.h"
#include "measurehost.h"
#include "measurestate.h"

class CMeasuring {
public:
    explicit CMeasuring(CMeasureHost& host) : m_host(host) {}
    CMeasuring(const CMeasuring&) = delete;
    CMeasuring& operator=(const CMeasuring&) = delete;

    // The measure command handler; always TRUE (handled).
    BOOL OnMeasure(UINT command);
    // A point with a known probing direction (40009 to 40018, 280); 1 handled, 0 another command or the
    // stylus question declined.
    int OnPointCommand(UINT command);
    // kind 0 any qualification, 'B' ball, 'C' cylinder, 'T' taper, 'G' Gauss, 'V' video cross hair.
    static bool IsQualifyCommand(int command, char kind);
    void CreateDigitizedPointsFeature();
    // Runs after every change of the hit count; always 1.
    int CompleteFeature(int unused1 = 0, int unused2 = 0);
    // Empties the current-hit list (the list stays), the approach classes and the hits taken.
    void ClearHits();

    // 1: too few hits, the list stays; 0 otherwise.
    int MeasurePoint(char method);
    int MeasureLine(char method, bool recordSources = false);
    int MeasureCircle(char method, int blockValue = 0, bool recordSources = false);
    int MeasurePlane(char method, bool recordSources = false);
    int MeasureSphere(char method);
    int MeasureCylinder(char method, int unused = 0, bool recordSources = false);
    int MeasureCone(char method);

    // True: discard the feature (Re-Measure).
    bool CheckFormLimit(double form, bool ask);

    CMeasureState& State() { return m_state; }
    const CMeasureState& State() const { return m_state; }

private:
    friend class CHitEntry;
    int& Command();
    int& HitsTaken();
    void SetRemaining(int count);
    int RequiredHitsFor(int command, int& minimum, bool& fromShapeSetting) const;
    bool AskRequiredHits(int minimum);
    bool ChooseDirection(UINT command);
    void CloseAutoCollection(UINT command);
    // The tail after a record is built: sheet, append, construction, run attributes. Null when not appended.
    ent_tp* AppendRecord(ent_tp* record, bool offerSheet, char method, bool recordSources);
    void FinishFeature(ent_tp* record, bool dwell);
    void InsufficientHits(int listed);
    bool FormRejected(double form);
    double TipRadius() const;
    bool AutoDirection() const;
    CString MeasurePrompt(const CString& label, UINT typeId) const;
    CString SizeLabel() const;

    CMeasureHost& m_host;
    CMeasureState m_state;
};
