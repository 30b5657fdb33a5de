// The part-program file tests: a clean program-wide state with system and inspection folders of the
// test's own, a host that records what the window was asked, and answers for the message boxes and
// file dialogs.
#pragma once
#include <deque>
#include <fstream>
#include <iterator>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/waitcursor.h"
#include "framework/gui/tests/support/guitest.h"
#include "modelfixture.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "testhome.h"

class CFileHostStandIn : public CFeatureHostStandIn {
public:
    void SetCaption(const CString& text) override { caption = text; }
    void AddToRecentFileList(const CString& path) override { recentMenu.push_back(path); }
    bool RunReportHeaderDialog() override {
        ++reportHeaderDialogs;
        return false;
    }
    bool RunFastStart() override {
        ++fastStarts;
        return fastStartLeaves;
    }
    void PostCommand(UINT id) override { posted.push_back(id); }
    int SetTraverseSpeed(double speed) override {
        traverseSpeeds.push_back(speed);
        return 1;
    }

    CString caption;
    std::vector<CString> recentMenu;
    int reportHeaderDialogs = 0;
    int fastStarts = 0;
    bool fastStartLeaves = false;
    std::vector<UINT> posted;
    std::vector<double> traverseSpeeds;
};

inline std::vector<BYTE> ReadBytes(const CString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const CString& path, const std::vector<BYTE>& bytes) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class FileTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetModelState();
        SetFeatureHost(&host);
        systemState.systemDir = CString(TestHome()) + "/System/";
        systemState.inspectionDir = CString(TestHome()) + "/Inspections/";
        AfxEnsureFolder(systemState.systemDir);
        AfxEnsureFolder(systemState.inspectionDir);
        systemState.machineFlags = 0x1002;
        digitalIO.SetValue(0);
        host.digitalIO = &digitalIO;
        ResetPcsTable(false);
        LatestPcsSlot = 0;
        m_responder = std::make_unique<CModalResponderScope>([this](CModalRequest& r) { return Answer(r); });
    }
    void TearDown() override {
        m_responder.reset();
        SetFeatureHost(nullptr);
        ResetModelState();
        ResetPcsTable(false);
        GuiTest::TearDown();
    }

    CString Inspection(const char* name) const { return systemState.inspectionDir + name; }

    // A message box takes the next queued answer, OK when none is queued and OK is offered; a file
    // dialog takes the next queued path, an empty one cancels it.
    INT_PTR Answer(CModalRequest& r) {
        busyAtQuestions.push_back(CWaitCursor::Depth());
        if (r.kind == ModalKind::MessageBox) {
            boxes.push_back(r.text);
            if (!boxAnswers.empty()) {
                int answer = boxAnswers.front();
                boxAnswers.pop_front();
                return answer;
            }
            EXPECT_EQ(r.type & MB_TYPEMASK, MB_OK) << "unexpected question: " << r.text;
            return IDOK;
        }
        auto* dlg = dynamic_cast<CFileDialog*>(r.window);
        if (!dlg || paths.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << r.Describe();
            return IDCANCEL;
        }
        openDialogs += dlg->IsOpenDialog() ? 1 : 0;
        CString path = paths.front();
        paths.pop_front();
        if (path.IsEmpty()) return IDCANCEL;
        dlg->SetSelectedPaths({path});
        return IDOK;
    }

    DigitalIOFlags digitalIO;  // the machine's lines
    CFileHostStandIn host;
    std::vector<CString> boxes;
    std::deque<int> boxAnswers;
    std::deque<CString> paths;
    int openDialogs = 0;
    // The busy cursors alive at each message box and file dialog.
    std::vector<int> busyAtQuestions;

private:
    std::unique_ptr<CModalResponderScope> m_responder;
};
