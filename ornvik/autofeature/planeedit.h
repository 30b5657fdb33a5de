// "Auto-Plane Parameters": a plane probed on a grid of points inside four boundary corners, with zones
// the grid keeps out of. OK records the plane with its path and its parameters for the automatic run (or
// rewrites an edited plane); Execute measures it at once under DCC.
#pragma once
#include <functional>
#include <vector>
#include "autofeaturesubclass.h"
#include "framework/gui/menu.h"
#include "framework/gui/spinbutton.h"
#include "hitcapture.h"
#include "planegeometry.h"

class CDC;
class CPlaneParam;
class QImage;

class CPlaneEdit : public CAutoFeatureSubClass {
    DECLARE_DYNAMIC(CPlaneEdit)
public:
    enum {
        IDD = 3628,
        IDC_MINUS_X = 5037, IDC_MINUS_Y = 5038, IDC_MINUS_Z = 5039, IDC_PLUS_X = 5352, IDC_PLUS_Y = 5353,
        IDC_PLUS_Z = 5354, IDC_3D = 5355,
        IDC_REPORT_X = 5025, IDC_REPORT_Y = 5035, IDC_REPORT_Z = 5036,
        IDC_ROWS = 2040, IDC_COLUMNS = 2041, IDC_ROWS_SPIN = 5320, IDC_COLUMNS_SPIN = 5321, IDC_TOTAL = 5146,
        IDC_SHOW_POINTS = 5048, IDC_APPLY_TOL = 5751,
        IDC_SET_END_POINTS = 5788, IDC_UPDATE = 5784, IDC_CREATE_PATH = 1002, IDC_REVERSE_IJK = 1011,
        IDC_RADIAL_ZONE = 1000, IDC_QUAD_ZONE = 1004, IDC_PICK_MODE = 1005, IDC_PICK_OFF = 1006,
        IDC_CLEAR_ZONES = 1007, IDC_QUICK_VIEW = 1009, IDC_SCALE = 1010, IDC_WALK_THROUGH = 1008,
        IDC_ENTRY_IP = 5798, IDC_EXIT_IP = 5782, IDC_OFFLINE_IP = 1003, IDC_EXECUTE = 1001,
        IDC_DEFAULTS = 3, IDC_REVIEW = 5781, IDC_CLEARANCE_CS = 5783,
        IDC_PREVIEW = 5108, IDC_EXCLUDED = 5022, IDC_REMAINING = 5023, IDC_COUNT_LABEL = 5096,
        IDC_I = 249, IDC_J = 250, IDC_K = 251, IDC_NORMAL_LABEL = 5097,
        IDC_CLEARANCE_NOTE = 5147, IDC_IP_NOTE = 5282,
        IDR_MENU = 887, ID_STANDOFF = 1119, ID_OVERTRAVEL = 232,
        kTimerPoll = 1, kPollMs = 500, kTimerWalk = 2,
    };
    static constexpr UINT kCommand = kPlaneGenerator;
    static constexpr int kDirectionRadios[7] = {IDC_MINUS_X, IDC_MINUS_Y, IDC_MINUS_Z, IDC_PLUS_X,
                                                IDC_PLUS_Y,  IDC_PLUS_Z,  IDC_3D};
    static constexpr int kReportRadios[3] = {IDC_REPORT_X, IDC_REPORT_Y, IDC_REPORT_Z};

    struct Links {
        std::function<void(ent_tp*)> outputFeature;
        std::function<void(int uniqueId)> drawFeature;
        std::function<void()> refreshResults;
        std::function<void()> saveRecovery;
        // The text view of the point table from its first grid point, in display units.
        std::function<void(const std::vector<CPlaneGeometry::Record>&, double unitFactor)> showPoints;
    };

    CPlaneEdit(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CPlaneEdit() override;
    void SetLinks(Links links) { m_links = std::move(links); }
    void SetPcsSlot(int slot) { m_nSlot = slot; }

    // The edit opening on the plane with the edited id, in the unit and slot it was recorded in; false when
    // it is missing or was not probed.
    bool LoadFromStep();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnExecute();
    void OnSetEndPoints();
    void OnRowsColsChanged();
    // The settings of a plane never set: 3 x 3 points probed in -Z, no reporting axis, ball centres.
    void OnDefaults();
    void OnDirection();
    void OnReverseIjk();
    void OnRadialZone();
    void OnQuadZone();
    void OnClearZones();
    void OnScaleBoundary();
    void OnWalkThrough();
    void OnQuickView();
    void OnOfflineIp();
    void OnStandOffEntry();
    void ToggleIp(bool entry);
    // Pick mode, in preview units: the grid point under the mouse, and a small zone around it on a click.
    void SetPickMode(bool on);
    void HoverAt(int x, int y);
    void PickAt(int x, int y);

    // The plane, the frame and the grid from the corners; N, or 0 when no grid was built.
    int Regenerate();
    // The path of the reachable grid points with their nominal hits, and the clearance IPs of a new plane;
    // the number of measuring points.
    int BuildPath();
    // The first (entry) or last reachable grid point lifted off the plane: to the stand-off over it, or
    // where its normal meets the clearance plane; false when there is none.
    bool GetIpPoint(bool entry, double* out) const;
    void ApplyTolerances(ent_tp* plane) const;
    QImage RenderPreview(int w = 0, int h = 0);

    CPlaneGeometry& Plane() { return m_plane; }
    const CDataArray* Zones() const { return m_pDataArray.get(); }
    bool IsWalking() const { return m_nWalkIndex >= 0; }
    int WalkIndex() const { return m_nWalkIndex; }
    int WalkPeriod() const { return m_nWalkPeriod; }
    int ExcludedCount() const { return m_nExcluded; }
    bool IsPickMode() const { return m_bPickMode; }
    int Hovered() const { return m_nHover; }

    int m_bShowAsPoints = 0;
    int m_bApplyTolerance = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;

private:
    void LoadSaveSettings(bool save);
    void UpdateControls();
    void ShowHitCounts();
    void ShowNormal();
    void ShowIpNotes();
    void RedrawPreview();
    void ShowPreviewCursor();
    void DrawPreview(CDC* pDC, int w, int h);
    void PreviewSize(int& w, int& h);
    bool InPreview(CPoint& point);
    void StopWalkThrough();
    void SetDirectionCode();
    void RecordPlane();
    void FillParam(CPlaneParam& param) const;
    void OnMeasureDone();
    bool IntersectClearancePlane(const double* position, double* out) const;

    Links m_links;
    CPlaneGeometry m_plane;
    CAutoFeatureHitCapture m_capture;
    CSpinButtonCtrl m_rowsSpin, m_columnsSpin;
    CMenu m_menu;
    CFont m_boldFont;
    CString m_strRows, m_strColumns;
    bool m_bPickMode = false;
    int m_nHover = 0;
    int m_nWalkIndex = -1;
    int m_nWalkCounts[2] = {0, 0};  // reachable, excluded
    int m_nWalkPeriod = 100;
    int m_nExcluded = 0;
    bool m_bQuiet = false;
};
