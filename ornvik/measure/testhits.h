// The test command: the simulated probe hits of the current measure command, fed to hit entry as the
// table control reports hits, so that one key press measures one feature of a simulated part without a
// machine. Repeated use walks through prepared variants.
#pragma once
#include <functional>

class CMeasureSession;
class CTablePoint;

class CTestHits {
public:
    // Where the simulated hits go: hit entry, the table control's position event, the completion step
    // and the current stylus.
    struct Feed {
        std::function<bool(const CTablePoint&)> point;
        std::function<void(double x, double y, double z, double r)> position;
        std::function<void()> complete;
        std::function<int()> stylus;
    };

    CTestHits(CMeasureSession& session, Feed feed) : m_session(session), m_feed(std::move(feed)) {}

    void OnTest();

    // The simulation state, for the program's run.
    int recognitionStep = 0;    // 0..7
    unsigned short selector = 0;
    double runOffset = 0.0;
    double sphere[3] = {0.0, 0.0, 0.0};
    int slotStep = 0;           // 0..5
    int circleVariant = 0;
    int planeVariant = 0;
    int cylinderVariant = 0;    // 0..5
    int coneVariant = 0;
    double ballBarOffset = 0.0;

private:
    // Approach along Z: 0 none, 1 or -1.
    void Hit(double x, double y, double z, int approach, double r = 0.0);
    void SphereHits();
    // False for the commands that complete themselves, or never by the test.
    static bool RunsCompletion(int command);

    CMeasureSession& m_session;
    Feed m_feed;
    double m_tag = 0.0;
};
