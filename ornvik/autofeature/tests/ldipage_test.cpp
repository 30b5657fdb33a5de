// The line laser's qualification page in a wizard sheet of its own: what it shows of the settings, what
// Next stores and sends to the scanner, and where Back and Next go.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/tests/support/standinpage.h"
#include "ornvik/model/laserscansettings.h"
#include "ornvik/autofeature/ldipage.h"

namespace {
using P = CLdiPage;

// Run shows the page in a sheet, and the modal responder installed in SetUp plays the test's steps
// on that sheet while DoModal waits. What the page sends to the scanner lands in sent, and the
// text of its message boxes in messages, so a test reads both after Run has returned.
class LdiPageTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        settings.laserSet = [this](int sensor, int parameter, int value) {
            sent.push_back({sensor, parameter, value});
            return 0;
        };
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            // Message boxes raised by the page come to this same responder, so they are sorted out
            // first; the code below casts the window to a CPropertySheet without asking.
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            drive(*static_cast<CPropertySheet*>(r.window));
            // Cancel closes the sheet whatever page the steps ended on. The tests look at settings
            // after this, so what Next has stored must survive a cancelled sheet.
            static_cast<CPropertySheet*>(r.window)->PressButton(PSBTN_CANCEL);
            return INT_PTR(IDCANCEL);
        });
    }
    void TearDown() override {
        // The responder captures this fixture, so it goes before the base class tears down the
        // GUI.
        scope.reset();
        GuiTest::TearDown();
    }

    // Runs the page between the Qualify page and the qualification page.
    void Run(const std::function<void(CPropertySheet&)>& what) {
        StandInPage qualify(4048), qualification(485);
        CPropertySheet sheet("Probes / Sensor Manager");
        sheet.AddPage(&qualify);
        sheet.AddPage(&page);
        sheet.AddPage(&qualification);
        sheet.SetWizardMode();
        // Starting on the middle page gives both Back and Next a neighbour to go to.
        sheet.SetActivePage(&page);
        drive = what;
        sheet.DoModal();
    }

    // The caption must match exactly, with its ampersand, and the first match among the nested
    // children wins. A caption that is not found gives null.
    template <class Button>
    Button* ByCaption(CWnd& wnd, const char* caption) {
        for (Button* b : wnd.GetSafeHwnd()->findChildren<Button*>())
            if (b->text() == QString::fromUtf8(caption)) return b;
        return nullptr;
    }
    bool Press(CPropertySheet& sheet, const char* caption) {
        QAbstractButton* b = ByCaption<QAbstractButton>(sheet, caption);
        // A missing, disabled or hidden button counts as not pressed, so a true result also proves
        // that the operator could have reached it.
        if (!b || !b->isEnabled() || !b->isVisibleTo(sheet.GetSafeHwnd())) return false;
        b->click();
        return true;
    }
    bool Checked(const char* caption) {
        QRadioButton* b = ByCaption<QRadioButton>(page, caption);
        return b && b->isChecked();
    }
    CString Exposure() {
        CString text;
        page.GetDlgItemText(P::IDC_EXPOSURE, text);
        return text;
    }
    static UINT Shown(CPropertySheet& sheet) { return sheet.GetActivePage()->GetTemplateID(); }

    struct Sent {
        int sensor, parameter, value;
        bool operator==(const Sent&) const = default;
    };
    // Must stay declared before page, which is bound to it on construction; members are
    // initialised in the order of their declaration.
    LaserScanSettings settings;
    P page{settings};
    std::vector<Sent> sent;
    std::vector<CString> messages;
    std::function<void(CPropertySheet&)> drive;
    std::unique_ptr<CModalResponderScope> scope;
};

TEST_F(LdiPageTest, ShowsTheSettingsAndTheWizardButtons) {
    const struct {
        int density, sensor;
        double exposure;
        const char *densityItem, *sensorItem, *exposureText;
    } cases[] = {
        {240, 0, 0.008333333333333, "240 pps", "Sensor 0", "0.0083"},
        {480, 1, 0.005, "480 pps", "Sensor 1", "0.0050"},
        // Any density but 240 shows as 480.
        {300, 2, 0.0166, "480 pps", "Auto-Select", "0.0166"},
    };
    EXPECT_EQ(page.GetCaption(), AfxLoadString(8280001));
    EXPECT_EQ(page.GetCaption(), "Laser Design Scanning Laser Qualification");
    // One page object is shown three times with different settings, so the page has to read them
    // afresh at each showing and not just when it is built.
    for (const auto& c : cases) {
        settings.density = c.density;
        settings.sensor = c.sensor;
        settings.exposure = c.exposure;
        Run([&](CPropertySheet& sheet) {
            EXPECT_TRUE(Checked(c.densityItem)) << c.density;
            EXPECT_TRUE(Checked(c.sensorItem)) << c.sensor;
            EXPECT_EQ(Exposure(), c.exposureText);
            EXPECT_TRUE(ByCaption<QAbstractButton>(sheet, "< &Back")->isEnabled());
            EXPECT_TRUE(ByCaption<QAbstractButton>(sheet, "&Next >")->isEnabled());
            EXPECT_FALSE(ByCaption<QAbstractButton>(sheet, "Finish")->isVisibleTo(sheet.GetSafeHwnd()));
        });
    }
}

TEST_F(LdiPageTest, NextStoresTheChoicesAndSetsTheScannerForTheQualification) {
    const struct {
        // In the first case the field shows 0.0083 but 0.008333333333333 must be stored, so the
        // rounded text may not be read back when nobody typed. The third case checks that blanks
        // around the number are accepted.
        const char *densityItem, *sensorItem, *typed;  // typed null: the exposure as shown
        int density, sensor;
        double exposure;
        int densityCode;
    } cases[] = {
        {"480 pps", "Sensor 1", nullptr, 480, 1, 0.008333333333333, 3},
        {"240 pps", "Auto-Select", "0.0050", 240, 2, 0.005, 2},
        {"480 pps", "Sensor 0", " 0.000001 ", 480, 0, 0.000001, 3},
    };
    for (const auto& c : cases) {
        // Resetting brings back the default exposure that the first case expects, but also wipes
        // the laserSet callback, which is why it is installed again below.
        settings = LaserScanSettings{};
        settings.density = 240;
        settings.laserSet = [this](int sensor, int parameter, int value) {
            sent.push_back({sensor, parameter, value});
            return 0;
        };
        sent.clear();
        Run([&](CPropertySheet& sheet) {
            ByCaption<QRadioButton>(page, c.densityItem)->click();
            ByCaption<QRadioButton>(page, c.sensorItem)->click();
            if (c.typed) page.SetDlgItemText(P::IDC_EXPOSURE, c.typed);
            ASSERT_TRUE(Press(sheet, "&Next >"));
            EXPECT_EQ(Shown(sheet), 485u);
        });
        EXPECT_EQ(settings.density, c.density);
        EXPECT_EQ(settings.sensor, c.sensor);
        EXPECT_DOUBLE_EQ(settings.exposure, c.exposure) << "an untouched exposure keeps its full precision";
        // The vector comparison fixes the order of the calls as well as their values. The sensor
        // argument is -1 whichever sensor was chosen, and the density goes out as a code: 240 as
        // 2, 480 as 3.
        EXPECT_EQ(sent, (std::vector<Sent>{{-1, 8, 5000}, {-1, 9, 5000}, {-1, 32, c.densityCode}}));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(LdiPageTest, AnExposureThatIsNoNumberOrOutOfRangeKeepsThePageAndTheSettings) {
    // Besides text and an empty field, these lie outside the range on both sides: 0.0000001 is
    // refused where the test above stores 0.000001, and 0.02 is refused where 0.008333333333333
    // passes.
    for (const char* typed : {"abc", "", "0.02", "0.0000001", "-0.005"}) {
        settings.exposure = 0.008;
        settings.density = 240;
        messages.clear();
        sent.clear();
        Run([&](CPropertySheet& sheet) {
            // The density is changed along with the bad exposure, so finding 240 afterwards shows
            // that a refused exposure stops the other choices from being stored too.
            ByCaption<QRadioButton>(page, "480 pps")->click();
            page.SetDlgItemText(P::IDC_EXPOSURE, typed);
            Press(sheet, "&Next >");
            EXPECT_EQ(Shown(sheet), P::IDD) << typed;
        });
        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_EQ(messages[0], AfxLoadString(551));
        EXPECT_EQ(settings.exposure, 0.008);
        EXPECT_EQ(settings.density, 240);
        EXPECT_TRUE(sent.empty());
    }
}

TEST_F(LdiPageTest, BackGoesToTheQualifyPageAndNoLibraryMeansNoCall) {
    // With an empty callback Next must still store and move on; calling an empty std::function
    // would throw.
    settings.laserSet = nullptr;
    Run([&](CPropertySheet& sheet) {
        ASSERT_TRUE(Press(sheet, "&Next >"));
        EXPECT_EQ(Shown(sheet), 485u);
        ASSERT_TRUE(Press(sheet, "< &Back"));
        sheet.SetActivePage(&page);
        ASSERT_TRUE(Press(sheet, "< &Back"));
        EXPECT_EQ(Shown(sheet), 4048u);
    });
    EXPECT_TRUE(sent.empty());
    // CreateObject builds the page without any arguments, so the class needs a default constructor
    // beside the one that takes settings. The object comes from the heap and belongs to the
    // caller, hence the delete.
    CObject* created = RUNTIME_CLASS(CLdiPage)->CreateObject();
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CPropertyPage))) << "the wizard may create the page by class";
    delete created;
}
}  // namespace
