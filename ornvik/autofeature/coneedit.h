// "Auto-Cone Parameters": a cone typed in by end point 1 and either its direction and length or end
// point 2, its included angle and its radius at end point 1, with a sweep of hits in slices along the
// axis and a preview of one slice and the slice stack. OK keeps the values in the profile; nothing is
// measured or recorded.
#pragma once
#include "cylinderedit.h"
#include "framework/gui/menu.h"

class CDC;
class QImage;

class CConeEdit : public CSliceEditor {
    DECLARE_DYNAMIC(CConeEdit)
public:
    using Cyl = CCylinderEdit;
    enum {
        IDD = 4065,
        IDC_END1_X = Cyl::IDC_END1_X, IDC_END1_Y = Cyl::IDC_END1_Y, IDC_END1_Z = Cyl::IDC_END1_Z,
        // Direction in type 0, end point 2 in type 1.
        IDC_FIELD_1 = Cyl::IDC_AXIS_I, IDC_FIELD_2 = Cyl::IDC_AXIS_J, IDC_FIELD_3 = Cyl::IDC_AXIS_K,
        IDC_FIELD_LABEL_1 = 5096, IDC_FIELD_LABEL_2 = 5097, IDC_FIELD_LABEL_3 = 5098,
        IDC_TYPE_VECTOR = 5021, IDC_TYPE_POINTS = 5035,
        IDC_LENGTH = Cyl::IDC_LENGTH, IDC_SIZE = Cyl::IDC_SIZE, IDC_SIZE_LABEL = Cyl::IDC_SIZE_LABEL,
        IDC_ANGLE = 5025, IDC_HITS = Cyl::IDC_HITS, IDC_SLICES = Cyl::IDC_SLICES,
        IDC_SWEEP_START = Cyl::IDC_SWEEP_START, IDC_SWEEP_STOP = Cyl::IDC_SWEEP_STOP,
        IDC_INSIDE = Cyl::IDC_INSIDE, IDC_OUTSIDE = Cyl::IDC_OUTSIDE, IDC_RADIUS = Cyl::IDC_RADIUS,
        IDC_DIAMETER = Cyl::IDC_DIAMETER, IDC_CW = Cyl::IDC_CW, IDC_CCW = Cyl::IDC_CCW,
        IDC_PLANE_XY = Cyl::IDC_PLANE_XY, IDC_PLANE_YZ = Cyl::IDC_PLANE_YZ, IDC_PLANE_ZX = Cyl::IDC_PLANE_ZX,
        IDC_AUTO_RECALC = Cyl::IDC_AUTO_RECALC, IDC_DRAW_STYLUS = Cyl::IDC_DRAW_STYLUS, IDC_SKIP_IPS = 5050,
        IDC_SLICE_LIST = Cyl::IDC_SLICE_LIST, IDC_SLICE_X = Cyl::IDC_SLICE_X, IDC_SLICE_Y = Cyl::IDC_SLICE_Y,
        IDC_SLICE_Z = Cyl::IDC_SLICE_Z, IDC_SLICE_SIZE = 5442, IDC_PICTURE = Cyl::IDC_PICTURE,
        IDC_UPDATE = 5781, IDC_CREATE_PATH = Cyl::IDC_CREATE_PATH, IDC_TOGGLE_SLICE = Cyl::IDC_TOGGLE_SLICE,
        IDC_ALL_AROUND = Cyl::IDC_ALL_AROUND, IDC_EXECUTE = Cyl::IDC_EXECUTE, IDC_DEFAULTS = Cyl::IDC_DEFAULTS,
        IDC_CLEARANCE_CS = Cyl::IDC_CLEARANCE_CS, IDC_ENTRY_IP = Cyl::IDC_ENTRY_IP, IDC_EXIT_IP = Cyl::IDC_EXIT_IP,
        IDC_OFFLINE_IP = Cyl::IDC_OFFLINE_IP,
        IDR_MENU = Cyl::IDR_MENU, ID_STANDOFF = Cyl::ID_STANDOFF, ID_OVERTRAVEL = Cyl::ID_OVERTRAVEL,
        kHotKeyDelete = Cyl::kHotKeyDelete, kHotKeyInsert = Cyl::kHotKeyInsert, kHotKeyShiftDelete = 43692,
        kCommand = 969, IDC_SLICES_SPIN = Cyl::IDC_SLICES_SPIN, IDC_HITS_SPIN = Cyl::IDC_HITS_SPIN,
    };
    // The fields that carry an edit mark, in mark order.
    static constexpr int kMarkedFields[9] = {IDC_END1_X,  IDC_END1_Y,  IDC_END1_Z, IDC_FIELD_1, IDC_FIELD_2,
                                             IDC_FIELD_3, IDC_LENGTH, IDC_SIZE,   IDC_ANGLE};

    explicit CConeEdit(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CConeEdit() override;

    // The smallest radius at end point 1 that a tip of radius tip can probe.
    static double MinimumRadius(bool outside, double includedAngle, double tip);
    double MinimumRadius(double tip) const { return MinimumRadius(m_bOutside != 0, m_dAngle, tip); }
    // The radius at distance d from end point 1 along the axis, from the values in the fields.
    double RadiusAt(double d);

    void LoadSaveSettings(bool save);
    void ReadEndPoints();
    // Reads the size field or shows the radius in it; then marks it red when it is below the smallest.
    void ReadSize(bool read);
    // The included angle of the field; -9 when it is not between 0 and 90.
    double ReadAngle();

    BOOL OnInitDialog() override;
    void OnOK() override;

    void DrawPreview(CDC* pDC, int w, int h);
    // The preview rendered into an image of the picture area's size (or the given one).
    QImage RenderPreview(int w = 0, int h = 0);

    int GetEditMark(int id) const;
    int KeptSlices() const;
    int ConstructionType() const { return m_nConstType; }
    const double* EndPoint(int n) const { return n == 1 ? m_dEnd1 : m_dEnd2; }
    double IncludedAngle() const { return m_dAngle; }
    static bool AngleValid(double angle) { return angle > 0.0 && angle < 90.0; }

    int m_nSkipIps = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnControlNotify(int id, int code) override;
    void OnMoveDistancesChanged() override;
    void OnSweepDragged() override;
    void OnSliceScrolled() override;

private:
    void OnButton(int id);
    void OnFieldFocus(int id, bool gained);
    void OnConstructionType(int type);
    void OnSizeMode(bool diameter);
    void OnSlicesChanged();
    void OnHitsChanged();
    void OnAllAround();
    void OnUpdate();
    void OnCreatePath();
    void ToggleSlice();
    void ReadValues();
    void ReadAll();
    void ComputeAxis();
    void ShowTypeLabels();
    void ShowTypeFields();
    void ShowPlane();
    void RebuildSliceList();
    void ShowSlicePosition(int position);
    void PaintMarks();
    void UpdateUpdateButton();
    void ClearMarks();
    void RedrawPreview();
    void RedrawIfAuto();
    CString FormatLength(double inches) const;
    double RadiusAtDistance(double d) const;
    // The hit angles of the sweep, in degrees.
    std::vector<double> HitAngles() const;

    double m_dEnd1[3] = {0.0, 0.0, 0.0};
    double m_dEnd2[3] = {0.0, 0.0, 1.0};
    double m_dVector[3] = {0.0, 0.0, 1.0};  // direction as typed in type 0
    double m_dAxis[3] = {0.0, 0.0, 1.0};    // unit, dialog's slot
    double m_dAxisMachine[3] = {0.0, 0.0, 1.0};
    double m_dAngle = 90.0;
    int m_nConstType = -1;
    int m_nMarks[9] = {};
    double m_dFocusValue = 0.0;
    bool m_bShowsDiameter = false;
    int m_nLastSlicePos = -1;
    CBrush m_markBrushes[2];
    CMenu m_menu;
    CSpinButtonCtrl m_slicesSpin, m_hitsSpin;
};
