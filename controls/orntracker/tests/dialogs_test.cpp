// The entry, filter and selection dialogs as a user fills them.
#include <gtest/gtest.h>
#include "controls/orntracker/trackerdialogs.h"
#include "framework/gui/controls.h"
#include "framework/gui/messages.h"
#include "trackerfixture.h"

namespace {
// Lets each test act as the user of a modal dialog without an event loop waiting for input.
class DialogsTest : public TrackerTest {
protected:
    // Runs the dialog; the responder types into it and presses buttons while it is open.
    template <class D, class Fill>
    INT_PTR Run(D& dialog, Fill fill) {
        // The scope must last until DoModal returns. Modal windows other than the dialog under
        // test are cancelled, so none of them can block the test.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.window == &dialog) return fill(dialog);
            return IDCANCEL;
        });
        return dialog.DoModal();
    }
};

CString Text(CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}
}  // namespace

// Zone A is total minus the other four and follows each edit: 20 - (3 + 2 + 1 + 1) = 13, and after
// B goes from 3 to 5 it is 11. No button is pressed in between.
TEST_F(DialogsTest, TheEntryShowsZoneAAsTheCountsAreTyped) {
    CTrackerEntryDlg dialog;
    Run(dialog, [](CTrackerEntryDlg& d) -> INT_PTR {
        d.SetDlgItemText(211, "20");
        d.SetDlgItemText(213, "3");
        d.SetDlgItemText(214, "2");
        d.SetDlgItemText(215, "1");
        d.SetDlgItemText(216, "1");
        EXPECT_EQ(Text(d, 212), "13");
        d.SetDlgItemText(213, "5");
        EXPECT_EQ(Text(d, 212), "11");
        return IDCANCEL;
    });
}

TEST_F(DialogsTest, TheEntryReportsTheLastIncompleteFieldAndKeepsWhatWasTyped) {
    CTrackerEntryDlg dialog;
    std::vector<CString> messages;
    const INT_PTR result = Run(dialog, [&](CTrackerEntryDlg& d) -> INT_PTR {
        d.SetDlgItemText(211, "20");
        d.SetDlgItemText(208, "10:00:00");
        d.SetDlgItemText(229, "10:30:00");
        // The serial and the operator are both still empty at this point, yet the message names
        // only the operator, the later of the two.
        PressButton(&d, IDOK);
        messages.push_back(Text(d, 230));
        // Text that is no time counts as incomplete. The operator is still missing too, but Stop
        // Time is checked after it and replaces its message.
        d.SetDlgItemText(229, "later");
        PressButton(&d, IDOK);
        messages.push_back(Text(d, 230));
        EXPECT_EQ(Text(d, 211), "20");
        d.SetDlgItemText(203, "S1");
        d.SetDlgItemText(205, "ANN");
        d.SetDlgItemText(207, "01/10/2001");
        d.SetDlgItemText(229, "10:30:00");
        PressButton(&d, IDOK);
        // The accepted OK has already ended the dialog, so its IDOK wins over this return value,
        // as the result below shows.
        return IDCANCEL;
    });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "You have incomplete data in the [ Operator ] field !");
    EXPECT_EQ(messages[1], "You have incomplete data in the [ Stop Time ] field !");
    EXPECT_EQ(result, IDOK);
    // The date is typed once and joined with both times.
    EXPECT_EQ(dialog.m_startTime.Format(), "01/10/2001 10:00:00");
    EXPECT_EQ(dialog.m_stopTime.Format(), "01/10/2001 10:30:00");
    EXPECT_EQ(dialog.m_totalAttributes, 20);
}

TEST_F(DialogsTest, TheFilterReadsAPlusStopAndRefusesAStartAfterTheStop) {
    CTrackerFilterDlg dialog;
    bool openAfterBadRange = false;
    EXPECT_EQ(Run(dialog, [&](CTrackerFilterDlg& d) -> INT_PTR {
        d.SetDlgItemText(203, "01/10/2001");
        d.SetDlgItemText(205, "01/09/2001");
        // A stop of 01/09 lies before the start of 01/10, so this OK must leave the dialog open
        // for the correction that follows.
        PressButton(&d, IDOK);
        openAfterBadRange = d.IsWindowVisible() || d.GetModalResult() != IDOK;
        // A plus entry is a number of days that includes the start day: 01/10 with +7 runs to
        // 01/16, not 01/17. The field is rewritten with the resulting date.
        d.SetDlgItemText(205, "+7");
        PressButton(&d, IDOK);
        EXPECT_EQ(Text(d, 205), "01/16/2001");
        return IDCANCEL;
    }), IDOK);
    EXPECT_TRUE(openAfterBadRange);
    EXPECT_TRUE(dialog.m_filterDate);
    EXPECT_EQ(dialog.m_filterFrom.Format(), "01/10/2001 00:00:00");
    EXPECT_EQ(dialog.m_filterTo.Format(), "01/16/2001 00:00:00");
}

TEST_F(DialogsTest, ClearAllKeepsTheSerialAndTheZones) {
    CTrackerFilterDlg dialog;
    dialog.m_serialNumber = "S1";
    dialog.m_operator = "ANN";
    dialog.m_zoneC = 1;
    dialog.m_filterDate = TRUE;
    Run(dialog, [](CTrackerFilterDlg& d) -> INT_PTR {
        // The operator text goes, while the serial and the zone C check stay.
        PressButton(&d, 233);
        EXPECT_EQ(Text(d, 213), "S1");
        EXPECT_EQ(Text(d, 207), "");
        EXPECT_EQ(d.IsDlgButtonChecked(241), 1u);
        return IDCANCEL;
    });
    // The date filter is cleared in the member itself, even though the dialog ends with IDCANCEL.
    EXPECT_FALSE(dialog.m_filterDate);
}

// ANN occurs twice and is listed once, and the record with an empty operator adds no line.
TEST_F(DialogsTest, TheSelectionListsEachValueOnce) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:10:00", 10, 0, 0, 0, 0, "", "ANN"},
                            {"01/10/2001 11:00:00", "01/10/2001 11:10:00", 10, 0, 0, 0, 0, "", "bob"},
                            {"01/10/2001 12:00:00", "01/10/2001 12:10:00", 10, 0, 0, 0, 0, "", "ANN"},
                            {"01/10/2001 13:00:00", "01/10/2001 13:10:00", 10, 0, 0, 0, 0, "", ""}});
    CTrackerSelectDlg dialog;
    dialog.m_database = db.get();
    dialog.m_promptId = 132;
    Run(dialog, [](CTrackerSelectDlg& d) -> INT_PTR {
        EXPECT_EQ(Text(d, 230), "Select a Operator");
        std::vector<CString> items;
        for (int i = 0; i < d.m_list.GetCount(); ++i) {
            CString item;
            d.m_list.GetText(i, item);
            items.push_back(item);
        }
        EXPECT_EQ(items, (std::vector<CString>{"ANN", "bob"}));
        return IDOK;
    });
    CTrackerSelectDlg none;
    none.m_database = db.get();
    // This prompt selects a field that is blank in all four records, so the list holds one
    // placeholder line and is disabled to keep it from being chosen.
    none.m_promptId = 133;
    Run(none, [](CTrackerSelectDlg& d) -> INT_PTR {
        EXPECT_EQ(d.m_list.GetCount(), 1);
        CString item;
        d.m_list.GetText(0, item);
        EXPECT_EQ(item, "< No Entries >.........");
        EXPECT_FALSE(d.m_list.IsWindowEnabled());
        return IDOK;
    });
}
