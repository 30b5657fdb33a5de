// The interface tools from the menu: the choice of a variant in the interface dialog, the registration
// of its build of the table control, and the reset of the main program's choice.
#include <filesystem>
#include <fstream>
#include <functional>
#include <QWidget>
#include "framework/gui/controlregistry.h"
#include "framework/gui/controls.h"
#include "ornclean/interfacedlg.h"
#include "cleantestapp.h"

namespace ornclean {
namespace {
using namespace ornclean::test;
namespace fs = std::filesystem;

// The interface dialog answered by a function of the test; the message boxes it shows are recorded.
class InterfaceAnswers {
public:
    // From construction on, this object answers the modal requests. m_act is declared before
    // m_scope, so it exists before the responder can be called and is destroyed after the
    // responder is gone.
    explicit InterfaceAnswers(std::function<INT_PTR(CInterfaceDlg&)> act)
        : m_act(std::move(act)), m_scope([this](CModalRequest& r) { return Respond(r); }) {}
    // The count is checked when the object goes out of scope, so each object must cover exactly
    // one opening of the dialog.
    ~InterfaceAnswers() { EXPECT_EQ(dialogs, 1) << "the interface dialog was shown " << dialogs << " times"; }

    std::vector<CString> messages;
    int dialogs = 0;

private:
    // The dialog itself goes to m_act; whatever else comes must be a message box, which is
    // recorded and answered with OK. A box raised by a button that m_act presses comes through
    // here again before m_act has returned, so messages can grow while the dialog is open.
    INT_PTR Respond(CModalRequest& r) {
        if (auto* dlg = dynamic_cast<CInterfaceDlg*>(r.window)) {
            ++dialogs;
            return m_act(*dlg);
        }
        EXPECT_EQ(r.kind, ModalKind::MessageBox) << r.Describe();
        messages.push_back(r.text);
        return IDOK;
    }

    std::function<INT_PTR(CInterfaceDlg&)> m_act;
    CModalResponderScope m_scope;
};

CComboBox* List(CInterfaceDlg& dlg) { return dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_INTERFACE_LIST)); }

// Without a selection the result is an empty string, which differs from the text of the "< NONE
// SELECTED >" entry.
CString SelectedText(CInterfaceDlg& dlg) {
    CString text;
    if (List(dlg)->GetCurSel() != CB_ERR) List(dlg)->GetLBText(List(dlg)->GetCurSel(), text);
    return text;
}

// Chooses the entry of the variant and presses OK.
std::function<INT_PTR(CInterfaceDlg&)> Choose(int variant) {
    // The variant is captured by value, because the returned function runs long after Choose has
    // ended.
    return [variant](CInterfaceDlg& dlg) -> INT_PTR {
        CComboBox* list = List(dlg);
        // The entry is found by its item data and not by its position: "< NONE SELECTED >" stands
        // at index 21 but carries 99. If no entry matches, the selection stays as the dialog made
        // it.
        for (int i = 0; i < list->GetCount(); ++i)
            if (int(list->GetItemData(i)) == variant) list->SetCurSel(i);
        PressButton(&dlg, IDOK);
        // The work is done by the press of OK, so this result does not undo a registration. It
        // ends the dialog where OK was refused and the dialog is still open.
        return IDCANCEL;
    };
}

class CleanInterfaceTest : public CleanAppTest {
protected:
    void SetChoice(int value) { MainProfile().WriteProfileInt("SYSTEM SETTINGS", "Interface", value); }
    // The default 12345 is a value that no test stores, so reading it back means that the key is
    // missing.
    int Choice() { return MainProfile().GetProfileInt("SYSTEM SETTINGS", "Interface", 12345); }
    // The canonical path resolves symbolic links, so two file names that lead to one build compare
    // equal.
    static CString Installed(const char* file) {
        const CString path = InstalledInterfacesFolder() + file;
        EXPECT_TRUE(FileExists(path)) << "installation file missing: " << path;
        return fs::canonical(path.c_str()).string();
    }
};

TEST_F(CleanInterfaceTest, TheDialogOpensOnTheStoredChoiceAndClosingItLogsNothing) {
    struct Case {
        int stored;  // 0: missing
        // Empty means that no entry is selected, as with -1 and 22; a missing value and 99 both
        // select the last entry.
        const char* selected;
    } cases[] = {{0, "< NONE SELECTED >"}, {5, "PMAC 1 ISA V.2 LCD Joystick (5)"}, {-1, ""}, {99, "< NONE SELECTED >"},
                 {22, ""}};
    Start();
    for (const Case& c : cases) {
        // The missing value has to be the first case: a stored choice stays in the profile for the
        // rounds after it.
        if (c.stored) SetChoice(c.stored);
        CString selected;
        std::vector<CString> entries;
        {
            InterfaceAnswers answers([&](CInterfaceDlg& dlg) -> INT_PTR {
                selected = SelectedText(dlg);
                for (int i = 0; i < List(dlg)->GetCount(); ++i) {
                    CString text;
                    List(dlg)->GetLBText(i, text);
                    // Text and item data are joined into one string, for example "< NONE SELECTED
                    // > #99", so one comparison checks both.
                    entries.push_back(text + FormatString(" #%d", int(List(dlg)->GetItemData(i))));
                }
                return IDCANCEL;
            });
            Pick({"Registry Tools", "Register Interface"});
        }
        EXPECT_EQ(selected, c.selected) << c.stored;
        // An ASSERT, because the fixed indexes below would run past the end of a shorter list.
        ASSERT_EQ(entries.size(), 22u);
        EXPECT_EQ(entries[13], "PC/104 V.4 USB Joystick (13) #13");
        EXPECT_EQ(entries[20], "PMAC 1 RS-232 Non-Checksum USB/Gameport Joystick (20) #20");
        EXPECT_EQ(entries[21], "< NONE SELECTED > #99");
    }
    EXPECT_TRUE(Log().empty());
}

TEST_F(CleanInterfaceTest, AVariantWithoutAFileIsRefusedAndTheDialogStays) {
    Start();
    for (int variant : {14, 15, 99}) {
        bool stayed = false;
        InterfaceAnswers answers([&](CInterfaceDlg& dlg) -> INT_PTR {
            Choose(variant)(dlg);
            // Taken after OK was pressed and before IDCANCEL ends the dialog, the only moment at
            // which a refusal can be told from a normal close.
            stayed = dlg.IsWindow() && dlg.GetSafeHwnd()->isVisible();
            return IDCANCEL;
        });
        Pick({"Registry Tools", "UnRegister Interface"});
        EXPECT_TRUE(stayed) << variant;
        EXPECT_EQ(answers.messages, std::vector<CString>{"Bad Interface selection"}) << variant;
    }
    EXPECT_TRUE(Log().empty());
}

TEST_F(CleanInterfaceTest, RegisteringChoosesTheBuildAndLeavesTheStoredChoice) {
    Start();
    // A stored choice that differs from both variants registered below, so that a write by either
    // would show at the end.
    SetChoice(5);
    {
        InterfaceAnswers answers(Choose(16));
        Pick({"Registry Tools", "Register Interface"});
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_NE(answers.messages[0].find(kTableControlClassId), CString::npos) << answers.messages[0];
        EXPECT_NE(answers.messages[0].find("stgra16.so"), CString::npos) << answers.messages[0];
    }
    EXPECT_EQ(AfxGetRegisteredControlLibrary(kTableControlClassId), Installed("stgra16.so"));
    // The log is compared from index 0, so an extra line from starting or registering would fail
    // too.
    EXPECT_EQ(LogFrom(0), (std::vector<CString>{"1Registered stgra16.so interface for Ornvik.",
                                               "1Check the RegSvr32 message for confirmation.", "1 "}));
    {
        InterfaceAnswers answers(Choose(18));
        Pick({"Registry Tools", "Register Interface"});
    }
    // The second registration replaces the first with no unregistering in between.
    EXPECT_EQ(AfxGetRegisteredControlLibrary(kTableControlClassId), Installed("stgra18.so"));
    EXPECT_EQ(Installed("stgra18.so"), Installed("stgra05.so")) << "the LCD variants share one build";
    EXPECT_EQ(Installed("stgra09.so"), Installed("stgra12.so"));
    EXPECT_NE(Installed("stgra09.so"), Installed("stgra18.so"));
    EXPECT_EQ(Choice(), 5);
}

TEST_F(CleanInterfaceTest, UnregisteringRemovesTheFilesRegistrationAndLogsTheSwitch) {
    Start();
    // Registered directly and not through the dialog, so the log below holds the lines of the
    // unregistering alone.
    ASSERT_EQ(AfxRegisterControlLibrary(InstalledInterfacesFolder() + "stgra05.so"), CTL_OK);
    {
        InterfaceAnswers answers(Choose(5));
        Pick({"Registry Tools", "UnRegister Interface"});
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_NE(answers.messages[0].find(kTableControlClassId), CString::npos) << answers.messages[0];
    }
    EXPECT_TRUE(AfxGetRegisteredControlLibrary(kTableControlClassId).empty());
    EXPECT_EQ(LogFrom(0), (std::vector<CString>{"1Un-Registered /u stgra05.so interface for Ornvik.",
                                               "1Check the RegSvr32 message for confirmation.", "1 "}));
    EXPECT_EQ(Choice(), 12345) << "never stored";
}

TEST_F(CleanInterfaceTest, AMissingFileOrABrokenOneIsShownAndTheLineStillLogged) {
    Start();
    // The folder belongs to the test and holds nothing but the stgra03.so written below. Variant
    // 16 therefore finds no file, and variant 3 finds one that cannot be loaded.
    const CString folder = HomeFile("Interfaces") + "/";
    fs::create_directories(folder.c_str());
    {
        std::ofstream(PathJoin(folder, "stgra03.so").c_str()) << "not a library";
    }
    struct Case {
        int variant;
        // Only the first element is compared, with the first message box; the number of boxes is
        // checked separately.
        std::vector<CString> first;
    } cases[] = {{16, {"File Not Found"}}, {3, {"General Failure"}}};
    for (const Case& c : cases) {
        // The log grows from case to case, so each one looks only at what was added after this
        // index.
        const size_t before = Log().size();
        InterfaceAnswers answers([&](CInterfaceDlg& dlg) {
            // The folder has to be replaced before Choose presses OK, which is when the file is
            // looked for.
            dlg.m_strFolder = folder;
            return Choose(c.variant)(dlg);
        });
        Pick({"Registry Tools", "Register Interface"});
        ASSERT_FALSE(answers.messages.empty());
        EXPECT_EQ(answers.messages[0], c.first[0]);
        EXPECT_EQ(answers.messages.size(), c.variant == 3 ? 2u : 1u) << "the framework's error text follows";
        // The number is padded to two digits, so 3 gives stgra03.so and 16 gives stgra16.so. The
        // line reads "Registered" although the registration failed.
        EXPECT_EQ(LogFrom(before).front(), FormatString("1Registered stgra%02d.so interface for Ornvik.", c.variant));
    }
    EXPECT_TRUE(AfxGetRegisteredControlLibrary(kTableControlClassId).empty());
}

TEST_F(CleanInterfaceTest, ResetClearsTheChoiceWithoutAsking) {
    Start();
    SetChoice(16);
    Pick({"Registry Tools", "Reset Interface"});
    // The reset stores -1 and does not remove the key; a removed key would read as 12345.
    EXPECT_EQ(Choice(), -1);
    EXPECT_EQ(LogFrom(0), (std::vector<CString>{"1Reset CMM Interface", "1      [ Interface setup has been removed ]"}));
    // The reset leaves the program's own profile without this key; only the main program's is
    // written.
    EXPECT_EQ(OwnProfile().GetProfileInt("SYSTEM SETTINGS", "Interface", 12345), 12345);
}

}  // namespace
}  // namespace ornclean
