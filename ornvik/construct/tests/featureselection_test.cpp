/*
 * Drives the feature selection dialog through its controls and checks the rows it shows, the
 * selection it stores, the commands it posts and what it writes to the steps. Run opens the dialog
 * on a fixture program, hands it to the test's lambda and passes windows opened from it to inner.
 * What the dialog asks of the main window lands in FakeSelectionHost, which shares program and
 * picks with the construction host. Expectations lean on the order in which steps are added, since
 * row r of the unfiltered list shows number r + 1. The tolerance band dialog is also tested alone.
 */
#include "framework/gui/tests/support/commandcensus.h"
#include <QLineEdit>
#include "constructtest.h"
#include "framework/gui/controls.h"
#include "framework/gui/menu.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/featureselection.h"
#include "ornvik/model/commandids.h"
#include "ornvik/construct/featureselectionhost.h"
#include "ornvik/construct/genselector.h"
#include "ornvik/model/kindblock.h"
#include "ornvik/tolerance/updatemultitolbands.h"

namespace {
// The dialog's program is the construction tests' one; what it asks of the main window is noted.
class FakeSelectionHost : public CFeatureSelectionHost {
public:
    explicit FakeSelectionHost(FakeConstructHost& host) : m_host(host) {}
    MainObject* SelectionProgram() override { return m_host.GetProgramObject(1); }
    // The picks live in the construction host: what a test adds with host.Pick is what the dialog
    // reads, and clearing them here empties host.picks as well.
    const CGraphicSelection& SelectionPicks() override { return m_host.picks; }
    void ClearGraphicsSelection() override { m_host.picks.RemoveAll(); }
    void ClearResultsSelection() override { ++resultsCleared; }
    void FillResults() override { ++resultsFilled; }
    void SaveRecoveryFile() override { ++recoveryCopies; }
    // Count and allocation are kept apart because they can differ: the rows 11 and 3 highlighted
    // for a distance arrive as one id with rows = 2.
    void StoreConstructSel(const std::vector<int>& ids, int rows) override {
        stored = ids;
        allocated = rows;
        count = int(ids.size());
    }
    void SetConstructSelCount(int n) override { count = n; }
    void PostMainCommand(UINT command) override { posted.push_back(command); }
    bool IsDccCapable() const override { return dcc; }

    std::vector<int> stored = {-7};  // never a feature: shows whether a store happened
    int allocated = 0;
    int count = 0;
    std::vector<UINT> posted;
    int resultsCleared = 0, resultsFilled = 0, recoveryCopies = 0;
    bool dcc = false;

private:
    FakeConstructHost& m_host;
};

class FeatureSelectionTest : public ConstructTest {
protected:
    void SetUp() override {
        ConstructTest::SetUp();
        savedMcsNumber = PcsTable[0].number;
        // The filter names a PCS by these numbers: slot 0 has to answer to MCS and slot 3 to 1,
        // whatever an earlier test left in the table.
        PcsTable[0].number = 0;
        PcsTable[3].number = 1;
    }
    void TearDown() override {
        PcsTable[0].number = savedMcsNumber;
        ConstructTest::TearDown();
    }
    // One step of each icon class, in class order; the cone is in PCS 1, the rest in the machine's.
    void AddEveryClass() {
        // The order is fixed by the tests: the circle is number 4 and row 3, the cone number 9 and
        // row 8, the step 12 and the stylus 14. A step inserted in between shifts the rows and
        // icons they expect.
        AddPoint(1, 0, 0, '2');
        AddPoint(2, 0, 0, 'A');
        AddPoint(3, 0, 0, '5', 'E');
        AddCircle(0, 0, 0, 1);
        const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, n[3] = {0, 0, 1};
        AddLine(a, b);
        AddPlane(a, n);
        AddSphere(0, 0, 0, 1);
        AddCylinder(a, b, 1);
        CurrentPcsSlot = 3;
        AddCone(a, b, 0.5, 10);
        // A step takes the slot current when it is added; left at 3, the steps after the cone
        // would show under filter 1 as well.
        CurrentPcsSlot = 0;
        Append(Base(kKindSlot, '2', 'O'));
        Append(Base(kKindAngle, '2'));
        Append(Base(kKindStep, 0, 'C'));
        AddPoint(4, 0, 0, '5', 'A');
        Append(Base(kKindStylus, 0, 0));
        Append(Base(kKindPoint, '2'))->featureNumber = 0;  // not numbered: never listed
    }
    // The dialog opened on the fixture; test runs on it after its initialisation.
    template <class F>
    INT_PTR Run(F test, bool jump = false) {
        CFeatureSelection dialog(selection, host.pcs, idle);
        dialog.m_nPcsCount = 1;
        dialog.m_bJumpMode = jump;
        // Modal windows opened during DoModal reach this responder. The dialog itself runs the
        // test; the IDCANCEL is its result only while the test has not closed it, so a Run
        // returning IDOK means that a button accepted.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.window == &dialog) {
                test(dialog);
                return IDCANCEL;
            }
            // A window opened from inside the dialog goes to the test's inner answer; with none
            // set it is cancelled, so the press that opened it can return.
            return inner ? inner(r) : IDCANCEL;
        });
        return dialog.DoModal();
    }
    static std::vector<int> Icons(CFeatureSelection& d) {
        std::vector<int> icons;
        for (int row = 0; row < d.GetList().GetItemCount(); ++row) icons.push_back(d.GetList().GetItemImage(row));
        return icons;
    }
    static std::vector<int> Highlighted(CFeatureSelection& d) {
        std::vector<int> rows;
        for (int row = 0; row < d.GetList().GetItemCount(); ++row)
            if (d.GetList().GetItemState(row, LVIS_SELECTED)) rows.push_back(row);
        return rows;
    }
    static void Highlight(CFeatureSelection& d, const std::vector<int>& rows) {
        for (int row = 0; row < d.GetList().GetItemCount(); ++row) d.GetList().SetItemState(row, 0, LVIS_SELECTED);
        for (int row : rows) d.GetList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    static void ChooseFilter(CFeatureSelection& d, const char* text) {
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(CFeatureSelection::IDC_PCS));
        combo->SetCurSel(combo->FindStringExact(-1, text));
        // SetCurSel changes the combo without notifying its parent, so the selection change is
        // sent by hand; without it the list would keep the old filter.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CFeatureSelection::IDC_PCS, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
    }
    int Id(int number) { return Program().FindFeatureByNumber(number)->GetUniqueId(); }

    FakeSelectionHost selection{host};
    CRunStatus idle;
    ModalResponder inner;
    std::int16_t savedMcsNumber = 0;
};

TEST_F(FeatureSelectionTest, TheListShowsEveryNumberedStepByFilterOrTheGraphicsPicks) {
    AddEveryClass();
    // Icon numbers equal the row here because AddEveryClass adds one step per class in class
    // order, so a missing class shows up as a gap.
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    Run([&](CFeatureSelection& d) {
        EXPECT_EQ(Icons(d), all) << "ALL";
        EXPECT_TRUE(Highlighted(d).empty());
        EXPECT_EQ(d.GetList().GetItemText(3, 1), Program().FindFeatureByNumber(4)->GetNumberText());
        PressButton(&d, CFeatureSelection::IDC_FEATURES_ONLY);
        // The three at the end drop out: the step of kKindStep, the point made with '5' and 'A',
        // and the stylus, numbers 12 to 14.
        EXPECT_EQ(Icons(d), std::vector<int>(all.begin(), all.begin() + 11)) << "features only";
        PressButton(&d, CFeatureSelection::IDC_FEATURES_ONLY);
        ChooseFilter(d, "MCS");
        std::vector<int> mcs = all;
        mcs.erase(mcs.begin() + 8);
        EXPECT_EQ(Icons(d), mcs) << "MCS: all but the cone of PCS 1";
        ChooseFilter(d, "1");
        EXPECT_EQ(Icons(d), std::vector<int>{8});
    });

    // Numbers 4 and 13 carry the icons 3 and 12, but in the short list they sit in rows 0 and 1,
    // both highlighted on opening.
    host.Pick(Program().FindFeatureByNumber(4));
    host.Pick(Program().FindFeatureByNumber(13));
    Run([&](CFeatureSelection& d) {
        EXPECT_EQ(Icons(d), (std::vector<int>{3, 12})) << "only the picks, whatever the filter";
        EXPECT_EQ(Highlighted(d), (std::vector<int>{0, 1}));
        PressButton(&d, CFeatureSelection::IDC_SHOW_ALL);
        EXPECT_EQ(Icons(d), all);
        EXPECT_TRUE(Highlighted(d).empty());
    });
    EXPECT_EQ(host.picks.GetCount(), 0);
    EXPECT_EQ(selection.resultsCleared, 1);
}

TEST_F(FeatureSelectionTest, EachConstructionChecksTheHighlightedCountBeforeItStores) {
    AddEveryClass();
    // Row r holds number r + 1. Rows 11 and 3 are the step 12 and the circle 4, and a distance
    // stores just the circle; Fit Circle with two rows and Intersect with three fail their counts
    // of at least 3 and exactly 2.
    const struct {
        std::vector<int> rows;
        int button;
        const char* note;
        std::vector<int> stored;  // empty: the dialog stays open
    } cases[] = {
        {{11, 3}, CFeatureSelection::IDC_DISTANCE, "", {4}},
        {{3, 4}, CFeatureSelection::IDC_FIT_CIRCLE,
         "Fit Circle requires a minimum of 3 features. You must have selected only 2.", {}},
        {{3, 4, 5}, CFeatureSelection::IDC_INTERSECT,
         "You have 3 features selected. The Intersection command requires exactly 2 feature(s) highlighted.", {}},
        {{0, 1, 2}, CFeatureSelection::IDC_FIT_PLANE, "", {1, 2, 3}},
    };
    for (const auto& c : cases) {
        CString note;
        int command = -1;
        // Reset for each case, or the ids stored by the case before would pass for a store by this
        // one.
        selection.stored = {-7};
        CFeatureSelection* shown = nullptr;
        const INT_PTR result = Run([&](CFeatureSelection& d) {
            shown = &d;
            Highlight(d, c.rows);
            PressButton(&d, c.button);
            note = Read(&d, CDialogDefault::IDC_NOTE);
            command = d.m_nCommand;
        });
        EXPECT_EQ(note, c.note) << c.button;
        // A refused count leaves the dialog open, so the result is the IDCANCEL that Run's
        // responder gives afterwards.
        if (c.stored.empty()) {
            EXPECT_EQ(result, IDCANCEL) << "stays open";
            EXPECT_EQ(selection.stored, std::vector<int>{-7}) << "nothing stored";
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(command, c.button);
        std::vector<int> ids;
        for (int n : c.stored) ids.push_back(Id(n));
        EXPECT_EQ(selection.stored, ids) << c.button;
        EXPECT_EQ(selection.allocated, int(c.rows.size()));
    }
}

TEST_F(FeatureSelectionTest, OkClosesAConstructionWithoutCommandAndTakesOneRowInJumpMode) {
    AddEveryClass();
    int command = -1;
    EXPECT_EQ(Run([&](CFeatureSelection& d) {
                  PressButton(&d, IDOK);
                  command = d.m_nCommand;
              }),
              IDOK);
    EXPECT_EQ(command, 0);

    std::vector<CString> said;
    inner = [&](CModalRequest& r) -> INT_PTR {
        said.push_back(r.text);
        return IDOK;
    };
    int jumpTo = 0;
    EXPECT_EQ(Run(
                  [&](CFeatureSelection& d) {
                      EXPECT_FALSE(d.GetDlgItem(CFeatureSelection::IDC_DISTANCE)->IsWindowVisible());
                      EXPECT_FALSE(d.GetDlgItem(CFeatureSelection::IDC_MATH_FUNCTIONS)->IsWindowVisible());
                      EXPECT_EQ(Read(&d, CDialogDefault::IDC_NOTE),
                                "Select a feature to jump to and continue the part inspection.");
                      Highlight(d, {2, 11});
                      // Two rows are refused with a message and the dialog stays up, which lets
                      // the same Run try again with one row.
                      PressButton(&d, IDOK);
                      Highlight(d, {11});
                      PressButton(&d, IDOK);
                      jumpTo = d.GetJumpFeature();
                  },
                  true),
              IDOK);
    EXPECT_EQ(said, std::vector<CString>{"You can only have one feature selected!"});
    EXPECT_EQ(jumpTo, Id(12)) << "a program step is a place to jump to";
    EXPECT_EQ(selection.stored, std::vector<int>{Id(12)});
    EXPECT_EQ(selection.count, 1);
}

TEST_F(FeatureSelectionTest, MathFunctionsOfferWhatSuitsTheRowsAndPostTheChoice) {
    // The last argument is the size letter. '2' with '4' is offered the stylus update and '6' with
    // '8' is not, so the pairs tell whether the letter is looked at.
    AddCircle(0, 0, 0, 1, '2', 0, '2');
    AddCircle(1, 0, 0, 1, '2', 0, '4');
    AddCircle(2, 0, 0, 1, '2', 0, '6');
    AddCircle(3, 0, 0, 1, '2', 0, '8');
    const double a[3] = {0, 0, 0}, n[3] = {0, 0, 1};
    AddPlane(a, n);
    Append(Base(kKindDistance, '2', 'x'));
    Append(Base(kKindDistance, '2', 'x'));
    // One row gets no selector. OK on an untouched list posts Average, so its first entry is
    // preselected; a circle with the plane loses Diameter Averaging and the stylus update, and
    // Average on the two distances posts nothing.
    const struct {
        std::vector<int> rows;
        std::vector<CString> offered;  // empty: no selector
        int pick;                      // row of the selector chosen, -1 for OK untouched
        std::vector<UINT> posted;
    } cases[] = {
        {{0}, {}, -1, {}},
        {{0, 1},
         {"Average", "Diameter Averaging", "Max", "Min", "Spread", "Stylus Size Update"},
         5,
         {ID_STYLUS_SIZE_UPDATE}},
        {{2, 3}, {"Average", "Diameter Averaging", "Max", "Min", "Spread"}, -1, {ID_MATH_AVERAGE}},
        {{0, 4}, {"Average", "Max", "Min", "Spread"}, 1, {ID_MATH_MAXIMUM}},
        {{5, 6}, {"Average", "Diameter Averaging", "Max", "Min", "Spread", "Stylus Size Update"}, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<CString> offered;
        CString syntax;
        selection.posted.clear();
        inner = [&](CModalRequest& r) -> INT_PTR {
            auto* selector = dynamic_cast<CGenSelector*>(r.window);
            if (!selector) return IDCANCEL;
            auto* list = static_cast<CListBox*>(selector->GetDlgItem(CGenSelector::IDC_FUNCTIONS));
            for (int i = 0; i < list->GetCount(); ++i) {
                CString text;
                list->GetText(i, text);
                offered.push_back(text);
            }
            // Taken before the pick, so it describes the entry the selector opened with.
            syntax = Read(selector, CGenSelector::IDC_SYNTAX);
            if (c.pick >= 0) {
                list->SetCurSel(c.pick);
                selector->SendMessage(WM_COMMAND, MAKEWPARAM(CGenSelector::IDC_FUNCTIONS, LBN_SELCHANGE),
                                      LPARAM(list->GetSafeHwnd()));
            }
            PressButton(selector, IDOK);
            return IDCANCEL;
        };
        bool stayed = false;
        Run([&](CFeatureSelection& d) {
            Highlight(d, c.rows);
            PressButton(&d, CFeatureSelection::IDC_MATH_FUNCTIONS);
            stayed = d.GetSafeHwnd()->isVisible();
        });
        EXPECT_EQ(offered, c.offered) << c.rows.size() << " rows from " << c.rows.front();
        EXPECT_EQ(selection.posted, c.posted);
        EXPECT_TRUE(stayed);
        if (c.pick < 0 && !c.offered.empty()) {
            EXPECT_EQ(syntax, "Average(Feat1, Feat2.....)");
        }
    }
}

TEST_F(FeatureSelectionTest, EditToleranceSetsTheSharedAxesAndSizeOfEveryCircle) {
    const int precision = inchPrecision[0];
    // The mirrored minus is written at the display precision; with four places 0.004 becomes
    // -0.0040 and loses nothing. The old value goes back at the end.
    inchPrecision[0] = 4;
    for (int i = 0; i < 3; ++i) {
        ent_tp* c = AddCircle(i, 0, 0, 0.5, '2');
        for (char letter : {'X', 'Y', 'Z', 'R'}) c->SetTolerance(letter, 0.0, 0.001, -0.001, 1, false);
        // X gets its own nominal, 0, 1 or 2, so an edit that overwrote nominals or copied one
        // circle's to the others would show.
        c->SetTolerance('X', i, 0.001, -0.001, 1, false);
    }
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    AddLine(a, b);
    // All false until the limits dialog opens, which is how the first press, on a circle and the
    // line, proves that nothing was asked.
    bool offered[4] = {};
    inner = [&](CModalRequest& r) -> INT_PTR {
        auto* limits = dynamic_cast<CUpdateMultiTolBands*>(r.window);
        if (!limits) return IDCANCEL;
        offered[0] = limits->GetDlgItem(CUpdateMultiTolBands::IDC_X_PLUS)->IsWindowEnabled();
        offered[1] = limits->GetDlgItem(CUpdateMultiTolBands::IDC_Y_PLUS)->IsWindowEnabled();
        offered[2] = limits->GetDlgItem(CUpdateMultiTolBands::IDC_Z_PLUS)->IsWindowEnabled();
        offered[3] = limits->GetDlgItem(CUpdateMultiTolBands::IDC_SIZE_PLUS)->IsWindowEnabled();
        Type(limits, CUpdateMultiTolBands::IDC_X_PLUS, "0.004");
        Type(limits, CUpdateMultiTolBands::IDC_Y_PLUS, "0.003");
        Type(limits, CUpdateMultiTolBands::IDC_SIZE_PLUS, "0.002");
        // Typed after the plus, so it replaces the -0.0020 that the plus mirrored into this field;
        // X and Y keep their mirrors.
        Type(limits, CUpdateMultiTolBands::IDC_SIZE_MINUS, "-0.001");
        PressButton(limits, IDOK);
        return IDCANCEL;
    };
    Run([&](CFeatureSelection& d) {
        Highlight(d, {0, 3});
        PressButton(&d, CFeatureSelection::IDC_EDIT_TOLERANCE);
        EXPECT_FALSE(offered[0]) << "a circle with a line: nothing asked";
        Highlight(d, {0, 1, 2});
        PressButton(&d, CFeatureSelection::IDC_EDIT_TOLERANCE);
    });
    EXPECT_TRUE(offered[0] && offered[1] && offered[3]);
    EXPECT_FALSE(offered[2]) << "a circle in XY reports X and Y";
    for (int i = 0; i < 3; ++i) {
        double table[kTolTableSize];
        Program().FindFeatureByNumber(i + 1)->GetToleranceTable(table);
        // The table is flat: a letter's row times kTolTableColumns gives its start, then nominal,
        // plus and minus follow.
        const double* x = table + ent_tp::ToleranceRow('X') * kTolTableColumns;
        const double* y = table + ent_tp::ToleranceRow('Y') * kTolTableColumns;
        const double* z = table + ent_tp::ToleranceRow('Z') * kTolTableColumns;
        const double* r = table + ent_tp::ToleranceRow('R') * kTolTableColumns;
        EXPECT_NEAR(x[0], i, 1e-12) << "the nominal stays";
        EXPECT_DOUBLE_EQ(x[1], 0.004);
        EXPECT_DOUBLE_EQ(x[2], -0.004);
        EXPECT_DOUBLE_EQ(y[1], 0.003);
        EXPECT_DOUBLE_EQ(z[1], 0.001) << "Z untouched";
        EXPECT_DOUBLE_EQ(r[1], 0.002);
        EXPECT_DOUBLE_EQ(r[2], -0.001) << "the minus as typed over the mirror";
    }
    // Two presses but one refill and one recovery copy: the refused pair changes nothing.
    EXPECT_EQ(selection.resultsFilled, 1);
    EXPECT_EQ(selection.recoveryCopies, 1) << "the edit is kept through a crash";
    inchPrecision[0] = precision;
}

TEST_F(FeatureSelectionTest, QuickJumpHighlightsTheTypedNumberOnly) {
    for (int i = 0; i < 4; ++i) AddPoint(i, 0, 0, '2');
    Run([&](CFeatureSelection& d) {
        Type(&d, CFeatureSelection::IDC_QUICK_JUMP, "3");
        EXPECT_EQ(Highlighted(d), std::vector<int>{2});
        Type(&d, CFeatureSelection::IDC_QUICK_JUMP, "9");
        EXPECT_TRUE(Highlighted(d).empty());
    });
}

TEST_F(FeatureSelectionTest, DisableMotionTogglesTheFlagOfTheStoredFeaturesUnderDccOnly) {
    for (int i = 0; i < 3; ++i) AddPoint(i, 0, 0, '2');
    auto disabled = [&](int number) {
        return CDataArray::OrEmpty(Program().FindFeatureByNumber(number)->attributes)
            .GetAttribInt(CFeatureSelection::kKeyDisableMotion, 0);
    };
    auto states = [](CFeatureSelection& d) {
        // Items are greyed when their popup opens, so the message comes first; its low word is the
        // popup's position, 1 for the one with the motion items.
        d.SendMessage(WM_INITMENUPOPUP, 0, 1);
        CMenu* dcc = d.GetSelectionMenu().GetSubMenu(1);
        return std::vector<bool>{!(dcc->GetMenuState(CFeatureSelection::ID_DISABLE_MOTION, MF_BYCOMMAND) & MF_GRAYED),
                                 !(dcc->GetMenuState(CFeatureSelection::ID_CLEAR_DISABLE_MOTION, MF_BYCOMMAND) & MF_GRAYED)};
    };
    Run([&](CFeatureSelection& d) {
        EXPECT_EQ(states(d), (std::vector<bool>{false, false}));
        selection.dcc = true;
        EXPECT_EQ(states(d), (std::vector<bool>{true, true}));
        d.SendMessage(WM_INITMENUPOPUP, 0, 0);
        EXPECT_TRUE(d.GetSelectionMenu().GetSubMenu(0)->GetMenuState(CFeatureSelection::ID_SAVE_AS_MACRO, MF_BYCOMMAND) & MF_GRAYED);
        Highlight(d, {0, 1});
        d.SendMessage(WM_COMMAND, CFeatureSelection::ID_DISABLE_MOTION, 0);
        EXPECT_EQ(disabled(1) + disabled(2) + disabled(3), 2);
        Highlight(d, {1, 2});
        d.SendMessage(WM_COMMAND, CFeatureSelection::ID_DISABLE_MOTION, 0);
        // Each highlighted feature flips on its own: 2 goes from 1 to 0, 3 from 0 to 1, and 1
        // keeps its flag outside the highlight.
        EXPECT_EQ(std::vector<int>({disabled(1), disabled(2), disabled(3)}), (std::vector<int>{1, 0, 1}));
        // The highlight was last set to rows 1 and 2, yet feature 1 has to be cleared as well, and
        // the key itself removed rather than set to 0.
        d.SendMessage(WM_COMMAND, CFeatureSelection::ID_CLEAR_DISABLE_MOTION, 0);
    });
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(CDataArray::OrEmpty(Program().FindFeatureByNumber(n)->attributes)
                         .HasAttrib(CFeatureSelection::kKeyDisableMotion));
}

TEST(UpdateMultiTolBands, APlusLimitMirrorsIntoItsMinusAtTheDisplayPrecision) {
    GuiTestInit();
    const int saved = inchPrecision[0];
    inchPrecision[0] = 4;
    CUpdateMultiTolBands limits;
    // The zeros switch off Y and size; their fields are the ones expected to stay empty below.
    limits.SetLimits(1, 0, 1, 0);
    CString minus, disabledTexts;
    bool yEnabled = true;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        Type(r.window, CUpdateMultiTolBands::IDC_X_PLUS, "0.005");
        // Read before the minus is typed by hand; at four places 0.005 mirrors as -0.0050, while
        // the typed -0.001 later keeps its three.
        minus = Read(r.window, CUpdateMultiTolBands::IDC_X_MINUS);
        yEnabled = r.window->GetDlgItem(CUpdateMultiTolBands::IDC_Y_PLUS)->IsWindowEnabled();
        Type(r.window, CUpdateMultiTolBands::IDC_X_MINUS, "-0.001");
        PressButton(r.window, IDOK);
        return IDCANCEL;
    });
    EXPECT_EQ(limits.DoModal(), IDOK);
    inchPrecision[0] = saved;
    EXPECT_EQ(minus, "-0.0050");
    EXPECT_FALSE(yEnabled);
    EXPECT_EQ(limits.m_strXMinus, "-0.001") << "the mirror can be overwritten";
    EXPECT_EQ(limits.m_strYPlus + limits.m_strYMinus + limits.m_strSizePlus, "") << "disabled rows stay empty";
}
}  // namespace

// The motion items need a machine under computer control; Save as Macro stays disabled.
TEST_F(FeatureSelectionTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    AddEveryClass();
    selection.dcc = true;
    static constexpr UINT kSaveAsMacro = 2468;
    Run([](CFeatureSelection& d) {
        // The expected list is empty, so whatever MenuGaps returns is printed with the failure. An
        // item disabled for good is named in the exceptions with its reason.
        EXPECT_EQ(MenuGaps(d, d.GetMenu(), {{kSaveAsMacro, "always disabled"}}), std::vector<std::string>{});
    });
    selection.dcc = false;
}
