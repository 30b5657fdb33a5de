// The small dialogs of the tracker window: record entry and review, filters, the choice of a value
// the records hold, the progress window and the database header.
#pragma once
#include "framework/core/datetime.h"
#include "framework/gui/controls.h"
#include "framework/gui/dialog.h"
#include "controls/orntracker/trackerstrings.h"

class CTrackerAttrib;
class CTrackerDatabase;
struct CTrackerFilter;

class CTrackerEntryDlg : public CDialog {
public:
    static constexpr UINT IDD = kTrackerStringBase + 203;
    explicit CTrackerEntryDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCountChanged();
    void OnSelectOperator();
    // The id of the first field whose text cannot be taken (the last failing check), or 0.
    int CheckFields();
    // Review mode on the record's fields; after OK, the fields into a record.
    void ShowRecord(const CTrackerAttrib& record);
    void TakeInto(CTrackerAttrib& record) const;

    const CTrackerDatabase* m_database = nullptr;
    bool m_reviewMode = false;
    COleDateTime m_date;
    // Times of day before OK, whole date-times after.
    COleDateTime m_startTime;
    COleDateTime m_stopTime;
    CString m_serialNumber;
    CString m_operator;
    int m_totalAttributes = 0;
    int m_zoneACount = 0;
    int m_zoneBCount = 0;
    int m_zoneCCount = 0;
    int m_zoneDCount = 0;
    int m_ootCount = 0;
    CString m_dateText;
    CString m_startText;
    CString m_stopText;
    CString m_fixture1;
    CString m_fixture2;
    CString m_fixture3;
    CString m_message;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    bool m_initialised = false;
};

class CTrackerFilterDlg : public CDialog {
public:
    static constexpr UINT IDD = kTrackerStringBase + 204;
    explicit CTrackerFilterDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnClearAll();
    void OnSelectOperator() { Select(132, m_operator); }
    void OnSelectFixture1() { Select(133, m_fixture1); }
    void OnSelectFixture2() { Select(134, m_fixture2); }
    void OnSelectFixture3() { Select(135, m_fixture3); }
    void OnSelectSerialNumber() { Select(144, m_serialNumber); }
    void ShowFilter(const CTrackerFilter& filter);
    // The texts and zones; the range only when the date flag is set, which the filter takes.
    void TakeInto(CTrackerFilter& filter) const;

    BOOL m_filterDate = FALSE;
    COleDateTime m_filterTo;
    COleDateTime m_filterFrom;
    const CTrackerDatabase* m_database = nullptr;
    CString m_startText;
    CString m_stopText;
    CString m_operator;
    CString m_fixture1;
    CString m_fixture2;
    CString m_fixture3;
    CString m_explanation;
    CString m_serialNumber;
    int m_zoneB = 0;
    int m_zoneC = 0;
    int m_zoneD = 0;
    int m_oot = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void Select(UINT promptId, CString& field);
};

class CTrackerSelectDlg : public CDialog {
public:
    static constexpr UINT IDD = kTrackerStringBase + 205;
    explicit CTrackerSelectDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void FillList();
    bool IsListed(const CString& text) const;
    void AddItem(const CString& text);
    void OnClickList();
    void OnDblClickList();

    CString m_chosen;
    const CTrackerDatabase* m_database = nullptr;
    UINT m_promptId = 0;
    CListBox m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};

class CTrackerProgressDlg : public CDialog {
public:
    static constexpr UINT IDD = kTrackerStringBase + 207;
    CTrackerProgressDlg();

    // Modeless, owned by the application's main window, shown without taking the focus.
    BOOL CreateAndShow();
    BOOL OnInitDialog() override;
    void SetText(UINT textId);

    int m_step = 1;
    int m_upper = 10;
    int m_lower = 0;
    UINT m_textId = 146;
    CProgressCtrl m_bar;
    CString m_text;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CTrackerHeaderDlg : public CDialog {
public:
    static constexpr UINT IDD = kTrackerStringBase + 208;
    explicit CTrackerHeaderDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CString m_companyName;
    CString m_drawingNumber;
    CString m_partName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Times of day as the dialogs type them ("H:MM[:SS]" with an optional AM/PM); false when unreadable.
bool ParseTrackerTime(const CString& text, COleDateTime& time);
