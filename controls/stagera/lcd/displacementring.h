// The approach direction of the command-queue builds: the unit displacements of the last five status
// reports that moved the machine more than 0.005, summed and normalised once five are in.
#pragma once

class CDisplacementRing {
public:
    // Takes the position of a status report. The first report only gives the starting point.
    void Add(double x, double y, double z);
    // 0, 0, 0 until five displacements are in.
    void Direction(double& i, double& j, double& k) const;

private:
    bool m_started = false;
    double m_previous[3] = {};
    double m_ring[5][3] = {};
    int m_index = 0;
    int m_fill = 0;
    double m_direction[3] = {};
};
