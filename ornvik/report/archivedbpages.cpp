/*
 * Provides three property pages that collect settings for a database of inspection runs and change
 * nothing in that database themselves. The caller fills a page's public fields, shows the sheet
 * and acts on the fields after OK. On the two editable pages a radio click sets the mode, the mode
 * decides which controls show, and the typed text is turned into a number or date before the page
 * is left or applied. The statistics page only reads the archive it is given, each time it becomes
 * active.
 */
#include "ornvik/report/archivedbpages.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "ornvik/model/filedbarchive.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/report/records/archivedbrecords.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CArchiveDbAutoSaveOptions, CPropertyPage)
IMPLEMENT_DYNAMIC(CArchiveDbMaintenanceTools, CPropertyPage)
IMPLEMENT_DYNAMIC(CArchiveDbStats, CPropertyPage)

namespace {
// The statistics labels use IDS_STAT_FIRST and the three ids after it, so 2639 to 2642 must stay
// together in label order.
constexpr UINT IDS_PURGE_ALL = 2633, IDS_PURGE_DATE = 2634, IDS_PURGE_KEEP = 2635, IDS_ARCHIVE_ALL = 2636,
               IDS_KEEP_DAYS = 2637, IDS_KEEP_COUNT = 2638, IDS_STAT_FIRST = 2639;
// IDC_STAT_RUNS has the same number as the value box of the other pages. That does no harm because
// each page looks up ids among its own controls.
constexpr int IDC_STAT_LABEL = 5096, IDC_STAT_RUNS = 5022, IDC_STAT_HEADERS = 5023, IDC_STAT_COLUMNS = 5024,
              IDC_STAT_SIZE = 5025;

// Static registration makes the template known under its IDD before a page is constructed; the
// constructors pass on nothing but that id.
const CDialogTemplateRegistration kAutoSavePage({CArchiveDbAutoSaveOptions::IDD, "Auto-Save Options", 240, 130, {
    {DlgItemKind::RadioButton, IDC_ARCHIVE_MODE0, "Archive with no limits", 10, 10, 220, 12, WS_GROUP},
    {DlgItemKind::RadioButton, IDC_ARCHIVE_MODE_COUNT, "Limit Archive to a specified number of inspections", 10, 26, 220, 12},
    {DlgItemKind::RadioButton, IDC_ARCHIVE_MODE_DAYS, "Limit Archive to a specified number of days", 10, 42, 220, 12},
    {DlgItemKind::LText, IDC_ARCHIVE_TEXT, "", 10, 62, 220, 20, SS_NOPREFIX},
    {DlgItemKind::Edit, IDC_ARCHIVE_VALUE, "", 10, 86, 60, 12},
}});

// The radios in template order: purge all, keep the last, before a date.
const CDialogTemplateRegistration kManualPage({CArchiveDbMaintenanceTools::IDD, "Manual DbTools", 240, 130, {
    {DlgItemKind::RadioButton, IDC_ARCHIVE_MODE0, "Purge all records", 10, 10, 220, 12, WS_GROUP},
    {DlgItemKind::RadioButton, IDC_ARCHIVE_MODE_DAYS, "Keep last specified number of records", 10, 26, 220, 12},
    {DlgItemKind::RadioButton, IDC_ARCHIVE_MODE_COUNT, "Purge records before specified date", 10, 42, 220, 12},
    {DlgItemKind::LText, IDC_ARCHIVE_TEXT, "", 10, 62, 220, 20, SS_NOPREFIX},
    {DlgItemKind::Edit, IDC_ARCHIVE_VALUE, "", 10, 86, 100, 12},
    {DlgItemKind::CheckBox, IDC_ARCHIVE_PURGE_CONTROLS, "Purge Headers and Column Controls", 10, 104, 220, 12},
}});

// Labels on the left and values on the right share their vertical positions, so a label string and
// its value have to be kept in the same order.
const CDialogTemplateRegistration kStatsPage({CArchiveDbStats::IDD, "Db Stats", 240, 130, {
    {DlgItemKind::LText, IDC_STAT_LABEL, "", 10, 10, 150, 10},
    {DlgItemKind::LText, IDC_STAT_LABEL + 1, "", 10, 26, 150, 10},
    {DlgItemKind::LText, IDC_STAT_LABEL + 2, "", 10, 42, 150, 10},
    {DlgItemKind::LText, IDC_STAT_LABEL + 3, "", 10, 58, 150, 10},
    {DlgItemKind::LText, IDC_STAT_RUNS, "", 166, 10, 64, 10},
    {DlgItemKind::LText, IDC_STAT_HEADERS, "", 166, 26, 64, 10},
    {DlgItemKind::LText, IDC_STAT_COLUMNS, "", 166, 42, 64, 10},
    {DlgItemKind::LText, IDC_STAT_SIZE, "", 166, 58, 64, 10},
}});

// The leading digits of the text; 0 without any.
int LeadingInt(const CString& text) { return std::atoi(text.c_str()); }

// A control that the page doesn't have is passed over.
void Show(CWnd* page, int id, bool show) {
    if (CWnd* w = page->GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Counts entries of the class or of one derived from it; null entries are skipped and a null
// archive gives 0.
int CountOfClass(const CFileDbArchive* archive, const CRuntimeClass* cls) {
    int n = 0;
    if (archive)
        for (POSITION pos = archive->GetHeadPosition(); pos;)
            if (CObject* o = archive->GetNext(pos); o && o->IsKindOf(cls)) ++n;
    return n;
}
}  // namespace

// The range runs from 5021 to 5036 and so covers more ids than the three radios. OnMode therefore
// tests the id and ignores the rest.
BEGIN_MESSAGE_MAP(CArchiveDbAutoSaveOptions, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ARCHIVE_MODE0, IDC_ARCHIVE_MODE_DAYS, OnMode)
    ON_EN_KILLFOCUS(IDC_ARCHIVE_VALUE, OnValueKillFocus)
END_MESSAGE_MAP()

CArchiveDbAutoSaveOptions::CArchiveDbAutoSaveOptions() : CPropertyPage(IDD) {}

BOOL CArchiveDbAutoSaveOptions::OnInitDialog() {
    // The base call comes first so that the controls exist when ShowMode writes to them.
    CPropertyPage::OnInitDialog();
    ShowMode();
    return TRUE;
}

// Paints the page from the fields. Mode 2 with days at 30, for instance, checks the days radio,
// shows its text and puts 30 in the value box. The arrays are indexed by mode, which is why an
// unknown mode is turned into 0 first.
void CArchiveDbAutoSaveOptions::ShowMode() {
    const int radios[] = {IDC_ARCHIVE_MODE0, IDC_ARCHIVE_MODE_COUNT, IDC_ARCHIVE_MODE_DAYS};
    if (mode < 0 || mode > 2) mode = 0;
    CheckRadioButton(IDC_ARCHIVE_MODE0, IDC_ARCHIVE_MODE_DAYS, radios[mode]);
    const UINT texts[] = {IDS_ARCHIVE_ALL, IDS_KEEP_COUNT, IDS_KEEP_DAYS};
    SetDlgItemText(IDC_ARCHIVE_TEXT, AfxFormatStringId(texts[mode], databaseName.c_str()).c_str());
    Show(this, IDC_ARCHIVE_VALUE, mode != 0);
    if (mode == 1) numberText = FormatString("%d", count);
    if (mode == 2) numberText = FormatString("%d", days);
    // With no limit the box is hidden and keeps its text.
    if (mode != 0) SetDlgItemText(IDC_ARCHIVE_VALUE, numberText.c_str());
}

// A number typed for the old mode has already been stored by then: clicking a radio takes the
// focus from the box, and the kill-focus handler runs ReadValue while mode is still the old one.
// ShowMode then replaces the text with the new mode's number.
void CArchiveDbAutoSaveOptions::OnMode(UINT id) {
    if (id == IDC_ARCHIVE_MODE0) mode = 0;
    else if (id == IDC_ARCHIVE_MODE_COUNT) mode = 1;
    else if (id == IDC_ARCHIVE_MODE_DAYS) mode = 2;
    else return;
    ShowMode();
}

void CArchiveDbAutoSaveOptions::ReadValue() {
    GetDlgItemText(IDC_ARCHIVE_VALUE, numberText);
    // Only the number of the current mode is replaced, so switching back brings the other one up
    // again. Text such as "12 parts" gives 12, and text without leading digits gives 0.
    if (mode == 1) count = LeadingInt(numberText);
    if (mode == 2) days = LeadingInt(numberText);
}

// Reads the box first, so the check applies to what is on the screen. Mode 0 needs no number and
// passes.
bool CArchiveDbAutoSaveOptions::Valid() {
    ReadValue();
    return !(mode == 1 && count <= 0) && !(mode == 2 && days <= 0);
}

BOOL CArchiveDbAutoSaveOptions::OnSetActive() {
    BOOL active = CPropertyPage::OnSetActive();
    ShowMode();
    return active;
}

// Keeps the typed number but never holds the operator on the page; a number of zero or less is
// stopped in OnApply.
BOOL CArchiveDbAutoSaveOptions::OnKillActive() {
    ReadValue();
    return TRUE;
}

// FALSE tells the sheet that the page refuses, so it stays open.
BOOL CArchiveDbAutoSaveOptions::OnApply() { return Valid() ? CPropertyPage::OnApply() : FALSE; }

BEGIN_MESSAGE_MAP(CArchiveDbMaintenanceTools, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ARCHIVE_MODE0, IDC_ARCHIVE_MODE_DAYS, OnMode)
END_MESSAGE_MAP()

CArchiveDbMaintenanceTools::CArchiveDbMaintenanceTools() : CPropertyPage(IDD) {
    // Null until Validate has parsed a date.
    cutOff.SetStatus(COleDateTime::null);
}

void CArchiveDbMaintenanceTools::OnMode(UINT id) {
    if (id == IDC_ARCHIVE_MODE0) {
        purgeMode = kPurgeAll;
        SetDlgItemText(IDC_ARCHIVE_TEXT, AfxFormatStringId(IDS_PURGE_ALL, databaseName.c_str()).c_str());
    } else if (id == IDC_ARCHIVE_MODE_COUNT) {
        // The id names don't fit this page: the COUNT radio means before a date, and the DAYS
        // radio means keep the last ones.
        purgeMode = kBeforeDate;
        SetDlgItemText(IDC_ARCHIVE_TEXT, AfxLoadString(IDS_PURGE_DATE).c_str());
    } else if (id == IDC_ARCHIVE_MODE_DAYS) {
        purgeMode = kKeepLast;
        SetDlgItemText(IDC_ARCHIVE_TEXT, AfxLoadString(IDS_PURGE_KEEP).c_str());
    } else {
        return;
    }
    Show(this, IDC_ARCHIVE_VALUE, purgeMode != kPurgeAll);
    // Headers and column controls can go only along with a full purge, so the check box shows for
    // that choice alone.
    Show(this, IDC_ARCHIVE_PURGE_CONTROLS, purgeMode == kPurgeAll);
}

// Takes the controls into the fields and checks what the chosen purge needs: a count above zero or
// a readable date. With no radio chosen it passes, so an untouched page doesn't block the sheet.
bool CArchiveDbMaintenanceTools::Validate() {
    GetDlgItemText(IDC_ARCHIVE_VALUE, valueText);
    purgeControls = IsDlgButtonChecked(IDC_ARCHIVE_PURGE_CONTROLS) != 0;
    if (purgeMode == kKeepLast) {
        keepCount = LeadingInt(valueText);
        return keepCount > 0;
    }
    if (purgeMode == kBeforeDate) {
        if (cutOff.ParseDateTime(valueText.c_str())) return true;
        // Sets the date back to null after a failed parse, so an unusable value isn't left looking
        // like a cut-off.
        cutOff.SetStatus(COleDateTime::null);
        return false;
    }
    return true;
}

BOOL CArchiveDbMaintenanceTools::OnSetActive() {
    BOOL active = CPropertyPage::OnSetActive();
    // Both stay hidden until a radio click lets OnMode show what that choice needs.
    Show(this, IDC_ARCHIVE_VALUE, false);
    Show(this, IDC_ARCHIVE_PURGE_CONTROLS, false);
    return active;
}

// Unlike the auto-save page, this one can't be left while its count or date is unusable.
BOOL CArchiveDbMaintenanceTools::OnKillActive() { return Validate() ? TRUE : FALSE; }

BOOL CArchiveDbMaintenanceTools::OnApply() { return Validate() ? CPropertyPage::OnApply() : FALSE; }

CArchiveDbStats::CArchiveDbStats() : CPropertyPage(IDD) {}

BOOL CArchiveDbStats::OnSetActive() {
    BOOL active = CPropertyPage::OnSetActive();
    for (int i = 0; i < 4; ++i) SetDlgItemText(IDC_STAT_LABEL + i, AfxLoadString(IDS_STAT_FIRST + UINT(i)).c_str());
    SetDlgItemText(IDC_STAT_RUNS, FormatString("%d", archive ? archive->GetRunCount() : 0).c_str());
    SetDlgItemText(IDC_STAT_HEADERS, FormatString("%d", CountOfClass(archive, RUNTIME_CLASS(CArchiveDbHeader))).c_str());
    SetDlgItemText(IDC_STAT_COLUMNS, FormatString("%d", CountOfClass(archive, RUNTIME_CLASS(CArchiveDbColumnCtrl))).c_str());
    SetDlgItemText(IDC_STAT_SIZE, FormatByteSize(DWORD(fileLength)).c_str());
    return active;
}
