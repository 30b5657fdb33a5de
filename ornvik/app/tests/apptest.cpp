/*
 * Builds the surroundings the main window needs, then drives that window as an operator would.
 * SetUp prepares flags, control registration, system folder and profile before the application
 * object exists; Start runs InitInstance and keeps the main window in m_frame. The helpers that
 * work through m_frame use it without a null check, so a successful Start has to come first.
 * Dialogs are answered by modal responders: a scoped one while a helper runs, and the handler
 * installed in SetUp when nobody else answers. TearDown closes the window before it destroys the
 * application object.
 */
#include "apptest.h"
#include <utility>
#include <QAction>
#include <QListWidget>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/model/systemstate.h"
#include "tests/support/testhome.h"
#include "fakecontrols.h"
#include "framework/gui/menu.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "operator.h"

void AppTest::SetUp() {
    GuiTest::SetUp();
    // systemState outlives a single test, so the word is kept here and TearDown writes it back.
    m_savedGeneralFlags = systemState.generalFlags.GetWord();
    // Every new inspection opens the report header; a test that does not answer it closes it, as an
    // operator who only wants to measure does.
    AfxSetUnansweredModalHandler([](const CModalRequest& request) -> INT_PTR {
        if (dynamic_cast<CHeaderDialog*>(request.window)) return IDCANCEL;
        // An unexpected dialog fails the test but still gets its default answer, so the test runs
        // on instead of waiting for input.
        ADD_FAILURE() << "modal call without a responder: " << request.Describe();
        return request.defaultResult;
    });
    CString error;
    ASSERT_EQ(AfxRegisterControlLibrary(ORNVIK_FAKE_CONTROLS, &error), CTL_OK) << error;
    m_systemFolder = CString(TestHome()) + "/system/";
    ASSERT_TRUE(AfxEnsureFolder(m_systemFolder));
    AfxSetProfile(kOrnvikRegistryRoot, COrnvikApp::kProfileName);
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
    profile.WriteProfileString("SYSTEM SETTINGS", "Default System Dir", m_systemFolder.c_str());
    systemState.systemDir = m_systemFolder;
    m_app = std::make_unique<COrnvikApp>();
}

void AppTest::TearDown() {
    // No main window exists when Start was never called, when it failed, or when the test closed
    // the window itself. Close reaches the window through m_app, so it has to run before the
    // reset.
    if (m_app && m_app->m_pMainWnd) Close();
    m_app.reset();
    systemState.generalFlags.SetWord(m_savedGeneralFlags);
    GuiTest::TearDown();
}

MainWnd* AppTest::Start(std::vector<CString> arguments, bool pump) {
    m_app->m_arguments = std::move(arguments);
    m_frame = m_app->InitInstance() ? static_cast<MainWnd*>(m_app->m_pMainWnd) : nullptr;
    // Without pumping, the messages posted by InitInstance stay queued for the test to handle.
    if (!pump) return m_frame;
    // A test's own responder answers what it asked for; the report header of the start is closed.
    ModalResponder outer = AfxSetModalResponder({});
    // The lambda holds outer by reference. That works because it is replaced again below, before
    // outer goes out of scope. With no outer responder none is set, and the handler from SetUp
    // closes the report header.
    if (outer) AfxSetModalResponder([&outer](CModalRequest& r) -> INT_PTR {
        return dynamic_cast<CHeaderDialog*>(r.window) ? INT_PTR(IDCANCEL) : outer(r);
    });
    AfxPumpUntilIdle();
    AfxSetModalResponder(std::move(outer));
    return m_frame;
}

void AppTest::AddTestPoint() {
    const double p[3] = {1.0, 2.0, 3.0}, dir[3] = {0.0, 0.0, 1.0};
    PointParams params;
    params.raw = params.location = params.compensated = p;
    params.direction = dir;
    params.approach = '8';
    params.plane = '2';
    m_frame->AddFeature(NewPointFeature(m_frame->Document(), params));
}

ModalResponder EnterNumber(int number) {
    // The number is captured by value because the responder is used after this function has
    // returned.
    return [number](CModalRequest& r) -> INT_PTR {
        auto* entry = dynamic_cast<CDataEntry*>(r.window);
        if (!entry) return r.defaultResult;
        entry->SetDlgItemText(CDataEntry::IDC_VALUE, FormatString("%d", number).c_str());
        PressButton(entry, IDOK);
        return IDOK;
    };
}

ent_tp* AppTest::AddPointOnX(double x) {
    const double p[3] = {x, 0, 0}, dir[3] = {1, 0, 0};
    PointParams params;
    params.raw = params.location = params.compensated = p;
    params.direction = dir;
    params.approach = params.plane = '6';
    return m_frame->AddFeature(NewPointFeature(m_frame->Document(), params));
}

std::vector<CString> AppTest::HistoryChanges() const {
    const CEditHistory* history = m_frame->Program().Edit().GetEditHistory();
    if (!history) return {};
    std::vector<CString> listed = history->GetEntries();
    // The first entry is the starting point. An open history without changes therefore gives the
    // same empty list as a closed one.
    if (!listed.empty()) listed.erase(listed.begin());
    return listed;
}

void AppTest::Close(int answer) {
    CModalResponderScope scope([answer](CModalRequest&) -> INT_PTR { return answer; });
    m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    AfxPumpUntilIdle();
    // An answer that cancels closing leaves the window alive, and m_frame then stays valid.
    if (!m_app->m_pMainWnd) m_frame = nullptr;
}

void AppTest::Unregister(const char* classId) {
    CProfile(AfxGetControlRegistrationFile()).DeleteKey(kControlsSection, AfxNormalizeClassId(classId).c_str());
}

CString AppTest::ControlLog() { return m_frame->m_Stagera.InvokeMethod(kFakeLogDispid).ToString(); }

void AppTest::ClearControlLog() { m_frame->m_Stagera.InvokeMethod(kFakeClearLogDispid); }

void AppTest::SetTableValue(DISPID dispid, LONG value) {
    m_frame->m_Stagera.InvokeMethod(kFakeSetValueDispid, {dispid, value});
}

CString AppTest::ReadLog(const char* fileName) const {
    CString path = m_systemFolder + fileName;
    // An absent log reads as empty text, so a check that some text is not in the log also passes
    // when no log was written.
    if (!FileExists(path)) return {};
    std::vector<BYTE> bytes = ReadWholeFile(path.c_str());
    return CString(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

CString AppTest::ProfileText(const char* section, const char* key) const {
    // The marker tells an absent key from one that holds an empty text.
    return AfxGetProfile().GetProfileString(section, key, "<missing>");
}

std::vector<CString> AppTest::ListedLines() const {
    std::vector<CString> lines;
    for (int i = 0; i < m_frame->m_ResultWin.GetCount(); ++i) {
        CString text;
        m_frame->m_ResultWin.GetText(i, text);
        lines.push_back(text);
    }
    return lines;
}

bool AppTest::OpenThroughFileMenu(const CString& path, const ModalResponder& answer) {
    QAction* open = MenuBarItem(m_frame, {"&File", "&Open"});
    // A greyed item is refused here, before any responder is installed.
    if (!open || !open->isEnabled()) return false;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
            files->SetSelectedPaths({path});
            return IDOK;
        }
        return answer(r);
    });
    open->trigger();
    AfxPumpUntilIdle();
    return true;
}

bool AppTest::ChooseFromResultRow(const ent_tp* step, const char* item, const ModalResponder& dialogs) {
    ResultWin& results = m_frame->m_ResultWin;
    results.FillList(false, 1, false);
    m_frame->m_GraphicWin.m_Selection.RemoveAll();
    // The selection holds step ids shifted by kIdOffset, while the rows searched below hold
    // feature numbers shifted by kItemOffset.
    m_frame->m_GraphicWin.m_Selection.Add(int(step->GetUniqueId()) + CGraphicSelection::kIdOffset);
    bool chosen = false;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind != ModalKind::PopupMenu) return dialogs(r);
        const UINT id = MenuCommandByText(r.menu, item);
        // An item that is not in the menu gives id 0, which is returned as no choice and makes the
        // function report false.
        chosen = id != 0;
        return INT_PTR(id);
    });
    auto* list = qobject_cast<QListWidget*>(results.GetSafeHwnd());
    int row = -1;
    for (int i = 0; i < results.GetCount() && row < 0; ++i)
        if (int(results.GetItemData(i)) == step->featureNumber + ResultWin::kItemOffset) row = i;
    if (!list || row < 0) return false;
    // The click position comes from the row's rectangle in the viewport, so the row has to be
    // scrolled into view first.
    list->scrollToItem(list->item(row));
    ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center(), Qt::RightButton);
    AfxPumpUntilIdle();
    return chosen;
}
