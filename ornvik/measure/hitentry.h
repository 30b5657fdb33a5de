// The entry of every probe hit: refusal, unit, machine compensation, tip offset and rotary axis, the taught
// path, the approach bookkeeping, the current-hit list and the completion of the current measure command.
// The main window owns one beside its CMeasuring and forwards its Point event and end-feature command.
#pragma once
#include <cstdint>
#include "controls/stagera/stageraids.h"
#include "measurehost.h"

class CMeasuring;
class CPmacArray;

// Besides the table control's measured and intermediate points.
enum : short {
    kPointStopRun = 98,
    kPointEndFeature = 99,
};

class CHitEntry {
public:
    CHitEntry(CMeasureHost& host, CMeasuring& measuring) : m_host(host), m_measuring(measuring) {}
    CHitEntry(const CHitEntry&) = delete;
    CHitEntry& operator=(const CHitEntry&) = delete;

    // x, y, z ball centre in the controller's unit, r degrees, the move tag of a DCC run, the approach.
    // False when refused; true when handled, also when swallowed.
    bool OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j, double k);
    // Appends a hit in machine coordinates; not added while a number pad of another picture set is open.
    void AddHit(std::int16_t stylus, char direction, const double* point, bool sound);
    // Command 40021 and point type 99.
    void OnEndFeature();
    // The oval-slot prompt (command 441).
    void ShowRadiusHitPrompt();
    // The read-out's position (machine) while the operator teaches: an IP of the taught path when it lies
    // farther than limit from the line through the last two taught points. True when recorded.
    bool RecordAutomaticIp(const double* position, double r, double limit);
    // The stylus digits of a run's move tag.
    static int StylusFromMoveTag(double tag);

    double lastIp[3] = {0.0, 0.0, 0.0};
    double previousIp[3] = {0.0, 0.0, 0.0};

private:
    int& Command();
    int& HitsTaken();
    int RequiredHits() const;
    void SetRemaining(int count);
    void ShowPromptId(UINT id);
    // False when the hit is to be dropped (Cancel on the IP question).
    bool TeachMeasured(CPmacArray& path, const double* machine, const double* pcs, double r, bool wcs);
    void TeachOther(CPmacArray& path, const double* machine, const double* pcs, double r, bool wcs);
    // AutoBox: closes the recognised feature when the hit no longer fits it; false when its line fails.
    bool AutoBoxClose(const double* machine, const double* pcs);
    void UpdateApproach(const double* machine, double i, double j, double k);
    // True when the call is to return true at once.
    bool CompleteHit(const double* machine, double i, double j, double k);
    void CaptureLinePoint(bool end);

    CMeasureHost& m_host;
    CMeasuring& m_measuring;
};
