// The entry of every probe hit: refusal, unit, machine compensation, tip offset and rotary axis, the taught
// path, the approach bookkeeping, the hits of the measuring session and the completion of its command.
// The main window owns one beside its CMeasuring and forwards its Point event and end-feature command.
#pragma once
#include <cstdint>
#include "controls/stagera/stageraids.h"
#include "controls/stagera/tablepoint.h"
#include "measurehost.h"
#include "measurepartformeasuring.h"

class CMeasureSession;
class CMeasuring;
class CPmacArray;

// Besides the table control's measured and intermediate points.
enum : short {
    kPointStopRun = 98,
    kPointEndFeature = 99,
};

class CHitEntry {
public:
    CHitEntry(CMeasureHost& host, CMeasuring& measuring);
    CHitEntry(const CHitEntry&) = delete;
    CHitEntry& operator=(const CHitEntry&) = delete;

    // The ball centre in the controller's unit, r in degrees, the move tag of a DCC run, the approach.
    // False when refused; true when handled, also when swallowed.
    bool OnPoint(const CTablePoint& point);
    // Appends a hit in machine coordinates; not added while a number pad of another picture set is open.
    void AddHit(std::int16_t stylus, char direction, const double* point, bool sound);
    // Command ID_END_FEATURE and point type 99.
    void OnEndFeature();
    // Command ID_REMOVE_LAST_HIT: the last hit taken back with the points it taught, the stylus of the
    // hit before it made current again, and the command's prompt or completion brought up to date.
    void RemoveLastHit();
    // The oval-slot prompt (command ID_OVAL_SLOT).
    void ShowRadiusHitPrompt();
    // The read-out's position (machine) while the operator teaches: an IP of the taught path when it lies
    // farther than limit from the line through the last two taught points. True when recorded.
    bool RecordAutomaticIp(const double* position, double r, double limit);
    // The stylus digits of a run's move tag.
    static int StylusFromMoveTag(double tag);

    // The last two automatic IPs. As a new inspection leaves them: two equal points make no line to leave,
    // and no report would ever become an IP.
    double lastIp[3] = {0.0, 0.0, 0.0};
    double previousIp[3] = {0.1, 0.0, 0.0};

private:
    void SetRemaining(int count);
    void ShowPromptId(UINT id);
    void ShowCommandPrompt(int command);
    // False when the hit is to be dropped (Cancel on the IP question).
    bool TeachMeasured(CPmacArray& path, const double* machine, const double* pcs, double r, bool wcs);
    void TeachOther(CPmacArray& path, const double* machine, const double* pcs, double r, bool wcs);
    // AutoBox: closes the recognised feature when the hit no longer fits it; false when its line fails.
    bool AutoBoxClose(const double* machine, const double* pcs);
    void UpdateApproach(const double* machine, double i, double j, double k);
    // True when the call is to return true at once.
    bool CompleteHit(const double* machine, double i, double j, double k);
    void CaptureLinePoint(bool end);
    void RecoverReferenceSphere();

    CMeasureHost& m_host;
    CMeasurePartForMeasuring& m_part;
    CMeasuring& m_measuring;
    CMeasureSession& m_session;
};
