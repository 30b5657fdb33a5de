// The "Feature Tolerance" sheet with the registered pages on the features of the page-choice table: every
// page opens with its caption and its rows, and none is left out.
#include <QTabBar>
#include "framework/core/trace.h"
#include <map>
#include <memory>
#include <string>
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/tests/tolsheetcases.h"
#include "ornvik/model/tolsheet.h"
#include "ornvik/tolerance/positiontolpage.h"
#include "ornvik/tolerance/tolerancesheet.h"
#include "tolpagetest.h"

namespace {
using Texts = std::vector<std::string>;

// What the operator sees of each page, tab by tab.
struct ShownPage {
    std::string caption;
    Texts labels;
};

// The fixture connects the model to the real sheet: a feature asks for its sheet through the
// hooks, the hook builds it with RunToleranceSheet, and the modal responder in Open plays the
// operator. The tests therefore cover the choice of pages as well as their windows.
class ToleranceSheetPagesTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetToleranceColumns();
        ToleranceSheetHooks hooks;
        hooks.showSheet = [](const char* caption, ent_tp& feature, const std::vector<const char*>& pages) {
            RunToleranceSheet(std::make_unique<CPropertySheet>(caption), feature, pages);
        };
        // The hooks are shared by the whole program, so the previous ones are kept here and put
        // back in TearDown.
        m_previous = SetToleranceSheetHooks(std::move(hooks));
    }
    void TearDown() override {
        SetToleranceSheetHooks(std::move(m_previous));
        SetToleranceColumns();
        GuiTest::TearDown();
    }

    // Opens the feature's sheet and goes through its tabs; the sheet is cancelled, the clear refused.
    std::vector<ShownPage> Open(ent_tp& feature) {
        std::vector<ShownPage> shown;
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            // Message boxes raised while the sheet closes come to the same responder, which
            // answers them with Cancel.
            if (r.kind == ModalKind::MessageBox) return IDCANCEL;
            auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
            if (!sheet) return IDCANCEL;
            auto* tabs = sheet->GetSafeHwnd()->findChild<QTabBar*>();
            for (int i = 0; i < sheet->GetPageCount(); ++i) {
                // The page is made active before its controls are read, since the labels are taken
                // from the window and not from the page's members.
                EXPECT_TRUE(sheet->SetActivePage(i));
                ShownPage page;
                if (tabs) page.caption = tabs->tabText(i).toStdString();
                // The position pages: the size label, then the position rows.
                if (auto* p = dynamic_cast<CPositionTolPage*>(sheet->GetPage(i))) {
                    // Position pages differ in what they have: an id without a control is skipped
                    // and leaves no empty entry, so the list is shorter for a page without a size
                    // label or a third row.
                    for (int id : {5442, 5303, 5304, 5305}) {
                        CString label;
                        if (p->GetDlgItem(id)) p->GetDlgItemText(id, label), page.labels.push_back(label.GetString());
                    }
                } else if (auto* p = dynamic_cast<CTolerancePage*>(sheet->GetPage(i)))
                    for (int row = 0; row < p->RowCount(); ++row) {
                        CString label;
                        p->GetDlgItemText(p->RowIds(row).label, label);
                        page.labels.push_back(label.GetString());
                    }
                shown.push_back(page);
            }
            // The button is pressed on the sheet itself, so its own Cancel handling runs before
            // the responder returns.
            PressButton(sheet, IDCANCEL);
            return IDCANCEL;
        });
        // The call comes back after the responder has finished, so the list it fills by reference
        // is complete when it is returned.
        feature.ShowFeatureToleranceSheet(true, false);
        return shown;
    }

    ToleranceSheetHooks m_previous;
};

// Keyed by the page names used in the table of cases. Two captions occur twice: the 2-D and the
// line page share one, and so do two of the material condition pages. A caption alone therefore
// does not identify those pages.
const std::map<std::string, std::string> kCaptions = {
    {"Default2DBiLatPage", "BiLateral Tolerance ~ 2D Features"},
    {"Default3DBiLatPage", "BiLateral Tolerance"},
    {"Default3DLine", "BiLateral 3D Line"},
    {"Default3DPtMMCPage", "Tolerance - MMC / LMC / RFS"},
    {"Default3DPtPolarBiLatPage", "BiLateral Tolerance ~ Polar 3D"},
    {"DefaultBiLatPage", "BiLateral Tolerance ~ 1D Features"},
    {"DefaultConeBiLatPage", "BiLateral Tolerance ~ Cone"},
    {"DefaultCylBiLatPage", "BiLateral Tolerance ~ Cylinder"},
    {"DefaultOrnTolPage", "OrnTol"},
    {"DefaultLineBiLatPage", "BiLateral Tolerance ~ 2D Features"},
    {"DefaultMMCPage", "Tolerance - MMC / LMC / RFS"},
    {"DefaultPlaneBiLatPage", "BiLateral Tolerance ~ Plane"},
    {"DefaultPtMMCPage", "Tolerance - RFS"},
    {"DefaultSphereBiLatPage", "BiLateral Tolerance ~ Sphere"},
    {"DefaultSpherePolarPage", "BiLateral Tolerance ( Polar ) ~ Sphere"},
};

TEST_F(ToleranceSheetPagesTest, EveryPageOfTheChoiceTableOpensWithItsCaptionAndRows) {
    // The row labels of the first page by fixture; a label that hangs on data the fixture leaves out (a
    // size mode, a pierce axis, a distance's command) is empty.
    const std::map<std::string, Texts> labels = {
        {"point in Y", {"Y"}},
        {"point in XY, MMC", {"X", "Y"}},
        {"point in XY, Bilateral", {"X", "Y"}},
        {"polar 3-D point", {"Pol-R", "AX/Y", "AY/Z", "AZ/X"}},
        {"polar 3-D distance", {"Pol-R"}},
        {"distance in a plane, method d", {""}},
        {"polar distance in a plane", {"Pol-R", "AY/Z"}},
        {"3-D point, MMC", {"X", "Y", "Z"}},
        {"line with direction B", {"Y", "Z", "AX/Y", "AY/Z", "AZ/X"}},
        {"line", {"", "AX/Y"}},
        {"circle, Bilateral", {"", "X", "Y"}},
        {"circle, MMC", {"", "X", "Y"}},
        {"thread location", {"", "X", "Y"}},
        {"plane", {"", "AX/Y", "AY/Z", "AZ/X"}},
        {"cylinder", {"", "X", "Y", "AX/Y", "AY/Z", "AZ/X"}},
        {"cone in reporting mode 2", {"Eff. Depth"}},
        {"cone", {"", "X", "Y"}},
        {"polar sphere", {"", "Pol-R", "AX/Y", "AY/Z", "AZ/X"}},
        {"sphere", {"", "X", "Y", "Z"}},
        {"projection angles in XY", {"Angle "}},
        {"projection angles in 3-D", {"AX/Y", "AY/Z", "AZ/X"}},
        {"other angle", {"Angle "}},
        {"flatness step", {"Flatness"}},
        {"four-point intersect", {"X", "Y", "AX/Y"}},
        {"oval slot", {"Width", "Ext. Len.", "X", "Y"}},
        {"slot or web", {"X", "Y"}},
        {"measured four-point intersect", {"X", "Y", "AX/Y"}},
        {"other slot", {"X", "Y"}},
    };
    // Traces are collected while the sheets open, and the test ends by requiring that there were
    // none. The sink refers to this local vector, so it is taken off again after the loop.
    std::vector<std::string> traces;
    AfxSetTraceSink([&](const char*, int, const std::string& text) { traces.push_back(text); });
    std::map<std::string, bool> opened;
    for (tolsheetcases::Case& c : tolsheetcases::PageChoiceCases()) {
        std::vector<ShownPage> shown = Open(c.feature);
        // Stops the test on a wrong number of pages, because the checks below index the shown
        // pages by the expected ones.
        ASSERT_EQ(shown.size(), c.pages.size()) << c.what;
        if (!c.pages.empty()) {
            // A case that has pages needs an entry in the label table, as at() throws for an
            // unknown name. A case without pages needs none.
            EXPECT_EQ(shown[0].labels, labels.at(c.what)) << c.what;
        }
        for (size_t i = 0; i < c.pages.size(); ++i) {
            opened[c.pages[i]] = true;
            ASSERT_EQ(kCaptions.count(c.pages[i]), 1u) << c.pages[i];
            EXPECT_EQ(shown[i].caption, kCaptions.at(c.pages[i])) << c.what;
        }
    }
    AfxSetTraceSink({});
    // Each listed page has to be opened by at least one case. A page added to the captions without
    // a case, or dropped from the cases, makes the counts differ.
    EXPECT_EQ(opened.size(), 15u);
    EXPECT_EQ(opened.size(), kCaptions.size());
    EXPECT_EQ(traces, std::vector<std::string>{});
}
}  // namespace
