// The export selector as the operator drives it from File > Export: the trees of features, the boxes by click
// and space bar, the controls and their enabling, and the three writers with their files.
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include "apptest.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/graphics/exportselector.h"
#include "ornvik/graphics/featureiopart.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "tests/support/testhome.h"

namespace {
using E = CExportSelector;
// The slot in the table and the number the operator types differ on purpose of the checks: a
// lookup that took 17 for an index, or 9 for the number, would not find this system.
constexpr std::int16_t kSlot = 9;
constexpr int kSlotNumber = 17;

// Binary mode keeps the \r\n of the writers as it is in the file. A file that cannot be opened
// gives an empty string, so a comparison with text fails.
std::string ReadText(const CString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The window handle is the Qt widget itself, so the cast reaches the tree that real mouse and key
// events must go to.
QTreeWidget* TreeWidget(E& dlg) { return dynamic_cast<QTreeWidget*>(dlg.m_tree.GetSafeHwnd()); }

// Visits the top level only; the features below a type row are not listed.
std::vector<CString> RootTexts(const E& dlg) {
    std::vector<CString> texts;
    for (HTREEITEM item = dlg.m_tree.GetRootItem(); item; item = dlg.m_tree.GetNextSiblingItem(item))
        texts.push_back(dlg.m_tree.GetItemText(item));
    return texts;
}

// Returns null when no row has the text, so callers check it before using the item.
HTREEITEM Root(const E& dlg, const char* text) {
    for (HTREEITEM item = dlg.m_tree.GetRootItem(); item; item = dlg.m_tree.GetNextSiblingItem(item))
        if (dlg.m_tree.GetItemText(item) == text) return item;
    return nullptr;
}

// A click on the item's check box, as the mouse makes it.
void ClickBox(E& dlg, int rootIndex) { ClickTreeItem(TreeWidget(dlg), rootIndex); }

bool IsEnabled(E& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// A click on the radio button: the others of its group go off.
void Choose(E& dlg, int id) {
    // The groups are told apart by id: formats lie below IDC_BY_NUMBER and sort orders start
    // there. The order of these constants is therefore something this helper depends on.
    const bool format = id < E::IDC_BY_NUMBER;
    for (int other : {E::IDC_ASCII, E::IDC_IGES, E::IDC_DXF, E::IDC_BY_NUMBER, E::IDC_BY_TYPE})
        if ((other < E::IDC_BY_NUMBER) == format) dlg.CheckDlgButton(other, other == id ? BST_CHECKED : BST_UNCHECKED);
    // CheckDlgButton changes the mark but sends no notification, so the command has to be sent for
    // the dialog to react to the choice.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

CString Status(const E& dlg) {
    CString text;
    dlg.GetDlgItemText(E::IDC_STATUS, text);
    return text;
}
}  // namespace

// Gives each test a main window with program 1 and a known coordinate system in the global table.
// AddFeature fills the program; Run opens the selector and answers every window that opens from
// it, driven by the members the test sets beforehand or in between.
class ExportSelectorTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The table and its highest slot are global, so their old values are kept for TearDown.
        m_saved = PcsTable[kSlot];
        m_savedHighest = HighestPcsSlot;
        view_tp& cs = PcsTable[kSlot];
        // The axes are a quarter turn about Z, with the origin off zero in all three directions,
        // so a writer that skips the shift or the turn gives different numbers.
        const double origin[3] = {1, 1, 1}, axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
        std::memcpy(cs.origin, origin, sizeof origin);
        std::memcpy(cs.axes, axes, sizeof axes);
        cs.number = kSlotNumber;
        // Raised to at least 9 so that a search up to the highest slot reaches this one; a higher
        // value already there is kept.
        HighestPcsSlot = std::max<std::int16_t>(HighestPcsSlot, kSlot);
    }
    void TearDown() override {
        PcsTable[kSlot] = m_saved;
        HighestPcsSlot = m_savedHighest;
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        // The window is closed before the base class takes the application down.
        if (m_frame) Close();
        AppTest::TearDown();
    }

    // The hits lie 1 apart along X from x0, at Z = 0.5: 3 hits from 5.0 are at X = 5, 6 and 7.
    // With 0 hits the feature gets no hit list at all.
    ent_tp* AddFeature(std::int16_t kind, int hits, double x0, DWORD flags = 0) {
        MainObject* program = m_frame->Document().GetProgramObject(1);
        if (!program->steps) program->steps = new CObList;
        auto* f = new ent_tp;
        f->kind = kind;
        f->method = 'M';
        f->flags = flags;
        f->AssignUniqueId(m_frame->Document().runStatus.Active());
        // Counted before the feature is added, so the first gets 1 and the numbers follow the
        // order of the calls.
        f->featureNumber = int(program->steps->GetCount()) + 1;
        if (hits > 0) f->hits = new CObList;
        for (int n = 0; n < hits; ++n) {
            auto* hit = new hit_tp;
            hit->point[0] = x0 + n;
            hit->point[2] = 0.5;
            f->hits->AddTail(hit);
        }
        program->steps->AddTail(f);
        return f;
    }

    // Opens the selector from its menu command and lets the operator act on it. The file dialogs take the
    // next of the paths (an empty one cancels); the message boxes are kept; the precision entry takes its text.
    void Run(const std::function<void(E&)>& act) {
        // One responder serves the selector and everything opened from inside it, as the requests
        // nest while act is running. The order of the tests matters only in that message boxes are
        // dealt with before the window is looked at.
        CModalResponderScope answer([&](CModalRequest& request) -> INT_PTR {
            if (request.kind == ModalKind::MessageBox) {
                messages.push_back(request.text);
                return IDOK;
            }
            if (auto* files = dynamic_cast<CFileDialog*>(request.window)) {
                ++fileDialogs;
                // Copied before the erase, which would leave a reference to the first element
                // pointing at the next path or at nothing.
                const CString path = paths.empty() ? CString() : paths.front();
                if (!paths.empty()) paths.erase(paths.begin());
                if (path.IsEmpty()) return IDCANCEL;
                files->SetSelectedPaths({path});
                // Called just before the dialog returns OK, so whatever it queues is waiting when
                // the export first handles events.
                if (onFileChosen) onFileChosen();
                return IDOK;
            }
            if (auto* entry = dynamic_cast<CDataEntry*>(request.window)) {
                CString low, high;
                entry->GetDlgItemText(CDataEntry::IDC_MINIMUM, low);
                entry->GetDlgItemText(CDataEntry::IDC_MAXIMUM, high);
                entryRange = low + "-" + high;
                entry->SetDlgItemText(CDataEntry::IDC_VALUE, entryText.c_str());
                // Pressing the real OK button runs the entry's own range check. An accepted value
                // stands in spite of the IDCANCEL returned next; after a refused one that result
                // ends the entry.
                PressButton(entry, IDOK);
                return IDCANCEL;
            }
            auto* dlg = dynamic_cast<E*>(request.window);
            if (!dlg) {
                // An unknown window fails the test but still gets its default answer, so the run
                // does not hang in it.
                ADD_FAILURE() << "unexpected " << request.Describe();
                return request.defaultResult;
            }
            act(*dlg);
            return IDCANCEL;
        });
        // SendMessage returns only after the selector has closed, so tests can check the collected
        // messages and files straight after Run, but must not keep the dialog reference.
        m_frame->SendMessage(WM_COMMAND, CFeatureIoPart::ID_EXPORT_SELECTOR);
    }
    CString File(const char* name) const { return CString(TestHome()) + "/" + name; }

    // Paths are used up from the front, one for each file dialog; messages pile up over all the
    // calls in a test.
    std::vector<CString> paths, messages;
    int fileDialogs = 0;
    CString entryText, entryRange;
    std::function<void()> onFileChosen;
    view_tp m_saved;
    std::int16_t m_savedHighest = 0;
};

// Type rows appear even without features. A click on a type row sets or clears all its children,
// and the selection itself is kept by unique id, which is why it survives a change of sort order.
TEST_F(ExportSelectorTest, TheTypeOrderListsTenRowsWhoseBoxesSelectTheirFeatures) {
    ent_tp* circle1 = AddFeature(kKindCircle, 4, 1.0);
    ent_tp* circle2 = AddFeature(kKindCircle, 5, 10.0);
    ent_tp* point = AddFeature(kKindPoint, 1, 20.0);
    // The step has feature number 0 and must not show up: the number order below lists 3 rows for
    // 4 features.
    AddFeature(kKindStep, 0, 0.0)->featureNumber = 0;
    Run([&](E& dlg) {
        Choose(dlg, E::IDC_BY_TYPE);
        EXPECT_EQ(RootTexts(dlg), (std::vector<CString>{"Circles/Arcs", "Cones", "Cylinders", "Data Clouds", "Lines",
                                                        "Planes", "Points", "Spheres", "Fitted BSpline Curves",
                                                        "General"}));
        HTREEITEM circles = Root(dlg, "Circles/Arcs");
        ASSERT_NE(circles, nullptr);
        ClickBox(dlg, 0);
        EXPECT_TRUE(dlg.m_tree.GetCheck(circles));
        for (HTREEITEM c = dlg.m_tree.GetChildItem(circles); c; c = dlg.m_tree.GetNextSiblingItem(c))
            EXPECT_TRUE(dlg.m_tree.GetCheck(c));
        EXPECT_EQ(dlg.m_selection[circle1->GetUniqueId()], 1);
        EXPECT_EQ(dlg.m_selection[circle2->GetUniqueId()], 1);
        EXPECT_EQ(dlg.m_selection[point->GetUniqueId()], 0);
        // The second click on the same box clears both circles again, leaving the point as the
        // only later selection.
        ClickBox(dlg, 0);
        EXPECT_EQ(dlg.m_selection[circle1->GetUniqueId()], 0);
        EXPECT_EQ(dlg.m_selection[circle2->GetUniqueId()], 0);

        // The space bar on the points row ticks it and its point.
        dlg.m_tree.SelectItem(Root(dlg, "Points"));
        QTest::keyClick(TreeWidget(dlg), Qt::Key_Space);
        EXPECT_EQ(dlg.m_selection[point->GetUniqueId()], 1);
        EXPECT_TRUE(dlg.m_tree.GetCheck(Root(dlg, "Points")));

        // The number order keeps the selection: the point's row is ticked.
        Choose(dlg, E::IDC_BY_NUMBER);
        EXPECT_EQ(RootTexts(dlg).size(), 3u);
        // Features are listed by number, so the third row is the point, added third.
        HTREEITEM third = dlg.m_tree.GetNextSiblingItem(dlg.m_tree.GetNextSiblingItem(dlg.m_tree.GetRootItem()));
        EXPECT_TRUE(dlg.m_tree.GetCheck(third));
        // In this order row 0 is the first circle alone, no longer the whole type; the point's
        // tick must stay.
        ClickBox(dlg, 0);
        EXPECT_EQ(dlg.m_selection[circle1->GetUniqueId()], 1);
        EXPECT_EQ(dlg.m_selection[point->GetUniqueId()], 1);
    });
}

TEST_F(ExportSelectorTest, TheFormatEnablesTheTextSwitchesAndTheKeysLastToTheNextOpening) {
    Run([&](E& dlg) {
        EXPECT_FALSE(IsEnabled(dlg, E::IDC_TARGET)) << "no target until it is specified";
        EXPECT_FALSE(IsEnabled(dlg, E::IDC_MERGE));
        dlg.CheckDlgButton(E::IDC_SPECIFY_TARGET, BST_CHECKED);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(E::IDC_SPECIFY_TARGET, BN_CLICKED), 0);
        EXPECT_TRUE(IsEnabled(dlg, E::IDC_TARGET));
        EXPECT_TRUE(IsEnabled(dlg, E::IDC_MERGE));
        // ASCII comes last, so the two text switches are seen going off and coming back on.
        for (int id : {E::IDC_IGES, E::IDC_DXF, E::IDC_ASCII}) {
            Choose(dlg, id);
            EXPECT_EQ(IsEnabled(dlg, E::IDC_NO_CR), id == E::IDC_ASCII) << id;
            EXPECT_EQ(IsEnabled(dlg, E::IDC_METRIC), id == E::IDC_ASCII) << id;
        }
        // 9 lies outside the allowed 2 to 8, so the precision keeps its default of 5; 7 is then
        // accepted.
        entryText = "9";
        PressButton(&dlg, E::IDC_CONFIGURE);
        EXPECT_EQ(dlg.m_nPrecision, 5) << "9 is refused";
        entryText = "7";
        PressButton(&dlg, E::IDC_CONFIGURE);
        EXPECT_EQ(dlg.m_nPrecision, 7);
        Choose(dlg, E::IDC_DXF);
        Choose(dlg, E::IDC_BY_TYPE);
        // Only the mark is set and no command is sent, so the value found at the next opening must
        // have been read from the box when the dialog closed.
        dlg.CheckDlgButton(E::IDC_NO_CR, BST_CHECKED);
    });
    EXPECT_EQ(entryRange, "2-8");
    // A second dialog, opened from the menu again, must start from the choices of the first even
    // though that one ended with IDCANCEL.
    Run([&](E& dlg) {
        EXPECT_EQ(dlg.m_nFormat, E::kDxf);
        EXPECT_EQ(dlg.m_nSort, E::kByType);
        EXPECT_EQ(dlg.m_nPrecision, 7);
        EXPECT_EQ(dlg.m_bNoLineBreak, TRUE);
        EXPECT_EQ(dlg.IsDlgButtonChecked(E::IDC_DXF), BST_CHECKED);
    });
}

TEST_F(ExportSelectorTest, ExportNowWritesTheChosenFormatAndSaysHowItWent) {
    AddFeature(kKindPoint, 2, 2.0);
    AddFeature(kKindCircle, 3, 5.0, Bitflags::Metric);
    const CString text = File("points.ASC"), dxf = File("points.DXF");
    Run([&](E& dlg) {
        // With nothing selected the button stops before the file dialog and leaves the status
        // empty, unlike a cancelled file dialog, which reports a failure.
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(fileDialogs, 0) << "nothing is selected";
        EXPECT_EQ(Status(dlg), "");

        PressButton(&dlg, E::IDC_SELECT_ALL);
        paths = {""};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(Status(dlg), "Exporting failed");

        paths = {text};
        dlg.CheckDlgButton(E::IDC_NO_CR, BST_CHECKED);
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(Status(dlg), "Exporting of data was successful");
        // The two hits of the point and the three of the circle follow each other without a gap,
        // at the default 5 decimals. The circle's Metric flag does not change its numbers here.
        EXPECT_EQ(ReadText(text), "2.00000, 0.00000, 0.50000\r\n3.00000, 0.00000, 0.50000\r\n"
                                  "5.00000, 0.00000, 0.50000\r\n6.00000, 0.00000, 0.50000\r\n"
                                  "7.00000, 0.00000, 0.50000\r\n");

        // In the system with the number, then as stored; a number no system has is refused.
        dlg.CheckDlgButton(E::IDC_SPECIFY_TARGET, BST_CHECKED);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(E::IDC_SPECIFY_TARGET, BN_CLICKED), 0);
        dlg.SetDlgItemText(E::IDC_TARGET, FormatString("%d", kSlotNumber).c_str());
        paths = {text};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        // The first hit (2, 0, 0.5) less the origin is (1, -1, -0.5). Along the axes (0,1,0),
        // (-1,0,0) and (0,0,1) that gives -1, -1 and -0.5, a text of 28 characters.
        EXPECT_EQ(ReadText(text).substr(0, 28), "-1.00000, -1.00000, -0.50000");
        // -1 asks for the coordinates as stored, so the first hit reads 2, 0, 0.5 again.
        dlg.SetDlgItemText(E::IDC_TARGET, "-1");
        paths = {text};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(ReadText(text).substr(0, 25), "2.00000, 0.00000, 0.50000");
        const int dialogs = fileDialogs;
        dlg.SetDlgItemText(E::IDC_TARGET, "345");
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        // The unknown number is refused before a file name is asked for, so the count of file
        // dialogs does not move.
        EXPECT_EQ(fileDialogs, dialogs);
        EXPECT_EQ(Status(dlg), "Exporting failed");
        // The one message is the refusal of 345; the cancelled file dialog further up must not
        // have added one.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].Find("345"), -1);

        // One unit in the DXF: the metric circle's hits in the system's inches.
        dlg.CheckDlgButton(E::IDC_SPECIFY_TARGET, BST_UNCHECKED);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(E::IDC_SPECIFY_TARGET, BN_CLICKED), 0);
        Choose(dlg, E::IDC_DXF);
        paths = {dxf};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(Status(dlg), "Exporting of data was successful");
        const std::string points = ReadText(dxf);
        // Group code 10 is the X coordinate in DXF, and 7 is the circle's last hit, 5 + 2, not
        // converted in spite of its Metric flag.
        EXPECT_NE(points.find(" 10\r\n7.000000\r\n"), std::string::npos);
        // Group code 5 is the handle of an entity. One with 5 exists and none with 6, which agrees
        // with the 2 + 3 hits exported.
        EXPECT_NE(points.find(" 5\r\n5\r\n"), std::string::npos);
        EXPECT_EQ(points.find(" 5\r\n6\r\n"), std::string::npos);

        Choose(dlg, E::IDC_IGES);
        paths = {""};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(Status(dlg), "Exporting failed") << "the IGES file dialog cancelled";
        Choose(dlg, E::IDC_DXF);

        // A file that cannot be written: its message, no file, failure.
        paths = {File("no folder/points.DXF")};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(Status(dlg), "Exporting failed");
        EXPECT_EQ(messages.back(), "The DXF file was not saved.");
        Choose(dlg, E::IDC_ASCII);
        paths = {File("no folder/points.ASC")};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(messages.back(), "Unable to save the SPC file.");
    });
}

// A step has hits but is no feature the DXF can take. The refusal comes before the file dialog, so
// the prepared path stays unused and no file appears.
TEST_F(ExportSelectorTest, TheDxfOfAProgramWithoutExportableFeaturesIsRefused) {
    AddFeature(kKindStep, 2, 0.0);
    const CString dxf = File("none.DXF");
    Run([&](E& dlg) {
        PressButton(&dlg, E::IDC_SELECT_ALL);
        Choose(dlg, E::IDC_DXF);
        paths = {dxf};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(Status(dlg), "Exporting failed");
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Warning! There are no features compatible with your request!");
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_FALSE(FileExists(dxf));
}

TEST_F(ExportSelectorTest, CancelInTheProgressWindowLeavesNoFile) {
    // So many hits keep the export going long enough for it to show its progress window and look
    // at the event loop.
    AddFeature(kKindCloud, 20000, 0.0);
    const CString text = File("cancelled.ASC");
    // The export's first look at the event loop meets the operator's click on Cancel.
    std::function<void()> clickCancel = [&] {
        // The list holds hidden widgets too, so the button must be visible as well as have the
        // right name.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QPushButton*>(w); b && b->objectName() == "Cancel" && b->isVisible()) {
                b->click();
                return;
            }
        QTimer::singleShot(0, clickCancel);
    };
    // Queued only once the file is chosen; started earlier, the timer could fire in the windows
    // that open before the export.
    onFileChosen = [&] { QTimer::singleShot(0, clickCancel); };
    Run([&](E& dlg) {
        PressButton(&dlg, E::IDC_SELECT_ALL);
        paths = {text};
        PressButton(&dlg, E::IDC_EXPORT_NOW);
        EXPECT_EQ(Status(dlg), "Exporting failed");
    });
    // The part written before the cancel must be gone. The status reports the failure, but no
    // message box appears, as the operator has stopped it himself.
    EXPECT_FALSE(FileExists(text));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExportSelectorTest, TheMenuEntryIsGreyedDuringARun) {
    CString text;
    m_frame->GetMenu()->GetSubMenu(0)->GetMenuString(CFeatureIoPart::ID_EXPORT_SELECTOR, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Export");
    for (int run : {0, 1}) {
        m_frame->Document().runStatus.Start(run);
        CCmdUI ui;
        ui.m_nID = CFeatureIoPart::ID_EXPORT_SELECTOR;
        // TRUE greys an entry that has no handler, so being enabled without a run also shows that
        // the command reaches one.
        ui.DoUpdate(m_frame, TRUE);
        EXPECT_EQ(ui.m_bEnabled != FALSE, run == 0);
    }
    m_frame->Document().runStatus.Clear();
}
