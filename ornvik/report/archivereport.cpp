/*
 * Tabulates one feature across the snapshots of an archive, one row for each run, with the
 * average, minimum, maximum and spread of its values below. Fill drives the report: the first
 * snapshot fixes the columns through SetupColumns, AddRow adds the rows and gathers the
 * statistics, and the column flags stored in the archive are applied last. Both lists share one
 * column layout, and m_shown maps a list position to its entry in m_columns, so every column
 * change must touch all three. Showing another feature or another column choice takes ClearLists,
 * ResetColumns and Fill, in that order. Two smaller dialogs choose the feature and the columns.
 */
#include "ornvik/report/archivereport.h"
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/filedbarchive.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/records/archivedbrecords.h"

IMPLEMENT_DYNAMIC(CArchiveFeatureSelection, CDialogDefault)
IMPLEMENT_DYNAMIC(CArchiveReport, CDialogDefault)
IMPLEMENT_DYNAMIC(CArchiveReportConfig, CDialogDefault)

const int CArchiveReportConfig::kVisibleIds[CArchiveReport::kColumns] = {5818, 5048, 5049, 5050, 5051, 5751, 5053, 5752};
// The 0 marks column 0, the description, which has no math check box. Code that walks this table
// must test for it before using the id.
const int CArchiveReportConfig::kMathIds[CArchiveReport::kColumns] = {0, 5754, 5755, 5756, 5757, 5758, 5759, 5760};

namespace {
using K = DlgItemKind;
constexpr UINT IDS_REBUILDING = 721, IDS_X = 1039, IDS_Y = 1040, IDS_Z = 1041, IDS_ANGLE = 1093,
               IDS_SUPPLEMENT = 1094, IDS_INCLUDED_ANGLE = 1125, IDS_AXY = 1202, IDS_AZX = 1203, IDS_AYZ = 1204,
               IDS_POLAR_RADIUS = 1316, IDS_NORMAL_DEVIATION = 274, IDS_AVERAGE = 803;

const CDialogTemplateRegistration kSelection({CArchiveFeatureSelection::IDD,
                                              "Ornvik - Feature Selection",
                                              280,
                                              200,
                                              {
                                                  {K::ListView, CArchiveFeatureSelection::IDC_LIST, "", 7, 7, 266, 150},
                                                  {K::LText, CDialogDefault::IDC_NOTE, "", 7, 160, 266, 16},
                                                  {K::DefPushButton, IDOK, "OK", 169, 180, 50, 14},
                                                  {K::PushButton, IDCANCEL, "Cancel", 223, 180, 50, 14},
                                              }});

const CDialogTemplateRegistration kReport({CArchiveReport::IDD,
                                           "Ornvik - Feature Archive Results",
                                           420,
                                           260,
                                           {
                                               {K::LText, CArchiveReport::IDC_TITLE, "", 7, 7, 406, 9, SS_NOPREFIX},
                                               {K::ListView, CArchiveReport::IDC_ROWS, "", 7, 18, 406, 150},
                                               {K::ListView, CArchiveReport::IDC_STATS, "", 7, 172, 406, 58},
                                               {K::PushButton, CArchiveReport::IDC_MATCH, "Match Cols", 7, 238, 50, 14},
                                               {K::PushButton, CArchiveReport::IDC_ADJUST, "Adjust Cols", 61, 238, 50, 14},
                                               {K::PushButton, CArchiveReport::IDC_SELECT, "Select Cols", 115, 238, 50, 14},
                                               {K::PushButton, CArchiveReport::IDC_PREVIOUS, "<<", 169, 238, 24, 14},
                                               {K::PushButton, CArchiveReport::IDC_NEXT, ">>", 197, 238, 24, 14},
                                               {K::PushButton, CArchiveReport::IDC_EXPORT, "Export Data", 225, 238, 50, 14, WS_DISABLED},
                                               {K::DefPushButton, IDOK, "OK", 363, 238, 50, 14},
                                           }});

CDialogTemplate ConfigTemplate() {
    CDialogTemplate t;
    t.id = CArchiveReportConfig::IDD;
    t.caption = "Archive Report Math configuration";
    t.cx = 200;
    t.cy = 170;
    t.items = {
        {K::LText, -1, "Show", 7, 7, 100, 8},
        {K::LText, -1, "Math", 150, 7, 30, 8},
        {K::CheckBox, CArchiveReportConfig::IDC_INCLUDE_EXPORT, "Include in Export", 7, 132, 100, 10},
        {K::PushButton, CArchiveReportConfig::IDC_CHECK_ALL, "Check All", 7, 149, 50, 14},
        {K::DefPushButton, IDOK, "OK", 89, 149, 50, 14},
        {K::PushButton, IDCANCEL, "Cancel", 143, 149, 50, 14},
    };
    // One line of check boxes for each column, 14 units apart: column 0 sits at 19 and column 7 at
    // 19 + 98 = 117, just above the export box at 132. The fixed items in the list above rely on
    // that spacing.
    for (int i = 0; i < CArchiveReport::kColumns; ++i) {
        const short y = short(19 + 14 * i);
        t.items.push_back({K::CheckBox, CArchiveReportConfig::kVisibleIds[i], "", 7, y, 130, 10});
        if (CArchiveReportConfig::kMathIds[i]) t.items.push_back({K::CheckBox, CArchiveReportConfig::kMathIds[i], "", 150, y, 12, 10});
    }
    return t;
}
const CDialogTemplateRegistration kConfig(ConfigTemplate());

// One value column before it is tied to a feature. SetupColumns replaces -1 by the feature's own
// size output. An output of -2 keeps a place in m_columns but gets no title and no list column.
struct Pick {
    UINT title;  // 0: the size-mode text
    int output;  // -1: the size output
};

bool Polar(const ent_tp& f) { return f.flags.TestBits(Bitflags::Polar); }

// The position columns of a circle, cylinder or cone by its plane letter.
std::vector<Pick> RoundPosition(const ent_tp& f) {
    if (Polar(f)) return {{IDS_POLAR_RADIUS, 13}, {IDS_ANGLE, 16}};
    const char letter = f.GetPlaneLetter();
    if (letter == 'B') return {{IDS_Y, 1}, {IDS_Z, 2}};
    if (letter == 'C') return {{IDS_Z, 2}, {IDS_X, 0}};
    // Any plane letter other than B and C falls back to the X and Y pair.
    return {{IDS_X, 0}, {IDS_Y, 1}};
}

// The columns from column 1 on; false for a feature without a column set.
bool ColumnSet(const ent_tp& f, std::vector<Pick>& out) {
    // The order matches plane letters A, B and C, so the outputs 4, 5 and 6 can also be reached as
    // 4 plus the letter's offset, as the line case below does.
    const std::vector<Pick> attitudes = {{IDS_AXY, 4}, {IDS_AYZ, 5}, {IDS_AZX, 6}};
    auto add = [&](const std::vector<Pick>& picks) { out.insert(out.end(), picks.begin(), picks.end()); };
    const bool vector = f.method == 'E';
    switch (f.kind) {
    case kKindPoint: {
        const char c = f.plane;
        // The polar test comes first, so the single-axis codes below apply to Cartesian points
        // only. A polar point whose code is in neither group still returns true, with no value
        // columns, and its rows show just the description and date.
        if (Polar(f)) {
            if (IsOneOf(c, "5D")) {
                add({{IDS_POLAR_RADIUS, 13}, {IDS_AXY, 19}, {IDS_AYZ, 20}, {IDS_AZX, 21}});
                if (vector) add({{IDS_NORMAL_DEVIATION, 38}});
            } else if (IsOneOf(c, "ABC")) {
                add({{IDS_POLAR_RADIUS, 13}, {IDS_ANGLE, 16}});
            }
        } else if (IsOneOf(c, "19")) add({{IDS_Y, 1}});
        else if (IsOneOf(c, "28")) add({{IDS_Z, 2}});
        else if (IsOneOf(c, "46")) add({{IDS_X, 0}});
        else if (c == 'A') add({{IDS_X, 0}, {IDS_Y, 1}});
        else if (c == 'B') add({{IDS_Y, 1}, {IDS_Z, 2}});
        else if (c == 'C') add({{IDS_Z, 2}, {IDS_X, 0}});
        else {
            add({{IDS_X, 0}, {IDS_Y, 1}, {IDS_Z, 2}});
            if (vector) add({{IDS_NORMAL_DEVIATION, 38}});
        }
        return true;
    }
    case kKindLine: {
        const char c = f.axisCode;
        if (Polar(f)) {
            add({{IDS_POLAR_RADIUS, 13}, {IDS_ANGLE, 16}, {IDS_AXY, 19}, {IDS_AYZ, 20}, {IDS_AZX, 21}});
        } else if (IsOneOf(c, "192846")) {
            add({IsOneOf(c, "19") ? Pick{IDS_Y, 1} : IsOneOf(c, "28") ? Pick{IDS_Z, 2} : Pick{IDS_X, 0}});
            const char letter = f.GetPlaneLetter();
            // The angle and its supplement are taken in the plane of the line: letter B gives
            // outputs 4 + 1 = 5 and 34 + 1 = 35. Another letter leaves the position column alone.
            if (IsOneOf(letter, "ABC")) add({{IDS_ANGLE, 4 + (letter - 'A')}, {IDS_SUPPLEMENT, 34 + (letter - 'A')}});
        } else if (c == 'A') add({{IDS_X, 0}, {IDS_Y, 1}});
        else if (c == 'B') add({{IDS_Y, 1}, {IDS_Z, 2}});
        else if (c == 'C') add({{IDS_Z, 2}, {IDS_X, 0}});
        if (IsOneOf(c, "ABC") && !Polar(f)) add(attitudes);
        return true;
    }
    case kKindCircle:
        add({{0, -1}});
        add(RoundPosition(f));
        return true;
    case kKindPlane: {
        const char c = f.axisCode;
        // A plane has one position column, along the axis of its code. For other codes the -2
        // entry holds that place, so the attitudes stay in columns 2 to 4 either way.
        add({IsOneOf(c, "19") ? Pick{IDS_Y, 1} : IsOneOf(c, "28") ? Pick{IDS_Z, 2} : IsOneOf(c, "46") ? Pick{IDS_X, 0}
                                                                                                       : Pick{0, -2}});
        add(attitudes);
        return true;
    }
    case kKindCylinder:
    case kKindCone:
        add({{0, -1}});
        // A cone has the widest set: size, included angle, two positions and three attitudes make
        // 7 value columns, which fill entries 1 to 7 beside the description in entry 0.
        if (f.kind == kKindCone) add({{IDS_INCLUDED_ANGLE, 50}});
        add(RoundPosition(f));
        add(attitudes);
        return true;
    case kKindSphere:
        if (Polar(f)) add({{IDS_POLAR_RADIUS, 13}, {IDS_AXY, 19}, {IDS_AYZ, 20}, {IDS_AZX, 21}});
        else add({{IDS_X, 0}, {IDS_Y, 1}, {IDS_Z, 2}});
        // For a sphere the size comes after the position, unlike the round features above.
        add({{0, -1}});
        return true;
    case kKindStep:
        // The column title is the string of the tolerance name itself. Without a name id the step
        // has no column set, and the report shows only its description.
        if (!f.GetFormTolNameId()) return false;
        out.push_back({f.GetFormTolNameId(), 0});
        return true;
    default: return false;
    }
}

// A description stored with the feature wins; otherwise the text is generated from the feature.
CString FeatureText(const ent_tp& f) {
    return f.description.empty() ? f.GetDescription(true, true, false, -1, false, false) : f.description;
}
}  // namespace

// The feature picker.

BEGIN_MESSAGE_MAP(CArchiveFeatureSelection, CDialogDefault)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

CArchiveFeatureSelection::CArchiveFeatureSelection(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

// Returns the icon index of a feature, or -1 for one that cannot be picked, which Fill then leaves
// out. Adding a kind here therefore also adds it to the picker.
int CArchiveFeatureSelection::FeatureImage(const ent_tp& f) {
    switch (f.kind) {
    case kKindPoint:
        // Tested before the plane code, so a point with method E gets image 2 even when its plane
        // is A, B or C.
        if (f.method == 'E') return 2;
        if (IsOneOf(f.plane, "124689")) return 0;
        return IsOneOf(f.plane, "ABC") ? 1 : 2;
    case kKindLine: return 4;
    case kKindCircle: return 3;
    case kKindPlane: return 5;
    case kKindCylinder: return 7;
    case kKindCone: return 8;
    case kKindSphere: return 6;
    case kKindStep: {
        const int code = f.GetStepCode();
        return (code >= 301 && code <= 305) || (code >= 323 && code <= 326) || code == 969 ? 10 : -1;
    }
    case kKindSlot: return f.method == 'O' ? 9 : -1;
    default: return -1;
    }
}

BOOL CArchiveFeatureSelection::OnInitDialog() {
    // The list has to be attached to its control before columns can be inserted.
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.InsertColumn(0, "Feat", LVCFMT_LEFT, 50);
    m_list.InsertColumn(1, "Num", LVCFMT_LEFT, 50);
    m_list.InsertColumn(2, "Description", LVCFMT_LEFT, 160);
    CDialogDefault::OnInitDialog();
    Fill();
    m_list.SetFocus();
    // FALSE tells the dialog manager that the focus has been set here; with TRUE it would move to
    // the default control.
    return FALSE;
}

void CArchiveFeatureSelection::Fill() {
    SetNoteText(IDS_REBUILDING);
    m_list.DeleteAllItems();
    if (program) {
        program->ForEachStep([&](ent_tp& f) {
            // A filter of -1 lets all kinds through.
            if (m_typeFilter != -1 && m_typeFilter != f.kind) return true;
            const int image = FeatureImage(f);
            if (image < 0) return true;
            const int row = m_list.InsertItem(m_list.GetItemCount(), "", image);
            // The row carries the unique id, which OnListClick reads back as the choice; the
            // visible number is for the operator only.
            m_list.SetItemData(row, DWORD_PTR(f.GetUniqueId()));
            m_list.SetItemText(row, 1, f.GetNumberText().c_str());
            m_list.SetItemText(row, 2, f.GetDescription(true, true, false, -1, false, false).c_str());
            return true;
        });
    }
    if (m_list.GetItemCount() > 0) m_list.EnsureVisible(m_list.GetItemCount() - 1, FALSE);
    SetNoteText(UINT(0));
}

void CArchiveFeatureSelection::OnListClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // The report covers a single feature, so a multiple selection counts as no choice. The 0 is
    // the same value that Choose returns on cancel. A click that leaves nothing selected keeps the
    // earlier choice.
    if (m_list.GetSelectedCount() >= 2) {
        chosenId = 0;
        return;
    }
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    if (pos) chosenId = int(m_list.GetItemData(m_list.GetNextSelectedItem(pos)));
}

void CArchiveFeatureSelection::OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult) {
    // Takes over the selected row first, because the dialog closes on the next line and Choose
    // then reads chosenId.
    OnListClick(pNMHDR, pResult);
    EndDialog(IDOK);
}

// The report.

BEGIN_MESSAGE_MAP(CArchiveReport, CDialogDefault)
    ON_BN_CLICKED(IDC_MATCH, OnMatchCols)
    ON_BN_CLICKED(IDC_ADJUST, OnAdjustCols)
    ON_BN_CLICKED(IDC_SELECT, OnSelectCols)
    ON_BN_CLICKED(IDC_PREVIOUS, OnPrevious)
    ON_BN_CLICKED(IDC_NEXT, OnNext)
END_MESSAGE_MAP()

CArchiveReport::CArchiveReport(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

BOOL CArchiveReport::OnInitDialog() {
    m_rows.SubclassDlgItem(IDC_ROWS, this);
    m_stats.SubclassDlgItem(IDC_STATS, this);
    CDialogDefault::OnInitDialog();
    ResetColumns();
    Fill(true);
    return TRUE;
}

// Replaces each entry by a fresh Column, which also drops the sums and limits of the previous
// fill. Fill does not clear them itself, so filling again without this call would mix the
// statistics of two passes.
void CArchiveReport::ResetColumns() {
    for (Column& c : m_columns) c = Column();
    m_columns[0].title = "Feature Description";
    m_columns[0].width = 150;
    m_valueColumns = 0;
}

// Empties both lists and removes as many columns as m_shown records. Deleting position 0 each time
// works because the remaining columns move left. m_shown is cleared only after both lists are
// done, since its size is the count for each.
void CArchiveReport::ClearLists() {
    for (CFeatureSortListCtrl* list : {&m_rows, &m_stats}) {
        list->DeleteAllItems();
        for (std::size_t i = 0; i < m_shown.size(); ++i) list->DeleteColumn(0);
    }
    m_shown.clear();
}

// Adds a line of text instead of values. It makes a column only when none exists, so a note under
// earlier rows leaves their layout alone. The row is not counted in m_rowCount and so stays out of
// the averages.
void CArchiveReport::SingleColumn(const CString& text, int width) {
    if (m_shown.empty()) {
        m_rows.InsertColumn(0, "", LVCFMT_LEFT, width);
        m_stats.InsertColumn(0, "", LVCFMT_LEFT, width);
        m_shown.push_back(0);
        m_columns[0].visible = 1;
    }
    m_rows.InsertItem(m_rows.GetItemCount(), text.c_str());
    m_rows.SetColumnWidth(0, LVSCW_AUTOSIZE);
}

// Lays out the columns from the given feature, and all later rows use that layout. On false, a
// single text row has been added and Fill stops.
bool CArchiveReport::SetupColumns(const ent_tp& f) {
    const CString description = FeatureText(f);
    std::vector<Pick> picks;
    // The status bit is tested first, so a feature without a valid PCS gets the note whatever its
    // kind.
    if (f.flags.TestBits(Bitflags::PcsStatus) || !ColumnSet(f, picks)) {
        SingleColumn(f.flags.TestBits(Bitflags::PcsStatus)
                         ? CString(description + " NOTE: No results are displayed for features not in a valid PCS")
                         : description);
        SetDlgItemText(IDC_TITLE, description.c_str());
        return false;
    }
    m_valueColumns = int(picks.size());
    // Value column i goes to entry i + 1, as entry 0 is the description. The second test keeps a
    // long set within the array.
    for (int i = 0; i < m_valueColumns && i + 1 < kColumns; ++i) {
        Column& c = m_columns[i + 1];
        const Pick& p = picks[std::size_t(i)];
        c.output = p.output == -1 ? f.GetSizeOutputIndex() : p.output;
        c.title = p.output == -1 ? f.GetSizeModeText() : p.output == -2 ? CString() : AfxLoadString(p.title);
    }
    // Used entries start out shown and included in the statistics; flags stored in the archive may
    // override this at the end of Fill.
    for (int i = 0; i <= m_valueColumns && i < kColumns; ++i) m_columns[i].visible = m_columns[i].math = 1;
    for (int i = 0; i < kColumns; ++i) {
        // Entry 0 has no output but is always inserted. Skipping other entries makes list
        // positions and entry numbers differ: for a plane with the -2 entry, m_shown begins 0, 2,
        // 3, 4, so list column 1 shows entry 2.
        if (i > 0 && m_columns[i].output < 0) continue;
        const int at = int(m_shown.size());
        m_rows.InsertColumn(at, m_columns[i].title.c_str(), LVCFMT_CENTER, m_columns[i].width);
        m_stats.InsertColumn(at, m_columns[i].title.c_str(), LVCFMT_CENTER, m_columns[i].width);
        m_shown.push_back(i);
    }
    m_columnsSet = true;
    return true;
}

void CArchiveReport::AddRow(const ent_tp& f, const CString& date) {
    const int row = m_rows.InsertItem(m_rowCount, (FeatureText(f) + date).c_str());
    m_rows.SetItemData(row, DWORD_PTR(f.GetUniqueId()));
    // Runs over the entries rather than the list columns and gathers sum, minimum and maximum for
    // all that have an output. The sum becomes the average only in Fill, once the row count is
    // known.
    for (int i = 1; i < kColumns; ++i) {
        Column& c = m_columns[i];
        if (c.output < 0) continue;
        const double v = f.GetOutputValue(c.output, false, false);
        c.sum += v;
        c.minimum = std::min(c.minimum, v);
        c.maximum = std::max(c.maximum, v);
    }
    // Starts at 1 because InsertItem has already written the description and date into the first
    // column.
    for (std::size_t at = 1; at < m_shown.size(); ++at)
        m_rows.SetItemText(row, int(at), f.FormatOutputValue(m_columns[m_shown[at]].output, displayPrecision, false, true, false).c_str());
    ++m_rowCount;
}

// Rebuilds the report for m_featureId. It expects empty lists and reset columns, as OnInitDialog,
// OnSelectCols and Step arrange. The walk ends at the first snapshot that lacks the feature or
// cannot supply columns, and the statistics then cover the rows added so far.
void CArchiveReport::Fill(bool withStatistics) {
    if (!archive) return;
    m_columnsSet = false;
    m_rowCount = 0;
    SetDlgItemText(IDC_TITLE, "");
    bool titled = false;
    for (POSITION pos = archive->GetHeadPosition(); pos;) {
        CObject* o = archive->GetNext(pos);
        // The archive also holds control records such as the column flags; only the snapshots make
        // rows.
        if (!o || !o->IsKindOf(RUNTIME_CLASS(MainObject))) continue;
        const auto* snapshot = static_cast<const MainObject*>(o);
        // Taken once, from the first snapshot met, and used by Step as the upper end of its range.
        if (m_maxUniqueId == 0) m_maxUniqueId = snapshot->GetMaxUniqueId();
        const CString date = snapshot->GetRunTime().Format(" {%m/%d/%Y %H:%M:%S}");
        const ent_tp* f = snapshot->FindFeatureById(m_featureId);
        if (!f) {
            // The rows so far keep their columns; the note goes under them.
            SingleColumn(FormatString("No Feature Found at Serial Number %d ", m_featureId), 200);
            break;
        }
        if (!m_columnsSet && !SetupColumns(*f)) break;
        AddRow(*f, date);
        if (!titled) SetDlgItemText(IDC_TITLE, FeatureText(*f).c_str());
        titled = true;
    }
    for (Column& c : m_columns) {
        // Turns the sum into the average; the test avoids a division by zero. Values 1, 2 and 6
        // give a sum of 9, an average of 3 and a spread of 6 - 1 = 5.
        if (m_rowCount > 0) c.sum /= m_rowCount;
        c.spread = c.maximum - c.minimum;
    }
    // The flags stored for this feature replace the defaults. This has to come before the next two
    // calls, because AddStatisticsRows reads math and DeleteHiddenColumns reads visible.
    if (const CArchiveDbColumnCtrl* ctrl = archive->FindOfClassByKey(m_featureId)) {
        for (int i = 0; i < kColumns; ++i) {
            m_columns[i].visible = ctrl->visible[i];
            m_columns[i].math = ctrl->math[i];
        }
    }
    if (withStatistics) AddStatisticsRows();
    DeleteHiddenColumns();
}

void CArchiveReport::AddStatisticsRows() {
    if (m_rowCount == 0) return;
    for (int k = 0; k < 4; ++k) {
        // The four row labels have consecutive string ids from IDS_AVERAGE on, in the same order
        // as the values array below. Reordering one without the other would mislabel the rows.
        const int row = m_stats.InsertItem(k, AfxLoadString(IDS_AVERAGE + UINT(k)).c_str());
        for (std::size_t at = 1; at < m_shown.size(); ++at) {
            const Column& c = m_columns[m_shown[at]];
            // A column left out of the math keeps empty cells, so the two lists still line up.
            if (c.output < 0 || !c.math) continue;
            const double values[4] = {c.sum, c.minimum, c.maximum, c.spread};
            m_stats.SetItemText(row, int(at), FormatString("%5.*lf", ClampPrecision(displayPrecision), values[k]).c_str());
        }
    }
}

void CArchiveReport::DeleteHiddenColumns() {
    // Goes from right to left, since a deletion shifts the positions after it. With positions 1
    // and 2 hidden, 2 goes first and 1 is still in place.
    for (int at = int(m_shown.size()) - 1; at >= 0; --at) {
        if (m_columns[m_shown[std::size_t(at)]].visible) continue;
        m_rows.DeleteColumn(at);
        m_stats.DeleteColumn(at);
        m_shown.erase(m_shown.begin() + at);
    }
}

void CArchiveReport::OnMatchCols() {
    // Both lists have the same columns in the same order, so one position serves for both.
    for (std::size_t at = 0; at < m_shown.size(); ++at) {
        const int width = m_rows.GetColumnWidth(int(at));
        m_stats.SetColumnWidth(int(at), width);
        m_columns[m_shown[at]].width = width;
    }
}

void CArchiveReport::OnAdjustCols() {
    for (std::size_t at = 0; at < m_shown.size(); ++at) m_rows.SetColumnWidth(int(at), LVSCW_AUTOSIZE);
    // Only the upper list was fitted to its contents; this carries the new widths to the lower
    // one.
    OnMatchCols();
}

void CArchiveReport::OnSelectCols() {
    if (!archive) return;
    CArchiveReportConfig config;
    config.columnCount = m_valueColumns;
    for (int i = 0; i < kColumns; ++i) {
        config.titles[i] = m_columns[i].title;
        config.visible[i] = m_columns[i].visible;
        config.math[i] = m_columns[i].math;
    }
    if (config.DoModal() != IDOK) return;
    std::int32_t visible[kColumns], math[kColumns];
    for (int i = 0; i < kColumns; ++i) {
        visible[i] = config.visible[i] ? 1 : 0;
        // A hidden column is never part of the math, so hiding it also clears its math flag.
        math[i] = visible[i] && config.math[i] ? 1 : 0;
    }
    // Stored under the feature's id, the key by which Fill finds them again. Each feature thus has
    // its own column choice.
    archive->SetColumns(visible, math, kColumns, m_featureId);
    // The stored flags apply as the lists fill again, so a column shown again is back at once.
    ClearLists();
    ResetColumns();
    Fill(true);
}

// Moves to the neighbouring id and wraps at the ends: with a maximum of 50, back from 1 gives 50
// and forward from 50 gives 1. Ids without a feature are not skipped; Fill shows its note for
// them.
void CArchiveReport::Step(int by) {
    if (by < 0) m_featureId = m_featureId <= 1 ? m_maxUniqueId : m_featureId - 1;
    else m_featureId = m_featureId >= m_maxUniqueId ? 1 : m_featureId + 1;
    ClearLists();
    ResetColumns();
    Fill(true);
}

// The column choice.

BEGIN_MESSAGE_MAP(CArchiveReportConfig, CDialogDefault)
    ON_BN_CLICKED(IDC_CHECK_ALL, OnCheckAll)
END_MESSAGE_MAP()

CArchiveReportConfig::CArchiveReportConfig(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CArchiveReportConfig::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_INCLUDE_EXPORT, includeInExport);
    for (int i = 0; i < CArchiveReport::kColumns; ++i) {
        DDX_Check(pDX, kVisibleIds[i], visible[i]);
        if (kMathIds[i]) DDX_Check(pDX, kMathIds[i], math[i]);
    }
}

BOOL CArchiveReportConfig::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    for (int i = 0; i < CArchiveReport::kColumns; ++i) {
        SetDlgItemText(kVisibleIds[i], titles[i].c_str());
        // Uses <= because columnCount leaves out the description: a count of 3 shows boxes 0 to 3.
        // Hidden boxes still take part in DoDataExchange and hand their flags back unchanged.
        const int show = i <= columnCount ? SW_SHOW : SW_HIDE;
        GetDlgItem(kVisibleIds[i])->ShowWindow(show);
        if (kMathIds[i]) GetDlgItem(kMathIds[i])->ShowWindow(show);
    }
    return TRUE;
}

void CArchiveReportConfig::OnCheckAll() {
    // Sets only the columns on offer, so the flags behind hidden boxes stay as they were.
    for (int i = 0; i <= columnCount && i < CArchiveReport::kColumns; ++i) visible[i] = math[i] = 1;
    includeInExport = 1;
    // Pushes the members into the boxes; without it the next exchange would read the old check
    // marks back.
    UpdateData(FALSE);
}

// Runs the picker for one kind of feature, or for all kinds with -1, and returns the unique id.
// The result is 0 on cancel and when several rows were selected, so callers must treat 0 as no
// feature.
int CArchiveFeatureSelection::Choose(const MainObject* program, int kind, CWnd* parent) {
    CArchiveFeatureSelection picker(parent);
    picker.program = program;
    picker.SetTypeFilter(kind);
    return picker.DoModal() == IDOK ? picker.chosenId : 0;
}
