// The results window: the text list of the open part program in the main window. Every feature and
// program step is built line by line in a row of 13 cells by the row writer of its kind, with values
// aligned on their decimal point and tolerance status told by text, and committed through the report
// filters; the characteristics are counted in the main window for the inspection tracker.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/controls.h"
#include "framework/gui/gdiobjects.h"
#include "ornvik/model/characteristiccounts.h"

class Bitflags;
class CMenu;
struct CReportState;
class CAutoFeatureForResults;
class CBusyBoxForParts;
class CConstructForResults;
class CFeatureHost;
class CMeasureForResults;
class CPcsTable;
class CProgramForResults;
class CProgramStepsForParts;
class CResultHost;
class CRunStatus;
class CToleranceForResults;
class ent_tp;
struct CharacteristicState;

class ResultWin : public CListBox, public CCharacteristicCounter {
    DECLARE_DYNAMIC(ResultWin)
public:
    // The automatic-feature editors of the context menu.
    enum : UINT { ID_EDIT_AUTO_CONE = 969, ID_EDIT_AUTO_CYLINDER = 940, ID_EDIT_CIRCLE_POINTS = 443,
                  ID_MACRO_PARAMETERS = 2790, ID_FEATURE_PROPERTIES = 10178, ID_FEATURE_NAME = 2671,
                  ID_FEATURE_AVERAGING = 780, ID_EDIT_TEXT = 10108, ID_EDIT_MOTION_POINTS = 40019 };

    static constexpr int kCellCount = 13;
    static constexpr int kItemOffset = 1000000;  // item value of a step's lines: its number + this
    static constexpr int kHorizontalExtent = 1600;

    ResultWin() = default;
    ~ResultWin() override = default;

    void SetMainWnd(CResultHost* host) { m_pMainWnd = host; }
    CResultHost* GetMainWnd() const { return m_pMainWnd; }
    // The inspection document whose program the window lists; the window counts its characteristics.
    void SetDocument(CFeatureHost& document);
    CFeatureHost* Document() const { return m_pDocument; }
    // The parts whose commands and dialogs the single-step commands open.
    void SetProgram(CProgramForResults& program) { m_pProgram = &program; }
    void SetProgramSteps(CProgramStepsForParts& steps) { m_pSteps = &steps; }
    void SetAutoFeature(CAutoFeatureForResults& autoFeature) { m_pAutoFeature = &autoFeature; }
    void SetConstruct(CConstructForResults& construct) { m_pConstruct = &construct; }
    void SetTolerance(CToleranceForResults& tolerance) { m_pTolerance = &tolerance; }
    void SetMeasure(CMeasureForResults& measure) { m_pMeasure = &measure; }
    void SetBusyBox(CBusyBoxForParts& box) { m_pBusyBox = &box; }
    // While suppressed the list adds no rows of features; the user switches it from the menu.
    void ToggleOutputSuppression() { m_bOutputSuppressed = !m_bOutputSuppressed; }
    bool OutputSuppressed() const { return m_bOutputSuppressed; }
    // During a run the list takes no keys or clicks of its own.
    void SetRunStatus(const CRunStatus& run) { m_pRunStatus = &run; }
    // The coordinate systems the pivot rows name and the copy commands compare a step's system with.
    void SetPcs(const CPcsTable& pcs) { m_pPcs = &pcs; }
    // The list font, the report summary switch and the tag symbols, and the mouse followed with no button
    // held; once, right after the window is created.
    void CreateFonts();

    // Empties the list and lists the open program again; every caller passes noHistory 1.
    void FillList(bool onlyIfVisible, int noHistory, bool replayCad);
    // A refill is running: the steps output now are its records.
    bool IsFilling() const { return m_bFilling; }
    // A refill that keeps the top line, then the recovery copy and, when asked, the graphics redrawn.
    void Refresh(bool redrawGraphics);
    // The feature's first line becomes the top line; nothing for 0 or a number without lines.
    void ScrollListToFeature(int featureNumber);
    // The feature keeps only the hits whose pick state (by 1-based hit number) is 0 or less; then the
    // recovery copy and the edit history. Nothing for an id no step carries.
    void DeletePickedHits(int uniqueId, const std::vector<int>& pickState);
    // Digitised lines and point clouds among the graphics selection; 0 as soon as it holds anything else.
    int CountSplineSources() const;

    // The row writer of a feature kind under the report filters; null when the kind lists nothing of its
    // own (program and stylus steps have their own tables).
    using RowWriter = void (ResultWin::*)(const ent_tp&);
    static RowWriter KindRowWriter(const ent_tp& feature);
    // The rows of one step: number cell, then the deleted row, or the row writer of its kind followed by
    // the hit and motion lines the "Showcode" settings ask for. False for a deleted step.
    bool OutputStep(const ent_tp& feature, bool replay);
    // The step's reported characteristics counted as every kind's rows would evaluate them, listing nothing.
    void CountCharacteristics(const ent_tp& feature, CCharacteristicCounts& into) override;

    // The row engine.
    void ResetRowCells();
    // The current cell made exactly column characters long; a negative column counts as 0.
    void PadCell(short column);
    // Appends the text so that its decimal point (or degree sign) lands width characters on.
    void AppendAligned(const CString& text, short width);
    // The separator after the row is left out when the flags say the feature had no origin.
    void CommitRow(bool suppress, int featureNumber, const Bitflags& flags);
    // The row of a feature, suppressed when it was taken without an origin.
    void CommitFeatureRow(const ent_tp& feature);
    void AddSeparatorLine(bool suppress);
    // Appends the line with the item value; nothing when suppressed.
    void AddLine(const CString& line, bool suppress, int itemValue);
    void AddStepRowHeader(const ent_tp& feature);
    // mode 0: the description with label, recall and references; any other mode adds the point count.
    void AddFeatureHeader(const ent_tp& feature, BYTE mode);
    void AppendMaterialCondition(const ent_tp& feature, short cell);
    void AddTextLine(const CString& text);
    void AddLabelLine(UINT idA, UINT idB);

    // The characteristic writers. Lengths come in display units, rows (nominal, plus, minus, active,
    // fifth value) in inches; units is the feature's flag word.
    void AddCharacteristicRow(char kind, UINT labelId, UINT label2Id, double value, double* row, bool angle,
                              const Bitflags& units, bool spcTagged, bool printTagged, bool offset,
                              bool noToleranceColumns, const ent_tp& feature);
    // The same row uncounted: its evaluation, for the writer that counts.
    CharacteristicState WriteCharacteristicRow(char kind, UINT labelId, UINT label2Id, double value, double* row,
                                               bool angle, const Bitflags& units, bool spcTagged, bool printTagged,
                                               bool offset, bool noToleranceColumns, const ent_tp& feature);
    void WriteCharacteristicCells(char kind, UINT labelId, UINT label2Id, double value, const double* row, bool angle,
                                  const Bitflags& units, bool spcTagged, bool printTagged, bool offset,
                                  bool noToleranceColumns, const CString& marker, int precision);
    // A form or orientation value: the row's nominal holds the tolerance, which the value must not exceed.
    void AddFormRow(char kind, UINT labelId, UINT label2Id, double value, double* row, bool angle,
                    const Bitflags& units, bool spcTagged, bool printTagged, bool offset, const ent_tp& feature);
    // Modes: 1 a true position against its tolerance, 2 the position angle, 3 a length, 4 an angle.
    void AddPositionRow(UINT labelId, int precision, double value, double second, double active, int mode,
                        const Bitflags& units, bool spcTagged, bool printTagged, const CString& marker);
    void AddTruePositionRow(UINT labelId, double value, double tolerance, double active, int mode,
                            const Bitflags& units, bool spcTagged, bool printTagged, const ent_tp& feature);
    CharacteristicState WriteTruePositionRow(UINT labelId, double value, double tolerance, double active, int mode,
                                             const Bitflags& units, bool spcTagged, bool printTagged,
                                             const ent_tp& feature);
    void AddPlainValue(UINT labelId, double value, bool angle, const Bitflags& units, short cell, bool noInchMark,
                       int precision);
    // value is the radius in inches.
    void AddSizeRow(bool plain, char sizeMode, double value, double* row, const Bitflags& units, bool spcTagged,
                    bool printTagged, bool offset, const ent_tp& feature);
    void AddTaperRow(bool spcTagged, bool printTagged, const ent_tp& feature);

    // Row writers of the feature kinds.
    // The rows of the feature's reported characteristics, each in the writer of its form.
    void AddListedRows(const ent_tp& feature);
    void AddCircleRows(const ent_tp& feature);
    void AddPlaneRows(const ent_tp& feature);
    void AddSphereRows(const ent_tp& feature);
    void AddPointRows(const ent_tp& feature);
    void AddLineRows(const ent_tp& feature);
    void AddCylinderRows(const ent_tp& feature);
    void AddConeRows(const ent_tp& feature);
    void AddAngleRows(const ent_tp& feature);
    void AddDistanceRows(const ent_tp& feature);
    void AddBallBarRows(const ent_tp& feature);
    void AddIntersectRows(const ent_tp& feature);
    void AddSlotRows(const ent_tp& feature);
    void AddOvalSlotRows(const ent_tp& feature);

    // Rows of program steps.
    void AddTextRow(UINT stringId, const CString& text, const Bitflags& flags);
    void AddStepLabel(const CString& text, UINT stringId, bool tagged);
    void AddDeletedRow(const Bitflags& flags);
    void AddStepRow(const ent_tp& feature);
    void AddStepTitleRow(const ent_tp& feature);
    void AddStylusRow(const ent_tp& feature, bool replay);
    void AddTranslateRow(const ent_tp& feature);
    void AddRotateRow(const ent_tp& feature);
    void AddRequalifyRow(const ent_tp& feature);
    void AddFormStepRow(const ent_tp& feature);
    void AddValueStepRow(const ent_tp& feature);
    void AddOrientationStepRow(const ent_tp& feature);
    void AddZoneValueRow(const ent_tp& feature);
    void AddSetOutputRow(const ent_tp& feature);
    void AddWaitInputRow(const ent_tp& feature);
    void AddTextStepRow(short stepCode, const CString& text, const Bitflags& flags, bool tagged);
    void AddHitRows(const ent_tp& feature);
    void AddMotionRows(const ent_tp* feature);

    // The program's print selection, report summary and tag symbols; the defaults without a host.
    const CReportState& Reporting() const;

    // The row being built, for the writers of other files and the tests.
    const CString& GetCell(int i) const { return m_cells[i]; }
    int GetCurrentCell() const { return m_currentCell; }
    bool IsShown(int i) const { return m_show[i]; }
    bool IsTagged(int i) const { return m_tagged[i]; }
    bool IsSpcTagged(int i) const { return m_spcTagged[i]; }

    // The context menu (resultwinmenu.cpp). Mouse messages arrive on the list's viewport. No menu and no
    // double-click during an automatic run.
    QWidget* GetClientWidget() const override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The feature commands over the graphics selection (resultwincommands.cpp): false when a step refused
    // the change and ended the walk.
    BOOL OnFeatureCommand(UINT id);
    void OnSwitchDiaRad();
    void OnSwitchPcsPierceAxis();
    void OnSwitchArcFullCircle();
    // Inch, metric, Cartesian and polar reporting of the picked steps.
    void OnFeatureUnits(UINT id);
    // The picked steps copied to the end of the program as many times as the operator asks, in picking
    // order each time; one recovery copy afterwards.
    void OnCopyAndAppend();
    // The step the single-step commands act on: the last picked one, by its unique id; 0 for none.
    int GetCurrentStepId() const { return m_nCurrentStepId; }
    void OnCylinderGenerator();
    void OnEditCirclePoints();
    void OnMacroParameters();
    static int BoltHoleStepId(const ent_tp& step);
    void OnEditAutoConeParams();
    // The properties of the current feature, expanded (10178) or only its name (2671), applied after OK.
    void OnFeatureProperties(UINT id);
    void OnFeatureAveraging();
    // The text, picture and print-exception tag of the current comment step, written back after OK.
    void OnEditText();
    void OnEditMotionPoints();

    // The single-step commands that open other subsystems' windows (resultwindialogs.cpp).
    enum : UINT { ID_APPLY_REPORT_OFFSET = 40040, ID_FEATURE_TAGS = 216, ID_FEATURE_TAGS_LAST = 40052,
                  ID_REALTIME_SPC = 345, ID_VIEW_ATTRIBUTES = 1017, ID_VIEW_IMPORT_ATTRIBUTES = 2588,
                  ID_RECALL_FCS = 1596, ID_ORDERED_REPORT = 2722 };
    void OnCircularProfile();
    // The offsets used in reporting from the current feature on; nothing during an automatic run.
    void OnApplyReportOffset();
    // The feature tags at the current feature, or at the last one.
    void OnFeatureTags();
    void OnFeatureTag();
    void OnRealtimeSpc();
    void OnViewAttributes();
    void OnViewImportAttributes();
    // Another fixture for the current FCS recall step.
    void OnRecallFcs();
private:
    void EditFeatureTags(int featureNumber);
    // The dialog commands of the walk over the picked steps: false when the step refused and ends it.
    bool ApplyDialogCommand(UINT id, ent_tp& f, bool& refresh);
    bool EditTranslateStep(ent_tp& f);
    bool EditRotateStep(ent_tp& f);
public:
    // Printing a selection and the out-of-tolerance report, the page set-up, scrolling and the mouse
    // (resultwinprint.cpp).
    void OnPrintSelectedItems();
    void OnPrintOotReport();
    // The page set-up dialog; its margins are kept for the printed report.
    void OnPageSetup();
    void CloseProfiler();
    // The profiler closed and no row selected.
    void ClearSelection();
    // Numbers above 0, each once.
    void AddOotFeature(int featureNumber);
    bool IsOotFeature(int featureNumber) const;
    // The main window's scrolling commands: the last lines, a line up or down, a page up or down, the first
    // line.
    enum : UINT { ID_SCROLL_END = 919, ID_LINE_UP = 40205, ID_LINE_DOWN = 40206, ID_PAGE_UP = 40207,
                  ID_PAGE_DOWN = 40208, ID_SCROLL_HOME = 40209 };
    BOOL OnScrollResults(UINT id);
    // The mouse left the graphics window for the list: a quick zoom ends.
    void OnMouseMove(UINT nFlags, CPoint point) override;
    // Copy and Append: the copies of the sources, all of them so many times, shown in a progress window
    // whose Cancel or Esc stops them; the copies appended.
    int AppendCopies(const std::vector<const ent_tp*>& sources, int times);
    // The editors, tolerances, profiler and motion commands (resultwineditors.cpp).
    enum : UINT { ID_AUTO_LINE_EDIT = 333, ID_AUTO_PLANE_EDIT = 2816, ID_CONE_OFFSET = 40181, ID_CONE_DIAMETER = 40182,
                  ID_RESULT_EDIT_TOLERANCE = 40001, ID_TOLERANCING = 10081, ID_RESULT_FORMAT_FIRST = 10084,
                  ID_RESULT_FORMAT_LAST = 10087, ID_ACTIVATE_PROFILER = 494, ID_DEACTIVATE_PROFILER = 495 };
    void OnLineGenerator();
    void OnPlaneGenerator();
    // The band, probe deviation and, for one step, nominal of the picked vector points.
    void OnEditVPProfile();
    // The walk's change of one step for targeting, the motion adjust and the cone drop test; false for
    // another command. stop: the operator cancelled.
    bool ApplyEditorCommand(UINT id, ent_tp& f, bool& refresh, bool& stop);
    void OnCardinalSpline();
    void OnConeOffset();
    void OnConeDiameter();
    // The tolerance sheet of the current step, tolerancing on for its duration.
    void OnEditTolerance();
    void OnToleranceFormat(UINT id);
    void OnTolerance();
    void OnFeatureProfiler();
    void OnActivateProfiler();
    // Steps: recall, deletion, point directions, conversions, data points and units (resultwinsteps.cpp).
    // Each distinct picked step recalled (10080) or recalled as a 3-D point (560); the picks cleared.
    void OnRecallFeature(UINT id);
    void OnDeletePermanently();
    // "+ X" to "-Z": the point's probing direction, its last hit and its compensated position.
    void OnPointDirection(UINT id);
    void OnEditFitFeature();
    void OnConvertToPlane();
    void OnConvertToCircle();
    void OnRemoveFeatureLabel();
    void OnTogglePrintException();
    void OnFeatureSelection();
    // Degrees-minutes-seconds off (208) or on (40183) for the picked steps.
    void OnFeatureAngles(UINT id);
    // The unit, coordinate and angle modes given to new steps, each change recorded as a program step.
    void OnSwitchGlobalFlag(UINT id);
    // Clip Z Data Points and Delete Data Points on one step of the walk: the walk's next move, as
    // ApplyFeatureCommand answers it.
    int ApplyDataPointCommand(UINT id, ent_tp& f, bool& refresh);

    // Features with at least one out-of-tolerance line listed since the list was last filled.
    std::vector<int> m_ootNumbers;
    bool m_bOotLineListed = false;

    CFont m_listFont;

protected:
    DECLARE_MESSAGE_MAP()

private:
    BOOL PreTranslateKey(MSG* pMsg);
    void ShowContextMenu(CPoint point);
    void TrackContextMenu(CMenu& menu, CPoint point);
    // One step's change; the walk's next move (resultwincommands.cpp).
    int ApplyFeatureCommand(UINT id, ent_tp& f, bool last, bool& refresh);
    void SwitchDiaRad(ent_tp& f, bool& refresh);
    // A copy with a new unique id and the next feature number, appended and listed.
    ent_tp* AppendCopyOf(const ent_tp& source);
    // The step of the graphics selection's last entry becomes the current step; null when it names none.
    ent_tp* TakeContextStep();
    // The current step when it is still in the program and of the kind.
    // The step of the open program with that unique id; null for none.
    ent_tp* FindStep(int uniqueId) const;
    // The current step while it is still in the program; null for none.
    ent_tp* CurrentStep() const;
    ent_tp* CurrentStepOfKind(int kind) const;
    void RunAutoFeatureEditor(UINT command, int kind);
    // The row writer of the step's kind and step code.
    void WriteKindRows(const ent_tp& feature, bool replay);
    // The counts the rows being written go to: the run's while counting, the list's otherwise; null
    // without a host.
    CCharacteristicCounts* RowCounts();
    void WriteProgramStepRows(const ent_tp& feature);
    // Re-applies the record's CAD-model operation; false when the refill has to stop.
    bool ReplayCad(ent_tp& record);
    // The title line, and for a feature without an origin its stored size and the commit; false then.
    bool StartShapeBlock(const ent_tp& feature, bool withSize, char sizeMode, double radius);
    // The deviation histogram of a digitised-point line, appended line by line past the report filters.
    void AddProfileAnalysis(const ent_tp& feature);
    // The actual value at column 16; "EXCEEDS LIMIT" instead (and false) for a length beyond "Max Limit".
    bool WriteActual(double value, bool angle, const Bitflags& units, const CString& text);
    // The number cell and title line of a GD&T step.
    void StartGdtStepRow(const ent_tp& step);
    // A digital input or output step: the title, then its eight bits in parentheses.
    void AddDigitalStepRow(const ent_tp& step, const CString& title, const char* dontCare);
    // The "Value" form line of a GD&T step: output 0 against tolerance row 0.
    void AddGdtValueRow(const ent_tp& step, double* row);
    // A hit or motion line: the label with "=" in column 15, then X, Y, Z with five decimals.
    void AppendPositionColumns(const CString& label, const double position[3]);
    // The label of a characteristic with its tag marks, "=" in column 15.
    void WriteLabel(UINT labelId, UINT label2Id, bool spcTagged, bool printTagged, bool offset, bool clearCellZero);
    // " " + SPC symbol and the PE symbol of a position or taper line, marking this cell and cell 0.
    CString TagPrefix(bool spcTagged, bool printTagged);
    // Starts the next cell of the row: emptied, shown unless the out-of-tolerance filter is on.
    void NextCell();
    void MarkOutOfTolerance();
    // Switches redrawing off for a refill, or back on, scrolled to its last line.
    void BeginFill();
    void EndFill();
    // Scrolling waits until the lines being added are all there; false when it waited already.
    bool DeferScrolling();
    void ScrollToDeferredTop();
    // Fills the banner rows when the out-of-tolerance filter found nothing to list; its separator
    // follows the modes the refill left.
    void AddNoOutOfToleranceBanner(const Bitflags& flags);
    bool IsListed(int cell) const;
    void Append(const CString& text) { m_cells[m_currentCell] += text; }

    CResultHost* m_pMainWnd = nullptr;
    CFeatureHost* m_pDocument = nullptr;
    CProgramForResults* m_pProgram = nullptr;
    CProgramStepsForParts* m_pSteps = nullptr;
    CAutoFeatureForResults* m_pAutoFeature = nullptr;
    CConstructForResults* m_pConstruct = nullptr;
    CToleranceForResults* m_pTolerance = nullptr;
    CMeasureForResults* m_pMeasure = nullptr;
    CBusyBoxForParts* m_pBusyBox = nullptr;
    const CRunStatus* m_pRunStatus = nullptr;
    const CPcsTable* m_pPcs = nullptr;
    CString m_cells[kCellCount];
    bool m_show[kCellCount] = {};
    bool m_tagged[kCellCount] = {};
    bool m_spcTagged[kCellCount] = {};
    int m_currentCell = 0;
    int m_rowItemValue = 0;
    int m_lineCounter = 0;  // item values of hit and motion lines, never reset
    // While a refill runs: the "Showcode" settings it read once.
    bool m_bFilling = false;
    // While CountCharacteristics writes a step's rows: they count into these and reach no list.
    CCharacteristicCounts* m_pCounting = nullptr;
    bool m_bOutputSuppressed = false;
    bool m_bShowHits = false;
    bool m_bShowMotion = false;
    // While a refill or the rows of one step are added: the top line to scroll to when they are done.
    bool m_bScrollDeferred = false;
    int m_deferredTopIndex = -1;
    int m_nCurrentStepId = 0;
    int m_nSelectionValue = 0;  // its feature number when exactly one step was picked
};
