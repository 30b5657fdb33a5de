// "Ornvik - Bolt Hole Generator": N equal holes spaced evenly on a pattern circle in a plane of the
// current coordinate system. OK constructs the hole circles with their paths and nominal hits; Execute/Close
// measures them one after another under DCC. A recorded pattern step keeps the parameters and the hole ids,
// through which the pattern is opened and its circles rewritten again.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "sliceeditor.h"
#include "framework/gui/spinbutton.h"

class CBoltHoleParam;
class CDC;
class QImage;

class CBoltHoleGenerator : public CSliceEditor {
    DECLARE_DYNAMIC(CBoltHoleGenerator)
public:
    enum {
        IDD = 3602,
        IDC_HOLES = 5900, IDC_CENTRE_X = 5023, IDC_CENTRE_Y = 5024, IDC_CENTRE_Z = 5025,
        IDC_PATTERN_RADIUS = 2040, IDC_START_ANGLE = 2041,
        IDC_DIAMETER = 5021, IDC_RADIUS = 5035, IDC_HOLE_SIZE = 2051, IDC_SIZE_LABEL = 1487,
        IDC_HITS = 5146, IDC_DEPTH = 2042, IDC_CLEARANCE = 2043,
        IDC_APPLY_TOL = 5048, IDC_PROGRAM_STEP = 5050, IDC_EXECUTE = 1001,
        IDC_ENTRY_IP = 5798, IDC_EXIT_IP = 5782, IDC_CLEARANCE_CS = 5783, IDC_PICTURE = 5108,
        IDC_CLEARANCE_NOTE = 5148, IDC_HOLES_FRAME = 5899, IDC_HITS_FRAME = 5319,
        kTimerPoll = 1, kPollMs = 500,
    };
    // The main window's command, and the results window's on a recorded pattern and the program step's code.
    static constexpr UINT kCommand = 2788, kEditCommand = 2790;

    // What the dialog asks of the main window beyond the automatic-feature host.
    struct Links {
        std::function<ent_tp*(UINT code)> createStep;
        std::function<void(ent_tp*)> outputFeature;
        std::function<void(int uniqueId)> drawFeature;
        std::function<void()> fillResults;
        std::function<void()> refreshResults;
        std::function<void()> saveRecovery;
        std::function<void()> redrawGraphics;
    };

    explicit CBoltHoleGenerator(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~CBoltHoleGenerator() override;
    void SetLinks(Links links) { m_links = std::move(links); }

    void SetEditStep(int uniqueId) { m_nEditStepId = uniqueId; }
    // 1, or -4 (message 2789) when the stylus is too large for the hole.
    int ReadParams();
    bool CheckHoleSize();
    double GetHoleRadius() const;
    // The centre of hole index i in the current coordinate system.
    void HoleCentre(int i, double* centre) const;
    // 1; -2 with fewer than 3 hits (nothing changed); -4 without a hole size.
    int GenerateHolePath(const double* centre, int i, double clearanceHeight);
    // False when the hole size is refused: nothing is made.
    bool ConstructHoles();
    void CreateProgramStep();
    void LinkHolesToStep();
    bool LoadEditStep();
    void UpdateHoleFeature(int i);
    void UpdateEditStep();
    void ExecuteNextHole();
    void PrepareHole(int i);
    void LoadSaveSettings(bool save);
    // The tolerances of a new or measured hole circle, with the current column's limits.
    void ApplyTolerances(ent_tp* circle, const double* centre) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnExecute();

    void DrawPattern(CDC* pDC, int w, int h);
    QImage RenderPicture(int w = 0, int h = 0);

    bool IsEditing() const { return m_pEditStep != nullptr; }
    int GetHoleCount() const { return m_nHoles; }
    int GetCreatedStepId() const { return m_nCreatedStepId; }
    int GetRemaining() const { return m_nRemaining; }

    int m_nSizeMode = 0;  // 0 diameter, 1 radius
    int m_bApplyTolerance = 0;
    int m_bProgramStep = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnControlNotify(int id, int code) override;
    void OnMoveDistancesChanged() override {}
    void OnSweepDragged() override {}
    void OnSliceScrolled() override;

private:
    // The letters of a hole circle's tolerances and their nominals and default limits.
    struct HoleTolerance {
        char letter;
        double nominal, plus, minus;
    };
    std::vector<HoleTolerance> HoleTolerances(const double* centre, double unitFactor) const;
    void WriteEditedTolerances(ent_tp* circle, const double* centre) const;
    void WriteHoleAttributes(CDataArray& attributes) const;
    void FillRecord(CBoltHoleParam& record) const;
    void ShowTexts();
    void ShowClearanceLabels();
    void OnIpButton(bool entry);
    void OnSizeMode(int mode);
    void RedrawPicture();
    void EndRun();
    CBoltHoleParam* EditRecord() const;
    double TextLength(const CString& text) const;

    Links m_links;
    int m_nHoles = 0;
    CString m_strHoles, m_strHits, m_strCentreText[3], m_strPatternRadius, m_strStartAngle, m_strHoleSize,
        m_strDepth, m_strClearance, m_strSizeLabel;
    double m_dPatternCentre[3] = {0.0, 0.0, 0.0};
    double m_dPatternRadius = 0.0;
    double m_dStart = 0.0;  // radians
    double m_dHoleStep = 0.0;
    double m_dDepth = 0.0;
    double m_dClearance = 0.0;
    double m_dHoleRadius = 0.0;
    // The settings copy written to the profile, start angle in degrees.
    double m_dSettingCentre[3] = {0.0, 0.0, 0.0};
    double m_dSettingPatternRadius = 0.0, m_dSettingHoleRadius = 0.0, m_dSettingStart = 0.0, m_dSettingDepth = 0.0,
           m_dSettingClearance = 0.0;
    int m_nRemaining = -1;
    int m_nCurrentHole = -1;
    int m_nEditStepId = 0;
    int m_nCreatedStepId = 0;
    ent_tp* m_pEditStep = nullptr;
    // The unique ids the hole circles of this run received, hole order.
    std::vector<std::uint32_t> m_holeIds;
    bool m_bRunning = false;
    BYTE m_bTolerancingBefore = 0;
    CSpinButtonCtrl m_holesSpin, m_hitsSpin;
    // The preview's labels: bold 16 for the numbers of a few holes, 12 for many, 16 for the axes.
    CFont m_patternFonts[3];
};
