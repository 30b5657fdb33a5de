// The sibling programs, the calculator, help and the web services, the manuals, the qualification plug-in
// and the robot's staging position.
#include "launchcommands.h"
#include <dlfcn.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/docids.h"
#include "framework/gui/msgbox.h"
#include "installation.h"
#include "mainwnd.h"
#include "mainwndupdates.h"
#include "ornvik/geometry/math.h"
#include "ornvik/measure/whiskerplot.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/editvalue.h"
#include "ornvik/ui/aboutbox.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "processlaunch.h"

namespace {
// The profile section that holds the calculator, the web site, the manuals folder and the robot's
// stage.
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr const char* kOrnStat = "OrnStat";
constexpr const char* kOrnRepro = "OrnRepro";
constexpr const char* kDefaultCalculator = "gnome-calculator";
constexpr const char* kDefaultMakerSite = "https://www.ornvik.com/";
// These number strings, not commands: IDS_REBUILD_INDEX has the same value, 2558, as the command
// ID_REBUILD_HELP_INDEX, and the two must not be mixed up.
constexpr UINT IDS_MANUALS_MISSING = 964, IDS_NO_PDF_READER = 965, IDS_REBUILD_INDEX = 2558,
               IDS_INDEX_NOT_READ = 2559, IDS_CALCULATOR_MISSING = 2560, IDS_STAGING_QUESTION = 2734,
               IDS_STAGING_VALUES = 121;
}  // namespace

// A range entry hands the command's ID to its handler, which OnLaunchCommand needs for its switch;
// that is why single commands are entered as ranges of one. The range from ID_WEB_SUGGESTION to
// ID_REBUILD_HELP_INDEX covers the four IDs 2555 to 2558, so a new ID between two ends of a range
// would arrive here too.
BEGIN_MESSAGE_MAP(CMainWndLaunch, CCmdTarget)
    ON_COMMAND_RANGE(ID_VIEW_GAUGE_STUDY, ID_CALCULATOR, OnLaunchCommand)
    ON_COMMAND_RANGE(ID_ORNSTAT, ID_ORNSTAT, OnLaunchCommand)
    ON_COMMAND_RANGE(ID_WEB_SITE, ID_WEB_SITE, OnLaunchCommand)
    ON_COMMAND_RANGE(ID_WEB_SUGGESTION, ID_REBUILD_HELP_INDEX, OnLaunchCommand)
    ON_COMMAND_RANGE(ID_ONLINE_MANUALS, ID_ONLINE_MANUALS, OnLaunchCommand)
    ON_COMMAND_RANGE(ID_WEB_SUPPORT, ID_WEB_SUPPORT, OnLaunchCommand)
    ON_COMMAND_RANGE(ID_WEB_CONTENTS, ID_WEB_CONTENTS, OnLaunchCommand)
    ON_COMMAND(CMainWndUpdates::ID_AUTO_QUAL_SETUP, OnAutoQualificationSetup)
    ON_COMMAND(ID_ROBOT_STAGING, OnRobotStaging)
    ON_COMMAND(ID_APP_ABOUT, OnAbout)
    ON_COMMAND(ID_PROFILE_EVALUATOR, OnProfileEvaluation)
    ON_COMMAND(ID_WHISKERS_OUT_OF_BAND, OnWhiskersOutOfBand)
    ON_UPDATE_COMMAND_UI(ID_WHISKERS_OUT_OF_BAND, OnUpdateWhiskersOutOfBand)
    ON_UPDATE_COMMAND_UI(ID_ORNSTAT, OnUpdateNotDuringRun)
END_MESSAGE_MAP()

CString CMainWndLaunch::OrnStatProgram() const { return AfxGetInstallationFolder() + kOrnStat; }

std::vector<CString> CMainWndLaunch::OrnStatArguments() const {
    const CString file = CProgramStatDb::ProgramFilePath(m_document.programFileName);
    // Without a path the list is empty, so OrnStat starts with no argument at all instead of an
    // empty one.
    if (file.IsEmpty()) return {};
    return {file};
}

void CMainWndLaunch::OnLaunchCommand(UINT nID) {
    CProcessLauncher& launcher = AfxGetProcessLauncher();
    CProfile& profile = AfxGetProfile();
    switch (nID) {
    case ID_VIEW_GAUGE_STUDY:
        launcher.StartDetached(AfxGetInstallationFolder() + kOrnRepro, {});
        break;
    case ID_CALCULATOR: {
        CString calculator = profile.GetProfileString(kSystem, "Calculator", kDefaultCalculator);
        // A setting of blanks only becomes empty here and leads straight to the message, with no
        // attempt to start it.
        calculator.Trim();
        if (calculator.IsEmpty() || !launcher.StartDetached(calculator, {}))
            AfxMessageBox(AfxFormatStringId(IDS_CALCULATOR_MISSING, calculator.c_str()).c_str(), MB_ICONEXCLAMATION | MB_OK);
        break;
    }
    case ID_ORNSTAT:
        launcher.StartDetached(OrnStatProgram(), OrnStatArguments());
        break;
    case ID_WEB_SITE:
        launcher.OpenUrl(profile.GetProfileString(kSystem, "Maker Web Site", kDefaultMakerSite));
        break;
    case ID_WEB_SUGGESTION:
    case ID_WEB_ERROR_REPORT:
        // The command's ID serves as the topic number; the IDs 2555 and 2556 fit in a short.
        m_wnd.m_WebHelp.ShowTopic(short(nID));
        break;
    case ID_UPDATE_HELP_INDEX: {
        COrnMessageDlg box(&m_wnd);
        box.SetButtons(MB_OKCANCEL);
        box.SetMessage(IDS_REBUILD_INDEX);
        // The topic for the index is opened only after OK; Cancel leaves the help control
        // untouched.
        if (box.DoModal() == IDOK) m_wnd.m_WebHelp.ShowTopic(short(nID));
        break;
    }
    case ID_REBUILD_HELP_INDEX: {
        COrnMessageDlg box(&m_wnd);
        box.SetButtons(MB_OK);
        box.SetMessage(IDS_REBUILD_INDEX);
        if (box.DoModal() == IDOK) {
            m_wnd.m_WebHelp.CallMethod3();
        } else {
            COrnMessageDlg notRead(&m_wnd);
            notRead.SetButtons(MB_OK);
            notRead.SetMessage(IDS_INDEX_NOT_READ);
            notRead.DoModal();
        }
        break;
    }
    case ID_ONLINE_MANUALS:
        OpenManuals();
        break;
    case ID_WEB_SUPPORT:
        // The topic follows the command of the document's session, not the ID of the menu command
        // that led here.
        m_wnd.m_WebHelp.ShowTopic(short(m_document.session.command));
        break;
    case ID_WEB_CONTENTS:
        m_wnd.m_WebHelp.CallMethod1();
        break;
    default:
        break;
    }
}

void CMainWndLaunch::OpenManuals() {
    CString folder = AfxGetProfile().GetProfileString(kSystem, "Manuals Dir", "");
    folder.Trim();
    // A setting that is absent or blank falls back to the Manuals folder beside the program. The
    // installation folder ends with a separator, so the name is simply appended.
    if (folder.IsEmpty()) folder = AfxGetInstallationFolder() + "Manuals";
    const CString index = PathJoin(folder, kManualsIndex);
    // The file is tested before it is opened so that the two failures get different messages: an
    // absent index is named with its path, while an index that is there but can't be opened is put
    // down to the PDF reader.
    if (!FileExists(index))
        AfxMessageBox(AfxFormatStringId(IDS_MANUALS_MISSING, index.c_str()).c_str(), MB_ICONEXCLAMATION | MB_OK);
    else if (!AfxGetProcessLauncher().OpenDocument(index))
        AfxMessageBox(AfxLoadString(IDS_NO_PDF_READER).c_str(), MB_ICONEXCLAMATION | MB_OK);
}

// By its path only: a library of that name elsewhere on the loader's search path is never run.
bool CMainWndLaunch::CallQualificationPlugin(const CString& folder) {
    // AfxGetInstallationFolder returns an empty string when the program's path can't be read;
    // stopping here keeps the rule above, as there is then no folder to name.
    if (folder.IsEmpty()) return false;
    void* library = ::dlopen(PathJoin(folder, kPluginName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    using Entry = long (*)(long, long, long);
    // dlsym returns a bare address and can't check the signature, so Entry must match the
    // plug-in's function exactly: three longs in, one long out.
    auto entry = reinterpret_cast<Entry>(::dlsym(library, kPluginEntry));
    if (!entry) {
        ::dlclose(library);
        // Nothing of the plug-in's entry has run yet, so the library can be closed here, unlike
        // after the call below.
        return false;
    }
    // The plug-in runs its own set-up windows and stays loaded, as they may outlive the call.
    entry(0, 0, 0);
    // True says only that the entry was called; the value it returned is not looked at.
    return true;
}

void CMainWndLaunch::OnAutoQualificationSetup() { CallQualificationPlugin(AfxGetInstallationFolder()); }

void CMainWndLaunch::OnAbout() { CAboutBox::ShowAbout(&m_wnd); }

namespace {
// The graphics window's whisker plot as the profile evaluator sets, redraws and clears it.
class CGraphicWhiskerPlot : public CWhiskerPlotView {
public:
    explicit CGraphicWhiskerPlot(CGraphicWin& graphics) : m_graphics(graphics) {}
    // Only stores the settings in the graphics window; drawing waits for RedrawWhiskerPlot, so new
    // settings must be stored before it is called.
    void SetWhiskerPlot(double lengthPercent, double plus, double minus, double probeOffset, bool manualOffset) override {
        m_graphics.m_WhiskerLength = lengthPercent;
        m_graphics.m_ProfilePlusTol = plus;
        m_graphics.m_ProfileMinusTol = minus;
        m_graphics.m_ProfileProbeOffset = probeOffset;
        m_graphics.m_bManualProbeOffset = manualOffset;
    }
    void RedrawWhiskerPlot() override { m_graphics.ShowProfileEvaluation(); }
    void ClearWhiskerPlot() override { m_graphics.ClearProfileEvaluation(); }

private:
    // Not owned: the graphics window must outlive this view.
    CGraphicWin& m_graphics;
};
}  // namespace

void CMainWndLaunch::OnProfileEvaluation() {
    // Declared before the dialog, so it is destroyed after it and the reference the dialog was
    // given stays valid throughout.
    CGraphicWhiskerPlot view(m_wnd.m_GraphicWin);
    CWhiskerPlot dlg(view);
    // An inch has 25.4 millimetres: a length of 0.5 inch times this factor is 12.7 mm, while a
    // factor of 1 leaves inches as they are.
    dlg.m_dUnitFactor = systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0;
    dlg.m_nPrecision = displayPrecision;
    dlg.DoModal();
}

void CMainWndLaunch::OnWhiskersOutOfBand() {
    CGraphicWin& graphics = m_wnd.m_GraphicWin;
    // The choice flips before the program is looked at, so it changes even with no program open;
    // it then lives in the graphics window alone.
    graphics.m_bWhiskerOption = !graphics.m_bWhiskerOption;
    MainObject* program = m_document.GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return;
    auto* first = static_cast<ent_tp*>(program->steps->GetHead());
    // Must come before the attributes are used, as a step may have no array yet.
    first->CreateDataArray();
    // The presence of the key marks the choice, not its value: switched on, the key is stored with
    // 0.0; switched off, it is removed.
    if (graphics.m_bWhiskerOption)
        first->attributes->SetAttribValue(kKeyBandOotOnly, 0.0);
    else
        first->attributes->RemoveAttribs(kKeyBandOotOnly);
    // The whiskers shown are drawn again with the choice.
    program->ForEachStep([&](const ent_tp& step) {
        // Only line steps with method 521 that carry the display key are rebuilt. OrEmpty lets a
        // step without an attribute array be tested like the others.
        if (step.kind == kKindLine && step.methodId == 521 &&
            CDataArray::OrEmpty(step.attributes).HasAttrib(kKeyBandDisplayAnalysis))
            graphics.RebuildProfileBandList(step);
        return true;
    });
}

void CMainWndLaunch::OnUpdateWhiskersOutOfBand(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_wnd.m_GraphicWin.m_bWhiskerOption ? 1 : 0);
}

void CMainWndLaunch::OnRobotStaging() {
    COrnMessageDlg question(&m_wnd);
    question.SetButtons(MB_YESNOCANCEL);
    question.SetMessage(IDS_STAGING_QUESTION);
    const INT_PTR answer = question.DoModal();
    if (answer == IDCANCEL) return;
    const double factor = GetUnitFactor(nullptr);
    const double* at = m_machine.CurrentPoint();
    // Yes starts the fields from the machine's current position, No from the stage the document
    // already holds; Cancel has left above.
    const double* start = answer == IDYES ? at : m_document.robotStage;
    CEditValue values(&m_wnd);
    values.m_dX = start[0] * factor;
    values.m_dY = start[1] * factor;
    values.m_dZ = start[2] * factor;
    values.SetPrompt(0);
    values.SetMessageId(IDS_STAGING_VALUES);
    // The button takes the read-out in display units, as the fields show it.
    const double readOut[3] = {at[0] * factor, at[1] * factor, at[2] * factor};
    values.SetReadOut(readOut);
    // Up to here nothing has been stored, so Cancel leaves both the profile and the document's
    // stage as they were.
    if (values.DoModal() != IDOK) return;
    // Undoes the factor applied to the fields: with a factor of 25.4 a stored 2 is shown as 50.8,
    // and 50.8 is divided back to 2. Both directions must use the same factor.
    const double stage[3] = {values.m_dX / factor, values.m_dY / factor, values.m_dZ / factor};
    static const char* const kKeys[3] = {"Robot Stage X", "Robot Stage Y", "Robot Stage Z"};
    // Each axis goes to the profile and to the document, so the new stage holds at once as well as
    // in the stored settings. The profile keeps eight decimals, the document the full value.
    for (int axis = 0; axis < 3; ++axis) {
        AfxGetProfile().WriteProfileString(kSystem, kKeys[axis], FormatString("%.8f", stage[axis]).c_str());
        m_document.robotStage[axis] = stage[axis];
    }
}

// The message map ties this to the OrnStat command, which is greyed out while a run is active.
void CMainWndLaunch::OnUpdateNotDuringRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_document.runStatus.Active()); }
