// OrnStat's window driven as a user drives it: databases written with the model, the window opened on
// one, its menus opened and read by their texts, and the chart's calls read from a stand-in chart
// registered under the chart's class identifier.
#pragma once
#include <memory>
#include <vector>
#include "framework/gui/tests/support/guitest.h"
#include "ornstat/ornstatdlg.h"

class QAction;
class QMenu;
class QString;

struct RecordRow {
    double value;
    double day = 0;  // days after 1 March 2006, 10:00
    const char* comment = "";
    const char* fixture1 = "";
    const char* fixture2 = "";
    const char* fixture3 = "";
    const char* operatorName = "";
    const char* serial = "";
};

struct HeaderSpec {
    const char* name;
    int subgroupSize;
    int lookback;
    std::vector<RecordRow> rows;
    double nominal = 3;
    double tolerance = 3;
};

struct MenuItem {
    CString text;
    bool enabled;
    bool checked;
};

class OrnStatTest : public GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the database into the test's folder; returns its path.
    CString WriteDatabase(const char* fileName, const std::vector<HeaderSpec>& headers);
    CString TestPath(const char* fileName) const;
    // The window opened with the command-line path (none: empty).
    void Open(const CString& path = {});
    // The chart's calls since the last read.
    std::string Calls();
    // A menu of the bar by its caption without the '&', or a submenu by its path ("File/Import Tools");
    // opened as a click opens it, closed afterwards.
    std::vector<MenuItem> ReadMenu(const char* caption);
    MenuItem Item(const char* caption, const char* text);
    // Chooses the item as a user does: opens the menu, triggers the item, closes the menu.
    void Choose(const char* caption, const char* text);
    QMenu* Menu(const char* caption);
    static QMenu* SubMenu(QMenu* menu, const QString& path);
    // The tree's top items and the children of an item, by their texts.
    HTREEITEM Header(const char* name);
    HTREEITEM Child(HTREEITEM parent, int index);
    std::vector<CString> Texts(HTREEITEM parent);
    void Select(HTREEITEM item);
    CString PaneText(int pane);
    CString WindowTitle();

    std::unique_ptr<COrnStatDlg> dlg;
};

// The reference header: n = 2, values 1, 3, 2, 2, 4, 6 on one day, nominal 3 and tolerances +3 and -3.
HeaderSpec ReferenceHeader(const char* name = "Dia");
