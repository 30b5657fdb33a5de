// The construction handlers: features built from features already in the part program (distances,
// angles, fitted features, the cylinder from arcs and the cone analyses), the sources they record by unique
// id so that the automatic run builds them again, and the enabling of their commands. The main window owns
// one and forwards its Construct and Analysis commands, the replay of stored construction steps and the
// fitted records of its measuring routines to it.
#pragma once
#include "framework/core/cstring.h"
#include "constructhost.h"
#include "constructpartforconstructions.h"
#include "runforconstructions.h"

class CConstructRun;
class CFeatTypeFlags;
class CFeatureHost;
class CMeasureHost;
class CMeasuring;
class ent_tp;

class CConstructing {
public:
    CConstructing(CConstructHost& host, CConstructPartForConstructions& part, CFeatureHost& document)
        : m_host(host), m_part(part), m_document(document) {}
    CConstructing(const CConstructing&) = delete;
    CConstructing& operator=(const CConstructing&) = delete;
    // The automatic run whose stored constructions find no features.
    void SetRun(CRunForConstructions& run) { m_pRun = &run; }

    // Whether the command may start now.
    bool IsEnabled(UINT command) const;
    // Runs the handler of a Construct or Analysis command (the drop test on the last feature); false for a
    // command that is none of them.
    bool OnCommand(UINT command);
    // Rebuilds a stored construction step during a run; false when no handler here or elsewhere takes it.
    bool Replay(const ent_tp& step);

    // Gathers the sources of a fitted feature into the hit list, one point each, and ORs their direction
    // classes into flags; false when the construction ends here (cancelled, or refused and completed).
    bool SelectConstructionInput(int count, int minimum, CFeatTypeFlags* flags, bool useSelection);
    // Records the two sources of a two-feature construction in the order of their roles, hands the feature
    // on, completes the step and frees the construction selection.
    void StoreConstructionSources(ent_tp* record, int firstId, int secondId);
    // The measuring routine's fitted record: its source count and, when asked, the recorded sources.
    void ApplyConstruction(ent_tp* record, bool recordSources);

    // 1 done or ended as a cancelled dialog ends; 0 when a source cannot be found.
    int OnConstructDistance(UINT command);
    void OnConstructAngle();
    void OnConstructIntersect();
    void OnConstructBisector();
    // The section of a cylinder and a plane, listed; no feature.
    void OnIntersectCylinderPlane();
    void OnConstructLine();
    void OnConstructCircle();
    void OnConstructPlane();
    void OnConstructSphere();
    void OnConstructCone();
    void OnConstructCylinder();
    // 1 completed, 0 the count dialog cancelled, -1 after a message.
    int ConstructFitCylinderFromArcs();
    void OnAnalysisConeOffset();
    void OnAnalysisConeDiameter();
    void ConeDropTest(int uniqueId);

private:
    // Which selection entry plays the first role.
    enum class Roles { SelectionOrder, SecondEntryFirst };
    struct Pair {
        ent_tp* first = nullptr;
        ent_tp* second = nullptr;
        int firstId = 0;
        int secondId = 0;
        bool byPosition = false;  // the last two features, nothing selected
    };
    Pair FindPair(Roles roles) const;
    // The extended distances: the vector and the two recorded nodes, from the dialogs or, in a run, from
    // the nodes the step recorded.
    enum class ExtendedEnd { Chosen, Cancelled, Refused };
    ExtendedEnd CircleDistance(const ent_tp& a, const ent_tp& b, const CConstructRun& run, double vector[3],
                               int& first, int& second);
    ExtendedEnd SidesDistance(const ent_tp& a, const ent_tp& b, bool cylinderSphere, const CConstructRun& run,
                              double vector[3], int& first, int& second);
    // The intersection of a pair of kinds: its handler builds the point, line or circle, or ends the command.
    struct Intersection;
    enum class IntersectEnd { Built, Refused, Ended };
    using IntersectHandler = IntersectEnd (CConstructing::*)(Intersection&);
    // Null for a pair no handler takes.
    static IntersectHandler IntersectHandlerOf(int pairKinds);
    IntersectEnd IntersectAxes(Intersection& x);
    IntersectEnd IntersectCircles(Intersection& x);
    IntersectEnd IntersectPlanes(Intersection& x);
    IntersectEnd IntersectAxisWithPlane(Intersection& x);
    IntersectEnd IntersectAxisWithSphere(Intersection& x);
    IntersectEnd IntersectPlaneWithSphere(Intersection& x);
    // The features the enabling rules look at: the two picks, else the last two.
    Pair PairForEnabling() const;
    // No compatible input: the message or the run's abort question, then the step completion.
    void Refuse();
    // The same with the prompt line cleared first.
    void RefuseIntersection();
    // "Select Base Plane" on the number pad: false, the prompt cleared, when cancelled.
    bool AskBasePlane(char& key);
    // A constructed point at a machine position, located in the slot, approach (0, 0, 1).
    ent_tp* NewConstructedPoint(const double point[3], std::int16_t slot, char plane);
    // The point bisector's direction or system rule failed (status -1 or -3): its message, and the end.
    bool BisectorRuleFailed(int status);
    // A bisector choice cancelled, or no line between two axes.
    void EndBisectorCancelled();
    // A fitted construction refused, with its points taken back; a number pad cancelled.
    void RefuseFitted();
    void CancelFitted();
    // A sphere or cone through the centres of spatial sources.
    void FitThroughCentres(UINT command, int count, int (CMeasuring::*routine)(char));
    // The end of every fitted construction: no hits left, the step completed, the selection freed.
    void FinishFitted();
    // The size mode of a spatial fit: the master's in a run, else the number pad's; false when cancelled.
    bool ChooseSizeMode();
    // The tolerance sheet when tolerance prompting is on and no run is in progress, then the program.
    ent_tp* OfferAndAppend(ent_tp* record);
    void AddSourcePoint(const ent_tp& source, CFeatTypeFlags& flags);
    bool AskNumber(double minimum, double value, double maximum, int decimals, UINT promptId, UINT captionId,
                   double& result) const;
    ent_tp* DeriveCone(const ent_tp& source) const;
    void AppendDerivedCone(ent_tp* cone, bool redraw);
    bool SameSlot(int count, int from) const;

    CMeasureHost& Measure() const;
    CFeatureHost& Features() const;
    ent_tp* Feature(int fromEnd) const;
    ent_tp* FindById(int uniqueId) const;

    CConstructHost& m_host;
    CConstructPartForConstructions& m_part;
    CFeatureHost& m_document;
    CRunForConstructions* m_pRun = nullptr;
    int m_sourceCount = 0;  // the fitted feature's sources, for its record
};
