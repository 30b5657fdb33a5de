// The pages of the historical database's management sheet "System Options": the auto-save limit, the
// manual purge and the database's counts.
#pragma once
#include <cstdint>
#include "framework/core/datetime.h"
#include "framework/gui/propertypage.h"

class CFileDbArchive;

// Controls the pages share.
enum : int {
    // The radios must remain the lowest and the highest id here, because the message maps take
    // MODE0 to MODE_DAYS as one range. The value box lies inside that range.
    IDC_ARCHIVE_MODE0 = 5021, IDC_ARCHIVE_MODE_COUNT = 5035, IDC_ARCHIVE_MODE_DAYS = 5036, IDC_ARCHIVE_VALUE = 5022,
    IDC_ARCHIVE_TEXT = 1487, IDC_ARCHIVE_PURGE_CONTROLS = 5048,
};

class CArchiveDbAutoSaveOptions : public CPropertyPage {
    DECLARE_DYNAMIC(CArchiveDbAutoSaveOptions)
public:
    enum { IDD = 3561 };
    CArchiveDbAutoSaveOptions();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    // 0 keeps every run, 1 limits by count and 2 by days. Only the number that belongs to the mode
    // has to be positive.
    int mode = 0;
    int count = 0;
    int days = 0;
    CString numberText;
    CString databaseName;

protected:
    void OnMode(UINT id);
    // Stores the typed number before a click on another radio changes the mode.
    void OnValueKillFocus() { ReadValue(); }
    DECLARE_MESSAGE_MAP()

private:
    void ShowMode();
    void ReadValue();
    bool Valid();
};

class CArchiveDbMaintenanceTools : public CPropertyPage {
    DECLARE_DYNAMIC(CArchiveDbMaintenanceTools)
public:
    enum { IDD = 3562 };
    enum PurgeMode { kNone = -1, kPurgeAll = 0, kKeepLast = 1, kBeforeDate = 2 };
    CArchiveDbMaintenanceTools();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    // Stays kNone until a radio is clicked, and the caller then purges nothing.
    int purgeMode = kNone;
    int keepCount = 0;
    // Holds a date only after a successful check in kBeforeDate mode.
    COleDateTime cutOff;
    CString valueText;
    BOOL purgeControls = FALSE;
    CString databaseName;

protected:
    void OnMode(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    bool Validate();
};

class CArchiveDbStats : public CPropertyPage {
    DECLARE_DYNAMIC(CArchiveDbStats)
public:
    enum { IDD = 4071 };
    CArchiveDbStats();

    BOOL OnSetActive() override;

    // Not owned; it must outlive the page. Null shows zero counts.
    const CFileDbArchive* archive = nullptr;
    // Length in bytes as the caller knows it; the page doesn't look at the file.
    std::uint64_t fileLength = 0;
};
