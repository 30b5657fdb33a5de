// What the measure part asks of the rest of the program: the measuring code's roles, and the few frame
// services its commands need besides them.
#pragma once
#include "measurehost.h"

class CAutoFeatureHost;
class CLaserLibrary;
class CStagera;
class CWnd;

class CMeasurePartHost : public CMeasureHost {
public:
    // The parent of the part's dialogs.
    virtual CWnd* Frame() = 0;
    // The model's feature factory on the current program; null when the record was not taken.
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    // The status window's hit counter, as the re-qualification and the reference sphere set it.
    virtual void SetStatusCount(int count) = 0;
    virtual void ShowStylusInStatusBar() = 0;
    virtual void RedrawGraphics() = 0;
    // A line in the open edit-history window, when it is open.
    virtual void AddEditHistoryEntry(const CString& text) = 0;
    // What the offline motion builder asks of the program.
    virtual CAutoFeatureHost& AutoFeatureHost() = 0;
    virtual bool MotorsOn() = 0;
    // The full read-out bar, when shown, shows a distance already in display units and no rotary angle.
    virtual void ShowDistanceOnFullReadout(const double* distance) = 0;
    virtual bool MachineHomed() = 0;
    // The table control runs under computer control now (not the DCC setting).
    virtual bool TableInDcc() = 0;
    // The line-laser library's function of that name, looked up now; null without the library.
    virtual void* LaserFunction(const char* name) = 0;
    // The laser settings the program keeps: "PROBE SYSTEM" "Sensor", "Density" and "Exposure" (seconds).
    virtual int LaserSensor() const = 0;
    virtual int LaserDensity() const = 0;
    virtual double& LaserExposure() = 0;
    virtual void ZoomFitGraphics() = 0;
    // The table control's position event, machine inches and degrees, as the control would fire it.
    virtual void ReportPosition(double x, double y, double z, double r) = 0;
    // The "(Re)Start" question of an interrupted scan: 0 cancel, 1 restart the feature, 2 continue.
    virtual int AskScanRestart(CWnd* parent) = 0;
    // The table control and the line-laser library the scan set-up dialogs talk to.
    virtual CStagera& Table() = 0;
    virtual CLaserLibrary& LaserLibrary() = 0;
    // Whether the AutoBox palette (the measure-buttons bar) shows; the stop of the automatic mode.
    virtual bool RecognitionBarShown() const = 0;
    virtual void StopAutoRun() = 0;
};
