// Automatic feature recognition: after every hit, which feature types the hits taken so far could be. Each
// test sets or clears its candidate bit in the measuring state, which the auto-close of hit entry reads.
#pragma once

class CMeasuring;
class HitCoordinates;

// The candidate bits of the measuring state.
enum : int {
    kCandidateLine = 2,
    kCandidateCircle = 4,
    kCandidatePlane = 8,
    kCandidateCylinder = 16,
    kCandidateCone = 32,
    kCandidateSphere = 64,
};

class CRecognition {
public:
    explicit CRecognition(CMeasuring& measuring) : m_measuring(measuring) {}

    // One pass over the session's hits; the candidate bits after it. A circle is never also a plane.
    int RunCandidateTests();
    // Each test's bit, 0 or 1, after it updated the candidate bits.
    int IsLineCandidate();
    int IsCircleCandidate();
    int IsPlaneCandidate();
    int IsCylinderCandidate();
    int IsConeCandidate();
    int IsSphereCandidate();

    // What the last line test found: its end points (machine) and straightness.
    const double* LineEnd1() const { return m_lineEnd1; }
    const double* LineEnd2() const { return m_lineEnd2; }
    double Straightness() const { return m_straightness; }

private:
    int SetBit(int bit, bool pass);
    int LineTest(const HitCoordinates& hits);
    int CircleTest(const HitCoordinates& hits);
    int PlaneTest(const HitCoordinates& hits);
    int CylinderTest(const HitCoordinates& hits);
    int ConeTest(const HitCoordinates& hits);
    int SphereTest(const HitCoordinates& hits);

    CMeasuring& m_measuring;
    double m_lineEnd1[3] = {0.0, 0.0, 0.0};
    double m_lineEnd2[3] = {0.0, 0.0, 0.0};
    double m_straightness = 0.0;
};
