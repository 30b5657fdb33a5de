// The operator's tolerances of a measured bore: with tolerancing on, the circle measured on the simulated
// machine opens the "Feature Tolerance" sheet; the operator reads its rows, types a nominal and a plus
// tolerance, presses OK, and finds them stored and listed in the results window.
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include "framework/core/profile.h"
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/model/dataarray.h"
#include "simmeasuretest.h"

namespace {
// Fills the sheet through its Qt widgets from inside a modal responder, while the call that opened
// it is still waiting for an answer. Operate copies the caption, labels and preset states into a
// SeenSheet before it presses a button, because the test compares them only after the sheet has
// closed. The circle of the first pass is used again for a second sheet, so the last checks rest
// on the tolerance stored by the first.
QLineEdit* Edit(CWnd* page, int id) { return qobject_cast<QLineEdit*>(page->GetDlgItem(id)->GetSafeHwnd()); }

// Select-all and Delete empty the field first, so "1.5" replaces the text already there instead of
// joining it.
void Type(CWnd* page, int id, const char* text) {
    QLineEdit* e = Edit(page, id);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

CString Text(CWnd* page, int id) {
    CString text;
    page->GetDlgItemText(id, text);
    return text;
}

struct SeenSheet {
    int shown = 0;
    CString caption;
    std::vector<CString> titles, labels;
    std::vector<bool> presetsEnabled;
};

// Reads what the operator sees on the active page, then types and presses OK (or Cancel).
INT_PTR Operate(CModalRequest& r, SeenSheet& seen, const char* nominal, const char* plus) {
    auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
    // A window of another kind keeps its default answer and is not counted, so shown counts
    // MyDefaultSheet windows only.
    if (!sheet) return r.defaultResult;
    ++seen.shown;
    seen.caption = CString(sheet->GetSafeHwnd()->windowTitle().toStdString());
    for (int i = 0; i < sheet->GetPageCount(); ++i) seen.titles.push_back(sheet->GetPage(i)->GetCaption());
    CPropertyPage* page = sheet->GetActivePage();
    for (int id : {5303, 5304, 5305}) seen.labels.push_back(Text(page, id));
    for (int id = 5434; id <= 5438; ++id)
        seen.presetsEnabled.push_back(page->GetDlgItem(id)->GetSafeHwnd()->isEnabled());
    // A null nominal selects the Cancel path: the page has been read by now, nothing is typed, and
    // plus is not looked at.
    if (!nominal) {
        PressButton(sheet, IDCANCEL);
        return IDCANCEL;
    }
    Type(page, 5457, nominal);
    Type(page, 5458, plus);
    PressButton(sheet, IDOK);
    return IDOK;
}
}  // namespace

TEST_F(SimMeasureTest, AMeasuredBoreOpensTheToleranceSheetAndItsTypedToleranceIsStoredAndListed) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Tol", 1);
    systemState.tolerancingOn = 1;
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    SeenSheet seen;
    ent_tp* circle = nullptr;
    {
        CModalResponderScope responder([&](CModalRequest& r) {
            // Message boxes reach the same responder as the sheet and are told apart by kind, so
            // Operate is not handed one.
            if (r.kind == ModalKind::MessageBox) return INT_PTR(IDCANCEL);
            return Operate(r, seen, "1.5", "0.002");
        });
        circle = Measure(ID_MEASURE_CIRCLE, BoreTouches());
    }
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.caption, CString("Feature Tolerance"));
    ASSERT_FALSE(seen.titles.empty());
    EXPECT_EQ(seen.titles[0], CString("BiLateral Tolerance"));
    EXPECT_EQ(seen.labels, (std::vector<CString>{"ID", "X", "Y"}));
    // All five preset columns, ids 5434 to 5438, are open to a feature without its own precision;
    // the second sheet expects 0 of the same five.
    EXPECT_EQ(std::count(seen.presetsEnabled.begin(), seen.presetsEnabled.end(), true), 5);

    ASSERT_NE(circle->tolerances, nullptr);
    EXPECT_NEAR(circle->GetTolNominal(3), 1.5, 1e-12) << "the size R, a diameter as the circle reports it";
    EXPECT_NEAR(circle->GetSizeTolPlus(), 0.002, 1e-12);
    // Only the plus value was typed; a bilateral tolerance mirrors it, so 0.002 gives -0.002.
    EXPECT_NEAR(circle->GetSizeTolMinus(), -0.002, 1e-12);
    EXPECT_TRUE(circle->flags.TestBits(Bitflags::Bilateral));

    const ResultWin& list = m_frame->m_ResultWin;
    bool listed = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        // A line belongs to the circle when its item data is 1000000 plus the feature number, so
        // feature 3 is looked for as 1000003. Both texts must stand in the same line, and the
        // other lines of the circle are passed over.
        if (int(DWORD(list.GetItemData(i))) != 1000000 + circle->featureNumber) continue;
        CString line;
        list.GetText(i, line);
        if (line.find("ID=") != CString::npos && line.find("1.5000") != CString::npos) listed = true;
    }
    EXPECT_TRUE(listed) << "the diameter line with its nominal";

    // A feature with its own precision: the operator cannot choose another preset column.
    circle->CreateDataArray();
    circle->attributes->SetPrecision(4);
    SeenSheet again;
    {
        CModalResponderScope responder([&](CModalRequest& r) {
            if (r.kind == ModalKind::MessageBox) return INT_PTR(IDCANCEL);
            return Operate(r, again, nullptr, nullptr);
        });
        m_frame->Tolerance().ShowToleranceSheet(circle);
    }
    EXPECT_EQ(again.shown, 1);
    EXPECT_EQ(std::count(again.presetsEnabled.begin(), again.presetsEnabled.end(), true), 0);
    EXPECT_NEAR(circle->GetSizeTolPlus(), 0.002, 1e-12) << "answering Cancel to the clear question keeps it";
    systemState.tolerancingOn = 0;
}
