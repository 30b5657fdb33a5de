// The offsets used in reporting as the operator types them: the rows a step's kind shows, actual +
// offset, Modify, OK, Zero All and Cancel, the record selector, and what the list then reports.
#include <QSlider>
#include <functional>
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/applyoffset.h"
#include "resulttest.h"

namespace {
using D = CApplyOffsetDlg;

// Each test puts features into the program, then runs the modal dialog through Run with a callback
// that types and presses buttons as an operator would. The callback checks what the dialog shows
// while it is open. After it closes, the test checks what reached the feature's report offsets,
// the host's recovery saves or the list. Stored lengths are in inches, so metric steps exercise
// the conversion in both directions.
class ApplyOffsetTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        // displayPrecision is a global. The expected texts are written for four decimals, so it is
        // fixed here and put back in TearDown.
        m_savedPrecision = displayPrecision;
        displayPrecision = 4;
        Program().steps->AddTail(NewHeaderStep());
    }
    void TearDown() override {
        displayPrecision = m_savedPrecision;
        ResultWinTest::TearDown();
    }

    // Runs the dialog on the feature; operate acts on it as the operator does and ends it. Message boxes
    // are recorded and answered OK.
    INT_PTR Run(int number, const std::function<void(CWnd&)>& operate, int highest = 3) {
        D dlg(m_win, &m_frame);
        dlg.m_nFeatureNumber = number;
        dlg.m_nHighest = highest;
        dlg.m_nSliderMax = std::uint16_t(highest);
        // The responder must be in scope before DoModal, which hands it every modal request: the
        // dialog itself first, then the message boxes raised while operate runs. Only the dialog
        // request reaches operate, so a message box does not start it again.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                m_messages.push_back(r.text);
                return IDOK;
            }
            operate(*r.window);
            // This does not override a button that operate has already pressed: the first test
            // presses OK and gets IDOK from DoModal.
            return IDCANCEL;
        });
        return dlg.DoModal();
    }
    static CString Text(CWnd& dlg, int id) {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    // A row counts as shown when its offset field is visible. Labels come in the dialog's row
    // order, so comparing the vectors checks the order too.
    static std::vector<CString> ShownLabels(CWnd& dlg) {
        std::vector<CString> labels;
        for (int row = 0; row < D::kRowCount; ++row)
            if (dlg.GetDlgItem(D::kOffsetIds[row])->IsWindowVisible()) labels.push_back(Text(dlg, D::kLabelIds[row]));
        return labels;
    }

    std::vector<CString> m_messages;
    int m_savedPrecision = 0;
};

TEST_F(ApplyOffsetTest, APointAlongXTakesItsOffsetIntoTheStepAndTheList) {
    // Plane letter '4' marks a point probed along X, so a single row is expected even though Y has
    // a coordinate of its own.
    ent_tp* point = Add(MakeFeature(1, kKindPoint, '4', 1.0, 2.0, 0.0));
    const INT_PTR result = Run(1, [](CWnd& dlg) {
        EXPECT_EQ(ShownLabels(dlg), std::vector<CString>{"X-Axis:"});
        EXPECT_EQ(Text(dlg, D::kActualIds[D::kRowX]), "1.0000");
        EXPECT_EQ(Text(dlg, D::kOffsetIds[D::kRowX]), "0.0000");
        dlg.SetDlgItemText(D::kOffsetIds[D::kRowX], "0.01");
        // The result, 1.0 + 0.01, is already there before any button is pressed.
        EXPECT_EQ(Text(dlg, D::kResultIds[D::kRowX]), "1.0100") << "shown as typed";
        PressButton(&dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_DOUBLE_EQ(point->reportOffset[0], 0.01);
    EXPECT_EQ(point->reportOffset[1], 0.0);
    // One OK makes exactly one recovery save.
    EXPECT_EQ(m_host.recoverySaves, 1);
    const std::vector<CString> lines = Lines();
    // X and the value must stand in the same line; two separate searches would also pass if 1.0100
    // belonged to another row.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const CString& l) { return l.find("X=") != CString::npos && l.find("1.0100") != CString::npos; }),
              lines.end())
        << "the list reports X with its offset";

    Run(1, [](CWnd& dlg) {
        EXPECT_EQ(Text(dlg, D::kOffsetIds[D::kRowX]), "0.0100") << "reopened on the stored offset";
        PressButton(&dlg, D::IDC_ZERO_ALL);
        // Zero All empties the field and does not write "0.0000"; the result counts the empty
        // field as no offset and returns to the actual value.
        EXPECT_EQ(Text(dlg, D::kOffsetIds[D::kRowX]), "");
        EXPECT_EQ(Text(dlg, D::kResultIds[D::kRowX]), "1.0000");
        PressButton(&dlg, IDCANCEL);
    });
    EXPECT_DOUBLE_EQ(point->reportOffset[0], 0.01) << "Zero All stores nothing until Modify or OK";
}

TEST_F(ApplyOffsetTest, AMetricPolarCircleShowsThePolarRowsAndItsAngleOffsetGoesToItsPlane) {
    ent_tp* circle = Add(MakeCircle(1, 1.0, 1.0, 0.0, 0.25));
    // SetWord replaces the whole flag word, so only these three flags are set.
    circle->flags.SetWord(Bitflags::Bilateral | Bitflags::Metric | Bitflags::Polar);
    Run(1, [](CWnd& dlg) {
        EXPECT_EQ(ShownLabels(dlg), (std::vector<CString>{"Pol Rad:", "Pol Angle:"}));
        // The centre (1, 1) has a polar radius of 1.41421 inches, and times 25.4 that is 35.9210.
        EXPECT_EQ(Text(dlg, D::kActualIds[D::kRowPolarRadius]), "35.9210") << "millimetres";
        dlg.SetDlgItemText(D::kOffsetIds[D::kRowPolarRadius], "0.254");
        dlg.SetDlgItemText(D::kOffsetIds[D::kRowPolarAngle], "1.5");
        // Modify stores the offsets and leaves the dialog open, so Cancel has to end it.
        PressButton(&dlg, D::IDC_MODIFY);
        PressButton(&dlg, IDCANCEL);
    });
    // The angle is stored as typed, with no unit conversion. Only the radius offset is divided:
    // 0.254 / 25.4 = 0.01.
    EXPECT_DOUBLE_EQ(circle->reportOffsetPlane[0], 1.5);
    EXPECT_EQ(circle->reportOffsetPlane[1], 0.0);
    EXPECT_DOUBLE_EQ(circle->reportOffsetPolar, 0.01) << "Modify kept, Cancel stores nothing more";
}

TEST_F(ApplyOffsetTest, AMetricStepKeepsItsOffsetInItsOwnUnitWhateverTheSystemUnit) {
    ent_tp* point = Add(MakeFeature(1, kKindPoint, '1', 0.0, 1.0, 0.0));
    point->flags.SetBits(Bitflags::Metric, true);
    // The system flags are cleared while the step keeps its Metric flag, so the two units differ
    // and the step's must win.
    systemState.generalFlags.SetWord(0);
    Run(1, [](CWnd& dlg) {
        EXPECT_EQ(ShownLabels(dlg), std::vector<CString>{"Y-Axis:"});
        EXPECT_EQ(Text(dlg, D::kActualIds[D::kRowY]), "25.4000");
        dlg.SetDlgItemText(D::kOffsetIds[D::kRowY], "0.254");
        PressButton(&dlg, IDOK);
    });
    // The typed 0.254 mm is stored as 0.01 inch; the second run turns it back into 0.2540.
    EXPECT_DOUBLE_EQ(point->reportOffset[1], 0.01);
    Run(1, [](CWnd& dlg) {
        EXPECT_EQ(Text(dlg, D::kOffsetIds[D::kRowY]), "0.2540") << "shown as it was typed";
        PressButton(&dlg, IDCANCEL);
    });
}

TEST_F(ApplyOffsetTest, AnOffsetThatIsNoNumberIsRefusedAndNothingIsStored) {
    ent_tp* sphere = Add(MakeSphere(1, 1.0, 2.0, 3.0, 0.5));
    // An offset stored beforehand on Z shows whether a refused OK touches rows that were not
    // edited.
    sphere->reportOffset[2] = 0.002;
    Run(1, [this](CWnd& dlg) {
        EXPECT_EQ(ShownLabels(dlg), (std::vector<CString>{"X-Axis:", "Y-Axis:", "Z-Axis:"}));
        dlg.SetDlgItemText(D::kOffsetIds[D::kRowX], "0.5");
        // The X row above is valid and comes first, yet it must not be stored either: one bad row
        // refuses the whole set.
        dlg.SetDlgItemText(D::kOffsetIds[D::kRowY], "1,5");
        PressButton(&dlg, IDOK);
        // A failed ASSERT inside the lambda leaves only the lambda; the checks after Run still
        // execute.
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], "The offset Y-Axis: is not a number: no offset was stored.");
        EXPECT_TRUE(dlg.IsWindowVisible()) << "the dialog stays open";
        PressButton(&dlg, IDCANCEL);
    });
    EXPECT_EQ(sphere->reportOffset[0], 0.0);
    EXPECT_DOUBLE_EQ(sphere->reportOffset[2], 0.002);
    EXPECT_EQ(m_host.recoverySaves, 0);
}

TEST_F(ApplyOffsetTest, TheRecordSelectorShowsEachStepDeletedOrMissing) {
    Add(MakeFeature(1, kKindPoint, '4', 1.0, 0.0, 0.0));
    ent_tp* deleted = Add(MakeFeature(2, kKindPoint, '1', 0.0, 1.0, 0.0));
    // A deleted step keeps its number, so the selector can still land on it and must say that no
    // offset applies.
    deleted->flags.SetBits(Bitflags::Deleted, true);
    Add(MakeFeature(3, kKindPoint, '2', 0.0, 0.0, 1.0));
    Run(3, [](CWnd& dlg) {
        auto* slider = qobject_cast<QSlider*>(dlg.GetDlgItem(CDialogDefault::IDC_SLIDER1)->GetSafeHwnd());
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->maximum(), 3);
        EXPECT_EQ(slider->value(), 3) << "on the feature shown";
        EXPECT_EQ(ShownLabels(dlg), std::vector<CString>{"Z-Axis:"});
        // Moving the slider changes the number field and the rows at once, without a button.
        slider->setValue(2);
        EXPECT_EQ(Text(dlg, D::IDC_FEATURE_NUMBER), "2");
        EXPECT_EQ(Text(dlg, D::IDC_TITLE), "N/A to Apply a Offset.");
        slider->setValue(1);
        EXPECT_EQ(ShownLabels(dlg), std::vector<CString>{"X-Axis:"});
        // Step 9 lies past the highest step, 3. Unlike the deleted step, a missing one leaves the
        // title empty as well as hiding the rows.
        dlg.SetDlgItemText(D::IDC_FEATURE_NUMBER, "9");
        EXPECT_TRUE(ShownLabels(dlg).empty()) << "no such step";
        EXPECT_EQ(Text(dlg, D::IDC_TITLE), "");
        PressButton(&dlg, IDCANCEL);
    });
    // The dialog was closed with Cancel, so its placement is saved whichever way it ends.
    EXPECT_NE(AfxGetProfile().GetProfileString("Settings", "AppliedOffset", ""), "") << "the placement is kept";
}
}  // namespace
