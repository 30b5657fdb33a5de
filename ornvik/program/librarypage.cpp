/*
 * Keeps the entries of one library tab in m_entries, where list row i shows entry i, so a change
 * to one has to be made to the other. ExtractEntry builds a new entry from a range of program
 * steps, widening it backwards when a recall needs an earlier feature, and NormaliseEntry makes
 * its numbers, ids and positions relative. ListInput turns mouse moves into the notification that
 * OnBeginDrag answers with names and ids, and TakeEntry hands an entry over by id. Entries can be
 * held before the window exists; FillList sorts and shows them once it does.
 */
#include "ornvik/program/librarypage.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <utility>
#include "framework/core/datetime.h"
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/ui/librarydragblock.h"
#include "ornvik/ui/taboledroptarget.h"

IMPLEMENT_DYNAMIC(CLibraryPage, CDialog)

namespace {
constexpr UINT IDS_EXPAND_SELECTION = 34;
constexpr UINT IDS_DESCRIPTION = 59154;
constexpr UINT IDS_LAST_MODIFIED = 59155;

const CDialogTemplateRegistration kTemplate(
    {CLibraryPage::IDD, "Library Page", 220, 150, {{DlgItemKind::ListView, CLibraryPage::IDC_LIST, "", 0, 0, 220, 150}}});

constexpr int LVN_BEGINDRAG = -109;

// Selected rows pulled with the left button tell the page that a drag begins, as the list would; Escape in
// the list is the page's, which ignores it, and does not reach the library dialog.
class ListInput : public QObject {
public:
    ListInput(CWnd& page, CListCtrl& list) : m_page(page), m_list(list) {}
    bool eventFilter(QObject*, QEvent* e) override {
        auto* view = qobject_cast<QAbstractItemView*>(m_list.GetSafeHwnd());
        if (!view) return false;
        if (e->type() == QEvent::KeyPress) return static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            m_pressed = me->button() == Qt::LeftButton ? view->indexAt(me->position().toPoint()).row() : -1;
            m_from = me->position().toPoint();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_pressed = -1;
        } else if (e->type() == QEvent::MouseMove && m_pressed >= 0) {
            auto* me = static_cast<QMouseEvent*>(e);
            // The release may have gone to another window, so a move without the left button ends
            // the pending drag here.
            if (!(me->buttons() & Qt::LeftButton)) {
                m_pressed = -1;
            } else if ((me->position().toPoint() - m_from).manhattanLength() >= QApplication::startDragDistance() &&
                       m_list.GetItemState(m_pressed, LVIS_SELECTED)) {
                // startDragDistance is compared with the sum of both offsets: from (40, 20) to
                // (46, 25) is 6 + 5 = 11, enough when the distance is 10.
                NMLISTVIEW nm;
                nm.hdr = {&m_list, UINT_PTR(CLibraryPage::IDC_LIST), LVN_BEGINDRAG};
                // Clearing m_pressed before the message keeps moves that arrive during the drag
                // from starting a second one. SendMessage returns after the handler has run, so nm
                // can live on the stack.
                nm.iItem = std::exchange(m_pressed, -1);
                m_page.SendMessage(WM_NOTIFY, CLibraryPage::IDC_LIST, LPARAM(&nm));
                return true;
            }
        }
        return false;
    }

private:
    CWnd& m_page;
    CListCtrl& m_list;
    int m_pressed = -1;
    QPoint m_from;
};

DWORD NextEntryId() {
    static DWORD next = 0;
    return ++next;
}

// The cast is unchecked, so the lists given to this code must hold nothing but ent_tp objects;
// null stays null.
ent_tp* Record(CObject* object) { return static_cast<ent_tp*>(object); }

// Kinds whose recalls the extraction follows back to their sources.
bool IsRecallKind(int kind) { return IsOneOf(kind, {1, 2, 4, 8, 16, 32, 64, 494, 4096}); }

double SecondsSince1970() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Turns the id a recall refers to into a feature number, 0 when no step has it. The test for id 0
// keeps a recall without a source from matching the first step without an id.
std::int32_t NumberOfId(const CObList& steps, std::int32_t id) {
    for (POSITION pos = steps.GetHeadPosition(); pos;)
        if (const ent_tp* s = Record(steps.GetNext(pos)); s && id != 0 && s->uniqueId == id) return s->featureNumber;
    return 0;
}

// The first step of the program after the last one numbered number; none when no step has that number.
POSITION AfterLastNumbered(const CObList& steps, int number) {
    POSITION found = nullptr;
    // GetNext has already moved pos on, so found is the position behind the match, null if that
    // was the last step.
    for (POSITION pos = steps.GetHeadPosition(); pos;) {
        const ent_tp* s = Record(steps.GetNext(pos));
        if (s && s->featureNumber == number) found = pos;
    }
    return found;
}

bool IsRangeStep(const ent_tp& record) {
    const int code = record.GetStepCode();
    return record.kind == kKindStep && code >= 100 && code <= 199;
}

// An id missing from the table becomes 0, so a link to a record outside the entry is cut instead
// of pointing at an unrelated new id.
std::int32_t MapId(const std::map<std::int32_t, std::int32_t>& table, std::int32_t id) {
    auto it = table.find(id);
    return it == table.end() ? 0 : it->second;
}
}  // namespace

bool IsLibraryTabRecord(const ent_tp& record) { return record.GetStepCode() == kCodeLibraryTab; }
bool IsLibraryEntryHeader(const ent_tp& record) { return record.GetStepCode() == kCodeLibraryEntry; }

BEGIN_MESSAGE_MAP(CLibraryPage, CDialog)
    ON_NOTIFY(LVN_BEGINDRAG, IDC_LIST, OnBeginDrag)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
END_MESSAGE_MAP()

CLibraryPage::CLibraryPage() : CDialog(IDD) {}

CLibraryPage::~CLibraryPage() {
    if (IsWindow()) DestroyWindow();
}

CObList* CLibraryPage::GetEntry(int row) const {
    return row >= 0 && row < GetEntryCount() ? m_entries[size_t(row)].records.get() : nullptr;
}

BOOL CLibraryPage::CreatePage(CWnd* parent) {
    if (IsWindow()) return TRUE;
    if (!parent || !CreateDialogWindow(parent->GetClientWidget(), true)) return FALSE;
    m_pParentWnd = parent;
    InitDialog();
    return IsWindow();
}

void CLibraryPage::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
}

BOOL CLibraryPage::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    m_list.ModifyStyle(LVS_SINGLESEL, LVS_SHOWSELALWAYS);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // Qt sends key events to the view and mouse events to its viewport, so the filter has to sit
    // on both.
    if (auto* view = qobject_cast<QAbstractItemView*>(m_list.GetSafeHwnd())) {
        m_listInput = std::make_unique<ListInput>(*this, m_list);
        view->installEventFilter(m_listInput.get());
        view->viewport()->installEventFilter(m_listInput.get());
    }
    FillList();
    return result;
}

// Escape belongs to the library dialog, not to one of its pages.
void CLibraryPage::OnCancel() {}

void CLibraryPage::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (m_list.IsWindow()) m_list.MoveWindow(0, 0, cx, cy);
}

void CLibraryPage::ShowRow(int row) {
    m_list.SetItemText(row, 0, GetEntryName(row).c_str());
    m_list.SetItemText(row, 1, GetEntryModified(row).c_str());
}

void CLibraryPage::FillList() {
    if (!m_list.IsWindow()) return;
    m_list.DeleteAllItems();
    while (m_list.GetHeaderCtrl()->GetItemCount() > 0) m_list.DeleteColumn(0);
    m_list.InsertColumn(0, AfxLoadString(IDS_DESCRIPTION).c_str(), LVCFMT_LEFT, 230);
    m_list.InsertColumn(1, AfxLoadString(IDS_LAST_MODIFIED).c_str(), LVCFMT_LEFT, 80);
    // Names changed since the entries were read sort anew; row i stays entry i.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        // An entry without records sorts as an empty name, ahead of the named ones. Equal names
        // keep their order, and ids and cut flags move with their entries, so row numbers taken
        // before this call may no longer hold.
        auto name = [](const Entry& e) {
            return e.records && !e.records->IsEmpty() ? Record(e.records->GetHead())->GetStepText() : CString();
        };
        return name(a).CompareNoCase(name(b).c_str()) < 0;
    });
    for (int row = 0; row < GetEntryCount(); ++row) {
        m_list.InsertItem(row, GetEntryName(row).c_str());
        ShowRow(row);
    }
}

// Rows come out ascending, since each search starts after the row found before;
// DeleteSelectedEntries and the drag block depend on that order.
std::vector<int> CLibraryPage::SelectedRows() const {
    std::vector<int> rows;
    if (!m_list.IsWindow()) return rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CLibraryPage::DeselectAll() {
    if (m_list.IsWindow()) m_list.SetItemState(-1, 0, LVIS_SELECTED);
}

int CLibraryPage::GetSelectedCount() const { return int(SelectedRows().size()); }

CObList* CLibraryPage::GetSelectedEntry() const {
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? nullptr : GetEntry(rows.front());
}

void CLibraryPage::DeleteSelectedEntries() {
    const std::vector<int> rows = SelectedRows();
    // From the last row up, so that the rows still to go keep their indexes.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        m_entries.erase(m_entries.begin() + *it);
        m_list.DeleteItem(*it);
    }
}

void CLibraryPage::RenameSelectedEntry(const CString& name) {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    // The entry must have its header record, because GetHead is used without a test. The row stays
    // where it is even if the new name sorts elsewhere; the next FillList moves it.
    auto* header = Record(GetEntry(rows.front())->GetHead());
    header->SetStepText(name.Left(79));
    if (rows.size() == 1) ShowRow(rows.front());
}

void CLibraryPage::MarkSelectedEntryCut(BOOL flag) {
    for (int row : SelectedRows()) m_entries[size_t(row)].cut = flag != FALSE;
}

bool CLibraryPage::IsRowCut(int row) const { return row >= 0 && row < GetEntryCount() && m_entries[size_t(row)].cut; }

DWORD CLibraryPage::GetEntryId(int row) const {
    return row >= 0 && row < GetEntryCount() ? m_entries[size_t(row)].id : 0;
}

int CLibraryPage::FindEntryRow(DWORD id) const {
    for (int row = 0; row < GetEntryCount(); ++row)
        if (m_entries[size_t(row)].id == id) return row;
    return -1;
}

CObList* CLibraryPage::TakeEntry(DWORD id) {
    const int row = FindEntryRow(id);
    if (row < 0) return nullptr;
    // Released before the erase, which would otherwise destroy the list; from here on the caller
    // owns it.
    CObList* entry = m_entries[size_t(row)].records.release();
    m_entries.erase(m_entries.begin() + row);
    if (m_list.IsWindow()) m_list.DeleteItem(row);
    return entry;
}

std::vector<BYTE> CLibraryPage::SelectedDragBlock() const {
    std::vector<CLibraryDragEntry> dragged;
    for (int row : SelectedRows()) dragged.push_back({m_list.GetItemText(row, 0), GetEntryId(row)});
    return WriteLibraryDragBlock(dragged);
}

void CLibraryPage::OnBeginDrag(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    if (GetSelectedCount() == 0) return;
    // The tab the entries are dropped on takes them over from this page at the drop, by their ids, so
    // nothing is left to remove here whatever the drag reports.
    m_dropSource.DoDragDrop(&m_list, SelectedDragBlock(), DROPEFFECT_COPY | DROPEFFECT_MOVE);
}

void CLibraryPage::OnListClick(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    if (m_pParentWnd) m_pParentWnd->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDC_LIST), 0), 0);
}

const ent_tp* CLibraryPage::GetEntryHeader(int row) const {
    CObList* entry = GetEntry(row);
    return entry && !entry->IsEmpty() ? Record(entry->GetHead()) : nullptr;
}

CString CLibraryPage::GetEntryName(int row) const {
    const ent_tp* header = GetEntryHeader(row);
    return header ? header->GetStepText() : CString();
}

CString CLibraryPage::GetEntryModified(int row) const {
    const ent_tp* header = GetEntryHeader(row);
    if (!header) return {};
    // Seconds since 1970 from the index file: beyond the calendar they name no date.
    const double seconds = header->block.step.LibraryDate();
    constexpr double kFirstSecond = -59011459200.0, kLastSecond = 253402300799.0;  // 1 January 100, 31 December 9999
    // Written as a negated range test so that NaN, which fails both comparisons, also gives an
    // empty text. The check must precede the cast, as converting a double outside the range of
    // time_t is undefined.
    if (!(seconds >= kFirstSecond && seconds <= kLastSecond)) return {};
    return COleDateTime(CTime(std::time_t(seconds))).Format();
}

// Needs the entries sorted without regard to case. With Bore, flange and Slot held, FLANGE passes
// the first two, equal names included, and gets row 2.
int CLibraryPage::RowFor(const CString& name) const {
    int row = 0;
    while (row < GetEntryCount() && GetEntryName(row).CompareNoCase(name.c_str()) <= 0) ++row;
    return row;
}

void CLibraryPage::Insert(int row, std::unique_ptr<CObList> entry) {
    m_entries.insert(m_entries.begin() + row, Entry{std::move(entry), NextEntryId()});
    if (m_list.IsWindow()) {
        m_list.InsertItem(row, GetEntryName(row).c_str());
        ShowRow(row);
    }
}

// The copy goes to the end without a search for its place, so the order that RowFor needs must
// come from the caller or from a later FillList.
void CLibraryPage::AddEntry(const CObList& entry) {
    auto copy = std::make_unique<CObList>();
    for (POSITION pos = entry.GetHeadPosition(); pos;)
        if (const ent_tp* r = Record(entry.GetNext(pos))) copy->AddTail(new ent_tp(*r));
    Insert(GetEntryCount(), std::move(copy));
}

// name picks the row but is not written to the entry, so it must match the header's text or the
// rows fall out of order.
void CLibraryPage::InsertEntryAt(const CString& name, CObList* entry) {
    if (!entry) return;
    Insert(RowFor(name), std::unique_ptr<CObList>(entry));
}

// Works in passes. Each pass copies the range behind the header and finds the lowest feature
// number that its recalls point to. If that lies before the range, the user is asked to extend the
// range back to it, and another pass follows, because the added steps can hold recalls of their
// own. Cancel ends the call with no entry inserted.
void CLibraryPage::ExtractEntry(const CObList* steps, POSITION first, POSITION last, int referenceNumber,
                                const CString& name, std::int16_t pathSlot) {
    if (!steps || !first || !last) return;
    auto entry = std::make_unique<CObList>();
    auto* header = new ent_tp;
    header->kind = kKindStep;
    header->block.step.stepCode = kCodeLibraryEntry;
    header->SetStepText(name);
    header->description = name;
    header->block.step.SetLibraryDate(SecondsSince1970());
    entry->AddTail(header);

    for (;;) {
        std::int32_t rangeStart = 0;
        for (POSITION pos = first; pos;) {
            POSITION at = pos;
            const ent_tp* source = Record(steps->GetNext(pos));
            // A tab record or entry header inside an entry would split the entry when the index is read back.
            if (source && !IsLibraryTabRecord(*source) && !IsLibraryEntryHeader(*source)) {
                auto* copy = new ent_tp(*source);
                if (copy->kind != kKindSlot) DeleteObList(&copy->hits, 'H');
                if (rangeStart == 0 && copy->featureNumber > 0) rangeStart = copy->featureNumber;
                entry->AddTail(copy);
            }
            // Tested for skipped steps too, so the range ends at last even when that step is not
            // copied.
            if (at == last) break;
        }
        unsigned smallest = UINT_MAX;
        bool anyRecall = false;
        for (POSITION pos = entry->GetHeadPosition(); pos;) {
            const ent_tp* r = Record(entry->GetNext(pos));
            if (r == header || r->method != 'R' || !IsRecallKind(r->kind)) continue;
            anyRecall = true;
            smallest = std::min(smallest, unsigned(NumberOfId(*steps, r->reference)));
        }
        // For features 12 to 15 with a recall of feature 8, 8 is less than 12 and the question is
        // asked; if no recall points before 12, the loop ends.
        if (!anyRecall || smallest >= unsigned(rangeStart)) break;

        CString text;
        text.Format(AfxLoadString(IDS_EXPAND_SELECTION).c_str(), int(smallest));
        if (AfxMessageBox(text.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
        // For feature 8 the range restarts behind the last step numbered 7, so that unnumbered
        // steps leading up to feature 8 come along.
        if (POSITION restart = AfterLastNumbered(*steps, int(smallest) - 1)) first = restart;
        while (entry->GetCount() > 1) delete entry->RemoveTail();
    }
    NormaliseEntry(*entry, referenceNumber, pathSlot);
    InsertEntryAt(name, entry.release());
}

// Frees an entry from the program it came from: numbers start at 1, ids are counted anew, and
// geometry, nominals and taught moves become relative to the reference. An entry without a
// numbered record is left as it is.
void CLibraryPage::NormaliseEntry(CObList& entry, int referenceNumber, std::int16_t pathSlot) {
    const ent_tp* firstNumbered = nullptr;
    for (POSITION pos = entry.GetHeadPosition(); pos && !firstNumbered;)
        if (const ent_tp* r = Record(entry.GetNext(pos)); r->featureNumber != 0) firstNumbered = r;
    if (!firstNumbered) return;

    // With numbers 12, 13 and 15, base is 11 and they become 1, 2 and 4; gaps stay.
    const std::int32_t base = firstNumbered->featureNumber - 1;
    ent_tp* reference = nullptr;
    bool numberedWithId = false;
    for (POSITION pos = entry.GetHeadPosition(); pos;) {
        ent_tp* r = Record(entry.GetNext(pos));
        if (r->featureNumber == 0) continue;
        // Compared before the number changes, because referenceNumber counts in the program's
        // numbering. If several records share it, the last one is taken.
        if (r->featureNumber == referenceNumber) reference = r;
        r->featureNumber -= base;
        numberedWithId = numberedWithId || r->uniqueId != 0;
    }

    if (numberedWithId) {
        // All ids need their new values before the first link is translated, as a link may point
        // forward. Ids 40 and 57 become 1 and 2, a recall of 57 then refers to 2, and a recall of
        // 12 gets 0.
        std::map<std::int32_t, std::int32_t> table;
        std::int32_t next = 0;
        for (POSITION pos = entry.GetHeadPosition(); pos;)
            if (ent_tp* r = Record(entry.GetNext(pos)); r->uniqueId != 0) r->uniqueId = table[r->uniqueId] = ++next;
        for (POSITION pos = entry.GetHeadPosition(); pos;) {
            ent_tp* r = Record(entry.GetNext(pos));
            if (r->method == 'R') r->reference = MapId(table, r->reference);
            if (!r->attributes) r->CreateDataArray();
            // The sources of a construction are unique ids, so they follow the ids, not the numbers.
            r->attributes->ForEachOf<CDataAttrib>([&](CDataAttrib& a) {
                if (a.key == kKeySourceFeature) a.x = MapId(table, std::int32_t(a.x));
            });
            const int code = r->GetStepCode();
            std::int32_t& datum = r->block.step.datumId;
            if (code == 323 || code == 325 || (code == 326 && datum != 0)) datum = MapId(table, datum);
        }
    }

    std::int16_t slot = 0;
    double p[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};
    bool f = false;
    if (reference) {
        // Position and nominal are copied out now because the loop below also moves the reference
        // record itself.
        slot = std::int16_t(reference->pcsSlot);
        GetReferencePosition(*reference, p);
        f = GetReferenceNominal(*reference, q);
    } else {
        for (POSITION pos = entry.GetHeadPosition(); pos;)
            if (const ent_tp* r = Record(entry.GetNext(pos)); r->uniqueId != 0) {
                // With no reference, p and q stay zero: positions change to the coordinate system
                // of the first record with an id but are not displaced, and nominals keep their
                // values.
                slot = std::int16_t(r->pcsSlot);
                f = true;
                break;
            }
    }
    bool movePaths = true;
    for (POSITION pos = entry.GetHeadPosition(); pos;) {
        ent_tp* r = Record(entry.GetNext(pos));
        m_transform.TransformRecord(LibraryMode::Extract, *r, slot, p, f, q);
        // From a coordinate-system step on, the taught moves belong to the system it makes.
        if (IsRangeStep(*r)) movePaths = false;
        // Tested after the flag is cleared, so the moves of that step itself stay unchanged too;
        // TransformRecord still runs for the records behind it.
        if (movePaths) TransformMotionPath(LibraryMode::Extract, false, *r, p, pathSlot);
    }
}
