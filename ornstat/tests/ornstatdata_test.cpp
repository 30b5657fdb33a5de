// The data menu driven as the operator drives it: the codes table, the delete tools and the edit-tools
// password, the characteristic, point and value dialogs, the editing commands, import and export.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QTimer>
#include <deque>
#include <fstream>
#include <sstream>
#include "framework/core/passworddigest.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/winapp.h"
#include "ornstat/deletedatadlg.h"
#include "ornstat/editpassworddlg.h"
#include "ornstat/exportfilter.h"
#include "ornstat/helpviewerdlg.h"
#include "ornstat/model/spcnotes.h"
#include "ornstat/ornstatstrings.h"
#include "ornstat/pointentrydlg.h"
#include "ornstat/processprogress.h"
#include "ornstat/spcdata.h"
#include "ornstat/spcnotesdlg.h"
#include "ornstat/valueentrydlg.h"
#include "ornstattest.h"

namespace {
using Step = std::function<INT_PTR(CModalRequest&)>;

// Takes a plain CWnd so that the same reader serves dialogs, the main window and the progress
// window. The text comes back as displayed, which is why numbers are compared as strings such as
// "0.00100".
CString Text(CWnd& d, int id) {
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

// The control must exist in the window: the pointer from GetDlgItem is used unchecked, here and in
// Shown.
bool Enabled(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
bool Shown(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }

// Reads in binary so that zero bytes and "\r\n" reach the comparison unchanged. A file that cannot
// be opened gives an empty string, so an expected "" does not by itself prove that the file
// exists.
std::string ReadAll(const CString& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing file is recorded as a failure with its path, but the test runs on with that path, so
// later failures in the same test may merely follow from it.
CString DataFile(const char* name) {
    CString path = PathJoin(ORNSTAT_TEST_DATA, name);
    EXPECT_TRUE(FileExists(path)) << "test file missing: " << path;
    return path;
}

// The values of a characteristic in list order.
std::vector<double> Values(COrnStatDb* db, const char* name) {
    std::vector<double> values;
    // A null database, an unknown name and a characteristic without records give the same empty
    // vector. Tests that must tell them apart look up the header as well.
    COrnStatObject* h = db ? db->FindHeaderObject(name) : nullptr;
    if (h && h->GetRecords())
        for (POSITION pos = h->GetRecords()->GetHeadPosition(); pos;)
            values.push_back(static_cast<COrnStatData*>(h->GetRecords()->GetNext(pos))->GetValue());
    return values;
}
}  // namespace

// Fixture that plays the operator. A test first queues its steps and then triggers a command; each
// modal window or message box that opens takes the step at the front. The queue order must
// therefore be the order in which windows open, nested ones included: a dialog's step comes first,
// then the steps for what it opens while that step is still running.
class OrnStatData : public OrnStatTest {
protected:
    void SetUp() override {
        OrnStatTest::SetUp();
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            // The text is recorded before a step is looked for, so a box that nobody expected also
            // shows up in boxes.
            if (r.kind == ModalKind::MessageBox) boxes.push_back(r.text);
            // With no step left the request is a failure, yet it still gets a declining answer, No
            // for a box and Cancel for a dialog, so the test can go on to its end instead of
            // waiting for an operator.
            if (steps.empty()) {
                ADD_FAILURE() << "unexpected: " << r.Describe();
                return r.kind == ModalKind::MessageBox ? IDNO : IDCANCEL;
            }
            // The step is moved out and popped before it runs, because it may press a button that
            // opens another modal window. That inner request re-enters this responder and must
            // find the next step at the front, not the one still running.
            Step step = std::move(steps.front());
            steps.pop_front();
            return step(r);
        });
    }
    void TearDown() override {
        // Steps left over mean that an expected window never opened, which the checks in the test
        // body could miss.
        EXPECT_TRUE(steps.empty()) << steps.size() << " answers left";
        // The responder holds a pointer to this fixture, so it is ended before the base class
        // cleans up.
        scope.reset();
        OrnStatTest::TearDown();
    }
    // Queues a step for a dialog of type D, which the caller names while F is deduced. What the
    // step returns is a fallback: if a button pressed in the step has already closed the dialog,
    // that result stands. Steps that press OK and then return IDCANCEL thus still give IDOK from
    // DoModal, and a dialog that refused to close ends with IDCANCEL.
    template <class D, class F>
    void Then(F f) {
        steps.push_back([f](CModalRequest& r) -> INT_PTR {
            // The cast doubles as a check of the order: a different dialog, or a request without a
            // window of type D, gives null, is reported and is cancelled.
            auto* d = dynamic_cast<D*>(r.window);
            if (!d) {
                ADD_FAILURE() << "another window: " << r.Describe();
                return IDCANCEL;
            }
            return f(*d);
        });
    }
    // Answers whichever request comes next without looking at its kind. What a message box said is
    // checked afterwards through boxes.
    void Answer(int answer) { steps.push_back([answer](CModalRequest&) -> INT_PTR { return answer; }); }
    void ChooseFile(const CString& path) {
        // The path is captured by value because the step runs later, when the caller's string may
        // be gone.
        Then<CFileDialog>([path](CFileDialog& d) {
            d.SetSelectedPaths({path});
            return IDOK;
        });
    }
    CString CodesPath() { return SPCNotesPath(AfxGetProfile()); }
    // Returns void because the ASSERT macros need it. A failed assertion leaves only this helper,
    // and the calling test continues.
    void WriteCodes(std::vector<std::pair<const char*, const char*>> codes) {
        ASSERT_TRUE(AfxEnsureFolder(PathFolder(CodesPath())));
        CSPCNoteTable table(CodesPath());
        for (auto& [code, text] : codes) table.AddOrReplace(new CSPCNotes(code, text));
        // True stores the table to its file; the tests pass false to load it back.
        ASSERT_TRUE(table.SerializeCodes(true));
    }
    std::vector<CString> Codes(CListCtrl& list) {
        std::vector<CString> codes;
        // Joins code and description as "A1=Alpha", so one comparison covers the rows, their order
        // and both columns.
        for (int i = 0; i < list.GetItemCount(); ++i)
            codes.push_back(list.GetItemText(i, 0) + "=" + list.GetItemText(i, 1));
        return codes;
    }
    // Types the password into the open password dialog and presses OK.
    static void Type(CEditPasswordDlg& d, const char* text) {
        // Type is static so that step lambdas with an empty capture list can call it. Each call is
        // one complete try, since OK is pressed at the end.
        d.SetDlgItemText(1008, text);
        PressButton(&d, IDOK);
    }
    void OpenPin(std::vector<RecordRow> rows) {
        Open(WriteDatabase("pin.OZQ", {{"PIN", 2, 10, std::move(rows)}}));
        // The commands under test work on the selected characteristic, so PIN is selected at once.
        // Tests that need a point expand the header and select a child themselves.
        Select(Header("PIN"));
    }

    // Filled at the back by Then, Answer and ChooseFile, emptied from the front by the responder,
    // and expected to be empty at TearDown.
    std::deque<Step> steps;
    // Collects the message texts in order over the whole test. Tests that loop over cases clear it
    // at the end of each round, otherwise the next round would count the old texts too.
    std::vector<CString> boxes;
    std::unique_ptr<CModalResponderScope> scope;
};

TEST_F(OrnStatData, EveryDialogShowsItsCaption) {
    // Opens the dialog, reads its title from inside the modal loop and cancels it. The step may
    // hold a reference to the local string because it runs within DoModal, before the lambda
    // returns.
    auto caption = [&](CDialog& dialog) {
        CString shown;
        steps.push_back([&](CModalRequest& r) -> INT_PTR {
            r.window->GetWindowText(shown);
            return IDCANCEL;
        });
        dialog.DoModal();
        return shown;
    };
    CSPCNotesDlg codes;
    EXPECT_EQ(caption(codes), "OrnStat\xC2\xA9 Cause and Effect Notes DataBase");
    CDeleteDataDlg deletion;
    EXPECT_EQ(caption(deletion), "OrnStat\xC2\xA9 - Delete Data");
    CEditPasswordDlg password;
    EXPECT_EQ(caption(password), "Enter Password");
    spcdata header;
    EXPECT_EQ(caption(header), "OrnStat\xC2\xA9 Data Characteristics");
    CPointEntryDlg point;
    EXPECT_EQ(caption(point), "OrnStat\xC2\xA9 - Data Entry");
    CValueEntryDlg value;
    EXPECT_EQ(caption(value), "OrnStat\xC2\xA9 Data Entry");
    CExportFilter filter;
    EXPECT_EQ(caption(filter), "OrnStat\xC2\xA9 SPC Export Filter");
}

TEST_F(OrnStatData, TheDeleteMarkOfACharacteristicToggles) {
    Then<spcdata>([](spcdata& d) {
        EXPECT_TRUE(Shown(d, 1038));
        EXPECT_EQ(Text(d, 1038), "Delete");
        PressButton(&d, 1038);
        EXPECT_EQ(Text(d, 1038), "IDS_ClearDelete");
        EXPECT_EQ(Text(d, 1010), "OrnStat is not capturing this feature attribute.");
        PressButton(&d, 1038);
        EXPECT_EQ(Text(d, 1038), "Delete");
        EXPECT_EQ(Text(d, 1010), "");
        // The third press turns the mark on again, so the dialog is cancelled in the marked state
        // and the check after DoModal can tell whether the mark outlives a Cancel.
        PressButton(&d, 1038);
        return IDCANCEL;
    });
    spcdata dialog;
    // Both members are set before DoModal, because the dialog decides from them whether button
    // 1038 is shown. For a new characteristic the same button stays hidden.
    dialog.m_showDelete = true;
    dialog.m_editing = true;
    dialog.DoModal();
    EXPECT_TRUE(dialog.m_markedForDeletion);
}

// ---- cause-and-effect codes

TEST_F(OrnStatData, WithoutACodeFileTheTableOpensEmptyAndOkWritesAnEmptyList) {
    // The step is queued before the command is chosen, since Choose returns only after the dialog
    // has ended. The other tests keep to this order as well.
    Then<CSPCNotesDlg>([&](CSPCNotesDlg& d) {
        EXPECT_EQ(static_cast<CListCtrl*>(d.GetDlgItem(1069))->GetItemCount(), 0);
        EXPECT_EQ(Text(d, 1017), "Edir the SPC Code Database.");
        EXPECT_EQ(Text(d, 1002), OrnStatString(202));
        EXPECT_TRUE(Shown(d, 1071));
        EXPECT_FALSE(Shown(d, 12321));
        PressButton(&d, IDOK);
        return IDOK;
    });
    Open();
    Choose("OrnStat Options", "Manage SPC Codes db");
    EXPECT_TRUE(boxes.empty());
    // The expected bytes are built by length because a literal "\0\0" would be taken as an empty C
    // string. The count alone takes two bytes, and no entry follows it.
    EXPECT_EQ(ReadAll(CodesPath()), std::string(2, '\0')) << "a count of 0";
}

TEST_F(OrnStatData, CodesAreAppendedReplacedLookedUpAndDeleted) {
    WriteCodes({{"A1", "Alpha"}, {"B2", "Beta"}});
    Then<CSPCNotesDlg>([&](CSPCNotesDlg& d) {
        auto& list = *static_cast<CListCtrl*>(d.GetDlgItem(1069));
        EXPECT_EQ(Codes(list), (std::vector<CString>{"A1=Alpha", "B2=Beta"}));
        EXPECT_FALSE(Enabled(d, 1038));
        // Typing in the code field looks the code up at once: a known code fills in its
        // description and enables Delete, while "A1x" matches nothing and so clears the
        // description and disables Delete.
        d.SetDlgItemText(1006, "A1");
        EXPECT_EQ(Text(d, 1008), "Alpha");
        EXPECT_TRUE(Enabled(d, 1038));
        d.SetDlgItemText(1006, "A1x");
        EXPECT_EQ(Text(d, 1008), "");
        EXPECT_FALSE(Enabled(d, 1038));
        d.SetDlgItemText(1006, "A1");
        // The description has to be set after the code, because the lookup started by the code
        // field would overwrite it with "Alpha".
        d.SetDlgItemText(1008, "Again");
        PressButton(&d, 1071);
        // Replacing a code moves it to the end instead of keeping its place, so B2 is now in row
        // 0, the row that is selected and deleted below.
        EXPECT_EQ(Codes(list), (std::vector<CString>{"B2=Beta", "A1=Again"}));
        EXPECT_EQ(Text(d, 1006), "");
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_EQ(Text(d, 1006), "B2");
        EXPECT_EQ(Text(d, 1008), "Beta");
        PressButton(&d, 1038);
        EXPECT_EQ(Codes(list), (std::vector<CString>{"A1=Again"}));
        PressButton(&d, IDOK);
        return IDOK;
    });
    Open();
    Choose("OrnStat Options", "Manage SPC Codes db");
    // A fresh table reads the file again, which shows that OK wrote the changes to disk and did
    // not just change the list.
    CSPCNoteTable back(CodesPath());
    ASSERT_TRUE(back.SerializeCodes(false));
    EXPECT_EQ(back.Notes().GetCount(), 1);
    EXPECT_EQ(back.FindDescription("A1"), "Again");
}

TEST_F(OrnStatData, CancelAfterAChangeAsksAndItsCancelKeepsTheChanges) {
    // OK in the question throws the changes away and leaves the one code A1. Cancel keeps them, so
    // the file then holds A1 and C3, although the dialog itself returns IDCANCEL both times.
    for (int answer : {IDOK, IDCANCEL}) {
        // The file is written anew in each round, so the expected counts 1 and 2 do not depend on
        // the round before.
        WriteCodes({{"A1", "Alpha"}});
        Then<CSPCNotesDlg>([&](CSPCNotesDlg& d) {
            d.SetDlgItemText(1006, "C3");
            d.SetDlgItemText(1008, "Gamma");
            PressButton(&d, 1071);
            PressButton(&d, IDCANCEL);
            return IDCANCEL;
        });
        // Queued behind the dialog's step because the question appears while that step is pressing
        // Cancel.
        Answer(answer);
        CSPCNotesDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "Are you sure you wish to lose all changes?\nPress < OK > to lose changes.");
        boxes.clear();
        CSPCNoteTable back(CodesPath());
        back.SerializeCodes(false);
        EXPECT_EQ(back.Notes().GetCount(), answer == IDOK ? 1 : 2) << "answer " << answer;
    }
}

TEST_F(OrnStatData, SelectionModeReturnsACodeWithItsDescriptionWithoutWriting) {
    WriteCodes({{"A1", "Alpha"}});
    const std::string before = ReadAll(CodesPath());
    Then<CSPCNotesDlg>([&](CSPCNotesDlg& d) {
        EXPECT_FALSE(Shown(d, 1071));
        EXPECT_FALSE(Shown(d, 1038));
        EXPECT_TRUE(Shown(d, 12321));
        EXPECT_FALSE(Enabled(d, 1008));
        EXPECT_EQ(Text(d, 1002), "Select, edit or delete a Cause and Effect code for this measurement.");
        // Z9 is not in the table, so it has no description and the select button leaves the dialog
        // open. The same press with A1 closes it.
        d.SetDlgItemText(1006, "Z9");
        PressButton(&d, 12321);
        EXPECT_TRUE(d.IsWindowVisible()) << "no description: nothing happens";
        d.SetDlgItemText(1006, "A1");
        PressButton(&d, 12321);
        return IDCANCEL;
    });
    CSPCNotesDlg dialog;
    dialog.m_selectionMode = true;
    // The step returned IDCANCEL, so IDOK here proves that the select button closed the dialog.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_code, "A1");
    // Compares whole files, so even a rewrite that kept the same codes in another form would be
    // noticed.
    EXPECT_EQ(ReadAll(CodesPath()), before);
}

TEST_F(OrnStatData, ATruncatedCodeFileIsReportedAndLeavesTheTableEmpty) {
    WriteCodes({{"A1", "Alpha"}, {"B2", "Beta"}});
    // The bytes must be read before the next line, since opening the output stream empties the
    // file.
    std::string bytes = ReadAll(CodesPath());
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes it
    // before the dialog reads the file.
    std::ofstream(CodesPath(), std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    // The report comes before the dialog is open to the operator, so its answer is queued ahead of
    // the dialog's step.
    Answer(IDOK);
    Then<CSPCNotesDlg>([&](CSPCNotesDlg& d) {
        // Just the last three bytes are missing, yet A1 is not listed either: a load that fails
        // part way keeps nothing of what it had read.
        EXPECT_EQ(static_cast<CListCtrl*>(d.GetDlgItem(1069))->GetItemCount(), 0);
        return IDCANCEL;
    });
    CSPCNotesDlg dialog;
    dialog.DoModal();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("SPCnote.SPN"), CString::npos) << boxes[0];
}

TEST_F(OrnStatData, CodesPickedForAPointAreJoined) {
    WriteCodes({{"A1", "Alpha"}, {"B2", "Beta"}});
    Then<CPointEntryDlg>([&](CPointEntryDlg& d) {
        EXPECT_EQ(Text(d, 1050), "SPC Code List :");
        EXPECT_EQ(Text(d, 1048), "Enter measured data :");
        // Each press opens the codes table in selection mode and uses one of the two steps queued
        // below, while this step is still running. The second code is appended with ", " and does
        // not replace the first.
        PressButton(&d, 57636);
        PressButton(&d, 57636);
        EXPECT_EQ(Text(d, 1055), "A1, B2");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    for (const char* code : {"A1", "B2"})
        Then<CSPCNotesDlg>([code](CSPCNotesDlg& d) {
            d.SetDlgItemText(1006, code);
            PressButton(&d, 12321);
            return IDCANCEL;
        });
    CPointEntryDlg dialog;
    dialog.m_dateStamp = COleDateTime(2006, 3, 14, 10, 30, 0);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_codes, "A1, B2");
    // The date was shown as text and read back on OK, so this checks that the round trip loses
    // nothing down to the second.
    EXPECT_EQ(dialog.m_dateStamp, COleDateTime(2006, 3, 14, 10, 30, 0));
}

// ---- delete tools and password

TEST_F(OrnStatData, DeleteToolsBeforeADate) {
    // Day 0 is 1 March 2006; the first characteristic's first point is older than the entered date.
    Open(WriteDatabase("del.OZQ", {{"OLD", 2, 10, {{1, -3}, {2, -1}, {3, 0}, {4, -5}}},
                                   {"NEW", 2, 10, {{5, 0}, {6, -9}}}}));
    // A stored digest makes the command ask for the password first, so the password step has to
    // stand ahead of the one for the delete dialog.
    AfxGetProfile().WriteProfileString("OrnStat", "Dlg1", MakePasswordDigest("abcd").c_str());
    Then<CEditPasswordDlg>([](CEditPasswordDlg& d) {
        Type(d, "abcd");
        return IDCANCEL;
    });
    Then<CDeleteDataDlg>([](CDeleteDataDlg& d) {
        EXPECT_EQ(Text(d, 1099), "Delete All Records Before this Date ->");
        EXPECT_EQ(Text(d, 1002), OrnStatString(234));
        d.SetDlgItemText(1008, "03/01/2006");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Choose("Data", "Database Delete Tools");
    // Deleting goes from the front of the list and stops at the first point that is not older than
    // the date. In OLD, 1 (day -3) and 2 (day -1) go, 3 (day 0) stops it, and 4 stays although day
    // -5 is older. In NEW the first point is already of day 0, so 6 of day -9 stays too.
    EXPECT_EQ(Values(dlg->GetDatabase(), "OLD"), (std::vector<double>{3, 4})) << "those of the day itself stay";
    EXPECT_EQ(Values(dlg->GetDatabase(), "NEW"), (std::vector<double>{5, 6}));
    EXPECT_TRUE(dlg->GetDatabase()->modified);
}

TEST_F(OrnStatData, DeleteToolsKeepTheLastN) {
    std::vector<RecordRow> twelve, five, three;
    for (int i = 1; i <= 12; ++i) twelve.push_back({double(i)});
    for (int i = 1; i <= 5; ++i) five.push_back({double(i)});
    for (int i = 1; i <= 3; ++i) three.push_back({double(i)});
    Open(WriteDatabase("keep.OZQ", {{"A", 2, 10, twelve}, {"B", 2, 10, five}, {"C", 2, 10, three}}));
    // Sets the unlocked state directly, so no password dialog opens and none is queued.
    dlg->GetDatabase()->unlocked = 1;
    Then<CDeleteDataDlg>([](CDeleteDataDlg& d) {
        // Button 1085 switches the dialog from deleting by date to keeping a number of records,
        // and the label and the hint change with it.
        PressButton(&d, 1085);
        EXPECT_EQ(Text(d, 1099), "Keep This Many Records in the Db ->");
        EXPECT_EQ(Text(d, 1002), OrnStatString(235));
        // Zero and text that is no number are refused with the dialog left open, so the later "5"
        // can be typed into the same dialog.
        for (const char* refused : {"0", "abc"}) {
            d.SetDlgItemText(1008, refused);
            PressButton(&d, IDOK);
            EXPECT_TRUE(d.IsWindowVisible()) << refused;
        }
        d.SetDlgItemText(1008, "5");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Choose("Data", "Database Delete Tools");
    // With 12 records and 5 to keep, the first 7 are removed and 8 to 12 remain. B has exactly 5
    // and C just 3, so nothing is taken from them.
    EXPECT_EQ(Values(dlg->GetDatabase(), "A"), (std::vector<double>{8, 9, 10, 11, 12}));
    EXPECT_EQ(Values(dlg->GetDatabase(), "B").size(), 5u);
    EXPECT_EQ(Values(dlg->GetDatabase(), "C").size(), 3u);
}

TEST_F(OrnStatData, TheFirstPasswordIsTypedTwiceAndStoredAsADigest) {
    // Each case lists the texts typed in turn, the message boxes expected and whether the dialog
    // accepts. A second entry that differs is refused without a box, while "abc" is refused with
    // one at its first entry.
    struct Case {
        std::vector<const char*> typed;
        std::vector<CString> messages;
        bool accepted;
    } cases[] = {
        {{"abcd", "abcd"}, {OrnStatString(224)}, true},
        {{"abcd", "abce"}, {}, false},
        {{"abc"}, {OrnStatString(225)}, false},
    };
    for (const Case& c : cases) {
        // Overwrites what the round before left behind. After the first case a digest is stored,
        // and with it the next round would be a check of that password instead of the choice of a
        // new one.
        AfxGetProfile().WriteProfileString("OrnStat", "Dlg1", "");
        Then<CEditPasswordDlg>([&](CEditPasswordDlg& d) {
            for (const char* typed : c.typed) Type(d, typed);
            return IDCANCEL;
        });
        // One answer for each expected message. They follow the dialog's step because the boxes
        // open while the step is typing.
        for (size_t i = 0; i < c.messages.size(); ++i) Answer(IDOK);
        CEditPasswordDlg dialog;
        dialog.DoModal();
        EXPECT_EQ(dialog.m_accepted, c.accepted) << c.typed.back();
        EXPECT_EQ(boxes, c.messages) << c.typed.back();
        boxes.clear();
        const CString stored = AfxGetProfile().GetProfileString("OrnStat", "Dlg1", "");
        if (c.accepted) {
            EXPECT_TRUE(IsPasswordDigest(stored)) << stored;
            // The digest is checked with PasswordMatches and not compared with a fixed text.
            EXPECT_TRUE(PasswordMatches("abcd", stored));
        } else {
            EXPECT_EQ(stored, "");
        }
    }
}

TEST_F(OrnStatData, ThreeWrongPasswordsCloseWithoutUnlockingAndAClearOneIsReplaced) {
    AfxGetProfile().WriteProfileString("OrnStat", "Dlg1", MakePasswordDigest("abcd").c_str());
    Then<CEditPasswordDlg>([](CEditPasswordDlg& d) {
        Type(d, "wxyz");
        // The same letters in capitals count as a wrong try, so the comparison is case-sensitive.
        Type(d, "ABCD");
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(d.m_wrongTries, 2);
        Type(d, "abce");
        // IDRETRY is a result the test does not expect from the dialog, so the IDOK seen below
        // must come from the dialog closing itself.
        return IDRETRY;
    });
    CEditPasswordDlg wrong;
    EXPECT_EQ(wrong.DoModal(), IDOK) << "the third try closes it";
    // IDOK is returned although no password was right. Whether access is granted is told by
    // m_accepted, not by the result of DoModal.
    EXPECT_FALSE(wrong.m_accepted);

    // The profile now holds the password itself and no digest. It is still accepted once, and a
    // digest takes its place in the profile.
    AfxGetProfile().WriteProfileString("OrnStat", "Dlg1", "abcd");
    Then<CEditPasswordDlg>([](CEditPasswordDlg& d) {
        Type(d, "abcd");
        return IDCANCEL;
    });
    CEditPasswordDlg clear;
    clear.DoModal();
    EXPECT_TRUE(clear.m_accepted);
    const CString stored = AfxGetProfile().GetProfileString("OrnStat", "Dlg1", "");
    EXPECT_TRUE(IsPasswordDigest(stored)) << stored;
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OrnStatData, OneCorrectPasswordUnlocksUntilAnotherDatabaseIsOpened) {
    AfxGetProfile().WriteProfileString("OrnStat", "Dlg1", MakePasswordDigest("abcd").c_str());
    OpenPin({{1}, {2}, {3}});
    // The tree items are looked up anew in each call, because the first call ends with the
    // deletion of the very point it had selected.
    auto editFirstPoint = [&] {
        Select(Header("PIN"));
        dlg->GetTree().Expand(Header("PIN"), TVE_EXPAND);
        Select(Child(Header("PIN"), 0));
        PressButton(dlg.get(), 1080);
    };
    Then<CPointEntryDlg>([](CPointEntryDlg& d) {
        // In the point dialog 1080 is the delete button, while in the main window the same number
        // is the Edit button. The press opens the password dialog and then the question, both
        // inside this step.
        PressButton(&d, 1080);
        return IDCANCEL;
    });
    Then<CEditPasswordDlg>([](CEditPasswordDlg& d) {
        Type(d, "abcd");
        return IDCANCEL;
    });
    Answer(IDYES);
    editFirstPoint();
    EXPECT_EQ(boxes, (std::vector<CString>{"Do you want to delete this measurement data?"}));
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{2, 3}));
    Then<CPointEntryDlg>([](CPointEntryDlg& d) {
        PressButton(&d, 1080);
        return IDCANCEL;
    });
    // No password step is queued this time. If the dialog asked for one again, it would take this
    // answer and leave the question without one, which the responder would report.
    Answer(IDNO);
    editFirstPoint();
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN").size(), 2u) << "No keeps the point, and no password was asked";

    Choose("File", "Save");
    // The path is copied into the step now, before opening replaces the database object it comes
    // from. Opening the same file again is enough to lock the database.
    ChooseFile(dlg->GetDatabase()->path);
    Choose("File", "Open...");
    EXPECT_FALSE(dlg->GetDatabase()->unlocked);
}

// ---- characteristic, point and value dialogs

TEST_F(OrnStatData, ANewCharacteristicStartsFromTheDefaultsAndIsChecked) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    Then<spcdata>([](spcdata& d) {
        EXPECT_EQ(Text(d, 1074), "0.00100");
        EXPECT_EQ(Text(d, 1075), "0.00100");
        EXPECT_EQ(Text(d, 1041), "2");
        EXPECT_EQ(Text(d, 1015), "Use Manual Control Limits (Xbar)");
        EXPECT_FALSE(Enabled(d, 1044));
        EXPECT_FALSE(Shown(d, 1038));
        // OK is pressed several times in this step. Each refusal puts its reason in text 1002 and
        // leaves the dialog open, so one step can go through the checks in turn.
        PressButton(&d, IDOK);
        EXPECT_EQ(Text(d, 1002), OrnStatString(237));
        d.SetDlgItemText(1074, "0.002");
        // The minus tolerance follows the plus field with its sign reversed, so typing 0.002 gives
        // -0.002000.
        EXPECT_EQ(Text(d, 1075), "-0.002000");
        d.SetDlgItemText(1073, "5");
        // A subgroup size of 1 is refused for a new characteristic, whereas editing an existing
        // one accepts it.
        d.SetDlgItemText(1041, "1");
        PressButton(&d, IDOK);
        EXPECT_EQ(Text(d, 1002), OrnStatString(185));
        d.SetDlgItemText(1041, "2");
        d.SetDlgItemText(1076, "Dia");
        PressButton(&d, IDOK);
        EXPECT_EQ(Text(d, 1002),
                  "The entered Feature ID - Dia is already in the database. Please  choose a unique name.");
        d.SetDlgItemText(1076, "Bore");
        d.SetDlgItemText(1073, "");
        PressButton(&d, IDOK);
        EXPECT_EQ(Text(d, 1002), "There must be a valid Nominal entered.");
        // Puts "Auto-Dir" into both limit fields. The Feature ID typed before stays, since it is
        // not entered again and Bore is found at the end.
        PressButton(&d, 1003);
        EXPECT_EQ(Text(d, 1044), "Auto-Dir");
        EXPECT_EQ(Text(d, 1045), "Auto-Dir");
        d.SetDlgItemText(1073, "5");
        d.SetDlgItemText(1074, "0.002");
        d.SetDlgItemText(1041, "3");
        PressButton(&d, 1015);
        EXPECT_TRUE(Enabled(d, 1044));
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Choose("Data", "Enter New OrnStat Header");
    COrnStatObject* bore = dlg->GetDatabase()->FindHeaderObject("Bore");
    ASSERT_NE(bore, nullptr);
    EXPECT_DOUBLE_EQ(bore->nominal, 5);
    EXPECT_DOUBLE_EQ(bore->plusTolerance, 0.002);
    EXPECT_DOUBLE_EQ(bore->minusTolerance, -0.002);
    // Manual limits were switched on but never given a number, so both are stored as 0 while the
    // flag is set.
    EXPECT_EQ(bore->manualUpperControlLimit, 0);
    EXPECT_EQ(bore->manualLowerControlLimit, 0);
    EXPECT_EQ(bore->subgroupSize, 3);
    EXPECT_TRUE(bore->flags.UsesManualLimits());
    EXPECT_EQ(bore->reservedA, 0);
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    // The entries just accepted are kept in the profile, the plus tolerance as text with eight
    // decimals.
    EXPECT_EQ(AfxGetProfile().GetProfileString("Header", "Last Plus", ""), "0.00200000");
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Header", "Last Sub", 0), 3);
    EXPECT_EQ(dlg->GetTree().GetItemText(dlg->GetTree().GetNextSiblingItem(Header("Dia"))), "Bore");
}

TEST_F(OrnStatData, EditingAHeaderKeepsTheValuesWhoseTextsStayAndTakesSubgroupOne) {
    HeaderSpec fine = ReferenceHeader();
    // The dialog shows this nominal rounded to four decimals, "10.1235". Because that text is not
    // touched, the stored value must stay 10.12345; reading the field back would have changed it.
    fine.nominal = 10.12345;
    Open(WriteDatabase("ref.OZQ", {fine}));
    Select(Header("Dia"));
    Then<spcdata>([](spcdata& d) {
        EXPECT_EQ(Text(d, 1073), "10.1235");
        EXPECT_EQ(Text(d, 1024), "6");
        d.SetDlgItemText(1076, "Diameter");
        // Accepted here although a new characteristic refuses it, so existing ones with single
        // values remain editable.
        d.SetDlgItemText(1041, "1");
        d.SetDlgItemText(1074, "0.5");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    PressButton(dlg.get(), 1080);
    COrnStatObject* h = dlg->GetDatabase()->FindHeaderObject("Diameter");
    ASSERT_NE(h, nullptr);
    EXPECT_DOUBLE_EQ(h->nominal, 10.12345);
    EXPECT_DOUBLE_EQ(h->plusTolerance, 0.5);
    EXPECT_DOUBLE_EQ(h->minusTolerance, -0.5) << "the minus text followed the plus";
    EXPECT_EQ(h->subgroupSize, 1);
    EXPECT_DOUBLE_EQ(h->reservedA, 5.0);
}

TEST_F(OrnStatData, APointsDateAndTimeAreChecked) {
    Then<CPointEntryDlg>([](CPointEntryDlg& d) {
        EXPECT_EQ(Text(d, 1011), "03/14/2006");
        EXPECT_EQ(Text(d, 1053), "10:30:00");
        d.SetDlgItemText(1011, "March 14");
        PressButton(&d, IDOK);
        EXPECT_EQ(Text(d, 1010), "Your dates are incorrectly formatted ( mm / dd / yy ) or out of range.");
        // In Qt a window's focusWidget is the child that last got the focus, even if the window is
        // not active, so this works without a real foreground window.
        EXPECT_EQ(d.GetSafeHwnd()->focusWidget(), d.GetDlgItem(1011)->GetSafeHwnd());
        d.SetDlgItemText(1011, "03/15/2006");
        // The date is corrected first, so that the refusal that follows can only come from the
        // hour 25. The focus then moves to the time field.
        d.SetDlgItemText(1053, "25:00");
        PressButton(&d, IDOK);
        EXPECT_EQ(d.GetSafeHwnd()->focusWidget(), d.GetDlgItem(1053)->GetSafeHwnd());
        d.SetDlgItemText(1053, "11:45:30");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    CPointEntryDlg dialog;
    dialog.m_dateStamp = COleDateTime(2006, 3, 14, 10, 30, 0);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dateStamp, COleDateTime(2006, 3, 15, 11, 45, 30));
}

TEST_F(OrnStatData, TheValueDialogChecksItsRangeAndOddNumbers) {
    // The range and the odd rule are checked separately: 4 is in range but even, 1 is odd but too
    // small, and 2 breaks both rules and gets both messages on two lines. The limits themselves
    // are allowed, as 4 and 200 show, while 200.5 is above the maximum.
    struct Case {
        double minimum, maximum;
        bool odd;
        const char* typed;
        CString message;  // empty: closes
    } cases[] = {
        {3, 1056, true, "4", OrnStatString(205)},
        {3, 1056, true, "1", OrnStatString(204)},
        {3, 1056, true, "2", OrnStatString(204) + "\n" + OrnStatString(205)},
        {3, 1056, true, "5", ""},
        {4, 200, false, "4", ""},
        {4, 200, false, "200", ""},
        {4, 200, false, "200.5", OrnStatString(204)},
    };
    for (const Case& c : cases) {
        Then<CValueEntryDlg>([&](CValueEntryDlg& d) {
            EXPECT_EQ(Text(d, 1050), "Enter Value :");
            EXPECT_EQ(Text(d, 1002), OrnStatString(208));
            d.SetDlgItemText(1008, c.typed);
            PressButton(&d, IDOK);
            if (!c.message.IsEmpty()) {
                EXPECT_EQ(Text(d, 1002), c.message) << c.typed;
                EXPECT_EQ(d.GetSafeHwnd()->focusWidget(), d.GetDlgItem(1008)->GetSafeHwnd());
            }
            return IDCANCEL;
        });
        CValueEntryDlg dialog;
        // The start value 7 lies between the two limits and suits the odd rule, so each refusal
        // stems from the typed text. String 208 is the prompt checked in the step.
        dialog.SetValueAndRange(c.minimum, 7, c.maximum, 0, 207, 208, c.odd);
        // A refused value leaves the dialog open, and the step's own IDCANCEL then closes it. An
        // accepted value closes it with IDOK first.
        EXPECT_EQ(dialog.DoModal(), c.message.IsEmpty() ? IDOK : IDCANCEL) << c.typed;
    }
}

// ---- editing commands

TEST_F(OrnStatData, NewDataPointsFollowEachOtherInOneLoop) {
    OpenPin({{1, 0, "", "", "", "", "", ""}});
    // Gives the existing record the number 7, so the new points must go on with 8 and 9 and not
    // start from their position in the list.
    static_cast<COrnStatData*>(dlg->GetDatabase()->FindHeaderObject("PIN")->GetRecords()->GetHead())->recordNumber = 7;
    Then<CPointEntryDlg>([](CPointEntryDlg& d) {
        EXPECT_EQ(Text(d, 1047), "PIN");
        EXPECT_EQ(Text(d, 1054), "1");
        d.SetDlgItemText(1052, "2.5");
        d.SetDlgItemText(1054, "7");
        d.SetDlgItemText(1011, "03/14/2006");
        d.SetDlgItemText(1053, "10:30:00");
        d.SetDlgItemText(1055, "A1");
        d.SetDlgItemText(1056, "SMITH");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Then<CPointEntryDlg>([](CPointEntryDlg& d) {
        // The serial number goes up by one from the "7" typed before, while the date and the
        // operator are carried over unchanged.
        EXPECT_EQ(Text(d, 1054), "8");
        EXPECT_EQ(Text(d, 1011), "03/14/2006");
        EXPECT_EQ(Text(d, 1056), "SMITH");
        d.SetDlgItemText(1055, "B2");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    // Cancel ends the loop and adds nothing for this third dialog, so 1 old and 2 new points make
    // 3.
    Then<CPointEntryDlg>([](CPointEntryDlg&) { return IDCANCEL; });
    Choose("Data", "Enter New Data Points");
    COrnStatObject* h = dlg->GetDatabase()->FindHeaderObject("PIN");
    ASSERT_EQ(h->GetRecordCount(), 3);
    auto* second = static_cast<COrnStatData*>(h->GetRecords()->GetAt(h->GetRecords()->FindIndex(1)));
    auto* third = static_cast<COrnStatData*>(h->GetRecords()->GetTail());
    EXPECT_EQ(second->recordNumber, 8);
    EXPECT_EQ(third->recordNumber, 9);
    EXPECT_EQ(second->GetComment(), "A1");
    EXPECT_EQ(third->GetComment(), "B2");
    EXPECT_EQ(third->GetSerialNumber(), "8");
    EXPECT_EQ(third->GetDateTime(), COleDateTime(2006, 3, 14, 10, 30, 0));
    EXPECT_TRUE(dlg->GetDatabase()->modified);
}

// There is no stored point behind the dialog yet, so a confirmed delete just drops the entry and
// ends the loop. A further point dialog would fail the test, as no step is queued for it.
TEST_F(OrnStatData, AConfirmedDeleteEndsTheNewPointsWithoutAddingOne) {
    OpenPin({{1}});
    dlg->GetDatabase()->unlocked = 1;
    Then<CPointEntryDlg>([](CPointEntryDlg& d) {
        PressButton(&d, 1080);
        return IDCANCEL;
    });
    Answer(IDYES);
    Choose("Data", "Enter New Data Points");
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{1}));
    EXPECT_FALSE(dlg->GetDatabase()->modified);
}

TEST_F(OrnStatData, EditingAPointWritesItsFieldsAndDateBack) {
    // The row gives the value, the day, the code, the fixtures, the operator and the serial
    // number. The day counts from 1 March 2006, hence the date expected below.
    OpenPin({{1, 0, "A1", "F1", "", "", "JONES", "5"}, {2}});
    dlg->GetTree().Expand(Header("PIN"), TVE_EXPAND);
    Select(Child(Header("PIN"), 0));
    Then<CPointEntryDlg>([](CPointEntryDlg& d) {
        EXPECT_EQ(Text(d, 1055), "A1");
        EXPECT_EQ(Text(d, 1056), "JONES");
        EXPECT_EQ(Text(d, 1011), "03/01/2006");
        d.SetDlgItemText(1052, "1.5");
        d.SetDlgItemText(1011, "03/02/2006");
        d.SetDlgItemText(1057, "F9");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Choose("Data", "Edit Data Point");
    auto* record = static_cast<COrnStatData*>(dlg->GetDatabase()->FindHeaderObject("PIN")->GetRecords()->GetHead());
    EXPECT_DOUBLE_EQ(record->GetValue(), 1.5);
    EXPECT_EQ(record->GetFixture1(), "F9");
    EXPECT_EQ(record->GetSerialNumber(), "5");
    // Only the date text was changed, so the time of day, 10:00:00, is kept and joined with the
    // new date.
    EXPECT_EQ(record->GetDateTime(), COleDateTime(2006, 3, 2, 10, 0, 0));
    EXPECT_TRUE(dlg->GetDatabase()->modified);
}

TEST_F(OrnStatData, RemovingAsksThePasswordAndTheQuestion) {
    AfxGetProfile().WriteProfileString("OrnStat", "Dlg1", MakePasswordDigest("abcd").c_str());
    Open(WriteDatabase("two.OZQ", {ReferenceHeader("Dia"), ReferenceHeader("Bore")}));
    Select(Header("Dia"));
    Then<CEditPasswordDlg>([](CEditPasswordDlg& d) {
        Type(d, "abcd");
        return IDCANCEL;
    });
    // No leaves the data and the modified mark alone, but the password has been accepted. The
    // commands that follow therefore queue answers to the question and no further password step.
    Answer(IDNO);
    Choose("Data", "Remove All Measurements");
    EXPECT_EQ(boxes, (std::vector<CString>{OrnStatString(136)}));
    EXPECT_EQ(Values(dlg->GetDatabase(), "Dia").size(), 6u);
    EXPECT_FALSE(dlg->GetDatabase()->modified);
    Answer(IDYES);
    Choose("Data", "Remove All Measurements");
    EXPECT_TRUE(Values(dlg->GetDatabase(), "Dia").empty());
    EXPECT_TRUE(dlg->GetDatabase()->modified);

    Select(Header("Bore"));
    // The two answers serve the two commands below in turn: the first declines and leaves Bore in
    // place, so the second can ask about it again.
    Answer(IDNO);
    Answer(IDYES);
    Choose("Data", "Remove Record");
    Choose("Data", "Remove Record");
    EXPECT_EQ(boxes.back(), "Do you wish to remove the characteristic Bore and all its measurements?");
    EXPECT_EQ(dlg->GetDatabase()->FindHeaderObject("Bore"), nullptr);
    EXPECT_NE(dlg->GetDatabase()->FindHeaderObject("Dia"), nullptr);
}

TEST_F(OrnStatData, TheTreeFollowsAnEditWithTheLimitTestsOn) {
    AfxGetProfile().WriteProfileInt("OrnStat", "Ctrl Tests", 1);
    Open(WriteDatabase("two.OZQ", {ReferenceHeader("Dia"), ReferenceHeader("Bore")}));
    dlg->GetDatabase()->unlocked = 1;
    // The limit tests may speak as the chart is drawn again.
    CModalResponderScope yes([](CModalRequest&) -> INT_PTR { return IDYES; });
    Select(Header("Bore"));
    // The question about the removal is answered by the inner responder with Yes, not by the
    // fixture's queue, which is why no step is queued here.
    Choose("Data", "Remove Record");
    std::vector<CString> shown;
    for (HTREEITEM i = dlg->GetTree().GetRootItem(); i; i = dlg->GetTree().GetNextSiblingItem(i))
        shown.push_back(dlg->GetTree().GetItemText(i));
    EXPECT_EQ(shown, (std::vector<CString>{"Dia"}));
}

TEST_F(OrnStatData, ALockedDatabaseKeepsItsDataWhenThePasswordFails) {
    AfxGetProfile().WriteProfileString("OrnStat", "Dlg1", MakePasswordDigest("abcd").c_str());
    OpenPin({{1}, {2}});
    for (const char* item : {"Remove All Measurements", "Remove Record", "Database Delete Tools"}) {
        // Each of the three commands asks again, because a cancelled password dialog unlocks
        // nothing. No box may follow, so the question about deleting is not even reached.
        Then<CEditPasswordDlg>([](CEditPasswordDlg&) { return IDCANCEL; });
        Choose("Data", item);
    }
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN").size(), 2u);
    EXPECT_FALSE(dlg->GetDatabase()->modified);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OrnStatData, ASortLeavesTheDatabaseUnmarked) {
    // The days 2, 1, 0 reverse the order of the values, and the operators B, A, C give 2, 1, 3.
    // The index sort brings back the order of the file, and none of the three marks the database
    // as modified.
    OpenPin({{1, 2, "", "", "", "", "B"}, {2, 1, "", "", "", "", "A"}, {3, 0, "", "", "", "", "C"}});
    Choose("File/Sort Records", "Sort on Date Ascending");
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{3, 2, 1}));
    Select(Header("PIN"));
    Choose("File/Sort Records", "Sort on Operator");
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{2, 1, 3}));
    Select(Header("PIN"));
    Choose("File/Sort Records", "Sort on Locator Index");
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(dlg->GetDatabase()->modified);
}

TEST_F(OrnStatData, TheHistogramCellCountRedrawsOnlyTheHistogram) {
    OpenPin({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}});
    Choose("Chart Selection", "Raw Data");
    // Calls hands over the chart calls logged since it was last read, so reading it and dropping
    // the result clears what the opening and the chart selection had drawn.
    Calls();
    Then<CValueEntryDlg>([](CValueEntryDlg& d) {
        EXPECT_EQ(Text(d, 1008), "10");
        EXPECT_EQ(Text(d, 1018), "4");
        EXPECT_EQ(Text(d, 1019), "200");
        EXPECT_EQ(Text(d, 1002), "Enter the number of Cells used in the Histogram Chart.");
        d.SetDlgItemText(1008, "6");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Choose("Selection Control", "Histogram Cell Count");
    // The number is stored whichever chart is shown. Only the redraw depends on the histogram
    // being the current one.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Histogram Cnt", 0), 6);
    EXPECT_EQ(Calls(), "") << "the raw data stay";
    Choose("Chart Selection", "Histogram");
    Calls();
    Then<CValueEntryDlg>([](CValueEntryDlg& d) {
        d.SetDlgItemText(1008, "8");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Choose("Selection Control", "Histogram Cell Count");
    EXPECT_NE(Calls().find("SetChartForHistogram"), std::string::npos);
}

TEST_F(OrnStatData, TheMovingAverageLookbackIsAnOddNumber) {
    OpenPin({{1}, {2}, {3}});
    Then<CValueEntryDlg>([](CValueEntryDlg& d) {
        EXPECT_EQ(Text(d, 1008), "3");
        d.SetDlgItemText(1008, "6");
        // 6 is refused for being even and the dialog stays open, so 7 can be entered in the same
        // step.
        PressButton(&d, IDOK);
        EXPECT_EQ(Text(d, 1002), OrnStatString(205));
        d.SetDlgItemText(1008, "7");
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Choose("Selection Control", "Set Moving Average");
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Moving Average Lookback", 0), 7);
}

TEST_F(OrnStatData, TheDateRangeKeepsItsTextsAndRefusesAReversedRange) {
    OpenPin({{1}, {2, 3}});
    Choose("Selection Control", "Set Date Range");
    // The range starts at the day of the earliest point and ends today. The dates are typed in the
    // main window and not in a modal dialog, so no step is queued.
    EXPECT_EQ(Text(*dlg, 1008), "03/01/2006");
    EXPECT_EQ(Text(*dlg, 1006), FormatDate(COleDateTime::GetCurrentTime(), 0));
    dlg->SetDlgItemText(1008, "03/02/2006");
    dlg->SetDlgItemText(1006, "02/01/2006");
    PressButton(dlg.get(), IDOK);
    EXPECT_EQ(Text(*dlg, 1002), OrnStatString(169));
    EXPECT_EQ(dlg->GetSafeHwnd()->focusWidget(), dlg->GetDlgItem(1008)->GetSafeHwnd());
    // After the refusal the entry stays active with the focus on the start date, so the operator
    // can correct it in place.
    EXPECT_TRUE(dlg->IsDateEntryActive());
    Choose("Selection Control", "Set Date Range");
    EXPECT_EQ(Text(*dlg, 1008), "03/02/2006") << "the texts of the earlier entry stay";
    EXPECT_EQ(Text(*dlg, 1006), "02/01/2006");
}

TEST_F(OrnStatData, EveryDataCommandIsReachableFromTheMenu) {
    Open();
    // Looks the item up on each call, so it reports the menu as it is now and can be used for both
    // windows of this test.
    auto enabled = [&](const char* menu, const char* item) { return Item(menu, item).enabled; };
    EXPECT_TRUE(enabled("Data", "Enter New OrnStat Header"));
    for (const char* item : {"Edit Header Record", "Enter New Data Points", "Edit Data Point", "Remove Record",
                             "Remove All Measurements", "Database Delete Tools"})
        EXPECT_FALSE(enabled("Data", item)) << item;
    EXPECT_FALSE(enabled("Selection Control", "Histogram Cell Count"));
    for (const char* item : {"Set Date Range", "Set Moving Average"}) EXPECT_TRUE(enabled("Selection Control", item));
    for (const char* item : {"Sort on Date Ascending", "Sort on Operator", "Sort on Locator Index"})
        EXPECT_FALSE(enabled("File/Sort Records", item)) << item;
    for (const char* item : {"Export Database", "Export Selected Record"}) EXPECT_TRUE(enabled("File", item)) << item;
    for (const char* item : {"Import Data", "Subgroup Import"}) EXPECT_TRUE(enabled("File/Import Tools", item)) << item;
    for (const char* item : {"Configure Export Fields", "Manage SPC Codes db"})
        EXPECT_TRUE(enabled("OrnStat Options", item)) << item;

    // The first window is destroyed before OpenPin opens the next one with a database.
    dlg->DestroyWindow();
    OpenPin({{1}, {2}});
    for (const char* item : {"Edit Header Record", "Enter New Data Points", "Remove Record", "Remove All Measurements",
                             "Database Delete Tools"})
        EXPECT_TRUE(enabled("Data", item)) << item;
    // A selected header is not enough for this command. It is enabled below, once one of the
    // points is selected.
    EXPECT_FALSE(enabled("Data", "Edit Data Point"));
    EXPECT_TRUE(enabled("Selection Control", "Histogram Cell Count"));
    for (const char* item : {"Sort on Date Ascending", "Sort on Operator", "Sort on Locator Index"})
        EXPECT_TRUE(enabled("File/Sort Records", item)) << item;
    dlg->GetTree().Expand(Header("PIN"), TVE_EXPAND);
    Select(Child(Header("PIN"), 1));
    EXPECT_TRUE(enabled("Data", "Edit Data Point"));
    EXPECT_TRUE(Enabled(*dlg, 1080)) << "the Edit button";
}

TEST_F(OrnStatData, TheEditButtonInHelpModeAsksForItsTopic) {
    OpenPin({{1}});
    // Switches to help mode, in which the next button press asks for the help topic of that button
    // instead of doing its work.
    PressButton(dlg.get(), 1062);
    // Starts at -1, so a viewer that never opened cannot be mistaken for one with a real topic.
    int topic = -1;
    // The viewer may tell of its missing index first.
    CModalResponderScope viewer([&](CModalRequest& r) -> INT_PTR {
        if (auto* d = dynamic_cast<CHelpViewerDlg*>(r.window)) topic = d->m_startTopic;
        return IDOK;
    });
    PressButton(dlg.get(), 1080);
    // Pending events are run before the topic is read, while the viewer responder is still in
    // place to answer what they open.
    AfxPumpUntilIdle();
    EXPECT_EQ(topic, 13);
}

// ---- import

TEST_F(OrnStatData, APlainImportSkipsTitlesAndShowsTheFields) {
    OpenPin({{9}});
    // The imported records must go on from this number: three lines read give 41, 42 and 43.
    static_cast<COrnStatData*>(dlg->GetDatabase()->FindHeaderObject("PIN")->GetRecords()->GetHead())->recordNumber = 40;
    ChooseFile(DataFile("titled.CSV"));
    Choose("File/Import Tools", "Import Data");
    COrnStatObject* h = dlg->GetDatabase()->FindHeaderObject("PIN");
    ASSERT_EQ(h->GetRecordCount(), 4);
    // Imported points are appended, so index 0 is still the old value 9 and index 1 is the first
    // one imported.
    auto* first = static_cast<COrnStatData*>(h->GetRecords()->GetAt(h->GetRecords()->FindIndex(1)));
    EXPECT_DOUBLE_EQ(first->GetValue(), 1.25);
    EXPECT_EQ(first->GetDateTime(), COleDateTime(2006, 3, 14, 10, 30, 0));
    EXPECT_EQ(first->GetSerialNumber(), "17");
    EXPECT_EQ(first->GetOperator(), "SMITH");
    EXPECT_EQ(first->recordNumber, 41);
    auto* last = static_cast<COrnStatData*>(h->GetRecords()->GetTail());
    EXPECT_EQ(last->GetDateTime(), COleDateTime(2006, 3, 15, 0, 0, 0)) << "no time: midnight";
    EXPECT_EQ(last->recordNumber, 43);
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    HTREEITEM pin = Header("PIN");
    dlg->GetTree().Expand(pin, TVE_EXPAND);
    HTREEITEM value = Child(pin, 1);
    EXPECT_EQ(dlg->GetTree().GetItemText(value), "1.2500");
    dlg->GetTree().Expand(value, TVE_EXPAND);
    const std::vector<CString> details = Texts(value);
    EXPECT_EQ(details.back(), "[ F1 \\ F2 \\ F3 ]");
}

TEST_F(OrnStatData, AnImportIntoANameOfNoHeaderReadsNothing) {
    OpenPin({});
    std::istringstream in("1.5, 03/14/2006, 10:30:00, 17, SMITH, F1\n");
    // The name is compared with regard to case, so "pin" finds no header and the result is -1.
    // Nothing is taken from the stream either, as the next call reads the same single line and
    // returns the count 1.
    EXPECT_EQ(dlg->ImportAsciiFile(in, "pin", Header("PIN")), -1);
    EXPECT_EQ(dlg->ImportAsciiFile(in, "PIN", Header("PIN")), 1);
}

TEST_F(OrnStatData, AnEmptyLineEndsThePlainImport) {
    OpenPin({});
    ChooseFile(DataFile("gap.CSV"));
    Choose("File/Import Tools", "Import Data");
    // Reading stops at the empty line, so the lines behind it add no values.
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{1, 2}));
}

// A value printf wrote from a damaged number would make the whole database unopenable once stored.
TEST_F(OrnStatData, LinesWhoseValueIsNoFiniteNumberAreRefusedAndTheRestIsRead) {
    OpenPin({});
    ChooseFile(DataFile("nonfinite.CSV"));
    // One answer is enough, because the refused lines are gathered into a single message after the
    // import.
    Answer(IDOK);
    Choose("File/Import Tools", "Import Data");
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{1, 2}));
    // Line numbers start at 1 and count the accepted lines too. "1e999" is written like a number
    // but exceeds the range of a double, so it is refused like the texts for infinity and
    // not-a-number.
    EXPECT_EQ(boxes, (std::vector<CString>{"These lines were not imported:\n"
                                           "line 2, value 1: \"1e999\" is not a finite number\n"
                                           "line 3, value 1: \"-nan\" is not a finite number\n"
                                           "line 4, value 1: \"+inf\" is not a finite number\n"
                                           "line 5, value 1: \"nan\" is not a finite number"}));
}

TEST_F(OrnStatData, ASubgroupImportReadsEveryNumber) {
    OpenPin({});
    ChooseFile(DataFile("subgroups.TXT"));
    Choose("File/Import Tools", "Subgroup Import");
    EXPECT_EQ(Values(dlg->GetDatabase(), "PIN"), (std::vector<double>{1.1, 1.2, 1.3, 1}));
}

TEST_F(OrnStatData, AFileThatCannotBeOpenedIsTold) {
    OpenPin({});
    // No file is created under this name. The failure to open it is told with the same message as
    // a wrong format.
    ChooseFile(TestPath("missing.CSV"));
    Answer(IDOK);
    Choose("File/Import Tools", "Import Data");
    EXPECT_EQ(boxes, (std::vector<CString>{"This is not a properly formatted Vector Point data file."}));
    EXPECT_TRUE(Values(dlg->GetDatabase(), "PIN").empty());
}

// ---- export

TEST_F(OrnStatData, TheExportWritesTheWorkingCopyAndCountsItsRecords) {
    AfxGetProfile().WriteProfileInt("OrnStat", "Prec", 3);
    std::vector<RecordRow> rows;
    for (int i = 1; i <= 12; ++i) rows.push_back({double(i)});
    Open(WriteDatabase("exp.OZQ", {{"PIN", 2, 10, rows}, {"EMPTY", 2, 10, {}}}));
    std::vector<CString> counts;
    // With an interval of 0 the timer fires whenever events are processed, so it can sample the
    // progress window while the export is running. Equal texts in a row are stored once.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (CProcessProgress* p = dlg->GetProgress()) {
            CString shown = Text(*p, 1002);
            if (counts.empty() || counts.back() != shown) counts.push_back(shown);
        }
    });
    watch.start(0);
    ChooseFile(TestPath("all.ASC"));
    Choose("File", "Export Database");
    watch.stop();
    const std::string text = ReadAll(TestPath("all.ASC"));
    EXPECT_EQ(text.substr(0, 7), "PIN, 1.");
    // The last six bytes are three line ends: that of the last record, an empty line after PIN and
    // one for EMPTY.
    EXPECT_EQ(text.substr(text.size() - 6), "\r\n\r\n\r\n") << "the empty characteristic adds one empty line";
    ASSERT_FALSE(counts.empty());
    // The total is the number of records, 12 + 0, and not the number of characteristics.
    EXPECT_EQ(counts.back(), "Processing 12 of 12");
    EXPECT_NE(std::find(counts.begin(), counts.end(), "Processing 5 of 12"), counts.end());
    EXPECT_EQ(dlg->GetProgress(), nullptr);
    EXPECT_FALSE(dlg->GetDatabase()->modified);
}

TEST_F(OrnStatData, ALongCountShowsAThousandSteps) {
    CProcessProgress progress;
    ASSERT_TRUE(progress.Create(CProcessProgress::IDD));
    progress.m_lower = 1;
    progress.m_upper = 5000;
    // Must follow the assignment of the limits, since it takes the total shown in 1036 from them.
    progress.Reset();
    EXPECT_EQ(Text(progress, 1036), "5000");
    for (int k = 1; k < 5000; ++k) progress.Step(FormatString("line %d", k));
    // With 5000 steps the display changes at every fifth one, 5000 / 1000 = 5. After 4999 steps
    // the last one shown is 4995, and its line text belongs to the same step. The final step is a
    // multiple of 5 as well and shows 5000.
    EXPECT_EQ(Text(progress, 1002), "Processing 4995 of 5000");
    EXPECT_EQ(Text(progress, 1033), "line 4995");
    progress.Step("last");
    EXPECT_EQ(Text(progress, 1002), "Processing 5000 of 5000");
    progress.DestroyWindow();
}

TEST_F(OrnStatData, ACancelledExportLeavesNoFile) {
    std::vector<RecordRow> rows;
    for (int i = 1; i <= 12; ++i) rows.push_back({double(i)});
    Open(WriteDatabase("exp.OZQ", {{"PIN", 2, 10, rows}}));
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        CProcessProgress* p = dlg->GetProgress();
        // Waits for the third record, so that Cancel arrives when the export has begun and is not
        // yet complete. A total as small as 12 shows each step, so this text does appear.
        if (p && Text(*p, 1002) == "Processing 3 of 12") PressButton(p, IDCANCEL);
    });
    press.start(0);
    ChooseFile(TestPath("cancelled.ASC"));
    Choose("File", "Export Database");
    press.stop();
    EXPECT_FALSE(FileExists(TestPath("cancelled.ASC")));
}

TEST_F(OrnStatData, ExportingASelectedRecord) {
    Open(WriteDatabase("two.OZQ", {ReferenceHeader("Dia"), ReferenceHeader("Bore")}));
    HTREEITEM bore = Header("Bore");
    dlg->GetTree().Expand(bore, TVE_EXPAND);
    Select(Child(bore, 0));
    ChooseFile(TestPath("bore.ASC"));
    Choose("File", "Export Selected Record");
    // A point is selected, not its header, and the export still covers the characteristic it
    // belongs to and leaves out Dia.
    EXPECT_EQ(ReadAll(TestPath("bore.ASC")).substr(0, 5), "Bore,");
    EXPECT_EQ(ReadAll(TestPath("bore.ASC")).find("Dia"), std::string::npos);

    HTREEITEM value = Child(bore, 0);
    dlg->GetTree().Expand(value, TVE_EXPAND);
    ASSERT_NE(Child(value, 0), nullptr);
    Select(Child(value, 0));
    ChooseFile(TestPath("detail.ASC"));
    Choose("File", "Export Selected Record");
    EXPECT_EQ(ReadAll(TestPath("detail.ASC")), "");

    // Cancels the file dialog. The export after it runs as usual, so a cancelled choice leaves
    // nothing behind that would block the next one.
    steps.push_back([](CModalRequest&) -> INT_PTR { return IDCANCEL; });
    Choose("File", "Export Selected Record");
    ChooseFile(TestPath("all.ASC"));
    Choose("File", "Export Database");
    const std::string all = ReadAll(TestPath("all.ASC"));
    EXPECT_NE(all.find("Dia,"), std::string::npos);
    EXPECT_NE(all.find("Bore,"), std::string::npos);
}

TEST_F(OrnStatData, TheExportFilterKeepsItsExclusiveChoices) {
    Then<CExportFilter>([](CExportFilter& d) {
        for (int id : {1015, 1062, 1063, 1064, 1065, 1067}) EXPECT_TRUE(d.IsDlgButtonChecked(id)) << id;
        // Box 1066 excludes the others: it clears and disables them. A second press enables them
        // again but does not bring the old checks back.
        PressButton(&d, 1066);
        for (int id : {1015, 1062, 1063, 1064, 1065, 1067, 1068}) {
            EXPECT_FALSE(d.IsDlgButtonChecked(id)) << id;
            EXPECT_FALSE(Enabled(d, id)) << id;
        }
        PressButton(&d, 1066);
        EXPECT_TRUE(Enabled(d, 1068));
        // Box 1068 excludes the others in the same way, 1066 included, so the two can never be on
        // together.
        PressButton(&d, 1068);
        for (int id : {1015, 1062, 1063, 1064, 1065, 1066, 1067}) EXPECT_FALSE(Enabled(d, id)) << id;
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    Open();
    Choose("OrnStat Options", "Configure Export Fields");
    // The default -1 tells an entry that was not written from a stored 0. The seven keys must have
    // been written as 0, and "Actuals" is the one choice left on.
    for (const char* key : {"Exp FID", "Exp date", "Exp oper", "Exp sn", "Exp fix", "SPC Codes", "Subgroups"})
        EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", key, -1), 0) << key;
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Actuals", -1), 1);
    // Reads the settings back through the dialog class itself, which shows that the stored entries
    // and the structure used for the export agree.
    const CExportSettings s = CExportFilter::ReadSettings();
    EXPECT_FALSE(s.featureId || s.date || s.subgroups);
}
