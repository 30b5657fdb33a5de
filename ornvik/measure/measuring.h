// The measure commands, feature completion and the measuring routines that turn the hits of the measuring
// session into point, line, circle, plane, sphere, cylinder and cone features. The measure part owns one
// on the document's session and hands it its measure commands, hit completions and routine calls.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/geometry/hitview.h"
#include "measurehost.h"
#include "measurepartformeasuring.h"
#include "measurestate.h"

class CFeatureHost;
class CMeasureSession;
class CPcsTable;
struct FeatureSource;

class CMeasuring {
public:
    CMeasuring(CMeasureHost& host, CMeasurePartForMeasuring& part, CFeatureHost& document);
    CMeasuring(const CMeasuring&) = delete;
    CMeasuring& operator=(const CMeasuring&) = delete;

    // The measure command handler; always TRUE (handled).
    BOOL OnMeasure(UINT command);
    // A point with a known probing direction (ID_POINT_MINUS_Y to ID_POINT_PLUS_Y, ID_POINT_AUTO_DIRECTION);
    // 1 handled, 0 another command or the stylus question declined.
    int OnPointCommand(UINT command);
    // kind 0 any qualification, 'B' ball, 'C' cylinder, 'T' taper, 'G' Gauss, 'V' video cross hair.
    static bool IsQualifyCommand(int command, char kind);
    // False when the command hands its hits to a part of the program that is not built: the host's role
    // answers that it is not available.
    bool IsAvailable(int command) const;
    // The message that says so, 0 for an available command.
    UINT NotAvailableMessage(int command) const;
    void CreateDigitizedPointsFeature();
    // Runs after every change of the hit count; always 1.
    int CompleteFeature();
    // Ends the hits of the feature (the command stays), the approach classes and the hit display.
    void ClearHits();

    // 1: too few hits, they stay; 0 otherwise.
    int MeasurePoint(char method);
    int MeasureLine(char method, bool recordSources = false);
    int MeasureCircle(char method, int blockValue = 0, bool recordSources = false);
    // The radius scan's teach from the three hits: the plane of the hits gives the scan frame, the circle
    // fitted in it the arc. False when no radius scan dialog takes it.
    bool TeachRadiusScan();
    int MeasurePlane(char method, bool recordSources = false);
    int MeasureSphere(char method);
    int MeasureCylinder(char method, bool recordSources = false);
    int MeasureCone(char method);

    // True: discard the feature (Re-Measure).
    bool CheckFormLimit(double form, bool ask);

    CMeasureState& State() { return m_state; }
    const CMeasureState& State() const { return m_state; }
    CMeasurePartForMeasuring& Part() { return m_part; }
    // The document the features are appended and announced to, and its window services.
    CFeatureHost& Document() const { return m_document; }
    CMeasureSession& Session() { return m_session; }
    // The document's table of coordinate systems.
    CPcsTable& Pcs() const { return m_pcs; }
    const CMeasureSession& Session() const { return m_session; }

private:
    friend class CHitEntry;
    // One pass of feature completion: the prompt it shows and what its routine did.
    struct Completion {
        CString prompt;
        bool done = false;       // a routine ran
        int result = 0;          // its answer; 1 keeps the hits for more
        bool qualified = false;  // a qualification ran: the display keeps its count
        bool pointDone = false;  // a point ran: the display shows 1
        bool stop = false;       // completion ends at once, hits and prompt as they are
    };
    using Completer = void (CMeasuring::*)(Completion&);
    struct CompletionRow;
    static const CompletionRow* CompletionOf(int command);

    void Step(Completion& step, int result);
    bool HitsComplete() const;
    void CompletePoint(Completion& step);
    void CompleteLine(Completion& step);
    void CompleteCircle(Completion& step);
    void CompleteRadialContourCircle(Completion& step);
    void CompletePlane(Completion& step);
    void CompleteSphere(Completion& step);
    void CompleteCylinder(Completion& step);
    void CompleteCone(Completion& step);
    void CompleteGenerator(Completion& step);
    void CompleteLineScan(Completion& step);
    void CompleteDigitizing(Completion& step);
    void CompleteQualification(Completion& step);
    void CompleteTouchScan(Completion& step);
    void CompleteFourPointPrompt(Completion& step);
    void CompleteSlotWebPrompt(Completion& step);
    void CompleteCadPoint(Completion& step);
    void CompleteVectorPoint(Completion& step);
    void CompleteVectorPointThenDirection(Completion& step);
    void CompleteSurfaceNormal(Completion& step);
    void CompleteRackPlane(Completion& step);
    void CompleteRackLine(Completion& step);
    void CompleteRackPoint(Completion& step);
    void CompleteBallBar(Completion& step);
    void CompleteOneStepPcs(Completion& step);
    void CylinderHints(UINT caption);
    // false when the operator cancelled the plane.
    bool ChoosePlane();

    void SetRemaining(int count);
    // A routine's feature: in the current system, with the current modes and the session's hits.
    void Measured(FeatureSource& source, char method);
    int RequiredHitsFor(int command, int& minimum, bool& fromShapeSetting) const;
    bool AskRequiredHits(int minimum);
    bool ChooseDirection(UINT command);
    void CloseAutoCollection(UINT command);
    // The tail after a record is built: sheet, append, construction, run attributes. Null when not appended.
    ent_tp* AppendRecord(ent_tp* record, bool offerSheet, char method, bool recordSources);
    void FinishFeature(ent_tp* record, bool dwell);
    // The hits stay for more: hits taken := listed, the remaining display, and the message.
    void KeepHits(int listed, UINT message);
    void InsufficientHits(int listed);
    // Hits that define no feature of their kind: the message, and in a run the step asks for them again.
    void RefuseHits(UINT message);
    bool FormRejected(double form);
    void RefitToExtremePoints(ent_tp& circle);
    double TipRadius() const;
    // The least extent across a direction that hits need to define it: the machine's repeatability setting
    // or, where none is set, a share of the tip's diameter.
    double ResolvableSpread() const;
    // How many directions the hits define beyond that.
    int DefinedDimensions(const HitView& hits) const;
    bool AutoDirection() const;
    // Hole or boss from the probe position; not for the hits of a generated path, whose dialog set the
    // side: the approach of a hit after a traverse move says nothing of the side.
    bool SideFromProbe() const;
    CString MeasurePrompt(const CString& label, UINT typeId) const;
    CString SizeLabel() const;

    CMeasureHost& m_host;
    CMeasurePartForMeasuring& m_part;
    CFeatureHost& m_document;
    CMeasureSession& m_session;
    CPcsTable& m_pcs;
    CMeasureState m_state;
};
