// The fixed pattern of hits on the reference sphere that qualifies a stylus automatically once the operator
// has taken one hit on it: the pole, rings at polar angles 30, 60 and 90 degrees, and a climb back over the pole.
#pragma once
#include "framework/core/types.h"

class CAutoFeatureHost;

class CSphereMoves {
public:
    explicit CSphereMoves(CAutoFeatureHost& host);
    virtual ~CSphereMoves() = default;

    void Init();
    // False (and a pattern that Execute refuses) unless hits per ring lies in 3 .. 9, the radius is at least
    // 0.005 and the axis is a unit vector; the values are stored either way.
    bool Set(double radius, double i, double j, double k, double x, double y, double z, int hitsPerRing, int mode);
    // The centre lies one radius beyond the first hit along the dominant axis of its approach; the hits of the
    // pattern start a fresh list.
    void EstimateCentre();
    int GetRequiredHits() const;
    // Polar angle a from the centre's +Z, azimuth b from its +X, radians.
    void GetHitPoints(double a, double b, double* measure, double* approach) const;
    void GetApproachPoint(double a, double b, double* approach) const;
    // False, with a message and no move sent, when the set-up is not valid.
    bool Execute();

    BYTE m_bFirstPass = 1;
    double m_dStandOff = 0.25;
    double m_dRadius = 1.0;
    double m_dRadiusCorrection = 0.0;
    double m_dApproachDistance = 0.0;
    double m_dHitPosition[3] = {0.0, 0.0, 0.0};
    double m_dAxis[3] = {0.0, 0.0, 1.0};
    double m_dCentre[3] = {0.0, 0.0, 0.0};
    int m_nMode = 1;
    int m_nHitsPerRing = 3;

private:
    bool IsValid() const;
    void Move(int kind, const double* p);

    CAutoFeatureHost& m_host;
};
