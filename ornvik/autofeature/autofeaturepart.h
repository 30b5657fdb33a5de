// The automatic-feature commands: the IP generation control window, the automatic cylinder on a new
// cylinder, and the editors the results window opens on stored cylinder and cone steps.
#pragma once
#include <memory>
#include <vector>
#include "framework/gui/cmdtarget.h"
#include "ornvik/model/autofeatureformeasure.h"
#include "ornvik/model/autofeatureforresults.h"
#include "planegeometry.h"

class CAutoFeatureHost;
class CMeasureForAutoFeature;
class CProgramForProbe;
class CAutoThread;
class CLineScan;
class CRadiusScan;
class CWnd;
class ent_tp;

// What the automatic-feature commands ask of the program around them.
class CAutoFeaturePartHost {
public:
    virtual ~CAutoFeaturePartHost() = default;

    // The parent of the dialogs.
    virtual CWnd* Frame() = 0;
    // What the automatic-feature dialogs drive and measure through.
    virtual CAutoFeatureHost& DialogHost() = 0;
    virtual void DrawFeature(int uniqueId) = 0;
    virtual void RedrawGraphics() = 0;
    virtual void RedrawMenuBar() = 0;
    virtual void RefreshResults() = 0;
    virtual void FillResults() = 0;
    virtual void SaveRecoveryFile() = 0;
    // The current stylus's tip offset applied to a point in machine coordinates.
    virtual void ApplyTipOffset(const double* in, double* out) = 0;
    // The reference stylus's offset less the current one's; false unless the current stylus is a ball.
    virtual bool ReferenceStylusDelta(double* delta) = 0;
    virtual void SetStatusCount(int count) = 0;
    // The graphics window's selection, pick names in pick order.
    virtual std::vector<int> GraphicsSelection() = 0;
    // The text view of an automatic plane's point table, from its first grid point.
    virtual void ShowPlanePoints(const std::vector<CPlaneGeometry::Record>& points, double unitFactor) = 0;
};

class CAutoFeaturePart : public CCmdTarget,
                         public CAutoFeatureForMeasure,
                         public CAutoFeatureForResults {
public:
    explicit CAutoFeaturePart(CAutoFeaturePartHost& host);
    ~CAutoFeaturePart() override;
    CAutoFeaturePart(const CAutoFeaturePart&) = delete;
    CAutoFeaturePart& operator=(const CAutoFeaturePart&) = delete;
    // What the measure part and the program do for the commands; set once, before the first command.
    void SetMeasure(CMeasureForAutoFeature& measure) { m_pMeasure = &measure; }
    void SetProgram(CProgramForProbe& program) { m_pProgram = &program; }

    // Command 5097: opens or closes the IP generation control window.
    void OnAutoIpGeneration();
    void OnUpdateAutoIpGeneration(CCmdUI* pCmdUI);
    // Commands 176, 333, 940, 2788, 2793 and 2816 open the automatic circle, the line, the cylinder, the
    // bolt-hole pattern, the point and the plane on a new feature.
    void OnAutoFeatureGenerator(UINT nID);
    // Enabled while a coordinate system is current and no automatic run is active.
    void OnUpdateAutoFeatureGenerator(CCmdUI* pCmdUI);
    // The editor of a stored circle, line, plane, cylinder, cone or bolt-hole pattern step; 0 when the command has none
    // or the feature cannot be edited.
    INT_PTR RunAutoFeatureEditor(UINT command, int uniqueId) override;
    // The cardinal-spline settings of the graphics selection: the dialog's answer; changed when it
    // changed or removed a feature's spline.
    INT_PTR RunSplineParameters(bool& changed) override;
    // Command 187: the threaded hole, one dialog whose values last from one use to the next.
    void OnAutoThread();
    CAutoThread* GetAutoThread() const { return m_thread.get(); }
    // The circle measured by hand after the thread dialog's Teach.
    void TeachThreadCircle(const double* centre, double radius, double start, double stop, int plane) override;

    // Command 578 and "Polyline Line Scan": the radius and line scans, one dialog each for the program's
    // life, shown modally.
    void OnRadiusScan();
    void OnLineScan();
    CRadiusScan* GetRadiusScan() const { return m_radiusScan.get(); }
    CLineScan* GetLineScan() const { return m_lineScan.get(); }
    // The teach of the open radius scan: its scan frame from the plane of the hits (false without the
    // dialog), then the circle fitted in that frame. Machine coordinates.
    bool BuildRadiusScanFrame(const double* normal, const double* point) override;
    void TeachRadiusScan(double radius, const double* centre, const double* first, const double* last) override;
    // The line measured for the open line scan's teach; nothing without the dialog.
    void TeachLineScan(const double* first, const double* second) override;
    // Command 999: the spline settings of the program's scan lines and point clouds; after OK the graphics
    // are rebuilt and the results list refilled.
    void OnBuildCardinalSplines();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CAutoFeaturePartHost& m_host;
    CMeasureForAutoFeature* m_pMeasure = nullptr;
    CProgramForProbe* m_pProgram = nullptr;
    std::unique_ptr<CAutoThread> m_thread;
    std::unique_ptr<CRadiusScan> m_radiusScan;
    std::unique_ptr<CLineScan> m_lineScan;
};
