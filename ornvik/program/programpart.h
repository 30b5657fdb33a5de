// The program's files and outputs: the output of a step to the results window, the outputs of a run outside the part program (the statistics
// values, the SPC study file, the gauge study's count, the historical database and the numbered archive
// copy), the control-file database, the printed reports, the report and save choices recorded as program
// steps, the master and slave synchronisation modes, and the program steps that commands record. It owns
// their commands and reaches the rest of the program only through its host.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "framework/gui/cmdtarget.h"
#include "ornvik/program/autooutputs.h"
#include "ornvik/program/ctrlrunstate.h"
#include "ornvik/program/programedit.h"
#include "ornvik/program/programforrun.h"
#include "ornvik/model/programformeasure.h"
#include "ornvik/program/programhost.h"
#include "ornvik/machine/programformachine.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/results/programforresults.h"

class CCmdUI;
class CInspectionReport;
class COrnMsgCenter;
class CDocumentListing;
class CMachineForEditPoints;
class CPmacPt;
class CMachineForProgram;
class CProbeForProgram;
class CSignalSounds;
class DigitalIOFlags;
class CProgramPart;
class CEditPointDialog;

// The run's outputs through the part's own entries; those whose subsystems are not built keep their
// "not available" trace.
class CProgramRunOutputs : public CRunOutputsNotAvailable {
public:
    CProgramRunOutputs(CProgramPart& part, std::function<void(const CString&)> trace)
        : CRunOutputsNotAvailable(std::move(trace)), m_part(part) {}
    int ShowRunHeader(CRunHeaderTexts& texts, bool firstRun) override;
    Result SaveSpcFile(const CString& fileName) override;
    Result SendResultsToOrnStat() override;
    Result SaveNumberedCopy() override;
    Result CloseCtrlFileData() override;
    Result OfferRestart() override;
    // A program never saved has no database beside it: nothing to append, nothing failed.
    Result AppendHistoricalDatabase() override;
    // NotAvailable when no study of the open program counted the run, so the run shows its
    // out-of-tolerance message instead.
    Result GaugeStudyNextRun(const CString& programPath) override;
    Result ShowOotMessage() override;

private:
    CProgramPart& m_part;
};

class CProgramPart : public CCmdTarget,
                     public CProgramForMachine,
                     public CProgramForRun,
                     public CProgramForProbe,
                     public CProgramForMeasure,
                     public CProgramStepsForParts,
                     public CProgramForResults,
                     public CDocumentListener {
public:
    explicit CProgramPart(CProgramHost& host);
    ~CProgramPart() override;
    CProgramPart(const CProgramPart&) = delete;
    CProgramPart& operator=(const CProgramPart&) = delete;

    CProgramHost& Host() const { return m_host; }
    // The roles of the other parts the program calls on, handed in once at composition.
    void SetEditPoints(CMachineForEditPoints& editPoints) { m_editPoints = &editPoints; }
    void SetMachine(CMachineForProgram& machine) {
        m_machine = &machine;
        m_edit.SetMachine(machine);
    }
    void SetProbe(CProbeForProgram& probe) { m_edit.SetProbe(probe); }
    void SetSounds(CSignalSounds& sounds) { m_sounds = &sounds; }
    // The machine's digital lines: the indexed program's start request and the standby screen.
    void SetDigitalIO(DigitalIOFlags& lines) { m_digitalIO = &lines; }
    // What the end of the automatic run hands its results to.
    CRunOutputs& RunOutputs() { return m_runOutputs; }
    // The Modify menu's edits and the edit history, a command part of their own.
    CProgramEdit& Edit() { return m_edit; }
    int UndoLastAction(int caller) override { return m_edit.OnUndo(caller); }
    bool InsertActive() const { return m_edit.IsInsertActive(); }

    // The outputs of a run (programoutput.cpp), which the end of the automatic run calls in this order:
    // SaveSpcFile, SendResultsToOrnStat, AppendHistoricalDb, then CountGaugeStudyRun.
    CString GetProgramFileName() const;
    int SaveSpcFile(const CString& fileName);
    void SendResultsToOrnStat();
    int AppendHistoricalDb();
    bool CountGaugeStudyRun();  // true when a study of this program counted the run
    void OnExportSpcData();
    void OnUpdateExportSpcData(CCmdUI* pCmdUI);
    void OnGaugeStudySetup();
    // The historical database and the archive settings of the program.
    void OnViewHistoricalDb();
    void OnFileArchiveSettings();
    void OnUpdateArchiveCommand(CCmdUI* pCmdUI);
    // The results under the next number in the folder of the header's archive setting; 1 when written.
    int SaveNumberedArchiveCopy();
    // What to do after a run (command 40210, F10, and the end of a run).
    static constexpr UINT ID_RESTART_OPTIONS = 40210;
    void OnRestartOptions();

    // The cell's messages: the rich-text message of an id (1026, a run's out-of-tolerance message) on the
    // program header's colour, modal; the message center of command 2769, whose id 2777 clears and which
    // closes then unless kept open.
    static constexpr UINT ID_MESSAGE_CENTER = 2769, ID_CLEAR_MESSAGE_CENTER_ID = 2777;
    void ShowRtfMessage(UINT messageId);
    void OnMessageCenter(UINT nID);
    void OnClearMessageCenterId();
    void CloseMessageCenter();
    COrnMsgCenter* GetMessageCenter() const { return m_pMsgCenter.get(); }
    UINT m_nMsgCenterId = 0;
    // How the center was last closed: COrnMsgCenter::kOk or kCancelled, 0 before.
    int m_nMsgCenterResult = 0;

    // The control-file database in slot 3 (programctrlfile.cpp): 1 loaded (a missing file is a new
    // database), 0 a failed read; the save gives 1, 0 on failure, -5 with no database loaded.
    int LoadCtrlFileDb();
    int SaveCtrlFileDb();
    // The control-file bookkeeping of a run's end, and the master control file's reset.
    void CloseCtrlFileData();
    void CloseMasterCtrlRunData();
    // The program the database's file-name index lists under the index, opened as the current program
    // (the input number of the production cell); 1 when opened, else 0 after the message of why.
    int OpenIndexedProgram(int index) override;
    const ent_tp* InsertMotionFeature(bool next) override;
    void RecordCommandStep(UINT command) override;
    // What the fast-start menu records before a controlled run: the renewal run of a master control (of
    // that program file), or an ordinary run counted against a control file; the state cleared.
    void BeginMasterCtrlRun(const CString& controlName, const COleDateTime& start, const CString& programFile);
    void BeginCtrlFileRun(const CCtrlRunState& record);
    void ClearCtrlRunState();
    CCtrlRunState m_ctrlRun;
    // The programs the input codes of the production cell start, kept in the control-file database.
    static constexpr UINT ID_FILE_NAME_INDEX_LIST = 2732;
    void OnFileNameIndexList();
    // The part-program library's tabs and entries (command 40049, Ctrl+L).
    static constexpr UINT ID_LIBRARIES = 40049;
    void OnLibraries();

    // The printed reports of the open program (programreport.cpp), and the process-control zones the
    // report counts.
    CInspectionReport& GetReport();
    void OnPrintReport(UINT id) override;
    // File > Page Setup: the margins the results window keeps for the report.
    static constexpr UINT ID_PAGE_SETUP = 40042;
    void OnPageSetup();
    void RecordZone(int zone);
    // Report and save choices recorded as program steps, and the synchronisation modes. At most one of
    // the two modes is on; master synchronisation: a run arms timer 19 with "Showcode"/"TimeDelay", whose
    // pulse the slave waits for.
    void OnReportControlCenter();
    void OnConciseReportStep();
    // The ordered report in the order stored in the header step, with its print-tags choice; nothing
    // without a stored order. The step that prints it at the end of a run, made once or removed.
    static constexpr UINT ID_REPORT_CONTROL_ORDER = 2720;
    void PrintOrderedReport() override;
    void SetOrderedReportStep(bool printAtEnd);
    void OnReportControlOrder();
    // The feature categories that the results list and the graphics window show.
    static constexpr UINT ID_REPORT_FILTER = 586;
    void OnReportFilter();
    BOOL OnSaveOptionStep(UINT nID);
    void OnSyncModeMaster();
    void OnSyncModeSlave();
    // The offsets used in reporting, from the last feature on; nothing for an empty program or during a run.
    void OnApplyReportOffset();
    void OnUpdateNotDuringRun(CCmdUI* pCmdUI);
    // The feature tags dialog at the picked or last feature, and the tag defaults (programfeaturetags.cpp).
    static constexpr UINT ID_FEATURE_TAG = 40052, ID_FEATURE_TAG_KEY = 40028, ID_FEATURE_TAG_DEFAULTS = 921;
    void OnFeatureTag();
    // The dialog opened from the results window at the feature, over features 1 to the last: its answer.
    INT_PTR RunFeatureTags(int featureNumber) override;
    void OnSetFeatureTagDefaults();
    // The statistics database of the program as a tree.
    static constexpr UINT ID_REALTIME_SPC = 794, ID_REALTIME_SPC_KEY = 1662;
    void OnRealtimeSpc();
    // Comments, user prompts and report comments typed into the comment dialog (command, the step's
    // current command): Text 10108 (1148), User Prompt 10208 (10208), report comment 188 (188).
    static constexpr UINT ID_MEASURE_TEXT = 10108, ID_MEASURE_USER_PROMPT = 10208, ID_MEASURE_REPORT_COMMENT = 188;
    void OnMeasureText();
    void OnMeasureUserPrompt();
    void OnMeasureReportComment();
    // The comment dialog on the current command's prompt line; its answer.
    INT_PTR RunCommentDialog(int currentCommand, UINT promptId);
    // The stylus rack's prompt with its "&Stage" choice: IDOK or IDCANCEL, stage set when it was chosen.
    INT_PTR PromptWithStage(const CString& text, bool& stage);
    int PromptWithStage(const CString& text) override;
    // The comment dialog in edit mode on a step's text and picture (empty: none) and print-exception tag:
    // its answer, the values changed on IDOK.
    INT_PTR EditComment(int stepCode, CString& text, CString& picture, bool& tagged, bool& tagChanged);
    // The motion-point editor (programeditpoints.cpp): command 40019 asks for the feature; a feature number
    // opens it there. While it is open it takes the probe's points.
    static constexpr UINT ID_EDIT_MOTION_POINTS = 40019;
    void OnEditMotionPoints();
    void EditMotionPoints(int featureNumber) override;
    bool CaptureEditPoint(double x, double y, double z, double r, int type) override;
    CEditPointDialog* EditPointDialog() const { return m_pEditPoints.get(); }
    BYTE m_bSyncMaster = 0;
    bool IsSyncMaster() const override { return m_bSyncMaster != 0; }
    BYTE m_bSyncSlave = 0;

    // The program step a command records, appended but not output (programcommandfeature.cpp); null for
    // a command without one.
    ent_tp* CreateCommandFeature(UINT command, double value, const CString& text,
                                 const CommandFeatureNames& names = {}) override;
    ent_tp* RecordCommandStep(UINT command, double value) override {
        return CreateCommandFeature(command, value, "");
    }
    ent_tp* RecordCommandStep(UINT command, const CString& text) override { return CreateCommandFeature(command, 0.0, text); }
    // Records the command's step, outputs it and, with copy, gives it the master's attributes.
    ent_tp* RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes = false) override;
    void ProjectPcs1Target(CPmacPt& point);
    ent_tp* CreateCommandStep(UINT command, double value, const CString& text) override;
    ent_tp* CreateRunoutStep(double runout, int planeNumber, int cylinderNumber) override;

    // The results window's single-step commands (programresults.cpp).
    void SetFeatureDeleted(ent_tp& feature, bool deleted) override;
    INT_PTR RunCommentEditor(CCommentEdit& edit) override;
    void RunRealtimeSpc() override { OnRealtimeSpc(); }
    void RunReportOrder() override { OnReportControlOrder(); }
    void PrintReport(int kind) override { OnPrintReport(UINT(kind)); }

    // The output of a step to the results window and its refills (programresults.cpp).
    void OutputFeature(ent_tp* feature, int noHistory, bool replay) override;
    // A completed record's row (and history line) is listed as the record is announced.
    void OnDocumentChange(const CDocumentEvent& event) override;
    void OutputStep(ent_tp* step) override { OutputFeature(step, 0, false); }
    void FillResults(int onlyIfVisible, int noHistory, int replay);
    void RedrawResults();

private:
    CProgramHost& m_host;
    CMachineForProgram* m_machine = nullptr;
    CMachineForEditPoints* m_editPoints = nullptr;
    CSignalSounds* m_sounds = nullptr;
    DigitalIOFlags* m_digitalIO = nullptr;
    CProgramRunOutputs m_runOutputs;
    CProgramEdit m_edit{m_host};
    std::shared_ptr<CDocumentListing> m_pListing;
    std::shared_ptr<CInspectionReport> m_pReport;
    std::unique_ptr<CEditPointDialog> m_pEditPoints;
    std::unique_ptr<COrnMsgCenter> m_pMsgCenter;

    DECLARE_MESSAGE_MAP()
};
