// The printed reports of the open program (the File menu's print and concise report, the ordered report
// of the stored report order, and the process-control zones the report counts), the report and save
// choices that commands record as program steps for the run to replay, and the master and slave
// synchronisation modes of the table control, and the offsets the report adds to a step's values.
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/programpart.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/report/inspectionreport.h"
#include "ornvik/report/ornmsgcenter.h"
#include "ornvik/report/ornrtfmessage.h"
#include "ornvik/report/printoptions.h"
#include "ornvik/report/reportcontrol.h"
#include "ornvik/report/reportfilter.h"
#include "ornvik/report/reportlisting.h"
#include "ornvik/results/applyoffset.h"
#include "ornvik/results/resultwin.h"

namespace {
constexpr double kStepValue = 1.0;
constexpr int kCodePrintOrdered = 1017;
constexpr short kSyncOn = 40, kSyncOff = 41;
constexpr UINT kFeatureBar = 310;

// A mode switched on switches the other one off.
void SwitchSyncMode(CStagera& table, BYTE& mode, BYTE& other) {
    if (mode) {
        mode = 0;
        table.ConfigPort(kSyncOff);
        return;
    }
    mode = 1;
    other = 0;
    table.ConfigPort(kSyncOn);
}
}  // namespace

CInspectionReport& CProgramPart::GetReport() {
    if (!m_pReport) {
        m_pListing = std::make_shared<CDocumentListing>(m_host.Features());
        m_pReport = std::make_shared<CInspectionReport>(*m_pListing, m_host.Features(), m_host.Window());
    }
    return *m_pReport;
}

void CProgramPart::OnPrintReport(UINT id) { GetReport().PrintReport(int(id)); }

void CProgramPart::OnPageSetup() { m_host.ResultWindow().OnPageSetup(); }

void CProgramPart::RecordZone(int zone) { GetReport().CountToleranceZone(zone); }

void CProgramPart::OnReportControlCenter() {
    if (m_host.Features().runStatus.Active()) {
        systemState.reportOotOnly = 0;
        systemState.reportTaggedOnly = 0;
        RecordRunCommand(CPrintOptions::StepCommand(false, false, false), kStepValue, "");
        m_host.SaveRecoveryFile();
        return;
    }
    CPrintOptions dlg(m_host.Window(), &m_host.Features());
    dlg.print = [this] { OnPrintReport(ID_FILE_PRINT); };
    if (dlg.DoModal() != IDOK) return;
    if (dlg.m_bAttach) {
        const UINT command = CPrintOptions::StepCommand(dlg.m_nPrintTags, dlg.m_nOutOfTolerance, dlg.m_nSpcTags);
        m_host.Features().session.command = int(command);
        RecordRunCommand(command, kStepValue, "");
    }
    m_host.SaveRecoveryFile();
}

void CProgramPart::PrintOrderedReport() {
    MainObject* program = m_host.Features().GetProgramObject(1);
    const ent_tp* header = program ? program->GetHeaderStep() : nullptr;
    const CDataArray* attributes = header ? header->attributes : nullptr;
    const CUintArrayStorage* stored = attributes ? attributes->GetUintArrayStorage() : nullptr;
    if (!stored || stored->values.empty()) return;
    CReportControl::LoadStoredOrder(*stored, m_host.Features().reportState.order);
    const BYTE taggedOnly = systemState.reportTaggedOnly;
    systemState.reportTaggedOnly = attributes->GetAttribInt(kKeyReportOrder2, 0) != 0 ? 1 : 0;
    OnPrintReport(ID_ORDERED_REPORT);
    systemState.reportTaggedOnly = taggedOnly;
}

void CProgramPart::SetOrderedReportStep(bool printAtEnd) {
    CFeatureHost& features = m_host.Features();
    MainObject* program = features.GetProgramObject(1);
    if (!program) return;
    if (printAtEnd) {
        if (program->FindStep(kCodePrintOrdered)) return;
        RecordRunCommand(ID_ORDERED_REPORT_STEP, kStepValue, "");
        m_host.SaveRecoveryFile();
        return;
    }
    bool removed = false;
    // A step without a number is never one to delete: number 0 would take every unnumbered record along.
    for (int number; (number = program->GetStepNumber(kCodePrintOrdered)) > 0;) {
        if (program->DeleteFeatureRange(number, number) <= 0) break;
        removed = true;
    }
    if (!removed) return;
    program->dirty = 1;
    RenumberFeatures(features);
    m_host.ResultWindow().Refresh(false);
}

void CProgramPart::OnReportControlOrder() {
    CReportControl dialog(m_host.Features(), m_host.Window());
    dialog.setPrintAtEnd = [this](bool printAtEnd) { SetOrderedReportStep(printAtEnd); };
    dialog.printOrdered = [this] { OnPrintReport(ID_ORDERED_REPORT); };
    dialog.DoModal();
}

void CProgramPart::OnReportFilter() {
    CReportFilter dialog(m_host.Window(), &m_host.Features());
    dialog.DoModal();
}

void CProgramPart::OnConciseReportStep() {
    RecordRunCommand(ID_CONCISE_REPORT_STEP, kStepValue, "");
    m_host.SaveRecoveryFile();
}

BOOL CProgramPart::OnSaveOptionStep(UINT nID) {
    RecordRunCommand(nID, kStepValue, "");
    m_host.SaveRecoveryFile();
    return TRUE;
}

void CProgramPart::OnSyncModeMaster() { SwitchSyncMode(m_host.Table(), m_bSyncMaster, m_bSyncSlave); }

void CProgramPart::OnSyncModeSlave() { SwitchSyncMode(m_host.Table(), m_bSyncSlave, m_bSyncMaster); }

void CProgramPart::OnApplyReportOffset() {
    CFeatureHost& features = m_host.Features();
    features.ReloadToolBar(kFeatureBar);
    if (features.runStatus.Active() || features.IsProgramEmpty(0) || features.lastFeatureNumber <= 0) return;
    CApplyOffsetDlg dlg(m_host.ResultWindow(), m_host.Window());
    dlg.m_nFeatureNumber = features.lastFeatureNumber;
    dlg.m_nHighest = features.lastFeatureNumber;
    dlg.m_nSliderMax = std::uint16_t(features.lastFeatureNumber);
    dlg.DoModal();
}

void CProgramPart::OnUpdateNotDuringRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_host.Features().runStatus.Active()); }

void CProgramPart::ShowRtfMessage(UINT messageId) {
    CFeatureHost& features = m_host.Features();
    // During a run the message is the master program's, not that of the results it builds.
    const MainObject* program = features.GetProgramObject(features.runStatus.Active() ? 2 : 1);
    const ent_tp* header = program ? program->GetHeaderStep() : nullptr;
    COrnRtfMessage dlg(m_host.Window());
    dlg.ShowMessage(messageId);
    if (header) dlg.m_dBkColor = CDataArray::OrEmpty(header->attributes).GetAttribValue(kKeyOotNotifyValue, COrnRtfMessage::kWhite);
    dlg.DoModal();
}

void CProgramPart::OnMessageCenter(UINT nID) {
    constexpr UINT kNoFixture = 2768;
    if (m_pMsgCenter) {
        m_pMsgCenter->DestroyWindow();
        m_pMsgCenter.reset();
        return;
    }
    m_nMsgCenterId = nID == kNoFixture || nID == ID_MESSAGE_CENTER ? nID : 0;
    m_pMsgCenter = std::make_unique<COrnMsgCenter>(m_host.Window(), nID, CString());
    m_pMsgCenter->closed = [this](COrnMsgCenter::Result result) {
        if (result == COrnMsgCenter::kOk) m_nMsgCenterId = 0;
        m_nMsgCenterResult = result;
        CloseMessageCenter();
    };
    if (!m_pMsgCenter->Open()) m_pMsgCenter.reset();
}

void CProgramPart::OnClearMessageCenterId() { m_nMsgCenterId = 0; }

// Called from the center's own buttons: the window goes once the button's handler has returned. An
// error stays until it is cleared; any other message goes with OK or Esc.
void CProgramPart::CloseMessageCenter() {
    if (!m_pMsgCenter || m_pMsgCenter->m_bKeepOpen || m_nMsgCenterId != 0 || m_pMsgCenter->ShowsError()) return;
    m_pMsgCenter->ShowWindow(SW_HIDE);
    m_host.Window()->PostMessage(WM_COMMAND, ID_MESSAGE_CENTER, 0);
}
