/*
 * Lets the user edit a record, a filter or the database header, pick a value the records already
 * hold, or watch progress. The caller sets the public members, or calls ShowRecord or ShowFilter,
 * before DoModal, and copies results out after IDOK, so a cancelled dialog leaves the caller's
 * data alone. Member texts reach the controls through the base OnInitDialog, and labels are set
 * after it, once the controls exist. The "?" buttons open the selection dialog, where one prompt
 * number picks both the prompt text and the record field to list. The progress window alone is
 * modeless and is driven by its owner.
 */
#include "trackerdialogs.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/numparse.h"
#include "framework/gui/wnd.h"
#include "trackerdatabase.h"

namespace {
using K = DlgItemKind;
constexpr DWORD kTab = WS_TABSTOP;

// The empty label texts are filled in by OnInitDialog. Control ids mean something only within one
// dialog: 211 is the total count here but the second fixture in the filter dialog. Zone A (212) is
// read-only and no tab stop because OnCountChanged works it out from the other counts.
const CDialogTemplateRegistration kEntryTemplate({CTrackerEntryDlg::IDD, "Enter OrnTracker Data", 257, 257, {
    {K::RText, 204, "", 12, 7, 129, 11}, {K::Edit, 203, "", 151, 7, 83, 14, kTab},
    {K::RText, 206, "", 12, 31, 129, 11}, {K::Edit, 205, "", 151, 31, 83, 14, kTab},
    {K::PushButton, 235, "?", 239, 31, 11, 14, kTab},
    {K::GroupBox, -1, "Data", 7, 58, 119, 124},
    {K::RText, 217, "", 14, 69, 58, 11}, {K::Edit, 211, "", 78, 69, 43, 14, kTab},
    {K::RText, 218, "", 14, 87, 58, 11}, {K::Edit, 212, "", 78, 87, 43, 14, ES_READONLY},
    {K::RText, 219, "", 14, 105, 58, 11}, {K::Edit, 213, "", 78, 105, 43, 14, kTab},
    {K::RText, 220, "", 14, 123, 58, 11}, {K::Edit, 214, "", 78, 123, 43, 14, kTab},
    {K::RText, 221, "", 14, 141, 58, 11}, {K::Edit, 215, "", 78, 141, 43, 14, kTab},
    {K::RText, 222, "", 14, 159, 58, 11}, {K::Edit, 216, "", 78, 159, 43, 14, kTab},
    {K::GroupBox, -1, "Fixtures && Date Time", 131, 58, 119, 124},
    {K::RText, 209, "", 136, 69, 58, 11}, {K::Edit, 207, "", 199, 69, 43, 14, kTab},
    {K::RText, 210, "", 136, 87, 58, 11}, {K::Edit, 208, "", 199, 87, 43, 14, kTab},
    {K::RText, 231, "", 136, 105, 58, 11}, {K::Edit, 229, "", 199, 106, 43, 14, kTab},
    {K::RText, 226, "", 136, 123, 58, 11}, {K::Edit, 223, "", 199, 123, 43, 14, kTab},
    {K::RText, 227, "", 136, 141, 58, 11}, {K::Edit, 224, "", 199, 141, 43, 14, kTab},
    {K::RText, 228, "", 136, 159, 58, 11}, {K::Edit, 225, "", 199, 159, 43, 14, kTab},
    {K::CText, 230, "", 7, 189, 243, 20},
    {K::DefPushButton, 1, "OK", 7, 236, 50, 14, kTab}, {K::PushButton, 2, "Cancel", 200, 236, 50, 14, kTab},
}});

// The "?" buttons 235 to 239 stand for operator, first, second and third fixture, and serial
// number; the message map ties each to its prompt number. The order of the items is also the tab
// order.
const CDialogTemplateRegistration kFilterTemplate({CTrackerFilterDlg::IDD, "OrnTracker Filters", 269, 245, {
    {K::GroupBox, -1, "Date Filters", 7, 7, 255, 42},
    {K::RText, 204, "", 15, 23, 106, 14}, {K::Edit, 203, "", 131, 23, 50, 14, kTab},
    {K::CText, -1, "to", 183, 23, 17, 14}, {K::Edit, 205, "", 204, 23, 50, 14, kTab},
    {K::GroupBox, -1, "Sort on Fields", 7, 53, 255, 82},
    {K::RText, 206, "", 59, 67, 109, 14}, {K::Edit, 207, "", 174, 67, 71, 14, kTab},
    {K::PushButton, 235, "?", 248, 67, 11, 14, kTab},
    {K::RText, 209, "", 13, 88, 85, 14}, {K::Edit, 208, "", 103, 88, 36, 14, kTab},
    {K::PushButton, 236, "?", 142, 88, 11, 14, kTab}, {K::Edit, 211, "", 156, 88, 36, 14, kTab},
    {K::PushButton, 237, "?", 195, 88, 11, 14, kTab}, {K::Edit, 212, "", 209, 88, 36, 14, kTab},
    {K::PushButton, 238, "?", 248, 88, 11, 14, kTab},
    {K::RText, 210, "", 59, 109, 109, 14}, {K::Edit, 213, "", 174, 109, 71, 14, kTab},
    {K::PushButton, 239, "?", 248, 109, 11, 14, kTab},
    {K::GroupBox, -1, "Process Control Tolerance Zones", 7, 140, 255, 33},
    {K::CheckBox, 240, "Zone B", 19, 155, 39, 10, kTab}, {K::CheckBox, 241, "Zone C", 80, 155, 39, 10, kTab},
    {K::CheckBox, 242, "Zone D", 141, 155, 40, 10, kTab}, {K::CheckBox, 243, "Out-of-Tol", 203, 155, 47, 10, kTab},
    {K::CText, 230, "", 7, 178, 255, 39},
    {K::DefPushButton, 1, "OK", 7, 224, 50, 14, kTab}, {K::PushButton, 233, "&Clear All", 109, 224, 50, 14, kTab},
    {K::PushButton, 2, "Cancel", 211, 224, 50, 14, kTab},
}});

// LBS_SORT orders the list by text, so a position in it says nothing about where the value stands
// in the database.
const CDialogTemplateRegistration kSelectTemplate({CTrackerSelectDlg::IDD, "Select Entry", 186, 165, {
    {K::LText, 230, "", 7, 7, 172, 14},
    {K::ListBox, 234, "", 7, 29, 172, 111, LBS_SORT | WS_BORDER | WS_VSCROLL | kTab},
    {K::DefPushButton, 1, "OK", 7, 144, 50, 14, kTab}, {K::PushButton, 2, "Cancel", 129, 144, 50, 14, kTab},
}});

// There is no button to close it: the code that opens the window also has to destroy it.
const CDialogTemplateRegistration kProgressTemplate({CTrackerProgressDlg::IDD, "Progress", 186, 50, {
    {K::LText, 230, "", 7, 7, 172, 16},
    {K::Progress, 244, "", 7, 25, 172, 18},
}});

const CDialogTemplateRegistration kHeaderTemplate({CTrackerHeaderDlg::IDD, "OrnTracker ~ File Data", 228, 118, {
    {K::RText, 204, "", 7, 16, 127, 14}, {K::Edit, 203, "", 137, 16, 84, 14, kTab},
    {K::RText, 206, "", 7, 42, 127, 14}, {K::Edit, 205, "", 137, 42, 84, 14, kTab},
    {K::RText, 209, "", 7, 68, 127, 14}, {K::Edit, 207, "", 137, 68, 84, 14, kTab},
    {K::DefPushButton, 1, "OK", 7, 97, 50, 14, kTab}, {K::PushButton, 2, "Cancel", 171, 97, 50, 14, kTab},
}});

// Each pair is the control id first, then the text number. Call it only once the controls exist,
// that is after the base OnInitDialog.
void SetLabels(CWnd& dialog, std::initializer_list<std::pair<int, UINT>> labels) {
    for (const auto& [control, text] : labels) dialog.SetDlgItemText(control, TrackerString(text).c_str());
}

// The value chosen from the records' values of one field, or false when the choice was cancelled.
bool ChooseValue(CWnd* parent, const CTrackerDatabase* database, UINT promptId, CString& value) {
    // The database and prompt number must be set before DoModal, because the list is filled while
    // the dialog initialises. On cancel value keeps what it held.
    CTrackerSelectDlg select(parent);
    select.m_database = database;
    select.m_promptId = promptId;
    if (select.DoModal() != IDOK) return false;
    value = select.m_chosen;
    return true;
}
}  // namespace

bool ParseTrackerTime(const CString& text, COleDateTime& time) {
    // The parser reads times only after a date: day 0 leaves the time of day alone.
    COleDateTime parsed;
    // The order is given explicitly so that the prefix reads as December 30 whatever order is the
    // default. "6:00" gives 0.25, a quarter of a day. Parsing goes into a local, so time is
    // unchanged when the text is empty or unreadable.
    if (text.IsEmpty() || !parsed.ParseDateTime(("12/30/1899 " + text).c_str(), 0, DateOrder::monthFirst))
        return false;
    time = parsed;
    return true;
}

// The entry dialog.

BEGIN_MESSAGE_MAP(CTrackerEntryDlg, CDialog)
    ON_EN_CHANGE(211, OnCountChanged)
    ON_EN_CHANGE(213, OnCountChanged)
    ON_EN_CHANGE(214, OnCountChanged)
    ON_EN_CHANGE(215, OnCountChanged)
    ON_EN_CHANGE(216, OnCountChanged)
    ON_BN_CLICKED(235, OnSelectOperator)
END_MESSAGE_MAP()

CTrackerEntryDlg::CTrackerEntryDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Date and times pass through as plain text; CheckFields turns them into date values later and
// names the field that fails.
void CTrackerEntryDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 203, m_serialNumber);
    DDX_Text(pDX, 205, m_operator);
    DDX_Text(pDX, 211, m_totalAttributes);
    // UpdateData(TRUE) takes zone A back from its read-only control, so the text there has to be
    // kept current; OnCountChanged does that.
    DDX_Text(pDX, 212, m_zoneACount);
    DDX_Text(pDX, 213, m_zoneBCount);
    DDX_Text(pDX, 214, m_zoneCCount);
    DDX_Text(pDX, 215, m_zoneDCount);
    DDX_Text(pDX, 216, m_ootCount);
    DDX_Text(pDX, 207, m_dateText);
    DDX_Text(pDX, 208, m_startText);
    DDX_Text(pDX, 229, m_stopText);
    DDX_Text(pDX, 223, m_fixture1);
    DDX_Text(pDX, 224, m_fixture2);
    DDX_Text(pDX, 225, m_fixture3);
    DDX_Text(pDX, 230, m_message);
}

BOOL CTrackerEntryDlg::OnInitDialog() {
    // In review mode the three texts are derived from the record's whole date-times, the date from
    // the start time alone. A new entry gets today's date and leaves the times for the user to
    // type.
    if (m_reviewMode) {
        m_dateText = m_startTime.Format("%m/%d/%Y");
        m_startText = m_startTime.Format("%H:%M:%S");
        m_stopText = m_stopTime.Format("%H:%M:%S");
    } else {
        m_dateText = COleDateTime::GetCurrentTime().Format("%m/%d/%Y");
    }
    // The base call writes the members to the controls, so the texts above must be ready before
    // it.
    CDialog::OnInitDialog();
    SetLabels(*this, {{204, 122}, {206, 107}, {217, 108}, {218, 109}, {219, 110}, {220, 111}, {221, 112},
                      {222, 113}, {209, 117}, {210, 118}, {231, 119}, {226, 114}, {227, 115}, {228, 116}});
    // Filling the edits raises change notifications too. Set last, the flag keeps OnCountChanged
    // from working on a half-filled dialog.
    m_initialised = true;
    return TRUE;
}

void CTrackerEntryDlg::OnCountChanged() {
    if (!m_initialised) return;
    // Read leniently while the user types: a field not yet a number keeps its last value.
    const std::pair<int, int*> counts[] = {{211, &m_totalAttributes}, {213, &m_zoneBCount}, {214, &m_zoneCCount},
                                           {215, &m_zoneDCount}, {216, &m_ootCount}};
    // Reads the controls one by one instead of through UpdateData, which would exchange the other
    // fields as well and could complain in the middle of typing.
    for (const auto& [control, value] : counts) {
        CString text;
        GetDlgItemText(control, text);
        long long v = 0;
        if (AfxParseWholeInteger(text, v)) *value = int(v);
    }
    // Zone A is what remains of the total: 20 attributes with 1 out of tolerance, 2 in D, 3 in C
    // and 4 in B leave 10.
    m_zoneACount = m_totalAttributes - m_ootCount - m_zoneDCount - m_zoneCCount - m_zoneBCount;
    SetDlgItemText(212, FormatString("%d", m_zoneACount).c_str());
}

void CTrackerEntryDlg::OnSelectOperator() {
    // The typed text is fetched first, so the members match the controls before the choice
    // replaces the operator. Only control 205 is written back.
    if (!UpdateData(TRUE)) return;
    if (ChooseValue(this, m_database, 132, m_operator)) SetDlgItemText(205, m_operator.c_str());
}

// Later checks overwrite earlier ones: with an empty serial number and an unreadable stop time the
// result is 229, and the user hears of the stop time first. Values that do parse are stored even
// when another field fails, but only in the dialog's own members.
int CTrackerEntryDlg::CheckFields() {
    int failed = 0;
    if (m_serialNumber.IsEmpty()) failed = 203;
    if (m_operator.IsEmpty()) failed = 205;
    COleDateTime date;
    if (!date.ParseDateTime(m_dateText.c_str(), COleDateTime::dateOnly)) failed = 207;
    else m_date = date;
    // From here until the end of OnOK the start and stop members hold a time of day only, even if
    // ShowRecord had put whole date-times in them.
    if (!ParseTrackerTime(m_startText, m_startTime)) failed = 208;
    if (!ParseTrackerTime(m_stopText, m_stopTime)) failed = 229;
    return failed;
}

void CTrackerEntryDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (const int failed = CheckFields()) {
        // Pairs each id CheckFields can return with its label text; a new check needs an entry
        // here, or the message is built with text number 0.
        static const std::pair<int, UINT> labels[] = {{203, 122}, {205, 107}, {207, 117}, {208, 118}, {229, 119}};
        UINT label = 0;
        for (const auto& [control, text] : labels)
            if (control == failed) label = text;
        // Text 120 serves as a format string and receives the label as its one string argument.
        m_message = FormatString(TrackerString(120).c_str(), TrackerString(label).c_str());
        SetDlgItemText(230, m_message.c_str());
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(failed))) {
            GotoDlgCtrl(edit);
            // Selecting the whole text lets the next keystroke replace the rejected entry.
            edit->SetSel(0, -1);
        }
        return;
    }
    // Joins the day with the time of day, which is a fraction of a day: 6:00 adds 0.25 to the
    // date. Both times get the same typed date. This must follow CheckFields, which has just
    // reduced the members to bare times.
    m_startTime = m_date + COleDateTimeSpan(m_startTime.m_dt);
    m_stopTime = m_date + COleDateTimeSpan(m_stopTime.m_dt);
    EndDialog(IDOK);
}

// Call before DoModal: OnInitDialog relies on the review flag and the times set here. The dialog
// works on copies, so the record stays as it was until TakeInto.
void CTrackerEntryDlg::ShowRecord(const CTrackerAttrib& r) {
    m_reviewMode = true;
    m_serialNumber = r.m_serialNumber;
    m_startTime = r.m_startTime;
    m_stopTime = r.m_stopTime;
    m_operator = r.m_operator;
    m_totalAttributes = r.m_totalAttributes;
    m_zoneACount = r.m_zoneACount;
    m_zoneBCount = r.m_zoneBCount;
    m_zoneCCount = r.m_zoneCCount;
    m_zoneDCount = r.m_zoneDCount;
    m_ootCount = r.m_ootCount;
    m_fixture1 = r.m_fixture1;
    m_fixture2 = r.m_fixture2;
    m_fixture3 = r.m_fixture3;
}

// Meant for after IDOK, when OnOK has made the start and stop times whole date-times; before that
// they may be times of day without a date.
void CTrackerEntryDlg::TakeInto(CTrackerAttrib& r) const {
    r.m_serialNumber = m_serialNumber;
    r.m_startTime = m_startTime;
    r.m_stopTime = m_stopTime;
    r.m_operator = m_operator;
    r.m_totalAttributes = m_totalAttributes;
    r.m_zoneACount = m_zoneACount;
    r.m_zoneBCount = m_zoneBCount;
    r.m_zoneCCount = m_zoneCCount;
    r.m_zoneDCount = m_zoneDCount;
    r.m_ootCount = m_ootCount;
    r.m_fixture1 = m_fixture1;
    r.m_fixture2 = m_fixture2;
    r.m_fixture3 = m_fixture3;
}

// The filter dialog.

BEGIN_MESSAGE_MAP(CTrackerFilterDlg, CDialog)
    ON_BN_CLICKED(233, OnClearAll)
    ON_BN_CLICKED(235, OnSelectOperator)
    ON_BN_CLICKED(236, OnSelectFixture1)
    ON_BN_CLICKED(237, OnSelectFixture2)
    ON_BN_CLICKED(238, OnSelectFixture3)
    ON_BN_CLICKED(239, OnSelectSerialNumber)
END_MESSAGE_MAP()

CTrackerFilterDlg::CTrackerFilterDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CTrackerFilterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 203, m_startText);
    DDX_Text(pDX, 205, m_stopText);
    DDX_Text(pDX, 207, m_operator);
    DDX_Text(pDX, 208, m_fixture1);
    DDX_Text(pDX, 211, m_fixture2);
    DDX_Text(pDX, 212, m_fixture3);
    DDX_Text(pDX, 230, m_explanation);
    DDX_Text(pDX, 213, m_serialNumber);
    DDX_Check(pDX, 240, m_zoneB);
    DDX_Check(pDX, 241, m_zoneC);
    DDX_Check(pDX, 242, m_zoneD);
    DDX_Check(pDX, 243, m_oot);
}

BOOL CTrackerFilterDlg::OnInitDialog() {
    // The range is shown only when the date filter is on; otherwise both texts stay as they are.
    // As in the entry dialog, this has to precede the base call that fills the controls.
    if (m_filterDate) {
        m_startText = m_filterFrom.Format("%m/%d/%Y");
        m_stopText = m_filterTo.Format("%m/%d/%Y");
    }
    m_explanation = TrackerString(131);
    CDialog::OnInitDialog();
    SetLabels(*this, {{204, 128}, {206, 107}, {209, 129}, {210, 144}});
    return TRUE;
}

void CTrackerFilterDlg::ShowFilter(const CTrackerFilter& f) {
    m_operator = f.m_filterOperator;
    m_serialNumber = f.m_filterSerial;
    m_fixture1 = f.m_filterFixture1;
    m_fixture2 = f.m_filterFixture2;
    m_fixture3 = f.m_filterFixture3;
    m_zoneB = f.m_filterZoneB;
    m_zoneC = f.m_filterZoneC;
    m_zoneD = f.m_filterZoneD;
    m_oot = f.m_filterOot;
    m_filterDate = f.m_filterDate;
    m_filterFrom = f.m_filterFrom;
    m_filterTo = f.m_filterTo;
}

void CTrackerFilterDlg::TakeInto(CTrackerFilter& f) const {
    f.m_filterOperator = m_operator;
    f.m_filterSerial = m_serialNumber;
    f.m_filterFixture1 = m_fixture1;
    f.m_filterFixture2 = m_fixture2;
    f.m_filterFixture3 = m_fixture3;
    f.m_filterZoneB = m_zoneB;
    f.m_filterZoneC = m_zoneC;
    f.m_filterZoneD = m_zoneD;
    f.m_filterOot = m_oot;
    f.m_filterDate = m_filterDate;
    if (m_filterDate) {
        f.m_filterFrom = m_filterFrom;
        f.m_filterTo = m_filterTo;
    }
}

void CTrackerFilterDlg::Select(UINT promptId, CString& field) {
    // Reading all controls first matters because the UpdateData(FALSE) below rewrites all of them:
    // without it, text typed in other fields would be lost. field refers to one of this dialog's
    // members, so that call also shows the chosen value.
    if (!UpdateData(TRUE)) return;
    if (ChooseValue(this, m_database, promptId, field)) UpdateData(FALSE);
}

void CTrackerFilterDlg::OnClearAll() {
    UpdateData(TRUE);
    m_startText.Empty();
    m_stopText.Empty();
    m_operator.Empty();
    m_fixture1.Empty();
    m_fixture2.Empty();
    m_fixture3.Empty();
    m_explanation.Empty();
    m_filterDate = FALSE;
    UpdateData(FALSE);
}

// A plain return leaves the dialog open for correction; only EndDialog closes it.
void CTrackerFilterDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_startText.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    COleDateTime start;
    if (!start.ParseDateTime(m_startText.c_str(), COleDateTime::dateOnly)) {
        m_filterDate = FALSE;
        return;
    }
    // A stop text with "+N" means a range of N days that includes the start day. With the start on
    // the 10th, "+7" gives the 16th and "+1" the 10th itself. The computed date replaces the text
    // in the control and is parsed below like a typed one.
    if (const int plus = m_stopText.Find('+'); plus >= 0) {
        long long days = 0;
        if (!AfxParseWholeInteger(m_stopText.Mid(plus + 1), days)) return;
        m_stopText = (start + COleDateTimeSpan(double(days) - 1.0)).Format("%m/%d/%Y");
        SetDlgItemText(205, m_stopText.c_str());
    }
    COleDateTime stop;
    // A stop equal to the start is accepted as a one-day range. "+0" yields the day before the
    // start, so it is refused here.
    if (!stop.ParseDateTime(m_stopText.c_str(), COleDateTime::dateOnly) || start > stop) return;
    // The range and its flag are set together, after both dates have passed, so TakeInto copies a
    // complete range.
    m_filterFrom = start;
    m_filterTo = stop;
    m_filterDate = TRUE;
    EndDialog(IDOK);
}

// The selection dialog.

BEGIN_MESSAGE_MAP(CTrackerSelectDlg, CDialog)
    ON_LBN_SELCHANGE(234, OnClickList)
    ON_LBN_DBLCLK(234, OnDblClickList)
END_MESSAGE_MAP()

CTrackerSelectDlg::CTrackerSelectDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CTrackerSelectDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 234, m_list);
}

BOOL CTrackerSelectDlg::OnInitDialog() {
    // The base call attaches m_list to its control through DoDataExchange, so FillList must come
    // after it.
    CDialog::OnInitDialog();
    if (m_promptId) SetDlgItemText(230, TrackerString(m_promptId).c_str());
    FillList();
    return TRUE;
}

void CTrackerSelectDlg::FillList() {
    if (!m_database) return;
    for (int i = 0; i < m_database->GetSize(); ++i) {
        // The header element comes back as null and is passed over.
        const CTrackerAttrib* r = m_database->RecordAt(i);
        if (!r) continue;
        // The prompt number chooses the field. A number not named here yields no field, and the
        // list ends up with the placeholder text only.
        const CString* field = m_promptId == 132   ? &r->m_operator
                               : m_promptId == 133 ? &r->m_fixture1
                               : m_promptId == 134 ? &r->m_fixture2
                               : m_promptId == 135 ? &r->m_fixture3
                               : m_promptId == 144 ? &r->m_serialNumber
                                                   : nullptr;
        // Blank values are left out and repeated ones are listed once, so ten records by two
        // operators give two lines.
        if (field && !field->IsEmpty() && !IsListed(*field)) AddItem(*field);
    }
    // With nothing to offer, the list shows an explanatory text and is disabled so that this text
    // cannot be picked as a value.
    if (m_list.GetCount() == 0) {
        AddItem(TrackerString(136));
        m_list.EnableWindow(FALSE);
    }
}

bool CTrackerSelectDlg::IsListed(const CString& text) const {
    // Compares whole texts exactly, item by item, against what has been listed so far.
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CString item;
        m_list.GetText(i, item);
        if (item == text) return true;
    }
    return false;
}

void CTrackerSelectDlg::AddItem(const CString& text) { m_list.AddString(text.c_str()); }

void CTrackerSelectDlg::OnClickList() {
    const int selected = m_list.GetCurSel();
    // Emptied first because GetCurSel returns a negative value without a selection; m_chosen then
    // stays empty instead of keeping an earlier pick.
    m_chosen.Empty();
    if (selected >= 0) m_list.GetText(selected, m_chosen);
}

void CTrackerSelectDlg::OnDblClickList() {
    // Takes over the selection before closing, so m_chosen is current whatever notification came
    // before.
    OnClickList();
    EndDialog(IDOK);
}

// The progress window.

CTrackerProgressDlg::CTrackerProgressDlg() : CDialog(IDD, nullptr) {}

void CTrackerProgressDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 244, m_bar);
}

BOOL CTrackerProgressDlg::CreateAndShow() {
    // Create runs OnInitDialog, so the range, step and text number have to be set before this
    // call.
    if (!Create(IDD, AfxGetMainWnd())) return FALSE;
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

BOOL CTrackerProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The bar is attached by the base call above. The text can also be changed later through
    // SetText, but only while the window exists, since it writes to a control.
    SetText(m_textId);
    m_bar.SetStep(m_step);
    m_bar.SetRange32(m_lower, m_upper);
    m_bar.SetPos(m_lower);
    CenterWindow();
    return TRUE;
}

void CTrackerProgressDlg::SetText(UINT textId) {
    m_text = TrackerString(textId);
    SetDlgItemText(230, m_text.c_str());
}

// The header dialog.

CTrackerHeaderDlg::CTrackerHeaderDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CTrackerHeaderDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 203, m_companyName);
    DDX_Text(pDX, 205, m_drawingNumber);
    DDX_Text(pDX, 207, m_partName);
}

BOOL CTrackerHeaderDlg::OnInitDialog() {
    // The three names come from the caller and are shown by this call; for a database without a
    // header they are empty.
    CDialog::OnInitDialog();
    SetLabels(*this, {{204, 152}, {206, 153}, {209, 154}});
    return TRUE;
}
