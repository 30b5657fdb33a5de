// "Auto-Circle Parameters": a circle defined by its centre, size, side, plane, sweep and hits. OK records
// it with its probe path for the automatic run (or rewrites an edited circle); Execute measures it at once
// under DCC and leaves the dialog open for the next one.
#pragma once
#include <functional>
#include <vector>
#include "sliceeditor.h"
#include "framework/gui/menu.h"
#include "framework/gui/spinbutton.h"

class CDC;
class CDataArray;
class CPmacPt;
class QImage;

class CCircleEdit : public CSliceEditor {
    DECLARE_DYNAMIC(CCircleEdit)
public:
    enum {
        IDD = 883,
        IDC_CENTRE_X = 5234, IDC_CENTRE_Y = 5235, IDC_CENTRE_Z = 5236,
        IDC_SIZE = 5143, IDC_SIZE_LABEL = 2039, IDC_HITS = 5146,
        IDC_ADJUST_X = 5022, IDC_ADJUST_Y = 5023, IDC_ADJUST_Z = 5024, IDC_PERFORM_ADJUST = 1000,
        IDC_RADIUS = 5086, IDC_DIAMETER = 5085,
        IDC_DRAW_STYLUS = 5049, IDC_SKIP_IPS = 5050, IDC_AUTO_RECALC = 5048, IDC_APPLY_TOL = 5051,
        IDC_REVIEW = 5781, IDC_CREATE_PATH = 1002, IDC_EXECUTE = 1001, IDC_DEFAULTS = 3, IDC_ALL_AROUND = 1005,
        IDC_ENTRY_IP = 5798, IDC_EXIT_IP = 5782, IDC_CLEARANCE_CS = 5783, IDC_OFFLINE_IP = 1003,
        IDC_PICTURE = 5108, IDC_SPIN_FRAME = 5319,
        IDR_MENU = 887,
        kTimerPoll = 1, kPollMs = 500,
    };
    // The results window's command that opens the dialog on a stored circle.
    static constexpr UINT kEditCommand = 443;

    // What the dialog asks of the main window beyond the automatic-feature host.
    struct Links {
        std::function<void(ent_tp*)> outputFeature;
        std::function<void()> refreshResults;
        std::function<void()> saveRecovery;
    };

    CCircleEdit(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CCircleEdit() override;
    void SetLinks(Links links) { m_links = std::move(links); }

    // The edit opening on the circle with the edited id; false when it is missing, was not probed, or its
    // path holds fewer than 3 measuring points.
    bool LoadFromStep();
    void ShowParams();
    bool ReadParams();
    int Regenerate(bool generate);
    void ApplyTolerances(ent_tp* circle);
    void FinishMeasurement();
    void LoadSaveSettings(bool save);
    bool GetOfflineIpStart(double* start);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnExecute();
    void OnAllAround();
    void OnDefaults();
    void OnPerformAdjust();
    void OnSizeMode(bool diameter);
    void OnReview();
    void OnOfflineIp();

    void DrawPlanView(CDC* pDC, int w, int h);
    void DrawReview(CDC* pDC, int w, int h);
    // The frame's content as the dialog paints it, in an image of the frame's size or the given one.
    QImage RenderPicture(int w = 0, int h = 0);
    // The review page's lines in their order, as drawn.
    std::vector<CString> ReviewLines() const;

    bool IsReviewMode() const { return m_bReview; }
    const double* MachineCentre() const { return m_dMachineCentre; }

    int m_bSkipIps = 0;
    int m_bApplyTolerance = 0;
    char m_cDirection = 'C';

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnControlNotify(int id, int code) override;
    void OnMoveDistancesChanged() override;
    void OnSweepDragged() override;
    void OnSliceScrolled() override;

private:
    void ReadOptions();
    void RedrawPicture();
    void SetSliders();
    char SizeCode() const;
    void WriteSweepAttributes(CDataArray& attributes) const;
    void RecordCircle();

    Links m_links;
    double m_dMachineCentre[3] = {0.0, 0.0, 0.0};
    CString m_strAdjust[3];
    CString m_strSizeLabel;
    CString m_strHits;
    bool m_bReview = false;
    bool m_bShowsDiameter = false;
    CMenu m_menu;
    CSpinButtonCtrl m_hitsSpin;
};
