// The feature recall: a new step made from a feature of the part program, re-expressed in the current
// coordinate system, that records how it was made so that the automatic run repeats it on the source
// measured in that run.
#pragma once

class CConstructHost;
class CFeatureHost;
class CRunStatus;
class CPcsTable;
class ent_tp;

// The way the operator chose in the recall dialog: its option index 0 to 7; -1 when no dialog was used.
constexpr int kRecallNoChoice = -1;
// The results window's "Recall as a 3D Point".
constexpr int kRecallAs3dPoint = 560;

// Where a cylinder's or cone's axis (machine points) crosses the principal plane of the current system that
// lies most across it, as a machine point; the index of that plane's normal axis.
int PierceCurrentPlane(const CPcsTable& table, const double start[3], const double end[3], double out[3]);

class CRecall {
public:
    CRecall(CConstructHost& host, CFeatureHost& document);

    // mode 0 from the command and the run, 10080 or kRecallAs3dPoint from the results window.
    void RecallFeature(int featureNumber, int mode, int dialogChoice = kRecallNoChoice);

private:
    // Each rule makes its feature (null when nothing is made) and tells whether the recall ended early.
    ent_tp* RecallPoint(ent_tp& s, int mode);
    ent_tp* RecallLine(ent_tp& s, bool& early);
    ent_tp* RecallPlane(ent_tp& s);
    ent_tp* RecallCircle(ent_tp& s, bool& early);
    ent_tp* RecallAxisFeature(ent_tp& s);
    ent_tp* RecallSphere(ent_tp& s);
    ent_tp* RecallAngle(ent_tp& s);
    ent_tp* RecallDistance(ent_tp& s, bool& early);
    ent_tp* RecallSlot(ent_tp& s, bool& early);
    ent_tp* SlotPoint(const ent_tp& s, char plane);
    ent_tp* CopySlot(const ent_tp& s);
    ent_tp* FourPointIntersect(const ent_tp& s, bool& early);
    // Tolerances, nominals and label of the source, the tolerance sheet and the append.
    ent_tp* Finish(ent_tp* record, const ent_tp& s);
    void End(ent_tp* record, ent_tp& s);

    CConstructHost& m_host;
    CFeatureHost& m_document;
    const CRunStatus& m_run;
    int m_choice = kRecallNoChoice;
    int m_root = 0;
};
