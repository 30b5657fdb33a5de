// The option query and the system-options sheet of the main window.
#include "framework/core/profile.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/app/optionquery.h"
#include "ornvik/app/pimsysoption.h"
#include "ornvik/app/systemoptionpages.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "startedapptest.h"

namespace {
void WriteInt(const char* section, const char* key, int value) { AfxGetProfile().WriteProfileInt(section, key, value); }
}  // namespace

class OptionQueryTest : public GuiTest {
protected:
    void TearDown() override {
        displayMode = DisplayMode::Full;
        systemState.machineFlags.SetWord(0);
        GuiTest::TearDown();
    }
};

TEST_F(OptionQueryTest, EachOptionAnswersFromItsOwnSetting) {
    const struct {
        int option;
        DWORD flags;
        DisplayMode mode;
        int headModel;  // -2: not stored
        int kdm, def, compMode;
        bool on;
    } cases[] = {
        {153, 0, DisplayMode::Full, -2, -2, -2, -2, true},
        {153, 0, DisplayMode::PimoraPlus, -2, -2, -2, -2, false},
        {154, 0, DisplayMode::Pimora, -2, -2, -2, -2, false},
        {178, 0, DisplayMode::Full, -2, -2, -2, -2, true},
        {40029, 0, DisplayMode::Pimora, -2, -2, -2, -2, false},
        {206, 0, DisplayMode::PimoraPlus, -2, -2, -2, -2, false},
        {206, 0, DisplayMode::Full, -2, -2, -2, -2, true},
        {155, 0, DisplayMode::PimoraPlus, -2, -2, -2, -2, true},
        {155, 0, DisplayMode::Pimora, -2, -2, -2, -2, false},
        {168, CMMflags::MotorizedHead, DisplayMode::Full, 8, -2, -2, -2, true},
        {168, CMMflags::MotorizedHead, DisplayMode::Full, 12, -2, -2, -2, false},
        {168, 0, DisplayMode::Full, 8, -2, -2, -2, false},
        {227, CMMflags::MotorizedHead, DisplayMode::Full, 15, -2, -2, -2, true},
        {227, CMMflags::MotorizedHead, DisplayMode::Full, 11, -2, -2, -2, true},
        {227, CMMflags::MotorizedHead, DisplayMode::Full, -2, -2, -2, -2, false},
        {169, 0, DisplayMode::Full, -2, -2, -2, -2, false},
        {169, 0, DisplayMode::Full, -2, 1, -2, -2, true},
        {169, 0, DisplayMode::Full, -2, -1, -2, -2, false},
        {183, CMMflags::Scr200, DisplayMode::Full, -2, -2, -2, -2, true},
        {183, CMMflags::Mcr20, DisplayMode::Full, -2, -2, -2, -2, false},
        {184, 0, DisplayMode::Full, -2, -2, 1, -2, true},
        {184, 0, DisplayMode::Full, -2, -2, -2, -2, false},
        {226, 0, DisplayMode::Full, -2, -2, -2, 1, true},
        {226, 0, DisplayMode::Full, -2, -2, -2, 2, false},
        {283, CMMflags::Mcr20, DisplayMode::Full, -2, -2, -2, -2, true},
        {283, CMMflags::Scr200, DisplayMode::Full, -2, -2, -2, -2, false},
        {345, 0, DisplayMode::Pimora, -2, -2, -2, -2, true},
        {40039, 0xFFFFFFFF, DisplayMode::Full, -2, 1, 1, 1, false},
        {40054, CMMflags::RotaryAxis, DisplayMode::Full, -2, -2, -2, -2, true},
        {40054, 0, DisplayMode::Full, -2, -2, -2, -2, false},
        {1, 0xFFFFFFFF, DisplayMode::Full, 8, 1, 1, 1, false},
    };
    for (const auto& c : cases) {
        CProfile& profile = AfxGetProfile();
        profile.DeleteKey("PROBE SYSTEM", "Probe Head Model");
        profile.DeleteKey("SYSTEM SETTINGS", "KDM");
        profile.DeleteKey("SYSTEM SETTINGS", "def");
        profile.DeleteKey("COMP SETTINGS", "Mode");
        if (c.headModel != -2) WriteInt("PROBE SYSTEM", "Probe Head Model", c.headModel);
        if (c.kdm != -2) WriteInt("SYSTEM SETTINGS", "KDM", c.kdm);
        if (c.def != -2) WriteInt("SYSTEM SETTINGS", "def", c.def);
        if (c.compMode != -2) WriteInt("COMP SETTINGS", "Mode", c.compMode);
        systemState.machineFlags.SetWord(c.flags);
        displayMode = c.mode;
        EXPECT_EQ(IsOptionEnabled(c.option), c.on) << "option " << c.option << " head " << c.headModel;
    }
}

class SystemOptionsTest : public StartedAppTest {
protected:
    // Opens the sheet; the responder sees it, goes to page goTo (-1: stays) and presses the button.
    void Run(int goTo, int button) {
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
            EXPECT_NE(sheet, nullptr);
            if (!sheet) return IDCANCEL;
            ++opened;
            startPage = sheet->GetActiveIndex();
            captions.clear();
            for (int i = 0; i < sheet->GetPageCount(); ++i) captions.push_back(sheet->GetPage(i)->GetCaption());
            if (goTo >= 0) {
                EXPECT_TRUE(sheet->SetActivePage(goTo));
            }
            PressButton(sheet, button);
            return button;
        });
        m_frame->OnSystemOptions();
    }
    int opened = 0;
    int startPage = -1;
    std::vector<CString> captions;
};

TEST_F(SystemOptionsTest, TheSheetHasItsFifteenPagesAndReopensWhereOkLeftIt) {
    Run(5, IDOK);
    EXPECT_EQ(captions, (std::vector<CString>{"Report States", "Feature Characteristics", "CMM Charteristics",
                                              "Enhanced Features", "Tolerance", "Probes / Sensors", "File Locations",
                                              "Graphic Controls", "Available Features", "Digital I/O",
                                              "Report Config", "Colors", "Form Ctrl", "SPC Formats",
                                              "Tolerance Codes"}));
    EXPECT_EQ(startPage, 0);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "default page"), CString("5"));

    Run(2, IDCANCEL);
    EXPECT_EQ(startPage, 5);
    Run(-1, IDCANCEL);
    EXPECT_EQ(startPage, 5);
}

TEST_F(SystemOptionsTest, AStoredStartPageOutsideTheSheetOpensTheFirst) {
    for (int stored : {15, -1, 99}) {
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "default page", stored);
        Run(-1, IDCANCEL);
        EXPECT_EQ(startPage, 0) << stored;
    }
}

TEST_F(SystemOptionsTest, TheEditLockAndTheEntryEditionKeepTheSheetClosed) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "KDM", 1);
    Run(-1, IDOK);
    EXPECT_EQ(opened, 0);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "KDM", 0);
    displayMode = DisplayMode::PimoraPlus;
    {
        // The entry edition opens its own options instead; its folder questions are answered Yes.
        bool entryOptions = false;
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            if (dynamic_cast<MyDefaultSheet*>(r.window)) ++opened;
            if (dynamic_cast<PimSysOption*>(r.window)) entryOptions = true;
            return r.kind == ModalKind::MessageBox ? IDYES : IDCANCEL;
        });
        m_frame->OnSystemOptions();
        EXPECT_TRUE(entryOptions);
    }
    EXPECT_EQ(opened, 0);
    displayMode = DisplayMode::Full;
    Run(-1, IDOK);
    EXPECT_EQ(opened, 1);
}

TEST_F(SystemOptionsTest, TheVectorFlagGoesThroughTheCmmPageOnOkOnly) {
    m_frame->Settings().m_bVector = TRUE;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
        auto* cmm = dynamic_cast<DefaultCMMPage*>(sheet->GetPage(2));
        EXPECT_TRUE(cmm && cmm->m_bVector);
        if (cmm) cmm->m_bVector = FALSE;
        PressButton(sheet, IDCANCEL);
        return IDCANCEL;
    });
    m_frame->OnSystemOptions();
    EXPECT_TRUE(m_frame->Settings().m_bVector);
}

TEST_F(SystemOptionsTest, TheReportConfigurationsOpenTheirOnePage) {
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
        EXPECT_NE(sheet, nullptr);
        if (!sheet) return IDCANCEL;
        EXPECT_EQ(sheet->GetPageCount(), 1);
        EXPECT_EQ(sheet->GetPage(0)->GetCaption(), CString("Report Config"));
        PressButton(sheet, IDCANCEL);
        return IDCANCEL;
    });
    m_frame->OnReportConfiguration();
}
