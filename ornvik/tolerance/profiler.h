// "Feature Profile": the planar profile of a plane in a chosen view, each point classed against the profile
// zone, with flatness, extremes and counts beside the plot. In live mode (no feature) it follows the hits
// of the plane being measured. It prints a page of one or two views and records itself as a step of kind
// 494 that an automatic run prints again.
#pragma once
#include <memory>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/controls.h"
#include "framework/gui/menu.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/ui/cdialogdefault.h"
#include "planarprofile.h"
#include "planarprofiledraw.h"

class CDC;
class CFeatureHost;
class CPcsTable;
class CProgramStepsForParts;
class CRunStatus;
class CTolerancePartHost;
class ent_tp;
class hit_tp;

class CProfiler : public CDialogDefault {
    DECLARE_DYNAMIC(CProfiler)
public:
    enum {
        IDD = 819,
        IDR_MENU = 820,
        IDC_PLOT = 5108,
        IDC_LEGEND = 5319,
        IDC_FLATNESS_CAPTION = 5733,
        IDC_FLATNESS = 5732,
        IDC_AXIS = 5096,
        IDC_PIERCE = 2039,
        IDC_MIN_CAPTION = 5100,
        IDC_MIN = 2040,
        IDC_MAX_CAPTION = 5101,
        IDC_MAX = 2041,
        IDC_COUNT_CAPTION = 5102,
        IDC_COUNT = 2042,
        IDC_AVERAGE_CAPTION = 5104,
        IDC_AVERAGE = 2043,
        IDC_UPPER_CAPTION = 5097,
        IDC_UPPER = 461,
        IDC_LOWER_CAPTION = 5098,
        IDC_LOWER = 462,
        IDC_VIEW_NORMAL = 5021,  // to 5024: from PCS +X, +Y, +Z
        IDC_TAILS = 5285,
        IDC_SHOW_ORDER = 1487,
        IDC_CENTERS = 5309,
        IDC_TAIL_SLIDER = 5197,
        IDC_TAIL_CAPTION = 5734,
        IDC_SYMBOL_SLIDER = 5196,
        IDC_ATTACH = 153,
        ID_PRINT = 57607,
        ID_PAGE_SETUP = 40042,
        ID_ONE_UP = 466,
        ID_TWO_UP = 467,
        ID_HEAVY_LINES = 648,
        ID_PRINT_ALL_POINTS = 2668,
        ID_RESET_COLORS = 5432,
        ID_UPPER_VIEW = 485,  // to 488
        ID_LOWER_VIEW = 489,  // to 492
        ID_SET_NOMINAL = 40242,
        ID_CLEAR_NOMINAL = 40243,
    };
    // The colour commands by class: highest, above the zone, lowest, below the zone, in the zone.
    static constexpr UINT kColourCommands[5] = {456, 459, 457, 460, 458};

    // With a feature: feature mode on a copy of its points; null: live mode on the current hits.
    // During a run the profiler stays hidden and prints without asking.
    CProfiler(CTolerancePartHost& host, CFeatureHost& document, CProgramStepsForParts& steps, const CPcsTable& pcs,
              ent_tp* feature, CWnd* pParent = nullptr);
    ~CProfiler() override;

    int GetFeatureId() const;
    const ent_tp* GetFeature() const { return m_pFeature; }

    void Redraw(bool keepProfile);
    void ComputeProfile();
    bool ComputePlane();
    void BuildProfileCs(const double* normal, const double* point);
    void ApplyView();
    void ShowStatistics();
    void UpdateButtons();
    void AddProfileStep();
    // False when the print was cancelled or failed; a failure has been told to the user.
    bool OnFilePrint();
    // A run's step: its settings taken, as the results window's re-opening does.
    void TakeStep(const ent_tp& step);

    void DrawProfile(CDC& dc, bool screen, int w, int h);
    void DrawLegend(CDC& dc, int a, int b);
    void DrawCallout(CDC& dc, int w, int h);
    void DrawTitle(CDC& dc, int w, int h);
    void DrawPrintPanel(CDC& dc, int a, int b);
    // Picks the points under a click in the plot (0.01 inch, y up); a release clears the pick.
    void PickAt(int x, int y);
    void ClearPick();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;

    // The precision rule for lengths shown here.
    static int LengthPrecision(double unitFactor);
    CString Length(double inches) const;

    // The window's state (see the settings it keeps).
    int m_nLineWidth = 1;
    PlanarProfile m_profile;
    std::vector<unsigned char> m_selected;
    COLORREF m_colours[5];  // by class 1 to 5
    bool m_bVerticalTails = true, m_bPlaneAvailable = false, m_bPrintSizing = false, m_bKeepSelection = false;
    bool m_bSecondPlot = false, m_bAttachAllowed = false, m_bFeatureMode = false, m_bNominalLevel = false;
    bool m_bComputed = false;
    int m_nPrintPlotWidth = 0, m_nPrintPlotHeight = 0;
    char m_cView = '2';
    CString m_strVerticalLabel, m_strHorizontalLabel, m_strNominal, m_strCount, m_strCountCaption, m_strAverage,
        m_strAverageCaption;
    double m_dLower = -0.001, m_dUpper = 0.001;
    double m_dFlatness = 0.0;
    double m_dPrintScale = 1.0;
    double m_dUnitFactor = 1.0;
    double m_dNominal = 0.0;
    double m_dTailMagnification = 1.0;
    int m_nPrintLayout = 0;
    int m_nTailLength = 10;
    int m_nTailLengths[3] = {10, 10, 10};
    int m_nDeviationAxis = 2;
    int m_nSymbolSize = 3;
    int m_nLastSelected = -1, m_nSelectedCount = 0;
    int m_nLowerView = 2, m_nUpperView = 0;
    int m_nMargins[4] = {500, 500, 500, 500};  // left, top, right, bottom, thousandths of an inch
    double m_dProbeOffset[3] = {0.0, 0.0, 0.0};
    double m_dNominalDirection[3] = {0.0, 0.0, 0.0};
    int m_bShowOrder = 0;
    CString m_strFlatness, m_strFlatnessCaption, m_strPierce, m_strPierceAxis, m_strUpper, m_strLower;
    int m_nViewChoice = 0;
    int m_bTails = 0;
    CString m_strMinCaption, m_strMaxCaption, m_strMin, m_strMax, m_strScaleBar;
    std::vector<hit_tp> m_points;
    // The profile coordinate system: the window's own, so the CAD model's slot stays as it was.
    view_tp m_cs;

protected:
    void OnViewClicked();
    void OnTailsOrOrder();
    void OnUpperChange();
    void OnLowerChange();
    void OnPrint() { OnFilePrint(); }
    void OnPageSetup();
    void OnLayout(UINT id);
    void OnUpdateLayout(CCmdUI* pCmdUI);
    void OnColour(UINT id);
    void OnResetColours();
    void OnHeavyLines();
    void OnUpdateHeavyLines(CCmdUI* pCmdUI);
    void OnPrintAllPoints();
    void OnUpdatePrintAllPoints(CCmdUI* pCmdUI);
    void OnPrintView(UINT id);
    void OnUpdatePrintView(CCmdUI* pCmdUI);
    void OnSetNominal();
    void OnClearNominal();
    void OnAttach() { AddProfileStep(); }
    DECLARE_MESSAGE_MAP()

private:
    class CFrame;
    void ReadSettings();
    void WriteSettings();
    void PushControls();
    void ReadControls();
    void ShowSideControls();
    bool IsSideView() const;
    bool ReadLimit(int id, double& value);
    // The point in the profile system, or in the current one without a plane.
    void ToProfile(const hit_tp& hit, double* out) const;
    PlanarProfileStyle Style(int w, int h) const;

    CTolerancePartHost& m_host;
    CFeatureHost& m_document;
    const CRunStatus& m_run;
    CProgramStepsForParts& m_steps;
    const CPcsTable& m_pcs;
    ent_tp* m_pFeature;
    std::unique_ptr<CFrame> m_plot;
    std::unique_ptr<CFrame> m_legend;
    CSliderCtrl m_tailSlider;
    CSliderCtrl m_symbolSlider;
    CMenu m_menu;
    bool m_bSettingText = false;
    bool m_bSettingsRead = false;
};
