// "Feature ~ Quick View": the program's diagnostic text list. One step with everything the program knows
// of it, the motion-map test, the coordinate-system table, the defaults saved in the program, the stylus
// database, the points of an automatic plane and the program's statistics.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CPcsTable;
class CFeatureHost;
class MainObject;
class ent_tp;

// One record of an automatic plane's point array; marker -1 leaves the point out.
struct CQuickViewPoint {
    double xyz[3] = {0.0, 0.0, 0.0};
    int marker = 0;
};

class CQuickView : public CDialogDefault {
    DECLARE_DYNAMIC(CQuickView)
public:
    enum { IDD = 2411, IDC_LIST = 5230 };
    enum Mode {
        kFeature = 0,
        kMotionMapTest = 1,
        kCoordinateSystems = 2,
        kSavedDefaults = 3,
        kStylusDatabase = 4,
        kAutoPlanePoints = 5,
        kProgramStatistics = 7,
    };

    // pcs: the coordinate systems the lists are given in. The host's current program, stylus database and
    // file name are what the views list; without a host there are none.
    CQuickView(const CPcsTable& pcs, const CFeatureHost* host, CWnd* pParent = nullptr);
    ~CQuickView() override;

    BOOL OnInitDialog() override;

    // Lists the test and returns the leading SOs missing plus the SO distances found wrong.
    int RunMotionMapTest();
    // The same count with the attribute warnings added; the caller before a run shows no window.
    int CountMotionMapWarnings();
    // Records 0 to 3 are the corners; the data points run from start to end, end excluded.
    void SetPointArray(const CQuickViewPoint* points, int endIndex, int startIndex);
    void SetUnitFactor(double factor) { m_dUnitFactor = factor; }

    // The lines as built, also without a window.
    const std::vector<CString>& GetLines() const { return m_lines; }

    int m_nVerbose = 0;
    ent_tp* m_pFeature = nullptr;
    int m_nMode = kFeature;
    // The program the program-wide modes read; the current program unless the owner sets another.
    const MainObject* m_pProgram = nullptr;

protected:
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;

private:
    struct MotionMapCounts {
        int missingLeading = 0;
        int distance = 0;
        int attributes = 0;
    };

    void AddLine(const CString& text);
    void Separator() { AddLine(CString()); }
    void Fill();
    void ShowLines();

    void ListFeature(const ent_tp& step);
    void ListKindSection(const ent_tp& step);
    void ListPoint(const ent_tp& step);
    void ListLine(const ent_tp& step);
    void ListCircle(const ent_tp& step);
    void ListPlane(const ent_tp& step);
    void ListCylinder(const ent_tp& step);
    void ListSphere(const ent_tp& step);
    void ListDistance(const ent_tp& step);
    void ListCloud(const ent_tp& step);
    void ListProgramStep(const ent_tp& step);
    void ListSlot(const ent_tp& step);
    void ListExclusionZones(const ent_tp& step);
    // With a deviation, each point shows its deviation from the feature too.
    void ListCapturedPoints(const ent_tp& step, const std::function<double(const double*)>& deviation = {});
    void ListMotionData(const ent_tp& step);

    MotionMapCounts ListMotionMap();
    int CheckSettings(bool perFeature, int featureNumber, double traverse, double probe, double standOff,
                      double overTravel);
    void ListCoordinateSystems();
    void ListSavedDefaults();
    void ListVersion();
    void ListStylusDatabase();
    void ListAutoPlanePoints();
    void ListProgramStatistics();

    const CQuickViewPoint* m_pPointArray = nullptr;
    int m_nEndIndex = 0;
    int m_nStartIndex = 0;
    std::vector<CString> m_lines;

private:
    const CPcsTable& m_pcs;
    const CFeatureHost* m_pHost;
};
