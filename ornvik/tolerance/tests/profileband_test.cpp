// The whisker-plot band of a feature, opened through its attributes and driven offscreen.
#include <functional>
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/measure/probesound.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/tolsheet.h"
#include "dialogtyping.h"
#include "ornvik/tolerance/profileband.h"

namespace {
using D = CProfileBand;

// Records the tones instead of sounding them and reports success, so the tests can count the
// warnings a field gives.
class TonePlayer : public CSoundPlayer {
public:
    bool PlayAlias(const char*) override { return true; }
    bool PlayFile(const CString&) override { return true; }
    bool PlayTone(int frequency, int milliseconds) override {
        tones.push_back({frequency, milliseconds});
        return true;
    }
    std::vector<std::pair<int, int>> tones;
};

class ProfileBandTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The defaults the dialog reads are written before it opens: 0.01 is what a zero band
        // falls back to, and 0.7 appears as "70 %". Without them the results would depend on the
        // profile left by earlier runs.
        AfxGetProfile().WriteProfileDouble("TOLERANCE", "Profile Band High", 0.01);
        AfxGetProfile().WriteProfileDouble("TOLERANCE", "Ctrl Tol", 0.7);
        // The header step carries the program's file name and report path, which are read through
        // its attributes.
        m_program.CreateHeaderStep();
        ToleranceSheetHooks hooks;
        // EditProfileBand reaches the dialog through this hook. Here it is given the fixture's own
        // program and its silent sound.
        hooks.runBandDialog = [this](ProfileBandEdit& edit) {
            return CProfileBand::Run(edit, nullptr, &m_program, &m_sound);
        };
        m_previous = SetToleranceSheetHooks(std::move(hooks));
        m_feature.CreateDataArray();
    }
    void TearDown() override {
        // The installed hook captures this fixture, so it has to be replaced before the fixture
        // goes away.
        SetToleranceSheetHooks(std::move(m_previous));
        GuiTest::TearDown();
    }

    // Opens the band of the feature; act works on the dialog and returns the button it leaves with.
    bool Edit(const std::function<int(D&)>& act, bool metric = false) {
        // One responder answers all modal requests, including those raised while the band dialog
        // is open. Message boxes are noted and confirmed. A file dialog gives up its proposed name
        // and then takes the chosen path, or is cancelled when there is none.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
                proposed = files->GetInitialFileName();
                if (chosen.IsEmpty()) return IDCANCEL;
                files->SetSelectedPaths({chosen});
                return IDOK;
            }
            auto* dlg = dynamic_cast<D*>(r.window);
            EXPECT_NE(dlg, nullptr) << r.Describe();
            if (!dlg) return IDCANCEL;
            const int button = act(*dlg);
            // act may have closed the dialog itself; the button is pressed only while the window
            // still exists.
            if (dlg->IsWindow()) PressButton(dlg, button);
            return button;
        });
        return EditProfileBand(*m_feature.attributes, metric);
    }
    // Sends the notification an edit control gives its parent on losing the focus, with the id in
    // the low word and the code in the high word. Typing alone does not trigger the reformatting
    // that the tests look for.
    static void Leave(CWnd& w, int id) {
        w.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(w.GetDlgItem(id)->GetSafeHwnd()));
    }
    // The vector holds upper, lower and whisker in that order, with the limits in inches whatever
    // unit the dialog shows.
    void StoreBand(double upper, double lower, double whisker) {
        const double v[3] = {upper, lower, whisker};
        m_feature.attributes->SetAttribVector(kKeyProfileBand, kKeyProfileBand, v);
    }
    void Band(double v[3]) const { m_feature.attributes->FindAttribVector(kKeyProfileBand, kKeyProfileBand, v); }

    ent_tp m_feature;
    MainObject m_program;
    TonePlayer m_player;
    // Holds a pointer to m_player, which is declared before it and so is destroyed after it.
    CProbeSound m_sound{&m_player};
    std::vector<CString> messages;
    CString chosen, proposed;
    ToleranceSheetHooks m_previous;
};

TEST_F(ProfileBandTest, TheFieldsTakeWhatIsTypedAsTheOperatorLeavesThem) {
    EXPECT_TRUE(Edit([&](D& dlg) {
        // The feature has no stored band yet, so the field starts at 0.001 and not at the
        // profile's 0.01, which is used for a stored band of zeros.
        EXPECT_EQ(FieldText(dlg, D::IDC_UPPER), CString("0.001000"));
        EXPECT_EQ(FieldText(dlg, D::IDC_CONTROL), CString("70 %"));
        EXPECT_EQ(FieldText(dlg, D::IDC_CLIPPING), CString("500 %"));
        TypeInto(dlg, D::IDC_UPPER, "0.02");
        // A typed upper limit is mirrored into the lower one at once, without leaving the field.
        EXPECT_EQ(FieldText(dlg, D::IDC_LOWER), CString("-0.020000"));
        // The control field takes a fraction or a percentage: 0.8 and 80 both mean 80 %. A
        // clipping of 300 is put back to 500 % with one tone, and 650.7 loses its decimals. The
        // tone counts are running totals, so the last row still expects 1.
        const struct {
            int id;
            const char *typed, *shown;
            size_t tones;
        } cases[] = {{D::IDC_CONTROL, "0.8", "80 %", 0},   {D::IDC_CONTROL, "85", "85 %", 0},
                     {D::IDC_CLIPPING, "300", "500 %", 1}, {D::IDC_CLIPPING, "650.7", "650 %", 1}};
        for (const auto& c : cases) {
            TypeInto(dlg, c.id, c.typed);
            Leave(dlg, c.id);
            EXPECT_EQ(FieldText(dlg, c.id), CString(c.shown)) << c.typed;
            EXPECT_EQ(m_player.tones.size(), c.tones) << c.typed;
        }
        EXPECT_EQ(m_player.tones.front(), std::make_pair(8000, 100));
        TypeInto(dlg, D::IDC_WHISKER, "150");
        return IDOK;
    }));
    double v[3];
    Band(v);
    EXPECT_NEAR(v[0], 0.02, 1e-12);
    EXPECT_NEAR(v[1], -0.02, 1e-12);
    EXPECT_EQ(v[2], 150.0);
    const CProfile& p = AfxGetProfile();
    EXPECT_NEAR(p.GetProfileDouble("TOLERANCE", "Ctrl Tol", 0.0), 0.85, 1e-12);
    // Percentages are stored as factors. 650 % gives 6.5, which also shows that the dropped .7 is
    // not kept behind the displayed text.
    EXPECT_NEAR(p.GetProfileDouble("TOLERANCE", "Clipping", 0.0), 6.5, 1e-12);
    EXPECT_NEAR(p.GetProfileDouble("TOLERANCE", "Profile Band High", 0.0), 0.02, 1e-12);
}

TEST_F(ProfileBandTest, AZeroBandTakesTheDefaultAndAMetricBandIsStoredInInches) {
    // A band of three zeros counts as not set: the limits come from the profile value 0.01 written
    // in SetUp and the whisker becomes 500.
    StoreBand(0.0, 0.0, 0.0);
    EXPECT_TRUE(Edit([&](D& dlg) {
        EXPECT_EQ(FieldText(dlg, D::IDC_UPPER), CString("0.010000"));
        EXPECT_EQ(FieldText(dlg, D::IDC_LOWER), CString("-0.010000"));
        EXPECT_EQ(FieldText(dlg, D::IDC_WHISKER), CString("500.0"));
        return IDOK;
    }));
    // Shown in millimetres, 0.01 * 25.4 = 0.254 and -0.005 * 25.4 = -0.127. The 0.508 typed
    // afterwards goes back as 0.508 / 25.4 = 0.02, and its mirrored value replaces the unequal
    // lower limit.
    StoreBand(0.01, -0.005, 200.0);
    EXPECT_TRUE(Edit([&](D& dlg) {
        EXPECT_EQ(FieldText(dlg, D::IDC_UPPER), CString("0.254000"));
        EXPECT_EQ(FieldText(dlg, D::IDC_LOWER), CString("-0.127000"));
        TypeInto(dlg, D::IDC_UPPER, "0.508");
        return IDOK;
    }, true));
    double v[3];
    Band(v);
    EXPECT_NEAR(v[0], 0.02, 1e-12);
    EXPECT_NEAR(v[1], -0.02, 1e-12);
}

// The switches, the control fraction and the clipping filter come from the feature's attributes and go
// back to them on OK: a switch left clear is removed.
TEST_F(ProfileBandTest, TheSwitchesAndLimitsOfTheFeatureAreShownAndWrittenBack) {
    CDataArray& a = *m_feature.attributes;
    // A switch is on because its attribute exists, not because of its value: both are stored as
    // 0.0 and still appear checked.
    a.SetAttribValue(kKeyBandDisplayAnalysis, 0.0);
    a.SetAttribValue(kKeyBandFiltering, 0.0);
    a.SetAttribValue(kKeyBandWarning, 0.6);
    a.SetAttribValue(kKeyBandFilter, 6.0);
    EXPECT_TRUE(Edit([&](D& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_ANALYSIS), 1u);
        EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_FILTERING), 1u);
        EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_ONLY_OOT), 0u);
        // The feature's own 0.6 wins over the 0.7 that SetUp wrote to the profile.
        EXPECT_EQ(FieldText(dlg, D::IDC_CONTROL), CString("60 %"));
        EXPECT_EQ(FieldText(dlg, D::IDC_CLIPPING), CString("600 %"));
        // Each press toggles, so the first two switches go on and filtering, which was on, goes
        // off.
        PressButton(&dlg, D::IDC_SHOW_WHISKERS);
        PressButton(&dlg, D::IDC_ONLY_OOT);
        PressButton(&dlg, D::IDC_FILTERING);
        return IDOK;
    }));
    EXPECT_TRUE(a.HasAttrib(kKeyBandDisplayAnalysis));
    EXPECT_TRUE(a.HasAttrib(kKeyBandWhiskers));
    EXPECT_TRUE(a.HasAttrib(kKeyBandOotOnly));
    EXPECT_FALSE(a.HasAttrib(kKeyBandFiltering));
    EXPECT_FALSE(a.HasAttrib(kKeyBandDisks));
    EXPECT_NEAR(a.GetAttribValue(kKeyBandWarning), 0.6, 1e-12);
    EXPECT_NEAR(a.GetAttribValue(kKeyBandFilter), 6.0, 1e-12);
}

TEST_F(ProfileBandTest, ReportVectorPointsKeepsItsPathBesideTheProgramsFileName) {
    m_program.GetHeaderStep()->attributes->SetAttribText(kKeyBandFileName, "/parts/bracket.prg");
    chosen = "/reports/bracket-vectors.txt";
    Edit([&](D& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, CString("Whisker Plot - Profile Band (/parts/bracket.prg)"));
        // Opens the file dialog from inside act. The same responder answers it with the chosen
        // path before this call returns.
        PressButton(&dlg, D::IDC_REPORT);
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, CString("Whisker Plot - Profile Band (/reports/bracket-vectors.txt)"));
        return IDCANCEL;
    });
    EXPECT_EQ(proposed, CString("/parts/bracket.prg"));
    // The report path has its own key and is kept although the dialog is left with Cancel. The
    // program's file name must not be overwritten by it.
    EXPECT_EQ(m_program.GetHeaderString(kKeyVectorReportFile, ""), chosen);
    EXPECT_EQ(m_program.GetFileNameText(), CString("/parts/bracket.prg"));
}

TEST_F(ProfileBandTest, TextThatIsNoNumberIsRefusedAndLeavesTheBand) {
    StoreBand(0.003, -0.002, 300.0);
    EXPECT_FALSE(Edit([&](D& dlg) {
        // The text begins with a digit, so a lenient parser would read it as 2. The whole text has
        // to be a number.
        TypeInto(dlg, D::IDC_WHISKER, "2oo");
        PressButton(&dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_EQ(messages.size(), 1u);
        // After the message the focus is back in the refused field, ready for correction.
        EXPECT_EQ(dlg.GetSafeHwnd()->focusWidget(), dlg.GetDlgItem(D::IDC_WHISKER)->GetSafeHwnd());
        return IDCANCEL;
    }));
    double v[3];
    Band(v);
    // Exact equality is meant here: a refused edit must not write the band back, not even
    // converted or rounded.
    EXPECT_EQ(v[0], 0.003);
    EXPECT_EQ(v[2], 300.0);
}

TEST_F(ProfileBandTest, WithoutTheDialogTheBandIsNotAvailable) {
    // Empty hooks mean that no dialog is installed. TearDown still restores the earlier ones,
    // because they were saved in SetUp.
    SetToleranceSheetHooks({});
    StoreBand(0.003, -0.002, 300.0);
    EXPECT_FALSE(EditProfileBand(*m_feature.attributes, false));
    double v[3];
    Band(v);
    EXPECT_EQ(v[0], 0.003);
}
}  // namespace
