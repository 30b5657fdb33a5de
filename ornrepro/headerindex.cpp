/*
 * Presents the database as a tree of studies, from which the user picks a study or edits feature
 * headers and tolerance bands. BuildTree gives each row a kind and a study key as item data; the
 * selection handlers read these back and recover feature and attribute from the row text. The
 * selected study, feature and attribute are shared state: OnSelChanged sets them and the buttons
 * act on them. After OK the caller reads m_nSelectedData, where 0 means no new study, and
 * m_bChanged.
 */
#include "headerindex.h"
#include <cstdlib>
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "dataarray.h"
#include "featureheaderview.h"
#include "progress.h"
#include "strings.h"
#include "tolband.h"

namespace ornrepro {

namespace {
using K = DlgItemKind;
using H = CHeaderIndex;

// TVS_SHOWSELALWAYS keeps the selected row visible once focus moves to a button, which matters
// because the buttons act on that row.
const CDialogTemplateRegistration kHeaderIndex({H::IDD, "Gage R&R Database Entries", 320, 250, {
    {K::LText, int(H::IDC_PROMPT), "", 6, 4, 308, 10, SS_NOPREFIX},
    {K::LText, int(H::IDC_PATH), "", 6, 16, 308, 10, SS_NOPREFIX},
    {K::TreeView, int(H::IDC_TREE), "", 6, 30, 308, 192,
     WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
    {K::PushButton, int(H::IDC_EDIT_FEATURE), "&Edit Feature", 6, 230, 56, 14},
    {K::PushButton, int(H::IDC_TOL_BAND), "&Tol Band", 68, 230, 56, 14},
    {K::PushButton, int(H::IDC_UPDATE), "&Update", 130, 230, 56, 14},
    {K::DefPushButton, IDOK, "OK", 206, 230, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 264, 230, 50, 14},
}});

constexpr UINT kIndexProgress = 143;
// The same range as kFirstAttributeCode to kLastAttributeCode in gaugefactors.h, so the two have
// to change together. LoadString turns each code into its label.
constexpr DWORD kFirstAttribute = 115;
constexpr DWORD kLastAttribute = 133;

// How many levels a data row lies below its characteristic.
int LevelsBelowCharacteristic(H::RowKind kind) { return int(kind) - int(H::RowKind::Characteristic); }

// The code whose label follows " - " in a characteristic's text, with or without the name after it.
DWORD AttributeOfText(const CString& text) {
    // The first separator counts, so a feature name that itself contains " - " does no harm. For
    // "0012 - X (Bore)" it is found at 4, and the rest is "X (Bore)".
    const int dash = text.Find(" - ");
    if (dash < 0) return 0;
    const CString rest = text.Mid(dash + 3);
    for (DWORD code = kFirstAttribute; code <= kLastAttribute; ++code) {
        const CString label = LoadString(code);
        // Comparing the " (" as well keeps a label from matching a longer one that merely begins
        // with it.
        if (rest == label || rest.Left(label.GetLength() + 2) == label + " (") return code;
    }
    // 0 lies outside the attribute range and so means that no label was recognised.
    return 0;
}
}  // namespace

BEGIN_MESSAGE_MAP(CHeaderIndex, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TREE, OnDblClick)
    ON_BN_CLICKED(IDC_EDIT_FEATURE, OnEditFeature)
    ON_BN_CLICKED(IDC_TOL_BAND, OnTolBand)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
END_MESSAGE_MAP()

CHeaderIndex::CHeaderIndex(CWnd* pParent) : CDialog(IDD, pParent) {}

void CHeaderIndex::DoDataExchange(CDataExchange* pDX) {
    // Attaches m_tree to its control, which has to happen before the first row is inserted.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
}

BOOL CHeaderIndex::OnInitDialog() {
    // The base class runs the data exchange that attaches m_tree, so it has to come before
    // BuildTree.
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PROMPT, LoadString(101).c_str());
    SetDlgItemText(IDC_PATH, m_strDbPath.c_str());
    ShowUpdate(false);
    BuildTree();
    return TRUE;
}

// Kind and study key are packed into the item data, so a handler can identify the study of a row
// without walking up to its root. TVI_LAST keeps rows in the order in which they are added.
HTREEITEM CHeaderIndex::Append(const CString& text, HTREEITEM parent, RowKind kind, DWORD studyKey, bool bold) {
    return m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, text.c_str(), 0, 0, bold ? TVIS_BOLD : 0, TVIS_BOLD,
                             LPARAM(ItemData(kind, studyKey)), parent, TVI_LAST);
}

// The button is offered only while the tree may show outdated names: EditFeatureHeader reveals it
// after a stored edit, and BuildTree hides it again.
void CHeaderIndex::ShowUpdate(bool show) {
    if (CWnd* button = GetDlgItem(IDC_UPDATE)) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Appends below the root without clearing, so a caller that rebuilds has to empty the tree first.
// Data rows nest as characteristic, trial, appraiser and reading, an order on which OnSelChanged
// depends when it climbs back up.
void CHeaderIndex::BuildTree() {
    CDataArray* db = m_pDataArray;
    {
        CProgressUse progress(kIndexProgress, true, db ? double(db->GetSize()) : 0.0);
        int count = 0;
        // Keys run from 1 to one below the next free key; 0 is reserved for no study.
        const DWORD nextKey = CDataArray::NextStudyKey(db);
        for (DWORD key = 1; key < nextKey; ++key) {
            progress->SetProgress(++count);
            const CHeaderAttrib* header = CDataArray::FindStudyHeader(db, key);
            // Keys may have gaps, and those without a header are passed over.
            if (!header) continue;
            CString label = header->m_strStudyName;
            // The first text that is not empty wins: study name, then part description, then
            // drawing number. Study 7 described only as "Bracket" becomes "7 [ Bracket ]".
            if (label.empty()) label = header->m_strPartDescription;
            if (label.empty()) label = header->m_strDrawingNumber;
            HTREEITEM study = Append(FormatString("%d [ %s ]", int(key), label.c_str()), TVI_ROOT, RowKind::Study, key);

            HTREEITEM group = Append("gage R&R Header", study, RowKind::HeaderGroup, key);
            std::vector<CString> facts = {
                "Date - " + header->FormatCreatedDate(),
                "Part Name - " + header->m_strPartDescription,
                "Drawing Number - " + header->m_strDrawingNumber,
                FormatString("Trials %d", int(header->m_nTrials)),
                FormatString("Parts %d", int(header->m_nParts)),
                FormatString("Total Runs %d", header->GetRunCount()),
                "Operator 1 - " + header->m_strAppraiser1,
                "Operator 2 - " + header->m_strAppraiser2};
            if (header->HasThirdAppraiser()) facts.push_back("Operator 3 - " + header->m_strAppraiser3);
            facts.push_back("Notes - " + header->GetNoteText());
            for (const CString& fact : facts) Append(fact, group, RowKind::HeaderFact, key);

            HTREEITEM data = Append("Gage R&R Study Data", study, RowKind::DataGroup, key);
            const std::vector<CString> appraisers = header->HasThirdAppraiser()
                ? std::vector<CString>{header->m_strAppraiser1, header->m_strAppraiser2, header->m_strAppraiser3}
                : std::vector<CString>{header->m_strAppraiser1, header->m_strAppraiser2};
            // The bounds only frame the search; feature numbers between them without data are
            // skipped in the loop.
            const DWORD last = CDataArray::FeatureNumberBound(db, key, false);
            for (DWORD feature = CDataArray::FeatureNumberBound(db, key, true); feature <= last; ++feature) {
                if (!CDataArray::HasFeatureData(db, key, feature)) continue;
                for (DWORD code = kFirstAttribute; code <= kLastAttribute; ++code) {
                    if (!CDataArray::HasAttributeData(db, key, feature, code)) continue;
                    bool bold = false;
                    // The call also sets bold, which the characteristic row then uses for its
                    // text.
                    const CString name = CDataArray::GetFeatureName(db, key, feature, code, bold);
                    // This text is data as well as display: OnSelChanged reads the number from its
                    // start and AttributeOfText looks for " - ", the label and " (". A change of
                    // format has to be made in all three places. Feature 12 gives "0012 - " and
                    // the label.
                    CString text = FormatString("%4.4d - %s", int(feature), LoadString(code).c_str());
                    if (!name.empty()) text = FormatString("%s (%s)", text.c_str(), name.c_str());
                    HTREEITEM characteristic = Append(text, data, RowKind::Characteristic, key, bold);
                    for (int trial = 1; trial <= header->m_nTrials; ++trial) {
                        HTREEITEM trialItem = Append(FormatString("Trail %d", trial), characteristic, RowKind::Trial, key);
                        for (const CString& appraiser : appraisers) {
                            HTREEITEM appraiserItem = Append(appraiser, trialItem, RowKind::Appraiser, key);
                            for (int part = 1; part <= header->m_nParts; ++part) {
                                // Steps count readings as well as study keys, against a total
                                // taken from the database size.
                                progress->SetProgress(++count);
                                // Readings are looked up by the appraiser's name, not by position.
                                Append(db->GetReadingText(key, feature, code, trial, part, appraiser), appraiserItem,
                                       RowKind::Reading, key);
                            }
                        }
                    }
                }
            }
        }
    }
    ShowUpdate(false);
}

// Remembers what the row stands for, for the buttons and for the caller. A row outside the
// measurement data selects its study as the dialog's result, whereas a data row clears that result
// and records a characteristic to edit.
void CHeaderIndex::OnSelChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    const DWORD_PTR data = m_tree.GetItemData(item);
    if (!IsDataRow(data)) {
        m_nSelectedData = m_nSelectedStudy = StudyOf(data);
        return;
    }
    m_nSelectedData = 0;
    // The kind's number gives the distance to climb, which requires RowKind to number the data
    // levels consecutively from Characteristic in nesting order: a reading then climbs 3 levels, a
    // characteristic none.
    for (int up = LevelsBelowCharacteristic(KindOf(data)); up > 0 && item; --up) item = m_tree.GetParentItem(item);
    if (!item) return;
    const CString text = m_tree.GetItemText(item);
    // Base 10 has to be explicit: with base 0 the leading zeros of "0012" would make it octal and
    // yield 10. Parsing stops at the space.
    m_nSelectedFeature = DWORD(std::strtoul(text.c_str(), nullptr, 10));
    m_nSelectedAttribute = AttributeOfText(text);
    // Taken from the row first selected; every row of a study carries the same key.
    m_nSelectedStudy = StudyOf(data);
}

void CHeaderIndex::OnDblClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    const DWORD_PTR data = m_tree.GetItemData(item);
    // Data rows are left to the tree's own double-click handling, which opens or closes them;
    // other rows choose the study and close the dialog.
    if (IsDataRow(data)) return;
    m_nSelectedData = StudyOf(data);
    if (m_nSelectedData != 0) EndDialog(IDOK);
}

// Closes without an exchange; the results already stand in the members set by the selection.
void CHeaderIndex::OnOK() { EndDialog(IDOK); }

// The record found is edited in place in the database, so a stored edit takes effect at once and
// only the tree text lags behind. With no matching header, nothing opens.
void CHeaderIndex::EditFeatureHeader(DWORD studyKey, DWORD featureNumber, DWORD attributeCode) {
    CFeatureAttrib* feature = CDataArray::FindFeatureHeader(m_pDataArray, studyKey, featureNumber, attributeCode);
    if (!feature) return;
    if (CFeatureHeaderView::Edit(*feature, this)) ShowUpdate(true);
}

void CHeaderIndex::OnEditFeature() {
    EditFeatureHeader(m_nSelectedStudy, m_nSelectedFeature, m_nSelectedAttribute);
    m_bChanged = true;
}

void CHeaderIndex::OnTolBand() {
    CTolBand dlg(this);
    dlg.LoadProfileBand();
    if (dlg.DoModal() != IDOK) return;
    // Works from any row, since both kinds of selection set m_nSelectedStudy. Only the band is
    // taken from the dialog, and the tree needs no rebuild because no row shows a band.
    const int changed = CTolBand::ApplyToStudy(m_pDataArray, m_nSelectedStudy, dlg.m_dBand);
    AfxMessageBox(changed > 0 ? CTolBand::UpdatedText(changed, dlg.m_dBand).c_str() : "No Feature were Updated", MB_OK);
    if (changed > 0) m_bChanged = true;
}

void CHeaderIndex::OnUpdate() {
    // Emptying comes first, as BuildTree would otherwise add every study a second time.
    m_tree.DeleteAllItems();
    BuildTree();
    m_bChanged = true;
}

}  // namespace ornrepro
