// Permanent deletion, the program-step viewer and the run-state integers.
#include "editcommands.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "mainwnd.h"
#include "mainwndupdates.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/ui/dataentry.h"
#include "progstepviewer.h"

namespace {
constexpr UINT IDS_NOT_DELETABLE = 158, IDS_DELETE_PROMPT = 2811, IDS_DELETE_CAPTION = 2812,
               IDS_CONFIRM_DELETE = 2821, IDS_DELETE_LABEL = 1158;
}  // namespace

BEGIN_MESSAGE_MAP(CMainWndEditCommands, CCmdTarget)
    ON_COMMAND(CMainWndUpdates::ID_DELETE_PERMANENTLY, OnDeletePermanently)
    ON_COMMAND(ID_PROG_STEP_VIEWER, OnProgStepViewer)
    ON_COMMAND(CProgStepViewer::ID_CLOSE_VIEWER, CloseProgStepViewer)
    ON_COMMAND(CMainWndUpdates::ID_PROGRAM_STEPS, OnToggleProgViewerUse)
END_MESSAGE_MAP()

CMainWndEditCommands::CMainWndEditCommands(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

// A window still open is destroyed before the unique_ptr frees its object. Unlike
// CloseProgStepViewer, this path stores no placement.
CMainWndEditCommands::~CMainWndEditCommands() {
    if (m_pViewer && m_pViewer->GetSafeHwnd()) m_pViewer->DestroyWindow();
}

// The number offered is that of the last feature, unless exactly one entity is picked in the
// graphics; then the picked feature's number is offered. The results, graphics and prompt are
// refreshed only after DeleteFeatNo reports a removal.
void CMainWndEditCommands::OnDeletePermanently() {
    MainObject* program = m_document.GetProgramObject(1);
    if (!program) return;
    int number = m_document.lastFeatureNumber;
    const CGraphicWin& graphics = m_wnd.m_GraphicWin;
    // A picked id carries kIdOffset on top of the feature's unique id, so the offset comes off
    // before the number is looked up.
    if (graphics.m_Selection.GetCount() == 1)
        number = program->GetFeatureNumberById(graphics.GetSelectedAt(0) - CGraphicSelection::kIdOffset);
    // A pick that yields no feature number falls back to the last feature.
    if (number == 0) number = m_document.lastFeatureNumber;
    CDataEntry entry(&m_wnd);
    entry.SetValueAndRange(1.0, number, m_document.lastFeatureNumber, 0, IDS_DELETE_PROMPT, IDS_DELETE_LABEL);
    if (entry.DoModal() != IDOK || entry.GetIntegerResult() <= 0) return;
    if (DeleteFeatNo(entry.GetIntegerResult()) <= 0) return;
    m_wnd.FillResults(0, 1, 0);
    m_wnd.m_GraphicWin.OnRedraw();
    m_wnd.ShowPrompt(CString());
}

// Checks the feature, asks the operator, releases what the feature refers to, and only then
// removes it. A missing program, an unknown number and a feature that may not be deleted all end
// in the same message and 0.
int CMainWndEditCommands::DeleteFeatNo(int number) {
    MainObject* program = m_document.GetProgramObject(1);
    ent_tp* feature = program ? program->FindFeatureByNumber(number) : nullptr;
    if (!feature || !ent_tp::IsDeletable(feature)) {
        AfxMessageBox(IDS_NOT_DELETABLE, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (AfxMessageBoxCaption(AfxFormatStringId(IDS_CONFIRM_DELETE, number).c_str(),
                             AfxLoadString(IDS_DELETE_CAPTION).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    // Id and description are read while the feature is still in the program; the announcement and
    // the history entry below need them after it has gone.
    const int uniqueId = feature->GetUniqueId();
    const CString description = feature->GetDescription(true, true, true, 0, true, true);
    // The sources of a deleted construction may be deleted in their turn.
    const CDataArray& attributes = CDataArray::OrEmpty(feature->attributes);
    // Source attributes count from 1, and each holds the unique id of a source feature. The loop
    // has to run before the removal, because it reads the deleted feature's own attributes.
    for (int n = 1; n <= attributes.CountAttribs(kKeySourceFeature); ++n)
        ent_tp::ReleaseReference(program->FindFeatureById(int(attributes.GetNthAttribValue(kKeySourceFeature, n, 0.0))));
    // The same number at both ends limits the range to this one feature. A result of 0 or less
    // returns before anything is marked dirty, renumbered or logged.
    const int removed = program->DeleteFeatureRange(number, number);
    if (removed <= 0) return removed;
    program->dirty = 1;
    RenumberFeatures(m_document);
    m_document.AnnounceRemoved(uniqueId);
    if (m_wnd.m_pEditHistory) m_wnd.m_pEditHistory->AddEntry("Delete: " + description);
    m_wnd.WriteTraceLog(LOG_GENERAL, FormatString("Deleted Permanently feature #%d", number), "MainWnd::DeleteFeatNo",
                        m_document.session.command, 0);
    m_wnd.m_ResultWin.Refresh(false);
    return removed;
}

// At most one viewer exists: a second command refills the open one instead of creating another.
void CMainWndEditCommands::OnProgStepViewer() {
    if (m_pViewer) {
        m_pViewer->Fill();
        return;
    }
    CProgStepViewer::Host host;
    // The program is looked up on each call rather than held, so the viewer asks for the master
    // program as it is at that moment. Both callbacks capture this object, which owns the viewer.
    host.program = [this]() -> const MainObject* { return m_document.GetProgramObject(2); };
    host.runToStep = [this](int masterId) { RunToStep(masterId); };
    m_pViewer = std::make_unique<CProgStepViewer>(std::move(host));
    if (!m_pViewer->Create(CProgStepViewer::IDD, &m_wnd)) {
        // Dropping the object after a failed creation lets the next command try again; otherwise
        // it would refill a viewer without a window.
        m_pViewer.reset();
        return;
    }
    // The viewer is shown without being activated and the focus goes back to the main window. One
    // that is already maximized is left as it is.
    if (!m_pViewer->IsZoomed()) m_pViewer->ShowWindow(SW_SHOWNOACTIVATE);
    m_wnd.SetFocus();
}

// The viewer lists the master program; the run restarts from the results step of the same number.
void CMainWndEditCommands::RunToStep(int masterId) {
    const MainObject* master = m_document.GetProgramObject(2);
    const MainObject* current = m_document.GetProgramObject(1);
    // The two programs are matched by feature number, not by id. If master id 57 has number 4, the
    // run restarts at the current program's feature 4, with that feature's own unique id. An id
    // without a number, or a number the current program lacks, does nothing.
    const int number = master ? master->GetFeatureNumberById(masterId) : 0;
    const ent_tp* step = current && number > 0 ? current->FindFeatureByNumber(number) : nullptr;
    if (step) m_wnd.ProgramRun().RestartRunFromFeature(int(step->GetUniqueId()));
}

void CMainWndEditCommands::CloseProgStepViewer() {
    if (!m_pViewer) return;
    WINDOWPLACEMENT wp{};
    // The placement can only be read while the window exists, so it is stored before
    // DestroyWindow.
    if (m_pViewer->GetWindowPlacement(&wp)) {
        // This flag matters to a window that is later minimized: restoring it then brings it back
        // maximized.
        if (m_pViewer->IsZoomed()) wp.flags |= WPF_RESTORETOMAXIMIZED;
        AfxWriteWindowPlacement(wp, CProgStepViewer::kPlacementSection, CProgStepViewer::kPlacementKey);
    }
    m_pViewer->DestroyWindow();
    m_pViewer.reset();
}

void CMainWndEditCommands::OnToggleProgViewerUse() {
    // The reference makes the toggle change the setting itself, not a copy.
    BOOL& use = m_wnd.Settings().m_bUseProgViewer;
    use = !use;
    m_wnd.Invalidate();
}

void CMainWndEditCommands::SetRunFlag(int index, int value) {
    // Any other index, such as -1 or 5, changes nothing.
    if (index >= 0 && index < 4)
        m_wnd.m_nRunState[index] = value;
    else if (index == 4)
        for (int& state : m_wnd.m_nRunState) state = 0;
}
