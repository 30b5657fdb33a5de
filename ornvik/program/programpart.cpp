// The commands of the program's files and outputs, and the run's outputs over the part.
#include "ornvik/program/programpart.h"
#include "ornvik/program/editpointdialog.h"
#include "ornvik/program/insertposition.h"
#include "framework/core/tracelog.h"
#include "framework/gui/docids.h"
#include "framework/gui/messages.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/report/inspectionreport.h"
#include "ornvik/report/ornmsgcenter.h"

// The range entries with the same id at both ends are there for their signature: ON_COMMAND_RANGE
// hands the id to the handler, which lets OnPrintReport serve three reports. ON_COMMAND_EX passes
// the id as well, and its handler's BOOL decides whether routing stops there. A command and its
// _KEY twin share one handler, so a change to it affects both.
BEGIN_MESSAGE_MAP(CProgramPart, CCmdTarget)
    ON_COMMAND(ID_EXPORT_SPC_DATA, OnExportSpcData)
    ON_COMMAND(ID_RESTART_OPTIONS, OnRestartOptions)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_SPC_DATA, OnUpdateExportSpcData)
    ON_COMMAND(ID_GAUGE_STUDY_SETUP, OnGaugeStudySetup)
    ON_COMMAND(ID_VIEW_HISTORICAL_DB, OnViewHistoricalDb)
    ON_COMMAND(ID_FILE_ARCHIVE_SETTINGS, OnFileArchiveSettings)
    ON_UPDATE_COMMAND_UI(ID_VIEW_HISTORICAL_DB, OnUpdateArchiveCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_ARCHIVE_SETTINGS, OnUpdateArchiveCommand)
    ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT, OnPrintReport)
    ON_COMMAND_RANGE(ID_CONCISE_REPORT, ID_CONCISE_REPORT, OnPrintReport)
    ON_COMMAND_RANGE(ID_ORDERED_REPORT, ID_ORDERED_REPORT, OnPrintReport)
    ON_COMMAND(ID_PAGE_SETUP, OnPageSetup)
    ON_COMMAND(ID_REPORT_CONTROL_CENTER, OnReportControlCenter)
    ON_COMMAND(ID_CONCISE_REPORT_STEP, OnConciseReportStep)
    ON_COMMAND(ID_REPORT_CONTROL_ORDER, OnReportControlOrder)
    ON_COMMAND(ID_REPORT_FILTER, OnReportFilter)
    ON_COMMAND(ID_FILE_NAME_INDEX_LIST, OnFileNameIndexList)
    ON_COMMAND(ID_LIBRARIES, OnLibraries)
    ON_COMMAND(ID_ORDERED_REPORT_STEP, OnConciseReportStep)
    ON_COMMAND_EX(ID_AUTO_SAVE_STEP, OnSaveOptionStep)
    ON_COMMAND_EX(ID_PROMPT_SAVE_STEP, OnSaveOptionStep)
    ON_COMMAND(ID_SYNC_MODE_MASTER, OnSyncModeMaster)
    ON_COMMAND(ID_SYNC_MODE_SLAVE, OnSyncModeSlave)
    ON_COMMAND(ID_APPLY_REPORT_OFFSET, OnApplyReportOffset)
    ON_UPDATE_COMMAND_UI(ID_APPLY_REPORT_OFFSET, OnUpdateNotDuringRun)
    ON_COMMAND(ID_FEATURE_TAG, OnFeatureTag)
    ON_COMMAND(ID_FEATURE_TAG_KEY, OnFeatureTag)
    ON_COMMAND(ID_FEATURE_TAG_DEFAULTS, OnSetFeatureTagDefaults)
    ON_UPDATE_COMMAND_UI(ID_FEATURE_TAG, OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(ID_FEATURE_TAG_KEY, OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(ID_FEATURE_TAG_DEFAULTS, OnUpdateNotDuringRun)
    ON_COMMAND(ID_REALTIME_SPC, OnRealtimeSpc)
    ON_COMMAND(ID_REALTIME_SPC_KEY, OnRealtimeSpc)
    ON_COMMAND(ID_MEASURE_TEXT, OnMeasureText)
    ON_COMMAND(ID_EDIT_MOTION_POINTS, OnEditMotionPoints)
    ON_COMMAND(ID_MEASURE_USER_PROMPT, OnMeasureUserPrompt)
    ON_COMMAND(ID_MEASURE_REPORT_COMMENT, OnMeasureReportComment)
    ON_COMMAND_RANGE(ID_MESSAGE_CENTER, ID_MESSAGE_CENTER, OnMessageCenter)
    ON_COMMAND(ID_CLEAR_MESSAGE_CENTER_ID, OnClearMessageCenterId)
END_MESSAGE_MAP()

CProgramPart::CProgramPart(CProgramHost& host)
    : m_host(host), m_runOutputs(*this, [this](const CString& text) {
          // Runs when an output writes its trace, not during construction, so the command logged
          // is the session's current one at that moment. The lambda holds this, which is valid
          // because the part can't be copied and owns m_runOutputs.
          CFeatureHost& features = m_host.Features();
          features.WriteTraceLog(LOG_GENERAL, text, "MainWnd::OnAutoStep", features.session.command, 0);
      }) {}

// The window is destroyed while the message center object is still whole; the unique_ptr deletes
// the object after this body. The handle test covers a center whose window has already gone. The
// destructor also has to stay in this file, where the classes the header only declares are
// complete, as unique_ptr needs them to delete.
CProgramPart::~CProgramPart() {
    if (m_pMsgCenter && m_pMsgCenter->GetSafeHwnd()) m_pMsgCenter->DestroyWindow();
}

// Hands out the neighbours that CProgramEdit::OnInsert stored; it sets both to null outside DCC
// mode, so callers must expect null.
const ent_tp* CProgramPart::InsertMotionFeature(bool next) {
    CInsertPosition& insert = m_edit.InsertPosition();
    return next ? insert.GetNextMotionFeature() : insert.GetPrevMotionFeature();
}

// A command without a step gives null and nothing is output. Unlike the overloads that take a
// value or a text, which only append the step, this one also sends it to the results window.
void CProgramPart::RecordCommandStep(UINT command) {
    if (ent_tp* step = CreateCommandFeature(command, 0.0, CString())) OutputFeature(step, 0, false);
}
