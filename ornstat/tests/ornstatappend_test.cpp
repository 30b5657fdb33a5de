// Append and the execution of the characteristics' links, driven from the menu as a user drives them.
#include <gtest/gtest.h>
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "ornstat/appendoptionsdlg.h"
#include "ornstattest.h"

namespace {
HeaderSpec Days(const char* name, std::vector<double> days) {
    HeaderSpec h{name, 1, 10, {}};
    for (double d : days) h.rows.push_back({d, d});
    return h;
}

class AppendTest : public OrnStatTest {
protected:
    // Runs Append: the options dialog gets the radio buttons pressed and then closes with the button
    // (IDCANCEL: Cancel); the file dialog gets the path (empty: Cancel).
    void Append(std::vector<int> radios, int close, const CString& file) {
        int fileDialogs = 0;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* options = dynamic_cast<CAppendOptions*>(r.window)) {
                for (int id : radios) PressButton(options, id);
                PressButton(options, close);
                return close;
            }
            if (auto* dialog = dynamic_cast<CFileDialog*>(r.window)) {
                ++fileDialogs;
                if (file.IsEmpty()) return IDCANCEL;
                dialog->SetSelectedPaths({file});
                return IDOK;
            }
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        });
        Choose("File", "Append...");
        EXPECT_EQ(fileDialogs, close == IDOK ? 1 : 0);
    }
    int Option(const char* key) { return AfxGetProfile().GetProfileInt("Settings", key, -1); }
    std::vector<CString> HeaderNames() {
        std::vector<CString> names;
        for (HTREEITEM item = dlg->GetTree().GetRootItem(); item; item = dlg->GetTree().GetNextSiblingItem(item))
            names.push_back(dlg->GetTree().GetItemText(item));
        return names;
    }
    int Records(const char* name) { return dlg->GetDatabase()->FindHeaderObject(name)->GetRecordCount(); }
};
}  // namespace

TEST_F(AppendTest, AppendCombinesOrDuplicatesAsChosen) {
    struct Case {
        std::vector<int> radios;
        std::vector<CString> headers;
        int recordsOfA;
        int opt1, opt2;
    } cases[] = {
        {{}, {"A", "B"}, 3, 0, 0},          // only the day after the open header's last is new
        {{1088}, {"A", "B"}, 5, 1, 0},      // duplicates included
        {{1085}, {"A", "A", "B"}, 2, 0, 1}, // the lookup by name finds the open one
    };
    const CString appended = WriteDatabase("B.OZQ", {Days("A", {0, 1, 2}), Days("B", {0})});
    for (const Case& c : cases) {
        AfxGetProfile().WriteProfileInt("Settings", "Append Opt1", 0);
        AfxGetProfile().WriteProfileInt("Settings", "Append Opt2", 0);
        const CString open = WriteDatabase("A.OZQ", {Days("A", {0, 1})});
        Open(open);
        dlg->GetDatabase()->FindHeaderObject("A")->AddLink("/links/x.OZQ", 0);
        Append(c.radios, IDOK, appended);
        EXPECT_EQ(HeaderNames(), c.headers);
        EXPECT_EQ(Records("A"), c.recordsOfA);
        EXPECT_EQ(dlg->GetDatabase()->FindHeaderObject("A")->GetNextLinkNumber(), 2) << "the link stays";
        EXPECT_EQ(dlg->GetDatabase()->path, open);
        EXPECT_TRUE(dlg->GetDatabase()->modified);
        EXPECT_EQ(Option("Append Opt1"), c.opt1);
        EXPECT_EQ(Option("Append Opt2"), c.opt2);
        dlg->GetDatabase()->modified = 0;
        dlg.reset();
    }
}

TEST_F(AppendTest, CancelChangesNothingButKeepsTheOptions) {
    const CString appended = WriteDatabase("B.OZQ", {Days("A", {0, 1, 2})});
    Open(WriteDatabase("A.OZQ", {Days("A", {0, 1})}));
    Append({1085, 1088}, IDCANCEL, appended);
    EXPECT_EQ(Option("Append Opt1"), 1);
    EXPECT_EQ(Option("Append Opt2"), 1);
    Append({1084, 1086}, IDOK, {});
    EXPECT_EQ(Option("Append Opt1"), 0);
    EXPECT_EQ(Option("Append Opt2"), 0);
    EXPECT_EQ(HeaderNames(), std::vector<CString>{"A"});
    EXPECT_EQ(Records("A"), 2);
    EXPECT_FALSE(dlg->GetDatabase()->modified);
}

TEST_F(AppendTest, CommandsNeedADatabase) {
    Open();
    Choose("File", "New");
    EXPECT_FALSE(Item("File", "Append...").enabled);
    EXPECT_FALSE(Item("File", "Auto Update - Execute").enabled);
    Open(WriteDatabase("A.OZQ", {Days("A", {0})}));
    EXPECT_TRUE(Item("File", "Append...").enabled);
    EXPECT_TRUE(Item("File", "Auto Update - Execute").enabled);
}

TEST_F(AppendTest, ExecuteCopiesTheLinkedRecordsOnce) {
    const CString linked = WriteDatabase("linked.OZQ", {Days("A", {0, 1, 2})});
    Open(WriteDatabase("A.OZQ", {Days("A", {})}));
    dlg->GetDatabase()->FindHeaderObject("A")->AddLink(TestPath("missing.OZQ"), 0);
    dlg->GetDatabase()->FindHeaderObject("A")->AddLink(linked, 0);
    Choose("File", "Auto Update - Execute");
    EXPECT_EQ(Records("A"), 3);
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    EXPECT_EQ(dlg->GetWorkingCopy()->FindHeaderObject("A")->GetRecordCount(), 3) << "the window shows them";
    Choose("File", "Auto Update - Execute");
    EXPECT_EQ(Records("A"), 3);
}
