// "Auto-Line Parameters": a 2-D line defined by two nominal end points in a base plane, its hits, the
// probing direction and the pierce axis. OK records it with its probe path for the automatic run (or
// rewrites an edited line); Execute/Close measures it at once under DCC.
#pragma once
#include <functional>
#include <vector>
#include "sliceeditor.h"
#include "framework/gui/menu.h"
#include "framework/gui/spinbutton.h"

class CDC;
class QImage;

class CLineEdit : public CSliceEditor {
    DECLARE_DYNAMIC(CLineEdit)
public:
    enum {
        IDD = 2415,
        IDC_X1 = 5025, IDC_Y1 = 2040, IDC_Z1 = 2041, IDC_X2 = 2042, IDC_Y2 = 2043, IDC_Z2 = 2051,
        IDC_ADJUST_X = 5022, IDC_ADJUST_Y = 5023, IDC_ADJUST_Z = 5024,
        IDC_CLEARANCE_NOTE = 5147, IDC_IP_NOTE = 5282,
        IDC_PIERCE_X = 5021, IDC_PIERCE_Y = 5035, IDC_PIERCE_Z = 5036,
        IDC_DIR_MINUS_X = 5037, IDC_DIR_MINUS_Y = 5038, IDC_DIR_MINUS_Z = 5039,
        IDC_DIR_PLUS_X = 5352, IDC_DIR_PLUS_Y = 5353, IDC_DIR_PLUS_Z = 5354,
        IDC_AUTO_RECALC = 5048, IDC_DOUBLE_SO = 5051, IDC_APPLY_TOL = 5751, IDC_SKIP_IPS = 5050,
        IDC_DRAW_STYLUS = 5049,
        IDC_HITS = 5146, IDC_HIT_SLIDER = 5196,
        IDC_OK_CREATE_PATH = 1002, IDC_EXECUTE = 1001, IDC_REVIEW = 5781, IDC_UPDATE = 5784,
        IDC_PERFORM_ADJUST = 1000, IDC_AUTO_ADJUST = 1007, IDC_CLEARANCE_CS = 5783,
        IDC_ENTRY_IP = 5798, IDC_EXIT_IP = 5782, IDC_OFFLINE_IP = 1003,
        IDC_TOGGLE_HIT = 1004, IDC_CLEAR_ALL = 1006, IDC_PICTURE = 5108,
        IDR_MENU = 887,
        kHotKeyDelete = 43690, kHotKeyInsert = 43691,
    };
    // Attribute keys of a recorded line: the number of hits, and per hit its exclusion flag.
    static constexpr int kKeyHits = 1004, kKeyExcluded = 1003;
    static constexpr int kEndFields[6] = {IDC_X1, IDC_Y1, IDC_Z1, IDC_X2, IDC_Y2, IDC_Z2};

    // What the dialog asks of the main window beyond the automatic-feature host.
    struct Links {
        std::function<void(ent_tp*)> outputFeature;
        std::function<void(int uniqueId)> drawFeature;
        std::function<void()> saveRecovery;
    };

    CLineEdit(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CLineEdit() override;
    void SetLinks(Links links) { m_links = std::move(links); }

    // The edit opening on the line with the edited id; false when it is missing, was not probed or has no
    // hits.
    bool LoadFromStep();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnExecute();
    void OnCreatePath();
    void OnReview();
    void OnUpdate();
    void OnPerformAdjust();
    void OnProbeAutoAdjust();
    void OnOfflineIp();
    void OnBasePlane(int plane);
    void OnHitsChanged();
    // The hit at that slider position in or out of use; the first and the last stay, two stay in use.
    void ToggleHit(int position);
    void ClearAll();
    void SelectHit(int hit);

    // Reads the end-point fields into the end points and the line vector.
    void ReadLine();
    bool BuildPath(bool nominalHits);
    void RebuildExclusions();
    // The hit's nominal position in inches, hits counting from 1.
    void HitPosition(int hit, double* out) const;

    QImage RenderPicture(int w = 0, int h = 0);
    std::vector<CString> ReviewLines() const;

    bool IsReviewMode() const { return m_bReview; }
    const double* EndPoint(int which) const { return which == 0 ? m_dEnd1 : m_dEnd2; }
    int PierceAxis() const { return m_nPierceAxis; }
    int DirectionIndex() const { return m_nDirectionIndex; }
    int SelectedHit() const { return m_nSelectedHit; }
    const int* EditMarks() const { return m_nMarks; }
    CString HitLabel(int axis) const;

    int m_bDoubleSo = 0;
    int m_bApplyTolerance = 0;
    int m_bSkipIps = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;
    void OnControlNotify(int id, int code) override;
    void OnMoveDistancesChanged() override;
    void OnSweepDragged() override {}
    void OnSliceScrolled() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LoadSaveSettings(bool save);
    void ReadOptions();
    void ShowEndTexts();
    void ShowHit(int hit);
    void SetDirectionCode();
    void ApplyTolerances(ent_tp* line) const;
    void WriteAttributes(ent_tp* line) const;
    void RecordLine();
    void RedrawPicture();
    void DrawSchematic(CDC* pDC, int w, int h);
    void DrawReview(CDC* pDC, int w, int h);
    int HitsInUse() const;

    Links m_links;
    CString m_strEnd[6];
    CString m_strAdjust[3];
    CString m_strHits;
    double m_dEnd1[3] = {0.0, 0.0, 0.0};
    double m_dEnd2[3] = {1.0, 0.0, 0.0};
    double m_dPierce[3] = {0.0, 0.0, 0.0};
    int m_nPierceAxis = -1;
    int m_nDirectionIndex = -1;
    int m_nSelectedHit = 0;
    int m_nLastShownHit = -1;
    int m_nMarks[6] = {0, 0, 0, 0, 0, 0};
    CString m_strFocusValue;
    bool m_bReview = false;
    bool m_bLoading = false;
    CMenu m_menu;
    CSpinButtonCtrl m_hitsSpin;
    CBrush m_markBrushes[2];
    int m_nLabelLeft[3] = {0, 0, 0};
};
