// The editors of single program entries as the operator uses them: the comment dialog in its three modes,
// the feature-averaging settings and the feature properties, each driven through its own buttons.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/controls.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/wnd.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/comment.h"
#include "ornvik/program/evaltol.h"
#include "ornvik/program/featcharacteristics.h"

namespace {
CString Text(CWnd* wnd, int id) {
    CString text;
    wnd->GetDlgItemText(id, text);
    return text;
}
bool Visible(CWnd* wnd, int id) { return wnd->GetDlgItem(id)->IsWindowVisible(); }
bool Enabled(CWnd* wnd, int id) { return wnd->GetDlgItem(id)->IsWindowEnabled(); }

// Appends at the tail, so the program holds the features in order of creation. The number is also
// used as the unique id; two features of one program therefore need different numbers.
ent_tp* NewFeature(MainObject& program, int number, int kind) {
    auto* f = new ent_tp;
    f->kind = std::int16_t(kind);
    f->featureNumber = number;
    f->uniqueId = number;
    f->method = 'M';
    program.steps->AddTail(f);
    return f;
}

// The main window as the comment dialog sees it: the steps it records go to the program.
class FakeCommentHost : public CCommentHost {
public:
    int GetCurrentCommand() const override { return command; }
    void SetProbeDisabled(bool disabled) override { probeDisabled = disabled; }
    // The command alone decides the step code: 10208 gives 755, 188 gives 756 and anything else
    // 750. The table in the first comment test expects the same codes, so the two change together.
    // Numbers start at 1 because the counter is raised before use.
    ent_tp* CreateCommandFeature(int c, const CString& text) override {
        ent_tp* step = NewFeature(program, ++numbers, kKindStep);
        step->block.step.stepCode = std::int16_t(c == 10208 ? 755 : c == 188 ? 756 : 750);
        step->description = text;
        return step;
    }
    // Keeps the steps handed over apart from the steps created, so a test can tell that the dialog
    // really output what it made. The pointers are the ones in the program's list.
    void OutputFeature(ent_tp* step) override { output.push_back(step); }
    MainObject* GetProgram() override { return &program; }

    // The header step has to exist because the picture test reads the last picture from the header
    // afterwards.
    FakeCommentHost() { program.CreateHeaderStep(); }

    int command = 1148;
    bool probeDisabled = false;
    MainObject program;
    int numbers = 0;
    std::vector<ent_tp*> output;
};

class EntryEditorsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }
    // A small picture the dialogs can show.
    CString Picture(const char* name) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = QDir(m_dir.path()).filePath(name);
        // Written as BMP whatever the name ends in. EXPECT is used because an ASSERT would need a
        // function that returns void.
        EXPECT_TRUE(image.save(path, "BMP"));
        return CString(path.toUtf8().constData());
    }
    QTemporaryDir m_dir;
};
}  // namespace

TEST_F(EntryEditorsTest, CommentOkRecordsTheStepOfTheCommandAndAnEmptyTextRecordsNothing) {
    // A code of 0 means that no step is expected. For the empty text OK is pressed, yet the dialog
    // closes with IDCANCEL.
    const struct {
        const char* typed;
        int command;
        INT_PTR result;
        int code;
    } cases[] = {
        {"", 1148, IDCANCEL, 0},
        {"Check the burr", 1148, IDOK, 750},
        {"Remove the clamp", 10208, IDOK, 755},
        {"Lot 4", 188, IDOK, 756},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FakeCommentHost host;
        host.command = c.command;
        CComment dialog(&host);
        dialog.SetPrompt(1570);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            EXPECT_EQ(Text(r.window, CDialogDefault::IDC_NOTE), AfxLoadString(1570));
            EXPECT_EQ(Visible(r.window, CComment::IDC_IMAGE), c.command == 10208) << "pictures for prompts only";
            // Only the prompt command switches the probe off, and only while its dialog is open:
            // after DoModal the same flag must be false for all four cases.
            EXPECT_EQ(host.probeDisabled, c.command == 10208);
            EXPECT_FALSE(Visible(r.window, CComment::IDC_STAGE));
            r.window->SetDlgItemText(CComment::IDC_TEXT, c.typed);
            PressButton(r.window, IDOK);
            // The result of DoModal is set by the button pressed, not by this value: the empty
            // text returns IDOK here and still ends as IDCANCEL.
            return IDOK;
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_FALSE(host.probeDisabled);
        ASSERT_EQ(host.output.size(), c.code ? 1u : 0u);
        if (!c.code) continue;
        EXPECT_EQ(host.output[0]->GetStepCode(), c.code);
        EXPECT_EQ(host.output[0]->description, c.typed);
        EXPECT_FALSE(host.output[0]->printFlags.TestBits(CComment::kPrintExceptionBit));
    }
}

TEST_F(EntryEditorsTest, TheCommentTakesNoMoreThanTheStepRecordKeeps) {
    FakeCommentHost host;
    CComment dialog(&host);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The field itself cuts the 125 characters, so the operator sees the limit before OK. The
        // step then holds 79 of them.
        r.window->SetDlgItemText(CComment::IDC_TEXT, std::string(125, 'a').c_str());
        EXPECT_EQ(Text(r.window, CComment::IDC_TEXT).GetLength(), CComment::kMaxText);
        PressButton(r.window, IDOK);
        return IDOK;
    });
    dialog.DoModal();
    ASSERT_EQ(host.output.size(), 1u);
    EXPECT_EQ(host.output[0]->description, CString(std::string(79, 'a').c_str()));
}

TEST_F(EntryEditorsTest, PrintExceptionTagsANewCommentAndOnlyTogglesTheNoteInEditMode) {
    {
        FakeCommentHost host;
        CComment dialog(&host);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            EXPECT_EQ(Text(r.window, CDialogDefault::IDC_WARNING), AfxLoadString(2673));
            r.window->SetDlgItemText(CComment::IDC_TEXT, "Tagged");
            // No press of OK follows: this button records the comment itself, with the exception
            // bit set.
            PressButton(r.window, CComment::IDC_PE);
            return IDOK;
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        ASSERT_EQ(host.output.size(), 1u);
        EXPECT_TRUE(host.output[0]->printFlags.TestBits(CComment::kPrintExceptionBit));
    }
    FakeCommentHost host;
    CComment dialog(&host);
    dialog.SetEditMode(750, CString());
    dialog.SetText("Existing");
    // The tag starts set, so one press clears it: the state comes back false and the change is
    // reported. The text stays as it was, and the caller has to apply the result, since no step is
    // output.
    dialog.SetMode(true);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(Text(r.window, CDialogDefault::IDC_WARNING), AfxLoadString(2672));
        EXPECT_FALSE(Visible(r.window, CComment::IDC_IMAGE));
        PressButton(r.window, CComment::IDC_PE);
        return IDOK;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(host.output.empty()) << "edit mode records nothing";
    EXPECT_TRUE(dialog.GetTagChanged());
    EXPECT_FALSE(dialog.GetTagState());
    EXPECT_EQ(dialog.GetText(), "Existing");
}

TEST_F(EntryEditorsTest, AUserPromptCarriesItsPictureUnlessItIsRemovedBeforeOk) {
    const CString picture = Picture("part.bmp");
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        FakeCommentHost host;
        host.command = 10208;
        CComment dialog(&host);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // One responder serves two dialogs. Pressing the image button opens the file dialog
            // while the comment dialog is still open, so this call is entered again and has to
            // tell them apart by type first.
            if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
                EXPECT_TRUE(files->IsOpenDialog());
                files->SetSelectedPaths({picture});
                return IDOK;
            }
            EXPECT_FALSE(Enabled(r.window, CComment::IDC_REMOVE)) << "no picture: the reduced dialog";
            PressButton(r.window, CComment::IDC_IMAGE);
            EXPECT_EQ(Text(r.window, CComment::IDC_PICTURE_NAME), CComment::ShortName(picture));
            // Choosing a picture also fills the text with a label and the path, cut to the field's
            // limit. This is why OK is accepted although nothing was typed.
            EXPECT_EQ(Text(r.window, CComment::IDC_TEXT), CString(CString("Show Image :") + picture).Left(CComment::kMaxText));
            EXPECT_TRUE(Enabled(r.window, CComment::IDC_REMOVE));
            if (remove) PressButton(r.window, CComment::IDC_REMOVE);
            PressButton(r.window, IDOK);
            return IDOK;
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        ASSERT_EQ(host.output.size(), 1u);
        const CDataArray& a = CDataArray::OrEmpty(host.output[0]->attributes);
        // Removing the picture takes the attribute off the step, but the step is still recorded.
        // The program header and the profile remember the path in both runs, because they are set
        // when the picture is chosen.
        EXPECT_EQ(a.HasAttrib(kKeyComment), !remove);
        if (!remove) { EXPECT_EQ(a.GetAttribString(kKeyComment, ""), picture); }
        EXPECT_EQ(host.program.GetHeaderString(kKeyCommentGraphic, ""), picture);
        EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "Last Graphic"), picture);
        EXPECT_FALSE(host.probeDisabled);
    }
}

TEST_F(EntryEditorsTest, APicturePathIsShortenedAfterItsFirst25Characters) {
    // This path has exactly 25 characters and stays whole. The next has 26, so its last character
    // gives way to four dots; the third is cut right after the slash that is its 25th character.
    EXPECT_EQ(CComment::ShortName("/pics/abcdefghijklm/a.bmp"), "/pics/abcdefghijklm/a.bmp");
    EXPECT_EQ(CComment::ShortName("/pics/abcdefghijklmn/a.bmp"), "/pics/abcdefghijklmn/a.bm....");
    EXPECT_EQ(CComment::ShortName("/pics/abcdefghijklmnopqr/a.bmp"), "/pics/abcdefghijklmnopqr/....");
}

TEST_F(EntryEditorsTest, TheStagingPromptOffersStageInPlaceOfPrintException) {
    for (const int button : {int(CComment::IDC_STAGE), int(IDOK), int(IDCANCEL)}) {
        SCOPED_TRACE(button);
        FakeCommentHost host;
        // Set beforehand, so that the false at the end shows that closing the dialog enabled the
        // probe.
        host.probeDisabled = true;
        CComment dialog(&host);
        dialog.SetStagingMode();
        dialog.SetText("Attach the probe to the SCR200.");
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            EXPECT_TRUE(Visible(r.window, CComment::IDC_STAGE));
            EXPECT_FALSE(Visible(r.window, CComment::IDC_PE));
            EXPECT_FALSE(Enabled(r.window, CComment::IDC_TEXT));
            PressButton(r.window, button);
            return IDCANCEL;
        });
        // The stage button and OK both end with IDOK, so a caller needs GetStageChosen to tell
        // them apart. The responder returns IDCANCEL in each run, which shows that the button
        // decides the result.
        EXPECT_EQ(dialog.DoModal(), button == IDCANCEL ? IDCANCEL : IDOK);
        EXPECT_EQ(dialog.GetStageChosen(), button == CComment::IDC_STAGE);
        EXPECT_TRUE(host.output.empty());
        EXPECT_FALSE(host.probeDisabled) << "every way of closing enables the probe";
    }
}

namespace {
class EvalTolTest : public EntryEditorsTest {
protected:
    void SetUp() override {
        EntryEditorsTest::SetUp();
        m_feature = NewFeature(m_program, 1, kKindCircle);
        // A nominal of 1.0 with +0.002 and -0.001 gives the limits 0.9990 and 1.0020 that the
        // dialog shows below.
        m_feature->SetTolerance('R', 1.0, 0.002, -0.001, 1, false);
        // The attributes must exist before the precision can be set on them. Four decimals is what
        // the expected texts of these tests are written in.
        m_feature->CreateDataArray();
        m_feature->attributes->SetPrecision(4);
    }
    // The operation runs while the dialog is open and has to press the button that closes it; that
    // button gives the result returned here.
    INT_PTR Run(const std::function<void(CWnd*)>& operate) {
        CEvalTol dialog;
        dialog.SetFeature(m_feature);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            operate(r.window);
            return IDCANCEL;
        });
        return dialog.DoModal();
    }
    // If the control is missing or is no list box, the result is empty, so the comparison fails
    // instead of following a null pointer.
    std::vector<CString> Values(CWnd* dialog) {
        auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(CEvalTol::IDC_VALUES));
        std::vector<CString> lines;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    MainObject m_program;
    ent_tp* m_feature = nullptr;
};
}  // namespace

TEST_F(EvalTolTest, AMetricLimitIsStoredInInchesAndTheTriesMustLieIn2To25) {
    m_feature->flags.SetBits(Bitflags::Metric, true);
    const struct {
        const char* tries;
        bool accepted;
    } cases[] = {{"1", false}, {"26", false}, {"2", true}, {"25", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tries);
        // Clears the limit left by the case before, so that each case proves its own storing.
        m_feature->attributes->RemoveAttribs(kKeyRerunLimit);
        const INT_PTR result = Run([&](CWnd* d) {
            // The feature is metric, so 0.005 is read as millimetres and kept as 0.005 / 25.4,
            // about 0.000197 inches.
            d->SetDlgItemText(CEvalTol::IDC_LIMIT, "0.005");
            d->SetDlgItemText(CEvalTol::IDC_TRIES, c.tries);
            d->CheckDlgButton(CEvalTol::IDC_ACTIVE, BST_CHECKED);
            PressButton(d, IDOK);
            // Refused tries leave the dialog open with a message, and it has to be cancelled. The
            // limit has been stored by then and stays stored in spite of the Cancel.
            if (!c.accepted) {
                EXPECT_EQ(Text(d, CEvalTol::IDC_MESSAGE), "The range for this feature is :\n2 to 25, Please check your entry.");
                PressButton(d, IDCANCEL);
            }
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_DOUBLE_EQ(m_feature->attributes->GetAttribValue(kKeyRerunLimit), 0.005 / 25.4) << "stored before the tries";
        if (c.accepted) {
            EXPECT_EQ(m_feature->attributes->GetAttribInt(kKeyRerunCycles, 0), std::atoi(c.tries));
            EXPECT_EQ(m_feature->attributes->GetAttribInt(kKeyFeatureAveraging, 0), 1);
        }
    }
    Run([&](CWnd* d) {
        // A limit of zero is refused as well, with a message of its own.
        d->SetDlgItemText(CEvalTol::IDC_LIMIT, "0");
        PressButton(d, IDOK);
        EXPECT_EQ(Text(d, CEvalTol::IDC_MESSAGE), AfxLoadString(782));
        PressButton(d, IDCANCEL);
    });
}

TEST_F(EvalTolTest, TheDialogShowsTheBandTheStoredTriesAndTheMeasuredSizes) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "ReRun Cycles", 7);
    m_feature->attributes->SetAttribIndex(kKeyRerunCycles, 1);
    m_feature->attributes->SetAttribValue(kKeyRerunLimit, 0.0005);
    // The zero size gets no line of its own, yet it counts in the average: (0.5 + 0 + 1.0) / 3 =
    // 0.5.
    for (double size : {0.5, 0.0, 1.0}) m_feature->attributes->AddAttribValue(kKeyAveragedDiameter, size);
    Run([&](CWnd* d) {
        EXPECT_EQ(Text(d, CEvalTol::IDC_TRIES), "7") << "a stored 1 gives the setting";
        EXPECT_EQ(Text(d, CEvalTol::IDC_TOLERANCE), "0.9990 / 1.0020");
        // The limit widens the tolerance on both sides: 0.9990 - 0.0005 = 0.9985 and 1.0020 +
        // 0.0005 = 1.0025.
        EXPECT_EQ(Text(d, CEvalTol::IDC_BAND), "0.9985 - 0.9990 / 1.0020 - 1.0025");
        EXPECT_EQ(Values(d), (std::vector<CString>{"0.5000", "1.0000", "Average < 0.5000 >"}));
        // Typing recomputes the band at once: 0.9990 - 0.001 = 0.9980 and 1.0020 + 0.001 = 1.0030.
        // Without OK the stored limit remains 0.0005.
        d->SetDlgItemText(CEvalTol::IDC_LIMIT, "0.001");
        EXPECT_EQ(Text(d, CEvalTol::IDC_BAND), "0.9980 - 0.9990 / 1.0020 - 1.0030");
        PressButton(d, CEvalTol::IDC_CLEAR_LIST);
        EXPECT_EQ(Values(d), (std::vector<CString>{"< no measured values >"}));
        PressButton(d, IDCANCEL);
    });
    EXPECT_EQ(m_feature->attributes->CountValueAttribs(kKeyAveragedDiameter), 0) << "cleared also on Cancel";
    EXPECT_DOUBLE_EQ(m_feature->attributes->GetAttribValue(kKeyRerunLimit), 0.0005);
}

namespace {
class FeatCharacteristicsTest : public EntryEditorsTest {
protected:
    void SetUp() override {
        EntryEditorsTest::SetUp();
        m_feature = NewFeature(m_program, 3, kKindCircle);
        m_feature->description = "Bore";
        // Polar is the state that the dialog must show checked and give back as coordinates 1.
        m_feature->flags.SetBits(Bitflags::Polar, true);
    }
    INT_PTR Run(bool expanded, int precision, const std::function<void(CWnd*)>& operate) {
        // Held by the fixture rather than locally, because the tests read the getters after the
        // dialog has closed. Each run replaces the dialog of the run before, so nothing carries
        // over except what was stored in the feature or the profile.
        m_dialog = std::make_unique<CFeatCharacteristics>();
        if (expanded)
            m_dialog->SetExpanded();
        else
            m_dialog->SetCollapsed();
        m_dialog->SetFeature(&m_program, 3);
        m_dialog->SetPrecision(precision);
        // Half grey is the colour offered while the feature has none of its own; the colour test
        // relies on this value.
        const double grey[3] = {0.5, 0.5, 0.5};
        m_dialog->SetDefaultColor(grey);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            operate(r.window);
            return IDCANCEL;
        });
        return m_dialog->DoModal();
    }
    MainObject m_program;
    ent_tp* m_feature = nullptr;
    std::unique_ptr<CFeatCharacteristics> m_dialog;
};
}  // namespace

TEST_F(FeatCharacteristicsTest, TheDialogShowsTheFeatureAndGivesTheStatesBack) {
    EXPECT_EQ(Run(true, 7, [&](CWnd* d) {
                  EXPECT_EQ(Text(d, CFeatCharacteristics::IDC_NAME), "Bore");
                  EXPECT_EQ(Text(d, CFeatCharacteristics::IDC_NUMBER), "3");
                  EXPECT_EQ(d->IsDlgButtonChecked(CFeatCharacteristics::IDC_POLAR), BST_CHECKED);
                  EXPECT_EQ(d->IsDlgButtonChecked(CFeatCharacteristics::IDC_PRECISION4), BST_CHECKED) << "7 shows 4";
                  EXPECT_TRUE(Visible(d, CFeatCharacteristics::IDC_DELETED));
                  EXPECT_FALSE(Visible(d, CFeatCharacteristics::IDC_PHI_THETA));
                  d->SetDlgItemText(CFeatCharacteristics::IDC_NAME, "Bore A");
                  // The dialog only collects the states: the test reads them from its getters
                  // afterwards, as units 1 for metric and a deleted flag.
                  PressButton(d, CFeatCharacteristics::IDC_METRIC);
                  PressButton(d, CFeatCharacteristics::IDC_DELETED);
                  PressButton(d, IDOK);
              }),
              IDOK);
    EXPECT_EQ(m_dialog->GetName(), "Bore A");
    EXPECT_EQ(m_dialog->GetUnits(), 1);
    EXPECT_EQ(m_dialog->GetCoordinates(), 1);
    EXPECT_EQ(m_dialog->GetAngles(), 0);
    EXPECT_TRUE(m_dialog->GetDeleted());
    EXPECT_EQ(m_dialog->GetPrecision(), 4);
}

TEST_F(FeatCharacteristicsTest, RemoveClearsOnlyTheName) {
    EXPECT_EQ(Run(true, 2, [&](CWnd* d) {
                  PressButton(d, CFeatCharacteristics::IDC_METRIC);
                  PressButton(d, CFeatCharacteristics::IDC_PRECISION6);
                  // This button closes the dialog with IDOK by itself. The metric and precision
                  // buttons pressed before it are dropped: units come back as 0 and the precision
                  // as the 2 passed in.
                  PressButton(d, CFeatCharacteristics::IDC_REMOVE);
              }),
              IDOK);
    EXPECT_EQ(m_dialog->GetName(), "");
    EXPECT_EQ(m_dialog->GetUnits(), 0);
    EXPECT_EQ(m_dialog->GetPrecision(), 2);
}

TEST_F(FeatCharacteristicsTest, AUsedOrLockedFeatureCannotBeDeletedHere) {
    for (const bool locked : {false, true}) {
        // The first run has a used but unlocked feature, the second a locked but unused one, so
        // either condition alone is shown to hide the delete box.
        m_feature->useCount = locked ? 0 : 1;
        m_feature->locked = locked ? 1 : 0;
        Run(true, 4, [&](CWnd* d) {
            EXPECT_FALSE(Visible(d, CFeatCharacteristics::IDC_DELETED));
            PressButton(d, IDCANCEL);
        });
    }
}

TEST_F(FeatCharacteristicsTest, CollapsedOnlyTheNameSectionIsEnabled) {
    Run(false, 4, [&](CWnd* d) {
        EXPECT_TRUE(Enabled(d, CFeatCharacteristics::IDC_NAME));
        EXPECT_TRUE(Enabled(d, CFeatCharacteristics::IDC_REMOVE));
        // A sample from the other sections: units, deletion, precision, colour and reset.
        for (int id : {int(CFeatCharacteristics::IDC_INCH), int(CFeatCharacteristics::IDC_DELETED),
                       int(CFeatCharacteristics::IDC_PRECISION1), int(CFeatCharacteristics::IDC_SET_COLOR),
                       int(CFeatCharacteristics::IDC_RESET)})
            EXPECT_FALSE(Enabled(d, id)) << id;
        PressButton(d, IDCANCEL);
    });
    Run(true, 4, [&](CWnd* d) {
        EXPECT_TRUE(Enabled(d, CFeatCharacteristics::IDC_SET_COLOR));
        PressButton(d, IDCANCEL);
    });
}

TEST_F(FeatCharacteristicsTest, ResetTakesTheSystemPrecisionOfTheFeaturesUnit) {
    // The profile keys end in the current tolerance column, so the settings are written for the
    // column in use rather than for a fixed one.
    const int column = toleranceColumn;
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", FormatString("Inch Precision %d", column).c_str(), 5);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", FormatString("Metric Precision %d", column).c_str(), 9);
    for (const bool metric : {false, true}) {
        m_feature->flags.SetBits(Bitflags::Metric, metric);
        // The dialog starts with precision 2, which neither expected result equals, so the value
        // given back must come from the reset.
        Run(true, 2, [&](CWnd* d) {
            PressButton(d, CFeatCharacteristics::IDC_RESET);
            PressButton(d, IDOK);
        });
        EXPECT_EQ(m_dialog->GetPrecision(), metric ? 4 : 5) << "9 is no button: 4";
    }
}

TEST_F(FeatCharacteristicsTest, SetColorStartsFromTheFeaturesColourAndStoresTheChoice) {
    // Custom colours are kept one per profile key, the slot number at the end and the colour as a
    // double. Slot 3 is written here to show loading, and slot 5 is changed below to show saving.
    AfxGetProfile().WriteProfileDouble("Graphic Settings", "Feature Colors CC 3", double(RGB(1, 2, 3)));
    std::vector<COLORREF> offered;
    auto choose = [&](COLORREF chosen) {
        Run(true, 4, [&](CWnd* d) {
            // The colour dialog opens inside the button press, so a second responder covers it for
            // the length of this operation. It is set before the button is pressed.
            CModalResponderScope colour([&](CModalRequest& r) -> INT_PTR {
                auto* c = dynamic_cast<CColorDialog*>(r.window);
                if (!c) return IDCANCEL;
                offered.push_back(c->GetColor());
                EXPECT_EQ(c->m_cc.lpCustColors[3], RGB(1, 2, 3));
                c->m_cc.lpCustColors[5] = RGB(9, 9, 9);
                c->SetCurrentColor(chosen);
                return IDOK;
            });
            PressButton(d, CFeatCharacteristics::IDC_SET_COLOR);
            // The properties are cancelled, but the chosen colour is already stored in the
            // feature: the second call is offered the first call's colour.
            PressButton(d, IDCANCEL);
        });
    };
    choose(RGB(255, 0, 51));
    choose(RGB(0, 0, 0));
    ASSERT_EQ(offered.size(), 2u);
    // 0.5 * 255 = 127.5, which is cut to 127.
    EXPECT_EQ(offered[0], RGB(127, 127, 127)) << "the default, rounded down";
    EXPECT_EQ(offered[1], RGB(255, 0, 51)) << "the colour set before";
    double rgb[3];
    m_feature->attributes->GetAttribVector(kKeyColour, rgb);
    // The second choice was black, so the stored red part is 0 and no longer the 1 of the first
    // choice.
    EXPECT_DOUBLE_EQ(rgb[0], 0.0);
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Graphic Settings", "Feature Colors CC 5", 0.0), double(RGB(9, 9, 9)));
}
