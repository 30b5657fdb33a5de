// The direction of the machine's recent travel, from the last five position samples of the event
// timer: a unit vector once the machine has moved more than 0.005 in that time, else the small raw sum.
#pragma once

class CApproachDirection {
public:
    void Clear();
    // Takes the current position and gives the direction (i, j, k).
    void Update(double x, double y, double z, double& i, double& j, double& k);

private:
    double m_previous[3] = {};
    double m_ring[5][3] = {};
    int m_index = 0;
};
