// Page 4049 of the rack set-up wizard, "Stylus Rack Coordinate System Creation": the operator measures the
// rack with the set-up stylus (staging point, plane, line, point, two points in bay 1) and the page builds
// the rack coordinate system in slot 401 from them and stores it under the rack keys.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include "framework/core/cstring.h"
#include "framework/core/types.h"
#include "framework/gui/propertypage.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/ui/bitmapbutton.h"

class CConstructForProbe;
class CMeasureForProbe;
class CPcsTable;
class CProgramForProbe;
class ent_tp;
class StylusDb;

// What the page needs of the main window.
class CRackSetupHost {
public:
    virtual ~CRackSetupHost() = default;
    virtual void SetCurrentCommand(int command) = 0;
    // Ends the command under way and empties the current hits.
    virtual void AbandonMeasure() = 0;
    // The status window's count of remaining hits.
    virtual void SetRemainingHits(int count) = 0;
    // The last geometric feature of the program, null when there is none.
    virtual ent_tp* LastFeature() = 0;
    // A recorded coordinate-system step shown in the results and the prompt.
    virtual void OutputPcsStep(ent_tp* step) = 0;
    virtual void RedrawViews() = 0;
    virtual void SaveRecoveryCopy() = 0;
};

class StylusSCR200SetUp : public CPropertyPage {
    DECLARE_DYNAMIC(StylusSCR200SetUp)
public:
    enum {
        IDD = 4049,
        IDC_START = 1000,
        IDC_NOTE = 5147,
        IDC_GUIDE = 5217,
        IDC_STEP_START = 5591,
        IDC_STEP_STAGING = 5592,
        IDC_STEP_PLANE = 5593,
        IDC_STEP_LINE = 5594,
        IDC_STEP_POINT = 5595,
    };
    static constexpr int kBackPage = 262;
    static constexpr UINT kBlinkTimer = 10;
    static constexpr int kRackSetupScr200 = 183, kRackSetupMcr20 = 283;
    // The measure commands of the steps.
    enum : int { kPlaneCommand = 170, kLineCommand = 171, kPointCommand = 172, kFrameCommand = 174, kBayCommand = 177 };

    // command: the sheet's command, 183 or 283. The rack's frame is built in a slot of pcs.
    StylusSCR200SetUp(CRackSetupHost& host, CMeasureForProbe& measure, CProgramForProbe& program,
                      CConstructForProbe& construct, CPcsTable& pcs, StylusDb& db, int command = kRackSetupScr200);
    ~StylusSCR200SetUp() override;

    // The open set-up page, or null: the one the stylus sheets publish (OpenSetupPage), when it is this page.
    static StylusSCR200SetUp* Open();

    // The rack's offset from the bisector of bay 1 to its frame origin, in the frame's axes; false when the
    // plane's axis code names no axis.
    static bool RackOffset(bool scr200, char planeAxisCode, char planeDirection, char lineDirection, double v[3]);
    // The index of the largest component (the first on ties).
    static int DominantAxis(const double* v);

    // Calls of the measuring code.
    void SetStaging(double x, double y, double z);
    bool IsWaitingForStaging() const { return m_bWaitingForStaging; }
    // The orient index; the line's probing direction becomes the page's line direction.
    int TakeLineDirection(char direction);
    void OnStepAlign();
    void OnStepPoint();
    void OnStepBay();
    void OnStepNext();
    void ComputeRackFrame();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardBack() override { return kBackPage; }
    void OnReset() override;
    void OnDestroy() override;

    void OnStartSetup();
    void OnStagingPicture();

    const double* GetStaging() const { return m_staging; }
    int GetOrientIndex() const { return m_nOrientIndex; }
    char GetPlaneDirection() const { return m_cPlaneDirection; }
    char GetLineDirection() const { return m_cLineDirection; }
    int GetGuidePicture() const { return m_nGuide; }
    bool GetIndicator(int index) const { return m_bIndicator[index]; }
    bool IsActive() const { return m_bActive; }
    bool IsBlinking() const { return m_bBlink; }
    UINT GetNoteId() const { return m_nNoteId; }

    CString m_strNote;
    CBitmapButton m_startButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    DECLARE_MESSAGE_MAP()

private:
    class Picture;
    bool IsScr200() const;
    const char* Section() const;
    void ShowNote(UINT id, bool blink);
    void Repaint();
    void StartSetup();
    void CancelSetup();
    // A step's pictures and indicator, its note and the next measure command.
    void Step(int indicator, int pictureA, int pictureB, UINT note, int command);
    // The page's orient, align and origin on slot 401; false when nothing was done.
    bool OrientOnPlane();
    bool AlignOnLine();
    bool OriginOnFeature();
    ent_tp* LastFeatureOrWarn();
    void Establish();
    // The step of the command recorded and output as a coordinate-system step.
    void RecordStep(UINT command, double value);
    // Construct/Bisector of the two last features; false when no bisector was appended.
    bool ConstructBisector();
    // The page and the views repainted, the recovery copy written.
    void AfterFrameChange();
    void Leave();
    // The slot 401 record and the indexes as the set-up found them, put back when it is cancelled.
    void KeepRackSlot();
    void RestoreRackSlot();

    CRackSetupHost& m_host;
    CMeasureForProbe& m_measure;
    CProgramForProbe& m_program;
    CConstructForProbe& m_construct;
    CPcsTable& m_pcs;
    StylusDb& m_db;
    const int m_nCommand;
    UINT m_nNoteId = 0;
    bool m_bBlink = false;
    bool m_bBlinkShown = true;
    bool m_bActive = false;
    bool m_bWaitingForStaging = false;
    bool m_bSetupRunning = false;
    double m_staging[3] = {0.0, 0.0, 0.0};
    int m_nGuide = 1;
    int m_nGuideA = 1, m_nGuideB = 2;
    bool m_bGuideToggle = false;
    bool m_bIndicator[5] = {true, true, true, true, true};
    int m_nOrientIndex = 0;
    char m_cPlaneDirection = 0;
    char m_cLineDirection = 0;
    char m_cPlaneAxisCode = 0;
    bool m_bOriginSet[3] = {false, false, false};
    // The current stylus before the set-up stylus took its place.
    int m_nPreviousStylus = -1;
    bool m_bKept = false;
    view_tp m_keptSlot;
    std::int16_t m_keptCurrent = 0, m_keptLatest = 0, m_keptHighest = 0;
    std::array<std::unique_ptr<Picture>, 6> m_pictures;
};
