// The approach direction that a DCC hit carries: the direction of the measuring move that made it, from
// the target of the positioning move before it. The direction of recent travel that the event timer
// keeps lags when the host is slow and then takes in the traverse before the touch, so a hit of a
// measuring move whose start is known takes the move's own direction instead.
#pragma once
#include <deque>

class CMeasureDirections {
public:
    // The target of a positioning move: where a measuring move queued after it starts.
    void Positioned(double x, double y, double z);
    // A measuring move to the target with its tag; its start is then no longer known.
    void Measuring(double tag, double x, double y, double z);
    // The machine moves otherwise (joystick, home) or the queue is dropped: nothing known is left.
    void Forget();
    // The direction of the oldest measuring move of the tag (dropping the older ones, which ended
    // without a hit); false when none is known.
    bool Take(double tag, double& i, double& j, double& k);

private:
    struct Move {
        double tag, i, j, k;
    };
    double m_start[3] = {};
    bool m_startKnown = false;
    std::deque<Move> m_moves;
};
