// The common base of the dialogs that define an automatically measured feature by its nominal values:
// the shared parameters, the pens and brushes of their previews, the lead-in of the taught moves, and
// the probe-path generators whose path the next feature takes over or that the machine drives at once.
#pragma once
#include <memory>
#include <vector>
#include "framework/gui/gdiobjects.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/ui/cdialogdefault.h"
#include "platform/kernel/iwbase.h"

class CAutoFeatureHost;
class CDataArray;
class CPlaneGeometry;
class ent_tp;

// One point of a plane's probing grid.
struct AutoGridRecord {
    double point[3] = {0.0, 0.0, 0.0};  // display units
    int selected = 0;                   // above 0: probe this point
};

class CAutoFeatureSubClass : public CDialogDefault {
    DECLARE_DYNAMIC(CAutoFeatureSubClass)
public:
    // The generator commands of the main window.
    enum : int { kCircleGenerator = 176, kLineGenerator = 333, kCylinderGenerator = 940, kPlaneGenerator = 2816 };
    // Pens, brushes and fonts of the previews.
    enum Pen { PenRed, PenBlueDotted, PenBlack, PenGreen, PenGreenWide, PenGreyDotted, PenLightGrey, PenCount };
    enum Brush { BrushBlue, BrushGreen, BrushLightGrey, BrushWhite, BrushCount };
    // Grid records 0 to 4 describe the plane, not points to probe.
    static constexpr int kFirstGridPoint = 5;
    static constexpr double kMinimumRadius = 1e-7;

    CAutoFeatureSubClass(UINT nIDTemplate, CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CAutoFeatureSubClass() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void ResetState();
    void ResetCircleParams();
    void ResetCylinderParams();
    void SetUnitFactor(double factor) { m_dUnitFactor = factor; }
    void SetEditFeatureId(int id) { m_nEditFeatureId = id; }

    // Each replaces the main window's pending path with the lead-in and the generated moves.
    bool GenerateCirclePath(bool nominalHits);
    bool GenerateCylinderPath(bool honourSkips, bool full);
    // False without a path when every hit is skipped.
    bool GenerateLinePath(bool nominalHits);
    bool GeneratePointPath(bool nominalHit, const double* approach);
    // SO, MP, SO for each reachable grid record from the first grid point up to below end, with a nominal
    // hit per MP on request; the number of grid points probed.
    int BuildPointPath(bool nominalHits, int end);

    void TakeTaughtPath();
    void LoadStepPath();
    // Drives the machine through the pending path now; false when the machine refused before or during
    // the moves.
    bool RunPath();

    void OnOverTravel();
    void OnStandOff();
    int ConfirmProbeEnabled();
    // The probe auto adjustment is done once a run of the program unless the operator asks for it again.
    bool ConfirmAutoAdjust();
    // The dialog's own exclusion zones, made on the first zone.
    CDataArray* CreateZoneArray();
    // No boundary: the corners and the centre at 0, the plane to be computed again.
    static void ClearCorners(CPlaneGeometry& plane);
    int GetNormalAxisIndex(int plane) const;
    // The in-plane axes u, v and the normal w of plane 0 XY, 1 YZ, 2 ZX.
    static void PlaneAxes(int plane, int& u, int& v, int& w);
    // The length display precision, 1 where it lies outside 1 to 20.
    static int LengthPrecision();
    // A length in display units at that precision.
    CString FormatLength(double inches) const;
    CString FormatIpText(int slot) const;
    // The end of a review page: the note when the feature lies on the base plane (normal axis given), the
    // IP choices with a caution when there are none, and the way out.
    void AppendReviewEnding(std::vector<CString>& lines, bool onBasePlane, int normal) const;
    // The notes of the active clearance system and of the IP choices; the IP buttons need an active one.
    void ShowClearanceNotes();
    // An entry or exit IP choice off when it names the active clearance system, else on that system.
    void ToggleClearanceIp(bool entry);
    // The clearance-CS IPs around the pending path, each where its point carried along the clearance
    // system's axis normal to the plane meets that system's plane: for an entry choice before the first
    // stand-off point, for an exit choice after the last point; none where the line misses the plane.
    void AddClearanceEntryIp();
    void AddClearanceExitIp();
    bool OnClearancePlane(const CPmacPt& from, double* pcs) const;
    // The last record of the current program that is not a program step; null when there is none.
    ent_tp* LastFeature() const;

    // Previews, device units with y downwards.
    void DrawAxisArrow(CDC* pDC, int x, int y, int length, int orientation, const char* label);
    void DrawCross(CDC* pDC, int x, int y, int c);
    void DrawPointer(CDC* pDC, int x, int y, int c);
    void DrawCircleMark(CDC* pDC, int x, int y, int r);
    void FillSquareMark(CDC* pDC, int x, int y, int c, bool small);
    void DrawHitMark(CDC* pDC, int x, int yCircle, int ySquare, int r, const int* skip);
    CPen& GetPen(Pen pen) { return m_pens[pen]; }
    CBrush& GetBrush(Brush brush) { return m_brushes[brush]; }

    CAutoFeatureHost& GetHost() const { return m_host; }
    const CPmacArray& GetLeadIn() const { return m_leadIn; }

    // Set up by the command handler or the derived dialogs.
    BYTE m_bEdit = 0;
    BYTE m_bCylinderOptions[3] = {0, 0, 0};
    int m_bRepaint = 0;
    int m_bDrawTip = 0;
    int m_nSpare[3] = {0, 0, 0};
    std::vector<AutoGridRecord> m_grid;
    CString m_strStartAngle = "0.0";
    CString m_strStopAngle = "360.0";
    CString m_strSize;
    CString m_strCentre[3];
    CString m_strEndPoint[4];
    std::vector<int> m_skip;
    double m_dStopAngle = 360.0;
    double m_dStartAngle = 0.0;
    double m_dRadius = 0.0;
    double m_dStandOff = 0.0;
    double m_dRotary = 0.0;
    double m_dContactRadius = 0.0;
    double m_dCentre[3] = {0.0, 0.0, 0.0};
    double m_dLength = 0.0;
    ent_tp* m_pEditedStep = nullptr;
    int m_nExitIp = -1;
    int m_nEntryIp = -1;
    int m_nDirection = -1;  // nonzero counter-clockwise
    int m_nPlane = -1;      // 0 XY, 1 YZ, 2 ZX
    int m_nHits = 0;
    int m_bDiameter = -1;
    int m_nStylus = 0;
    int m_bOutside = -1;
    int m_nCircleOption = 0;
    int m_nLevels = 3;
    int m_nSlot = 0;
    int m_nCounts[2] = {2, 3};
    IwAxis2Placement m_placement;
    double m_dNominal[3] = {0.0, 0.0, 0.0};
    double m_dReference[3] = {1.0, 0.0, 0.0};
    double m_dVectors[3][3] = {};
    double m_dDirectionPcs[3] = {0.0, 0.0, 0.0};
    double m_dDirectionMachine[3] = {0.0, 0.0, 0.0};
    double m_dPlaneBlock[27] = {};
    double m_dApproachOffset[3] = {0.0, 0.0, 0.0};
    int m_nEditFeatureId = 0;
    int m_nGeneratorCommand = 0;

protected:
    // Common start of the generators: false (nothing changed) with too few hits; else the tip radius.
    bool StartGeneration(int minimumHits, bool nominalHits, double& tip);
    // Reads the angle and size texts into the members and works out the radii; false for no radius.
    bool ReadCircle(double tip, double& approach, double& clearance);
    CPmacPt* AppendPoint(int kind, const double* position, int slot, double rotary, int stylus);
    CPmacPt* AppendRotaryPoint(int kind, const double* position);
    // An IP in the feature's slot with rotary 0, with the edited step's stylus or the current one.
    CPmacPt* MakeIp(const double* pcs) const;
    // SO at the approach point and MP at the nominal point, and SO again; its nominal hit on request.
    void AppendSurfaceHit(const double* approach, const double* nominal, bool nominalHit);
    CPmacArray& PendingPath();
    void ClearHits();

    CAutoFeatureHost& m_host;
    CPmacArray m_leadIn;
    CPmacArray m_savedTaught;
    CPmacArray m_leadInCopy;
    std::unique_ptr<CDataArray> m_pDataArray;
    CFont m_fonts[2];
    CPen m_pens[PenCount];
    CBrush m_brushes[BrushCount];
};

// The number of IPs between two hits at the step s (degrees) for approach radius a and clearance radius e,
// and the sub-step between them.
int ArcPointCount(double approach, double clearance, double step, double& subStep);
