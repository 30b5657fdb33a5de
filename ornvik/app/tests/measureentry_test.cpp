// Hits typed into "Manual Test Points", the data point viewer and the manual inspection steps, each opened
// on the main window by its key or menu item as the operator opens it, with the real dialog.
#include <array>
#include <functional>
#include <vector>
#include <QTest>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/hitpointviewer.h"
#include "ornvik/measure/manualstepentry.h"
#include "ornvik/measure/testpoint.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "measurewindowtest.h"

namespace {
using TP = CTestPoint;
using MS = CManualStepEntry;
using HV = CHitPointViewer;
constexpr Qt::KeyboardModifiers kCtrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

// The fixture opens dialogs through the real key path and gathers what comes out of them: points
// caught by the hook in m_sent, message texts in m_messages. Both lists grow over several openings
// within a test, so a test that loops has to clear them itself.
class MeasureEntryTest : public MeasureWindowTest {
protected:
    void TearDown() override {
        // The viewer test fills slots of the shared coordinate system table; they are emptied
        // before the base class takes the window down.
        ResetPcsTable(false);
        MeasureWindowTest::TearDown();
    }
    // The key on the main window; the dialog it opens is handed to use, message boxes go to m_messages.
    template <class Dialog>
    INT_PTR OpenByKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const std::function<INT_PTR(Dialog&)>& use) {
        bool opened = false;
        // The result stays -1 if no dialog was opened.
        INT_PTR result = -1;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // Message boxes are noted and answered with OK. They do not count as the dialog being
            // opened, and they may come up while use is still working on that dialog.
            if (r.kind == ModalKind::MessageBox) {
                m_messages.push_back(r.text);
                return IDOK;
            }
            auto* dialog = dynamic_cast<Dialog*>(r.window);
            if (!dialog) {
                // A dialog of another type fails the test and is cancelled, so that the call does
                // not hang in it.
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            opened = true;
            // The value from use is the answer for a dialog that is still open. Where a button has
            // already ended it, the button's result stands: tests press OK and then return
            // IDCANCEL, and the OK takes effect.
            return result = use(*dialog);
        });
        TypeKey(m_frame->GetSafeHwnd(), key, modifiers);
        // The messages are worked off while the responder and the local variables it refers to are
        // still alive.
        AfxPumpUntilIdle();
        EXPECT_TRUE(opened) << "the key opened no dialog";
        return result;
    }
    // The points the dialog hands to hit entry, in place of hit entry.
    void CatchPoints() {
        m_frame->Measure().SetPointHook([this](const CTablePoint& p) { m_sent.push_back(p); });
    }
    // A missing program or step list counts as no steps, so it can be called before anything is
    // recorded.
    int StepCount() const {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps ? program->steps->GetCount() : 0;
    }
    // Unlike StepCount this needs a program with a step list, and a last step in it.
    ent_tp* LastStep() const {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return static_cast<ent_tp*>(program->steps->GetTail());
    }
    // A modal dialog that ended is hidden until its DoModal returns.
    static bool Ended(CWnd& d) { return !d.GetSafeHwnd()->isVisible(); }
    // The index counts from zero, so passing the earlier step count gives exactly the steps added
    // since. The pointers still belong to the program and must not be used once a step has been
    // undone.
    std::vector<const ent_tp*> StepsFrom(int first) const {
        std::vector<const ent_tp*> steps;
        int n = 0;
        m_frame->Document().GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
            if (n++ >= first) steps.push_back(&s);
            return true;
        });
        return steps;
    }
    static std::vector<CString> Lines(const CListBox& list) {
        // The strings are created first because GetText writes into an existing one.
        std::vector<CString> lines(size_t(list.GetCount()));
        for (int n = 0; n < list.GetCount(); ++n) list.GetText(n, lines[size_t(n)]);
        return lines;
    }
    static void TypePoint(TP& d, const char* x, const char* y, const char* z, const char* i, const char* j,
                          const char* k) {
        Type(&d, TP::IDC_X, x);
        Type(&d, TP::IDC_Y, y);
        Type(&d, TP::IDC_Z, z);
        Type(&d, TP::IDC_I, i);
        Type(&d, TP::IDC_J, j);
        Type(&d, TP::IDC_K, k);
    }

    // The points are stored as they come from the dialog, already converted to inches and tagged.
    std::vector<CTablePoint> m_sent;
    std::vector<CString> m_messages;
};
}  // namespace

// ---- Manual test points -----------------------------------------------------------------------------

TEST_F(MeasureEntryTest, TypedHitsAreSentInInchesAndListedOneTabSeparatedLineEach) {
    CatchPoints();
    std::vector<CString> listed;
    OpenByKey<TP>(Qt::Key_1, kCtrlAltShift, [&](TP& d) -> INT_PTR {
        EXPECT_EQ(Read(&d, TP::IDC_PROBE), "1") << "the current stylus";
        EXPECT_EQ(d.m_list.GetCount(), 0);
        // Millimetres are typed first and the metric box is ticked afterwards. Ticking does not
        // rescale the fields; the state at the moment of adding decides: 25.4 / 25.4 = 1 and -50.8
        // / 25.4 = -2. The approach is a direction without a unit and stays as typed.
        TypePoint(d, "25.4", "-50.8", "0", "0.6", "0", "-0.8");
        PressButton(&d, TP::IDC_METRIC);
        PressButton(&d, TP::IDC_ADD);
        // The second press takes the tick away, so 1.25 is sent as inches.
        PressButton(&d, TP::IDC_METRIC);
        TypePoint(d, "1.25", "2", "3", "0", "0", "1");
        Type(&d, TP::IDC_PROBE, "7");
        PressButton(&d, TP::IDC_ADD_IP);
        EXPECT_FALSE(Ended(d)) << "both buttons keep the dialog open";
        // The lines are copied while the list box still exists.
        listed = Lines(d.m_list);
        return IDCANCEL;
    });
    // The elements are read by index below, so a wrong count must stop the test.
    ASSERT_EQ(m_sent.size(), 2u);
    const CTablePoint& mp = m_sent[0];
    EXPECT_DOUBLE_EQ(mp.x, 1.0);
    EXPECT_DOUBLE_EQ(mp.y, -2.0);
    EXPECT_DOUBLE_EQ(mp.z, 0.0);
    EXPECT_DOUBLE_EQ(mp.i, 0.6) << "the approach is not converted";
    EXPECT_DOUBLE_EQ(mp.k, -0.8);
    EXPECT_EQ(mp.type, TP::kMeasuredPoint);
    // Outside a run the tag has no feature part: stylus 1 alone gives one millionth, and stylus 7
    // gives 0.000007.
    EXPECT_DOUBLE_EQ(mp.tag, 0.000001);
    const CTablePoint& ip = m_sent[1];
    EXPECT_DOUBLE_EQ(ip.x, 1.25);
    EXPECT_EQ(ip.type, TP::kIntermediatePoint);
    EXPECT_DOUBLE_EQ(ip.tag, 0.000007);
    // The list shows the inches that were sent, not the millimetres typed, with four decimals,
    // then MP or IP, then the stylus number.
    EXPECT_EQ(listed, (std::vector<CString>{"1.0000\t-2.0000\t0.0000\t0.6000\t0.0000\t-0.8000\tMP\t1",
                                            "1.2500\t2.0000\t3.0000\t0.0000\t0.0000\t1.0000\tIP\t7"}));

    // During a run the tag reads as the controller's: the programmed feature's number with the stylus.
    ent_tp programmed;
    programmed.featureNumber = 12;
    // masterStep points at a local variable, so it has to be cleared before the test returns.
    masterStep = &programmed;
    m_frame->Document().runStatus.Start(1);
    OpenByKey<TP>(Qt::Key_1, kCtrlAltShift, [&](TP& d) -> INT_PTR {
        TypePoint(d, "1", "2", "3", "0", "0", "1");
        PressButton(&d, TP::IDC_ADD);
        return IDCANCEL;
    });
    m_frame->Document().runStatus.Clear();
    masterStep = nullptr;
    ASSERT_EQ(m_sent.size(), 3u);
    // Feature 12 makes the whole part and stylus 1 the last decimal. The stylus is 1 again
    // although 7 was typed in the earlier dialog, so the typed number does not carry over.
    EXPECT_DOUBLE_EQ(m_sent[2].tag, 12.000001);
}

TEST_F(MeasureEntryTest, AFieldThatIsNoNumberIsNamedAndNothingIsSent) {
    CatchPoints();
    // Each row spoils one field: left empty, a decimal comma, a unit after the number, a letter, a
    // sign without digits, an exponent without digits. The probe must be a whole number, so 1.5 is
    // refused, and 70000 is whole but too large.
    const struct {
        int id;
        const char* text;
        const char* named;
    } cases[] = {
        {TP::IDC_X, "", "X"},     {TP::IDC_Y, "1,5", "Y"},   {TP::IDC_Z, "3mm", "Z"}, {TP::IDC_I, "x", "I"},
        {TP::IDC_J, "-", "J"},    {TP::IDC_K, "1e", "K"},    {TP::IDC_PROBE, "1.5", "Probe"},
        {TP::IDC_PROBE, "70000", "Probe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_messages.clear();
        OpenByKey<TP>(Qt::Key_1, kCtrlAltShift, [&](TP& d) -> INT_PTR {
            TypePoint(d, "1", "2", "3", "0", "0", "1");
            // One good point goes out first. The list and the sent points then stay at one, which
            // shows that the bad entry adds nothing and also takes nothing away.
            PressButton(&d, TP::IDC_ADD);
            Type(&d, c.id, c.text);
            // All three sending buttons are tried on the same bad field, and each must give its
            // own message, hence the count of three below.
            for (int button : {int(TP::IDC_ADD), int(TP::IDC_ADD_IP), int(IDOK)}) PressButton(&d, button);
            EXPECT_FALSE(Ended(d)) << "OK does not close on a field in error";
            EXPECT_EQ(d.m_list.GetCount(), 1) << "the list keeps what was sent";
            EXPECT_EQ(Read(&d, c.id), c.text) << "the typing stays for mending";
            return IDCANCEL;
        });
        EXPECT_EQ(m_sent.size(), 1u);
        // The next row expects a single point again, so this row's is dropped.
        m_sent.clear();
        ASSERT_EQ(m_messages.size(), 3u);
        // Find gives -1 where the text is missing, so any place from 0 on means the message names
        // the field.
        EXPECT_GE(m_messages[0].Find(FormatString("%s field", c.named).c_str()), 0) << m_messages[0];
    }
}

TEST_F(MeasureEntryTest, OkSendsOneMoreMeasuredPointToHitEntryAndCancelSendsNone) {
    // The point hook is not set in this test. The typed point goes to real hit entry, which needs
    // a measure command in force before it lists a hit.
    Command(ID_MEASURE_CIRCLE);
    const int before = ListedHits();
    OpenByKey<TP>(Qt::Key_1, kCtrlAltShift, [&](TP& d) -> INT_PTR {
        TypePoint(d, "1", "2", "3", "0", "0", "1");
        PressButton(&d, IDOK);
        EXPECT_TRUE(Ended(d)) << "OK closes";
        return IDCANCEL;
    });
    EXPECT_EQ(ListedHits(), before + 1) << "the hit reached hit entry";
    EXPECT_FALSE(ProfileText("Settings", "TestPoint").IsEmpty()) << "the placement is kept";
    // Hits are refused during the dwell. With the flag left set, an unchanged count after Cancel
    // would prove nothing, as a point sent by mistake would be turned away too.
    m_frame->Machine().m_bPointDwell = false;
    OpenByKey<TP>(Qt::Key_1, kCtrlAltShift, [&](TP& d) -> INT_PTR {
        TypePoint(d, "1", "2", "3", "0", "0", "1");
        PressButton(&d, IDCANCEL);
        EXPECT_TRUE(Ended(d));
        // IDOK is returned on purpose after the press of Cancel: the press has already ended the
        // dialog, so no point may follow.
        return IDOK;
    });
    EXPECT_EQ(ListedHits(), before + 1);
}

// ---- The data point viewer --------------------------------------------------------------------------

namespace {
// A copy of the tree control's contents that can still be compared after the dialog has closed.
struct Tree {
    CString text;
    DWORD_PTR data;
    std::vector<Tree> children;
};

// Walks the siblings from first and calls itself for the children of each. An item without
// children gives a null handle, for which the loop does not run and an empty list comes back; this
// ends the recursion.
std::vector<Tree> ItemsOf(const CTreeCtrl& tree, HTREEITEM first) {
    std::vector<Tree> items;
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item))
        items.push_back({tree.GetItemText(item), tree.GetItemData(item), ItemsOf(tree, tree.GetChildItem(item))});
    return items;
}

// A measured point with its hits, machine coordinates, in the slot.
void AddHits(ent_tp& feature, std::int16_t slot, const std::vector<std::array<double, 3>>& points) {
    // The slot names the system the feature belongs to, and the viewer converts that feature's
    // points with it.
    feature.pcsSlot = slot;
    // A feature may come without a hit list, so one is made on demand; hits already there are kept
    // and the new ones follow them.
    if (!feature.hits) feature.hits = new CObList;
    for (const auto& p : points) {
        auto* hit = new hit_tp;
        for (int a = 0; a < 3; ++a) hit->point[a] = p[a];
        // This is the number shown in angle brackets at the end of each point line.
        hit->stylusId = 1;
        feature.hits->AddTail(hit);
    }
}
}  // namespace

TEST_F(MeasureEntryTest, TheViewerListsEachNumberedFeatureWithItsPointsInMachineOrItsOwnSystem) {
    auto open = [&](const std::function<INT_PTR(HV&)>& use) { return OpenByKey<HV>(Qt::Key_F8, kCtrlAltShift, use); };
    // The program now holds a step, but one without a feature number, so the viewer must still
    // come up empty.
    ASSERT_NE(m_frame->AddFeature(NewStepRecord(m_frame->Document(), -1, "An unnumbered field", 0, 'C', nullptr)),
              nullptr);
    open([&](HV& d) -> INT_PTR {
        EXPECT_EQ(d.m_tree.GetCount(), 0u) << "a program of unnumbered steps only";
        return IDCANCEL;
    });

    // Two systems that differ from each other and from the current one.
    HighestPcsSlot = 2;
    for (std::int16_t slot : {1, 2}) {
        PcsTable[slot].Reset();
        // Each system has unturned axes and an origin 10 times its slot number along X. Machine
        // and own coordinates therefore differ in X alone, by 10 for slot 1 and by 20 for slot 2.
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) PcsTable[slot].axes[a][b] = a == b ? 1.0 : 0.0;
        PcsTable[slot].origin[0] = 10.0 * slot;
    }
    // The current slot is neither of the two, so a viewer that converted with the current system
    // would show other numbers.
    CurrentPcsSlot = 0;
    ent_tp* first = AddPointOnX(1.0);
    ent_tp* second = AddPointOnX(2.0);
    ASSERT_TRUE(first && second);
    AddHits(*first, 1, {{11.5, -2.25, 3.0}, {12.0, 0.0, 0.5}});
    AddHits(*second, 2, {{21.0, 1.0, -1.0}});
    ent_tp* constructed = AddPointOnX(3.0);
    ASSERT_NE(constructed, nullptr);
    // The list is freed before the pointer is cleared. The feature keeps its number and must still
    // be listed, without any points under it.
    delete constructed->hits;
    constructed->hits = nullptr;
    constructed->method = 'F';

    // The stored choice is noted beforehand, so that Cancel can be shown to leave it alone
    // whatever it was.
    const CString stored = ProfileText("SYSTEM SETTINGS", "Viewer");
    std::vector<Tree> mcs, pcs;
    open([&](HV& d) -> INT_PTR {
        EXPECT_TRUE(d.IsDlgButtonChecked(HV::IDC_MCS));
        mcs = ItemsOf(d.m_tree, d.m_tree.GetRootItem());
        // Pressing the button fills the tree again at once, so both views can be read in one
        // opening.
        PressButton(&d, HV::IDC_PCS);
        pcs = ItemsOf(d.m_tree, d.m_tree.GetRootItem());
        EXPECT_TRUE(d.IsDlgButtonChecked(HV::IDC_PCS));
        PressButton(&d, IDCANCEL);
        // The dialog has already ended with Cancel, so this IDOK must not cause the choice to be
        // stored.
        return IDOK;
    });
    // The program holds four steps, but the unnumbered one gets no item.
    ASSERT_EQ(mcs.size(), 3u);
    for (size_t n = 0; n < 3; ++n) {
        const ent_tp* f = n == 0 ? first : n == 1 ? second : constructed;
        EXPECT_EQ(mcs[n].text, FormatString("  %d    %s", int(f->featureNumber),
                                            f->GetDescription(true, true, true, 0, true, false).c_str()));
        EXPECT_EQ(mcs[n].data, HV::kFeatureItem);
    }
    EXPECT_TRUE(mcs[2].children.empty()) << "a construction without points";
    ASSERT_EQ(mcs[0].children.size(), 2u);
    EXPECT_EQ(mcs[0].children[0].text, " 11.50000, -2.25000,  3.00000, <1>");
    EXPECT_EQ(mcs[0].children[0].data, HV::kPointItem);
    // The first origin lies at X = 10, so 11.5 becomes 1.5 and 12 becomes 2. Y and Z stay the
    // same.
    EXPECT_EQ(pcs[0].children[0].text, " 1.50000, -2.25000,  3.00000, <1>");
    EXPECT_EQ(pcs[0].children[1].text, " 2.00000,  0.00000,  0.50000, <1>");
    ASSERT_EQ(pcs[1].children.size(), 1u);
    // The second origin lies at X = 20: 21 - 20 = 1. With the first feature's system it would read
    // 11.
    EXPECT_EQ(pcs[1].children[0].text, " 1.00000,  1.00000, -1.00000, <1>") << "the second feature's own system";
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Viewer"), stored) << "Cancel keeps the stored choice";

    open([&](HV& d) -> INT_PTR {
        EXPECT_TRUE(d.IsDlgButtonChecked(HV::IDC_MCS));
        PressButton(&d, HV::IDC_PCS);
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Viewer"), "1");
    // A new opening starts in the stored view, so the own coordinates are there without any button
    // being pressed.
    open([&](HV& d) -> INT_PTR {
        EXPECT_TRUE(d.IsDlgButtonChecked(HV::IDC_PCS)) << "OK stored the choice";
        EXPECT_EQ(ItemsOf(d.m_tree, d.m_tree.GetRootItem())[0].children[0].text, pcs[0].children[0].text);
        return IDCANCEL;
    });
}

// ---- Manual inspection steps ------------------------------------------------------------------------

TEST_F(MeasureEntryTest, ManualRequestsBecomeStepsWithThePrintAndActualBlanks) {
    // The text fills the description column exactly, so it must be neither cut nor padded, and the
    // Print part follows it directly.
    const CString exact = "Surface finish of the sealing fac";  // 33 characters
    ASSERT_EQ(exact.GetLength(), MS::kDescriptionLength);
    // With a nominal the listing prints it beside a blank for the actual value; without one a
    // fixed text from the string table takes its place. The shorter description is padded to the
    // column: 12 characters and 21 blanks make 33.
    const struct {
        const char* description;
        const char* nominal;
        int button;
        CString listing;
        bool printException;
    } cases[] = {
        {exact.c_str(), "Ra 0.8 +/-.1", IDOK, exact + "Print: Ra 0.8 +/-.1 / Actual: __________", false},
        {"Thread gauge", "", MS::IDC_ADD_WITH_PE,
         FormatString("%-33s", "Thread gauge") + AfxLoadString(1628), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const int before = StepCount();
        OpenByKey<MS>(Qt::Key_F11, Qt::NoModifier, [&](MS& d) -> INT_PTR {
            Type(&d, MS::IDC_DESCRIPTION, c.description);
            Type(&d, MS::IDC_NOMINAL, c.nominal);
            PressButton(&d, c.button);
            EXPECT_FALSE(Ended(d)) << "the dialog stays for the next request";
            // Both fields are emptied after the request is added, ready for the next one.
            EXPECT_EQ(Read(&d, MS::IDC_DESCRIPTION), "");
            EXPECT_EQ(Read(&d, MS::IDC_NOMINAL), "");
            return IDCANCEL;
        });
        // The count has to grow by one before the last step can be taken for the one just added.
        ASSERT_EQ(StepCount(), before + 1) << "Cancel keeps what was added";
        EXPECT_EQ(LastStep()->GetStepCode(), 754);
        EXPECT_EQ(LastStep()->GetStepText(), c.listing);
        // The flag is set by the button that adds with a print exception and stays clear with OK.
        EXPECT_EQ(LastStep()->printFlags.TestBits(PEflags::Text), c.printException);
    }
    EXPECT_EQ(AfxLoadString(1625), "Enter a manual inspection request with optional nominal values.");
}

TEST_F(MeasureEntryTest, HeaderAndFooterFrameTheRequestsAndUndoTakesBackOnlyTheDialogsOwn) {
    // An earlier step is put in the program first, to show that undo stops before steps the dialog
    // did not add.
    AddTestPoint();
    const int before = StepCount();
    const ent_tp* earlier = LastStep();
    std::vector<int> codes;
    std::vector<CString> texts;
    OpenByKey<MS>(Qt::Key_F11, Qt::NoModifier, [&](MS& d) -> INT_PTR {
        PressButton(&d, MS::IDC_HEADER);
        Type(&d, MS::IDC_DESCRIPTION, "Weld seam visual");
        PressButton(&d, IDOK);
        PressButton(&d, MS::IDC_FOOTER);
        // The steps are read before the undo presses below, which take them out of the program.
        // Codes and texts are copied for the same reason.
        for (const ent_tp* step : StepsFrom(before)) {
            codes.push_back(step->GetStepCode());
            texts.push_back(step->GetStepText());
        }
        // Five presses meet three entries, so the last two must do nothing.
        for (int n = 0; n < 5; ++n) PressButton(&d, MS::IDC_UNDO);
        return IDCANCEL;
    });
    // The codes stand in the order of entry: header 753, request 754, footer 752.
    EXPECT_EQ(codes, (std::vector<int>{753, 754, 752}));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "_______________ Beginning of the Manual Entry Operations ______________");
    EXPECT_EQ(texts[2], "______________ Completion of the Manual Entry Operations ______________");
    EXPECT_EQ(StepCount(), before) << "three entries undone, no more";
    // Comparing the pointer shows that the very same step is still last, which an equal count
    // alone would not.
    EXPECT_EQ(LastStep(), earlier);
}

TEST_F(MeasureEntryTest, EnterWithAnEmptyDescriptionClosesAndAddsNothing) {
    const int before = StepCount();
    OpenByKey<MS>(Qt::Key_F11, Qt::NoModifier, [&](MS& d) -> INT_PTR {
        // A nominal is filled in so that the test shows the empty description alone decides: the
        // dialog closes and the typed value is dropped.
        Type(&d, MS::IDC_NOMINAL, "12.5");
        // The key goes to the edit field, where the operator's cursor would be, and not to a
        // button.
        QTest::keyClick(d.GetDlgItem(MS::IDC_DESCRIPTION)->GetSafeHwnd(), Qt::Key_Return);
        EXPECT_TRUE(Ended(d));
        return IDCANCEL;
    });
    EXPECT_EQ(StepCount(), before);
}

// ---- Where the operator finds them ------------------------------------------------------------------

// The test points and the viewer have keys only; both stay enabled during a run.
TEST_F(MeasureEntryTest, TheDeveloperKeysGiveTheirCommandsEnabledAlways) {
    // These commands are reached through the accelerator table, so the test looks there for the
    // key and then asks whether the command is enabled.
    const struct {
        UINT id;
        WORD key;
    } cases[] = {{CMeasurePart::ID_TEST_POINTS, '1'}, {CMeasurePart::ID_HIT_POINT_VIEWER, WORD(VK_F8)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        bool bound = false;
        // The modifier flags must match as a whole, so the same key with fewer modifiers does not
        // count as bound.
        for (const ACCEL& a : *m_frame->GetAccelTable())
            bound = bound || (a.fVirt == (FVIRTKEY | FCONTROL | FSHIFT | FALT) && a.key == c.key && a.cmd == c.id);
        EXPECT_TRUE(bound);
        for (int run : {0, 1}) {
            m_frame->Document().runStatus.Start(run);
            // A fresh object for every query keeps the enabled state of the query before from
            // being read again.
            CCmdUI ui;
            ui.m_nID = c.id;
            ui.DoUpdate(m_frame, TRUE);
            EXPECT_TRUE(ui.m_bEnabled) << run;
        }
        // The run state is cleared so that it does not last into the next command or the end of
        // the test.
        m_frame->Document().runStatus.Clear();
    }
}
