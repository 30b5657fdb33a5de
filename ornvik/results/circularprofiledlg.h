// "Circular Profile": the polar plot of a circle's radial deviations, magnified, with its legend, the panel
// of size and position against their tolerances, the printed page and the step that an automatic run
// prints again.
#pragma once
#include <array>
#include <memory>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/controls.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/menu.h"
#include "framework/gui/spinbutton.h"
#include "framework/gui/tooltipctrl.h"
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/plotframe.h"
#include "circularprofile.h"

class CDC;
class CFeatureHost;
class CProgramStepsForParts;
class CResultHost;
class ent_tp;

class CCircularProfileDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CCircularProfileDlg)
public:
    enum {
        IDD = 257,
        IDR_MENU = 3587,
        ID_SHOW_3_MINIMUM = 972,
        IDC_PLOT = 5108,
        IDC_LEGEND = 5319,
        IDC_DESCRIPTION = 2175,
        IDC_MAGNIFICATION = 5022,
        IDC_SPIN = 5298,
        IDC_CONNECT = 5284,
        IDC_TAILS = 5285,
        IDC_END_POINTS = 5286,
        IDC_CENTERED = 5309,
        IDC_FIT = 5287,
        IDC_HEAVY_LINES = 1000,
        IDC_PRINT = 5310,
        IDC_PAGE_SETUP = 5323,
        IDC_ATTACH_STEP = 153,
        IDC_SIZE_LABEL = 5307,
        IDC_FIRST_LABEL = 5303,
        IDC_SECOND_LABEL = 5304,
        IDC_CIRCULARITY = 2163,
        IDC_RMIN = 5773,
        IDC_RBAR = 5772,
        IDC_RMAX = 5771,
        IDC_OOT_COUNT = 5774,
    };
    // The six value cells of the size row and the two coordinate rows: actual, deviation from tolerance,
    // deviation from nominal, nominal, plus, minus.
    static constexpr int kRowCells[3][6] = {{5320, 5299, 5308, 5300, 5301, 5302},
                                            {5321, 5311, 5312, 5305, 5315, 5316},
                                            {5322, 5313, 5314, 5306, 5317, 5318}};
    // The option bits of a recorded step.
    enum : DWORD { kBitCentered = 0x1, kBitConnect = 0x2, kBitTails = 0x4, kBitEndPoints = 0x8, kBitFit = 0x10 };

    // step: the run's recorded step whose options and magnification are taken, and which prints at once.
    // During the document's run the print asks nothing.
    CCircularProfileDlg(CResultHost& host, CFeatureHost& document, CProgramStepsForParts& steps, ent_tp* feature,
                        const ent_tp* step, CWnd* pParent = nullptr);
    ~CCircularProfileDlg() override;

    // False when the feature cannot be shown: not a circle or thread in XY, ZX or YZ, or without points.
    bool LoadProfile();
    // The plot in an area of w by h units of 0.01 inch with y up from its lower-left corner.
    void DrawProfile(CDC& dc, bool screen, int w, int h);
    // The legend in an area of b by c units from its upper-left corner, entries running down.
    void DrawLegend(CDC& dc, bool screen, int b, int c);
    // A circle of radius r about p in the current pen, with a cross when asked.
    static void DrawMark(CDC& dc, const CPlotPoint& p, double r, bool cross);
    void Print();
    void AttachStep();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    bool IsCentred() const { return m_bCentered || !m_bNominalPosition; }
    static double RoundMagnification(double n) { return ::RoundMagnification(n); }

    // The options, the magnification and the loaded profile.
    int m_bConnect = 1, m_bTails = 1, m_bEndPoints = 0, m_bCentered = 1, m_bFit = 1, m_bShow3Minimum = 0;
    int m_nLineWeight = 0;
    double m_dMagnification = 10.0;
    double m_dMaximum = 1.0;
    bool m_bTyped = false;
    bool m_bNominalPosition = false;
    CircularProfileCircle m_circle;
    std::vector<CircularProfilePoint> m_points;
    CircularProfileExtremes m_extremes;
    std::array<int, 3> m_threeMinimum{-1, -1, -1};
    int m_nOutOfTolerance = 0;
    // The panel as shown: row labels, the six cells of each row, circularity, RMin, RBar, RMax.
    CString m_strRowLabel[3];
    CString m_strCell[3][6];
    CString m_strCircularity, m_strRMin, m_strRBar, m_strRMax;
    CString m_strDescription;
    const ent_tp* Feature() const { return m_pFeature; }

protected:
    void OnOptionClicked();
    void OnHeavyLines();
    void OnShow3Minimum();
    void OnUpdateShow3Minimum(CCmdUI* pCmdUI);
    void OnMagnificationChange();
    void OnSpinDelta(NMHDR* header, LRESULT* result);
    void OnPrint() { Print(); }
    void OnPageSetup();
    void OnAttachStep() { AttachStep(); }
    LRESULT OnAutoPrint(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void ReadSettings();
    void WriteOptions();
    void FillPanel();
    void ShowRadii();
    void FirstDrawing();
    void OnPlotMouseMove(CPoint at);
    void SetMagnificationText();
    void Redraw();
    void DrawPrintTable(CDC& dc, int left, int top, int width);
    CPen& Pen(int which, bool screen);

    CResultHost& m_host;
    CFeatureHost& m_document;
    CProgramStepsForParts& m_steps;
    ent_tp* m_pFeature;
    const ent_tp* m_pStep;
    CSpinButtonCtrl m_spin;
    CToolTipCtrl m_tips;
    CPoint m_lastMouse{-1, -1};
    bool m_bMonochrome = false;  // the page being drawn is on a monochrome printer
    CMenu m_menu;
    CFont m_font;
    std::unique_ptr<CPlotFrame> m_plot;
    std::unique_ptr<CPlotFrame> m_legend;
    std::vector<std::unique_ptr<CPen>> m_pens;
    bool m_bSuppress = false;
    double m_dUnit = 1.0;
    int m_nPrecision = 4;
};
