// The tolerance pages in a sheet, offscreen, as the operator uses them: typing into the fields, the arrow
// keys, the presets, the labels and buttons, OK and Cancel with the clear question.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/tolerance/default2dbilatpage.h"
#include "ornvik/tolerance/default3dbilatpage.h"
#include "ornvik/tolerance/default3dline.h"
#include "ornvik/tolerance/default3dptpolarbilatpage.h"
#include "ornvik/tolerance/defaultconebilatpage.h"
#include "ornvik/tolerance/defaultcylbilatpage.h"
#include "ornvik/tolerance/defaultplanebilatpage.h"
#include "ornvik/tolerance/defaultspherepolarpage.h"
#include "ornvik/tolerance/defaultbilatpage.h"
#include "ornvik/tolerance/defaultlinebilatpage.h"
#include "ornvik/tolerance/defaultmmcpage.h"
#include "ornvik/tolerance/defaultorntolpage.h"
#include "ornvik/tolerance/ptmmcpages.h"
#include "ornvik/ui/bitmapbutton.h"
#include "ornvik/tolerance/tolcodedlg.h"
#include "tolpagetest.h"

namespace {
// Tests build pages on their stack, give each its feature with SetFeature and hand them to Run
// with a function that types and clicks while the sheet is open. Whatever the sheet leaves behind,
// stored tolerances, questions and the limits dialog, is checked after Run returns.
class TolPageWindowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetToleranceColumns();
    }
    void TearDown() override {
        SetToleranceColumns();
        GuiTest::TearDown();
    }

    // Runs a sheet of the pages; act works on it and returns the button it leaves with. Message boxes are
    // answered with clearAnswer, the limits dialog is kept in limits.
    void Run(const std::vector<CPropertyPage*>& pages, const std::function<int(CPropertySheet&)>& act) {
        // The sheet lives only for this call, while the pages belong to the caller and outlast it,
        // so their members can still be read afterwards.
        CPropertySheet sheet("Feature Tolerance");
        for (CPropertyPage* p : pages) sheet.AddPage(p);
        // The responder has to be in place before DoModal. It is called again for message boxes
        // and for the limits dialog that open while act is still running, which is why it first
        // sorts requests by their kind.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                questions.push_back(r.text);
                return clearAnswer;
            }
            if (auto* dlg = dynamic_cast<CTolCodeDlg*>(r.window)) {
                // The dialog belongs to the page that opened it, so its values are copied into one
                // the fixture owns. It is then cancelled, and the sheet goes on.
                limits = std::make_unique<CTolCodeDlg>();
                limits->m_nPrecision = dlg->m_nPrecision;
                limits->m_bAngle = dlg->m_bAngle;
                limits->m_bOneSided = dlg->m_bOneSided;
                limits->m_nCharacteristic = dlg->m_nCharacteristic;
                limits->m_strActual = dlg->m_strActual;
                limits->m_strNominal = dlg->m_strNominal;
                limits->m_strPlus = dlg->m_strPlus;
                limits->m_strMinus = dlg->m_strMinus;
                limits->m_pFeature = dlg->m_pFeature;
                return IDCANCEL;
            }
            auto* shown = dynamic_cast<CPropertySheet*>(r.window);
            EXPECT_NE(shown, nullptr) << r.Describe();
            if (!shown) return IDCANCEL;
            QWidget* w = shown->GetSafeHwnd();
            // Tests compare QApplication::focusWidget(), which gives a widget only while its
            // window is the active one, so the sheet is activated before act runs.
            w->activateWindow();
            QApplication::setActiveWindow(w);
            int button = act(*shown);
            // Pressing the button runs the pages' own OK or Cancel handling, including the clear
            // question, while the responder is still there to answer it.
            PressButton(shown, button);
            return button;
        });
        sheet.DoModal();
    }

    // Gives null for an id without a control and for a control that is not an edit field.
    static QLineEdit* Edit(CPropertyPage& page, int id) {
        CWnd* c = page.GetDlgItem(id);
        return c ? qobject_cast<QLineEdit*>(c->GetSafeHwnd()) : nullptr;
    }
    static CString Text(CPropertyPage& page, int id) {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    // Clears the field and types the text key by key.
    static void Type(CPropertyPage& page, int id, const char* text) {
        // Real key events are sent rather than setText, so that the handling of typed text, such
        // as the sign rule and the mirrored minus, takes part for each character.
        QLineEdit* e = Edit(page, id);
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    static void Click(CPropertyPage& page, int id) {
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        QTest::mouseClick(c->GetSafeHwnd(), Qt::LeftButton);
    }
    // The control has to exist: unlike Edit and Click, this does not check for null.
    static bool Enabled(CPropertyPage& page, int id) { return page.GetDlgItem(id)->GetSafeHwnd()->isEnabled(); }
    // Asks whether the control itself was hidden. A control on a tab in the background is not
    // visible either, but it is not hidden.
    static bool Shown(CPropertyPage& page, int id) { return !page.GetDlgItem(id)->GetSafeHwnd()->isHidden(); }

    // The texts of the message boxes in the order they came, refused fields and clear questions
    // alike.
    std::vector<CString> questions;
    // The answer given to each message box. The default refuses the clear, so what a page has
    // stored stays; a test that wants the clear sets IDOK before Run.
    int clearAnswer = IDCANCEL;
    // Copy of the last limits dialog, null as long as none was opened.
    std::unique_ptr<CTolCodeDlg> limits;
};

// Y and Z have the same size and opposite signs, so the same typed digit gets a minus in one field
// and none in the other.
ent_tp Point3D() {
    ent_tp f;
    f.kind = kKindPoint;
    f.plane = '5';
    Place(f, 1.0, -12.5, 12.5);
    return f;
}

TEST_F(TolPageWindowTest, TheSignRuleAndThePlusMirrorWorkOnWhatIsTyped) {
    ent_tp f = Point3D();
    Default3DBiLatPage page;
    page.SetFeature(&f);
    Run({&page}, [&](CPropertySheet&) {
        Type(page, 5464, "3");
        EXPECT_EQ(Text(page, 5464), CString("-3"));
        // The cursor has to stand behind the digit after the minus was put in, or the next key
        // would land in the wrong place.
        EXPECT_EQ(Edit(page, 5464)->cursorPosition(), 2);
        // A lone plus is kept, which is how a positive nominal is entered against a negative
        // actual value.
        Type(page, 5464, "+");
        EXPECT_EQ(Text(page, 5464), CString("+"));
        Type(page, 5465, "3");
        EXPECT_EQ(Text(page, 5465), CString("3"));
        Type(page, 5457, "1");
        Type(page, 5458, "0.05");
        // The mirrored minus is written at the row's three decimals, not as it was typed.
        EXPECT_EQ(Text(page, 5459), CString("-0.050"));
        // Typed from the sign onwards, the text never consists of a single digit, so the rule adds
        // no second minus.
        Type(page, 5464, "-12.5");
        return IDOK;
    });
    StoredTol y = Stored(f, 'Y');
    ASSERT_TRUE(y.present);
    EXPECT_NEAR(y.nominal, -12.5, 1e-12);
    EXPECT_NEAR(Stored(f, 'X').minus, -0.05, 1e-12);
    EXPECT_NEAR(Stored(f, 'Z').nominal, 3.0, 1e-12);
}

// The five preset buttons run from 5434 to 5438, so 5436 selects column 2. Rows without a stored
// tolerance take the new defaults, X 3 x 0.01 = 0.030 and Z 3 x 0.03 = 0.090, while the stored
// 0.100 of Y and the nominal typed for X stay.
TEST_F(TolPageWindowTest, AnotherPresetChangesTheColumnAndTheDefaultsOfRowsWithoutATolerance) {
    ent_tp f = Point3D();
    f.SetTolerance('Y', -12.5, 0.1, -0.1, 1, true);
    Default3DBiLatPage page;
    page.SetFeature(&f);
    Run({&page}, [&](CPropertySheet&) {
        EXPECT_TRUE(Enabled(page, 5436));
        Type(page, 5457, "1");
        Click(page, 5436);
        EXPECT_EQ(toleranceColumn, 2);
        EXPECT_EQ(Text(page, 5457), CString("1"));
        EXPECT_EQ(Text(page, 5458), CString("0.030"));
        EXPECT_EQ(Text(page, 5469), CString("0.100"));
        EXPECT_EQ(Text(page, 5471), CString("0.090"));
        return IDCANCEL;
    });
    // The column is a setting of the program and not of the sheet, so Cancel does not bring the
    // old one back.
    EXPECT_EQ(toleranceColumn, 2);
    // A later feature takes the new column.
    ent_tp g = Point3D();
    DefaultBiLatPage later;
    g.plane = '9';
    later.SetFeature(&g);
    // Column 2 for Y: 3 x 0.02.
    EXPECT_EQ(later.m_rows[0].plus, CString("0.060"));
}

TEST_F(TolPageWindowTest, AFeatureWithItsOwnPrecisionHasThePresetsDisabledExceptOnTheOrnTolPage) {
    ent_tp point = Point3D();
    SetOwnPrecision(point, 4);
    Default3DBiLatPage page3D;
    page3D.SetFeature(&point);
    ent_tp step;
    step.kind = kKindStep;
    step.block.step.stepCode = 301;
    SetOwnPrecision(step, 4);
    DefaultOrnTolPage ornTol;
    ornTol.SetFeature(&step);
    Run({&page3D, &ornTol}, [&](CPropertySheet& sheet) {
        for (int id = 5434; id <= 5438; ++id) EXPECT_FALSE(Enabled(page3D, id)) << id;
        // The second page is made active before its buttons and its label are looked at.
        EXPECT_TRUE(sheet.SetActivePage(1));
        for (int id = 5434; id <= 5438; ++id) EXPECT_TRUE(Enabled(ornTol, id)) << id;
        EXPECT_EQ(Text(ornTol, 5303), CString("Circularity"));
        return IDCANCEL;
    });
}

// On this page the arrows are not symmetrical: Up on the first nominal goes round to the last, but
// Down on the last stays where it is.
TEST_F(TolPageWindowTest, TheArrowKeysMoveBetweenTheNominals) {
    ent_tp f = Point3D();
    Default3DBiLatPage page;
    page.SetFeature(&f);
    Run({&page}, [&](CPropertySheet&) {
        QLineEdit* x = Edit(page, 5457);
        QLineEdit* z = Edit(page, 5465);
        x->setFocus();
        QTest::keyClick(x, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), z);
        QTest::keyClick(z, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), z);
        QTest::keyClick(z, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5464));
        return IDCANCEL;
    });
}

TEST_F(TolPageWindowTest, UpOnTheAngleNominalOfALineSelectsThePierceNominal) {
    ent_tp line;
    line.kind = kKindLine;
    line.plane = '2';
    line.axisCode = '6';
    // The stored tolerance gives the pierce field the text "2.000", so the test can see that Up
    // selects the whole text and does not merely move the focus.
    line.SetTolerance('X', 2.0, 0.1, -0.1, 1, true);
    DefaultLineBiLatPage page;
    page.SetFeature(&line);
    Run({&page}, [&](CPropertySheet&) {
        QLineEdit* angle = Edit(page, 5464);
        angle->setFocus();
        QTest::keyClick(angle, Qt::Key_Up);
        QLineEdit* pierce = Edit(page, 5457);
        EXPECT_EQ(QApplication::focusWidget(), pierce);
        EXPECT_EQ(pierce->selectedText(), QString("2.000"));
        EXPECT_TRUE(Shown(page, 1000));
        return IDCANCEL;
    });
}

TEST_F(TolPageWindowTest, TheArrowKeysAreLeftAloneOutsideThePageAndAfterIt) {
    ent_tp f = Point3D();
    Default3DBiLatPage page;
    page.SetFeature(&f);
    Run({&page}, [&](CPropertySheet&) {
        Type(page, 5458, "1");
        // A plus field is not part of the arrow order, so the focus stays on it.
        QTest::keyClick(Edit(page, 5458), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5458));
        return IDCANCEL;
    });
    // The page object outlives the sheet, but its window is gone and the handle is cleared.
    EXPECT_EQ(page.GetSafeHwnd(), nullptr);
}

// Typing the plus also fills the minus through the mirror, so the click finds a full row and
// halves all three texts.
TEST_F(TolPageWindowTest, ClickingTheSizeLabelSwitchesTheCircleToRadius) {
    ent_tp circle;
    circle.kind = kKindCircle;
    circle.plane = '2';
    circle.block.circle.radius = 5.0;
    circle.block.circle.sizeMode = '2';
    Default3DBiLatPage page;
    page.SetFeature(&circle);
    Run({&page}, [&](CPropertySheet&) {
        EXPECT_EQ(Text(page, 5303), CString("ID"));
        Type(page, 5457, "10.000");
        Type(page, 5458, "0.020");
        Click(page, 5303);
        EXPECT_EQ(Text(page, 5303), CString("IR"));
        EXPECT_EQ(Text(page, 5457), CString("5.000"));
        EXPECT_EQ(Text(page, 5458), CString("0.010"));
        EXPECT_EQ(Text(page, 5459), CString("-0.010"));
        return IDCANCEL;
    });
    // The click stored the radius straight away. Leaving with Cancel and refusing the clear
    // therefore keeps both the new mode and the halved nominal.
    EXPECT_EQ(circle.GetSizeMode(), '4');
    EXPECT_NEAR(Stored(circle, 'R').nominal, 5.0, 1e-12);
}

// Limits are offered for lengths but not for an angle, so the only row of this page loses its
// button.
TEST_F(TolPageWindowTest, AnAngleHidesTheLimitsButtonOfThe1DPage) {
    ent_tp angle;
    angle.kind = kKindAngle;
    angle.plane = '5';
    DefaultBiLatPage page;
    page.SetFeature(&angle);
    Run({&page}, [&](CPropertySheet&) {
        EXPECT_FALSE(Shown(page, 1000));
        return IDCANCEL;
    });
}

TEST_F(TolPageWindowTest, TheOrnTolLimitsButtonPassesTheOneSidedLimit) {
    ent_tp step;
    step.kind = kKindStep;
    step.block.step.stepCode = 303;
    DefaultOrnTolPage page;
    page.SetFeature(&step);
    Run({&page}, [&](CPropertySheet&) {
        Type(page, 5457, "0.007");
        // Opens the limits dialog inside the running sheet; the responder copies it, cancels it
        // and returns here.
        PressButton(&page, 1000);
        return IDOK;
    });
    ASSERT_NE(limits, nullptr);
    // A form limit has one side: the nominal 0.007 is handed over again as the plus, and the minus
    // is zero.
    EXPECT_TRUE(limits->m_bOneSided);
    EXPECT_FALSE(limits->m_bAngle);
    EXPECT_EQ(limits->m_nCharacteristic, 1105u);
    EXPECT_EQ(limits->m_strNominal, CString("0.007"));
    EXPECT_EQ(limits->m_strPlus, CString("0.007"));
    EXPECT_EQ(limits->m_strMinus, CString("0.000"));
    EXPECT_EQ(limits->m_pFeature, &step);
    // The cancelled dialog does not disturb the field, and OK stores the typed limit.
    EXPECT_NEAR(Stored(step, 'X').nominal, 0.007, 1e-12);
}

TEST_F(TolPageWindowTest, TheLimitsButtonOfARowPassesItsTexts) {
    ent_tp f = Point3D();
    Default3DBiLatPage page;
    page.SetFeature(&f);
    Run({&page}, [&](CPropertySheet&) {
        Type(page, 5464, "-12.4");
        // Button 1001 belongs to the second row, Y.
        PressButton(&page, 1001);
        return IDCANCEL;
    });
    ASSERT_NE(limits, nullptr);
    EXPECT_FALSE(limits->m_bOneSided);
    EXPECT_EQ(limits->m_nCharacteristic, 1040u);
    EXPECT_EQ(limits->m_strActual.Trim(), CString("-12.500"));
    // The nominal is passed as it was typed, "-12.4" and not "-12.400"; the plus is the default
    // the row was showing.
    EXPECT_EQ(limits->m_strNominal, CString("-12.4"));
    EXPECT_EQ(limits->m_strPlus, CString("0.020"));
    EXPECT_EQ(limits->m_nPrecision, 3);
}

// The 3-D page stores when the operator goes to the other tab; Cancel then asks on every opened page.
TEST_F(TolPageWindowTest, AnsweringCancelToTheClearQuestionKeepsWhatTheTabsStored) {
    ent_tp f = Point3D();
    f.plane = '5';
    Default3DBiLatPage page3D;
    DefaultBiLatPage pageY;
    page3D.SetFeature(&f);
    // The second page gets a feature of its own, so the tolerance checked at the end can come only
    // from the first page.
    ent_tp other = Point3D();
    other.plane = '9';
    pageY.SetFeature(&other);
    Run({&page3D, &pageY}, [&](CPropertySheet& sheet) {
        Type(page3D, 5457, "1.0");
        EXPECT_TRUE(sheet.SetActivePage(1));
        return IDCANCEL;
    });
    // Both pages were opened, and each asks for itself.
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], CString("Are you sure you want to clear all changes to the tolerance data?\nPress < OK > to "
                                    "clear all or < Cancel > to close without making changes."));
    EXPECT_TRUE(Stored(f, 'X').present);
}

// Clearing brings back the tolerances the feature had when the sheet opened; it used to delete them too.
TEST_F(TolPageWindowTest, ClearingRestoresTheTolerancesTheFeatureHadBefore) {
    ent_tp f = Point3D();
    f.SetTolerance('Y', -12.5, 0.1, -0.1, 1, true);
    ent_tp other = Point3D();
    other.plane = '9';
    Default3DBiLatPage page3D;
    DefaultBiLatPage pageY;
    page3D.SetFeature(&f);
    pageY.SetFeature(&other);
    // Accepts the clear. It has to be set before Run, because the question comes as the sheet
    // closes.
    clearAnswer = IDOK;
    Run({&page3D, &pageY}, [&](CPropertySheet& sheet) {
        Type(page3D, 5457, "0.5");
        EXPECT_TRUE(sheet.SetActivePage(1));
        // Leaving the tab has stored X, so there is something to take back when the sheet is
        // cancelled.
        EXPECT_TRUE(Stored(f, 'X').present);
        return IDCANCEL;
    });
    ASSERT_NE(f.tolerances, nullptr);
    // One entry is left: the X stored on the way is gone, and the Y from before is back with its
    // 0.1.
    EXPECT_EQ(f.tolerances->GetCount(), 1);
    EXPECT_NEAR(Stored(f, 'Y').plus, 0.1, 1e-12);
    // The page's texts are reset too, here to the default of column 0.
    EXPECT_EQ(page3D.m_rows[0].plus, CString("0.010"));
}

// The typed 0.5 must not reach the feature: the single page asks once, and after the clear the
// stored limit is the 0.002 from before.
TEST_F(TolPageWindowTest, ClearingAStepKeepsTheLimitItHadBefore) {
    ent_tp step;
    step.kind = kKindStep;
    step.block.step.stepCode = 303;
    step.SetTolerance('X', 0.002, 0.0, 0.0, 1, true);
    DefaultOrnTolPage page;
    page.SetFeature(&step);
    clearAnswer = IDOK;
    Run({&page}, [&](CPropertySheet&) {
        Type(page, 5457, "0.5");
        return IDCANCEL;
    });
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NEAR(Stored(step, 'X').nominal, 0.002, 1e-12);
}

TEST_F(TolPageWindowTest, ClearingAFeatureThatHadNoTolerancesLeavesItWithoutAList) {
    ent_tp f = Point3D();
    Default3DBiLatPage page3D;
    DefaultBiLatPage pageY;
    page3D.SetFeature(&f);
    ent_tp other = Point3D();
    other.plane = '9';
    pageY.SetFeature(&other);
    clearAnswer = IDOK;
    Run({&page3D, &pageY}, [&](CPropertySheet& sheet) {
        Type(page3D, 5457, "1.0");
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_TRUE(Stored(f, 'X').present);
        return IDCANCEL;
    });
    // Not just an empty list: the feature had none when the sheet opened, so the one made by
    // leaving the tab is taken away again.
    EXPECT_EQ(f.tolerances, nullptr);
}

// These two pages differ from the 2-D and 3-D ones, which store as soon as their tab is left. Here
// the change of tab stores nothing, and one OK then stores both pages, including the one in the
// background.
TEST_F(TolPageWindowTest, OkStoresThe1DAndLinePagesAndOnlyOnOk) {
    ent_tp point = Point3D();
    point.plane = '9';
    ent_tp line;
    line.kind = kKindLine;
    line.plane = '2';
    line.axisCode = '9';
    DefaultBiLatPage page1D;
    DefaultLineBiLatPage pageLine;
    page1D.SetFeature(&point);
    pageLine.SetFeature(&line);
    Run({&page1D, &pageLine}, [&](CPropertySheet& sheet) {
        Type(page1D, 5457, "-12.5");
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_FALSE(Stored(point, 'Y').present);
        EXPECT_EQ(Text(pageLine, 5303), CString("Y"));
        Type(pageLine, 5457, "2");
        Type(pageLine, 5464, "45");
        return IDOK;
    });
    EXPECT_NEAR(Stored(point, 'Y').nominal, -12.5, 1e-12);
    EXPECT_NEAR(Stored(line, 'Y').nominal, 2.0, 1e-12);
    // The line lies in plane '2', so its angle is stored under I, with the column's 0.5 degrees as
    // its limits.
    EXPECT_NEAR(Stored(line, 'I').nominal, 45.0, 1e-12);
    EXPECT_NEAR(Stored(line, 'I').plus, 0.5, 1e-12);
}
TEST_F(TolPageWindowTest, The2DPageSignsATypedDigitMovesBetweenItsNominalsAndStoresOnLeaving) {
    ent_tp f;
    f.kind = kKindPoint;
    f.plane = 'C';
    f.flags = Bitflags::Metric;
    // Places the point at X -10 mm and Z 2 mm, since locations are kept in inches while the metric
    // feature is shown in millimetres.
    Place(f, -10.0 / 25.4, 0.0, 2.0 / 25.4);
    Default2DBiLatPage page;
    Default3DBiLatPage other;
    page.SetFeature(&f);
    other.SetFeature(&f);
    Run({&page, &other}, [&](CPropertySheet& sheet) {
        // In this plane Z comes first and X second, so the field typed into below is X.
        EXPECT_EQ(Text(page, 5303), CString("Z"));
        EXPECT_EQ(Text(page, 5304), CString("X"));
        EXPECT_TRUE(Shown(page, 1001));
        Type(page, 5464, "5");
        EXPECT_EQ(Text(page, 5464), CString("-5"));
        QLineEdit* first = Edit(page, 5457);
        QLineEdit* second = Edit(page, 5464);
        // With two nominals Down on the second goes round to the first, unlike on the 3-D page,
        // where Down stops at the last.
        QTest::keyClick(second, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), second);
        QTest::keyClick(second, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), first);
        QLineEdit* plus = Edit(page, 5469);
        plus->setFocus();
        // From a limit field neither arrow moves the focus.
        QTest::keyClick(plus, Qt::Key_Up);
        QTest::keyClick(plus, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), plus);
        // Nothing is stored while typing; the change of tab two steps on does it.
        EXPECT_FALSE(Stored(f, 'X').present);
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_TRUE(Stored(f, 'X').present);
        return IDCANCEL;
    });
    // The stored value is in inches, with the minus that the sign rule added, and it is kept
    // because the clear was refused.
    EXPECT_NEAR(Stored(f, 'X').nominal, -5.0 / 25.4, 1e-12);
    EXPECT_TRUE(f.flags.TestBits(Bitflags::Bilateral));
}

TEST_F(TolPageWindowTest, APolarPointHidesTheAngleLimitsButtonOfThe2DPage) {
    ent_tp f;
    f.kind = kKindPoint;
    f.plane = 'A';
    f.flags = Bitflags::Polar;
    // A 3-4-5 triangle in the plane, so the distance handed to the limits dialog reads 5.000.
    Place(f, 3.0, 4.0, 0.0);
    Default2DBiLatPage page;
    page.SetFeature(&f);
    Run({&page}, [&](CPropertySheet&) {
        EXPECT_EQ(Text(page, 5303), CString("Pol-R"));
        EXPECT_EQ(Text(page, 5304), CString("AX/Y"));
        EXPECT_TRUE(Shown(page, 1000));
        // The second row is the polar angle, which has no limits button, while the distance above
        // it keeps its own.
        EXPECT_FALSE(Shown(page, 1001));
        PressButton(&page, 1000);
        return IDCANCEL;
    });
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->m_nCharacteristic, 1316u);
    EXPECT_FALSE(limits->m_bAngle);
    EXPECT_EQ(limits->m_strActual, CString("5.000"));
}
// Both pages put the size in field 5465 and treat it as the first nominal: Up from it goes round
// to the last field, and Down from the last comes back to it.
TEST_F(TolPageWindowTest, ACylinderAndAConeStoreOnLeavingTheirPagesAndTheArrowKeysGoRound) {
    ent_tp cylinder;
    cylinder.kind = kKindCylinder;
    cylinder.plane = '2';
    cylinder.flags = Bitflags::Polar;
    cylinder.block.cylinder.radius = 0.5;
    cylinder.block.cylinder.sizeMode = '6';
    ent_tp cone;
    cone.kind = kKindCone;
    cone.plane = '2';
    cone.flags = Bitflags::Polar;
    cone.block.cone.sizeMode = '6';
    cone.block.cone.coneAngle = 30.0;
    DefaultCylBiLatPage cylinderPage;
    DefaultConeBiLatPage conePage;
    cylinderPage.SetFeature(&cylinder);
    conePage.SetFeature(&cone);
    Run({&cylinderPage, &conePage}, [&](CPropertySheet& sheet) {
        EXPECT_EQ(Text(cylinderPage, 5442), CString("OD"));
        // The cylinder is polar, so its second position row is an angle and loses the button,
        // while the distance keeps it.
        EXPECT_FALSE(Shown(cylinderPage, 1002));
        EXPECT_TRUE(Shown(cylinderPage, 1001));
        QLineEdit* size = Edit(cylinderPage, 5465);
        size->setFocus();
        QTest::keyClick(size, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Edit(cylinderPage, 5466));
        Type(cylinderPage, 5465, "1");
        Type(cylinderPage, 5487, "0.05");
        // The size row has its plus in 5487 and its minus in 5467, so the mirror must find the
        // partner by row and not by neighbouring ids.
        EXPECT_EQ(Text(cylinderPage, 5467), CString("-0.050"));
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_TRUE(Stored(cylinder, 'R').present);
        // The page shows the feature's own description, so the expected text is asked from the
        // cone with the same arguments.
        EXPECT_EQ(Text(conePage, 5490), cone.GetDescription(true, false, false, 0, false, false));
        EXPECT_EQ(Text(conePage, 5443), CString("Incl Ang"));
        EXPECT_FALSE(Text(conePage, 5488).IsEmpty());
        EXPECT_TRUE(Shown(conePage, 1003));
        QLineEdit* last = Edit(conePage, 5466);
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Edit(conePage, 5465));
        return IDCANCEL;
    });
    // Stored when the cylinder's tab was left, and kept through Cancel as the clear was refused.
    EXPECT_NEAR(Stored(cylinder, 'R').nominal, 1.0, 1e-12);
    EXPECT_NEAR(Stored(cylinder, 'R').plus, 0.05, 1e-12);
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Bilateral));
}
// The click on an axis acts in two steps: the plane's axis code and the labels change at once, but
// a tolerance is stored only by OK, and then under the axis chosen last.
TEST_F(TolPageWindowTest, APierceAxisClickRelabelsThePlanePageAndOkStoresUnderTheNewAxis) {
    ent_tp plane;
    plane.kind = kKindPlane;
    plane.plane = '5';
    plane.axisCode = '4';
    Place(plane, 1.0, 2.0, 3.0);
    DefaultPlaneBiLatPage page;
    page.SetFeature(&plane);
    Run({&page}, [&](CPropertySheet&) {
        EXPECT_EQ(Text(page, 5303), CString("X"));
        auto* x = qobject_cast<QRadioButton*>(page.GetDlgItem(DefaultPlaneBiLatPage::IDC_X_AXIS)->GetSafeHwnd());
        EXPECT_TRUE(x && x->isChecked());
        EXPECT_TRUE(Shown(page, 1000));
        // This page has a limits button for the pierce row alone; the second one does not exist,
        // rather than being hidden, so Shown must not be asked about it.
        EXPECT_EQ(page.GetDlgItem(1001), nullptr);
        Click(page, DefaultPlaneBiLatPage::IDC_Y_AXIS);
        EXPECT_EQ(plane.axisCode, '9');
        EXPECT_EQ(Text(page, 5303), CString("Y"));
        EXPECT_EQ(Text(page, 5306), CString("Az/x"));
        Type(page, 5457, "2");
        QLineEdit* last = Edit(page, 5466);
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5457));
        // The axis already belongs to the plane here, the tolerance not yet.
        EXPECT_FALSE(Stored(plane, 'Y').present);
        return IDOK;
    });
    EXPECT_NEAR(Stored(plane, 'Y').nominal, 2.0, 1e-12);
    EXPECT_FALSE(Stored(plane, 'X').present);
}
}  // namespace

// A field that is no number keeps the page, with a message naming it and the focus on it, whether the
// page stores on leaving or on OK; nothing is stored until it reads.
TEST_F(TolPageWindowTest, AFieldThatIsNoNumberIsRefusedWithItsNameAndTheFocus) {
    // One case for each kind of field: a nominal, a plus, a minus and a form limit. The cases also
    // span pages that store on leaving and pages that store on OK. A comma is not accepted as the
    // decimal sign, so "1,5" counts as no number.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CTolerancePage>()> make;
        ent_tp feature;
        int field;
        const char* text;
        const char* message;
        char letter;  // what the corrected field stores
    };
    ent_tp point2D;
    point2D.kind = kKindPoint;
    point2D.plane = 'C';
    Place(point2D, -1.0, 0.0, 2.0);
    ent_tp line;
    line.kind = kKindLine;
    line.plane = '5';
    line.axisCode = 'B';
    ent_tp polar = Point3D();
    polar.flags = Bitflags::Polar;
    ent_tp step;
    step.kind = kKindStep;
    step.block.step.stepCode = 303;
    Case cases[] = {
        {"2-D nominal", [] { return std::make_unique<Default2DBiLatPage>(); }, point2D, 5457, "1,5",
         "The nominal of \"Z\" is not a number: the tolerances are unchanged.", 'Z'},
        {"3-D line plus", [] { return std::make_unique<Default3DLine>(); }, line, 5478, "0.0x",
         "The plus tolerance of \"AX/Y\" is not a number: the tolerances are unchanged.", 'I'},
        {"polar point minus", [] { return std::make_unique<Default3DPtPolarBiLatPage>(); }, polar, 5459, "--1",
         "The minus tolerance of \"Pol-R\" is not a number: the tolerances are unchanged.", 'E'},
        {"form limit", [] { return std::make_unique<DefaultOrnTolPage>(); }, step, 5457, "abc",
         "The nominal of \"Flatness\" is not a number: the tolerances are unchanged.", 'X'},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        questions.clear();
        // An entry under a letter outside the rows under test. It makes the list exist with a
        // count of 1, so a partly stored page would show, and it has to be there still after the
        // final OK.
        c.feature.SetTolerance('A', 1.0, 0.1, -0.1, 1, true);
        std::unique_ptr<CTolerancePage> page = c.make();
        page->SetFeature(&c.feature);
        // The nominal of the row that holds the field. It must be filled, since a row with an
        // empty nominal would not be stored once its limit is corrected. For a case about the
        // nominal itself both are the same field.
        const int nominal = c.field == 5478 ? 5477 : c.field == 5459 ? 5457 : c.field;
        Run({page.get()}, [&](CPropertySheet& sheet) {
            Type(*page, nominal, "1");
            Type(*page, c.field, c.text);
            // A first OK from inside the function, which is refused. The sheet stays open with the
            // focus on the field, and the list has not grown.
            PressButton(&sheet, IDOK);
            EXPECT_TRUE(sheet.GetSafeHwnd()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Edit(*page, c.field));
            EXPECT_EQ(c.feature.tolerances->GetCount(), 1);
            // The corrected field lets the second OK, the one returned to Run, go through.
            Type(*page, c.field, "0.5");
            return IDOK;
        });
        ASSERT_FALSE(questions.empty());
        // The first message names the row by its label and tells which of its fields could not be
        // read.
        EXPECT_EQ(questions[0], CString(c.message));
        EXPECT_TRUE(Stored(c.feature, c.letter).present);
        EXPECT_TRUE(Stored(c.feature, 'A').present);
    }
}

// The same refusal on a change of tab: the switch fails, the page stays active with the focus on
// the field, and not even an empty list is made. The valid nominal in the same row is not stored
// by itself either.
TEST_F(TolPageWindowTest, AFieldThatIsNoNumberKeepsTheTabOfAPageThatStoresOnLeaving) {
    ent_tp f;
    f.kind = kKindPoint;
    f.plane = 'A';
    Default2DBiLatPage page;
    Default3DBiLatPage other;
    page.SetFeature(&f);
    other.SetFeature(&f);
    Run({&page, &other}, [&](CPropertySheet& sheet) {
        Type(page, 5457, "1");
        Type(page, 5458, "x");
        EXPECT_FALSE(sheet.SetActivePage(1));
        EXPECT_EQ(sheet.GetActivePage(), &page);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5458));
        EXPECT_EQ(f.tolerances, nullptr);
        return IDCANCEL;
    });
    // Cancel needs no readable fields, and it leaves the feature as it was.
    EXPECT_EQ(f.tolerances, nullptr);
}

TEST_F(TolPageWindowTest, The3DLinePageStoresOnOkAndItsArrowKeysGoRoundTheFiveNominals) {
    ent_tp line;
    line.kind = kKindLine;
    line.plane = '5';
    line.axisCode = 'B';
    Default3DLine page;
    page.SetFeature(&line);
    Run({&page}, [&](CPropertySheet&) {
        EXPECT_EQ(Text(page, 5303), CString("Y"));
        EXPECT_EQ(Text(page, 5304), CString("Z"));
        EXPECT_TRUE(Shown(page, 1000));
        EXPECT_TRUE(Shown(page, 1001));
        EXPECT_EQ(page.GetDlgItem(1002), nullptr);
        QLineEdit* first = Edit(page, 5457);
        first->setFocus();
        // On this page the arrows go round in both directions, from the first nominal to the last
        // angle and back.
        QTest::keyClick(first, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5466));
        QTest::keyClick(Edit(page, 5466), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), first);
        Type(page, 5464, "3");
        Type(page, 5483, "0.25");
        // An angle row is mirrored at the four decimals for angles, not at the three for lengths.
        EXPECT_EQ(Text(page, 5484), CString("-0.2500"));
        Type(page, 5482, "30");
        // The second preset, column 1. The typed plus of 0.25 is replaced as well, by that
        // column's 2 x 0.5 = 1.0 degrees, which is what OK stores further down.
        Click(page, 5435);
        // The untoleranced location nominal goes; the angle's stays.
        EXPECT_EQ(Text(page, 5464), CString());
        EXPECT_EQ(Text(page, 5482), CString("30"));
        // Has to be typed again, because the preset emptied it and an empty nominal would store
        // nothing.
        Type(page, 5464, "3");
        EXPECT_FALSE(Stored(line, 'Z').present);
        return IDOK;
    });
    EXPECT_NEAR(Stored(line, 'Z').nominal, 3.0, 1e-12);
    // The preset gave the untoleranced angle its column's defaults again.
    EXPECT_NEAR(Stored(line, 'J').nominal, 30.0, 1e-12);
    EXPECT_NEAR(Stored(line, 'J').plus, 1.0, 1e-12);
}

// A polar point has its three angle buttons hidden. An oval slot on the same page shows all four,
// but the last three do nothing: after pressing them no dialog has been copied, and then the first
// one opens it.
TEST_F(TolPageWindowTest, OnlyTheFirstLimitsButtonOfThePolar3DPageActs) {
    ent_tp point = Point3D();
    point.flags = Bitflags::Polar;
    ent_tp slot;
    slot.kind = kKindSlot;
    slot.method = 'O';
    slot.plane = 'A';
    Default3DPtPolarBiLatPage pointPage;
    pointPage.SetFeature(&point);
    Run({&pointPage}, [&](CPropertySheet&) {
        EXPECT_TRUE(Shown(pointPage, 1000));
        for (int id : {1001, 1002, 1003}) EXPECT_FALSE(Shown(pointPage, id)) << id;
        return IDCANCEL;
    });
    Default3DPtPolarBiLatPage slotPage;
    slotPage.SetFeature(&slot);
    Run({&slotPage}, [&](CPropertySheet&) {
        for (int id : {1000, 1001, 1002, 1003}) EXPECT_TRUE(Shown(slotPage, id)) << id;
        for (int id : {1001, 1002, 1003}) PressButton(&slotPage, id);
        // Checked before the first button is pressed, as that one does open the dialog.
        EXPECT_EQ(limits, nullptr);
        PressButton(&slotPage, 1000);
        return IDCANCEL;
    });
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->m_nCharacteristic, 531u);
    EXPECT_FALSE(limits->m_bAngle);
}

TEST_F(TolPageWindowTest, APlusTypedForThePolarRadiusOfAPolarSphereIsMirroredIntoItsMinus) {
    ent_tp sphere;
    sphere.kind = kKindSphere;
    sphere.plane = '5';
    sphere.flags = Bitflags::Polar;
    sphere.block.sphere.radius = 0.5;
    sphere.block.sphere.sizeMode = '2';
    Place(sphere, 3.0, 4.0, 0.0);
    DefaultSpherePolarPage page;
    page.SetFeature(&sphere);
    Run({&page}, [&](CPropertySheet&) {
        EXPECT_EQ(Text(page, 5303), CString("Pol-R"));
        Type(page, 5458, "0.05");
        EXPECT_EQ(Text(page, 5459), CString("-0.050"));
        // The nominal is typed last, which the mirror does not mind, but without it the row would
        // not be stored and there would be no minus to check.
        Type(page, 5457, "5");
        return IDOK;
    });
    EXPECT_NEAR(Stored(sphere, 'E').minus, -0.05, 1e-12);
}

namespace {
// An ID circle of actual 10.050 at X -3.2, its format MMC.
ent_tp IdCircle() {
    ent_tp circle;
    circle.kind = kKindCircle;
    circle.plane = '2';
    circle.block.circle.radius = 5.025;
    circle.block.circle.sizeMode = '2';
    circle.flags = Bitflags::MMC;
    Place(circle, -3.2, 1.0, 0.0);
    return circle;
}
}  // namespace

// The feature tolerance grows by a bonus that depends on the actual size and on the chosen
// condition. The hole measures 10.050 with limits 9.9 and 10.1. Under MMC the bonus counts from
// the smallest hole, 10.050 - 9.9 = 0.15; under LMC from the largest, 10.1 - 10.050 = 0.05.
TEST_F(TolPageWindowTest, TheMaterialConditionPageTakesWhatIsTypedAndClicked) {
    ent_tp circle = IdCircle();
    DefaultMMCPage page;
    page.SetFeature(&circle);
    Run({&page}, [&](CPropertySheet&) {
        Type(page, 5457, "5");
        EXPECT_EQ(Text(page, 5457), CString("-5"));
        EXPECT_EQ(Edit(page, 5457)->cursorPosition(), 2);
        Type(page, 5464, "1");
        Type(page, 5465, "10.0");
        Type(page, 5466, "0.05");
        EXPECT_EQ(Text(page, 5467), CString("-0.050000"));
        Type(page, 5466, "0.1");
        // The minus is typed after the plus, because typing a plus overwrites it with the mirrored
        // value.
        Type(page, 5467, "-0.1");
        Type(page, 5448, "0.01");
        EXPECT_EQ(Text(page, 5451), CString("0.1500"));
        // The total is the typed 0.01 plus the bonus of 0.15.
        EXPECT_EQ(Text(page, 5453), CString("0.1600"));
        EXPECT_EQ(Text(page, 5454), CString("MMC "));
        // Changing the condition recalculates the bonus and relabels the page. The system's format
        // follows immediately, without waiting for OK.
        Click(page, 5536);
        EXPECT_EQ(Text(page, 5451), CString("0.0500"));
        EXPECT_EQ(Text(page, 5454), CString("LMC "));
        EXPECT_EQ(Text(page, 5533), CString("LMC "));
        EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::LMC)) << "at once";
        Click(page, 5442);
        EXPECT_EQ(Text(page, 5442), CString("IR"));
        EXPECT_EQ(Text(page, 5465), CString("5.0000"));
        EXPECT_EQ(Text(page, 5466), CString("0.0500"));
        EXPECT_EQ(Text(page, 5467), CString("-0.0500"));
        // As on the bilateral page, the size label stores the halved tolerance at the click, so it
        // can be checked while the sheet is open.
        EXPECT_NEAR(Stored(circle, 'R').nominal, 5.0, 1e-12);
        EXPECT_NEAR(Stored(circle, 'R').minus, -0.05, 1e-12);
        Click(page, 5442);
        EXPECT_EQ(Text(page, 5442), CString("ID"));
        EXPECT_EQ(Text(page, 5465), CString("10.0000"));
        EXPECT_EQ(Text(page, 5466), CString("0.1000"));
        return IDOK;
    });
    EXPECT_NEAR(Stored(circle, 'R').nominal, 10.0, 1e-12);
    EXPECT_NEAR(Stored(circle, 'X').nominal, -5.0, 1e-12);
    EXPECT_NEAR(Stored(circle, 'F').nominal, 0.01, 1e-12);
    // Under G goes the total that held when the page was stored, 0.01 and the LMC bonus of 0.05.
    EXPECT_NEAR(Stored(circle, 'G').nominal, 0.06, 1e-12);
    // The circle came in with the MMC bit; storing replaces it, so the two are not set together.
    EXPECT_TRUE(circle.flags.TestBits(Bitflags::LMC));
    EXPECT_FALSE(circle.flags.TestBits(Bitflags::MMC));
}

TEST_F(TolPageWindowTest, TheMaterialConditionPageShowsItsPicturesAngleAndLimits) {
    ent_tp circle = IdCircle();
    circle.SetTolerance('F', 0.01, 0.0, 0.0, 1, false);
    DefaultMMCPage page;
    page.SetFeature(&circle);
    CString before, after;
    Run({&page}, [&](CPropertySheet&) {
        for (int id : {5535, 5536, 5537}) {
            auto* button = dynamic_cast<CBitmapButton*>(page.GetDlgItem(id));
            EXPECT_TRUE(button && button->HasBitmaps()) << id;
        }
        // The nominal for X equals the actual -3.2 and the one for Y is off by 1, so the position
        // error is 1 and is shown as a diameter, 2.0000, in the limits dialog.
        Type(page, 5457, "-3.2");
        Type(page, 5464, "2");
        before = Text(page, 5449);
        // The click on the angle switches its notation and sets the bit in the circle. The text
        // must differ before and after, though the angle is the same.
        Click(page, 5449);
        after = Text(page, 5449);
        Click(page, 1000);
        return IDCANCEL;
    });
    EXPECT_NE(before, after);
    EXPECT_TRUE(circle.flags.TestBits(Bitflags::DMS));
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->m_nCharacteristic, 615u);
    EXPECT_EQ(limits->m_strActual, CString("2.0000"));
    // The tolerance put under F before the sheet opened; the dialog gets it apart from the total,
    // which is passed as the plus.
    EXPECT_EQ(limits->m_strNominal, CString("0.0100"));
    // The total: the feature tolerance and the whole default size band as MMC bonus beyond it.
    EXPECT_EQ(limits->m_strPlus, CString("0.0900"));
    EXPECT_EQ(limits->m_strMinus, CString("0.0"));
}

// Three features each start with one tolerance under R. The circle is used by three cases in turn,
// so each must leave its list as it found it, or the next would fail. The point pages are included
// because they read their fields separately from the size rows.
TEST_F(TolPageWindowTest, TextThatIsNoNumberKeepsThePositionPagesAndTheirTolerances) {
    ent_tp circle = IdCircle();
    circle.SetTolerance('R', 10.0, 0.1, -0.1, 1, false);
    ent_tp planar = Point3D();
    planar.plane = 'A';
    planar.SetTolerance('R', 1.0, 0.1, -0.1, 1, false);
    ent_tp spatial = Point3D();
    spatial.SetTolerance('R', 1.0, 0.1, -0.1, 1, false);
    using Make = std::function<std::unique_ptr<CPositionTolPage>()>;
    const Make mmc = [] { return std::make_unique<DefaultMMCPage>(); };
    const Make planarPage = [] { return std::make_unique<DefaultPtMMCPage>(); };
    const Make spatialPage = [] { return std::make_unique<Default3DPtMMCPage>(); };
    struct Case {
        const char* what;
        ent_tp* feature;
        Make make;
        int field;
    } cases[] = {
        {"size plus", &circle, mmc, 5466},
        {"nominal", &circle, mmc, 5464},
        {"feature tolerance", &circle, mmc, 5448},
        {"point in a plane", &planar, planarPage, 5464},
        {"point in space", &spatial, spatialPage, 5465},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CPositionTolPage> page = c.make();
        page->SetFeature(c.feature);
        questions.clear();
        Run({page.get()}, [&](CPropertySheet& sheet) {
            Type(*page, 5457, "1");
            // Size limits, position nominals and the feature tolerance are refused in the same
            // way.
            Type(*page, c.field, "1,5");
            PressButton(&sheet, IDOK);
            EXPECT_EQ(QApplication::focusWidget(), Edit(*page, c.field)) << c.what;
            // The sheet is left with Cancel and the clear is refused, so a value stored by the
            // failed OK would still be there to be found.
            return IDCANCEL;
        });
        ASSERT_FALSE(questions.empty()) << c.what;
        EXPECT_NE(questions[0].Find("is not a number"), -1) << c.what;
        EXPECT_EQ(c.feature->tolerances->GetCount(), 1) << c.what;
        EXPECT_NEAR(Stored(*c.feature, 'R').plus, 0.1, 1e-12) << c.what;
    }
}

// Both pages work on the same entry under R. Leaving a tab stores it and showing the other reads
// it again, so an edit on either side appears on the other, at four decimals on the material
// condition page and at three on the bilateral one.
TEST_F(TolPageWindowTest, ASizeGoesBetweenTheBilateralAndTheMaterialConditionPage) {
    ent_tp cylinder;
    cylinder.kind = kKindCylinder;
    cylinder.plane = '2';
    cylinder.block.cylinder.radius = 5.025;
    cylinder.block.cylinder.sizeMode = '2';
    struct Case {
        const char* what;
        ent_tp feature;
        std::function<std::unique_ptr<CTolerancePage>()> bilateral;
        // The field ids differ because the cylinder page has its size row elsewhere than the
        // circle's first row.
        int nominal, plus;  // the size row of the bilateral page
    } cases[] = {
        {"circle", IdCircle(), [] { return std::make_unique<Default3DBiLatPage>(); }, 5457, 5458},
        {"cylinder", cylinder, [] { return std::make_unique<DefaultCylBiLatPage>(); }, 5465, 5487},
    };
    for (Case& c : cases) {
        // Replaces the MMC bit that the circle is made with, so both cases start from the
        // bilateral format.
        c.feature.flags = Bitflags::Bilateral;
        std::unique_ptr<CTolerancePage> bilateral = c.bilateral();
        DefaultMMCPage mmc;
        bilateral->SetFeature(&c.feature);
        mmc.SetFeature(&c.feature);
        Run({bilateral.get(), &mmc}, [&](CPropertySheet& sheet) {
            Type(*bilateral, c.nominal, "10.000");
            Type(*bilateral, c.plus, "0.020");
            EXPECT_TRUE(sheet.SetActivePage(1));
            EXPECT_EQ(Text(mmc, 5465), CString("10.0000")) << c.what;
            EXPECT_EQ(Text(mmc, 5466), CString("0.0200")) << c.what;
            // The actual size, twice the radius of 5.025, does not depend on the tolerance just
            // typed.
            EXPECT_EQ(Text(mmc, 5462), CString("10.0500")) << c.what;
            Type(mmc, 5465, "10.04");
            Type(mmc, 5448, "0.01");
            EXPECT_TRUE(sheet.SetActivePage(0));
            EXPECT_EQ(Text(*bilateral, c.nominal), CString("10.040")) << c.what;
            EXPECT_EQ(Text(*bilateral, c.plus), CString("0.020")) << c.what;
            return IDOK;
        });
        EXPECT_NEAR(Stored(c.feature, 'R').nominal, 10.04, 1e-12) << c.what;
        // The bilateral page was stored last and has no field for the feature tolerance, yet the
        // 0.01 entered on the other page is still there.
        EXPECT_NEAR(Stored(c.feature, 'F').nominal, 0.01, 1e-12) << c.what;
        EXPECT_TRUE(c.feature.flags.TestBits(Bitflags::Bilateral)) << "the last page left stores its format";
    }
}

// The order is X, Y, Z and then the feature tolerance in 5448, and it goes round: Down from the
// last comes to X, and Up from X returns to the last.
TEST_F(TolPageWindowTest, TheArrowKeysGoThroughTheNominalsOfThePointPageInSpace) {
    ent_tp point = Point3D();
    Default3DPtMMCPage page;
    page.SetFeature(&point);
    Run({&page}, [&](CPropertySheet&) {
        auto* button = dynamic_cast<CBitmapButton*>(page.GetDlgItem(5537));
        EXPECT_TRUE(button && button->HasBitmaps());
        EXPECT_EQ(Text(page, 5533), CString("RFS"));
        QLineEdit* y = Edit(page, 5464);
        y->setFocus();
        QTest::keyClick(y, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5465));
        QTest::keyClick(Edit(page, 5465), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5448));
        QTest::keyClick(Edit(page, 5448), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5457));
        QTest::keyClick(Edit(page, 5457), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Edit(page, 5448));
        return IDCANCEL;
    });
}
