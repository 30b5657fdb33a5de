// The tolerance band, system defaults and feature header dialogs from OrnRepro's menus, and which of the
// database commands are offered when.
#include <QToolBar>
#include "ornrepro/featureheaderview.h"
#include "ornrepro/systemdefaults.h"
#include "ornrepro/tolband.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/fontdialog.h"
#include "reprodialogtest.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

using ReproDialogsTest = ReproDialogTest;

// The first part opens the dialog on its defaults and cancels it. The loop then types one band per
// run and presses OK. The accepted range leaves out its lower end and includes its upper: "0" and
// "-0.1" are refused and "1" passes. "abc" is refused too instead of being read as zero or as a
// default.
TEST_F(ReproDialogsTest, TheToleranceBandDialogShowsItsValuesAndRefusesABandOutsideZeroToOne) {
    CString shownBand, shownLimit;
    {
        CTolBand dlg;
        DialogAnswers answers;
        // The handler runs inside DoModal, while the controls exist, so the texts are copied into
        // locals and compared after the dialog has closed.
        answers.On<CTolBand>([&](CTolBand& d) {
            shownBand = DlgText(d, CTolBand::IDC_BAND);
            shownLimit = DlgText(d, CTolBand::IDC_LIMIT);
            return INT_PTR(IDCANCEL);
        });
        dlg.DoModal();
    }
    EXPECT_EQ(shownBand, "0.00200");
    EXPECT_EQ(shownLimit, "10.00");

    struct Case {
        const char* band;
        bool accepted;
    };
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"-0.1", false}, Case{"abc", false}}) {
        CTolBand dlg;
        bool stayed = false, selected = false;
        DialogAnswers answers;
        answers.On<CTolBand>([&](CTolBand& d) {
            TypeInto(d, CTolBand::IDC_BAND, c.band);
            PressButton(&d, IDOK);
            // A refused OK leaves the dialog open, so its modal result is not yet IDOK at this
            // point.
            stayed = d.GetModalResult() != IDOK;
            auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(CTolBand::IDC_BAND)->GetSafeHwnd());
            // After a refusal the band field has the focus and its whole text is selected, so the
            // next typing replaces the bad value.
            selected = d.GetSafeHwnd()->focusWidget() == edit && edit->selectedText() == QString::fromUtf8(c.band);
            return INT_PTR(IDCANCEL);
        });
        // The handler returns IDCANCEL in every case. An accepted band still gives IDOK, because
        // the result set by the pressed button wins over the handler's answer. For a refused band
        // the IDCANCEL is what closes the dialog.
        EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.band;
        EXPECT_EQ(stayed, !c.accepted) << c.band;
        EXPECT_EQ(selected, !c.accepted) << c.band;
        // The refusal is silent: focus and selection are the only sign, with no message box.
        EXPECT_TRUE(answers.boxes.empty()) << c.band;
        if (c.accepted) {
            EXPECT_EQ(dlg.m_dBand, 1.0);
        }
    }
}

TEST_F(ReproDialogsTest, AddToleranceBandGivesTheBandToTheFeaturesWithoutOneAndKeepsTheDialogsSettings) {
    StartWithIndex();
    // index.ORS opens on study 3, as the feature header test shows, so study 1 is made current
    // here for the command to work on the features checked below.
    Doc()->m_nCurrentStudy = 1;
    {
        DialogAnswers answers;
        answers.On<CTolBand>([&](CTolBand& dlg) {
            TypeInto(dlg, CTolBand::IDC_BAND, "0.004");
            TypeInto(dlg, CTolBand::IDC_LIMIT, "12.5");
            dlg.CheckDlgButton(CTolBand::IDC_HIGHLIGHT, 1);
            PressButton(&dlg, IDOK);
            return INT_PTR(IDOK);
        });
        Pick({"DataBase", "Add &Tolerance Band"});
        // Three characteristics of study 1 are checked below. 7/115 and 9/116 had no band and are
        // the two counted, while 7/118 already has 0.05 and is left out. The message prints the
        // typed 0.004 with five decimals.
        EXPECT_EQ(answers.boxes, std::vector<CString>{"Updated 2 Features with the\ntolerance band of 0.00400"});
    }
    EXPECT_TRUE(Doc()->m_bChanged);
    EXPECT_EQ(Db().GetToleranceBand(1, 7, 115), 0.004);
    EXPECT_EQ(Db().GetToleranceBand(1, 9, 116), 0.004);
    EXPECT_EQ(Db().GetToleranceBand(1, 7, 118), 0.05) << "a band already given stays";
    // The profile keeps the band as text with five decimals, and the next dialog shows exactly
    // this text.
    EXPECT_EQ(AfxGetProfile().GetProfileString("Default", "Tol Band"), "0.00400");
    EXPECT_EQ(Db().GetPassFailLimit(), 12.5);
    EXPECT_EQ(Doc()->m_dRRLimit, 12.5);
    EXPECT_TRUE(Doc()->m_bHighlightFails);
    EXPECT_EQ(Db().GetHighlightFails(), 1);

    // Every feature has its band now: no message, and an unchanged document stays unchanged.
    Doc()->m_bChanged = false;
    // The earlier answers were confined to their own block, so this handler and its empty list of
    // boxes belong to the second run alone.
    DialogAnswers again;
    again.On<CTolBand>([&](CTolBand& dlg) {
        EXPECT_EQ(DlgText(dlg, CTolBand::IDC_BAND), "0.00400") << "the band comes from the profile";
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    Pick({"DataBase", "Add &Tolerance Band"});
    EXPECT_TRUE(again.boxes.empty());
    EXPECT_FALSE(Doc()->m_bChanged);
}

TEST_F(ReproDialogsTest, ChoosingAFontWritesItToTheProfileAtOnceAndOKWritesTheCompanyLines) {
    StartWithIndex();
    // These are copies, taken before the dialog runs, so a change to the document's own font or
    // colour would show up in the comparisons below.
    const LOGFONT before = Doc()->m_lfReport;
    const COLORREF colourBefore = Doc()->m_crReport;
    {
        DialogAnswers answers;
        // The font and colour dialogs are both opened by the preferences dialog's font button,
        // nested inside its handler, so all three answers must be in place before the menu item is
        // picked.
        answers.On<CFontDialog>([](CFontDialog& dlg) {
            LOGFONT lf;
            dlg.GetCurrentFont(&lf);
            lf.lfHeight = -21;
            lf.lfWeight = 700;
            lf.lfItalic = 1;
            std::strcpy(lf.lfFaceName, "Courier");
            dlg.SetCurrentFont(lf);
            return INT_PTR(IDOK);
        });
        answers.On<CColorDialog>([](CColorDialog& dlg) {
            dlg.SetCurrentColor(RGB(10, 20, 30));
            return INT_PTR(IDOK);
        });
        answers.On<CSystemDefaults>([](CSystemDefaults& dlg) {
            PressButton(&dlg, CSystemDefaults::IDC_CHOOSE_FONT);
            // The outer dialog is cancelled although both inner ones were accepted. This separates
            // what is written at once from what waits for OK.
            return INT_PTR(IDCANCEL);
        });
        Pick({"Tools", "Preferences"});
    }
    // This refers to the program's one profile and is no copy, so the checks after the second
    // dialog see what its OK has written.
    const CProfile& profile = AfxGetProfile();
    // The colour is stored as one integer with red in the lowest byte: 10 + 20 * 256 + 30 * 65536
    // = 1971210.
    EXPECT_EQ(profile.GetProfileInt("Default", "clr", 0), int(RGB(10, 20, 30)));
    EXPECT_EQ(profile.GetProfileInt("Default", "lfHeight", 0), -21);
    EXPECT_EQ(profile.GetProfileInt("Default", "lfWeight", 0), 700);
    EXPECT_EQ(profile.GetProfileInt("Default", "lfItalic", 0), 1);
    EXPECT_EQ(profile.GetProfileString("Default", "lfFaceName"), "Courier");
    EXPECT_EQ(Doc()->m_lfReport.lfHeight, before.lfHeight) << "cancelled: the document keeps its font";
    EXPECT_EQ(CString(Doc()->m_lfReport.lfFaceName), CString(before.lfFaceName));
    EXPECT_EQ(Doc()->m_crReport, colourBefore);
    EXPECT_FALSE(Doc()->m_bChanged);
    EXPECT_FALSE(profile.HasKey("Default", "Cust Name 1")) << "the company lines reach the profile only by OK";

    CString shown[4];
    DialogAnswers answers;
    answers.On<CSystemDefaults>([&](CSystemDefaults& dlg) {
        // The loop relies on the ids of the four line fields being consecutive from IDC_LINE1.
        for (int i = 0; i < 4; ++i) shown[i] = DlgText(dlg, CSystemDefaults::IDC_LINE1 + i);
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    Pick({"Tools", "Preferences"});
    for (const char* key : {"Cust Name 1", "Cust Name 2", "Cust Name 3", "Div"}) {
        // An empty line must be stored as an empty value, not left out. HasKey and the default
        // "absent" tell the two apart.
        EXPECT_TRUE(profile.HasKey("Default", key)) << key;
        EXPECT_EQ(profile.GetProfileString("Default", key, "absent"), "") << key;
    }
    for (const CString& line : shown) EXPECT_EQ(line, "");
    EXPECT_TRUE(Doc()->m_bChanged);
    // The height is the database's -16, not the -21 that the cancelled run left in the profile.
    EXPECT_EQ(Doc()->m_lfReport.lfHeight, -16) << "OK takes the database's font";
}

TEST_F(ReproDialogsTest, PreferencesOKGivesTheDocumentAndTheDatabaseTheLinesFontAndColour) {
    // The line is stored before the program starts and the handler does not type it, so finding it
    // in the dialog and later in the document shows that it was carried over from the profile.
    AfxGetProfile().WriteProfileString("Default", "Cust Name 2", "Varnek");
    StartWithIndex();
    DialogAnswers answers;
    answers.On<CFontDialog>([](CFontDialog& dlg) {
        LOGFONT lf;
        dlg.GetCurrentFont(&lf);
        EXPECT_EQ(CString(lf.lfFaceName), "Arial") << "it opens on the database's font";
        lf.lfHeight = -30;
        std::strcpy(lf.lfFaceName, "Courier");
        dlg.SetCurrentFont(lf);
        return INT_PTR(IDOK);
    });
    answers.On<CColorDialog>([](CColorDialog& dlg) {
        dlg.SetCurrentColor(RGB(0, 90, 0));
        return INT_PTR(IDOK);
    });
    answers.On<CSystemDefaults>([](CSystemDefaults& dlg) {
        EXPECT_EQ(DlgText(dlg, CSystemDefaults::IDC_LINE2), "Varnek");
        PressButton(&dlg, CSystemDefaults::IDC_CHOOSE_FONT);
        // The fourth line is the division. The other three fill the customer names.
        TypeInto(dlg, CSystemDefaults::IDC_LINE4, "Plant 2");
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    Pick({"Tools", "Preferences"});
    EXPECT_EQ(Doc()->m_strCustName2, "Varnek");
    EXPECT_EQ(Doc()->m_strDivision, "Plant 2");
    // With OK the font and colour reach both the document and the database. The cancelled run in
    // the test before left the document's own untouched.
    EXPECT_EQ(Doc()->m_lfReport.lfHeight, -30);
    EXPECT_EQ(Doc()->m_crReport, RGB(0, 90, 0));
    EXPECT_EQ(Db().GetFontColour(), RGB(0, 90, 0));
    EXPECT_EQ(CString(Db().GetReportFont().lfFaceName), "Courier");
    EXPECT_EQ(Db().GetReportFont().lfHeight, -30);
    EXPECT_TRUE(Doc()->m_bChanged);
}

TEST_F(ReproDialogsTest, TheFeatureHeaderCommandEditsTheCurrentCharacteristic) {
    StartWithIndex();
    std::map<int, CString> shown;
    int batch = -1;
    DialogAnswers answers;
    answers.On<CFeatureHeaderView>([&](CFeatureHeaderView& dlg) {
        // The fields are read before anything is typed, so the map holds what the dialog loaded
        // from the current characteristic.
        for (int id : {1004, 1005, 1006, 1007, 1008, 1009}) shown[id] = DlgText(dlg, id);
        batch = int(dlg.IsDlgButtonChecked(CFeatureHeaderView::IDC_BATCH_PRINT));
        TypeInto(dlg, CFeatureHeaderView::IDC_NAME, "Slot B");
        // This dialog takes the number a text starts with and refuses nothing: "0.03x" is stored
        // as 0.03 and "abc" as 0.0, where the tolerance band dialog would refuse "abc".
        TypeInto(dlg, CFeatureHeaderView::IDC_BAND, "0.03x");
        TypeInto(dlg, CFeatureHeaderView::IDC_LIMIT, "abc");
        dlg.CheckDlgButton(CFeatureHeaderView::IDC_BATCH_PRINT, 1);
        PressButton(&dlg, IDOK);
        return INT_PTR(IDOK);
    });
    Pick({"DataBase", "&Edit Curent Feature Header"});
    EXPECT_EQ(shown, (std::map<int, CString>{{1004, "4"}, {1005, "Slot"}, {1006, "X"}, {1007, "0.00000"},
                                             {1008, "0.02000"}, {1009, "10.00000"}}));
    EXPECT_EQ(batch, 0);
    // The current characteristic is feature 4, attribute 115 of study 3. The header is looked up
    // again after OK, and the assertion guards the reads through the pointer.
    const CFeatureAttrib* f = Db().FindFeatureHeader(3, 4, 115);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_strFeatureName, "Slot B");
    EXPECT_EQ(f->m_dToleranceBand, 0.03);
    EXPECT_EQ(f->m_dLimitPercent, 0.0);
    EXPECT_EQ(f->m_bBatchPrint, 1);
    EXPECT_TRUE(Doc()->m_bChanged);
    // The title carries the feature name, "Slot" before the edit, so the new name here shows that
    // the change got as far as the window.
    EXPECT_EQ(Doc()->GetTitle(), "index.ORS - 4 (Slot B)") << "the report is refreshed";
}

// The rules are checked in three states: no database, a study open, and the summary report chosen.
TEST_F(ReproDialogsTest, TheDatabaseCommandsAreOfferedByTheirRules) {
    Start();
    // The buttons are brought up to date by this call, so it comes before each group of button
    // checks.
    m_frame->UpdateCmdUI();
    for (UINT id : {ID_SELECT_STUDY, ID_EDIT_FEATURE_HEADER, ID_VIEW_EDIT_DATA, ID_ADD_TOLERANCE_BAND, ID_GRAPH_CONTROLS})
        EXPECT_FALSE(m_frame->m_wndToolBar.IsButtonEnabled(id)) << id << ": no study yet";
    // Preferences does not depend on an open study.
    EXPECT_TRUE(MenuEnabled({"Tools", "Preferences"}));

    const CString path = Fixture("index.ORS");
    ASSERT_TRUE(Doc()->OpenByName(path));
    AfxPumpUntilIdle();
    m_frame->UpdateCmdUI();
    for (UINT id : {ID_SELECT_STUDY, ID_EDIT_FEATURE_HEADER, ID_VIEW_EDIT_DATA, ID_ADD_TOLERANCE_BAND, ID_GRAPH_CONTROLS})
        EXPECT_TRUE(m_frame->m_wndToolBar.IsButtonEnabled(id)) << id;
    for (const char* item : {"&Select Gage R&&R Study", "&Edit Curent Feature Header", "View / Edit Data",
                             "Add &Tolerance Band"})
        EXPECT_TRUE(MenuEnabled({"DataBase", item})) << item;

    // The summary report takes away choosing a study and editing data, while the tolerance band
    // and feature header commands stay available.
    Pick({"&View", "Report Type", "Summary Report"});
    EXPECT_FALSE(MenuEnabled({"DataBase", "&Select Gage R&&R Study"})) << "not with the summary report";
    EXPECT_FALSE(MenuEnabled({"DataBase", "View / Edit Data"}));
    EXPECT_TRUE(MenuEnabled({"DataBase", "Add &Tolerance Band"}));
    EXPECT_TRUE(MenuEnabled({"DataBase", "&Edit Curent Feature Header"}));
}

}  // namespace
}  // namespace ornrepro
