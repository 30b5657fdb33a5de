// The outputs at the end of a run on the real main window: the SPC study file, the statistics values,
// the historical database and the gauge study's count, as the end of the run calls them, and command 840.
#include <fstream>
#include <iterator>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornstat/model/listfile.h"
#include "ornstat/model/ornstatdata.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/archivefilesupport.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/programstatdb.h"
#include "apptest.h"

namespace {
// Gives the end-of-run outputs a program small enough to follow by hand: a header step and one
// measured circle in program object 1. The names of the files written come from the program's file
// name, Bracket.ovk, and the operator and the measured centre come back out of the files in the
// checks. The tests call the outputs directly or by menu command, then read the result from disk,
// from the profile or from the text of the dialogs. A started run is part of the setting: the
// outputs are called during it, while the menu commands must be disabled.
class RunOutputTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->Document().programFileName = PathJoin(AfxGetDataRoot(), "parts/Bracket.ovk");
        MainObject* program = m_frame->Document().EnsureProgramObject(1);
        // Clears what the program already holds, so the header and the circle are its first steps.
        // The list may be missing afterwards and is then created.
        program->DeleteFeatures();
        if (!program->steps) program->steps = new CObList;
        program->steps->AddTail(NewHeaderStep());
        circle = new ent_tp;
        circle->kind = kKindCircle;
        circle->plane = '2';
        circle->featureNumber = 1;
        // The key that ties the circle to its statistics: the list file in the run test carries an
        // object with feature id 501.
        circle->uniqueId = 501;
        circle->pcsSlot = 0;
        // The centre's X is set both as the location and in the geometry block. This 1.5 is the
        // value the statistics record must hold at the end.
        circle->location[0] = circle->block.circle.centre[0] = 1.5;
        circle->block.circle.normal[2] = 1.0;
        circle->block.circle.radius = 0.25;
        circle->block.circle.sizeMode = '6';
        circle->spcFlags.SetWord(0x1);
        program->steps->AddTail(circle);
        m_frame->Document().header.operatorName = "SMITH";
        m_frame->Document().header.serialNumber = "17";
        m_frame->Document().header.inspectionTime = COleDateTime(2026, 3, 14, 10, 30, 0);
    }
    // m_frame is tested before each step because SetUp may have stopped before there was a frame.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        if (m_frame) m_frame->Document().header.operatorName.Empty();
        if (m_frame) m_frame->Document().header.serialNumber.Empty();
        if (m_frame) m_frame->Document().header.inspectionTime = COleDateTime();
        AppTest::TearDown();
    }
    // Passes an item that belongs to no menu through the frame's command update and returns the
    // state it is left in, so a command can be checked without opening a menu.
    static bool Enabled(MainWnd* frame, UINT id) {
        CCmdUI item;
        item.m_nID = id;
        item.DoUpdate(frame, FALSE);
        return item.m_bEnabled;
    }

    ent_tp* circle = nullptr;
};
}  // namespace

TEST_F(RunOutputTest, CommandEightFortyWritesTheStudyFileAndSaysWhere) {
    AfxEnsureFolder(SpcFolder());
    std::vector<CString> boxes;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        boxes.push_back(r.text);
        return IDOK;
    });
    EXPECT_TRUE(Enabled(m_frame, ID_EXPORT_SPC_DATA));
    m_frame->SendMessage(WM_COMMAND, ID_EXPORT_SPC_DATA, 0);
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "The data has been saved to -> Bracket.SPC");
    EXPECT_TRUE(FileExists(SpcFolder() + "Bracket.SPC"));
    m_frame->Document().runStatus.Start(1);
    EXPECT_FALSE(Enabled(m_frame, ID_EXPORT_SPC_DATA));
}

TEST_F(RunOutputTest, TheEndOfARunWritesEveryOutput) {
    CString statPath = CProgramStatDb::ProgramFilePath(m_frame->Document().programFileName);
    AfxEnsureFolder(PathFolder(statPath));
    AfxEnsureFolder(SpcFolder());
    AfxEnsureFolder(AfxGetDefaultInspectionFolder());
    {
        // The statistics file must exist with an object for the circle before the run, since the
        // run's value is appended to that object's records. The block ends the list's life once it
        // is stored.
        CObList made;
        auto* x = new COrnStatObject;
        x->featureId = 501;
        x->characteristicCode = '6';
        x->name = "Bore X";
        made.AddTail(x);
        StoreListFile(made, statPath);
    }
    m_frame->Document().GetProgramObject(1)->SetHeaderB("", 1);
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kGaugeSection, "In Progress", 1);
    // The study names the same file as the program, so this run belongs to it, and the count of
    // completed parts goes from its default of 0 to 1.
    profile.WriteProfileString(kGaugeSection, "Current File", "Bracket.ovk");
    m_frame->Document().runStatus.Start(1);

    EXPECT_EQ(m_frame->Program().SaveSpcFile(SpcFileName(m_frame->Document().programFileName)), 1);
    m_frame->Program().SendResultsToOrnStat();
    EXPECT_EQ(m_frame->Program().AppendHistoricalDb(), 1);
    EXPECT_TRUE(m_frame->Program().CountGaugeStudyRun());

    // Opened in binary so that the line ends reach the check as they were written: the text has to
    // begin with M03: followed by a carriage return and a line feed.
    std::ifstream spc(SpcFolder() + "Bracket.SPC", std::ios::binary);
    CString text{std::string(std::istreambuf_iterator<char>(spc), std::istreambuf_iterator<char>())};
    EXPECT_EQ(text.find("M03:\r\n"), 0u);
    EXPECT_NE(text.find(",1,1,"), CString::npos) << text;

    // The statistics program's own classes read what the run appended.
    COrnStatDb ornStat;
    ASSERT_TRUE(ornStat.LoadStore(false, true, statPath));
    auto* x = static_cast<COrnStatObject*>(ornStat.Headers().GetHead());
    // The file was stored without records, so one record means that the run appended once. The
    // count is asserted before the head of the list is read.
    ASSERT_EQ(x->GetRecordCount(), 1);
    auto* record = static_cast<COrnStatData*>(x->GetRecords()->GetHead());
    EXPECT_DOUBLE_EQ(record->GetValue(), 1.5);
    EXPECT_EQ(record->GetOperator(), "SMITH");
    EXPECT_EQ(record->recordNumber, 1);

    EXPECT_TRUE(FileExists(PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.odb")));
    EXPECT_EQ(profile.GetProfileInt(kGaugeSection, "Completed Parts", 0), 1);
}

TEST_F(RunOutputTest, TheArchiveCommandsSitOnTheirMenusAndOpenTheirDialogs) {
    CString text;
    // The texts are looked up by command inside one given submenu, so the check fails if an item
    // moves to another menu.
    m_frame->GetMenu()->GetSubMenu(0)->GetMenuString(ID_FILE_ARCHIVE_SETTINGS, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "File Archive Settings");
    m_frame->GetMenu()->GetSubMenu(1)->GetMenuString(ID_VIEW_HISTORICAL_DB, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "View Historical Db");

    std::vector<CString> shown;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.kind, ModalKind::Dialog) << r.Describe();
        if (auto* history = dynamic_cast<CArchiveDbTools*>(r.window)) {
            CString path;
            history->GetDlgItemText(CArchiveDbTools::IDC_PATH, path);
            shown.push_back(path);
        } else if (auto* settings = dynamic_cast<CArchiveFileSupport*>(r.window)) {
            shown.push_back(FormatString("copies %u", settings->IsDlgButtonChecked(CArchiveFileSupport::IDC_COPY_ENABLE)));
        }
        // Cancel closes either dialog without accepting it, so the settings stay as they were.
        return IDCANCEL;
    });
    // The order here is the order in which the dialogs add to the shown list: the database path
    // first, then the copies box, which reads 0 because it is not checked.
    for (UINT id : {ID_VIEW_HISTORICAL_DB, ID_FILE_ARCHIVE_SETTINGS}) {
        EXPECT_TRUE(Enabled(m_frame, id)) << id;
        m_frame->SendMessage(WM_COMMAND, id, 0);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.odb"));
    EXPECT_EQ(shown[1], "copies 0");

    m_frame->Document().runStatus.Start(1);
    EXPECT_FALSE(Enabled(m_frame, ID_VIEW_HISTORICAL_DB));
    m_frame->Document().runStatus.Clear();
    // The file lock governs the settings command, as the run governs the database one. The flags
    // are global, so the bit is cleared again for the tests that follow.
    systemState.machineFlags.SetBits(CMMflags::FileLock, true);
    EXPECT_FALSE(Enabled(m_frame, ID_FILE_ARCHIVE_SETTINGS));
    systemState.machineFlags.SetBits(CMMflags::FileLock, false);
}
