// What the measuring code asks of the measure part that owns it: the number pad and the probing sounds,
// the current stylus, the approach bookkeeping of the hits, the measuring aids the part completes itself,
// its vector points and scans, and the roles of the other parts it was handed. A test hands a fake in the part's place.
#pragma once
#include "measurehost.h"
#include "constructformeasure.h"
#include "coordsysformeasure.h"
#include "hitsettingsformeasure.h"
#include "ornvik/machine/machineformeasure.h"
#include "ornvik/model/autofeatureformeasure.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/programformeasure.h"
#include "ornvik/model/runstatus.h"

class CMeasurePartForMeasuring : public CMeasureVectorPoints, public CMeasureScans {
public:
    // The roles the part was handed by the other parts of the program.
    virtual CMachineForMeasure& Machine() = 0;
    virtual CMeasureStylusSetup& StylusSetup() = 0;
    virtual CProgramForMeasure& Program() = 0;
    virtual CAutoFeatureForMeasure& AutoFeature() = 0;
    virtual CCoordSysForMeasure& CoordSys() = 0;
    virtual CConstructForMeasure& Construct() = 0;
    virtual const CHitSettingsForMeasure& HitSettings() const = 0;

    // A comment step of the text, output to the results window.
    virtual void RecordComment(const CString& text) = 0;

    // -1 while a number pad of another picture set is open; one of sets 132 and 133 is closed first.
    virtual int NumberPadCancel() = 0;
    // The "Select Axis" dialog on a line's intercepts (current system): '6', '9', '8', or 0 when cancelled.
    virtual char SelectReportAxis(const double* intercept) = 0;
    // 0 when the sound was not played.
    virtual int PlayProbeSound(int sound) = 0;
    virtual void PlaySystemSound(const char* alias) = 0;

    virtual int GetCurrentStylusNumber() const = 0;
    virtual CString CurrentStylusTypeName() const = 0;
    virtual bool IsDigitizingPaused() const = 0;
    // The run's PCS 1 is established, so its hits take the stylus of the move tag.
    virtual bool IsPcs1Established() const = 0;
    virtual bool IsAutoFeatureMode() const = 0;
    virtual const CRunStatus& RunStatus() const = 0;

    // Hit entry's probe position (the last hit backed off along its approach) and the approach sum.
    virtual bool GetProbePosition(double* out) const = 0;
    virtual void GetApproachSum(double* out) const = 0;
    // The keypad code of the summed approach in the current system; clears the sum.
    virtual char TakeApproachDirCode() = 0;
    virtual char GetApproachDirCode(double i, double j, double k) = 0;
    // The approach classes seen so far; callers here do not read it.
    virtual DWORD AccumulateApproach(double i, double j, double k) = 0;
    virtual void StoreProbePoint(const double* machinePoint, double i, double j, double k) = 0;
    virtual void ClearApproachSum() = 0;

    // The four-point intersect, slot or web, oval slot and ball bar the part completes, and automatic
    // recognition's candidate tests. Whether the command's part of the program is built.
    virtual bool FeatureAidAvailable(int command) const = 0;
    virtual void CompleteFourPointIntersect() = 0;
    virtual void CompleteSlotWeb() = 0;
    virtual void CompleteOvalSlot() = 0;
    // The ball bar's hit; what leads the next prompt (a failed sphere), else empty.
    virtual CString BallBarStep() = 0;
    virtual void RunCandidateTests() = 0;
};
