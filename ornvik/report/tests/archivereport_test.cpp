// The feature archive report over a historical database of three inspections, its feature picker and
// its column choice, offscreen.
#include "framework/gui/listctrl.h"
#include "ornvik/model/filedbarchive.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/archivereport.h"
#include "ornvik/report/records/archivedbrecords.h"
#include "outputtest.h"

namespace {
using R = CArchiveReport;

// Fixture that keeps one live circle, archives it through tools() once per diameter, and answers
// the modal dialogs through the responder, so that the tests can read the controls while a dialog
// is still open.
class ArchiveReportTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        circle = &AddCircle(1, 101, '6', 1.0, 5.0);
        circle->method = 'M';
        host.programFileName = programPath;
        host.featureCount = 1;
        // Three decimals, so a stored 10.2 has to appear as "10.200" in the checks below.
        displayPrecision = 3;
        toolsHolder = std::make_unique<CArchiveDbTools>(program, programPath);
    }
    // One inspection per diameter; a diameter of 0 stores the inspection without the circle.
    void Store(std::initializer_list<double> diameters) {
        for (double d : diameters) {
            // The model keeps the radius while the tests speak in diameters: 10.2 is stored as
            // 5.1.
            circle->block.circle.radius = d / 2.0;
            // An ASSERT in a helper returns from Store only, so after a failed archiving the test
            // is marked as failed but its body still goes on.
            ASSERT_EQ(tools().AddCurrentInspection(), 1);
            if (d == 0.0) {
                // The tail of the archive is the inspection just added, so only this snapshot
                // loses its circle. The live circle stays in the program and can be archived again
                // with the next diameter.
                auto* snapshot = static_cast<MainObject*>(tools().GetArchive()->GetTail());
                ent_tp* copy = snapshot->FindFeatureById(101);
                snapshot->steps->RemoveAt(snapshot->steps->Find(copy));
                // Deleted only after it has left the step list, so the list never holds a pointer
                // to a freed feature.
                delete copy;
            }
        }
    }
    // Runs the report on the feature; read sees it after its start.
    void Report(int featureId, const std::function<void(R&)>& read,
                const std::function<INT_PTR(CArchiveReportConfig&)>& config = nullptr) {
        // The old scope goes first. Assignment alone would build the new scope while the old one
        // still exists and destroy the old one afterwards.
        responder.reset();
        responder = std::make_unique<CModalResponderScope>([&](CModalRequest& r) -> INT_PTR {
            // Without a config handler the column dialog is cancelled. It can open while read is
            // still running, so this handler is then entered a second time for the nested window.
            if (auto* c = dynamic_cast<CArchiveReportConfig*>(r.window)) return config ? config(*c) : IDCANCEL;
            if (auto* d = dynamic_cast<R*>(r.window)) read(*d);
            else ADD_FAILURE() << "unexpected " << r.Describe();
            return IDCANCEL;
        });
        R report;
        report.archive = tools().GetArchive();
        report.SetFeatureId(featureId);
        report.DoModal();
    }
    static std::vector<CString> Cells(CListCtrl& list, int row, int columns) {
        std::vector<CString> out;
        for (int c = 0; c < columns; ++c) out.push_back(list.GetItemText(row, c));
        return out;
    }
    static std::vector<CString> Titles(R& d) {
        std::vector<CString> out;
        for (int c : d.ShownColumns()) out.push_back(d.GetColumn(c).title);
        return out;
    }

    ent_tp* circle = nullptr;
    std::unique_ptr<CArchiveDbTools> toolsHolder;
    CArchiveDbTools& tools() { return *toolsHolder; }
};

TEST_F(ArchiveReportTest, ACircleGetsItsRowsAndTheFourStatisticsRows) {
    Store({10.0, 10.2, 10.1});
    Report(101, [](R& d) {
        EXPECT_EQ(Titles(d), (std::vector<CString>{"Feature Description", "Diameter", "X", "Y"}));
        EXPECT_EQ(d.Rows().GetItemCount(), 3);
        EXPECT_EQ(d.Rows().GetItemText(1, 1), "10.200");
        ASSERT_EQ(d.Stats().GetItemCount(), 4);
        // The average is (10.0 + 10.2 + 10.1) / 3 = 10.1 and the spread 10.2 - 10.0 = 0.2. Cell 0
        // holds the name of the row, cell 1 the diameter.
        EXPECT_EQ(Cells(d.Stats(), 0, 2), (std::vector<CString>{"Average", "10.100"}));
        EXPECT_EQ(Cells(d.Stats(), 1, 2), (std::vector<CString>{"Min", "10.000"}));
        EXPECT_EQ(Cells(d.Stats(), 2, 2), (std::vector<CString>{"Max", "10.200"}));
        EXPECT_EQ(Cells(d.Stats(), 3, 2), (std::vector<CString>{"Spread", "0.200"}));
    });
}

TEST_F(ArchiveReportTest, AnInspectionWithoutTheFeatureEndsTheRows) {
    // Two rows remain: the first measurement, and the note in place of the second. The third
    // inspection is not listed although it has the circle.
    Store({10.0, 0.0, 10.1});
    Report(101, [](R& d) {
        ASSERT_EQ(d.Rows().GetItemCount(), 2);
        EXPECT_EQ(d.Rows().GetItemText(1, 0), "No Feature Found at Serial Number 101 ");
        EXPECT_EQ(d.Rows().GetItemText(0, 1), "10.000") << "the first row keeps its columns";
    });
}

TEST_F(ArchiveReportTest, AFeatureOutsideAValidPcsGetsOneNoteRow) {
    // Set before Store, so the circle has the bit at both archivings. The two inspections share a
    // single note row.
    circle->flags.SetBits(Bitflags::PcsStatus, true);
    Store({10.0, 10.2});
    Report(101, [](R& d) {
        ASSERT_EQ(d.Rows().GetItemCount(), 1);
        const CString text = d.Rows().GetItemText(0, 0);
        EXPECT_NE(text.find(" NOTE: No results are displayed for features not in a valid PCS"), CString::npos) << text;
    });
}

TEST_F(ArchiveReportTest, SelectColsStoresTheFlagsAndHidesTheColumn) {
    Store({10.0, 10.2, 10.1});
    Report(
        101,
        [](R& d) {
            // The press opens the column dialog inside the report's own modal call. The second
            // handler answers it, and the checks below run once it has closed.
            PressButton(&d, R::IDC_SELECT);
            EXPECT_EQ(Titles(d), (std::vector<CString>{"Feature Description", "Diameter", "Y"}));
            EXPECT_EQ(d.Stats().GetHeaderCtrl()->GetItemCount(), 3);
        },
        [](CArchiveReportConfig& c) {
            // The circle fills columns 0 to 3, so the check box for index 4 has no column to stand
            // for.
            EXPECT_FALSE(c.GetDlgItem(CArchiveReportConfig::kVisibleIds[4])->IsWindowVisible());
            c.CheckDlgButton(CArchiveReportConfig::kVisibleIds[2], 0);
            // The math box is ticked for the very column being hidden. Its stored flag is still
            // expected to be 0, because hiding wins.
            c.CheckDlgButton(CArchiveReportConfig::kMathIds[2], 1);
            PressButton(&c, IDOK);
            return INT_PTR(IDOK);
        });
    const CArchiveDbColumnCtrl* ctrl = tools().GetArchive()->FindOfClassByKey(101);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->visible[2], 0);
    EXPECT_EQ(ctrl->math[2], 0);
    EXPECT_EQ(ctrl->visible[1], 1);
}

TEST_F(ArchiveReportTest, TheArrowsWrapRoundTheUniqueIds) {
    Store({10.0});
    const int largest = program->GetMaxUniqueId();
    // Both ends of the range are tried: forward from the largest id to 1, then back from 1 to the
    // largest.
    Report(largest, [&](R& d) {
        PressButton(&d, R::IDC_NEXT);
        EXPECT_EQ(d.GetFeatureId(), 1);
        PressButton(&d, R::IDC_PREVIOUS);
        EXPECT_EQ(d.GetFeatureId(), largest);
    });
}

TEST_F(ArchiveReportTest, ThePickerListsOnlyTheKindOfItsFilter) {
    Add(kKindPlane, 2, 102);
    Add(kKindCylinder, 3, 103);
    // The circle from SetUp is in the program as well, so a list that ignored the filter would
    // hold more than one item.
    for (auto [filter, kind] : {std::pair{8, kKindPlane}, std::pair{16, kKindCylinder}}) {
        responder.reset();
        responder = std::make_unique<CModalResponderScope>([&](CModalRequest& r) -> INT_PTR {
            auto& d = *static_cast<CArchiveFeatureSelection*>(r.window);
            EXPECT_EQ(d.GetList().GetItemCount(), 1) << filter;
            EXPECT_EQ(int(d.GetList().GetItemData(0)), kind == kKindPlane ? 102 : 103);
            return IDCANCEL;
        });
        CArchiveFeatureSelection picker;
        picker.program = program;
        picker.SetTypeFilter(filter);
        picker.DoModal();
    }
}

TEST_F(ArchiveReportTest, TrackFeatureOpensThePickerOnTheStoredInspection) {
    Store({10.0});
    const CString dbPath = PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.odb");
    AfxEnsureFolder(AfxGetDefaultInspectionFolder());
    program->SetHeaderB("", 1);
    ASSERT_EQ(tools().OpenDatabase(dbPath, true), 1);
    std::vector<CString> seen;
    responder.reset();
    responder = std::make_unique<CModalResponderScope>([&](CModalRequest& r) -> INT_PTR {
        // Message boxes are answered before r.window is used, since the lines below dereference
        // it.
        if (r.kind == ModalKind::MessageBox) return IDOK;
        // Recorded before the press, because the press opens the picker inside this call and the
        // inner title would otherwise come first.
        seen.push_back(r.window->GetSafeHwnd()->windowTitle().toUtf8().constData());
        if (auto* d = dynamic_cast<CArchiveDbTools*>(r.window)) PressButton(d, CArchiveDbTools::IDC_TRACK);
        if (auto* p = dynamic_cast<CArchiveFeatureSelection*>(r.window)) {
            EXPECT_EQ(p->GetList().GetItemCount(), 1);
        }
        return IDCANCEL;
    });
    CArchiveDbTools dialog(host, nullptr);
    dialog.DoModal();
    EXPECT_EQ(seen, (std::vector<CString>{"DataBase Archive Control", "Ornvik - Feature Selection"}));
}
}  // namespace
