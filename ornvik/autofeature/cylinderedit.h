// "Auto-Cylinder Parameters": a cylinder defined by its two axis end points, its size and a sweep of hits,
// probed in slices along the axis. OK records it as a program step that every run measures again;
// Execute/Close measures it at once under DCC.
#pragma once
#include <functional>
#include "sliceeditor.h"
#include "framework/gui/menu.h"
#include "framework/gui/spinbutton.h"

class CDC;
class QImage;

class CCylinderEdit : public CSliceEditor {
    DECLARE_DYNAMIC(CCylinderEdit)
public:
    enum {
        IDD = 2409,
        IDC_END1_X = 2051, IDC_END1_Y = 2052, IDC_END1_Z = 2053,
        IDC_END2_X = 2054, IDC_END2_Y = 2055, IDC_END2_Z = 2056,
        IDC_SIZE = 5143, IDC_SIZE_LABEL = 2039, IDC_HITS = 5146, IDC_SLICES = 5023, IDC_LENGTH = 5022,
        IDC_AXIS_I = 249, IDC_AXIS_J = 250, IDC_AXIS_K = 251,
        IDC_REPORT_X = 5234, IDC_REPORT_Y = 5235, IDC_REPORT_Z = 5236, IDC_REPORT_MODE = 5743,
        IDC_RADIUS = 5086, IDC_DIAMETER = 5085,
        IDC_AUTO_RECALC = 5048, IDC_DRAW_STYLUS = 5049, IDC_APPLY_TOL = 5751,
        IDC_PICTURE = 5108,
        IDC_EXECUTE = 5788, IDC_REVIEW = 5781, IDC_CREATE_PATH = 1000, IDC_DEFAULTS = 1001,
        IDC_OFFLINE_IP = 1002, IDC_CLEAR_ALL = 1003, IDC_TOGGLE_SLICE = 1004, IDC_ALL_AROUND = 1005,
        IDC_AUTO_ADJUST = 1006, IDC_EXIT_IP = 5782, IDC_CLEARANCE_CS = 5783, IDC_UPDATE = 5784,
        IDC_ENTRY_IP = 5798,
        IDR_MENU = 887,
        kHotKeyDelete = 43690, kHotKeyInsert = 43691,
    };
    // The fields that carry an edit mark, in mark order.
    static constexpr int kMarkedFields[9] = {IDC_END1_X, IDC_END1_Y, IDC_END1_Z, IDC_END2_X, IDC_END2_Y,
                                             IDC_END2_Z, IDC_SIZE, IDC_HITS, IDC_SLICES};

    // What the dialog asks of the main window beyond the automatic-feature host: the results rows and the
    // graphics of a recorded step.
    struct Links {
        std::function<void(ent_tp*)> outputFeature;
        std::function<void(int uniqueId)> drawFeature;
    };

    CCylinderEdit(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CCylinderEdit() override;
    void SetLinks(Links links) { m_links = std::move(links); }

    // The edit opening: the parameters of the step with the edited id; false when there is none or it
    // was not probed.
    bool LoadFromStep();
    void ShowParams();
    void SetupLocalFrame();
    void ComputeAxis();
    void ComputeCrossings();
    bool ValidateParams();
    void Recalculate(bool withAngles);
    void RebuildSliceList(bool rebuild);
    void ShowSlicePosition(int position);
    void ToggleSlice();
    void ShowClearanceCs();
    void ShowIpText();
    void ApplyTolerances(ent_tp* step);
    void LoadSaveSettings(bool save);
    // The entry and exit IPs on the clearance plane around the pending path.
    void AddEntryExitIps();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnExecute();
    void OnOfflineIp();
    void OnAutoAdjust();

    // The picture area's content as the dialog paints it.
    void DrawPicture(CDC* pDC, int w, int h);
    void DrawSchematic(CDC* pDC, int w, int h);
    void DrawReviewPage(CDC* pDC, int w, int h);
    // The picture rendered into an image of the picture area's size (or the given one).
    QImage RenderPicture(int w = 0, int h = 0);

    int GetEditMark(int id) const;
    bool IsReviewMode() const { return m_bReview; }
    int KeptSlices() const;
    const double* EndPoint(int n) const { return n == 1 ? m_dEnd1 : m_dEnd2; }
    const double* Crossing(int plane) const { return m_dCrossing[plane]; }
    bool HasCrossing(int plane) const { return m_bCrossing[plane]; }
    double GetLocation(int i) const { return m_dLocation[i]; }

    int m_bApplyTolerance = 0;
    int m_nIpOption = 0;
    BYTE m_bTranslatePending = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnControlNotify(int id, int code) override;
    void OnMoveDistancesChanged() override;
    void OnSweepDragged() override;
    void OnSliceScrolled() override;

private:
    // Holds the change handling of the fields off while the dialog writes them itself.
    class QuietScope {
    public:
        QuietScope(int& count, bool active) : m_count(count), m_active(active) { m_count += m_active; }
        ~QuietScope() { Release(); }
        void Release() {
            if (m_active) --m_count;
            m_active = false;
        }

    private:
        int& m_count;
        bool m_active;
    };

    void OnButton(int id);
    void OnFieldFocus(int id, bool gained);
    void OnHitsChanged();
    void OnSlicesChanged();
    void OnReportMode();
    void OnSizeMode(bool diameter);
    void OnAllAround();
    void OnDefaults();
    void OnIpButton(bool entry);
    void OnClearanceCs();
    void OnReview();
    void UpdateUpdateButton();
    void PaintMarks();
    void RedrawPicture();
    void ReadEndPoints();
    void WriteEndPoints();
    void ShowPlane();
    void ShowReportFields();
    void SetSliderAngles();
    void ReadOptions();
    bool MarkIndex(int id, int& index) const;
    CString FormatLength(double inches) const;
    // The crossing of the line through the point (dialog's slot) along the axis with the clearance plane.
    bool ClearancePlaneCrossing(const double* point, double* out) const;
    int ActiveClearanceCs() const;
    bool BuildFullPath();
    void WriteStepAttributes(CDataArray& attributes) const;
    void RecordStep();
    char SizeCode() const;
    char PlaneCode() const;
    std::int16_t StepStylus() const;

    Links m_links;
    double m_dEnd1[3] = {0.0, 0.0, 0.0};
    double m_dEnd2[3] = {0.0, 0.0, 1.0};
    double m_dAxis[3] = {0.0, 0.0, 1.0};        // unit, dialog's slot
    double m_dAxisMachine[3] = {0.0, 0.0, 1.0};  // not unit
    double m_dCrossing[3][3] = {};
    bool m_bCrossing[3] = {false, false, false};
    double m_dLocation[3] = {0.0, 0.0, 0.0};
    CString m_strEnd[6];
    CString m_strHits;
    CString m_strSlices;
    CString m_strLength;
    CString m_strAxis[3];
    CString m_strReport[3];
    int m_nMarks[9] = {};
    double m_dFocusValue = 0.0;
    bool m_bReview = false;
    bool m_bShowsDiameter = false;
    int m_nLastSlicePos = -1;
    CBrush m_markBrushes[2];
    CMenu m_menu;
    CSpinButtonCtrl m_slicesSpin, m_hitsSpin;
};
