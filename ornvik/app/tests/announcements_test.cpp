// The inspection document's announcements on the main window: each change made as the operator makes it,
// what the document announced, and which of its listeners acted on it. The edit history, the digital
// outputs and the tracker are seen by what they do; the graphics window deletes a feature's display list,
// which shows on no screen here, so its change is seen only by a recording listener subscribed after the
// real ones.
#include <functional>
#include <set>
#include <vector>
#include "autorunfixture.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/app/mainwndupdates.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/digitalioflags.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/programedit.h"
#include "ornvik/ui/dataentry.h"
#include "operator.h"

// Changes by name in failure messages.
static void PrintTo(DocumentChange change, std::ostream* os) {
    static constexpr const char* kNames[] = {"FeatureAdded",  "FeatureChanged", "FeatureRemoved",
                                             "ProgramReset",  "ProgramLoaded",  "CoordinateSystemChanged",
                                             "ModesChanged",  "RunStarted",     "RunCompleted",
                                             "RunEnded"};
    *os << kNames[int(change)];
}

namespace {
// The feature announcements are left out: which steps a command records is not this table's concern.
class CChangeRecorder : public CDocumentListener {
public:
    void OnDocumentChange(const CDocumentEvent& event) override {
        if (event.change == DocumentChange::FeatureAdded || event.change == DocumentChange::FeatureChanged) return;
        if (heard.empty() || heard.back() != event.change) heard.push_back(event.change);
    }
    std::vector<DocumentChange> heard;
};

using Listeners = std::set<std::string>;

class AnnouncementsTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        m_frame->Document().Subscribe(&m_recorder);
    }
    void TearDown() override {
        if (m_frame) m_frame->Document().Unsubscribe(&m_recorder);
        AutoRunFixture::TearDown();
    }
    CProgramEdit& Edit() const { return m_frame->Program().Edit(); }
    // Chooses the menu item answering every question with answer and every number entry with number, or
    // with the number it offers.
    void Choose(std::initializer_list<const char*> path, INT_PTR answer = IDOK, int number = 0) {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
                if (number) Type(entry, CDataEntry::IDC_VALUE, FormatString("%d", number).c_str());
                entry->OnOK();
                return IDOK;
            }
            return r.kind == ModalKind::MessageBox ? answer : INT_PTR(IDCANCEL);
        });
        QAction* item = MenuBarItem(m_frame, path);
        ASSERT_TRUE(item && item->isEnabled()) << *std::prev(path.end());
        item->trigger();
        AfxPumpUntilIdle();
    }
    // The program every row starts from: a measured point and a stored circle out of its tolerance, under a
    // file name, the edit history open with one change in it.
    void FreshProgram() {
        m_frame->Document().DeleteProgramObject(2);
        m_frame->Document().DeleteProgramObject(1);
        m_frame->AddFeature(NewHeaderStep());
        AddPointOnX(1.0);
        AddOutOfToleranceCircle();
        m_frame->Document().programFileName = "/parts/PART7.OVK";
        if (!Edit().GetEditHistory()) Choose({"&Modify", "Show Edit History"});
        if (CEditHistory* history = Edit().GetEditHistory()) history->AddEntry("a change");
    }
    // Which listeners acted: each is reset before the change and read after it.
    void ArmListeners() {
        DigitalIOFlags& io = m_frame->Machine().DigitalIO();
        io.SetChannel(9, false);
        io.SetChannel(10, false);
        ClearControlLog();
        m_recorder.heard.clear();
    }
    Listeners Acted() {
        Listeners acted;
        if (Edit().GetEditHistory() && HistoryChanges().empty()) acted.insert("edit history: emptied");
        const DigitalIOFlags& io = m_frame->Machine().DigitalIO();
        if (io.GetChannel(9)) acted.insert("digital: cycle done");
        if (io.GetChannel(10)) acted.insert("digital: out of tolerance");
        if (ControlLog().Find("tracker 7(") != -1) acted.insert("tracker: record");
        return acted;
    }

    CChangeRecorder m_recorder;
};
}  // namespace

TEST_F(AnnouncementsTest, EachChangeReachesTheListenersThatActOnIt) {
    using enum DocumentChange;
    const struct Row {
        const char* change;
        std::function<void()> before;  // set-up, not heard
        std::function<void()> make;
        std::vector<DocumentChange> announced;
        Listeners acted;
    } rows[] = {
        {"File/New", {}, [&] { Choose({"&File", "&New"}, IDNO); }, {ProgramReset}, {"edit history: emptied"}},
        {"Inch / Metric toggle", {}, [&] { Choose({"&Measure", "Inch / Metric Toggle"}); }, {ModesChanged}, {}},
        {"Tolerance toggle", {}, [&] { Choose({"&Tolerances", "Tolerance"}); }, {ModesChanged}, {}},
        {"Undo of the inch / metric switch", [&] { Choose({"&Measure", "Inch / Metric Toggle"}); },
         [&] { Choose({"&Modify", "&Undo"}, IDYES); }, {FeatureRemoved, ModesChanged}, {}},
        {"Delete Permanently, the last feature", {}, [&] { Choose({"&Modify", "Delete Permanently"}, IDYES); },
         {FeatureRemoved}, {}},
        {"File/Run to the end", {},
         [&] {
             Choose({"&File", "&Run"});
             ASSERT_TRUE(PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, 10000));
         },
         {RunStarted, RunCompleted, RunEnded},
         {"digital: cycle done", "digital: out of tolerance", "tracker: record"}},
        {"File/Run stopped with Esc", [&] { AddStep(756); },
         [&] {
             Choose({"&File", "&Run"});
             ASSERT_TRUE(PumpUntil([&] { return m_frame->m_ProgramRun.m_run.commentWnd != nullptr; }, 10000));
             TypeKey(m_frame->GetSafeHwnd(), Qt::Key_Escape);
             AfxPumpUntilIdle();
             ASSERT_EQ(m_frame->Document().runStatus.Value(), 0);
         },
         {RunStarted, RunEnded},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        FreshProgram();
        if (row.before) row.before();
        ArmListeners();
        row.make();
        EXPECT_EQ(m_recorder.heard, row.announced);
        EXPECT_EQ(Acted(), row.acted);
    }
}
